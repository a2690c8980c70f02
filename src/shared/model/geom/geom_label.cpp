#include "shared/model/geom/geom_label.h"

#include "shared/model/geom/geom_intersect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace qrt95 {

namespace {

constexpr double kDegToRadian = 3.14159265358979323846 / 180;

bool overlaps(PlanPointD c, double w, double h, const LabelBox& b)
{
    return std::fabs(c.x - b.x) < (w + b.w) / 2 && std::fabs(c.y - b.y) < (h + b.h) / 2;
}

// The offset along one axis at which the moving centre leaves the box's reach on that axis;
// infinite when it never moves on it.
double exitOn(double at, double n, double centre, double reach)
{
    if (n == 0)
        return std::numeric_limits<double>::infinity();
    return (centre + std::copysign(reach, n) - at) / n;
}

// The offsets t at which a w × h box centred on at + t·n overlaps a box, found from `from` on:
// the stretch of offsets that overlap on each axis (all or none where n does not move on it)
// must meet past `from`. Kept where a value is no number.
struct PathAlong {
    PlanPointD at, n, inv;
    double w, h, from;
    bool finite;
    PathAlong(PlanPointD at_, PlanPointD n_, double w_, double h_, double from_)
        : at(at_), n(n_), inv{n_.x == 0 ? 0 : 1 / n_.x, n_.y == 0 ? 0 : 1 / n_.y}, w(w_), h(h_), from(from_),
          finite(std::isfinite(at_.x + at_.y + n_.x + n_.y + w_ + h_ + from_))
    {
    }
    bool meets(const LabelBox& b) const
    {
        if (!finite || !std::isfinite(b.x + b.y + b.w + b.h))
            return true;
        // Widened a little: a box kept in doubt is only looked at once more.
        const auto widened = [](double r) { return r * (1 + 1e-9) + 1e-9; };
        const double rx = widened((w + b.w) / 2), ry = widened((h + b.h) / 2);
        if ((n.x == 0 && !(std::fabs(at.x - b.x) < rx)) || (n.y == 0 && !(std::fabs(at.y - b.y) < ry)))
            return false;
        double lo = from, hi = std::numeric_limits<double>::infinity();
        const auto axis = [&](double a, double na, double inv, double centre, double reach) {
            if (na == 0)
                return;
            const double t1 = (centre - reach - a) * inv, t2 = (centre + reach - a) * inv;
            lo = std::max(lo, std::min(t1, t2));
            hi = std::min(hi, std::max(t1, t2));
        };
        axis(at.x, n.x, inv.x, b.x, rx);
        axis(at.y, n.y, inv.y, b.y, ry);
        return lo < hi;
    }
};

// A point of an element at the fraction u of its length, the unit normal and tangent there.
struct AlongElement {
    PlanPointD at, n, dir;
};

bool isPoint(const LineArc& e) { return !(e.R > 0) && (e.R < 0 || (e.x2 == 0 && e.y2 == 0)); }

AlongElement along(const LineArc& e, double u)
{
    if (e.R > 0) {
        const double a = (double(e.x2) + u * double(e.y2)) * kDegToRadian;
        const PlanPointD n{std::cos(a), std::sin(a)};
        return {{e.x1 + e.R * n.x, e.y1 + e.R * n.y}, n, {-n.y, n.x}};
    }
    if (isPoint(e))
        return {{e.x1, e.y1}, {0, 1}, {1, 0}};
    const double dx = double(e.x2) - e.x1, dy = double(e.y2) - e.y1;
    const double len = std::hypot(dx, dy);
    const PlanPointD dir = len > 0 ? PlanPointD{dx / len, dy / len} : PlanPointD{1, 0};
    return {{e.x1 + u * dx, e.y1 + u * dy}, Element_LabelNormal(e), dir};
}

double elementLength(const LineArc& e)
{
    if (e.R > 0)
        return double(e.R) * std::fabs(double(e.y2)) * kDegToRadian;
    if (isPoint(e))
        return 0;
    return std::hypot(double(e.x2) - e.x1, double(e.y2) - e.y1);
}

// A box holding every point of the element (a line's ends, an arc's whole circle, the point),
// widened by m on every side.
LabelBox elementReach(const LineArc& e, double m)
{
    if (e.R > 0)
        return {e.x1, e.y1, 2 * (double(e.R) + m), 2 * (double(e.R) + m)};
    if (isPoint(e))
        return {e.x1, e.y1, 2 * m, 2 * m};
    return {(double(e.x1) + e.x2) / 2, (double(e.y1) + e.y2) / 2, std::fabs(double(e.x2) - e.x1) + 2 * m,
            std::fabs(double(e.y2) - e.y1) + 2 * m};
}

bool finiteLine(const QLineF& l)
{
    return std::isfinite(l.x1()) && std::isfinite(l.y1()) && std::isfinite(l.x2()) && std::isfinite(l.y2());
}

QRectF rectOf(const LabelBox& b) { return QRectF(b.x - b.w / 2, b.y - b.h / 2, b.w, b.h); }

} // namespace

PlanPointD Element_LabelNormal(const LineArc& e)
{
    if (e.R > 0) {
        const double m = (double(e.x2) + double(e.y2) / 2) * kDegToRadian;
        return {std::cos(m), std::sin(m)};
    }
    const double dx = double(e.x2) - e.x1, dy = double(e.y2) - e.y1;
    const double len = std::hypot(dx, dy);
    // A point mark, or a line held as a point (no second point), as the name's anchor takes it.
    if (e.R < 0 || (e.x2 == 0 && e.y2 == 0) || !(len > 0) || !std::isfinite(len))
        return {0, 1};
    PlanPointD n{-dy / len, dx / len};
    if (n.y < 0 || (n.y == 0 && n.x < 0))
        n = {-n.x, -n.y};
    return n;
}

double LabelBox_Reach(PlanPointD n, double w, double h) { return std::fabs(n.x) * w / 2 + std::fabs(n.y) * h / 2; }

double Label_ClearOffset(PlanPointD at, PlanPointD n, double w, double h, double from, std::span<const LabelBox> keep)
{
    double t = from;
    // Only the boxes the moving box meets at some offset from `from` on, in their order.
    std::vector<const LabelBox*> path;
    const PathAlong way(at, n, w, h, from);
    for (const LabelBox& b : keep)
        if (way.meets(b))
            path.push_back(&b);
    // Each box is passed once: the offsets that overlap it are one stretch along n.
    for (size_t round = 0; round <= path.size(); ++round) {
        const LabelBox* hit = nullptr;
        for (const LabelBox* b : path)
            if (overlaps({at.x + t * n.x, at.y + t * n.y}, w, h, *b)) {
                hit = b;
                break;
            }
        if (!hit)
            return t;
        const double out = std::min(exitOn(at.x, n.x, hit->x, (w + hit->w) / 2), exitOn(at.y, n.y, hit->y, (h + hit->h) / 2));
        if (!std::isfinite(out))
            return t;
        // Just past the edge, so that rounding leaves no overlap behind.
        t = std::max(t, out) + 1e-6 * (1 + std::fabs(out));
    }
    return t;
}

bool LabelBox_Crossed(const LabelBox& b, const QLineF& l)
{
    const QRectF r = rectOf(b);
    return finiteLine(l) && Segment_InBox(l.x1(), l.y1(), l.x2(), l.y2(), r.left(), r.top(), r.right(), r.bottom());
}

namespace {

QRectF boundsOf(const QLineF& l)
{
    // Widened a little, so that a level or upright line has a box that meets others.
    return QRectF(l.p1(), l.p2()).normalized().adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
}

// boundsOf(l).intersects(r), worked out step by step as QRectF does it (the same sums, the same
// answer to the last bit) with no calls: looked at for every other element near a name.
bool spanOf(double at, double size, double& lo, double& hi)
{
    lo = hi = at;
    if (size < 0)
        lo += size;
    else
        hi += size;
    return lo != hi;   // an empty span meets nothing
}

bool boundsMeet(const QLineF& l, const QRectF& r)
{
    double x = l.x1(), w = l.x2() - l.x1(), y = l.y1(), h = l.y2() - l.y1();
    if (0 > w) {
        x += w;
        w = -w;
    }
    if (0 > h) {
        y += h;
        h = -h;
    }
    x = x + -1e-6;
    y = y + -1e-6;
    w = w + 1e-6 - -1e-6;
    h = h + 1e-6 - -1e-6;
    double l1, r1, l2, r2;
    if (!spanOf(x, w, l1, r1) || !spanOf(r.x(), r.width(), l2, r2) || l1 >= r2 || l2 >= r1)
        return false;
    return spanOf(y, h, l1, r1) && spanOf(r.y(), r.height(), l2, r2) && !(l1 >= r2) && !(l2 >= r1);
}

// The cells a box covers, clamped to the grid of cols × rows cells, perX and perY cells to the
// millimetre, from the corner of `bounds`.
struct CellSpan {
    int c0, c1, r0, r1;
};

CellSpan cellsOf(const QRectF& b, const QRectF& bounds, double perX, double perY, int cols, int rows)
{
    const auto cell = [](double v, double from, double per, int count) {
        const double at = std::floor((v - from) * per);
        return std::isfinite(at) ? int(std::clamp(at, 0.0, double(count - 1))) : 0;
    };
    return {cell(b.left(), bounds.left(), perX, cols), cell(b.right(), bounds.left(), perX, cols),
            cell(b.top(), bounds.top(), perY, rows), cell(b.bottom(), bounds.top(), perY, rows)};
}

} // namespace

PlanLineIndex::PlanLineIndex(std::span<const QLineF> lines)
{
    for (const QLineF& l : lines)
        if (finiteLine(l)) {
            lines_.push_back(l);
            boxes_.push_back(boundsOf(l));
            bounds_ = bounds_.united(boxes_.back());
        }
    if (lines_.empty())
        return;
    cols_ = rows_ = std::clamp(int(std::ceil(std::sqrt(double(lines_.size()) / 2))), 1, 256);
    perCellX_ = 1 / std::max(bounds_.width() / cols_, 1e-9);
    perCellY_ = 1 / std::max(bounds_.height() / rows_, 1e-9);
    // The lines of each cell one after the other: counted, then laid out in line order.
    const size_t cells = size_t(cols_) * size_t(rows_);
    std::vector<CellSpan> spans;
    spans.reserve(lines_.size());
    cellStart_.assign(cells + 1, 0);
    for (int i = 0; i < int(lines_.size()); ++i) {
        const CellSpan s = cellsOf(boxes_[size_t(i)], bounds_, perCellX_, perCellY_, cols_, rows_);
        if ((s.c1 - s.c0 + 1) * (s.r1 - s.r0 + 1) > 4 * std::max(cols_, rows_)) {
            wide_.push_back(i);
            spans.push_back({0, -1, 0, -1});
            continue;
        }
        spans.push_back(s);
        for (int r = s.r0; r <= s.r1; ++r)
            for (int c = s.c0; c <= s.c1; ++c)
                ++cellStart_[size_t(r) * size_t(cols_) + size_t(c) + 1];
    }
    for (size_t c = 0; c < cells; ++c)
        cellStart_[c + 1] += cellStart_[c];
    cellLines_.resize(cellStart_[cells]);
    std::vector<size_t> filled(cellStart_.begin(), cellStart_.end() - 1);
    for (int i = 0; i < int(lines_.size()); ++i) {
        const CellSpan& s = spans[size_t(i)];
        for (int r = s.r0; r <= s.r1; ++r)
            for (int c = s.c0; c <= s.c1; ++c)
                cellLines_[filled[size_t(r) * size_t(cols_) + size_t(c)]++] = i;
    }
}

std::vector<QLineF> PlanLineIndex::near(const QRectF& r) const
{
    std::vector<QLineF> out;
    if (lines_.empty() || !r.intersects(bounds_))
        return out;
    const CellSpan s = cellsOf(r, bounds_, perCellX_, perCellY_, cols_, rows_);
    std::vector<int> found(wide_);
    for (int row = s.r0; row <= s.r1; ++row)
        for (int c = s.c0; c <= s.c1; ++c) {
            const size_t cell = size_t(row) * size_t(cols_) + size_t(c);
            found.insert(found.end(), cellLines_.begin() + std::ptrdiff_t(cellStart_[cell]),
                         cellLines_.begin() + std::ptrdiff_t(cellStart_[cell + 1]));
        }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (int i : found)
        if (boxes_[size_t(i)].intersects(r))
            out.push_back(lines_[size_t(i)]);
    return out;
}

bool PlanLineIndex::cellsNear(const QRectF& r, int& c0, int& c1, int& r0, int& r1) const
{
    if (lines_.empty() || !r.intersects(bounds_))
        return false;
    const CellSpan s = cellsOf(r, bounds_, perCellX_, perCellY_, cols_, rows_);
    c0 = s.c0;
    c1 = s.c1;
    r0 = s.r0;
    r1 = s.r1;
    return true;
}

bool PlanLineIndex::crosses(const LabelBox& b) const
{
    const QRectF r = rectOf(b);
    if (lines_.empty() || !r.intersects(bounds_))
        return false;
    // A line met twice (in two cells) is only looked at twice: no list of the lines is made.
    const auto crossed = [&](int i) {
        const QLineF& l = lines_[size_t(i)];
        return boxes_[size_t(i)].intersects(r) &&
               Segment_InBox(l.x1(), l.y1(), l.x2(), l.y2(), r.left(), r.top(), r.right(), r.bottom());
    };
    for (int i : wide_)
        if (crossed(i))
            return true;
    const CellSpan s = cellsOf(r, bounds_, perCellX_, perCellY_, cols_, rows_);
    for (int row = s.r0; row <= s.r1; ++row)
        for (int c = s.c0; c <= s.c1; ++c) {
            const size_t cell = size_t(row) * size_t(cols_) + size_t(c);
            for (size_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k)
                if (crossed(cellLines_[k]))
                    return true;
        }
    return false;
}

namespace {

// Label_BesideClear on an arc (or a point): the places stepped outwards from the middle by half the
// box's length along the element.
std::optional<PlanPointD> besideStepped(const LineArc& e, double halfWidth, double w, double h, double gap,
                                        std::span<const LabelBox> keep, const PlanLineIndex& lines)
{
    const double len = elementLength(e);
    const AlongElement mid = along(e, 0.5);
    const auto offset = [&](PlanPointD n) { return std::max(0.0, halfWidth) + gap + LabelBox_Reach(n, w, h); };
    // Only the boxes within reach of the places are looked at for each place: a place's box lies
    // within its offset plus its half size (less than w + h past the band) of the element.
    std::vector<LabelBox> nearBy;
    const LabelBox within = elementReach(e, std::max(0.0, halfWidth) + gap + w + h);
    for (const LabelBox& b : keep)
        if (!std::isfinite(within.x + within.y + within.w + within.h) || overlaps({b.x, b.y}, b.w, b.h, within))
            nearBy.push_back(b);
    const auto clear = [&](PlanPointD at, const std::vector<LabelBox>& boxes) {
        for (const LabelBox& b : boxes)
            if (overlaps(at, w, h, b))
                return false;
        return !lines.crosses({at.x, at.y, w + gap, h + gap});
    };
    // The box's half extent along the element where it stands: the places keep the box within the
    // element's length (a box longer than the element only at its middle).
    const auto halfAlong = [&](PlanPointD dir) { return (std::fabs(dir.x) * w + std::fabs(dir.y) * h) / 2; };
    // The places in order: outwards from the middle by half the box's length along the element,
    // on the normal's side first; the first crossed by no line and over none of `keep` is taken.
    // The first few are looked at as they come; the others are gathered, side by side, and only
    // the boxes that reach the band of the places on a side are looked at for that side's places.
    constexpr size_t kFirst = 8;
    size_t looked = 0;
    struct Place {
        PlanPointD at;
        int side;
    };
    std::vector<Place> rest;
    const double step = std::max(1e-9, halfAlong(mid.dir));
    const double room = len > 0 && std::isfinite(len) ? len / 2 - step : 0;
    const int reach = room > 0 ? int(std::min(60.0, std::floor(room / step))) : 0;
    for (int k = 0; k <= reach; ++k)
        for (int sign : {1, -1}) {
            if (k == 0 && sign < 0)
                continue;
            const double s = sign * k * step;
            const AlongElement a = along(e, 0.5 + s / std::max(len, 1e-9));
            // On an arc the box turns with the tangent: the place is kept only while it stays
            // within the arc's length there.
            if (k > 0 && std::fabs(s) + halfAlong(a.dir) > len / 2)
                continue;
            for (double side : {1.0, -1.0}) {
                const PlanPointD n{side * a.n.x, side * a.n.y};
                const double t = offset(n);
                const PlanPointD at{a.at.x + t * n.x, a.at.y + t * n.y};
                if (looked++ < kFirst) {
                    if (clear(at, nearBy))
                        return at;
                } else {
                    rest.push_back({at, side > 0 ? 0 : 1});
                }
            }
        }
    if (rest.empty())
        return std::nullopt;
    // A box that overlaps a place's box reaches within half their widths of the place's centre,
    // so of the span of the side's centres (by far more than any rounding, a millimetre and a
    // billionth more). Where a centre is no number every box is looked at.
    std::vector<LabelBox> onSide[2];
    for (int side = 0; side < 2; ++side) {
        double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
        bool finite = true;
        for (const Place& p : rest)
            if (p.side == side) {
                finite = finite && std::isfinite(p.at.x) && std::isfinite(p.at.y);
                x0 = std::min(x0, p.at.x);
                x1 = std::max(x1, p.at.x);
                y0 = std::min(y0, p.at.y);
                y1 = std::max(y1, p.at.y);
            }
        if (!finite) {
            onSide[side] = nearBy;
            continue;
        }
        const double span = std::fabs(x0) + std::fabs(x1) + std::fabs(y0) + std::fabs(y1);
        for (const LabelBox& b : nearBy) {
            const double rx = (w + b.w) / 2, ry = (h + b.h) / 2;
            const double m = 1 + 1e-9 * (span + std::fabs(b.x) + std::fabs(b.y) + rx + ry);
            if (b.x - rx < x1 + m && b.x + rx > x0 - m && b.y - ry < y1 + m && b.y + ry > y0 - m)
                onSide[side].push_back(b);
        }
    }
    for (const Place& p : rest)
        if (clear(p.at, onSide[p.side]))
            return p.at;
    return std::nullopt;
}

} // namespace

namespace {

// A stretch of the offsets along a straight element's way at which a box there is in the way.
struct Stretch {
    double lo, hi;
};

// The offsets s at which a w × h box centred on c + s·d overlaps the box b (boxes that only touch
// do not overlap); none where it never does.
std::optional<Stretch> overlapStretch(PlanPointD c, PlanPointD d, double w, double h, const LabelBox& b)
{
    double lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
    const auto axis = [&](double a, double da, double centre, double reach) {
        if (da == 0)
            return std::fabs(a - centre) < reach;
        const double t1 = (centre - reach - a) / da, t2 = (centre + reach - a) / da;
        lo = std::max(lo, std::min(t1, t2));
        hi = std::min(hi, std::max(t1, t2));
        return true;
    };
    if (!axis(c.x, d.x, b.x, (w + b.w) / 2) || !axis(c.y, d.y, b.y, (h + b.h) / 2) || !(lo < hi))
        return std::nullopt;
    return Stretch{lo, hi};
}

// The offsets s at which the segment runs through a w × h box centred on c + s·d (its edges
// included); none where it never does. The centres of the boxes it meets are the segment swept by
// the box: where the way runs along an axis, the part of the segment within the box's reach across
// the way, widened by its reach along it; else the hull of the box's corners round both ends.
std::optional<Stretch> crossStretch(PlanPointD c, PlanPointD d, double w, double h, const QLineF& l)
{
    const PlanPointD m{-d.y, d.x};
    const auto frame = [&](double x, double y) {
        return PlanPointD{(x - c.x) * d.x + (y - c.y) * d.y, (x - c.x) * m.x + (y - c.y) * m.y};
    };
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    if (d.x == 0 || d.y == 0) {
        const double along = LabelBox_Reach(d, w, h), across = LabelBox_Reach(m, w, h);
        const PlanPointD a = frame(l.x1(), l.y1()), b = frame(l.x2(), l.y2());
        double u0 = 0, u1 = 1;
        if (a.y == b.y) {
            if (!(std::fabs(a.y) <= across))
                return std::nullopt;
        } else {
            const double ua = (-across - a.y) / (b.y - a.y), ub = (across - a.y) / (b.y - a.y);
            u0 = std::max(u0, std::min(ua, ub));
            u1 = std::min(u1, std::max(ua, ub));
            if (!(u0 <= u1))
                return std::nullopt;
        }
        const double s0 = a.x + u0 * (b.x - a.x), s1 = a.x + u1 * (b.x - a.x);
        return Stretch{std::min(s0, s1) - along, std::max(s0, s1) + along};
    }
    std::array<PlanPointD, 8> p;
    size_t k = 0;
    for (const QPointF& end : {l.p1(), l.p2()})
        for (const double sx : {-0.5, 0.5})
            for (const double sy : {-0.5, 0.5})
                p[k++] = frame(end.x() + sx * w, end.y() + sy * h);
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i].y == 0) {
            lo = std::min(lo, p[i].x);
            hi = std::max(hi, p[i].x);
        }
        for (size_t j = i + 1; j < p.size(); ++j)
            if ((p[i].y < 0 && p[j].y > 0) || (p[i].y > 0 && p[j].y < 0)) {
                const double s = p[i].x + (p[j].x - p[i].x) * p[i].y / (p[i].y - p[j].y);
                lo = std::min(lo, s);
                hi = std::max(hi, s);
            }
    }
    if (!(lo <= hi))
        return std::nullopt;
    return Stretch{lo, hi};
}

// The offsets s at which the point c + s·d (d a unit vector) lies nearer than `radius` to the
// segment r: the way through the segment widened by the radius, its ends rounded; none where it
// never does.
std::optional<Stretch> nearerStretch(PlanPointD c, PlanPointD d, double radius, const QLineF& r)
{
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    const auto round = [&](double px, double py) {
        const double ox = c.x - px, oy = c.y - py;
        const double b = ox * d.x + oy * d.y, q = b * b - (ox * ox + oy * oy - radius * radius);
        if (!(q > 0))
            return;
        lo = std::min(lo, -b - std::sqrt(q));
        hi = std::max(hi, -b + std::sqrt(q));
    };
    round(r.x1(), r.y1());
    round(r.x2(), r.y2());
    const double len = r.length();
    if (len > 0) {
        const PlanPointD e{(r.x2() - r.x1()) / len, (r.y2() - r.y1()) / len}, m{-e.y, e.x};
        const PlanPointD o{c.x - r.x1(), c.y - r.y1()};
        double a = -std::numeric_limits<double>::infinity(), b = -a;
        // x0 + s·xd within (from, to).
        const auto within = [&](double x0, double xd, double from, double to) {
            if (xd == 0) {
                if (!(x0 > from && x0 < to))
                    b = a - 1;
                return;
            }
            const double s1 = (from - x0) / xd, s2 = (to - x0) / xd;
            a = std::max(a, std::min(s1, s2));
            b = std::min(b, std::max(s1, s2));
        };
        within(o.x * e.x + o.y * e.y, d.x * e.x + d.y * e.y, 0, len);
        within(o.x * m.x + o.y * m.y, d.x * m.x + d.y * m.y, -radius, radius);
        if (a < b) {
            lo = std::min(lo, a);
            hi = std::max(hi, b);
        }
    }
    if (!(lo < hi))
        return std::nullopt;
    return Stretch{lo, hi};
}

// Whether the segment r may come nearer than `radius` to a point c + s·d with |s| ≤ end: false
// only where their bounding boxes lie farther apart than that, by more than rounding could make
// up, so that nearerStretch finds nothing of r on that part of the way. A radius below 0 reaches
// as far as its size: nearerStretch rounds the segment's ends by its square.
bool mayComeNear(PlanPointD c, PlanPointD d, double end, double radius, const QLineF& r)
{
    const double ax = c.x - end * d.x, bx = c.x + end * d.x, ay = c.y - end * d.y, by = c.y + end * d.y;
    const double size = std::fabs(radius);
    const double reach = size + 1e-6 * (1 + std::fabs(c.x) + std::fabs(c.y) + end + size);
    return !(std::min(r.x1(), r.x2()) > std::max(ax, bx) + reach || std::max(r.x1(), r.x2()) < std::min(ax, bx) - reach ||
             std::min(r.y1(), r.y2()) > std::max(ay, by) + reach || std::max(r.y1(), r.y2()) < std::min(ay, by) - reach);
}

double distanceToSegment(PlanPointD p, const QLineF& r)
{
    const double dx = r.x2() - r.x1(), dy = r.y2() - r.y1(), len2 = dx * dx + dy * dy;
    const double u = len2 > 0 ? std::clamp(((p.x - r.x1()) * dx + (p.y - r.y1()) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (r.x1() + u * dx), p.y - (r.y1() + u * dy));
}

// The other elements a place must lie no nearer to than to its own element `own`.
struct Rivals {
    QLineF own;
    std::vector<QLineF> near;
    double by = 0;   // how much nearer its own element a place must lie
};

// The boxes of `keep` within reach of the places beside the element.
std::vector<LabelBox> keptNear(const LineArc& e, double halfWidth, double w, double h, double gap,
                               std::span<const LabelBox> keep, double further = 0)
{
    std::vector<LabelBox> nearBy;
    const LabelBox within = elementReach(e, std::max(0.0, halfWidth) + gap + w + h + further);
    for (const LabelBox& b : keep)
        if (!std::isfinite(within.x + within.y + within.w + within.h) || overlaps({b.x, b.y}, b.w, b.h, within))
            nearBy.push_back(b);
    return nearBy;
}

// The place nearest the middle on the ways from the `starts` along the unit vector d, at most
// `room` either way, where a w × h box overlaps none of `nearBy` and none of the lines (but those
// `skipped`) runs through it widened by half the gap; the first way first, and forwards first,
// where two are as near. The middles are looked at first; past them each way is walked from the
// middle outwards, jumping at once past the farthest end of the stretches of the boxes and lines
// that take the place reached: that stretch takes every place before its end, so no clear place
// is passed over, however narrow.
std::optional<PlanPointD> nearestAlong(PlanPointD d, double room, std::span<const PlanPointD> starts, double w,
                                       double h, double gap, const std::vector<LabelBox>& nearBy,
                                       const PlanLineIndex& lines, const std::function<bool(const QLineF&)>& skipped,
                                       const Rivals* rivals = nullptr)
{
    const double lw = w + gap, lh = h + gap;
    // Whether another element lies nearer the place than its own one, or as near: a hundredth of
    // the gap at least is kept, so that a text placed by whole pixels still stands nearer its own.
    const double margin = std::max(gap / 100, rivals ? rivals->by : 0.0);
    const auto nearerRival = [&](PlanPointD at) {
        if (!rivals)
            return false;
        const double own = distanceToSegment(at, rivals->own);
        for (const QLineF& r : rivals->near)
            if (distanceToSegment(at, r) < own + margin)
                return true;
        return false;
    };
    const auto clear = [&](PlanPointD at) {
        for (const LabelBox& b : nearBy)
            if (overlaps(at, w, h, b))
                return false;
        if (nearerRival(at))
            return false;
        const LabelBox widened{at.x, at.y, lw, lh};
        if (!skipped)
            return !lines.crosses(widened);
        for (const QLineF& l : lines.near(rectOf(widened)))
            if (!skipped(l) && LabelBox_Crossed(widened, l))
                return false;
        return true;
    };
    for (const PlanPointD& c : starts)
        if (clear(c))
            return c;
    if (!(room > 0) || !std::isfinite(room))
        return std::nullopt;
    // How far the box reaches along the way either side of its centre: a line taking a place
    // reaches past it by less than twice that, plus its own length.
    const double reachAlong = LabelBox_Reach(d, lw, lh);
    // The farthest end, forwards (dir 1) or backwards (dir -1), of the stretches that take the
    // place s of the way from c, or of one of them reaching at least half the box's length past it
    // (a line in the leading half of the box); none where none takes it.
    const auto takenTo = [&](PlanPointD c, double s, int dir) {
        std::optional<double> far;
        const auto hold = [&](const std::optional<Stretch>& t, bool open) {
            if (!t || !(open ? (t->lo < s && s < t->hi) : (t->lo <= s && s <= t->hi)))
                return true;
            const double end = dir > 0 ? t->hi : t->lo;
            if (!far || (dir > 0 ? end > *far : end < *far))
                far = end;
            return dir * (*far - s) < reachAlong;
        };
        for (const LabelBox& b : nearBy)
            hold(overlapStretch(c, d, w, h, b), true);
        if (rivals) {
            // Along the way the place keeps its distance from its own element.
            const double own = distanceToSegment(c, rivals->own) + margin;
            for (const QLineF& r : rivals->near)
                hold(nearerStretch(c, d, own, r), true);
        }
        const LabelBox at{c.x + s * d.x, c.y + s * d.y, lw, lh};
        lines.forEachNear(rectOf(at), [&](const QLineF& l) {
            return (skipped && skipped(l)) || hold(crossStretch(c, d, lw, lh, l), false);
        });
        return far;
    };
    constexpr int kJumps = 4096;   // a bound on the walk where rounding keeps it in one place
    std::optional<PlanPointD> best;
    double bestS = std::numeric_limits<double>::infinity();
    for (const PlanPointD& c : starts) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y))
            continue;
        const double eps = 1e-9 * (std::fabs(c.x) + std::fabs(c.y) + room + w + h) + 1e-6;
        for (const int dir : {1, -1}) {
            double s = 0;
            for (int jump = 0; jump < kJumps && dir * s < bestS; ++jump) {
                if (dir * s > room) {
                    // Past the way's end: its end itself, where a box only touching a stretch's end is clear.
                    const PlanPointD at{c.x + dir * room * d.x, c.y + dir * room * d.y};
                    if (room < bestS && clear(at)) {
                        best = at;
                        bestS = room;
                    }
                    break;
                }
                const PlanPointD at{c.x + s * d.x, c.y + s * d.y};
                if (const std::optional<double> far = takenTo(c, s, dir)) {
                    s = *far + dir * eps;
                } else if (clear(at)) {
                    best = at;
                    bestS = dir * s;
                    break;
                } else {
                    s += dir * eps;
                }
            }
        }
    }
    return best;
}

} // namespace

namespace {

// A straight element's way beside it: its middle, the offsets across tried on either side, the
// other elements near it and the boxes near it.
struct BesideWay {
    AlongElement mid;
    double band, room, len;
    std::vector<LabelBox> nearBy;
    Rivals near;
    BesideWay(const LineArc& e, double halfWidth, double w, double h, double gap, std::span<const LabelBox> keep,
              std::span<const QLineF> rivals, double nearerBy = 0)
        : mid(along(e, 0.5)), band(std::max(0.0, halfWidth)), room(0), len(elementLength(e)),
          nearBy(keptNear(e, halfWidth, w, h, gap, keep, h)), near{QLineF(e.x1, e.y1, e.x2, e.y2), {}, nearerBy}
    {
        room = len / 2 - LabelBox_Reach(mid.dir, w, h);
        // Only the other elements that may lie nearer one of the places than its own element: a
        // place lies at most its farthest offset across from the element, within its length.
        const LabelBox within = elementReach(e, 2 * (band + gap + h + LabelBox_Reach(mid.n, w, h)) + std::max(0.0, nearerBy));
        const QRectF reach = rectOf(within);
        near.near.reserve(rivals.size());
        for (const QLineF& r : rivals)
            if (finiteLine(r) && (!std::isfinite(within.x + within.y + within.w + within.h) || boundsMeet(r, reach)))
                near.near.push_back(r);
    }
    PlanPointD side(size_t k) const { return {(k == 0 ? 1 : -1) * mid.n.x, (k == 0 ? 1 : -1) * mid.n.y}; }
    PlanPointD at(PlanPointD n, double t) const { return {mid.at.x + t * n.x, mid.at.y + t * n.y}; }
    double eps(double w, double h) const
    {
        return 1e-9 * (std::fabs(mid.at.x) + std::fabs(mid.at.y) + len + w + h) + 1e-6;
    }
    // The offsets across tried on side n: from half the gap past the band to the gap past it, and
    // where all those are taken, further out by up to the box's height.
    double nearest(PlanPointD n, double w, double h, double gap) const
    {
        return band + gap / 2 + LabelBox_Reach(n, w, h) + eps(w, h);
    }
    double farthest(PlanPointD n, double w, double h, double gap) const { return band + gap + h + LabelBox_Reach(n, w, h); }
    // Whether every place on side k, at every offset tried, is taken by what takes it at all of
    // them: another element nearer (farther out a place only comes nearer to it), a box or (along
    // a level or upright way) a level or upright line across the whole of the offsets. Where this
    // does not hold there may still be no place.
    bool takenAtEveryOffset(size_t k, double w, double h, double gap, const PlanLineIndex& lines) const
    {
        const PlanPointD n = side(k);
        const double from = nearest(n, w, h, gap), to = farthest(n, w, h, gap);
        const PlanPointD c = at(n, from);
        std::vector<Stretch> taken;
        const double end = std::max(0.0, room);
        // Whether the stretches taken cover the whole way.
        const auto covered = [&] {
            std::sort(taken.begin(), taken.end(), [](const Stretch& a, const Stretch& b) { return a.lo < b.lo; });
            double reached = -end;
            for (const Stretch& t : taken) {
                if (!(t.lo < reached))
                    break;
                reached = std::max(reached, t.hi);
                if (reached > end)
                    return true;
            }
            return false;
        };
        if (!near.near.empty()) {
            const double own = distanceToSegment(c, near.own) + std::max(gap / 100, near.by);
            // Only what a rival takes within the way counts towards covering it.
            for (const QLineF& r : near.near)
                if (mayComeNear(c, mid.dir, end, own, r))
                    if (const std::optional<Stretch> t = nearerStretch(c, mid.dir, own, r))
                        taken.push_back(*t);
            if (covered())
                return true;
        }
        if (!(mid.dir.x == 0 || mid.dir.y == 0))
            return false;
        const auto acrossOf = [&](double x, double y) { return (x - mid.at.x) * n.x + (y - mid.at.y) * n.y; };
        const auto alongOf = [&](double x, double y) { return (x - mid.at.x) * mid.dir.x + (y - mid.at.y) * mid.dir.y; };
        const size_t before = taken.size();
        for (const LabelBox& b : nearBy) {
            const double t = acrossOf(b.x, b.y), rt = LabelBox_Reach(n, w + b.w, h + b.h);
            if (t - rt < from && t + rt > to) {
                const double s = alongOf(b.x, b.y), rs = LabelBox_Reach(mid.dir, w + b.w, h + b.h);
                taken.push_back({s - rs, s + rs});
            }
        }
        if (taken.size() > before && covered())
            return true;
        // The level and upright lines through the box at every offset: within its reach across of
        // the offsets and along of the way.
        const double lw = w + gap, lh = h + gap, rt = LabelBox_Reach(n, lw, lh), rs = LabelBox_Reach(mid.dir, lw, lh);
        const PlanPointD a = at(n, from - rt), b = at(n, to + rt);
        const double sx = std::fabs(mid.dir.x) * (end + rs), sy = std::fabs(mid.dir.y) * (end + rs);
        const QRectF region = QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized().adjusted(-sx, -sy, sx, sy);
        const size_t lined = taken.size();
        lines.forEachNear(region, [&](const QLineF& l) {
            if (l.x1() != l.x2() && l.y1() != l.y2())
                return true;
            const double t1 = acrossOf(l.x1(), l.y1()), t2 = acrossOf(l.x2(), l.y2());
            if (std::min(t1, t2) - rt <= from && std::max(t1, t2) + rt >= to) {
                const double s1 = alongOf(l.x1(), l.y1()), s2 = alongOf(l.x2(), l.y2());
                // A line touching the box's edge crosses it; kept open here, on the safe side.
                taken.push_back({std::min(s1, s2) - rs, std::max(s1, s2) + rs});
            }
            return true;
        });
        return taken.size() > lined && covered();
    }
};

} // namespace

bool Label_BesideNone(const LineArc& e, double halfWidth, double w, double h, double gap, std::span<const LabelBox> keep,
                      const PlanLineIndex& lines, std::span<const QLineF> rivals)
{
    const double len = elementLength(e);
    if (e.R > 0 || isPoint(e) || !(len > 0) || !std::isfinite(len) || !std::isfinite(w + h + gap + halfWidth))
        return false;
    const BesideWay way(e, halfWidth, w, h, gap, keep, rivals);
    return way.takenAtEveryOffset(0, w, h, gap, lines) && way.takenAtEveryOffset(1, w, h, gap, lines);
}

std::optional<PlanPointD> Label_BesideClear(const LineArc& e, double halfWidth, double w, double h, double gap,
                                            std::span<const LabelBox> keep, const PlanLineIndex& lines,
                                            std::span<const QLineF> rivals, double nearerBy)
{
    const double len = elementLength(e);
    if (e.R > 0 || isPoint(e) || !(len > 0) || !std::isfinite(len))
        return besideStepped(e, halfWidth, w, h, gap, keep, lines);
    const BesideWay way(e, halfWidth, w, h, gap, keep, rivals, nearerBy);
    const AlongElement& mid = way.mid;
    const double band = way.band, room = way.room;
    const std::vector<LabelBox>& nearBy = way.nearBy;
    const Rivals* others = way.near.near.empty() ? nullptr : &way.near;
    const auto side = [&](size_t k) { return way.side(k); };
    const auto startAt = [&](PlanPointD n, double t) { return way.at(n, t); };
    // A side taken at every offset tried is left out.
    std::array<bool, 2> open{true, true};
    for (size_t k = 0; k < 2; ++k)
        open[k] = !way.takenAtEveryOffset(k, w, h, gap, lines);
    if (!open[0] && !open[1])
        return std::nullopt;
    // First just past the gap beyond the band on either side.
    std::vector<PlanPointD> starts;
    for (size_t k = 0; k < 2; ++k)
        if (open[k])
            starts.push_back(startAt(side(k), band + gap + LabelBox_Reach(side(k), w, h)));
    if (const std::optional<PlanPointD> at = nearestAlong(mid.dir, room, starts, w, h, gap, nearBy, lines, {}, others))
        return at;
    // Where that is taken everywhere, nearer the band, down to half the gap past it, where the
    // lines of the element's faces still stand clear of the box: from there, and from just past
    // each box and line in the way on that side (the nearest place of a stretch left clear between
    // them lies at one of those), the place nearest the middle.
    std::optional<PlanPointD> best;
    double bestS = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < 2; ++k) {
        if (!open[k])
            continue;
        const PlanPointD n = side(k);
        const double r = LabelBox_Reach(n, w, h), far = band + gap + r;
        const double eps = 1e-9 * (std::fabs(mid.at.x) + std::fabs(mid.at.y) + len + w + h) + 1e-6;
        const double from = way.nearest(n, w, h, gap);
        std::vector<double> across{from};
        // Only what takes places on the way (within `room` of the middle, at the middle alone
        // where there is none) and reaches into the offsets tried from below: its far edge there.
        const double along = std::max(0.0, room);
        const auto past = [&](double top, double lo, double hi) {
            if (top + eps > from && top + eps < far && lo < along && hi > -along - (room < 0 ? 0 : eps))
                across.push_back(top + eps);
        };
        const auto acrossOf = [&](double x, double y) { return (x - mid.at.x) * n.x + (y - mid.at.y) * n.y; };
        const auto alongOf = [&](double x, double y) { return (x - mid.at.x) * mid.dir.x + (y - mid.at.y) * mid.dir.y; };
        for (const LabelBox& b : nearBy) {
            const double s = alongOf(b.x, b.y), reach = LabelBox_Reach(mid.dir, w + b.w, h + b.h);
            past(acrossOf(b.x, b.y) + LabelBox_Reach(n, w + b.w, h + b.h), s - reach, s + reach);
        }
        const QRectF region = rectOf(elementReach(e, band + gap + w + h));
        const double lineAlong = LabelBox_Reach(mid.dir, w + gap, h + gap);
        lines.forEachNear(region, [&](const QLineF& l) {
            const double s1 = alongOf(l.x1(), l.y1()), s2 = alongOf(l.x2(), l.y2());
            past(std::max(acrossOf(l.x1(), l.y1()), acrossOf(l.x2(), l.y2())) + LabelBox_Reach(n, w + gap, h + gap),
                 std::min(s1, s2) - lineAlong, std::max(s1, s2) + lineAlong);
            return true;
        });
        std::sort(across.begin(), across.end());
        across.erase(std::unique(across.begin(), across.end()), across.end());
        for (const double t : across) {
            const std::array<PlanPointD, 1> one{startAt(n, t)};
            const std::optional<PlanPointD> at = nearestAlong(mid.dir, room, one, w, h, gap, nearBy, lines, {}, others);
            if (!at)
                continue;
            const double s = std::fabs((at->x - mid.at.x) * mid.dir.x + (at->y - mid.at.y) * mid.dir.y);
            if (s < bestS) {
                best = at;
                bestS = s;
            }
        }
    }
    if (best)
        return best;
    // Where every place that near is taken, further out, a step at a time, up to the box's height
    // past the gap: the nearest offset with a clear place, and there the place nearest the middle,
    // where no line runs between it and the element (the box moved in from there to half the gap
    // past the band crossed by none), so that a name never stands across a line from its element.
    const double step = gap > 0 ? std::max(gap / 4, h / 64) : h / 16;
    if (!(step > 0) || !std::isfinite(step + h))
        return std::nullopt;
    const auto lineBetween = [&](PlanPointD at, PlanPointD n, double t) {
        for (int j = 1; (j - 1) * step < t; ++j) {
            const double in = std::min(t, j * step);
            if (lines.crosses(LabelBox{at.x - in * n.x, at.y - in * n.y, w + gap, h + gap}))
                return true;
        }
        return false;
    };
    for (int i = 1; i * step <= h + way.eps(w, h); ++i) {
        const double t = i * step;
        for (size_t k = 0; k < 2; ++k) {
            if (!open[k])
                continue;
            const std::array<PlanPointD, 1> one{startAt(side(k), band + gap + t + LabelBox_Reach(side(k), w, h))};
            const std::optional<PlanPointD> at = nearestAlong(mid.dir, room, one, w, h, gap, nearBy, lines, {}, others);
            if (at && !lineBetween(*at, side(k), t))
                return at;
        }
    }
    return std::nullopt;
}

std::optional<PlanPointD> Label_OnElementClear(const LineArc& e, double halfWidth, double w, double h, double gap,
                                               std::span<const LabelBox> keep, const PlanLineIndex& lines)
{
    const double len = elementLength(e);
    if (e.R > 0 || isPoint(e) || !(len > 0) || !std::isfinite(len))
        return std::nullopt;
    const AlongElement mid = along(e, 0.5);
    const PlanPointD a{e.x1, e.y1};
    const double band = std::max(0.0, halfWidth) * (1 + 1e-9) + 1e-6 * (1 + len);
    // A line of the element's own: both its ends within its band, between its ends.
    const auto own = [&](const QLineF& l) {
        for (const QPointF& p : {l.p1(), l.p2()}) {
            const double u = (p.x() - a.x) * mid.dir.x + (p.y() - a.y) * mid.dir.y;
            const double v = (p.x() - a.x) * mid.n.x + (p.y() - a.y) * mid.n.y;
            if (!(std::fabs(v) <= band && u >= -band && u <= len + band))
                return false;
        }
        return true;
    };
    const std::array<PlanPointD, 1> starts{mid.at};
    return nearestAlong(mid.dir, len / 2 - LabelBox_Reach(mid.dir, w, h), starts, w, h, gap,
                        keptNear(e, halfWidth, w, h, gap, keep), lines, own);
}

} // namespace qrt95
