#include "calc/colcalc/colcalc_wall_column.h"

#include "calc/colcalc/colcalc_bars_column.h"
#include "calc/colcalc/colcalc_wall_bars.h"
#include "calc/colcalc/colcalc_wall_hoops.h"
#include "calc/colcalc/colcalc_wall_parts.h"
#include "calc/colcalc/column_heights.h"
#include "calc/colcalc/column_marks.h"
#include "shared/model/formula/rounding.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

namespace {

// Line `line` of a mark's line tables, or an empty value beyond them.
template <typename T>
T lineValue(const vb::Array2<T>& a, int line, int mark)
{
    if (line < a.LBound(1) || line > a.UBound(1) || mark < a.LBound(2) || mark > a.UBound(2))
        return T{};
    return a(line, mark);
}

int16_t cornerGroupCount(const ClmListSet& list, int mark)
{
    const ClmListArrays& a = list.a;
    if (!a.CountB.inRange(mark))
        return 0;
    return int16_t(std::clamp<int>(a.CountB(mark), 0, a.B1.UBound(1)));
}

WallOutline outlineOf(const std::vector<LineArc>& edges)
{
    return WallOutline(edges.begin(), edges.end());
}

QVector<WallPartShape> partsOf(const ColumnCalc& c)
{
    const ColumnSet& set = c.in.columns;
    QVector<WallPartShape> parts;
    for (int16_t k : set.column(c.column).Parts) {
        // A part number without a drawn part (a damaged file) leaves an empty part.
        parts.append({k, k >= 1 && k <= set.partCount() ? outlineOf(set.part(k).lineArcs()) : WallOutline()});
    }
    return parts;
}

// Corner groups of the column's mark with the levels at their points, and whether a
// corner group of the floor above stands there.
QVector<WallCornerGroup> cornerGroups(ColumnCalc& c)
{
    const ClmListSet& list = c.in.list;
    const int m = c.mark.self;
    QVector<WallCornerGroup> groups;
    for (int k = 1; k <= cornerGroupCount(list, m); ++k) {
        WallCornerGroup g;
        g.x = list.a.B1(k, m);
        g.y = list.a.B2(k, m);
        g.count = list.a.B3(k, m);
        g.dia = list.a.B4(k, m);
        ColumnFootLevel_Find(c, g.x, g.y, g.a);
        ColumnTopLevel_Find(c, g.x, g.y, g.b);
        groups.append(g);
    }
    QVector<WallPoint> above;
    const ClmListSet& upper = c.in.listAbove;
    for (int mark = 1; mark <= upper.count; ++mark)
        for (int k = 1; k <= cornerGroupCount(upper, mark); ++k)
            above.append({upper.a.B1(k, mark), upper.a.B2(k, mark)});
    WallCornerGroups_Continuation(groups, above);
    return groups;
}

void partBars(ColumnCalc& c, int j, const WallPartShape& part, const QVector<WallPartShape>& parts)
{
    ClmMark_Lookup(c);
    const int m = c.mark.self;
    if (cornerGroupCount(c.in.list, m) <= 0)
        return;
    const ClmListArrays& a = c.in.list.a;
    const JobSettings& s = c.settings;
    ClmBarRowList rows;
    WallPart_SubBar_Rows(lineValue(a.A4, j, m), lineValue(a.A5, j, m), c.floor(), s.KaiSu, s.Syoki_L2,
                         c.h.barFormula, rows);

    WallHoopInput hoops;
    hoops.segment.shape = lineValue(a.A1, j, m);
    hoops.segment.dia = lineValue(a.A2, j, m);
    hoops.segment.pitch = lineValue(a.A3, j, m);
    hoops.segment.line =
        LineArc{lineValue(a.A10, j, m), lineValue(a.A11, j, m), 0, lineValue(a.A12, j, m), lineValue(a.A13, j, m)};
    hoops.number = part.number;
    hoops.parts = parts;
    hoops.concreteFormula = c.h.concFormula;
    hoops.L1 = s.Syoki_L1;
    hoops.L2 = s.Syoki_L2;
    WallPart_Hoop_Rows(hoops, rows, c.marks);
    ColumnRows_AddBars(c, rows);
}

} // namespace

void WallColumn_Calc(ColumnCalc& c)
{
    const QVector<WallCornerGroup> groups = cornerGroups(c);
    if (c.barsEntered()) {
        const JobSettings& s = c.settings;
        const int f = c.floor();
        WallMainBarInput in;
        in.name = c.name;
        in.storeyHeight = f >= s.KaiHeight.LBound() && f <= s.KaiHeight.UBound() ? s.KaiHeight(f) : QString();
        in.L2 = s.Syoki_L2;
        in.topStorey = f == s.KaiSu;
        ClmBarRowList rows;
        WallColumnMainBar_Rows(in, groups, rows);
        ColumnRows_AddBars(c, rows);
    }

    const WallOutline outline = outlineOf(c.in.columns.column(c.column).Edges);
    const QVector<WallPartShape> parts = partsOf(c);
    const QString displayName = WallColumn_DisplayName(c.name);
    for (int j = 1; j <= parts.size(); ++j) {
        const WallPartShape& part = parts.at(j - 1);
        if (part.edges.isEmpty())
            continue;
        float x = 0, y = 0;
        WallOutline_InnerPoint(part.edges, x, y);
        PartFootLevel_Find(c, part.number, x, y, c.h.foot);
        PartTopLevel_Find(c, part.number, x, y, c.h.top, c.h.headBeam);
        c.h.headBeamText = Fmt2dec(c.h.headBeam);
        ColumnHeight_Texts(c);
        if (c.h.concValue == 0)
            break;

        const WallPartHeights heights{c.h.concFormula, c.h.concValueText, c.h.barFormula};
        const WallPartConcForm cf = WallPart_ConcForm(outline, part.edges, displayName, heights, c.marks);
        const int r = c.rows.nextConcrete();
        c.rows.at(r, kRowTitle) = cf.title;
        c.rows.at(r, kRowConcrete) = cf.concrete;
        c.rows.at(c.rows.nextFormwork(), kRowFormwork) = cf.formwork;
        if (c.barsEntered())
            partBars(c, j, part, parts);
    }
}

} // namespace calc
