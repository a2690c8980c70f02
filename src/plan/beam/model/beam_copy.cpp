/*
 * Finds beams by pick, by chain and by box on their centre lines, and removes, selects or copies
 * them. Beam numbers passed in and out are 1-based with 0 for none, while the mark lists are
 * indexed from 0. Selection lives in each beam's BemSel, which the box and toggle functions set
 * and both copies read and then clear. A copy builds moved or mirrored records, tests their centre
 * lines against the floor's and stores them through storeCopy(), while copyRun() holds the file
 * write back to the end.
 */
#include "plan/beam/model/beam_copy.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom.h"

#include <cmath>

namespace plan {

using qrt95::LineArc;

namespace {

// Differences under 1 truncate to 0: 99.5 and 100.4 are the same, 99.5 and 100.5 are not.
bool samePoint(float ax, float ay, float bx, float by)
{
    return std::trunc(double(ax) - bx) == 0 && std::trunc(double(ay) - by) == 0;
}

// The first beam not yet marked with an end at (x, y); the other end of it in (ox, oy).
int joinedAt(const std::vector<LineArc>& centres, const std::vector<bool>& marks, float x, float y, float& ox,
             float& oy)
{
    for (size_t j = 0; j < centres.size(); ++j) {
        if (marks[j])
            continue;
        float sx = 0, sy = 0, ex = 0, ey = 0;
        BeamCentre_Ends(centres[j], sx, sy, ex, ey);
        if (samePoint(sx, sy, x, y)) {
            ox = ex;
            oy = ey;
            return int(j) + 1;
        }
        if (samePoint(ex, ey, x, y)) {
            ox = sx;
            oy = sy;
            return int(j) + 1;
        }
    }
    return 0;
}

} // namespace

void BeamCentre_Ends(const LineArc& c, float& sx, float& sy, float& ex, float& ey)
{
    const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(c);
    sx = ends.start.x;
    sy = ends.start.y;
    ex = ends.end.x;
    ey = ends.end.y;
}

int BeamAt_Pick(const std::vector<LineArc>& centres, float x, float y)
{
    for (size_t i = 0; i < centres.size(); ++i) {
        const LineArc& c = centres[i];
        const bool hit = qrt95::Element_Pick_Check({x, y}, c);
        if (hit == 1)
            return int(i) + 1;
    }
    return 0;
}

std::vector<bool> BeamChain_Marks(const std::vector<LineArc>& centres, int picked)
{
    std::vector<bool> marks(centres.size(), false);
    if (picked < 1 || picked > int(centres.size()))
        return marks;
    marks[size_t(picked - 1)] = true;
    float ends[2][2] = {};
    BeamCentre_Ends(centres[size_t(picked - 1)], ends[0][0], ends[0][1], ends[1][0], ends[1][1]);
    // Both walks share marks: in a simple closed ring the first walk marks every beam and the
    // second finds nothing.
    for (auto& end : ends) {
        // With beams 0 to 1000, 1000 to 2000 and -1000 to 0 along x and the first picked, the walk
        // from x 0 takes beam 3 and goes on from -1000; the walk from x 1000 then takes beam 2.
        float x = end[0], y = end[1];
        // each step marks one beam, so the walk ends
        for (;;) {
            float ox = 0, oy = 0;
            const int j = joinedAt(centres, marks, x, y, ox, oy);
            if (j == 0)
                break;
            marks[size_t(j - 1)] = true;
            x = ox;
            y = oy;
        }
    }
    return marks;
}

bool BeamBox_Inside(const LineArc& c, const BeamBox& box)
{
    int16_t inside = 0;
    // Caught here so that one such beam does not end the loops of BeamBox_Marks and BemBox_Select.
    try {
        inside = qrt95::Element_InWindow_Check({box.x1, box.y1}, {box.x2, box.y2}, c.R > 0 ? 3 : 2, c);
    } catch (const vb::Error&) {
        return false;   // a centre line the crossing search cannot take (no length) is not chosen
    }
    return inside == 1;
}

std::vector<bool> BeamBox_Marks(const std::vector<LineArc>& centres, const BeamBox& box)
{
    std::vector<bool> marks;
    marks.reserve(centres.size());
    for (const LineArc& c : centres)
        marks.push_back(BeamBox_Inside(c, box));
    return marks;
}

bool BeamCentre_Taken(const std::vector<LineArc>& centres, const LineArc& c)
{
    for (const LineArc& b : centres) {
        const bool same = qrt95::Element_Same_Check(c, b);
        if (same == 1)
            return true;
    }
    return false;
}

// (0.9, -0.9) is no move; (1, 0) is one.
bool BeamMove_IsNone(float dx, float dy) { return std::trunc(dx) == 0 && std::trunc(dy) == 0; }

int BeamMoved_Overlap(const std::vector<LineArc>& centres, const std::vector<bool>& selected, float dx, float dy)
{
    // Each moved line is compared with all the unmoved centre lines, selected ones included: of
    // two equal upright beams at x 0 and x 3000, both selected and moved by 3000, the first lands
    // on the second and the result is 1.
    for (size_t i = 0; i < centres.size() && i < selected.size(); ++i)
        if (selected[i] && BeamCentre_Taken(centres, qrt95::Element_Moved(centres[i], dx, dy)))
            return int(i) + 1;
    return 0;
}

std::vector<LineArc> Beam_Centres(const std::vector<BeamRec>& beams)
{
    std::vector<LineArc> c;
    c.reserve(beams.size());
    for (const BeamRec& b : beams)
        c.push_back(b.Sin);
    return c;
}

int Beams_RemoveMarked(std::vector<BeamRec>& beams, const std::vector<bool>& marks)
{
    std::vector<BeamRec> kept;
    // Beams past the end of marks count as unmarked and are kept.
    for (size_t i = 0; i < beams.size(); ++i)
        if (i >= marks.size() || !marks[i]) {
            kept.push_back(beams[i]);
            kept.back().BemSel = 0;
        }
    // Counted before the move below, which replaces beams and leaves kept in an unspecified state.
    const int removed = int(beams.size() - kept.size());
    beams = std::move(kept);
    return removed;
}

void BemBox_Select(std::vector<BeamRec>& beams, const BeamBox& box)
{
    for (BeamRec& b : beams)
        b.BemSel = BeamBox_Inside(b.Sin, box) ? 1 : 0;
}

int BemSel_Toggle(std::vector<BeamRec>& beams, float x, float y)
{
    const int k = BeamAt_Pick(Beam_Centres(beams), x, y);
    if (k > 0) {
        int16_t& sel = beams[size_t(k - 1)].BemSel;
        sel = sel == 1 ? 0 : 1;
    }
    return k;
}

namespace {

void clearSelection(std::vector<BeamRec>& beams)
{
    for (BeamRec& b : beams)
        b.BemSel = 0;
}

// Stores one copy through the beam store; the undo copy is taken before the first.
bool storeCopy(BeamSite& site, const BeamRec& c, BeamCopyResult& result)
{
    // stored stays empty until a copy succeeds; a backup taken after that would already hold part
    // of the run.
    if (result.stored.empty())
        BeamSite_Backup(site);
    if (!Beam_Add(site, c.BemHaba, c.BemName, c.Sin, c.A, c.B))
        return false;
    result.stored.push_back(site.floor.bemCount());
    return true;
}

// The copies go through the store without writing the file each time: once at the end.
BeamCopyResult copyRun(BeamSite& site, const std::function<BeamCopyResult(BeamSite&)>& run)
{
    BeamSite quiet = site;
    // Only the working site loses its save; the caller's keeps it and runs it below.
    quiet.save = nullptr;
    BeamCopyResult result = run(quiet);
    // Reached also when the run was refused or the move was none, and done before the save.
    clearSelection(site.floor.beams);
    if (!result.stored.empty() && site.save)
        site.save();
    return result;
}

} // namespace

BeamCopyResult Bem_HeikoCopy(BeamSite& site, float dx, float dy)
{
    return copyRun(site, [dx, dy](BeamSite& s) {
        BeamCopyResult result;
        if (BeamMove_IsNone(dx, dy))
            return result;
        std::vector<bool> selected;
        std::vector<BeamRec> copies;
        for (const BeamRec& b : s.floor.beams) {
            selected.push_back(b.BemSel == 1);
            if (!selected.back())
                continue;
            BeamRec c = b;
            c.Sin = qrt95::Element_Moved(b.Sin, dx, dy);
            c.A = qrt95::Element_Moved(b.A, dx, dy);
            c.B = qrt95::Element_Moved(b.B, dx, dy);
            copies.push_back(c);
        }
        // Nothing has been stored yet, so a return for overlap or lack of room leaves the floor
        // without a copy.
        result.overlap = BeamMoved_Overlap(Beam_Centres(s.floor.beams), selected, dx, dy);
        if (result.overlap != 0)
            return result;
        if (int(s.floor.beams.size() + copies.size()) > qrt95::kMaxBeams) {
            result.full = true;
            return result;
        }
        for (const BeamRec& c : copies)
            storeCopy(s, c, result);
        return result;
    });
}

BeamCopyResult Bem_TaisyoCopy(BeamSite& site, const LineArc& mirror)
{
    return copyRun(site, [&mirror](BeamSite& s) {
        BeamCopyResult result;
        // Fixed before the loop, so that copies added to the list are not mirrored in turn.
        const size_t before = s.floor.beams.size();
        for (size_t i = 0; i < before; ++i) {
            if (s.floor.beams[i].BemSel != 1)
                continue;
            BeamRec c = s.floor.beams[i];
            c.Sin = qrt95::Element_Mirrored(c.Sin, mirror);
            c.A = qrt95::Element_Mirrored(c.A, mirror);
            c.B = qrt95::Element_Mirrored(c.B, mirror);
            // Centre lines are gathered afresh for each beam, so copies from this run count too. A
            // beam lying along the mirror line maps onto itself and stops the run here.
            if (BeamCentre_Taken(Beam_Centres(s.floor.beams), c.Sin)) {
                result.overlap = int(i) + 1;
                break;
            }
            if (!storeCopy(s, c, result)) {
                result.full = true;
                break;
            }
        }
        return result;
    });
}

} // namespace plan
