/*
 * Fills floors with free parts and named columns, selects some of them by box, by click or by
 * setting the marks directly, and copies the selection through a translation or a mirror map.
 * ClmCopy_Apply either appends the copies or refuses the whole request, and the tests check both
 * its result and the floor's counts. Selection vectors are indexed from 0, while part(), column(),
 * clmSel() and partSel() count from 1. A column is marked together with its member parts, which
 * carry TogoFlag 1.
 */
#include "clm_test_fixture.h"

#include "plan/column/clm_copy.h"
#include "plan/column/clm_round.h"
#include "shared/model/geom/geom_construct.h"

#include <array>
#include <cmath>

using namespace plan;
using namespace clmtest;
using qrt95::LineArc;

namespace {

// A named column of one rectangular member part.
void addColumn(ClmFloorData& f, float x0, float y0, float x1, float y1, const QString& name = QStringLiteral("C1"))
{
    // The part has to be in the floor before the column is filled, because partSu() then gives the
    // number of that part for the member list.
    ColumnPartRec p = rectPart(x0, y0, x1, y1);
    p.TogoFlag = 1;
    f.parts.push_back(p);
    ColumnRec c;
    c.Name = name;
    c.X = (x0 + x1) / 2;
    c.Y = (y0 + y1) / 2;
    c.Menseki = (x1 - x0) * (y1 - y0) / 1e6f;
    c.Syutyo = 2 * ((x1 - x0) + (y1 - y0)) / 1000;
    // A value other than 0 lets a test see that a copy carries the field over.
    c.Yobi = 7;
    c.Parts = {int16_t(f.partSu())};
    for (const ClmEdge& e : p.Edges)
        c.Edges.push_back(e.e);
    f.columns.push_back(c);
}

// Marks free parts, member parts and columns alike. The reset comes first because it gives the
// vectors the floor's sizes; filling empty ones would mark nothing.
ClmSelection all(const ClmFloorData& f)
{
    ClmSelection s;
    s.reset(f);
    std::fill(s.part.begin(), s.part.end(), int16_t(1));
    std::fill(s.clm.begin(), s.clm.end(), int16_t(1));
    return s;
}

} // namespace

TEST_F(ClmTest, BoxSelectionTakesOnlyWholeEntries)
{
    ClmFloorData f;
    f.parts.push_back(rectPart(1000, 1000, 1600, 1600));     // free, inside
    f.parts.push_back(rectPart(5000, 1000, 5600, 1600));     // free, cut by the box
    addColumn(f, 2000, 1000, 2600, 1600);                    // inside
    addColumn(f, 4000, 1000, 4600, 1600);                    // cut by the box
    // The same box is given from either corner and must select the same. Its side x = 4300 runs
    // through the column from 4000 to 4600, so that column and its member, part 4, stay out, while
    // the column from 2000 is taken with part 3.
    for (const auto& [x1, y1, x2, y2] : {std::array<float, 4>{500, 500, 4300, 2000},
                                         std::array<float, 4>{4300, 2000, 500, 500}}) {
        ClmSelection s;
        ClmCopy_WakuHani(f, s, x1, y1, x2, y2);
        EXPECT_EQ(s.part, (std::vector<int16_t>{1, 0, 1, 0}));
        EXPECT_EQ(s.clm, (std::vector<int16_t>{1, 0}));
    }
}

TEST_F(ClmTest, ClickTogglesTheFreePartBeforeTheColumnAroundIt)
{
    ClmFloorData f;
    addColumn(f, 1000, 1000, 3000, 3000);
    f.parts.push_back(rectPart(1500, 1500, 2000, 2000));   // free part inside the column
    ClmSelection s;
    s.reset(f);
    // The point lies in the column and in free part 2. The free part answers first, and a second
    // click at the same place takes the mark off again.
    ClmToggle t = ClmCopy_TuikaSakujyo(f, s, 1700, 1700);
    EXPECT_EQ(t.part, 2);
    EXPECT_TRUE(t.selected);
    t = ClmCopy_TuikaSakujyo(f, s, 1700, 1700);
    EXPECT_EQ(t.part, 2);
    EXPECT_FALSE(t.selected);
    // This point is outside the free part, which ends at 2000, so the click reaches the column.
    t = ClmCopy_TuikaSakujyo(f, s, 2500, 2500);
    EXPECT_EQ(t.column, 1);
    EXPECT_TRUE(s.clmSel(1));
    EXPECT_TRUE(s.partSel(1));   // its member marked with it
    t = ClmCopy_TuikaSakujyo(f, s, 9000, 9000);
    // A click that hits nothing returns 0 for both numbers.
    EXPECT_EQ(t.part + t.column, 0);
}

// A column copy that shares even part of a side with the source column is refused, although the
// areas do not overlap. With (300, 600) the copy's lower side runs from 10300 to 10900 at y =
// 10600 and covers half of the source's upper side. A shift of 1000 leaves a gap of 400.
TEST_F(ClmTest, ParallelCopyOverlapRule)
{
    struct Case {
        const char* label;
        float dx, dy;
        bool copied;
    } cases[] = {
        {"side onto the source's side", 600, 0, false},
        {"clear of the source", 1000, 0, true},
        {"along y onto the source's side", 0, -600, false},
        {"half way along the side, touching", 300, 600, false},
    };
    for (const Case& c : cases) {
        ClmFloorData f;
        addColumn(f, 10000, 10000, 10600, 10600);
        const ClmCopyOutcome r = ClmCopy_Apply(f, all(f), ClmCopy_Translation(c.dx, c.dy), false);
        EXPECT_EQ(r.result == ClmCopyResult::Copied, c.copied) << c.label;
        EXPECT_EQ(f.clmSu(), c.copied ? 2 : 1) << c.label;
        EXPECT_EQ(f.partSu(), c.copied ? 2 : 1) << c.label;
    }
}

TEST_F(ClmTest, ParallelCopyAppendsColumnsWithNewMembersAndRefusesTheSameCopyTwice)
{
    ClmFloorData f;
    f.parts.push_back(rectPart(500, 500, 800, 800));   // free part
    addColumn(f, 10000, 10000, 10600, 10600, QStringLiteral("wC2"));
    // The selection is taken before the first copy and used again for the second. It holds two
    // parts and one column, so it still means the sources and not the copies added since.
    const ClmSelection s = all(f);
    const ClmCopyOutcome r = ClmCopy_Apply(f, s, ClmCopy_Translation(2000, 500), false);
    ASSERT_EQ(r.result, ClmCopyResult::Copied);
    // The list names the copied free part only; the member part made for the new column, part 4,
    // is not in it.
    EXPECT_EQ(r.newParts, std::vector<int>{3});
    EXPECT_EQ(r.newColumns, std::vector<int>{2});
    // Free-part copy first, then the column's new member part.
    ASSERT_EQ(f.partSu(), 4);
    EXPECT_EQ(f.part(3).TogoFlag, 0);
    EXPECT_FLOAT_EQ(f.part(3).Edges[0].e.x1, 2500);
    EXPECT_EQ(f.part(4).TogoFlag, 1);
    const ColumnRec& c = f.column(2);
    EXPECT_EQ(c.Name, QStringLiteral("wC2"));
    EXPECT_EQ(c.Yobi, 7);
    EXPECT_FLOAT_EQ(c.Menseki, f.column(1).Menseki);
    EXPECT_FLOAT_EQ(c.Syutyo, f.column(1).Syutyo);
    // The copy must refer to its own new member, not to the source's part 2.
    EXPECT_EQ(c.Parts, std::vector<int16_t>{4});
    EXPECT_FLOAT_EQ(c.X, 12300);
    EXPECT_FLOAT_EQ(c.Y, 10800);
    EXPECT_FLOAT_EQ(c.Edges[0].x1, 12000);
    EXPECT_FLOAT_EQ(c.Edges[0].y1, 10500);
    // The first copy is a column of the floor by now: the same copy again overlaps it.
    const ClmCopyOutcome again = ClmCopy_Apply(f, s, ClmCopy_Translation(2000, 500), false);
    EXPECT_EQ(again.result, ClmCopyResult::Overlap);
    EXPECT_EQ(f.clmSu(), 2);
    // So does the free part's copy onto its first copy.
    ClmSelection freeOnly;
    // The floor has four parts by now, so the new selection is sized afresh before part 1 is
    // marked. Its copy would land exactly on part 3.
    freeOnly.reset(f);
    freeOnly.part[0] = 1;
    EXPECT_EQ(ClmCopy_Apply(f, freeOnly, ClmCopy_Translation(2000, 500), false).result, ClmCopyResult::Overlap);
    EXPECT_EQ(f.partSu(), 4);
}

TEST_F(ClmTest, CopiedPartsMayNotLieOnParts)
{
    // Free part [10000, 10600]² (a placed column not yet named) is copied by (dx, dy); the
    // floor holds another free part at [16000, 16600] x [10000, 10600] and a column
    // [10000, 10600] x [20000, 20600].
    struct Case {
        // The copied part is 600 wide. A shift of 6000 puts it on [16000, 16600], one of 5700
        // covers 300 of the other part, and one of 5400 ends exactly at 16000. That last row is
        // accepted: free parts may share a side, unlike columns. The mirror sends x to 26600 - x,
        // so the same square results with its corners in another order.
        const char* label;
        float dx, dy;
        bool mirror;   // about x = 13300 instead
        bool copied;
    } cases[] = {
        {"exactly onto the other free part", 6000, 0, false, false},
        {"mirrored exactly onto the other free part", 0, 0, true, false},
        {"half over the other free part", 5700, 0, false, false},
        {"exactly onto the column's member", 0, 10000, false, false},
        {"edge to edge beside the other free part", 5400, 0, false, true},
        {"clear of everything", 6000, 3000, false, true},
    };
    for (const Case& c : cases) {
        ClmFloorData f;
        f.parts.push_back(rectPart(10000, 10000, 10600, 10600));
        f.parts.push_back(rectPart(16000, 10000, 16600, 10600));
        addColumn(f, 10000, 20000, 10600, 20600);
        ClmSelection s;
        s.reset(f);
        s.part[0] = 1;
        const ClmPointMap map = c.mirror ? ClmCopy_Mirror(13300, 0, 13300, 30000) : ClmCopy_Translation(c.dx, c.dy);
        const ClmCopyOutcome r = ClmCopy_Apply(f, s, map, c.mirror);
        EXPECT_EQ(r.result, c.copied ? ClmCopyResult::Copied : ClmCopyResult::Overlap) << c.label;
        // Only a free part is copied, so a success adds one part to the three and no column.
        EXPECT_EQ(f.partSu(), c.copied ? 4 : 3) << c.label;
    }

    // A column copied onto a free part of the same outline is refused as well.
    ClmFloorData f;
    addColumn(f, 10000, 10000, 10600, 10600);
    f.parts.push_back(rectPart(16000, 10000, 16600, 10600));
    ClmSelection s;
    s.reset(f);
    // The column and its member part are marked together, as a click on the column would do.
    s.clm[0] = 1;
    s.part[0] = 1;
    EXPECT_EQ(ClmCopy_Apply(f, s, ClmCopy_Translation(6000, 0), false).result, ClmCopyResult::Overlap);
    EXPECT_EQ(f.clmSu(), 1);
}

TEST_F(ClmTest, MirrorCopyAboutGridLines)
{
    struct Case {
        const char* label;
        LineArc axis;
        // The source's label point is (10300, 10300). About x = 12000 it goes to 24000 - 10300 =
        // 13700 with y unchanged. The line y = x + 4000 turns (x, y) into (y - 4000, x + 4000),
        // which gives (6300, 14300).
        float cx, cy;        // expected label point of the copy
        bool copied;
    } cases[] = {
        {"vertical line", LineArc{12000, 0, 0, 12000, 30000}, 13700, 10300, true},
        {"slanted 45 degrees through (0, 4000)", LineArc{0, 4000, 0, 20000, 24000}, 6300, 14300, true},
        {"slanted 30 degrees", LineArc{10000, 0, 0, 10000 + 17320.508f, 10000}, 0, 0, true},
        {"line along the column's side", LineArc{10600, 0, 0, 10600, 30000}, 0, 0, false},
    };
    for (const Case& c : cases) {
        ClmFloorData f;
        addColumn(f, 10000, 10000, 10600, 10600);
        const ClmCopyOutcome r =
            ClmCopy_Apply(f, all(f), ClmCopy_Mirror(c.axis.x1, c.axis.y1, c.axis.x2, c.axis.y2), true);
        // A refused copy leaves no column 2, so the checks below run only for rows that were
        // copied, and a wrong result ends the test here.
        ASSERT_EQ(r.result == ClmCopyResult::Copied, c.copied) << c.label;
        if (!c.copied)
            continue;
        const ColumnRec& m = f.column(2);
        float ex = c.cx, ey = c.cy;
        // A 0 in the table means that no round value is given, and the expected point is then
        // computed by mirroring the source's centre.
        if (ex == 0) {
            const auto mirrored2 = qrt95::Point_Mirror({10300, 10300}, {c.axis.x1, c.axis.y1}, {c.axis.x2, c.axis.y2});
            ex = mirrored2.x;
            ey = mirrored2.y;
        }
        EXPECT_NEAR(m.X, ex, 0.05) << c.label;
        EXPECT_NEAR(m.Y, ey, 0.05) << c.label;
        // Every corner is the mirror image of the source's corner, at the same distance from the axis.
        for (size_t k = 0; k < 4; ++k) {
            float qx = 0, qy = 0;
            // Edge k of the copy belongs to edge k of the source, start point to start point. The
            // edge order is kept, so the mirrored outline runs round in the opposite sense.
            const LineArc& src = f.column(1).Edges[k];
            const auto mirrored3 = qrt95::Point_Mirror({src.x1, src.y1}, {c.axis.x1, c.axis.y1},
                                                       {c.axis.x2, c.axis.y2});
            qx = mirrored3.x;
            qy = mirrored3.y;
            EXPECT_FLOAT_EQ(m.Edges[k].x1, qx) << c.label;
            EXPECT_FLOAT_EQ(m.Edges[k].y1, qy) << c.label;
        }
        EXPECT_NEAR(m.Menseki, 0.36f, 1e-6) << c.label;
    }
}

TEST_F(ClmTest, MirroredRoundColumnTakesTheCentreOfItsSquare)
{
    ClmFloorData f;
    ColumnPartRec p = rectPart(10000, 10000, 10800, 10800);
    f.parts.push_back(p);
    ClmRound_MakeColumn(f, 1);
    f.column(1).X += 5;   // a label point off the centre shows which rule placed the copy
    const ClmCopyOutcome r = ClmCopy_Apply(f, all(f), ClmCopy_Mirror(0, 4000, 20000, 24000), true);
    ASSERT_EQ(r.result, ClmCopyResult::Copied);
    EXPECT_EQ(f.column(2).EnFlag, 1);
    EXPECT_NEAR(f.column(2).X, 6400, 0.05);
    // Y is what tells the rules apart. The centre (10400, 10400) mirrors to (6400, 14400), while
    // the shifted label point (10405, 10400) would give 14405 here and the same X.
    EXPECT_NEAR(f.column(2).Y, 14400, 0.05);
    // A parallel copy moves the label point as it stands.
    ClmCopy_Apply(f, all(f), ClmCopy_Translation(5000, 0), false);
    // Both columns are copied in order, so column 3 comes from column 1, and 10405 + 5000 = 15405
    // still holds the shift of 5.
    EXPECT_FLOAT_EQ(f.column(3).X, 15405);
}

TEST_F(ClmTest, CopyBeyondTheFloorLimitIsRefusedWhole)
{
    ClmFloorData f;
    // Squares of 600 at a spacing of 700, twenty to a row, leave gaps of 100 and fill the floor up
    // to one part below the limit.
    for (int i = 0; i < kClmMaxParts - 1; ++i)
        f.parts.push_back(rectPart(1000 + 700 * (i % 20), 1000 + 700 * (i / 20), 1600 + 700 * (i % 20),
                                   1600 + 700 * (i / 20)));
    ClmSelection s = all(f);
    const ClmCopyOutcome r = ClmCopy_Apply(f, s, ClmCopy_Translation(0, 50000), false);
    // One place is still free, yet it is not used: the request is refused as a whole and the part
    // count stays.
    EXPECT_EQ(r.result, ClmCopyResult::TooMany);
    EXPECT_EQ(f.partSu(), kClmMaxParts - 1);
}

TEST_F(ClmTest, CopyRunningIntoAnotherColumnIsRefused)
{
    // The source column [20000, 20600]² is copied onto [10000, 10600]², next to the other column.
    struct Case {
        const char* label;
        // The rows differ in how the outlines meet. Inside or around another column no sides cross
        // at all, the cross has no corner in the copy, and the diamond touches the sides only at
        // their middles, so no single test of corners or crossings covers them. Contact at the one
        // point (10600, 10600) is allowed.
        ColumnPartRec other;
        bool copied;
    } cases[] = {
        {"over a corner of the other", rectPart(10300, 10300, 10900, 10900), false},
        {"wholly inside a larger column", rectPart(9000, 9000, 12000, 12000), false},
        {"around a smaller column", rectPart(10200, 10200, 10400, 10400), false},
        {"a diamond with its corners on the copy's sides",
         polyPart({{10300, 10000}, {10600, 10300}, {10300, 10600}, {10000, 10300}}), false},
        {"a cross through the copy without a corner inside", rectPart(10200, 9000, 10400, 12000), false},
        {"touching at a corner only",
         polyPart({{10600, 10600}, {11200, 10800}, {11200, 11200}, {10800, 11200}}), true},
        {"clear of it", rectPart(11000, 10000, 11600, 10600), true},
    };
    for (const Case& c : cases) {
        ClmFloorData f;
        addColumn(f, 20000, 20000, 20600, 20600, QStringLiteral("C1"));
        ColumnPartRec other = c.other;
        other.TogoFlag = 1;
        f.parts.push_back(other);
        // The second column is put together by hand because addColumn makes rectangles only. The
        // copy test needs its outline and its member number, taken after the part was added.
        ColumnRec oc;
        oc.Name = QStringLiteral("C2");
        oc.Parts = {int16_t(f.partSu())};
        oc.Edges = other.lineArcs();
        f.columns.push_back(oc);
        ClmSelection s;
        s.reset(f);
        // Only the first column and its member are marked, so the other column is purely an
        // obstacle.
        s.clm[0] = 1;
        s.part[0] = 1;
        const ClmCopyOutcome r = ClmCopy_Apply(f, s, ClmCopy_Translation(-10000, -10000), false);
        EXPECT_EQ(r.result == ClmCopyResult::Copied, c.copied) << c.label;
        EXPECT_EQ(f.clmSu(), c.copied ? 3 : 2) << c.label;
        EXPECT_EQ(f.partSu(), c.copied ? 3 : 2) << c.label;
    }
}
