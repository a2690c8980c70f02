// The grid-line window driven as a user drives it: menus, clicks and moves on the canvas,
// calculator keys, the undo button, the ways out of the window.
#include "kjs_test_fixture.h"

#include "plan/grid/kjs_lines.h"
#include "plan/grid/kjs_parallel.h"

#include <QFile>
#include <unistd.h>
#include "support/box_seen_whole.h"
#include "support/want_texts.h"

using namespace kjstest;
using qrt95::GridLine;

namespace {

// The bound is inclusive and absolute, in plan units. Callers keep it tight where a coordinate is
// derived from lines already in the grid, and widen it to 40 or 80 where it comes from a click on
// free canvas.
bool near(double a, double b, double tol = 0.5) { return std::fabs(a - b) <= tol; }

} // namespace

TEST_F(KjsTest, ParallelLinesFromTheRoadOfTheWindow)
{
    // The values run kind, x1, y1, a zero, x2, y2. This is one horizontal line at y 10000 from x
    // 10000 to 40000, and the other tests write their start grid the same way.
    writeJobLines({{2, 10000, 10000, 0, 40000, 10000}});
    open();
    EXPECT_EQ(w->Caption(), QStringLiteral("zize基準線作図 工事名(テスト)"));
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    w->sen11(0).click();
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral("普通平行線"));
    click(25000, 10000);                       // the line
    auto* parallel = w->Command_As<plan::ParallelLineCommand>();
    ASSERT_NE(parallel, nullptr);
    EXPECT_EQ(parallel->step(), plan::ParallelLineCommand::Step::PickSide);
    move(25000, 14000);                        // the side guide follows the pointer
    EXPECT_EQ(prompt(), QStringLiteral("線のある方向を指示"));
    click(25000, 14000);                       // the side
    EXPECT_TRUE(w->CalcPicture->isVisible());
    // Distance times count: six lines, each 1200 beyond the one before, so y runs 11200, 12400 and
    // on to 17200. With the source line at index 0 the working grid holds seven.
    keys(QStringLiteral("1200*6"));
    enter();

    const QVector<GridLine> lines = work();
    ASSERT_EQ(lines.size(), 7);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(lines[i].kind, 2);
        EXPECT_TRUE(near(lines[i].e.y1, 10000 + 1200 * i) && near(lines[i].e.y2, 10000 + 1200 * i)) << i;
        EXPECT_TRUE(near(lines[i].e.x1, 10000) && near(lines[i].e.x2, 40000)) << i;
    }
    EXPECT_EQ(prompt(), QStringLiteral("線を指示して下さい。"));
    EXPECT_EQ(job().size(), 1) << "the job file waits for the next click";
    // The third new line lies at 10000 + 3600 = 13600. It is already on the canvas although the
    // job file still holds just the source line.
    EXPECT_TRUE(yellowAt(25000, 10000 + 1200 * 3));

    click(5000, 30000);                        // any click on the canvas saves
    EXPECT_EQ(job().size(), 7);
    // The save also writes the same seven lines to a second file beside LINE.d8e. The tests of
    // damaged files rely on this one being absent when the lines were not written.
    EXPECT_EQ(qrt95::GridLines_Read(jobFile(QStringLiteral("LINEyobi.d8e"))).size(), 7) << "first pass";
}

TEST_F(KjsTest, UndoExchangesTheWorkingFilesBothWays)
{
    writeJobLines({{2, 10000, 10000, 0, 40000, 10000}});
    open();
    // Distances between commas add up, each measured from the line before: 10000 + 1000 = 11000, +
    // 2000 = 13000, + 1500 = 14500.
    parallelAt(QStringLiteral("1000,2000,1500"));
    const QVector<GridLine> after = work();
    ASSERT_EQ(after.size(), 4);
    EXPECT_TRUE(near(after[1].e.y1, 11000) && near(after[2].e.y1, 13000) && near(after[3].e.y1, 14500));

    // The same button is pressed twice. The first press takes the grid from four lines to one, the
    // second brings the four back, so it switches between two states and does not step further
    // into the past.
    testsupport::click(&w->WariCom(5), QPoint(3, 3));
    EXPECT_EQ(work().size(), 1);
    EXPECT_FALSE(yellowAt(25000, 13000)) << "the plan is drawn anew from the working files";
    testsupport::click(&w->WariCom(5), QPoint(3, 3));
    EXPECT_TRUE(sameLines(work(), after));
}

TEST_F(KjsTest, TwoPointLineSnapsToACrossingAndRefusesFreePoints)
{
    using Step = plan::StraightLineCommand::Step;
    // A horizontal line at y 20000 and a vertical one at x 20000. They cross at (20000, 20000),
    // which is an end of neither, so a snap to that point can come only from the crossing.
    writeJobLines({{2, 10000, 20000, 0, 40000, 20000}, {2, 20000, 10000, 0, 20000, 40000}});
    open();
    w->sen1(0).click();
    auto* line = w->Command_As<plan::StraightLineCommand>();
    ASSERT_NE(line, nullptr);
    // The answer is queued before the click because the box comes up while the click is being
    // handled.
    testsupport::dialogs().answer(vbui::vbOK);
    click(30000, 30000);                       // nothing there
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("2点線の始点・終点指示エラー"));
    EXPECT_EQ(line->step(), Step::PickStart);

    // The click is 60 and 50 units off the crossing, yet the start point must equal (20000, 20000)
    // exactly: the command takes the computed crossing, not the pointer's position.
    click(20060, 19950);                       // near the crossing, far from every end
    ASSERT_EQ(line->step(), Step::PickEnd);
    EXPECT_EQ(line->startPoint(), (qrt95::PlanPoint{20000, 20000}));
    move(35000, 25000);
    // Midpoint of the band from (20000, 20000) to the pointer at (35000, 25000).
    EXPECT_TRUE(redAt(27500, 22500)) << "the band from the start point";
    // No answer is queued for this click, so a message box here would fail the test. The free
    // start point above, by contrast, brings up the error box.
    click(35000, 25000);                       // a free end is refused silently
    EXPECT_EQ(line->step(), Step::PickEnd);
    EXPECT_EQ(prompt(), QStringLiteral("  終点を指示して下さい(交点/端点/点を指示) "));
    // 50 and 80 units off the end at (40000, 20000). The stored line must run between the two
    // exact grid points, and it may lie on top of the existing horizontal line.
    click(39950, 20080);                       // the end of the horizontal line
    const QVector<GridLine> lines = work();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(sameLine(lines[2], gl(2, 20000, 20000, 0, 40000, 20000)));
    // The command stays active after a finished line and waits for the next start point.
    EXPECT_EQ(line->step(), Step::PickStart);
    EXPECT_EQ(prompt(), QStringLiteral(" 始点を指示して下さい(交点/端点/点を指示) "));
}

TEST_F(KjsTest, HorizontalAndVerticalLinesTakeFreePoints)
{
    open();
    // The second click, at (30000, 30000), is off the axis on purpose. Item 1 keeps the first
    // click's y and takes x from the second, ending at (30000, 10050); item 2 keeps x and ends at
    // (10050, 30000).
    const struct {
        int item;
        qrt95::LineArc expected;
    } cases[] = {{1, {10050, 10050, 0, 30000, 10050}}, {2, {10050, 10050, 0, 10050, 30000}}};
    for (const auto& c : cases) {
        w->sen1(c.item).click();
        click(10050, 10050);
        click(30000, 30000);
        // The grid is not reset between the cases, so the newest line is the last one.
        const qrt95::LineArc got = work().back().e;
        EXPECT_TRUE(near(got.x1, c.expected.x1, 40) && near(got.y1, c.expected.y1, 40)) << c.item;
        // Compared without tolerance: the two ends must share one coordinate exactly, even though
        // the place of the line is known only to within a click. Which axis it is follows from the
        // checks of the ends around this one.
        EXPECT_TRUE(got.x1 == got.x2 || got.y1 == got.y2) << "axis-parallel " << c.item;
        EXPECT_TRUE(near(got.x2, c.expected.x2, 40) && near(got.y2, c.expected.y2, 40)) << c.item;
    }
}

TEST_F(KjsTest, RightClickCancelsTheCommandAndItsBand)
{
    open();
    w->sen1(1).click();
    click(10000, 10000);
    move(30000, 25000);
    // The band is already held to the horizontal: the pointer is at y 25000 but the band runs at y
    // 10000. It must be seen here first, or its absence after the right click would prove nothing.
    ASSERT_TRUE(redAt(20000, 10000));
    // The third argument is the mouse button, 2 being the right one. The left click at the same
    // place further down then shows that no half-made line was left waiting for its end.
    click(30000, 25000, 2);
    EXPECT_FALSE(redAt(20000, 10000));
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    click(30000, 25000);
    EXPECT_TRUE(work().isEmpty()) << "idle: a click makes nothing";
}

TEST_F(KjsTest, CalculatorRefusesLettersAndEmptyEntries)
{
    writeJobLines({{2, 10000, 10000, 0, 40000, 10000}});
    open();
    // The command is started afresh for each entry because a refused entry cancels it. Letters
    // never reach the entry text, so for "abc" as well as for the empty string Enter meets an
    // empty entry.
    for (const QString& typed : {QStringLiteral("abc"), QString()}) {
        w->sen11(0).click();
        click(25000, 10000);
        click(25000, 14000);
        ASSERT_TRUE(w->CalcPicture->isVisible());
        testsupport::typeText(w->CalcDspCombo->lineEdit(), typed);
        EXPECT_TRUE(qrt95::formState().CalcText.isEmpty()) << qPrintable(typed);
        testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("\r"));
        EXPECT_FALSE(w->CalcPicture->isVisible()) << qPrintable(typed);
        EXPECT_TRUE(w->Command_Name().isEmpty()) << "the command is cancelled: " << qPrintable(typed);
        EXPECT_EQ(work().size(), 1);
        EXPECT_EQ(w->CalcDspCombo->ListCount(), 0) << "a refused entry stays out of the history";
    }
}

TEST_F(KjsTest, KeypadDigitTakesTheSideAndStartsTheDistance)
{
    writeJobLines({{2, 10000, 10000, 0, 40000, 10000}});
    open();
    w->sen11(0).click();
    click(25000, 10000);
    // The move has to come before the key: no side is clicked in this test, so the pointer's last
    // position decides on which side the line goes.
    move(25000, 7000);                          // below the line
    // The key goes to the canvas, not to the calculator. It stands in for the side click, opens
    // the calculator and is kept as the first digit, so "2" and then "000" make 2000 and the line
    // lands at 10000 - 2000 = 8000.
    testsupport::pressKey(w->Picture1, 98);     // keypad 2
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(qrt95::formState().CalcText, QStringLiteral("2"));
    keys(QStringLiteral("000"));
    enter();
    ASSERT_EQ(work().size(), 2);
    EXPECT_TRUE(near(work()[1].e.y1, 8000));
}

TEST_F(KjsTest, AngleLineFromTheXAxis)
{
    open();
    w->sen1(3).click();
    click(10000, 10000);                        // base point, free
    auto* command = w->Command_As<plan::AngleLineCommand>();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->step(), plan::AngleLineCommand::Step::PickReference);
    EXPECT_EQ(prompt(), QStringLiteral("基準直線を指示(自由点ｸﾘｯｸした場合→Ｘ軸)"));
    click(30000, 30000);                        // nothing picked: the X axis
    EXPECT_EQ(command->step(), plan::AngleLineCommand::Step::PickDirection);
    // 7071 is 10000 divided by the square root of 2, so the point lies 10000 from the base. The
    // click there gives the length and the side, not the final angle.
    move(10000 + 7071, 10000 + 7071);           // 45° from the base point
    EXPECT_EQ(prompt(), QStringLiteral("(基準角度=0ﾟ)角度の方向を指示"));
    click(10000 + 7071, 10000 + 7071);          // length 10000
    EXPECT_EQ(command->step(), plan::AngleLineCommand::Step::TypeAngle);
    EXPECT_EQ(prompt(), QStringLiteral("(基準角度=0ﾟ)角度を入力(90以下) "));
    // The typed angle replaces the 45° of the click while the length stays: the line ends near
    // (18660, 15000), 10000 long at 30° from the X axis.
    keys(QStringLiteral("30"));
    enter();
    const qrt95::LineArc l = work().back().e;
    EXPECT_TRUE(near(l.x1, 10000, 40) && near(l.y1, 10000, 40));
    const double angle = std::atan2(l.y2 - l.y1, l.x2 - l.x1) * 180 / M_PI;
    EXPECT_NEAR(angle, 30, 0.1);
    // Wider than the angle's tolerance, since the length comes from two clicks on free canvas and
    // the angle from the typed number.
    EXPECT_NEAR(std::hypot(l.x2 - l.x1, l.y2 - l.y1), 10000, 60);
    EXPECT_EQ(prompt(), QStringLiteral("基準点を指示して下さい(自由点でもOK) "));
    EXPECT_EQ(command->step(), plan::AngleLineCommand::Step::PickBase);
}

// A LINE.d8e not read whole: told at opening; the first change asks once whether to write it
// over (いいえ the default). はい: the grid is written over it; いいえ and the question's close box
// leave it byte for byte through every save to the end, the grid's other files written.
TEST_F(KjsTest, DamagedJobFileOpensWhatCanBeReadAndTheFirstChangeAsks)
{
    const QString question = QStringLiteral("「LINE.d8e」は全部は読めていません。この変更で書き換えると、"
                                            "読めなかったデータは失われます。書き換えますか？\r「いいえ」では書き換えません。");
    for (const int answer : {vbui::vbYes, vbui::vbNo, vbui::vbCancel}) {
        SCOPED_TRACE(answer);
        const bool yes = answer == vbui::vbYes;
        // Files from the round before are removed, so that finding Ball.d8e, or not finding
        // LINEyobi.d8e, tells about this round's saves alone.
        for (const QString& name : {QStringLiteral("LINE.d8e"), QStringLiteral("LINEyobi.d8e"), QStringLiteral("Ball.d8e")})
            if (vb::FileExists(jobFile(name)))
                vb::Kill(jobFile(name));
        testsupport::dialogs().reset();
        // The third record stops after four of its seven values. The two whole records before it
        // still load, which is why the working grid opens with two lines.
        testsupport::writeCp932File(jobFile(QStringLiteral("LINE.d8e")),
                                    QStringList{QStringLiteral("2,10000,10000,0,40000,10000,0"),
                                                QStringLiteral("2,10000,20000,0,40000,20000,0"),
                                                QStringLiteral("2,10000,30000,0")});
        const QString damaged = testsupport::readCp932File(jobFile(QStringLiteral("LINE.d8e")));
        // This answer is for the message at opening. The answer to the question is queued
        // separately, once the window is up.
        testsupport::dialogs().answer(vbui::vbOK);
        open();
        EXPECT_EQ(testsupport::dialogs().last().text,
                  QStringLiteral("「LINE.d8e」を全部は読めませんでした。読めたデータで表示します。"
                                 "基準線を変更するときに、このファイルを書き換えるかどうか確かめます。"));
        EXPECT_EQ(work().size(), 2);
        EXPECT_TRUE(yellowAt(25000, 20000));
        EXPECT_EQ(w->CMDIfmLabel->Caption(), want::kIdlePrompt);

        testsupport::dialogs().answer(answer);
        w->sen1(1).click();
        click(10000, 25000);
        click(30000, 25000);   // the line drawn, then saved
        EXPECT_EQ(testsupport::dialogs().last().text, question);
        EXPECT_EQ(testsupport::dialogs().last().title, plan::frmKJS::kCaption);
        EXPECT_EQ(testsupport::dialogs().last().style, vbui::vbYesNo | vbui::vbExclamation | vbui::vbDefaultButton2);
        // The working grid takes the new line whatever the answer is, 2 + 1 = 3. The answer
        // decides only about the job's file.
        EXPECT_EQ(work().size(), 3);
        if (yes)
            EXPECT_EQ(job().size(), 3);
        else
            EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("LINE.d8e"))), damaged);
        // It was removed at the start of the round, so its presence shows that the save ran for
        // the rest of the grid even where LINE.d8e was left alone.
        EXPECT_TRUE(vb::FileExists(jobFile(QStringLiteral("Ball.d8e"))));

        const size_t asked = testsupport::dialogs().records().size();
        click(10000, 27000);
        click(30000, 27000);   // a second line: not asked again
        EXPECT_EQ(testsupport::dialogs().records().size(), asked);
        EXPECT_EQ(work().size(), 4);

        testsupport::dialogs().answer(vbui::vbOK);
        // A step window is registered so that the end of this step has somewhere to go. Without
        // one a second box about the missing step comes up, for which no answer is queued.
        qrt95::registerStepWindow(3, [] {});
        w->KJSend->click();
        if (yes) {
            EXPECT_EQ(job().size(), 4);
            EXPECT_EQ(qrt95::GridLines_Read(jobFile(QStringLiteral("LINEyobi.d8e"))).size(), 4) << "first pass";
        } else {
            EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("LINE.d8e"))), damaged);
            EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("LINEyobi.d8e")))) << "no copy of lines not written";
        }
        // Nothing left in the queue means that the boxes answered for in this round really came
        // up.
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }
}

// After はい, a change undone before it was saved leaves the grid as read: the file not read whole
// stays byte for byte; the change done again is written, and the file then follows every undo.
TEST_F(KjsTest, AChangeUndoneBackToWhatWasReadLeavesTheDamagedFile)
{
    testsupport::writeCp932File(jobFile(QStringLiteral("LINE.d8e")),
                                QStringList{QStringLiteral("2,10000,10000,0,40000,10000,0"), QStringLiteral("2,x")});
    const QString damaged = testsupport::readCp932File(jobFile(QStringLiteral("LINE.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    // Taken by the question that the first change brings up, before any save. The answer alone
    // must not cause the file to be written.
    testsupport::dialogs().answer(vbui::vbYes);
    parallelAt(QStringLiteral("1200"));               // a parallel line, not yet saved
    ASSERT_EQ(work().size(), 2);
    testsupport::click(&w->WariCom(5), QPoint(3, 3));   // undone
    ASSERT_EQ(work().size(), 1);
    qrt95::registerStepWindow(3, [] {});
    testsupport::dialogs().answer(vbui::vbOK);
    w->KJSend->click();
    EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("LINE.d8e"))), damaged);
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("LINEyobi.d8e"))));

    // The file is still damaged, so opening it again gives both boxes once more. Answers are taken
    // in the order queued: OK for the message, then はい for the question.
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbYes);
    open();
    parallelAt(QStringLiteral("1200"));
    // Undo, then the same button again. The grid now differs from what was read, so the following
    // click on the canvas does write the file.
    testsupport::click(&w->WariCom(5), QPoint(3, 3));
    testsupport::click(&w->WariCom(5), QPoint(3, 3));   // done again
    ASSERT_EQ(work().size(), 2);
    click(5000, 30000);                                 // saved
    EXPECT_EQ(job().size(), 2);
    // The grid is back to the one line that was read, as in the first half of the test, but the
    // file now holds two. It has to be written this time, or the job would keep a line the user
    // has undone.
    testsupport::click(&w->WariCom(5), QPoint(3, 3));   // undone after the file was written over
    testsupport::dialogs().answer(vbui::vbOK);
    w->KJSend->click();
    EXPECT_TRUE(sameLines(job(), work())) << "the file follows the grid once written over";
    EXPECT_EQ(testsupport::dialogs().pending(), 0);
}

// The question before a LINE.d8e not read whole is written over, as the user sees it at the
// screen's own size: whole, every line in the box, いいえ taken by the Enter key; the keys then go
// back to the canvas and the file stays as it was.
TEST_F(KjsTest, TheQuestionOverAFileNotReadWholeReadsWholeOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    // An empty size lifts the override, so the box is laid out for the real screen.
    vbui::Screen::setPixelSizeOverride(QSize());
    testsupport::writeCp932File(jobFile(QStringLiteral("LINE.d8e")),
                                QStringList{QStringLiteral("2,10000,10000,0,40000,10000,0"), QStringLiteral("2,x")});
    const QString damaged = testsupport::readCp932File(jobFile(QStringLiteral("LINE.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    testsupport::activate(w);
    w->sen1(1).click();
    const testsupport::UserInput user{true};
    user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, 10000, 25000));
    const QString shot = qEnvironmentVariable("FRAMEQS_SHOTS");
    testsupport::BoxSeenWhole seen(shot.isEmpty() ? QString() : shot + QStringLiteral("/grid-unread-question"));
    seen.key = QStringLiteral("Return");
    // The recorder replaces the dialog service only around the click that raises the question. It
    // is a local object, so the former service must be put back before the test ends, or the
    // service pointer would outlive it.
    vbui::DialogService* before = vbui::setDialogService(&seen);
    user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, 30000, 25000));
    testsupport::xSettle();
    vbui::setDialogService(before);
    EXPECT_EQ(seen.shown, 1);
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("「LINE.d8e」は全部は読めていません。"))) << seen.text.toStdString();
    EXPECT_EQ(seen.defaultButton, QStringLiteral("いいえ"));
    // One line was readable and one was drawn. The refusal keeps the line out of the job's file,
    // not out of the working grid.
    EXPECT_EQ(work().size(), 2) << "the line drawn";
    EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("LINE.d8e"))), damaged) << "いいえ by the Enter key";
    EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->Picture1)) << "the keys back on the canvas";
}

TEST_F(KjsTest, WorkingAndJobFilesAreReplacedNotRewrittenInPlace)
{
    writeJobLines({{2, 10000, 10000, 0, 40000, 10000}});
    open();
    // Second names of the files as they are now keep their content when the files are replaced.
    QStringList keeps;
    for (const QString& f : {workFile(QStringLiteral("LineA.d8e")), workFile(QStringLiteral("LineB.d8e")),
                             jobFile(QStringLiteral("LINE.d8e"))}) {
        const QString keep = vb::mapPath(f) + QStringLiteral(".keep");
        // A hard link is a second name for the same file content. Writing into the file in place
        // would change what the .keep name shows; putting a new file under the old name leaves it
        // as it was.
        ASSERT_EQ(::link(qPrintable(vb::mapPath(f)), qPrintable(keep)), 0);
        keeps << keep;
    }
    const QString before = testsupport::readCp932File(workFile(QStringLiteral("LineA.d8e")));
    w->sen1(1).click();
    click(10000, 20000);
    click(30000, 20000);
    // Every kept name is compared with the text of LineA.d8e, so this also requires that both
    // working files and the job file held the same text after opening.
    for (const QString& k : keeps)
        EXPECT_EQ(testsupport::readCp932File(k), before) << qPrintable(k);
    // The files under their real names must have changed, since untouched files would pass the
    // comparison above as well.
    EXPECT_EQ(work().size(), 2);
    EXPECT_EQ(job().size(), 2);
}

TEST_F(KjsTest, EndOfTheFirstPassSavesAndHandsOver)
{
    writeJobLines({{2, 10000, 10000, 0, 40000, 10000}});
    open();
    w->sen1(2).click();
    click(20000, 5000);
    click(20000, 30000);
    // The end is tried twice, first cancelled and then confirmed. The step window is registered
    // between the two, so its count belongs to the confirmed try.
    testsupport::dialogs().answer(vbui::vbCancel);
    w->KJSend->click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("基準線終了警告"));
    EXPECT_TRUE(w->isVisible()) << "Cancel keeps the window";

    int columnOpened = 0;
    qrt95::registerStepWindow(3, [&] { ++columnOpened; });
    testsupport::dialogs().answer(vbui::vbOK);
    w->KJSend->click();
    EXPECT_EQ(columnOpened, 1);
    EXPECT_EQ(job().size(), 2);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 2);
    EXPECT_TRUE(testsupport::readCp932File(jobFile(QStringLiteral("tytle.d8e"))).contains(QStringLiteral(",2,150")));
}

TEST_F(KjsTest, EndWithoutAColumnWindowGoesBackToTheStart)
{
    open();
    // Two boxes follow each other: the warning at the end of the step, then the message that no
    // window is registered for step 3. The last one recorded is therefore the second.
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    w->KJSend->click();
    EXPECT_EQ(testsupport::dialogs().last().text, qrt95::stepMissingText(3));
}

TEST_F(KjsTest, SuspendWritesTheResumeMarkerWithoutSaving)
{
    writeJobLines({{2, 10000, 10000, 0, 40000, 10000}});
    open();
    w->sen1(1).click();
    click(10000, 20000);
    click(30000, 20000);
    // The drawn line reached the job file with its click; a command left open does not.
    w->sen1(1).click();
    // Only the first point is given, so the command is still open when the suspend is asked for.
    // The menu item accepts that, while the title bar's close refuses it, and the unfinished line
    // is dropped.
    click(10000, 25000);

    testsupport::dialogs().answer(vbui::vbCancel);
    w->fileStop->click();
    EXPECT_EQ(programEnds, 0);
    testsupport::dialogs().answer(vbui::vbOK);
    w->fileStop->click();
    EXPECT_EQ(programEnds, 1);
    // The whole content is compared, line end included. The quoted first value is the code that
    // the resumed job carries as its ResumeCode.
    EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("StrStop.d8e"))),
              QStringLiteral("\"02*00+000\",1,0\r\n"));
    EXPECT_EQ(job().size(), 2);
}

// The title bar's close asks to suspend, as 中断 does; while a command runs it says how to end it.
TEST_F(KjsTest, TheTitleBarCloseIsTheSuspend)
{
    open();
    w->sen1(1).click();
    click(10000, 25000);
    // While a command runs the close gives a message with nothing to choose, so OK neither
    // suspends nor closes.
    testsupport::dialogs().answer(vbui::vbOK);
    w->close();
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("コマンドの実行中は画面を閉じられません。\r右クリックでコマンドを終えてから閉じて下さい。"));
    EXPECT_TRUE(w->isVisible());
    click(10000, 25000, 2);
    click(10000, 25000, 2);
    // The suspend question comes up only when no command is running, so this has to hold before
    // the next close.
    ASSERT_TRUE(w->Command_Name().isEmpty());

    testsupport::dialogs().answer(vbui::vbCancel);
    w->close();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("中断します。"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(programEnds, 0);
    testsupport::dialogs().answer(vbui::vbOK);
    w->close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("StrStop.d8e"))),
              QStringLiteral("\"02*00+000\",1,0\r\n"));
}

TEST_F(KjsTest, ResumedJobLosesItsMarkerOnActivation)
{
    testsupport::writeCp932File(jobFile(QStringLiteral("StrStop.d8e")), QStringList{QStringLiteral("\"02*00+000\",1,0")});
    // The marker file and the code in the job context are both set before the window opens, as a
    // resumed job has them. Opening must clear both, or the job would still count as suspended.
    qrt95::jobContext().ResumeCode = QStringLiteral("02*00+000");
    plan::frmKJS::registerWindow();
    // Opened through its step number instead of the fixture's open(), so the window is looked up
    // among the forms by name afterwards.
    ASSERT_TRUE(qrt95::openStepWindow(2));
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("StrStop.d8e"))));
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    auto* shown = dynamic_cast<plan::frmKJS*>(vbui::Forms::find(plan::frmKJS::kName));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
}

// The close box never unloads the window itself: it asks for the suspend, which ends the program.
TEST_F(KjsTest, CloseBoxIsRefused)
{
    open();
    int cancel = 0;
    testsupport::dialogs().answer(vbui::vbCancel);
    // The first argument is also the result: 1 refuses the unload. From the close box it is
    // refused whatever becomes of the question; from the program's own code it stays 0, and no
    // answer is queued there because no question may come.
    w->Form_QueryUnload(cancel, vbui::vbFormControlMenu);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("中断します。"));
    cancel = 0;
    w->Form_QueryUnload(cancel, vbui::vbFormCode);
    EXPECT_EQ(cancel, 0);
}

TEST_F(KjsTest, ReEditDisablesMovesAndReturnItemByCaller)
{
    // Both values are set before the window opens. ReturnWork picks the caption of the return
    // item: 3 gives the one that leads back to the columns.
    qrt95::jobContext().EntryWork = 1;
    qrt95::jobContext().ReturnWork = 3;
    open();
    EXPECT_FALSE(w->ido->Enabled());
    EXPECT_FALSE(w->KJSend->Enabled());
    EXPECT_TRUE(w->ToReturn->Enabled());
    EXPECT_EQ(w->ToReturn->Caption(), QStringLiteral("柱の処理へ戻る"));
    EXPECT_FALSE(w->comJwcGet->Visible()) << "no companion program in the program folder";
}

TEST_F(KjsTest, HelpShowsTheTextOfTheActiveCommandWithEitherButton)
{
    open();
    for (int button : {1, 2}) {
        testsupport::dialogs().answer(vbui::vbOK);
        // Press and release are sent separately so that the button can be chosen: 1 is the left, 2
        // the right.
        testsupport::mouseDown(w->ComHelpBotn, QPoint(3, 3), button);
        testsupport::mouseUp(w->ComHelpBotn, QPoint(3, 3), button);
        EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("基準線作図　概要説明"));
        EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("通常は")));
    }
    w->sen11(1).click();
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComHelpBotn, QPoint(3, 3));
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("２点線→")));
    EXPECT_EQ(w->Command_Name(), QStringLiteral("両端平行線")) << "the command goes on";
}

TEST_F(KjsTest, ParallelLinesBetweenTwoEnds)
{
    writeJobLines({{2, 5000, 10000, 0, 40000, 10000}, {2, 10000, 5000, 0, 10000, 30000}, {2, 30000, 5000, 0, 30000, 30000}});
    open();
    // The first case ends on the two vertical grid lines, the second on empty canvas. Both clicks
    // are at y 25000, clear of the new lines at 11000, 12000 and 13000.
    const struct {
        double b1x, b1y, b2x, b2y;   // boundary clicks: on the two grid lines, or on empty canvas
        double from, to;
    } cases[] = {{10000, 25000, 30000, 25000, 10000, 30000}, {15000, 25000, 20000, 25000, 15000, 20000}};
    for (const auto& c : cases) {
        // Lines of the first case stay in the grid, so the new ones are counted from here.
        const int before = work().size();
        w->sen11(1).click();
        click(35000, 10000);
        click(35000, 14000);
        keys(QStringLiteral("1000*3"));
        enter();
        EXPECT_EQ(prompt(), QStringLiteral("端点１を指示して下さい。"));
        click(c.b1x, c.b1y);
        EXPECT_EQ(prompt(), QStringLiteral("端点２を指示して下さい。"));
        click(c.b2x, c.b2y);
        const QVector<GridLine> lines = work();
        ASSERT_EQ(lines.size(), before + 3) << c.from;
        for (int i = 0; i < 3; ++i) {
            const qrt95::LineArc& l = lines[before + i].e;
            EXPECT_TRUE(near(l.y1, 11000 + 1000 * i, 1) && near(l.y2, 11000 + 1000 * i, 1)) << c.from << " " << i;
            // An end on a grid line is cut at that line's own coordinate and may be off by 1 at
            // most. An end on free canvas is as exact as the click, hence 80.
            EXPECT_NEAR(l.x1, c.from, c.from == 10000 ? 1 : 80) << i;
            EXPECT_NEAR(l.x2, c.to, c.to == 30000 ? 1 : 80) << i;
        }
        EXPECT_EQ(prompt(), QStringLiteral("線を指示して下さい。"));
    }
}

TEST_F(KjsTest, SpacingUnderTenIsRefusedAtTheSecondEnd)
{
    writeJobLines({{2, 5000, 10000, 0, 40000, 10000}});
    open();
    w->sen11(1).click();
    click(35000, 10000);
    click(35000, 14000);
    // The spacing of 5 passes the calculator and the command goes on asking for its ends. The
    // refusal comes with the second one.
    keys(QStringLiteral("5*2"));
    enter();
    click(15000, 20000);
    click(25000, 20000);
    EXPECT_EQ(work().size(), 1);
    EXPECT_TRUE(w->Command_Name().isEmpty()) << "the command is cancelled instead of refusing every further click";
}

TEST_F(KjsTest, ParallelEntryBeginningWithAStarIsReadAsAnExpression)
{
    writeJobLines({{2, 10000, 10000, 0, 40000, 10000}});
    open();
    w->sen11(0).click();
    click(25000, 10000);
    click(25000, 14000);
    keys(QStringLiteral("*6"));
    enter();
    auto* parallel = w->Command_As<plan::ParallelLineCommand>();
    ASSERT_NE(parallel, nullptr) << "the command is not cancelled";
    EXPECT_EQ(parallel->step(), plan::ParallelLineCommand::Step::TypeDistances);
    EXPECT_FALSE(w->CalcPicture->isVisible());
    // The entry is kept in the history although it draws nothing, unlike the refused letters and
    // empty entries, and the command stays at the step for distances.
    EXPECT_EQ(w->CalcDspCombo->List(0), QStringLiteral("*6"));
    EXPECT_EQ(work().size(), 1) << "no lines from an expression";
}

TEST_F(KjsTest, CancelledParallelLineTakesTheHighlightOffThePickedLine)
{
    writeJobLines({{2, 10000, 10000, 0, 40000, 10000}});
    open();
    ASSERT_TRUE(yellowAt(25000, 10000));
    // The cancel is tried at two stages: with just the line picked, and with the side given and
    // the calculator open. In both the picked line must return to its normal colour.
    for (bool sideFirst : {false, true}) {
        w->sen11(0).click();
        click(25000, 10000);
        ASSERT_FALSE(yellowAt(25000, 10000)) << "the picked line is highlighted";
        if (sideFirst) {
            move(25000, 14000);
            click(25000, 14000);
            ASSERT_TRUE(w->CalcPicture->isVisible());
        }
        click(20000, 30000, 2);
        EXPECT_EQ(w->Command_Active(), nullptr);
        EXPECT_TRUE(yellowAt(25000, 10000)) << sideFirst;
    }
}

TEST_F(KjsTest, SuspendKeepsLinesEnteredSinceTheLastSave)
{
    writeJobLines({{2, 10000, 10000, 0, 40000, 10000}});
    open();
    w->sen11(0).click();
    click(25000, 10000);
    click(25000, 14000);
    keys(QStringLiteral("1200*6"));
    enter();
    ASSERT_EQ(work().size(), 7);
    // No click on the canvas has followed the entry, so the job file is still behind. That makes
    // the seven lines found later the work of the suspend.
    ASSERT_EQ(job().size(), 1);
    testsupport::dialogs().answer(vbui::vbOK);
    w->fileStop->click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(job().size(), 7) << "the job resumes with what was entered";
}

// While a long action holds the window, its menus start nothing: no command, no scale entry, no
// end or suspend question (an unexpected box would fail the test).
TEST_F(KjsTest, MenusWhileBusyAreRefused)
{
    open();
    std::vector<vbui::MenuItem*> items = {&w->sen1(1), &w->ten1(0), &w->kako1(3), w->snpo11, w->Torisin,
                                          w->file1,    w->KJSend,   w->fileStop};
    {
        // The inner block sets how long the window counts as busy: the object ends with it, and
        // the same menu then has to start a command.
        qrt95::PlanBusy busy(*w);
        for (vbui::MenuItem* m : items) {
            m->click();
            EXPECT_TRUE(w->Command_Name().isEmpty()) << m->Caption().toStdString();
            EXPECT_FALSE(w->CalcPicture->isVisible()) << m->Caption().toStdString();
        }
    }
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(w->Prompt_Idle());
    w->sen1(1).click();
    EXPECT_FALSE(w->Command_Name().isEmpty()) << "after the action the menus work again";
}

// After はい, a file whose part of the grid the change never touched is left byte for byte: the
// names' file not read whole stays while the lines drawn are written.
TEST_F(KjsTest, AFileTheChangeDoesNotTouchStaysAfterYes)
{
    writeJobLines({{2, 10000, 10000, 0, 40000, 10000}});
    qrt95::GridBall ball;
    ball.x = 5000;
    ball.y = 10000;
    ball.name = QStringLiteral("X1");
    qrt95::GridBalls_Write(jobFile(QStringLiteral("Ball.d8e")), {ball});
    const QString ballPath = testsupport::localPath(jobFile(QStringLiteral("Ball.d8e")));
    {
        // The broken record is appended behind a good one, so the name X1 still loads. The block
        // closes the file before its bytes are read back, so they include the added record.
        QFile f(ballPath);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("1,x\r\n");
    }
    const QByteArray damaged = testsupport::readBytes(jobFile(QStringLiteral("Ball.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    ASSERT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("「Ball.d8e」")))
        << testsupport::dialogs().last().text.toStdString();
    // The question names Ball.d8e although the change is to the lines: it is asked for the grid as
    // a whole, while the save decides file by file what has changed.
    testsupport::dialogs().answer(vbui::vbYes);
    w->sen1(1).click();
    click(10000, 25000);
    click(30000, 25000);
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("「Ball.d8e」は全部は読めていません。")));
    qrt95::registerStepWindow(3, [] {});
    testsupport::dialogs().answer(vbui::vbOK);
    w->KJSend->click();
    EXPECT_EQ(job().size(), 2) << "the line drawn saved";
    EXPECT_EQ(testsupport::readBytes(jobFile(QStringLiteral("Ball.d8e"))), damaged) << "the names untouched";
    EXPECT_EQ(testsupport::dialogs().pending(), 0);
}
