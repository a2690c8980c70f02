/*
 * Turns a floor's plan and the stair list into calculation sheets, one floor at a time. The
 * callback set up by StairCalculation reads the records and hands them to StairFloor_Calc, which
 * has Stair_Calc measure the areas, build their rows and group them, and then lays the two tables
 * out as sheets. The slab calculation's automatic sheet has to exist by then for its rows to reach
 * the rebuilt working copy. A failure is returned with the floor's output left empty.
 */
#include "calc/staircalc/stair_calculation.h"

#include "shared/model/jobfiles/zeroed_values.h"
#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "calc/family/calc_fields.h"
#include "calc/family/calc_list_damage.h"
#include "calc/family/calc_zeroed.h"

using namespace qrt95;

namespace calc {

namespace {

CalcFailure failure(const QString& text, const QString& file = QString(), const QString& mark = QString())
{
    return CalcFailure{StairCalc_Title(), text, file, mark};
}

// Adds the stair's rows of one list to its table; false when the table is full.
bool group(const StairRowList& list, int16_t a, const AreaRec& area, CalcRowGroups& table)
{
    // A stair fills one of its two lists; the other has a row count of 0 and leaves its table
    // untouched.
    const int16_t n = list.rowCount();
    if (n == 0)
        return true;
    double x = area.AreaX, y = area.AreaY;
    return BarRows_GroupSame(list.rows.mid(0, n), a, x, y, table);
}

} // namespace

QString StairCalc_Title() { return QStringLiteral("階段計算"); }

QString StairCalc_NoListTag(int16_t floor, const QString& name)
{
    return KaiName_At(floor) + QStringLiteral("階･階段リストなし(") + name + QLatin1Char(')');
}

StairTypes Stair_Calc(const StairFloor& floor, const std::vector<KdnListRec>& list, const JobSettings& settings,
                      StairCalcPainter* painter)
{
    StairTypes t;
    const StairLaps laps = StairFloor_Laps(settings, floor.floor);
    // With another setting the stairs get their concrete and formwork rows but no bar rows.
    const bool bars = settings.TekkinInpSw == QLatin1String("1");
    for (int16_t a = 1; a <= int16_t(floor.areas.size()); ++a) {
        const AreaRec& area = floor.areas[size_t(a - 1)];
        if (area.AreaKind == kAreaStairs)
            ZeroedReadings_PlanTaken(floor.floor, ZeroedPlan::Areas, QString(), area.unread);
        if (painter && area.AreaKind == kAreaStairs)
            painter->area(floor, a);
        StairRowInput in;
        in.name = area.AreaName;
        in.list = StairList_Row(list, area.AreaName);
        // The list row decides whether an area is calculated, not its kind. The kind only decides
        // whether a missing row is reported: a stair area is named, another area is passed over
        // silently.
        if (!in.list) {
            if (area.AreaKind == kAreaStairs)
                t.noList.append({StairCalc_NoListTag(floor.floor, area.AreaName), a});
            continue;
        }
        // Measured before the checks for values below 0, so a stair of one step stops the floor
        // even when its slab thickness is negative, while a negative thickness or rise alone skips
        // just that stair.
        const std::optional<StairMeasure> m = Stair_Measure(floor, a);
        if (!m) {
            t.failure = failure(QStringLiteral("%1階の階段<%2>は段数が2段未満のため計算できません。")
                                    .arg(KaiName_At(floor.floor), area.AreaName),
                                QString(), area.AreaName);
            return t;
        }
        in.measure = *m;
        if (Field_Value(in.list->KdnSyaAT) < 0) {
            // a slab thickness below 0 would give negative concrete and formwork: the stair
            // writes no row and is named (a slab of thickness 0 keeps its rows of 0)
            LeftOut_Add(t.leftOut, {floor.floor, StairElement_Name(area.AreaName),
                                    LeftOut_FieldBelowZero(QStringLiteral("斜版厚さ"))});
            continue;
        }
        if (area.Height < 0) {
            // a rise below 0 would give risers of negative concrete and formwork: the stair writes
            // no row and is named (a rise of 0 keeps its rows of 0)
            LeftOut_Add(t.leftOut, {floor.floor, StairElement_Name(area.AreaName),
                                    LeftOut_FieldBelowZero(QStringLiteral("昇り高さ"))});
            continue;
        }
        StairRows rows;
        StairConcForm_Rows(in, rows);
        if (bars)
            StairBar_Rows(in, laps, rows);
        // The layers were named without a floor when their rows were written; it is filled in here
        // before they join the floor's list.
        for (LeftOutPart p : rows.leftOut) {
            p.floor = floor.floor;
            LeftOut_Add(t.leftOut, p);
        }
        if (!group(rows.ordinary, a, area, t.stairs) || !group(rows.ground, a, area, t.ground)) {
            t.failure = failure(QStringLiteral("%1階の階段の種類が多すぎて計算書に書き込めません。").arg(KaiName_At(floor.floor)),
                                QString(), area.AreaName);
            return t;
        }
    }
    return t;
}

CalcFloorResult StairFloor_Calc(const StairFloor& floor, const std::vector<KdnListRec>& list,
                                const JobSettings& settings, StairCalcPainter* painter)
{
    CalcFloorResult r;
    // Ground stairs belong to the level they stand on: those of floor 1 are written to level 0.
    const int16_t level = floor.floor, below = int16_t(floor.floor - 1);
    StairTypes types;
    try {
        types = Stair_Calc(floor, list, settings, painter);
    } catch (const vb::Error& e) {
        r.failure = CalcFailure_Floor(StairCalc_Title(), floor.floor, QStringLiteral("階段"), e.text);
        return r;
    }
    // Nothing has been put into the output yet, so the tables filled before the failure are simply
    // dropped.
    if (types.failure) {
        r.failure = std::move(types.failure);
        return r;
    }
    CalcFloorOutput& out = r.output;
    CalcOutput_AddSheet(out, STEP, level, types.stairs);
    out.invalidFormulas += types.noList;
    LeftOut_Add(out.leftOut, types.leftOut);

    // The ground stairs' rows, and the ground-slab working copy rebuilt from its automatic sheet.
    const QVector<SheetRow> groundRows = CalcOutput_AddRows(out, below, types.ground);
    out.deductions.append(DeductionFileRec{DeductionFile::StepDm, below, groundRows});
    const QString autoName = SheetFile_Name(DOMA, below, false);
    QVector<SheetRow> slabs;
    // The former working copy is not read, so a repeated run does not add the ground stairs twice:
    // 5 slab rows and 2 stair rows give 7 rows each time.
    if (JobFileExists(autoName)) {
        int16_t damaged = 0;
        slabs = SheetFile_ReadPath(JobFilePath(autoName), DOMA, &damaged);
        if (damaged > 0) {
            // The sheets and deductions added above are cleared again, so that a failed floor
            // hands on no partial output.
            r.output = {};
            r.failure = failure(autoName + QStringLiteral("の") + QString::number(damaged) +
                                    QStringLiteral("行目を読めないため、土間の作業用計算書を作り直せません。"),
                                autoName);
            return r;
        }
    }
    CalcSheetOut working;
    working.kind = DOMA;
    working.kaiNo = below;
    working.automatic = false;
    // The slab rows keep their order and the stair rows follow them; without ground stairs the
    // copy holds the slab rows alone.
    working.rows = slabs + groundRows;
    out.sheets.append(working);
    return r;
}

Calculation StairCalculation(StairCalcPainter* painter)
{
    Calculation c = Calculation_EveryFloor(WorkStep::StairCalc, StairCalc_Title());
    // The callback keeps the bare painter pointer, so the painter has to outlive the returned
    // calculation.
    c.floor = [painter](int16_t f, const CalcProgress& progress) {
        const StairFloor floor = StairFloor_Read(f);
        if (progress.floorLoaded)
            progress.floorLoaded(f);
        // The painter sees the whole floor before its first stair area. The floor is local to this
        // call, so a painter must not keep the reference.
        if (painter)
            painter->floorRead(floor);
        KdnListRead list = KdnList_Read();
        if (std::optional<CalcFailure> damaged =
                CalcFailure_ListOf(StairCalc_Title(), list, f, QStringLiteral("階段リスト"), KdnListFileName(),
                                   QStringLiteral("階段"), CalcList_NameAt(list.marks, &KdnListRec::KdnName))) {
            CalcFloorResult r;
            r.failure = std::move(damaged);
            return r;
        }
        // the list held for the run's readings, which name what they count as 0
        CalcReadings_StairList(list.marks);
        return StairFloor_Calc(floor, list.marks, jobSettings(), painter);
    };
    return c;
}

} // namespace calc
