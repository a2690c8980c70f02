#include "calc/colcalc/column_calc.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/rebar/lap_joints.h"

#include <algorithm>
#include <utility>

using namespace qrt95;

namespace calc {

void ColumnRows::clear()
{
    // rows are only written through at(), so rows above `touched` are still empty
    for (int r = 1; r <= touched; ++r)
        row[size_t(r)] = CalcRow{};
    touched = 0;
    concCount = formCount = barCount = fourthCount = 0;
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
    touched = std::max(touched, int16_t(r));
    return row[size_t(r)].col(col);
}

const QString& ColumnRows::at(int r, int col) const
{
    checkCell(r, col);
    return row[size_t(r)].col(col);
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
    QVector<CalcRow> out;
    const int n = count();
    out.reserve(n);
    for (int r = 1; r <= n; ++r)
        out.append(std::move(row[size_t(r)]));
    // the rows moved out are empty again
    if (touched <= n)
        touched = 0;
    return out;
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
    sectionPerimeter.clear();
    sectionKnown = false;
}

void ColumnCalc::BarRow_Finish()
{
    const int r = rows.barCount;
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
