/*
 * Checks the codes that record what the two ends of a wall or beam touch, and the cut of an end at
 * a column's circle. Joint_Codes_Find compares a member's lines with the columns and the members
 * already placed, while Wall_EndCut fills ends that have no code yet and moves the line ends
 * there. A code is a kind and, after an asterisk, a number, which by default is the position, from
 * 1, in which the column or member was added.
 */
#include "elements_model_support.h"
#include "test_geom_helpers.h"

#include "shared/model/elements/joint_codes.h"

#include <gtest/gtest.h>
#include <cmath>
#include <span>
#include <vector>

using namespace qrt95;
using elements_model_test::Columns;
using elements_model_test::Members;

namespace {

// The values go centre, side A, side B, each with its start point first; find() adds R = 0 for
// straight lines.
struct Ends {
    float csx, csy, cex, cey, asx, asy, aex, aey, bsx, bsy, bex, bey;
};

class JointCodes : public geomtest::GeomView {
protected:
    Columns cols;
    Members members;
    QString start = QStringLiteral("old"), end = QStringLiteral("old");
    // With the number lists left empty the codes carry plain positions; otherwise entry i of a
    // list names the item at position i + 1.
    void find(const Ends& e, std::span<const int> columnNumbers = {}, std::span<const int> memberNumbers = {})
    {
        const MemberPiece m{{e.csx, e.csy, 0, e.cex, e.cey}, {e.asx, e.asy, 0, e.aex, e.aey},
                            {e.bsx, e.bsy, 0, e.bex, e.bey}};
        // The qualified name is needed because plain JointCodes means this fixture inside the
        // class.
        const qrt95::JointCodes codes =
            Joint_Codes_Find(m, {cols.n, cols.kind, cols.counts, cols.X1, cols.Y1, cols.X2, cols.Y2}, members.n,
                             members.list, columnNumbers, memberNumbers);
        start = codes.start;
        end = codes.end;
    }
};

TEST_F(JointCodes, CornersWithinTwentyMillimetres)
{
    cols.square(3000, 3000, 600);   // corners (2700, 2700) (3300, 2700) (3300, 3300) (2700, 3300)
    cols.square(9000, 3000, 600);   // corners (8700, 2700) ...
    // A corner less than 20 away in both axes gives Eg, a point on an edge gives On, and Eg goes
    // first. The digit after C is 1 for side A and 2 for side B: with side A's start NaN, side B's
    // start (3300, 2900) still lies on column 1, hence C2On*1.
    const struct {
        Ends e;
        const char *start, *end;
    } cases[] = {
        // side A starts on a corner, side B ends 19.9 off another corner in both axes
        {{3300, 2800, 8700, 2800, 3300, 2700, 8680, 2500, 3300, 2900, 8680.1f, 2719.9f}, "C1Eg*1", "C2Eg*2"},
        // 20.0 off in y: no corner hit, but on the column's edge
        {{3300, 2800, 8700, 2800, 3300, 2720, 8680, 2500, 3300, 2900, 8680.1f, 2719.9f}, "C1On*1", "C2Eg*2"},
        {{3300, 2800, 8700, 2800, 3300, 2719.9f, 8680, 2500, 3300, 2900, 8680.1f, 2719.9f}, "C1Eg*1", "C2Eg*2"},
        // 19.9 off outside the corner; a side end of no place meets no corner
        {{3300, 2800, 8700, 2800, 3319.9f, 2680.1f, 8680, 2500, 3300, 2900, 8680.1f, 2719.9f}, "C1Eg*1", "C2Eg*2"},
        {{3300, 2800, 8700, 2800, NAN, 2700, 8680, 2500, 3300, 2900, 8680.1f, 2719.9f}, "C2On*1", "C2Eg*2"},
        // side B's end on the far edge of column 2
        {{3300, 2800, 8700, 2800, 3300, 2700, 8680, 2500, 3300, 2900, 8700, 3000}, "C1Eg*1", "C2On*2"},
        // nothing touched
        {{4000, 5000, 6000, 5000, 4000, 4900, 6000, 4900, 4000, 5100, 6000, 5100}, "", ""},
    };
    for (const auto& c : cases) {
        find(c.e);
        EXPECT_EQ(start, QString::fromLatin1(c.start));
        EXPECT_EQ(end, QString::fromLatin1(c.end));
    }
}

TEST_F(JointCodes, LaterCornerWinsAndCutColumnsAreLeftOut)
{
    cols.square(3000, 3000, 600);
    cols.square(3600, 3000, 600);   // shares the corner (3300, 2700) with column 1
    find({3300, 2800, 6000, 2800, 3300, 2700, 6000, 2700, 3300, 2900, 6000, 2900});
    EXPECT_EQ(start, QStringLiteral("C1Eg*2"));
    EXPECT_EQ(end, QString());

    // A column of kind 1 is passed over here, so the shared corner falls back to column 1.
    cols.kind(2) = 1;
    find({3300, 2800, 6000, 2800, 3300, 2700, 6000, 2700, 3300, 2900, 6000, 2900});
    EXPECT_EQ(start, QStringLiteral("C1Eg*1"));
}

TEST_F(JointCodes, CentreEndsOnTheSidesOfPlacedMembers)
{
    members.add({1000, 5100, 0, 9000, 5100}, {1000, 5000, 0, 9000, 5000}, {1000, 5200, 0, 9000, 5200});
    members.add({12000, 1000, 0, 12000, 9000}, {12100, 1000, 0, 12100, 9000}, {11900, 1000, 0, 11900, 9000});
    // For members the digit names the placed member's side: the start (4000, 5000) lies on side A
    // of member 1, the end (11900, 3000) on side B of member 2.
    find({4000, 5000, 11900, 3000, 4100, 4000, 11800, 3100, 3900, 4000, 11800, 2900});
    EXPECT_EQ(start, QStringLiteral("W1On*1"));
    EXPECT_EQ(end, QStringLiteral("W2On*2"));
}

TEST_F(JointCodes, SelectedColumnsAndMembersNamedByTheirNumbersInTheWhole)
{
    cols.square(3000, 3000, 600);
    cols.square(9000, 3000, 600);
    const std::vector<int> columnNumbers{7, 512};
    find({3300, 2800, 8700, 2800, 3300, 2700, 8680, 2500, 3300, 2900, 8700, 3000}, columnNumbers);
    EXPECT_EQ(start, QStringLiteral("C1Eg*7"));
    EXPECT_EQ(end, QStringLiteral("C2On*512"));

    cols = Columns();
    members.add({1000, 5100, 0, 9000, 5100}, {1000, 5000, 0, 9000, 5000}, {1000, 5200, 0, 9000, 5200});
    members.add({12000, 1000, 0, 12000, 9000}, {12100, 1000, 0, 12100, 9000}, {11900, 1000, 0, 11900, 9000});
    const std::vector<int> memberNumbers{40, 1203};
    find({4000, 5000, 11900, 3000, 4100, 4000, 11800, 3100, 3900, 4000, 11800, 2900}, {}, memberNumbers);
    EXPECT_EQ(start, QStringLiteral("W1On*40"));
    EXPECT_EQ(end, QStringLiteral("W2On*1203"));
}

class EndCut : public geomtest::GeomView {
protected:
    Columns cols;
    QString start, end;
    // The codes stay in the fixture between calls, so a test can hand in a filled one; an end that
    // has a code is left alone.
    void cut(LineArc& c, LineArc& a, LineArc& b)
    {
        MemberPiece m{c, a, b};
        qrt95::JointCodes codes{start, end};
        Wall_EndCut(m, codes, {cols.n, cols.kind, cols.counts, cols.X1, cols.Y1, cols.X2, cols.Y2}, cols.cx, cols.cy);
        c = m.centre;
        a = m.sideA;
        b = m.sideB;
        start = codes.start;
        end = codes.end;
    }
};

TEST_F(EndCut, SquareApproachIsCutAtTheColumnCircle)
{
    cols.square(5000, 5000, 500, 1);
    LineArc c{4750, 5000, 0, 1000, 5000}, a{4750, 5100, 0, 1000, 5100}, b{4750, 4900, 0, 1000, 4900};
    cut(c, a, b);
    EXPECT_EQ(start, QStringLiteral("ScEN*1"));
    EXPECT_EQ(end, QString());
    // The 500 square has a circle of radius 250. Side A runs 100 off the centre and meets it at
    // 5000 - 229.13 = 4770.87, past the face at 4750, while the centre line meets it at 4750 and
    // does not move.
    const float inset = 5000 - std::sqrt(250.0f * 250 - 100 * 100);
    EXPECT_NEAR(c.x1, 4750, 1e-2);
    EXPECT_NEAR(c.y1, 5000, 1e-2);
    EXPECT_NEAR(a.x1, inset, 1e-2);
    EXPECT_NEAR(a.y1, 5100, 1e-2);
    EXPECT_NEAR(b.x1, inset, 1e-2);
    EXPECT_FLOAT_EQ(c.x2, 1000);
    EXPECT_FLOAT_EQ(a.x2, 1000);
}

TEST_F(EndCut, BothEndsAreCutOneAfterTheOther)
{
    cols.square(1000, 5000, 500, 1);
    cols.square(9000, 5000, 600, 2);
    LineArc c{1250, 5000, 0, 8700, 5000}, a{1250, 5100, 0, 8700, 5100}, b{1250, 4900, 0, 8700, 4900};
    cut(c, a, b);
    EXPECT_EQ(start, QStringLiteral("ScEN*1"));
    EXPECT_EQ(end, QStringLiteral("EcEN*2"));
    // Each end uses its own column's radius: 1000 + 229.13 = 1229.13 with 250, and 9000 - 282.84 =
    // 8717.16 with 300.
    EXPECT_NEAR(a.x1, 1000 + std::sqrt(250.0f * 250 - 100 * 100), 1e-2);
    EXPECT_NEAR(a.x2, 9000 - std::sqrt(300.0f * 300 - 100 * 100), 1e-2);
}

TEST_F(EndCut, CodeWithoutCutAndFilledCodesKept)
{
    cols.square(5000, 5000, 500, 1);
    // The centre line passes the column centre farther than the circle's radius.
    LineArc c{4700, 5300, 0, 1000, 5300}, a{4700, 5400, 0, 1000, 5400}, b{4700, 5200, 0, 1000, 5200};
    // The line runs 300 off the centre against a radius of 250, so they never meet; the code is
    // still written, but the ends stay.
    const LineArc c0 = c;
    cut(c, a, b);
    EXPECT_EQ(start, QStringLiteral("ScEN*1"));
    EXPECT_FLOAT_EQ(c.x1, c0.x1);
    EXPECT_FLOAT_EQ(a.x1, 4700);

    // A code already found is neither replaced nor cut; a kind-0 column is no cut column.
    start = QStringLiteral("C1Eg*3");
    LineArc c2{4750, 5000, 0, 1000, 5000}, a2{4750, 5100, 0, 1000, 5100}, b2{4750, 4900, 0, 1000, 4900};
    cut(c2, a2, b2);
    EXPECT_EQ(start, QStringLiteral("C1Eg*3"));
    EXPECT_FLOAT_EQ(a2.x1, 4750);
    cols.kind(1) = 0;
    start.clear();
    cut(c2, a2, b2);
    EXPECT_EQ(start, QString());
}

TEST(JointCodeKind, TextBeforeTheFirstAsterisk)
{
    // What follows the asterisk is dropped whole, number and trailing text alike; a text without
    // one comes back unchanged.
    EXPECT_EQ(JointCode_Kind(QStringLiteral("C1Eg*12ANC")), QStringLiteral("C1Eg"));
    EXPECT_EQ(JointCode_Kind(QStringLiteral("W2On")), QStringLiteral("W2On"));
    EXPECT_EQ(JointCode_Kind(QString()), QString());
    EXPECT_EQ(JointCode_Kind(QStringLiteral("*5")), QString());
}

} // namespace
