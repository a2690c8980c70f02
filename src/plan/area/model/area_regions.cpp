/*
 * Finds the elements round a click, builds regions from elements and deletes regions.
 * Area_FromClick only proposes bounding elements; Area_Create cuts them into an outline, checks it
 * and appends the region to the floor in memory. A new region stays last in the list while it
 * waits for its values, which is what Area_RemovePending relies on. Deleting by click, unlike
 * creating, writes the floor files itself.
 */
#include "plan/area/model/area_regions.h"

#include "shared/model/geom/geom_area_edges.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"

#include <cmath>

namespace plan::area {

namespace {

// A ray's hit: its distance from the click and the element that was hit.
struct Crossing {
    float d = 0;
    LineArc element;
};

// The outline of one region as outline 1 of five edge arrays.
struct Outline {
    // The polygon functions take arrays indexed by outline and edge, both from 1, so edges[0]
    // lands at (1, 1). Callers pass outline number 1 to match.
    qrt95::OutlineArray x1, y1, r, x2, y2;
    int16_t n = 0;
    explicit Outline(const std::vector<LineArc>& edges) : n(int16_t(edges.size()))
    {
        // At least one column is dimensioned, so an empty outline still has valid array bounds.
        const int cap = std::max<int>(n, 1);
        for (auto* a : {&x1, &y1, &r, &x2, &y2})
            a->ReDim(1, cap);
        for (int k = 1; k <= n; ++k) {
            const LineArc& e = edges[size_t(k - 1)];
            x1(1, k) = e.x1, y1(1, k) = e.y1, r(1, k) = e.R, x2(1, k) = e.x2, y2(1, k) = e.y2;
        }
    }
};

// Each value may differ by less than 1: x1 of 1000.4 and 1001.2 agree, 1000.4 and 1001.5 do not.
// The same line with its ends exchanged counts as a different element.
bool sameElement(const LineArc& a, const LineArc& b)
{
    return std::trunc(a.x1 - b.x1) == 0 && std::trunc(a.y1 - b.y1) == 0 && std::trunc(a.R - b.R) == 0
           && std::trunc(a.x2 - b.x2) == 0 && std::trunc(a.y2 - b.y2) == 0;
}

} // namespace

std::optional<std::vector<LineArc>> Area_FromClick(float x, float y, const RegionSources& s)
{
    const float dirs[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    std::vector<LineArc> bounding;
    for (const auto& dir : dirs) {
        // Each ray is an element of finite length, so anything farther than kAreaRayLength from
        // the click is not found.
        const LineArc ray{x, y, 0, x + dir[0] * kAreaRayLength, y + dir[1] * kAreaRayLength};
        std::optional<Crossing> nearest;
        auto test = [&](const LineArc& e) {
            int16_t count = 0;
            float cx = 0, cy = 0;
            const auto cross = qrt95::Element_Intersect({double(x), double(y)}, 1,
                                                        qrt95::LineArc{ray.x1, ray.y1, 0, ray.x2, ray.y2}, e);
            count = cross.count;
            cx = cross.at.x;
            cy = cross.at.y;
            if (count == 0)
                return;
            const float d = float(std::sqrt((double(cx) - x) * (double(cx) - x) + (double(cy) - y) * (double(cy) - y)));
            // The strict comparison keeps the element tested first when two are equally far, so
            // the order of the loops below decides ties.
            if (!nearest || d < nearest->d)
                nearest = Crossing{d, e};
        };
        for (const LineArc& e : s.KyoSen)
            test(e);
        if (s.Areas)
            for (const AreaRec& a : *s.Areas)
                for (const LineArc& e : a.AreaHen)
                    test(e);
        for (const auto& [w1, w2] : s.WallSides) {
            test(w1);
            test(w2);
        }
        for (const auto& column : s.ColumnEdges)
            for (LineArc e : column) {
                // Cleared before the test, so the stored bounding element is straight as well.
                e.R = 0;
                test(e);
            }
        if (!nearest)
            return std::nullopt;
        // A long or curved element can be met by two rays; listing it twice would give the outline
        // a false extra side.
        bool known = false;
        for (const LineArc& b : bounding)
            known = known || sameElement(b, nearest->element);
        if (!known)
            bounding.push_back(nearest->element);
    }
    if (bounding.size() < 3)
        return std::nullopt;
    return bounding;
}

QString AreaKind_ForCommand(const QString& cmdName)
{
    struct Pair {
        const char* stem;
        const QString& kind;
    } pairs[] = {{"水平レベル", qrt95::kAreaLevel}, {"斜版", qrt95::kAreaSloped}, {"階段", qrt95::kAreaStairs},
                 {"アーチ", qrt95::kAreaArch}};
    for (const Pair& p : pairs) {
        const QString stem = QString::fromUtf8(p.stem);
        // Both variants of a command give the same kind, so "階段(領域)" and "階段(境界)" are both stairs.
        // The whole name must match, not just its beginning.
        if (cmdName == stem + QStringLiteral("(領域)") || cmdName == stem + QStringLiteral("(境界)"))
            return p.kind;
    }
    return QString();
}

bool Area_Contains(const AreaRec& area, float x, float y)
{
    if (area.AreaHen.empty())
        return false;
    const Outline o(area.AreaHen);
    return qrt95::Point_InPolygon({x, y}, 1, o.n, o.x1, o.y1, o.r, o.x2, o.y2);
}

AreaCreateResult Area_Create(AreaFloor& floor, const QString& cmdName, float x, float y,
                             const std::vector<LineArc>& elements)
{
    // A failed collection becomes an empty list, so it is refused by the same test as an outline
    // without sides.
    const std::vector<LineArc> sides =
        qrt95::Element_AreaEdges_Collect(cmdName, {x, y}, elements).value_or(std::vector<LineArc>{});
    if (sides.empty()
        || int(sides.size()) > qrt95::kMaxAreaEdges)
        return AreaCreateResult::NoOutline;
    if (int(floor.Data.Areas.size()) >= qrt95::kMaxAreas)
        return AreaCreateResult::Full;
    // NoOutline and Full return before this and leave the undo copy alone; Same and LabelOutside
    // are found only after it is taken.
    floor.Backup();

    AreaRec a;
    a.AreaKind = AreaKind_ForCommand(cmdName);
    a.AreaHen = sides;
    const Outline o(sides);
    // The label point is computed from the finished outline, not taken from the click, so two
    // clicks within one outline lead to the same point and the second is refused as Same.
    const auto inner = qrt95::ArcPolygon_InnerPoint(1, o.n, o.x1, o.y1, o.r, o.x2, o.y2);
    a.AreaX = inner.x;
    a.AreaY = inner.y;
    for (const AreaRec& m : floor.Data.Areas)
        if (std::trunc(a.AreaX - m.AreaX) == 0 && std::trunc(a.AreaY - m.AreaY) == 0)
            return AreaCreateResult::Same;
    // The computed point must lie in its own outline, since deleting and labelling both depend on
    // the region's inside.
    if (!Area_Contains(a, a.AreaX, a.AreaY))
        return AreaCreateResult::LabelOutside;
    if (a.AreaKind == qrt95::kAreaLevel)
        a.AreaName = QStringLiteral("0");
    // Appended last and not yet saved; the caller writes the files once the region is complete.
    floor.Data.Areas.push_back(std::move(a));
    return AreaCreateResult::Made;
}

void Area_RemovePending(AreaFloor& floor)
{
    // Takes the last region whatever it is, so it may be called only while the pending one is
    // still at the end.
    if (!floor.Data.Areas.empty())
        floor.Data.Areas.pop_back();
}

bool Area_DeleteClick(AreaFloor& floor, float x, float y)
{
    auto& areas = floor.Data.Areas;
    for (size_t i = 0; i < areas.size(); ++i) {
        if (!Area_Contains(areas[i], x, y))
            continue;
        // Taken only once a region is hit, so a click beside all regions keeps the earlier undo
        // copy. Returning right after the erase also means the shifted indexes are not used again.
        floor.Backup();
        areas.erase(areas.begin() + long(i));
        floor.Save();
        return true;
    }
    return false;
}

} // namespace plan::area
