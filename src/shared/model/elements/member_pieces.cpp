/*
 * Cuts a member's centre line into pieces, fits face lines to the ends of a piece, and finds the
 * guide centre line that two points or a click belong to. Pieces and trimmed faces are both built
 * by Element_Between, so a part of an arc keeps the circle and turning direction of the element it
 * came from. The functions share no state. The two searches return 1-based positions in the given
 * vector, with 0 for no match.
 */
#include "shared/model/elements/member_pieces.h"

#include "platform/core/vb_error.h"
#include "platform/core/vbarray.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/geom.h"

#include <cmath>

namespace qrt95 {

LineArc Element_Between(const LineArc& e, float ax, float ay, float bx, float by)
{
    LineArc r;
    r = Element_FromEnds(e, {ax, ay}, {bx, by});
    return r;
}

// For points (5100, 100), (100, 100), (2100, 100) and (2100.5, 100) on a straight line starting at
// (100, 100), the last is dropped. The others get the keys 5, 0 and 2, and two pieces result: 100
// to 2100 and 2100 to 5100.
std::vector<LineArc> CentreLine_Pieces(const LineArc& centre, const std::vector<float>& xs,
                                       const std::vector<float>& ys, std::vector<PlanPoint>* kept)
{
    const PlanPoint start = LineArc_Start(centre);
    const float sx = start.x, sy = start.y;
    const int total = int(std::min(xs.size(), ys.size()));
    vb::Array1<float> OX(total), OY(total), key(total);
    int16_t m = 0;
    for (int i = 0; i < total; ++i) {
        const float x = xs[size_t(i)], y = ys[size_t(i)];
        if (std::trunc(x) == 0 || std::trunc(y) == 0)
            continue;
        // The check runs before the sort and against every kept point, so of two close points the
        // one earlier in the input stays.
        int16_t listed = 0;
        if (m > 0)
            listed = Point_InList({x, y}, m, OX, OY);
        if (listed)
            continue;
        ++m;
        OX(m) = x;
        OY(m) = y;
        QString text;
        const auto len = Element_PartLength(centre, {sx, sy}, {x, y}, key(m));
        key(m) = len.metres;
        text = len.text;
    }
    Points_Order(m, OX, OY, key);
    if (kept)
        for (int i = 1; i <= m; ++i)
            kept->push_back(PlanPoint{OX(i), OY(i)});
    // Neighbouring points bound one piece, so m points give m - 1 pieces, and fewer than two give
    // none.
    std::vector<LineArc> pieces;
    for (int i = 1; i < m; ++i)
        pieces.push_back(Element_Between(centre, OX(i), OY(i), OX(i + 1), OY(i + 1)));
    return pieces;
}

namespace {

// On entry x and y hold the face's own end. They keep it when the element counts as not found or
// has no crossing with the face.
void trimmedEnd(const LineArc& face, const LineArc& at, float px, float py, float& x, float& y)
{
    const bool found = at.x1 != 0 && at.y1 != 0 && at.y2 != 0;
    if (!found)
        return;
    if (const auto c = Element_Crossing(px, py, 0, face, at)) {
        x = c->x;
        y = c->y;
    }
}

} // namespace

LineArc FaceLine_Trim(const LineArc& face, const LineArc& atStart, const LineArc& atEnd, float sx, float sy,
                      float ex, float ey)
{
    // The ends are worked out first because x1 and y1 of an arc are its centre, not its start.
    const PlanEnds ends = LineArc_Ends(face);
    float ax = ends.start.x, ay = ends.start.y, bx = ends.end.x, by = ends.end.y;
    // Both crossings are taken with the untrimmed face, so trimming one end cannot affect the
    // other.
    trimmedEnd(face, atStart, sx, sy, ax, ay);
    trimmedEnd(face, atEnd, ex, ey, bx, by);
    return Element_Between(face, ax, ay, bx, by);
}

bool FaceLines_Twisted(const LineArc& a, const LineArc& b, float gx, float gy)
{
    const PlanEnds e1 = LineArc_Ends(a), e2 = LineArc_Ends(b);
    const float as = e1.start.x, asy = e1.start.y, ae = e1.end.x, aey = e1.end.y;
    const float bs = e2.start.x, bsy = e2.start.y, be = e2.end.x, bey = e2.end.y;
    return Element_Crossing(gx, gy, 1, LineArc{as, asy, 0, bs, bsy}, LineArc{ae, aey, 0, be, bey}).has_value();
}

namespace {

bool carries(const LineArc& c, float x, float y)
{
    return Point_OnElement_Check({x, y}, c);
}

} // namespace

int CentreLine_Carrying(const std::vector<LineArc>& centres, float sx, float sy, float ex, float ey,
                        const LineArc& mode)
{
    for (size_t i = 0; i < centres.size(); ++i) {
        const LineArc& c = centres[i];
        if (!carries(c, sx, sy) || !carries(c, ex, ey))
            continue;
        // The tolerance is strict: for a mode radius of 3000 an arc of 3000.5 fits and one of 3001
        // does not.
        const bool fits = mode.R == 0 ? c.R == 0
                                      : c.R > 0 && std::fabs(c.R - mode.R) < 1 && std::fabs(c.x1 - mode.x1) < 1 &&
                                            std::fabs(c.y1 - mode.y1) < 1;
        if (fits)
            return int(i) + 1;
    }
    return 0;
}

int CentreLine_ArcAt(const std::vector<LineArc>& centres, float x, float y, float sx, float sy)
{
    for (size_t i = 0; i < centres.size(); ++i) {
        const LineArc& c = centres[i];
        int16_t hit = 0;
        if (c.R > 0)
            hit = Element_Pick_Check({x, y}, c);
        if (hit && carries(c, sx, sy))
            return int(i) + 1;
    }
    return 0;
}

float ArcSweep_Hint(float cx, float cy, float sx, float sy, float x, float y)
{
    float a1 = 0, a2 = 0;
    a1 = Seg_Angle({sx, sy}, {cx, cy});
    a2 = Seg_Angle({x, y}, {cx, cy});
    // The difference takes the short way round: angles 350 and 10 give -340, which becomes 20.
    float h = a2 - a1;
    if (h > 180)
        h -= 360;
    if (h < -180)
        h += 360;
    return h;
}

} // namespace qrt95
