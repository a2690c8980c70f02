/*
 * Turns clicks among drafting lines into walls or provisional sets. PickLine_Build gathers the
 * lines that can be picked, JwWall_Sides finds a facing pair among given lines, and thickness and
 * centre line are derived from the pair. That derivation joins start to start and end to end, so
 * both sides must run the same way. The direct, double and second-pick functions only return a
 * result whose flags must be read before its wall or set; JwWall_RegionPick alone hands its wall
 * to Wall_Make and so changes the floor.
 */
#include "plan/wall/model/wall_jw.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/elements/face_search.h"
#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_area_edges.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

namespace {

// Truncation makes any difference below 1 count as none: 10.9 and 10 agree, 11 and 10 do not.
bool zeroDiff(double a, double b) { return std::trunc(a - b) == 0; }

// JwWall_Sides clears its results to zero before searching, so a side that was not found fails
// here.
bool allEnds(const LineArc& e) { return e.x1 != 0 && e.y1 != 0 && e.x2 != 0 && e.y2 != 0; }

// The lines as the 1-based arrays the shared face search takes.
struct Arrays {
    // x1 must stay declared first, since the other arrays take their size from its bound during
    // construction.
    vb::Array1<float> x1, y1, r, x2, y2;
    explicit Arrays(const std::vector<LineArc>& lines)
        : x1(int(std::max<size_t>(lines.size(), 1))), y1(x1.UBound()), r(x1.UBound()), x2(x1.UBound()),
          y2(x1.UBound())
    {
        for (size_t i = 0; i < lines.size(); ++i) {
            const int k = int(i) + 1;
            x1(k) = lines[i].x1;
            y1(k) = lines[i].y1;
            r(k) = lines[i].R;
            x2(k) = lines[i].x2;
            y2(k) = lines[i].y2;
        }
    }
};

// Adds e unless an equal element is listed.
void addUnique(std::vector<LineArc>& list, Arrays& a, const LineArc& e)
{
    // The search covers the first list.size() entries of the arrays, so list and arrays must grow
    // together, as they do below.
    const bool in = qrt95::Element_InList(e, int16_t(list.size()), a.x1, a.y1, a.r, a.x2, a.y2);
    // Once the arrays are full further lines are dropped silently, so the order of the calls
    // decides which lines are kept.
    if (in != 0 || int(list.size()) >= a.x1.UBound())
        return;
    list.push_back(e);
    const int k = int(list.size());
    a.x1(k) = e.x1;
    a.y1(k) = e.y1;
    a.r(k) = e.R;
    a.x2(k) = e.x2;
    a.y2(k) = e.y2;
}

double midToLine(const LineArc& a, const LineArc& b)
{
    return qrt95::Dist_MidToLine({a.x1, a.y1}, {a.x2, a.y2}, {b.x1, b.y1}, {b.x2, b.y2});
}

int round5(int t)
{
    // Clamped before the cast, because 40000 would otherwise wrap to -25536 as an int16_t.
    int16_t n = int16_t(std::clamp(t, -32768, 32767));
    qrt95::Round5(n);
    return n;
}

LineArc reversed(const LineArc& e)
{
    LineArc r;
    r = qrt95::Element_ReverseCopy(e);
    return r;
}

float lengthM(const LineArc& e)
{
    float l = 0;
    QString t;
    const auto len = qrt95::Element_Length(e);
    l = len.metres;
    t = len.text;
    return l;
}

} // namespace

std::vector<LineArc> PickLine_Build(const WallFloor& floor, const std::vector<LineArc>& placedFirst)
{
    const WallColumns::Arrays& c = floor.columns.c;
    // An upper bound before repeats are removed: the placed lines, four outline elements a wall
    // and every column edge. Two placed lines, three walls and one column of four edges give 2 +
    // 12 + 4 = 18.
    size_t room = placedFirst.size() + size_t(floor.wallSu()) * 4;
    for (int i = 1; i <= floor.columns.count; ++i)
        room += size_t(std::max<int16_t>(c.EdgeCount(i), 0));
    room = std::min<size_t>(room, kJwPickLinesMax);
    std::vector<LineArc> list;
    // The zero lines passed here only set the size of the arrays; addUnique overwrites them from
    // entry 1.
    Arrays a(std::vector<LineArc>(std::max<size_t>(room, 1)));
    // Placed lines go in first, so they come before equal column edges or wall sides and are the
    // last to suffer from the limit.
    for (const LineArc& l : placedFirst)
        addUnique(list, a, l);
    for (int i = 1; i <= floor.columns.count; ++i)
        for (int k = 1; k <= c.EdgeCount(i); ++k)
            addUnique(list, a, LineArc{c.X1(i, k), c.Y1(i, k), 0, c.X2(i, k), c.Y2(i, k)});
    std::array<LineArc, 4> sides{};
    for (const WallRec& w : floor.walls) {
        if (const auto outline = qrt95::Outline_FromSides(w.L1, w.L2))
            sides = *outline;
        for (const LineArc& side : sides)
            addUnique(list, a, side);
    }
    return list;
}

bool JwWall_Sides(const std::vector<LineArc>& lines, float x, float y, float d, LineArc& first, LineArc& second)
{
    first = second = LineArc{};
    if (lines.empty())
        return false;
    const Arrays a(lines);
    // The count is passed as an int16_t, so lines after the 32767th are not searched.
    qrt95::LinePair_Find(x, y, d, int16_t(std::min<size_t>(lines.size(), 32767)), a.x1, a.y1, a.r, a.x2, a.y2,
                         first, second);
    return allEnds(first) && allEnds(second);
}

int JwWall_Thickness(const LineArc& a, const LineArc& b, bool round5Too)
{
    int t = 0;
    // Adding 0.5 before floor rounds halves up: 149.5 becomes 150. Mixed sides leave with -1
    // before any rounding to 5.
    if (a.R == 0 && b.R == 0)
        t = int(std::floor(midToLine(a, b) + 0.5));
    else if (a.R > 0 && b.R > 0)
        t = int(std::floor(std::fabs(double(a.R) - b.R) + 0.5));
    else
        return -1;
    return round5Too ? round5(t) : t;
}

LineArc JwWall_Centre(const LineArc& a, const LineArc& b)
{
    // For an arc x1, y1 is the centre and x2, y2 the start angle and sweep, so only the radius is
    // averaged: 3000 and 3150 give 3075. The sum is formed in double so that it is not rounded
    // before halving.
    if (a.R > 0)
        return LineArc{a.x1, a.y1, float((double(a.R) + b.R) / 2), a.x2, a.y2};
    return LineArc{float((double(a.x1) + b.x1) / 2), float((double(a.y1) + b.y1) / 2), 0,
                   float((double(a.x2) + b.x2) / 2), float((double(a.y2) + b.y2) / 2)};
}

namespace {

// The sides round a click (within d) and their thickness, rounded to 5 for arcs and, with
// roundStraight, for straight sides; true when it lies within 50 to 499.
template <class Result>
bool clickSides(Result& r, const std::vector<LineArc>& placed, float x, float y, float d, bool roundStraight,
                LineArc& a, LineArc& b, int& t)
{
    // A false result has two meanings, told apart by the flags: sides false when a side is
    // missing, sides true with fits false when the thickness is out of range.
    if (!JwWall_Sides(placed, x, y, d, a, b))
        return false;
    r.sides = true;
    // Arcs are rounded whatever the caller asks, so arcs 148 apart go to a multiple of 5 while
    // straight sides 148 apart can stay 148.
    t = JwWall_Thickness(a, b, roundStraight || a.R > 0);
    r.fits = t >= 50 && t <= 499;
    return r.fits;
}

} // namespace

JwDirectWall JwWall_Direct(const std::vector<LineArc>& placed, float x, float y)
{
    JwDirectWall r;
    LineArc a, b;
    int t = 0;
    // Two straight sides keep the thickness to the millimetre.
    if (!clickSides(r, placed, x, y, 100, false, a, b, t))
        return r;
    r.wall = ProvisionalMember{float(int16_t(t)), JwWall_Centre(a, b), a, b};
    qrt95::PlanPoint as, ae, bs, be;
    // The gaps are measured between points, and an arc's element holds angles in place of end
    // points, so the ends are worked out first.
    const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(a);
    as = ends.start;
    ae = ends.end;
    const qrt95::PlanEnds ends2 = qrt95::ArcEnds_FromCentre(b);
    bs = ends2.start;
    be = ends2.end;
    float g1 = 0, g2 = 0;
    g1 = qrt95::Dist(as, bs);
    g2 = qrt95::Dist(ae, be);
    // At a thickness of 150 a gap above 450 at either end raises the flag; the wall is still
    // returned, and the decision is left to the caller.
    r.doubtful = g1 > 3.0f * t || g2 > 3.0f * t;
    return r;
}

ProvisionalMember JwWall_Set(const LineArc& men1, const LineArc& men2, int thickness, float sinR)
{
    ProvisionalMember s;
    s.width = float(thickness);
    s.side1 = men1;
    s.side2 = men2;
    if (men1.R > 0)
        s.centre = LineArc{men1.x1, men1.y1, sinR, men1.x2, men1.y2};
    else
        s.centre = JwWall_Centre(men1, men2);
    return s;
}

JwDoubleSet JwWall_DoubleSet(const std::vector<LineArc>& placed, float x, float y)
{
    JwDoubleSet r;
    LineArc a, b;
    int t = 0;
    if (!clickSides(r, placed, x, y, 150, true, a, b, t))
        return r;
    LineArc m1, m2;
    // The thickness has already been taken from the placed sides; only the faces of the set are
    // replaced by guide elements for the click.
    qrt95::Guide_Element_Make(x, y, a, m1);
    qrt95::Guide_Element_Make(x, y, b, m2);
    r.set = JwWall_Set(m1, m2, t, a.R > 0 ? float((double(a.R) + b.R) / 2) : 0);
    return r;
}

JwSecondPick JwWall_SecondPick(const LineArc& men1, const LineArc& picked, float x, float y, bool setsPending)
{
    JwSecondPick r;
    // Applies to two straight lines only, and comes first so that a distant line is refused before
    // the parallel test.
    if (men1.R == 0 && picked.R == 0 && midToLine(picked, men1) > 2000)
        return r;
    LineArc second;
    int16_t failed = 0;
    qrt95::TwoLine_Pick(men1, picked, second, failed);
    if (failed != 0)
        return r;
    LineArc men2;
    qrt95::Guide_Element_Make(x, y, second, men2);
    int t = 0;
    float sinR = 0;
    if (men1.R == 0 && men2.R == 0) {
        // Lines less than 1 mm apart count as the same line, so 0.9 truncates to 0.
        if (std::trunc(midToLine(men1, men2)) == 0) {
            if (!setsPending)
                return r;
            r.sameLine = true;
        }
        t = JwWall_Thickness(men1, men2, true);
    } else {
        // A straight face with an arc also comes this way: its thickness is -1, which the range
        // test below refuses.
        if (zeroDiff(men1.R, men2.R))
            return r;
        sinR = float((double(men1.R) + men2.R) / 2);
        t = JwWall_Thickness(men1, men2, true);
    }
    if (t > 1000 || t < 0)
        return r;
    r.made = true;
    r.men2 = men2;
    r.set = JwWall_Set(men1, men2, t, sinR);
    return r;
}

JwRegionOutcome JwWall_RegionPick(WallFloor& floor, const std::vector<LineArc>& pickLines, float x, float y)
{
    JwRegionOutcome out;
    out.rays = qrt95::RegionRays_Cast(pickLines, x, y);
    // Fewer than three elements cannot enclose a region; the result keeps its default, NoRegion.
    if (out.rays.missed || out.rays.found.size() < 3)
        return out;
    auto collected = qrt95::Element_AreaEdges_Collect(kCmdJwWall, {x, y}, out.rays.found);
    if (!collected)
        return out;
    std::vector<LineArc> sides = std::move(*collected);
    // A region of three sides gets a zero line as its fourth, which the allEnds test further down
    // catches if it becomes the second face.
    sides.resize(4);
    vb::Array1<float> X1(4), Y1(4), X2(4), Y2(4);
    for (int k = 1; k <= 4; ++k) {
        X1(k) = sides[size_t(k - 1)].x1;
        Y1(k) = sides[size_t(k - 1)].y1;
        X2(k) = sides[size_t(k - 1)].x2;
        Y2(k) = sides[size_t(k - 1)].y2;
    }
    float qx = 0, qy = 0;
    const auto inner = qrt95::Polygon_InnerPoint(4, X1, Y1, X2, Y2);
    qx = inner.x;
    qy = inner.y;
    for (int i = 1; i < floor.wallSu(); ++i) {
        const LineArc& c = floor.wall(i).Sin;
        float mx = 0, my = 0;
        const auto mid = qrt95::Element_MidPoint(c);
        mx = mid.x;
        my = mid.y;
        if (zeroDiff(qx, mx) && zeroDiff(qy, my)) {
            out.result = JwRegion::Overlap;
            return out;
        }
    }
    // Lengths are in metres, so 0.4 is 400 mm. Of two neighbouring sides the short one is the
    // wall's end and the longer one its face: 3.0 and 0.15 take sides 0 and 2 as faces. The
    // opposite face runs back round the region and is reversed to match the first. If neither side
    // is short, or both are equal, no wall is made.
    const float l1 = lengthM(sides[0]), l2 = lengthM(sides[1]);
    LineArc a, b;
    if (l2 < 0.4f && l2 < l1) {
        a = sides[0];
        b = reversed(sides[2]);
    } else if (l1 < 0.4f && l1 < l2) {
        a = sides[1];
        b = reversed(sides[3]);
    } else {
        out.result = JwRegion::Overlap;
        return out;
    }
    // A region of three sides has no fourth to take, and a straight side facing an arc no thickness.
    if (!allEnds(b) || (a.R > 0) != (b.R > 0)) {
        out.result = JwRegion::Overlap;
        return out;
    }
    int t = 0;
    if (a.R == 0)
        t = int(qrt95::Stored_Number(vb::Format(midToLine(a, b), QStringLiteral("#####"))));
    else
        t = JwWall_Thickness(a, b, true);
    // Set before the range test, so a refused thickness can still be read from the outcome.
    out.thickness = t;
    if (t < 50 || t > 499) {
        out.result = JwRegion::BadThickness;
        return out;
    }
    // Made is reported even when the builder stores nothing; out.made holds the number of walls
    // stored.
    out.made = Wall_Make(floor, ProvisionalMember{float(int16_t(t)), JwWall_Centre(a, b), a, b}, qrt95::ColumnCrossFor::Wall);
    out.result = JwRegion::Made;
    return out;
}

} // namespace plan
