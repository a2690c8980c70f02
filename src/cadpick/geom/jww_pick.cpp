/*
 * Turns a pick point into lists of hit entities and into snap points. Lines, arcs and the lines of
 * a dimension are hit when they cross a circle of the pick radius round the point, point markers
 * when they lie inside it, texts by a box test of their own. The snap functions build on these
 * lists: position n means element n - 1 of the entity list, so the lists must not change in
 * between. No state is kept between calls.
 */
#include "cadpick/geom/jww_pick.h"

#include "cadpick/geom/jww_cross.h"
#include "cadpick/geom/jww_geometry.h"

#include <cmath>

namespace cadpick {

namespace {

// The circle is a complete arc record because the crossing functions take it like a drawn one;
// flatness 1 makes it round. At factorX 2 its radius is 50 / 2 = 25.
CDataEnko pickCircle(const JwwView& view, double x, double y)
{
    CDataEnko c;
    c.centerX = x;
    c.centerY = y;
    c.radius = Pick_Radius(view);
    c.flatness = 1;
    c.fullCircle = 1;
    return c;
}

bool within(const JwwView& view, double px, double py, double x, double y)
{
    // Both sides are rounded to single precision and the test is strict: a point exactly one
    // radius away is outside.
    return float(Pick_Radius(view)) > float(Geo_Distance(px, py, x, y));
}

// Code 4 marks a crossing that lies on both entities. The list must hold at least two slots.
bool slot12is4(const std::vector<JwwPickPoint>& s) { return s[0].valid == 4 || s[1].valid == 4; }

template <class T, class Hit>
JwwIndexList search(const JwwHeader& h, const std::vector<T>& list, int maximum, Hit hit)
{
    JwwIndexList r;
    for (size_t i = 0; i < list.size(); ++i) {
        if (maximum > 0 && int(r.size()) >= maximum)
            break;
        // The layer state is tested first, so the hit test runs for editable entities only.
        // Entities passed over do not count towards the maximum.
        if (Pick_Editable(h, list[i]) && hit(list[i]))
            r.push_back(int32_t(i + 1));
    }
    return r;
}

JwwPickPoint none(double x = 0, double y = 0) { return JwwPickPoint{x, y, 0}; }

double distanceTo(const JwwPickPoint& p, double x, double y) { return Geo_Distance(p.x, p.y, x, y); }

}  // namespace

double Pick_Radius(const JwwView& view) { return 50 / view.factorX; }

bool Pick_Editable(const JwwHeader& h, const JwwEntityBase& e)
{
    // Both numbers index the state tables below, so one out of range is refused first; such an
    // entity is never picked.
    if (e.layerGroup < 0 || e.layerGroup >= kGroups || e.layer < 0 || e.layer >= kLayers)
        return false;
    return h.groupState[size_t(e.layerGroup)] >= 2 && h.layerState[size_t(e.layerGroup)][size_t(e.layer)] >= 2;
}

JwwIndexList Pick_Sen(const JwwView& view, const JwwHeader& h, const JwwDataSet& data, double x, double y, int maximum)
{
    const CDataEnko c = pickCircle(view, x, y);
    return search(h, data.entities.lines, maximum, [&](const CDataSen& l) { return slot12is4(Cross_SenEn(l, c)); });
}

JwwIndexList Pick_Enko(const JwwView& view, const JwwHeader& h, const JwwDataSet& data, double x, double y, int maximum)
{
    const CDataEnko c = pickCircle(view, x, y);
    return search(h, data.entities.arcs, maximum, [&](const CDataEnko& a) { return slot12is4(Cross_EnkoEnko(c, a)); });
}

JwwIndexList Pick_Ten(const JwwView& view, const JwwHeader& h, const JwwDataSet& data, double x, double y, int maximum)
{
    return search(h, data.entities.points, maximum, [&](const CDataTen& p) { return within(view, x, y, p.x, p.y); });
}

JwwIndexList Pick_Moji(const JwwHeader& h, const JwwDataSet& data, double x, double y, int maximum)
{
    return search(h, data.entities.texts, maximum, [&](const CDataMoji& t) { return Moji_HitTest(t, x, y); });
}

JwwIndexList Pick_Sunpou(const JwwView& view, const JwwHeader& h, const JwwDataSet& data, double x, double y,
                         int maximum)
{
    const CDataEnko c = pickCircle(view, x, y);
    JwwIndexList r;
    // The limit counts entries, not dimensions, so it is asked again before each auxiliary line.
    // With maximum 2, a first dimension hit on its text, line2 and line3 gives n, n and stops.
    const auto full = [&] { return maximum > 0 && int(r.size()) >= maximum; };
    const std::vector<CDataSunpou>& list = data.entities.dimensions;
    for (size_t i = 0; i < list.size() && !full(); ++i) {
        const CDataSunpou& d = list[i];
        if (!Pick_Editable(h, d))
            continue;
        const int32_t n = int32_t(i + 1);
        if (slot12is4(Cross_SenEn(d.line, c)) || Moji_HitTest(d.text, x, y))
            r.push_back(n);
        if (d.sxfMode != 0) {
            if (!full() && slot12is4(Cross_SenEn(d.line2, c)))
                r.push_back(n);
            if (!full() && slot12is4(Cross_SenEn(d.line3, c)))
                r.push_back(n);
        }
    }
    return r;
}

bool Moji_HitTest(const CDataMoji& t, double x, double y)
{
    const double h = (t.flags & 0x20) ? t.sizeX : t.sizeY;
    // q lies from the point at a right angle to the baseline, towards it for a point above. With
    // baseline (0, 0)-(10, 0), height 3 and point (4, 2), q is (4, -8) and R is (4, -1): the
    // crossing (4, 0) is inside both boxes, code 1 + 1 + 2 = 4. From (4, 5) the stretch ends at
    // (4, 2) and the code is 3.
    const double qx = x + (t.endY - t.startY), qy = y - (t.endX - t.startX);
    const JwwPickPoint R = Geo_PointToward(x, y, qx, qy, h);
    return Geo_LineCross(x, y, R.x, R.y, t.startX, t.startY, t.endX, t.endY).valid == 4;
}

JwwPickPoint GetPoint_Snap(const JwwView& view, const JwwDocument& doc, int16_t button, float x, float y)
{
    const double px = x / view.factorX, py = y / view.factorY;
    if (button != 2)
        return JwwPickPoint{px, py, 1};
    // The order is the priority: a grid point in reach wins over a crossing, and a crossing over
    // an end, even when the later one is nearer.
    for (JwwPickPoint (*f)(const JwwView&, const JwwDocument&, double, double) : {GetPoint_Grid, GetPoint_Cross, GetPoint_End}) {
        const JwwPickPoint p = f(view, doc, px, py);
        if (p.valid != 0)
            return p;
    }
    return JwwPickPoint{px, py, 0};
}

JwwPickPoint GetPoint_Grid(const JwwView& view, const JwwDocument& doc, double x, double y)
{
    const JwwHeader& h = doc.header;
    const int32_t n = h.gridMode;
    if (n == 0)
        return none();
    // The divided spacing must show as at least 100 surface units, twice the pick radius, so the
    // reach of neighbouring points in x does not overlap. The negated form also refuses a NaN.
    if (!(h.gridSpacingX * view.factorX / n >= 100))
        return none();
    const double gx = h.gridSpacingX / n, gy = h.gridSpacingY / n;
    // Whole steps from the origin: with spacing 1000, n = 2 and origin 0, gx is 500 and x = 1240
    // gives 2.48, so kx = 2 and X = 1000. A y spacing of 0 makes ky infinite or NaN, which the
    // negated test below turns into no point.
    const double kx = std::nearbyint((x - h.gridOriginX) / gx), ky = std::nearbyint((y - h.gridOriginY) / gy);
    // The division counts are 16-bit: a grid point beyond them is none.
    if (!(std::fabs(kx) <= 32767) || !(std::fabs(ky) <= 32767))
        return none();
    const double X = h.gridOriginX + kx * gx, Y = h.gridOriginY + ky * gy;
    return JwwPickPoint{X, Y, int16_t(within(view, x, y, X, Y) ? 1 : 0)};
}

JwwPickPoint GetPoint_Cross(const JwwView& view, const JwwDocument& doc, double x, double y)
{
    const JwwEntityLists& e = doc.data.entities;
    // Only the first two lines in list order are tried; when they have no crossing on both, the
    // arcs get their turn.
    const JwwIndexList lines = Pick_Sen(view, doc.header, doc.data, x, y, 2);
    if (lines.size() == 2) {
        const JwwPickPoint p = Cross_SenSen(e.lines[size_t(lines[0] - 1)], e.lines[size_t(lines[1] - 1)]);
        if (p.valid == 4)
            return p;
    }
    // The slot on both entities nearest to the point; a later one only when strictly nearer.
    const auto nearest = [&](const std::vector<JwwPickPoint>& found) {
        JwwPickPoint best = none();
        for (const JwwPickPoint& s : found)
            if (s.valid == 4 && (best.valid == 0 || distanceTo(s, x, y) < distanceTo(best, x, y)))
                best = s;
        return best;
    };
    const JwwIndexList arcs = Pick_Enko(view, doc.header, doc.data, x, y, 2);
    if (arcs.size() == 2) {
        const JwwPickPoint p = nearest(Cross_EnkoEnko(e.arcs[size_t(arcs[0] - 1)], e.arcs[size_t(arcs[1] - 1)]));
        if (p.valid != 0)
            return p;
    }
    // The mixed case takes the first line and the first arc, also after two lines or two arcs gave
    // no crossing.
    if (!lines.empty() && !arcs.empty())
        return nearest(Cross_SenEnko(e.lines[size_t(lines[0] - 1)], e.arcs[size_t(arcs[0] - 1)]));
    return none();
}

JwwPickPoint GetPoint_End(const JwwView& view, const JwwDocument& doc, double x, double y)
{
    const JwwEntityLists& e = doc.data.entities;
    // Maximum 0 asks for all lines. The first end in reach wins, start before end, not the
    // nearest; arcs and then point markers follow only when no line end fits.
    for (int32_t n : Pick_Sen(view, doc.header, doc.data, x, y, 0)) {
        const CDataSen& l = e.lines[size_t(n - 1)];
        if (within(view, x, y, l.startX, l.startY))
            return JwwPickPoint{l.startX, l.startY, 1};
        if (within(view, x, y, l.endX, l.endY))
            return JwwPickPoint{l.endX, l.endY, 1};
    }
    for (int32_t n : Pick_Enko(view, doc.header, doc.data, x, y, 0)) {
        const CDataEnko& a = e.arcs[size_t(n - 1)];
        // A full circle has no ends to snap to.
        if (a.fullCircle == 1)
            continue;
        for (const JwwPickPoint& p : JwwEnko_EndPoints(a))
            if (within(view, x, y, p.x, p.y))
                return JwwPickPoint{p.x, p.y, 1};
    }
    for (int32_t n : Pick_Ten(view, doc.header, doc.data, x, y, 0)) {
        const CDataTen& p = e.points[size_t(n - 1)];
        if (within(view, x, y, p.x, p.y))
            return JwwPickPoint{p.x, p.y, 1};
    }
    return none();
}

JwwPickLists PickList_Clear() { return JwwPickLists{}; }

}  // namespace cadpick
