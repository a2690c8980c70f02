/*
 * Keeps the rows of the column being calculated and completes its bar rows. startColumn resets the
 * per-column state; the nextConcrete, nextFormwork and nextBar counters then hand out row numbers
 * from 1 to kColumnRows, and at() grows the table to the row asked for. BarRow_Finish works on the
 * row last taken with nextBar, so diameter and length must be written before it. takeForGrouping
 * hands the rows over shared, which is why clear() and adopt() ask isDetached().
 */
#include "calc/colcalc/column_calc.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/rebar/lap_joints.h"

#include <algorithm>
#include <utility>

using namespace qrt95;

namespace calc {

void ColumnRows::clear()
{
    // rows shared with a type or a memo are let go; rows of our own keep their room
    if (!row.isDetached()) {
        // The shared buffer stays with its other holder; the one adopt() put aside in spare_ comes
        // back as room for this column.
        row = QVector<CalcRow>();
        row.swap(spare_);
    }
    row.clear();
    concCount = formCount = barCount = fourthCount = 0;
}

void ColumnRows::adopt(const QVector<CalcRow>& rows)
{
    if (row.isDetached())
        spare_.swap(row);
    row = rows;
}

int16_t ColumnRows::count() const
{
    return std::max({concCount, formCount, barCount, fourthCount});
}

namespace {
void checkCell(int r, int col)
{
    if (r < 1 || r > kColumnRows || col < 1 || col > kCalcColumns)
        throw ColumnRowsFull();
}
} // namespace

QString& ColumnRows::at(int r, int col)
{
    checkCell(r, col);
    if (r > row.size())
        row.resize(r);
    return row[r - 1].col(col);
}

const QString& ColumnRows::at(int r, int col) const
{
    checkCell(r, col);
    static const QString none;
    return r <= row.size() ? row.at(r - 1).col(col) : none;
}

namespace {
int16_t raise(int16_t& counter)
{
    if (counter >= kColumnRows)
        throw ColumnRowsFull();
    return ++counter;
}
} // namespace

int16_t ColumnRows::nextConcrete() { return raise(concCount); }
int16_t ColumnRows::nextFormwork() { return raise(formCount); }
int16_t ColumnRows::nextBar() { return raise(barCount); }

QVector<CalcRow> ColumnRows::takeForGrouping()
{
    // rows counted but not written are empty; rows written beyond the counters are not handed over
    const int n = count();
    if (row.size() != n)
        row.resize(n);
    return row;
}

void ColumnCalc::startColumn(int i)
{
    column = int16_t(i);
    name = in.columns.name(i);
    x = in.columns.x(i);
    y = in.columns.y(i);
    rows.clear();
    h = ColumnHeights{};
    mark = ColumnMarks{};
    title.clear();
    sectionPerimeter = qrt95::SheetFormula();
    sectionKnown = false;
}

void ColumnCalc::BarRow_Finish()
{
    const int r = rows.barCount;
    // The cell holds "0" while the length formula is evaluated and "1" once that returns; for a
    // name with "H", BarRow_Joints then overwrites it.
    rows.at(r, kRowJoints) = QStringLiteral("0");
    Formula_Eval(Formula_dToDia(rows.at(r, kRowDiameter), rows.at(r, kRowLength)));
    rows.at(r, kRowJoints) = QStringLiteral("1");
    if (name.contains(QLatin1Char('H')))
        BarRow_Joints();
}

void ColumnCalc::BarRow_Joints()
{
    const int r = rows.barCount;
    QString joints;
    Joint_Count_Text(rows.at(r, kRowDiameter), rows.at(r, kRowLength), joints);
    rows.at(r, kRowJoints) = joints;
}

} // namespace calc
