/*
 * Builds and runs the window shared by the meaning quizzes: one flag picture is shown, and its
 * meaning is picked from a drop-down list whose first entry is a prompt. The constructor lays out
 * every control in twips from a MeaningWindowLayout, so one class serves windows of different
 * widths. It also keeps a MeaningQuizRules, whose member pointers name the SharedState fields for
 * the shown flag and the chosen entry, and whose check() judges the choice. Enter in the list
 * leads to confirmSelection, which stores the choice, has it checked and passes the verdict to
 * showVerdict. The help and About buttons show their windows beside this one.
 */
#include "meanings/meaning_window.h"

#include "catalogue/flag_pictures.h"
#include "catalogue/flags.h"
#include "core/shared_state.h"
#include "meanings/meaning_quiz.h"
#include "reference/about_form.h"
#include "reference/cheat_form.h"
#include "reference/cheat_mean_form.h"
#include "ui/accessibility.h"
#include "ui/appearance.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "ui/windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

namespace vexo {

namespace {

// Converts a layout box, whose four values are in twips, to the pixel rectangle that twipsRect
// gives.
QRect boxRect(const TwipsBox &box)
{
    return twipsRect(box.left, box.top, box.width, box.height);
}

// Names a new label and places it at its twips box; the parent widget owns it, as Qt parents own
// their children.
Label *makeLabel(QWidget *parent, const char *name, const TwipsBox &box)
{
    auto *label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(boxRect(box));
    return label;
}

} // namespace

// Only the client width and a few lefts and tops vary with the layout; the height, 6825 twips, and
// the last size value are the same for every meaning window.
MeaningQuizWindow::MeaningQuizWindow(const QString &objectName, Mode mode,
                                     const MeaningWindowLayout &layout,
                                     const MeaningQuizRules &rules)
    : ModeWindow(objectName, mode, layout.clientWidth, 6825, 1815), m_rules(rules)
{

    CurrImage = new ImageBox(page());
    CurrImage->setObjectName(QStringLiteral("CurrImage"));
    CurrImage->setGeometry(twipsRect(120, 840, 1665, 960));
    CurrImage->setAccessibleName(QStringLiteral("Flag asked"));
    CurrImage->setDescribesDesign(true);
    CurrLine = new LineControl(page());
    CurrLine->setObjectName(QStringLiteral("CurrLine"));
    CurrLine->setLineTwips(120, 720, 120, 2280);

    // Index 0 of this list is the prompt: confirmSelection ignores it, and each verdict returns
    // the list to it.
    Answer = new PickList(page());
    Answer->setObjectName(QStringLiteral("Answer"));
    Answer->setGeometry(twipsRect(0, 2400, layout.answerWidth, 315));
    Answer->setAccessibleDescription(QStringLiteral("Meaning of the flag"));
    Answer->setOpensOnArrowKeys(true);

    // No border and no title until a verdict with a previous flag arrives; showVerdict turns both
    // on.
    PrevAnswerFrame = new Frame(page());
    PrevAnswerFrame->setObjectName(QStringLiteral("PrevAnswerFrame"));
    PrevAnswerFrame->setGeometry(twipsRect(0, 3000, layout.frameWidth, 3015));
    PrevAnswerFrame->setBorderShown(false);
    Status = makeLabel(PrevAnswerFrame, "Status", layout.status);
    Percent = makeLabel(PrevAnswerFrame, "Percent", {360, layout.percentTop, 1215, 495});
    Percent->setFont(layoutFont(QStringLiteral("Tahoma"), 14.25, true));
    // The name, the previous picture and its line share one left edge taken from the layout, so
    // they stay aligned whatever the window's width.
    const double prev = layout.previousLeft;
    PrevAnswer = makeLabel(PrevAnswerFrame, "PrevAnswer", {prev, 240, 1575, 375});
    PrevAnswer->setFont(layoutFont(QStringLiteral("Tahoma"), 12, true));
    PrevImage = new ImageBox(PrevAnswerFrame);
    PrevImage->setObjectName(QStringLiteral("PrevImage"));
    PrevImage->setGeometry(twipsRect(prev, 720, 1335, 735));
    PrevImage->setAccessibleName(QStringLiteral("Previous flag"));
    PrevImage->setDescribesDesign(true);
    PrevLine = new LineControl(PrevAnswerFrame);
    PrevLine->setObjectName(QStringLiteral("PrevLine"));
    PrevLine->setLineTwips(prev, 720, prev, 1800);
    // Shown only once there is a previous answer to stand beside.
    PrevLine->hide();
    Meaning = makeLabel(PrevAnswerFrame, "Meaning", layout.meaning);

    // The three buttons are 855 twips wide and start 1020 twips apart from the layout's left edge,
    // which leaves 165 twips between them.
    const double left = layout.buttonsLeft;
    CheatButton = makeButton("CheatButton", QStringLiteral("Flags &Help"), {left, 6120, 855, 495});
    Command1 =
        makeButton("Command1", QStringLiteral("&Meanings Help"), {left + 1020, 6120, 855, 495});
    AboutButton =
        makeButton("AboutButton", QStringLiteral("&About"), {left + 2040, 6120, 855, 495});

    // Tab order; labels and pictures take no focus.
    const QList<QWidget *> order{Answer, CheatButton, Command1, AboutButton, modeCombo()};
    // Links each control to the next: the list, then the three buttons, then the mode list.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    Answer->setFocus();

    // Only Enter, through enterPressed, confirms an answer; nothing here reacts when the selection
    // merely changes.
    connect(Answer, &PickList::enterPressed, this, &MeaningQuizWindow::Answer_KeyPress);
    connect(CheatButton, &QPushButton::clicked, this, &MeaningQuizWindow::CheatButton_Click);
    connect(Command1, &QPushButton::clicked, this, &MeaningQuizWindow::Command1_Click);
    connect(AboutButton, &QPushButton::clicked, this, &MeaningQuizWindow::AboutButton_Click);
}

QPushButton *MeaningQuizWindow::makeButton(const char *name, const QString &caption,
                                           const TwipsBox &box)
{
    return vexo::makeButton(page(), name, caption, boxRect(box));
}

void MeaningQuizWindow::setAnswerEntries(const QStringList &entries)
{
    // Fills the list first, then fits the prompt to the closed list, and only then widens the
    // popup view.
    Answer->setEntries(entries);
    fitPromptToList();
    // Meanings are far longer than the list is wide; the popup shows them whole.
    const QFontMetrics metrics(Answer->view()->font());
    int widest = 0;
    for (const QString &entry : entries)
        widest = std::max(widest, metrics.horizontalAdvance(entry));
    // Adds both frame edges plus 24 pixels of margin to the widest entry.
    const int frame = 2 * Answer->view()->frameWidth() + 24;
    const int screenWidth = screen() ? screen()->availableGeometry().width() : 1024;
    // For example, a widest meaning of 400 pixels and a frame width of 1 give 426. The result is
    // capped at the available width of the window's screen, or at 1024 when the window has no
    // screen.
    Answer->view()->setMinimumWidth(std::min(widest + frame, screenWidth));
}

void MeaningQuizWindow::fitPromptToList()
{
    // The prompt shows between answers: where it is a little too wide for the
    // closed list, its letters are set closer rather than cut off.
    QFont font = Answer->font();
    // Starts from normal spacing each time, so a squeeze chosen for earlier entries is not carried
    // over. The popup view gets this unsqueezed font, so only the closed list's text is tightened.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    Answer->view()->setFont(font);
    QStyleOptionComboBox option;
    option.initFrom(Answer);
    option.rect = Answer->rect();
    // room is the width of the edit field less 6 pixels of margin. needed is the width of item 0,
    // which is the prompt.
    const int room =
        Answer->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Answer)
            .width() -
        6;
    const int needed = QFontMetrics(font).horizontalAdvance(Answer->itemText(0));
    // For example, room 95 and needed 100 give 95%. Room 50 gives 50%, which is raised to the 90%
    // floor, so the text may still be cut. A room of zero or less leaves the spacing at 100%.
    if (needed > room && room > 0)
        font.setLetterSpacing(QFont::PercentageSpacing,
                              std::max(90.0, std::floor(100.0 * room / needed)));
    Answer->setFont(font);
}

void MeaningQuizWindow::showFirstFlag()
{
    // m_rules.flag points at the SharedState field that holds the flag to ask, so each meaning
    // quiz reads its own field through this one class.
    CurrImage->setPicture(FlagPictureId(shared().*m_rules.flag));
    Answer->setListIndex(0);
}

void MeaningQuizWindow::confirmSelection()
{
    const int position = Answer->currentIndex();
    // Index 0 is the prompt and -1 means nothing is selected; neither of them is an answer.
    if (position < 1)
        return;
    // check() takes no argument, so the choice has to be in SharedState before it runs.
    shared().*m_rules.choice = position;
    showVerdict(m_rules.check());
}

void MeaningQuizWindow::showVerdict(const MeaningVerdict &verdict)
{
    // A wrong answer beeps, but the texts below change in either case.
    if (!verdict.right)
        QApplication::beep();
    // Back to the prompt for the next question.
    Answer->setListIndex(0);
    CurrImage->setPicture(verdict.currentPicture);
    // An empty previousCode means there is no earlier answer: only the current picture, the status
    // and the percent change, and nothing is announced.
    const bool hasPrevious = !verdict.previousCode.isEmpty();
    if (hasPrevious)
        PrevImage->setPicture(verdict.previousPicture);
    Status->setCaption(verdict.status);
    Percent->setCaption(verdict.percent);
    if (!hasPrevious)
        return;
    // The frame's border and title, the name, the line and the meaning appear only here.
    // afterPreviousShown runs after them and before the spoken text.
    PrevAnswerFrame->setBorderShown(true);
    PrevAnswerFrame->setTitle(QStringLiteral("Previous Answer"));
    PrevAnswer->setCaption(verdict.previousName);
    PrevLine->show();
    Meaning->setCaption(verdict.previousMeaning);
    afterPreviousShown();
    announce(verdict.spoken);
}

void MeaningQuizWindow::Answer_KeyPress()
{
    confirmSelection();
}

QWidget *MeaningQuizWindow::answerControl() const
{
    return Answer;
}

// Each help or About window is shown beside this one through showAside.
void MeaningQuizWindow::CheatButton_Click()
{
    showAside(getWindow<CheatForm>());
}

void MeaningQuizWindow::Command1_Click()
{
    showAside(getWindow<CheatMeanForm>());
}

void MeaningQuizWindow::AboutButton_Click()
{
    showAside(aboutWindow());
}

} // namespace vexo
