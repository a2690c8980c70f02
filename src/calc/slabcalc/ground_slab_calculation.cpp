#include "calc/slabcalc/ground_slab_calculation.h"

#include "shared/model/jobfiles/zeroed_values.h"
#include "calc/slabcalc/ground_slab_outline.h"
#include "calc/slabcalc/ground_slab_perimeter.h"
#include "calc/slabcalc/ground_slab_rows.h"
#include "calc/slabcalc/slab_gb_joint.h"
#include "calc/slabcalc/slab_calculation.h"
#include "calc/slabcalc/slab_identify.h"
#include "calc/slabcalc/slab_rows.h"
#include "shared/model/jobfiles/job_settings.h"

#include <optional>

using namespace qrt95;

namespace calc {

QString GroundSlabBar_NoDiameterTag(int16_t floor, const QString& slab, const QString& bar)
{
    return KaiName_At(floor) + QStringLiteral("階･土間鉄筋径なし(") + slab + QStringLiteral(")") + bar;
}

GroundSlabTypes GroundSlab_Calc(const SlabFloor& floor, const std::vector<SlbListRec>& marks,
                                const JobSettings& settings, CalcMarks& draw, std::vector<BeamTopStripRec> strips)
{
    GroundSlabTypes r;
    r.strips = std::move(strips);
    QVector<BemWallPair> noPairs;   // a slab on grade hands no wall formwork to the walls
    const auto stop = [&](const QString& text, const QString& mark) {
        r.failure = CalcFailure{SlabCalc_Title(), text, QString(), mark};
    };
    if (floor.groundSlabs.empty())
        return r;
    const SheetDimension floorL2 = GroundSlabFloor_L2(settings);
    // each mark's sub-base read once, where a slab on grade takes the mark (a mark no slab takes
    // is not read, nor named where its code counts as 0)
    std::vector<std::optional<GroundSlabSubBase>> subBases(marks.size());
    const SlabSupports supports(floor.beams, {}, floor.areas, draw, floor.floor);
    const std::vector<OutlineRow> slabOutlines = SlabOutlines_Of(floor.allSlabs);
    const SlabEdgeFloor edgeFloor{floor, settings, supports, slabOutlines};
    for (size_t i = 0; i < floor.groundSlabs.size(); ++i) {
        // A trapezoid's edges are put in order for the rest of the slab's steps.
        SlabRec slab = floor.groundSlabs[i].slab;
        ZeroedReadings_PlanTaken(floor.floor, ZeroedPlan::Slabs, slab.SlabName, slab.unread);
        const std::optional<SlabIdentity> id = GroundSlab_Identify(slab.SlabName, marks);
        if (!id) {
            const QString key = marks.empty() ? slab.SlabName : SlabName_Key(slab.SlabName);
            stop(SlabName_ErrorText(key), key);
            r.failure->title = SlabName_ErrorTitle();
            r.failure->nameError = true;
            return r;
        }
        if (id->thick < 0) {
            // as a slab's: no row of a slab on grade whose thickness is below 0
            LeftOut_Add(r.leftOut, {floor.floor, QStringLiteral("土間(") + id->keyName + QLatin1Char(')'),
                                    LeftOut_FieldBelowZero(QStringLiteral("ｽﾗﾌﾞ厚さ"))});
            continue;
        }
        const size_t m = size_t(id->listNo - 1);
        SlabRows rows;
        try {
            const CalcOutline rect = GroundSlab_SpanRect(slab, floorL2, supports);
            if (!subBases[m])
                subBases[m] = GroundSlab_SubBase(marks[m].SlbSubBase);
            Doma_ConcFormRows(slab, *id, rect, marks[m], *subBases[m], rows, &r.leftOut);
            if (settings.TekkinInpSw == QLatin1String("1")) {
                QStringList noDiameter;
                GroundSlabRebar_Rows(slab.SlabName, *id, marks[m], rect, rows, &noDiameter);
                for (const QString& bar : noDiameter)
                    r.noDiameter.append({GroundSlabBar_NoDiameterTag(floor.floor, id->keyName, bar), int16_t(i + 1)});
            }
            const SlabEdgeRowsResult edges =
                Slab_EdgeRows(SlabEdgeCalc::GroundSlab, slab, *id, edgeFloor, rows, r.strips, noPairs);
            if (std::optional<CalcFailure> f = SlabJoint_Failure(floor, id->keyName, edges)) {
                r.failure = std::move(f);
                return r;
            }
            Doma_PerimeterForm(slab, *id, edges.facts(), floor.beamList.marks, slabOutlines, supports, rows);
        } catch (const SlabRowsFull&) {
            stop(QStringLiteral("土間<%1>の行が多すぎて計算書に書き込めません。").arg(id->keyName), id->keyName);
            return r;
        }
        // Slab_RowsGroup of the ground slabs: the slab's rows among the floor's types
        double x = slab.SlabPosX, y = slab.SlabPosY;
        if (!BarRows_GroupSame(rows.takeRows(), int16_t(i + 1), x, y, r.groups)) {
            stop(QStringLiteral("土間の種類が多すぎて計算書に書き込めません。"), id->keyName);
            return r;
        }
    }
    return r;
}

} // namespace calc
