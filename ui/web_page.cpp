#include "ui/web_page.h"

#include <algorithm>
#include <cmath>

#ifdef Q_OS_WASM
#include "ui/appearance.h"
#include "ui/form.h"

#include <QApplication>
#include <QScreen>

#include <emscripten.h>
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
