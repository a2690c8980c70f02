/*
 * Decides what a click on a beam means and applies the change to plain lines and joint codes.
 * BemAnchor_End picks the end whose code BemAnchor_Toggle then changes; Beam_ReverseHit must
 * accept a click before Beam_ReverseLines is applied. The callers do the drawing and the storing.
 */
#include "plan/beam/model/beam_anchor.h"

#include "shared/model/geom/geom.h"

#include <utility>

namespace plan {

using namespace qrt95;

BemEnd BemAnchor_End(const LineArc& c, float x, float y)
{
    float sx = 0, sy = 0, ex = 0, ey = 0;
    const qrt95::PlanEnds ends = ArcEnds_FromCentre(c);
    sx = ends.start.x;
    sy = ends.start.y;
    ex = ends.end.x;
    ey = ends.end.y;
    float dS = 0, dE = 0;
    QString text;
    const auto len = Element_PartLength(c, {x, y}, {sx, sy}, dS);
    dS = len.metres;
    text = len.text;
    const auto len2 = Element_PartLength(c, {x, y}, {ex, ey}, dE);
    dE = len2.metres;
    text = len2.text;
    // Distances of 0.30 and 2.10 give Start; 0.20 and 0.20 give None, because both comparisons are
    // strict.
    if (dS < 0.45f && dS < dE)
        return BemEnd::Start;
    if (dE < 0.45f && dE < dS)
        return BemEnd::End;
    return BemEnd::None;
}

bool BemAnchor_Toggle(QString& code)
{
    if (!code.contains(QLatin1Char('C')) && !code.contains(QLatin1Char('c')))
        return false;
    if (code.contains(kAnchorSuffix))
        code.chop(3);
    else
        code += kAnchorSuffix;
    return true;
}

bool Beam_ReverseHit(const LineArc& c, float x, float y)
{
    const bool flag = Element_Pick_Check({x, y}, c);
    if (flag != 1)
        return false;
    float mx = 0, my = 0, d = 0;
    const auto mid = Element_MidPoint(c);
    mx = mid.x;
    my = mid.y;
    d = Dist({x, y}, {mx, my});
    return d < 500;
}

void Beam_ReverseLines(CornerMember& m, QString& tanS, QString& tanE, const QString& name)
{
    if (name.left(2).contains(QLatin1Char('V'))) {
        std::swap(m.sideA, m.sideB);
    } else {
        for (LineArc* e : {&m.centre, &m.sideA, &m.sideB})
            *e = Element_Reverse(*e);
    }
    // Needed in both branches: the side that was the start is now the end, so each code must
    // follow its column.
    std::swap(tanS, tanE);
}

} // namespace plan
