// The values the earthwork plan works out: floor levels, member depths and their labels, the
// marks a label shows of a key, the floor shades and the regions a point lies in.
#include "earthwork/model/earth_plan_values.h"

#include <gtest/gtest.h>

namespace {

using namespace qrt95;

TEST(EarthPlanValues, FloorLevelsForEveryFloor)
{
    // floor 2 over a 3500 storey, GL 500 below FL: floor 1 lies 3000 down
    EXPECT_EQ(Earth_KaiFukasa_Make(2, {3500}, 500), (std::vector<QString>{"", "3000", "0"}));
    EXPECT_EQ(Earth_KaiFukasa_Make(1, {}, 300), (std::vector<QString>{"", "0"}));
    // floors above 4 too
    EXPECT_EQ(Earth_KaiFukasa_Make(6, {3000, 3000, 3000, 3000, 2500}, 0),
              (std::vector<QString>{"", "14500", "11500", "8500", "5500", "2500", "0"}));
    // a step above the storey keeps its sign
    EXPECT_EQ(Earth_KaiFukasa_Make(2, {200}, 500)[1], "-300");
}

TEST(EarthPlanValues, MemberDepthBelowTheGroundOrTheOverallExcavation)
{
    struct Case {
        double gl, kai, own, soko, depth;
    } cases[] = {
        {0, 3000, 1200, 0, 4200},
        {-300, 0, 1500, 0, 1200},      // the current ground 300 below the design GL
        {-300, 0, 1500, 1000, 200},    // the excavation's bottom 1000 below the current ground
        {-200, 0, 1650, 300, 1150},    // a footing of 1500 + 50 + 100 in an excavation of 300
        {0, 0, 1650, 300, 1350},
        {0, 0, 880, 1000, -120},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Earth_MemberDepth(c.gl, c.kai, c.own, c.soko), c.depth) << c.gl << " " << c.soko;
}

TEST(EarthPlanValues, DepthTextsAndLabels)
{
    struct Case {
        double gl, soko, depth;
        bool mat;
        const char* text;
        const char* label;
    } cases[] = {
        {0, 0, 1450.5, false, "1450.5", "GL-1450.5"},
        {-200, 0, 1500, false, "1500", "現GL-1500"},
        {0, 1000, 500, false, "500", "総底-500"},
        {0, 1000, -120, false, "-120", "総底+120"},
        {0, 0, 0, true, "0", "GL-0"},
        {0, 0, -350, true, "-350", "GL+350"},
        {0, 0, -50.4, false, "-50", "GL+50.4"},
    };
    for (const Case& c : cases) {
        const QString text = Earth_DepthText(c.depth, c.mat);
        EXPECT_EQ(text, c.text) << c.depth;
        EXPECT_EQ(Earth_DepthLabel(c.gl, c.soko, c.depth, text), c.label) << c.depth;
    }
}

TEST(EarthPlanValues, MarksOfKeysAndShades)
{
    EXPECT_EQ(EarthKey_BeamMark("01+FG1"), "FG1");
    EXPECT_EQ(EarthKey_FootingMark("01+F1*2"), "01+F1");
    EXPECT_EQ(EarthKey_FootingMark("01+F1"), "01+F1");
    EXPECT_EQ(EarthKey_StripMark("01*FC1"), "FC1");
    EXPECT_EQ(EarthKey_StripMark("01+f12345678901"), "f123456789");
    EXPECT_EQ(Earth_FloorLabel("1", "FG1"), "(1階)FG1");
    const int32_t shades[] = {0xFFFFC0, 0xFFC0C0, 0xFF8080, 0xFF0000, 0xC00000, 0};
    for (int below = 0; below < 6; ++below)
        EXPECT_EQ(Earth_FloorShade(6 - below, 6), shades[below]) << below;

    EarthPlan p;
    EXPECT_EQ(Earth_MaxKai_Get(p), 1);
    p.KisoBeam.resize(1);
    p.KisoBeam[0].Name = "01+FG1";
    p.BetaArea.resize(1);
    p.BetaArea[0].Name = "02+FS1";
    EXPECT_EQ(Earth_MaxKai_Get(p), 2);
    // a key whose floor number no floor can have counts as none
    p.KisoBeam[0].Name = "99999999999999999999+FG1";
    EXPECT_EQ(Earth_MaxKai_Get(p), 2);
}

TEST(EarthPlanValues, RegionsAPointLiesIn)
{
    EarthworkState s;
    EXPECT_EQ(Earth_NGRArea_Find(s, {5, 5}), 0);
    EXPECT_EQ(Earth_SouHoriDepth_Get(s, {5, 5}, "kept"), "kept");
    auto regionBox = [](float a, float b) {
        return std::vector<LineArc>{{a, a, 0, b, a}, {b, a, 0, b, b}, {b, b, 0, a, b}, {a, b, 0, a, a}};
    };
    NGRAreaRec r;
    r.edges = regionBox(1000, 3000);
    s.NGRArea = {r, r};
    SouHoriAreaRec o;
    o.Fukasa = "1000";
    for (const LineArc& e : regionBox(2000, 9000))
        o.edges.push_back({e});
    s.SouHoriArea = {o};
    EXPECT_EQ(Earth_NGRArea_Find(s, {2000, 2000}), 1);
    EXPECT_EQ(Earth_NGRArea_Find(s, {5000, 5000}), 0);
    EXPECT_EQ(Earth_SouHoriDepth_Get(s, {5000, 5000}, "kept"), "1000");
    EXPECT_EQ(Earth_SouHoriDepth_Get(s, {1500, 1500}, "kept"), "");
    // a dimension left of and below the origin is a dimension
    EXPECT_TRUE(Earth_Snpo_IsSet(-5000, -100, -1000, -100));
    EXPECT_FALSE(Earth_Snpo_IsSet(0, 0, 0, 0));
}

} // namespace
