#include "calc/colcalc/colcalc_bars_column.h"

#include "calc/colcalc/colcalc_hoops.h"
#include "calc/colcalc/column_conc_form.h"
#include "shared/model/formula/number_text.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

namespace {

ClmMarkBars markBars(const ClmListSet& list, int mark)
{
    ClmMarkBars m;
    m.mainCount = list.item(mark, kClmMainCount);
    m.mainDia = list.item(mark, kClmMainDia);
    m.baseCount = list.item(mark, kClmBaseCount);
    m.baseDia = list.item(mark, kClmBaseDia);
    m.headCount = list.item(mark, kClmHeadCount);
    m.headDia = list.item(mark, kClmHeadDia);
    m.subCount = list.item(mark, kClmSubCount);
    m.subDia = list.item(mark, kClmSubDia);
    return m;
}

QString jointText(const vb::Array1<QString>& texts, int mark)
{
    return texts.inRange(mark) ? texts(mark) : QString();
}

// The column's outline, every edge straight.
QVector<LineArc> outlineOf(const ColumnRec& col)
{
    QVector<LineArc> out;
    for (const LineArc& e : col.Edges)
        out.append(LineArc{e.x1, e.y1, 0, e.x2, e.y2});
    return out;
}

// The perimeter text of the concrete and formwork rows; measured without drawing when they
// have not been made.
QString perimeterText(const ColumnCalc& c)
{
    if (c.sectionKnown)
        return c.sectionPerimeter;
    ColumnCalc quiet(c.in, c.settings, noCalcMarks());
    quiet.column = c.column;
    QString area, perimeter;
    ClmSection_Texts(quiet, area, perimeter);
    return perimeter;
}

} // namespace

void ColumnRows_AddBars(ColumnCalc& c, const ClmBarRowList& rows)
{
    for (const ClmBarRow& b : rows) {
        const int r = c.rows.nextBar();
        c.rows.at(r, kRowBarTitle) = b.title;
        c.rows.at(r, kRowDiameter) = b.dia;
        c.rows.at(r, kRowLength) = b.length;
        c.rows.at(r, kRowJoints) = b.joint;
        c.rows.at(r, kRowCount) = b.count;
    }
}

void ClmOrdinaryBar_Rows(ColumnCalc& c)
{
    const int self = c.mark.self;
    ClmBarInput bars;
    bars.name = c.name;
    bars.title = c.title;
    bars.h = c.h.barValueText;
    bars.D = c.h.jointBeam;
    bars.Dt = c.h.jointBeamText;
    bars.headBeamDepth = c.h.headBeam;
    bars.L2 = c.settings.Syoki_L2;
    bars.topHook = c.settings.ClmTopHook;
    bars.self = markBars(c.in.list, self);
    bars.upper = markBars(c.in.listAbove, c.mark.upper);
    bars.lower = markBars(c.in.listBelow, c.mark.lower);
    ClmBarRowList rows;
    ClmBar_Rows(bars, rows);

    const ClmListSet& list = c.in.list;
    ClmHoopInput hoops;
    hoops.mainCount = bars.self.mainCount;
    hoops.hoopType = list.item(self, kClmHoopType);
    hoops.mainDia = list.item(self, kClmHoopDia);
    hoops.mainPitch = list.item(self, kClmHoopPitch);
    hoops.jointDia = jointText(list.HeadHoopDia, self);
    hoops.jointPitch = jointText(list.HeadHoopPitch, self);
    hoops.vCount = list.item(self, kClmHoopCountV);
    hoops.hCount = list.item(self, kClmHoopCountH);
    hoops.outline = outlineOf(c.in.columns.column(c.column));
    hoops.barHeightFormula = c.h.barFormula;
    hoops.barHeightValue = c.h.barValue;
    hoops.D = bars.D;
    hoops.Dt = bars.Dt;
    hoops.diamond.kind = list.item(self, kClmDiaHoopKind);
    hoops.diamond.dia = list.item(self, kClmDiaHoopDia);
    hoops.diamond.pitch = list.item(self, kClmDiaHoopPitch);
    if (LeadNum(hoops.mainCount) > 0)
        hoops.perimeterText = perimeterText(c);
    ClmHoop_Rows(hoops, rows);

    ColumnRows_AddBars(c, rows);
}

} // namespace calc
