// Wall-column hoops drawn and taken off again, the outline rubber band, the section on the
// sheet and on paper, and the wall-column card.
#include "clm_sheet_rig.h"

#include "lists/column/clm_wall_card.h"
#include "lists/column/clm_wall_hoops.h"
#include "lists/column/clm_wall_section.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "support/test_support.h"
#include "support/want_texts.h"

using namespace clm;
using namespace clmsheettest;

namespace {

// An L of two overlapping arms, page = plan coordinates, figure centre at its middle.
ClmFig lColumn()
{
    // All four centre pairs are set to 11000, 11000 below, so page and plan coordinates coincide.
    // Leader points in the tests are offsets from that centre: 500, -900 lands at 11500, 10100,
    // inside the first arm.
    ClmFig f;
    f.Mark = 1;
    f.ClmName = QStringLiteral("W2+35");
    const QVector<qrt95::LineArc> outline = {{10000, 10000, 0, 12000, 10000}, {12000, 10000, 0, 12000, 10200},
                                             {12000, 10200, 0, 10200, 10200}, {10200, 10200, 0, 10200, 12000},
                                             {10200, 12000, 0, 10000, 12000}, {10000, 12000, 0, 10000, 10000}};
    for (const qrt95::LineArc& e : outline)
        f.addEdge(e, e.x1, e.y1);
    // The arms share the square from 10000 to 10200 on both axes. The six outline edges leave the
    // inner arm sides out, so the hoops work from the parts and the card draws from the edges.
    f.addPart(rect(10000, 10000, 12000, 10200));
    f.addPart(rect(10000, 10000, 10200, 12000));
    f.CardCenX = f.ClmPlanX = f.FigCX = f.ClmCenX = 11000;
    f.CardCenY = f.ClmPlanY = f.FigCY = f.ClmCenY = 11000;
    return f;
}

// Segment s's label edge: edge e of its hoop outline.
void labelEdge(ClmFig& f, int s, int e = 1)
{
    // The segment number counts from 1 while segs counts from 0. The part must already have been
    // added, because the entry for s is written in place and not created here.
    const HoopOutline o = hoopOutline(f, s, kNoDraw);
    WcSeg& g = f.segs[s - 1];
    g.EdgeX1 = o.x1(e);
    g.EdgeY1 = o.y1(e);
    g.EdgeX2 = o.x2(e);
    g.EdgeY2 = o.y2(e);
}

int differing(const QImage& a, const QImage& b)
{
    // Images of different size give -1, which fails a check for 0 just as a changed pixel does.
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    // The mask above keeps the 24 colour bits, so a difference in alpha alone does not count.
    return n;
}

// Sheet scaled around the L.
void sheetAround(SheetRig& rig)
{
    // Left 7000, top 15000, with a negative height so that y grows upward. The view covers x 7000
    // to 18312 and y 7000 to 15000, which leaves room around the L for labels and leaders.
    SheetRig::scale(*rig.p2, 7000, 15000, 8000 * 1.414, -8000);
    rig.p2Visible = true;
}

// Each hoop kind is stroked by hand, then WcHoop_Draw is called with that hoop selected and must
// take it off to the last pixel.
TEST(WcHoopErase, EveryShapeLeavesTheSheetAsBefore)
{
    for (const char* shape : {"単線ﾌｰﾌﾟ", "単線ﾌｰﾌﾟｱﾝｶｰ", "単線ﾌｰﾌﾟｱﾝｶｰ*SE", "普通ﾌｰﾌﾟ", "７形ﾌｰﾌﾟ", "普通ﾌｰﾌﾟｱﾝｶｰ"}) {
        SheetRig rig(true);
        sheetAround(rig);
        ClmFig f = lColumn();
        for (int e = 1; e <= f.EdgeSu; ++e)
            qrt95::Shape_Draw_Pic(qrt95::kKindLine, f.X1(1, e), f.Y1(1, e), 0, f.X2(1, e), f.Y2(1, e), want::kOlive, 0);
        labelEdge(f, 1);
        WcSeg& g = f.segs[0];
        g.WcHPkj = QString::fromUtf8(shape);
        g.LeadX1 = 500;     // a leader inside the first arm
        g.LeadY1 = -900;
        g.LeadX2 = 800;
        g.LeadY2 = -850;
        // Taken after the outline is drawn, so removing the hoop must also leave the outline
        // pixels under it intact.
        const QImage before = rig.image(rig.p2);
        strokeHoop(f, 1, g.WcHPkj, want::kYellow);
        qrt95::Shape_Draw_Pic(qrt95::kKindLine, g.LeadX1 + f.FigCX, g.LeadY1 + f.FigCY, 0, g.LeadX2 + f.FigCX,
                              g.LeadY2 + f.FigCY, want::kOlive, 0);
        // Without this check a shape that drew nothing would pass the comparison below.
        ASSERT_NE(rig.image(rig.p2), before) << shape;
        rig.env.sel.WcHoopSel = 1;
        rig.labels.setVisible(QStringLiteral("LblWcHPkei"), 1, true);
        WcHoop_Draw(f, rig.env);
        EXPECT_EQ(differing(rig.image(rig.p2), before), 0) << shape;
        EXPECT_FALSE(rig.labels.visible(QStringLiteral("LblWcHPkei"), 1));
    }
}

TEST(WcOutlineRubber, FollowsAndRemovesItself)
{
    SheetRig rig(true);
    const QImage blank = rig.image(rig.p1);
    ClmFig f = lColumn();
    RubberOutline band;
    // The band is still empty here, so there is no earlier place to remove and the outline simply
    // appears.
    WcOutline_Rubber(f, band);
    const QImage first = rig.image(rig.p1);
    EXPECT_NE(first, blank);
    ClmFig moved = lColumn();
    for (int e = 1; e <= moved.EdgeSu; ++e) {
        moved.X1(1, e) += 3000;
        moved.X2(1, e) += 3000;
    }
    WcOutline_Rubber(moved, band);
    // This picture has to be taken before the loop below, which wipes the band from the same
    // sheet.
    const QImage afterMove = rig.image(rig.p1);
    // Rubber drawing cancels itself when repeated. A blank sheet afterwards proves that the band
    // kept exactly the edges last drawn, in their moved position.
    for (const qrt95::LineArc& e : band.edges)
        qrt95::Rubber_Draw(qrt95::kKindLine, e.x1, e.y1, 0, e.x2, e.y2, want::kRed, 0);
    EXPECT_EQ(differing(rig.image(rig.p1), blank), 0) << "drawing the kept band again removes it";

    // WcOutline_Rubber is given no rig, so it draws to the one built last. Nothing more may be
    // drawn for the first rig from here on.
    SheetRig fresh(true);
    RubberOutline other;
    WcOutline_Rubber(moved, other);
    EXPECT_EQ(differing(afterMove, fresh.image(fresh.p1)), 0) << "only the new place showed";
}

TEST(WcSection, StopsAtIncompleteCornersElseDrawsHoopsAndLabels)
{
    SheetRig rig;
    sheetAround(rig);
    ClmFig f = lColumn();
    // The first draw also creates the corner groups in the figure. With their values empty, the
    // labels show the words for count and diameter, and no hoop is drawn.
    WcSection_Draw(f, rig.env);
    ASSERT_EQ(f.corners.size(), 3);
    EXPECT_EQ(rig.labels.caption(QStringLiteral("LblWcSKhon"), 1), QStringLiteral("本数"));
    EXPECT_EQ(rig.labels.caption(QStringLiteral("LblWcSKkei"), 1), QStringLiteral("径"));
    EXPECT_EQ(linesOf(rig.sheet(), want::kOlive).size(), 3) << "three group leaders";
    EXPECT_EQ(linesOf(rig.sheet(), want::kYellow).size(), 0);

    for (WcCorner& c : f.corners) {
        c.WcSKhon = QStringLiteral("4");
        c.WcSKkei = QStringLiteral("22");
    }
    // default anchors 500 from the group, away from the figure centre
    EXPECT_NEAR(f.corners[1].LblX, 12000 + 500 * 1000 / std::hypot(1000.0, 900.0), 0.01);
    // The group sits at 12000, 10100, which is 1000, -900 from the figure centre, a distance of
    // about 1345.4. Going 500 further along that line gives an anchor near 12371.7, 9765.5.
    EXPECT_NEAR(f.corners[1].LblY, 10100 - 500 * 900 / std::hypot(1000.0, 900.0), 0.01);
    // An anchor that is already set must survive the next draw, while the untouched ones keep
    // their default place.
    f.corners[0].LblX = 9000;   // moved by the user
    f.corners[0].LblY = 9000;
    labelEdge(f, 1);
    labelEdge(f, 2, 2);
    f.segs[0].WcHPkj = QStringLiteral("普通ﾌｰﾌﾟ");
    f.segs[0].WcHPkei = QStringLiteral("13");
    f.segs[0].WcHPkan = QStringLiteral("150");
    f.segs[0].LeadX1 = 500;
    f.segs[0].LeadY1 = -870;
    f.segs[0].LeadX2 = 500;
    f.segs[0].LeadY2 = -2000;
    f.segs[1].WcHPkj = QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ");
    f.segs[1].LeadX1 = -870;
    f.segs[1].LeadY1 = 500;
    f.segs[1].LeadX2 = -2000;
    f.segs[1].LeadY2 = 500;
    // Cleared so that the line counts below come from the second draw alone.
    rig.sheet().clear();
    WcSection_Draw(f, rig.env);
    EXPECT_FLOAT_EQ(f.corners[0].LblX, 9000);
    EXPECT_EQ(rig.labels.caption(QStringLiteral("LblWcSKhon"), 2), QStringLiteral("4-"));
    EXPECT_EQ(rig.labels.caption(QStringLiteral("LblWcSKkei"), 2), QStringLiteral("D22"));
    EXPECT_GE(linesOf(rig.sheet(), want::kYellow).size(), 4 + 3);
    // The draw writes the suffix into the figure itself, so the stored kind changes. The label in
    // the next check still shows the kind without it.
    EXPECT_EQ(f.segs[1].WcHPkj, QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ*S")) << "its start runs into the first arm";
    EXPECT_EQ(rig.labels.caption(QStringLiteral("LblWcHPkj"), 2), QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ"));
    EXPECT_EQ(rig.labels.caption(QStringLiteral("LblWcHPkei"), 1), QStringLiteral("D13-"));
    EXPECT_EQ(rig.labels.caption(QStringLiteral("LblWcHPkan"), 1), QStringLiteral("@150"));
    EXPECT_TRUE(rig.labels.visible(QStringLiteral("LblWcHPkan"), 1));
    EXPECT_EQ(rig.env.sel.WcHoopSel, 0);
}

// A column of one arm has no second arm for the hoop to anchor in, so the draw changes the stored
// kind to the plain single hoop and tells the user.
TEST(WcSection, SingleAnchorThatCannotAnchorFallsBackWithAMessage)
{
    testsupport::ScriptedDialogs& dialogs = testsupport::dialogs();
    // The answer is queued before the draw, which raises the message while it runs.
    dialogs.answer(vbui::vbOK);
    SheetRig rig;
    sheetAround(rig);
    const QVector<qrt95::LineArc> r = rect(10000, 10000, 12000, 10200);
    ClmFig f;
    f.ClmName = QStringLiteral("w3+1");
    for (const qrt95::LineArc& e : r)
        f.addEdge(e, e.x1, e.y1);
    f.addPart(r);
    f.FigCX = 11000;
    f.FigCY = 11000;
    // Both groups are filled in because an incomplete one would end the draw before it reached the
    // hoops.
    f.corners = {WcCorner{0, 0, QStringLiteral("4"), QStringLiteral("22")},
                 WcCorner{0, 0, QStringLiteral("4"), QStringLiteral("22")}};
    labelEdge(f, 1);
    f.segs[0].WcHPkj = QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ");
    f.segs[0].LeadX1 = 100;
    f.segs[0].LeadY1 = -900;
    WcSection_Draw(f, rig.env);
    EXPECT_EQ(f.segs[0].WcHPkj, QStringLiteral("単線ﾌｰﾌﾟ"));
    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.records()[0].title, QStringLiteral("柱リスト"));
    // The mask 0x70 picks the icon bits out of the message style, so the buttons do not affect the
    // check.
    EXPECT_EQ(dialogs.records()[0].style & 0x70, vbui::vbExclamation);
    EXPECT_TRUE(dialogs.records()[0].text.contains(QStringLiteral("「単線ﾌｰﾌﾟ」にします")));
}

TEST(WcSectionPrint, GroupTextsAndHoopBlocks)
{
    SheetRig rig;
    ClmFig f = lColumn();
    // Printing creates the corner groups too, which is why their values can only be filled in
    // after this call. The empty count and diameter print as one joined text.
    WcSection_Print(f, rig.env);
    QStringList t = rig.paper().texts();
    EXPECT_EQ(t.count(QStringLiteral("本数径")), 3);
    EXPECT_TRUE(rig.page().primitives().isEmpty());

    for (WcCorner& c : f.corners) {
        c.WcSKhon = QStringLiteral("4");
        c.WcSKkei = QStringLiteral("22");
    }
    labelEdge(f, 1);
    labelEdge(f, 2);
    f.segs[0].WcHPkj = QStringLiteral("７形ﾌｰﾌﾟ");
    f.segs[0].WcHPkei = QStringLiteral("13");
    f.segs[0].WcHPkan = QStringLiteral("200");
    f.segs[0].WcHKhon = QStringLiteral("4");
    f.segs[0].WcHKkei = QStringLiteral("10");
    f.segs[1].WcHPkj = QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ*E");
    // A second rig keeps the texts of the first print out of the counts.
    SheetRig paper;
    WcSection_Print(f, paper.env);
    t = paper.paper().texts();
    // Paper joins count and diameter into one text, where the sheet has two labels, "4-" and
    // "D22".
    EXPECT_EQ(t.count(QStringLiteral("4-D22")), 3);
    for (const char* s : {"７形ﾌｰﾌﾟ", "D13-", "@200", "4-", "D10", "単線ﾌｰﾌﾟｱﾝｶｰ*E"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_EQ(linesOf(paper.paper(), want::kOlive).size(), 2 + 2) << "two hoop edges and two leaders";
    // the group left of the centre ends its text at the anchor; the one right of it starts there
    const auto texts = paper.paper().ofKind(vbui::Primitive::Text);
    ASSERT_GE(texts.size(), 3);
    // A text's first value is its left x. Lying left of the anchor, it shows that the text runs up
    // to the anchor instead of starting there.
    EXPECT_LT(texts[0].v[0], f.corners[0].SheetX);
}

TEST(WcCard, HeadingCircleOutlineAndGridPieces)
{
    SheetRig rig;
    ClmFig f = lColumn();
    f.DoneFlag = 2;
    // Of the four records just the first may give a line: the frame reaches 200 beyond the
    // outline, from 9800 to 12200, so the line at 13000 misses it.
    rig.env.page.grid = {{{0, 11000, 0, 30000, 11000}, QStringLiteral("Y1")},   // through the column
                         {{13000, 0, 0, 13000, 30000}, QStringLiteral("X9")},   // beyond the frame
                         {{10100, 10100, 0, 10500, 0}, QStringLiteral("P")},    // a point record
                         {{11000, 11000, 500, 0, 90}, QStringLiteral("R")}};    // an arc
    WcFigure_Draw(f, rig.env, want::kOlive);
    // The heading puts the floor before the name and drops the part from the plus sign, so "W2+35"
    // becomes "W2".
    EXPECT_TRUE(rig.page().texts().contains(QStringLiteral("<1階>W2")));
    const auto circle = circlesOf(rig.page(), want::kBlack);
    ASSERT_FALSE(circle.isEmpty());
    EXPECT_NEAR(circle[0].v[2], rig.env.page.CardWidth / 2 - 500, 0.5);
    // The six outline edges only. The grid ball is olive as well, but it is a circle and is
    // counted apart.
    EXPECT_EQ(linesOf(rig.page(), want::kOlive).size(), 6);
    ASSERT_EQ(linesOf(rig.page(), want::kMaroon).size(), 1);
    EXPECT_TRUE(hasLine(rig.page(), want::kMaroon, 9800, 11000, 12200, 11000));
    const auto ball = circlesOf(rig.page(), want::kOlive);
    ASSERT_EQ(ball.size(), 1);
    EXPECT_LT(ball[0].v[0], 9800) << "the ball stands left of the left end";
    EXPECT_TRUE(rig.page().texts().contains(QStringLiteral("Y1")));

    // erase mode: everything in the black page colour but the red circle of an incomplete mark
    SheetRig erase;
    erase.env.page.grid = rig.env.page.grid;
    f.DoneFlag = 0;
    WcFigure_Draw(f, erase.env, 0);
    EXPECT_EQ(circlesOf(erase.page(), kPureRed).size(), 1);
    EXPECT_EQ(linesOf(erase.page(), want::kMaroon).size(), 0);
    // Six outline edges and the one grid piece, which was maroon in the normal drawing and is now
    // black as well.
    EXPECT_EQ(linesOf(erase.page(), want::kBlack).size(), 7);

    // paper: heading, circle, outline, no grid pieces
    SheetRig paper;
    // The grid is supplied here too, so the absence of maroon lines comes from the print routine
    // and not from an empty grid.
    paper.env.page.grid = rig.env.page.grid;
    WcFigure_Print(f, paper.env, 0);
    EXPECT_TRUE(paper.paper().texts().contains(QStringLiteral("<1階>W2")));
    EXPECT_EQ(linesOf(paper.paper(), want::kMaroon).size(), 0);
    EXPECT_TRUE(paper.page().primitives().isEmpty());
}

} // namespace
