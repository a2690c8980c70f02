// The grid files without a window: the end extension of the save, the rewriters, the record
// round trip and the appenders.
#include "kjs_test_fixture.h"

#include "plan/grid/kjs_construct.h"

using namespace kjstest;
using qrt95::GridLine;

namespace {

// Calls the grid-file functions directly and compares the records or bytes they leave. The end
// extension and the parallel copies work on values in memory, while the other tests use the
// fixture's files: work() reads LineA.d8e, LineB.d8e is the undo copy the rewriters start from,
// and job() reads what a save wrote. Straight lines come from this helper, which sets R to 0, and
// arcs and points from gl.
GridLine line(float x1, float y1, float x2, float y2) { return gl(2, x1, y1, 0, x2, y2); }

class KjsFilesTest : public KjsTest {};

} // namespace

TEST(KjsExtendEnds, JoinedEndsGrowByAMetre)
{
    // An end that meets another line, or runs less than 100 past it, grows outwards by 1000. In
    // the corner both lines start at (10000, 10000), so one start goes to x = 9000 and the other
    // to y = 9000. In the T-junction only the stem's end grows, from 20000 to 21000, as the
    // crossbar's ends lie 5000 from the crossing. The metre is added to the end and not to the
    // crossing, so 20099.9 becomes 21099.9.
    const struct {
        const char* name;
        QVector<GridLine> in;
        QVector<GridLine> out;
    } cases[] = {
        {"cross, ends far away",
         {line(1000, 5000, 11000, 5000), line(6000, 1000, 6000, 11000)},
         {line(1000, 5000, 11000, 5000), line(6000, 1000, 6000, 11000)}},
        {"corner",
         {line(10000, 10000, 30000, 10000), line(10000, 10000, 10000, 30000)},
         {line(9000, 10000, 30000, 10000), line(10000, 9000, 10000, 30000)}},
        {"T-junction",
         {line(10000, 5000, 10000, 20000), line(5000, 20000, 15000, 20000)},
         {line(10000, 5000, 10000, 21000), line(5000, 20000, 15000, 20000)}},
        {"99.9 past the crossing",
         {line(10000, 5000, 10000, 20099.9f), line(5000, 20000, 15000, 20000)},
         {line(10000, 5000, 10000, 21099.9f), line(5000, 20000, 15000, 20000)}},
        {"100 past the crossing",
         {line(10000, 5000, 10000, 20100), line(5000, 20000, 15000, 20000)},
         {line(10000, 5000, 10000, 20100), line(5000, 20000, 15000, 20000)}},
        {"5 short of the other line",
         {line(10000, 5000, 10000, 19995), line(5000, 20000, 15000, 20000)},
         {line(10000, 5000, 10000, 19995), line(5000, 20000, 15000, 20000)}},
        {"a point takes no part",
         {gl(1, 10000, 10000, 0, 0, 0), line(10000, 10000, 30000, 10000)},
         {gl(1, 10000, 10000, 0, 0, 0), line(10000, 10000, 30000, 10000)}},
    };
    for (const auto& c : cases) {
        QVector<GridLine> recs = c.in;
        plan::Grid_ExtendEnds(recs);
        ASSERT_EQ(recs.size(), c.out.size()) << c.name;
        for (int i = 0; i < recs.size(); ++i) {
            // The coordinates are Singles, about 0.002 apart near 20000. The tolerance allows for
            // that, yet stays below the 0.1 between the cases 99.9 and 100.
            EXPECT_NEAR(recs[i].e.x1, c.out[i].e.x1, 0.05) << c.name << " " << i;
            EXPECT_NEAR(recs[i].e.y1, c.out[i].e.y1, 0.05) << c.name << " " << i;
            EXPECT_NEAR(recs[i].e.x2, c.out[i].e.x2, 0.05) << c.name << " " << i;
            EXPECT_NEAR(recs[i].e.y2, c.out[i].e.y2, 0.05) << c.name << " " << i;
        }
    }
}

TEST(KjsExtendEnds, ArcEndingOnALineGrowsByAMetreOfArc)
{
    qrt95::planView().ZuScale = 150;
    // Quarter arc of radius 10000 whose start ends on a line through it.
    QVector<GridLine> recs{gl(3, 10000, 10000, 10000, 0, 90), line(15000, 10000, 30000, 10000)};
    plan::Grid_ExtendEnds(recs);
    // A metre of arc as an angle: the circumference is about 62832, so J is about 5.73 degrees.
    // The start at 0 goes back past zero and is stored as about 354.27. The end grows to about
    // 95.73, though the line touches only the start.
    const double J = 1000.0 / (2 * 10000 * 3.1415927) * 360;
    EXPECT_NEAR(recs[0].e.x2, 360 - J, 0.01);
    EXPECT_NEAR(recs[0].e.y2, 90 + J, 0.01);

    QVector<GridLine> full{gl(3, 10000, 10000, 10000, 0, 360), line(15000, 10000, 30000, 10000)};
    plan::Grid_ExtendEnds(full);
    EXPECT_FLOAT_EQ(full[0].e.y2, 360) << "a full circle is never extended";
}

TEST_F(KjsFilesTest, SaveDropsEmptyRecordsButKeepsLinesOnTheAxes)
{
    // The first record is all zeros and is dropped. The second has only x1 = 0 and stays. The
    // third says kind 2 but has a radius of 5000, so it comes back as kind 3.
    testsupport::writeCp932File(workFile(QStringLiteral("LineA.d8e")),
                                QStringList{QStringLiteral("2,0,0,0,0,0,0"), QStringLiteral("2,0,5000,0,20000,5000,0"),
                                            QStringLiteral("2,1000,1000,5000,0,90,0")});
    plan::Grid_SaveJobFiles(false, {}, {});
    const QVector<GridLine> saved = job();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_TRUE(sameLine(saved[0], line(0, 5000, 20000, 5000))) << "a grid line on x = 0 is a real line";
    EXPECT_EQ(saved[1].kind, 3) << "a radius makes an arc";
    EXPECT_FALSE(vb::FileExists(jobFile(QStringLiteral("LINEyobi.d8e"))));
}

TEST_F(KjsFilesTest, SplitAndChangeRewriteFromTheUndoCopy)
{
    // The first line is stored twice on purpose, and the line at y = 5000 must pass through
    // untouched.
    plan::GridLines_Write(workFile(QStringLiteral("LineB.d8e")),
                          {line(1000, 1000, 9000, 1000), line(1000, 1000, 9000, 1000), line(1000, 5000, 9000, 5000)});
    // The key x of 1000.4 still finds the stored 1000, so the match is not exact. The two pieces
    // run from 1000 to 4000 and from 6000 to 9000, leaving out the middle.
    const QVector<GridLine> pieces =
        plan::GridLines_Split(1000.4f, 1000, 9000, 1000, 1000, 1000, 4000, 1000, 6000, 1000, 9000, 1000, false);
    EXPECT_EQ(pieces.size(), 4) << "an element stored twice is split twice";
    // Two copies with two pieces each give 4, and the untouched line makes 5.
    EXPECT_EQ(work().size(), 5);

    // LineB is written anew before each call because the result is built from it. LineA still
    // holds the five records of the split here, and none of them may survive the change.
    plan::GridLines_Write(workFile(QStringLiteral("LineB.d8e")), {line(1000, 1000, 9000, 1000), line(1000, 5000, 9000, 5000)});
    // The first five values are the old x1, y1, R, x2, y2 that find the element; the last four are
    // its new ends.
    plan::GridLines_Change(1000, 5000, 0, 9000, 5000, 0, 0, 0, 0);
    EXPECT_TRUE(sameLines(work(), {line(1000, 1000, 9000, 1000)})) << "new values all 0 delete";
    plan::GridLines_Write(workFile(QStringLiteral("LineB.d8e")), {line(1000, 1000, 9000, 1000)});
    plan::GridLines_Change(1000, 1000, 0, 9000, 1000, 500, 1000, 9500, 1000);
    EXPECT_TRUE(sameLines(work(), {line(500, 1000, 9500, 1000)}));
}

TEST_F(KjsFilesTest, BallNamesAndDimensionTextsWithCommasRoundTrip)
{
    qrt95::GridBall b;
    b.x = 1000;
    b.y = 2000;
    // A comma also parts the fields of a grid-line record, so a name holding one tests that it
    // comes back as a single value.
    b.name = QStringLiteral("X1,2");
    b.lvr = 2;
    b.line.x2 = 5000;
    plan::GridBall_Append(b);
    qrt95::GridDimension d;
    d.head = line(1000, 1000, 5000, 1000);
    // Only the first of the two points gets a text, and the count checked below shows that the one
    // without a text is kept.
    d.pts.resize(2);
    d.pts[0].snp = QStringLiteral("4,000");
    plan::GridDim_Append(d);
    const auto balls = qrt95::GridBalls_Read(workFile(QStringLiteral("BallA.d8e")));
    ASSERT_EQ(balls.size(), 1);
    EXPECT_EQ(balls[0].name, QStringLiteral("X1,2"));
    const auto dims = qrt95::GridDimensions_Read(workFile(QStringLiteral("SnpoA.d8e")));
    ASSERT_EQ(dims.size(), 1);
    ASSERT_EQ(dims[0].pts.size(), 2);
    EXPECT_EQ(dims[0].pts[0].snp, QStringLiteral("4,000"));
}

TEST(KjsParallelCopies, ArcCopiesStopWhereTheRadiusWouldVanish)
{
    const qrt95::LineArc arc{20000, 20000, 5000, 0, 90};
    // The side point is about 1414 from the centre, inside the radius of 5000, so distances are
    // subtracted. The first copy has 5000 - 3000 = 2000; the second would have -1000, so the list
    // ends there.
    const QVector<qrt95::LineArc> inside = plan::Parallel_Copies(arc, 21000, 21000, {"3000", "3000"});
    ASSERT_EQ(inside.size(), 1);
    EXPECT_FLOAT_EQ(inside[0].R, 2000);
    // This point lies outside the arc, and each distance counts from the copy before: 6000, 8000,
    // 9500. The angles stay as they were.
    const QVector<qrt95::LineArc> outside = plan::Parallel_Copies(arc, 30000, 30000, {"1000", "2000", "1500"});
    ASSERT_EQ(outside.size(), 3);
    EXPECT_FLOAT_EQ(outside[2].R, 9500);
    EXPECT_FLOAT_EQ(outside[2].y2, 90);
    EXPECT_TRUE(plan::Parallel_Copies({0, 0, 0, 10000, 0}, 5000, 0, {"1000"}).isEmpty())
        << "a side point on the line gives no side";
}

// A construction's doubles go into the grid-line record as Singles: seven digits at most.
TEST_F(KjsFilesTest, AppendedLineIsWrittenInTheSingleForm)
{
    testsupport::writeCp932File(workFile(QStringLiteral("LineA.d8e")), QStringList{"1,100,200,0,0,0,0"});
    // The existing record must stay in front of the new one. 0.1 + 0.2 is slightly off 0.3 as a
    // double but is written as .3, without a leading zero, and a sixth value of 0 closes the
    // record.
    plan::GridLine_Append(2, 0.1 + 0.2, 1000.0 / 3, 0, 12345.678901, -2.0 / 3);
    EXPECT_EQ(testsupport::readCp932File(workFile(QStringLiteral("LineA.d8e"))),
              "1,100,200,0,0,0,0\r\n2,.3,333.3333,0,12345.68,-.6666667,0\r\n");
}
