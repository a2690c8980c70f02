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
    // f(line) for each of the lines whose bounding boxes meet r, as near() finds them but with no
    // list made (a line may be met more than once), until f returns false.
    template <typename F>
    void forEachNear(const QRectF& r, F&& f) const;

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
    // The cells r covers: columns c0 .. c1 and rows r0 .. r1; false where r misses every line.
    bool cellsNear(const QRectF& r, int& c0, int& c1, int& r0, int& r1) const;
};

template <typename F>
void PlanLineIndex::forEachNear(const QRectF& r, F&& f) const
{
    int c0 = 0, c1 = -1, r0 = 0, r1 = -1;
    if (!cellsNear(r, c0, c1, r0, r1))
        return;
    for (int i : wide_)
        if (boxes_[size_t(i)].intersects(r) && !f(lines_[size_t(i)]))
            return;
    for (int row = r0; row <= r1; ++row)
        for (int c = c0; c <= c1; ++c) {
            const size_t cell = size_t(row) * size_t(cols_) + size_t(c);
            for (size_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                const int i = cellLines_[k];
                if (boxes_[size_t(i)].intersects(r) && !f(lines_[size_t(i)]))
                    return;
            }
        }
}

// The centre of a w × h box written beside element e, just past the band `halfWidth` to either
// side of it with `gap` between, where it overlaps none of `keep`, is crossed by none of `lines`
// (the box widened by half the gap) and lies no nearer to one of the `rivals` (the other elements'
// lines) than to e (by `nearerBy` at least, where given): the place nearest the element's
// middle, on the side of Element_LabelNormal
// where both sides have one as near; the box kept within the element's length (a box longer than
// the element only at its middle). Where every such place is taken, the box may come nearer the
// band, down to half the gap past it: the place nearest the middle at any distance between; where
// those are taken too, it goes further out, up to its own height past the gap, where no line runs
// between it and the element: the nearest such offset, there the place nearest the middle. None
// where there is no such place. Along a line every clear place is found, however narrow; along an
// arc the places are stepped outwards from the middle by half the box's length, just past the gap
// (the rivals not looked at).
std::optional<PlanPointD> Label_BesideClear(const LineArc& e, double halfWidth, double w, double h, double gap,
                                            std::span<const LabelBox> keep, const PlanLineIndex& lines,
                                            std::span<const QLineF> rivals = {}, double nearerBy = 0);

// Whether Label_BesideClear finds no place beside the straight element e for what takes every
// offset it tries there at once: the other elements (`rivals`) nearer, the boxes of `keep` and,
// along a level or upright element, the level and upright `lines`. False where it may find one.
bool Label_BesideNone(const LineArc& e, double halfWidth, double w, double h, double gap, std::span<const LabelBox> keep,
                      const PlanLineIndex& lines, std::span<const QLineF> rivals = {});

// The centre of a w × h box written on the straight element e itself, nearest its middle, within
// its length, where it overlaps none of `keep` and is crossed by none of `lines` but the element's
// own (those lying within its band `halfWidth` to either side of it, between its ends); none where
// there is no such place, or e is no straight line.
std::optional<PlanPointD> Label_OnElementClear(const LineArc& e, double halfWidth, double w, double h, double gap,
                                               std::span<const LabelBox> keep, const PlanLineIndex& lines);

} // namespace qrt95
