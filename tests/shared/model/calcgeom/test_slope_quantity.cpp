// Elements measured under level, sloped and arched areas: cut points, piece lengths along
// slopes and arches, levels and level codes.
#include "shared/model/calcgeom/slope_quantity.h"

#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include <QList>
#include <gtest/gtest.h>
#include "support/want_texts.h"

using namespace qrt95;

namespace {

class SlopeQuantityTest : public ::testing::Test {
protected:
    AllAreaArrays areas;
    int16_t count = 0;

    PlanToleranceScope tolerance{PlanTolerance::calculation(150)};

    void SetUp() override
    {
        areas.ReDim(8, 8);
    }

    // A rectangular area; kind and level text on the head line, values 1 .. 11 after.
    int rect(const QString& kind, const QString& level, float x1, float y1, float x2, float y2,
             std::initializer_list<float> values = {})
    {
        const int i = ++count;
        areas.Text(i) = kind;
        areas.Kind(i) = level;
        areas.EdgeCount(i) = 4;
        const float xs[] = {x1, x2, x2, x1};
        const float ys[] = {y1, y1, y2, y2};
        for (int e = 1; e <= 4; ++e) {
            areas.X1(i, e) = xs[e - 1];
            areas.Y1(i, e) = ys[e - 1];
            areas.R(i, e) = 0;
            areas.X2(i, e) = xs[e % 4];
            areas.Y2(i, e) = ys[e % 4];
        }
        vb::Array1<float>* v[] = {&areas.Height, &areas.Gradient, &areas.Spacing, &areas.Line1X1,
                                  &areas.Line1Y1, &areas.Line1X2, &areas.Line1Y2, &areas.Line2X1,
                                  &areas.Line2Y1, &areas.Line2X2, &areas.Line2Y2};
        int k = 0;
        for (float f : values)
            (*v[k++])(i) = f;
        return i;
    }
    SlopeResult measure(const LineArc& el, CalcMarks& marks = noCalcMarks())
    {
        SlopeResult r;
        r.levelCode = 9;
        r.lengthText = "old";
        Slope_Quantity_Calc(el, r, count, areas, marks);
        return r;
    }
};

class RedOutlines : public CalcMarks {
public:
    QList<int> areas;
    void outline(int16_t row, int16_t, const vb::Array2<float>&, const vb::Array2<float>&, const vb::Array2<float>&,
                 const vb::Array2<float>&, const vb::Array2<float>&, int32_t colour) override
    {
        if (colour == want::kRed)
            areas << row;
    }
};

} // namespace

TEST_F(SlopeQuantityTest, WhollyInsideALevelArea)
{
    rect("水平", "+350", -1000, -1000, 7000, 1000);
    const SlopeResult r = measure({0, 0, 0, 6000, 0});
    EXPECT_EQ(r.levelCode, 350);
    EXPECT_FLOAT_EQ(r.levelResult, 0.35f);
    EXPECT_EQ(r.lengthText, "6.00");
    EXPECT_DOUBLE_EQ(r.totalLength, 6.0);
    EXPECT_EQ(r.archFlag, 0);
    EXPECT_FALSE(r.slopedArea);
}

TEST_F(SlopeQuantityTest, KindOnTheAttributeLineIsReadToo)
{
    rect("-500", "水平", -1000, -1000, 7000, 1000);
    EXPECT_EQ(Area_Kind(areas, 1), "水平");
    EXPECT_EQ(Area_LevelText(areas, 1), "-500");
    EXPECT_EQ(measure({0, 0, 0, 6000, 0}).levelCode, -500);
}

TEST_F(SlopeQuantityTest, LevelThenSlopedPieces)
{
    rect("水平", "+350", -1000, -1000, 3000, 1000);
    // level 350 mm on the line x = 3000, rising 0.1 mm per mm away from it
    rect("斜版", "", 3000, -1000, 7000, 1000, {350, 0.1f, 0, 3000, -1000, 3000, 1000});
    RedOutlines marks;
    const SlopeResult r = measure({0, 0, 0, 6000, 0}, marks);
    EXPECT_EQ(r.lengthText, "3.00+3.01");   // √(0.30² + 3.0²)
    EXPECT_DOUBLE_EQ(r.totalLength, 6.01);
    EXPECT_EQ(r.levelCode, kLevelVaries);
    EXPECT_NEAR(r.levelResult, (3.0 * 0.35 + 3.0 * 0.50) / 6.0, 1e-6);
    EXPECT_EQ(marks.areas, (QList<int>{1, 2}));

    // the same beam drawn the other way
    const SlopeResult back = measure({6000, 0, 0, 0, 0});
    EXPECT_EQ(back.lengthText, "3.01+3.00");
    EXPECT_EQ(back.levelCode, 350);   // the last piece decides
}

TEST_F(SlopeQuantityTest, OutsideEveryAreaKeepsThePlanLength)
{
    rect("水平", "+350", 10000, 10000, 12000, 12000);
    const SlopeResult r = measure({0, 0, 0, 6000, 0});
    EXPECT_EQ(r.lengthText, "6.00");
    EXPECT_EQ(r.levelCode, 0);
    EXPECT_FLOAT_EQ(r.levelResult, 0.0f);
}

TEST_F(SlopeQuantityTest, CrossingsNearAListedPointAreNoCutPoints)
{
    // the edge at x = 5995 lies within 10 mm of the end: no cut, and the end is outside
    rect("水平", "+350", -1000, -1000, 5995, 1000);
    const SlopeResult r = measure({0, 0, 0, 6000, 0});
    EXPECT_EQ(r.lengthText, "6.00");
    EXPECT_EQ(r.levelCode, 0);

    // at 5989 the edge cuts
    count = 0;
    rect("水平", "+350", -1000, -1000, 5989, 1000);
    const SlopeResult cut = measure({0, 0, 0, 6000, 0});
    EXPECT_EQ(cut.lengthText, "5.99+0.01");
    EXPECT_EQ(cut.levelCode, 350);
}

TEST_F(SlopeQuantityTest, SlopeAlongAContourIsLevel)
{
    rect("斜版", "", -1000, -500, 7000, 1000, {200, 0.05f, 0, -1000, -1000, 7000, -1000});
    const SlopeResult r = measure({0, 0, 0, 6000, 0});
    EXPECT_EQ(r.levelCode, 250);
    EXPECT_FLOAT_EQ(r.levelResult, 0.25f);
    EXPECT_EQ(r.lengthText, "6.00");
    EXPECT_TRUE(r.slopedArea);   // level, but under a sloped slab
}

TEST_F(SlopeQuantityTest, StairsNeverMatch)
{
    rect("階段", "", -1000, -1000, 7000, 1000);
    const SlopeResult r = measure({0, 0, 0, 6000, 0});
    EXPECT_EQ(r.lengthText, "6.00");
    EXPECT_EQ(r.levelCode, 0);
    EXPECT_FALSE(r.slopedArea);
}

TEST_F(SlopeQuantityTest, ArchAcrossAndAlongItsAxis)
{
    // radius 5 m over a 6 m span: the crown 1 m above the springing
    rect("アーチ", "", -1000, -3500, 7000, 3500, {5000, 0, 0, 0, -3000, 0, 3000, -1000, 0, 7000, 0});
    const SlopeResult across = measure({1000, -3000, 0, 1000, 3000});
    EXPECT_EQ(across.archFlag, 1);
    EXPECT_EQ(across.levelCode, kLevelVaries);
    EXPECT_EQ(across.lengthText, "6.43");
    EXPECT_FLOAT_EQ(across.levelResult, 0.61f);

    const SlopeResult along = measure({0, 0, 0, 6000, 0});
    EXPECT_EQ(along.levelCode, 1000);
    EXPECT_FLOAT_EQ(along.levelResult, 1.0f);
    EXPECT_EQ(along.lengthText, "6.00");
    EXPECT_TRUE(along.slopedArea);
}

TEST_F(SlopeQuantityTest, ArcElementsAreCutAlongTheirSweep)
{
    rect("水平", "+100", -6000, 3000, 6000, 6000);
    const struct {
        LineArc arc;
        const char* text;
    } cases[] = {
        {{0, 0, 5000, 0, 90}, "3.22+4.64"},     // from (5000, 0) up to (0, 5000)
        {{0, 0, 5000, 90, -90}, "3.22+4.64"},   // the other way round: walked from its end
    };
    for (const auto& c : cases) {
        const SlopeResult r = measure(c.arc);
        EXPECT_EQ(r.lengthText, c.text) << c.arc.x2;
        EXPECT_DOUBLE_EQ(r.totalLength, 7.86);
        EXPECT_EQ(r.levelCode, 100);
        EXPECT_NEAR(r.levelResult, 4.64 * 0.1 / 7.86, 1e-4);
    }
}

TEST_F(SlopeQuantityTest, ManyCutPointsAreAllKept)
{
    // sixteen narrow level strips across the beam: 32 cut points besides the two ends
    areas.ReDim(16, 4);
    for (int k = 0; k < 16; ++k)
        rect("水平", "+100", 100.0f + k * 370, -1000, 300.0f + k * 370, 1000);
    const SlopeResult r = measure({0, 0, 0, 6000, 0});
    EXPECT_DOUBLE_EQ(r.totalLength, 6.0);
    EXPECT_EQ(r.lengthText.text().count('+'), 32);
    EXPECT_TRUE(r.lengthText.text().startsWith("0.10+0.20+0.17+0.20+")) << r.lengthText.text().toStdString();
}

// A region with a value its file's reader could not read (kept as 0) is named, once, by the
// measure of an element it measures a piece of, by the regions' floor; not where the element
// lies outside it, nor for regions of no known floor.
TEST_F(SlopeQuantityTest, ARegionMeasuredWithAValueItsReaderCouldNotReadIsNamedOnce)
{
    rect("斜版", "", 0, -1000, 3000, 1000, {0, 0.1f, 0, 0, -1000, 0, 1000});
    rect("水平", "+350", 3000, -1000, 7000, 1000);
    rect("水平", "+100", 20000, 20000, 21000, 21000);
    areas.Unread.resize(3);
    for (int i = 1; i <= 3; ++i)
        areas.Unread[size_t(i - 1)].add(i, "属性値", QStringLiteral("1E+39"));
    const struct {
        int16_t floor;
        QStringList named;
    } cases[] = {
        {2, {QStringLiteral("2 領域属性(AllArea02.d8e)の領域<1番目> 属性値 1E+39"),
             QStringLiteral("2 領域属性(AllArea02.d8e)の領域<2番目> 属性値 1E+39")}},
        {0, {}},
    };
    for (const auto& c : cases) {
        areas.Floor = c.floor;
        ZeroedReadings readings;
        {
            const ZeroedReadingsScope scope(readings);
            measure({1000, 0, 0, 6000, 0});
            measure({1000, 0, 0, 6000, 0});
        }
        QStringList named;
        for (const ZeroedValue& v : readings.take())
            named << QStringLiteral("%1 %2 %3 %4").arg(v.floor).arg(v.where, v.field, v.value);
        named.sort();
        EXPECT_EQ(named, c.named) << c.floor;
    }
}
