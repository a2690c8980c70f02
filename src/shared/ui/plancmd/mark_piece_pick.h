#pragma once
// A drawn piece picked among crossing marks: a start mark, then an end mark. While an end is
// awaited, a click off the marks on an arc guide line through the start makes the piece an arc.
// The window keeps what the guide lines are and what a finished piece does.
#include "shared/model/geom/linearc.h"
#include "shared/ui/plancmd/plan_command.h"
#include "shared/ui/plancmd/xor_band.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qrt95 {

class MarkPiecePick {
public:
    enum class Step { PickStart, PickEnd };
    // What a click did.
    enum class Click { Nothing, Start, Arc, End };
    // The circle of the arc guide line through the start at the click, or null.
    using ArcAt = std::function<const LineArc*(const PlanPoint& click)>;

    Step step = Step::PickStart;
    PlanPoint start{};
    LineArc arc{};   // arc mode: centre, radius, start angle, signed turn towards the click

    // Waits for a start, no arc.
    void reset();
    // A click at p: takes the nearest mark as the start, or as the end (`end`, the start and
    // the arc kept); off the marks, an arc guide line (the band taken off).
    // within100: a mark is taken only when it lies less than 100 mm from the click in x and in y,
    // also where there are only one or two (Point_Nearest takes those at any distance).
    Click click(const PlanPoint& p, const std::vector<PlanPoint>& marks, const ArcAt& arcAt, XorBand& band,
                PlanPoint& end, bool within100 = false);
    // The piece was made: the next start is awaited.
    void finished();
    // From the start to the pointer: a line, or in arc mode the arc turned so far.
    void showBand(XorBand& band, const PlanPoint& p, int32_t colour) const;
    // Right click: the band taken off; true when it took back the start (an end was awaited).
    bool stepBack(XorBand& band);
    // Right click: takes back the start, else the last piece (`undraw` takes it off the plan);
    // false when no piece is left.
    template <class Piece, class Undraw>
    bool stepBack(XorBand& band, std::vector<Piece>& pieces, Undraw undraw)
    {
        if (stepBack(band))
            return true;
        if (pieces.empty())
            return false;
        undraw(pieces.back());
        pieces.pop_back();
        return !pieces.empty();
    }
};

} // namespace qrt95
