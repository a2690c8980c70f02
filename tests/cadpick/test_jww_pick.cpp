// Crossings of lines, circles and ellipses, and what a click on the view picks and snaps to.
#include <gtest/gtest.h>

#include "cadpick/doc/jww_lists.h"
#include "cadpick/geom/jww_cross.h"
#include "cadpick/geom/jww_pick.h"
#include "jww_make.h"

#include <cmath>

using namespace cadpick;
using cadpicktest::enko;
using cadpicktest::sen;

namespace {

void expectAt(const JwwPickPoint& p, double x, double y, int code, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
    EXPECT_EQ(p.valid, code) << what;
}

CDataEnko wholeCircle(double cx, double cy, double r) { return enko(cx, cy, r, 0, kTwoPi, 0, 1); }

}  // namespace

TEST(JwwCross, LinesAndCircles)
{
    const CDataEnko c = wholeCircle(0, 0, 10);
    std::vector<JwwPickPoint> s = Cross_SenEn(sen(-20, 0, 20, 0), c);
    expectAt(s[0], 10, 0, 4, "through");
    expectAt(s[1], -10, 0, 4, "through");
    s = Cross_SenEn(sen(0, 10, 5, 10), c);
    expectAt(s[0], 0, 10, 4, "touching");
    EXPECT_EQ(s[1].valid, 0);
    s = Cross_SenEn(sen(3, -20, 3, 20), c);
    expectAt(s[0], 3, std::sqrt(91.0), 4, "upright");
    expectAt(s[1], 3, -std::sqrt(91.0), 4, "upright");
    // Beyond the segment's end: on the circle only; a quarter arc: on the segment only.
    s = Cross_SenEn(sen(-20, 0, 0, 0), c);
    EXPECT_EQ(s[0].valid, 3);
    EXPECT_EQ(s[1].valid, 4);
    s = Cross_SenEn(sen(-20, 0, 20, 0), enko(0, 0, 10, 0.1, kPi / 2));
    EXPECT_EQ(s[0].valid, 2);
    EXPECT_EQ(s[1].valid, 2);
    EXPECT_EQ(Cross_SenEn(sen(-20, 11, 20, 11), c)[0].valid, 0);

    // Circles whose chord lies beyond the small one's centre, and circles touching from outside.
    s = Cross_EnEn(wholeCircle(0, 0, 1), wholeCircle(2.5, 0, 3));
    EXPECT_EQ(s[0].valid, 4);
    EXPECT_EQ(s[1].valid, 4);
    EXPECT_NEAR(std::hypot(s[0].x, s[0].y), 1, 1e-12);
    EXPECT_NEAR(std::hypot(s[0].x - 2.5, s[0].y), 3, 1e-12);
    s = Cross_EnEn(wholeCircle(0, 0, 1), wholeCircle(3 + 5e-6, 0, 2));
    expectAt(s[0], 1 + 5e-6, 0, 4, "touching");   // r2 from the larger circle's centre
    EXPECT_EQ(s[1].valid, 0);
    EXPECT_EQ(Cross_EnEn(wholeCircle(0, 0, 1), wholeCircle(0, 0, 1))[0].valid, 0);

    const JwwPickPoint x = Cross_SenSen(sen(0, 0, 10, 10), sen(0, 10, 10, 0));
    expectAt(x, 5, 5, 4, "crossing segments");
}

TEST(JwwCross, Ellipses)
{
    // A line through a tilted ellipse meets it where the ellipse's equation holds.
    CDataEnko e = enko(5, -3, 10, 0, kTwoPi, 0.3, 1);
    e.flatness = 0.5;
    const auto onEllipse = [&](const JwwPickPoint& p) {
        const double dx = p.x - 5, dy = p.y + 3;
        const double u = dx * std::cos(0.3) + dy * std::sin(0.3), v = -dx * std::sin(0.3) + dy * std::cos(0.3);
        return u * u / 100 + v * v / 25;
    };
    const std::vector<JwwPickPoint> s = Cross_SenEnko(sen(-30, -3, 30, -3), e);
    ASSERT_EQ(s.size(), 2u);
    for (const JwwPickPoint& p : s) {
        EXPECT_EQ(p.valid, 4);
        EXPECT_NEAR(onEllipse(p), 1, 1e-9);
        EXPECT_NEAR(p.y, -3, 1e-9);
    }

    // A circle and an ellipse of one centre meet four times on the polyline; a crossing on a
    // polyline vertex (parameter 0.5, step 0.05) is stored once.
    CDataEnko f = enko(0, 0, 10, 0, kTwoPi, 0, 1);
    f.flatness = 0.5;
    const double r = std::hypot(10 * std::cos(0.5), 5 * std::sin(0.5));
    const std::vector<JwwPickPoint> four = Cross_EnkoEnko(wholeCircle(0, 0, r), f);
    ASSERT_EQ(four.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NE(four[i].valid, 0) << i;
        EXPECT_NEAR(std::hypot(four[i].x, four[i].y), r, 1e-9) << i;
        for (size_t j = 0; j < i; ++j)
            EXPECT_GT(std::hypot(four[i].x - four[j].x, four[i].y - four[j].y), 1) << i << " " << j;
    }
    // Too far apart to meet: two empty slots.
    const std::vector<JwwPickPoint> apart = Cross_EnkoEnko(f, wholeCircle(40, 0, 5));
    ASSERT_EQ(apart.size(), 2u);
    EXPECT_EQ(apart[0].valid, 0);
}

namespace {

struct Picked {
    JwwDocument doc;
    JwwView view;
    Picked()
    {
        JwwDoc_Init(doc);
        view.factorX = view.factorY = 10;   // pick radius 5
    }
    JwwEntityLists& e() { return doc.data.entities; }
};

}  // namespace

TEST(JwwPick, SearchesFindEditableEntitiesInListOrder)
{
    Picked p;
    JwwLists_AddSen(p.e(), sen(-100, 1, 100, 1));
    JwwLists_AddSen(p.e(), sen(-100, 0, 100, 0));   // nearer, later
    JwwLists_AddSen(p.e(), sen(-1, -1, 1, 1));      // wholly inside the pick circle
    EXPECT_EQ(Pick_Sen(p.view, p.doc.header, p.doc.data, 0, 0, 1), JwwIndexList{1});
    EXPECT_EQ(Pick_Sen(p.view, p.doc.header, p.doc.data, 0, 0, 0), (JwwIndexList{1, 2}));
    p.doc.header.layerState[0][0] = 1;   // drawn, not editable
    EXPECT_TRUE(Pick_Sen(p.view, p.doc.header, p.doc.data, 0, 0, 0).empty());
    p.doc.header.layerState[0][0] = 2;

    CDataMoji t;
    t.startX = 0, t.startY = 0, t.endX = 20, t.endY = 0, t.sizeY = 4;
    t.layer = 1;
    JwwLists_AddMoji(p.e(), t);
    EXPECT_EQ(Pick_Moji(p.doc.header, p.doc.data, 10, 3, 0), JwwIndexList{1});
    EXPECT_TRUE(Pick_Moji(p.doc.header, p.doc.data, 10, 5, 0).empty());    // above the text
    EXPECT_TRUE(Pick_Moji(p.doc.header, p.doc.data, 21, 3, 0).empty());    // beyond its end
    p.doc.header.layerState[0][1] = 1;
    EXPECT_TRUE(Pick_Moji(p.doc.header, p.doc.data, 10, 3, 0).empty());

    CDataSunpou d;
    d.line = sen(-100, 3, 100, 3);
    d.line2 = sen(2, -100, 2, 100);
    d.line3 = sen(-2, -100, -2, 100);
    d.sxfMode = 1;
    JwwLists_AddSunpou(p.e(), d);
    EXPECT_EQ(Pick_Sunpou(p.view, p.doc.header, p.doc.data, 0, 0, 0), (JwwIndexList{1, 1, 1}));
    EXPECT_EQ(Pick_Sunpou(p.view, p.doc.header, p.doc.data, 0, 0, 2), (JwwIndexList{1, 1}));

    JwwLists_AddEnko(p.e(), wholeCircle(4, 0, 3));
    JwwLists_AddEnko(p.e(), wholeCircle(0, 0, 30));   // of the pick circle's centre: never crosses it
    EXPECT_EQ(Pick_Enko(p.view, p.doc.header, p.doc.data, 0, 0, 0), JwwIndexList{1});
    CDataTen pt;
    pt.x = 4;
    JwwLists_AddTen(p.e(), pt);
    EXPECT_EQ(Pick_Ten(p.view, p.doc.header, p.doc.data, 0, 0, 0), JwwIndexList{1});
    EXPECT_TRUE(Pick_Ten(p.view, p.doc.header, p.doc.data, 0, 5, 0).empty());
}

TEST(JwwPick, Snaps)
{
    {   // Button 1 takes the point as it is; button 2 finds nothing on an empty drawing.
        Picked p;
        const JwwPickPoint a = GetPoint_Snap(p.view, p.doc, 1, 30, 40);
        expectAt(a, 3, 4, 1, "button 1");
        EXPECT_EQ(GetPoint_Snap(p.view, p.doc, 2, 30, 40).valid, 0);
    }
    {   // Grid points 227.5 apart at factor 0.3 lie under 100 surface units apart: no snap.
        Picked p;
        p.view.factorX = p.view.factorY = 0.3f;
        p.doc.header.gridMode = 4;
        p.doc.header.gridSpacingX = p.doc.header.gridSpacingY = 910;
        EXPECT_EQ(GetPoint_Grid(p.view, p.doc, 0, 0).valid, 0);
        p.view.factorX = p.view.factorY = 1;   // 227.5 units apart, pick radius 50
        expectAt(GetPoint_Grid(p.view, p.doc, 240, -10), 227.5, 0, 1, "grid");
        EXPECT_EQ(GetPoint_Grid(p.view, p.doc, 300, 0).valid, 0);
    }
    {   // The crossing of two lines, then of a line and a circle; else an end point.
        Picked p;
        JwwLists_AddSen(p.e(), sen(-100, 0, 100, 0));
        JwwLists_AddSen(p.e(), sen(1, -100, 1, 100));
        expectAt(GetPoint_Snap(p.view, p.doc, 2, 20, 20), 1, 0, 4, "two lines");
        JwwLists_DeleteSen(p.e(), 2);
        JwwLists_AddEnko(p.e(), wholeCircle(0, 3, 4));
        const JwwPickPoint lc = GetPoint_Cross(p.view, p.doc, 2, 0);
        EXPECT_EQ(lc.valid, 4);
        EXPECT_NEAR(lc.x, std::sqrt(7.0), 1e-9);
        JwwLists_DeleteEnko(p.e(), 1);
        expectAt(GetPoint_Snap(p.view, p.doc, 2, 980, 20), 100, 0, 1, "end point");
        // A short line wholly inside the pick circle gives no end point.
        Picked q;
        JwwLists_AddSen(q.e(), sen(-1, 0, 1, 0));
        EXPECT_EQ(GetPoint_End(q.view, q.doc, 0, 0).valid, 0);
    }
}
