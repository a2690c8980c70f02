/*
 * Loads what the column calculation of one floor needs: columns, column lists, beam lists, areas
 * and beams of the floor and its neighbours, and the floor's own foundations. ColumnCalcInput_Read
 * drives it and, going up floor by floor, shifts the sets down and reads only what is new. After
 * reading, a set builds its lookup tables (first mark by name, boxes, points sorted by x), and
 * findMarks then ties names to list marks, so it needs both the elements and their list. Numbers
 * run from 1; slot 0 of the lookup vectors is a filler.
 */
#include "calc/colcalc/column_calc_input.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/jobfiles/clm_list_joints.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/kept_reads.h"
#include "shared/model/state/job_context.h"
#include "shared/model/formula/number_reading.h"
#include "calc/family/calc_list_damage.h"
#include "calc/family/calc_zeroed.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

using namespace qrt95;

namespace calc {

namespace {

// First value of the third beam-list line and its eighth value, in the reader's item order.

// The list held for the run's readings, which name what they count as 0.
void readBeamList(BemListSet& set, int16_t floor)
{
    static constexpr std::array<BemText, 3> taken{&BeamMarkRecord::MarkName, &BeamMarkRecord::GLCL,
                                                  &BeamMarkRecord::Mheigt};
    BemListRead read = BemList_ReadTexts(floor, taken);
    set.file = BemListFileName(floor);
    set.damage = CalcListDamage_StopText(read, floor, QStringLiteral("梁リスト"), set.file, QStringLiteral("符号"), {});
    // Has to see the marks before the next line moves them out of `read`; the same goes for the
    // damage text above.
    CalcReadings_BeamList(floor, read.marks, taken);
    std::vector<BeamMarkRecord> marks = std::move(read.marks);
    set.count = int16_t(marks.size());
    for (int i = 1; i <= set.count; ++i) {
        BeamMarkRecord& m = marks[size_t(i - 1)];
        set.Name(i) = std::move(m.MarkName);
        set.GroundTop(i) = std::move(m.GLCL);
        set.Depth(i) = std::move(m.Mheigt);
    }
    set.prepare();
}

void readColumns(ColumnSet& set, int16_t floor)
{
    ClmReadLimits lim;
    lim.maxRecords = kColumnParts;
    lim.maxPartEdges = kPartEdges;
    lim.maxColumnEdges = kColumnOutlineEdges;
    lim.maxMembers = kColumnPartNumbers;
    ClmFloorData d = PartTogoClum_Read(floor, lim);
    set.parts = std::move(d.parts);
    set.columns = std::move(d.columns);
    // Runs before findMarks, which looks the columns up in the list by their names with the key
    // applied.
    WallColumnKey_Apply(set);
    set.prepare();
}

// Box around two side lines.
std::vector<OutlineBox> sideBoxes(int count, const ElementLines& a, const ElementLines& b)
{
    // One slot more than there are elements, so that element i has box i; a negative count still
    // gives the filler slot 0.
    std::vector<OutlineBox> boxes(size_t(std::max(count, 0)) + 1);
    for (int i = 1; i <= count; ++i) {
        boxes[size_t(i)].add(a.at(i));
        boxes[size_t(i)].add(b.at(i));
    }
    return boxes;
}

// The list held for the run's readings (the hoop texts as read, before the joint hoops are split
// off them).
void readList(ClmListSet& set, int16_t floor)
{
    ClmListRead read = ClmList_ReadChecked(floor, kClmListMarks);
    set.file = ClmListFileName(floor);
    set.damage = CalcListDamage_StopText(read, floor, QStringLiteral("柱リスト"), set.file, QStringLiteral("符号"),
                                         CalcList_NameAt(read.marks, &ClmListRec::ClmName));
    CalcReadings_ColumnList(floor, read.marks);
    set.marks = std::move(read.marks);
    set.prepare();
}

} // namespace

void ColumnSet::clear()
{
    parts.clear();
    columns.clear();
    boxes.clear();
    byX.clear();
    listMarks.clear();
}

void ColumnSet::findMarks(const ClmListSet& list)
{
    // Element i keeps its mark at index i, 0 where the list has no such name. Names or list
    // changed afterwards are not noticed until this runs again.
    listMarks.assign(size_t(count()) + 1, 0);
    for (int i = 1; i <= count(); ++i)
        listMarks[size_t(i)] = list.find(name(i));
}

int ColumnSet::listMark(int i, const ClmListSet& list) const
{
    // Once findMarks has run, the stored mark answers and `list` is not consulted; the search by
    // name serves a set whose marks are not found yet.
    if (i >= 1 && size_t(i) < listMarks.size())
        return listMarks[size_t(i)];
    return list.find(name(i));
}

void ColumnSet::prepare()
{
    boxes.assign(columns.size() + 1, OutlineBox());
    for (size_t i = 0; i < columns.size(); ++i)
        for (const LineArc& e : columns[i].Edges)
            boxes[i + 1].add(e);
    byX.clear();
    for (int i = 1; i <= count(); ++i)
        if (!std::isnan(x(i)))   // such a point is near nothing
            byX.push_back({x(i), y(i), i});
    // a point with no y after those of its x
    const auto yKey = [](float y) { return std::isnan(y) ? std::numeric_limits<float>::infinity() : y; };
    // A NaN y compares false with everything, which would break the strict ordering the sort
    // requires, so it counts as infinity. The stable sort leaves columns at the same point in the
    // order of their numbers.
    std::stable_sort(byX.begin(), byX.end(), [&](const Point& a, const Point& b) {
        return a.x < b.x || (a.x == b.x && yKey(a.y) < yKey(b.y));
    });
}

std::vector<int> ColumnSet::nearX(double px, double reach) const
{
    std::vector<int> found;
    forNearX(px, reach, [&](int i, float, float) { found.push_back(i); });
    // Puts the hits back into ascending column numbers, whatever order the walk along x met them
    // in.
    std::sort(found.begin(), found.end());
    return found;
}

void ClmListSet::clear()
{
    // ClmList_JointHoops writes marks 1 .. count() only
    const int written = std::min(count(), kClmListMarks);
    marks.clear();
    file.clear();
    damage.clear();
    firstMark.clear();
    for (auto* v : {&HeadHoopDia, &HeadHoopPitch, &FootHoopDia, &FootHoopPitch}) {
        if (v->UBound() == kClmListMarks) {
            for (int m = 1; m <= written; ++m)
                (*v)(m).clear();
        } else {
            v->ReDim(kClmListMarks);
        }
    }
}

void ClmListSet::prepare()
{
    // Goes from the last mark to the first because QHash::insert replaces the value of a key it
    // already holds, so the lowest mark of a repeated name wins. With names C1, C2, C1 the key C1
    // is first stored as 3 and then overwritten with 1.
    firstMark.clear();
    for (int m = count(); m >= 1; --m)
        firstMark.insert(name(m), m);
}

int ClmListSet::find(const QString& name) const
{
    // An empty table means prepare() has not run or the list has no marks. The plain search gives
    // the same first match as the table, and 0 stands for not found in both.
    if (firstMark.isEmpty()) {
        for (int m = 1; m <= count(); ++m)
            if (this->name(m) == name)
                return m;
        return 0;
    }
    return firstMark.value(name, 0);
}

const QString& ClmListSet::item(int mark, int item) const
{
    static const QString none;
    // A mark of 0, which find() returns for an unknown name, lands here and yields an empty text,
    // so callers can pass it on unchecked. The reference is to a static string and stays valid.
    if (mark < 1 || mark > count())
        return none;
    return marks[size_t(mark - 1)].item(item);
}

void BemListSet::clear()
{
    file.clear();
    damage.clear();
    firstMark.clear();
    for (auto* v : {&Name, &GroundTop, &Depth}) {
        if (v->UBound() == kBemListMarks) {
            // only marks 1 .. count were written
            for (int i = 1; i <= count; ++i)
                (*v)(i).clear();
        } else {
            v->ReDim(kBemListMarks);
        }
    }
    // Reset last, because the loop above needs the old count to know which entries to empty.
    count = 0;
}

void BemListSet::prepare()
{
    firstMark.clear();
    for (int i = count; i >= 1; --i)
        firstMark.insert(Name(i), i);
}

bool BemListSet::depthsAsIn(const BemListSet& other) const
{
    // Depths are compared as texts mark by mark, so "600" and "600.0" count as different. Names
    // and ground tops play no part in the answer.
    if (count != other.count || Depth.UBound() < count || other.Depth.UBound() < count)
        return false;
    for (int i = 1; i <= count; ++i)
        if (Depth(i) != other.Depth(i))
            return false;
    return true;
}

int BemListSet::find(const QString& name) const
{
    if (firstMark.isEmpty()) {
        for (int i = 1; i <= count; ++i)
            if (Name(i) == name)
                return i;
        return 0;
    }
    return firstMark.value(name, 0);
}

void BeamSet::clear()
{
    ends.clear();
    endsByX.clear();
    listMarks.clear();
    rec.clear();
    for (ElementLines* l : {&axis, &sideA, &sideB}) {
        if (l->X1.UBound() == kFloorBeams) {
            // gatherLines() writes lines 1 .. count only
            for (int i = 1; i <= std::min<int>(count, kFloorBeams); ++i)
                l->set(i, LineArc{});
        } else {
            l->ReDim(kFloorBeams);
        }
    }
    count = 0;
}

// Derives the line tables, side boxes and end points from `rec`, so both `rec` and `count` must be
// set before. The end lookups rely on `ends` having count + 1 entries to tell that this has run.
void BeamSet::gatherLines()
{
    for (int i = 1; i <= count; ++i) {
        const qrt95::BeamRec& b = rec[size_t(i - 1)];
        axis.set(i, b.Sin);
        sideA.set(i, b.A);
        sideB.set(i, b.B);
    }
    boxes = sideBoxes(count, sideA, sideB);
    ends.assign(size_t(std::max<int>(count, 0)) + 1, {});
    endsByX.clear();
    for (int i = 1; i <= count; ++i) {
        const LineArc e = axis.at(i);
        std::array<float, 4>& p = ends[size_t(i)];
        const qrt95::PlanEnds endPoints = ArcEnds_FromCentre(e);
        p[0] = endPoints.start.x;
        p[1] = endPoints.start.y;
        p[2] = endPoints.end.x;
        p[3] = endPoints.end.y;
        // Index 0 is the start's x and 2 the end's x, each followed by its y. A beam thus enters
        // the table up to twice; an end with an x but no y is kept and sorted last among the ends
        // of its x.
        for (int k : {0, 2})
            if (!std::isnan(p[size_t(k)]))   // such an end is near nothing
                endsByX.push_back({p[size_t(k)], p[size_t(k) + 1], i});
    }
    // by x, then y (none last), then beam
    const auto yKey = [](float y) { return std::isnan(y) ? std::numeric_limits<float>::infinity() : y; };
    // The beam number settles ties, so the order does not depend on how std::sort treats equal
    // elements. endsNear searches by y inside a run of equal x and needs exactly this order.
    std::sort(endsByX.begin(), endsByX.end(), [&](const End& a, const End& b) {
        if (a.x != b.x)
            return a.x < b.x;
        const float ay = yKey(a.y), by = yKey(b.y);
        return ay < by || (ay == by && a.beam < b.beam);
    });
}

void BeamSet::findMarks(const BemListSet& list)
{
    listMarks.assign(size_t(std::max<int>(count, 0)) + 1, 0);
    for (int n = 1; n <= count; ++n)
        listMarks[size_t(n)] = list.find(rec[size_t(n - 1)].BemName);
}

bool BeamSet::endsAndMarksAsIn(const BeamSet& other) const
{
    const size_t n = size_t(std::max<int>(count, 0)) + 1;
    if (count != other.count || ends.size() != n || other.ends.size() != n || listMarks.size() != n ||
        other.listMarks != listMarks || rec.size() + 1 < n || other.rec.size() + 1 < n)
        return false;
    for (size_t i = 1; i < n; ++i) {
        // Bits are compared instead of values: a NaN end equals the same NaN, which == would deny,
        // while 0 and -0 count as different. A difference too many only makes the answer false.
        for (size_t k = 0; k < 4; ++k)
            if (std::bit_cast<uint32_t>(ends[i][k]) != std::bit_cast<uint32_t>(other.ends[i][k]))
                return false;
        if (rec[i - 1].BemName != other.rec[i - 1].BemName)
            return false;
    }
    return true;
}

int BeamSet::listMark(int n, const BemListSet& list) const
{
    if (n >= 1 && size_t(n) < listMarks.size())
        return listMarks[size_t(n)];
    return list.find(rec[size_t(n - 1)].BemName);
}

std::vector<int> BeamSet::endsWithinX(float lo, float hi) const
{
    std::vector<int> found;
    // Without gatherLines there are no ends to search, so the numbers of the whole set are
    // returned. The result is then a list of candidates, not of beams known to lie in the range.
    if (ends.size() <= size_t(std::max<int>(count, 0))) {
        for (int i = 1; i <= count; ++i)
            found.push_back(i);
        return found;
    }
    auto from = std::lower_bound(endsByX.begin(), endsByX.end(), lo, [](const End& e, float v) { return e.x < v; });
    for (auto it = from; it != endsByX.end() && it->x <= hi; ++it)
        found.push_back(it->beam);
    std::sort(found.begin(), found.end());
    // A beam with both ends in the range was pushed twice. With ends at x 1000 and 5000 and a
    // range of 0 to 6000, beam 4 gives 4, 4 and is reduced to one entry; unique needs the sort
    // before it.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<int> BeamSet::endsNear(const OutlineBox& box, float reach) const
{
    std::vector<int> found;
    endsNear(box, reach, found);
    return found;
}

// Fills the caller's vector, so its room can serve from one column to the next; earlier contents
// are dropped.
void BeamSet::endsNear(const OutlineBox& box, float reach, std::vector<int>& found) const
{
    const float lo = box.x0 - reach, hi = box.x1 + reach;
    found.clear();
    if (ends.size() <= size_t(std::max<int>(count, 0))) {
        found = endsWithinX(lo, hi);
        return;
    }
    // Written as a negation so that NaN bounds are turned away together with a box whose right
    // side lies left of its left side.
    if (!(box.x1 >= box.x0))
        return;
    // an end within [lo, hi] in x is held when it is in y: the box's own bounds
    const float ylo = box.y0 - reach, yhi = box.y1 + reach;
    auto it = std::lower_bound(endsByX.begin(), endsByX.end(), lo, [](const End& e, float v) { return e.x < v; });
    // An end without y is never below the bound, which agrees with its place at the end of the
    // run, so the binary search stays valid. The loop after it stops there, since NaN <= yhi is
    // false.
    const auto below = [](const End& e, float v) { return !std::isnan(e.y) && e.y < v; };
    while (it != endsByX.end() && it->x <= hi) {
        // the ends of one x, by y
        const float runX = it->x;
        // Each run of equal x is searched by y on its own, then skipped as a whole. For a box from
        // 0 to 1000 both ways and a reach of 50, the bounds are -50 and 1050: an end at (1020,
        // 3000) passes in x, but the walk through its run stops before it.
        const auto end = std::upper_bound(it, endsByX.end(), runX, [](float v, const End& e) { return v < e.x; });
        for (it = std::lower_bound(it, end, ylo, below); it != end && it->y <= yhi; ++it)
            found.push_back(it->beam);
        it = end;
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

void AreaSet::clear()
{
    // Only AllArea_Read writes the arrays: past areas 1 .. count and their edges they are still empty.
    if (a.Text.UBound() == kAreaRegions && a.X1.UBound(1) == kAreaRegions && a.X1.UBound(2) == kAreaEdges) {
        // Works from the old `count` and EdgeCount, so both may be zeroed only after the values
        // they cover.
        for (int i = 1; i <= count; ++i) {
            a.Text(i).clear();
            a.Kind(i).clear();
            for (auto* v : {&a.AreaX, &a.AreaY, &a.Height, &a.Gradient, &a.Spacing, &a.Line1X1, &a.Line1Y1,
                            &a.Line1X2, &a.Line1Y2, &a.Line2X1, &a.Line2Y1, &a.Line2X2, &a.Line2Y2})
                (*v)(i) = 0;
            for (int k = 1; k <= a.EdgeCount(i); ++k)
                for (auto* v : {&a.X1, &a.Y1, &a.R, &a.X2, &a.Y2})
                    (*v)(i, k) = 0;
            a.EdgeCount(i) = 0;
        }
    } else {
        a.ReDim(kAreaRegions, kAreaEdges);
    }
    a.Unread.clear();
    count = 0;
    kinds.clear();
    levelValues.clear();
    prepared = false;
    atPoint.clear();
}

namespace {

// The text must match exactly; an empty or unfamiliar one becomes Other. The static strings are
// built once, on the first call.
AreaSet::Kind areaKindOf(const QString& kind)
{
    static const QString level = QStringLiteral("水平"), slope = QStringLiteral("斜版"),
                         arch = QStringLiteral("アーチ"), stairs = QStringLiteral("階段");
    if (kind == level)
        return AreaSet::Kind::Level;
    if (kind == slope)
        return AreaSet::Kind::Slope;
    if (kind == arch)
        return AreaSet::Kind::Arch;
    if (kind == stairs)
        return AreaSet::Kind::Stairs;
    return AreaSet::Kind::Other;
}

} // namespace

void AreaSet::prepare()
{
    prepared = true;
    atPoint.clear();
    boxes = Outline_Boxes(count, a.EdgeCount, a.X1, a.Y1, &a.R, a.X2, a.Y2);
    kinds.assign(size_t(std::max<int>(count, 0)) + 1, Kind::Other);
    // NaN (Val gives none): the value is taken when asked for, so that a text Val cannot take
    // stops only a column that stands in the area, and a level counted as 0 is named where a
    // column takes it
    levelValues.assign(kinds.size(), std::numeric_limits<double>::quiet_NaN());
    for (int i = 1; i <= count; ++i) {
        kinds[size_t(i)] = areaKindOf(Area_Kind(a, i));
        // A failed reading is dropped here and leaves the NaN in place. levelValue then reads the
        // text again, and there the error reaches the caller that needs this area.
        try {
            const qrt95::FieldNumber n = qrt95::CalcField_Entered(Area_LevelText(a, i));
            if (!n.damaged())
                levelValues[size_t(i)] = n.orOverflow();
        } catch (const vb::Error&) {
        }
    }
}

// Compares only what decides which area is found: kinds, edge counts and edges. Level texts,
// heights and gradients may differ, so a true answer lets the found area numbers be shared, not
// the values taken from those areas.
bool AreaSet::findsAsIn(const AreaSet& other) const
{
    if (!prepared || !other.prepared || count != other.count || kinds != other.kinds)
        return false;
    const AllAreaArrays& b = other.a;
    const int edges = a.X1.UBound(2);
    // tables that hold areas 1 .. count and their edges from 1 on
    for (const AllAreaArrays* t : {&a, &b}) {
        if (t->EdgeCount.LBound() > 1 || t->EdgeCount.UBound() < count)
            return false;
        for (auto table : {&AllAreaArrays::X1, &AllAreaArrays::Y1, &AllAreaArrays::R, &AllAreaArrays::X2,
                           &AllAreaArrays::Y2}) {
            const vb::Array2<float>& u = t->*table;
            if (u.LBound(1) > 1 || u.UBound(1) < count || u.LBound(2) > 1 || u.UBound(2) != edges)
                return false;
        }
    }
    for (int i = 1; i <= count; ++i) {
        if (a.EdgeCount(i) != b.EdgeCount(i))
            return false;
        // Bounds the count by the table width, so that the memory comparison below stays inside
        // the row of area i. An area without edges is skipped before its first edge would be
        // addressed.
        const int n = std::clamp<int>(a.EdgeCount(i), 0, edges);
        if (n == 0)
            continue;
        // an area's edges 1 .. n lie one after another
        for (auto table : {&AllAreaArrays::X1, &AllAreaArrays::Y1, &AllAreaArrays::R, &AllAreaArrays::X2,
                           &AllAreaArrays::Y2}) {
            const vb::Array2<float>&u = a.*table, &v = b.*table;
            // Compares bits, so equal NaNs match and 0 differs from -0, which can only turn the
            // answer to false.
            if (std::memcmp(&u(i, 1), &v(i, 1), size_t(n) * sizeof(float)) != 0)
                return false;
        }
    }
    return true;
}

AreaSet::Kind AreaSet::kind(int i) const
{
    if (i >= 1 && size_t(i) < kinds.size())
        return kinds[size_t(i)];
    return areaKindOf(Area_Kind(a, i));
}

double AreaSet::levelValue(int i) const
{
    // NaN marks a level that prepare() could not take, so it falls through to a fresh reading.
    // `reading` is a named object so that it lives until the return value has been worked out.
    if (i >= 1 && size_t(i) < levelValues.size() && !std::isnan(levelValues[size_t(i)]))
        return levelValues[size_t(i)];
    const QString level = Area_LevelText(a, i);
    const qrt95::ZeroedPlanValue reading(floor, qrt95::ZeroedPlan::Areas, nullptr, "水平領域のレベル", level);
    return qrt95::CalcField_Entered(level).orOverflow();
}

// Also gives the tables their size: put() takes its limits from them, so a set must have been
// cleared once before it is filled. At an unchanged size only the used entries are zeroed.
void OutlineSet::clear(int outlines, int edges)
{
    // Only put() writes the tables: past the edges of outlines 1 .. count they are still empty.
    if (EdgeCount.UBound() == outlines && X1.UBound(1) == outlines && X1.UBound(2) == edges) {
        for (int i = 1; i <= count; ++i) {
            for (int k = 1; k <= EdgeCount(i); ++k)
                for (auto* a : {&X1, &Y1, &R, &X2, &Y2})
                    (*a)(i, k) = 0;
            EdgeCount(i) = 0;
        }
    } else {
        EdgeCount.ReDim(outlines);
        for (auto* a : {&X1, &Y1, &R, &X2, &Y2})
            a->ReDim(outlines, edges);
    }
    count = 0;
    boxes.clear();
}

void OutlineSet::put(int i, const std::vector<LineArc>& edges)
{
    // Edges beyond the table's width are not stored, and EdgeCount holds the number that was.
    // Slots after n are left alone, so the set has to be cleared before it is filled again.
    const int n = std::min<int>(int(edges.size()), X1.UBound(2));
    EdgeCount(i) = int16_t(n);
    for (int k = 1; k <= n; ++k) {
        const LineArc& e = edges[size_t(k - 1)];
        X1(i, k) = e.x1;
        Y1(i, k) = e.y1;
        R(i, k) = e.R;
        X2(i, k) = e.x2;
        Y2(i, k) = e.y2;
    }
}

void FootingSet::clear() { OutlineSet::clear(kFootings, kFootingEdges); }

void FootingSet::put(const std::vector<KisoRec>& footings)
{
    count = int16_t(std::min<size_t>(footings.size(), size_t(EdgeCount.UBound())));
    for (int i = 1; i <= count; ++i)
        OutlineSet::put(i, footings[size_t(i - 1)].DksEdge);
    // No radii are handed over for footings, whereas MatSet::put passes R for its boxes.
    boxes = Outline_Boxes(count, EdgeCount, X1, Y1, nullptr, X2, Y2);
}

void MatSet::clear() { OutlineSet::clear(kMats, kMatEdges); }

void MatSet::put(const std::vector<BetaKisoRec>& mats)
{
    count = int16_t(std::min<size_t>(mats.size(), size_t(EdgeCount.UBound())));
    for (int i = 1; i <= count; ++i)
        OutlineSet::put(i, mats[size_t(i - 1)].BetaEdge);
    boxes = Outline_Boxes(count, EdgeCount, X1, Y1, &R, X2, Y2);
}

void StripFootingSet::clear()
{
    for (ElementLines* l : {&sideA, &sideB}) {
        if (l->X1.UBound() == kFootings) {
            // put() writes lines 1 .. count only
            for (int i = 1; i <= std::min<int>(count, kFootings); ++i)
                l->set(i, LineArc{});
        } else {
            l->ReDim(kFootings);
        }
    }
    count = 0;
    boxes.clear();
}

void StripFootingSet::put(const std::vector<CfKisoRec>& strips)
{
    // The line tables hold kFootings entries, so the count is capped before anything is written.
    // Lines past the new count are not touched, which is why clear() comes first.
    count = int16_t(std::min<size_t>(strips.size(), size_t(kFootings)));
    for (int i = 1; i <= count; ++i) {
        sideA.set(i, strips[size_t(i - 1)].CftS1);
        sideB.set(i, strips[size_t(i - 1)].CftS2);
    }
    boxes = sideBoxes(count, sideA, sideB);
}

// On a new input the tables have no size yet, so this first clear() is what dimensions them for
// the readers.
ColumnCalcInput::ColumnCalcInput() { clear(); }

void ColumnCalcInput::clear()
{
    for (ColumnSet* s : {&columnsAbove, &columns, &columnsBelow})
        s->clear();
    for (ClmListSet* s : {&listAbove, &list, &listBelow})
        s->clear();
    hoopsAsRead.clear();
    beamListThis.clear();
    beamListAbove.clear();
    areas.clear();
    areasAbove.clear();
    beams.clear();
    beamsAbove.clear();
    footings.clear();
    stripFootings.clear();
    mats.clear();
}

bool SameEdges(const std::vector<LineArc>& a, const std::vector<LineArc>& b)
{
    // The comparison of raw memory holds only while LineArc is five floats without padding. The
    // empty case is answered first because data() of an empty vector may be null, which memcmp
    // does not accept.
    static_assert(sizeof(LineArc) == 5 * sizeof(float));
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(LineArc)) == 0);
}

void WallColumnKey_Apply(ColumnSet& set) { qrt95::WallColumnKey_Apply(set.columns); }

// Replaces the hoop texts of the marks with their split values and fills the head and foot tables.
// As it overwrites its own source, it must run once per list as read; ColumnCalcInput_Read saves
// those texts beforehand.
void ClmList_JointHoops(ClmListSet& list, QString& hoopRitu)
{
    // The ratio is also an output: an empty one is set to "1.5" for the caller, but only when the
    // list has marks. A ratio already given is kept.
    if (list.count() > 0 && hoopRitu.isEmpty())
        hoopRitu = QStringLiteral("1.5");
    // marks of a list mostly share their hoop texts: each text is split once, its diameters read
    // for each mark, so that a diameter counted as 0 is recorded against every mark holding it
    QHash<std::pair<QString, QString>, ClmHoopValues> split;
    // a diameter counted as 0 is named once a column takes the mark (ClmMark_Lookup)
    const qrt95::ZeroedReadingsKeptBack keptBack;
    for (int m = 1; m <= list.count(); ++m) {
        QString& D = list.marks[size_t(m - 1)].HoopDia;
        QString& S = list.marks[size_t(m - 1)].HoopPitch;
        auto known = split.constFind({D, S});
        if (known == split.cend())
            known = split.insert({D, S}, ClmHoop_Split(D, S, hoopRitu));
        // D still holds the text as read here, so this must come before the assignments below. If
        // 50 marks share one pair of texts, the split is made once and the reading 50 times.
        const ClmHoopValues v = ClmHoop_Read(*known, D);
        D = v.HPkei;
        S = v.HPkan;
        list.HeadHoopDia(m) = v.TopHPkei;
        list.HeadHoopPitch(m) = v.TopHPkan;
        list.FootHoopDia(m) = v.BotHPkei;
        list.FootHoopPitch(m) = v.BotHPkan;
    }
}

namespace {

// Moves the sets of floors f and f - 1 one floor down from an input that holds floor f - 1.
void takeOverFloor(ColumnCalcInput& in)
{
    // Two swaps and a clear rotate the three sets without copying. Moving on to floor 3, they hold
    // floors 1, 2 and 3; the swaps leave 2 below, 3 as the current floor and 1 above, where it is
    // emptied for floor 4.
    std::swap(in.columnsBelow, in.columns);
    std::swap(in.columns, in.columnsAbove);
    in.columnsAbove.clear();
    std::swap(in.listBelow, in.list);
    ClmListSet& below = in.listBelow;
    // The list that was current has had its hoops split, while a list below that comes from its
    // file has not. Putting the saved texts back and emptying the head and foot values makes both
    // ways of arriving at a floor give the same list.
    for (int m = 1; m <= below.count() && size_t(m) <= in.hoopsAsRead.size(); ++m) {
        ClmListRec& r = below.marks[size_t(m - 1)];
        std::tie(r.HoopDia, r.HoopPitch) = std::move(in.hoopsAsRead[size_t(m - 1)]);
        for (auto* v : {&below.HeadHoopDia, &below.HeadHoopPitch, &below.FootHoopDia, &below.FootHoopPitch})
            if (v->inRange(m))
                (*v)(m).clear();
    }
    std::swap(in.list, in.listAbove);
    in.listAbove.clear();
    std::swap(in.beamListThis, in.beamListAbove);
    in.beamListAbove.clear();
    std::swap(in.areas, in.areasAbove);
    in.areasAbove.clear();
    std::swap(in.beams, in.beamsAbove);
    in.beamsAbove.clear();
    // Foundations are held for the current floor alone, so there is nothing to take over and they
    // are read anew.
    in.footings.clear();
    in.stripFootings.clear();
    in.mats.clear();
}

} // namespace

void ColumnCalcInput_Read(ColumnCalcInput& in, int16_t f, int16_t kaiSu, QString& hoopRitu,
                          const std::function<void()>& afterBeamLists)
{
    // every file is read once: the next floor takes this floor's sets over
    const KeptReadsPause unkept;
    // The shift is valid only if the input holds the floor directly below, read for the same
    // number of storeys; otherwise everything is loaded afresh. After floor 2, a call for floor 3
    // reads the sets of floor 4 and the foundations of floor 3.
    const bool next = f > 1 && in.floor == f - 1 && in.topFloor == kaiSu + 1;
    if (next)
        takeOverFloor(in);
    else
        in.clear();
    in.floor = f;
    in.topFloor = int16_t(kaiSu + 1);
    // With kaiSu 5 the top floor is 6: floor 5 still reads floor 6 above it, while for floor 6 the
    // sets above stay empty. Likewise floor 1 has nothing below.
    const bool above = f < in.topFloor;
    const bool below = f > 1;

    if (!next)
        readBeamList(in.beamListThis, f);
    if (above)
        readBeamList(in.beamListAbove, int16_t(f + 1));
    // The hook is optional and runs with both beam lists in place, before this call reads areas,
    // beams, foundations or columns.
    if (afterBeamLists)
        afterBeamLists();

    if (!next) {
        AllArea_Read(f, in.areas.count, in.areas.a);
        // levelValue passes this number on when it names a level counted as 0, so it has to match
        // the floor just read.
        in.areas.floor = f;
        in.areas.prepare();
    }
    if (above) {
        AllArea_Read(f + 1, in.areasAbove.count, in.areasAbove.a);
        in.areasAbove.floor = int16_t(f + 1);
        in.areasAbove.prepare();
    }

    if (!next) {
        in.beams.rec = Beam_Read(f, kFloorBeams);
        // The count must follow from the records before gatherLines runs, as its loops and table
        // sizes depend on it.
        in.beams.count = int16_t(in.beams.rec.size());
        in.beams.gatherLines();
    }
    if (above) {
        in.beamsAbove.rec = Beam_Read(f + 1, kFloorBeams);
        in.beamsAbove.count = int16_t(in.beamsAbove.rec.size());
        in.beamsAbove.gatherLines();
    }

    in.footings.put(KisoFile_Read(f, kFootings));
    in.stripFootings.put(CfKisoFile_Read(f, kFootings));
    in.mats.put(BetaKisoFile_Read(f, kMats));

    if (above)
        readColumns(in.columnsAbove, int16_t(f + 1));
    if (!next) {
        readColumns(in.columns, f);
        if (below)
            readColumns(in.columnsBelow, int16_t(f - 1));
    }

    if (above)
        readList(in.listAbove, int16_t(f + 1));
    if (!next) {
        readList(in.list, f);
        if (below)
            readList(in.listBelow, int16_t(f - 1));
    }
    // the marks travel with their sets when the next floor takes them over
    if (!next) {
        // Comes after the readings because names and list must both be present; a search in a list
        // not yet read would store 0 for the elements.
        in.beams.findMarks(in.beamListThis);
        in.columns.findMarks(in.list);
        if (below)
            in.columnsBelow.findMarks(in.listBelow);
    }
    if (above) {
        in.beamsAbove.findMarks(in.beamListAbove);
        in.columnsAbove.findMarks(in.listAbove);
    }
    // The texts have to be saved before ClmList_JointHoops overwrites them, since takeOverFloor
    // needs them when this list becomes the one below. Only the current floor's list is split;
    // those above and below keep their texts as read.
    in.hoopsAsRead.clear();
    in.hoopsAsRead.reserve(size_t(in.list.count()));
    for (const ClmListRec& r : in.list.marks)
        in.hoopsAsRead.emplace_back(r.HoopDia, r.HoopPitch);
    ClmList_JointHoops(in.list, hoopRitu);
    jobContext().FloorNo = FloorSuffix(f);
}

} // namespace calc
