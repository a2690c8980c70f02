/*
 * Fills the 1-based parallel arrays that hold one floor's beams and column outlines. Beams are
 * appended through one routine that enlarges the arrays together, so an index means the same beam
 * in each of them. Columns come in as polygons, whose corners become a closed ring of straight
 * edges, or are taken over from other outlines. Names taken as views borrow the source's
 * characters, so that source must outlive them.
 */
#include "shared/model/rebar/beam_plan.h"

#include <QVector>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace qrt95 {

namespace {
template <typename T>
void grow(vb::Array1<T>& a, int n)
{
    a.ReDimPreserve(n);
}
void grow(ElementLines& l, int n)
{
    l.ReDimPreserve(n);
}
} // namespace

void BeamPlan::ReDim(int n)
{
    Name.ReDim(n);
    Width.ReDim(n);
    Centre.ReDim(n);
    Side1.ReDim(n);
    Side2.ReDim(n);
    Count = 0;
}

int BeamPlan::add(const QString& name, float width, const LineArc& centre, const LineArc& side1,
                  const LineArc& side2)
{
    const int i = Count + 1;
    // Name's bound stands for the capacity of all five arrays, so they have to be resized
    // together; from an empty plan it goes 0, 8, 16, 32.
    if (i > Name.UBound()) {
        const int n = std::max(8, Name.UBound() * 2);
        grow(Name, n);
        grow(Width, n);
        grow(Centre, n);
        grow(Side1, n);
        grow(Side2, n);
    }
    Count = int16_t(i);
    Name(i) = name;
    Width(i) = width;
    Centre.set(i, centre);
    Side1.set(i, side1);
    Side2.set(i, side2);
    return i;
}

int BeamPlan::addView(const BeamPlan& from, int k)
{
    return add(PlanName_View(from.Name(k)), from.Width(k), from.Centre.at(k), from.Side1.at(k), from.Side2.at(k));
}

BeamPlan BeamPlan_FromRecords(const std::vector<BeamRec>& beams)
{
    BeamPlan p(int(beams.size()));
    for (const BeamRec& b : beams)
        p.add(b.BemName, float(b.BemHaba), b.Sin, b.A, b.B);
    return p;
}

void ClumOutlines::ReDim(int columns, int edges)
{
    Name.ReDim(columns);
    EdgeCount.ReDim(columns);
    for (auto* a : {&X1, &Y1, &X2, &Y2})
        a->ReDim(columns, edges);
}

QString PlanName_View(const QString& name)
{
    // Without this test a null name could come back as an empty one that is not null.
    return name.isNull() ? QString() : QString::fromRawData(name.constData(), name.size());
}

void ClumOutlines::copyColumn(int i, const ClumOutlines& from, int k, int edges)
{
    Name(i) = from.Name(k);
    copyEdges(i, from, k, edges);
}

void ClumOutlines::viewColumn(int i, const ClumOutlines& from, int k, int edges)
{
    Name(i) = PlanName_View(from.Name(k));
    copyEdges(i, from, k, edges);
}

void ClumOutlines::copyEdges(int i, const ClumOutlines& from, int k, int edges)
{
    EdgeCount(i) = int16_t(edges);
    using Edges = vb::Array2<float>;
    const std::array<std::pair<Edges*, const Edges*>, 4> arrays{
        {{&X1, &from.X1}, {&Y1, &from.Y1}, {&X2, &from.X2}, {&Y2, &from.Y2}}};
    // The block copy needs edge 1 to be the first of the row and the whole run to fit both sides;
    // otherwise the loop below copies edge by edge.
    const auto holds = [edges](const Edges& a) { return a.LBound(2) == 1 && edges <= a.UBound(2); };
    if (edges >= 1 && std::all_of(arrays.begin(), arrays.end(), [&](const auto& a) {
            return holds(*a.first) && holds(*a.second);
        })) {
        // a column's edges lie one after another
        for (const auto& [to, of] : arrays) {
            const float* src = &(*of)(k, 1);
            std::memmove(&(*to)(i, 1), src, size_t(edges) * sizeof(float));
        }
        return;
    }
    for (int e = 1; e <= edges; ++e) {
        X1(i, e) = from.X1(k, e);
        Y1(i, e) = from.Y1(k, e);
        X2(i, e) = from.X2(k, e);
        Y2(i, e) = from.Y2(k, e);
    }
}

int16_t ColumnPlan::edges(int c) const
{
    const int16_t n = Outlines.EdgeCount(c);
    // With room for 8 edges a stored count of 12 gives 8, and a negative one gives 0.
    return int16_t(std::clamp<int>(n, 0, Outlines.X1.UBound(2)));
}

int ColumnPlan::addPolygon(const QString& name, const QVector<PlanPoint>& corners)
{
    const int c = Count + 1;
    const int n = int(corners.size());
    // Too few columns or too few edges both lead to new arrays, sized by the larger need in each
    // direction, into which the columns held so far are copied.
    if (c > Outlines.Name.UBound() || n > Outlines.X1.UBound(2)) {
        ClumOutlines bigger;
        const int cols = std::max(c, Outlines.Name.UBound());
        const int edges = std::max(n, Outlines.X1.UBound(2));
        bigger.ReDim(cols, edges);
        for (int k = 1; k <= Count; ++k)
            bigger.copyColumn(k, Outlines, k, Outlines.EdgeCount(k));
        Outlines = std::move(bigger);
    }
    Count = int16_t(c);
    Outlines.Name(c) = name;
    Outlines.EdgeCount(c) = int16_t(n);
    for (int e = 1; e <= n; ++e) {
        const PlanPoint& a = corners[e - 1];
        // The modulo closes the outline: with 4 corners, edge 4 runs from corners[3] back to
        // corners[0]. Without corners the loop does not run, so nothing is divided by 0.
        const PlanPoint& b = corners[e % n];
        Outlines.X1(c, e) = a.x;
        Outlines.Y1(c, e) = a.y;
        Outlines.X2(c, e) = b.x;
        Outlines.Y2(c, e) = b.y;
    }
    return c;
}

} // namespace qrt95
