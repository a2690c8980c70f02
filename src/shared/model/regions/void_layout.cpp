/*
 * Lays out voids inside a slab's region and codes the result as a tagged text that is later read
 * back for labels. Slab_VoidLayout takes its sizes from the name through Slab_VoidParams, measures
 * the region across and along the void direction, and steps parallel lines over it, each clipped
 * to the outline. For tubes a clipped line becomes a rectangle and its length is tallied; for
 * bodies the lines of both directions are crossed and circles are put at the crossings.
 * Slab_VoidSummary_Read and Slab_VoidLabels depend on exactly the tags written here. Coordinates
 * and pitches are in mm, measured lengths in metres.
 */
#include "shared/model/regions/void_layout.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom.h"
#include "shared/model/regions/slab_clip.h"
#include "shared/model/formula/number_reading.h"

#include <QStringList>
#include <cmath>

namespace qrt95 {

namespace {

// Reads at most ten characters after the first occurrence of the mark; 0 stands for a mark that is
// absent.
float numberAfter(const QString& name, QChar mark)
{
    const int at = int(name.indexOf(mark));
    return at < 0 ? 0 : float(qrt95::Stored_Number(name.mid(at + 1, 10)));
}

struct Line {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The long line through ref in direction a (degrees).
Line directionLine(float rx, float ry, double a)
{
    // A second point 10000 mm from ref fixes the direction, and the extension makes the line long
    // enough to cross the region. If extending fails, the line stays all zeros.
    const float ex = float(rx + 10000 * std::cos(a * kDegToRad)), ey = float(ry + 10000 * std::sin(a * kDegToRad));
    LineArc o{};
    if (const auto extended = Element_Extend(LineArc{rx, ry, 0, ex, ey}, 100000))
        o = *extended;
    return {o.x1, o.y1, o.x2, o.y2};
}

// The farthest projections of the region's corners onto the line on each side of ref.
bool farthestEachSide(const Line& L, float rx, float ry, int16_t p, int16_t n, const OutlineArray& X1,
                      const OutlineArray& Y1, const OutlineArray& R, const OutlineArray& X2, const OutlineArray& Y2,
                      PlanPoint& a, PlanPoint& b)
{
    vb::Array1<float> xs(std::max<int>(n, 1)), ys(std::max<int>(n, 1));
    int16_t count = 0;
    for (int i = 1; i <= n; ++i) {
        float sx = 0, sy = 0, fx = 0, fy = 0;
        // Only the start of each edge is taken, since in a closed outline that visits each corner
        // once.
        const qrt95::PlanEnds ends = ArcEnds_FromCentre(LineArc{X1(p, i), Y1(p, i), R(p, i), X2(p, i), Y2(p, i)});
        sx = ends.start.x;
        sy = ends.start.y;
        if (const auto foot = Point_FootOnElement({sx, sy}, LineArc{L.x1, L.y1, 0, L.x2, L.y2})) {
            fx = foot->x;
            fy = foot->y;
        }
        // Corners can share a foot: a rectangle square to the line has four corners but only two
        // feet.
        const bool listed = Point_InList({fx, fy}, count, xs, ys);
        if (listed == 0) {
            ++count;
            xs(count) = fx;
            ys(count) = fy;
        }
    }
    const PlanEnds q = Points_FarthestEachSide({rx, ry}, count, xs, ys);
    a = q.start;
    b = q.end;
    // A point at exactly (0, 0) counts as not found, so a region with corners on one side of ref
    // only is refused.
    const auto unset = [](PlanPoint q) { return q.x == 0 && q.y == 0; };
    return count > 0 && !unset(a) && !unset(b);
}

float lengthM(float ax, float ay, float bx, float by)
{
    float len = 0;
    QString t;
    const auto len2 = Element_Length(LineArc{ax, ay, 0, bx, by});
    len = len2.metres;
    t = len2.text;
    return len;
}

// Number of pitches across a width (m): one fewer when the remainder is too small.
int pitches(float widthM, float pitch, float halfNeed)
{
    // Works in whole mm. A 5 m width at pitch 450 gives 11 pitches and remainder 50; with a half
    // need of 150, more than 25, one pitch is dropped, so 10 remain and each margin grows from 25
    // to 250. A pitch that rounds to 0 or less gives -1, and the callers' loops up to N + 1 then
    // run no turn.
    const long wmm = vb::CLng(double(widthM) * 1000), pr = vb::CLng(pitch);
    if (pr <= 0)
        return -1;
    long N = wmm / pr;
    const long r = wmm % pr;
    if (halfNeed > double(r) / 2)
        --N;
    return int(N);
}

// Moves the line parallel to itself so that its middle comes to (tx, ty).
Line moved(const Line& L, float tx, float ty)
{
    const float mx = (L.x1 + L.x2) / 2, my = (L.y1 + L.y2) / 2;
    Line o;
    const auto moved2 = Seg_Move({L.x1, L.y1}, {L.x2, L.y2}, {mx, my}, {tx, ty});
    o.x1 = moved2.start.x;
    o.y1 = moved2.start.y;
    o.x2 = moved2.end.x;
    o.y2 = moved2.end.y;
    return o;
}

Line shifted(const Line& L, float dx, float dy) { return {L.x1 + dx, L.y1 + dy, L.x2 + dx, L.y2 + dy}; }

// Takes 100 mm off through a negative extension, keeping voids clear of the outline. On failure
// the line is all zeros and has no length.
Line shortened(const PlanSegment& s)
{
    LineArc o{};
    if (const auto extended = Element_Extend(LineArc{s.start.x, s.start.y, 0, s.end.x, s.end.y}, -100))
        o = *extended;
    return {o.x1, o.y1, o.x2, o.y2};
}

// Length "3.25" with k 1 and count 6 gives "L1L3.25p1p6".
QString tagged(int k, const QString& length, int count)
{
    const QString n = QString::number(k);
    return QLatin1Char('L') + n + QLatin1Char('L') + length + QLatin1Char('p') + n + QLatin1Char('p') +
           QString::number(count);
}

// The leading number of the ten characters after position at (0-based) plus the tag's length.
QString numberText(const QString& name, int at, int tagLength)
{
    return vb::NumText(qrt95::Stored_Number(name.mid(at + tagLength, 10)));
}

} // namespace

VoidParams Slab_VoidParams(const QString& name)
{
    // At most one of volume and diameter is set, "+" winning over "-", so a layout is never both
    // types. Without "*" the angle is the number that starts the name.
    VoidParams v;
    if (name.contains(QLatin1Char('+')))
        v.volume = numberAfter(name, QLatin1Char('+'));
    else if (name.contains(QLatin1Char('-')))
        v.diameter = numberAfter(name, QLatin1Char('-'));
    v.pitch = numberAfter(name, QLatin1Char('@'));
    v.angle = name.contains(QLatin1Char('*')) ? numberAfter(name, QLatin1Char('*')) : float(qrt95::Stored_Number(name.left(10)));
    return v;
}

VoidLayout Slab_VoidLayout(int16_t p, const QString& name, float rx, float ry, int16_t n, const OutlineArray& X1,
                           const OutlineArray& Y1, const OutlineArray& R, const OutlineArray& X2,
                           const OutlineArray& Y2)
{
    VoidLayout out;
    const VoidParams v = Slab_VoidParams(name);
    const float D = v.diameter, P = v.pitch;
    // The cross direction is kept below a full turn: 300 gives 390, then 30.
    double crossAngle = double(v.angle) + 90;
    if (crossAngle >= 360)
        crossAngle -= 360;
    const Line LA = directionLine(rx, ry, v.angle), LB = directionLine(rx, ry, crossAngle);

    QStringList lengths;
    QVector<int> counts;
    double total = 0;
    std::vector<Line> kept;   // first-direction pieces of the cushion type
    PlanPoint Pa, Pb;
    if (farthestEachSide(LB, rx, ry, p, n, X1, Y1, R, X2, Y2, Pa, Pb)) {
        const float W = lengthM(Pa.x, Pa.y, Pb.x, Pb.y);
        // Half a tube, or half a pitch for bodies, must fit between the outermost line and the
        // region's extent.
        const float need = v.pipe() ? D / 2 : (v.cushion() ? P / 2 : 0);
        const int N = pitches(W, P, need);
        float ox = 0, oy = 0, px = 0, py = 0, hx = 0, hy = 0;
        // N pitches carry N + 1 lines; what is left of the width is halved, which centres the
        // group between Pa and Pb.
        const auto v2 = Unit_Vector(Pa, Pb, (W * 1000 - P * float(N)) / 2);
        ox = v2.x;
        oy = v2.y;
        const auto v3 = Unit_Vector(Pa, Pb, P);
        px = v3.x;
        py = v3.y;
        const auto v4 = Unit_Vector(Pa, Pb, D / 2);
        hx = v4.x;
        hy = v4.y;
        const Line F = moved(LA, Pa.x + ox, Pa.y + oy);
        for (int k = 1; k <= N + 1; ++k) {
            const Line Fk = shifted(F, float(k - 1) * px, float(k - 1) * py);
            // A concave outline can cut one line into several pieces, and each is treated as a
            // void line of its own.
            for (const PlanSegment& piece : Line_ClipToRegion(0, 0, Fk.x1, Fk.y1, Fk.x2, Fk.y2, p, n, X1, Y1, R, X2, Y2)) {
                const Line S = shortened(piece);
                const float Ls = lengthM(S.x1, S.y1, S.x2, S.y2);
                if (v.pipe()) {
                    // A tube must be longer than its diameter; Ls is in metres and D in mm.
                    if (!(Ls > D / 1000))
                        continue;
                    QString text;
                    const auto len3 = Element_Length(LineArc{S.x1, S.y1, 0, S.x2, S.y2});
                    text = len3.text;
                    // Tallied by the written length, so pieces whose texts agree count as one
                    // length.
                    Name_Tally_Add(text, lengths, counts);
                    total += Ls;
                    auto line = [&](float ax, float ay, float bx, float by) {
                        out.shapes.push_back({2, LineArc{ax, ay, 0, bx, by}});
                    };
                    // The half-diameter vector points across the tube, giving its two sides and
                    // then its two ends.
                    line(S.x1 + hx, S.y1 + hy, S.x2 + hx, S.y2 + hy);
                    line(S.x1 - hx, S.y1 - hy, S.x2 - hx, S.y2 - hy);
                    line(S.x1 + hx, S.y1 + hy, S.x1 - hx, S.y1 - hy);
                    line(S.x2 + hx, S.y2 + hy, S.x2 - hx, S.y2 - hy);
                } else if (v.cushion() && Ls > P / 1000) {
                    kept.push_back(S);
                }
            }
        }
    }
    if (D > 0) {
        // The summary has tags for three lengths only. With more, or with none, it holds just the
        // total in metres and no count.
        if (lengths.size() >= 1 && lengths.size() <= 3) {
            for (int k = 0; k < lengths.size(); ++k)
                out.summary += tagged(k + 1, lengths[k], counts[k]);
        } else {
            out.summary = QStringLiteral("L1L") + vb::NumText(float(total));
        }
        return out;
    }
    // Reached without a diameter. A name that gives no volume either has no kept pieces and ends
    // with a count of 0.
    int bodies = 0;
    PlanPoint Qa, Qb;
    if (farthestEachSide(LA, rx, ry, p, n, X1, Y1, R, X2, Y2, Qa, Qb)) {
        const float W2 = lengthM(Qa.x, Qa.y, Qb.x, Qb.y);
        const int N2 = pitches(W2, P, P / 2);
        float ox = 0, oy = 0, px = 0, py = 0;
        const auto v5 = Unit_Vector(Qa, Qb, (W2 * 1000 - P * float(N2)) / 2);
        ox = v5.x;
        oy = v5.y;
        const auto v6 = Unit_Vector(Qa, Qb, P);
        px = v6.x;
        py = v6.y;
        // The second set of lines runs across the first and is stepped along the void direction
        // from Qa, centred in the same way.
        const Line G = moved(LB, Qa.x + ox, Qa.y + oy);
        for (int k = 1; k <= N2 + 1; ++k) {
            const Line Gk = shifted(G, float(k - 1) * px, float(k - 1) * py);
            for (const PlanSegment& piece : Line_ClipToRegion(0, 0, Gk.x1, Gk.y1, Gk.x2, Gk.y2, p, n, X1, Y1, R, X2, Y2)) {
                const Line S = shortened(piece);
                for (const Line& f : kept) {
                    int16_t count = 0;
                    float x = 0, y = 0;
                    const auto cross = Element_Intersect({0, 0}, 1, LineArc{S.x1, S.y1, 0, S.x2, S.y2},
                                                         LineArc{f.x1, f.y1, 0, f.x2, f.y2});
                    count = cross.count;
                    x = cross.at.x;
                    y = cross.at.y;
                    if (count > 0) {
                        ++bodies;
                        // The radius leaves 100 mm between neighbours: pitch 450 gives radius 175,
                        // so two circles take 350 of it.
                        out.shapes.push_back({3, LineArc{x, y, P / 2 - 50, 0, 360}});
                    }
                }
            }
        }
    }
    out.summary = QStringLiteral("ヵ所") + QString::number(bodies);
    return out;
}

VoidSummary Slab_VoidSummary_Read(const QString& name)
{
    VoidSummary s;
    struct Tag {
        const char16_t* text;
        int which;
    };
    static const Tag tags[] = {{u"ヵ所", 0}, {u"L1L", 1}, {u"p1p", 2}, {u"L2L", 3},
                               {u"p2p", 4}, {u"L3L", 5}, {u"p3p", 6}};
    // Every position is tried against every tag, so a tag found again further on overwrites the
    // earlier value.
    for (int at = 9; at < name.size(); ++at) {
        for (const Tag& t : tags) {
            const QString tag = QString::fromUtf16(t.text);
            if (name.mid(at, tag.size()) != tag)
                continue;
            const double value = qrt95::Stored_Number(name.mid(at + tag.size(), 10));
            switch (t.which) {
            case 0:
                s.bodies = true;
                s.value = float(value);
                break;
            case 1:
                s.value = float(value);
                break;
            case 2:
                // Counts are kept as text because the labels append them unchanged.
                s.count1 = numberText(name, at, int(tag.size()));
                break;
            case 3:
                s.length2 = float(value);
                break;
            case 4:
                s.count2 = numberText(name, at, int(tag.size()));
                break;
            case 5:
                s.length3 = float(value);
                break;
            default:
                s.count3 = numberText(name, at, int(tag.size()));
                break;
            }
        }
    }
    return s;
}

std::vector<VoidLabel> Slab_VoidLabels(const VoidSummary& s)
{
    std::vector<VoidLabel> out;
    const QString two = QStringLiteral("####0.00");
    const QString times = QStringLiteral("m×");
    if (s.bodies) {
        // Bodies show their count alone; a count of 0 gives no label.
        if (s.value > 0)
            out.push_back({vb::Format(s.value, QStringLiteral("####0")) + QStringLiteral("個"), 1});
        return out;
    }
    // A length without a count is the total, so 24.6 gives "24.60m", while 3.25 with count 6 gives
    // "3.25m×6".
    if (s.value > 0)
        out.push_back({vb::Format(s.value, two) + (qrt95::Stored_Number(s.count1) > 0 ? times + s.count1 : QStringLiteral("m")), 1});
    // The second and third labels need both a length and a count, and keep their own step even if
    // an earlier label is left out.
    if (s.length2 > 0 && qrt95::Stored_Number(s.count2) > 0)
        out.push_back({vb::Format(s.length2, two) + times + s.count2, 2});
    if (s.length3 > 0 && qrt95::Stored_Number(s.count3) > 0)
        out.push_back({vb::Format(s.length3, two) + times + s.count3, 3});
    return out;
}

} // namespace qrt95
