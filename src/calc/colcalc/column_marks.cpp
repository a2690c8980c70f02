/*
 * Looks up the column's list mark on its own floor and the marks of columns at the same place on
 * the floors above and below, circling what it looks at. The order is above, own, below: a missing
 * own mark throws after the upper mark is set and before the lower one is sought. A mark of 0
 * means none found.
 */
#include "calc/colcalc/column_marks.h"
#include "calc/family/calc_zeroed.h"

#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

constexpr double kSamePlace = 300;   // mm, in x and in y

bool samePlace(float x, float y, float xk, float yk)
{
    // y first: the columns looked at are near in x already
    return std::fabs(std::trunc(double(y) - yk)) < kSamePlace && std::fabs(std::trunc(double(x) - xk)) < kSamePlace;
}

// The list mark of the first column of `set` near the point whose name the list holds.
int16_t nearMark(ColumnCalc& c, const ColumnSet& set, const ClmListSet& list, float radius)
{
    // Without drawing, the lowest marked index wins whatever order the candidates arrive in: with
    // 7 met before 4 and both marked, 4 is kept.
    if (!c.marks.draws()) {
        int first = 0, mark = 0;
        set.forNear(c.x, c.y, kSamePlace, [&](int k, float xk, float yk) {
            if ((first == 0 || k < first) && samePlace(c.x, c.y, xk, yk))
                if (const int m = set.listMark(k, list)) {
                    first = k;
                    mark = m;
                }
        });
        return int16_t(mark);
    }
    for (int k : set.nearX(c.x, kSamePlace)) {
        if (!samePlace(c.x, c.y, set.x(k), set.y(k)))
            continue;
        // A column without a mark is circled too, and the search goes on past it.
        c.marks.circle(set.x(k), set.y(k), kMarkWhite, radius);
        if (const int m = set.listMark(k, list))
            return int16_t(m);
    }
    return 0;
}

} // namespace

QString ColumnNameError_Title() { return QStringLiteral("柱名称エラー"); }

QString ColumnNameError_Text(const QString& name)
{
    return QStringLiteral("処理できない柱<") + name + QStringLiteral(">があります。\r　\r") +
           QStringLiteral("ご面倒をおかけしますが、本プログラムを再起動し、柱伏図で、該当柱の名称を変更して下さい。");
}

void ClmMark_Lookup(ColumnCalc& c)
{
    const ColumnCalcInput& in = c.in;
    if (in.floor < in.topFloor) {
        c.mark.upper = 0;
        c.marks.circle(c.x, c.y, kMarkWhite, 500);
        c.mark.upper = nearMark(c, in.columnsAbove, in.listAbove, 200);
    }
    c.mark.self = int16_t(in.columns.listMark(c.column, in.list));
    if (c.mark.self == 0)
        throw ColumnNameError(ColumnNameError_Title(), ColumnNameError_Text(c.name));
    // Marks count from 1, the array from 0; the throw above keeps 0 out of this index.
    CalcReadings_ColumnMarkTaken(in.floor, in.list.marks[size_t(c.mark.self - 1)].ClmName);
    if (in.floor > 1) {
        c.mark.lower = 0;
        c.mark.lower = nearMark(c, in.columnsBelow, in.listBelow, 700);
    }
}

} // namespace calc
