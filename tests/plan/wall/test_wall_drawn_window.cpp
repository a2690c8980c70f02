// Drawn walls: provisional sets from a reference grid line or arc, candidate points, straight
// and arc pieces between them, and the walls built from the pieces.
#include "wall_window_fixture.h"

#include "plan/wall/wall_drawn_cmd.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/outline_state.h"
#include "support/want_texts.h"

using namespace wallwin;

namespace {

// The four columns and two more on the left and right of the grid circle about (13000, 13500).
plan::ClmFloorData sixColumns()
{
    plan::ClmFloorData d = fourColumns();
    addColumn(d, QStringLiteral("C5"), 11000, 13500);
    addColumn(d, QStringLiteral("C6"), 15000, 13500);
    return d;
}

} // namespace

class WallDrawnTest : public WallWindowTest {
protected:
    void SetUp() override
    {
        WallWindowTest::SetUp();
        testsupport::writeCp932File(jobFile(QStringLiteral("LINE.d8e")),
                                    QStringList{QStringLiteral("2,10000,5000,0,10000,25000,0"),
                                                QStringLiteral("2,16000,5000,0,16000,25000,0"),
                                                QStringLiteral("2,5000,10000,0,25000,10000,0"),
                                                QStringLiteral("2,5000,17000,0,25000,17000,0"),
                                                QStringLiteral("3,13000,13500,2000,0,360,0")});
        writeColumns(1, columns());
        open();
    }
    virtual plan::ClmFloorData columns() const { return sixColumns(); }
    plan::SakuzuWallCommand* sakuzu() const { return w->Command_As<plan::SakuzuWallCommand>(); }
    plan::WallJissenCommand* jissen() const { return w->Command_As<plan::WallJissenCommand>(); }
    void kariEnd() { testsupport::click(w->KariEndCom, QPoint(3, 3)); }
};

TEST_F(WallDrawnTest, RoadStraightAndArcWallsFromReferenceLines)
{
    w->SakuzuWall->click();
    ASSERT_NE(sakuzu(), nullptr);
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));

    // A straight set on the grid line y = 17000: the face on the line, 200 towards the inside.
    click(13000, 17000);
    EXPECT_EQ(prompt(), QStringLiteral("壁線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"));
    move(12500, 16000);
    click(12500, 16000);
    EXPECT_EQ(prompt(), QStringLiteral("壁面までの距離を入力して下さい。"));
    type(QStringLiteral("0"));
    EXPECT_EQ(prompt(), QStringLiteral("壁厚の方向を指示して下さい。"));
    move(12500, 16000);
    click(12500, 16000);
    EXPECT_EQ(prompt(), QStringLiteral("壁厚を入力して下さい。"));
    type(QStringLiteral("200"));
    ASSERT_EQ(w->Kari.sets.size(), 1u);
    EXPECT_NEAR(w->Kari.sets[0].centre.y1, 16900, 0.5);
    EXPECT_TRUE(w->KariEndCom->isVisible());
    EXPECT_FALSE(w->ComHCLM->isVisible()) << "no half column on the floor";
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));

    // An arc set on the grid circle: the face on it, 200 inwards.
    click(13000, 15500);
    move(13000, 14500);
    click(13000, 14500);
    type(QStringLiteral("0"));
    click(13000, 14500);
    type(QStringLiteral("200"));
    ASSERT_EQ(w->Kari.sets.size(), 2u);
    EXPECT_NEAR(w->Kari.sets[1].centre.R, 1900, 0.5);

    // 壁仮線終了: the candidate points on the column edges.
    kariEnd();
    ASSERT_NE(jissen(), nullptr);
    EXPECT_EQ(w->CMDdspLabel->Caption(), want::kCmdJissen);
    EXPECT_EQ(w->KariEndCom->Caption(), QStringLiteral("壁実線終了"));
    EXPECT_GE(w->Kari.marks.size(), 8u);

    // A straight piece between the faces of C3 and C4.
    click(10300, 16900);
    EXPECT_EQ(prompt(), QStringLiteral(" 壁の終点を指示。円弧の場合→円弧をｸﾘｯｸ"));
    move(15000, 16900);
    click(15700, 16900);
    ASSERT_EQ(w->Kari.pieces.size(), 1u);
    EXPECT_EQ(w->Kari.pieces[0].width, 200);

    // An arc piece over the top of the circle, from C5 to C6.
    const float dx = float(std::sqrt(1900.0 * 1900 - 300.0 * 300));
    click(13000 - dx, 13800);
    click(13000, 15400);   // the arc set above: the piece is an arc
    EXPECT_EQ(prompt(), QStringLiteral(" 円弧壁の終点を指示。"));
    move(13500, 15300);
    click(13000 + dx, 13800);
    ASSERT_EQ(w->Kari.pieces.size(), 2u);
    EXPECT_NEAR(w->Kari.pieces[1].centre.R, 1900, 0.5);

    // 壁実線終了 builds the walls; the window waits for the next reference line.
    kariEnd();
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall);
    EXPECT_FALSE(w->KariEndCom->isVisible());
    EXPECT_TRUE(w->Kari.sets.empty());
    ASSERT_EQ(w->wallSu(), 2);
    EXPECT_FALSE(w->Floor.wall(1).isArc());
    EXPECT_NEAR(std::min(w->Floor.wall(1).Sin.x1, w->Floor.wall(1).Sin.x2), 10300, 1);
    EXPECT_TRUE(w->Floor.wall(2).isArc());
    EXPECT_NEAR(w->Floor.wall(2).Sin.R, 1900, 0.5);
    EXPECT_EQ(qrt95::WallFile_Read(1), w->Floor.walls);
}

TEST_F(WallDrawnTest, RightButtonTakesBackSetsPiecesAndStepsOneByOne)
{
    w->SakuzuWall->click();
    auto makeSet = [&](float y) {
        click(13000, 17000);
        click(12500, y);
        type(QStringLiteral("0"));
        click(12500, 16000);
        type(QStringLiteral("150"));
    };
    makeSet(16000);
    makeSet(16500);
    ASSERT_EQ(w->Kari.sets.size(), 2u);

    // Step 1 back to step 0; the sets stay.
    click(13000, 17000);
    click(13000, 13000, 2);
    EXPECT_EQ(sakuzu()->step(), plan::SakuzuWallCommand::Step::PickReference);
    EXPECT_EQ(w->Kari.sets.size(), 2u);
    // At step 0 each right click takes back the last set; the button goes with the last one.
    click(13000, 13000, 2);
    EXPECT_EQ(w->Kari.sets.size(), 1u);
    EXPECT_TRUE(w->KariEndCom->isVisible());
    click(13000, 13000, 2);
    EXPECT_TRUE(w->Kari.sets.empty());
    EXPECT_FALSE(w->KariEndCom->isVisible());
    click(13000, 13000, 2);
    EXPECT_TRUE(w->Command_Name().isEmpty()) << "no set left: the command ends";

    // 壁実線作図 with one piece: the piece goes back, then the command returns to 作図壁 with its set.
    w->SakuzuWall->click();
    makeSet(16000);
    kariEnd();
    click(10300, 16925);
    click(15700, 16925);
    ASSERT_EQ(w->Kari.pieces.size(), 1u);
    click(13000, 13000, 2);
    EXPECT_TRUE(w->Kari.pieces.empty());
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall);
    EXPECT_EQ(w->Kari.sets.size(), 1u);
    EXPECT_TRUE(w->Kari.marks.empty());
    EXPECT_EQ(w->KariEndCom->Caption(), QStringLiteral("壁仮線終了"));
    EXPECT_TRUE(w->KariEndCom->isVisible());
    EXPECT_EQ(w->wallSu(), 0);
}

TEST_F(WallDrawnTest, ColumnEdgeIsTakenAsTheFirstFaceWithoutADistance)
{
    w->SakuzuWall->click();
    click(12500, 11000);
    EXPECT_EQ(sakuzu()->step(), plan::SakuzuWallCommand::Step::PickReference) << "nothing there";
    click(11300, 13500);   // the right edge of C5
    EXPECT_EQ(sakuzu()->step(), plan::SakuzuWallCommand::Step::PickWidthSide);
    EXPECT_EQ(prompt(), QStringLiteral("壁厚の方向を指示して下さい。"));
    click(12000, 13500);
    testsupport::dialogs().answer(vbui::vbOK);
    type(QStringLiteral("30"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("壁厚入力エラー")) << "saying what the box takes";
    EXPECT_TRUE(w->CalcPicture->isVisible()) << "under 50 is typed again";
    type(QStringLiteral("0"));
    ASSERT_EQ(w->Kari.sets.size(), 1u);
    EXPECT_EQ(w->Kari.sets[0].width, 0) << "0 makes a single line";
    EXPECT_NEAR(w->Kari.sets[0].centre.x1, 11300, 0.5);
}

TEST_F(WallDrawnTest, ColumnToColumnAndDrawnWallWaitWhileProvisionalLinesArePending)
{
    w->SakuzuWall->click();
    click(13000, 17000);
    click(12500, 16000);
    type(QStringLiteral("0"));
    click(12500, 16000);
    type(QStringLiteral("200"));
    ASSERT_TRUE(w->KariEndCom->isVisible());
    w->ClmKanKabe->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall);
    wari(5);   // undo waits too
    EXPECT_EQ(w->Kari.sets.size(), 1u);
}

TEST_F(WallDrawnTest, ReleasedReferenceLineLeavesTheColumnNamesOnTop)
{
    // Pixels of the column names' colour around the column on the crossing (10000, 17000).
    const auto namePixels = [this] {
        const double px = std::fabs(w->Picture1->ScaleWidth()) / w->Picture1->pixelSize().width();
        int n = 0;
        for (double x = 9700; x <= 10300; x += px)
            for (double y = 16700; y <= 17300; y += px)
                n += w->Picture1->Point(x, y) == plan::kWallNameColour ? 1 : 0;
        return n;
    };
    const int before = namePixels();
    ASSERT_GT(before, 0);
    w->SakuzuWall->click();
    click(13000, 17000);   // the grid line y = 17000 through the column's name
    move(12500, 16000);
    click(12500, 16000);
    EXPECT_EQ(prompt(), QStringLiteral("壁面までの距離を入力して下さい。"));
    type(QStringLiteral("500"));   // the face 500 off the line: the line is released
    EXPECT_EQ(prompt(), QStringLiteral("壁厚の方向を指示して下さい。"));
    EXPECT_EQ(namePixels(), before);
}

// A half column on the grid line y = 17000 between C3 and C4.
class WallDrawnHalfColumnTest : public WallDrawnTest {
protected:
    plan::ClmFloorData columns() const override
    {
        plan::ClmFloorData d = sixColumns();
        addColumn(d, QStringLiteral("C7H1200"), 13000, 17000);
        return d;
    }
    bool hasMark(float x, float y) const
    {
        for (const qrt95::PlanPoint& m : w->Kari.marks)
            if (std::fabs(m.x - x) < 1 && std::fabs(m.y - y) < 1)
                return true;
        return false;
    }
    bool halfToggleShown() const { return w->KariEndCom->isVisible() && w->ComHCLM->isVisible(); }
};

TEST_F(WallDrawnHalfColumnTest, HalfColumnToggleComesWithTheEndButtonOfTheSets)
{
    w->SakuzuWall->click();
    EXPECT_FALSE(w->ComHCLM->isVisible());
    click(12000, 17000);
    click(12000, 16000);
    type(QStringLiteral("0"));
    click(12000, 16000);
    type(QStringLiteral("200"));
    ASSERT_EQ(w->Kari.sets.size(), 1u);
    ASSERT_TRUE(halfToggleShown());
    EXPECT_EQ(w->ComHCLM->Caption(), QStringLiteral("半柱無効"));
    // Beside the end button, on the canvas, touching neither.
    const QRect end = w->KariEndCom->geometry(), half = w->ComHCLM->geometry();
    EXPECT_EQ(half.left(), end.left());
    EXPECT_FALSE(half.intersects(end));
    EXPECT_TRUE(w->Picture1->rect().contains(half));

    // A reference line picked hides both; a view redraw with the sets puts them back; the right
    // button back at the first step shows them too.
    click(12000, 17000);
    EXPECT_FALSE(w->KariEndCom->isVisible());
    EXPECT_FALSE(w->ComHCLM->isVisible());
    wari(0);
    EXPECT_TRUE(halfToggleShown()) << "清";
    click(12000, 17000, 2);
    EXPECT_EQ(sakuzu()->step(), plan::SakuzuWallCommand::Step::PickReference);
    EXPECT_TRUE(halfToggleShown());

    // 半柱無効: the set runs through the half column; 壁仮線終了 hides the toggle.
    kariEnd();
    ASSERT_NE(jissen(), nullptr);
    EXPECT_FALSE(w->ComHCLM->isVisible());
    EXPECT_FALSE(hasMark(12700, 16900));
    click(10300, 16900);
    click(15700, 16900);
    ASSERT_EQ(w->Kari.pieces.size(), 1u);
    EXPECT_TRUE(w->KariEndCom->isVisible());
    EXPECT_FALSE(w->ComHCLM->isVisible()) << "not for the pieces";

    // Back at the sets: the toggle again; 半柱有効 gives the half column's edges as points.
    click(13000, 13000, 2);
    EXPECT_EQ(w->Command_Name(), want::kCmdSakuzuWall);
    ASSERT_TRUE(halfToggleShown());
    testsupport::click(w->ComHCLM, QPoint(3, 3));
    EXPECT_EQ(w->ComHCLM->Caption(), QStringLiteral("半柱有効"));
    EXPECT_EQ(qrt95::outlineState().HanClmFlag, 1);
    kariEnd();
    EXPECT_TRUE(hasMark(12700, 16900));
    EXPECT_TRUE(hasMark(13300, 16900));

    // The last set taken back takes both buttons with it.
    click(13000, 13000, 2);
    ASSERT_EQ(w->Command_Name(), want::kCmdSakuzuWall);
    click(13000, 13000, 2);
    EXPECT_TRUE(w->Kari.sets.empty());
    EXPECT_FALSE(w->KariEndCom->isVisible());
    EXPECT_FALSE(w->ComHCLM->isVisible());
}
