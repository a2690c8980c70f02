#include "calc/staircalc/stair_geometry.h"

#include "calc/family/calc_fields.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/elements/region_symbols.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_nearest.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"

#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

constexpr double kRayLength = 50000;
constexpr double kPi = 3.1415927;

// The number after a marker of the layer code; the whole code when the marker is missing.
QString layerAfter(const QString& code, const QString& marker)
{
    const qsizetype at = code.indexOf(marker);
    return PlainText(Field_Value(at < 0 ? QStringView(code) : QStringView(code).mid(at + marker.size())));
}

LineArc lineOf(float x1, float y1, float x2, float y2) { return LineArc{x1, y1, 0, x2, y2}; }

PlanSegment segOf(const LineArc& e) { return {{e.x1, e.y1}, {e.x2, e.y2}}; }

PlanPoint midOf(const LineArc& e) { return {float((double(e.x1) + e.x2) / 2), float((double(e.y1) + e.y2) / 2)}; }

double lengthOf(const LineArc& e) { return std::hypot(double(e.x2) - e.x1, double(e.y2) - e.y1); }

// The crossings of a radial line with the stair's outline: edges crossed once, each point once.
// A crossing on a plan axis (x or y 0) is a crossing like any other: a stair drawn at the origin
// measures as it does anywhere else.
QVector<PlanPoint> radialCrossings(const StairFloor& floor, int16_t a, PlanPoint from, PlanPoint to)
{
    QVector<PlanPoint> list;
    Region_SegmentCrossings(RegionArraysRef::of(floor.regions), a, from.x, from.y, to.x, to.y, list, true,
                            kStairCrossings, true);
    return list;
}

double distOf(PlanPoint p, PlanPoint q) { return std::hypot(double(q.x) - p.x, double(q.y) - p.y); }

PlanPoint onCircle(PlanPoint c, double r, double degrees)
{
    const double th = degrees * kDegToRad;
    return {float(c.x + r * std::cos(th)), float(c.y + r * std::sin(th))};
}

// Tread width of a half-turn winder along the radial line through C (metres); none when the line
// crosses the outline less than twice.
std::optional<double> halfTurnTread(const StairFloor& floor, int16_t a, PlanPoint F, PlanPoint A)
{
    const PlanPoint C{float((double(F.x) + A.x) / 2), float((double(F.y) + A.y) / 2)};
    const std::optional<PlanPoint> from = Point_AtDist(C, F, float(kRayLength));
    const std::optional<PlanPoint> to = Point_AtDist(C, A, float(kRayLength));
    if (!from || !to)
        return std::nullopt;
    const QVector<PlanPoint> xs = radialCrossings(floor, a, *from, *to);
    if (xs.size() < 2)
        return std::nullopt;
    if (xs.size() == 2)
        return distOf(xs[0], xs[1]) / 1000;
    vb::Array1<float> X(int(xs.size())), Y(int(xs.size()));
    for (int k = 1; k <= xs.size(); ++k) {
        X(k) = xs[k - 1].x;
        Y(k) = xs[k - 1].y;
    }
    const PlanEnds near = Points_NearestEachSide(C, int16_t(xs.size()), X, Y);
    return distOf(near.start, near.end) / 1000;
}

// Tread width of an angled winder along the radial line from the turn point F (metres); none
// unless the line crosses the outline exactly twice.
std::optional<double> angledTread(const StairFloor& floor, int16_t a, PlanPoint F, PlanPoint A)
{
    const std::optional<PlanPoint> to = Point_AtDist(F, A, float(kRayLength));
    if (!to)
        return std::nullopt;
    const QVector<PlanPoint> xs = radialCrossings(floor, a, F, *to);
    if (xs.size() != 2)
        return std::nullopt;
    return distOf(xs[0], xs[1]) / 1000;
}

// The common finish of both winders: W as the mean tread width (treads whose width the outline
// does not give are left out of the mean), D the walking line, then S, R and T.
void winderFinish(StairMeasure& m, const std::vector<std::optional<double>>& treads, double r, double sweep,
                  double H)
{
    double sum = 0;
    int counted = 0;
    for (const std::optional<double>& w : treads)
        if (w) {
            sum += *w;
            ++counted;
        }
    m.dims.W = qrt95::SheetFormula::Counted(counted > 0 ? sum / counted : 0, &StairMetres);
    m.D = 2 * r * kPi * std::fabs(sweep) / 360;
    m.dims.S = qrt95::SheetFormula::Counted(std::sqrt(m.D * m.D + H * H) / 1000, &StairMetres);
    m.dims.R = qrt95::SheetFormula::Counted(H / 1000 / m.n, &StairMetres);
    m.dims.T = qrt95::SheetFormula::Counted(m.D / (m.n - 1) / 1000, &StairMetres);
}

// The point kSideProbe beside the middle of a side of stair a, on the side away from it: across a
// line, along the radius through the middle of an arc.
constexpr double kSideProbe = 10;
PlanPoint besideOutside(const StairFloor& floor, int16_t a, const LineArc& edge, PlanPoint mid)
{
    double dx = -(double(edge.y2) - edge.y1), dy = double(edge.x2) - edge.x1;
    if (edge.R > 0) {
        dx = double(mid.x) - edge.x1;
        dy = double(mid.y) - edge.y1;
    }
    const double len = std::hypot(dx, dy);
    if (len <= 0)
        return mid;
    const double nx = dx / len * kSideProbe, ny = dy / len * kSideProbe;
    const PlanPoint p{float(mid.x + nx), float(mid.y + ny)}, q{float(mid.x - nx), float(mid.y - ny)};
    const AllAreaArrays& r = floor.regions;
    return Point_InPolygon(p, a, r.EdgeCount(a), r.X1, r.Y1, r.R, r.X2, r.Y2) ? q : p;
}

// Sides of a four-edged stair against walls and against other stair areas.
void sideCounts(const StairFloor& floor, int16_t a, const LineArc& entrance, const LineArc& top, StairMeasure& m)
{
    const AreaRec& area = floor.areas[size_t(a - 1)];
    if (area.AreaHen.size() != 4)
        return;
    const std::vector<MemberPiece> pieces = MemberPieces(floor.walls);
    const TwoSidedArrays walls = TwoSidedArrays::of(pieces, int(pieces.size()));
    const AllAreaArrays& r = floor.regions;
    for (const LineArc& edge : area.AreaHen) {
        if (Element_Same_Check(edge, entrance) || Element_Same_Check(edge, top))
            continue;
        const PlanPoint mid = Element_MidPoint(edge);
        // A side drawn along a wall's face, or shared with a neighbouring stair, lies on the
        // other outline, where the inside test cannot decide: the point just outside this stair
        // is taken as well.
        const PlanPoint beside = besideOutside(floor, a, edge, mid);
        const auto inWall = [&walls](PlanPoint p) {
            return Element_Find_AtPoint(p, 0, walls.count, walls.ax1, walls.ay1, walls.aR, walls.ax2, walls.ay2,
                                        walls.bx1, walls.by1, walls.bR, walls.bx2, walls.by2) > 0;
        };
        if (inWall(mid) || inWall(beside)) {
            ++m.WallSideCount;
            continue;
        }
        for (int16_t other = 1; other <= int16_t(floor.areas.size()); ++other)
            if (other != a && floor.areas[size_t(other - 1)].AreaKind == kAreaStairs &&
                Point_InPolygon(beside, other, r.EdgeCount(other), r.X1, r.Y1, r.R, r.X2, r.Y2))
                ++m.StairSideCount;
    }
}

} // namespace

QString StairMetres(double v)
{
    Round_ToUnit(0.01f, v);
    return Fmt2dec(v);
}

StairLayers StairLayers_Of(const QString& baseCode)
{
    QString code = baseCode;
    if (!code.contains(QLatin1String("Sc")) && qrt95::StoredNumber_Damaged(code))
        code = QStringLiteral("Sc0f0p0s0");   // the older layout in a form no entry writes: no layer
    else if (!code.contains(QLatin1String("Sc")) && !code.contains(QLatin1Char('f')))
        // the older layout, as the list window widens it: its lean concrete alone
        code = QStringLiteral("Sc") + PlainText(Field_Value(code)) + QStringLiteral("f0p0s0");
    StairLayers l;
    l.blinding = PlainText(Field_Value(QStringView(code).mid(std::min<qsizetype>(2, code.size()))));
    l.foam = layerAfter(code, QStringLiteral("f"));
    l.film = layerAfter(code, QStringLiteral("p"));
    l.sand = layerAfter(code, QStringLiteral("s"));
    return l;
}

bool StairName_IsGround(const QString& name) { return name.contains(QLatin1Char('D'), Qt::CaseSensitive); }

const KdnListRec* StairList_Row(const std::vector<KdnListRec>& rows, const QString& name)
{
    const size_t n = std::min<size_t>(rows.size(), kStairListRows);
    for (size_t i = 0; i < n; ++i)
        if (rows[i].KdnName == name)
            return &rows[i];
    return nullptr;
}

// A step count beyond what the count holds is no count: the stair then has fewer than two steps.
int16_t StairArea_Steps(const AreaRec& area)
{
    return std::fabs(area.Spacing) < 32767.5f ? vb::CInt(area.Spacing) : int16_t(0);
}

std::optional<StairMeasure> Stair_Measure(const StairFloor& floor, int16_t a)
{
    const AreaRec& area = floor.areas[size_t(a - 1)];
    StairMeasure m;
    m.n = StairArea_Steps(area);
    if (m.n < 2)
        return std::nullopt;
    const double H = area.Height;
    const LineArc entrance = lineOf(area.Line1X1, area.Line1Y1, area.Line1X2, area.Line1Y2);
    const LineArc top = lineOf(area.Line2X1, area.Line2Y1, area.Line2X2, area.Line2Y2);
    const PlanSegment A = segOf(entrance), B = segOf(top);
    const RegionArraysRef regions = RegionArraysRef::of(floor.regions);

    PlanPoint X;
    float gap = 0;
    StairForm form = Stair_Form(A, B, X, gap);
    if (form == StairForm::TurningBack && gap >= kStairTurnGap)
        form = StairForm::Straight;   // 400 apart is a straight flight here

    std::vector<std::optional<double>> treads;
    treads.reserve(size_t(m.n));
    treads.push_back(lengthOf(entrance) / 1000);
    switch (form) {
    case StairForm::Straight: {
        m.shape = StairShape::Straight;
        const double l1 = Element_Length(entrance).metres, l2 = Element_Length(top).metres;
        m.dims.W = qrt95::SheetFormula::Counted((l1 + l2) / 2, &StairMetres);
        m.D = Dist_MidToLine(A.start, A.end, B.start, B.end);
        m.dims.S = qrt95::SheetFormula::Counted(std::sqrt(m.D * m.D + H * H) / 1000, &StairMetres);
        m.dims.R = qrt95::SheetFormula::Counted(H / 1000 / m.n, &StairMetres);
        m.dims.T = qrt95::SheetFormula::Counted(m.D / (m.n - 1) / 1000, &StairMetres);
        break;
    }
    case StairForm::TurningBack: {
        m.shape = StairShape::HalfTurn;
        const PlanPoint F = Stair_TurnCentre(A, B), M = midOf(entrance);
        const double r = distOf(F, M);
        float start = 0, sweep = 0;
        Stair_TurnArc(A, B, a, regions, start, sweep);
        const double step = (sweep > 0 ? 180.0 : -180.0) / (m.n - 1);
        for (int i = 1; i <= m.n - 2; ++i)
            treads.push_back(halfTurnTread(floor, a, F, onCircle(F, r, start + i * step)));
        treads.push_back(lengthOf(top) / 1000);
        winderFinish(m, treads, r, sweep, H);
        break;
    }
    case StairForm::Winding: {
        m.shape = StairShape::Angled;
        const PlanPoint M = midOf(entrance);
        const double r = distOf(X, M);
        float start = 0, sweep = 0;
        Stair_WindingArc(X, A, B, a, regions, start, sweep);
        const double step = double(sweep) / (m.n - 1);
        for (int i = 1; i <= m.n - 2; ++i)
            treads.push_back(angledTread(floor, a, X, onCircle(X, r, start + i * step)));
        treads.push_back(lengthOf(top) / 1000);
        winderFinish(m, treads, r, sweep, H);
        break;
    }
    }
    sideCounts(floor, a, entrance, top, m);
    return m;
}

} // namespace calc
