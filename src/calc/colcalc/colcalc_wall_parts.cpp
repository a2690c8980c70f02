/*
 * Builds the concrete, formwork and sub-bar texts of one wall-column part. WallPart_ConcForm
 * collects the column edges lying on the part, adds up their lengths as the perimeter, and turns
 * their end points into a corner polygon from which the area formula is made. That polygon is only
 * an attempt at the part's shape, so partArea checks it against the drawn outline and falls back
 * to the drawn area when they disagree. Formulas that are missing or too wide are replaced by a
 * label with the value, and the label text later decides whether brackets are written.
 */
#include "calc/colcalc/colcalc_wall_parts.h"
#include "calc/family/calc_fields.h"
#include "platform/core/palette.h"

#include "platform/core/vb_runtime.h"
#include "platform/core/vbarray.h"
#include "shared/model/calcgeom/area_formula.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/formula/sheet_text.h"

#include <cmath>

namespace calc {

using namespace qrt95;

namespace {

using vb::palette::kYellow;

// A whole count as Str$ writes it, with its sign place.
QString wholeText(double v) { return vb::Str(int(v)); }
// Widest formula kept, in bytes. "0.25+0.60+0.25+0.60" has 19 and stays; a fifth length makes it
// 24, and the value is written after its label instead.
constexpr int kWallTextWidth = 20;

// A corner point and its direction from the part's inner point (degrees).
struct CornerAt {
    PlanPoint at;
    // Stays 0 until all points are collected and the part's inner point is known.
    double angle = 0;
};

// Brings the direction into the range from 0 up to 360, so that -90 becomes 270 and the angles can
// be sorted.
double degrees(double dx, double dy)
{
    double a = Vec_Atn2(dx, dy);
    a /= kDegToRad;
    if (a < 0)
        a += 360;
    return a;
}

bool samePoint(const CornerAt& c, float x, float y)
{
    return std::trunc(std::fabs(double(c.at.x) - x)) == 0 && std::trunc(std::fabs(double(c.at.y) - y)) == 0;
}

void addEdgeEnds(const LineArc& e, QVector<CornerAt>& points)
{
    // Both ends are compared only with the points of earlier edges, not with each other.
    const int before = int(points.size());
    auto isNew = [&](float x, float y) {
        for (int i = 0; i < before; ++i)
            if (samePoint(points.at(i), x, y))
                return false;
        return true;
    };
    const bool startNew = isNew(e.x1, e.y1);
    const bool endNew = isNew(e.x2, e.y2);
    if (startNew)
        points.append({{e.x1, e.y1}, 0});
    if (endNew)
        points.append({{e.x2, e.y2}, 0});
}

// Corners of the sorted points: a point whose neighbours lie straight ahead and behind
// (to within a degree) is passed through.
WallOutline cornerPolygon(const QVector<CornerAt>& pts)
{
    // Fewer than three points leave no corner at all, since the next and previous neighbours are
    // then the same point.
    const int n = int(pts.size());
    QVector<PlanPoint> kept;
    for (int i = 0; i < n; ++i) {
        const PlanPoint& p = pts.at(i).at;
        const PlanPoint& next = pts.at((i + 1) % n).at;
        const PlanPoint& prev = pts.at((i + n - 1) % n).at;
        const double a1 = degrees(double(next.x) - p.x, double(next.y) - p.y);
        const double a2 = degrees(double(prev.x) - p.x, double(prev.y) - p.y);
        const double diff = std::fabs(a2 - a1);
        // Directions of 0 and 180.4 degrees differ by nearly a half turn, so the point is dropped;
        // 0 and 90 make a corner. A difference below 1 means both neighbours lie the same way,
        // which is no corner either.
        if (std::trunc(diff) == 0 || std::trunc(diff - 180) == 0)
            continue;
        kept.append(p);
    }
    WallOutline corners;
    for (int i = 0; i < kept.size(); ++i) {
        const PlanPoint& a = kept.at(i);
        // The index wraps round, so the last corner is joined to the first and the polygon closes.
        // All its edges are straight, even where the part has arcs.
        const PlanPoint& b = kept.at((i + 1) % kept.size());
        corners.append(LineArc{a.x, a.y, 0, b.x, b.y});
    }
    return corners;
}

// Copies the edges into the 1-based arrays that Area_Formula reads. The text can come back empty,
// which the caller has to handle.
void areaFormula(const WallOutline& edges, SheetFormula& text, float& area)
{
    const int n = int(edges.size());
    vb::Array1<float> x1(n), y1(n), R(n), x2(n), y2(n);
    for (int k = 1; k <= n; ++k) {
        const LineArc& e = edges.at(k - 1);
        x1(k) = e.x1;
        y1(k) = e.y1;
        R(k) = e.R;
        x2(k) = e.x2;
        y2(k) = e.y2;
    }
    AreaFormula f = Area_Formula(int16_t(n), x1, y1, R, x2, y2);
    text = std::move(f.area);
    area = f.A;
}

// A value after its label ("面積= 0.25"), where the part's formula is none or too wide.
template <size_t N>
SheetFormula valueLabel(const char16_t (&label)[N], float v)
{
    return label + SheetFormula::Counted(v, &Fmt2dec<float>);
}

// The area text and value of the part from its corner polygon, or from its drawn outline
// when the corners do not describe the part.
void partArea(const WallOutline& corners, const WallOutline& part, SheetFormula& text, float& area)
{
    constexpr char16_t label[] = u"面積= ";
    float drawn = WallOutline_Area(part);
    Round_ToUnit(0.01f, drawn);
    float cornerArea = 0;
    if (corners.size() >= 3) {
        vb::Array1<float> xs(int(corners.size())), ys(int(corners.size()));
        for (int k = 1; k <= corners.size(); ++k) {
            xs(k) = corners.at(k - 1).x1;
            ys(k) = corners.at(k - 1).y1;
        }
        cornerArea = Points_Area(int16_t(corners.size()), xs, ys);
        Round_ToUnit(0.01f, cornerArea);
    }
    // Both areas are already rounded to 0.01, so the limit allows one step of difference: 0.36
    // against 0.37 fits, 0.36 against 0.38 does not.
    const bool cornersFit = corners.size() >= 3 && std::fabs(double(cornerArea) - drawn) < 0.015;
    if (!cornersFit) {
        text = valueLabel(label, drawn);
        area = drawn;
        return;
    }
    areaFormula(corners, text, area);
    // With no formula there is no value from it to rely on, so the polygon's own area is taken.
    if (text.isEmpty())
        area = cornerArea;
    if (text.isEmpty() || StrByteWidth(text.text()) > kWallTextWidth)
        text = valueLabel(label, area);
}

} // namespace

// Keeps the name up to its first "+"; a name without one is returned whole.
QString WallColumn_DisplayName(const QString& name)
{
    const int plus = int(name.indexOf(QLatin1Char('+')));
    return plus < 0 ? name : name.left(plus);
}

// Looks at the middle of the first edge. If it lies on no edge of the column, as where the part
// adjoins another, that edge goes to the back, so A, B, C, D becomes B, C, D, A. This is done
// once, without testing the new first edge, and the polygon stays closed.
void Corners_StartOnOutline(WallOutline& list, const WallOutline& columnOutline)
{
    if (list.size() < 2)
        return;
    const LineArc& first = list.first();
    float mx = 0, my = 0;
    const auto mid2 = Element_MidPoint(first);
    mx = mid2.x;
    my = mid2.y;
    for (const LineArc& e : columnOutline)
        if (WallOutline_PointOn(e, mx, my))
            return;
    list.append(list.takeFirst());
}

WallPartConcForm WallPart_ConcForm(const WallOutline& columnOutline, const WallOutline& part,
                                   const QString& displayName, const WallPartHeights& heights, CalcMarks& marks)
{
    WallPartConcForm out;
    QVector<CornerAt> points;
    SheetFormula joined;   // the lengths joined by "+"
    double sum = 0;        // their sum as written
    for (const LineArc& e : columnOutline) {
        for (const LineArc& p : part) {
            marks.shape(p.R > 0 ? kMarkArc : kMarkLine, p, kMarkWhite);
            // A column edge counts only when both its ends lie on the same edge of the part. Sides
            // where the part meets another part are therefore left out of the perimeter.
            if (!WallOutline_PointOn(p, e.x1, e.y1) || !WallOutline_PointOn(p, e.x2, e.y2))
                continue;
            marks.shape(kMarkLine, e, kYellow);
            float d = Dist({e.x1, e.y1}, {e.x2, e.y2});
            float length = d / 1000;
            Round_ToUnit(0.01f, length);
            const SheetFormula measured = SheetFormula::Counted(length, &Fmt2dec<float>);
            joined = joined.isEmpty() ? measured : joined + QLatin1Char('+') + measured;
            // Adds the written, rounded lengths so that the value agrees with the formula: two
            // edges of 604 mm give 0.60+0.60 = 1.20, not 1.21.
            sum += LeadNum(measured.text());
            addEdgeEnds(e, points);
        }
    }

    float ix = 0, iy = 0;
    WallOutline_InnerPoint(part, ix, iy);
    for (CornerAt& p : points)
        p.angle = degrees(double(p.at.x) - ix, double(p.at.y) - iy);
    // Sorts the points by angle around the inner point, because cornerPolygon takes list
    // neighbours as neighbours on the outline. Where this order does not follow the part's real
    // shape, the area check in partArea is there to notice it.
    for (int i = 0; i + 1 < points.size(); ++i)
        for (int m = i + 1; m < points.size(); ++m)
            if (points.at(m).angle < points.at(i).angle)
                std::swap(points[i], points[m]);

    out.corners = points.isEmpty() ? WallOutline() : cornerPolygon(points);
    Corners_StartOnOutline(out.corners, columnOutline);
    partArea(out.corners, part, out.areaText, out.area);

    out.perimeter = float(sum);
    out.perimeterText = joined;
    // No matching edge leaves the formula empty, and the label is then written with a perimeter of
    // 0.
    if (out.perimeterText.isEmpty() || StrByteWidth(out.perimeterText.text()) > kWallTextWidth)
        out.perimeterText = valueLabel(u"周長= ", out.perimeter);

    const SheetFormula& h = heights.concreteValueText;
    out.title = QStringLiteral("壁柱･") + displayName + QStringLiteral("(H=") + heights.concreteFormula +
                QLatin1Char(')');
    // A sum needs brackets before it is multiplied, as in "(0.25+0.60)*2.80", while a labelled
    // value is a single number and takes none. The formwork text follows the same rule.
    out.concrete = out.areaText.text().contains(QStringLiteral("面積= "))
                       ? SheetFormula::Joined(out.areaText, QLatin1Char('*'), h)
                       : SheetFormula::Joined(QLatin1Char('('), out.areaText, ")*", h);
    out.formwork = out.perimeterText.text().contains(QStringLiteral("周長= "))
                       ? SheetFormula::Joined(out.perimeterText, QLatin1Char('*'), h)
                       : SheetFormula::Joined(QLatin1Char('('), out.perimeterText, ")*", h);
    return out;
}

// "13+10" fills both sizes; an empty second is how callers recognise a single size.
void WallDia_Split(const QString& text, QString& first, QString& second)
{
    const BarDias b = BarDias_Read(text, BarDiaField::Pair);
    first = b.row(0);
    second = b.row(1);
}

void WallPart_SubBar_Rows(const QString& subCount, const QString& subDia, int floor, int floorCount,
                          const SheetDimension& L2, const SheetFormula& height, ClmBarRowList& rows)
{
    QString first, second;
    WallDia_Split(subDia, first, second);
    ClmBarRow r;
    r.title = Str_PadLeftBytes(QStringLiteral("副筋"));
    r.dia = first;
    r.joint = QStringLiteral("1");
    // The L2 anchorage is added on the first and the top floor only; floors between them take the
    // plain height.
    r.length = floor == 1 || floor == floorCount ? SheetFormula::Joined(L2, "d+", height) : height;
    if (second.isEmpty()) {
        r.count = CalcField_CountAsEntered(subCount);
        rows.append(r);
        return;
    }
    // With two sizes the entered count is shared out between them, one row for each. The second
    // row copies length and joint from the first and leaves its title blank.
    const AlternateCounts n = Alternate_Counts(subCount);
    r.count = SheetCount::Counted(n.first, &wholeText);
    rows.append(r);
    ClmBarRow s = r;
    s.title.clear();
    s.dia = second;
    s.count = SheetCount::Counted(n.second, &vb::Str);
    rows.append(s);
}

} // namespace calc
