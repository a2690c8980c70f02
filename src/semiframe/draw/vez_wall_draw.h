#pragma once
// The semi-frame walls on the plan canvas (with its open magnifier windows) and on the printer.
// One routine a wall class draws both: the printer gets the same calls in plan millimetres, apart
// from the hollow cores of every perforated PC panel and the marks of every block, which the
// screen shows in at most three panels or blocks of a wall.
#include "shared/model/geom/linearc.h"
#include "platform/core/palette.h"
#include "shared/model/jobfiles/vez_files.h"
#include "semiframe/model/vez_floor.h"

#include "shared/model/geom/geom_label.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qrt95 {
class BesideNames;
struct PlanLabel;
}

namespace semiframe {

inline constexpr int32_t kVezWallWhite = vb::palette::kWhite;
inline constexpr int32_t kVezWallMagenta = vb::palette::kMagenta;
inline constexpr int32_t kVezWallPicked = vb::palette::kCyan;
inline constexpr int32_t kVezDetailColour = vb::palette::kDarkYellow;

// The wall module of a class in millimetres along face 1: whole modules, the remainder and the
// end length (0 without remainder, else half a module and the remainder).
struct VezModules {
    int32_t lengthMm = 0;   // the centre line's length rounded to 0.01 m, in millimetres
    int32_t n = 0;
    int32_t r = 0;
    float e = 0;
};
VezModules VezWall_Modules(const qrt95::LineArc& cen, int32_t module);

// The wall drawn by the drawer its kind text begins with ("CB", "ALC", "A_PC", "LGS", "WD"); a
// text that begins with none draws nothing. WallColor 0 draws every line black (erases the wall
// on the canvas). An arc wall of a panel or block class draws its two face arcs and the lines
// joining their ends; an arc stud wall its two face arcs. SubColor is read by no drawer.
void VezWall_Draw(const QString& KindText, const qrt95::LineArc& Cen, const qrt95::LineArc& Face1,
                  const qrt95::LineArc& Face2, int32_t WallColor, int32_t SubColor);
// Wall `wall` (1-based) of the floor as VezWall_Draw draws it, then its height (VezWall_HeightDraw).
void VezWall_DrawWithHeight(const qrt95::VezPlanFloor& f, int wall, int32_t WallColor, int32_t SubColor,
                            const qrt95::PlanLineIndex& lines, qrt95::BesideNames& heights);
// The height of wall `wall` (its kind text from the "H" on, at most ten characters: "H2400") in
// magenta beside the wall within its length, clear of its faces, of the labels of its openings
// and of the other labels kept in `heights` (VezWalls_HeightsPlace keeps those of every opening),
// of the `lines` drawn on the plan and of the other walls' heights placed in `heights` (where
// there is no such place, centred on the wall); kept there under the wall's number, and written
// again where it was placed (Name_Text_Beside).
void VezWall_HeightDraw(const qrt95::VezPlanFloor& f, int wall, const qrt95::PlanLineIndex& lines,
                        qrt95::BesideNames& heights);
// The same with the labels of the wall's openings given (VezWalls_OpeningLabels); without
// `write`, the height is only placed and kept.
void VezWall_HeightDraw(const qrt95::VezPlanFloor& f, int wall, const qrt95::PlanLineIndex& lines,
                        qrt95::BesideNames& heights, std::span<const qrt95::PlanLabel> openings, bool write = true);
// The heights of every wall placed in list order and kept in `heights` (emptied first), not
// written; where some found no place beside their walls and stand on their middles, the others
// are placed again clear of those, until no more fall back (at most 16 rounds). A height on its
// middle with another beside it nearby may have lost its place to that one: such heights are
// placed first and the arrangement made again (at most four times), and the arrangement with
// the fewest heights on their middles is kept. `openings` holds the labels of each wall's
// openings; every height keeps clear of all those near it.
void VezWalls_HeightsPlace(const qrt95::VezPlanFloor& f, const qrt95::PlanLineIndex& lines, qrt95::BesideNames& heights,
                           std::span<const std::vector<qrt95::PlanLabel>> openings);
// Whether a wall of the floor has a height to write.
bool VezWalls_AnyHeight(const qrt95::VezPlanFloor& f);
// The height part of a kind or attribute text: from its first "H", at most ten characters; "".
QString VezHeight_Text(const QString& text);
void VezWall_Print(const QString& KindText, const qrt95::LineArc& Cen, const qrt95::LineArc& Face1,
                   const qrt95::LineArc& Face2, int32_t WallColor, int32_t SubColor);

} // namespace semiframe
