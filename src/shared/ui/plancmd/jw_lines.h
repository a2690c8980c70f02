#pragma once
// Drafting-program lines on a plan window: the imported lines waiting for their reference point
// (one helper for every importing window), the lines placed on the floor, and the rays of a
// region pick flashed on the canvas.
#include "platform/core/palette.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/model/plancmd/region_rays.h"
#include "shared/ui/plancmd/plan_command.h"

#include <functional>
#include <vector>

namespace qrt95 {

// Imported lines waiting for their reference point: they follow the pointer, drawn by
// exclusive-or in their colour, until a left click places them (snapped to a grid point or
// grid-line end, unless the window places them where it is clicked). The window registers it
// with the framework (Pending_Set) and gives what happens with the placed lines.
class JwWaitingLines : public PlanPending {
public:
    struct Options {
        int32_t colour = vb::palette::kRed;
        bool snaps = true;           // a click must snap to a grid point
        bool dropsOnCancel = true;   // a cancel takes them off and forgets them
    };
    explicit JwWaitingLines(int32_t colour) : opt_{colour} {}
    explicit JwWaitingLines(const Options& o) : opt_(o) {}

    std::vector<LineArc> lines;   // relative to the reference point
    std::vector<LineArc> drawn;   // where they were last drawn
    // After a click placed them (no longer waiting, taken off the canvas): the lines in plan
    // coordinates and the point they were placed at.
    std::function<void(std::vector<LineArc>& placed, const PlanPoint& at)> onPlaced;
    // After a cancel dropped lines that were waiting.
    std::function<void()> onDropped;

    bool empty() const { return lines.empty(); }
    // The lines relative to their reference point, not yet drawn.
    void set(std::vector<LineArc> relative);
    // A left click: true when it placed the waiting lines (p moved to the snapped point).
    bool place(PlanPoint& p) override;
    // Takes the lines off where they were drawn and draws them at the pointer.
    void follow(const PlanPoint& p) override;
    // A cancel (see Options::dropsOnCancel).
    void drop() override;
    // Takes them off the canvas and forgets them.
    void discard();
    // The canvas was cleared: they are no longer drawn.
    void canvasCleared() { drawn.clear(); }

private:
    void takeOff();
    Options opt_;
};

// The drafting-program lines of a floor: the imported lines waiting to be placed and the lines
// placed (shown, picked, removed one by one with the right button).
class JwLines {
public:
    explicit JwLines(const JwWaitingLines::Options& waitingOptions = {});
    JwWaitingLines waiting;
    std::vector<LineArc> placed;    // plan coordinates
    // The answer the floor's file is written with at the end of the mode (JwLines_WritePath): Yes
    // where the lines were placed by a click, or read whole from that file (or the file was
    // missing). The lines of an import not yet placed, or of a file read in part, leave the file
    // as it is (No).
    MayRewrite rewrite = MayRewrite::No;
    // The lines read from the floor's file become the placed lines, with the reading's answer.
    void keep(JwLinesRead read)
    {
        placed = std::move(read.lines);
        rewrite = read.report.mayRewrite();
    }
    // Called after a click placed the waiting lines, with the snapped reference point.
    std::function<void(const PlanPoint&)> onPlaced;

    // After the canvas was cleared: the waiting lines are no longer shown.
    void forgetShown() { waiting.canvasCleared(); }

    // The first placed line that passes the pick test at the point; -1 when none.
    int placedAt(float x, float y) const;
    // Removes the first placed line under the point, painting it black; false when none.
    bool removeAt(float x, float y);
    // The placed lines drawn solid.
    void drawPlaced(int32_t colour) const;
    // Forgets the waiting and the placed lines (nothing to write any more).
    void clear();
    // The placed lines dropped from memory; the floor's file stays as it is.
    void forgetPlaced();
};

// The rays of a region pick flashed one by one: each drawn with circles round its crossings,
// a short pause, then taken off again (exclusive-or).
void RegionRays_Flash(const RegionRays& rays, int32_t colour, double circleRadius);

} // namespace qrt95
