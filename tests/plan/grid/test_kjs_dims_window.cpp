// Dimensions in the window: along an element, between points, across parallel lines and between
// two lines, each drawn and appended to the working dimension file.
#include "kjs_command_step.h"
#include "kjs_more_fixture.h"

#include "plan/grid/kjs_dims.h"

using namespace kjstest;
using plan::AngleDimCommand;
using plan::ElementDimCommand;

namespace {

// Adds the 1:100 scale to the window fixture, which makes the expected overruns and gaps the same
// 50 mm as in the geometry tests.
class KjsDimsTest : public KjsMoreTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the scale assigned after it is the one in force during
        // the test.
        KjsMoreTest::SetUp();
        qrt95::planView().ZuScale = 100;   // the gap of the extension lines is 50
    }
};

} // namespace

TEST_F(KjsDimsTest, ElementDimensionOfALine)
{
    // A record is written as kind, x1, y1, R, x2, y2. Kind 1 is a point, 2 a line and 3 an arc
    // whose last two values are start angle and sweep.
    writeJobLines({{2, 10000, 10000, 0, 13600, 10000}});
    open();
    w->snpo11->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 直線または円弧を指示 "));
    click(12000, 10000);
    ASSERT_EQ(stepOf<ElementDimCommand>(*w), ElementDimCommand::Step::PickPosition);
    EXPECT_EQ(prompt(), QStringLiteral(" 寸法線位置を指示 "));
    // The second click gives only the distance of the dimension line from the element; its x of
    // 11800 does not affect the ends, which come from the element.
    click(11800, 11000);
    ASSERT_EQ(dims().size(), 1);
    const qrt95::GridDimension d = dims()[0];
    EXPECT_EQ(d.head.kind, 2);
    EXPECT_EQ(d.head.flag, 0);
    EXPECT_EQ(d.h, 2);
    EXPECT_EQ(d.pts[0].snp, QStringLiteral("3600"));
    EXPECT_TRUE(d.pts[1].snp.isEmpty());
    EXPECT_EQ(d.pts[0].mj_k, 0);
    // The head runs from 10000 - 50 to 13600 + 50.
    EXPECT_TRUE(near(d.head.e.x1, 9950, 0.5) && near(d.head.e.x2, 13650, 0.5));
    EXPECT_TRUE(near(d.pts[0].hxs, 10000, 0.5) && near(d.pts[0].hys, 10050, 0.5));
    // This height comes from a mouse click and is checked to 30 only, while values taken from the
    // element are checked to 0.5.
    EXPECT_TRUE(near(d.pts[0].hy, 11000, 30));
    // Read back from the file itself: a dimension is written at the click that places it, with no
    // separate save.
    EXPECT_EQ(qrt95::GridDimensions_Read(jobFile(QStringLiteral("SNPO.d8e"))).size(), 1) << "saved at the click";
    EXPECT_TRUE(colourNear(11800, d.pts[0].hy, 0x008080)) << "the dimension line in dark yellow";
    EXPECT_EQ(stepOf<ElementDimCommand>(*w), ElementDimCommand::Step::PickElement);

    undo();
    EXPECT_TRUE(dims().isEmpty()) << "one undo removes exactly the dimension";
}

TEST_F(KjsDimsTest, SecondElementDimensionContinuesTheRow)
{
    writeJobLines({{2, 10000, 10000, 0, 13600, 10000}, {2, 13600, 10000, 0, 20000, 10000}});
    open();
    w->snpo11->click();
    click(12000, 10000);
    click(11800, 11000);
    // The height is taken from the stored record and not from the click, because the second head
    // must match it exactly.
    const float y = dims()[0].head.e.y1;
    click(17000, 10000);
    // The click is 60 off the first head and at an x outside the second line. Both are allowed:
    // the earlier head decides the height, and the second element from 13600 to 20000 decides the
    // ends, giving 6400.
    click(12000, y + 60);                     // on the earlier head, over the first line
    ASSERT_EQ(dims().size(), 2);
    EXPECT_EQ(dims()[1].head.e.y1, y) << "the same dimension line";
    EXPECT_EQ(dims()[1].pts[0].snp, QStringLiteral("6400"));
}

TEST_F(KjsDimsTest, PointDimensionBetweenDefinedPoints)
{
    testsupport::writeCp932File(jobFile(QStringLiteral("LINE.d8e")),
                                lineRecords({{1, 10000, 10000, 0, 0, 0}, {1, 13000, 10000, 0, 0, 0},
                                             {1, 11000, 10000, 0, 0, 0}}));
    open();
    w->snpo12->click();
    click(10000, 10000);
    EXPECT_EQ(prompt(), QStringLiteral(" 次の点を指示 "));
    // One point makes no span, so the button that ends the list appears only with the second
    // point.
    EXPECT_FALSE(w->SijiEndCom->isVisible());
    click(13000, 10000);
    EXPECT_TRUE(w->SijiEndCom->isVisible());
    click(20000, 20000);                      // nothing there: the list stays
    // Picked last although it lies between the other two. The chain is sorted from the first pick,
    // so the spans become 1000 and 2000.
    click(11000, 10000);
    // Ending the list does not draw anything yet; it moves the command on to asking for the
    // position of the dimension line.
    endList();
    EXPECT_EQ(prompt(), QStringLiteral("寸法線位置を指示。"));
    click(12000, 11000);
    ASSERT_EQ(dims().size(), 1);
    const qrt95::GridDimension d = dims()[0];
    EXPECT_EQ(d.h, 3);
    EXPECT_EQ(d.pts[0].snp, QStringLiteral("1000"));
    EXPECT_EQ(d.pts[1].snp, QStringLiteral("2000"));
    EXPECT_EQ(prompt(), QStringLiteral(" 点を指示 "));
}

TEST_F(KjsDimsTest, LineToLineDimensionAcrossParallelLines)
{
    // Three vertical lines to measure and one horizontal line at y = 22000 that serves as the
    // wrong pick.
    writeJobLines({{2, 10000, 10000, 0, 10000, 20000}, {2, 16000, 10000, 0, 16000, 20000},
                   {2, 23500, 10000, 0, 23500, 20000}, {2, 5000, 22000, 0, 30000, 22000}});
    open();
    w->snpo13->click();
    click(10000, 15000);
    EXPECT_EQ(prompt(), QStringLiteral(" 次の平行直線を指示 "));
    // Neither this pick nor the repeated one below may enter the list or end the command. A count
    // of 3 further down proves both were ignored.
    click(20000, 22000);                      // not parallel: refused
    click(16000, 15000);
    click(16000, 15000);                      // picked already
    click(23500, 15000);
    endList();
    // Beyond the line ends at 20000, so the extensions start at 20050.
    click(17000, 25000);
    ASSERT_EQ(dims().size(), 1);
    const qrt95::GridDimension d = dims()[0];
    EXPECT_EQ(d.h, 3);
    EXPECT_EQ(d.pts[0].snp, QStringLiteral("6000"));
    EXPECT_EQ(d.pts[1].snp, QStringLiteral("7500"));
    EXPECT_TRUE(d.pts[2].snp.isEmpty());
    EXPECT_TRUE(near(d.pts[0].hxs, 10000, 0.01) && near(d.pts[0].hys, 20050, 0.01));
    EXPECT_EQ(prompt(), QStringLiteral(" 点・直線または円弧を指示 "));
}

TEST_F(KjsDimsTest, AngleDimensionBetweenTwoLines)
{
    // The first two lines meet at (10000, 10000) at a right angle; the third is parallel to the
    // first and has no crossing with it.
    writeJobLines({{2, 10000, 10000, 0, 20000, 10000}, {2, 10000, 10000, 0, 10000, 20000},
                   {2, 10000, 12000, 0, 20000, 12000}});
    open();
    w->snpo14->click();
    click(15000, 10000);
    EXPECT_EQ(prompt(), QStringLiteral(" 直線２を指示 "));
    click(15000, 12000);                      // parallel to line 1: refused
    EXPECT_EQ(stepOf<AngleDimCommand>(*w), AngleDimCommand::Step::PickLine2);
    click(10000, 15000);
    EXPECT_EQ(prompt(), QStringLiteral(" 寸法線位置を指示 "));
    // Offset (3000, 4000) from the crossing: inside the right angle and at distance 5000, which
    // becomes the radius. The margin of 40 allows for the mouse position.
    click(13000, 14000);
    ASSERT_EQ(dims().size(), 1);
    const qrt95::GridDimension d = dims()[0];
    EXPECT_EQ(d.head.kind, 3);
    EXPECT_EQ(d.pts[0].snp, QStringLiteral("90゜"));
    EXPECT_TRUE(near(d.head.e.x1, 10000, 0.01) && near(d.head.e.y1, 10000, 0.01));
    EXPECT_NEAR(d.head.e.R, 5000, 40);
    EXPECT_EQ(prompt(), QStringLiteral(" 直線１を指示 "));
}

TEST_F(KjsDimsTest, PointsOnALineAndConcentricArcs)
{
    writeJobLines({{2, 10000, 10000, 0, 20000, 10000}, {1, 12000, 10000, 0, 0, 0}, {1, 15000, 10000, 0, 0, 0},
                   {3, 30000, 30000, 2000, 0, 90}, {3, 30000, 30000, 3000, 0, 90}});
    open();
    w->snpo12->click();
    // No point lies near x = 18000, so the click takes the line. That switches the command from
    // free points to points on this element.
    click(18000, 10000);                      // the line first
    EXPECT_EQ(stepOf<plan::PointDimCommand>(*w), plan::PointDimCommand::Step::PickPointOnElement);
    EXPECT_EQ(prompt(), QStringLiteral(" 直線上の点を指示 "));
    click(12000, 10000);
    click(15000, 10000);
    endList();
    EXPECT_EQ(stepOf<plan::PointDimCommand>(*w), plan::PointDimCommand::Step::PickPosition);
    // The points at 12000 and 15000 give one span of 3000; the click sets only the height.
    click(14000, 11000);
    ASSERT_EQ(dims().size(), 1);
    EXPECT_EQ(dims()[0].h, 2);
    EXPECT_EQ(dims()[0].pts[0].snp, QStringLiteral("3000"));
    EXPECT_EQ(prompt(), QStringLiteral(" 点を指示 "));

    // Starting another command straight after a finished one; the first dimension must remain,
    // hence the count of 2 at the end.
    w->snpo13->click();
    // 2000 * cos 45° = 1414.2, so this lands in the middle of the inner arc. The outer arc is hit
    // the same way with 3000 * cos 45° = 2121.3.
    click(30000 + 1414.2, 30000 + 1414.2);
    EXPECT_EQ(prompt(), QStringLiteral(" 次の同心円を指示 "));
    // Once an arc leads the list, only arcs about the same centre are accepted, so this line is
    // ignored and h stays 2.
    click(20000, 10000 + 40);                 // a line: refused
    click(30000 + 2121.3, 30000 + 2121.3);
    endList();
    // The offset (500, 2400) points at about 78°, within the 0° to 90° covered by both arcs. The
    // text is the difference of the radii, 3000 - 2000.
    click(30000 + 500, 30000 + 2400);
    ASSERT_EQ(dims().size(), 2);
    EXPECT_EQ(dims()[1].h, 2);
    EXPECT_EQ(dims()[1].pts[0].snp, QStringLiteral("1000"));
}
