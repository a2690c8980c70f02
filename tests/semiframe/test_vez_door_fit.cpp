// Openings slid back inside their walls.
#include "semiframe/model/vez_doors.h"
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
    qrt95::VezPlanFloor f;
    f.walls.push_back(fitWall());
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
        const qrt95::VezDoorSlide s = qrt95::VezDoor_FitOnWall(f, d);
        ASSERT_EQ(s.moved, c.moves) << c.x << " " << c.a;
        if (s.moved) {
            EXPECT_NEAR(s.to.x, c.toX, 0.01) << c.x << " " << c.a;
            EXPECT_NEAR(s.to.y, 50, 0.01);
            EXPECT_EQ(d.Drmx, s.to.x);
            EXPECT_EQ(d.Drmy, s.to.y);
        }
    }
}

} // namespace
