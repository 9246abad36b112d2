#pragma once

#include <QMargins>
#include <QRect>
#include <QSizeF>
#include <QString>

namespace vexo {

// The web page a build for the browser runs in; elsewhere these do nothing.

// Speaks a text through the page's live region, which a screen reader reads
// once, as it changes: Qt's web platform has no announcements of its own.
void speakOnPage(const QString &text);

// The scale at which windows of this inner size (logical pixels), framed by
// the page in frames of a fixed size (page pixels), suit a page of this size.
// On a touch screen they fill it, between 0.75 and 2.5. Where a mouse points
// they grow, as far as the page holds them, until their text, textRatio
// times smaller than the page's own, reads as large as it; they never shrink
// there, as a desktop browser zooms out by itself. Either way a pixel of the
// program's takes at most MostDevicePixels of the screen's across, at this
// many to a page pixel, where the page's own scale allows it.
inline constexpr double MostDevicePixels = 4;
double pageScale(QSizeF page, QSizeF windows, QMarginsF frame, bool touch, double textRatio,
                 double pixelRatio);

// The frame the page draws around a window, in the program's pixels.
QMargins pageFrameMargins();

// Sets the page's scale for windows of this inner size; asked before the
// application exists.
void setPageScaleFor(QSizeF windows);

// Centres the first window's designed place on the page, and follows the page
// as it changes size (a phone turned, a browser window resized): scaled anew,
// the shown windows centred again.
void placeOnPage(QSizeF windows, QRect first);

// Keeps, in the page, every shown window's controls as a screen reader reads
// and works them, from the start: their roles, names, states and values as
// they are now, the focus on Qt's own, and each control acted on as clicked.
void mirrorForScreenReaders();

} // namespace vexo
