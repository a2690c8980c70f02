// The earthwork window's list memories and lookups: the same point or element is listed once,
// a full list refuses with a message, corner points and their snap, the buried-structure columns
// of the floors below and the crossing test of the site lines.
#include "earthwork/model/earth_lists.h"

#include <gtest/gtest.h>

namespace {

using namespace qrt95;

TEST(EarthLists, PointsAndElementsListedOnce)
{
    EarthworkState s;
    struct PointCase {
        PlanPoint p;
        EarthListAdd expected;
    };
    ASSERT_EQ(HojoTenMemory(s, {1000, 1000}), EarthListAdd::Added);
    for (const PointCase& c : std::vector<PointCase>{{{1000.6f, 1000.6f}, EarthListAdd::Listed},
                                                     {{999.4f, 1000}, EarthListAdd::Listed},
                                                     {{1001, 1000}, EarthListAdd::Added}})
        EXPECT_EQ(HojoTenMemory(s, c.p), c.expected) << c.p.x << "," << c.p.y;
    EXPECT_EQ(s.HojoTen.size(), 2u);

    const LineArc line{0, 0, 0, 5000, 0};
    ASSERT_EQ(HojoSenMemory(s, line), EarthListAdd::Added);
    EXPECT_EQ(s.HojoSenDspFlag, 1);
    EXPECT_EQ(HojoSenMemory(s, {5000, 0, 0, 0, 0}), EarthListAdd::Listed);   // ends exchanged
    EXPECT_EQ(HojoSenMemory(s, {2500, 0, 2500, 0, 180}), EarthListAdd::Added);   // an arc between the same ends

    // Each memory compares with its own list only.
    ASSERT_EQ(SouHoriLineMemory(s, line), EarthListAdd::Added);
    EXPECT_EQ(SekouLineMemory(s, line), EarthListAdd::Added);
    EXPECT_EQ(SekouLineMemory(s, line), EarthListAdd::Listed);
    EXPECT_EQ(NGRlineMemory(s, line), EarthListAdd::Added);
    EXPECT_EQ(MysetuLineMemory(s, line), EarthListAdd::Added);
    EXPECT_EQ(s.SekouLine.size(), 1u);
}

TEST(EarthLists, FullListRefusesWithMessage)
{
    EarthworkState s;
    for (int i = 0; i < kMaxWorkLines; ++i)
        ASSERT_EQ(SouHoriLineMemory(s, {float(i * 10), 0, 0, float(i * 10), 5}), EarthListAdd::Added);
    EXPECT_EQ(SouHoriLineMemory(s, {0, 100, 0, 10, 100}), EarthListAdd::Full);
    EXPECT_EQ(s.SouHoriLine.size(), size_t(kMaxWorkLines));
    EXPECT_EQ(EarthList_FullText(EarthList::SouHoriLine), "総掘りラインは256本までです。これ以上は記憶できません。");
    EXPECT_EQ(EarthList_FullText(EarthList::HojoTen), "補助点は3900点までです。これ以上は記憶できません。");

    s.HojoTen.resize(kMaxHojoTen, PlanPoint{});
    EXPECT_EQ(HojoTenMemory(s, {0, 0}), EarthListAdd::Listed);   // listed wins over full
    EXPECT_EQ(HojoTenMemory(s, {5, 5}), EarthListAdd::Full);
}

TEST(EarthLists, CornerPointsAndSnap)
{
    EarthSnapLists p;
    EXPECT_EQ(Earth_KakuTen_Add(p, {0, 0, 0, 1000, 0}), EarthListAdd::Added);
    EXPECT_EQ(Earth_KakuTen_Add(p, {0, 0, 0, 0, 1000}), EarthListAdd::Added);   // only its end is new
    EXPECT_EQ(p.KakuTen.size(), 3u);
    EXPECT_EQ(Earth_KakuTen_Add(p, {1000, 0, 0, 0, 0}), EarthListAdd::Listed);
    EXPECT_EQ(p.KakuTen.size(), 3u);
    // An arc's ends: the points at its start angle and at the end of its sweep.
    EXPECT_EQ(Earth_KakuTen_Add(p, {5000, 0, 1000, 0, 90}), EarthListAdd::Added);
    ASSERT_EQ(p.KakuTen.size(), 5u);
    EXPECT_NEAR(p.KakuTen[3].x, 6000, 0.01);
    EXPECT_NEAR(p.KakuTen[4].y, 1000, 0.01);

    const PlanTolerance t{100, 1, true};   // pick within 100 mm
    struct SnapCase {
        PlanPoint pick;
        std::optional<PlanPoint> to;
    };
    for (const SnapCase& c : std::vector<SnapCase>{{{990, 40}, PlanPoint{1000, 0}},
                                                   {{30, 60}, PlanPoint{0, 0}},
                                                   {{30, 970}, PlanPoint{0, 1000}},
                                                   {{500, 500}, std::nullopt},
                                                   {{1100, 0}, std::nullopt}})   // 100 away: outside
        EXPECT_EQ(Earth_KakuTen_Snap(p, c.pick, t), c.to) << c.pick.x << "," << c.pick.y;
    p.KakuTen.push_back({1060, 0});
    EXPECT_EQ(Earth_KakuTen_Snap(p, {1040, 0}, t), (PlanPoint{1060, 0}));   // the nearer of two
}

TEST(EarthLists, BuriedColumnsOfTheFloorsBelow)
{
    auto column = [](const char* name, float x) {
        EarthColumnIn c{QString::fromUtf8(name), {x, 0}, {}};
        c.edges = {{{x - 300, -300}, {x + 300, -300}}, {{x + 300, -300}, {x + 300, 300}}};
        return c;
    };
    const std::vector<EarthColumnIn> cols{column("C1", 0), column("C2", 200), column("C3", 6000)};
    EarthMysetuLists first;
    EXPECT_EQ(Earth_MysetuClm_Collect(first, 1, cols), EarthListAdd::Added);
    EXPECT_EQ(first.MysetuClm.size(), 3u);
    EXPECT_EQ(first.MysetuKutaiLine.size(), 6u);
    EXPECT_EQ(first.MysetuKutaiLine[0], (LineArc{-300, -300, 0, 300, -300}));

    EarthMysetuLists second;
    Earth_MysetuClm_Collect(second, 2, cols);
    ASSERT_EQ(second.MysetuClm.size(), 2u);
    EXPECT_EQ(second.MysetuClm[1].name, "C3");
    // A column standing on the floor below again enters once.
    Earth_MysetuClm_Collect(first, 2, cols);
    EXPECT_EQ(first.MysetuClm.size(), 3u);

    EarthMysetuLists full;
    full.MysetuKutaiLine.resize(kMaxMysetuKutaiLines - 1);
    EXPECT_EQ(Earth_MysetuClm_Collect(full, 1, cols), EarthListAdd::Full);
    EXPECT_TRUE(full.MysetuClm.empty());
}

TEST(EarthLists, SiteLineCrossingTheStructure)
{
    EarthSnapLists p;
    p.KutaiLine = {{0, 0, 0, 6000, 0}, {6000, 0, 0, 6000, 6000}};
    EXPECT_FALSE(Earth_KutaiLine_Cross_Check(p, {-2000, -1000, 0, 8000, -1000}));   // wholly outside
    EXPECT_TRUE(Earth_KutaiLine_Cross_Check(p, {3000, -1000, 0, 3000, 1000}));
    EXPECT_FALSE(Earth_KutaiLine_Cross_Check(p, {7000, -1000, 0, 7000, 1000}));    // crosses the carrier only
}

} // namespace
