// The beam window's full redraw, pixel for pixel, on a small floor holding every kind of mark it
// draws: columns with their grey fill, walls, straight, curved, ground and void beams, names,
// direction arrows and anchorage marks.
#include "beam_window_fixture.h"
#include "plan/plan_pictures.h"

namespace beamwin {
namespace {

class BeamPictureTest : public BeamWindowTest {};

TEST_F(BeamPictureTest, RedrawGivesTheKeptPicture)
{
    writeColumns(1, fourColumns());
    writeWalls(1, {straightWall(10000, 10300, 10000, 16700, 200), straightWall(16000, 10300, 16000, 16700, 150)});
    qrt95::BeamRec anchored = straightBeam(10000, 10000, 16000, 10000, 300, QStringLiteral("G1"));
    anchored.BemTanS = QStringLiteral("C1Eg*12ANC");
    anchored.BemTanE = QStringLiteral("C2Eg*12ANC");
    qrt95::BeamRec curved;
    curved.BemHaba = 300;
    curved.BemName = QStringLiteral("G3");
    curved.Sin = {13000, 13500, 2500, 200, 80};
    curved.A = {13000, 13500, 2650, 200, 80};
    curved.B = {13000, 13500, 2350, 200, 80};
    writeBeams(1, {anchored, straightBeam(10000, 17000, 16000, 17000, 300, QStringLiteral("FG1")),
                   straightBeam(10000, 10000, 10000, 17000, 400, QStringLiteral("GV2")),
                   straightBeam(16000, 17000, 16000, 10000, 350, QStringLiteral("梁２")),
                   straightBeam(10600, 13500, 11400, 13500, 200, QStringLiteral("b1")), curved});
    open();
    wari(0);
    EXPECT_EQ(planpics::differingPixels(w->Picture1->picture(), QStringLiteral("beam_floor")), 0);
}

} // namespace
} // namespace beamwin
