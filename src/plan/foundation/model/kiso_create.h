#pragma once
// Strip footings built one member at a time: the side lines at the typed split dimensions, the
// width rule of beam strips, the wall piece under a pick, and the name of a wall strip.
#include "plan/foundation/model/kiso_floor.h"

#include <optional>

namespace plan {

// The member a strip is being built on: its centre line and side lines, the beam's name ("" for
// a wall), its number in the beam or wall table and the second value of its record.
struct StripSource {
    LineArc centre, side1, side2;
    QString name;
    int16_t src = 0;
    int16_t srcCode = 0;
};

// The source of beam j (1-based).
StripSource BeamStrip_Source(const KisoFloor& f, int j);

// StripFooting_SplitGuide's geometry for side k (1 or 2) at split s: the middle M of the centre
// line, the guide point G at s from M toward the member's side k, and the side line (the centre
// line moved by s toward side k; an arc concentric at R + s or R - s). A side arc of the centre
// line's own radius gives no direction: side 1 is then taken outward, side 2 inward.
struct SplitGuide {
    float SplitGuideMidX = 0, SplitGuideMidY = 0, SplitGuidePtX = 0, SplitGuidePtY = 0;
    LineArc side;
};
SplitGuide StripFooting_SplitGuide(const StripSource& src, int k, float s);

// StripFooting_FromSplit at the first split (CalcText as entered): a beam strip whose name another
// strip of the command or of the table has with a width below the entry is dropped; otherwise
// working strip n is made with side 1, and a beam strip of a name already built takes side 2 at
// once (that width less the entry). Refused, with a message, when the table has no room or the
// split leaves the 16-bit range.
struct SplitStep {
    enum Result { Dropped, AskSecond, Finished, Refused } result = Dropped;
    QString message;   // Refused: shown with kStripAddTitle
};
SplitStep StripFooting_FromSplit1(KisoFloor& f, const StripSource& src, const QString& CalcText, bool beams);

// The second split: side 2, the width and the centre line of working strip n (a wall strip then
// asks its name). Refused when the split or the width leaves the 16-bit range.
SplitStep StripFooting_FromSplit2(KisoFloor& f, const StripSource& src, const QString& CalcText);

// The wall piece under a pick on wall w (1-based): the wall's centre line cut at the beams' centre
// lines, the piece the point picks, its side lines on the wall's faces. None when the pick misses
// the wall or the piece already carries a working strip or a strip footing (same five values to
// the millimetre).
std::optional<StripSource> WallStrip_Piece(const KisoFloor& f, int w, float x, float y);

// BeamStrip_Pick's beam: the first beam offered (BeamStrip_Offered) whose centre line the click
// picks; 0 when none.
int BeamStrip_PickAt(const KisoFloor& f, float x, float y);

// WallStrip_Pick's piece: none on a beam's centre line; else the piece of the first wall whose
// centre line the click picks (WallStrip_Piece).
std::optional<StripSource> WallStrip_PickAt(const KisoFloor& f, float x, float y);

// WallStrip_NameStore: the last working strip takes the name, the piece as its axis and the wall's
// thickness (its record's second value) as its code; the wall is marked.
void WallStrip_NameStore(KisoFloor& f, const StripSource& piece, const QString& name);

} // namespace plan
