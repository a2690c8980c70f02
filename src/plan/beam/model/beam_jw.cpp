/*
 * Takes lines from a drafting program, filters them and pairs them up as the two faces of a beam.
 * One path searches for a pair around a click and turns it straight into a guide line. The other
 * takes a first face, then a second, and shifts the second so that a straight pair gets a width in
 * steps of 5 mm. Both paths end in a ProvisionalMember whose centre line is the mean of its faces,
 * which is why face B has to run the same way as face A.
 */
#include "plan/beam/model/beam_jw.h"

#include "platform/core/vbarray.h"
#include "shared/model/elements/face_search.h"
#include "shared/model/geom/geom.h"

#include <cmath>

namespace plan {

using qrt95::LineArc;

namespace {

// The centre line of two faces running the same way: straight, the middle of their starts to the
// middle of their ends; arcs, A's centre and angles at the mean radius.
LineArc centreOf(const LineArc& a, const LineArc& b)
{
    // The direction matters: for A from (0, 0) to (1000, 0) and B from (1000, 200) to (0, 200),
    // both middles would fall on (500, 100) and the line would have no length.
    if (a.R == 0 && b.R == 0)
        return LineArc{(a.x1 + b.x1) / 2, (a.y1 + b.y1) / 2, 0, (a.x2 + b.x2) / 2, (a.y2 + b.y2) / 2};
    return LineArc{a.x1, a.y1, (a.R + b.R) / 2, a.x2, a.y2};
}

} // namespace

std::vector<LineArc> JwBeam_Usable(const QVector<LineArc>& lines, int limit)
{
    std::vector<LineArc> out;
    for (const LineArc& l : lines) {
        // Tested before a line is taken, so a limit of 0 gives an empty list. Skipped short lines
        // do not count towards it.
        if (int(out.size()) >= limit)
            break;
        if (l.R == 0) {
            float d = qrt95::Dist({l.x1, l.y1}, {l.x2, l.y2});
            if (d <= 100)
                continue;
        }
        out.push_back(l);
    }
    return out;
}

std::vector<LineArc> JwPick_Unique(const std::vector<LineArc>& candidates, int limit)
{
    std::vector<LineArc> out;
    if (limit < 1)
        return out;
    // The search works on 1-based parallel arrays, kept in step with out. Only the filled part is
    // searched, as the current size of out is passed as the count.
    vb::Array1<float> x1(limit), y1(limit), r(limit), x2(limit), y2(limit);
    for (const LineArc& e : candidates) {
        if (int(out.size()) >= limit)
            break;
        const bool found = qrt95::Element_InList(e, int16_t(out.size()), x1, y1, r, x2, y2);
        if (found == 1)
            continue;
        out.push_back(e);
        const int k = int(out.size());
        x1(k) = e.x1;
        y1(k) = e.y1;
        r(k) = e.R;
        x2(k) = e.x2;
        y2(k) = e.y2;
    }
    return out;
}

JwPair JwPair_AroundPoint(const std::vector<LineArc>& placed, float x, float y)
{
    JwPair pair;
    // The count is passed on as int16_t, so lines beyond the first 32767 are left out of the
    // search.
    const int n = int(std::min<size_t>(placed.size(), 32767));
    if (n == 0)
        return pair;
    vb::Array1<float> x1(n), y1(n), r(n), x2(n), y2(n);
    for (int i = 1; i <= n; ++i) {
        const LineArc& l = placed[size_t(i - 1)];
        x1(i) = l.x1;
        y1(i) = l.y1;
        r(i) = l.R;
        x2(i) = l.x2;
        y2(i) = l.y2;
    }
    LineArc a, b;
    qrt95::LinePair_Find(x, y, kJwPairReach, int16_t(n), x1, y1, r, x2, y2, a, b);
    // A single zero among these values means no pair; the result then keeps found false and width
    // 0.
    for (float v : {a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2})
        if (v == 0)
            return pair;
    pair.found = true;
    pair.a = a;
    pair.b = b;
    if (a.R == 0 && b.R == 0) {
        float d = qrt95::Dist_MidToLine({a.x1, a.y1}, {a.x2, a.y2}, {b.x1, b.y1}, {b.x2, b.y2});
        // Halves go up: 199.5 becomes 200 and 199.4 becomes 199. The arc branch keeps the
        // difference of the radii unrounded.
        pair.width = std::floor(d + 0.5f);
    } else {
        pair.width = std::fabs(a.R - b.R);
    }
    pair.centre = centreOf(a, b);
    pair.centreR = pair.centre.R;
    return pair;
}

QString JwRegion_Message(const JwPair& pair)
{
    float as = 0, ay = 0, ae = 0, aey = 0, bs = 0, by = 0, be = 0, bey = 0;
    const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(pair.a);
    as = ends.start.x;
    ay = ends.start.y;
    ae = ends.end.x;
    aey = ends.end.y;
    const qrt95::PlanEnds ends2 = qrt95::ArcEnds_FromCentre(pair.b);
    bs = ends2.start.x;
    by = ends2.start.y;
    be = ends2.end.x;
    bey = ends2.end.y;
    float d1 = 0, d2 = 0;
    d1 = qrt95::Dist({as, ay}, {bs, by});
    d2 = qrt95::Dist({ae, aey}, {be, bey});
    // At a width of 200 the limit is 600: ends exactly 600 apart still give the sure message, 601
    // the unsure one. Comparing start with start relies on B running with A.
    return 3 * pair.width >= d1 && 3 * pair.width >= d2 ? kJwRegionSure : kJwRegionUnsure;
}

float JwGuide_Width(const LineArc& first, LineArc& second)
{
    if (first.R == 0 && second.R == 0) {
        // In double: guide lines reach 100 m past their ends, beyond what singles hold to 1 mm.
        const double mx = (double(first.x1) + first.x2) / 2, my = (double(first.y1) + first.y2) / 2;
        const double ux = double(second.x2) - second.x1, uy = double(second.y2) - second.y1;
        const double len = std::hypot(ux, uy);
        if (len == 0)
            return -1;
        // The cross product divided by the length is the perpendicular distance from the middle of
        // the first line to the endless line through the second.
        const double d = std::fabs(ux * (my - second.y1) - uy * (mx - second.x1)) / len;
        if (std::trunc(d) == 0)
            return -1;
        // A distance of 203 gives 205. From 1 up to just under 2.5 the result is 0, which puts the
        // second line onto the first, so the caller has to refuse a width of 0.
        const float w = float(std::floor(d / 5 + 0.5) * 5);
        const double t = w / d;
        second.x1 = float(first.x1 + (double(second.x1) - first.x1) * t);
        second.y1 = float(first.y1 + (double(second.y1) - first.y1) * t);
        second.x2 = float(first.x2 + (double(second.x2) - first.x2) * t);
        second.y2 = float(first.y2 + (double(second.y2) - first.y2) * t);
        return w;
    }
    const float w = std::fabs(first.R - second.R);
    if (std::trunc(w) == 0)
        return -1;
    return w;
}

ProvisionalMember JwPair_Kasen(const JwPair& pair, float x, float y)
{
    ProvisionalMember k;
    k.width = pair.width;
    qrt95::Guide_Element_Make(x, y, pair.a, k.side1);
    qrt95::Guide_Element_Make(x, y, pair.b, k.side2);
    // Taken from the stretched faces, not from the pair, so the centre line is as long as they
    // are.
    k.centre = centreOf(k.side1, k.side2);
    return k;
}

bool JwFirstFace(const LineArc& picked, float x, float y, const std::vector<ProvisionalMember>& kasen, LineArc& face)
{
    // The stretched form is compared, not the picked line. The face is written even when the
    // result is false, so callers must go by the result.
    qrt95::Guide_Element_Make(x, y, picked, face);
    for (const ProvisionalMember& k : kasen)
        for (const LineArc* side : {&k.side1, &k.side2}) {
            const bool same =
                qrt95::Element_Same_Check(face, qrt95::LineArc{side->x1, side->y1, side->R, side->x2, side->y2});
            if (same == 1)
                return false;
        }
    return true;
}

JwBeamSecondPick JwSecondFace(const LineArc& first, const LineArc& picked, float x, float y)
{
    JwBeamSecondPick r;
    if (first.R == 0 && picked.R == 0) {
        float d = qrt95::Dist_MidToLine({picked.x1, picked.y1}, {picked.x2, picked.y2}, {first.x1, first.y1},
                                  {first.x2, first.y2});
        // Measured on the line as picked, before it is stretched. A distance of exactly the reach
        // is still accepted.
        if (d > kJwSecondReach)
            return r;
    }
    LineArc turned;
    int16_t failed = 0;
    // Turning has to come before the stretching and the width, since both the end-by-end shift and
    // the centre line match start with start.
    qrt95::TwoLine_Pick(first, picked, turned, failed);
    if (failed != 0)
        return r;
    LineArc second;
    qrt95::Guide_Element_Make(x, y, turned, second);
    // A width of 0 would make beams without a body: the faces must lie 2.5 mm apart at least.
    const float width = JwGuide_Width(first, second);
    if (width <= 0)
        return r;
    r.made = true;
    r.kasen = ProvisionalMember{width, centreOf(first, second), first, second};
    return r;
}

} // namespace plan
