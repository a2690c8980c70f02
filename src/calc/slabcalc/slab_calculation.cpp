/*
 * Runs the slab calculation of a floor, from the lists read to the output and its files.
 * SlabCalculation reads the slab list and the floor and calls SlabFloor_Calc, which runs Slab_Calc
 * for the suspended slabs, then GroundSlab_Calc for those on grade, and last writes the joint
 * deductions and the beam-top file. The order matters: the strips recorded by the first step are
 * handed on to the second and written after both. A failure at any stage ends the floor with its
 * reason and no output.
 */
#include "calc/slabcalc/slab_calculation.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include "calc/family/calc_fields.h"
#include "calc/slabcalc/ground_slab_calculation.h"
#include "calc/slabcalc/slab_conc_form.h"
#include "calc/slabcalc/slab_gb_joint.h"
#include "calc/slabcalc/slab_identify.h"
#include "calc/slabcalc/slab_joint_output.h"
#include "calc/slabcalc/slab_outline.h"
#include "calc/slabcalc/slab_rebar.h"
#include "calc/slabcalc/slab_rows.h"
#include "calc/slabcalc/slab_stop_end.h"
#include "platform/core/vb_error.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "calc/family/calc_list_damage.h"
#include "calc/family/calc_zeroed.h"
#include "shared/model/jobfiles/list_damaged_values.h"

#include <QHash>

#include <algorithm>

#include <array>

using namespace qrt95;

namespace calc {

namespace {

CalcFailure failure(const QString& text, const QString& mark = QString())
{
    return CalcFailure{SlabCalc_Title(), text, QString(), mark};
}

// The drawing numbers carry each element's row in the floor's slab file.
void numberByReadRow(CalcFloorOutput& out, const std::vector<SlabEntry>& list)
{
    // On entry ZuNbNo is the position, counted from 1, in the list that was calculated: with read
    // numbers 4 and 9, place 2 becomes 9. It works on the last drawing-number group added, so call
    // it once, straight after the CalcOutput_AddTypes of the same list; a second call would take
    // read numbers for positions.
    for (ZuNbType& type : out.drawingNumbers.back().types)
        for (ZuNbPlace& p : type)
            p.ZuNbNo = list[size_t(p.ZuNbNo - 1)].readNo;
}

template <class Edges, class EdgeOf>
void markEdges(CalcMarks& painter, const Edges& edges, EdgeOf edgeOf, int32_t colour)
{
    for (const auto& e : edges) {
        const LineArc& l = edgeOf(e);
        painter.shape(l.R > 0 ? kMarkArc : kMarkLine, l, colour);
    }
}

} // namespace

// Draws what the calculation made of the slab over the edges as read. An outline that is neither
// equal-area nor cantilever adds no shape of its own, so only the developed edges, if any, show.
void SlabOutline_Mark(CalcMarks& painter, const SlabRec& slab, const SlabOutlines& outline, bool developed)
{
    const auto own = [](const SlabEdgeRec& e) -> const LineArc& { return e.SlabEdge; };
    const auto calc = [](const LineArc& e) -> const LineArc& { return e; };
    if (developed)
        markEdges(painter, slab.SlabEdges, own, kMarkBlue);
    if (outline.kind == SlabOutlineKind::EqualArea)
        markEdges(painter, outline.bars.edges, calc, kMarkBlue);
    else if (outline.kind == SlabOutlineKind::Cantilever)
        markEdges(painter, outline.bars.edges, calc, kMarkYellow);
}

QString SlabCalc_Title() { return QStringLiteral("スラブ計算"); }

QString SlabCalc_Heading(int16_t floor) { return KaiName_At(floor) + kSlabHeadingSuffix; }
QString GroundSlabCalc_Heading(int16_t floor) { return KaiName_At(floor) + kGroundSlabHeadingSuffix; }

QString SlabBar_NoDiameterTag(int16_t floor, const QString& slab, const QString& bar)
{
    return KaiName_At(floor) + QStringLiteral("階･スラブ鉄筋径なし(") + slab + QStringLiteral(")") + bar;
}

SheetDimension SlabFloor_L2(const JobSettings& settings, int16_t floor)
{
    // Floor 1 has its own setting and floor 3 reads KaiL2(2). A value that counts as 0 falls back
    // to KaiL2(1), for floor 1 too.
    QString l2 = floor == 1 ? settings.Syoki_L2 : settings.KaiL2(floor - 1);
    if (Field_Value(l2) == 0)
        l2 = settings.KaiL2(1);
    return Field_AsEntered(l2);
}

SheetDimension GroundSlabFloor_L2(const JobSettings& settings)
{
    // Slabs on grade share one L2 whatever the floor, with the same fallback to KaiL2(1).
    return Field_AsEntered(Field_Value(settings.Syoki_dmL2) == 0 ? settings.KaiL2(1) : settings.Syoki_dmL2);
}

QString BeamTopStrips_TooManyText(int16_t floor)
{
    return QStringLiteral("%1階のスラブ下の梁天端が%2か所を超えるため、StzkAreaに書き込めません。")
        .arg(KaiName_At(floor))
        .arg(kMaxBeamTopStrips);
}

// Takes the slabs in list order, and that order affects the result: the joint height, the strips
// and the joints gathered from earlier slabs are carried along. On a failure the result still
// holds what was gathered so far, so the caller must test `failure` before using the rest.
SlabTypes Slab_Calc(const SlabFloor& floor, const std::vector<SlbListRec>& marks, const JobSettings& settings,
                    CalcMarks& painter)
{
    SlabTypes r;
    // H of the last ground-beam joint of the floor, for the joint deductions of the next slabs
    std::optional<float> jointHeight;
    const SheetDimension floorL2 = SlabFloor_L2(settings, floor.floor);
    const SlabSupports supports(floor.beams, floor.columns, floor.areas, painter, floor.floor);
    // Kept outside the loop so that the bar step of each slab can use what earlier slabs left in
    // it.
    SlabBarCache barCache;
    // only the edge rows over foundation beams read the outlines of the floor's slabs
    const std::vector<OutlineRow> slabOutlines =
        supports.foundationNamed ? SlabOutlines_Of(floor.allSlabs) : std::vector<OutlineRow>{};
    const SlabEdgeFloor edgeFloor{floor, settings, supports, slabOutlines};
    // the slabs' marks by name, found once
    QHash<QString, std::optional<SlabIdentity>> identities;
    // A trapezoid's edges are put in order for the rest of the floor's steps.
    std::vector<SlabEntry> slabs = floor.slabs;
    for (size_t i = 0; i < slabs.size(); ++i) {
        SlabRec& slab = slabs[i].slab;
        ZeroedReadings_PlanTaken(floor.floor, ZeroedPlan::Slabs, slab.SlabName, slab.unread);
        auto known = identities.constFind(slab.SlabName);
        if (known == identities.cend())
            known = identities.insert(slab.SlabName, Slab_Identify(slab.SlabName, marks));
        std::optional<SlabIdentity> id = *known;
        if (!id) {
            // With an empty list the message shows the full slab name; otherwise it shows the key
            // that was looked up.
            const QString key = marks.empty() ? slab.SlabName : SlabName_Key(slab.SlabName);
            r.failure = failure(SlabName_ErrorText(key), key);
            r.failure->title = SlabName_ErrorTitle();
            r.failure->nameError = true;
            return r;
        }
        if (id->thick < 0) {
            // a thickness below 0 would give negative concrete, stop ends and joint deductions:
            // the slab writes no row and is named (a slab of thickness 0 keeps its rows of 0)
            LeftOut_Add(r.leftOut, {floor.floor, QStringLiteral("スラブ(") + id->keyName + QLatin1Char(')'),
                                    LeftOut_FieldBelowZero(QStringLiteral("ｽﾗﾌﾞ厚さ"))});
            continue;
        }
        SlabRows rows;
        try {
            markEdges(painter, slab.SlabEdges, [](const SlabEdgeRec& e) -> const LineArc& { return e.SlabEdge; },
                      kMarkBlue);
            // The edges are copied before Slab_OutlinePrepare, which can change them in place; the
            // comparison below needs the state before it.
            const std::vector<LineArc> asDrawn = SlabEdge_Lines(slab.SlabEdges);
            const SlabOnAreas onAreas = Slab_OutlinePrepare(slab, floor.areas);
            // Area numbers count from 1, so the test for above 0 must come first or the index
            // would run below the start of the list.
            const bool onSlope =
                onAreas.areaNo > 0 && floor.areas[size_t(onAreas.areaNo - 1)].AreaKind == QStringLiteral("斜版");
            // Compared before the four-side outline is made, so a reordering of the edges in that
            // step is not taken for a development. std::equal walks as many edges as were copied,
            // so the preparation must not shorten the list.
            const bool developed = !std::equal(asDrawn.begin(), asDrawn.end(), slab.SlabEdges.begin(),
                                               [](const LineArc& a, const SlabEdgeRec& b) { return a == b.SlabEdge; });
            const SlabOutlines outline = Slab_FourSideOutline(slab, floorL2, {id->keyName, onSlope, &supports});
            SlabOutline_Mark(painter, slab, outline, developed);
            Slab_ConcFormRows(slab.SlabName, *id, outline.concrete, onAreas.onArch, rows, floor.floor, &r.leftOut);
            // Gets the whole working list and not just this slab: earlier slabs appear with their
            // edges already prepared, later ones as they were read.
            Slab_StopEndRows(i, slabs, marks, *id, rows);
            // Uses the joint height left by an earlier slab. The edge rows below set the new one
            // afterwards, so a slab's own joint height does not reach its own deductions, and the
            // first slab has none.
            Slab_JointDeductions(slab, *id, floor.beams, jointHeight, r.joints, &supports);
            if (settings.TekkinInpSw == QLatin1String("1")) {
                QStringList noDiameter;
                SlabRebar_Rows(slab.SlabName, *id, marks[size_t(id->listNo - 1)], outline.bars, floorL2, settings, rows,
                               &noDiameter, &barCache, floor.floor);
                // The tag names the bar for the reader; i + 1 is the slab's position in this list,
                // counted from 1.
                for (const QString& bar : noDiameter)
                    r.noDiameter.append({SlabBar_NoDiameterTag(floor.floor, id->keyName, bar), int16_t(i + 1)});
            }
            // Adds to the floor's strips and beam-wall pairs as well as to this slab's rows.
            const SlabEdgeRowsResult edge =
                Slab_EdgeRows(SlabEdgeCalc::Slab, slab, *id, edgeFloor, rows, r.strips, r.joints.BemWallPairs);
            if (std::optional<CalcFailure> f = SlabJoint_Failure(floor, id->keyName, edge)) {
                r.failure = std::move(f);
                return r;
            }
            // A slab that computes no joint height leaves the previous one in force.
            if (edge.jointHeight)
                jointHeight = edge.jointHeight;
        } catch (const SlabRowsFull&) {
            // One slab with too many rows stops the whole floor; it is not left out with the rest
            // carried on.
            r.failure = failure(QStringLiteral("スラブ<%1>の行が多すぎて計算書に書き込めません。").arg(id->keyName),
                                id->keyName);
            return r;
        }
        // A slab without rows forms no type and takes no drawing number.
        if (rows.rowCount() == 0)
            continue;
        // Slab_RowsGroup: the slab's rows among the floor's types
        double x = slab.SlabPosX, y = slab.SlabPosY;
        // Slabs with equal rows share one type, and each adds its number and name position as a
        // place of it. A false return means the table holds no further type.
        if (!BarRows_GroupSame(rows.takeRows(), int16_t(i + 1), x, y, r.groups)) {
            r.failure = failure(QStringLiteral("スラブの種類が多すぎて計算書に書き込めません。"), id->keyName);
            return r;
        }
    }
    return r;
}

CalcFloorResult SlabFloor_Calc(const SlabFloor& floor, const std::vector<SlbListRec>& listMarks,
                               const JobSettings& settings, CalcMarks& painter, const CalcProgress* progress)
{
    // the marks with their bar cells as the calculation reads them (the run names the list as read)
    std::vector<SlbListRec> marks = listMarks;
    {
        // a cell counted as 0 is named once a slab takes its mark
        const ZeroedReadingsKeptBack keptBack;
        // Works on the local copy, so the caller's list stays as it was read.
        SlbList_CellsAsCounted(marks);
    }
    CalcFloorResult r;
    // Counts floors from 0: floor 1 is 0 in the types and in the file name.
    const int16_t kaiNo = int16_t(floor.floor - 1);
    try {
        // the values the rows work out (joints, lengths) say nothing of a formula they cannot read:
        // the sheet writer lists it under its place
        const auto quietly = [](auto calculate) {
            // The scope ends when the calculation returns, so the output steps further down are
            // outside it.
            const FormulaQuietScope quiet;
            return calculate();
        };
        SlabTypes slabs = quietly([&] { return Slab_Calc(floor, marks, settings, painter); });
        if (slabs.failure) {
            r.failure = std::move(slabs.failure);
            return r;
        }
        CalcOutput_AddTypes(r.output, SLAB, kaiNo, slabs.groups, ZuNbFile::Slab, kaiNo);
        r.output.invalidFormulas += slabs.noDiameter;
        LeftOut_Add(r.output.leftOut, slabs.leftOut);
        // Must come before the types of the slabs on grade are added, since it renumbers the last
        // group in the output.
        numberByReadRow(r.output, floor.slabs);
        if (progress && progress->stepStart)
            progress->stepStart(floor.floor, CalcStepShown{kGroundSlabHeadingSuffix, kGroundSlabBusyText, true, false});
        // The strips are moved in, so slabs.strips must not be read afterwards; the full set comes
        // back in groundSlabs.strips.
        GroundSlabTypes groundSlabs =
            quietly([&] { return GroundSlab_Calc(floor, marks, settings, painter, std::move(slabs.strips)); });
        if (groundSlabs.failure) {
            // The slab types are already in the output at this point, so it is emptied: a floor
            // gives both tables or neither.
            r.output = {};
            r.failure = std::move(groundSlabs.failure);
            return r;
        }
        CalcOutput_AddTypes(r.output, DOMA, kaiNo, groundSlabs.groups, ZuNbFile::Doma, kaiNo);
        r.output.invalidFormulas += groundSlabs.noDiameter;
        LeftOut_Add(r.output.leftOut, groundSlabs.leftOut);
        numberByReadRow(r.output, floor.groundSlabs);
        // The slab-joint deductions on the ground-beam and beam sheets, the files for the walls.
        if (std::optional<CalcFailure> f = SlabJoint_Output(floor.floor, slabs.joints, r.output)) {
            r.output = {};
            r.failure = std::move(f);
            return r;
        }
        // Checked before the file is queued, so that too many strips become a failure that names
        // the file and not a write that cannot hold them.
        if (!BeamTopStrips_AreWritable(groundSlabs.strips)) {
            r.output = {};
            r.failure = failure(BeamTopStrips_TooManyText(floor.floor));
            r.failure->file = BeamTopStripFileName(kaiNo);
            return r;
        }
        // The closure owns the strips, because groundSlabs is gone once this function returns and
        // the file is put out through the closure.
        r.output.files.append({BeamTopStripFileName(kaiNo), [strips = std::move(groundSlabs.strips)](vb::OutputFile& out) {
                                   BeamTopStripFile_Put(out, strips);
                               }});
    } catch (const vb::Error& e) {
        // An error raised midway may have left part of the output filled, so it is emptied before
        // the failure is set.
        r.output = {};
        r.failure = CalcFailure_Floor(SlabCalc_Title(), floor.floor, QStringLiteral("スラブ"), e.text);
    }
    return r;
}

Calculation SlabCalculation(CalcMarks* painter)
{
    Calculation c = Calculation_EveryFloor(WorkStep::SlabCalc, SlabCalc_Title());
    // The painter is captured as a pointer and must outlive the returned calculation; null means
    // no marks are drawn. The slab list is read anew for each floor.
    c.floor = [painter](int16_t f, const CalcProgress& progress) {
        SlbListRead list = SlbList_Read();
        // A damaged list ends the floor here, before its plan is read.
        if (std::optional<CalcFailure> damaged = CalcFailure_ListOf(SlabCalc_Title(), list, f, QStringLiteral("床版リスト"),
                                                                     SlbListFileName(), QStringLiteral("符号"), {})) {
            CalcFloorResult r;
            r.failure = std::move(damaged);
            return r;
        }
        SlabFloor floor = SlabFloor_Read(f);
        if (progress.floorLoaded)
            progress.floorLoaded(f);
        // the lists held for the run's readings, which name what they count as 0
        CalcReadings_SlabList(list.marks);
        CalcReadings_BeamList(f, floor.beamList.marks);
        // The settings are fetched when the floor runs, not when the calculation is set up.
        return SlabFloor_Calc(floor, list.marks, jobSettings(), painter ? *painter : noCalcMarks(), &progress);
    };
    return c;
}

} // namespace calc
