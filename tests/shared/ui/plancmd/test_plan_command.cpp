// The plan-command machinery driven as a user drives a plan window: real mouse events on the
// canvas, calculator keys, the right button, the undo button.
#include "test_form_fixture.h"

#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"
#include "platform/ui/color.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/plancmd/plan_command_form.h"

#include <QFile>
#include <unistd.h>

using namespace qrt95;
using testsupport::clickAt;
using testsupport::moveTo;

namespace {

const QString kA = QStringLiteral("C:\\work\\TestA.d8e");
const QString kB = QStringLiteral("C:\\work\\TestB.d8e");
const QString kC = QStringLiteral("C:\\work\\TestC.d8e");

QString fileText(const QString& win) { return testsupport::readCp932File(win); }

// A window with one two-step command: a first click fixes a point, the pointer drags a red band
// from it, a second click asks for a length on the calculator, whose completion stores
// "from x, y, length" in the working file. A length of 0 is refused.
class TestPlanWindow : public PlanCommandForm {
public:
    TestPlanWindow() : PlanCommandForm(QStringLiteral("frmPlanCmdTest"))
    {
        PlanCommand c;
        c.name = QStringLiteral("試験線");
        c.firstPrompt = QStringLiteral("始点を指示");
        c.stepPrompts[1] = QStringLiteral("終点を指示");
        c.keyPrompt = QStringLiteral("終点を指示");
        c.keyStep = 1;
        c.onClick = [this](float& x, float& y) { Siken(x, y); };
        c.onMove = [this](float x, float y) {
            Band().show(XorFigure::line(Cmd.TenX1, Cmd.TenY1, x, y));
        };
        c.onComplete = [this](const QString& entry, QString& answer) { SikenKettei(entry, answer); };
        c.onCancel = [this] { ++cancels; };
        Command_Register(c);
        Undo_Set(WorkFileUndo({{kA, kB, kC}}));
    }

    void Siken(float& x, float& y)
    {
        if (CmdStep == 0) {
            Cmd.TenX1 = x;
            Cmd.TenY1 = y;
            Step_Go(1);
        } else if (CmdStep == 1) {
            Band().erase();
            Cmd.TenX2 = x;
            Cmd.TenY2 = y;
            Step_Go(2);
            Calc_Open(x, y);
        }
    }

    void SikenKettei(const QString& entry, QString& answer)
    {
        if (entry.toDouble() == 0) {
            answer = kCalcRefused;
            return;
        }
        Calc_History(entry);
        Undo_Backup();
        QStringList lines;
        if (vb::FileExists(kA))
            lines = fileText(kA).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        lines << QStringLiteral("%1,%2,%3").arg(Cmd.TenX1).arg(Cmd.TenY1).arg(entry);
        vb::OutputFile out(kA);
        for (const QString& l : lines)
            out.print(l);
        out.close();
        answer = entry;
        Step_Go(0);
        Prompt_Show(QStringLiteral("始点を指示"));
    }

    void Plan_Redraw() override
    {
        PlanCommandForm::Plan_Redraw();
        ++redraws;
    }

    int cancels = 0;
    int redraws = 0;
};

class PlanCommandTest : public formtest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        vb::CreateDrive(QLatin1Char('C'));
        vb::MkDir(QStringLiteral("C:\\work"));
        planView().ZuScale = 150;
        planView().ViewRitu = 1;
        w = new TestPlanWindow;
        w->Load();
        w->Show();
        homeView(*w->Picture1);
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
        return w->Picture1->Point(x, y) == vbui::RGB(255, 0, 0);
    }
    void typeEntry(const QString& keys)
    {
        for (QChar ch : keys) {
            const int index = ch == QLatin1Char('.') ? 11 : ch.digitValue();
            testsupport::click(&w->CalcCom(index), QPoint(3, 3));
        }
    }
    void enterKey() { testsupport::click(&w->CalcCom(16), QPoint(3, 3)); }

    TestPlanWindow* w = nullptr;
};

} // namespace

TEST_F(PlanCommandTest, TwoStepCommandDragsItsBandAndCompletesOnTheCalculator)
{
    w->Command_Start(QStringLiteral("試験線"));
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral("試験線"));
    EXPECT_EQ(w->CMDIfmLabel->Caption(), QStringLiteral("始点を指示"));

    clickAt(*w->Picture1, 10000, 10000);
    EXPECT_EQ(w->CmdStep, 1);
    EXPECT_EQ(w->CMDIfmLabel->Caption(), QStringLiteral("終点を指示"));

    moveTo(*w->Picture1, 20000, 10000);
    EXPECT_TRUE(redAt(15000, 10000));
    moveTo(*w->Picture1, 10000, 20000);
    EXPECT_FALSE(redAt(15000, 10000)) << "the band of the previous move is taken off";
    EXPECT_TRUE(redAt(10000, 15000));

    clickAt(*w->Picture1, 10000, 20000);
    EXPECT_FALSE(redAt(10000, 15000));
    EXPECT_TRUE(w->CalcPicture->isVisible());
    moveTo(*w->Picture1, 20000, 20000);
    EXPECT_FALSE(redAt(15000, 20000)) << "no band while the calculator is open";

    typeEntry(QStringLiteral("1200"));
    EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("1200"));
    enterKey();
    EXPECT_FALSE(w->CalcPicture->isVisible());
    EXPECT_EQ(w->CmdStep, 0);
    EXPECT_EQ(w->Cmd.CmdName, QStringLiteral("試験線")) << "the command repeats";
    EXPECT_TRUE(fileText(kA).endsWith(QStringLiteral(",1200\r\n")));
    EXPECT_EQ(w->CalcDspCombo->List(0), QStringLiteral("1200"));
}

TEST_F(PlanCommandTest, RightClickCancelsAndTakesTheBandOff)
{
    w->Command_Start(QStringLiteral("試験線"));
    clickAt(*w->Picture1, 10000, 10000);
    moveTo(*w->Picture1, 20000, 10000);
    ASSERT_TRUE(redAt(15000, 10000));

    clickAt(*w->Picture1, 20000, 10000, 2);
    EXPECT_FALSE(redAt(15000, 10000));
    EXPECT_EQ(w->cancels, 1);
    EXPECT_EQ(w->CmdStep, 0);
    EXPECT_TRUE(w->Cmd.CmdName.isEmpty());
    EXPECT_TRUE(w->CMDdspLabel->Caption().isEmpty());
    EXPECT_EQ(w->CMDIfmLabel->Caption(), kIdlePrompt);
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0x80FF);

    clickAt(*w->Picture1, 10000, 10000);
    EXPECT_EQ(w->CmdStep, 0) << "idle: clicks reach no command";
}

TEST_F(PlanCommandTest, CanvasClickWhileTheCalculatorIsOpenCancels)
{
    for (int button : {1, 2}) {
        w->Command_Start(QStringLiteral("試験線"));
        clickAt(*w->Picture1, 10000, 10000);
        clickAt(*w->Picture1, 20000, 10000);
        ASSERT_TRUE(w->CalcPicture->isVisible());
        const int redraws = w->redraws;
        clickAt(*w->Picture1, 30000, 10000, button);
        EXPECT_FALSE(w->CalcPicture->isVisible()) << button;
        EXPECT_TRUE(w->Cmd.CmdName.isEmpty()) << button;
        EXPECT_EQ(w->redraws - redraws, button == 2 ? 1 : 0) << "a right click redraws first";
        EXPECT_FALSE(vb::FileExists(kA));
    }
}

TEST_F(PlanCommandTest, RefusedEntryCancelsTheCommand)
{
    w->Command_Start(QStringLiteral("試験線"));
    clickAt(*w->Picture1, 10000, 10000);
    clickAt(*w->Picture1, 20000, 10000);
    typeEntry(QStringLiteral("0"));
    enterKey();
    EXPECT_TRUE(w->Cmd.CmdName.isEmpty());
    EXPECT_EQ(w->CMDIfmLabel->Caption(), kIdlePrompt);
    EXPECT_FALSE(vb::FileExists(kA));
    EXPECT_EQ(w->CalcDspCombo->ListCount(), 0) << "a refused entry stays out of the history";
}

TEST_F(PlanCommandTest, UndoButtonExchangesTheWorkingFiles)
{
    auto drawOnce = [&](const QString& length) {
        clickAt(*w->Picture1, 10000, 10000);
        clickAt(*w->Picture1, 20000, 10000);
        typeEntry(length);
        enterKey();
    };
    testsupport::writeCp932File(kA, QStringList{});
    w->Undo_Backup();
    w->Command_Start(QStringLiteral("試験線"));
    drawOnce(QStringLiteral("100"));
    drawOnce(QStringLiteral("200"));
    const QString two = fileText(kA);
    ASSERT_EQ(two.count(QStringLiteral("\r\n")), 2);

    testsupport::click(&w->WariCom(5), QPoint(3, 3));
    EXPECT_EQ(fileText(kA).count(QStringLiteral("\r\n")), 1);
    EXPECT_EQ(fileText(kB), two);
    EXPECT_FALSE(vb::FileExists(kC));
    EXPECT_EQ(w->redraws, 1);

    testsupport::click(&w->WariCom(5), QPoint(3, 3));
    EXPECT_EQ(fileText(kA), two) << "a second undo brings the change back";
}

TEST_F(PlanCommandTest, ClicksAndMovesWhileBusyChangeNothing)
{
    w->Command_Start(QStringLiteral("試験線"));
    {
        PlanBusy busy(*w);
        EXPECT_TRUE(w->Busy());
        clickAt(*w->Picture1, 10000, 10000);
        EXPECT_EQ(w->CmdStep, 0);
    }
    EXPECT_FALSE(w->Busy());
    EXPECT_EQ(w->CMDIfmLabel->Caption(), QStringLiteral("始点を指示"));
    clickAt(*w->Picture1, 10000, 10000);
    {
        PlanBusy busy(*w);
        moveTo(*w->Picture1, 20000, 10000);
        EXPECT_FALSE(redAt(15000, 10000));
        EXPECT_NEAR(w->Cmd.MouseX, 20000, 100) << "the pointer is still recorded";
    }
}

TEST_F(PlanCommandTest, KeysUnderTheKeyPromptClickAtThePointer)
{
    w->Command_Start(QStringLiteral("試験線"));
    testsupport::pressKey(w->Picture1, 13);
    EXPECT_EQ(w->CmdStep, 0) << "Enter counts only under the key prompt";

    clickAt(*w->Picture1, 10000, 10000);
    moveTo(*w->Picture1, 20000, 10000);
    testsupport::pressKey(w->Picture1, 103);   // keypad 7
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_NEAR(w->Cmd.TenX2, 20000, 100);
    EXPECT_EQ(formState().CalcText, QStringLiteral("7")) << "the key starts the entry";
}

TEST_F(PlanCommandTest, TypedEntryKeepsOnlyNumberCharactersAndWarnsOfAPoint)
{
    w->Command_Start(QStringLiteral("試験線"));
    clickAt(*w->Picture1, 10000, 10000);
    clickAt(*w->Picture1, 20000, 10000);
    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("a1b5"));
    EXPECT_EQ(formState().CalcText, QStringLiteral("15"));
    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("\b"));
    EXPECT_TRUE(formState().CalcText.isEmpty()) << "Backspace empties the whole entry";

    testsupport::typeText(w->CalcDspCombo->lineEdit(), QStringLiteral("1.5"));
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
    for (const Case& c : cases) {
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
