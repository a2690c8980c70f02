#pragma once
// Where a name of an element goes so that it covers nothing: the side of the element it is moved
// to, and how far it must move along it to clear the texts already there. Texts are upright
// boxes in plan millimetres, centred on their points.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QLineF>
#include <QRectF>
#include <optional>
#include <span>
#include <vector>

namespace qrt95 {

struct LabelBox {
    double x = 0, y = 0;   // centre
    double w = 0, h = 0;
};

// The side a name of the element is moved to, a unit vector at its middle: upwards from a line
// (to the right of an upright one), outwards from an arc's centre; upwards for a point.
PlanPointD Element_LabelNormal(const LineArc& e);

// The half extent of a w × h box along the unit vector n.
double LabelBox_Reach(PlanPointD n, double w, double h);

// How far (from `from` on, never less) a w × h box centred on `at` must move along the unit
// vector `n` until it overlaps none of `keep` (boxes that only touch do not overlap).
double Label_ClearOffset(PlanPointD at, PlanPointD n, double w, double h, double from, std::span<const LabelBox> keep);

// Whether the segment passes through the box (its edges included).
bool LabelBox_Crossed(const LabelBox& b, const QLineF& l);

// The lines drawn on a plan sorted into cells of a grid over them, to find those near a place.
class PlanLineIndex {
public:
    PlanLineIndex() = default;
    explicit PlanLineIndex(std::span<const QLineF> lines);
    // The lines whose bounding boxes meet r.
    std::vector<QLineF> near(const QRectF& r) const;
    // Whether any of the lines passes through the box (LabelBox_Crossed by one of near(the box)),
    // answered at the first such line found.
    bool crosses(const LabelBox& b) const;
    bool empty() const { return lines_.empty(); }

private:
    std::vector<QLineF> lines_;
    std::vector<QRectF> boxes_;   // each line's bounding box, a little widened
    QRectF bounds_;
    int cols_ = 0, rows_ = 0;
    double perCellX_ = 1, perCellY_ = 1;   // cells to the millimetre
    // The lines of cell k (row by row) are cellLines_[cellStart_[k] .. cellStart_[k + 1]).
    std::vector<size_t> cellStart_;
    std::vector<int> cellLines_;
    std::vector<int> wide_;   // lines over too many cells, looked at every time
};

// The centre of a w × h box written beside element e, just past the band `halfWidth` to either
// side of it with `gap` between: at its middle on the side of Element_LabelNormal where it overlaps
// none of `keep` and is crossed by none of `lines` (the box widened by half the gap), else the
// nearest such place along the element, the other side after the first, the box kept within the
// element's length (a box longer than the element only at its middle); none where there is no
// such place.
std::optional<PlanPointD> Label_BesideClear(const LineArc& e, double halfWidth, double w, double h, double gap,
                                            std::span<const LabelBox> keep, const PlanLineIndex& lines);

} // namespace qrt95
