/*
 * Fills outlines of straight and arc elements with horizontal strokes, on the canvas and on paper.
 * Polygon_Hatch_Strokes finds where scan lines cross the elements and joins the crossings in
 * pairs. Polygon_Hatch_Draw keeps the strokes of outlines it has met and draws them one by one,
 * while Polygon_Hatch_Print turns their scan lines into broad bands clipped to the loops from
 * Outline_Loops, or prints the plain strokes if there are no loops. The arrays are read at polygon
 * p, elements 1 to count.
 */
#include "shared/ui/canvas/canvas_hatch.h"

#include "platform/ui/screen.h"
#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/state/plan_view_state.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPolygonF>
#include <algorithm>
#include <map>
#include <vector>
#include <cmath>
#include <limits>

namespace qrt95 {

namespace {

// Scan lines start this far outside the outline's box, so the distance from their left end orders
// the crossings from left to right.
constexpr double kMargin = 100;
constexpr double kLastOffset = 150000;
constexpr int kCrossMax = 128;
constexpr qint64 kEventsEveryMs = 50;

} // namespace

QVector<HatchStroke> Polygon_Hatch_Strokes(int16_t p, int16_t count, const vb::Array2<float>& x1,
                                          const vb::Array2<float>& y1, const vb::Array2<float>& R,
                                          const vb::Array2<float>& x2, const vb::Array2<float>& y2, double first,
                                          double step, bool wholeOffsets, bool insideOnly)
{
    QVector<HatchStroke> strokes;
    // The negated test also refuses NaN; with a step of zero the loop below would never reach its
    // end.
    if (count < 1 || !(step > 0) || !std::isfinite(step) || !std::isfinite(first))
        return strokes;
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    const auto bounds = ArcPolygon_Bounds(p, count, x1, y1, R, x2, y2);
    xmin = bounds.minX;
    ymin = bounds.minY;
    xmax = bounds.maxX;
    ymax = bounds.maxY;
    if (!std::isfinite(xmin) || !std::isfinite(ymin) || !std::isfinite(xmax) || !std::isfinite(ymax))
        return strokes;
    const float left = float(xmin - kMargin), right = float(xmax + kMargin), bottom = float(ymin - kMargin);

    bool seenAny = false;
    for (double t = first; t <= kLastOffset; t += step) {
        // Only the offset is rounded, not t, so the rounding doesn't add up: a step of 2.4 from
        // 2.4 gives 2, 5 and 7.
        const float y = float(bottom + (wholeOffsets ? std::nearbyint(t) : t));
        struct Cross { double x, y, key; };
        std::vector<Cross> cross;
        for (int i = 1; i <= count; ++i) {
            const auto crossings = Element_Intersect_D(1, LineArc{left, y, 0, right, y},
                                                       LineArc{x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i)});
            for (int j = 0; j < crossings.count && j < 2; ++j) {
                const auto& at = j == 0 ? crossings.first : crossings.second;
                const double cx = at.x, cy = at.y;
                if (!std::isfinite(cx) || !std::isfinite(cy))
                    continue;
                // A scan line through a corner meets both elements there, and the point must count
                // once or the pairs would shift. Points less than one unit apart in both x and y
                // are taken as the same: on one line, x = 10 and 10.9 merge, 10 and 11 do not.
                const bool repeat = std::any_of(cross.begin(), cross.end(), [&](const Cross& k) {
                    return std::trunc(k.x - cx) == 0 && std::trunc(k.y - cy) == 0;
                });
                if (!repeat && int(cross.size()) < kCrossMax)
                    cross.push_back({cx, cy, std::hypot(cx - left, cy - y)});
            }
        }
        // Empty lines below the outline are passed over; the first empty one after a crossing ends
        // the scan.
        if (cross.empty()) {
            if (seenAny)
                break;
            continue;
        }
        seenAny = true;
        // An odd number can't be paired, for example where the line also touches a tip, so this
        // line gets no stroke.
        if (cross.size() % 2 != 0)
            continue;
        std::stable_sort(cross.begin(), cross.end(), [](const Cross& a, const Cross& b) { return a.key < b.key; });
        // Crossings at x = 0, 40, 60 and 100 give the strokes 0 to 40 and 60 to 100, leaving the
        // notch between them open.
        for (size_t k = 0; k + 1 < cross.size(); k += 2) {
            const HatchStroke s{float(cross[k].x), float(cross[k].y), float(cross[k + 1].x), float(cross[k + 1].y)};
            // The middle of the stroke decides, which drops a pair that spans a part outside the
            // outline.
            if (insideOnly) {
                const bool inside =
                    Point_InPolygon({(s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2}, p, count, x1, y1, R, x2, y2);
                if (inside != 1)
                    continue;
            }
            strokes.push_back(s);
        }
    }
    return strokes;
}

void Polygon_Hatch_Draw(int16_t p, int16_t count, const QString& /*mode*/, int32_t colour,
                        const vb::Array2<float>& x1, const vb::Array2<float>& y1, const vb::Array2<float>& R,
                        const vb::Array2<float>& x2, const vb::Array2<float>& y2)
{
    // The window stays answering through a long run of hatching; once in a while is enough. A held
    // redraw is shown only when it ends, so the events wait for that.
    static QElapsedTimer sinceEvents;
    if (QCoreApplication::instance() && !CanvasPaintHold::holding() &&
        (!sinceEvents.isValid() || sinceEvents.elapsed() >= kEventsEveryMs)) {
        // Events run before the lookup: a handler that hatches again may add to known or clear it,
        // and strokes below refers into it.
        QCoreApplication::processEvents();
        sinceEvents.start();
    }
    const double tppy = vbui::Screen::TwipsPerPixelY();
    // The strokes of an outline hatched before are taken again: a redraw hatches the same outlines.
    static std::map<std::vector<double>, QVector<HatchStroke>> known;
    // The key carries every coordinate, so a changed outline gets new strokes. p is left out, so
    // equal outlines under different numbers share an entry.
    std::vector<double> key{tppy, planView().ZuScale, planView().ViewRitu};
    for (int i = 1; i <= count; ++i)
        for (const vb::Array2<float>* a : {&x1, &y1, &R, &x2, &y2})
            key.push_back((*a)(p, i));
    auto it = known.find(key);
    if (it == known.end()) {
        // Emptying the whole map caps its memory; later calls fill it again.
        if (known.size() >= 8192)
            known.clear();
        // At 15 twips per pixel the scan lines lie 15, 60 and 105 units above the start, and so
        // on.
        it = known.emplace(std::move(key), Polygon_Hatch_Strokes(p, count, x1, y1, R, x2, y2, std::nearbyint(tppy),
                                                                 std::nearbyint(3 * tppy), true, true))
                 .first;
    }
    const QVector<HatchStroke>& strokes = it->second;
    const ShapeTargets on;
    for (const HatchStroke& s : strokes) {
        on.picture->setDrawWidth(1);
        Shape_DrawOn(on, kKindLine, s.x1, s.y1, 0, s.x2, s.y2, colour, 0);
    }
}

// Chains the elements end to end into closed polygons. One coordinate that isn't finite, or one
// chain that doesn't close, empties the whole result, and the printing then does without clipping.
QVector<QPolygonF> Outline_Loops(int16_t p, int16_t count, const vb::Array2<float>& x1, const vb::Array2<float>& y1,
                                 const vb::Array2<float>& R, const vb::Array2<float>& x2, const vb::Array2<float>& y2)
{
    constexpr double kMeet = 1;   // ends this close meet
    constexpr double kDegPerChord = 1;
    std::vector<QPolygonF> pieces;
    for (int i = 1; i <= count; ++i) {
        const double a = x1(p, i), b = y1(p, i), r = R(p, i), c = x2(p, i), d = y2(p, i);
        if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(r) || !std::isfinite(c) || !std::isfinite(d))
            return {};
        QPolygonF piece;
        // A sweep of 90 degrees becomes 90 chords with 91 points; a zero sweep still yields two
        // points.
        if (r > 0) {
            // centre (a, b), from angle c through the sweep d, in degrees
            const int n = std::clamp(int(std::ceil(std::fabs(d) / kDegPerChord)), 1, 3600);
            for (int j = 0; j <= n; ++j) {
                const double t = (c + d * j / n) * kPi / 180;
                piece.append(QPointF(a + r * std::cos(t), b + r * std::sin(t)));
            }
        } else {
            piece << QPointF(a, b) << QPointF(c, d);
        }
        pieces.push_back(piece);
    }
    auto meet = [](QPointF u, QPointF v) { return std::fabs(u.x() - v.x()) <= kMeet && std::fabs(u.y() - v.y()) <= kMeet; };
    std::vector<bool> used(pieces.size(), false);
    QVector<QPolygonF> loops;
    for (size_t s = 0; s < pieces.size(); ++s) {
        if (used[s])
            continue;
        used[s] = true;
        QPolygonF loop = pieces[s];
        // A short line whose ends already meet has only two points, so the search goes on for a
        // piece to add.
        while (!meet(loop.back(), loop.front()) || loop.size() < 3) {
            bool found = false;
            for (size_t k = 0; k < pieces.size() && !found; ++k) {
                if (used[k])
                    continue;
                const QPolygonF& q = pieces[k];
                // The joining point is already in the loop, so a piece is added from its next
                // point on; one that fits by its far end is added backwards.
                if (meet(q.front(), loop.back())) {
                    for (qsizetype j = 1; j < q.size(); ++j)
                        loop.append(q[j]);
                    found = true;
                } else if (meet(q.back(), loop.back())) {
                    for (qsizetype j = q.size() - 2; j >= 0; --j)
                        loop.append(q[j]);
                    found = true;
                }
                if (found)
                    used[k] = true;
            }
            if (!found) {
                if (!meet(loop.back(), loop.front()))
                    return {};
                break;
            }
        }
        if (loop.size() >= 3)
            loops.append(loop);
    }
    return loops;
}

void Polygon_Hatch_Print(int16_t p, int16_t count, const QString& /*mode*/, int32_t colour,
                         const vb::Array2<float>& x1, const vb::Array2<float>& y1, const vb::Array2<float>& R,
                         const vb::Array2<float>& x2, const vb::Array2<float>& y2)
{
    const double twips = Canvas_PrtTwipsX();
    // On a page scaled as Frame_Print does it, ZuScale cancels out and the spacing on paper stays
    // the same: 2.4 twips give 19.2 units at 150 and 38.4 at 300, both 0.128 mm.
    const double step = twips * 8 * planView().ZuScale / 150;
    const QVector<HatchStroke> strokes = Polygon_Hatch_Strokes(p, count, x1, y1, R, x2, y2, twips, step, false,
                                                               false);
    vbui::Surface& pr = Canvas_Printer();
    const QVector<QPolygonF> loops = strokes.isEmpty() ? QVector<QPolygonF>{} : Outline_Loops(p, count, x1, y1, R, x2, y2);
    if (loops.isEmpty()) {
        for (const HatchStroke& s : strokes) {
            pr.setDrawWidth(1);
            pr.Line(s.x1, s.y1, s.x2, s.y2, colour);
        }
        return;
    }
    // One-pixel strokes a step apart leave the paper white between them: each scan line that has
    // strokes prints as a stroke as wide as two steps and a pixel, across the outline's box, cut to
    // the outline, so that the strokes join into one solid fill.
    const auto box = ArcPolygon_Bounds(p, count, x1, y1, R, x2, y2);
    const double left = box.minX - kMargin, right = box.maxX + kMargin;
    const double unit = std::fabs(pr.ScaleY(1, vbui::vbPixels));
    // With a step of 20 and 6 units per pixel, 40 / 6 rounds up to 7 and the stroke is 8 pixels
    // wide.
    const int width = unit > 0 ? int(std::clamp(std::ceil(2 * step / unit) + 1, 1.0, 1000.0)) : 1;
    struct ClipTo {
        vbui::Surface& s;
        // The destructor lifts the clip on every way out, also when a Line throws; otherwise later
        // printing would be cut to this outline.
        ~ClipTo()
        {
            s.setClipLoops({});
            s.setDrawWidth(1);
        }
    } clip{pr};
    pr.setClipLoops(loops);
    pr.setDrawWidth(width);
    // NaN equals nothing, so the first stroke is never skipped. Strokes of one scan line follow
    // each other, so comparing with the last y is enough.
    float last = std::numeric_limits<float>::quiet_NaN();
    for (const HatchStroke& s : strokes) {
        if (s.y1 == last)
            continue;
        last = s.y1;
        pr.Line(left, s.y1, right, s.y1, colour);
    }
}

} // namespace qrt95
