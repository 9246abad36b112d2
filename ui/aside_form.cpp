/*
 * Handles the events of a window kept open beside the drill. In the browser, on first show, it
 * moves beside the drill's window where the screen has room and no other visible Form overlaps. A
 * plain Escape closes it. A printable key brings the drill forward and is sent, as a full copy, to
 * the drill's answer control. Every later key then follows it there until this window is activated
 * again.
 */
#include "ui/aside_form.h"

#include "ui/mode_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace vexo {

bool AsideForm::event(QEvent *event)
{
    // Activation ends a run of passed keys, so Escape closes this window again.
    if (event->type() == QEvent::WindowActivate)
        m_passingKeys = false;
    // A window the program does not place itself; a desktop's window
    // manager finds it room, a page would stand it in the middle, over the
    // drill.
    if (event->type() == QEvent::Show && !testAttribute(Qt::WA_Moved) &&
        QGuiApplication::platformName() == QLatin1String("wasm"))
        placeBesideDrill();
    return Form::event(event);
}

void AsideForm::placeBesideDrill()
{
    const ModeWindow *drill = ModeWindow::current();
    const QScreen *where = screen();
    if (!drill || !where)
        return;
    const QSize outer = frameRect().size();
    const QRect taken = drill->frameRect();
    const int gap = 8;
    // Tried right of the drill first, then left, both level with its top: a drill frame whose
    // right edge is at x=500 gives x=509.
    for (const QPoint corner : {QPoint(taken.right() + 1 + gap, taken.top()),
                                QPoint(taken.left() - gap - outer.width(), taken.top())}) {
        const QRect place(corner, outer);
        const auto shown = QApplication::topLevelWidgets();
        const bool free = std::none_of(shown.cbegin(), shown.cend(), [&](const QWidget *w) {
            const auto *form = qobject_cast<const Form *>(w);
            return form && form != this && form->isVisible() && form->frameRect().intersects(place);
        });
        // If neither side fits, the window stays where the platform put it.
        if (free && where->availableGeometry().contains(place)) {
            moveFrameTo(corner);
            return;
        }
    }
}

void AsideForm::keyPressEvent(QKeyEvent *event)
{
    const bool plain =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // While keys are being passed, Escape goes to the drill rather than closing this window.
    if (event->key() == Qt::Key_Escape && plain && !m_passingKeys) {
        event->accept();
        unload();
        return;
    }
    ModeWindow *drill = ModeWindow::current();
    QWidget *answer = drill ? drill->answerControl() : nullptr;
    const bool typed = plain && !event->text().isEmpty() && event->text().at(0).isPrint();
    // Keys that print nothing stay here unless a run is under way, so Tab and arrows still work in
    // this window.
    if (!answer || !(typed || m_passingKeys)) {
        Form::keyPressEvent(event);
        return;
    }
    m_passingKeys = true;
    drill->bringToFront();
    drill->focusAnswer();
    // Whole, the key's place on the keyboard included: the drill may read it.
    QKeyEvent passed(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                     event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                     event->isAutoRepeat(), event->count());
    QCoreApplication::sendEvent(answer, &passed);
    event->accept();
}

} // namespace vexo
