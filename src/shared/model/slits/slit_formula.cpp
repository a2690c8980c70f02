/*
 * Builds the type text and length formula of a vertical slit, a text such as "0.35+3.50-0.70" in
 * metres, from values entered in millimetres. SlitVkeisan finds the beams, floor area and slab at
 * the slit's point by geometry, then looks up their dimensions by mark name in the lists of
 * SlitFloorData. The bottom term comes first, then the storey height, then the terms at the head;
 * a height carried by the wall's own name replaces them all. Nothing is kept between calls, so the
 * floor data must be loaded beforehand.
 */
#include "shared/model/slits/slit_formula.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/elements/footing_pieces.h"
#include "shared/model/elements/wall_name.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace qrt95 {

namespace {

// Rounds in single precision to steps of 0.01; Round_ToUnit changes f in place.
float round2(double v)
{
    float f = float(v);
    Round_ToUnit(0.01f, f);
    return f;
}

// The first beam (1-based) whose body between its two sides holds the point; 0 when none.
int beamAt(const std::vector<BeamRec>& beams, float x, float y)
{
    if (beams.empty())
        return 0;
    int16_t found = 0;
    // The search fills found with a 1-based position, so callers test for 0 and subtract 1 before
    // indexing the vector.
    Element_Find_AtPoint_All(x, y, found, int16_t(beams.size()), MemberPieces(beams));
    return found;
}

bool parallel(const LineArc& a, const LineArc& b)
{
    return Element_Parallel_Check(a, b);
}

// Returns a pointer into the caller's list, or null when no name matches exactly; of two equal
// names the first counts.
const SlitFloorData::BeamMark* markOf(const std::vector<SlitFloorData::BeamMark>& list, const QString& name)
{
    for (const auto& m : list)
        if (m.name == name)
            return &m;
    return nullptr;
}

bool inside(const std::vector<LineArc>& edges, float x, float y)
{
    const int n = int(edges.size());
    if (n < 1)
        return false;
    OutlineArray x1(1, n), y1(1, n), R(1, n), x2(1, n), y2(1, n);
    for (int e = 1; e <= n; ++e) {
        const LineArc& l = edges[size_t(e - 1)];
        x1(1, e) = l.x1;
        y1(1, e) = l.y1;
        R(1, e) = l.R;
        x2(1, e) = l.x2;
        y2(1, e) = l.y2;
    }
    return Point_InPolygon({x, y}, 1, int16_t(n), x1, y1, R, x2, y2);
}

// Passes radius 0 so that the line is measured as straight whatever R it holds; a missing distance
// counts as 0.
double distTo(const LineArc& line, float x, float y)
{
    float d = 0;
    d = Dist_PointElement({x, y}, LineArc{line.x1, line.y1, 0, line.x2, line.y2}).value_or(0);
    return d;
}

// The level step a beam mark carries, read as a wall name's height: the number after its first "H".
double markStep(const QString& mark) { return WallName_StoredHeight(mark); }

// The bottom term of a floor area under the point (not a stair); 0 when none.
double areaTerm(const SlitFloorData& d, float x, float y)
{
    for (const SlitFloorData::Area& a : d.areas) {
        // The first area that holds the point and is not a stair decides the term; later areas are
        // not looked at even when it gives 0.
        if (a.outline.name == QStringLiteral("階段") || !inside(a.outline.edges, x, y))
            continue;
        if (a.outline.name == QStringLiteral("水平"))
            return -qrt95::CalcField_Read(a.label).orZero() / 1000;
        // Base level 100, gradient 0.1 and distance 2000 give -(2000 × 0.1 + 100) / 1000 = -0.3.
        if (a.outline.name == QStringLiteral("斜版"))
            return -(distTo(a.line1, x, y) * a.value2 + a.value1) / 1000;
        if (a.outline.name == QStringLiteral("アーチ")) {
            float c = 0;
            QString text;
            const auto len = Element_Length(LineArc{a.line1.x1, a.line1.y1, 0, a.line1.x2, a.line1.y2});
            c = len.metres;
            text = len.text;
            const double r = a.value1 / 1000.0;
            const double k2 = r * r - (c / 2.0) * (c / 2.0);
            const double dd = distTo(a.line2, x, y) / 1000;
            // An arch whose radius does not reach the span or the point has no rise there.
            if (k2 < 0 || r * r - dd * dd < 0)
                return 0;
            // The rise is the arc's height above its chord. With radius 5 and span 6, sqrt(k2) is
            // 4, so a point on the axis gives -(5 - 4) = -1 and one 3 away gives 0.
            return -(std::sqrt(r * r - dd * dd) - std::sqrt(k2));
        }
        return 0;
    }
    return 0;
}

} // namespace

// SlitKind_SortKey reads the leading character and the number after "=" back out of this text, so
// a change of layout must be made in both. The sign of the thickness is dropped: -150 gives
// "縦t=150)".
QString SlitType_Text(bool vertical, int16_t thickness)
{
    return (vertical ? QStringLiteral("縦t=") : QStringLiteral("横t=")) + QString::number(std::abs(thickness)).left(5) +
           QStringLiteral(")");
}

SlitFormula SlitVkeisan(float x, float y, const LineArc& wallCentre, int16_t thickness, const QString& wallName,
                        const SlitFloorData& d)
{
    SlitFormula out;
    out.SltName = SlitType_Text(true, thickness);

    const double own = WallName_StoredHeight(wallName);
    if (own != 0) {
        out.SltSki = Fmt2dec(round2(own / 1000));
        return out;
    }

    // Bottom term.
    double b = 0;
    // Kept apart from b because a foundation beam may rightly give 0, and the floor areas must
    // then still be left out.
    bool foundation = false;
    const int below = beamAt(d.beams, x, y);
    if (below > 0) {
        const BeamRec& beam = d.beams[size_t(below - 1)];
        if (beam.BemName.contains(QLatin1Char('F'), Qt::CaseInsensitive) && parallel(beam.Sin, wallCentre))
            if (const auto* m = markOf(d.beamList, beam.BemName)) {
                // A step of 200 and a beam top of -500 give (200 + 500) / 1000 = 0.7.
                b = (qrt95::LevelStep_Entered(d.kisoSyoki).orZero() - qrt95::CalcField_Entered(m->topLevel).orZero()) / 1000;
                foundation = true;
            }
    }
    if (!foundation) {
        // Without a foundation beam the area term and the step of the beam below add up: -0.15
        // with a step of 100 becomes -0.25. The beam's direction does not matter here.
        b = round2(areaTerm(d, x, y));
        if (below > 0) {
            const QString& mark = d.beams[size_t(below - 1)].BemName;
            if (mark.contains(QLatin1Char('H'))) {
                const double h = markStep(mark);
                if (h != 0)
                    b = float(b) - round2(h / 1000);
            }
        }
    }
    const QString BT = b != 0 ? Fmt2dec(float(b)) : QString();

    // Top deduction and level step.
    double t = 0, u = 0;
    const int above = beamAt(d.beamsAbove, x, y);
    if (above > 0) {
        const BeamRec& beam = d.beamsAbove[size_t(above - 1)];
        if (parallel(beam.Sin, wallCentre)) {
            if (beam.BemName.contains(QLatin1Char('H')))
                u = markStep(beam.BemName);
            if (const auto* m = markOf(d.beamListAbove, beam.BemName))
                t = -qrt95::CalcField_Entered(m->depth).orZero() / 1000;
        }
    }
    // The slab stands in only when the beam above gave no depth; a level step already read from
    // that beam stays in u.
    if (t == 0)
        for (const SlitFloorData::Outline& s : d.slabsAbove) {
            if (!inside(s.edges, x, y))
                continue;
            for (const auto& m : d.slabList)
                if (m.name == s.name) {
                    t = -qrt95::CalcField_Entered(m.thickness).orZero() / 1000;
                    break;
                }
            break;
        }
    // A negative term brings its own minus sign, so only a positive one needs a "+" to join the
    // formula.
    QString TT;
    if (t < 0)
        TT = Fmt2dec(float(t));
    else if (t > 0)
        TT = QStringLiteral("+") + Fmt2dec(float(t));
    if (u != 0) {
        // The sign is taken from the rounded text, so a step that rounds to 0.00 adds nothing.
        const QString U = Fmt2dec(round2(u / 1000));
        if (qrt95::CalcField_Read(U).orOverflow() > 0)
            TT += QStringLiteral("+") + U;
        else if (qrt95::CalcField_Read(U).orOverflow() < 0)
            TT += U;
    }

    // Storey term and the formula.
    const QString ST = QStringLiteral("+") + Fmt2dec(round2(qrt95::StoreyHeight_Entered(d.kaiHeight).orZero() / 1000));
    // Without a bottom term the storey height leads and loses its "+": "+3.50" and "-0.70" become
    // "3.50-0.70".
    QString formula = qrt95::CalcField_Read(BT).orOverflow() != 0 ? BT + ST + TT : (ST.mid(1) + TT).left(30);
    out.SltSki = StrByteWidth(formula) < 30 ? formula : Formula_Eval(formula);
    return out;
}

} // namespace qrt95
