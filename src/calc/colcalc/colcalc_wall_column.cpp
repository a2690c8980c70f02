#include "calc/colcalc/colcalc_wall_column.h"

#include "calc/colcalc/colcalc_bars_column.h"
#include "calc/colcalc/colcalc_wall_bars.h"
#include "calc/colcalc/colcalc_wall_hoops.h"
#include "calc/colcalc/colcalc_wall_parts.h"
#include "calc/colcalc/column_heights.h"
#include "calc/colcalc/column_marks.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

namespace {

// Line `line` of a mark's line tables, or an empty value beyond them.
// The corner groups of a mark; none for mark 0.
const std::vector<ClmListCornerRec>& cornerGroupsOf(const ClmListSet& list, int mark)
{
    static const std::vector<ClmListCornerRec> none;
    return mark >= 1 && mark <= list.count() ? list.mark(mark).WcSK : none;
}

// Hoop segment j of a mark; an empty one when the mark has none there.
ClmListHoopRec hoopSegment(const ClmListSet& list, int mark, int j)
{
    if (mark < 1 || mark > list.count() || j < 1 || size_t(j) > list.mark(mark).WcHP.size())
        return {};
    return list.mark(mark).WcHP[size_t(j - 1)];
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
        const bool drawn = k >= 1 && k <= set.partCount();
        parts.append({k, drawn ? outlineOf(set.part(k).lineArcs()) : WallOutline()});
        if (drawn)   // its values kept as 0 are named
            ZeroedReadings_PlanTaken(c.in.floor, ZeroedPlan::ColumnParts, QString(), set.part(k).unread);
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
    for (const ClmListCornerRec& k : cornerGroupsOf(list, m)) {
        WallCornerGroup g;
        g.x = k.WcSKx;
        g.y = k.WcSKy;
        g.count = k.WcSKhon;
        g.dia = ListField_DiaText(ClmListCorner_ValueFields(), k, k.WcSKkei);
        ColumnFootLevel_Find(c, g.x, g.y, g.a);
        ColumnTopLevel_Find(c, g.x, g.y, g.b);
        groups.append(g);
    }
    QVector<qrt95::PlanPoint> above;
    const ClmListSet& upper = c.in.listAbove;
    for (const ClmListRec& mark : upper.marks)
        for (const ClmListCornerRec& k : mark.WcSK)
            above.append({k.WcSKx, k.WcSKy});
    WallCornerGroups_Continuation(groups, above);
    return groups;
}

void partBars(ColumnCalc& c, int j, const WallPartShape& part, const QVector<WallPartShape>& parts)
{
    ClmMark_Lookup(c);
    const int m = c.mark.self;
    if (cornerGroupsOf(c.in.list, m).empty())
        return;
    const ClmListHoopRec seg = hoopSegment(c.in.list, m, j);
    const JobSettings& s = c.settings;
    ClmBarRowList rows;
    // the diameters as the column list's table reads them ("13", "13+19", "" for no bar)
    WallPart_SubBar_Rows(seg.WcHKhon, ListField_DiaText(ClmListHoop_ValueFields(), seg, seg.WcHKkei), c.floor(), s.KaiSu, CalcField_AsEntered(s.Syoki_L2),
                         c.h.barFormula, rows);

    WallHoopInput hoops;
    hoops.segment.shape = seg.WcHPkj;
    hoops.segment.dia = ListField_DiaText(ClmListHoop_ValueFields(), seg, seg.WcHPkei);
    hoops.segment.pitch = seg.WcHPkan;
    hoops.segment.line = LineArc{seg.WcHPsx1, seg.WcHPsy1, 0, seg.WcHPsx2, seg.WcHPsy2};
    hoops.number = part.number;
    hoops.parts = parts;
    hoops.concreteFormula = c.h.concFormula;
    hoops.L1 = CalcField_AsEntered(s.Syoki_L1);
    hoops.L2 = CalcField_AsEntered(s.Syoki_L2);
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
        in.L2 = CalcField_AsEntered(s.Syoki_L2);
        in.topStorey = f == s.KaiSu;
        ClmBarRowList rows;
        WallColumnMainBar_Rows(in, groups, rows);
        ColumnRows_AddBars(c, rows);
    }

    const WallOutline outline = outlineOf(c.in.columns.column(c.column).Edges);
    const QVector<WallPartShape> parts = partsOf(c);
    const QString displayName = WallColumn_DisplayName(c.name);
    bool placed = false;   // a part's rows written
    for (int j = 1; j <= parts.size(); ++j) {
        const WallPartShape& part = parts.at(j - 1);
        if (part.edges.isEmpty())
            continue;
        float x = 0, y = 0;
        WallOutline_InnerPoint(part.edges, x, y);
        PartFootLevel_Find(c, part.number, x, y, c.h.foot);
        PartTopLevel_Find(c, part.number, x, y, c.h.top, c.h.headBeam);
        c.h.headBeamText = SheetFormula::Counted(c.h.headBeam, &Fmt2dec<float>);
        ColumnHeight_Texts(c);
        // a part the storey leaves no height ends the wall column's parts, named as the ordinary
        // column is: for the storey, or for the height its name sets (…H0)
        if (c.h.concValue <= 0) {
            LeftOut_Add(c.leftOut, {c.in.floor, QStringLiteral("柱<") + displayName + QLatin1Char('>'),
                                    c.name.contains(QLatin1Char('H')) ? LeftOut_NoColumnHeight() : LeftOut_NoHeight()});
            // a wall column of no part with a height has no main bars on this floor either
            if (!placed)
                c.rows.clear();
            break;
        }

        placed = true;
        const WallPartHeights heights{c.h.concFormula.text(), c.h.concValueText, c.h.barFormula.text()};
        const WallPartConcForm cf = WallPart_ConcForm(outline, part.edges, displayName, heights, c.marks);
        const int r = c.rows.nextConcrete();
        c.rows.at(r, kRowTitle) = cf.title;
        c.rows.setConcrete(r, cf.concrete);
        c.rows.setFormwork(c.rows.nextFormwork(), cf.formwork);
        if (c.barsEntered())
            partBars(c, j, part, parts);
    }
}

} // namespace calc
