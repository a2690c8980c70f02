#pragma once
// Strip footings as the foundation window keeps them, and the rules of their drawing that need
// no canvas: the four-edge working outline and the element a name is written on.
#include "shared/model/elements/footing_lists.h"

#include <QString>
#include <array>
#include <cstdint>

namespace qrt95 {

struct CfKisoArrays;

// End treatment codes of a strip footing end.
inline constexpr int16_t kStripEndOpen = 0;     // its cap is drawn
inline constexpr int16_t kStripEndJoined = 2;   // joined at a corner to another strip footing
inline constexpr int16_t kStripEndCut = 3;      // cut back against another element: its cap is wiped

// The strip footings of a floor (read only): codes, related beam or wall number, name, axis and
// the two sides, by footing number.
struct StripFootingListRef {
    int16_t count;
    const vb::Array1<int16_t>& startCode;
    const vb::Array1<int16_t>& endCode;
    const vb::Array1<int16_t>& related;
    const vb::Array1<QString>& names;
    ElementListRef axis;
    ElementListRef side1;
    ElementListRef side2;

    // The footings of a floor's "CFKiso" file as its reader gives them: related element in
    // value 1, axis in values 6 to 10, side 1 in 12 to 16, side 2 in 17 to 21, start and end
    // codes in 22 and 23.
    static StripFootingListRef of(int16_t count, const CfKisoArrays& a);
    bool has(int i) const;
};

// The closed working outline: side 1, the end cap (end of side 1 to end of side 2), side 2
// reversed, the start cap (start of side 2 to start of side 1).
std::array<LineArc, 4> StripFooting_Outline(const LineArc& side1, const LineArc& side2);

// The one rule that tells the two kinds of strip footing apart by name, wherever a strip's kind
// is read (commit, drawing, re-check against the beams, lists): a strip under a wall is named "f"
// followed by a digit 1 to 9 ("f1", "f12", "f3a"); every other name is that of a strip under a
// beam, which carries its beam's name.
bool StripFooting_IsWallStrip(const QString& name);

// Which element a strip footing's name is written on, from the start of the name.
enum class StripNameRule {
    None,   // not drawn
    Beam,   // "FG", "FB", "fg", "CFG", "CFB", "cfg", "cfb", or "f" not followed by a number
    Wall,   // a wall strip's name (StripFooting_IsWallStrip)
};
StripNameRule StripFooting_NameRule(const QString& name);

// The two lines on the faces of the wall under a footing named for the wall: the footing's
// axis projected onto the lines through the wall's sides (a straight axis), or arcs of the
// axis's centre and sweep at the radii of the wall's sides (an arc axis).
void StripFooting_WallFaceLines(const LineArc& axis, const LineArc& wallSide1, const LineArc& wallSide2,
                                LineArc& face1, LineArc& face2);

} // namespace qrt95
