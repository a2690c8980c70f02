#pragma once
// Deleting beams (one with the chain joined to it end to end, or by box) and the geometry of the
// box selection and the parallel and mirror copies, on the beams' centre lines, without the window.
#include "plan/beam/model/beam_gen.h"
#include "shared/model/geom/linearc.h"

#include <QString>
#include <vector>

namespace plan {

// The two ends of a centre line: a line's own ends; an arc's points at its start angle and at
// the start angle plus the sweep.
void BeamCentre_Ends(const qrt95::LineArc& c, float& sx, float& sy, float& ex, float& ey);

// The first beam (1-based) whose centre line passes the pick test at the point; 0 when none.
int BeamAt_Pick(const std::vector<qrt95::LineArc>& centres, float x, float y);

// The beams that go with beam `picked` (1-based): it, and the chain of beams joined to it end to
// end (ends less than 1 mm apart in x and in y), followed first from its end 1, then from its
// end 2. Where several beams meet, the chain goes on through the lowest-numbered one not yet
// taken. Entry i - 1 is true for beam i. All false for a number that is no beam.
std::vector<bool> BeamChain_Marks(const std::vector<qrt95::LineArc>& centres, int picked);

struct BeamBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // two corners in either order
};

// Whether a centre line lies inside the box (a point on the border or outside it by less than the
// pick tolerance counts as inside): a line with both ends; an arc with both ends and crossing
// none of the sides.
bool BeamBox_Inside(const qrt95::LineArc& centre, const BeamBox& box);

// The beams inside the box; entry i - 1 is true for beam i.
std::vector<bool> BeamBox_Marks(const std::vector<qrt95::LineArc>& centres, const BeamBox& box);

// Whether the element is the same as one of the centre lines (same radius, ends and middle point
// within whole millimetres, in either direction).
bool BeamCentre_Taken(const std::vector<qrt95::LineArc>& centres, const qrt95::LineArc& c);

// A move of less than 1 mm in x and in y (each truncated toward zero) moves nothing.
bool BeamMove_IsNone(float dx, float dy);

// The first selected beam (1-based) whose centre line, moved by (dx, dy), is the same as the
// centre line of any beam of the floor; 0 when none.
int BeamMoved_Overlap(const std::vector<qrt95::LineArc>& centres, const std::vector<bool>& selected, float dx,
                      float dy);

// ---- on the floor's beams

// The centre lines of the beams in their order.
std::vector<qrt95::LineArc> Beam_Centres(const std::vector<BeamRec>& beams);

// Removes the marked beams (entry i - 1 for beam i); the others close up in their order with their
// selection marks cleared. Returns the number removed.
int Beams_RemoveMarked(std::vector<BeamRec>& beams, const std::vector<bool>& marks);

// Selects (BemSel 1) the beams inside the box and clears every other selection.
void BemBox_Select(std::vector<BeamRec>& beams, const BeamBox& box);

// The first beam under the point leaves the selection when selected, else joins it. Returns its
// number, 0 when no beam is under the point.
int BemSel_Toggle(std::vector<BeamRec>& beams, float x, float y);

inline const QString kHeikoOverlapText = QStringLiteral("前の梁と重なりました。平行コピーを中止します。");
inline const QString kHeikoTitle = QStringLiteral("梁平行コピーエラー");
inline const QString kTaisyoOverlapText = QStringLiteral("前の梁と重なりました。対称コピーを中止します。");
inline const QString kTaisyoTitle = QStringLiteral("梁対称コピーエラー");
inline const QString kBeamsFullText = QStringLiteral("これ以上梁を作図できません。");

struct BeamCopyResult {
    std::vector<int> stored;   // numbers (1-based) of the copies, in the order made
    int overlap = 0;           // the selected beam whose copy met a beam already there; 0 none
    bool full = false;         // the floor could not hold the copies
    bool refused() const { return overlap != 0 || full; }
};

// Parallel copy of the selected beams by (dx, dy), each with its width and name, through the
// beam store. All or nothing: a copy that would lie on a beam of the floor, or more copies than the
// floor can hold, copies none. The floor's undo copy is taken once, before the first copy is
// stored, and site.save runs once after the last; the selection is cleared in every case.
// (Beam_HeikoCopy, Beam_TaisyoCopy: the window's names of the two copies.)
BeamCopyResult Bem_HeikoCopy(BeamSite& site, float dx, float dy);

// Mirror copy of the selected beams about the endless line through the mirror's two ends, beam
// by beam in their order: the first copy that would lie on a beam of the floor (copies made in
// this run included) stops the run, as does a full floor; the copies made before stay. The undo
// copy and site.save as for the parallel copy; the selection is cleared in every case.
BeamCopyResult Bem_TaisyoCopy(BeamSite& site, const qrt95::LineArc& mirror);

} // namespace plan
