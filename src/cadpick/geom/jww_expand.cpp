/*
 * Replaces a block insert by placed copies of its definition's entities, and breaks dimensions and
 * solids into lines, arcs, texts, points or fill polygons. Expansion walks nested inserts depth
 * first: each level appends its entities to one shared output, moves just that new range through
 * the whole chain of enclosing inserts, and then descends. The fault record travels with the walk,
 * counting what was left out and holding the budget. Arc solids are first unpacked from their
 * corner fields into an arc, which the outline and fill functions then flatten or close according
 * to pen style and form value.
 */
#include "cadpick/geom/jww_expand.h"

#include "cadpick/doc/jww_lists.h"
#include "cadpick/geom/jww_geometry.h"
#include "cadpick/geom/jww_transform.h"

#include <cmath>

namespace cadpick {

namespace {

bool keepsLayers(const CDataBlock& b) { return (b.penStyle & 0x40) != 0; }

// Where each list of the lists ends: the entities appended after it are a range of their own.
struct ListsMark {
    // Sizes rather than iterators, because the lists may reallocate when entities are appended.
    size_t lines, arcs, texts, points, solids, dimensions, order;

    explicit ListsMark(const JwwEntityLists& l)
        : lines(l.lines.size()), arcs(l.arcs.size()), texts(l.texts.size()), points(l.points.size()),
          solids(l.solids.size()), dimensions(l.dimensions.size()), order(l.drawOrder.size())
    {
    }
};

// What an insert does to each entity it places: scale, the layer unless it keeps the layers, then
// turn and move.
struct Placing {
    // Two separate steps, so that unequal scales act along the block's own axes before the turn.
    // Both must be declared ahead of the point maps, which are built from them in member order.
    JwwTransform scale, move;
    JwwPointMap scalePoints, movePoints;   // the same for the lines
    // A scale of 1 leaves a line's points as they are but for a zero's sign, which the move after
    // it drops again: the lines skip it.
    bool scaled;
    bool layered;
    int16_t group, layer;

    explicit Placing(const CDataBlock& insert)
        : scale{0, 0, 0, 0, insert.scaleX, insert.scaleY, 0}, move{0, 0, insert.x, insert.y, 1, 1, insert.angle},
          scalePoints(scale), movePoints(move), scaled(insert.scaleX != 1 || insert.scaleY != 1), layered(!keepsLayers(insert)), group(insert.layerGroup),
          layer(insert.layer)
    {
    }
};

// The entities after the mark placed by the inserts that hold them, the innermost first: for each
// entity the steps that JwwLists_Transform and JwwLists_SetLayer take on the lists of each level in
// turn, taken one entity at a time.
void placeFrom(JwwEntityLists& l, const ListsMark& m, const JwwDocument& doc, const std::vector<Placing>& chain)
{
    // The chain has the outermost insert first, so it is walked backwards: for a chain A, B an
    // entity takes B's scale, layer and move, then A's. Each level overwrites the layer of the one
    // inside it, so the outermost insert that does not keep layers decides.
    const auto each = [&chain](auto& list, size_t from, auto transform) {
        for (size_t i = from; i < list.size(); ++i) {
            auto& e = list[i];
            for (size_t k = chain.size(); k-- > 0;) {
                const Placing& p = chain[k];
                e = transform(e, p.scale);
                if (p.layered) {
                    e.layerGroup = p.group;
                    e.layer = p.layer;
                }
                e = transform(e, p.move);
            }
        }
    };
    // Lines take the same steps as the other kinds, but are changed in place through the prepared
    // point maps.
    for (size_t i = m.lines; i < l.lines.size(); ++i) {
        CDataSen& e = l.lines[i];
        for (size_t k = chain.size(); k-- > 0;) {
            const Placing& p = chain[k];
            if (p.scaled)
                p.scalePoints.apply(e);
            if (p.layered) {
                e.layerGroup = p.group;
                e.layer = p.layer;
            }
            p.movePoints.apply(e);
        }
    }
    each(l.arcs, m.arcs, JwwEnko_Transform);
    each(l.points, m.points, JwwTen_Transform);
    each(l.texts, m.texts, JwwMoji_Transform);
    each(l.solids, m.solids, JwwSolid_Transform);
    each(l.dimensions, m.dimensions,
         [&doc](const CDataSunpou& e, const JwwTransform& t) { return JwwSunpou_Transform(e, doc.header, t, false); });
}

// Each placed entity is appended where it ends up and taken through the inserts that hold it at
// once, by the same steps (and in the same order) as a copy of the lists made at every level would
// be: no entity is read again for every level.
struct Expansion {
    // Both references must outlive the walk. open and chain grow and shrink together, one entry
    // for each insert being expanded.
    const JwwDocument& doc;
    JwwExpandFaults& faults;
    std::vector<int32_t> open;   // the block numbers being expanded, outermost first
    std::vector<Placing> chain;  // their inserts

    // Appends the placed entities of the insert; false when the budget cut them short.
    bool place(const CDataBlock& insert, JwwEntityLists& out)
    {
        // An insert that is left out for a fault of its own returns true, so its neighbours are
        // still placed.
        if (!std::isfinite(insert.scaleX) || !std::isfinite(insert.scaleY) || insert.scaleX == 0 ||
            insert.scaleY == 0 || !std::isfinite(insert.angle) || !std::isfinite(insert.x) || !std::isfinite(insert.y)) {
            ++faults.badScale;
            return true;
        }
        const CDataList* def = JwwBlockDefs_Find(doc.data, insert.blockNumber);
        if (!def) {
            ++faults.missing;
            return true;
        }
        // Only blocks still open count as recursion. Block 5 holding 7 holding 5 stops at the
        // second 5, while two inserts of 7 side by side are both expanded.
        if (open.size() >= size_t(kExpandMaxDepth) ||
            std::find(open.begin(), open.end(), insert.blockNumber) != open.end()) {
            ++faults.recursive;
            return true;
        }
        const size_t size = def->entities.drawOrder.size();
        // Compared by subtraction so that the sum cannot wrap around; the first test keeps the
        // difference from going below zero. With 1999990 of 2000000 placed, a definition of size
        // 20 is refused.
        if (faults.placed > faults.budget || size > faults.budget - faults.placed) {
            ++faults.tooLarge;
            return false;
        }
        faults.placed += size;
        open.push_back(insert.blockNumber);
        chain.emplace_back(insert);
        // The mark must be taken before the append and the range placed before the nested inserts
        // are visited. Their entities go through the full chain in their own call, so placing this
        // range afterwards would transform them twice.
        const ListsMark mark(out);
        JwwLists_AppendWithoutInserts(out, def->entities);
        placeFrom(out, mark, doc, chain);
        // A false from any depth stops the loops of all levels above it, yet each level still pops
        // its own entries. What was placed before the stop stays in the output.
        bool whole = true;
        for (const CDataBlock& b : def->entities.blockInserts)
            if (!(whole = place(b, out)))
                break;
        chain.pop_back();
        open.pop_back();
        return whole;
    }
};

template <class T>
void setLayer(std::vector<T>& list, int16_t g, int16_t l)
{
    for (T& e : list) {
        e.layerGroup = g;
        e.layer = l;
    }
}

}  // namespace

JwwEntityLists JwwBlock_Expand(const JwwDocument& doc, const CDataBlock& insert, JwwExpandFaults* faults)
{
    JwwExpandFaults local;
    // Without a record the call gets a fresh budget of its own; callers that pass one record to
    // several calls make them share it.
    Expansion x{doc, faults ? *faults : local, {}, {}};
    JwwEntityLists out;
    x.place(insert, out);
    return out;
}

JwwEntityLists JwwLists_SetLayer(const JwwEntityLists& lists, int16_t g, int16_t l)
{
    JwwEntityLists r = lists;
    setLayer(r.lines, g, l);
    setLayer(r.arcs, g, l);
    setLayer(r.points, g, l);
    setLayer(r.texts, g, l);
    setLayer(r.solids, g, l);
    setLayer(r.dimensions, g, l);
    return r;
}

JwwEntityLists JwwSunpou_ToEntities(const CDataSunpou& d)
{
    JwwEntityLists r;
    JwwLists_AddSen(r, d.line);
    JwwLists_AddMoji(r, d.text);
    // The extra lines and points are part of the result only when sxfMode is not zero; otherwise a
    // dimension is one line and its text.
    if (d.sxfMode != 0) {
        JwwLists_AddSen(r, d.line2);
        JwwLists_AddSen(r, d.line3);
        for (const CDataTen* p : {&d.point1, &d.point2, &d.point3, &d.point4})
            JwwLists_AddTen(r, *p);
    }
    return r;
}

CDataEnko JwwSolid_Arc(const CDataSolid& s)
{
    CDataEnko a;
    // Assigning through the base reference copies just the fields common to all entities, and
    // leaves the arc's own fields to the lines below.
    static_cast<JwwEntityBase&>(a) = s;
    a.centerX = s.x1;
    a.centerY = s.y1;
    a.radius = s.x2;
    a.flatness = s.y2;
    a.tiltAngle = s.x3;
    a.startAngle = s.y3;
    a.arcAngle = s.x4;
    return a;
}

JwwEntityLists JwwSolid_ToEntities(const CDataSolid& s)
{
    return s.penStyle > 100 ? JwwEnkoSolid_ToEntities(s) : JwwSolid_ToLines(s);
}

namespace {

CDataSen lineOf(const JwwEntityBase& base, double x1, double y1, double x2, double y2)
{
    CDataSen l;
    static_cast<JwwEntityBase&>(l) = base;
    l.startX = x1;
    l.startY = y1;
    l.endX = x2;
    l.endY = y2;
    return l;
}

}  // namespace

JwwEntityLists JwwSolid_ToLines(const CDataSolid& s)
{
    JwwEntityLists r;
    JwwLists_AddSen(r, lineOf(s, s.x1, s.y1, s.x2, s.y2));
    JwwLists_AddSen(r, lineOf(s, s.x3, s.y3, s.x2, s.y2));
    JwwLists_AddSen(r, lineOf(s, s.x3, s.y3, s.x4, s.y4));
    JwwLists_AddSen(r, lineOf(s, s.x1, s.y1, s.x4, s.y4));
    return r;
}

JwwEntityLists JwwEnkoSolid_ToEntities(const CDataSolid& s)
{
    JwwEntityLists r;
    CDataEnko arc = JwwSolid_Arc(s);
    // The flag comes from the sweep, in either direction, within 1e-5 of a full turn.
    arc.fullCircle = std::fabs(std::fabs(arc.arcAngle) - kTwoPi) <= 1e-5 ? 1 : 0;
    JwwLists_AddEnko(r, arc);
    // For pen style 101 this value selects the closing form; for 105 and 106 it is the inner
    // radius.
    const double w = s.y4;
    if (s.penStyle == 101) {
        const std::vector<JwwPickPoint> p = JwwEnkoSolid_Points(arc);
        if (p.size() < 2)
            return r;
        const JwwPickPoint& p0 = p.front();
        // The last entry is the tangent crossing, so the arc's final point is the one before it.
        const JwwPickPoint& pn = p[p.size() - 2];
        const JwwPickPoint& x = p.back();
        // 0 closes the arc through its centre, 5 by a chord, and -1 along its two end tangents.
        // Other values leave the arc alone.
        if (w == 0) {
            JwwLists_AddSen(r, lineOf(s, p0.x, p0.y, arc.centerX, arc.centerY));
            JwwLists_AddSen(r, lineOf(s, pn.x, pn.y, arc.centerX, arc.centerY));
        } else if (w == 5) {
            JwwLists_AddSen(r, lineOf(s, p0.x, p0.y, pn.x, pn.y));
        } else if (w == -1) {
            JwwLists_AddSen(r, lineOf(s, p0.x, p0.y, x.x, x.y));
            JwwLists_AddSen(r, lineOf(s, pn.x, pn.y, x.x, x.y));
        }
    } else if (s.penStyle == 105 || s.penStyle == 106) {
        const std::vector<JwwPickPoint> e = JwwEnko_EndPoints(arc);
        CDataEnko inner = arc;
        // Pen style 106 shortens both half axes by the same length. Radius 10 with flatness 0.5
        // has half axes 10 and 5; for w 8 the flatness becomes (10 * -0.5 + 8) / 8 = 0.375, giving
        // 8 and 3. Style 105 keeps the flatness, giving 8 and 4.
        if (s.penStyle == 106)
            inner.flatness = (arc.radius * (arc.flatness - 1) + w) / w;
        inner.radius = w;
        JwwLists_AddEnko(r, inner);
        // A closed ring has no ends to join.
        if (arc.fullCircle != 1) {
            const std::vector<JwwPickPoint> ie = JwwEnko_EndPoints(inner);
            JwwLists_AddSen(r, lineOf(s, e[0].x, e[0].y, ie[0].x, ie[0].y));
            JwwLists_AddSen(r, lineOf(s, e[1].x, e[1].y, ie[1].x, ie[1].y));
        }
    }
    return r;
}

std::vector<JwwPickPoint> JwwEnkoSolid_Points(const CDataEnko& arc)
{
    std::vector<JwwPickPoint> p = JwwEnko_Flatten(arc);
    if (p.empty())
        return p;   // an arc that cannot be flattened
    // The direction of the tangent at q. The angle seen from the centre is freed of the tilt and
    // turned into the ellipse's parameter, a quarter turn is added, and the result is turned back
    // into a real direction. On a circle both conversions change nothing, so a point at angle 0
    // gives a quarter turn.
    const auto tangent = [&arc](const JwwPickPoint& q) {
        const double a = Geo_Angle(arc.centerX, arc.centerY, q.x, q.y) - arc.tiltAngle;
        const double t = Geo_EllipseAngle(a, 1, 1 / arc.flatness) + kPi / 2;
        return Geo_EllipseAngle(t, 1, arc.flatness) + arc.tiltAngle;
    };
    const JwwPickPoint p0 = p.front(), pn = p.back();
    const double d0 = tangent(p0), dn = tangent(pn);
    // Each tangent is given as a line one unit long, so the parallel test in Geo_LineCross works
    // on the sine of the angle between them.
    p.push_back(Geo_LineCross(p0.x, p0.y, p0.x + std::cos(d0), p0.y + std::sin(d0), pn.x, pn.y,
                              pn.x + std::cos(dn), pn.y + std::sin(dn)));
    return p;
}

std::vector<std::vector<JwwPickPoint>> JwwSolidRing_Points(const CDataEnko& arc, double w)
{
    // A whole turn would make a polygon that meets itself along a seam. The halves sweep half a
    // turn each, so the recursion goes one level deep.
    if (std::fabs(std::fabs(arc.arcAngle) - kTwoPi) <= 1e-5) {
        CDataEnko half = arc;
        half.fullCircle = 0;
        half.startAngle = 0;
        half.arcAngle = kPi;
        std::vector<std::vector<JwwPickPoint>> r = JwwSolidRing_Points(half, w);
        half.startAngle = kPi;
        const std::vector<std::vector<JwwPickPoint>> second = JwwSolidRing_Points(half, w);
        r.insert(r.end(), second.begin(), second.end());
        return r;
    }
    std::vector<JwwPickPoint> P = JwwEnko_Flatten(arc);
    CDataEnko inner = arc;
    if (arc.penStyle == 106)
        inner.flatness = (arc.radius * (arc.flatness - 1) + w) / w;
    inner.radius = w;
    const std::vector<JwwPickPoint> in = JwwEnko_Flatten(inner);
    if (P.empty() || in.empty())
        return {};
    // The inner arc is added backwards, so the polygon runs out along one arc and returns along
    // the other without crossing itself.
    P.insert(P.end(), in.rbegin(), in.rend());
    return {P};
}

JwwSolidShape JwwSolid_Shape(const CDataSolid& s)
{
    JwwSolidShape r;
    if (s.penStyle <= 100) {
        r.kind = JwwSolidShape::Fill;
        r.polygons = {{{s.x1, s.y1, 0}, {s.x2, s.y2, 0}, {s.x3, s.y3, 0}, {s.x4, s.y4, 0}}};
        return r;
    }
    CDataEnko arc = JwwSolid_Arc(s);
    arc.fullCircle = s.y4 == 100 ? 1 : 0;
    r.arc = arc;
    switch (s.penStyle) {
    case 101:
        // The form value picks the polygon: -1 adds the tangent crossing to the arc, 0 adds the
        // centre, and 5 and 100 use the arc's points as they are. Any other value leaves the kind
        // None and no polygons.
        if (s.y4 == -1) {
            r.kind = JwwSolidShape::Outer;
            r.polygons = {JwwEnkoSolid_Points(arc)};
        } else if (s.y4 == 0 || s.y4 == 5 || s.y4 == 100) {
            r.kind = JwwSolidShape::Fill;
            r.polygons = {JwwEnko_Flatten(arc)};
            if (s.y4 == 0 && !r.polygons[0].empty())
                r.polygons[0].push_back({arc.centerX, arc.centerY, 0});
        }
        break;
    case 105: case 106:
        r.kind = JwwSolidShape::Ring;
        r.polygons = JwwSolidRing_Points(arc, s.y4);
        break;
    case 111: r.kind = JwwSolidShape::Outline; break;
    default: break;
    }
    return r;
}

}  // namespace cadpick
