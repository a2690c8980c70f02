/*
 * Gathers a floor's slabs for the earthwork with their heights over the ground, and measures
 * region outlines. Earth_Areas_Collect reads the files and passes the tables to
 * Earth_Areas_FromTables, which first copies the slabs chosen by name and then works out each
 * height from an area level and a slab-list mark. Earth_Formula_Text works apart from these: it
 * turns an outline into points, takes the area from them and, on request, writes a formula for
 * three or four points. Input tables count from 1, the returned lists from 0.
 */
#include "shared/model/regions/earth_areas.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/geom/geom.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/slablist/slb_names.h"
#include "shared/model/jobfiles/slb_sub_base.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

const QString kTwoDec = QStringLiteral("####0.00");

// What the readers take in for the earthwork.
constexpr int kAreasMax = 128, kAreaEdgesMax = 64, kSlabsMax = 777, kSlabEdgesMax = 32;

// The value of the ten characters after the first occurrence of the letter; without the letter,
// of the code's first ten characters. A part is read as the slab calculation reads it: one in a
// form no entry writes ("1e3") is 0.
float valueAfter(const QString& code, QChar letter)
{
    const int at = int(code.indexOf(letter));
    return float(qrt95::CalcField_Entered(at < 0 ? code.left(10) : code.mid(at + 1, 10)).orZero());
}

bool collected(const QString& name)
{
    for (const char* head : {"DS", "dS", "SD", "FVS"})
        if (name.startsWith(QLatin1String(head)))
            return true;
    return false;
}

// Number of pieces an arc of the sweep is cut into for the area points.
int arcPieces(double sweep)
{
    const double s = std::fabs(sweep);
    // The result is at least 1, which the caller needs because it divides the sweep by it. A sweep
    // of 90 gives 29 pieces, one of 180 also 29, and a full turn 35.
    if (s <= 10)
        return 1;
    if (s <= 90)
        return int(s / 3) - 1;
    if (s <= 180)
        return int(s / 6) - 1;
    return int(s / 10) - 1;
}


double distMm(PlanPointD a, PlanPointD b)
{
    return Dist({float(a.x), float(a.y)}, {float(b.x), float(b.y)});
}

double footDistance(PlanPointD q, PlanPointD a, PlanPointD b)
{
    float fx = 0, fy = 0;
    if (const auto foot = Point_FootOnElement({float(q.x), float(q.y)},
                                              LineArc{float(a.x), float(a.y), 0, float(b.x), float(b.y)})) {
        fx = foot->x;
        fy = foot->y;
    }
    return distMm(q, {fx, fy});
}

QString metres(double mm) { return vb::Format(mm / 1000, kTwoDec); }

} // namespace

SlabBuildUp SlabBuildUp_Parse(const QString& raw)
{
    // The parts are cut from the converted code, not from raw. A bare "60" would otherwise lose
    // its digits to mid(2) and, having no letters, read as 60 of foam, sheet and sand alike.
    const QString code = SlbSubBase_Counted(raw);
    SlabBuildUp b;
    b.foam = std::fabs(valueAfter(code, QLatin1Char('f')));
    b.sheet = std::fabs(valueAfter(code, QLatin1Char('p')));
    // The search is case-sensitive, so the capital S of "Sc" is not taken for the sand letter.
    b.sand = std::fabs(valueAfter(code, QLatin1Char('s')));
    b.lean = std::fabs(float(qrt95::CalcField_Entered(code.mid(2)).orZero()));
    return b;
}

std::vector<EarthSlab> Earth_Areas_FromTables(float groundLevel, const QString& clGl, int16_t slabCount,
                                              const SlabArrays& slabs, int16_t areaCount,
                                              const AllAreaArrays& areas, const std::vector<SlbListRec>& marks)
{
    std::vector<EarthSlab> out;
    for (int k = 1; k <= slabCount && k <= slabs.Name.UBound(); ++k) {
        const QString& name = slabs.Name(k);
        if (!collected(name))
            continue;
        EarthSlab e;
        const int star = int(name.indexOf(QLatin1Char('*')));
        e.name = star < 0 ? name : name.left(star);
        e.x = slabs.PosX(k);
        e.y = slabs.PosY(k);
        // A slab may state more edges than the table holds; the limit keeps the reads inside it.
        const int edges = std::min<int>(slabs.EdgeCount(k), slabs.X1.UBound(2));
        for (int i = 1; i <= edges; ++i) {
            // Codes and edges are appended together so that the same index names the same edge in
            // both lists.
            e.edgeCodes.append(slabs.EdgeText(k, i));
            e.edges.push_back({slabs.X1(k, i), slabs.Y1(k, i), slabs.R(k, i), slabs.X2(k, i), slabs.Y2(k, i)});
        }
        out.push_back(e);
    }
    for (EarthSlab& e : out) {
        // A slab outside all level areas keeps level 0.
        double level = 0;
        for (int a = 1; a <= areaCount && a <= areas.Kind.UBound(); ++a) {
            if (Area_Kind(areas, a) != QStringLiteral("水平"))
                continue;
            if (Point_InPolygon({e.x, e.y}, int16_t(a), areas.EdgeCount(a), areas.X1, areas.Y1, areas.R, areas.X2,
                                areas.Y2)) {
                level = qrt95::CalcField_Read(Area_LevelText(areas, a)).orZero();
                // The first area that holds the point decides, even if its level is 0.
                break;
            }
        }
        const float base = float(qrt95::LevelStep_Entered(clGl).orZero() + level);
        for (const SlbListRec& m : marks) {
            // The mark is compared with the slab name already cut at its "*". The first match sets
            // the height and ends the search.
            if (SlbName_PlanName(m.SlbName) != e.name)
                continue;
            const SlabBuildUp b = SlabBuildUp_Parse(m.SlbSubBase);
            // The sheet is left out because it is a flag, not a thickness. With base 200, SlbAtu
            // 150, SlbGuri 100, lean 50 and a ground level of -500, the height is 200-300+500 =
            // 400.
            const float buildUp =
                float(qrt95::CalcField_Entered(m.SlbAtu).orZero()) + float(qrt95::CalcField_Entered(m.SlbGuri).orZero()) + b.lean + b.foam + b.sand;
            e.height = vb::Str(base - buildUp - groundLevel);
            break;
        }
    }
    return out;
}

std::vector<EarthSlab> Earth_Areas_Collect(float groundLevel, int16_t floor)
{
    const std::vector<SlbListRec> marks = SlbList_Read().marks;
    int16_t areaCount = 0;
    AllAreaArrays areas;
    // The tables are sized before the readers fill them; these bounds also limit the loops in
    // Earth_Areas_FromTables.
    areas.ReDim(kAreasMax, kAreaEdgesMax);
    AllArea_Read(floor, areaCount, areas);
    int16_t slabCount = 0;
    SlabArrays slabs;
    slabs.ReDim(kSlabsMax, kSlabEdgesMax);
    Slab_Read(floor, slabCount, slabs);
    const auto& levels = jobSettings().KisoSyoki;
    // A floor without an entry gets an empty step text instead of a read outside the array.
    const QString clGl = levels.inRange(floor) ? levels(floor) : QString();
    return Earth_Areas_FromTables(groundLevel, clGl, slabCount, slabs, areaCount, areas, marks);
}

EarthFormula Earth_Formula_Text(float mode, int16_t p, int16_t n, const OutlineArray& X1, const OutlineArray& Y1,
                                const OutlineArray& R, const OutlineArray& X2, const OutlineArray& Y2)
{
    EarthFormula f;
    std::vector<PlanPointD> pts;   // start point of each straight piece
    for (int i = 1; i <= n; ++i) {
        const double r = R(p, i);
        if (r == 0) {
            // A straight edge adds only its start, since its end is the start of the next edge.
            pts.push_back({X1(p, i), Y1(p, i)});
        } else if (r > 0) {
            // a sweep past a full turn (a damaged outline) traced as the full turn, one that is no
            // number as none: the pieces stay few enough to count and to hold
            const double s = X2(p, i), w = std::isfinite(Y2(p, i)) ? std::clamp(double(Y2(p, i)), -360.0, 360.0) : 0;
            const int k = arcPieces(w);
            // For an arc, X1 and Y1 are the centre, X2 the start angle and Y2 the sweep in
            // degrees. Both ends are included, so k pieces give k+1 points: a quarter circle gives
            // 30. The last point may repeat the next edge's start, which adds no area.
            for (int j = 0; j <= k; ++j) {
                const double a = (w / k * j + s) * kDegToRad;
                pts.push_back({X1(p, i) + r * std::cos(a), Y1(p, i) + r * std::sin(a)});
            }
        }
    }
    const int count = int(pts.size());
    // An outline without points still gets arrays of one element.
    vb::Array1<float> xs(std::max(count, 1)), ys(std::max(count, 1));
    for (int i = 0; i < count; ++i) {
        xs(i + 1) = float(pts[size_t(i)].x);
        ys(i + 1) = float(pts[size_t(i)].y);
    }
    f.area = Points_Area(int16_t(count), xs, ys);
    Round_ToUnit(0.01f, f.area);
    // The area is complete at this point, so other modes return it with lines at 0 and both lists
    // empty.
    if (mode != 0)
        return f;
    f.lines = 1;
    auto pt = [&](int i) { return PlanPointD{xs(i), ys(i)}; };
    // The shape is chosen by the number of points, not of edges; an arc brings at least two.
    if (count == 3) {
        // The second piece runs from P2 to the start of the third.
        const QString b = metres(distMm(pt(2), pt(3))), h = metres(footDistance(pt(1), pt(2), pt(3)));
        f.texts.append(b + QLatin1Char('*') + h + QStringLiteral("/2"));
        // The value is computed from the rounded texts so that it agrees with the formula shown:
        // 4000 and 3000 mm give 4.00*3.00/2 and 6.00.
        f.values.append(vb::Format(qrt95::CalcField_Read(b).orOverflow() * qrt95::CalcField_Read(h).orOverflow() / 2, kTwoDec));
        return f;
    }
    if (count == 4) {
        const PlanPointD P1 = pt(1), P2 = pt(2), P3 = pt(3), P4 = pt(4);
        const double d13 = distMm(P1, P3), d24 = distMm(P2, P4);
        const PlanPointD M13{(P1.x + P3.x) / 2, (P1.y + P3.y) / 2}, M24{(P2.x + P4.x) / 2, (P2.y + P4.y) / 2};
        // Diagonals of equal length with a common midpoint make a rectangle; differences below 1
        // mm are ignored. Sides of 4000 and 3000 have two diagonals of 5000 and give 4.00*3.00.
        if (std::trunc(d13 - d24) == 0 && std::trunc(M13.x - M24.x) == 0 && std::trunc(M13.y - M24.y) == 0) {
            const QString s1 = metres(distMm(P1, P2)), s2 = metres(distMm(P2, P3));
            f.texts.append(s1 + QLatin1Char('*') + s2);
            f.values.append(vb::Format(qrt95::CalcField_Read(s1).orOverflow() * qrt95::CalcField_Read(s2).orOverflow(), kTwoDec));
            return f;
        }
        auto in = [&](PlanPointD m) {
            return Point_InPolygon({float(m.x), float(m.y)}, p, n, X1, Y1, R, X2, Y2);
        };
        // The outline is split along a diagonal whose midpoint lies inside it, because a concave
        // corner puts one diagonal outside. If both lie inside, the longer one is taken, and P1-P3
        // on a tie.
        const bool in13 = in(M13), in24 = in(M24);
        PlanPointD a, b, c, d;
        if ((in13 && !in24) || (in13 && in24 && d13 >= d24)) {
            a = P1, c = P3, b = P2, d = P4;
        } else if (in24) {
            a = P2, c = P4, b = in13 ? P1 : P3, d = in13 ? P3 : P1;
        }
        const QString U = metres(distMm(a, c)), X = metres(footDistance(b, a, c)), W = metres(footDistance(d, a, c));
        // The two triangles share the diagonal U as base, with heights X and W: 5.00, 2.00 and
        // 3.00 give (5.00*2.00+5.00*3.00)/2 = 12.50.
        f.texts.append(QLatin1Char('(') + U + QLatin1Char('*') + X + QLatin1Char('+') + U + QLatin1Char('*') + W +
                       QStringLiteral(")/2"));
        f.values.append(vb::Format((qrt95::CalcField_Read(U).orOverflow() * qrt95::CalcField_Read(X).orOverflow() + qrt95::CalcField_Read(U).orOverflow() * qrt95::CalcField_Read(W).orOverflow()) / 2, kTwoDec));
        return f;
    }
    // Other outlines get an empty formula but keep the computed area as value, so texts and values
    // still hold one entry each.
    f.texts.append(QString());
    f.values.append(vb::Format(double(f.area), kTwoDec));
    return f;
}

} // namespace qrt95
