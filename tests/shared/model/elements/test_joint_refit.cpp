/*
 * Checks how a wall is fitted again to columns and members that have moved, using the joint codes
 * it carries. A test places the obstacles and builds a straight wall; refit() passes it through
 * Joint_Codes_Refit and writes the three lines back. The kind in the code picks the rule: Eg
 * follows a corner, On slides to a column face or a member's side.
 */
#include "elements_model_support.h"
#include "test_geom_helpers.h"

#include "shared/model/elements/joint_refit.h"

#include <gtest/gtest.h>

using namespace qrt95;
using elements_model_test::Columns;
using elements_model_test::Members;

namespace {

struct Wall {
    LineArc c, a, b;
};

// A 200-wide wall along y = 2800 from x = 3300 to 8000, side A below.
Wall wallAt(float x1 = 3300, float x2 = 8000, float y = 2800)
{
    return {{x1, y, 0, x2, y}, {x1, y - 100, 0, x2, y - 100}, {x1, y + 100, 0, x2, y + 100}};
}

class Refit : public geomtest::GeomView {
protected:
    Columns cols;
    Members members;
    void refit(Wall& w, const char* startCode, const char* endCode = "")
    {
        MemberPiece m{w.c, w.a, w.b};
        Joint_Codes_Refit(m, {QString::fromLatin1(startCode), QString::fromLatin1(endCode)},
                          {cols.n, cols.kind, cols.counts, cols.X1, cols.Y1, cols.X2, cols.Y2}, members.n, members.list);
        w = {m.centre, m.sideA, m.sideB};
    }
};

TEST_F(Refit, CornerCodeFollowsAMovedCorner)
{
    const struct {
        float columnX;   // the column that held side A's start at its corner (3300, 2700) moved to
        float moved;
    } cases[] = {{3050, 50}, {2950, -50}, {3000 + 219, 219}, {3000 + 220, 0}, {3000 + 300, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.columnX);
        // The columns are replaced on each pass, since a column left from an earlier pass would
        // come first and win.
        Columns fresh;
        cols = fresh;
        cols.square(k.columnX, 3000, 600);
        Wall w = wallAt();
        // A corner is followed only while it is less than 220 away, and the three lines shift by
        // the same amount. There is no column 7 here, so the corner is found by its place, not by
        // the number.
        refit(w, "C1Eg*7");
        EXPECT_FLOAT_EQ(w.a.x1, 3300 + k.moved);
        EXPECT_FLOAT_EQ(w.c.x1, 3300 + k.moved);
        EXPECT_FLOAT_EQ(w.b.x1, 3300 + k.moved);
        EXPECT_FLOAT_EQ(w.c.x2, 8000);
        EXPECT_FLOAT_EQ(w.a.y1, 2700);
    }
}

TEST_F(Refit, EarlierColumnWinsOverANearerCorner)
{
    cols.square(3000 + 200, 3000, 600);   // corner 200 away
    cols.square(3000 + 10, 3000, 600);    // corner 10 away
    Wall w = wallAt();
    refit(w, "C1Eg");
    EXPECT_FLOAT_EQ(w.a.x1, 3500);
}

TEST_F(Refit, EndCodeOnSideB)
{
    cols.square(8330, 3200, 600);   // corner (8030, 2900): side B's end (8000, 2900) moved 30
    Wall w = wallAt();
    refit(w, "", "C2Eg*1");
    EXPECT_FLOAT_EQ(w.b.x2, 8030);
    EXPECT_FLOAT_EQ(w.a.x2, 8030);
    EXPECT_FLOAT_EQ(w.c.x2, 8030);
    EXPECT_FLOAT_EQ(w.c.x1, 3300);
}

TEST_F(Refit, EdgeCodeSlidesAlongTheSideToTheFace)
{
    const struct {
        float faceX;
    } cases[] = {{3200}, {3400}, {3300}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.faceX);
        Columns fresh;
        cols = fresh;
        cols.square(k.faceX - 300, 3000, 600);
        Wall w = wallAt(3300, 8000, 3000);
        // Side A at y = 2900 meets the column, which spans y = 2700 to 3300, at its right face;
        // the wall grows for 3200 and shrinks for 3400.
        refit(w, "C1On*1");
        EXPECT_NEAR(w.a.x1, k.faceX, 1e-3);
        EXPECT_NEAR(w.c.x1, k.faceX, 1e-3);
        EXPECT_NEAR(w.b.x1, k.faceX, 1e-3);
        EXPECT_FLOAT_EQ(w.a.y1, 2900);
    }
}

TEST_F(Refit, MemberCodeMeetsTheNearestSide)
{
    // An earlier wall across the start, its sides moved 100 to the left of where they were.
    members.add({3200, 1000, 0, 3200, 6000}, {3300, 1000, 0, 3300, 6000}, {3100, 1000, 0, 3100, 6000});
    Wall w = wallAt(3400, 8000, 3000);
    members.add(w.c, w.a, w.b);   // the copied wall itself is already in the list
    // Both sides of member 1 cross the wall's line, 100 and 300 from its start at 3400, and the
    // nearer one is taken.
    refit(w, "W1On*1");
    EXPECT_NEAR(w.c.x1, 3300, 1e-3);
    EXPECT_NEAR(w.a.x1, 3300, 1e-3);
    EXPECT_NEAR(w.b.x1, 3300, 1e-3);
}

TEST_F(Refit, NothingMovesForShortWallsOtherKindsOrZeroPoints)
{
    // The corner (3350, 2700) is in reach, so only the wall length of 300 or the code text stops
    // the move; the kind must match exactly, including case.
    cols.square(3050, 3000, 600);
    const struct {
        float x2;
        const char* code;
    } cases[] = {{3600, "C1Eg*1"}, {8000, "ScEN*1"}, {8000, "xC1Eg*1"}, {8000, ""}, {8000, "C1on*1"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        Wall w = wallAt(3300, k.x2);
        refit(w, k.code);
        EXPECT_FLOAT_EQ(w.a.x1, 3300);
    }
    // A corner with a zero coordinate is never taken.
    Columns axis;
    cols = axis;
    cols.polygon({{3350, 0}, {3950, 0}, {3950, 600}, {3350, 600}});
    // Side A starts at (3300, 100), only 50 and 100 from the corner (3350, 0), so distance is not
    // what rules it out.
    Wall w = wallAt(3300, 8000, 200);
    refit(w, "C1Eg*1");
    EXPECT_FLOAT_EQ(w.a.x1, 3300);
    EXPECT_FLOAT_EQ(w.a.y1, 100);
}

} // namespace
