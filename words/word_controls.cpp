/*
 * Builds and drives the column of flag boxes on a word window: buildHoist makes the twelve picture
 * boxes one step apart, buildHalyard draws the line behind them, and hideHoist and showInHoist
 * hide every box or fill and show one.
 */
#include "words/word_controls.h"

#include "ui/controls.h"
#include "ui/twips.h"

#include <QPushButton>

namespace vexo {

Hoist buildHoist(QWidget *form, double firstTopTwips)
{
    Hoist hoist{};
    for (int i = 0; i < HoistSize; ++i) {
        auto *box = new ImageBox(form);
        box->setObjectName(elementName("Image1", i));
        // Each box sits 600 twips below the last, so box 2 with firstTop 0 is at top 1200.
        box->setGeometry(twipsRect(120, firstTopTwips + 600 * i, 1575, 735));
        box->setAccessibleName(QStringLiteral("Flag %1").arg(i + 1));
        box->setDescribesDesign(true);
        hoist[i] = box;
    }
    return hoist;
}

LineControl *buildHalyard(QWidget *form)
{
    auto *line = new LineControl(form);
    line->setObjectName(QStringLiteral("Line1"));
    line->setLineTwips(120, 0, 120, 7440);
    // Drawn behind the flags, as a halyard is.
    line->lower();
    return line;
}

void hideHoist(const Hoist &hoist)
{
    for (ImageBox *box : hoist)
        box->hide();
}

void showInHoist(const Hoist &hoist, int index, int pictureId)
{
    // An index outside 0 to 11 is ignored, leaving the hoist unchanged.
    if (index < 0 || index >= HoistSize)
        return;
    hoist[index]->setPicture(pictureId);
    hoist[index]->show();
}

} // namespace vexo
