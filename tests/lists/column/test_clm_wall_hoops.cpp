// The shape choice of a wall column's hoop segments: its start and the automatic choice of a
// segment and of the side its labels stand by.
#include "clm_sheet_rig.h"

#include "lists/column/clm_wall_hoops.h"
#include "support/want_texts.h"

using namespace clm;
using namespace clmsheettest;

namespace {

// Stands in for the real window: a click the code makes by itself is only recorded, in page
// coordinates, and for each control name the last visibility set is kept, so a test can read both
// afterwards.
struct ClickWindow : SheetWindow {
    QVector<QPointF> clicks;
    QHash<QString, bool> shown;
    void sheetClick(double x, double y) override { clicks.append({x, y}); }
    void setControlVisible(const QString& n, bool v) override { shown[n] = v; }
};

// The parts keep the order they are given in, and the tests count hoop segments from 1 in that
// order. Card, plan and figure centres are not set here.
ClmFig wallOf(const QVector<QVector<qrt95::LineArc>>& parts, const QVector<qrt95::LineArc>& outline)
{
    ClmFig f;
    f.ClmName = QStringLiteral("W5+77");
    for (const qrt95::LineArc& e : outline)
        f.addEdge(e, e.x1, e.y1);
    for (const auto& p : parts)
        f.addPart(p);
    return f;
}

// Segment 1 is the horizontal arm and segment 2 the vertical one. They share the square from
// (10000, 10000) to (10200, 10200), so their hoop outlines cross.
ClmFig lWall()
{
    return wallOf({rect(10000, 10000, 12000, 10200), rect(10000, 10000, 10200, 12000)},
                  {{10000, 10000, 0, 12000, 10000}, {12000, 10000, 0, 12000, 10200}, {12000, 10200, 0, 10200, 10200},
                   {10200, 10200, 0, 10200, 12000}, {10200, 12000, 0, 10000, 12000}, {10000, 12000, 0, 10000, 10000}});
}

TEST(WcHoopShapeBegin, OnlyOnceTheCornersAreCompleteAndShapesMissing)
{
    // a corner's diameter as the calculations read it: one, or a pair where the count is mixed
    const struct {
        // A count of zero or none stops the start even with a good diameter, and "22+19" passes
        // only beside a mixed count such as "2+2".
        const char* count;
        const char* dia;
        bool go;
    } corners[] = {{"0", "22", false},    {"", "22", false},      {"4", "22", true},
                   {"4", "4*5000", false}, {"4", "22+19", false},  {"2+2", "22+19", true}};
    for (const auto& [count, dia, go] : corners) {
        SheetRig rig;
        ClickWindow win;
        rig.env.window = &win;
        rig.p2Visible = true;
        ClmFig f = lWall();
        // One complete group is enough here: the check goes by the groups stored in the figure,
        // not by how many corners an L has.
        f.corners = {WcCorner{0, 0, QString::fromLatin1(count), QString::fromLatin1(dia)}};
        WcHoopShape_Begin(f, rig.env);
        EXPECT_EQ(rig.env.sel.WcCornersSet, go ? 1 : 0);
        // Two segments of four outline edges each give the eight yellow lines.
        EXPECT_EQ(linesOf(rig.sheet(), want::kYellow).size(), go ? 8 : 0) << count;
        EXPECT_EQ(win.itemName(), go ? want::kItemShape : QString());
        EXPECT_EQ(win.prompt().isEmpty(), !go);
        if (go) {
            // The default of true makes this fail if the button was never hidden explicitly.
            EXPECT_FALSE(win.shown.value(QStringLiteral("ComListClose"), true));
            EXPECT_EQ(win.promptBack(), want::kSilver);
        }
    }
    SheetRig rig;
    ClickWindow win;
    rig.env.window = &win;
    ClmFig f = lWall();
    // The corners are complete, so only the shapes set below can hold the start back.
    f.corners = {WcCorner{0, 0, QStringLiteral("4"), QStringLiteral("22")}};
    f.segs[0].WcHPkj = QStringLiteral("普通ﾌｰﾌﾟ");
    f.segs[1].WcHPkj = QStringLiteral("単線ﾌｰﾌﾟ");
    EXPECT_EQ(WcHoopShapes_AllSet(f), 1);
    WcHoopShape_Begin(f, rig.env);
    EXPECT_TRUE(win.itemName().isEmpty()) << "every segment has its shape";
}

TEST(WcHoopLabelPlace, SingleSegmentClicksTheLongerEdgesMiddle)
{
    // Width 1000 gives hoop edges of 940 and 140, so the click falls at x = 10500; width 200 gives
    // 140 on both sides, a tie, and x = 10100.
    for (float w : {1000.0f, 200.0f}) {
        SheetRig rig;
        ClickWindow win;
        rig.env.window = &win;
        rig.p2Visible = true;
        const QVector<qrt95::LineArc> r = rect(10000, 10000, 10000 + w, 10200);   // outline edges w - 60 and 140
        ClmFig f = wallOf({r}, r);
        WcHoopLabel_Place(f, rig.env, 1);
        ASSERT_EQ(win.clicks.size(), 1);
        EXPECT_NEAR(win.clicks[0].x(), 10000 + w / 2, 0.01);
        EXPECT_NEAR(win.clicks[0].y(), 10030, 0.01) << "edge 1 also on a tie";
        EXPECT_EQ(linesOf(rig.sheet(), want::kLime).size(), 4) << "the segment highlighted";
    }
}

TEST(WcHoopLabelPlace, CrossingEdgeGivesBaselineAndLeaderStart)
{
    SheetRig rig;
    ClickWindow win;
    rig.env.window = &win;
    rig.p2Visible = true;
    // The negative height makes y run upwards, from 7000 at the bottom to 15000 at the top. Seen
    // from the middle at 11000, the arm's hoop side at 10030 is 970 away and the one at 10170 only
    // 830.
    SheetRig::scale(*rig.p2, 11000 - 5656, 15000, 11312, -8000);   // centred on (11000, 11000)
    ClmFig f = lWall();
    WcHoopLabel_Place(f, rig.env, 1);
    EXPECT_TRUE(win.clicks.isEmpty());
    const WcSelection& s = rig.env.sel;
    EXPECT_EQ(s.WcHoopSel, 1);
    // the arm's lower side lies farther from the sheet's centre: the leader starts on it
    EXPECT_NEAR(s.SelLeadX1, 11000, 0.01);
    EXPECT_NEAR(s.SelLeadY1, 10030, 0.01);
    EXPECT_NEAR(s.SelEdgeY1, 10030, 0.01);
    EXPECT_NEAR(s.SelEdgeY2, 10030, 0.01);
    EXPECT_EQ(win.itemName(), want::kItemLabelPlace);
    EXPECT_EQ(win.prompt(), QStringLiteral(" フープ筋・副筋のラベル表示位置を指示して下さい"));
    EXPECT_EQ(rig.labels.caption(QStringLiteral("LblWcHPkan"), 1), QStringLiteral("@???"));
    // Three label rows of 300 each.
    EXPECT_DOUBLE_EQ(s.HoopLblH, 3 * 300.0);
    const auto marks = rig.sheet().ofKind(vbui::Primitive::Circle);
    ASSERT_EQ(marks.size(), 1);
    // With an XOR pen, drawing the same circle again takes it off the sheet.
    EXPECT_EQ(marks[0].drawMode, vbui::vbXorPen);

    int16_t pick = 0;
    float kx = 0, ky = 0;
    // Edges at y = 10000 and y = 12000 both lie 1000 from the sheet's middle, so this pins down
    // how a tie is settled.
    GetKxKy(1, 10000, 10000, 0, 12000, 10000, 10000, 12000, 0, 12000, 12000, pick, kx, ky);
    EXPECT_EQ(pick, 2) << "equally far: the second edge";
    EXPECT_FLOAT_EQ(ky, 12000);
}

TEST(WcHoopLabelPlace, WithoutCrossingTheLongestOwnOutlineEdgeIsClicked)
{
    // two arms side by side: no hoop edge of the first crosses the second
    SheetRig rig;
    ClickWindow win;
    rig.env.window = &win;
    rig.p2Visible = true;
    // Hoop outlines run 30 inside their parts, so the first ends at x = 11970 and the second
    // begins at 12030: the arms touch, the hoops do not.
    ClmFig f = wallOf({rect(10000, 10000, 12000, 10200), rect(12000, 10000, 12200, 12000)},
                      {{10000, 10000, 0, 12200, 10000}, {12200, 10000, 0, 12200, 12000}, {12200, 12000, 0, 12000, 12000},
                       {12000, 12000, 0, 12000, 10200}, {12000, 10200, 0, 10000, 10200}, {10000, 10200, 0, 10000, 10000}});
    WcHoopLabel_Place(f, rig.env, 1);
    ASSERT_EQ(win.clicks.size(), 1);
    // the lower outline edge (2200 long) has its middle on the first arm's side, in no other part
    EXPECT_NEAR(win.clicks[0].x(), 11100, 0.01);
    // The click takes its x from the middle of the column's outline edge, but its y from the
    // hoop's own side, 30 above that edge.
    EXPECT_NEAR(win.clicks[0].y(), 10030, 0.01);
}

} // namespace
