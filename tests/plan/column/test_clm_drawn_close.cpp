/*
 * Checks the way from grid lines to a column part: a grid line is offset into a temporary line,
 * temporary lines are closed into parts, and overlapping parts are composed into one wall column.
 * ClmKari_Close either builds parts on the floor, refuses with messages, or hands back crossings
 * for the vertices to be picked by hand with ClmVertex_Click. The helpers build temporary lines
 * through the same ClmKari_Offset that the first test checks, so a failure there can upset the
 * later tests as well.
 */
#include "clm_test_fixture.h"

#include "plan/column/clm_close.h"
#include "plan/column/clm_compose.h"
#include "plan/column/clm_drawn.h"

#include <cmath>

using namespace plan;
using namespace clmtest;
using qrt95::LineArc;

namespace {

// Long grid lines.
LineArc vertical(float x) { return LineArc{x, 1000, 0, x, 80000}; }
// The third value is the radius, and 0 makes the line straight.
LineArc horizontal(float y) { return LineArc{1000, y, 0, 80000, y}; }

// A temporary line offset from the grid line towards the side point.
ClmKariLine kari(const LineArc& moto, float sx, float sy, float d)
{
    // The grid line is kept in moto beside the offset line, since closing groups temporary lines
    // by the grid crossing they come from.
    ClmKariLine k;
    k.moto = moto;
    EXPECT_TRUE(ClmKari_Offset(moto, sx, sy, d, k.line));
    return k;
}

// Two lines each side of a vertical and a horizontal grid line through (cx, cy).
std::vector<ClmKariLine> box(float cx, float cy, float w, float h)
{
    // The side points lie just 1 mm off the grid line because they only choose the side; the
    // distance alone sets the position. A width of 600 about x 10000 gives lines at 9700 and
    // 10300.
    return {kari(vertical(cx), cx - 1, cy, w / 2), kari(vertical(cx), cx + 1, cy, w / 2),
            kari(horizontal(cy), cx, cy - 1, h / 2), kari(horizontal(cy), cx, cy + 1, h / 2)};
}

std::vector<std::pair<float, float>> corners(const ColumnPartRec& p)
{
    // Start points are enough, because in a closed outline each edge starts where the one before
    // it ends.
    std::vector<std::pair<float, float>> v;
    for (const ClmEdge& e : p.Edges)
        v.emplace_back(e.e.x1, e.e.y1);
    return v;
}

} // namespace

TEST_F(ClmTest, TemporaryLineOffsets)
{
    struct Case {
        const char* label;
        // For an arc the first two values are the centre, then come the radius, the start angle
        // and the sweep, both in degrees. An offset arc becomes a half circle centred on the
        // direction of the side point: a side at 180 degrees gives start 90 and sweep 180, and one
        // at 90 degrees gives start 0 and sweep 180.
        LineArc moto;
        float sx, sy, d;
        // False where no line can result: a side point exactly on an arc names no side, and an
        // inner offset of 3000 from radius 3000 leaves radius 0. A side point on a straight line
        // is accepted and gives the grid line back, whatever the distance.
        bool ok;
        LineArc expected;
    } cases[] = {
        {"straight, side above", LineArc{1000, 5000, 0, 9000, 5000}, 3000, 7000, 1200, true,
         LineArc{1000, 6200, 0, 9000, 6200}},
        {"straight, side left of a vertical", LineArc{5000, 1000, 0, 5000, 9000}, 2000, 3000, 300, true,
         LineArc{4700, 1000, 0, 4700, 9000}},
        {"distance 0 lies on the grid line", LineArc{1000, 5000, 0, 9000, 5000}, 3000, 7000, 0, true,
         LineArc{1000, 5000, 0, 9000, 5000}},
        {"side point on the line itself", LineArc{1000, 5000, 0, 9000, 5000}, 3000, 5000, 900, true,
         LineArc{1000, 5000, 0, 9000, 5000}},
        {"arc, side outside: R + d facing it", LineArc{10000, 10000, 3000, 0, 90}, 10000, 15000, 500, true,
         LineArc{10000, 10000, 3500, 0, 180}},
        {"arc, side inside: R - d", LineArc{10000, 10000, 3000, 0, 90}, 9000, 10000, 500, true,
         LineArc{10000, 10000, 2500, 90, 180}},
        {"arc, side on the arc", LineArc{10000, 10000, 3000, 0, 90}, 13000, 10000, 500, false, {}},
        {"arc, inner offset reaches the centre", LineArc{10000, 10000, 3000, 0, 90}, 10500, 10000, 3000, false, {}},
        {"line without length", LineArc{1000, 1000, 0, 1000, 1000}, 2000, 2000, 100, false, {}},
    };
    for (const Case& c : cases) {
        LineArc out;
        ASSERT_EQ(ClmKari_Offset(c.moto, c.sx, c.sy, c.d, out), c.ok) << c.label;
        // The result of a refused offset has no expected value.
        if (!c.ok)
            continue;
        EXPECT_NEAR(out.x1, c.expected.x1, 0.01) << c.label;
        EXPECT_NEAR(out.y1, c.expected.y1, 0.01) << c.label;
        EXPECT_NEAR(out.R, c.expected.R, 0.01) << c.label;
        EXPECT_NEAR(out.x2, c.expected.x2, 0.01) << c.label;
        EXPECT_NEAR(out.y2, c.expected.y2, 0.01) << c.label;
    }
}

TEST_F(ClmTest, TemporaryLinesOfferTheDistanceOfTheLineTwoBeforeAndRefuseDuplicates)
{
    ClmKariSet set;
    // With no lines yet there is no earlier distance to offer.
    EXPECT_TRUE(set.offered().isEmpty());
    set.add(kari(vertical(10000), 9000, 10000, 600), QStringLiteral("600"));
    set.add(kari(horizontal(10000), 10000, 9000, 250), QStringLiteral("250"));
    EXPECT_EQ(set.offered(), QStringLiteral("600"));   // line 3 is offered line 1's distance
    set.add(kari(vertical(10000), 11000, 10000, 600), QStringLiteral("600"));
    EXPECT_EQ(set.offered(), QStringLiteral("250"));
    // The same line again (reversed ends count the same).
    EXPECT_TRUE(set.holds(LineArc{9400, 80000, 0, 9400, 1000}));
    // The first line stands at 10000 - 600 = 9400, and 1 mm beside it is already another line.
    EXPECT_FALSE(set.holds(LineArc{9401, 1000, 0, 9401, 80000}));
    // holds asks for the whole line, whereas overlaps is satisfied by a stretch of it, here y 5000
    // to 6000.
    EXPECT_TRUE(set.overlaps(LineArc{9400, 5000, 0, 9400, 6000}));
    // The grid line itself is not among the temporary lines, so it does not count as covered.
    EXPECT_FALSE(set.overlaps(vertical(10000)));
}

TEST_F(ClmTest, FourTemporaryLinesOfOneCrossingCloseIntoOnePart)
{
    ClmFloorData f;
    const ClmCloseOutcome r = ClmKari_Close(f, box(10000, 10000, 600, 600), 10300, 10300);
    ASSERT_EQ(r.mode, ClmCloseMode::Built);
    ASSERT_EQ(r.newParts, std::vector<int>{1});
    EXPECT_TRUE(r.messages.empty());
    const ColumnPartRec& p = f.part(1);
    EXPECT_EQ(p.TogoFlag, 0);
    EXPECT_EQ(p.EnFlag, 0);
    // Ordered by angle about the middle, starting at the smallest.
    const std::vector<std::pair<float, float>> expected = {
        {10300, 10300}, {9700, 10300}, {9700, 9700}, {10300, 9700}};
    // The corners lie at 45, 135, 225 and 315 degrees about (10000, 10000). Whole millimetres of
    // this size are exact in a float, so plain equality works.
    EXPECT_EQ(corners(p), expected);
    EXPECT_FLOAT_EQ(r.centres[0].x, 10000);
    EXPECT_FLOAT_EQ(r.centres[0].y, 10000);
    // The outline is closed and every edge straight.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(p.Edges[k].Kind, 2);
        // Neighbouring edges must share the very same corner values, hence no tolerance; the
        // modulo ties the last edge to the first.
        EXPECT_EQ(p.Edges[k].e.x2, p.Edges[(k + 1) % 4].e.x1);
        EXPECT_EQ(p.Edges[k].e.y2, p.Edges[(k + 1) % 4].e.y1);
    }
}

TEST_F(ClmTest, ClosingCases)
{
    // Six lines from two grid crossings on one horizontal line: one part at each crossing.
    {
        ClmFloorData f;
        std::vector<ClmKariLine> lines = {kari(vertical(10000), 9000, 10000, 300), kari(vertical(10000), 11000, 10000, 300),
                                          kari(vertical(16000), 15000, 10000, 300), kari(vertical(16000), 17000, 10000, 300),
                                          kari(horizontal(10000), 12000, 9000, 300), kari(horizontal(10000), 12000, 11000, 300)};
        // The lines meet in eight points, but they are sorted by grid crossing first, so each
        // crossing sees just its own four and yields a 600 square. The centres run parallel to
        // newParts.
        const ClmCloseOutcome r = ClmKari_Close(f, lines, 12000, 11000);
        EXPECT_EQ(r.mode, ClmCloseMode::Built);
        EXPECT_EQ(r.newParts, (std::vector<int>{1, 2}));
        EXPECT_FLOAT_EQ(r.centres[0].x, 10000);
        EXPECT_FLOAT_EQ(r.centres[1].x, 16000);
    }
    // A triangle: three crossings, nothing built, no message.
    {
        ClmFloorData f;
        const LineArc diag{1000, 1000, 0, 40000, 40000};
        std::vector<ClmKariLine> lines = {kari(vertical(10000), 11000, 10000, 300),
                                          kari(horizontal(10000), 10000, 9000, 300), kari(diag, 9000, 11000, 0)};
        // The lines x 10300, y 9700 and the undisplaced diagonal meet at (10300, 9700), (10300,
        // 10300) and (9700, 9700), one corner short of the four that a part is built from here.
        const ClmCloseOutcome r = ClmKari_Close(f, lines, 10000, 10000);
        EXPECT_TRUE(r.newParts.empty());
        EXPECT_TRUE(r.messages.empty());
        EXPECT_EQ(f.partSu(), 0);
    }
    // The size limit: 20000 wide is built, 20001 refused with the message.
    for (const auto& [w, built] : {std::pair{20000.f, true}, std::pair{20001.f, false}}) {
        ClmFloorData f;
        // Half of 20001 is 10000.5, which a float holds exactly, so the part really is 1 mm over
        // the limit and not rounded back onto it.
        const ClmCloseOutcome r = ClmKari_Close(f, box(30000, 30000, w, 600), 30000, 30000);
        EXPECT_EQ(f.partSu(), built ? 1 : 0) << w;
        if (!built) {
            ASSERT_EQ(r.messages.size(), 1u);
            EXPECT_EQ(r.messages[0].text, QStringLiteral("柱が大き過ぎます。"));
            EXPECT_EQ(r.messages[0].title, QStringLiteral("柱作図エラー"));
        }
    }
}

TEST_F(ClmTest, APartTouchingANamedColumnIsRefusedAndStopsTheClick)
{
    ClmFloorData f;
    ColumnRec c;
    c.Name = QStringLiteral("C1");
    // The column begins at x 10300, exactly where the first part ends. They share a side without
    // overlapping, and that already counts as touching.
    for (const ClmEdge& e : rectPart(10300, 9700, 10900, 10300).Edges)
        c.Edges.push_back(e.e);
    f.columns.push_back(c);
    // Two crossings: the first part touches the column, so the second is not tried either.
    std::vector<ClmKariLine> lines = {kari(vertical(10000), 9000, 10000, 300), kari(vertical(10000), 11000, 10000, 300),
                                      kari(vertical(16000), 15000, 10000, 300), kari(vertical(16000), 17000, 10000, 300),
                                      kari(horizontal(10000), 12000, 9000, 300), kari(horizontal(10000), 12000, 11000, 300)};
    const ClmCloseOutcome r = ClmKari_Close(f, lines, 12000, 11000);
    // The part at x 16000 is well clear of the column and would be built on its own; it is missing
    // because the refusal ends the whole run.
    EXPECT_EQ(f.partSu(), 0);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, QStringLiteral("すでに描いた壁柱と接触しています。この柱は作図できません。"));
    EXPECT_EQ(r.messages[0].flash.size(), 4u);
}

TEST_F(ClmTest, ManyCrossingsOfOneGridCrossingOfferTheVertexPick)
{
    ClmFloorData f;
    std::vector<ClmKariLine> lines = box(10000, 10000, 600, 600);
    // An offset of 200 at right angles to a 45 degree line shifts it by 200 × √2 = 282.8 along
    // either axis, which is where 9417.2 and 10582.8 below come from.
    lines.push_back(kari(LineArc{1000, 1000, 0, 40000, 40000}, 9000, 11000, 200));
    const ClmCloseOutcome r = ClmKari_Close(f, lines, 9000, 11000);
    ASSERT_EQ(r.mode, ClmCloseMode::VertexPick);
    // Four corners of the square plus one crossing of the diagonal with each of its four lines.
    EXPECT_EQ(r.kouten.size(), 8u);
    EXPECT_EQ(f.partSu(), 0);

    ClmVertexPick pick;
    pick.kouten = r.kouten;
    // Looks a crossing up by position, so the test does not depend on the order of the list.
    // Numbers start at 1, and 0 stands for no crossing, as ClmVertex_Click takes it.
    auto index = [&](float x, float y) {
        for (size_t k = 0; k < pick.kouten.size(); ++k)
            if (std::fabs(pick.kouten[k].x - x) < 1 && std::fabs(pick.kouten[k].y - y) < 1)
                return int(k) + 1;
        return 0;
    };
    ColumnPartRec part;
    EXPECT_EQ(ClmVertex_Click(pick, 0, part), ClmVertexStep::Ignored);    // no crossing under the click
    EXPECT_EQ(ClmVertex_Click(pick, index(9417.2f, 9700), part), ClmVertexStep::Added);
    EXPECT_EQ(ClmVertex_Click(pick, index(9700, 9700), part), ClmVertexStep::Added);
    // Three in a row on one line, and a vertex taken twice, are ignored.
    EXPECT_EQ(ClmVertex_Click(pick, index(10300, 9700), part), ClmVertexStep::Ignored);
    EXPECT_EQ(ClmVertex_Click(pick, index(9700, 9700), part), ClmVertexStep::Ignored);
    EXPECT_EQ(ClmVertex_Click(pick, index(9700, 10300), part), ClmVertexStep::Added);
    // The first again after only three is a repeated vertex, not a closing.
    EXPECT_EQ(ClmVertex_Click(pick, index(9417.2f, 9700), part), ClmVertexStep::Ignored);
    EXPECT_EQ(ClmVertex_Click(pick, index(10300, 10582.8f), part), ClmVertexStep::Added);
    // With four vertices standing, the first one again closes the outline, and only this step is
    // followed by checks of part.
    EXPECT_EQ(ClmVertex_Click(pick, index(9417.2f, 9700), part), ClmVertexStep::Closed);
    EXPECT_EQ(part.Edges.size(), 4u);
    // The last edge must run back to the first vertex.
    EXPECT_NEAR(part.Edges[3].e.x2, 9417.2, 0.1);
    EXPECT_NEAR(part.Edges[3].e.y2, 9700, 0.1);
}

TEST_F(ClmTest, ClosedPartsComposeIntoLAndTShapedWallColumns)
{
    struct Case {
        const char* label;
        // One set of four temporary lines per part, closed one after the other.
        std::vector<std::vector<ClmKariLine>> sets;
        size_t edges;
        float area;
    } cases[] = {
        // 600 × 1800 stem and 1800 × 600 foot sharing the corner square.
        {"L", {box(10000, 10600, 600, 1800), box(10600, 10000, 1800, 600)}, 6, 1.8f},
        // 600 × 2100 stem reaching 300 into a 2400 × 600 bar.
        {"T", {box(10000, 10750, 600, 2100), box(10000, 11800, 2400, 600)}, 8, 2.52f},
    };
    for (const Case& c : cases) {
        ClmFloorData f;
        // The second part overlaps the first and is still built, since the first is free; only a
        // named column causes a refusal.
        for (const std::vector<ClmKariLine>& s : c.sets)
            ClmKari_Close(f, s, 0, 0);
        ASSERT_EQ(f.partSu(), 2) << c.label;
        // Composing starts from part 1 and must take in part 2 through the overlap.
        const ClmComposeResult r = ClmParts_Compose(f, 1);
        ASSERT_EQ(r.column, 1) << c.label << " " << r.message.toStdString();
        EXPECT_EQ(f.column(1).Edges.size(), c.edges) << c.label;
        // The area is in square metres and counts the overlap once: for the L 1.08 + 1.08 - 0.36 =
        // 1.8, for the T 1.26 + 1.44 - 0.18 = 2.52.
        EXPECT_NEAR(f.column(1).Menseki, c.area, 1e-4) << c.label;
        EXPECT_EQ(f.column(1).Parts, (std::vector<int16_t>{1, 2})) << c.label;
    }
}
