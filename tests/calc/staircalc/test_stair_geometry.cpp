// Stair geometry: list rows and their layers, the three shapes and their measures, and the
// sides against walls and neighbouring stairs.
#include "calc/staircalc/stair_geometry.h"

#include "staircalc_fixture.h"

#include <gtest/gtest.h>

using namespace calc;
using namespace stairtest;

TEST(StairLayers, ItemThreeReadPartByPartAndTheOlderFormWidened)
{
    struct Case {
        const char* code;
        StairLayers want;
    };
    const Case cases[] = {
        {"Sc50f30p1s40", {"50", "30", "1", "40"}},
        {"50", {"50", "0", "0", "0"}},        // the older list: the blinding alone
        {"", {"0", "0", "0", "0"}},
        {"0", {"0", "0", "0", "0"}},
        {"Scnlfnlpnlsnl", {"0", "0", "0", "0"}},   // parts not entered yet
        {"Sc60f0p0s0", {"60", "0", "0", "0"}},
        // a value no entry writes is no layer, not the digits after its first two characters
        {"1e3", {"0", "0", "0", "0"}},
        {"&H40", {"0", "0", "0", "0"}},
        {"Sc1e3f30p1s40", {"0", "30", "1", "40"}},
        {"-60", {"-60", "0", "0", "0"}},   // below 0: still the blinding alone
        {"x", {"0", "0", "0", "0"}},
        // one with an "f" the list window keeps as it stands: its parts read by their letters
        {"f30p1s40", {"0", "30", "1", "40"}},
        {"p1s40", {"0", "0", "0", "0"}},   // no "f": widened, the number it holds (none) the blinding
    };
    for (const Case& c : cases)
        EXPECT_EQ(StairLayers_Of(QString::fromUtf8(c.code)), c.want) << c.code;
}

TEST(StairList, FirstRowOfTheNameAndAGroundStairByItsCapitalD)
{
    std::vector<qrt95::KdnListRec> rows{listRow("K1"), listRow("K2"), listRow("K1")};
    rows[2].KdnSyaAT = "200";
    ASSERT_NE(StairList_Row(rows, "K1"), nullptr);
    EXPECT_EQ(StairList_Row(rows, "K1")->KdnSyaAT, "150");
    EXPECT_EQ(StairList_Row(rows, "k1"), nullptr);
    EXPECT_EQ(StairList_Row(rows, "K3"), nullptr);
    EXPECT_TRUE(StairName_IsGround("KD1"));
    EXPECT_FALSE(StairName_IsGround("Kd1"));
    EXPECT_FALSE(StairName_IsGround("K1"));
}

TEST(StairMeasure, ShapesAndTheirMeasures)
{
    struct Case {
        const char* what;
        qrt95::AreaRec area;
        StairShape shape;
        StairDims dims;
        double D;
    };
    // Half-turn: two flights 1200 wide side by side on y = 1000 with a 300 mm well between them.
    const qrt95::AreaRec halfTurn =
        stairArea("K1", {{1000, 1000}, {2200, 1000}, {2200, 1300}, {2500, 1300}, {2500, 1000}, {3700, 1000},
                         {3700, 2200}, {1000, 2200}},
                  0, 4, 1500, 3);
    // Angled: a quarter turn about the corner (1000, 1000) of a 1200 mm square.
    const qrt95::AreaRec angled =
        stairArea("K1", {{1000, 1000}, {2200, 1000}, {2200, 2200}, {1000, 2200}}, 0, 3, 600, 3);
    // The same turn in a 1400 mm square with a notch in its far side: the middle tread line crosses
    // the outline four times and is left out of the mean width.
    const qrt95::AreaRec notched = stairArea("K1", {{1000, 1000}, {2400, 1000}, {2400, 2400}, {2000, 2400}, {2000, 1800},
                                                   {1500, 1800}, {1500, 2400}, {1000, 2400}},
                                             0, 7, 600, 3);
    const Case cases[] = {
        {"straight", straightStair("K1", 1000, 1000), StairShape::Straight, {"1.20", "3.35", "0.14", "0.30"}, 3000},
        // parallel 300 apart, facing each other: still straight
        {"facing", straightStair("K1", 1000, 1000, 1200, 300, 300, 2), StairShape::Straight,
         {"1.20", "0.42", "0.15", "0.30"}, 300},
        // entrance and top side by side, 400 apart: straight
        {"400 apart", stairArea("K1", {{1000, 1000}, {2200, 1000}, {3700, 1400}, {2500, 1400}}, 0, 2, 400, 2),
         StairShape::Straight, {"1.20", "0.57", "0.20", "0.40"}, 400},
        // widths 1.2, 0.9 (the well's top to the outer edge), 1.2; walking line 177 degrees at r 750
        {"half turn", halfTurn, StairShape::HalfTurn, {"1.10", "2.76", "0.50", "1.16"}, 2316.92},
        // widths 1.2, 1.2 * sqrt 2 along the diagonal, 1.2; walking line a quarter circle at r 600
        {"angled", angled, StairShape::Angled, {"1.37", "1.12", "0.20", "0.47"}, 942.48},
        {"angled, a tread the outline cuts", notched, StairShape::Angled, {"1.40", "1.25", "0.20", "0.55"}, 1099.56},
    };
    for (const Case& c : cases) {
        const StairFloor floor = floorOf({c.area});
        const std::optional<StairMeasure> m = Stair_Measure(floor, 1);
        ASSERT_TRUE(m) << c.what;
        EXPECT_EQ(m->shape, c.shape) << c.what;
        EXPECT_EQ(m->dims, c.dims) << c.what << " W " << m->dims.W.text().toStdString() << " S " << m->dims.S.text().toStdString()
                                   << " R " << m->dims.R.text().toStdString() << " T " << m->dims.T.text().toStdString();
        EXPECT_NEAR(m->D, c.D, 0.05) << c.what;
    }
}

TEST(StairMeasure, AStairOfFewerThanTwoStepsIsNotMeasured)
{
    EXPECT_FALSE(Stair_Measure(floorOf({straightStair("K1", 1000, 1000, 1200, 3000, 1500, 1)}), 1));
    EXPECT_EQ(Stair_Measure(floorOf({straightStair("K1", 1000, 1000, 1200, 3000, 1500, 10.6f)}), 1)->n, 11);
}

TEST(StairMeasure, SidesAgainstWallsAndNeighbouringStairs)
{
    const qrt95::AreaRec k1 = straightStair("K1", 3000, 1000);      // sides x = 3000 and x = 4200
    const qrt95::AreaRec left = straightStair("K2", 1800, 1000);    // x = 1800 .. 3000
    const qrt95::AreaRec right = straightStair("K3", 4200, 1000);   // x = 4200 .. 5400
    const qrt95::WallRec wallLeft = wallAlong(3000, 500, 3000, 4500), wallRight = wallAlong(4200, 500, 4200, 4500);
    // Walls whose faces are the stair's sides, as an area traced between them has it.
    const qrt95::WallRec faceLeft = wallAlong(2925, 500, 2925, 4500), faceRight = wallAlong(4275, 4500, 4275, 500);
    const qrt95::AreaRec six = stairArea("K4", {{7000, 1000}, {8200, 1000}, {8200, 2500}, {8200, 4000}, {7000, 4000},
                                                {7000, 2500}},
                                         0, 3, 1500, 11);
    struct Case {
        const char* what;
        StairFloor floor;
        int16_t area, walls, stairs;
    };
    const Case cases[] = {
        {"free", floorOf({k1}), 1, 0, 0},
        {"between walls", floorOf({k1}, {wallLeft, wallRight}), 1, 2, 0},
        {"between wall faces", floorOf({k1}, {faceLeft, faceRight}), 1, 2, 0},
        {"against one wall face", floorOf({k1}, {faceLeft}), 1, 1, 0},
        {"against the other wall face", floorOf({k1}, {faceRight}), 1, 1, 0},
        {"wall and stair", floorOf({k1, right}, {wallLeft}), 1, 1, 1},
        {"between stairs", floorOf({left, k1, right}), 2, 0, 2},
        {"six edges after four", floorOf({k1, six}, {wallLeft, wallRight, wallAlong(7000, 500, 7000, 4500)}), 2, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<StairMeasure> m = Stair_Measure(c.floor, c.area);
        ASSERT_TRUE(m) << c.what;
        EXPECT_EQ(m->WallSideCount, c.walls) << c.what;
        EXPECT_EQ(m->StairSideCount, c.stairs) << c.what;
    }
}

// Crossings on the plan axes count like any other: a winder drawn against x = 0 or y = 0 gives
// the widths it gives elsewhere.
TEST(StairMeasure, AWinderOnThePlanAxesMeasuresAsElsewhere)
{
    const auto halfTurn = [](float x, float y) {
        return stairArea("K1", {{x, y}, {x + 1200, y}, {x + 1200, y + 300}, {x + 1500, y + 300}, {x + 1500, y},
                                {x + 2700, y}, {x + 2700, y + 1200}, {x, y + 1200}},
                         0, 4, 1500, 7);
    };
    const auto angled = [](float x, float y) {
        return stairArea("K1", {{x, y}, {x + 1200, y}, {x + 1200, y + 1200}, {x, y + 1200}}, 0, 3, 600, 5);
    };
    struct Case {
        const char* what;
        qrt95::AreaRec area;
        const char* W;
    };
    const Case cases[] = {
        {"half turn, away from the axes", halfTurn(1000, 1000), "1.18"},
        {"half turn from the origin", halfTurn(0, 0), "1.18"},
        {"half turn up to the origin", halfTurn(-2700, -1200), "1.18"},
        // treads 1.2, 1.2 / cos 22.5, 1.2 * sqrt 2, 1.2 / cos 22.5, 1.2
        {"angled, away from the axes", angled(1000, 1000), "1.34"},
        {"angled about the origin", angled(0, 0), "1.34"},
        {"angled against x = 0", angled(-1200, 0), "1.34"},
    };
    for (const Case& c : cases) {
        const std::optional<StairMeasure> m = Stair_Measure(floorOf({c.area}), 1);
        ASSERT_TRUE(m) << c.what;
        EXPECT_EQ(m->dims.W, c.W) << c.what;
    }
}
