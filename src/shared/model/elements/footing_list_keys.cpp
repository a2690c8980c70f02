/*
 * Builds the text keys that tie plan footings to the footing lists and finds the columns that go
 * into them. FootingKey_Columns tests column points against the footing's outline and drops wall
 * columns standing on ground beams; FootingKey_Column takes the first hit, and Footing_KeyOnFloor
 * turns it into a key through Footing_Key. A ColumnPointIndex only narrows the columns tested, so
 * it must be made from the same floor data that is passed along with it.
 */
#include "shared/model/elements/footing_list_keys.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/elements/footing_strip.h"
#include "shared/model/geom/geom_polygon.h"

#include <QStringBuilder>
#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

// The first branch pads by hand, 7 becoming "07". Other floors go through arg, where 2 is a
// minimum width, so 100 keeps its three digits.
QString twoDigits(int floor)
{
    if (floor >= 0 && floor <= 99) {
        const QChar d[2] = {QChar(u'0' + floor / 10), QChar(u'0' + floor % 10)};
        return QString(d, 2);
    }
    return QStringLiteral("%1").arg(floor, 2, 10, QLatin1Char('0'));
}

bool isWallColumn(const QString& name)
{
    return name.startsWith(QLatin1Char('w'), Qt::CaseInsensitive);
}

// A part of the wall column lies on a ground beam.
bool onGroundBeam(const ColumnRec& c, const ClmFloorData& clm, const std::vector<BeamRec>& beams,
                  const TwoSidedArrays& sides)
{
    for (int16_t p : c.Parts) {
        // Part numbers are 1-based; one outside the floor's parts is skipped, not read.
        if (p < 1 || p > clm.partSu())
            continue;
        const std::vector<LineArc> edges = clm.part(p).lineArcs();
        if (edges.empty())
            continue;
        const PlanPoint inner = Outline_InnerPoint(edges);
        const float px = inner.x, py = inner.y;
        int16_t found = Element_Find_AtPoint({px, py}, 0, sides.count, sides.ax1, sides.ay1, sides.aR, sides.ax2,
                                             sides.ay2, sides.bx1, sides.by1, sides.bR, sides.bx2, sides.by2);
        // Only the one beam returned for the point is tested by name; if it has no "F", the search
        // goes on with the next part.
        if (found >= 1 && size_t(found) <= beams.size() &&
            beams[size_t(found - 1)].BemName.contains(QLatin1Char('F'), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

ColumnPointIndex::ColumnPointIndex(const ClmFloorData& clm)
{
    byX_.reserve(size_t(std::max(clm.clmSu(), 0)));
    // A NaN x would break the ordering that the sort and the binary search in between() rely on.
    for (int b = 1; b <= clm.clmSu(); ++b)
        if (!std::isnan(clm.column(b).X))   // inside no extent
            byX_.emplace_back(clm.column(b).X, b);
    std::sort(byX_.begin(), byX_.end());
}

std::vector<int> ColumnPointIndex::between(float from, float to) const
{
    auto it = std::lower_bound(byX_.begin(), byX_.end(), from, [](const auto& e, float x) { return e.first < x; });
    auto end = it;
    while (end != byX_.end() && end->first <= to)
        ++end;
    std::vector<int> out;
    out.reserve(size_t(end - it));
    for (; it != end; ++it)
        out.push_back(it->second);
    // The hits come out by x; sorting by number restores file order. With column 7 at x 4.0 and
    // column 3 at 5.0, the range 3 to 6 gives 3, 7.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> FootingKey_Columns(const std::vector<LineArc>& footingEdges, const ClmFloorData& clm,
                                    const std::vector<BeamRec>& beams, const ColumnPointIndex* index)
{
    std::vector<int> found;
    if (footingEdges.empty())
        return found;
    std::vector<LineArc> straight = footingEdges;
    for (LineArc& e : straight)
        e.R = 0;
    const OutlineRow outline(straight);
    bool sidesMade = false;
    TwoSidedArrays sides;
    const float margin = Outline_Margin();
    // a column outside the outline's extent is not in it: the index leaves it out
    std::vector<int> near;
    // The range is widened by the margin of the point test below, so a column just outside the
    // outline but within the margin is not lost.
    if (index)
        near = index->between(outline.left - margin, outline.right + margin);
    const int count = index ? int(near.size()) : clm.clmSu();
    for (int k = 1; k <= count; ++k) {
        const int b = index ? near[size_t(k - 1)] : k;
        const ColumnRec& c = clm.column(b);
        if (!Point_InOutline({c.X, c.Y}, outline, margin))
            continue;
        if (!isWallColumn(c.Name)) {
            found.push_back(b);
            continue;
        }
        // The beam sides are copied at the first wall column found inside and then reused, so a
        // footing without one is spared the copying.
        if (!sidesMade) {
            sides = TwoSidedArrays::of(MemberPieces(beams), int(beams.size()));
            sidesMade = true;
        }
        if (!onGroundBeam(c, clm, beams, sides))
            found.push_back(b);
    }
    return found;
}

int FootingKey_Column(const std::vector<LineArc>& footingEdges, const ClmFloorData& clm,
                      const std::vector<BeamRec>& beams)
{
    const std::vector<int> found = FootingKey_Columns(footingEdges, clm, beams);
    return found.empty() ? 0 : found.front();
}

QString Footing_Key(int floor, const QString& footingName, const std::optional<QString>& columnName)
{
    const QString digits = twoDigits(floor);
    // The test is for a column, not for a non-empty name: floor 3, "F1" and a nameless column give
    // "03+F1*", no column gives "03+F1".
    if (columnName)
        return digits % QLatin1Char('+') % footingName % QLatin1Char('*') % *columnName;
    return digits % QLatin1Char('+') % footingName;
}

QString Footing_KeyOnFloor(int floor, const KisoRec& footing, const ClmFloorData& clm,
                           const std::vector<BeamRec>& beams)
{
    const int b = FootingKey_Column(footing.DksEdge, clm, beams);
    return Footing_Key(floor, footing.DksName, b > 0 ? std::optional<QString>(clm.column(b).Name) : std::nullopt);
}

QString StripMark_Name(int floor, const QString& planName)
{
    return twoDigits(floor) + (StripFooting_IsWallStrip(planName) ? QLatin1Char('+') : QLatin1Char('*')) + planName;
}

} // namespace qrt95
