// The plan-command machinery driven as a user drives a plan window: real mouse events on the
// canvas, calculator keys, the right button, the undo button.
#include "test_form_fixture.h"

#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"
#include "platform/ui/color.h"
#include "platform/ui/menu.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/plancmd/column_member_command.h"
#include "shared/ui/plancmd/drawn_reference.h"
#include "shared/ui/plancmd/jw_lines.h"
#include "shared/ui/plancmd/pivot_turn.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/scale_command.h"

#include <QFile>
#include <unistd.h>
#include "support/want_texts.h"

using namespace qrt95;
using testsupport::clickAt;
using testsupport::moveTo;

namespace {

// One undo set: kA is the working file the line command appends to, kB its undo copy, and kC the
// name used in passing while the two are exchanged. After a finished exchange kC must not exist,
// which the undo tests check.
const QString kA = QStringLiteral("C:\\work\\TestA.d8e");
const QString kB = QStringLiteral("C:\\work\\TestB.d8e");
const QString kC = QStringLiteral("C:\\work\\TestC.d8e");

QString fileText(const QString& win) { return testsupport::readCp932File(win); }

// A line command in two picks and a length: the first click fixes the start, the pointer drags a
// red band from it, the second click asks for the length on the calculator, whose completion
// appends "x, y, length" to the working file. A length of 0 is refused. A right click takes the
// second pick back; at the first pick there is nothing to take back.
class TestLine final : public PlanCommand {
public:
    enum class Step { StartPoint, EndPoint, Length };
    static inline const QString kName = QStringLiteral("試験線");

    using PlanCommand::PlanCommand;

    QString name() const override { return kName; }
    QString prompt() const override
    {
        switch (step) {
        case Step::StartPoint: return QStringLiteral("始点を指示");
        case Step::EndPoint: return QStringLiteral("終点を指示");
        case Step::Length: return QStringLiteral("長さを入力");
        }
        return QString();
    }
    void start() override
    {
        step = Step::StartPoint;
        from = {};
    }
    void click(PlanPoint& p) override
    {
        if (step == Step::StartPoint) {
            from = p;
            step = Step::EndPoint;
        } else if (step == Step::EndPoint) {
            // The band has to be erased here, because move() draws only in the EndPoint step: once
            // the step is Length no later move would replace it, and it would stay on the canvas
            // beside the calculator.
            window().Band().erase();
            step = Step::Length;
            window().Calc_Open(p.x, p.y);
        } else {
            // Only the Length step comes here. The window hands over a click during an entry only
            // when entryTakesClicks() says so, so the count stays 0 unless a test sets
            // clicksInEntry.
            ++entryClicks;
        }
    }
    bool entryTakesClicks() const override { return clicksInEntry; }
    void move(const PlanPoint& p) override
    {
        if (step == Step::EndPoint)
            window().Band().show(XorFigure::line(from.x, from.y, p.x, p.y));
    }
    Entry typed(const QString& entry) override
    {
        if (entry.toDouble() == 0)
            return Entry::Refused;
        window().Calc_History(entry);
        // The copy is taken before kA is written, so kB holds the state without the new line.
        // Taken afterwards, both files would be equal and an undo would change nothing.
        window().Undo_Backup();
        QStringList lines;
        // The file is written as a whole below, so the lines it already has are read first.
        // Skipping empty parts drops the piece behind the last line end: two stored lines split
        // into three parts, and without this a blank line would be added with each entry.
        if (vb::FileExists(kA))
            lines = fileText(kA).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        lines << QStringLiteral("%1,%2,%3").arg(from.x).arg(from.y).arg(entry);
        vb::OutputFile out(kA);
        for (const QString& l : lines)
            out.print(l);
        out.close();
        // Going back to the first step is what makes the command repeat: after Taken it stays the
        // active one and waits for the next start point.
        step = Step::StartPoint;
        return Entry::Taken;
    }
    bool stepBack(const PlanPoint&) override
    {
        // False tells the window that there is nothing to take back, and the right click then
        // cancels the command. The start point kept in from needs no clearing, as the next first
        // click overwrites it.
        if (step != Step::EndPoint)
            return false;
        step = Step::StartPoint;
        return true;
    }
    void cancel() override { ++cancels; }
    // A key press counts as a click at the pointer only while the end point is awaited; at the
    // start point Enter does nothing.
    bool takesKeyClicks() const override { return step == Step::EndPoint; }

    Step step = Step::StartPoint;
    PlanPoint from;
    int cancels = 0;
    bool clicksInEntry = false;
    int entryClicks = 0;
};

// A command whose every click shows the instruction-end button from that point.
class TestList final : public PlanCommand {
public:
    using PlanCommand::PlanCommand;
    QString name() const override { return QStringLiteral("試験列"); }
    QString prompt() const override { return QStringLiteral("点を指示"); }
    void click(PlanPoint& p) override
    {
        ++clicks;
        window().EndButton_Show(*window().SijiEndCom, p);
    }
    void endList() override { ++ends; }
    // Its keyboard entry takes no digit.
    bool panelChar(int& keyAscii) override
    {
        if (keyAscii < '0' || keyAscii > '9')
            return false;
        // Setting the character to 0 and returning true keeps it out of the box; returning false
        // leaves it to be typed. Of "a1b2" the box therefore gets "ab".
        keyAscii = 0;
        return true;
    }
    Entry keyed(const QString&) override
    {
        // The text is taken from the box and not from the argument, so that a test sees which
        // characters were really let through.
        keyedText = window().KeyDspText->Text();
        return Entry::Taken;
    }
    int clicks = 0, ends = 0;
    QString keyedText;
};

// A name command on the keyboard panel: digits typed into the box become panel keys, "!" is
// dropped, Enter hands the text over.
class TestName final : public PlanCommand {
public:
    using PlanCommand::PlanCommand;
    QString name() const override { return QStringLiteral("試験名"); }
    QString prompt() const override { return QStringLiteral("名称を入力"); }
    void start() override { KeyPicture_Show(0, 0); }
    bool panelChar(int& keyAscii) override
    {
        // The "!" has to be caught before the range test below, which would return false for it
        // and so let it be typed.
        if (keyAscii == '!') {
            keyAscii = 0;
            return true;
        }
        if (keyAscii < '1' || keyAscii > '9')
            return false;
        // The key number is worked out before the character is cleared: '4' is 52 and '0' is 48,
        // which gives key 4. KeyCom_Click then comes back to this command through panelKey(). A
        // '0' is outside the range above and goes to the box.
        const int index = keyAscii - '0';
        keyAscii = 0;
        window().KeyCom_Click(index);
        return true;
    }
    bool panelKey(int index) override
    {
        keys << index;
        // The panel's text is gathered in the shared form state, not in the box, and it is what
        // Enter hands to keyed(). A text left there by an earlier entry would be put in front, so
        // the test clears it first.
        formState().KeyText += QString::number(index);
        return true;
    }
    Entry keyed(const QString& text) override
    {
        names << text;
        return Entry::Taken;
    }
    QList<int> keys;
    QStringList names;
};

// Counts the plain clicks it is given.
class TestPlain final : public PlanCommand {
public:
    using PlanCommand::PlanCommand;
    QString name() const override { return QStringLiteral("試験単点"); }
    QString prompt() const override { return QString(); }
    void click(PlanPoint&) override { ++clicks; }
    int clicks = 0;
};

// Counts the calls, so that a plain redraw (draw alone) can be told from an undo (reload, then a
// drawing of what was read). The tests compare draws with an earlier count, as showing the window
// may draw too.
class TestDocument final : public PlanDocument {
public:
    void draw() override { ++draws; }
    void reload() override { ++reloads; }
    int draws = 0, reloads = 0;
};

// A window with one command of each sort, a counting document and one undo set. The pointers only
// give the tests access to commands held by the window; nothing here deletes them.
class TestPlanWindow : public PlanCommandForm {
public:
    TestPlanWindow() : PlanCommandForm(QStringLiteral("frmPlanCmdTest"))
    {
        line = &Command_Add<TestLine>();
        list = &Command_Add<TestList>();
        name = &Command_Add<TestName>();
        plain = &Command_Add<TestPlain>();
        // The idle command gets the clicks made while no command is active. It is not started for
        // that, so the window's command name stays empty.
        Command_Idle(plain);
        Document_Set(&doc);
        Undo_Set(WorkFileUndo({{kA, kB, kC}}));
    }
    TestLine* line = nullptr;
    TestList* list = nullptr;
    TestName* name = nullptr;
    TestPlain* plain = nullptr;
    TestDocument doc;
};

class PlanCommandTest : public formtest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The drive and the folder have to exist before a test writes the working files, and they
        // are made anew here along with the window.
        vb::CreateDrive(QLatin1Char('C'));
        vb::MkDir(QStringLiteral("C:\\work"));
        planView().ZuScale = 150;
        planView().ViewRitu = 1;
        w = new TestPlanWindow;
        w->Load();
        w->Show();
        homeView(*w->Picture1);
        // The shared view state is given the canvas's own scale after homeView has set it, so that
        // plan coordinates and canvas coordinates agree. The pan test measures its shift from the
        // ViewLeft set here.
        PlanViewState& v = planView();
        v.ViewLeft = float(w->Picture1->ScaleLeft());
        v.ViewTop = float(w->Picture1->ScaleTop());
        v.ViewWidth = float(w->Picture1->ScaleWidth());
        v.ViewHeight = float(w->Picture1->ScaleHeight());
        // Each test starts from the idle state with the menu prompt showing; several of them check
        // that prompt before they start a command.
        w->Return_Menu();
    }
    void TearDown() override
    {
        delete w;
        ShellTest::TearDown();
    }

    // True when the canvas shows red at the plan point (a band drawn in exclusive-or on black).
    bool redAt(double x, double y) const
    {
        // On black, exclusive-or with red gives 0 xor 255 = 255 in the red part. Drawing the same
        // figure again gives 255 xor 255 = 0, black, so a band taken off properly leaves no red
        // behind.
        return w->Picture1->Point(x, y) == vbui::RGB(255, 0, 0);
    }
    void typeEntry(const QString& keys)
    {
        for (QChar ch : keys) {
            // The digit keys have their value as index and the decimal point is key 11.
            // digitValue() gives -1 for other characters, so keys may hold nothing but digits and
            // points.
            const int index = ch == QLatin1Char('.') ? 11 : ch.digitValue();
            testsupport::click(&w->CalcCom(index), QPoint(3, 3));
        }
    }
    // Key 16 completes the entry, as Enter does in the box.
    void enterKey() { testsupport::click(&w->CalcCom(16), QPoint(3, 3)); }
    QString prompt() const { return w->CMDIfmLabel->Caption(); }
    // Start, first pick, second pick: the calculator waits for the length.
    void pickBoth()
    {
        w->Command_Start(TestLine::kName);
        clickAt(*w->Picture1, 10000, 10000);
        clickAt(*w->Picture1, 20000, 10000);
    }

    TestPlanWindow* w = nullptr;
};

} // namespace

TEST_F(PlanCommandTest, TwoStepCommandDragsItsBandAndCompletesOnTheCalculator)
{
    w->Command_Start(TestLine::kName);
    EXPECT_EQ(w->CMDdspLabel->Caption(), TestLine::kName);
    EXPECT_EQ(w->line->step, TestLine::Step::StartPoint);
    EXPECT_EQ(prompt(), QStringLiteral("始点を指示"));

    clickAt(*w->Picture1, 10000, 10000);
    EXPECT_EQ(w->line->step, TestLine::Step::EndPoint);
    EXPECT_EQ(prompt(), QStringLiteral("終点を指示"));

    // The band runs from the start point to the pointer, so its middle is the place to look: from
    // (10000, 10000) to (20000, 10000) that is (15000, 10000), and after the move to (10000,
    // 20000) it is (10000, 15000).
    moveTo(*w->Picture1, 20000, 10000);
    EXPECT_TRUE(redAt(15000, 10000));
    moveTo(*w->Picture1, 10000, 20000);
    EXPECT_FALSE(redAt(15000, 10000)) << "the band of the previous move is taken off";
    EXPECT_TRUE(redAt(10000, 15000));

    clickAt(*w->Picture1, 10000, 20000);
    EXPECT_FALSE(redAt(10000, 15000));
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral("長さを入力"));
    moveTo(*w->Picture1, 20000, 20000);
    EXPECT_FALSE(redAt(15000, 20000)) << "no band while the calculator is open";

    typeEntry(QStringLiteral("1200"));
    EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("1200"));
    enterKey();
    EXPECT_FALSE(w->CalcPicture->isVisible());
    EXPECT_EQ(w->line->step, TestLine::Step::StartPoint);
    EXPECT_EQ(prompt(), QStringLiteral("始点を指示")) << "the command repeats";
    EXPECT_EQ(w->Command_Active(), w->line);
    // Only the length at the end of the line is compared. The coordinates come from canvas pixels
    // and need not be exactly the round numbers that were clicked.
    EXPECT_TRUE(fileText(kA).endsWith(QStringLiteral(",1200\r\n")));
    EXPECT_EQ(w->CalcDspCombo->List(0), QStringLiteral("1200"));
}

TEST_F(PlanCommandTest, RightClickStepsBackOneStepThenCancels)
{
    w->Command_Start(TestLine::kName);
    clickAt(*w->Picture1, 10000, 10000);
    moveTo(*w->Picture1, 20000, 10000);
    ASSERT_TRUE(redAt(15000, 10000));

    // Button 2 is the right one. stepBack() returns true here, so the window keeps the command
    // active and does not call cancel(); at the first step it returns false and the same click
    // cancels.
    clickAt(*w->Picture1, 20000, 10000, 2);
    EXPECT_EQ(w->line->step, TestLine::Step::StartPoint) << "one step back";
    EXPECT_EQ(w->Command_Active(), w->line);
    EXPECT_EQ(prompt(), QStringLiteral("始点を指示"));
    EXPECT_EQ(w->line->cancels, 0);
    // A band still drawn from the old start point (10000, 10000) to this pointer would pass
    // through its middle, (15000, 11000), which is where the next line looks.
    moveTo(*w->Picture1, 20000, 12000);
    EXPECT_FALSE(redAt(15000, 11000)) << "no band at the first step";

    clickAt(*w->Picture1, 20000, 10000, 2);
    EXPECT_EQ(w->line->cancels, 1);
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_TRUE(w->CMDdspLabel->Caption().isEmpty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0x80FF);

    clickAt(*w->Picture1, 10000, 10000);
    EXPECT_EQ(w->line->step, TestLine::Step::StartPoint) << "idle: clicks reach no command";
}

// The band goes in two ways without a click: by starting a command over a running one, and by
// Return_Menu. Both have to erase it, since the command itself is given no further move.
TEST_F(PlanCommandTest, RightClickCancelTakesTheBandOff)
{
    w->Command_Start(TestLine::kName);
    clickAt(*w->Picture1, 10000, 10000);
    moveTo(*w->Picture1, 20000, 10000);
    ASSERT_TRUE(redAt(15000, 10000));
    w->Command_Start(TestLine::kName);
    EXPECT_FALSE(redAt(15000, 10000)) << "a new command takes the band of the last one off";
    clickAt(*w->Picture1, 10000, 10000);
    moveTo(*w->Picture1, 20000, 10000);
    w->Return_Menu();
    EXPECT_FALSE(redAt(15000, 10000));
}

TEST_F(PlanCommandTest, CanvasClickWhileTheCalculatorIsOpenFollowsTheWindowsRouting)
{
    // Two routings are tried with both buttons. With RightCancels a left click leaves the entry
    // open; with AnyCancels each button cancels, and the right one also redraws the plan once,
    // hence the 1 in the last row.
    struct Case {
        PlanRouting::EntryClicks routing;
        int button;
        bool cancels;
        int redraws;
    } cases[] = {
        {PlanRouting::EntryClicks::RightCancels, 1, false, 0},
        {PlanRouting::EntryClicks::RightCancels, 2, true, 0},
        {PlanRouting::EntryClicks::AnyCancels, 1, true, 0},
        {PlanRouting::EntryClicks::AnyCancels, 2, true, 1},
    };
    for (const Case& c : cases) {
        w->routing.entryClicks = c.routing;
        // The first case leaves the calculator open, so the window is brought back to idle before
        // the picks are made again.
        w->Return_Menu();
        pickBoth();
        ASSERT_TRUE(w->CalcPicture->isVisible());
        // Counted after the picks, so that only the drawing caused by the click under test enters
        // the difference.
        const int draws = w->doc.draws;
        clickAt(*w->Picture1, 30000, 10000, c.button);
        EXPECT_EQ(w->CalcPicture->isVisible(), !c.cancels) << c.button;
        EXPECT_EQ(w->Command_Active() == nullptr, c.cancels) << c.button;
        EXPECT_EQ(w->doc.draws - draws, c.redraws) << c.button;
        EXPECT_FALSE(vb::FileExists(kA));
    }
}

// A command that takes clicks during its entry gets the left ones; the right button still follows
// the window's routing.
TEST_F(PlanCommandTest, CommandTakingClicksDuringItsEntryGetsTheLeftOnes)
{
    // Set before the picks so that it holds when the calculator opens. The left click is then
    // counted by the command and leaves the entry open; the right click still cancels and is not
    // counted.
    w->line->clicksInEntry = true;
    pickBoth();
    clickAt(*w->Picture1, 30000, 10000);
    EXPECT_EQ(w->line->entryClicks, 1);
    EXPECT_TRUE(w->CalcPicture->isVisible()) << "the entry stays open";
    clickAt(*w->Picture1, 30000, 10000, 2);
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_EQ(w->line->entryClicks, 1);
}

// A window without an undo copy: the undo button redraws the plan.
TEST_F(PlanCommandTest, UndoButtonWithoutAnUndoCopyRedraws)
{
    class NoUndoWindow : public PlanCommandForm {
    public:
        // The window gets a document but no Undo_Set, so the undo button has no files to exchange.
        // The document must not be read again in that case, only drawn.
        NoUndoWindow() : PlanCommandForm(QStringLiteral("frmPlanCmdNoUndo")) { Document_Set(&doc); }
        TestDocument doc;
    };
    auto* n = new NoUndoWindow;
    n->Load();
    n->Show();
    const int draws = n->doc.draws;
    testsupport::click(&n->WariCom(5), QPoint(3, 3));
    EXPECT_EQ(n->doc.draws - draws, 1);
    EXPECT_EQ(n->doc.reloads, 0);
    delete n;
}

TEST_F(PlanCommandTest, RefusedEntryCancelsTheCommand)
{
    pickBoth();
    // typed() refuses 0 before it writes or records anything. The window therefore cancels the
    // command with no working file made and nothing added to the calculator's list.
    typeEntry(QStringLiteral("0"));
    enterKey();
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_FALSE(vb::FileExists(kA));
    EXPECT_EQ(w->CalcDspCombo->ListCount(), 0) << "a refused entry stays out of the history";
}

TEST_F(PlanCommandTest, UndoButtonExchangesTheWorkingFilesBothWays)
{
    // One whole line: two picks, a length and Enter. It does not start the command, because the
    // command repeats after each entry that is taken.
    auto drawOnce = [&](const QString& length) {
        clickAt(*w->Picture1, 10000, 10000);
        clickAt(*w->Picture1, 20000, 10000);
        typeEntry(length);
        enterKey();
    };
    testsupport::writeCp932File(kA, QStringList{});
    // After "100" the copy is empty and the working file has one line; after "200" they have one
    // and two. The first undo exchanges these, so kA has one line and kB two, and the second undo
    // exchanges them back.
    w->Undo_Backup();
    w->Command_Start(TestLine::kName);
    drawOnce(QStringLiteral("100"));
    drawOnce(QStringLiteral("200"));
    const QString two = fileText(kA);
    ASSERT_EQ(two.count(QStringLiteral("\r\n")), 2);

    const int draws = w->doc.draws;
    testsupport::click(&w->WariCom(5), QPoint(3, 3));
    EXPECT_EQ(fileText(kA).count(QStringLiteral("\r\n")), 1);
    EXPECT_EQ(fileText(kB), two);
    EXPECT_FALSE(vb::FileExists(kC));
    EXPECT_EQ(w->doc.reloads, 1) << "the document reads the exchanged files";
    EXPECT_EQ(w->doc.draws - draws, 1);

    testsupport::click(&w->WariCom(5), QPoint(3, 3));
    EXPECT_EQ(fileText(kA), two) << "a second undo brings the change back";
    EXPECT_EQ(w->doc.reloads, 2);
}

TEST_F(PlanCommandTest, ClicksAndMovesWhileBusyChangeNothing)
{
    w->Command_Start(TestLine::kName);
    {
        // PlanBusy holds the window from here to the end of the block. The click inside is dropped
        // and not kept for later: the step is still StartPoint after the hold has ended.
        PlanBusy busy(*w);
        EXPECT_TRUE(w->Busy());
        clickAt(*w->Picture1, 10000, 10000);
        EXPECT_EQ(w->line->step, TestLine::Step::StartPoint);
    }
    EXPECT_FALSE(w->Busy());
    EXPECT_EQ(prompt(), QStringLiteral("始点を指示"));
    clickAt(*w->Picture1, 10000, 10000);
    {
        PlanBusy busy(*w);
        moveTo(*w->Picture1, 20000, 10000);
        EXPECT_FALSE(redAt(15000, 10000));
        // The band is held back although the step is EndPoint, but the pointer's place is recorded
        // all the same. The tolerance of 100 allows for the rounding to canvas pixels.
        EXPECT_NEAR(w->Pointer().x, 20000, 100) << "the pointer is still recorded";
    }
}

// A long action calling another that holds the window busy too: the inner end leaves it busy, and
// only the outer end brings back the prompt. The busy text of a window's opening holds nothing: the
// end of the first hold takes it off.
TEST_F(PlanCommandTest, NestedHoldsKeepTheWindowBusyUntilTheOuterEnds)
{
    w->Command_Start(TestLine::kName);
    const int draws = w->doc.draws, reloads = w->doc.reloads;
    {
        PlanBusy outer(*w);
        {
            PlanBusy inner(*w);
        }
        EXPECT_TRUE(w->Busy());
        EXPECT_EQ(prompt(), want::kBusyText);
        clickAt(*w->Picture1, 10000, 10000);
        EXPECT_EQ(w->line->step, TestLine::Step::StartPoint);
        // The view buttons, undo and the opening of a magnifier window do not go through a
        // command, so each is tried on its own. All of this happens after the inner hold has
        // ended, when a simple flag would already have been cleared.
        testsupport::click(&w->WariCom(int(ViewButton::Redraw)), QPoint(3, 3));
        testsupport::click(&w->WariCom(int(ViewButton::Undo)), QPoint(3, 3));
        EXPECT_EQ(w->doc.draws, draws) << "no redraw while busy";
        EXPECT_EQ(w->doc.reloads, reloads) << "no undo while busy";
        w->ComMakeWindow_Click();
        EXPECT_EQ(w->View().active(), PlanViewCommands::Interrupt::None);
        EXPECT_TRUE(w->Busy());
    }
    EXPECT_FALSE(w->Busy());
    EXPECT_EQ(prompt(), QStringLiteral("始点を指示"));
    clickAt(*w->Picture1, 10000, 10000);
    EXPECT_EQ(w->line->step, TestLine::Step::EndPoint);
    {
        PlanBusy outer(*w);
        {
            PlanBusy inner(*w);
        }
        // The step is EndPoint, where this key would otherwise act as the second click and open
        // the calculator, as the key test further down shows. The hold has to stop keys as well as
        // mouse clicks.
        testsupport::pressKey(w->Picture1, 103);   // keypad 7: a key step's click
        EXPECT_EQ(w->line->step, TestLine::Step::EndPoint);
        EXPECT_FALSE(w->CalcPicture->isVisible());
    }

    w->Return_Menu();
    // The waiting text makes the window count as busy although no PlanBusy stands behind it. The
    // first hold to end therefore has to clear it too, or the window would stay busy for good.
    CmdIfm_WaitShow(*w);
    EXPECT_TRUE(w->Busy());
    {
        PlanBusy first(*w);
    }
    EXPECT_FALSE(w->Busy());
    EXPECT_TRUE(w->Prompt_Idle());
}

// Menus set through the framework are refused while a long action holds the window, also past an
// inner hold's end; once the action is over they work.
TEST_F(PlanCommandTest, MenusWhileBusyAreRefused)
{
    auto* command = new vbui::MenuItem(w, QStringLiteral("試験線"));
    auto* other = new vbui::MenuItem(w, QStringLiteral("その他"));
    // The two menus take different ways: one names a command, the other runs a callback. Both have
    // to be stopped by the hold, so the callback counts its calls.
    w->Menu_SetCommand(*command, TestLine::kName);
    int others = 0;
    w->Menu_Set(*other, [&] { ++others; });
    {
        PlanBusy outer(*w);
        {
            PlanBusy inner(*w);
        }
        command->click();
        other->click();
        EXPECT_TRUE(w->Command_Name().isEmpty());
        EXPECT_EQ(others, 0);
        EXPECT_EQ(prompt(), want::kBusyText);
    }
    EXPECT_TRUE(w->Prompt_Idle());
    command->click();
    other->click();
    EXPECT_EQ(w->Command_Name(), TestLine::kName);
    EXPECT_EQ(prompt(), QStringLiteral("始点を指示"));
    EXPECT_EQ(others, 1);
}

// A menu naming no command of its window is reported (a debug build fails on it) and starts
// nothing, from a switch as from a start; under a probe a known command's name is taken and
// nothing starts or ends.
TEST_F(PlanCommandTest, AMenuNamingNoCommandIsReported)
{
    QStringList unknown;
    // The names are gathered here in place of the usual report, which would fail a debug build.
    // The lambda refers to the local list, so the handler is set back to an empty one before the
    // list goes.
    PlanCommandForm::Command_UnknownSet([&](const QString& name) { unknown << name; });
    auto* drifted = new vbui::MenuItem(w, QStringLiteral("試験線"));
    auto* known = new vbui::MenuItem(w, QStringLiteral("試験線"));
    // The menu's caption is right but the name it gives ends in a space. Names are compared
    // exactly, so this one is unknown, and no near match is started in its place.
    w->Menu_SetCommand(*drifted, QStringLiteral("試験線 "));
    w->Menu_SetCommand(*known, TestLine::kName);
    drifted->click();
    w->Command_Start(QStringLiteral("試験線(旧)"));
    PlanCommandForm::Command_UnknownSet({});
    EXPECT_EQ(unknown, QStringList({QStringLiteral("試験線 "), QStringLiteral("試験線(旧)")}));
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_TRUE(w->Prompt_Idle());

    QStringList reached;
    // Under the probe the names are written to this list, both from the menu and from the direct
    // start. It points to a local, so it is ended with nullptr, after which the same menu starts
    // its command again.
    w->Command_Probe(&reached);
    known->click();
    w->Command_Start(TestLine::kName);
    w->Command_Probe(nullptr);
    EXPECT_EQ(reached, QStringList({TestLine::kName, TestLine::kName}));
    EXPECT_TRUE(w->Command_Name().isEmpty()) << "a probe starts nothing";
    // Both menus are listed in the order they were set, the one with the unknown name included.
    ASSERT_EQ(w->Menu_Items().size(), 2u);
    EXPECT_EQ(w->Menu_Items().front(), drifted);

    known->click();
    EXPECT_EQ(w->Command_Name(), TestLine::kName);
}

namespace {
// A prompt that will be asked for again needs one constant that lives as long as the window,
// because Prompt_Says knows it by that constant.
const QString kNamePrompt = QStringLiteral("名称を入力");
} // namespace

TEST_F(PlanCommandTest, ThePromptShownIsKnownByItsConstantNotByItsText)
{
    EXPECT_TRUE(w->Prompt_Idle()) << "Return_Menu shows the menu prompt";
    // The same constant and the same text are shown here, yet the window is not idle: the idle
    // state belongs to the menu prompt set by Return_Menu, not to the words on the label.
    w->Prompt_Show(want::kIdlePrompt);
    EXPECT_FALSE(w->Prompt_Idle()) << "the same text shown by a step is no menu prompt";
    w->Prompt_ShowMessage(kNamePrompt);
    EXPECT_TRUE(w->Prompt_Says(kNamePrompt));
    // A copied QString shares its characters with the original, so neither the text nor its
    // storage tells the two apart. The answer is false because sameText is another object than the
    // constant.
    const QString sameText = kNamePrompt;
    EXPECT_FALSE(w->Prompt_Says(sameText));
    {
        PlanBusy busy(*w);
        EXPECT_TRUE(w->Prompt_Says(kNamePrompt)) << "the busy text only covers it";
    }
    EXPECT_TRUE(w->Prompt_Says(kNamePrompt)) << "brought back with its text";
    // A prompt set by this free function replaces the remembered one too. Otherwise Prompt_Says
    // would go on naming a text that is no longer shown.
    Canvas_ShowPrompt(QStringLiteral("方向を指示"));
    EXPECT_FALSE(w->Prompt_Says(kNamePrompt));
    w->Command_Start(TestLine::kName);
    EXPECT_FALSE(w->Prompt_Idle());
    w->Return_Menu();
    EXPECT_TRUE(w->Prompt_Idle());

    EXPECT_FALSE(w->ImportMode());
    w->ImportMode_Enter(0xFF0000);
    EXPECT_TRUE(w->ImportMode());
    EXPECT_EQ(w->BackColor(), 0xFF0000);
    w->ImportMode_Leave();
    EXPECT_FALSE(w->ImportMode());
    EXPECT_EQ(w->BackColor(), PlanCommandForm::kSystemBack);
}

TEST_F(PlanCommandTest, KeysInAKeyStepClickAtThePointer)
{
    w->Command_Start(TestLine::kName);
    testsupport::pressKey(w->Picture1, 13);
    EXPECT_EQ(w->line->step, TestLine::Step::StartPoint) << "Enter counts only in a key step";

    clickAt(*w->Picture1, 10000, 10000);
    moveTo(*w->Picture1, 20000, 10000);
    // One key does two things in order: it clicks at the pointer, which ends the second pick and
    // opens the calculator, and it then gives its digit to the entry. Key code 103 is 7 above
    // keypad 0, which is 96.
    testsupport::pressKey(w->Picture1, 103);   // keypad 7
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(w->line->step, TestLine::Step::Length);
    EXPECT_EQ(formState().CalcText, QStringLiteral("7")) << "the key starts the entry";
}

TEST_F(PlanCommandTest, PlainClickWithNoCommandGoesToTheIdleCommand)
{
    // The count goes to 1 with this click and stays there: neither the magnifier's click nor the
    // two picks of an active command may reach the idle command.
    clickAt(*w->Picture1, 10000, 10000);
    EXPECT_EQ(w->plain->clicks, 1);
    EXPECT_TRUE(w->Command_Name().isEmpty()) << "the idle command is not started";
    w->PicWindow_MouseDown(1, 1, 0, 10000, 10000);
    EXPECT_EQ(w->plain->clicks, 1) << "a magnifier window's click is no plain click";
    pickBoth();
    EXPECT_EQ(w->plain->clicks, 1) << "an active command takes the clicks";
}

TEST_F(PlanCommandTest, CharactersTypedIntoTheKeyboardPanelReachTheCommandFirst)
{
    w->Command_Start(QStringLiteral("試験名"));
    formState().KeyText.clear();
    // The characters part ways here: 4 and 7 become panel keys, "!" is dropped, x goes to the box,
    // and Enter hands over the panel's text. That text is "47", without the x, because only
    // panelKey() adds to it.
    testsupport::typeText(w->KeyDspText, QStringLiteral("4!x7\r"));
    EXPECT_EQ(w->name->keys, (QList<int>{4, 7}));
    EXPECT_EQ(w->KeyDspText->Text().count(QLatin1Char('!')), 0) << "a character taken is not typed";
    EXPECT_TRUE(w->KeyDspText->Text().contains(QLatin1Char('x'))) << "the others are left to the box";
    EXPECT_EQ(w->name->names, QStringList{QStringLiteral("47")}) << "Enter still hands the entry over";
}

TEST_F(PlanCommandTest, TypedEntryKeepsOnlyNumberCharactersAndWarnsOfAPoint)
{
    pickBoth();
    // Characters that cannot belong to a number are dropped as they are typed, so "a1b5" leaves
    // "15".
    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("a1b5"));
    EXPECT_EQ(formState().CalcText, QStringLiteral("15"));
    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("\b"));
    EXPECT_TRUE(formState().CalcText.isEmpty()) << "Backspace empties the whole entry";

    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("1.5"));
    // The answer has to be queued before Enter is typed, as the question about the decimal point
    // comes up during that key. Cancel empties the entry and leaves the calculator open; OK,
    // further down, takes 2.5 as typed.
    testsupport::dialogs().answer(vbui::vbCancel);
    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("\r"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("数値ﾁｪｯｸ"));
    EXPECT_TRUE(formState().CalcText.isEmpty());
    EXPECT_TRUE(w->CalcPicture->isVisible()) << "the command still waits for its entry";

    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("2.5"));
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("\r"));
    EXPECT_FALSE(w->CalcPicture->isVisible());
    EXPECT_TRUE(fileText(kA).endsWith(QStringLiteral(",2.5\r\n")));
}

TEST_F(PlanCommandTest, FullWidthEntryTypedWithTheInputMethodIsReadNarrow)
{
    // Besides digits, the full-width star, comma and minus have to become their narrow forms, both
    // in the shared text and in the box. A sign left wide would make the entry unreadable as a
    // number.
    struct Case {
        const char* typed;
        const char* entry;
    } cases[] = {
        {"１２３＊２", "123*2"},
        {"１０００，２０００", "1000,2000"},
        {"３００－５０", "300-50"},
        {"１２００", "1200"},
    };
    for (const Case& c : cases) {
        w->Return_Menu();
        pickBoth();
        testsupport::typeText(w->CalcDspCombo->lineEdit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(formState().CalcText, QString::fromUtf8(c.entry)) << c.typed;
        EXPECT_EQ(w->CalcDspCombo->Text(), QString::fromUtf8(c.entry)) << c.typed;
    }
    // The calculator is still open from the last case, so Enter completes that one. The entries
    // before it were thrown away by Return_Menu and never reached the file.
    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("\r"));
    EXPECT_TRUE(fileText(kA).endsWith(QStringLiteral(",1200\r\n")));
}

TEST_F(PlanCommandTest, EndButtonStandsAwayFromTheLastPointAndTheNextClickReachesThePlan)
{
    const CanvasArea area = visibleArea(*w->Picture1, true);
    // The four points lie an eighth of the visible area in from each corner, and the next click a
    // sixteenth further out. With an area from 0 to 16000 in x, the left points are at 2000 with
    // the next click at 1000, the right ones at 14000 and 15000.
    const double dx = (area.xr - area.xl) / 8, dy = (area.yt - area.yb) / 8;
    const struct {
        double x, y;
    } points[] = {
        {area.xl + dx, area.yb + dy},
        {area.xl + dx, area.yt - dy},
        {area.xr - dx, area.yt - dy},
        {area.xr - dx, area.yb + dy},
    };
    w->Command_Start(QStringLiteral("試験列"));
    for (const auto& p : points) {
        clickAt(*w->Picture1, p.x, p.y);
        ASSERT_TRUE(w->SijiEndCom->isVisible());
        // The next click, a little inside the corner of the same quarter, falls on the plan.
        const double nx = p.x + (p.x < area.cx ? -dx / 2 : dx / 2), ny = p.y + (p.y < area.cy ? -dy / 2 : dy / 2);
        const int clicks = w->list->clicks;
        // clickThrough sends the click to the widget that really lies at that place and returns
        // it. A button standing in the way would be returned instead of the canvas, and the
        // command would not count the click.
        QWidget* hit = testsupport::clickThrough(w, w->Picture1->mapTo(w, testsupport::pixelOf(*w->Picture1, nx, ny)));
        EXPECT_EQ(hit, w->Picture1) << p.x << "," << p.y;
        EXPECT_EQ(w->list->clicks, clicks + 1);
    }
    EXPECT_EQ(w->list->ends, 0);
    testsupport::click(w->SijiEndCom, QPoint(3, 3));
    EXPECT_EQ(w->list->ends, 1);
    EXPECT_FALSE(w->SijiEndCom->isVisible());
}

TEST_F(PlanCommandTest, PanRunsInsideTheCommandAndKeepsItsStep)
{
    w->Command_Start(TestLine::kName);
    clickAt(*w->Picture1, 10000, 10000);
    const float left = planView().ViewLeft;
    testsupport::click(&w->WariCom(1), QPoint(3, 3));
    EXPECT_EQ(w->View().active(), PlanViewCommands::Interrupt::Pan);
    // The pan takes these two clicks, so the line command sees neither. Dragging the plan from
    // 20000 to 15000 moves the left edge of the view by 20000 - 15000 = 5000.
    clickAt(*w->Picture1, 20000, 10000);
    clickAt(*w->Picture1, 15000, 10000);
    EXPECT_EQ(w->View().active(), PlanViewCommands::Interrupt::None);
    EXPECT_NEAR(planView().ViewLeft - left, 5000, 100);
    EXPECT_EQ(w->line->step, TestLine::Step::EndPoint) << "the command still waits for its end point";
    EXPECT_EQ(w->Command_Active(), w->line);
}

// ---- the undo files on their own ----

TEST(WorkFileUndoTest, BackupReplacesTheCopyAtomically)
{
    vb::CreateDrive(QLatin1Char('C'));
    vb::MkDir(QStringLiteral("C:\\work"));
    testsupport::writeCp932File(kA, QStringList{QStringLiteral("1,2")});
    testsupport::writeCp932File(kB, QStringList{QStringLiteral("old")});
    // A second name of the old copy keeps the old content when the copy is replaced, not rewritten in place.
    const QString keep = vb::mapPath(kB) + QStringLiteral(".keep");
    ASSERT_EQ(::link(qPrintable(vb::mapPath(kB)), qPrintable(keep)), 0);
    WorkFileUndo u({{kA, kB, kC}});
    u.backup();
    EXPECT_EQ(fileText(kB), QStringLiteral("1,2\r\n"));
    EXPECT_EQ(testsupport::readCp932File(keep), QStringLiteral("old\r\n"));
}

TEST(WorkFileUndoTest, OneFileIsBackedUpAloneByItsCopyOrItsWriter)
{
    vb::CreateDrive(QLatin1Char('C'));
    vb::MkDir(QStringLiteral("C:\\work"));
    const QString a2 = QStringLiteral("C:\\work\\A2.d8e"), b2 = QStringLiteral("C:\\work\\B2.d8e"),
                  c2 = QStringLiteral("C:\\work\\C2.d8e");
    // Each file holds its own name, so its content tells where a copy came from: after the first
    // backup kB reads "TestA.d8e", while b2 still reads "B2.d8e".
    for (const QString& f : {kA, kB, a2, b2})
        testsupport::writeCp932File(f, QStringList{f.section(QLatin1Char('\\'), -1)});
    int ownCopies = 0;
    // The second pair brings its own copy function, which here only counts. It writes nothing, so
    // b2 changes only when a writer is passed to backupFile().
    WorkFileUndo u({{kA, kB, kC}, {a2, b2, c2, [&] { ++ownCopies; }}});

    EXPECT_TRUE(u.backupFile(kA));
    EXPECT_EQ(fileText(kB), fileText(kA));
    EXPECT_EQ(fileText(b2), QStringLiteral("B2.d8e\r\n")) << "the other copy is kept";

    EXPECT_TRUE(u.backupFile(a2));
    EXPECT_EQ(ownCopies, 1) << "a pair with its own copy is copied by it";
    // A writer passed with the call takes the place of the pair's own copy, so the count stays at
    // 1. It is given the name of the copy and writes the state before the change itself.
    EXPECT_TRUE(u.backupFile(a2, [](const QString& b) { testsupport::writeCp932File(b, QStringList{"before"}); }));
    EXPECT_EQ(ownCopies, 1);
    EXPECT_EQ(fileText(b2), QStringLiteral("before\r\n")) << "the state before, as the change gave it";
    // A file outside the set is refused with false.
    EXPECT_FALSE(u.backupFile(QStringLiteral("C:\\work\\none.d8e")));

    u.backup();
    EXPECT_EQ(ownCopies, 2) << "the whole set takes each pair's own copy too";
}

TEST(WorkFileUndoTest, LeftoverSwapNameIsSettled)
{
    vb::CreateDrive(QLatin1Char('C'));
    vb::MkDir(QStringLiteral("C:\\work"));
    // present before: A, B, C; after the settling and one exchange: A, B
    struct Case {
        bool a, b;
        const char* expectA;
        const char* expectB;
    } cases[] = {
        {false, true, "B", "C"},   // stopped after A → B: the exchange is finished, then undone again
        {true, false, "C", "A"},   // stopped after B → C: taken back, then exchanged
        {true, true, "B", "A"},    // a stale C beside both: dropped
    };
    // An exchange goes B to C, A to B, C to A. In the first case A is missing, so C becomes A and
    // the files hold C and B; the exchange asked for then gives B and C. In the second, C goes
    // back to B, leaving A and C, and the exchange gives C and A.
    for (const Case& c : cases) {
        // What the case before left is removed first, as the presence of each file is the very
        // thing under test.
        for (const QString& f : {kA, kB, kC})
            if (vb::FileExists(f))
                vb::Kill(f);
        if (c.a)
            testsupport::writeCp932File(kA, QStringLiteral("A"));
        if (c.b)
            testsupport::writeCp932File(kB, QStringLiteral("B"));
        testsupport::writeCp932File(kC, QStringLiteral("C"));
        WorkFileUndo({{kA, kB, kC}}).swap();
        EXPECT_EQ(fileText(kA), QString::fromLatin1(c.expectA)) << c.a << c.b;
        EXPECT_EQ(fileText(kB), QString::fromLatin1(c.expectB)) << c.a << c.b;
        EXPECT_FALSE(vb::FileExists(kC));
    }
}

TEST_F(PlanCommandTest, CharactersTypedIntoTheKeyboardPanelPassTheCommandFirst)
{
    w->Command_Start(QStringLiteral("試験列"));
    // This command opens no panel when it starts, so the test opens it. The box is then emptied so
    // that only the characters typed here are compared.
    qrt95::KeyPicture_Show(15000, 15000);
    w->KeyDspText->setText(QString());
    w->KeyDspText->SetFocus();
    testsupport::typeText(w->KeyDspText, QStringLiteral("a1b2\r"));
    EXPECT_EQ(w->list->keyedText, QStringLiteral("ab")) << "the digits were swallowed, Enter reached keyed";

    // With no command active there is no panelChar() to ask, so the digit that was swallowed above
    // is now typed.
    w->Return_Menu();
    qrt95::KeyPicture_Show(15000, 15000);
    w->KeyDspText->setText(QString());
    testsupport::typeText(w->KeyDspText, QStringLiteral("c3"));
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("c3")) << "without a command every character is typed";
}

// ------------------------------------------------------------------ picks of the drafting-program
// lines and of drawn directions

namespace {

// A side pick: the arrow from the pointer to its foot on the line y = 10000; a click (or Enter)
// takes the side, an arrow key turns the arrow to the other side.
class TestSide final : public PlanCommand {
public:
    static inline const QString kName = QStringLiteral("試験側");
    using PlanCommand::PlanCommand;
    QString name() const override { return kName; }
    QString prompt() const override { return QStringLiteral("側を指示"); }
    void click(PlanPoint& p) override { side = p; }
    // The head is at the pointer and the tail at the same x on y = 10000. Turning the arrow
    // mirrors the head through the tail and moves the pointer with it.
    void move(const PlanPoint& p) override { window().Band(3).show(XorFigure::arrow(p.x, p.y, p.x, 10000)); }
    bool takesKeyClicks() const override { return true; }
    // The test for an arrow key comes first, so other keys never turn anything. They return false,
    // and Enter then counts as a click at the pointer.
    bool key(int keyCode) override { return isArrowKey(keyCode) && window().SideArrow_Turn(3); }
    PlanPoint side{};
};

// atan2 gives -180 to 180 depending on which end of the line comes first. The callers take the
// absolute value modulo 180, as a line has no forward direction.
double degrees(double dx, double dy) { return std::atan2(dy, dx) / kDegToRad; }

} // namespace

TEST_F(PlanCommandTest, AnArrowKeyTurnsTheSideArrowAndEnterTakesTheOtherSide)
{
    auto& side = w->Command_Add<TestSide>();
    w->Command_Start(TestSide::kName);
    testsupport::pressKey(w->Picture1, 37);
    EXPECT_FALSE(w->Band(3).shown()) << "no arrow yet: nothing to turn";

    moveTo(*w->Picture1, 15000, 12000);
    const PlanPoint first = w->Pointer();
    ASSERT_TRUE(redAt(15000, 11000));
    for (int key : {37, 38, 39, 40}) {
        // Mirroring at y = 10000 turns y into 20000 - y, so 12000 becomes 8000. Four keys bring
        // the arrow back to the first side, and the key after the loop leaves it on the other one,
        // with (15000, 9000) about its middle.
        const PlanPoint before = w->Pointer();
        testsupport::pressKey(w->Picture1, key);
        EXPECT_NEAR(w->Pointer().x, before.x, 1) << key;
        EXPECT_NEAR(w->Pointer().y, 20000 - before.y, 1) << key << ": the head mirrored through the tail";
        EXPECT_NEAR(w->Band(3).figure().y2, 10000, 1) << "the tail stays on the line";
    }
    testsupport::pressKey(w->Picture1, 40);
    EXPECT_TRUE(redAt(15000, 9000));
    EXPECT_FALSE(redAt(15000, 11000)) << "the arrow on the first side is taken off";
    // Enter clicks where the turned pointer is, so the command gets the mirrored point although
    // the mouse has not moved since.
    testsupport::pressKey(w->Picture1, 13);
    EXPECT_NEAR(side.side.y, 20000 - first.y, 1) << "Enter takes the side the arrow shows";
}

TEST_F(PlanCommandTest, PivotTurnFollowsThePointerIn15DegreeSteps)
{
    // The turn uses three bands from the number given: 20 for the guide, 21 and 22 for what is
    // shown while it follows the pointer. The caller has to keep all three free for it.
    PivotTurn turn(*w, 20);
    const LineArc reference{5000, 10000, 0, 25000, 10000};
    // A failed begin() has to leave nothing behind: no active turn and no guide on the canvas.
    EXPECT_FALSE(turn.begin(reference, 5000, 10000)) << "an end of the line gives no axis";
    EXPECT_FALSE(turn.active());
    EXPECT_FALSE(w->Band(20).shown());

    ASSERT_TRUE(turn.begin(reference, 15000, 10000));
    EXPECT_TRUE(w->LabelKaku->isVisible());
    EXPECT_EQ(w->LabelKaku->Caption(), QStringLiteral("0度"));
    EXPECT_NEAR(turn.direction().y1, 10000, 1) << "before a move: the reference's own direction";
    EXPECT_NEAR(turn.direction().y2, 10000, 1);
    const XorFigure guide = w->Band(20).figure();
    const double g = degrees(guide.x2 - guide.x1, guide.y2 - guide.y1);
    EXPECT_NEAR(std::fmod(std::fabs(g), 180.0), 90, 0.01) << "the guide stands at right angles";

    struct Case {
        double off;       // pointer direction off the guide, degrees
        float snapped;    // |turn|
    };
    // The angle off the guide is rounded to the nearest 15 degrees: 20 / 15 = 1.33 gives 15, 50
    // gives 45, and 100 / 15 = 6.67 gives 105. At 176 the nearest step is 180, which is the
    // reference's own direction again and counts as 0.
    for (const Case& c : {Case{3, 0}, Case{20, 15}, Case{-20, 15}, Case{50, 45}, Case{-100, 105}, Case{170, 165}, Case{176, 0}}) {
        const double a = (g + c.off) * kDegToRad;
        // The pointer is put 3000 from the pivot in the direction under test. Only its direction
        // seen from the pivot matters for the turn.
        turn.follow(PlanPoint{float(15000 + 3000 * std::cos(a)), float(10000 + 3000 * std::sin(a))});
        EXPECT_FLOAT_EQ(std::fabs(turn.angle()), c.snapped) << c.off;
        const LineArc& d = turn.direction();
        double tilt = std::fmod(std::fabs(degrees(d.x2 - d.x1, d.y2 - d.y1)), 180.0);
        // The smaller of the tilt and its rest to 180 is taken, since the line may run either way.
        // A turn of 165 therefore shows as a tilt of 15, and one of 105 as 75.
        tilt = std::min(tilt, 180 - tilt);
        EXPECT_NEAR(tilt, std::min<double>(c.snapped, 180 - c.snapped), 0.01) << c.off;
        // The pivot is halfway between the two ends, which says more than that the line passes
        // through it.
        EXPECT_NEAR((double(d.x1) + d.x2) / 2, 15000, 1) << "the turned line runs through the pivot";
        EXPECT_TRUE(w->LabelKaku->Caption().endsWith(QStringLiteral("度")));
    }
    EXPECT_TRUE(w->Band(21).shown() && w->Band(22).shown());
    turn.end();
    EXPECT_FALSE(turn.active());
    EXPECT_FALSE(w->LabelKaku->isVisible());
    for (int k : {20, 21, 22})
        EXPECT_FALSE(w->Band(k).shown()) << k;
}

TEST_F(PlanCommandTest, DrawnReferenceTakesTheDirectionAlongOrTurnedAndTheFirstFace)
{
    runState().PrgWorkFolder = QStringLiteral("C:\\work\\");
    // Grid lines y = 10000 and x = 16000, both from 5000 to 25000.
    testsupport::writeCp932File(GridWorkFile_Path(GridFileKind::Lines),
                                {QStringLiteral("2,5000,10000,0,25000,10000,0"), QStringLiteral("2,16000,5000,0,16000,25000,0")});
    // Band 20 is for the arrow, and 21 is the first of the three that the turn uses, 21 to 23.
    // Both ranges are checked for leftovers at the end.
    DrawnReference ref(*w, 20, 21, 0x0000FF, 0x808000);
    EXPECT_FALSE(ref.pick(PlanPoint{12000, 14000})) << "no grid line there";
    ASSERT_TRUE(ref.pick(PlanPoint{12000, 10000}));
    const LineArc grid = ref.reference();
    EXPECT_FLOAT_EQ(grid.y1, 10000);

    // The arrow runs from the pointer to its foot on the reference.
    ref.follow(PlanPoint{12000, 12000});
    EXPECT_NEAR(w->Band(20).figure().y2, 10000, 0.5);

    // A snapped point off the reference, or its end, is not a pivot.
    EXPECT_EQ(ref.direct(PlanPoint{16000, 25000}), DrawnReference::Direction::Ignored);
    EXPECT_EQ(ref.direct(PlanPoint{5000, 10000}), DrawnReference::Direction::Ignored);
    EXPECT_FALSE(ref.turning());

    // A click off the grid points: the member line is the reference; a parallel line is the face.
    ASSERT_EQ(ref.direct(PlanPoint{12000, 12000}), DrawnReference::Direction::Along);
    // This line is parallel to the reference, so it becomes the face, at its own y of 12000 and
    // not at the reference's 10000. Its first end moves out to 8000 - 100000 = -92000.
    EXPECT_TRUE(ref.sideClick(LineArc{8000, 12000, 0, 9000, 12000}));
    EXPECT_FLOAT_EQ(ref.face().y1, 12000);
    EXPECT_FLOAT_EQ(ref.face().x1, 8000 - 100000) << "lengthened by 100000";
    EXPECT_FALSE(w->Band(20).shown());
    // Stepping back clears the face and lets direct() be called again; each of the following parts
    // starts from this state.
    ASSERT_TRUE(ref.backToDirection());
    EXPECT_EQ(ref.face(), LineArc{});

    // A line at right angles is no face: the distance is to be typed.
    ASSERT_EQ(ref.direct(PlanPoint{12000, 12000}), DrawnReference::Direction::Along);
    EXPECT_FALSE(ref.sideClick(LineArc{8000, 11000, 0, 8000, 13000}));
    // With no face given, the member line stays the picked grid line, from which a typed distance
    // can be measured.
    EXPECT_EQ(ref.memberLine(), grid);
    ASSERT_TRUE(ref.backToDirection());

    // Turned about the crossing: the side click fixes the turned line; the face given takes the
    // turn off.
    ASSERT_EQ(ref.direct(PlanPoint{16000, 10000}), DrawnReference::Direction::Turning);
    EXPECT_TRUE(ref.turning());
    // The reference is horizontal, so the guide stands at 90 degrees. 50 degrees off it is 3.33
    // steps of 15, which rounds to 3 and gives 45; a line at 45 degrees spans equal distances in x
    // and y, as checked below.
    const double a = (90 + 50) * kDegToRad;   // 50° off the guide: a turn of 45°
    ref.follow(PlanPoint{float(16000 + 3000 * std::cos(a)), float(10000 + 3000 * std::sin(a))});
    EXPECT_FALSE(ref.sideClick(LineArc{}));
    const LineArc turned = ref.memberLine();
    EXPECT_NEAR(std::fabs(double(turned.y2) - turned.y1), std::fabs(double(turned.x2) - turned.x1), 1);
    // Once the face is fixed the turn has done its work: its three bands and the angle label have
    // to go, while the picked reference stays until drop().
    ref.setFace(turned);
    EXPECT_FALSE(ref.turning());
    for (int k : {21, 22, 23})
        EXPECT_FALSE(w->Band(k).shown()) << k;
    EXPECT_FALSE(w->LabelKaku->isVisible());

    ref.drop();
    EXPECT_FALSE(ref.picked());
    EXPECT_FALSE(w->Band(20).shown());
}

TEST_F(PlanCommandTest, DraftingLinesFollowThePointerAndPlacedOnesGoByPick)
{
    JwLines jw;
    // Waiting lines are given around the origin and shifted to the pointer. At (10000, 10000) the
    // first one covers x from 9000 to 11000, so 10500 is red; at (12000, 14000) it covers 11000 to
    // 13000.
    jw.waiting.set({LineArc{-1000, 0, 0, 1000, 0}, LineArc{0, 0, 500, 0, 90}});
    jw.waiting.follow(PlanPoint{10000, 10000});
    EXPECT_TRUE(redAt(10500, 10000));
    jw.waiting.follow(PlanPoint{12000, 14000});
    EXPECT_FALSE(redAt(10500, 10000)) << "taken off where they were";
    EXPECT_TRUE(redAt(12500, 14000));
    jw.waiting.drop();
    EXPECT_FALSE(redAt(12500, 14000));
    EXPECT_TRUE(jw.waiting.empty());

    jw.placed = {LineArc{10000, 10000, 0, 14000, 10000}, LineArc{10000, 12000, 0, 14000, 12000}};
    jw.drawPlaced(0x808080);
    // placedAt() returns the index in the list, here the second line. At y = 11000 the pick is
    // 1000 from both lines and finds neither, so removeAt() changes nothing.
    EXPECT_EQ(jw.placedAt(12000, 12000), 1);
    EXPECT_FALSE(jw.removeAt(12000, 11000)) << "beside every line";
    EXPECT_TRUE(jw.removeAt(12000, 10000));
    ASSERT_EQ(jw.placed.size(), 1u);
    EXPECT_FLOAT_EQ(jw.placed[0].y1, 12000) << "the others close up in their order";
    // Placed lines are drawn in their own colour and have to be painted out when removed, or the
    // canvas would show a line that is no longer in the list.
    EXPECT_NE(w->Picture1->Point(12000, 10000), 0x808080) << "painted out";

    RegionRays rays;
    rays.rays.push_back(RegionRay{PlanPoint{10000, 15000}, PlanPoint{20000, 15000}, {PlanPoint{14000, 15000}}});
    // The ray has already been taken off when the call returns, so the canvas can be checked at
    // once.
    RegionRays_Flash(rays, 0x0000FF, 100);
    EXPECT_FALSE(redAt(12000, 15000)) << "the flashed ray is taken off again";
}

namespace {

// A member between two column points where every click is a column point; the member made is
// recorded with the guides and the side as the command handed them over.
class TestColumnMember final : public ColumnMemberCommand<PlanCommand> {
public:
    static inline const QString kName = QStringLiteral("試験柱間");
    explicit TestColumnMember(PlanCommandForm& window)
        : ColumnMemberCommand(window, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("側"), QStringLiteral("巾")},
                              0x0000FF, 0x0000FF)
    {
    }
    QString name() const override { return kName; }

    QString width;
    std::array<LineArc, 2> guides{};
    bool onLine = false;
    int made = 0;
    QString known;        // a width the kind gives: made at the side click
    bool backs = false;   // the right button steps back
    bool inWindows = true;

    bool takesWindowClicks() const override { return inWindows; }

protected:
    bool columnPoint(PlanPoint&) override { return true; }
    bool widthKnown(QString& w) override
    {
        // An empty text stands for an unknown width: the command then opens the calculator and
        // waits. With a text here the member is made at the side click, without an entry.
        w = known;
        return !known.isEmpty();
    }
    bool stepsBack() const override { return backs; }
    std::array<LineArc, 2> guideLines() const override
    {
        // The guides lie 200 above and below the line between the points, shifted in y only, which
        // suits the level line the tests draw. For points at y = 10000 they are at 10200 and 9800.
        return {LineArc{p1().x, p1().y + 200, 0, p2().x, p2().y + 200}, LineArc{p1().x, p1().y - 200, 0, p2().x, p2().y - 200}};
    }
    bool widthTaken(const QString& entry, QString& w) override
    {
        w = entry;
        // The text is handed back in either case; the result alone decides. Here 30 is refused and
        // the command stays in its step, while 250 is taken.
        return vb::Val(entry) >= 50;
    }
    void memberMake(const QString& w, const std::array<LineArc, 2>& g) override
    {
        width = w;
        guides = g;
        // The answer is kept while the member is being made. By the time a test looks, the command
        // is back at its first step and waits for the next member.
        onLine = sideOnLine();
        ++made;
    }
};

} // namespace

TEST_F(PlanCommandTest, ColumnMemberTakesPointsAtLeast100ApartAndTheSideOnTheGuidesAsCentred)
{
    auto& cmd = w->Command_Add<TestColumnMember>();
    using Step = TestColumnMember::Step;
    w->Command_Start(TestColumnMember::kName);
    clickAt(*w->Picture1, 10000, 10000);
    // The second click falls on the first point, a distance of 0 and so under the 100 needed. It
    // is ignored without an error, and the command still waits for its second point.
    clickAt(*w->Picture1, 10000, 10000);
    EXPECT_EQ(cmd.step(), Step::PickSecond) << "a second point under 100 mm away is passed over";
    moveTo(*w->Picture1, 20000, 10000);
    clickAt(*w->Picture1, 20000, 10000);
    ASSERT_EQ(cmd.step(), Step::PickSide);
    EXPECT_TRUE(redAt(15000, 10000)) << "the line between the points";

    // The guides depend on the pointer's distance from the line at y = 10000: 3000 away they are
    // hidden, on the line they appear, and 2000 away they go again.
    moveTo(*w->Picture1, 15000, 13000);
    EXPECT_FALSE(cmd.guidesShown());
    moveTo(*w->Picture1, 15000, 10000);
    EXPECT_TRUE(cmd.guidesShown()) << "within 100 mm of the line";
    moveTo(*w->Picture1, 15000, 12000);
    EXPECT_FALSE(cmd.guidesShown());

    clickAt(*w->Picture1, 15000, 12000);
    ASSERT_EQ(cmd.step(), Step::TypeWidth);
    EXPECT_TRUE(w->CalcPicture->isVisible());
    typeEntry(QStringLiteral("30"));
    enterKey();
    EXPECT_EQ(cmd.made, 0) << "a width the window refuses keeps the step";
    EXPECT_EQ(cmd.step(), Step::TypeWidth);
    // The command has kept its step, so opening the calculator again is enough: the next width
    // completes the same member without new picks.
    w->Calc_Open(15000, 12000);
    typeEntry(QStringLiteral("250"));
    enterKey();
    ASSERT_EQ(cmd.made, 1);
    EXPECT_EQ(cmd.width, QStringLiteral("250"));
    EXPECT_FALSE(cmd.onLine);
    // The side was clicked 2000 off the line, where no guides were shown, so the member gets empty
    // ones. In the second pass the click is on the line, and the first guide comes back at 10000 +
    // 200.
    EXPECT_EQ(cmd.guides[0], LineArc{});
    EXPECT_EQ(cmd.step(), Step::PickFirst);
    EXPECT_FALSE(redAt(15000, 10000)) << "the bands are off";

    // Centred: the side clicked with the guides shown hands them over.
    clickAt(*w->Picture1, 10000, 10000);
    moveTo(*w->Picture1, 20000, 10000);
    clickAt(*w->Picture1, 20000, 10000);
    moveTo(*w->Picture1, 15000, 10000);
    clickAt(*w->Picture1, 15000, 10000);
    typeEntry(QStringLiteral("300"));
    enterKey();
    ASSERT_EQ(cmd.made, 2);
    EXPECT_TRUE(cmd.onLine);
    EXPECT_NEAR(cmd.guides[0].y1, 10200, 50);
    EXPECT_FALSE(w->Band(3).shown()) << "the guides are off";
}

TEST_F(PlanCommandTest, ColumnMemberOfAKnownWidthIsMadeAtTheSideAndStepsBackWhereAsked)
{
    auto& cmd = w->Command_Add<TestColumnMember>();
    using Step = TestColumnMember::Step;
    cmd.known = QStringLiteral("100");
    cmd.backs = true;
    w->Command_Start(TestColumnMember::kName);
    clickAt(*w->Picture1, 10000, 10000);
    clickAt(*w->Picture1, 20000, 10000);
    // The side click is the last step here: widthKnown() gives 100, so the member is made at once
    // and the command goes back to its first point.
    clickAt(*w->Picture1, 15000, 12000);
    EXPECT_EQ(cmd.made, 1);
    EXPECT_EQ(cmd.width, QStringLiteral("100"));
    EXPECT_FALSE(w->CalcPicture->isVisible()) << "no entry for a known width";
    EXPECT_EQ(cmd.step(), Step::PickFirst);

    // Right clicks: side → second point → first point → ended.
    clickAt(*w->Picture1, 10000, 10000);
    clickAt(*w->Picture1, 20000, 10000);
    moveTo(*w->Picture1, 15000, 10000);
    ASSERT_TRUE(cmd.guidesShown());
    clickAt(*w->Picture1, 15000, 10000, 2);
    EXPECT_EQ(cmd.step(), Step::PickSecond);
    EXPECT_FALSE(cmd.guidesShown()) << "the guides go with the step";
    EXPECT_FALSE(redAt(15000, 10000)) << "so does the line between the points";
    clickAt(*w->Picture1, 15000, 10000, 2);
    EXPECT_EQ(cmd.step(), Step::PickFirst);
    EXPECT_EQ(w->Command_Name(), TestColumnMember::kName);
    // At the first point there is nothing left to step back to, so this right click ends the
    // command even though backs is set.
    clickAt(*w->Picture1, 15000, 10000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty());

    // A command that takes no magnifier clicks: a click there leaves its step.
    cmd.inWindows = false;
    w->Command_Start(TestColumnMember::kName);
    // The call stands for a click in a magnifier window. While inWindows is false it has to leave
    // the step alone; the same call is then taken as the first point.
    w->PicWindow_MouseDown(1, 1, 0, 10000, 10000);
    EXPECT_EQ(cmd.step(), Step::PickFirst);
    cmd.inWindows = true;
    w->PicWindow_MouseDown(1, 1, 0, 10000, 10000);
    EXPECT_EQ(cmd.step(), Step::PickSecond);

    // W- is refused while busy, as every click is.
    {
        PlanBusy busy(*w);
        w->ComKillWindow_Click();
    }
    EXPECT_EQ(w->View().active(), PlanViewCommands::Interrupt::None);
    w->ComKillWindow_Click();
    EXPECT_EQ(w->View().active(), PlanViewCommands::Interrupt::Close);
}

TEST_F(PlanCommandTest, ScaleEntryKeepsFiveCharactersFrom10UpToTheLargest)
{
    struct Case {
        const char* value;
        int largest;
        bool signDropped;
        const char* text;
    };
    // The text is cut to five characters, not rounded: "123.456" gives "123.4". The limits
    // themselves are allowed, so 10 and 600 pass while 9.9 and 601 do not. "-300" is below 10
    // unless the sign is dropped first.
    for (const Case& c : {Case{"150", 600, false, "150"}, Case{"10", 600, false, "10"}, Case{"600", 600, false, "600"},
                          Case{"601", 600, false, "Error"}, Case{"9.9", 600, false, "Error"},
                          Case{"800", 800, false, "800"}, Case{"123.456", 600, false, "123.4"},
                          Case{"-300", 600, false, "Error"}, Case{"-300", 600, true, "300"}})
        EXPECT_EQ(ScaleEntry_Text(QString::fromLatin1(c.value), c.largest, c.signDropped), QString::fromLatin1(c.text))
            << c.value << " " << c.largest << " " << c.signDropped;
}

TEST_F(PlanCommandTest, ScaleCommandSetsTheScaleTheWindowReadsAndKeepsItForTheWindow)
{
    float saved = 0;
    int shown = 0;
    ScaleCommand::Rule rule;
    rule.largest = 800;
    rule.read = [](const QString& entry, QString& scale, QString&) {
        scale = ScaleEntry_Text(entry, 800, false);
        // ScaleEntry_Text tells a refusal by its text, not by a flag. It has to be compared and
        // cleared here, or the refusal text would go on as if it were a scale.
        if (scale != kCalcRefused)
            return Entry::Taken;
        scale.clear();
        return Entry::Refused;
    };
    // The rule keeps the address of this local, and the callback below a reference to another, so
    // both have to live through every entry the command takes in this test.
    rule.saved = &saved;
    rule.shown = [&shown] { ++shown; };
    w->Command_Add<ScaleCommand>(std::move(rule));
    w->Command_Start(want::kCmdScaleSetting);
    EXPECT_EQ(prompt(), QStringLiteral("10 ～ 800 までの値を入力 "));
    w->Calc_Open(0, 0);
    typeEntry(QStringLiteral("200"));
    enterKey();
    EXPECT_FLOAT_EQ(planView().ZuScale, 200);
    EXPECT_FLOAT_EQ(saved, 200);
    EXPECT_EQ(shown, 1);

    w->Command_Start(want::kCmdScaleSetting);
    w->Calc_Open(0, 0);
    // 900 is over the largest value of 800, so read() refuses it. Nothing is set, the callback is
    // not called again, and the scale of 200 from the first entry stays.
    typeEntry(QStringLiteral("900"));
    enterKey();
    EXPECT_FLOAT_EQ(planView().ZuScale, 200) << "out of range: the scale stays";
    EXPECT_EQ(shown, 1);
    EXPECT_NE(w->Command_Name(), want::kCmdScaleSetting) << "and the command is cancelled";
}

TEST_F(PlanCommandTest, WaitingLinesAreConfiguredToSnapAndToSurviveACancel)
{
    // Placed where clicked, kept over a cancel.
    JwWaitingLines kept(JwWaitingLines::Options{0x0000FF, false, false});
    std::vector<LineArc> placed;
    PlanPoint at;
    kept.onPlaced = [&](std::vector<LineArc>& lines, const PlanPoint& p) {
        // The lines arrive already shifted to the click. They are copied because the waiting list
        // is empty once they are placed.
        placed = lines;
        at = p;
    };
    int dropped = 0;
    kept.onDropped = [&dropped] { ++dropped; };
    w->Pending_Set(&kept);
    kept.set({LineArc{-1000, 0, 0, 1000, 0}});
    moveTo(*w->Picture1, 10000, 10000);
    EXPECT_TRUE(redAt(10500, 10000)) << "the lines follow the pointer";
    w->Return_Menu();
    EXPECT_FALSE(kept.empty()) << "a cancel leaves them waiting";
    EXPECT_EQ(dropped, 0);
    // An x of 12345 is no round number, so a snap to a point nearby would show in the place handed
    // over. The line then runs from about 11345 to 13345, which covers the spot checked for
    // leftover red.
    moveTo(*w->Picture1, 12345, 14000);
    clickAt(*w->Picture1, 12345, 14000);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(kept.empty());
    EXPECT_NEAR(at.x, 12345, 100) << "placed at the click, no snap";
    EXPECT_NEAR(placed[0].x1, at.x - 1000, 0.5);
    EXPECT_FALSE(redAt(12500, 14000)) << "taken off the canvas";

    // Dropped by a cancel: told once, and only when lines were waiting.
    JwWaitingLines gone(0x0000FF);
    gone.onDropped = [&dropped] { ++dropped; };
    w->Pending_Set(&gone);
    // Nothing waits yet, so this cancel must not call onDropped. Only the second one, after lines
    // have been set, brings the count to 1.
    w->Return_Menu();
    EXPECT_EQ(dropped, 0);
    gone.set({LineArc{-1000, 0, 0, 1000, 0}});
    moveTo(*w->Picture1, 10000, 10000);
    w->Return_Menu();
    EXPECT_TRUE(gone.empty());
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(redAt(10500, 10000));
    // The window holds only the address of the waiting lines, and both objects are locals of this
    // test. The address is taken back before they go, because the window lives on until TearDown.
    w->Pending_Set(nullptr);
}
