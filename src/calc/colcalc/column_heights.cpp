#include "calc/colcalc/column_heights.h"

#include "calc/colcalc/colcalc_bars_column.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/elements/column_heights.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

using namespace qrt95;

namespace calc {

namespace {

// Beam `beam` of the floor above, whose depth a column takes: the values its file's reader could
// not read are named (the beam's width and lines, each kept as 0).
void aboveBeamTaken(const ColumnCalc& c, int beam)
{
    const BeamRec& b = c.in.beamsAbove.rec[size_t(beam - 1)];
    ZeroedReadings_PlanTaken(c.in.floor + 1, ZeroedPlan::Beams, b.BemName, b.unread);
}

// Area `i` of `areas`, whose level a column takes: the values its file's reader could not read
// are named (kept as 0).
void areaTaken(const AreaSet& areas, int i)
{
    if (i >= 1 && size_t(i) <= areas.a.Unread.size())
        ZeroedReadings_PlanTaken(areas.floor, ZeroedPlan::Areas, QString(), areas.a.Unread[size_t(i - 1)]);
}

float round2(float v)
{
    Round_ToUnit(0.01f, v);
    return v;
}

int16_t edgesOf(int16_t n, const vb::Array2<float>& a)
{
    return int16_t(std::clamp<int>(n, 0, a.UBound(2)));
}

// Exclusive-or outline of an element given by its two side lines: both sides and the two
// lines joining their ends.
void sideOutline(CalcMarks& marks, const LineArc& a, const LineArc& b, int32_t colour)
{
    const auto [aS, aE] = ArcEnds_FromCentre(a);
    const auto [bS, bE] = ArcEnds_FromCentre(b);
    marks.rubber(a.R > 0 ? kMarkArc : kMarkLine, a, colour);
    marks.rubber(b.R > 0 ? kMarkArc : kMarkLine, b, colour);
    marks.rubber(kMarkLine, LineArc{aS.x, aS.y, 0, bS.x, bS.y}, colour);
    marks.rubber(kMarkLine, LineArc{aE.x, aE.y, 0, bE.x, bE.y}, colour);
}

// Margin (mm) around an outline's box within which the exact test is made.
constexpr float kBoxMargin = 1;
static_assert(kBoxMargin <= OutlineBoxes::kGridMargin);

// False only when element i has a box and the box is clear of the point.
bool mayHold(const std::vector<OutlineBox>& boxes, int i, float x, float y, float margin = kBoxMargin)
{
    return size_t(i) >= boxes.size() || boxes[size_t(i)].holds(x, y, margin);
}

// The first element 1 .. count whose outline between its side lines holds the point; the
// exact test only for the elements whose box holds it, in their order.
int sidesAt(int count, const ElementLines& A, const ElementLines& B, const OutlineBoxes& boxes, float x, float y)
{
    // room kept from search to search: only entries 1 .. near.size() are read
    thread_local std::vector<int> near;
    thread_local ElementLines a, b;
    near.clear();
    boxes.firstNear(count, x, y, kBoxMargin, [&](int i) {
        near.push_back(i);
        return false;
    });
    if (near.empty())
        return 0;
    if (a.size() < int(near.size())) {
        a.ReDim(int(near.size()));
        b.ReDim(int(near.size()));
    }
    for (size_t k = 0; k < near.size(); ++k) {
        a.set(int(k) + 1, A.at(near[k]));
        b.set(int(k) + 1, B.at(near[k]));
    }
    int16_t found =
        Element_Find_AtPoint({x, y}, 0, int16_t(near.size()), a.X1, a.Y1, a.R, a.X2, a.Y2, b.X1, b.Y1, b.R, b.X2, b.Y2);
    return found > 0 ? near[size_t(found - 1)] : 0;
}

int beamAt(const BeamSet& beams, float x, float y)
{
    return sidesAt(beams.count, beams.sideA, beams.sideB, beams.boxes, x, y);
}

// Position of the level offset in a beam name: its first "h", else its first "H"; -1 none.
qsizetype offsetMark(const QString& name)
{
    const QChar* const p = name.constData();
    const QChar* const end = p + name.size();
    const QChar* h = std::find(p, end, QLatin1Char('h'));
    if (h == end)
        h = std::find(p, end, QLatin1Char('H'));
    return h == end ? -1 : h - p;
}

// The step a beam's name gives after its mark at p (offsetMark): the (at most ten) characters
// after it, as the beam window and the wall calculation read a beam's step.
double beamNameStep(const QString& name, qsizetype p)
{
    const QString step = name.mid(p + 1, 10);
    return qrt95::CalcField_Read(step).orOverflow(QStringLiteral("梁の名前の段差"), step);
}

bool inOutline(float x, float y, int row, int16_t n, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
               const vb::Array2<float>& R, const vb::Array2<float>& X2, const vb::Array2<float>& Y2)
{
    return Point_InPolygon({x, y}, int16_t(row), edgesOf(n, X1), X1, Y1, R, X2, Y2);
}

// The first outline of the set that holds the point; 0 when none.
int outlineAt(const OutlineSet& s, float x, float y)
{
    return s.boxes.firstNear(s.count, x, y, kBoxMargin, [&](int i) {
        return inOutline(x, y, i, s.EdgeCount(i), s.X1, s.Y1, s.R, s.X2, s.Y2);
    });
}

void highlightArea(CalcMarks& marks, const AreaSet& s, int i, int32_t colour)
{
    const AllAreaArrays& a = s.a;
    marks.outline(int16_t(i), edgesOf(a.EdgeCount(i), a.X1), a.X1, a.Y1, a.R, a.X2, a.Y2, colour);
}

// Steps of the foot lookup that look at beams and foundations; true when one decided.
bool footOnFoundation(ColumnCalc& c, float x, float y, float& a)
{
    const ColumnCalcInput& in = c.in;
    const int beam = beamAt(in.beams, x, y);
    if (beam > 0) {
        const QString& name = in.beams.rec[size_t(beam - 1)].BemName;
        if (name.contains(QLatin1Char('F')) || name.contains(QLatin1Char('f'))) {
            sideOutline(c.marks, in.beams.sideA.at(beam), in.beams.sideB.at(beam), kMarkRed);
            const int mark = in.beams.listMark(beam, in.beamListThis);
            const double g = mark > 0 ? qrt95::CalcField_Entered(in.beamListThis.GroundTop(mark)).orOverflow() : 0;
            const JobSettings& s = c.settings;
            const int f = c.floor();
            const double clgl = f >= s.KisoSyoki.LBound() && f <= s.KisoSyoki.UBound() ? qrt95::LevelStep_Entered(s.KisoSyoki(f)).orZero() : 0;
            a = float(-(g / 1000 - clgl / 1000));
            return true;
        }
    }
    const FootingSet& ft = in.footings;
    if (const int i = outlineAt(ft, x, y)) {
        c.marks.outline(int16_t(i), edgesOf(ft.EdgeCount(i), ft.X1), ft.X1, ft.Y1, ft.R, ft.X2, ft.Y2, kMarkRed);
        a = 0;
        return true;
    }
    const StripFootingSet& sf = in.stripFootings;
    const int strip = sidesAt(sf.count, sf.sideA, sf.sideB, sf.boxes, x + 50, y + 50);
    if (strip > 0) {
        sideOutline(c.marks, sf.sideA.at(strip), sf.sideB.at(strip), kMarkRed);
        a = 0;
        return true;
    }
    const MatSet& m = in.mats;
    if (const int i = outlineAt(m, x, y)) {
        c.marks.outline(int16_t(i), edgesOf(m.EdgeCount(i), m.X1), m.X1, m.Y1, m.R, m.X2, m.Y2, kMarkRed);
        a = 0;
        return true;
    }
    return false;
}

// Mean level of a sloped or arched area along the axis (m, rounded to 0.01 by the measure).
float meanLevel(const LineArc& axis, const AreaSet& areas)
{
    SlopeResult r;
    Slope_Quantity_Calc(axis, r, areas.count, areas.a);
    return r.levelResult;
}

// Level of a wall part's area: the level of a level area, the mean along the axis of a
// sloped or arched one; false for other kinds.
bool partAreaLevel(const AreaSet& areas, int i, const LineArc& axis, float& level)
{
    const AreaSet::Kind kind = areas.kind(i);
    if (kind == AreaSet::Kind::Level) {
        level = float(areas.levelValue(i) / 1000);
        return true;
    }
    if (kind == AreaSet::Kind::Slope || kind == AreaSet::Kind::Arch) {
        level = meanLevel(axis, areas);
        return true;
    }
    return false;
}

// The edges of a drawn part; none for a number the floor does not hold.
std::vector<LineArc> partEdges(const ColumnSet& set, int part)
{
    if (part < 1 || part > set.partCount())
        return {};
    return set.part(part).lineArcs();
}

void highlightPart(ColumnCalc& c, int part, const LineArc& axis)
{
    const OutlineRow o(partEdges(c.in.columns, part), kPartEdges);
    c.marks.outline(1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2, kMarkWhite);
    c.marks.shape(kMarkLine, axis, 0xFFFF);
}

QString signedText(float v)
{
    if (v > 0)
        return QLatin1Char('+') + Fmt2dec(v);
    if (v < 0)
        return Fmt2dec(v);
    return {};
}

// The foot level at (x, y): the foundation under it, else the level that areaLevel reads from
// the area there (the area marked), else 0; rounded to 0.01.
template <class AreaLevel>
void footLevel(ColumnCalc& c, float x, float y, float& a, AreaLevel areaLevel)
{
    a = 0;
    if (footOnFoundation(c, x, y, a))
        return;
    const int area = Area_AtPoint(c.in.areas, x, y);
    if (area > 0) {
        highlightArea(c.marks, c.in.areas, area, kMarkRed);
        areaTaken(c.in.areas, area);
        float v = 0;
        if (areaLevel(area, v))
            a = -v;
    }
    a = round2(a);
}

} // namespace

int Area_AtPoint(const AreaSet& areas, float x, float y)
{
    const auto find = [&] {
        const AllAreaArrays& a = areas.a;
        return areas.boxes.firstNear(areas.count, x, y, kBoxMargin, [&](int i) {
            return areas.kind(i) != AreaSet::Kind::Stairs &&
                   inOutline(x, y, i, a.EdgeCount(i), a.X1, a.Y1, a.R, a.X2, a.Y2);
        });
    };
    if (!areas.prepared)
        return find();
    const quint64 at = quint64(std::bit_cast<uint32_t>(x)) << 32 | std::bit_cast<uint32_t>(y);
    if (const auto known = areas.atPoint.constFind(at); known != areas.atPoint.cend())
        return *known;
    const int i = find();
    areas.atPoint.insert(at, i);
    return i;
}

bool Area_LevelAt(const AreaSet& areas, int i, float x, float y, float& level)
{
    const AllAreaArrays& a = areas.a;
    const AreaSet::Kind kind = areas.kind(i);
    if (kind == AreaSet::Kind::Level) {
        level = float(areas.levelValue(i) / 1000);
        return true;
    }
    if (kind == AreaSet::Kind::Slope) {
        float t =
            Dist_PointElement({x, y}, LineArc{a.Line1X1(i), a.Line1Y1(i), 0, a.Line1X2(i), a.Line1Y2(i)}).value_or(0);
        level = float((double(t) * a.Gradient(i) + a.Height(i)) / 1000);
        return true;
    }
    if (kind == AreaSet::Kind::Arch) {
        const double R = double(a.Height(i)) / 1000;
        float chord = 0;
        QString text;
        const auto len = Element_Length(LineArc{a.Line1X1(i), a.Line1Y1(i), 0, a.Line1X2(i), a.Line1Y2(i)});
        chord = len.metres;
        text = len.text;
        const double h = double(chord) / 2;
        float u =
            Dist_PointElement({x, y}, LineArc{a.Line2X1(i), a.Line2Y1(i), 0, a.Line2X2(i), a.Line2Y2(i)}).value_or(0);
        const double um = double(u) / 1000;
        // an arch narrower than its chord or the point lies outside what can be measured
        level = float(std::sqrt(std::max(0.0, R * R - um * um)) - std::sqrt(std::max(0.0, R * R - h * h)));
        return true;
    }
    return false;
}

void ColumnFootLevel_Find(ColumnCalc& c, float x, float y, float& a)
{
    footLevel(c, x, y, a, [&](int area, float& v) { return Area_LevelAt(c.in.areas, area, x, y, v); });
}

void ColumnTopLevel_Find(ColumnCalc& c, float x, float y, float& b)
{
    b = 0;
    const int area = Area_AtPoint(c.lookups.areasAbove(c.in), x, y);
    if (area > 0) {
        highlightArea(c.marks, c.in.areasAbove, area, kMarkBlue);
        areaTaken(c.in.areasAbove, area);
        float v = 0;
        if (Area_LevelAt(c.in.areasAbove, area, x, y, v))
            b = v;
    }
    b = round2(b);
}

void HeadBeamDepth_Find(ColumnCalc& c, float x, float y, float& depth, SheetFormula& text)
{
    depth = 0;
    text = SheetFormula();
    const BeamSet& beams = c.in.beamsAbove;
    const int beam = beamAt(beams, x, y);
    if (beam == 0)
        return;
    sideOutline(c.marks, beams.sideA.at(beam), beams.sideB.at(beam), kMarkBlue);
    const QString& name = beams.rec[size_t(beam - 1)].BemName;
    const int mark = beams.listMark(beam, c.in.beamListAbove);
    if (mark == 0)
        return;
    aboveBeamTaken(c, beam);
    double offset = 0;
    const qsizetype p = offsetMark(name);
    if (p >= 0) {
        const double n = beamNameStep(name, p);
        offset = n > 0 ? n / 1000 : 0;
    }
    depth = round2(float(qrt95::CalcField_Entered(c.in.beamListAbove.Depth(mark)).orOverflow() / 1000 - offset));
    text = SheetFormula::Counted(depth, &Fmt2dec<float>);
}

namespace {

void jointBeamDepth(ColumnCalc& c, int column, float& depth, SheetFormula& text, std::vector<int>* taken = nullptr);

} // namespace

void JointBeamDepth_Find(ColumnCalc& c, int column, float& depth, SheetFormula& text)
{
    ColumnRunMemo* memo = c.memo;
    if (!memo) {
        jointBeamDepth(c, column, depth, text);
        return;
    }
    // The list above's depth texts by mark, which the floor above takes as they are
    // (depthsAsIn): the marks whose depth a joint's readings counted as 0 are told again where
    // the floor above takes the joint.
    const qrt95::StoredZero_Watch::Fill depthTexts = [](const void* list, std::vector<const QString*>& into) {
        const BemListSet& l = *static_cast<const BemListSet*>(list);
        static const QString none;
        into.assign(size_t(std::max<int>(l.count, 0)) + 1, &none);
        for (int m = std::max(1, l.Depth.LBound()); m <= l.count && m <= l.Depth.UBound(); ++m)
            into[size_t(m)] = &l.Depth(m);
    };
    std::vector<uint16_t> counted;
    std::vector<int> takenHere;
    const std::vector<int>* taken = &takenHere;   // (the floor below's where taken as there)
    const ColumnRunMemo::FloorColumn* below = c.lookups.jointsAsBelow ? memo->keptBelow(c.in, column) : nullptr;
    if (below && below->jointKnown) {
        depth = below->jointDepth;
        text = below->jointText;
        // the floor's beams above of those numbers, alike in ends and marks, are the ones taken
        taken = &below->jointBeams;
        for (int beam : *taken)
            aboveBeamTaken(c, beam);
        if (!below->jointCounted.empty()) {
            counted = below->jointCounted;
            std::vector<const QString*> texts;
            depthTexts(&c.in.beamListAbove, texts);
            qrt95::StoredZero_Retell(texts, counted);
        }
    } else {
        const qrt95::StoredZero_Watch watch(depthTexts, &c.in.beamListAbove, counted);
        jointBeamDepth(c, column, depth, text, &takenHere);
    }
    if (ColumnRunMemo::FloorColumn* own = memo->kept(column)) {
        own->jointKnown = true;
        own->jointDepth = depth;
        own->jointText = text;
        own->jointCounted = std::move(counted);
        // (copied into what the column kept before, with no new block for the same few beams)
        if (taken == &takenHere)
            own->jointBeams = std::move(takenHere);
        else
            own->jointBeams = *taken;
    }
}

namespace {

void jointBeamDepth(ColumnCalc& c, int column, float& depth, SheetFormula& text, std::vector<int>* taken)
{
    constexpr int kDepths = 10;
    depth = 0;
    text = SheetFormula();
    std::array<float, kDepths> depths{};
    int found = 0;
    const BeamSet& beams = c.in.beamsAbove;
    const std::vector<LineArc>& edges = c.in.columns.column(column).Edges;
    // A beam end farther from the outline's box than the pick tolerance meets no edge.
    const PlanTolerance tol = planTolerance();
    const float reach = float(2 * std::fabs(tol.scale) / std::fabs(geom::pickZoom(tol)) + 1);
    const std::vector<OutlineBox>& boxes = c.in.columns.boxes;
    ColumnCalc::FloorLookups& kept = c.lookups;
    if (kept.jointDepthKnown.size() != size_t(std::max<int>(beams.count, 0)) + 1) {
        kept.jointDepthKnown.assign(size_t(std::max<int>(beams.count, 0)) + 1, 0);
        kept.jointDepth.assign(kept.jointDepthKnown.size(), 0);
    }
    auto addDepth = [&](int beam) {
        int8_t& known = kept.jointDepthKnown[size_t(beam)];
        if (known == 0) {
            const int mark = beams.listMark(beam, c.in.beamListAbove);
            if (mark == 0) {
                known = -1;
            } else {
                aboveBeamTaken(c, beam);
                const QString& name = beams.rec[size_t(beam - 1)].BemName;
                const double d = qrt95::CalcField_Entered(c.in.beamListAbove.Depth(mark)).orOverflow();
                const qsizetype p = offsetMark(name);
                kept.jointDepth[size_t(beam)] = float(p >= 0 ? (d - beamNameStep(name, p)) / 1000 : d / 1000);
                known = 1;
            }
        }
        if (known < 0)
            return;
        if (taken && std::find(taken->begin(), taken->end(), beam) == taken->end())
            taken->push_back(beam);
        const float v = kept.jointDepth[size_t(beam)];
        if (found < kDepths && std::find(depths.begin(), depths.begin() + found, v) == depths.begin() + found)
            depths[size_t(found++)] = v;
    };
    // A point the pick test takes lies within the tolerance (under reach) of a straight edge
    // and of its ends. (An edge with a coordinate that is no number fails the pick test.)
    auto mayPick = [&](float px, float py, const LineArc& e) {
        if (e.R != 0)
            return true;
        return !(px < std::min(e.x1, e.x2) - reach || px > std::max(e.x1, e.x2) + reach ||
                 py < std::min(e.y1, e.y2) - reach || py > std::max(e.y1, e.y2) + reach);
    };
    // only beams with an end within the box's reach can pass the box test below
    std::vector<int>& candidates = kept.beams;
    candidates.clear();
    if (size_t(column) < boxes.size()) {
        beams.endsNear(boxes[size_t(column)], reach, candidates);
    } else {
        for (int b = 1; b <= beams.count; ++b)
            candidates.push_back(b);
    }
    for (int b : candidates) {
        float sx, sy, ex, ey;
        if (size_t(b) < beams.ends.size()) {
            const std::array<float, 4>& p = beams.ends[size_t(b)];
            sx = p[0], sy = p[1], ex = p[2], ey = p[3];
        } else {
            const LineArc e = beams.axis.at(b);
            const qrt95::PlanEnds ends = ArcEnds_FromCentre(e);
            sx = ends.start.x;
            sy = ends.start.y;
            ex = ends.end.x;
            ey = ends.end.y;
        }
        if (!mayHold(boxes, column, sx, sy, reach) && !mayHold(boxes, column, ex, ey, reach))
            continue;
        for (const LineArc& e : edges) {
            if (mayPick(sx, sy, e) && Element_Pick_Check({sx, sy}, e, tol))
                addDepth(b);
            if (mayPick(ex, ey, e) && Element_Pick_Check({ex, ey}, e, tol))
                addDepth(b);
        }
    }
    if (found > 0) {
        const uint32_t largest = std::bit_cast<uint32_t>(*std::max_element(depths.begin(), depths.begin() + found));
        const ColumnCalc::FloorLookups::JointDepth& d = kept.jointDepths.get(
            [&](const auto& k) { return k.largest == largest; },
            [&](auto& k) {
                k.largest = largest;
                k.depth = round2(std::bit_cast<float>(largest));
                k.text = SheetFormula::Figure(Fmt2dec(k.depth));
            });
        depth = d.depth;
        text = d.text;
    }
    if (depth == 0)
        text = "0";
}

} // namespace

void ColumnHeight_Texts(ColumnCalc& c)
{
    ColumnHeights& h = c.h;
    ColumnCalc::FloorLookups& kept = c.lookups;
    if (!kept.storeyKnown) {
        const JobSettings& s = c.settings;
        const int f = c.floor();
        const QString storey = f >= s.KaiHeight.LBound() && f <= s.KaiHeight.UBound() ? s.KaiHeight(f) : QString();
        kept.storeyHeight = round2(float(qrt95::StoreyHeight_Entered(storey).orZero() / 1000));
        kept.storeyText = SheetFormula::Figure(Fmt2dec(kept.storeyHeight));
        kept.storeyKnown = true;
    }
    // of the floor's storey height, the foot, top and head beam (its text when above 0)
    const std::array<uint32_t, 3> made{std::bit_cast<uint32_t>(h.foot), std::bit_cast<uint32_t>(h.top),
                                       std::bit_cast<uint32_t>(h.headBeam)};
    const ColumnCalc::FloorLookups::Heights& t = kept.heights.get(
        [&](const auto& k) { return k.made == made && (h.headBeam <= 0 || k.headBeamText == h.headBeamText); },
        [&](auto& k) {
            SheetFormula cText;
            if (h.headBeam > 0)
                cText = QLatin1Char('-') + h.headBeamText;
            else if (h.headBeam < 0)
                cText = QLatin1Char('+') + SheetFormula::Counted(-h.headBeam, &Fmt2dec<float>);
            const float H = kept.storeyHeight;
            const SheetFormula& hText = kept.storeyText;
            k.made = made;
            k.headBeamText = h.headBeamText;
            k.concValue = round2(H + h.foot + h.top - h.headBeam);
            const QString footText = signedText(h.foot), topText = signedText(h.top);
            k.concFormula = SheetFormula::Joined(hText, SheetFormula::Figure(footText), SheetFormula::Figure(topText), cText);
            k.concValueText = SheetFormula::Counted(k.concValue, &Fmt2dec<float>);
            k.barValue = round2(H + h.foot + h.top);
            k.barFormula = SheetFormula::Joined(hText, SheetFormula::Figure(footText), SheetFormula::Figure(topText));
            k.barValueText = SheetFormula::Figure(Fmt2dec(k.barValue));
        });
    h.concValue = t.concValue;
    h.concFormula = t.concFormula;
    h.concValueText = t.concValueText;
    h.barValue = t.barValue;
    h.barFormula = t.barFormula;
    h.barValueText = t.barValueText;

    if (c.name.contains(QLatin1Char('H'))) {
        const float v = round2(float(qrt95::ClmName_Height(c.name) / 1000));
        h.concValue = h.barValue = v;
        h.concFormula = h.barFormula = h.barValueText = SheetFormula::Counted(v, &Fmt2dec<float>);
        h.concValueText = h.concFormula;
    }
}

void ColumnLevels_Find(ColumnCalc& c)
{
    ColumnFootLevel_Find(c, c.x, c.y, c.h.foot);
    ColumnTopLevel_Find(c, c.x, c.y, c.h.top);
    HeadBeamDepth_Find(c, c.x, c.y, c.h.headBeam, c.h.headBeamText);
    if (c.h.headBeam == 0)
        JointBeamDepth_Find(c, c.column, c.h.jointBeam, c.h.jointBeamText);
    ColumnHeight_Texts(c);
}

LineArc PartAxis(const ColumnSet& set, int part)
{
    // the first four edges; a part with fewer has empty ones
    std::vector<LineArc> e = partEdges(set, part);
    e.resize(std::max<size_t>(e.size(), 4));
    auto mid = [&](int k, float& mx, float& my) {
        const LineArc& p = e[size_t(k - 1)];
        mx = float((double(p.x1) + p.x2) / 2);
        my = float((double(p.y1) + p.y2) / 2);
    };
    float L1 = 0, L2 = 0;
    L1 = Dist({e[0].x1, e[0].y1}, {e[0].x2, e[0].y2});
    L2 = Dist({e[1].x1, e[1].y1}, {e[1].x2, e[1].y2});
    LineArc axis;
    if (L1 < L2) {
        mid(1, axis.x1, axis.y1);
        mid(3, axis.x2, axis.y2);
    } else {
        mid(4, axis.x1, axis.y1);
        mid(2, axis.x2, axis.y2);
    }
    return axis;
}

void PartFootLevel_Find(ColumnCalc& c, int part, float x, float y, float& a)
{
    const LineArc axis = PartAxis(c.in.columns, part);
    highlightPart(c, part, axis);
    footLevel(c, x, y, a, [&](int area, float& v) { return partAreaLevel(c.in.areas, area, axis, v); });
}

void PartTopLevel_Find(ColumnCalc& c, int part, float x, float y, float& b, float& depth)
{
    b = 0;
    depth = 0;
    const BeamSet& beams = c.in.beamsAbove;
    const int beam = beamAt(beams, x, y);
    if (beam > 0) {
        const int mark = beams.listMark(beam, c.in.beamListAbove);
        if (mark > 0) {
            aboveBeamTaken(c, beam);
            depth = float(qrt95::CalcField_Entered(c.in.beamListAbove.Depth(mark)).orOverflow() / 1000);
        }
    }
    const LineArc axis = PartAxis(c.in.columns, part);
    highlightPart(c, part, axis);
    const int area = Area_AtPoint(c.lookups.areasAbove(c.in), x, y);
    if (area > 0) {
        highlightArea(c.marks, c.in.areasAbove, area, kMarkRed);
        areaTaken(c.in.areasAbove, area);
        partAreaLevel(c.in.areasAbove, area, axis, b);
    }
    b = round2(b);
}

void PartOutline_Rotate(int16_t count, vb::Array1<float>& X1, vb::Array1<float>& Y1, vb::Array1<float>& R,
                        vb::Array1<float>& X2, vb::Array1<float>& Y2, const ColumnCalc& c)
{
    if (count < 1)
        return;
    float mx = 0, my = 0;
    const auto mid2 = Element_MidPoint(LineArc{X1(1), Y1(1), R(1), X2(1), Y2(1)});
    mx = mid2.x;
    my = mid2.y;
    for (const LineArc& e : c.in.columns.column(c.column).Edges) {
        const bool on = Point_OnElement_Check({mx, my}, e);
        if (on)
            return;
    }
    for (auto* v : {&X1, &Y1, &R, &X2, &Y2}) {
        const float first = (*v)(1);
        for (int k = 1; k < count; ++k)
            (*v)(k) = (*v)(k + 1);
        (*v)(count) = first;
    }
}

} // namespace calc
