/*
 * Carries entities of each kind through a transform and returns changed copies. Places go through
 * JwwPointMap; arcs are solved anew as ellipses, texts are rebuilt as rectangles, and solids and
 * dimensions hand their parts to these. JwwLists_Transform treats a whole set of lists, first
 * replacing the inserts that cannot take the scaling, while JwwDoc_RealToPaper scales each layer
 * group by its own factor.
 */
#include "cadpick/geom/jww_transform.h"

#include "cadpick/doc/jww_lists.h"
#include "cadpick/geom/jww_dimtext.h"
#include "cadpick/geom/jww_expand.h"
#include "cadpick/geom/jww_geometry.h"

#include <cmath>
#include <initializer_list>

namespace cadpick {

namespace {

// Drops base and offset, for carrying a direction, which must not pick up a shift.
JwwTransform linearPart(const JwwTransform& t) { return JwwTransform{0, 0, 0, 0, t.scaleX, t.scaleY, t.angle}; }

// Scales of 1 and no turn: every size and angle stays as it is stored, only places move.
bool moveOnly(const JwwTransform& t) { return t.scaleX == 1 && t.scaleY == 1 && t.angle == 0; }

bool finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

}  // namespace

JwwPickPoint Jww_TransformPoint(double x, double y, const JwwTransform& t, int16_t code)
{
    JwwPointMap(t).apply(x, y);
    return JwwPickPoint{x, y, code};
}

// The offset is scaled but not turned. With base (1, 0), offset (3, 0), scales 2 and a quarter
// turn, the point (2, 0) gives e = 2, f = 0 and lands on (0 + 1 + 6, 2) = (7, 2).
JwwPointMap::JwwPointMap(const JwwTransform& t)
    : baseX(t.baseX), baseY(t.baseY), scaleX(t.scaleX), scaleY(t.scaleY), shiftX(t.offsetX * t.scaleX),
      shiftY(t.offsetY * t.scaleY), turned(t.angle != 0)
{
    if (turned) {
        c = std::cos(t.angle);
        s = std::sin(t.angle);
    }
}

CDataSen JwwSen_Transform(const CDataSen& e, const JwwTransform& t)
{
    CDataSen r = e;
    JwwPointMap(t).apply(r);
    return r;
}

CDataEnko JwwEnko_Transform(const CDataEnko& e, const JwwTransform& t)
{
    // Flatness is a divisor below; an arc with 0 comes back wholly unchanged, its centre included.
    if (e.flatness == 0)
        return e;
    CDataEnko r = e;
    const JwwPickPoint c0 = Jww_TransformPoint(e.centerX, e.centerY, t);
    r.centerX = c0.x;
    r.centerY = c0.y;
    // A move, or a shape with a value that is not finite (its second axis too), keeps its shape
    // as it is: only the centre moves.
    if (moveOnly(t))
        return r;
    if (!finite({e.radius, e.flatness, e.radius * e.flatness, e.startAngle, e.arcAngle, e.tiltAngle}))
        return r;
    const double f = e.flatness, sx = t.scaleX, sy = t.scaleY;
    const double c = std::cos(e.tiltAngle), s = std::sin(e.tiltAngle);
    // Coefficients of the scaled ellipse about its centre, before the turn: A x^2 + B xy + K y^2 =
    // radius^2. A circle of radius 10 under scales 2 and 1 has A = 1/4, B = 0, K = 1.
    const double A = (c * c + s * s / (f * f)) / (sx * sx);
    const double B = 2 * c * s * (1 - 1 / (f * f)) / (sx * sy);
    const double K = (s * s + c * c / (f * f)) / (sy * sy);
    // The angle that removes the xy term: tan(2 psi) = B / (A - K). Where A equals K, 45 degrees
    // is taken; an untilted circle scaled evenly comes here too, and the new start angle makes up
    // for its tilt.
    const double psi = A != K ? std::atan(B / (A - K)) / 2 : kPi / 4;
    const double cp = std::cos(psi), sp = std::sin(psi);
    // m and n belong to the axes along and across psi, so the half axes are radius / sqrt(m) and
    // radius / sqrt(n). In the example m = 1/4 and n = 1 give radius 20 and flatness 0.5. Scales 1
    // and 2 give flatness 2: the axes are not swapped to keep it below 1.
    const double m = A * cp * cp + B * sp * cp + K * sp * sp;
    const double n = A * sp * sp - B * sp * cp + K * cp * cp;
    const double flatness = std::sqrt(m / n);
    double radius = std::sqrt(e.radius * e.radius / m);
    if (std::isinf(radius))
        radius = std::fabs(e.radius) / std::sqrt(m);   // the square overflowed
    const double tilt = psi + t.angle;
    if (!finite({flatness, radius, tilt}))
        return r;   // a shape the transform cannot carry (a flatness near 0 or a scale of 0)
    r.tiltAngle = tilt;
    r.flatness = flatness;
    r.radius = radius;
    // The start direction, seen in the new ellipse's own axes.
    const double qx0 = std::cos(e.startAngle), qy0 = f * std::sin(e.startAngle);
    // Turned by the old tilt, scaled, then turned back by psi; the transform's own turn cancels
    // out. Dividing y by the new flatness gives a parameter angle again. For a circle with start 0
    // scaled evenly by 2, q is (1.41, -1.41) and the start 315 degrees, which with the tilt of 45
    // is the old direction.
    const double qx = qx0 * c - qy0 * s, qy = qx0 * s + qy0 * c;
    const JwwPickPoint q = Jww_TransformPoint(qx, qy, JwwTransform{0, 0, 0, 0, sx, sy, t.angle - (psi + t.angle)});
    const double start = Geo_Angle(0, 0, q.x, q.y / r.flatness);
    // Geo_Angle gives -1 for a point on the centre; the old start then stays.
    if (start >= 0)
        r.startAngle = start;
    // One negative scale reverses the sweep; two make a half turn, which the start angle already
    // holds.
    if (sx * sy < 0)
        r.arcAngle = -e.arcAngle;
    return r;
}

CDataTen JwwTen_Transform(const CDataTen& e, const JwwTransform& t)
{
    CDataTen r = e;
    const JwwPickPoint p = Jww_TransformPoint(e.x, e.y, t);
    r.x = p.x;
    r.y = p.y;
    if (e.penStyle == 100)
        r.angle = Angle_Truncate(e.angle + t.angle);
    return r;
}

CDataBlock JwwBlock_Transform(const CDataBlock& e, const JwwTransform& t)
{
    CDataBlock r = e;
    const JwwPickPoint p = Jww_TransformPoint(e.x, e.y, t);
    r.x = p.x;
    r.y = p.y;
    // Multiplying the scales is exact only for an unturned insert or equal scales, since a turn
    // and unequal scales do not commute; both callers here keep to that.
    r.scaleX = e.scaleX * t.scaleX;
    r.scaleY = e.scaleY * t.scaleY;
    r.angle = Angle_Truncate(e.angle + t.angle);
    return r;
}

CDataSolid JwwSolid_Transform(const CDataSolid& e, const JwwTransform& t)
{
    CDataSolid r = e;
    // Above 100 the corner fields hold an arc: centre, radius in x2, flatness in y2, tilt in x3,
    // start in y3 and sweep in x4. y4 is no part of it and stays.
    if (e.penStyle > 100) {
        CDataEnko a;
        a.centerX = e.x1;
        a.centerY = e.y1;
        a.radius = e.x2;
        a.flatness = e.y2;
        a.tiltAngle = e.x3;
        a.startAngle = e.y3;
        a.arcAngle = e.x4;
        a = JwwEnko_Transform(a, t);
        r.x1 = a.centerX;
        r.y1 = a.centerY;
        r.x2 = a.radius;
        r.y2 = a.flatness;
        r.x3 = a.tiltAngle;
        r.y3 = a.startAngle;
        r.x4 = a.arcAngle;
        return r;
    }
    const JwwPickPoint p1 = Jww_TransformPoint(e.x1, e.y1, t), p2 = Jww_TransformPoint(e.x2, e.y2, t);
    const JwwPickPoint p3 = Jww_TransformPoint(e.x3, e.y3, t), p4 = Jww_TransformPoint(e.x4, e.y4, t);
    r.x1 = p1.x, r.y1 = p1.y, r.x2 = p2.x, r.y2 = p2.y, r.x3 = p3.x, r.y3 = p3.y, r.x4 = p4.x, r.y4 = p4.y;
    return r;
}

CDataMoji JwwMoji_Transform(const CDataMoji& e, const JwwTransform& t)
{
    CDataMoji r = e;
    if (moveOnly(t)) {
        const JwwPointMap move(t);
        move.apply(r.startX, r.startY);
        move.apply(r.endX, r.endY);
        return r;
    }
    const double c = std::cos(e.angle * kDegree), s = std::sin(e.angle * kDegree);
    const bool vertical = (e.flags & 0x20) != 0;
    const double h = vertical ? e.sizeX : e.sizeY;
    const double hc = float(h * c), hs = float(h * s);
    JwwPickPoint S = Jww_TransformPoint(e.startX, e.startY, t);
    JwwPickPoint E = Jww_TransformPoint(e.endX, e.endY, t);
    // U and V are the corners one height to the left of the base line's direction, above S and E.
    JwwPickPoint U = Jww_TransformPoint(e.startX - hs, e.startY + hc, t);
    JwwPickPoint V = Jww_TransformPoint(e.endX - hs, e.endY + hc, t);
    // The box made a rectangle again: half the shear each way. A base line without a direction
    // (no length, or a value not finite), or too short for its foot to be found, is not sheared.
    const bool direction = finite({S.x, S.y, E.x, E.y}) && (S.x != E.x || S.y != E.y);
    double gx = 0, gy = 0;
    if (direction && finite({U.x, U.y})) {
        // Unequal scales can shear the box. With S (0, 0), E (10, 0) and U (4, 3) the foot F is
        // (4, 0) and the shift (2, 0): S goes to (2, 0) and U to (2, 3), at a right angle again.
        const JwwPickPoint F = Geo_PerpendicularFoot(U.x, U.y, S.x, S.y, E.x, E.y);
        if (F.valid != 0)
            gx = float((F.x - S.x) / 2), gy = float((F.y - S.y) / 2);
        if (!finite({gx, gy}))
            gx = gy = 0;
    }
    S.x += gx, S.y += gy, E.x += gx, E.y += gy;
    U.x -= gx, U.y -= gy, V.x -= gx, V.y -= gy;
    // The writing itself is not mirrored: under a negative scaleY the carried top edge becomes the
    // base line, under a negative scaleX the ends change places. A text (0, 0)-(10, 0) with scaleX
    // -1 runs from (-10, 0) to (0, 0), still at angle 0.
    JwwPickPoint a = t.scaleY > 0 ? S : U;
    JwwPickPoint b = t.scaleY > 0 ? E : V;
    if (!(t.scaleX > 0))
        std::swap(a, b);
    r.startX = a.x, r.startY = a.y, r.endX = b.x, r.endY = b.y;
    // A text whose base line has no direction keeps its angle, turned with the drawing.
    r.angle = direction ? Geo_Angle(a.x, a.y, b.x, b.y) / kDegree : e.angle + t.angle / kDegree;
    const JwwPickPoint l = Jww_TransformPoint(c, s, linearPart(t));
    // The stretch along the base line: at 90 degrees under scales 2 and 3 the unit vector becomes
    // (0, 3) in length, so L = 3.
    const double L = Geo_Distance(0, 0, l.x, l.y);
    r.spacing = e.spacing * L;
    // The extent across the base line as the box now has it; one not finite stays as it was.
    const double measured = Geo_Distance(U.x, U.y, S.x, S.y);
    const double across = std::isfinite(measured) ? measured : h;
    if (vertical) {
        r.sizeY = e.sizeY * L;
        r.sizeX = across;
    } else {
        r.sizeX = e.sizeX * L;
        r.sizeY = across;
    }
    return r;
}

CDataSunpou JwwSunpou_Transform(const CDataSunpou& e, const JwwHeader& header, const JwwTransform& t,
                                bool remeasure)
{
    CDataSunpou r = e;
    r.line = JwwSen_Transform(e.line, t);
    CDataMoji text = e.text;
    if (remeasure) {
        const double scale =
            e.layerGroup >= 0 && e.layerGroup < kGroups ? header.groupScale[size_t(e.layerGroup)] : 1.0;
        // Measured on the transformed line: 5000 in a group of scale 100 becomes 50 on paper and
        // is still labelled 5000.
        const double value = Geo_Distance(r.line.startX, r.line.startY, r.line.endX, r.line.endY) * scale;
        text.text = JwwSunpou_FormatValue(e.text.text, value, e.text.penWidth);
        const float w = JwwMoji_TextWidth(text);
        // P is where the new string would end, so P minus the end is its growth. From 0 to 10 with
        // w = 14 the cases below give 0 to 14, -2 to 12 and -4 to 10.
        const JwwPickPoint P = Geo_PointToward(text.startX, text.startY, text.endX, text.endY, w);
        switch (text.penStyle) {
        case 1: case 4: case 7:
            text.endX = P.x, text.endY = P.y;
            break;
        case 2: case 5: case 8:   // the midpoint stays
            // The start goes first, because it needs the old end.
            text.startX -= (P.x - text.endX) / 2, text.startY -= (P.y - text.endY) / 2;
            text.endX = (P.x + text.endX) / 2, text.endY = (P.y + text.endY) / 2;
            break;
        case 3: case 6: case 9:   // the end stays
            text.startX -= P.x - text.endX, text.startY -= P.y - text.endY;
            break;
        default: break;
        }
    }
    r.text = JwwMoji_Transform(text, t);
    if (e.sxfMode != 0) {
        r.line2 = JwwSen_Transform(e.line2, t);
        r.line3 = JwwSen_Transform(e.line3, t);
        r.point1 = JwwTen_Transform(e.point1, t);
        r.point2 = JwwTen_Transform(e.point2, t);
        r.point3 = JwwTen_Transform(e.point3, t);
        r.point4 = JwwTen_Transform(e.point4, t);
    }
    return r;
}

JwwEntityLists JwwLists_Transform(const JwwEntityLists& lists, const JwwDocument& doc, const JwwTransform& t,
                                  JwwExpandFaults* faults)
{
    JwwEntityLists r = lists;
    const bool unscaled = t.scaleX == 1 && t.scaleY == 1;
    // Backwards, so a delete leaves the positions still to come as they are. This runs before the
    // loops below, which transform the expanded entities along with the rest.
    for (size_t i = r.blockInserts.size(); i-- > 0;) {
        const CDataBlock b = r.blockInserts[i];
        if (b.angle == 0 || unscaled) {
            r.blockInserts[i] = JwwBlock_Transform(b, t);
            continue;
        }
        // A rotated insert cannot be scaled unequally as an insert: its entities take its place.
        JwwLists_Append(r, JwwBlock_Expand(doc, b, faults));
        JwwLists_DeleteBlock(r, int32_t(i + 1));
    }
    for (CDataSen& e : r.lines)
        e = JwwSen_Transform(e, t);
    for (CDataEnko& e : r.arcs)
        e = JwwEnko_Transform(e, t);
    for (CDataTen& e : r.points)
        e = JwwTen_Transform(e, t);
    for (CDataMoji& e : r.texts)
        e = JwwMoji_Transform(e, t);
    for (CDataSolid& e : r.solids)
        e = JwwSolid_Transform(e, t);
    for (CDataSunpou& e : r.dimensions)
        e = JwwSunpou_Transform(e, doc.header, t, false);
    return r;
}

namespace {

template <class T, class F>
void toPaper(std::vector<T>& list, const JwwHeader& h, F transform)
{
    for (T& e : list) {
        if (e.layerGroup < 0 || e.layerGroup >= kGroups)
            continue;
        const double s = h.groupScale[size_t(e.layerGroup)];
        // A scale of 0 would make 1 / s infinite.
        if (s == 1 || s == 0 || !std::isfinite(s))
            continue;
        e = transform(e, JwwTransform{0, 0, 0, 0, 1 / s, 1 / s, 0});
    }
}

}  // namespace

JwwDocument JwwDoc_RealToPaper(const JwwDocument& doc)
{
    JwwDocument r = doc;
    JwwEntityLists& e = r.data.entities;
    const JwwHeader& h = doc.header;
    toPaper(e.lines, h, JwwSen_Transform);
    toPaper(e.arcs, h, JwwEnko_Transform);
    toPaper(e.points, h, JwwTen_Transform);
    toPaper(e.texts, h, JwwMoji_Transform);
    toPaper(e.solids, h, JwwSolid_Transform);
    toPaper(e.dimensions, h, [&h](const CDataSunpou& d, const JwwTransform& t) { return JwwSunpou_Transform(d, h, t, true); });
    // The insert's own scales take the factor, so its definition stays; a turned insert needs no
    // expansion, as both scales are equal.
    toPaper(e.blockInserts, h, JwwBlock_Transform);
    return r;
}

}  // namespace cadpick
