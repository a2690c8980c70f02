/*
 * Works out the figures and labels the earthwork plan shows: levels of the floors, member depths,
 * depth labels, shades, and the region under a point. Levels are kept as text and depths as
 * numbers rounded to float, while the label functions turn a depth back into text. The region
 * lookups share one containment test and answer with the first region in list order, so
 * overlapping regions are settled by their order.
 */
#include "earthwork/model/earth_plan_values.h"

#include "earthwork/model/pit_extent.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/job_settings.h"

#include <QStringBuilder>
#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

// The outline's row built only when the point lies within its extent's margin (a plan of many
// regions asks for each member).
bool holds(const std::vector<LineArc>& edges, PlanPoint at)
{
    // The cheap extent test must allow the outline margin, or a point that the exact test accepts
    // just outside the edge would be lost here.
    if (!Pit_Extent(edges).holds(at, Outline_Margin()))
        return false;
    return Point_InOutline(at, OutlineRow(edges));
}

std::vector<LineArc> lines(const std::vector<EarthDimLine>& edges)
{
    std::vector<LineArc> out;
    out.reserve(edges.size());
    for (const EarthDimLine& e : edges)
        out.push_back(e.line);
    return out;
}

QString wholeSigned(double v)
{
    // half away from zero, as the "####0" format rounds
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    return QString::number(qint64(r));
}

} // namespace

double Earth_Lead(const QString& text)
{
    const double v = LeadDecimal(text);
    return std::isfinite(v) ? v : 0;
}

std::vector<QString> Earth_KaiFukasa_Make(int k, const std::vector<double>& storeyHeights, double step)
{
    // Index 0 stays unused, so k = 3 gives four entries. For k below 1 the list comes back with
    // blank texts.
    std::vector<QString> out(size_t(std::max(k, 0) + 1));
    if (k < 1)
        return out;
    auto height = [&](int j) { return j >= 1 && size_t(j) <= storeyHeights.size() ? storeyHeights[size_t(j - 1)] : 0.0; };
    out[size_t(k)] = QStringLiteral("0");
    float level = 0;
    for (int j = k - 1; j >= 1; --j) {
        // Going down from k - 1, the heights accumulate but the step is taken off once per result,
        // not accumulated. With k = 3, storey heights 3000 and 3500 and a step of 200, floor 2
        // gets 3500 - 200 = 3300 and floor 1 gets 6500 - 200 = 6300.
        level += float(height(j));
        out[size_t(j)] = PlainText(level - float(step));
    }
    return out;
}

std::vector<QString> Earth_KaiFukasa_Make(int k)
{
    const JobSettings& js = jobSettings();
    std::vector<double> heights;
    // Heights are pushed for floors 1 to k - 1 in order, so floor j sits at index j - 1 as the
    // other overload expects. A floor outside the settings range pushes 0 to keep that alignment.
    for (int j = 1; j < k; ++j)
        heights.push_back(js.KaiHeight.inRange(j) ? StoreyHeight_Entered(js.KaiHeight(j)).orZero() : 0.0);
    const double step = js.KisoSyoki.inRange(k) ? LevelStep_Entered(js.KisoSyoki(k)).orZero() : 0.0;
    return Earth_KaiFukasa_Make(k, heights, step);
}

double Earth_MemberDepth(double gl, double kaiDepth, double own, double soko)
{
    // The sum is made in double and narrowed once to float. For example 100 + 3300 + 500 - 1000
    // gives 2900.
    return double(float(gl + kaiDepth + own - soko));
}

int Earth_MaxKai_Get(const EarthPlan& plan)
{
    int top = -1000;
    // a key's floor number as a whole number: one beyond ±32767 is none
    auto take = [&top](const QString& key) {
        const double v = std::trunc(Earth_Lead(key));
        if (std::fabs(v) <= 32767)
            top = std::max(top, int(v));
    };
    for (const KisoBeamRec& b : plan.KisoBeam)
        take(b.Name);
    for (const DokuKisoRec& d : plan.DokuKiso)
        take(d.Name);
    for (const NunoKisoRec& n : plan.NunoKiso)
        take(n.Name);
    for (const BetaAreaRec& m : plan.BetaArea)
        take(m.Name);
    // The -1000 start value also ends up here when no member supplied a floor, so an empty plan
    // answers 1.
    return top > 0 ? top : 1;
}

bool Earth_Snpo_IsSet(float xs, float ys, float xe, float ye) { return xs != 0 || ys != 0 || xe != 0 || ye != 0; }

int Earth_NGRArea_Find(const EarthworkState& s, PlanPoint at)
{
    for (size_t i = 0; i < s.NGRArea.size(); ++i)
        if (holds(s.NGRArea[i].edges, at))
            return int(i + 1);
    return 0;
}

QString Earth_SouHoriDepth_Get(const EarthworkState& s, PlanPoint at, const QString& passed)
{
    // With no regions the passed text stands; once regions exist, a point outside them gets the
    // empty text instead. Callers can therefore tell the two cases apart.
    if (s.SouHoriArea.empty())
        return passed;
    for (const SouHoriAreaRec& a : s.SouHoriArea)
        if (holds(lines(a.edges), at))
            return a.Fukasa;
    return QString();
}

QString EarthKey_BeamMark(const QString& key)
{
    // Without a "+" the index is -1, so the cut starts at 0 and yields the first ten characters of
    // the key.
    const qsizetype plus = key.indexOf(QLatin1Char('+'));
    return key.mid(plus + 1, 10);
}

QString EarthKey_StripMark(const QString& key)
{
    qsizetype at = key.indexOf(QLatin1Char('+'));
    if (at < 0)
        at = key.indexOf(QLatin1Char('*'));
    return key.mid(at + 1, 10);
}

QString EarthKey_FootingMark(const QString& key)
{
    const qsizetype star = key.indexOf(QLatin1Char('*'));
    return star < 0 ? key : key.left(star);
}

QString Earth_FloorLabel(const QString& floorName, const QString& mark)
{
    return QLatin1Char('(') % floorName % QStringLiteral("階)") % mark;
}

QString Earth_DepthText(double depth, bool mat)
{
    // A depth of 0 takes the plain text for mats and the whole-number form otherwise. Negative
    // depths are rounded to whole numbers, so -12.5 becomes "-13".
    if (depth > 0 || (mat && depth >= 0))
        return PlainText(float(depth));
    return wholeSigned(depth);
}

QString Earth_DepthLabel(double gl, double soko, double depth, const QString& depthText)
{
    // A negative depth carries its own sign in depthText, so the "+" labels use the absolute size
    // instead: with gl 0, a depth of -50 reads "GL+50", not "GL+-50". An overall excavation (soko
    // above 0) is tested first and takes precedence over gl.
    const QString magnitude = PlainText(float(std::fabs(depth)));
    if (soko > 0)
        return depth < 0 ? QStringLiteral("総底+") % magnitude : QStringLiteral("総底-") % depthText;
    const QString ground = gl == 0 ? QStringLiteral("GL") : QStringLiteral("現GL");
    return depth < 0 ? ground % QLatin1Char('+') % magnitude : ground % QLatin1Char('-') % depthText;
}

int32_t Earth_FloorShade(int f, int top)
{
    static constexpr int32_t shades[] = {0xFFFFC0, 0xFFC0C0, 0xFF8080, 0xFF0000, 0xC00000};
    // The top floor has offset 0 and the last shade offset 4. A floor above top gives a negative
    // offset and also falls to 0.
    const int below = top - f;
    return below >= 0 && below < 5 ? shades[below] : 0;
}

} // namespace qrt95
