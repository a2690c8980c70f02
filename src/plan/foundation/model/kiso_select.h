#pragma once
// Deleting foundations of a floor: what one click holds (the first footing, strip and mat holding
// the point, each kind on its own), and a selection gathered by a box and corrections. Each kind
// that changes takes its undo copy first and keeps the order of what is left; the caller writes
// the files of the kinds changed.
#include "plan/foundation/model/kiso_floor.h"

#include <vector>

namespace plan {

// FootingSelected, StripSelected, MatSelected: 1 = selected, by table number less one.
struct KisoSelection {
    std::vector<int16_t> FootingSelected, StripSelected, MatSelected;
    void clear() { *this = {}; }
    bool any() const;
};

// Which kinds a deletion changed.
struct KisoDeleted {
    bool footings = false, strips = false, mats = false;
    bool any() const { return footings || strips || mats; }
};

// The first footing, the first strip and the first mat (in table order) whose outline holds the
// point, 1-based; 0 for none. A mat is tested on its cut-out contour (its outline when it has
// none).
int Footing_At(const KisoFloor& f, float x, float y);
int Strip_At(const KisoFloor& f, float x, float y);
int Mat_At(const KisoFloor& f, float x, float y);

// Foundation_DeleteAtClick without its drawing: the footing, strip and mat under the point go,
// each kind with its undo copy. The beam marks are rebuilt from the strips left.
KisoDeleted Foundation_DeleteAtClick(KisoFloor& f, float x, float y);

// Foundation_BoxSelect: every footing whose edges all lie inside the box; with allKinds (the
// rectangle delete) also every strip whose outline lies inside and every mat whose contour does.
// Elements outside are unselected.
void Foundation_BoxSelect(const KisoFloor& f, KisoSelection& sel, float x1, float y1, float x2, float y2,
                          bool allKinds);

// Foundation_ToggleSelect: the first footing holding the point changes its mark; else, with
// allKinds, the first strip, else the first mat. Which kind changed (none when nothing holds it).
KisoDeleted Foundation_ToggleSelect(const KisoFloor& f, KisoSelection& sel, float x, float y, bool allKinds);

// Foundation_DeleteSelected without its drawing: every selected element goes, each kind that has
// one with its undo copy; the selection is emptied.
KisoDeleted Foundation_DeleteSelected(KisoFloor& f, KisoSelection& sel);

} // namespace plan
