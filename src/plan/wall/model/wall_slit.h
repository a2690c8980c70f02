#pragma once
// The seismic slits of the wall window without the window: what a click of the slit step does
// (select a slit, place a vertical slit 150 inside a wall end at a column, a horizontal one at the
// middle of a wall), the opening a new slit deducts and its sheet texts; and where an opening lies
// on its wall, with the lines that show it.
#include "plan/wall/model/wall_floor.h"
#include "shared/model/jobfiles/slit_file.h"
#include "shared/model/slits/slit_formula.h"
#include "shared/model/slits/slit_sheet_edit.h"
#include "platform/core/palette.h"

#include <vector>

namespace plan {

inline constexpr float kSlitReach = 300;    // selects a slit, finds a wall end, middle or column
inline constexpr float kSlitInset = 150;    // a vertical slit from its wall's end

struct SlitClick {
    enum class Kind {
        None,     // nothing selected, nothing to place
        Select,   // an existing slit
        Place,    // a new slit: point, thickness, kind and faces set
        Full,     // a slit would be placed but the floor holds kMaxSlits
    };
    Kind kind = Kind::None;
    int slit = 0;   // Select: the slit (1-based)
    int wall = 0;   // Place, Full: the slit's wall (1-based)
    qrt95::SlitRec rec;
};

// A click at (x, y) of the slit step on the floor with its slits.
SlitClick Slit_AtClick(float x, float y, const WallFloor& floor, const std::vector<qrt95::SlitRec>& slits);

// Completes a new slit on wall w: the opening it deducts (the first opening on the wall that has a
// list mark: for a vertical slit one with an end within reach of the slit, for a horizontal one a
// door, its symbol holding "D"), the type text, the length formula and the deduction text.
void Slit_Complete(qrt95::SlitRec& s, const WallRec& w, const std::vector<qrt95::SlitOpening>& openings,
                   const std::vector<qrt95::SlitDoorMark>& marks, const qrt95::SlitFloorData& d);

// An opening drawn on its wall.
struct TateguLine {
    LineArc e;
    int32_t colour = 0;
};
struct TateguPlan {
    int wall = 0;                     // the opening's wall (1-based); 0 none
    LineArc line{};                   // the piece of the wall's centre line it covers
    std::vector<TateguLine> trials;   // the tried positions of an opening moved back onto its wall
    std::vector<TateguLine> lines;    // centre piece, faces and jambs
};

inline constexpr int32_t kTateguGrey = vb::palette::kGrey;
inline constexpr int32_t kTateguWhite = vb::palette::kWhite;
inline constexpr int32_t kTateguTrial = vb::palette::kCyan;

// The opening centred at (x, y) on the first wall whose centre line takes the point, `width` (mm
// text, not numeric: 0) wide; an opening past the end of a straight face is moved back onto it.
TateguPlan Tategu_OnePlan(float x, float y, const QString& width, const std::vector<WallRec>& walls);

} // namespace plan
