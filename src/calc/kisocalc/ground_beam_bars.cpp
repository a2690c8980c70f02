/*
 * Builds the bar rows of a ground beam. The constructor prepares the plans, search grids and
 * support codes of the floor once. For each beam a working record is then filled with its ends,
 * codes and run-on counts, and main, end, middle, stirrup, web and spacer rows are appended to it
 * before they are copied to the foundation table. The order matters: main-bar rows leave the
 * anchorage terms and the remaining run-on counts that the end-bar rows take up, and the first row
 * alone carries the beam name and span.
 */
#include "calc/kisocalc/ground_beam_bars.h"

#include "calc/family/calc_fields.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/beamlist/bem_gather.h"
#include "shared/model/calcgeom/plan_lookups.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/rebar/beam_supports.h"
#include "shared/model/rebar/beam_wall_columns.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/rebar/stirrups.h"
#include "shared/model/rebar/web_bars.h"

#include <algorithm>
#include <iterator>
#include <optional>

using namespace qrt95;

namespace calc {

namespace {

// These are also the indexes into runS and runE.
constexpr int kTop = 0, kBottom = 1;

// A length the calculation counted, to two decimals, in a length formula.
SheetFormula twoFormula(float v)
{
    // Here the value itself is rounded before it is written, while metres() below leaves the value
    // as it is and just formats the text.
    Round_ToUnit(0.01f, v);
    return SheetFormula::Counted(v, &Fmt2dec<float>);
}
SheetFormula metres(float v) { return SheetFormula::Counted(v, &Fmt2dec<float>); }

QString plainNumber(double v) { return BarCount_Text(v); }
// A count the calculation counted, as its rows write it.
SheetCount barCount(double v) { return SheetCount::Counted(v, &BarCount_Text); }

bool cantilever(const QString& name) { return name.startsWith(QLatin1Char('c')) || name.startsWith(QLatin1Char('C')); }

// Terms joined by "+", an empty term left out with its "+".
SheetFormula join(std::initializer_list<SheetFormula> terms)
{
    SheetFormula out;
    // Terms 35d, empty and 6.00 give 35d+6.00, so callers can pass an end term without asking
    // whether the end has one.
    for (const SheetFormula& t : terms)
        if (!t.isEmpty())
            out = out.isEmpty() ? t : std::move(out) + QLatin1Char('+') + t;   // grown in place
    return out;
}

QString GroundBeam_JointsByLength(const QString& dia, const SheetFormula& formula)
{
    QString j;
    Joint_Count_Text(dia, formula, j);
    return j;
}

// Fixed joint numbers by span in metres: 4.9 gives 0.5, 5 and 10 give 1.0, and 15 gives 2.0.
// Beyond that the joints follow from the length formula.
QString GroundBeam_JointsBySpan(float X, const QString& dia, const SheetFormula& formula)
{
    if (X < 5)
        return QStringLiteral("0.5");
    if (X <= 10)
        return QStringLiteral("1.0");
    if (X <= 15)
        return QStringLiteral("2.0");
    return GroundBeam_JointsByLength(dia, formula);
}

// A code that reads as a positive number is a run-on through the support; the letter codes and the
// empty code are not.
bool isRunOn(const QString& code) { return Field_Value(code) > 0; }
// the term before the code's "№", its width as the calculation counts it
SheetFormula runOnTerm(const QString& code) { return SupportWidth_Term(code.left(code.indexOf(QStringLiteral("№")))); }

// A bar count of the list; no number, or one beyond a count cell, is no bars.
int whole(const QString& count) { return std::max(0, int(CalcField_Count(count))); }
int whole(const qrt95::SheetCount& count) { return whole(count.text()); }

} // namespace

// Splits the counts at start, middle and end into bars of different extent. The parts always add
// up again: start is main + startMid + startEnd, middle is main + startMid + endMid + middle, and
// end is main + endMid + endEnd. For 4, 2, 3 that gives 2 main, 2 startEnd and 1 endEnd.
GroundBeamBarSplit Range_Check(int s, int m, int e)
{
    GroundBeamBarSplit r;
    const int least = std::min({s, m, e});
    r.main = least > 0 ? least : 0;
    // For counts of zero or more at least one difference is 0, so no more than two positions have
    // bars left over and the branches below cover each case.
    const int dS = s - r.main, dM = m - r.main, dE = e - r.main;
    if (dS <= 0 && dM > 0 && dE > 0) {
        // Bars left over at both the middle and the end are first paired as one longer bar, and
        // the rest stays where it is. Counts 2, 5, 4 give 2 main, 2 endMid and 1 middle.
        r.endMid = std::min(dM, dE);
        if (dM < dE)
            r.endEnd = dE - dM;
        else if (dE < dM)
            r.middle = dM - dE;
    } else if (dS > 0 && dM > 0 && dE <= 0) {
        r.startMid = std::min(dS, dM);
        if (dS < dM)
            r.middle = dM - dS;
        else if (dM < dS)
            r.startEnd = dS - dM;
    } else if (dS > 0 && dM <= 0 && dE > 0) {
        r.startEnd = dS;
        r.endEnd = dE;
    } else if (dS > 0) {
        r.startEnd = dS;
    } else if (dE > 0) {
        r.endEnd = dE;
    } else if (dM > 0) {
        r.middle = dM;
    }
    return r;
}

// Decides whether a run-on code may stand. K becomes empty, and other codes without a positive
// number are kept. A run-on becomes A unless the two beams agree in width, GLCL and Mheigt;
// without a mark of its own the beam keeps its code.
QString GroundBeam_BarCodeAdjust(const QString& code, const BeamMarkRecord* own, const std::vector<BeamMarkRecord>& list)
{
    if (code == QLatin1String("K"))
        return {};
    if (!isRunOn(code) || !own)
        return code;
    const qsizetype open = code.indexOf(QLatin1Char('('));
    // The name of the beam beyond is read after the opening bracket, up to ten characters. If
    // several marks bear it, the last one in the list counts, because the loop does not stop at a
    // hit.
    const QString beyondName = open < 0 ? QString() : code.mid(open + 1, 10);
    const BeamMarkRecord* beyond = nullptr;
    for (const BeamMarkRecord& m : list)
        if (m.MarkName == beyondName)
            beyond = &m;
    // A value above 0 in either field of the beam's own mark ends the run-on, even if the beam
    // beyond would match.
    if (Field_Value(own->Lhanti) > 0 || Field_Value(own->Rhanti) > 0)
        return QStringLiteral("A");
    // no mark beyond: nothing to run on into
    if (!beyond || !BemWidths_Same(own->PlanWidth, beyond->PlanWidth) || own->GLCL != beyond->GLCL || own->Mheigt != beyond->Mheigt)
        return QStringLiteral("A");
    return code;
}

// Working state of one beam for a single plain() or haunched() call. It refers to the entry, mark
// and section without copying them, so they must outlive the call.
struct GroundBeamBars::Beam {
    Beam(int16_t no, const GroundBeamEntry& entry, const BeamMarkRecord& m, const GroundBeamSection& sec)
        : n(no), g(entry), mark(m), s(sec)
    {
    }
    int16_t n = 0;
    const GroundBeamEntry& g;
    const BeamMarkRecord& mark;
    const GroundBeamSection& s;
    QString name;
    bool small = false;
    QString startCode, endCode;
    PlanPoint S, E;
    // Column width crossed at each end in metres; it stays 0 unless that end carries ANC and
    // stands in a column.
    float Ps = 0, Pe = 0;
    bool ancS = false, ancE = false;
    EndColumnDepths depth;
    // Anchorage terms at start and end. A main-bar row sets them and the end-bar rows after it
    // read them, so they belong to the last main row written.
    SheetFormula AS, AE;
    qrt95::SheetDimension L1, L2;   // the job's L1 and L2 for the bar's grade
    std::array<QString, 2> runS, runE;   // run-on counts, by layer
    // 0 for straight bars, 1 for a bend at one end, 2 at both. After the bottom main bars it
    // decides how the bottom end bars are written.
    int bend = 0;
    BarRows bars{kGroundBeamBarRows + 1};
};

// Runs the ordinary support search on small copies of the plans that hold just the beams and
// columns near the two ends, which spares a pass over the whole floor.
void BeamEnd_Support_GetNear(PlanPoint start, PlanPoint end, int16_t n, const ColumnPlan& columns,
                             const BeamPlan& beams, const PlanLinesGrid& columnEdges, const PlanLinesGrid& beamSides,
                             QString& startKind, QString& endKind)
{
    const std::optional<float> reach = Point_OnElement_Reach();
    // Without a reach, with an invalid beam number or with grids that do not match the plans, the
    // search runs over the full plans instead.
    if (!reach || !beams.valid(n) || beamSides.size() != beams.Count || columnEdges.size() != columns.Count) {
        BeamEnd_Support_Get(start.x, start.y, end.x, end.y, n, columns, beams, startKind, endKind);
        return;
    }
    const auto nearEnds = [&](const PlanLinesGrid& grid) {
        const std::vector<int> atStart = grid.near(start, *reach), atEnd = grid.near(end, *reach);
        std::vector<int> both;
        // set_union needs both lists ascending. It keeps that order and takes an element near both
        // ends once, so the small plan has no duplicates.
        std::set_union(atStart.begin(), atStart.end(), atEnd.begin(), atEnd.end(), std::back_inserter(both));
        return both;
    };
    // the beam itself first, then the others in order; the search looks at their sides alone
    const std::vector<int> nearBeams = nearEnds(beamSides), nearColumns = nearEnds(columnEdges);
    BeamPlan b(int(nearBeams.size()) + 1);
    const auto addBeam = [&](int k) { b.add(QString(), 0, {}, beams.Side1.at(k), beams.Side2.at(k)); };
    // The beam itself becomes number 1 of the small plan, which is why the search at the end is
    // called with 1 and not with n.
    addBeam(n);
    for (const int k : nearBeams)
        if (k != n)
            addBeam(k);
    const ClumOutlines& o = columns.Outlines;
    // At least one column and one edge are reserved, so the arrays have valid bounds when no
    // column is near.
    ColumnPlan c(std::max(1, int(nearColumns.size())), std::max(1, o.X1.UBound(2)));
    for (const int k : nearColumns)
        c.Outlines.copyColumn(++c.Count, o, k, columns.edges(k));
    BeamEnd_Support_Get(start.x, start.y, end.x, end.y, 1, c, b, startKind, endKind);
}

// Adds beams, columns and marks in list order, so that a number in a plan is the list position
// plus 1. The grids are built after their plans are filled, since they describe the content at
// that moment.
GroundBeamBars::GroundBeamBars(const GroundBeamPlan& plan, const std::vector<GroundBeamEntry>& beams,
                               const std::vector<BeamMarkRecord>& list, const JobSettings& settings)
    : plan_(plan), beams_(beams), list_(list), settings_(settings), L1_(Field_AsEntered(settings.Syoki_L1)),
      L2_(Field_AsEntered(settings.Syoki_L2)), L3_(Field_AsEntered(settings.Syoki_L3)), beamPlan_(int(beams.size())),
      columnPlan_(int(plan.floor.columns.columns.size())), markBars_(int(list.size()))
{
    // Without bar entry the support codes stay empty. plain() and haunched() index them and must
    // not be called then.
    if (settings.TekkinInpSw != QLatin1String("1"))
        return;
    for (const GroundBeamEntry& g : beams)
        beamPlan_.add(g.beam->BemName, g.beam->BemHaba, g.beam->Sin, g.beam->A, g.beam->B);
    for (const ColumnRec& c : plan.floor.columns.columns) {
        QVector<PlanPoint> corners;
        for (const LineArc& e : c.Edges)
            corners.append({e.x1, e.y1});
        columnPlan_.addPolygon(c.Name, corners);
    }
    columnGrid_ = ColumnPlanGrid(columnPlan_);
    beamSides_ = BeamSides_Grid(beamPlan_);
    columnEdges_ = ColumnEdges_Grid(columnPlan_);
    for (const BeamMarkRecord& m : list) {
        BarPosTexts dias{m.UpLkei, m.UpMkei, m.UpRkei, m.DnLkei, m.DnMkei, m.DnRkei};
        BarPosTexts counts{m.UpLhon, m.UpMhon, m.UpRhon, m.DnLhon, m.DnMhon, m.DnRhon};
        markBars_.add(m.MarkName, dias, counts);
    }
    vb::Array1<QString> first, second;
    const BeamPlanGrid beamGrid(beamPlan_);
    BeamEnds_SupportCodes(beamPlan_, columnPlan_, first, second, noCalcMarks(),
                          {[&](std::initializer_list<PlanPoint> p, float r) { return beamGrid.near(p, r); },
                           [this](PlanPoint p, float r) { return columnGrid_.near(p, r); }});
    for (size_t i = 0; i < beams.size(); ++i) {
        const int m = GroundBeamMark_Find(beams[i].beam->BemName, list);
        const BeamMarkRecord* own = m > 0 ? &list[size_t(m - 1)] : nullptr;
        const int k = int(i + 1);
        // The codes are fixed once here with the beam's own mark. A number outside the array
        // counts as an empty code, so start_ and end_ get one entry for each beam.
        start_.push_back(GroundBeam_BarCodeAdjust(first.inRange(k) ? first(k) : QString(), own, list));
        end_.push_back(GroundBeam_BarCodeAdjust(second.inRange(k) ? second(k) : QString(), own, list));
    }
}

void GroundBeamBars::copy(const BarRows& bars, KisoRows& rows) const
{
    // The count is tested before the first row is copied, so a beam that is too long leaves the
    // foundation table as it was.
    if (bars.Rows > kKisoRows)
        throw KisoRowsFull();
    for (int r = 1; r <= bars.Rows; ++r) {
        const int k = rows.nextBar();
        rows.at(k, kKisoBarName) = bars.Name(r);
        rows.at(k, kKisoDiameter) = bars.Dia(r);
        rows.setLength(k, bars, r);
        rows.at(k, kKisoJoints) = bars.Joint(r);
        rows.setCount(k, bars.Count(r));
    }
}

// n counts from 1. Main-bar rows come before the stirrups, because the row that is first in the
// table carries the beam name and span. The working record ends with the call, so nothing passes
// from one beam to the next.
void GroundBeamBars::plain(int16_t n, const BeamMarkRecord& mark, const GroundBeamSection& s, KisoRows& rows)
{
    Beam b(n, beams_[size_t(n - 1)], mark, s);
    layers(b, false);
    GroundBeam_StirrupRows(b);
    copy(b.bars, rows);
}

void GroundBeamBars::haunched(int16_t n, const BeamMarkRecord& mark, const GroundBeamSection& s, KisoRows& rows)
{
    Beam b(n, beams_[size_t(n - 1)], mark, s);
    layers(b, true);
    GroundBeam_StirrupRows(b);
    copy(b.bars, rows);
}

// Fills the working record from the plan and writes the main-bar layers, once for the first
// diameter and again when a second one is given. Stirrups are not part of it and follow even if
// this returns early.
void GroundBeamBars::layers(Beam& b, bool haunch)
{
    const BeamRec& rec = *b.g.beam;
    b.name = rec.BemName;
    b.small = IsSmallBeamName(b.name) != 0;
    b.startCode = start_[size_t(b.n - 1)];
    b.endCode = end_[size_t(b.n - 1)];
    const PlanEnds ends = ArcEnds_FromCentre(rec.Sin);
    b.S = ends.start;
    b.E = ends.end;
    b.ancS = rec.BemTanS.contains(QLatin1String("ANC"));
    b.ancE = rec.BemTanE.contains(QLatin1String("ANC"));
    const ClumOutlines& o = columnPlan_.Outlines;
    // Measures how far the beam line runs inside the column at p; with no column there the result
    // is 0 and no column term is added later.
    auto cross = [&](PlanPoint p) {
        const int16_t c = plan_.columnAt(p);
        float span = 0;
        if (c > 0)
            Line_CrossSpan_Len(p.x, p.y, rec.Sin, c, columnPlan_.edges(c), o.X1, o.Y1, o.X2, o.Y2, span);
        return span;
    };
    if (b.ancS)
        b.Ps = cross(b.S);
    if (b.ancE)
        b.Pe = cross(b.E);
    b.depth = KisoBeam_EndColumn_Len(plan_, b.g.planIndex, b.startCode, b.endCode);

    const BeamMarkRecord& m = b.mark;
    const BarPosTexts dias{m.UpLkei, m.UpMkei, m.UpRkei, m.DnLkei, m.DnMkei, m.DnRkei};
    const BarPosTexts counts{m.UpLhon, m.UpMhon, m.UpRhon, m.DnLhon, m.DnMhon, m.DnRhon};
    MixedSplit split;
    MainBars_MixedSplit(dias, counts, split);
    // A mark without a main-bar diameter gets no main, end or middle rows.
    if (!(Field_Value(split.dia1) > 0))
        return;
    // a mixed count ("2+2") whose diameter field gives one diameter ("13"): the second count's
    // bars have none and are counted as 0 bars, the field named where the run ends
    // (as the beam list window tells it when the floor opens)
    if (split.diaCount == 2 && split.dia2.isEmpty() &&
        std::any_of(counts.begin(), counts.end(), [](const QString& c) { return MixedCount_GivesSecondBars(c); }))
        StoredZero_Report(dias[size_t(split.pairAt)]);
    PassCounts pass;
    PassBeam_BarCounts(b.startCode, b.endCode, b.S.x, b.S.y, b.E.x, b.E.y, markBars_, beamPlan_.Centre,
                       beamPlan_.Count, pass);
    // The run-on counts belong to one diameter and are used up by its rows, so they are loaded
    // afresh before the rows of the second diameter.
    b.runS = {pass.topFirst[0].text(), pass.botFirst[0].text()};
    b.runE = {pass.topFirst[1].text(), pass.botFirst[1].text()};
    haunch ? GroundBeam_HaunchBarRows(b, split.dia1, split.first) : GroundBeam_BarRows(b, split.dia1, split.first);
    if (Field_Value(split.dia2) > 0) {
        b.runS = {pass.topSecond[0].text(), pass.botSecond[0].text()};
        b.runE = {pass.topSecond[1].text(), pass.botSecond[1].text()};
        haunch ? GroundBeam_HaunchBarRows(b, split.dia2, split.second) : GroundBeam_BarRows(b, split.dia2, split.second);
    }
}

namespace {

const QString kTopMain = QStringLiteral("上主筋");
const QString kBottomMain = QStringLiteral("下主筋");

int layerOf(const QString& bar) { return bar.contains(QStringLiteral("上")) ? kTop : kBottom; }

} // namespace

// Each main row must come before the end rows of its layer, because it sets the anchorage terms
// they read. The top end rows in turn stand before the bottom main row, which replaces those
// terms.
void GroundBeamBars::GroundBeam_BarRows(Beam& b, const QString& dia, const BarPosCounts& c)
{
    const GroundBeamBarSplit top = Range_Check(whole(c[TopStart]), whole(c[TopMid]), whole(c[TopEnd]));
    const GroundBeamBarSplit bot = Range_Check(whole(c[BotStart]), whole(c[BotMid]), whole(c[BotEnd]));
    const SheetFormula ps = b.Ps > 0 && b.ancS ? "P+" + metres(b.Ps) : SheetFormula();
    const SheetFormula pe = b.Pe > 0 && b.ancE ? metres(b.Pe) + "+P" : SheetFormula();
    // An ANC end with a column overrides the term the main row left. This holds for each diameter,
    // whereas the main row itself sets it just for bars over 16. A column width of 0.60 reads
    // P+0.60 at the start and 0.60+P at the end.
    auto startRule = [&] { if (!ps.isEmpty()) b.AS = ps; };
    auto endRule = [&] { if (!pe.isEmpty()) b.AE = pe; };
    auto end = [&](const char16_t* bar, int count, bool atStart, bool mid) {
        if (count <= 0)
            return;
        atStart ? startRule() : endRule();
        endRow(b, QString::fromUtf16(bar), count, dia, atStart, mid, layerOf(QString::fromUtf16(bar)));
    };
    if (top.main > 0)
        GroundBeam_MainBarRow(b, kTopMain, top.main, dia, kTop);
    end(u"始端上ﾄｯﾌﾟ筋", top.startEnd, true, false);
    end(u"終端上ﾄｯﾌﾟ筋", top.endEnd, false, false);
    end(u"始端上ﾄｯﾌﾟ中央筋", top.startMid, true, true);
    end(u"終端上ﾄｯﾌﾟ中央筋", top.endMid, false, true);
    if (bot.main > 0)
        GroundBeam_MainBarRow(b, kBottomMain, bot.main, dia, kBottom);
    end(u"始端下ﾄｯﾌﾟ中央筋", bot.startMid, true, true);
    end(u"終端下ﾄｯﾌﾟ中央筋", bot.endMid, false, true);
    end(u"始端下ﾄｯﾌﾟ筋", bot.startEnd, true, false);
    end(u"終端下ﾄｯﾌﾟ筋", bot.endEnd, false, false);
    if (top.middle > 0)
        GroundBeam_MiddleBarRow(b, QStringLiteral("上中央筋"), top.middle, dia);
    if (bot.middle > 0)
        GroundBeam_MiddleBarRow(b, QStringLiteral("下中央筋"), bot.middle, dia);
}

namespace {

// Row name of a main or bent bar row: the first row of a beam carries the beam and its span.
QString mainRowName(const BarRows& bars, const QString& beam, const QString& span, const QString& bar)
{
    // The row has to be appended before its name is asked for, since a count of 1 is what marks
    // the beam's first row.
    if (bars.Rows == 1)
        return KisoRow_FirstName(beam, QStringLiteral("L=") + span + bar);
    return Str_PadLeftBytes(bar);
}

bool appendRow(BarRows& bars, const QString& dia)
{
    if (!BarRow_Append(bars, QString(), 0, dia))
        throw KisoRowsFull();
    return true;
}

} // namespace

// Writes the through bars of one layer. It settles the anchorage at both ends, picks the length
// formula by the two end codes, and then splits the count into several rows where bars run on into
// the next beam. On return AS, AE and the run-on counts are ready for the end bars.
void GroundBeamBars::GroundBeam_MainBarRow(Beam& b, const QString& bar, int count, const QString& dia, int layer)
{
    BarRows& r = b.bars;
    appendRow(r, dia);
    const int k = r.Rows;
    r.Name(k) = mainRowName(r, b.name, b.s.Lt.text(), bar);
    // Refills b.L1 and b.L2 for this diameter from the job's lengths, so it must precede the terms
    // built from them.
    SD390_AnchorLap_Adjust(dia, L1_, L2_, b.L1, b.L2);
    r.Count(k) = barCount(count);
    const SheetFormula L2d = SheetFormula(b.L2) + QLatin1Char('d');
    const SheetFormula L3d = SheetFormula(L3_) + QLatin1Char('d');
    const bool top = layer == kTop;
    const bool thick = Field_Value(dia) > 16;
    int16_t side = 0;
    float ext1 = 0, ext2 = 0;
    BeamEnds_WallColumnLen(b.n, b.startCode, b.endCode, side, ext1, ext2, beamPlan_, columnPlan_,
                           [this](PlanPoint p, float reach) { return columnGrid_.near(p, reach); },
                           [this](PlanPoint p, float reach) { return beamSides_.near(p, reach); });
    b.AS = b.AE = SheetFormula();
    // Bars of 16 or less keep the ordinary anchorage term even at an ANC end.
    auto ancStart = [&] { if (thick && b.ancS && b.Ps > 0) b.AS = "P+" + metres(b.Ps); };
    auto ancEnd = [&] { if (thick && b.ancE && b.Pe > 0) b.AE = metres(b.Pe) + "+P"; };
    const SheetFormula runS = isRunOn(b.startCode) ? runOnTerm(b.startCode) : SheetFormula();
    const SheetFormula runE = isRunOn(b.endCode) ? runOnTerm(b.endCode) : SheetFormula();
    // a cantilever's start and a small beam's ends, over the anchorage of either layer
    auto cantileverAndSmall = [&] {
        if (cantilever(b.name)) {
            b.AS = L2d;
            ancStart();
        }
        // Small beams are handled after cantilevers, so a name that is both ends up with L3 at
        // both ends; a column term at an ANC end still goes over it.
        if (b.small) {
            b.AS = L3d;
            ancStart();
            b.AE = L3d;
            ancEnd();
        }
    };
    if (side == 1) {
        b.AS = L2d;
        b.AE = L2d;
    } else if (top) {
        // Top bars take the run-on term first, otherwise L2 with a floor of 40d: 35 gives 40d and
        // 45 gives 45d. The steps after it may replace the result.
        b.AS = !runS.isEmpty() ? runS : Field_Value(b.L2) < 40 ? SheetFormula("40d") : L2d;
        ancStart();
        // the 40d floor of a beam other than a small beam, never below L2'
        b.AE = !runE.isEmpty() ? runE : !b.small && Field_Value(b.L2) < 40 ? SheetFormula("40d") : L2d;
        ancEnd();
        cantileverAndSmall();
    } else {
        // Bottom bars have no 40d floor. Where a column depth was measured it is added to the
        // anchorage, for example 35d+0.45, and the ANC term is not applied; a run-on term goes
        // before both.
        if (b.depth.start == 0) {
            b.AS = !runS.isEmpty() ? runS : L2d;
            ancStart();
        } else {
            b.AS = !runS.isEmpty() ? runS : L2d + QLatin1Char('+') + metres(b.depth.start);
        }
        if (b.depth.end == 0) {
            b.AE = !runE.isEmpty() ? runE : L2d;
            ancEnd();
        } else {
            b.AE = !runE.isEmpty() ? runE : metres(b.depth.end) + QLatin1Char('+') + L2d;
        }
        cantileverAndSmall();
    }
    // An ANC end is treated as anchored from here on. The change stays in the record, so the later
    // rows of this beam see A where a run-on number may have stood. cs and ce below refer to these
    // fields and read the new value.
    if (b.Ps > 0 && b.ancS)
        b.startCode = QStringLiteral("A");
    if (b.Pe > 0 && b.ancE)
        b.endCode = QStringLiteral("A");

    // length by the two codes
    // the span as the calculation measured it
    const SheetFormula S = b.s.Lt;
    const QString& cs = b.startCode;
    const QString& ce = b.endCode;
    const QString A = QStringLiteral("A"), J = QStringLiteral("J");
    const SheetFormula Hc = twoFormula(Field_Single(Field_Value(b.mark.Rheigt) / 1000));
    // For the top bars of a cantilever, an end without a code adds the height Hc to the length
    // when the other end is anchored.
    const bool cantTop = top && cantilever(b.name);
    // A run-on number matches none of the cases below and leaves the formula empty; the run-on
    // block further down then writes it. byLength chooses whether joints are counted from the
    // length or taken from the span table.
    SheetFormula f;
    bool byLength = false;
    if (cs == A && ce == A) {
        f = join({b.AS, S, b.AE});
        byLength = true;
    } else if (cs == A && ce.isEmpty()) {
        f = cantTop ? join({b.AS, S, Hc}) : join({b.AS, S});
        byLength = true;
    } else if (cs.isEmpty() && ce == A) {
        f = cantTop ? join({Hc, S, b.AE}) : join({S, b.AE});
        byLength = true;
    } else if (cs.isEmpty() && ce.isEmpty()) {
        f = S;
    } else if (cs == J && ce == J) {
        f = join({L2d, S, L2d});
    } else if (cs == J && ce.isEmpty()) {
        f = join({L2d, S});
    } else if (cs.isEmpty() && ce == J) {
        f = join({S, L2d});
    } else if (cs == A && ce == J) {
        f = join({b.AS, S, L2d});
    } else if (cs == J && ce == A) {
        f = join({L2d, S, b.AE});
    }
    r.Formula(k) = f;
    r.Joint(k) = byLength ? GroundBeam_JointsByLength(dia, f) : GroundBeam_JointsBySpan(b.g.length, dia, f);

    // bars that run on through a support
    SheetFormula RS, RE;
    LenPair_Fmt(cs, ce, RS, RE);
    if (Field_Value(RS.text()) > 0 || Field_Value(RE.text()) > 0) {
        QString& s = b.runS[size_t(layer)];
        QString& e = b.runE[size_t(layer)];
        if (!(Field_Value(RE.text()) > 0)) {
            // An end that does not run on has no bars to pass, so its count is cleared before the
            // split. A J end gets its term here, because AS and AE are now used in formulas that
            // so far took L2 directly.
            e = QStringLiteral("0");
            if (ce == J)
                b.AE = SheetFormula(L2_) + QLatin1Char('d');
        }
        if (!(Field_Value(RS.text()) > 0)) {
            s = QStringLiteral("0");
            if (cs == J)
                b.AS = SheetFormula(L2_) + QLatin1Char('d');
        }
        const int ns = whole(s), ne = whole(e);
        // Bars are divided into those running on at both ends, at one end and at neither. With 6
        // bars, 4 at the start and 2 at the end, g1 is 2 and most is 4, which gives rows of 2, 2
        // and 2. The three always add up to count.
        const int g1 = std::min({count, ns, ne});
        const int most = std::min(count, std::max(ns, ne));
        const struct {
            int bars;
            SheetFormula formula;
        } groups[] = {{g1, join({RS, S, RE})},
                      {most - g1, ns > ne ? join({RS, S, b.AE}) : join({b.AS, S, RE})},
                      {count - most, join({b.AS, S, b.AE})}};
        bool first = true;
        for (const auto& g : groups) {
            if (g.bars <= 0)
                continue;
            // The first group that has bars reuses the row already appended above, and later ones
            // add their own. Appending for the first group too would leave a stray row.
            if (!first) {
                appendRow(r, plainNumber(Field_Value(dia)));
                r.Name(r.Rows) = Str_PadLeftBytes(bar);
            }
            first = false;
            r.Count(r.Rows) = barCount(g.bars);
            r.Formula(r.Rows) = g.formula;
            r.Joint(r.Rows) = GroundBeam_JointsBySpan(b.g.length, dia, g.formula);
        }
        // Run-on bars that exceed the through bars are left for the end rows: 5 at the start
        // against 3 main bars leaves 2.
        s = ns >= count ? plainNumber(ns - count) : QStringLiteral("0");
        e = ne >= count ? plainNumber(ne - count) : QStringLiteral("0");
    }

    // one-leg stirrups on a strip footing: the main bars stand as the strip's bars
    if (Field_Value(b.mark.LstrpType) == 1 && b.s.onStrip) {
        // This replaces the formula chosen above, so it has to come last.
        r.Formula(k) = join({L2d, S, L2d});
        r.Joint(k) = GroundBeam_JointsByLength(dia, r.Formula(k));
    }
}

// BeamBar_TopEnd_Text, BeamBar_TopCont_Text, BeamBar_BottomEnd_Text and BeamBar_Bottom_Text of a
// ground beam: one end-bar row at the start or the end, reaching a quarter of the span (two thirds
// on a cantilever) or, for a middle end bar, three quarters; bars that run on through the support
// take its term as far as the beam beyond has bars.
void GroundBeamBars::endRow(Beam& b, const QString& bar, int count, const QString& dia, bool atStart, bool mid,
                            int layer)
{
    BarRows& r = b.bars;
    const QString d = plainNumber(Field_Value(dia));
    const float X = b.g.length;
    // On a span of 6 an end bar reaches 1.50, on a cantilever 4.00, and a middle end bar 4.50.
    const float reach = mid ? X * 3 / 4 : cantilever(b.name) ? X * 2 / 3 : X / 4;
    const SheetFormula Xr = twoFormula(reach);
    const SheetFormula tail = mid ? SheetFormula("20d") : SheetFormula("15d");
    const QString& code = atStart ? b.startCode : b.endCode;
    SheetFormula L2j = SheetFormula(L2_) + QLatin1Char('d');
    Anchor_Min40d(L2j, b.name, L2_);
    // The support term stands on the side of the support and the free tail on the other:
    // 35d+1.50+15d at the start, 15d+1.50+35d at the end.
    auto formula = [&](const SheetFormula& term) { return atStart ? join({term, Xr, tail}) : join({tail, Xr, term}); };
    auto write = [&](int n, const SheetFormula& f) {
        appendRow(r, d);
        r.Name(r.Rows) = Str_PadLeftBytes(bar);
        r.Count(r.Rows) = barCount(n);
        r.Formula(r.Rows) = f;
        r.Joint(r.Rows) = GroundBeam_JointsByLength(dia, f);
    };
    if (isRunOn(code)) {
        QString& left = atStart ? b.runS[size_t(layer)] : b.runE[size_t(layer)];
        // No more bars run on than the main rows have left over; the others go into a second row
        // with an anchorage of their own.
        const int on = std::min(count, whole(left));
        if (on > 0)
            write(on, formula(runOnTerm(code)));
        if (count > on) {
            const SheetDimension& L2 = L2_;
            // The anchorage is at least 40d here too, except for beams with a g or b in the name,
            // which keep L2 as it is.
            SheetFormula rest = Field_Value(L2) < 40 ? SheetFormula("40d") : SheetFormula(L2) + QLatin1Char('d');
            if (b.name.contains(QLatin1Char('g')) || b.name.contains(QLatin1Char('b')))
                rest = SheetFormula(L2) + QLatin1Char('d');
            write(count - on, formula(rest));
        }
        // Takes the used bars off the count in the record, so that the next end row on the same
        // side and layer does not use them again.
        left = plainNumber(whole(left) - on);
        return;
    }
    // An anchored end relies on the term set by the rows before it. An end with another code has
    // no term, and join() leaves it out, so the bar reads 1.50+15d.
    const SheetFormula term = code == QLatin1String("A") ? (atStart ? b.AS : b.AE)
                              : code == QLatin1String("J") ? L2j
                                                           : SheetFormula();
    write(count, formula(term));
}

void GroundBeamBars::GroundBeam_MiddleBarRow(Beam& b, const QString& bar, int count, const QString& dia)
{
    BarRows& r = b.bars;
    appendRow(r, dia);
    r.Name(r.Rows) = Str_PadLeftBytes(bar);
    r.Count(r.Rows) = barCount(count);
    // Half the span with 20d beyond it on both sides: 6 m gives 20d+3.00+20d.
    r.Formula(r.Rows) = SheetFormula::Joined("20d+", twoFormula(b.g.length / 2), "+20d");
    r.Joint(r.Rows) = GroundBeam_JointsByLength(dia, r.Formula(r.Rows));
}

// Writes bars that follow the haunch. With L2 of 35, L1 of 40 and a span of 6.00 the text is
// 35d+6.00+40d*2+35d for one bent end, and *4 for two.
void GroundBeamBars::GroundBeam_BentBarRow(Beam& b, const QString& bar, int count, const QString& dia, int bend,
                                           int layer)
{
    BarRows& r = b.bars;
    appendRow(r, dia);
    const int k = r.Rows;
    r.Name(k) = mainRowName(r, b.name, b.s.Lt.text(), bar);
    SD390_AnchorLap_Adjust(dia, L1_, L2_, b.L1, b.L2);
    r.Count(k) = barCount(count);
    r.Formula(k) = SheetFormula::Joined(b.L2, "d+", b.s.Lt, QLatin1Char('+'), b.L1,
                                        bend == 2 ? SheetFormula("d*4+") : SheetFormula("d*2+"), b.L2, QLatin1Char('d'));
    // Bent bars do not run on. With the counts at 0, the straight and end bars written after them
    // in this layer are anchored as well.
    b.runS[size_t(layer)] = QStringLiteral("0");
    b.runE[size_t(layer)] = QStringLiteral("0");
}

// Chooses bent or straight rows from the slope of the haunches and then writes the end and middle
// bars. The bottom main bars come before the bottom end bars, as these follow the bend found for
// them.
void GroundBeamBars::GroundBeam_HaunchBarRows(Beam& b, const QString& dia, const BarPosCounts& c)
{
    const GroundBeamSection& s = b.s;
    const GroundBeamBarSplit top = Range_Check(whole(c[TopStart]), whole(c[TopMid]), whole(c[TopEnd]));
    const GroundBeamBarSplit bot = Range_Check(whole(c[BotStart]), whole(c[BotMid]), whole(c[BotEnd]));
    // The widening on one side is compared with a slope of 1 in 6. From 0.40 to 0.60 over a length
    // of 0.50 gives 0.10 * 6 = 0.60, which is more than 0.50 and so counts as steep.
    const bool wS = (s.B1 - s.W) / 2 * 6 > s.h1, wE = (s.B2 - s.W) / 2 * 6 > s.h2;
    // two bars follow a steep widening, the rest run straight
    auto byWidth = [&](const QString& bar, int n, int layer) {
        b.bend = 0;
        if (n == 1 || !(wS || wE)) {
            GroundBeam_MainBarRow(b, bar, n, dia, layer);
            return;
        }
        b.bend = wS && wE ? 2 : 1;
        // Of 5 bars with a steep widening, 2 are bent and 3 run straight. A single bar is not
        // split and stays straight.
        GroundBeam_BentBarRow(b, bar, 2, dia, b.bend, layer);
        if (n - 2 >= 1)
            GroundBeam_MainBarRow(b, bar, n - 2, dia, layer);
    };
    if (top.main > 0)
        byWidth(kTopMain, top.main, kTop);
    // Clears the value left by the top bars, so that it cannot bend the bottom end bars when there
    // are no bottom main bars.
    b.bend = 0;
    if (bot.main > 0) {
        // With the same depth throughout, the bottom bars can bend just with the width and are
        // split like the top ones.
        if (s.H1 == s.Hm && s.Hm == s.H2) {
            byWidth(kBottomMain, bot.main, kBottom);
        } else if (s.H1 > s.Hm || s.H2 > s.Hm) {
            // The whole step in depth counts here, not half of it as with the width, because it
            // lies on one side.
            const bool hS = (s.H1 - s.Hm) * 6 > s.h1, hE = (s.H2 - s.Hm) * 6 > s.h2;
            if (bot.main == 1 || !(hS || hE)) {
                b.bend = 0;
                GroundBeam_MainBarRow(b, kBottomMain, bot.main, dia, kBottom);
            } else {
                b.bend = hS && hE ? 2 : 1;
                // With a steep step in depth the bottom main bars are bent together, not just two
                // of them.
                GroundBeam_BentBarRow(b, kBottomMain, bot.main, dia, b.bend, kBottom);
            }
        } else {
            // an end shallower than the middle: straight bars
            b.bend = 0;
            GroundBeam_MainBarRow(b, kBottomMain, bot.main, dia, kBottom);
        }
    }
    auto end = [&](const char16_t* bar, int count, bool atStart, bool mid) {
        if (count > 0)
            endRow(b, QString::fromUtf16(bar), count, dia, atStart, mid, layerOf(QString::fromUtf16(bar)));
    };
    end(u"始端上ﾄｯﾌﾟ中央筋", top.startMid, true, true);
    end(u"終端上ﾄｯﾌﾟ中央筋", top.endMid, false, true);
    end(u"始端上ﾄｯﾌﾟ筋", top.startEnd, true, false);
    end(u"終端上ﾄｯﾌﾟ筋", top.endEnd, false, false);
    if (top.middle > 0)
        GroundBeam_MiddleBarRow(b, QStringLiteral("上中央筋"), top.middle, dia);
    if (bot.middle > 0)
        GroundBeam_MiddleBarRow(b, QStringLiteral("下中央筋"), bot.middle, dia);
    const SheetFormula Xr = twoFormula(b.g.length * 3 / 4), Xq = twoFormula(b.g.length / 4);
    // L1 and L2 are those set by the main or bent rows above, already adjusted to the diameter, so
    // these terms are built after them.
    const SheetFormula L1d = SheetFormula(b.L1) + QLatin1Char('d'), L2d = SheetFormula(b.L2) + QLatin1Char('d');
    const struct {
        const char16_t* bar;
        int count;
        bool atStart, mid;
        SheetFormula bent;
    } bottomEnds[] = {
        {u"始端下ﾄｯﾌﾟ中央筋", bot.startMid, true, true, SheetFormula::Joined(L2d, QLatin1Char('+'), Xr, QLatin1Char('+'), L1d, "*2+20d")},
        {u"終端下ﾄｯﾌﾟ中央筋", bot.endMid, false, true, SheetFormula::Joined("20d+", L1d, "*2+", Xr, QLatin1Char('+'), L2d)},
        {u"始端下ﾄｯﾌﾟ筋", bot.startEnd, true, false, SheetFormula::Joined(L2d, QLatin1Char('+'), L1d, "*2+", Xq, "+15d")},
        {u"終端下ﾄｯﾌﾟ筋", bot.endEnd, false, false, SheetFormula::Joined("15d+", Xq, QLatin1Char('+'), L1d, "*2+", L2d)},
    };
    for (const auto& e : bottomEnds) {
        if (e.count <= 0)
            continue;
        // Straight bottom bars have ordinary end bars; otherwise the prepared bent formula is
        // used, such as 35d+4.50+40d*2+20d for a middle end bar at the start.
        if (b.bend == 0) {
            endRow(b, QString::fromUtf16(e.bar), e.count, dia, e.atStart, e.mid, kBottom);
            continue;
        }
        GroundBeam_HaunchEndBarRow(b, QString::fromUtf16(e.bar), e.count, dia, e.bent);
    }
}

// One bottom end-bar row bent with the haunch; its joints are left empty.
void GroundBeamBars::GroundBeam_HaunchEndBarRow(Beam& b, const QString& bar, int count, const QString& dia,
                                                const SheetFormula& formula)
{
    BarRows& r = b.bars;
    appendRow(r, dia);
    r.Name(r.Rows) = Str_PadLeftBytes(bar + QStringLiteral("(ﾊﾝﾁ)"));
    r.Count(r.Rows) = barCount(count);
    r.Formula(r.Rows) = formula;
}

// Adds stirrups, web bars and spacers in that order. The special cases rename and rewrite the row
// just added by way of r.Rows, so no other row may be appended between a call and its correction.
void GroundBeamBars::GroundBeam_StirrupRows(Beam& b)
{
    const BeamMarkRecord& m = b.mark;
    const GroundBeamSection& s = b.s;
    BarRows& r = b.bars;
    const StirrupEntry S{m.LstrpType, m.LstrpKei, m.LstrpKan}, M{m.MstrpType, m.MstrpKei, m.MstrpKan},
        E{m.RstrpType, m.RstrpKei, m.RstrpKan};
    const SheetDimension& L2 = L2_;
    const int before = r.Rows;
    if (s.haunched) {
        Stirrup_Haunch_Text(s.B1t.text(), s.H1t.text(), s.h1t.text(), s.Wt.text(), s.Hmt.text(), s.Lmt.text(),
                            s.B2t.text(), s.H2t.text(), s.h2t.text(), S, M, E, r);
    } else if (Field_Value(S.dia) > 0 || Field_Value(M.dia) > 0 || Field_Value(E.dia) > 0) {
        // a mark without stirrup diameters gets no stirrup rows
        // the section's width and depth as the calculation formatted them
        const SheetFormula depth = s.stirrupDepth;
        Stirrup_Text(s.Wt, depth, s.Lt.text(), S, M, E, r);
        // the rows changed below are the beam's own stirrups, never a main-bar row
        if (r.Rows > before && b.name.startsWith(QLatin1Char('V'))) {
            // For a name beginning with V the last stirrup row is rewritten to the depth plus two
            // anchorages, for example 0.80+35d*2.
            r.Name(r.Rows) = QStringLiteral("端梁ｽﾀﾗｯﾌﾟ(全域)横ﾊｯﾄ形");
            r.Formula(r.Rows) = SheetFormula::Joined(s.Ht, QLatin1Char('+'), L2, "d*2");
        }
        // This comes second, so a one-leg stirrup on a strip footing also replaces the text set
        // for a V beam.
        if (r.Rows > before && Field_Value(m.LstrpType) == 1 && s.onStrip) {
            r.Name(r.Rows) = QStringLiteral("単線ｽﾀﾗｯﾌﾟ→縦筋");
            r.Formula(r.Rows) = depth + "+0.15";
        }
    }
    // The table limit is tested here, before web bars and spacers are added; copy() tests the
    // final count again.
    if (r.Rows > kKisoRows)
        throw KisoRowsFull();
    const SheetCount webCount = CalcField_CountAsEntered(m.BodyHon);
    if (CalcField_Count(m.BodyHon) > 0) {
        BeamBar_Web_Text(s.Lt, webCount, m.BodyKei, r);
        if (!s.haunched) {
            QString ks, ke;
            BeamEnd_Support_GetNear(b.S, b.E, b.n, columnPlan_, beamPlan_, columnEdges_, beamSides_, ks, ke);
            // A support kind other than C, B or empty is taken as a wall, and the web bar is
            // extended by L2 into it.
            auto wall = [](const QString& k) {
                return !(k == QLatin1String("C") || k == QLatin1String("B") || k.isEmpty());
            };
            const SheetFormula L2d = SheetFormula(L2) + QLatin1Char('d');
            // Refers to the web-bar row just written and is changed in place; at this point it
            // must still be the last row.
            SheetFormula& F = r.Formula(r.Rows);
            if (wall(ks) && wall(ke))
                F = SheetFormula::Joined(L2d, QLatin1Char('+'), F, QLatin1Char('+'), L2d);
            else if (wall(ks))
                F = SheetFormula::Joined(L2d, QLatin1Char('+'), F);
            else if (wall(ke))
                F = SheetFormula::Joined(F, QLatin1Char('+'), L2d);
            if (Field_Value(m.LstrpType) == 1 && s.onStrip) {
                r.Name(r.Rows) = QStringLiteral("単ｽﾀﾗｯﾌﾟ腹筋→横筋");
                F = SheetFormula::Joined(L2d, QLatin1Char('+'), F, QLatin1Char('+'), L2d);
            }
        }
    }
    if (Field_Value(m.HBtomeKei) > 0)
        Spacer_Bar_Text(Fmt2dec(LeadDecimal(s.Wt.text())), s.Lt, webCount, m.HBtomeKei, CalcField_SpacingAsEntered(m.HBtomeKan), r);
}

} // namespace calc
