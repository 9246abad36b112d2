/*
 * Drives the program's windows as a user would, through the mode selector, buttons, access keys
 * and the keyboard, and checks what each switch carries over: position, selection, hidden state,
 * the listing, close order and what a screen reader hears. Each test starts from a fresh run in
 * init, which calls Main, and ends in cleanup, which unloads the quiz and About windows and
 * flushes deferred deletes so the next run builds every window anew. Most tests share two paths:
 * pick opens the selector popup and presses Return, while openByName stores CurrentMode and then
 * calls SwitchMode.
 */
#include "app/mode_switch.h"
#include "app/startup.h"
#include "catalogue/flag_descriptions.h"
#include "catalogue/flags.h"
#include "core/shared_state.h"
#include "meanings/meaning_form.h"
#include "meanings/race_meaning_form.h"
#include "quiz/quiz_form.h"
#include "quiz/score_form.h"
#include "reference/about_form.h"
#include "reference/cheat_form.h"
#include "reference/cheat_mean_form.h"
#include "test_support.h"
#include "ui/controls.h"
#include "ui/mode_window.h"
#include "ui/web_page.h"
#include "ui/windows.h"
#include "words/draw_flags_form.h"
#include "words/typing_limit_edit.h"
#include "words/word_controls.h"
#include "words/word_quiz_form.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using namespace vexo;

// Tests run as private slots; QTest calls init before each and cleanup after, so every test sees
// its own freshly started program with the static page origin back at zero.
class ModeSwitchTest : public QObject
{
    Q_OBJECT

    // Names each window as it is asked to close.
    struct CloseRecorder : QObject
    {
        // Holds a pointer to a list the test owns, so the recorder must be removed from the
        // application before that list goes out of scope.
        explicit CloseRecorder(QStringList *closed) : closed(closed) {}
        // Installed on qApp it sees the close event of every object, so only top-level widgets are
        // kept, recording windows and not their child controls.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Close && watched->isWidgetType() &&
                static_cast<QWidget *>(watched)->isWindow())
                closed->append(watched->objectName());
            // Returning false lets each close go on as normal; the recorder only observes the
            // order.
            return false;
        }
        QStringList *closed;
    };

    static void flushDeletes()
    {
        // Windows destroyed with deleteLater stay alive until their DeferredDelete events run;
        // sending those now lets existingWindow report null straight after a close.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QList<ModeWindow *> visibleModeWindows()
    {
        QList<ModeWindow *> shown;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // A window in the middle of closing may still report itself visible, so isClosing
            // keeps it out of the list of shown mode windows.
            if (auto *m = qobject_cast<ModeWindow *>(w); m && m->isVisible() && !m->isClosing())
                shown << m;
        }
        return shown;
    }

    // Picks an entry as a user does: through the popup list, with the keyboard.
    static void pick(ModeWindow *w, int entry)
    {
        PickList *combo = w->modeCombo();
        combo->setFocus();
        // Opening the popup and pressing Return in its view makes the choice arrive through the
        // combo's activation, as a user's does, rather than by setting the index directly.
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        view->setCurrentIndex(view->model()->index(entry, 0));
        QTest::keyClick(view, Qt::Key_Return);
    }

    // Dereferences modeAt unchecked, so entry must lie within 0 to ModeCount - 1.
    static Mode mode(int entry) { return *modeAt(entry); }

    // A window by its name, shown as the program shows it: a mode window by
    // the selector, About by its button.
    static Form *openByName(const QString &name)
    {
        if (name == QLatin1String("frmAbout")) {
            // About is not a mode window, so it is shown by bringing it to the front rather than
            // through SwitchMode.
            aboutWindow().bringToFront();
            return &aboutWindow();
        }
        for (int entry = 0; entry < ModeCount; ++entry) {
            ModeWindow *window = modeWindow(mode(entry));
            if (window->objectName() == name) {
                // CurrentMode is stored before SwitchMode runs, matching what a pick leaves in
                // shared state.
                shared().CurrentMode = mode(entry);
                SwitchMode(mode(entry));
                return window;
            }
        }
        // An unknown name stops the whole run, since every data row must name a real window.
        qFatal("no window %s", qPrintable(name));
    }

    static QStringList entries(PickList *combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

private Q_SLOTS:
    void init()
    {
        // Several tests close the last window; without this the application would quit and end the
        // test run.
        QApplication::setQuitOnLastWindowClosed(false);
        test::freshRun(11);
        // Runs the program's start-up, which builds only the first mode window.
        Main();
    }
    void cleanup()
    {
        // The page origin is static on Form, so a test that moves it would otherwise shift every
        // later test's windows.
        Form::setPageOrigin(QPoint());
        if (QuizForm *q = existingWindow<QuizForm>())
            q->unload();
        if (frmAbout *a = existingWindow<frmAbout>())
            a->unload();
        // Flushing destroys the unloaded windows before the next init starts a fresh run.
        flushDeletes();
    }

    void startUpBuildsOnlyTheFirstWindow()
    {
        QCOMPARE(visibleModeWindows(), QList<ModeWindow *>{&getWindow<QuizForm>()});
        // The other mode windows are built lazily: find returns null until getWindow or modeWindow
        // first asks for one.
        for (int entry = 1; entry < ModeCount; ++entry)
            QVERIFY(!ModeWindow::find(mode(entry)));
        QVERIFY(!existingWindow<CheatForm>());
        // Built later, each window shows what start-up drew for it.
        const SharedState &s = shared();
        QList<int> word;
        // Only the first HoistSize coded letters are shown, one flag picture per letter, so only
        // that many hoist ids are compared.
        for (QChar c : s.CurrentWordCoded.left(HoistSize))
            word << FlagPictureId(QString(c));
        QCOMPARE(test::hoistIds(getWindow<WordQuizForm>()).mid(0, word.size()), word);
        QCOMPARE(control<ImageBox>(getWindow<MeaningForm>(), "CurrImage")->pictureId(),
                 FlagPictureId(s.MeaningFlag));
        QCOMPARE(control<ImageBox>(getWindow<raceMeaningForm>(), "CurrImage")->pictureId(),
                 FlagPictureId(s.RaceFlag));
        // Its flag in words, for a listener.
        QCOMPARE(
            control<ImageBox>(getWindow<raceMeaningForm>(), "CurrImage")->accessibleDescription(),
            flagDescription(FlagPictureId(s.RaceFlag)));
        QCOMPARE(control<PickList>(getWindow<raceMeaningForm>(), "Answer")->currentIndex(), 0);
        // getWindow builds the listing here, so existingWindow then returns it as the reference
        // for isVisibleTo.
        QVERIFY(control<Frame>(getWindow<CheatForm>(), "LettersFrame")
                    ->isVisibleTo(existingWindow<CheatForm>()));
        QCOMPARE(getWindow<QuizForm>().modeCombo()->currentIndex(), 0);
    }

    void switchingCarriesPositionAndSelection_data()
    {
        QTest::addColumn<int>("entry");
        // Entry 0, the flag quiz itself, is left out; picking the entry already shown is tested on
        // its own.
        QTest::addRow("word quiz") << 1;
        QTest::addRow("show flags") << 2;
        QTest::addRow("flag meanings") << 3;
        QTest::addRow("race meanings") << 4;
    }
    void switchingCarriesPositionAndSelection()
    {
        QFETCH(int, entry);
        QuizForm &quiz = getWindow<QuizForm>();
        quiz.move(300, 120); // the user drags the window
        pick(&quiz, entry);
        QCOMPARE(shared().CurrentMode, mode(entry));
        ModeWindow *target = modeWindow(mode(entry));
        QCOMPARE(visibleModeWindows(), QList<ModeWindow *>{target});
        QCOMPARE(target->pos(), QPoint(300, 120));
        // Positions are stored in twips at 15 to a pixel: 300 x 120 pixels gives WindowLeft 4500
        // and WindowTop 1800.
        QCOMPARE(shared().WindowLeft, 4500.0);
        QCOMPARE(shared().WindowTop, 1800.0);
        // Every mode window carries the same five entries, each with its own entry selected.
        QCOMPARE(entries(target->modeCombo()), QStringList({"Flag Quiz", "Word Quiz", "Show Flags",
                                                            "Flag Meanings", "Race Meanings"}));
        QCOMPARE(target->modeCombo()->currentIndex(), entry);

        // The switch back starts from the new window's own place, showing the position carries
        // both ways.
        target->move(40, 60);
        pick(target, 0);
        QCOMPARE(visibleModeWindows(), QList<ModeWindow *>{&quiz});
        QCOMPARE(quiz.pos(), QPoint(40, 60));
        QCOMPARE(quiz.modeCombo()->currentIndex(), 0);
    }

    // In the browser the windows keep their places relative to a page origin
    // that centres the flag quiz; the places stored stay the designed ones.
    void pageOriginMovesShownWindowsOnly()
    {
        QuizForm &quiz = getWindow<QuizForm>();
        quiz.moveTwips(1350, 675);
        Form::setPageOrigin(QPoint(40, 30));
        // 1350 x 675 twips is 90 x 45 pixels; with the origin at 40 x 30 the shown quiz lands at
        // 130 x 75.
        QCOMPARE(quiz.pos(), QPoint(130, 75));
        // The stored twips stay the designed value, free of the origin.
        QCOMPARE(quiz.leftTwips(), 1350.0);
        pick(&quiz, 1);
        QCOMPARE(modeWindow(Mode::WordQuiz)->pos(), QPoint(130, 75));
        QCOMPARE(shared().WindowLeft, 1350.0);
        Form::setPageOrigin(QPoint());
        // Resetting the origin moves only the shown window back to 90 x 45; the hidden quiz keeps
        // its old place until it is shown again.
        QCOMPARE(modeWindow(Mode::WordQuiz)->pos(), QPoint(90, 45));
        QCOMPARE(quiz.pos(), QPoint(130, 75)); // hidden: placed when shown
    }

    void pageScaleRule_data()
    {
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<double>("scale");
        // Windows of 300 x 500 in frames of 8 x 30, with room to round: a page of
        // 312 x 534 holds them at 1.
        QTest::addRow("desktop, large: the page's text size") << QSizeF(1920, 1080) << false << 1.5;
        QTest::addRow("desktop, short: as far as it fits") << QSizeF(1280, 659) << false << 1.25;
        // A page smaller than 312 x 534 cannot hold the windows at 1, yet a desktop scale stays at
        // 1.
        QTest::addRow("desktop, small: never shrunk") << QSizeF(640, 400) << false << 1.0;
        QTest::addRow("phone upright: its width") << QSizeF(387, 900) << true << 1.25;
        // On a touch page the scale may fall below 1, unlike on a desktop.
        QTest::addRow("phone sideways: readable") << QSizeF(900, 300) << true << 0.75;
        QTest::addRow("tablet: not huge") << QSizeF(2000, 2000) << true << 2.5;
    }
    void pageScaleRule()
    {
        QFETCH(QSizeF, page);
        QFETCH(bool, touch);
        QFETCH(double, scale);
        // The last two arguments are the page's text size, 1.5, and the device pixel ratio; at
        // ratio 1 only the page rule sets the scale.
        QCOMPARE(pageScale(page, QSizeF(300, 500), QMarginsF(4, 26, 4, 4), touch, 1.5, 1), scale);
        // Dense screens: at most four device pixels to a program's pixel, never below 1.
        QCOMPARE(pageScale(page, QSizeF(300, 500), QMarginsF(4, 26, 4, 4), touch, 1.5, 3.2),
                 qMin(scale, 1.25));
        // At ratio 3.2 the cap is 4 / 3.2 = 1.25, as checked above; at ratio 8 it would be 0.5 but
        // is held at 1, so a row already below 1, such as 0.75, is unchanged.
        QCOMPARE(pageScale(page, QSizeF(300, 500), QMarginsF(4, 26, 4, 4), touch, 1.5, 8),
                 qMin(scale, 1.0));
    }

    void pickingShownEntryOnlyStoresPosition()
    {
        QuizForm &quiz = getWindow<QuizForm>();
        CheatForm &listing = getWindow<CheatForm>();
        quiz.move(90, 45);
        listing.move(0, 0);
        // Picking the entry already shown switches nothing but still stores the position: 90 x 45
        // pixels becomes 1350 x 675 twips.
        pick(&quiz, 0);
        QCOMPARE(shared().WindowLeft, 1350.0);
        QCOMPARE(shared().WindowTop, 675.0);
        QCOMPARE(visibleModeWindows(), QList<ModeWindow *>{&quiz});
        // The listing was rebuilt, so it follows the quiz window.
        QCOMPARE(listing.pos(), QPoint(90 + quiz.frameGeometry().width(), 45));
    }

    void hiddenWindowsKeepState()
    {
        QuizForm &quiz = getWindow<QuizForm>();
        shared().CurrentQuizFlag = "K";
        // Typing the asked flag's letter answers it with no Return, scoring 1 of 1.
        QTest::keyClicks(control<QLineEdit>(quiz, "AnswerBox"), "k");
        // The flag asked after the answer is saved, so the round trip below must leave it
        // unchanged.
        const QString shown = shared().CurrentQuizFlag;
        pick(&quiz, 2);
        pick(modeWindow(Mode::ShowFlags), 1);
        pick(modeWindow(Mode::WordQuiz), 0);
        QCOMPARE(shared().CurrentQuizFlag, shown);
        // The caption keeps its carriage return; the screen reader test sees the same caption
        // named with a line break.
        QCOMPARE(control<Label>(quiz, "Status")->caption(),
                 QStringLiteral("Correct!\rScore is 1 / 1"));
    }

    void listingFollowsModes()
    {
        CheatForm &listing = getWindow<CheatForm>();
        QuizForm &quiz = getWindow<QuizForm>();
        // Clicking the NATO label turns the listing to its NATO frame, which the round trip must
        // not lose.
        control<Label>(quiz, "NATOLabel")->clicked();
        QVERIFY(control<Frame>(listing, "NATOFlagsFrame")->isVisibleTo(&listing));
        pick(&quiz, 1);
        pick(modeWindow(Mode::WordQuiz), 0);
        // Back in the flag quiz, the quiz window's pick rebuilt the listing.
        QVERIFY(control<Frame>(listing, "NATOFlagsFrame")->isVisibleTo(&listing));
    }

    void closingShowFlagsEndsTheProgram()
    {
        QuizForm &quiz = getWindow<QuizForm>();
        pick(&quiz, 2);
        // The extra windows are shown so the close must reach them too, not just the mode windows.
        getWindow<CheatForm>().show();
        getWindow<ScoreForm>().show();
        getWindow<CheatMeanForm>().show();
        // Closing the shown mode window starts the close chain; the flush then destroys the
        // windows it closed.
        modeWindow(Mode::ShowFlags)->close();
        flushDeletes();
        QVERIFY(!existingWindow<QuizForm>());
        QVERIFY(!existingWindow<WordQuizForm>());
        QVERIFY(!existingWindow<DrawFlagsForm>());
        QVERIFY(!existingWindow<MeaningForm>());
        QVERIFY(!existingWindow<raceMeaningForm>());
        QVERIFY(!existingWindow<ScoreForm>());
        QVERIFY(!existingWindow<CheatForm>());
        QVERIFY(!existingWindow<CheatMeanForm>());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The program runs while a window is open; About is left open by the close chain.
    void aboutKeepsTheProgramAlive()
    {
        aboutWindow().bringToFront();
        getWindow<QuizForm>().close();
        flushDeletes();
        // About is left open by the close chain, so it is the only top-level widget left and still
        // visible.
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{existingWindow<frmAbout>()});
        QVERIFY(existingWindow<frmAbout>()->isVisible());
        existingWindow<frmAbout>()->close();
        flushDeletes();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void closingEachModeWindowEndsTheProgram_data()
    {
        QTest::addColumn<int>("entry");
        for (int entry = 0; entry < ModeCount; ++entry)
            QTest::addRow("%s", qPrintable(ModeEntries().at(entry))) << entry;
    }
    void closingEachModeWindowEndsTheProgram()
    {
        QFETCH(int, entry);
        modeWindow(mode(entry))->close();
        flushDeletes();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void closingTheQuizClosesInTheDesignedOrder()
    {
        getWindow<CheatMeanForm>();
        getWindow<CheatForm>();
        getWindow<ScoreForm>();
        // Every window the chain closes is built first, so the recorded list can cover them all.
        for (int entry = 1; entry < 5; ++entry)
            modeWindow(mode(entry));
        QStringList closed;
        CloseRecorder recorder(&closed);
        // The filter goes on qApp so it sees the close of every window, and it is removed before
        // the comparison.
        qApp->installEventFilter(&recorder);
        getWindow<QuizForm>().close();
        qApp->removeEventFilter(&recorder);
        QCOMPARE(closed,
                 QStringList({"QuizForm", "CheatMeanForm", "CheatForm", "DrawFlagsForm",
                              "WordQuizForm", "MeaningForm", "raceMeaningForm", "ScoreForm"}));
    }

    // Each window's focus starts where its user acts and follows the
    // designed tab order; labels, hidden controls and pictures take none.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        // Each list ends with its first control, checking that Tab wraps round inside the window.
        QTest::addRow("flag quiz")
            << "QuizForm" << QStringList{"AnswerBox", "CheatButton", "AboutButton",   "ModeCombo",
                                         "AllCheck",  "LettersCk",   "NumPennantsCk", "SubsCk",
                                         "NATOFlags", "NumberFlags", "ScoreButton",   "AnswerBox"};
        QTest::addRow("word quiz")
            << "WordQuizForm"
            << QStringList{"Answer", "CheatButton", "AboutButton", "ModeCombo", "Answer"};
        QTest::addRow("show flags, NATO flags on")
            << "DrawFlagsForm"
            << QStringList{"Text1",    "UseNATOFlagsCK", "AboutButton", "ModeCombo",
                           "NoSubsCk", "SpecialFlags",   "Text1"};
        QTest::addRow("flag meanings")
            << "MeaningForm" << QStringList{"Answer",      "Go",        "CheatButton", "Command1",
                                            "AboutButton", "ModeCombo", "Answer"};
        QTest::addRow("race meanings, no Go")
            << "raceMeaningForm" << QStringList{"Answer",      "CheatButton", "Command1",
                                                "AboutButton", "ModeCombo",   "Answer"};
        QTest::addRow("about") << "frmAbout" << QStringList{"cmdOK", "emailMe", "webLink", "cmdOK"};
    }
    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        Form *shown = openByName(window);
        // With the NATO box ticked, focus is put back on the answer, where the expected order
        // starts.
        if (auto *draw = qobject_cast<DrawFlagsForm *>(shown)) {
            control<QCheckBox>(*draw, "UseNATOFlagsCK")->setChecked(true);
            draw->focusAnswer();
        }
        // Focus follows only an active window, so the test waits for activation before reading it.
        QVERIFY(QTest::qWaitForWindowActive(shown));
        // takeFirst drops the starting control, leaving only the Tab steps for the loop.
        QCOMPARE(QApplication::focusWidget()->objectName(), order.takeFirst());
        for (const QString &next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    // Every button opens its window beside the drill, by a click and by its
    // access key, and the drill's focus stays on the answer.
    void buttonsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("accessKey");
        QTest::addColumn<QString>("opened");
        const auto add = [](const char *window, const char *button, int key, const char *opened) {
            // Rows are named by window and button, such as "QuizForm CheatButton".
            QTest::addRow("%s %s", window, button) << window << button << key << opened;
        };
        add("QuizForm", "CheatButton", Qt::Key_H, "CheatForm");
        // ScoreButton has no access key, marked by 0, so its row checks the click alone.
        add("QuizForm", "ScoreButton", 0, "ScoreForm");
        add("QuizForm", "AboutButton", Qt::Key_B, "frmAbout");
        add("WordQuizForm", "CheatButton", Qt::Key_H, "CheatForm");
        add("WordQuizForm", "AboutButton", Qt::Key_A, "frmAbout");
        add("DrawFlagsForm", "AboutButton", Qt::Key_A, "frmAbout");
        for (const char *quiz : {"MeaningForm", "raceMeaningForm"}) {
            add(quiz, "CheatButton", Qt::Key_H, "CheatForm");
            add(quiz, "Command1", Qt::Key_M, "CheatMeanForm");
            add(quiz, "AboutButton", Qt::Key_A, "frmAbout");
        }
    }
    void buttonsOpenTheirWindows()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, accessKey);
        QFETCH(QString, opened);
        // Every row names a mode window, so the cast from Form holds.
        auto *drill = static_cast<ModeWindow *>(openByName(window));
        // Counts visible top-level windows with the opened name, so a count of exactly 1 also
        // catches a second copy.
        const auto openedCount = [&opened] {
            int count = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                count += w->objectName() == opened && w->isVisible();
            return count;
        };
        QTest::mouseClick(control<QPushButton>(*drill, button), Qt::LeftButton);
        QCOMPARE(openedCount(), 1);
        QVERIFY(drill->isVisible());
        // The opened window must not take focus from the drill's answer control.
        QCOMPARE(drill->focusWidget(), drill->answerControl());
        if (accessKey == 0)
            return;
        // The opened window is closed and flushed so the access-key check starts from a count of
        // zero.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == opened)
                w->close();
        }
        flushDeletes();
        drill->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(drill));
        // An access key clicks its button after a short flash.
        QTest::keyClick(drill, Qt::Key(accessKey), Qt::AltModifier);
        // QTRY_COMPARE polls until the delayed click has opened the window or the wait times out.
        QTRY_COMPARE(openedCount(), 1);
    }

    // What a screen reader is told: windows by role and mode, captions by what
    // they show, counts and links, and after an answer a notification that
    // carries the verdict; no picture of a question names its answer.
    void screenReaderView()
    {
        const auto ax = [](QObject *object) {
            // Goes through the installed accessibility factory, so these are the interfaces a
            // screen reader is given.
            return QAccessible::queryAccessibleInterface(object);
        };
        const auto name = [&](QObject *object) { return ax(object)->text(QAccessible::Name); };
        QuizForm &quiz = getWindow<QuizForm>();
        QCOMPARE(ax(&quiz)->role(), QAccessible::Window);
        // The accessible name adds the mode to the title, which itself stays plain.
        QCOMPARE(name(&quiz), QStringLiteral("Flag Quiz - Vexo"));
        QCOMPARE(quiz.windowTitle(), QStringLiteral("Vexo"));
        QCOMPARE(name(control<ImageBox>(quiz, "CurrImage")), QStringLiteral("Flag to name"));
        // The flag asked is described in words, whichever picture shows it.
        const auto description = [&](QObject *object) {
            return ax(object)->text(QAccessible::Description);
        };
        const auto askedDescription = [] {
            return flagDescription(
                FlagPictureId(shared().CurrentQuizFlag, shared().CurrentShownAsNATONumber == 1));
        };
        QCOMPARE(description(control<ImageBox>(quiz, "CurrImage")), askedDescription());
        // An empty caption says nothing, not its frame's caption.
        QCOMPARE(name(control<Label>(quiz, "Status")), QString());

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.8 announces the verdict; what it is told to announce is heard
        // here, in place of the platform's bridge.
        static QStringList announced;
        announced.clear();
        // installUpdateHandler takes a plain function pointer, so the lambda cannot capture; the
        // list is static instead and cleared each run.
        QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            if (event->type() == QAccessible::Announcement)
                announced << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
        });
#endif
        shared().CurrentQuizFlag = QStringLiteral("K");
        QTest::keyClicks(control<QLineEdit>(quiz, "AnswerBox"), QStringLiteral("k"));
        // Status holds a carriage return; its accessible name gives it as a line break.
        QCOMPARE(name(control<Label>(quiz, "Status")), QStringLiteral("Correct!\nScore is 1 / 1"));
        QCOMPARE(description(control<ImageBox>(quiz, "CurrImage")), askedDescription());
        // The answer moves to PrevImage and CurrImage now describes the next flag, which must
        // differ from it.
        QVERIFY(askedDescription() != flagDescription('k'));
        QCOMPARE(description(control<ImageBox>(quiz, "PrevImage")), flagDescription('k'));
        QAccessibleInterface *notice = nullptr;
        // The notification is found by its role rather than by name; the last match is kept.
        for (QWidget *w : quiz.findChildren<QWidget *>()) {
            if (ax(w)->role() == QAccessible::Notification)
                notice = ax(w);
        }
        QVERIFY(notice);
        // Qt 6.8 announces the verdict itself; before, the notice shows with
        // it. Either way it is spoken once: a window shown again repeats none.
        const auto speaking = [&] {
            // A hidden notice speaks nothing, so only a shown one counts as speaking.
            return notice->state().invisible ? QString() : notice->text(QAccessible::Name);
        };
        // The verdict joins the caption's lines as sentences and adds the share right: 1 of 1 is
        // 100%.
        const QString verdict = QStringLiteral("Correct! Score is 1 / 1. 100%.");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(announced, QStringList{verdict});
        QCOMPARE(speaking(), QString());
#else
        QCOMPARE(speaking(), verdict);
#endif
        // Switching away and back shows the quiz window again; the notice must stay silent and no
        // second announcement be made.
        pick(&quiz, 1);
        pick(&getWindow<WordQuizForm>(), 0);
        QVERIFY(quiz.isVisible());
        QCOMPARE(speaking(), QString());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(announced, QStringList{verdict});
        QAccessible::installUpdateHandler(nullptr);
#endif
        QTest::mouseClick(control<QPushButton>(quiz, "ScoreButton"), Qt::LeftButton);
        // The score picture named Kilo reports the one right answer given above and no wrong one.
        QCOMPARE(name(control<ImageBox>(getWindow<ScoreForm>(), "FlagImg_10")),
                 QStringLiteral("Kilo: 1 right, 0 wrong"));

        WordQuizForm &words = getWindow<WordQuizForm>();
        // Setting the text and pressing Return submits it, after which the word shown becomes
        // PreviousWord.
        control<TypingLimitEdit>(words, "Answer")->setText(QStringLiteral("xyz"));
        QTest::keyClick(control<TypingLimitEdit>(words, "Answer"), Qt::Key_Return);
        QCOMPARE(name(control<Label>(words, "PrevWord")), shared().PreviousWord);
        QCOMPARE(ax(control<Label>(words, "PrevWord"))->text(QAccessible::Description),
                 QStringLiteral("Previous word"));
        // The first word picture must have a name that does not contain the current word, so it
        // cannot give the answer away.
        QVERIFY(!name(control<ImageBox>(words, "Image1_0")).isEmpty() &&
                !name(control<ImageBox>(words, "Image1_0")).contains(shared().CurrentWord));
        QCOMPARE(description(control<ImageBox>(words, "Image1_0")),
                 flagDescription(FlagPictureId(shared().CurrentWordCoded.left(1))));

        // The listing's flags are read once: a name, no repeating description.
        CheatForm &listing = getWindow<CheatForm>();
        QCOMPARE(name(control<ImageBox>(listing, "FlagImg_0")),
                 QStringLiteral("Alpha: I have a diver down; keep well clear at slow speed."));
        QCOMPARE(ax(control<ImageBox>(listing, "FlagImg_0"))->text(QAccessible::Description),
                 QString());
        // Tab focus keeps the listing's flags reachable from the keyboard without a click taking
        // focus.
        QCOMPARE(control<ImageBox>(listing, "FlagImg_0")->focusPolicy(), Qt::TabFocus);

        frmAbout &about = aboutWindow();
        QCOMPARE(ax(&about)->role(), QAccessible::Dialog);
        QAccessibleInterface *link = ax(control<LinkLabel>(about, "webLink"));
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Value), QStringLiteral("http://www.tobrin.net/vexo"));
        QStringList opened;
        // The opener is replaced to record the address instead of launching a browser, and is
        // cleared after the check.
        frmAbout::urlOpener = [&opened](const QUrl &url) {
            opened << url.toString();
            return true;
        };
        // The press action is what a screen reader triggers; it must open the same address a click
        // does.
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, QStringList{QStringLiteral("http://www.tobrin.net/vexo")});
        frmAbout::urlOpener = nullptr;
    }
};

// QTEST_MAIN builds the QApplication the windows need and runs every slot, with init and cleanup
// around each.
QTEST_MAIN(ModeSwitchTest)
#include "tst_mode_switch.moc"
