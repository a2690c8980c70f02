/*
 * Exercises the mouse side of the column list: finding the card under a click, copying one mark's
 * reinforcement to another, dragging a figure in its card, and placing the picker and label lines.
 * Copies are checked for three things: which values come from the source, which stay with the
 * target, and whose group and segment counts win. The helpers give wall marks values that depend
 * on their index, so an expected result shows which element it came from. Cards, marks, groups and
 * segments are all numbered from 1.
 */
#include "lists/column/clm_list_mouse.h"

#include <gtest/gtest.h>

using namespace lists;
using qrt95::LineArc;

namespace {

ClmListMark markNamed(const QString& name, float figX, float figY)
{
    ClmListMark k;
    k.ClmName = name;
    k.FigX = figX;
    k.FigY = figY;
    return k;
}

// Group j gets x = 100·j and count j + 1, so "3" identifies group 2 and "4" group 3. Segment
// points are 10·j, never 0, which lets a test tell a reset point from a copied one.
ClmListMark wallMark(const QString& name, int groups, int segs)
{
    ClmListMark k = markNamed(name, 0, 0);
    k.WcSK.resize(size_t(groups));
    k.WcHP.resize(size_t(segs));
    for (int j = 1; j <= groups; ++j) {
        k.sk(j).WcSKx = float(100 * j);
        k.sk(j).WcSKhon = QString::number(j + 1);
        k.sk(j).WcSKkei = "16";
    }
    for (int j = 1; j <= segs; ++j) {
        ClmHoopSeg& h = k.hp(j);
        h.WcHPkj = "普通ﾌｰﾌﾟ";
        h.WcHPkei = "13";
        h.WcHPkan = "100";
        h.WcHKhon = "4";
        h.WcHKkei = "10";
        h.WcHPpx = h.WcHPlx = float(10 * j);
    }
    return k;
}

} // namespace

TEST(ClmIndexMouse, CardHitByTheFigurePoint)
{
    ClmListModel m;
    m.st.CardW = 1000;
    m.marks.marks = {markNamed("C1", 500, 500), markNamed("C2", 1300, 500)};
    EXPECT_EQ(ClmCard_HitAt(m, 1, 500, 999), 1);
    // The radius is 1000 / 2 = 500 and the comparison is strict: y = 999 lies 499 from the figure
    // point and hits, y = 1000 lies exactly 500 away and misses.
    EXPECT_EQ(ClmCard_HitAt(m, 1, 500, 1000), 0);   // exactly CardW / 2 away is no hit
    // overlapping circles: the earlier slot
    EXPECT_EQ(ClmCard_HitAt(m, 1, 900, 500), 1);
    // This point is 900 from C1 and 100 from C2, so only the second circle contains it.
    EXPECT_EQ(ClmCard_HitAt(m, 1, 1400, 500), 2);
    EXPECT_EQ(ClmCard_HitAt(m, 1, 5000, 500), 0);
    // page 2 has no marks
    EXPECT_EQ(ClmCard_HitAt(m, 2, 500, 500), 0);
}

TEST(ClmIndexMouse, CopyKinds)
{
    const std::pair<const char*, const char*> kinds[] = {{"C1", "C"}, {"c1", "C"}, {"P2", "C"}, {"p2", "C"},
                                                         {"W1+12", "W"}, {"w3+1", "W"}, {"K1", ""}};
    // The first letter decides, in either case. C and P share one kind and can be copied onto each
    // other's cards, while K has none.
    for (auto [name, kind] : kinds)
        EXPECT_EQ(ClmCopy_Kind(name), kind) << name;
}

TEST(ClmIndexMouse, CopyOnOneFloorKeepsTheTargetsCounts)
{
    ClmListModel m;
    ClmListMark src = wallMark("W1+1", 3, 1);
    src.SKhon = "12";   // a leftover ordinary entry: the clean-up drops it
    ClmListMark dst = wallMark("W2+2", 2, 2);
    // The target's own counts and diameters are emptied so that values found there after the copy
    // must have come from the source.
    for (ClmCornerGroup& g : dst.WcSK)
        g.WcSKhon = g.WcSKkei = "";
    dst.sk(1).WcSKx = 555;
    dst.VdiaHon = "2";
    m.marks.marks = {src, dst};
    ClmCopy_SameFloor(m, 1, 2);
    const ClmListMark& t = m.mark(2);
    // The source has three groups and one segment, but the target keeps two of each: source group
    // 3 is dropped, and target segment 2 has nothing to receive.
    ASSERT_EQ(t.WcSKsu(), 2);
    ASSERT_EQ(t.WcHPsu(), 2);
    EXPECT_EQ(t.sk(2).WcSKhon, "3");
    EXPECT_EQ(t.sk(1).WcSKx, 555);
    EXPECT_EQ(t.hp(1).WcHPkei, "13");
    // The bar values travel, but the hoop shape and its anchor and label points are cleared and
    // have to be assigned again.
    EXPECT_TRUE(t.hp(1).WcHPkj.isEmpty());
    EXPECT_EQ(t.hp(1).WcHPpx, 0);
    EXPECT_EQ(t.hp(1).WcHPlx, 0);
    EXPECT_TRUE(t.hp(2).WcHPkei.isEmpty());   // beyond the source's segments
    EXPECT_TRUE(t.SKhon.isEmpty());
    EXPECT_EQ(t.VdiaHon, "2");
}

TEST(ClmIndexMouse, CopyOntoItselfEmptiesItsHoopShapes)
{
    ClmListModel m;
    m.marks.marks = {wallMark("W1+1", 2, 2)};
    // Source and target are the same object here, so the copy must not empty the bar values before
    // it has read them. Only the shapes and their points are lost.
    ClmCopy_SameFloor(m, 1, 1);
    EXPECT_EQ(m.mark(1).sk(2).WcSKhon, "3");
    EXPECT_EQ(m.mark(1).hp(2).WcHPkan, "100");
    EXPECT_TRUE(m.mark(1).hp(2).WcHPkj.isEmpty());
    EXPECT_EQ(m.mark(1).hp(2).WcHPpx, 0);
}

TEST(ClmIndexMouse, CopyAcrossFloorsTakesTheSourcesCounts)
{
    const ClmListMark src = wallMark("W1+1", 3, 2);
    ClmListMark t = wallMark("W9+9", 2, 1);
    t.hp(1).WcHPkj.clear();
    t.hp(1).WcHPpx = 77;
    t.sk(1).WcSKx = 555;
    // Between floors the values pass through a buffer, so the source mark is not needed when they
    // are given.
    const ClmCopyBuf buf = ClmCopy_Take(src);
    ClmCopy_Give(buf, t);
    ASSERT_EQ(t.WcSKsu(), 3);
    ASSERT_EQ(t.WcHPsu(), 2);
    EXPECT_EQ(t.sk(1).WcSKx, 555);
    EXPECT_EQ(t.sk(3).WcSKhon, "4");
    // Unlike the copy on one floor, this one carries the hoop shape over.
    EXPECT_EQ(t.hp(1).WcHPkj, "普通ﾌｰﾌﾟ");
    // A segment that already existed keeps its own point, and an added one starts at 0 instead of
    // taking the source's 20.
    EXPECT_EQ(t.hp(1).WcHPpx, 77);
    EXPECT_EQ(t.hp(2).WcHPpx, 0);
}

TEST(ClmIndexMouse, CopyOntoAnOrdinaryColumn)
{
    ClmListModel m;
    ClmListMark src = markNamed("C1", 0, 0);
    src.SKhon = "12";
    src.HPtyp = "通常";
    src.WcHP.resize(1);
    ClmListMark dst = markNamed("C2", 0, 0);
    dst.WcHP.resize(2);
    dst.hp(2).WcHPkei = "13";
    dst.VdiaHon = "3";
    m.marks.marks = {src, dst};
    ClmCopy_SameFloor(m, 1, 2);
    const ClmListMark& t = m.mark(2);
    EXPECT_EQ(t.SKhon, "12");
    EXPECT_EQ(t.HPtyp, "通常");
    // For ordinary columns the segment list takes the source's size, so the target's second
    // segment goes, along with its "13".
    EXPECT_EQ(t.WcHPsu(), 1);
    EXPECT_EQ(t.WcSKsu(), 0);
    EXPECT_TRUE(t.hp(1).WcHPkei.isEmpty());
    EXPECT_EQ(t.VdiaHon, "3");
}

TEST(ClmIndexMouse, LayoutDragKeepsTheOffset)
{
    ClmListModel m;
    ClmListMark w = markNamed("W1+1", 0, 0);
    w.ClmX = 1000;
    w.ClmY = 2000;
    w.Hen = {LineArc{1000, 2000, 0, 3000, 2000}, LineArc{3000, 2000, 0, 3000, 2200},
             LineArc{3000, 2200, 0, 1000, 2200}, LineArc{1000, 2200, 0, 1000, 2000}};
    // Part numbers count from 1, so this refers to the single part put into the plan below.
    w.PartNo = {1};
    w.CardCx = 5000;
    w.CardCy = 6000;
    ClmPlanPart part;
    for (const LineArc& e : w.Hen)
        part.Edges.push_back({2, e});
    m.plan.parts = {part};
    m.marks.marks = {w, markNamed("C1", 0, 0)};
    // The shift from (1000, 2000) to (5000, 6000) makes the figure cover x 5000 to 7000 and y 6000
    // to 6200. The first pick falls inside it, the second 100 above.
    ClmLayout_MoveTo(m, 1, 5000, 6000);
    EXPECT_EQ(ClmLayout_PickAt(m, 1, 5500, 6100), 1);
    EXPECT_EQ(ClmLayout_PickAt(m, 1, 5500, 6300), 0);

    ClmLayout_Place(m, 1, 5200, 5900);
    const ClmListMark& k = m.mark(1);
    // The offset is measured from the card centre: 5200 − 5000 = 200 and 5900 − 6000 = −100.
    EXPECT_FLOAT_EQ(k.LayOfsX, 200);
    EXPECT_FLOAT_EQ(k.LayOfsY, -100);
    EXPECT_FLOAT_EQ(k.FigX, 5200);
    EXPECT_FLOAT_EQ(k.CardPy, 5900);
    EXPECT_FLOAT_EQ(k.Card[0].x1, 5200);
    // The whole outline and the outlines by part must move together: 2200 shifted by 5900 − 2000
    // gives 6100.
    EXPECT_FLOAT_EQ(k.CardPart[0][1].y2, 6100);
    // the card's hit circle follows the figure
    m.st.CardW = 1000;
    EXPECT_EQ(ClmCard_HitAt(m, 1, 5300, 5900), 1);
}

TEST(WcSheetMouse, PickerInTheCornerAwayFromTheClick)
{
    // sheet scale area: left 0, top 1000 (y up), width 2000, height -1000; picker 300 square
    struct Case {
        float x, y;
        bool placed;
        float left, top;
    } cases[] = {
        {1500, 800, true, 15, 315},    // upper right click: lower left
        {1500, 200, true, 15, 985},    // lower right: upper left
        {500, 200, true, 1685, 985},   // lower left: upper right
        {500, 800, true, 1685, 315},   // upper left: lower right
        {1000, 800, false, 0, 0},      // level with the origin: stays
        {500, 500, false, 0, 0},
    };
    // The margin is 15 and the returned point is the picker's upper left corner. Lower left is 0 +
    // 15 and 15 + 300 = 315; upper right is 2000 − 15 − 300 = 1685 and 1000 − 15 = 985.
    for (const Case& c : cases) {
        const auto at = WcPicker_Place(c.x, c.y, 1000, 500, 0, 1000, 2000, -1000, 300, 300);
        ASSERT_EQ(at.has_value(), c.placed) << c.x << "," << c.y;
        if (at) {
            EXPECT_FLOAT_EQ(at->x, c.left);
            EXPECT_FLOAT_EQ(at->y, c.top);
        }
    }
}

TEST(WcSheetMouse, LabelBand)
{
    const auto band = WcLabel_Band(0, 0, 100, 50, 40, 20);
    // One line runs to the label point and four enclose the label. A 40 by 20 box centred on (100,
    // 50) spans x 80 to 120 and y 40 to 60.
    ASSERT_EQ(band.size(), 5u);
    EXPECT_FLOAT_EQ(band[0].x2, 100);
    EXPECT_FLOAT_EQ(band[1].x1, 80);
    EXPECT_FLOAT_EQ(band[1].y1, 40);
    EXPECT_FLOAT_EQ(band[3].y1, 60);
    EXPECT_FLOAT_EQ(band[4].x1, 80);
    EXPECT_FLOAT_EQ(band[4].y2, 60);
}

TEST(ClmListValues, PointsKeptInTheirWrittenForm)
{
    // a single with more digits than the file writes comes back as the file would give it
    const float clicked = 12345.678f;
    const float kept = ClmList_Single(clicked);
    EXPECT_NE(kept, clicked);
    EXPECT_FLOAT_EQ(kept, 12345.68f);
    // Converting again must change nothing, otherwise points would drift with repeated saving and
    // loading.
    EXPECT_EQ(ClmList_Single(kept), kept);
    EXPECT_EQ(ClmList_Single(-0.5f), -0.5f);
}
