// The wall window's full redraw, pixel for pixel, on a small floor: the grid, column names,
// plain and attributed walls, the columns.
#include "wall_window_fixture.h"
#include "plan/plan_pictures.h"

namespace wallwin {
namespace {

class WallPictureTest : public WallWindowTest {};

TEST_F(WallPictureTest, RedrawGivesTheKeptPicture)
{
    writeColumns(1, fourColumns());
    qrt95::WallRec attributed = straightWall(10300, 17000, 15700, 17000, 200);
    attributed.WallZokusei = QStringLiteral("A150H1200");
    writeWalls(1, {straightWall(10300, 10000, 15700, 10000, 150), straightWall(10000, 10300, 10000, 16700, 200),
                   straightWall(16000, 10300, 16000, 16700, 180), attributed});
    open();
    wari(0);
    EXPECT_EQ(planpics::differingPixels(w->Picture1->picture(), QStringLiteral("wall_floor")), 0);
}

} // namespace
} // namespace wallwin
