#include "ui/web_page.h"

#include <algorithm>
#include <cmath>
#include <utility>

#ifdef Q_OS_WASM
#include "ui/appearance.h"
#include "ui/form.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#endif

namespace vexo {

double pageScale(QSizeF page, QSizeF windows, QMarginsF frame, bool touch, double textRatio,
                 double pixelRatio)
{
    // Two pixels more each side: the program rounds the frame up to its own
    // whole pixels.
    const QSizeF room = page.shrunkBy(frame + QMarginsF(2, 2, 2, 2));
    if (windows.isEmpty() || room.isEmpty())
        return 1;
    // To the hundredth below, so that a window's pixels, rounded, still fit.
    const double fit = std::min(room.width() / windows.width(), room.height() / windows.height());
    const double rounded = std::floor(fit * 100) / 100;
    // Never so small that it cannot be read, nor larger than a finger needs.
    const double wanted =
        touch ? std::clamp(rounded, 0.75, 2.5) : std::max(1.0, std::min(rounded, textRatio));
    // A window's memory grows with the square of its device pixels: never
    // more than four to a pixel of the program's.
    return std::min(wanted, std::max(1.0, MostDevicePixels / pixelRatio));
}

#ifdef Q_OS_WASM

using emscripten::val;

void speakOnPage(const QString &text)
{
    val region = val::global("document").call<val>("getElementById", std::string("vexo-verdict"));
    if (region.isNull() || region.isUndefined())
        return;
    // Emptied first, so that a verdict worded as the last one is read too.
    region.set("textContent", std::string());
    region.set("textContent", text.toStdString());
}

namespace {

// The scale given to Qt, as the logical resolution it reads from the page.
double appliedScale()
{
    const val dpi = val::module_property("qtFontDpi");
    return dpi.isUndefined() ? 1 : dpi.as<double>() / 96;
}

// Qt's window frames are the page's, the same size at every scale: as a
// shown window has them, or as they are before any is.
// clang-format off
EM_JS(void, measurePageFrame, (double *sides), {
  const root = document.getElementById('qt-shadow-container')?.shadowRoot;
  for (const window of root ? root.querySelectorAll('.qt-window.has-title') : []) {
    const outer = window.getBoundingClientRect();
    const inner = window.querySelector('.qt-window-contents')?.getBoundingClientRect();
    if (!inner || !inner.width)
      continue;
    HEAPF64.set([inner.left - outer.left, inner.top - outer.top, outer.right - inner.right,
                 outer.bottom - inner.bottom], sides >> 3);
    return;
  }
});
// clang-format on

QMarginsF pageFrame()
{
    double sides[4] = {4, 26, 4, 4};
    measurePageFrame(sides);
    return QMarginsF(sides[0], sides[1], sides[2], sides[3]);
}

// The scale the page asks for now. Its size is the layout's, which a pinch
// zoom leaves alone; its text is the page's own, the reader's setting.
double currentPageScale(QSizeF windows)
{
    const val window = val::global("window");
    const val root = val::global("document")["documentElement"];
    const bool touch =
        window.call<val>("matchMedia", std::string("(pointer: coarse)"))["matches"].as<bool>();
    const double pageText =
        val::global("parseFloat")(window.call<val>("getComputedStyle", root)["fontSize"])
            .as<double>();
    const double textRatio = pageText > 0 ? pageText / layoutFontPixels(DefaultFontPoints) : 1;
    return pageScale(QSizeF(root["clientWidth"].as<double>(), root["clientHeight"].as<double>()),
                     windows, pageFrame(), touch, textRatio,
                     window["devicePixelRatio"].as<double>());
}

// Qt scales its windows by the logical resolution the page gives it, and
// takes a new one when told.
void applyScale(double scale)
{
    EM_ASM({ Module.qtFontDpi = $0; }, 96 * scale);
}

void centreOnPage(QRect first)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QMargins frame = Form::decoration();
    const QSize outer = first.size().grownBy(frame);
    Form::setPageOrigin(
        QPoint(room.left() + (room.width() - outer.width()) / 2 - first.left(),
               room.top() + std::max(0, (room.height() - outer.height()) / 2) - first.top()));
}

} // namespace

QMargins pageFrameMargins()
{
    const QMarginsF frame = pageFrame() / appliedScale();
    return QMargins(int(std::ceil(frame.left())), int(std::ceil(frame.top())),
                    int(std::ceil(frame.right())), int(std::ceil(frame.bottom())));
}

void setPageScaleFor(QSizeF windows)
{
    applyScale(currentPageScale(windows));
}

void placeOnPage(QSizeF windows, QRect first)
{
    centreOnPage(first);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QObject::connect(screen, &QScreen::geometryChanged, qApp, [windows, first] {
        const double scale = currentPageScale(windows);
        if (std::abs(scale - appliedScale()) > 0.005) {
            applyScale(scale);
            // The screen's size changes with it, which comes back here.
            val::module_property("qtUpdateDpi")();
            return;
        }
        centreOnPage(first);
    });
}

namespace {

// The object a page element of Qt's stands for: Qt names the element after
// the object names (class names where there are none) from the application
// down, joined by dots.
QObject *objectNamed(const QString &id)
{
    QStringList path = id.split(QLatin1Char('.'));
    if (path.isEmpty() || path.takeFirst() != QLatin1String("QApplication"))
        return nullptr;
    QObject *found = nullptr;
    for (const QString &name : std::as_const(path)) {
        QObjectList candidates;
        if (found) {
            candidates = found->children();
        } else {
            for (QWidget *window : QApplication::topLevelWidgets())
                candidates << window;
        }
        const auto match = std::find_if(candidates.cbegin(), candidates.cend(), [&](QObject *o) {
            const QString own = o->objectName();
            return (own.isEmpty() ? QLatin1String(o->metaObject()->className()) : own) == name;
        });
        if (match == candidates.cend())
            return nullptr;
        found = *match;
    }
    return found;
}

// Qt's page elements carry a control's name as their text, and a role only
// for buttons, check boxes and text: the role, name and description that a
// screen reader reads for the element of this id, as the desktop gives them.
val describeElement(const std::string &id)
{
    val description = val::object();
    QObject *object = objectNamed(QString::fromStdString(id));
    QAccessibleInterface *accessible =
        object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    if (!accessible)
        return description;
    // The ARIA roles of those Qt's elements lack.
    static const std::pair<QAccessible::Role, const char *> roles[] = {
        {QAccessible::ComboBox, "combobox"}, {QAccessible::Graphic, "img"},
        {QAccessible::Grouping, "group"},    {QAccessible::Link, "link"},
        {QAccessible::Window, "region"},     {QAccessible::List, "list"},
        {QAccessible::ListItem, "listitem"}};
    const auto role = std::find_if(std::cbegin(roles), std::cend(roles), [&](const auto &entry) {
        return entry.first == accessible->role();
    });
    if (role != std::cend(roles))
        description.set("role", std::string(role->second));
    const QString name = accessible->text(QAccessible::Name);
    const QString more = accessible->text(QAccessible::Description);
    // A drop-down is named by what it is for; its text is the entry shown.
    if (accessible->role() == QAccessible::ComboBox && !more.isEmpty()) {
        description.set("label", more.toStdString());
        description.set("value", name.toStdString());
    } else {
        if (!name.isEmpty())
            description.set("label", name.toStdString());
        if (!more.isEmpty())
            description.set("description", more.toStdString());
    }
    return description;
}

} // namespace

EMSCRIPTEN_BINDINGS(vexo_page)
{
    emscripten::function("vexoDescribeElement", &describeElement);
}

#else

void speakOnPage(const QString &) {}

void setPageScaleFor(QSizeF) {}

QMargins pageFrameMargins()
{
    return {};
}

void placeOnPage(QSizeF, QRect) {}

#endif

} // namespace vexo
