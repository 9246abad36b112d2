#include "ui/web_page.h"

#ifdef Q_OS_WASM
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>
#endif

namespace vexo {

#ifdef Q_OS_WASM

using emscripten::val;

namespace {

// Qt's web platform makes its own elements for screen readers only when a
// hidden button is pressed, flat, with no focus and never updated after.
// Vexo hands the page its windows' controls as a tree instead, each time
// they change, and the page keeps a mirror of it that a screen reader reads
// and acts on: every name, state and value as the window is now.
class PageMirror
{
public:
    static PageMirror &instance()
    {
        static PageMirror mirror;
        return mirror;
    }

    void start()
    {
        if (QPlatformAccessibility *platform =
                QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
        QAccessible::installUpdateHandler([](QAccessibleEvent *) { instance().schedule(); });
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [] { instance().schedule(); });
        schedule();
    }

    // Many changes come at once (a window shown, its controls filled): the
    // page is told once, when they are done.
    void schedule()
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QTimer::singleShot(0, qApp, [this] {
            m_scheduled = false;
            sync();
        });
    }

    void act(const std::string &key, const std::string &what, int index)
    {
        QWidget *widget = m_keys.value(QString::fromStdString(key));
        if (!widget || !widget->isVisible() || !widget->isEnabled())
            return;
        // A modal window keeps the others out of reach, as under the mouse.
        if (QWidget *modal = QApplication::activeModalWidget(); modal && widget->window() != modal)
            return;
        if (what == "focus") {
            widget->window()->activateWindow();
            if (widget->focusPolicy() != Qt::NoFocus)
                widget->setFocus(Qt::OtherFocusReason);
        } else if (what == "choose") {
            if (auto *combo = qobject_cast<QComboBox *>(widget);
                combo && index >= 0 && index < combo->count()) {
                combo->setFocus(Qt::OtherFocusReason);
                // As a pick from the open list: the index, then the pick.
                combo->setCurrentIndex(index);
                Q_EMIT combo->activated(index);
            }
        } else if (what == "press") {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            QAccessibleActionInterface *actions =
                accessible ? accessible->actionInterface() : nullptr;
            if (!actions)
                return;
            if (widget->focusPolicy() != Qt::NoFocus)
                widget->setFocus(Qt::OtherFocusReason);
            const QStringList names = actions->actionNames();
            if (names.contains(QAccessibleActionInterface::pressAction()))
                actions->doAction(QAccessibleActionInterface::pressAction());
            else if (names.contains(QAccessibleActionInterface::toggleAction()))
                actions->doAction(QAccessibleActionInterface::toggleAction());
        }
        schedule();
    }

private:
    QString keyOf(QWidget *widget)
    {
        const QString key = QString::number(quintptr(widget), 16);
        m_keys.insert(key, widget);
        return key;
    }

    // The ARIA role of a Qt role; empty for what is only a container, whose
    // controls take its place.
    static const char *roleOf(QAccessible::Role role)
    {
        switch (role) {
        case QAccessible::Button:
            return "button";
        case QAccessible::CheckBox:
            return "checkbox";
        case QAccessible::RadioButton:
            return "radio";
        case QAccessible::ComboBox:
            return "combobox";
        case QAccessible::EditableText:
            return "textbox";
        case QAccessible::StaticText:
            return "text";
        case QAccessible::Link:
            return "link";
        case QAccessible::Graphic:
            return "img";
        case QAccessible::Grouping:
            return "group";
        default:
            return "";
        }
    }

    // What a control is and says, its place within its parent's, and the
    // controls within it.
    val describe(QAccessibleInterface *accessible, QPoint parentOrigin, val siblings)
    {
        QWidget *widget = qobject_cast<QWidget *>(accessible->object());
        const QAccessible::State state = accessible->state();
        if (!widget || state.invisible || !widget->isVisible())
            return siblings;
        const QAccessible::Role qtRole = accessible->role();
        const QString role = QLatin1String(roleOf(qtRole));
        QString name = accessible->text(QAccessible::Name);
        QString description = accessible->text(QAccessible::Description);
        const QRect rect = accessible->rect();
        // A caption that names a control is read with that control, not
        // again on its own; an empty caption or picture says nothing.
        const bool labels = !accessible->relations(QAccessible::Labelled).isEmpty();
        if ((role == QLatin1String("text") && (labels || name.trimmed().isEmpty())) ||
            (role == QLatin1String("img") && name.isEmpty())) {
            return siblings;
        }
        if (role.isEmpty())
            return describeChildren(accessible, parentOrigin, siblings);
        val node = val::object();
        node.set("key", keyOf(widget).toStdString());
        node.set("role", role.toStdString());
        node.set("rect", val::array(std::vector<int>{rect.x() - parentOrigin.x(),
                                                     rect.y() - parentOrigin.y(), rect.width(),
                                                     rect.height()}));
        if (state.disabled)
            node.set("disabled", true);
        if (qtRole == QAccessible::CheckBox || qtRole == QAccessible::RadioButton)
            node.set("checked", bool(state.checked));
        if (qtRole == QAccessible::EditableText) {
            node.set("value", accessible->text(QAccessible::Value).toStdString());
            if (state.readOnly)
                node.set("readOnly", true);
        }
        if (qtRole == QAccessible::Link)
            node.set("href", accessible->text(QAccessible::Value).toStdString());
        auto *combo = qobject_cast<QComboBox *>(widget);
        if (combo) {
            // Named by what it is for; its text is the entry shown.
            if (!description.isEmpty()) {
                name = description;
                description.clear();
            }
            node.set("value", combo->currentText().toStdString());
            node.set("expanded", combo->view() && combo->view()->isVisible());
            val entries = val::array();
            for (int i = 0; i < combo->count(); ++i)
                entries.call<void>("push", combo->itemText(i).toStdString());
            node.set("entries", entries);
            node.set("chosen", combo->currentIndex());
        }
        node.set("name", name.toStdString());
        if (!description.isEmpty())
            node.set("description", description.toStdString());
        // A combo box's list is given as its entries.
        node.set("children",
                 combo ? val::array() : describeChildren(accessible, rect.topLeft(), val::array()));
        siblings.call<void>("push", node);
        return siblings;
    }

    val describeChildren(QAccessibleInterface *accessible, QPoint origin, val into)
    {
        for (int i = 0; i < accessible->childCount(); ++i)
            if (QAccessibleInterface *child = accessible->child(i))
                into = describe(child, origin, into);
        return into;
    }

    void sync()
    {
        const val show = val::module_property("vexoMirror");
        if (show.isUndefined())
            return;
        m_keys.clear();
        QWidget *modal = QApplication::activeModalWidget();
        val windows = val::array();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->windowHandle() || window->isMinimized())
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window);
            if (!accessible)
                continue;
            val node = val::object();
            node.set("key", keyOf(window).toStdString());
            node.set("window", double(window->windowHandle()->winId()));
            node.set("role", std::string(window->isModal() || window->windowType() == Qt::Dialog
                                             ? "dialog"
                                             : "region"));
            node.set("name", accessible->text(QAccessible::Name).toStdString());
            node.set("active", window->isActiveWindow());
            node.set("modal", window == modal);
            node.set("inert", modal && window != modal);
            node.set("size", val::array(std::vector<int>{window->width(), window->height()}));
            node.set("children",
                     describeChildren(accessible, window->mapToGlobal(QPoint(0, 0)), val::array()));
            windows.call<void>("push", node);
        }
        QWidget *focus = QApplication::focusWidget();
        show(windows, focus ? keyOf(focus).toStdString() : std::string());
    }

    bool m_scheduled = false;
    // The controls the page was last told of, by the keys it knows them by.
    QHash<QString, QPointer<QWidget>> m_keys;
};

void actOnControl(const std::string &key, const std::string &what, int index)
{
    PageMirror::instance().act(key, what, index);
}

} // namespace

void mirrorForScreenReaders()
{
    PageMirror::instance().start();
}

EMSCRIPTEN_BINDINGS(vexo_mirror)
{
    emscripten::function("vexoAct", &actOnControl);
}

#else

void mirrorForScreenReaders() {}

#endif

} // namespace vexo
