/*
 * Finds the foundation elements under a point or inside a box and removes them from the floor's
 * tables, keeping the order of the rest. The point finders give 1-based table numbers, and both
 * the click delete and the toggle build on them. The box and the toggle write marks into a
 * KisoSelection, and the delete of the selection reads those marks by position, so the tables must
 * not be reordered between marking and deleting.
 */
#include "plan/foundation/model/kiso_select.h"

#include "shared/model/elements/footing_strip.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_polygon.h"

#include <algorithm>

namespace plan {

namespace {

bool holds(const std::vector<LineArc>& edges, float x, float y)
{
    // An outline without edges holds no point, so such a record is never picked and no row is
    // built from it.
    if (edges.empty())
        return false;
    const qrt95::OutlineRow row(edges);
    return qrt95::Point_InPolygon({x, y}, 1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
}

std::vector<LineArc> stripOutline(const CfKisoRec& c)
{
    const auto o = qrt95::StripFooting_Outline(c.CftS1, c.CftS2);
    return {o.begin(), o.end()};
}

const std::vector<LineArc>& matContour(const BetaKisoRec& m) { return m.BetaCut.empty() ? m.BetaEdge : m.BetaCut; }

bool inBox(const std::vector<LineArc>& edges, float x1, float y1, float x2, float y2)
{
    // Without this test an element with no edges would pass the loop unchecked and count as inside
    // every box.
    if (edges.empty())
        return false;
    for (const LineArc& e : edges) {
        // An edge with a radius is tested as kind 3, a straight one as kind 2. The first edge that
        // is not inside settles the whole element.
        const bool in = qrt95::Element_InWindow_Check({x1, y1}, {x2, y2}, e.R > 0 ? 3 : 2, e);
        if (in != 1)
            return false;
    }
    return true;
}

// Marks and rows are matched by position, and a row beyond the end of a shorter marks list is
// kept. With marks 0, 1 and four rows, the second row goes and the first, third and fourth stay in
// that order.
template <class T>
void keepUnmarked(std::vector<T>& table, const std::vector<int16_t>& marks)
{
    std::vector<T> kept;
    kept.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i)
        if (i >= marks.size() || marks[i] == 0)
            kept.push_back(table[i]);
    table.swap(kept);
}

// i is a 1-based number from 1 to n. The list is grown to n before the write, so a selection that
// was just cleared can take a mark; it is never shortened.
void toggle(std::vector<int16_t>& marks, size_t n, int i)
{
    marks.resize(std::max(marks.size(), n), 0);
    marks[size_t(i - 1)] = int16_t(marks[size_t(i - 1)] == 0 ? 1 : 0);
}

} // namespace

bool KisoSelection::any() const
{
    for (const auto* v : {&FootingSelected, &StripSelected, &MatSelected})
        if (std::find(v->begin(), v->end(), int16_t(1)) != v->end())
            return true;
    return false;
}

int Footing_At(const KisoFloor& f, float x, float y)
{
    for (int i = 1; i <= f.DksCount(); ++i)
        if (holds(f.Dks[size_t(i - 1)].DksEdge, x, y))
            return i;
    return 0;
}

int Strip_At(const KisoFloor& f, float x, float y)
{
    for (int i = 1; i <= f.CftCount(); ++i)
        if (holds(stripOutline(f.Cft[size_t(i - 1)]), x, y))
            return i;
    return 0;
}

int Mat_At(const KisoFloor& f, float x, float y)
{
    for (int i = 1; i <= f.BetaCount(); ++i)
        if (holds(matContour(f.Beta[size_t(i - 1)]), x, y))
            return i;
    return 0;
}

KisoDeleted Foundation_DeleteAtClick(KisoFloor& f, float x, float y)
{
    KisoDeleted d;
    if (const int i = Footing_At(f, x, y)) {
        Footing_Backup(f);
        f.Dks.erase(f.Dks.begin() + (i - 1));
        // DksNoCut runs parallel to Dks but may be shorter. Its entry has to go with the footing,
        // or the flags behind it would slip onto the wrong footings: when footing 2 goes, the flag
        // of footing 3 must become that of footing 2.
        if (size_t(i) <= f.DksNoCut.size())
            f.DksNoCut.erase(f.DksNoCut.begin() + (i - 1));
        d.footings = true;
    }
    if (const int i = Strip_At(f, x, y)) {
        StripFooting_Backup(f);
        f.Cft.erase(f.Cft.begin() + (i - 1));
        // Has to come after the erase, because the flags are derived from the strips still in the
        // table.
        BemCftFlag_Rebuild(f);
        d.strips = true;
    }
    if (const int i = Mat_At(f, x, y)) {
        MatFoundation_Backup(f);
        f.Beta.erase(f.Beta.begin() + (i - 1));
        d.mats = true;
    }
    return d;
}

void Foundation_BoxSelect(const KisoFloor& f, KisoSelection& sel, float x1, float y1, float x2, float y2,
                          bool allKinds)
{
    sel.FootingSelected.assign(f.Dks.size(), 0);
    for (size_t i = 0; i < f.Dks.size(); ++i)
        sel.FootingSelected[i] = inBox(f.Dks[i].DksEdge, x1, y1, x2, y2) ? 1 : 0;
    // Both lists are zeroed before the early return, so a box for footings alone also drops strip
    // and mat marks left from before.
    sel.StripSelected.assign(f.Cft.size(), 0);
    sel.MatSelected.assign(f.Beta.size(), 0);
    if (!allKinds)
        return;
    for (size_t i = 0; i < f.Cft.size(); ++i)
        sel.StripSelected[i] = inBox(stripOutline(f.Cft[i]), x1, y1, x2, y2) ? 1 : 0;
    for (size_t i = 0; i < f.Beta.size(); ++i)
        sel.MatSelected[i] = inBox(matContour(f.Beta[i]), x1, y1, x2, y2) ? 1 : 0;
}

KisoDeleted Foundation_ToggleSelect(const KisoFloor& f, KisoSelection& sel, float x, float y, bool allKinds)
{
    KisoDeleted d;
    // At most one mark changes per click: a footing lying over a mat hides the mat here, whereas
    // the click delete takes both.
    if (const int i = Footing_At(f, x, y)) {
        toggle(sel.FootingSelected, f.Dks.size(), i);
        d.footings = true;
    } else if (!allKinds) {
        return d;
    } else if (const int j = Strip_At(f, x, y)) {
        toggle(sel.StripSelected, f.Cft.size(), j);
        d.strips = true;
    } else if (const int k = Mat_At(f, x, y)) {
        toggle(sel.MatSelected, f.Beta.size(), k);
        d.mats = true;
    }
    return d;
}

KisoDeleted Foundation_DeleteSelected(KisoFloor& f, KisoSelection& sel)
{
    // Marks beyond the end of the table do not count. A kind without a valid mark is skipped
    // whole, so its undo copy is not replaced for nothing.
    auto marked = [](const std::vector<int16_t>& v, size_t n) {
        for (size_t i = 0; i < std::min(v.size(), n); ++i)
            if (v[i] != 0)
                return true;
        return false;
    };
    KisoDeleted d;
    if (marked(sel.FootingSelected, f.Dks.size())) {
        Footing_Backup(f);
        // The flags are padded to the footing count while Dks still has its old size, then
        // filtered by the same marks, so each remaining footing keeps its own flag.
        std::vector<int16_t> noCut = f.DksNoCut;
        noCut.resize(f.Dks.size(), 0);
        keepUnmarked(noCut, sel.FootingSelected);
        keepUnmarked(f.Dks, sel.FootingSelected);
        f.DksNoCut = noCut;
        d.footings = true;
    }
    if (marked(sel.StripSelected, f.Cft.size())) {
        StripFooting_Backup(f);
        keepUnmarked(f.Cft, sel.StripSelected);
        BemCftFlag_Rebuild(f);
        d.strips = true;
    }
    if (marked(sel.MatSelected, f.Beta.size())) {
        MatFoundation_Backup(f);
        keepUnmarked(f.Beta, sel.MatSelected);
        d.mats = true;
    }
    // The marks are positions in the old tables and would point at other elements now.
    sel.clear();
    return d;
}

} // namespace plan
