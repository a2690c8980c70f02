// Openings slid back inside their walls.
#include "semiframe/vez_door_fit.h"
#include "shared/model/state/plan_view_state.h"

#include <gtest/gtest.h>

namespace {

qrt95::VezWallRec fitWall()
{
    qrt95::VezWallRec w;
    w.Thick = 100;
    w.KindText = "CB100";
    w.Cen = {0, 50, 0, 3000, 50};
    w.Face1 = {0, 0, 0, 3000, 0};
    w.Face2 = {0, 100, 0, 3000, 100};
    return w;
}

TEST(VezDoorFit, OpeningsPastAnEndSlideBackInTenthsOfHalfTheirWidth)
{
    qrt95::planView().ZuScale = 150;
    const std::vector<qrt95::VezWallRec> walls{fitWall()};
    struct Case {
        float x;
        const char* shape;
        const char* a;
        bool moves;
        float toX;
    };
    // 1.8 m at 0.5 m from the start: 0.4 m past it, five steps of 0.09 m, 0.05 m inside; past the
    // far end it slides towards the start; a circle twice A wide; one wider than its wall slides
    // until its start is inside.
    for (const Case c : {Case{500, "1", "1.8", true, 950}, Case{2700, "1", "0.9", true, 2520},
                         Case{1500, "1", "0.9", false, 0}, Case{300, "5", "0.45", true, 480},
                         Case{200, "1", "3.2", true, 1640}}) {
        qrt95::VezDoorRec d;
        d.Drmx = c.x;
        d.Drmy = 50;
        d.jDtp = c.shape;
        d.SnpA = c.a;
        const auto p = semiframe::VezDoor_FitInWall(d, walls);
        ASSERT_EQ(p.has_value(), c.moves) << c.x << " " << c.a;
        if (p) {
            EXPECT_NEAR(p->x, c.toX, 0.01) << c.x << " " << c.a;
            EXPECT_NEAR(p->y, 50, 0.01);
        }
    }
}

} // namespace
