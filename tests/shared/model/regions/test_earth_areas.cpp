// The slab-on-grade slabs of a floor for the earthwork, and region areas as formula texts.
#include "test_geom_helpers.h"
#include "test_job_fixture.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/regions/earth_areas.h"

#include <limits>

using namespace qrt95;
using geomtest::Outline;
using qrt95::testing::JobFolderTest;

namespace {

using EarthAreas = geomtest::GeomView;

struct Floor {
    SlabArrays slabs;
    AllAreaArrays areas;
    std::vector<SlbListRec> marks;
    int16_t slabCount = 0, areaCount = 0;
    Floor()
    {
        slabs.ReDim(8, 8);
        areas.ReDim(8, 8);
    }
    void slab(const QString& name, float x, float y)
    {
        const int k = ++slabCount;
        slabs.Name(k) = name;
        slabs.PosX(k) = x;
        slabs.PosY(k) = y;
        const float pts[4][2] = {{1000, 1000}, {9000, 1000}, {9000, 9000}, {1000, 9000}};
        slabs.EdgeCount(k) = 4;
        for (int i = 0; i < 4; ++i) {
            slabs.EdgeText(k, i + 1) = QStringLiteral("A");
            slabs.X1(k, i + 1) = pts[i][0];
            slabs.Y1(k, i + 1) = pts[i][1];
            slabs.X2(k, i + 1) = pts[(i + 1) % 4][0];
            slabs.Y2(k, i + 1) = pts[(i + 1) % 4][1];
        }
    }
    void level(const QString& kind, const QString& text, float x0, float y0, float x1, float y1)
    {
        const int a = ++areaCount;
        areas.Kind(a) = kind;
        areas.Text(a) = text;
        const float pts[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        areas.EdgeCount(a) = 4;
        for (int i = 0; i < 4; ++i) {
            areas.X1(a, i + 1) = pts[i][0];
            areas.Y1(a, i + 1) = pts[i][1];
            areas.X2(a, i + 1) = pts[(i + 1) % 4][0];
            areas.Y2(a, i + 1) = pts[(i + 1) % 4][1];
        }
    }
    void mark(const QString& name, const QString& thick, const QString& gravel, const QString& code)
    {
        SlbListRec& m = marks.emplace_back();
        m.item(1) = name;
        m.item(2) = thick;
        m.item(4) = gravel;
        m.item(5) = code;
    }
    std::vector<EarthSlab> collect(float ground, const QString& clGl = QStringLiteral("500")) const
    {
        return Earth_Areas_FromTables(ground, clGl, slabCount, slabs, areaCount, areas, marks);
    }
};

EarthFormula formula(std::vector<std::pair<float, float>> pts, float mode = 0)
{
    Outline o;
    o.polygon(1, pts);
    return Earth_Formula_Text(mode, 1, o.count(), o.x1, o.y1, o.R, o.x2, o.y2);
}

} // namespace

TEST_F(EarthAreas, BuildUpCodes)
{
    struct Case {
        const char* code;
        float lean, foam, sheet, sand;
    };
    const Case cases[] = {
        {"Sc50f25p1s0", 50, 25, 1, 0},
        {"Sc60f0p0s40", 60, 0, 0, 40},
        {"120", 120, 0, 0, 0},   // a plain lean-concrete thickness
        {"", 0, 0, 0, 0},
        {"0", 0, 0, 0, 0},
        {"Sc1e999f25p1s1e999", 0, 25, 1, 0},   // a number too large to hold is none
        // a part in a form no entry writes counts as 0, as the slab calculation counts it
        {"Sc1e3f25p1s0", 0, 25, 1, 0},
        {"Sc50f2e1p1s4D1", 50, 0, 1, 0},
        {"Sc50f25p1s12345678", 50, 25, 1, 0},
        {"Sc５０f２５p1s４０", 50, 25, 1, 40},   // full-width digits as the calculation reads them
        {"1e3", 0, 0, 0, 0},                   // the older layout, in a form no entry writes
        {"-60", 60, 0, 0, 0},                  // the older layout below 0: the lean concrete alone
        {"f25p1s40", 0, 25, 1, 40},            // parts by their letters without "Sc": no lean concrete
    };
    for (const Case& c : cases) {
        const SlabBuildUp b = SlabBuildUp_Parse(QString::fromUtf8(c.code));
        EXPECT_FLOAT_EQ(b.lean, c.lean) << c.code;
        EXPECT_FLOAT_EQ(b.foam, c.foam) << c.code;
        EXPECT_FLOAT_EQ(b.sheet, c.sheet) << c.code;
        EXPECT_FLOAT_EQ(b.sand, c.sand) << c.code;
    }
}

TEST_F(EarthAreas, SlabsOnGradeAndTheirHeights)
{
    Floor f;
    for (const char* n : {"DS1", "ds1", "XDS1", "S1", "DS3*2", "SD2", "dS4", "FVS1-1200@1500"})
        f.slab(QString::fromLatin1(n), 5000, 5000);
    f.level(QStringLiteral("斜版"), QStringLiteral("-900"), 0, 0, 10000, 10000);   // not a level area
    f.level(QStringLiteral("水平"), QStringLiteral("-50"), 2000, 2000, 8000, 8000);
    f.level(QStringLiteral("水平"), QStringLiteral("-700"), 0, 0, 10000, 10000);   // also holds the point
    f.mark(QStringLiteral("DS1"), QStringLiteral("150"), QStringLiteral("100"), QStringLiteral("Sc50f25p1s0"));
    f.mark(QStringLiteral("DS3"), QStringLiteral("150"), QStringLiteral("100"), QStringLiteral("Sc50f25p0s0"));
    f.mark(QStringLiteral("SD2"), QStringLiteral("200"), QStringLiteral("0"), QStringLiteral("120"));
    f.mark(QStringLiteral("FVS1-1200@1500T1K10A200"), QStringLiteral("300"), QStringLiteral("0"), QString());
    const std::vector<EarthSlab> got = f.collect(-300);
    QStringList names, heights;
    for (const EarthSlab& e : got) {
        names << e.name;
        heights << e.height;
    }
    EXPECT_EQ(names, (QStringList{"DS1", "DS3", "SD2", "dS4", "FVS1-1200@1500"}));
    // base 500 - 50 = 450; DS1: 450 - 325 + 300; the moisture sheet never counts (DS3 the same);
    // SD2: a plain lean-concrete code 120; FVS1 matches the mark cut before its "T".
    EXPECT_EQ(heights, (QStringList{" 425", " 425", " 430", "", " 450"}));
    ASSERT_EQ(got[0].edges.size(), 4u);
    EXPECT_EQ(got[0].edgeCodes.front(), QStringLiteral("A"));
    // Below the ground the height is negative; outside every level area the level is 0.
    Floor g;
    g.slab(QStringLiteral("DS1"), 500, 500);
    g.mark(QStringLiteral("DS1"), QStringLiteral("150"), QStringLiteral("100"), QStringLiteral("Sc50f0p0s0"));
    EXPECT_EQ(g.collect(0, QStringLiteral("200")).front().height, QStringLiteral("-100"));
}

TEST_F(EarthAreas, AreaFormulas)
{
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> pts;
        const char* text;
        const char* value;
        float area;
    };
    const Case cases[] = {
        {"triangle", {{0, 0}, {4000, 0}, {0, 3000}}, "5.00*2.40/2", "6.00", 6},
        {"rectangle", {{0, 0}, {5000, 0}, {5000, 3000}, {0, 3000}}, "5.00*3.00", "15.00", 15},
        {"quadrilateral", {{0, 0}, {6000, 0}, {5000, 4000}, {1000, 3000}}, "(6.40*3.75+6.40*1.72)/2", "17.50",
         17.5f},
        {"concave quadrilateral: the inside diagonal", {{1000, 1000}, {5000, 1000}, {2000, 2000}, {1000, 5000}},
         "(1.41*2.83+1.41*2.83)/2", "3.99", 4},
        {"crossed: neither diagonal inside", {{1000, 1000}, {5000, 5000}, {2000, 5000}, {5000, 2000}},
         "(0.00*0.00+0.00*0.00)/2", "0.00", 1.5f},
        {"pentagon: area only", {{1000, 1000}, {5000, 1000}, {5000, 4000}, {3000, 5000}, {1000, 4000}}, "", "14.00",
         14},
    };
    for (const Case& c : cases) {
        const EarthFormula f = formula(c.pts);
        ASSERT_EQ(f.lines, 1) << c.name;
        EXPECT_EQ(f.texts.front(), QString::fromLatin1(c.text)) << c.name;
        EXPECT_EQ(f.values.front(), QString::fromLatin1(c.value)) << c.name;
        EXPECT_FLOAT_EQ(f.area, c.area) << c.name;
    }
    const EarthFormula areaOnly = formula({{0, 0}, {5000, 0}, {5000, 3000}, {0, 3000}}, 1);
    EXPECT_EQ(areaOnly.lines, 0);
    EXPECT_TRUE(areaOnly.texts.isEmpty());
    EXPECT_TRUE(areaOnly.values.isEmpty());
    EXPECT_FLOAT_EQ(areaOnly.area, 15);
}

TEST_F(EarthAreas, ArcsBecomePoints)
{
    // Two lines and an arc of 6 degrees: the arc's two ends and a repeated corner make four points.
    Outline o;
    o.add(1, {1000, 1000, 0, 20000, 1000});
    o.add(1, {1000, 1000, 19000, 0, 6});
    o.add(1, {1000, 1000, 0, 1000, 1000});
    const double c = std::cos(6 * kDegToRad), s = std::sin(6 * kDegToRad);
    // The last line should start at the arc's end; only the point count matters here.
    o.x1(1, 3) = float(1000 + 19000 * c);
    o.y1(1, 3) = float(1000 + 19000 * s);
    const EarthFormula f = Earth_Formula_Text(0, 1, o.count(), o.x1, o.y1, o.R, o.x2, o.y2);
    ASSERT_EQ(f.lines, 1);
    EXPECT_FALSE(f.texts.front().isEmpty());   // went through the four-corner rules
    // A quarter circle: 29 pieces, an area near that of the sector.
    Outline q;
    q.add(1, {1000, 1000, 0, 11000, 1000});
    q.add(1, {1000, 1000, 10000, 0, 90});
    q.add(1, {1000, 11000, 0, 1000, 1000});
    const EarthFormula fq = Earth_Formula_Text(0, 1, q.count(), q.x1, q.y1, q.R, q.x2, q.y2);
    EXPECT_TRUE(fq.texts.front().isEmpty());
    EXPECT_NEAR(fq.area, kPi * 100 / 4, 0.2);
    EXPECT_EQ(fq.values.front(), vb::Format(double(fq.area), QStringLiteral("####0.00")));

    // A damaged outline's sweep past a full turn is traced as the full turn, one that is no number
    // as none: a few pieces, never a count past what an int holds.
    auto circle = [](float sweep) {
        Outline c;
        c.add(1, {1000, 1000, 10000, 0, sweep});
        return Earth_Formula_Text(0, 1, c.count(), c.x1, c.y1, c.R, c.x2, c.y2).area;
    };
    const float full = circle(360);
    EXPECT_NEAR(full, kPi * 100, 2);   // 35 pieces
    for (float damaged : {1.2e11f, 1e30f, 720.f})
        EXPECT_EQ(circle(damaged), full) << damaged;
    EXPECT_EQ(circle(-1e30f), circle(-360));
    for (float none : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(circle(none), 0.f) << none;
}

// The floor's slab and area files, the slab list and the job's CL-GL step, as the earthwork reads them.
TEST_F(JobFolderTest, EarthSlabsFromTheJobFiles)
{
    writeLines("AllArea01.d8e", {"1", "\"水平\",5000,5000,4", "2000,2000,0,8000,2000", "8000,2000,0,8000,8000",
                                 "8000,8000,0,2000,8000", "2000,8000,0,2000,2000", "\"-50\",0,0,0,0,0,0,0,0,0,0,0"});
    writeLines("Slab01.d8e", {"2", "\"DS1*3\",5000,5000,4", "\"A\",5000,1000,1000,1000,0,9000,1000",
                              "\"A\",9000,5000,9000,1000,0,9000,9000", "\"A\",5000,9000,9000,9000,0,1000,9000",
                              "\"A\",1000,5000,1000,9000,0,1000,1000", "\"S1\",5000,5000,1",
                              "\"A\",0,0,1000,1000,0,9000,1000"});
    QStringList mark{"\"DS1\"", "\"150\"", "\"B形配筋\"", "\"100\"", "\"Sc50f25p1s0\""};
    while (mark.size() < kSlbListItems)
        mark << "\"\"";
    writeLines("SLBlist.d8e", {"1", mark.mid(0, 5).join(','), mark.mid(5).join(',')});
    jobSettings().KisoSyoki(1) = QStringLiteral("500");
    const std::vector<EarthSlab> got = Earth_Areas_Collect(-300, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, QStringLiteral("DS1"));
    EXPECT_EQ(got[0].height, QStringLiteral(" 425"));
    EXPECT_EQ(got[0].edges.size(), 4u);
    // No files: nothing collected.
    EXPECT_TRUE(Earth_Areas_Collect(-300, 2).empty());
}
