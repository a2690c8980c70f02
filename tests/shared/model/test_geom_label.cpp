// Where a name goes so that it covers nothing: the side of its element and the offset that clears
// the texts there.
#include "shared/model/geom/geom_label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace geom_label_test {

using namespace qrt95;

TEST(GeomLabel, NamesGoUpRightOrOutwards)
{
    const struct {
        const char* what;
        LineArc e;
        double nx, ny;
    } cases[] = {
        {"line to the right", {0, 0, 0, 1000, 0}, 0, 1},
        {"line to the left", {1000, 0, 0, 0, 0}, 0, 1},
        {"upright line downwards", {0, 1000, 0, 0, 100}, 1, 0},
        {"upright line upwards", {0, 0, 0, 0, 1000}, 1, 0},
        {"slanted", {0, 0, 0, 1000, -1000}, 0.70710678, 0.70710678},
        {"arc from 0 through 90", {500, 500, 1000, 0, 90}, 0.70710678, 0.70710678},
        {"arc from 180 through 90", {0, 0, 1000, 180, 90}, -0.70710678, -0.70710678},
        {"a point", {5, 5, 0, 0, 0}, 0, 1},
    };
    for (const auto& c : cases) {
        const PlanPointD n = Element_LabelNormal(c.e);
        EXPECT_NEAR(n.x, c.nx, 1e-6) << c.what;
        EXPECT_NEAR(n.y, c.ny, 1e-6) << c.what;
    }
}

// A 400 × 200 box at the origin moving upwards: past every box in its way, in any order, never
// back below `from`, and not at all for boxes beside its path or only touching it.
TEST(GeomLabel, OffsetClearsEveryBoxInTheWay)
{
    const PlanPointD up{0, 1}, slant{0.6, 0.8};
    const struct {
        const char* what;
        PlanPointD n;
        double from;
        std::vector<LabelBox> keep;
        double offset;
    } cases[] = {
        {"nothing in the way", up, 0, {}, 0},
        {"from kept", up, 150, {}, 150},
        {"one label on the middle", up, 0, {{0, 0, 300, 300}}, 250},
        {"two stacked, the upper first", up, 0, {{0, 400, 300, 300}, {0, 0, 300, 300}}, 650},
        {"beside the path", up, 0, {{400, 0, 300, 300}}, 0},
        {"only touching", up, 0, {{0, 250, 300, 300}}, 0},
        {"below the start", up, 100, {{0, -300, 300, 300}}, 100},
        // Along a slant the box leaves sideways first: x clears at (350 - 0) / 0.6.
        {"slanted", slant, 0, {{0, 0, 300, 1000}}, 350 / 0.6},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Label_ClearOffset({0, 0}, c.n, 400, 200, c.from, c.keep), c.offset, 1e-3) << c.what;
}

// A 400 × 200 box beside a wall along x from 0 to 4000 (its band 50 either side, a gap of 50):
// just above its middle where nothing is in the way; below it where a line runs just above; along
// it, just clear of a label and of lines crossing both sides at the middle, never past the wall's
// ends; in a gap narrower than half the box between two lines across, and between a label and a
// line; beside the middle of a wall shorter than the box; none where every place is crossed or
// taken; further out, up to the box's height, where every place just past the gap is taken, but
// never across a line (the lines above and below).
// The place found at (x, y), or none where x is no number.
void expectPlace(const std::optional<PlanPointD>& at, double x, double y, const char* what)
{
    if (std::isnan(x)) {
        EXPECT_FALSE(at.has_value()) << what;
        return;
    }
    ASSERT_TRUE(at.has_value()) << what;
    EXPECT_NEAR(at->x, x, 1e-3) << what;
    EXPECT_NEAR(at->y, y, 1e-3) << what;
}

TEST(GeomLabel, BesideSpotKeepsClearOfLinesAndLabels)
{
    const LineArc wall{0, 0, 0, 4000, 0}, shortWall{0, 0, 0, 300, 0};
    const QLineF above{0, 250, 4000, 250}, below{0, -250, 4000, -250}, below2{0, -300, 4000, -300};
    const QLineF across{2000, -1000, 2000, 1000}, acrossShort{150, -1000, 150, 1000};
    // Lines across both sides every 450 (the box's width with the gap) from `from` up to `to`:
    // every place between them is crossed.
    const auto acrossEvery = [](std::vector<QLineF> l, double from, double to) {
        for (double x = from; x <= to; x += 450)
            l.emplace_back(x, -1000, x, 1000);
        return l;
    };
    // Crossed everywhere but for places 60 wide just right of the middle's line (from 2225 on)
    // or just right of the label on it (from 2350 on): narrower than the steps of half the box.
    const std::vector<QLineF> narrow = acrossEvery(acrossEvery({}, 200, 2000), 2510, 4300);
    const std::vector<QLineF> narrowByLabel = acrossEvery(acrossEvery({}, 200, 1650), 2635, 4300);
    const double kNone = std::numeric_limits<double>::quiet_NaN();   // no place found
    const struct {
        const char* what;
        LineArc e;
        std::vector<LabelBox> keep;
        std::vector<QLineF> lines;
        double x, y;
    } cases[] = {
        {"nothing in the way", wall, {}, {}, 2000, 200},
        {"a line just above", wall, {}, {above}, 2000, -200},
        {"a line across the middle", wall, {}, {across}, 2225, 200},
        {"a label on the middle", wall, {{2000, 0, 300, 300}}, {}, 2350, 200},
        {"a gap of 60 between lines across", wall, {}, narrow, 2225, 200},
        {"a gap of 60 between a label and a line", wall, {{2000, 0, 300, 300}}, narrowByLabel, 2350, 200},
        {"crossed everywhere: none", wall, {}, {above, below, below2}, kNone, kNone},
        // A label along the whole wall reaching 260 out either side: the first offset past it, a
        // quarter of the gap at a time out from the gap past the band.
        {"taken just past the gap all along: further out", wall, {{2000, 0, 4800, 520}}, {}, 2000, 362.5},
        {"taken up to the last place within the ends: none", wall, {{2000, 0, 3400, 1000}}, {}, kNone, kNone},
        {"taken but for the last place within the ends", wall, {{2000, 0, 3200, 1000}}, {}, 3800, 200},
        {"a wall shorter than the box", shortWall, {}, {}, 150, 200},
        {"a wall shorter than the box crossed at its middle: none", shortWall, {}, {acrossShort}, kNone, kNone},
    };
    for (const auto& c : cases) {
        expectPlace(Label_BesideClear(c.e, 50, 400, 200, 50, c.keep, PlanLineIndex(c.lines)), c.x, c.y, c.what);
    }
}

// A 400 × 200 box beside a wall along x from 0 to 4000 (band 50, gap 50), other walls given:
// it stands no nearer to another wall than to its own (a hundredth of the gap kept), and where
// every place just past the gap is taken it comes in to half the gap past the band. Where no place
// is found because of what takes every offset at once, Label_BesideNone says so; it never says so
// where a place is found.
TEST(GeomLabel, BesideStandsNearerItsOwnWallAndComesInWhereItMust)
{
    const LineArc wall{0, 0, 0, 4000, 0};
    const QLineF above300{0, 300, 4000, 300}, below300{0, -300, 4000, -300}, above600{0, 600, 4000, 600};
    const QLineF across{2000, -1000, 2000, 1000};
    const std::vector<QLineF> near{{0, 310, 4000, 310}, {0, -310, 4000, -310}};
    const double kNone = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::vector<LabelBox> keep;
        std::vector<QLineF> lines, walls;
        double x, y;
        bool none;   // what Label_BesideNone says
    } cases[] = {
        {"a wall 600 above", {}, {}, {above600}, 2000, 200, false},
        {"walls 300 above and below: nearer them everywhere", {}, {}, {above300, below300}, kNone, kNone, true},
        {"a wall across the middle", {}, {}, {across}, 2200.5, 200, false},
        {"lines 310 above and below: in to half the gap", {}, near, {}, 2000, 175, false},
        {"a label over the whole way", {{2000, 0, 3400, 1000}}, {}, {}, kNone, kNone, true},
        {"a label on the middle", {{2000, 0, 300, 300}}, {}, {}, 2350, 200, false},
    };
    for (const auto& c : cases) {
        expectPlace(Label_BesideClear(wall, 50, 400, 200, 50, c.keep, PlanLineIndex(c.lines), c.walls), c.x, c.y, c.what);
        EXPECT_EQ(Label_BesideNone(wall, 50, 400, 200, 50, c.keep, PlanLineIndex(c.lines), c.walls), c.none) << c.what;
    }
}

// A 400 × 200 box on a wall along x from 0 to 4000 itself: its own faces 50 either side do not
// count; clear of a label on its middle and of another wall's line across it; none on an arc.
TEST(GeomLabel, OnElementCountsOnlyOtherLines)
{
    const LineArc wall{0, 0, 0, 4000, 0};
    const std::vector<QLineF> faces{{0, -50, 4000, -50}, {0, 50, 4000, 50}, {0, -50, 0, 50}, {4000, -50, 4000, 50}};
    std::vector<QLineF> crossed = faces;
    crossed.emplace_back(2400, -1000, 2400, 1000);
    const std::vector<LabelBox> label{{2000, 0, 300, 300}};
    const std::optional<PlanPointD> own = Label_OnElementClear(wall, 50, 400, 200, 50, {}, PlanLineIndex(faces));
    ASSERT_TRUE(own.has_value());
    EXPECT_NEAR(own->x, 2000, 1e-3);
    EXPECT_NEAR(own->y, 0, 1e-3);
    const std::optional<PlanPointD> past = Label_OnElementClear(wall, 50, 400, 200, 50, label, PlanLineIndex(crossed));
    ASSERT_TRUE(past.has_value());
    EXPECT_NEAR(past->x, 2000 - 350, 1e-3) << "left of the label: right of it the line across takes the places to 2625";
    EXPECT_NEAR(past->y, 0, 1e-3);
    const std::vector<LabelBox> whole{{2000, 0, 4000, 300}};
    EXPECT_FALSE(Label_OnElementClear(wall, 50, 400, 200, 50, whole, PlanLineIndex(faces)).has_value());
    EXPECT_FALSE(Label_OnElementClear({0, 0, 1000, 0, 90}, 50, 400, 200, 50, {}, PlanLineIndex()).has_value());
}

// The index finds the lines near a place as a look at every line does: short pieces, lines across
// the whole plan, level and upright ones, lines on a single point; places inside, at the edge and
// beside it.
TEST(GeomLabel, LineIndexFindsWhatALookAtEveryLineFinds)
{
    std::vector<QLineF> lines;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j)
            lines.emplace_back(i * 250.0, j * 250.0, i * 250.0 + 120 * ((i + j) % 3), j * 250.0 + 90 * ((i * j) % 2));
    lines.emplace_back(0, 0, 10000, 10000);
    lines.emplace_back(0, 5000, 10000, 5000);
    lines.emplace_back(7000, -100, 7000, 10100);
    lines.emplace_back(3000, 3000, 3000, 3000);
    const PlanLineIndex index(lines);
    for (const QRectF& r : {QRectF(2990, 2990, 20, 20), QRectF(4800, 4900, 600, 300), QRectF(-500, -500, 600, 600),
                            QRectF(9900, 9900, 500, 500), QRectF(20000, 20000, 10, 10), QRectF(6990, 8000, 5, 5)}) {
        size_t want = 0;
        for (const QLineF& l : lines)
            want += QRectF(l.p1(), l.p2()).normalized().adjusted(-1e-6, -1e-6, 1e-6, 1e-6).intersects(r) ? 1 : 0;
        EXPECT_EQ(index.near(r).size(), want) << r.x() << ", " << r.y();
    }
}

// Whether a line crosses a box the index answers as a look at every line does: on lines crowded
// level and upright a few millimetres apart, slanting lines across the whole plan and lines on a
// single point, for boxes along them, at the plan's edge, beside it, thin and of no size.
TEST(GeomLabel, LineIndexCrossesAsALookAtEveryLine)
{
    std::vector<QLineF> lines;
    for (int j = 0; j < 60; ++j)
        lines.emplace_back(1000, 1000 + 120 * j, 7000, 1000 + 120 * j);
    for (int i = 0; i < 60; ++i)
        lines.emplace_back(1300 + 27 * i, 900, 1300 + 27 * i, 8300);
    lines.emplace_back(0, 0, 10000, 10000);
    lines.emplace_back(10000, 0, 0, 9000);
    lines.emplace_back(9000, 9000, 9000, 9000);
    lines.emplace_back(9500, 200, 9800, 250);
    const PlanLineIndex index(lines);
    int crossed = 0, clear = 0;
    // A line counts where its bounding box meets the box as the index's near() takes it.
    const auto expectAsEveryLine = [&](const LabelBox& b) {
        const QRectF r(b.x - b.w / 2, b.y - b.h / 2, b.w, b.h);
        bool want = false, nearBy = false;
        for (const QLineF& l : lines)
            want = want || (QRectF(l.p1(), l.p2()).normalized().adjusted(-1e-6, -1e-6, 1e-6, 1e-6).intersects(r) &&
                            LabelBox_Crossed(b, l));
        for (const QLineF& l : index.near(r))
            nearBy = nearBy || LabelBox_Crossed(b, l);
        EXPECT_EQ(index.crosses(b), want) << b.x << ", " << b.y << " " << b.w << " × " << b.h;
        EXPECT_EQ(nearBy, want) << b.x << ", " << b.y << " " << b.w << " × " << b.h;
        (want ? crossed : clear) += 1;
    };
    for (double x = -400; x <= 10400; x += 93)
        for (double y = -400; y <= 10400; y += 71)
            for (const auto& [w, h] : {std::pair{400.0, 150.0}, {20.0, 20.0}, {3000.0, 10.0}, {0.0, 0.0}})
                expectAsEveryLine({x, y, w, h});
    for (const LabelBox& b : {LabelBox{9000, 9000, 2, 2}, LabelBox{9000, 9001.5, 2, 2}, LabelBox{1300, 5000, 0, 50},
                              LabelBox{4000, 1000, 10, 0}, LabelBox{-1e6, -1e6, 1, 1}})
        expectAsEveryLine(b);
    EXPECT_GT(crossed, 0);
    EXPECT_GT(clear, 0);
    EXPECT_FALSE(PlanLineIndex().crosses({0, 0, 1e9, 1e9}));
}

// A box as long as its wall, with a gap below 0 that brings its middle onto the wall and a margin
// below 0 (a hundredth of the gap kept, -0.1): two short walls 0.05 to either side of the middle
// take it at every offset tried, as they do with a margin above 0, so no place is found.
TEST(GeomLabel, BesideKeepsAMarginBelowZeroAsItsSize)
{
    const LineArc wall{0, 0, 0, 100, 0};
    const std::vector<QLineF> walls{{49.99, 0.05, 50.01, 0.05}, {49.99, -0.05, 50.01, -0.05}};
    for (const double nearerBy : {-10.0, 10.0})
        EXPECT_FALSE(Label_BesideClear(wall, 0, 100, 10, -10, {}, PlanLineIndex(), walls, nearerBy)) << nearerBy;
}

} // namespace geom_label_test
