// Level texts, the calculator's hand-over and the plane of a sloped slab.
#include "plan/area/model/area_levels.h"

#include <gtest/gtest.h>
#include "support/want_texts.h"

namespace plan::area {
namespace {

// Follows a level from the typed text to its stored form, and three picked corners to the eleven
// values of a slope. CalcEntry_HandOver decides between the entry and the previous one,
// LevelText_Normalise gives the stored form, and Level_Commit puts it in the region's AreaName.
// SlopePlane_Compute works out the values from the corners and the region's outline, or gives
// none, and SlopePlane_Store then copies them into the region. The code under test is called
// directly, without a job folder.
TEST(LevelText, StoredFormWhicheverWayTheEntryArrives)
{
    // The stored form carries a sign, with ±0 for zero and for text that is no number. Sums are
    // worked out with multiplication first: 10+2*3 gives +16, not +36.
    struct Case {
        const char* entry;
        const char* stored;
    } cases[] = {
        {"350", "+350"}, {"+350", "+350"}, {"-500", "-500"}, {"0", "±0"},    {"+0", "±0"},
        {"±0", "±0"},    {"12.5", "+12.5"}, {"abc", "±0"},   {"10+2*3", "+16"}, {"-150+50", "-100"},
    };
    for (const Case& c : cases) {
        const QString entry = QString::fromUtf8(c.entry);
        // typed straight into the step, or handed over by the calculator's Enter
        EXPECT_EQ(LevelText_Normalise(entry), QString::fromUtf8(c.stored)) << c.entry;
        // The previous entry is empty here, so the hand-over can only pass on what was typed.
        EXPECT_EQ(LevelText_Normalise(CalcEntry_HandOver(entry, QString())), QString::fromUtf8(c.stored)) << c.entry;
    }
    EXPECT_EQ(LevelText_Value(QStringLiteral("±0")), 0);
    EXPECT_EQ(LevelText_Value(QStringLiteral("+350")), 350);
    EXPECT_EQ(LevelText_Value(QStringLiteral("-500")), -500);
}

TEST(LevelText, EmptyEntryTakesThePreviousOneUnlessItIsZero)
{
    EXPECT_EQ(CalcEntry_HandOver(QString(), QStringLiteral("+350")), QStringLiteral("+350"));
    // A previous level of zero comes back as an empty text, not as ±0; the commit below turns that
    // into ±0.
    EXPECT_EQ(CalcEntry_HandOver(QString(), QStringLiteral("±0")), QString());
    EXPECT_EQ(CalcEntry_HandOver(QStringLiteral("20"), QStringLiteral("+350")), QStringLiteral("20"));

    AreaRec a;
    a.AreaKind = want::kAreaLevel;
    a.AreaName = QStringLiteral("0");
    EXPECT_EQ(Level_Commit(a, CalcEntry_HandOver(QString(), QStringLiteral("+350"))), QStringLiteral("+350"));
    EXPECT_EQ(a.AreaName, QStringLiteral("+350"));
    // The region holds +350 by now, but an empty text commits as ±0: the old name is not kept.
    EXPECT_EQ(Level_Commit(a, CalcEntry_HandOver(QString(), QStringLiteral("±0"))), QStringLiteral("±0"));
}

AreaRec rectangle(float x0, float y0, float x1, float y1)
{
    AreaRec a;
    a.AreaKind = want::kAreaSloped;
    // The edges run round the outline from (x0, y0), each starting where the one before ends.
    a.AreaHen = {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
    return a;
}

void expectValues(const std::array<float, 11>& got, const std::array<float, 11>& want, const char* label)
{
    for (size_t i = 0; i < 11; ++i)
        EXPECT_NEAR(got[i], want[i], std::max(0.01, std::abs(want[i]) * 1e-5)) << label << ": value " << i + 1;
}

TEST(SlopePlane, PlaneFromThreeCorners)
{
    const AreaRec r = rectangle(1000, 1000, 7000, 5000);
    // The level rises from 0 at y = 1000 to 200 at y = 5000, so the gradient is 200 / 4000 = 0.05,
    // negative because it is counted downwards from the top. Value 3 is the distance for a change
    // of 100: 100 / 0.05 = 2000. Values 4 to 7 are the level line through the high end, 150000
    // long about the region's middle x = 4000; values 8 to 11 run from the high end to the low
    // one.
    const std::array<float, 11> caseA = {200, -0.05f, 2000, -71000, 5000, 79000, 5000, 7000, 5000, 7000, 1000};
    struct Case {
        const char* label;
        std::array<SlopeCorner, 3> corners;
        std::array<float, 11> values;
    } cases[] = {
        {"two low corners", {{{1000, 1000, 0}, {7000, 1000, 0}, {7000, 5000, 200}}}, caseA},
        {"picked high corner first", {{{7000, 5000, 200}, {1000, 1000, 0}, {7000, 1000, 0}}}, caseA},
        // two high corners: the contour runs through them, the level falls towards y = 1000
        {"two high corners", {{{1000, 5000, 300}, {7000, 5000, 300}, {1000, 1000, 100}}},
         {300, -0.05f, 2000, 79000, 5000, -71000, 5000, 1000, 5000, 1000, 1000}},
        // three levels on a plane falling along x: 100 per 1000
        {"three different levels", {{{1000, 1000, 600}, {4000, 5000, 300}, {7000, 1000, 0}}},
         {600, -0.1f, 1000, 1000, 78000, 1000, -72000, 1000, 1000, 7000, 1000}},
        // the picked corners do not reach the region's high end: the level carries on
        {"high end beyond the picked corners", {{{1000, 1000, 0}, {7000, 1000, 0}, {7000, 3000, 100}}}, caseA},
    };
    for (const Case& c : cases) {
        // In the last case the corners rise by 100 over 2000, which carried on to the region's
        // edge at y = 5000 gives the same 200 as the first case.
        const auto got = SlopePlane_Compute(c.corners, r);
        ASSERT_TRUE(got) << c.label;
        expectValues(*got, c.values, c.label);
    }
}

TEST(SlopePlane, CornersThatGiveNoPlane)
{
    const AreaRec r = rectangle(1000, 1000, 7000, 5000);
    // Equal levels have no direction of fall, and a gradient of 0 would leave no distance per 100.
    // Corners that coincide or lie on one line do not fix a plane, whatever their levels.
    struct Case {
        const char* label;
        std::array<SlopeCorner, 3> corners;
    } cases[] = {
        {"three equal levels", {{{1000, 1000, 300}, {7000, 1000, 300}, {7000, 5000, 300}}}},
        {"a corner picked twice", {{{1000, 1000, 0}, {1000, 1000, 0}, {7000, 5000, 200}}}},
        {"corners on one line", {{{1000, 1000, 0}, {4000, 1000, 0}, {7000, 1000, 200}}}},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(SlopePlane_Compute(c.corners, r)) << c.label;
}

TEST(SlopePlane, LevelOfAPointFollowsTheStoredValues)
{
    AreaRec r = rectangle(1000, 1000, 7000, 5000);
    const auto v = SlopePlane_Compute({{{1000, 1000, 600}, {4000, 5000, 300}, {7000, 1000, 0}}}, r);
    ASSERT_TRUE(v);
    SlopePlane_Store(r, *v);
    EXPECT_EQ(r.AreaName, QStringLiteral("0"));
    // level = value 1 + value 2 x distance from the top level line (x = 1000)
    const float at6000 = r.Height + r.Gradient * (6000 - r.Line1X1);
    EXPECT_NEAR(at6000, 100, 0.01);
}

} // namespace
} // namespace plan::area
