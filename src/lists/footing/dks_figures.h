#pragma once
// The section figures of a footing card, as models in list millimetres about the anchor (0, 0):
// the footing section with its levels (DksSection_Figure) and the skirt, end and rise bars in
// section (DksHakama_Figure). ListFigure_Draw draws them.
#include "lists/common/list_figure.h"
#include "lists/footing/dks_list_model.h"

#include <QString>

namespace lists {

// The five heights (pedestal, slope, base, lean concrete, gravel) with their defaults when empty;
// the base's default differs between the two figures (300 and 500).
struct DksHeights {
    double kb = 0, nr = 0, bs = 0, sc = 0, gr = 0;
    double H() const { return kb + nr + bs + sc + gr; }
};
DksHeights DksHeights_Of(const DksMark& m, double baseDefault);

// The section through the footing along x. full adds the height chain and its texts (the sheet
// and the printed page). step is the floor's step between ground and floor level.
ListFigure DksSection_Figure(const DksMark& m, const QString& floorName, double step, bool full);

// The skirt, end and rise bars in section; without full only the ground line and the outline.
ListFigure DksHakama_Figure(const DksMark& m, double step, bool full);

// The footing and its column in plan about the footing's inner point; full adds the slope lines
// from each corner to the nearest column corner, each edge's length 1000 outside it, and the
// skirt bars (DksSkirtBar_Lines).
ListFigure DksPlan_Figure(const DksMark& m, bool full);

// The base in plan about the footing's inner point; full adds the dimension lines of the vertical
// and horizontal bars, the bars (DksBaseBar_Lines, DksDiagonalBar_Lines) and the count and
// diameter texts: the sheet shows an item word for an empty value, the paper the values as they are.
ListFigure DksBaseBar_Figure(const DksMark& m, bool full, bool paper);

} // namespace lists
