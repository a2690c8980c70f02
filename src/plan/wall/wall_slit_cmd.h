#pragma once
// 耐震スリット: the seismic slit step of the wall window. Entering it loads what the slit formula
// reads of the floor, draws the openings on their walls and the slits, and fills the slit sheet;
// each click selects a slit's sheet row or places a slit on a wall, writes its row and saves the
// floor's slit files. The sheet and the tally are the slit panels (shared/ui/nav/slit_panels.h).
#include "plan/wall/model/wall_slit.h"
#include "plan/wall/wall_commands.h"

namespace plan {

inline const QString kCmdTaisinSlit = QStringLiteral("耐震スリット");

class WallSlitCommand final : public WallCommand {
public:
    enum class Step { PickPoint };
    using WallCommand::WallCommand;
    QString name() const override { return kCmdTaisinSlit; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    Step step() const { return Step::PickPoint; }

    // The floor shown entered again (a redraw in the step): data read, openings, slits and sheet.
    void enter();
    // A click at (x, y), also as the previous-floor slit copy makes it.
    void Slit_PlaceAtClick(float x, float y);

    const std::vector<qrt95::SlitOpening>& openings() const { return openings_; }
    const std::vector<qrt95::SlitDoorMark>& marks() const { return marks_; }

private:
    qrt95::SlitFloorData data_;
    std::vector<qrt95::SlitOpening> openings_;
    std::vector<qrt95::SlitDoorMark> marks_;
    QVector<qrt95::ZeroedValue> doorsZeroed_;   // the openings list's sizes counted as 0
    QVector<qrt95::ZeroedValue> openingsZeroed_;   // the openings' points counted as 0
    QVector<qrt95::ZeroedValue> zeroedTold_;    // the values counted as 0 named since the floor was entered
};

// Draws an opening on its wall (the tried positions, the centre piece, faces and jambs, and its
// symbol with its number at its point); nothing when it lies on no wall.
void TateguOneHeimenDraw(const TateguPlan& plan, const qrt95::SlitOpening& opening);

} // namespace plan
