// 柱間梁 on the window: the column points, the side arrow or the centre marks, the width on the
// calculator with its refusals and the previous entry, the restart and the cancel.
#include "beam_window_fixture.h"

#include "plan/beam/beam_c2c_cmd.h"
#include "support/want_texts.h"

using namespace beamwin;
using Step = plan::ClmKanHariCommand::Step;

// Runs the command through real clicks, moves and typed entries on a floor with four columns, then
// reads the result from the command, the window's floor and the beam file.
class ClmKanHariWindowTest : public BeamWindowTest {
protected:
    void SetUp() override
    {
        BeamWindowTest::SetUp();
        // The columns have to be on file before open(), so each test opens the window itself and
        // may write other columns first.
        writeColumns(1, fourColumns());
    }
    // Asked for anew at each use, because the right button ends the command and the result is then
    // null; a kept pointer would outlive it.
    plan::ClmKanHariCommand* cmd() const { return w->Command_As<plan::ClmKanHariCommand>(); }
    // The two upper corners of C1 and C2, then the side at s.
    void pickUpperCorners(double sx, double sy)
    {
        // The picks are 10 off the corners on purpose: the points used are the corners themselves,
        // (10300, 10300) and (15700, 10300).
        click(10290, 10290);
        move(15710, 10290);
        click(15710, 10290);
        move(sx, sy);
        click(sx, sy);
    }
};

TEST_F(ClmKanHariWindowTest, OffsetBeamFromTwoCornersAndTheSideBelow)
{
    open();
    w->MnuClmKanHari->click();
    ASSERT_NE(cmd(), nullptr);
    EXPECT_EQ(w->CMDdspLabel->Caption().trimmed(), QStringLiteral("柱間梁"));
    EXPECT_EQ(prompt(), QStringLiteral("柱端点１を指示して下さい。"));
    EXPECT_EQ(w->WallClmYuko, 1);
    EXPECT_EQ(w->ComWCLM->Caption(), QStringLiteral("壁柱有効"));

    click(13000, 13000);
    EXPECT_EQ(cmd()->step(), Step::PickFirst) << "no column point near";
    click(10290, 10290);
    EXPECT_EQ(prompt(), QStringLiteral("柱端点２を指示して下さい。"));
    click(10300, 10250);
    EXPECT_EQ(cmd()->step(), Step::PickSecond) << "less than 100 mm from the first";
    move(15710, 10290);
    click(15710, 10290);
    EXPECT_EQ(prompt(), QStringLiteral("梁のある方向を指示"));
    EXPECT_TRUE(colourNear(13000, 10300, plan::kBeamRed)) << "the red line between the points";

    // The pointer is 1300 below the line between the points, far enough to mean a side and not a
    // centred beam.
    move(13000, 9000);
    EXPECT_FALSE(cmd()->centreMarksShown());
    click(13000, 9000);
    EXPECT_EQ(prompt(), QStringLiteral("梁巾を入力して下さい。"));
    EXPECT_TRUE(w->Calc_Shown());
    click(13000, 9000);
    EXPECT_EQ(cmd()->step(), Step::TypeWidth) << "left clicks wait for the width";

    type(QStringLiteral("300"));
    ASSERT_TRUE(cmd()->lastBeam());
    const plan::ProvisionalMember& k = *cmd()->lastBeam();
    EXPECT_EQ(k.width, 300);
    // The picked line becomes one face and the beam extends from it towards the side clicked:
    // 10300, less 150 for the centre line, less 300 for the other face.
    EXPECT_FLOAT_EQ(k.side1.y1, 10300);
    EXPECT_FLOAT_EQ(k.centre.y1, 10150);
    EXPECT_FLOAT_EQ(k.centre.x1, 10300);
    EXPECT_FLOAT_EQ(k.centre.x2, 15700);
    EXPECT_FLOAT_EQ(k.side2.y1, 10000);
    ASSERT_EQ(w->bemCount(), 1);
    const qrt95::BeamRec& b = w->Floor.beam(1);
    EXPECT_EQ(b.BemHaba, 300);
    EXPECT_FLOAT_EQ(b.Sin.x1, 10300);
    EXPECT_FLOAT_EQ(b.Sin.x2, 15700);
    EXPECT_FLOAT_EQ(b.A.y1, 10300);
    EXPECT_FLOAT_EQ(b.B.y2, 10000);
    EXPECT_TRUE(b.BemName.isEmpty());
    // The file is compared while the command is still running, so the beam is saved without
    // waiting for the command to end.
    EXPECT_EQ(qrt95::BeamFile_Read(1), w->Floor.beams) << "written at once";
    EXPECT_TRUE(w->MnuHariName->Enabled());
    EXPECT_EQ(cmd()->step(), Step::PickFirst) << "the next beam";
    EXPECT_EQ(prompt(), QStringLiteral("柱端点１を指示して下さい。"));
    EXPECT_FALSE(colourNear(13000, 10300, plan::kBeamRed)) << "the red line is taken off";
    // The width is kept as the previous entry, which an empty or 0 entry falls back on later.
    EXPECT_EQ(qrt95::formState().CalcMaeText, QStringLiteral("300"));
}

TEST_F(ClmKanHariWindowTest, SideNearTheLineMakesACentredBeamAndTheMarksSwitchWithTheArrow)
{
    open();
    w->MnuClmKanHari->click();
    click(10000, 10000);
    move(16000, 10000);
    click(16000, 10000);
    // 80 from the line through the column centres still means a centred beam and shows the marks;
    // 1000 away, in the next move, brings back the arrow.
    move(13000, 10080);
    EXPECT_TRUE(cmd()->centreMarksShown());
    EXPECT_TRUE(colourNear(13000, 10200, plan::kBeamRed));
    move(13000, 11000);
    EXPECT_FALSE(cmd()->centreMarksShown());
    EXPECT_FALSE(colourNear(12000, 10200, plan::kBeamRed)) << "only one of the two at a time";
    move(13000, 9950);
    click(13000, 9950);
    // The calculator works out the sum, and the 400 is split evenly about y = 10000. The click was
    // below the line, but for a centred beam that makes no difference to the faces.
    type(QStringLiteral("200+200"));
    ASSERT_TRUE(cmd()->lastBeam());
    EXPECT_EQ(cmd()->lastBeam()->width, 400);
    EXPECT_FLOAT_EQ(cmd()->lastBeam()->centre.y1, 10000);
    EXPECT_FLOAT_EQ(cmd()->lastBeam()->side1.y1, 10200);
    EXPECT_FLOAT_EQ(cmd()->lastBeam()->side2.y1, 9800);
}

TEST_F(ClmKanHariWindowTest, WidthEntries)
{
    struct Case {
        const char* entry;
        bool calcStays;
        int16_t haba;   // 0: no beam
    };
    open();
    w->MnuClmKanHari->click();
    // The previous entry the cases start from. The refused 50 comes first and must not replace it,
    // or the empty entry and the 0 after it would not give 450.
    qrt95::formState().CalcMaeText = QStringLiteral("450");
    for (const Case& c : {Case{"50", true, 0}, Case{"", false, 450}, Case{"0", false, 450}, Case{"100", false, 100},
                          Case{"250.5", false, 251}, Case{"300*2", false, 300}}) {
        SCOPED_TRACE(c.entry);
        pickUpperCorners(13000, 9000);
        // Cleared so that the typed characters alone make up the entry, which matters most for the
        // case that types nothing.
        w->CalcDspCombo->setText(QString());
        type(QString::fromLatin1(c.entry));
        EXPECT_EQ(w->Calc_Shown(), c.calcStays);
        if (c.calcStays) {
            EXPECT_EQ(cmd()->step(), Step::TypeWidth);
            // The refused width leaves the calculator open and the command waiting, so it is
            // cancelled and started again before the next case picks its points.
            click(13000, 9000, 2);
            EXPECT_EQ(cmd(), nullptr) << "the right button cancels";
            w->MnuClmKanHari->click();
            continue;
        }
        ASSERT_TRUE(cmd()->lastBeam());
        EXPECT_EQ(cmd()->lastBeam()->width, c.haba);
    }
    qrt95::formState().CalcMaeText.clear();
    pickUpperCorners(13000, 9000);
    type(QStringLiteral("0"));
    // Earlier cases did make beams, so a null here also shows that lastBeam() speaks for the
    // latest attempt only.
    EXPECT_FALSE(cmd()->lastBeam()) << "a width of 0 without a previous entry makes no beam";
    EXPECT_EQ(cmd()->step(), Step::PickFirst);
}

TEST_F(ClmKanHariWindowTest, FirstToLastColumnOfARowMakesOneBeamPerSpanAndOneUndoTakesThemBack)
{
    plan::ClmFloorData d = fourColumns();
    // C5 extends the lower row to columns at x = 10000, 16000 and 22000, so the line picked from
    // first to last passes through C2.
    addColumn(d, QStringLiteral("C5"), 22000, 10000);
    writeColumns(1, d);
    open();
    w->MnuClmKanHari->click();
    click(10000, 10000);
    move(22000, 10000);
    click(22000, 10000);
    move(16000, 10050);
    click(16000, 10050);
    type(QStringLiteral("400"));
    ASSERT_EQ(w->bemCount(), 2);
    // The beam is broken at the faces of C2, 300 either side of 16000, and each span is stored as
    // a beam of its own.
    EXPECT_FLOAT_EQ(w->Floor.beam(1).Sin.x2, 15700);
    EXPECT_FLOAT_EQ(w->Floor.beam(2).Sin.x1, 16300);
    EXPECT_EQ(qrt95::BeamFile_Read(1).size(), 2u);
    click(16000, 10050, 2);
    wari(5);
    EXPECT_EQ(w->bemCount(), 1) << "the undo copy holds the floor before the last beam stored";
}

TEST_F(ClmKanHariWindowTest, RightButtonEndsTheCommandAndTakesOffItsFigures)
{
    open();
    w->MnuClmKanHari->click();
    click(10290, 10290);
    move(15710, 10290);
    click(15710, 10290);
    // The pointer is on the line itself, so the red line and the centre marks are both on the plan
    // when the command is cancelled.
    move(13000, 10300);
    ASSERT_TRUE(cmd()->centreMarksShown());
    click(13000, 10300, 2);
    EXPECT_EQ(cmd(), nullptr);
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    // The first point is where the marks stood, 200 above the line; the second is on the red line,
    // clear of the marks.
    EXPECT_FALSE(colourNear(13000, 10500, plan::kBeamRed));
    EXPECT_FALSE(colourNear(12000, 10300, plan::kBeamRed));
}

TEST_F(ClmKanHariWindowTest, NoCommandStartsWhileGuideLinesWait)
{
    open();
    // Showing the control directly stands for waiting guide lines, with no need to draw any; the
    // menu click must then leave no command running.
    qrt95::setShown(*w->KariEndCom, true);
    w->MnuClmKanHari->click();
    EXPECT_EQ(cmd(), nullptr);
}
