// Corner groups of wall columns and the sub-bar count of a hoop segment.
#include "clm_sheet_rig.h"

#include "lists/column/clm_wall_corners.h"
#include "lists/column/clm_wall_hoops.h"

using namespace clm;
using namespace clmsheettest;

namespace {

// A wall column whose page and plan coordinates coincide (card offset 0).
ClmFig wallColumn(const QVector<QVector<qrt95::LineArc>>& parts, const QVector<qrt95::LineArc>& outline)
{
    ClmFig f;
    f.Mark = 1;
    f.ClmName = QStringLiteral("W1+1234");
    for (const qrt95::LineArc& e : outline)
        f.addEdge(e, e.x1, e.y1);
    for (const auto& p : parts)
        f.addPart(p);
    f.CardCenX = f.ClmPlanX = 11000;
    f.CardCenY = f.ClmPlanY = 11000;
    f.FigCX = f.ClmCenX = 11000;
    f.FigCY = f.ClmCenY = 11000;
    return f;
}

// An L of two overlapping arms: (10000,10000)-(12000,10200) and (10000,10000)-(10200,12000).
ClmFig lColumn()
{
    const QVector<qrt95::LineArc> outline = {{10000, 10000, 0, 12000, 10000}, {12000, 10000, 0, 12000, 10200},
                                             {12000, 10200, 0, 10200, 10200}, {10200, 10200, 0, 10200, 12000},
                                             {10200, 12000, 0, 10000, 12000}, {10000, 12000, 0, 10000, 10000}};
    return wallColumn({rect(10000, 10000, 12000, 10200), rect(10000, 10000, 10200, 12000)}, outline);
}

QVector<QPair<float, float>> positions(const CornerDerivation& d)
{
    QVector<QPair<float, float>> out;
    for (const CornerGroupFound& g : d.groups)
        out.append({g.sheetX, g.sheetY});
    return out;
}

TEST(WcCorners, SinglePartShortSidesOrCentre)
{
    SheetRig rig;
    const QVector<qrt95::LineArc> r = rect(10900, 10700, 11100, 11300);   // 200 x 600
    ClmFig f = wallColumn({r}, r);
    const QVector<QPair<float, float>> two = {{11000, 10700}, {11000, 11300}};
    EXPECT_EQ(positions(deriveCorners(f, {})), two);

    const QVector<qrt95::LineArc> sq = rect(10700, 10700, 11300, 11300);
    ClmFig s = wallColumn({sq}, sq);
    const QVector<QPair<float, float>> one = {{11000, 11000}};
    EXPECT_EQ(positions(deriveCorners(s, {})), one);
}

TEST(WcCorners, JunctionFreeEndsAndWallEnds)
{
    SheetRig rig;
    ClmFig f = lColumn();
    const QVector<QPair<float, float>> parts = {{10100, 10100}, {12000, 10100}, {10100, 12000}};
    EXPECT_EQ(positions(deriveCorners(f, {})), parts);

    // a wall of 150 whose centre line ends on the arm's lower side adds a group where its
    // lengthened centre line crosses the arm; a thin wall and an arc wall add none
    FigWall wall{150, {11000, 7000, 0, 11000, 10000}, {10925, 7000, 0, 10925, 10000}, {11075, 7000, 0, 11075, 10000}};
    FigWall thin{10, {11500, 7000, 0, 11500, 10000}, {}, {}};
    FigWall arc{150, {11000, 7000, 3000, 80, 20}, {11000, 7000, 2925, 80, 20}, {11000, 7000, 3075, 80, 20}};
    const CornerDerivation d = deriveCorners(f, {wall, thin, arc});
    ASSERT_EQ(d.groups.size(), 4);
    EXPECT_FLOAT_EQ(d.groups[3].sheetX, 11000);
    EXPECT_FLOAT_EQ(d.groups[3].sheetY, 10100);
    EXPECT_TRUE(d.groups[3].fromWall);
    ASSERT_GE(d.faces.size(), 2);
    EXPECT_FALSE(d.faces[0].atStart) << "the centre line ends on the outline";

    // stored: the count follows the groups, the entered bars stay with the group numbers
    f.corners = {WcCorner{0, 0, QStringLiteral("4"), QStringLiteral("22")}};
    storeCorners(f, d, true);
    ASSERT_EQ(f.corners.size(), 4);
    EXPECT_EQ(f.corners[0].WcSKhon, QStringLiteral("4"));
    EXPECT_FLOAT_EQ(f.corners[1].CornerX, 12000);
}

TEST(WcCorners, NearPointOfANewKeyOpensNoGroup)
{
    SheetRig rig;
    // three arms meeting: the third part's junction with the second lies 150 from the first
    // junction group and is dropped
    ClmFig f = lColumn();
    f.addPart(rect(10000, 10150, 10200, 10350));
    const CornerDerivation d = deriveCorners(f, {});
    EXPECT_EQ(d.groups.size(), 3);
    for (const CornerGroupFound& g : d.groups)
        EXPECT_FALSE(std::fabs(g.sheetX - 10100) < 1 && std::fabs(g.sheetY - 10250) < 1);
}

TEST(WcSubBars, PitchToCount)
{
    struct Case {
        const char* shape;
        float length;
        const char* pitch;
        QVector<QString> groups;   // counts of the corner groups inside the segment
        const char* count;
    };
    const Case cases[] = {
        {"普通ﾌｰﾌﾟ", 1200, "100", {QStringLiteral("4"), QStringLiteral("4")}, "18"},
        {"単線ﾌｰﾌﾟ", 1200, "100", {}, "13"},
        {"普通ﾌｰﾌﾟ", 1200, "100", {QStringLiteral("4+2")}, "20"},
        {"普通ﾌｰﾌﾟ", 300, "200", {QStringLiteral("12")}, "2"},
        {"単線ﾌｰﾌﾟｱﾝｶｰ", 300, "200", {QStringLiteral("12")}, "1"},
    };
    for (const Case& c : cases) {
        SheetRig rig;
        const QVector<qrt95::LineArc> r = rect(10000, 10000, 10000 + c.length, 10200);
        ClmFig f = wallColumn({r}, r);
        f.segs[0].WcHPkj = QString::fromUtf8(c.shape);
        for (const QString& n : c.groups) {
            WcCorner g;
            g.WcSKhon = n;
            g.SheetX = 10000;   // on the segment's side: counts as inside
            g.SheetY = 10100;
            f.corners.append(g);
        }
        WcCorner outside;
        outside.WcSKhon = QStringLiteral("8");
        outside.SheetX = 9000;
        outside.SheetY = 10100;
        f.corners.append(outside);
        EXPECT_EQ(WcSubBarCount_Calc(QString::fromLatin1(c.pitch), f, 1, 1), QString::fromLatin1(c.count))
            << c.shape << " " << c.length;
    }
}

TEST(WcHoopLabels, CaptionsAndLayout)
{
    struct Case {
        const char* hon;
        const char* kei;
        const char* honCaption;
        const char* keiCaption;
        const char* keiAfter;
    };
    const Case cases[] = {
        {"4", "10", "4-", "D10", "10"},
        {"0", "", "副筋", "なし", "0"},
        {"6", "", "6-", "副筋径", ""},
        {"6", "0", "6-", "副筋径", "0"},
        {"", "", "副筋本数\?\?", "副筋径", ""},
        // a diameter the calculations read as no bar is asked for, and kept as stored
        {"6", "4*5000", "6-", "副筋径", "4*5000"},
        {"6", "10+13", "6-", "D10+13", "10+13"},
    };
    for (const Case& c : cases) {
        SheetRig rig;
        const QVector<qrt95::LineArc> r = rect(10000, 10000, 11200, 10200);
        ClmFig f = wallColumn({r}, r);
        WcSeg& g = f.segs[0];
        g.WcHPkj = QStringLiteral("普通ﾌｰﾌﾟ");
        g.WcHPkei = QStringLiteral("13");
        g.WcHKhon = QString::fromLatin1(c.hon);
        g.WcHKkei = QString::fromLatin1(c.kei);
        rig.env.sel.WcHoopSel = 1;
        rig.env.sel.SelLeadX2 = 11000;
        rig.env.sel.SelLeadY2 = 12000;
        rig.env.sel.HoopLblW = 600;
        rig.env.sel.HoopLblH = 900;
        WcHoopLabels_Show(f, rig.env);
        const PlainSheetLabels& L = rig.labels;
        EXPECT_EQ(L.caption(QStringLiteral("LblWcHKhon"), 1), QString::fromUtf8(c.honCaption)) << c.hon;
        EXPECT_EQ(L.caption(QStringLiteral("LblWcHKkei"), 1), QString::fromUtf8(c.keiCaption)) << c.hon;
        EXPECT_EQ(g.WcHKkei, QString::fromLatin1(c.keiAfter));
        EXPECT_EQ(L.caption(QStringLiteral("LblWcHPkei"), 1), QStringLiteral("D13-"));
        EXPECT_EQ(L.caption(QStringLiteral("LblWcHPkan"), 1), QStringLiteral("ﾌｰﾌﾟ間隔"));
        // three rows of one label height, the block's middle at the label position
        EXPECT_DOUBLE_EQ(L.top(QStringLiteral("LblWcHPkj"), 1), 12450);
        EXPECT_DOUBLE_EQ(L.top(QStringLiteral("LblWcHPkei"), 1), 12150);
        EXPECT_DOUBLE_EQ(L.top(QStringLiteral("LblWcHKhon"), 1), 11850);
        EXPECT_DOUBLE_EQ(L.left(QStringLiteral("LblWcHKhon"), 1), 10700);
        EXPECT_EQ(L.state(QStringLiteral("LblWcHPkan"), 1).border, 1) << "an empty spacing shows framed";
    }
}

} // namespace
