/*
 * Turns clicks and typed values into the two lines and few numbers that a stair or arch region
 * carries. For stairs, picked outline edges become an entry and a top line, which can be split
 * from one edge, stretched to the surrounding obstacles and classified by their position; for
 * arches one click gives both lines. The accept functions test typed values, and the store
 * functions write into the region without testing again, so callers must test first.
 */
#include "plan/area/model/area_attrs.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"

#include <cmath>

namespace plan::area {

namespace {

using qrt95::PlanPointD;

PlanPointD mid(const LineArc& e) { return {(double(e.x1) + e.x2) / 2, (double(e.y1) + e.y2) / 2}; }

LineArc seg(double x1, double y1, double x2, double y2)
{
    return LineArc{float(x1), float(y1), 0, float(x2), float(y2)};
}

} // namespace

std::optional<LineArc> Outline_PickStraight(const AreaRec& area, float x, float y)
{
    for (const LineArc& e : area.AreaHen) {
        if (e.R != 0)
            continue;
        const bool flag = qrt95::Element_Pick_Check({x, y}, e);
        if (flag)
            return e;
    }
    return std::nullopt;
}

StairKind Stair_Classify(const StairLines& s)
{
    const LineArc& a = s.entry;
    const LineArc& b = s.top;
    int16_t count = 0;
    const auto cross = qrt95::Element_Intersect({double(a.x1), double(a.y1)}, 0,
                                                qrt95::LineArc{a.x1, a.y1, 0, a.x2, a.y2},
                                                qrt95::LineArc{b.x1, b.y1, 0, b.x2, b.y2});
    count = cross.count;
    if (count > 0)
        return StairKind::LTurn;
    // Reached only when the carriers do not cross. Entry (0,0)-(1000,0) with top
    // (1200,100)-(2200,100) has its midpoint at (500,0) and the foot at (500,100): 100 away and
    // off the top line, so a U-turn. With the top at (0,300)-(1000,300) the foot lies on it, so
    // the stairs are straight although 300 is under 400.
    const PlanPointD m = mid(a);
    float fx = 0, fy = 0;
    if (const auto foot = qrt95::Point_FootOnElement({float(m.x), float(m.y)},
                                                     qrt95::LineArc{b.x1, b.y1, 0, b.x2, b.y2})) {
        fx = foot->x;
        fy = foot->y;
    }
    const double d = std::hypot(m.x - fx, m.y - fy);
    const bool onTop = qrt95::Point_OnElement_Check({fx, fy}, qrt95::LineArc{b.x1, b.y1, 0, b.x2, b.y2});
    return d > 400 || onTop ? StairKind::Straight : StairKind::UTurn;
}

bool StairLines_SameEdge(const LineArc& a, const LineArc& b)
{
    // Ends are compared in order, so the same edge run the other way does not match.
    return std::trunc(a.x1 - b.x1) == 0 && std::trunc(a.y1 - b.y1) == 0 && std::trunc(a.x2 - b.x2) == 0
           && std::trunc(a.y2 - b.y2) == 0;
}

StairLines StairLines_FromOneEdge(const LineArc& edge, float footX, float footY)
{
    const PlanPointD c = mid(edge);
    const LineArc first = seg(edge.x1, edge.y1, c.x, c.y);
    const LineArc second = seg(c.x, c.y, edge.x2, edge.y2);
    // Both halves keep the edge's direction. For (0,0)-(2000,0) and a foot at (1500,0), the entry
    // is (1000,0)-(2000,0) and the top (0,0)-(1000,0).
    const bool onFirst =
        qrt95::Point_OnElement_Check({footX, footY}, qrt95::LineArc{first.x1, first.y1, 0, first.x2, first.y2});
    return onFirst ? StairLines{first, second} : StairLines{second, first};
}

LineArc StairLine_Stretch(const LineArc& line, const std::vector<LineArc>& obstacles)
{
    const PlanPointD m = mid(line);
    float l1x = 0, l1y = 0, l2x = 0, l2y = 0;
    const auto longLine = qrt95::Seg_ToLongLine({line.x1, line.y1}, {line.x2, line.y2});
    l1x = longLine.start.x;
    l1y = longLine.start.y;
    l2x = longLine.end.x;
    l2y = longLine.end.y;
    const double len = std::hypot(double(line.x2) - line.x1, double(line.y2) - line.y1);
    // A line of no length has no direction, and the next step would divide by zero.
    if (len == 0)
        return line;
    const double ux = (double(line.x2) - line.x1) / len, uy = (double(line.y2) - line.y1) / len;

    std::vector<PlanPointD> points;   // the stretch point list
    auto add = [&](double x, double y) {
        if (points.size() >= 128 || std::trunc(x) == 0 || std::trunc(y) == 0)
            return;
        for (const PlanPointD& p : points)
            if (std::trunc(p.x - x) == 0 && std::trunc(p.y - y) == 0)
                return;
        points.push_back({x, y});
    };
    for (const LineArc& o : obstacles) {
        int16_t count = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const auto crossings = qrt95::Element_Intersect_D(1, qrt95::LineArc{l1x, l1y, 0, l2x, l2y}, o);
        count = crossings.count;
        x1 = crossings.first.x;
        y1 = crossings.first.y;
        x2 = crossings.second.x;
        y2 = crossings.second.y;
        if (count >= 1)
            add(x1, y1);
        if (count >= 2)
            add(x2, y2);
    }
    // nearest listed point on each side of the midpoint; a side without one keeps the line's end
    double back = -len / 2, ahead = len / 2;
    // The flags let the first crossing on a side replace the line's own end even when it lies
    // farther out; comparing distances alone could only shorten the line. For
    // (1000,500)-(2000,500) with crossings at x = 800, 600 and 1800, t is -700, -900 and 300, so
    // the result runs from 800 to 1800.
    bool haveBack = false, haveAhead = false;
    for (const PlanPointD& p : points) {
        const double t = (p.x - m.x) * ux + (p.y - m.y) * uy;
        if (t < 0 && (!haveBack || t > back))
            back = t, haveBack = true;
        if (t > 0 && (!haveAhead || t < ahead))
            ahead = t, haveAhead = true;
    }
    return seg(m.x + ux * back, m.y + uy * back, m.x + ux * ahead, m.y + uy * ahead);
}

std::optional<int16_t> StairDanSu_Accept(double v)
{
    // The range is tested before rounding: 1.9 is refused although it would round to 2, while 2.5
    // gives 2 and 3.5 gives 4.
    if (v < 2 || v > 49)
        return std::nullopt;
    return int16_t(std::nearbyint(v));   // halves to the even integer
}

bool StairTakasa_Accept(double v) { return v >= 150 && v <= 20000; }

bool StairName_Accept(const QString& name)
{
    // Guards the at(1) below, which needs a second character.
    if (name.size() < 2)
        return false;
    const QChar c = name.at(1);
    const bool form = (c >= QLatin1Char('1') && c <= QLatin1Char('9')) || c == QLatin1Char('D') || c == QLatin1Char('d');
    return form && qrt95::StairName_IsWritable(name);
}

void Stair_Store(AreaRec& area, const StairLines& s, int16_t steps, float rise, const QString& name)
{
    area.AreaName = name;
    area.Height = rise;
    area.Gradient = 0;
    area.Spacing = float(steps);
    area.setLine1(s.entry.x1, s.entry.y1, s.entry.x2, s.entry.y2);
    area.setLine2(s.top.x1, s.top.y1, s.top.x2, s.top.y2);
}

namespace {

// The crown from the midpoint of edge `span` along the probe direction, ending on the first other
// edge crossed in outline order.
std::optional<PlanPointD> crownEnd(const AreaRec& area, size_t span, const PlanPointD& m, double angleDeg)
{
    // The probe leaves the edge at a right angle and is 75000 long, so an edge farther off is not
    // found. For the edge (0,0)-(4000,0) the angle passed is 0 and the probe runs from (2000,0) to
    // (2000,75000).
    const double a = (angleDeg + 90) * 0.01745329277777778;
    const LineArc probe = seg(m.x, m.y, m.x + 75000 * std::cos(a), m.y + 75000 * std::sin(a));
    for (size_t j = 0; j < area.AreaHen.size(); ++j) {
        // The probe starts on this edge and would otherwise meet it at once.
        if (j == span)
            continue;
        const LineArc& e = area.AreaHen[j];
        int16_t count = 0;
        double x = 0, y = 0;
        const auto cross2 = qrt95::Element_Intersect({m.x, m.y}, 1,
                                                     qrt95::LineArc{probe.x1, probe.y1, 0, probe.x2, probe.y2}, e);
        count = cross2.count;
        x = cross2.at.x;
        y = cross2.at.y;
        if (count > 0)
            return PlanPointD{x, y};
    }
    return std::nullopt;
}

} // namespace

std::optional<ArchLines> Arch_Pick(const AreaRec& area, float x, float y)
{
    for (size_t i = 0; i < area.AreaHen.size(); ++i) {
        const LineArc& e = area.AreaHen[i];
        if (e.R != 0)
            continue;
        const bool flag = qrt95::Element_Pick_Check({x, y}, e);
        if (!flag)
            continue;
        const PlanPointD m = mid(e);
        const double along = std::atan2(double(e.y2) - e.y1, double(e.x2) - e.x1) / 0.01745329277777778;
        std::optional<PlanPointD> end = crownEnd(area, i, m, along);
        if (!end)
            end = crownEnd(area, i, m, along + 180);
        // A picked edge without a crown on either side is passed over, and later edges under the
        // click still get their turn.
        if (!end)
            continue;
        ArchLines a;
        a.span = e;
        a.crownX1 = float(m.x);
        a.crownY1 = float(m.y);
        a.crownX2 = float(end->x);
        a.crownY2 = float(end->y);
        // No circle with a radius under half the chord can pass through both its ends; for a span
        // of 4000 the limit is 2000.
        a.minRadius = float(std::hypot(m.x - e.x1, m.y - e.y1));
        return a;
    }
    return std::nullopt;
}

QString ArchRadius_Prompt(float minRadius)
{
    // Rounded up for display only: a limit of 1234.3 shows 1235, while ArchRadius_Accept compares
    // with the unrounded limit and takes 1234.5.
    return QStringLiteral("このアーチの半径を入力。(") + vb::Str(std::ceil(double(minRadius))) + QStringLiteral(" )以上");
}

bool ArchRadius_Accept(float v, float minRadius) { return v >= minRadius; }

void Arch_Store(AreaRec& area, const ArchLines& a, float radius)
{
    area.AreaName = QStringLiteral("0");
    area.Height = radius;
    area.Gradient = 0;
    area.Spacing = 0;
    area.setLine1(a.span.x1, a.span.y1, a.span.x2, a.span.y2);
    area.setLine2(a.crownX1, a.crownY1, a.crownX2, a.crownY2);
}

} // namespace plan::area
