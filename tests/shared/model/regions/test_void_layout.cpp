// Voids of hollow slabs: tubes side by side or bodies in a grid, and the summary of them.
#include "test_geom_helpers.h"

#include "shared/model/regions/void_layout.h"

#include <cmath>

using namespace qrt95;
using geomtest::Outline;

namespace {

using VoidLayoutTest = geomtest::GeomView;

VoidLayout layout(const QString& name, Outline& o, float rx, float ry)
{
    return Slab_VoidLayout(1, name, rx, ry, o.count(), o.x1, o.y1, o.R, o.x2, o.y2);
}

Outline rect(float x0, float y0, float x1, float y1)
{
    Outline o;
    o.polygon(1, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    return o;
}

} // namespace

TEST_F(VoidLayoutTest, NamesCarryTheVoidParameters)
{
    struct Case {
        const char* name;
        float d, volume, pitch, angle;
    };
    const Case cases[] = {
        {"VS1-150@500", 150, 0, 500, 0},
        {"VS1-150@500*30L1L3.25p1p6", 150, 0, 500, 30},
        {"VS1+0.0294@600*0", 0, 0.0294f, 600, 0},
        {"FVS1-1200@1500", 1200, 0, 1500, 0},
        {"VS1-150+0.03@500", 0, 0.03f, 500, 0},
        {"45VS1-150@500", 150, 0, 500, 45},
        {"VS1", 0, 0, 0, 0},
        {"VS1-1e999@500", 0, 0, 500, 0},   // a number too large to hold is none
    };
    for (const Case& c : cases) {
        const VoidParams v = Slab_VoidParams(QString::fromLatin1(c.name));
        EXPECT_FLOAT_EQ(v.diameter, c.d) << c.name;
        EXPECT_FLOAT_EQ(v.volume, c.volume) << c.name;
        EXPECT_FLOAT_EQ(v.pitch, c.pitch) << c.name;
        EXPECT_FLOAT_EQ(v.angle, c.angle) << c.name;
    }
}

TEST_F(VoidLayoutTest, TubesAcrossTheWidth)
{
    struct Case {
        const char* name;
        float top;        // the region runs from y 1000 to top
        int tubes;
        float firstY;
    };
    const Case cases[] = {
        {"width 3000: remainder 0 under the diameter, one pitch fewer", 4000, 6, 1250},
        {"width 3200: remainder 200 holds the diameter", 4200, 7, 1100},
    };
    for (const Case& c : cases) {
        Outline o = rect(1000, 1000, 7000, c.top);
        const VoidLayout v = layout(QStringLiteral("VS1-150@500*0"), o, 4000, 2500);
        EXPECT_EQ(v.summary, QStringLiteral("L1L5.80p1p") + QString::number(c.tubes)) << c.name;
        ASSERT_EQ(int(v.shapes.size()), 4 * c.tubes) << c.name;
        // The first tube: its two sides 75 either side of its centre line, 100 in from the ends.
        EXPECT_NEAR(v.shapes[0].e.y1, c.firstY + 75, 0.01) << c.name;
        EXPECT_NEAR(v.shapes[1].e.y1, c.firstY - 75, 0.01) << c.name;
        EXPECT_NEAR(std::min(v.shapes[0].e.x1, v.shapes[0].e.x2), 1100, 0.01) << c.name;
        EXPECT_NEAR(std::max(v.shapes[0].e.x1, v.shapes[0].e.x2), 6900, 0.01) << c.name;
    }
    // Tubes of many lengths: the total alone. Across the slope y runs 1000..3000 at the left.
    Outline slope;
    slope.polygon(1, {{1000, 1000}, {9000, 1000}, {9000, 2000}, {1000, 4000}});
    const VoidLayout v = layout(QStringLiteral("VS1-150@500*0"), slope, 3000, 2000);
    EXPECT_TRUE(v.summary.startsWith(QStringLiteral("L1L")));
    EXPECT_FALSE(v.summary.contains(QLatin1Char('p')));
    // Narrower than the diameter: no tube, a total of 0.
    Outline narrow = rect(1000, 1000, 7000, 1100);
    EXPECT_EQ(layout(QStringLiteral("VS1-150@500*0"), narrow, 4000, 1050).summary, QStringLiteral("L1L0"));
}

TEST_F(VoidLayoutTest, BodiesInAGrid)
{
    Outline o = rect(1000, 1000, 4000, 4000);
    const VoidLayout v = layout(QStringLiteral("VS1+0.0294@600*0"), o, 2500, 2500);
    EXPECT_EQ(v.summary, QStringLiteral("ヵ所25"));
    ASSERT_EQ(v.shapes.size(), 25u);
    float minX = 1e9f, minY = 1e9f;
    for (const VoidShape& s : v.shapes) {
        EXPECT_EQ(s.kind, 3);
        EXPECT_FLOAT_EQ(s.e.R, 250);
        minX = std::min(minX, s.e.x1);
        minY = std::min(minY, s.e.y1);
    }
    EXPECT_NEAR(minX, 1300, 0.01);
    EXPECT_NEAR(minY, 1300, 0.01);
    // Neither mark: nothing drawn, no body.
    const VoidLayout none = layout(QStringLiteral("VS1@600*0"), o, 2500, 2500);
    EXPECT_EQ(none.summary, QStringLiteral("ヵ所0"));
    EXPECT_TRUE(none.shapes.empty());
    // Without a pitch, or with the reference point outside, nothing is laid.
    EXPECT_EQ(layout(QStringLiteral("VS1+0.0294*0"), o, 2500, 2500).summary, QStringLiteral("ヵ所0"));
    EXPECT_EQ(layout(QStringLiteral("VS1+0.0294@600*0"), o, 9000, 9000).summary, QStringLiteral("ヵ所0"));
}

TEST_F(VoidLayoutTest, QuantityLabelsFromTheSummary)
{
    struct Case {
        const char* name;
        std::vector<std::pair<QString, int>> labels;
    };
    const Case cases[] = {
        {"VS1-150@500*30L1L3.25p1p6L2L2.80p2p2", {{"3.25m×6", 1}, {"2.80m×2", 2}}},
        {"VS1-150@500*30L1L3.25p1p6L2L2.80p2p2L3L1.5p3p1", {{"3.25m×6", 1}, {"2.80m×2", 2}, {"1.50m×1", 3}}},
        {"VS1-150@500*30L1L24.6", {{"24.60m", 1}}},
        {"VS1+0.0294@600*0ヵ所24", {{"24個", 1}}},
        {"L1L5p1p2@500*0", {}},   // tags before the 10th character are not seen
        {"VS1-150@500", {}},
    };
    for (const Case& c : cases) {
        const auto got = Slab_VoidLabels(Slab_VoidSummary_Read(QString::fromUtf8(c.name)));
        ASSERT_EQ(got.size(), c.labels.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.labels[i].first) << c.name;
            EXPECT_EQ(got[i].halfSteps, c.labels[i].second) << c.name;
        }
    }
}
