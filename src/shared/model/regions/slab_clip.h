#pragma once
// Slab regions and the members around them: lines cut to a region, a tally of names, slab edges
// lying on beam sides, the piece of an element inside the band between two sides, and an
// element projected onto two others.
#include "shared/model/elements/region_lists.h"
#include "shared/model/geom/geom_polygon.h"

#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

namespace qrt95 {

// The pieces of the line (x1 + dx, y1 + dy)-(x2 + dx, y2 + dy) that lie inside outline p (edges
// 1..n), in order along the line. Only parts between two crossings with the outline come back: a
// piece lying on an edge, or outside a concave outline, is left out.
QVector<PlanSegment> Line_ClipToRegion(float dx, float dy, float x1, float y1, float x2, float y2, int16_t p,
                                       int16_t n, const OutlineArray& X1, const OutlineArray& Y1,
                                       const OutlineArray& R, const OutlineArray& X2, const OutlineArray& Y2);

// Counts one more of the name (exact, case-sensitive); a new name is appended with count 1.
void Name_Tally_Add(const QString& name, QStringList& names, QVector<int>& counts);

// A member beside a slab: its name and its three elements (centre line and the two side lines of
// a beam record).
struct SlabMember {
    QString name;
    LineArc first, second, third;
};

// 1: the slab's last edge lies on a member side and some edge lies on the side of a member named
// with "F" or "f"; -1: an edge lies on such a side but the last edge on no member side; 0 else, or
// at once when a member on an edge has its centre line's middle inside the slab.
int16_t Slab_Edge_Find(int16_t p, int16_t n, const OutlineArray& X1, const OutlineArray& Y1,
                       const OutlineArray& R, const OutlineArray& X2, const OutlineArray& Y2,
                       const QVector<SlabMember>& members);
// The members (0-based, ascending) that may lie along a straight or curved edge of finite numbers
// within 100 km of the origin: at least every member with a side whose extent (an arc's whole
// circle) comes within 50 mm of the edge's, and every member with a side of a negative radius, not
// of finite numbers or beyond 100 km.
using SlabMembersAlong = std::function<std::vector<int>(const LineArc& edge)>;
// The same, looking only at the members `along` gives for each edge (at all of them for any other
// edge).
int16_t Slab_Edge_Find(int16_t p, int16_t n, const OutlineArray& X1, const OutlineArray& Y1,
                       const OutlineArray& R, const OutlineArray& X2, const OutlineArray& Y2,
                       const QVector<SlabMember>& members, const SlabMembersAlong& along);

// The first piece of P (along P from its start) inside the band between side A and side B,
// which P must be parallel to; false when there is none.
// The slab calculation's Element_StripClip.
bool Element_Band_Clip(const LineArc& P, const LineArc& A, const LineArc& B, LineArc& piece);

// G projected onto E1 and onto E2: the parts of each between the feet of G's ends, through the
// foot of G's middle.
// The slab calculation's WallSides_OppositePiece.
void Element_Project_Pair(const LineArc& E1, const LineArc& E2, const LineArc& G, LineArc& onE1, LineArc& onE2);

} // namespace qrt95
