// The boxes the builder uses to pass over far columns and walls: never far for values that are
// not finite, arcs by their whole circle, and never so tight that a joint code is lost.
#include "wall_test_fixture.h"

#include "plan/wall/model/wall_index.h"
#include "shared/model/elements/joint_codes.h"
#include "shared/model/elements/wall_edges.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <random>

namespace plan {
namespace {

using namespace walltest;

// Ordinary comparisons with this value are false, so a box test has to be arranged so that a
// failed comparison does not count as far.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// An element with R = 0 is a line from (x1, y1) to (x2, y2). Otherwise (x1, y1) is the centre of
// an arc, x2 its start angle and y2 its sweep.
struct NearCase {
    const char* name;
    LineArc element;
    float x, y;
    bool near;
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

class WallBoxNear : public ::testing::TestWithParam<NearCase> {};

TEST_P(WallBoxNear, PointAgainstTheElementBox)
{
    const NearCase& c = GetParam();
    EXPECT_EQ(WallNearBox::of(c.element).near(c.x, c.y, 50), c.near);
}

// Near is the harmless answer, since the element is then merely looked at; a wrong far would lose
// a crossing or a joint code. That is why a quarter arc of radius 500 counts as near at (-520,
// -520): the box covers the full circle, from -500 to 500 on both axes, and the margin takes it to
// 550.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallBoxNear,
    ::testing::Values(NearCase{"on a line", {0, 0, 0, 1000, 0}, 500, 0, true},
                      NearCase{"line drawn backwards", {1000, 500, 0, 0, 0}, 200, 300, true},
                      NearCase{"just within the margin", {0, 0, 0, 1000, 0}, 1049, 49, true},
                      NearCase{"beyond the margin", {0, 0, 0, 1000, 0}, 1051, 0, false},
                      NearCase{"arc: the far side of its circle", {0, 0, 500, 0, 90}, -520, -520, true},
                      NearCase{"arc: beyond its circle", {0, 0, 500, 0, 90}, 0, -600, false},
                      NearCase{"negative radius: its circle", {0, 0, -500, 0, 0}, 0, -520, true},
                      NearCase{"point not a number", {0, 0, 0, 1000, 0}, kNaN, 0, true},
                      NearCase{"element not a number", {kNaN, 0, 0, 1000, 0}, 90000, 90000, true},
                      NearCase{"endless element", {0, 0, 0, std::numeric_limits<float>::infinity(), 0}, -90000,
                               90000, true}));

TEST(WallNearBox, BoxesMeetWithinTheMargin)
{
    const WallNearBox a = WallNearBox::of({0, 0, 0, 1000, 1000});
    // The gap is 40 on both axes, within the margin of 50. In the next check the y ranges overlap,
    // but a gap of 60 in x alone is enough for far.
    EXPECT_TRUE(a.near(WallNearBox::of({1040, 1040, 0, 3000, 3000}), 50));
    EXPECT_FALSE(a.near(WallNearBox::of({1060, 0, 0, 3000, 0}), 50));
    EXPECT_TRUE(a.near(WallNearBox::everything(), 50));
    // A box made without an element holds nothing and is near to nothing, the opposite of
    // everything().
    EXPECT_FALSE(a.near(WallNearBox(), 50));
}

// The side lines' start ends 19.5 mm off the corners of the column they leave: the corner
// codes still find it, far outside its box.
TEST(WallFloorIndex, CornerCodesJustOffTheColumn)
{
    setPlanScale();
    WallFloor f;
    // The far column comes first, so the one met is number 2. Passing over column 1 must not shift
    // the number in the joint code.
    addSquare(f, "C1", 30000, 30000);
    addSquare(f, "C1", 10000, 10000);
    ASSERT_TRUE(Wall_Add(f, 200, QString(), {10319.5f, 10000, 0, 15000, 10000},
                         {10319.5f, 10319.5f, 0, 15000, 10319.5f}, {10319.5f, 9680.5f, 0, 15000, 9680.5f}));
    EXPECT_EQ(f.wall(1).WallJointS, QStringLiteral("C1Eg*2"));
}

// Lines and points about the corners and faces of columns of several shapes and turns, some on
// them, some just off, some far: what the near columns give is what all columns give.
class NearColumnsMatchAllColumns : public ::testing::Test {
protected:
    WallFloor f;
    // A fixed seed draws the same points on every run, so a reported case can be repeated.
    std::mt19937 rng{20261217};
    std::vector<std::pair<float, float>> corners;

    void SetUp() override
    {
        setPlanScale();
        addSquare(f, "C1", 10000, 10000);
        addSquare(f, "C2", 14000, 10000, 450);
        addSquare(f, "HC1", 12000, 10000, 150);
        addSquare(f, "P1", 10000, 16000, 350, 1);
        f.columns.add(QStringLiteral("C3"), 0, 14000, 16000,
                      {{14000, 15580, 0, 14420, 16000}, {14420, 16000, 0, 14000, 16420},
                       {14000, 16420, 0, 13580, 16000}, {13580, 16000, 0, 14000, 15580}});
        // The columns must be placed before this loop, because it collects the start point of each
        // of their edges and point() draws from that list alone.
        const auto& c = f.columns.c;
        for (int i = 1; i <= f.columns.count; ++i)
            for (int e = 1; e <= c.EdgeCount(i); ++e)
                corners.push_back({c.X1(i, e), c.Y1(i, e)});
    }

    // A corner, a face middle or a far point, moved by one of the distances the tests turn on.
    std::pair<float, float> point()
    {
        // From lying exactly on the spot, through distances just off it, to 49, just inside the 50
        // margin used in the box tests above, and on to 5000, far away.
        const float offs[] = {0, 0.1f, 1.4f, 19.5f, 20.5f, 49, 300, 5000};
        auto [x, y] = corners[rng() % corners.size()];
        // About one draw in three takes the middle between two corners. Neighbouring corners of
        // one column give the middle of a face, corners of different columns a point between them.
        if (rng() % 3 == 0) {
            const auto [x2, y2] = corners[rng() % corners.size()];
            x = (x + x2) / 2;
            y = (y + y2) / 2;
        }
        const float d = offs[rng() % std::size(offs)];
        const int dir = int(rng() % 8);
        // Directions 0, 3 and 6 move along y only, 1, 4 and 7 along x only, and 2 and 5
        // diagonally: 2 gives (-d, d) and 5 gives (d, -d).
        const float dx = dir % 3 == 0 ? 0 : (dir % 2 ? d : -d), dy = dir % 3 == 1 ? 0 : (dir < 4 ? d : -d);
        return {x + dx, y + dy};
    }
};

TEST_F(NearColumnsMatchAllColumns, Crossings)
{
    const auto& c = f.columns.c;
    for (int n = 0; n < 400; ++n) {
        const auto [x1, y1] = point();
        const auto [x2, y2] = point();
        const LineArc line{x1, y1, 0, x2, y2};
        vb::Array1<float> X(2 * 64 * f.columns.count + 1), Y(X.UBound());
        int16_t count = 0;
        // The reference result: this search goes through every column.
        qrt95::Column_CrossPts_Collect(qrt95::ColumnCrossFor::Wall, line, f.columns.count, c.Name, 1, c.EdgeCount, c.X1,
                                       c.Y1, c.X2, c.Y2, count, X, Y);
        std::vector<float> xs, ys;
        WallFloorIndex(f).columnCrossings(qrt95::ColumnCrossFor::Wall, line, xs, ys);
        SCOPED_TRACE(testing::Message() << x1 << "," << y1 << " - " << x2 << "," << y2);
        // Compared without a tolerance and in order, since leaving out far columns must change
        // neither the values nor their sequence.
        EXPECT_EQ(xs, std::vector<float>(X.begin(), X.begin() + count));
        EXPECT_EQ(ys, std::vector<float>(Y.begin(), Y.begin() + count));
    }
}

TEST_F(NearColumnsMatchAllColumns, JointCodes)
{
    const auto& c = f.columns.c;
    // One index serves all 400 draws, so edge counts left over from an earlier draw would show up
    // as a difference.
    WallFloorIndex index(f);
    const std::vector<qrt95::MemberPiece> none(1);
    for (int n = 0; n < 400; ++n) {
        std::pair<float, float> p[6];
        for (auto& q : p)
            q = point();
        QString fullS, fullE, nearS, nearE;
        // Both searches get the same member and the same edge coordinates. Only the column count
        // and the edge counts differ, so a different code can come only from the choice of
        // columns.
        const auto codes = [&](int16_t count, const vb::Array1<int16_t>& edgeCount, QString& s, QString& e) {
            const qrt95::MemberPiece m{{p[0].first, p[0].second, 0, p[1].first, p[1].second},
                                       {p[2].first, p[2].second, 0, p[3].first, p[3].second},
                                       {p[4].first, p[4].second, 0, p[5].first, p[5].second}};
            const qrt95::JointCodes j =
                qrt95::Joint_Codes_Find(m, {count, c.EnFlag, edgeCount, c.X1, c.Y1, c.X2, c.Y2}, 0, none);
            s = j.start;
            e = j.end;
        };
        codes(f.columns.count, c.EdgeCount, fullS, fullE);
        // The columns are chosen by the ends of the two side lines, p[2] to p[5]. The centre
        // line's ends are not given, so codes that needed a column near those alone would differ
        // here.
        const vb::Array1<int16_t>& near = index.edgeCountsNear({{p[2].first, p[2].second}, {p[3].first, p[3].second},
                                                                  {p[4].first, p[4].second}, {p[5].first, p[5].second}});
        // The shorter search stops at the last near column and asks for it only after the choice
        // above. Columns keep their own numbers, which the codes contain.
        codes(index.lastNearColumn(), near, nearS, nearE);
        EXPECT_EQ(nearS, fullS) << n;
        EXPECT_EQ(nearE, fullE) << n;
    }
}

} // namespace
} // namespace plan
