#include "calc/colcalc/column_calc.h"

#include "calc/colcalc/colcalc_bars_column.h"
#include "calc/colcalc/colcalc_hoops.h"
#include "calc/colcalc/column_conc_form.h"
#include "calc/colcalc/column_heights.h"
#include "calc/colcalc/column_marks.h"
#include "platform/core/vb_error.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

namespace {

enum class ColumnKind { Ordinary, Wall, Skipped };

ColumnKind kindOf(const QString& name)
{
    if (name.startsWith(QLatin1Char('W')) || name.startsWith(QLatin1Char('w')))
        return ColumnKind::Wall;
    if (name.contains(QLatin1Char('W')) || name.contains(QLatin1Char('w')))
        return ColumnKind::Skipped;
    return ColumnKind::Ordinary;
}

void outlineMark(ColumnCalc& c)
{
    if (!c.marks.draws())
        return;
    const OutlineRow o(c.in.columns.column(c.column).Edges, kColumnOutlineEdges);
    c.marks.outline(1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2, kMarkWhite);
}

void ordinaryColumn(ColumnCalc& c, const ColumnRowBuilders& builders)
{
    outlineMark(c);
    ColumnLevels_Find(c);
    // A column the storey leaves no height (the storey no higher than the beam over it, or 0)
    // has no quantity on this floor, and is named; so is one whose name sets its height (CH…)
    // to 0 or less, for that height.
    const bool heightByName = c.name.contains(QLatin1Char('H'));
    if (c.h.concValue <= 0) {
        LeftOut_Add(c.leftOut, {c.in.floor, QStringLiteral("柱<") + c.name + QLatin1Char('>'),
                                heightByName ? LeftOut_NoColumnHeight() : LeftOut_NoHeight()});
        return;
    }
    ClmConcForm_Rows(c);
    if (!c.barsEntered())
        return;
    ClmMark_Lookup(c);
    if (builders.ordinaryBars)
        builders.ordinaryBars(c);
    // its bars no higher than the beam joined to it, or than the one over its head where none
    // is joined (as the bar rows take the joint): no hoops (ClmHoops_NoRun)
    const float joint = c.h.jointBeam == 0 && c.h.headBeam > 0 ? c.h.headBeam : c.h.jointBeam;
    if (ClmHoops_NoHeight(c.h.barValue, joint))
        LeftOut_Add(c.leftOut, {c.in.floor, QStringLiteral("柱<") + c.name + QStringLiteral(">のﾌｰﾌﾟ筋"),
                                heightByName ? LeftOut_ColumnNoHigherThanBeam() : LeftOut_NoHeight()});
}

void wallColumn(ColumnCalc& c, const ColumnRowBuilders& builders)
{
    ClmMark_Lookup(c);
    if (builders.wallColumn)
        builders.wallColumn(c);
}

// The column's rows into the table; false when the table cannot take them. Rows that met a
// type of the table, or made one they would meet, no invalid formula met on the way, go to
// that type again.
bool groupColumn(ColumnCalc& c, CalcRowGroups& groups, ColumnRunMemo* memo)
{
    double x = c.x, y = c.y;
    QVector<CalcRow> rows = c.rows.takeForGrouping();
    if (!memo)
        return BarRows_GroupSame(std::move(rows), c.column, x, y, groups);
    if (const int t = memo->groupedType(rows))
        return CalcRowType_AddPlace(groups, t, c.column, x, y);
    const int types = groups.typeCount();
    const quint64 invalid = Formula_InvalidCount();
    ColumnRunMemo::Grouped made{rows, 0};
    if (!BarRows_GroupSame(std::move(rows), c.column, x, y, groups, &made.type))
        return false;
    if (Formula_InvalidCount() == invalid &&
        (groups.typeCount() == types || CalcRowType_MeetsItsRows(groups, made.type))) {
        const CalcRow* data = made.rows.constData();
        memo->grouped.insert(data, std::move(made));
    }
    return true;
}

ColumnFloorResult failed(const QString& title, const QString& text, const QString& mark = {})
{
    ColumnFloorResult r;
    r.errorTitle = title;
    r.errorText = text;
    r.mark = mark;
    return r;
}

QString floorLabel(const ColumnCalcInput& in)
{
    return KaiName_At(in.floor) + QStringLiteral("階");
}

} // namespace

QString ColumnCalc_Title() { return QStringLiteral("柱計算"); }

ColumnFloorResult ColumnFloor_Types(const ColumnCalcInput& in, JobSettings& settings, const ColumnCalcCanvas& canvas,
                                    const ColumnRowBuilders& builders, CalcRowGroups& groups, ColumnRunMemo* memo)
{
    CalcMarks& marks = canvas.marks ? *canvas.marks : noCalcMarks();
    groups = CalcRowGroups(kColumnGroups);
    ColumnCalc c(in, settings, marks);
    c.memo = memo;
    if (memo) {
        memo->startFloor();
        memo->startFloorColumns(in, c.lookups.keptBelow, c.lookups.jointsAsBelow);
    }
    c.lookups.areasAboveAsOwn = in.areasAbove.findsAsIn(in.areas);
    const int n = in.columns.count();
    try {
        for (int i = 1; i <= n; ++i) {
            c.startColumn(i);
            ZeroedReadings_PlanTaken(in.floor, ZeroedPlan::Columns, c.name, in.columns.column(i).unread);
            const ColumnKind kind = kindOf(c.name);
            if (kind == ColumnKind::Ordinary)
                ordinaryColumn(c, builders);
            else if (kind == ColumnKind::Wall)
                wallColumn(c, builders);
            if (c.rows.count() > 0 && !groupColumn(c, groups, memo))
                return failed(ColumnCalc_Title(),
                              floorLabel(in) + QStringLiteral("の柱の種類が多すぎるため計算できません。"), c.name);
            outlineMark(c);
        }
    } catch (const ColumnNameError& e) {
        return failed(e.title, e.text, c.name);
    } catch (const ColumnRowsFull&) {
        return failed(ColumnCalc_Title(),
                      floorLabel(in) + QStringLiteral("の柱<") + c.name + QStringLiteral(">の計算行が多すぎるため計算できません。"),
                      c.name);
    } catch (const vb::Error& e) {
        return failed(ColumnCalc_Title(), floorLabel(in) + QStringLiteral("の柱<") + c.name +
                                              QStringLiteral(">を計算できませんでした。\r") + e.text,
                      c.name);
    }
    if (c.lookups.areasAboveAsOwn)
        in.areasAbove.atPoint = in.areas.atPoint;
    ColumnFloorResult r;
    r.written = true;
    r.types = groups.typeCount();
    r.leftOut = std::move(c.leftOut);
    return r;
}

} // namespace calc
