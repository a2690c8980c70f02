/*
 * Reads the entered texts of a column mark and fills its figure record. The diameter tests put a
 * text into a temporary list record, because the field table reads a value as part of its record.
 * addEdge and addPart fill one-based arrays of fixed size and ignore what exceeds them.
 */
#include "lists/column/clm_fig_data.h"

#include "lists/column/clm_sheet_labels.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/list_damaged_values.h"

namespace clm {

double textValue(const QString& s)
{
    return qrt95::ListField_Number(s);
}

// The diamond hoop field stands in for every field that takes a single diameter.
bool diaGiven(const QString& dia)
{
    qrt95::ClmListRec r;
    r.DHPkei = dia;
    return !qrt95::ListField_BarDias(qrt95::ClmList_ValueFields(), r, r.DHPkei).none();
}

QString diaShown(const QString& dia)
{
    // An entry that means no bar has to leave here as typed, before the reading below replaces the
    // text.
    if (qrt95::BarDia_Blank(dia))
        return dia;
    qrt95::ClmListRec r;
    r.DHPkei = dia;
    return qrt95::ListField_DiaText(qrt95::ClmList_ValueFields(), r, r.DHPkei);
}

bool cornerDiaGiven(const WcCorner& c)
{
    // The count goes along with the diameter because a mixed count makes the reading take a pair.
    const qrt95::ClmListCornerRec r{0, 0, c.WcSKhon, c.WcSKkei};
    return !qrt95::ListField_BarDias(qrt95::ClmListCorner_ValueFields(), r, r.WcSKkei).none();
}

bool segmentDiaGiven(const QString& dia, QString qrt95::ClmListHoopRec::*field)
{
    qrt95::ClmListHoopRec h;
    h.*field = dia;
    return !qrt95::ListField_BarDias(qrt95::ClmListHoop_ValueFields(), h, h.*field).none();
}

// "13.5" is zeroed, while "なし" and "0" are not, being entries for no bar.
bool diaZeroed(const QString& dia) { return !diaGiven(dia) && !qrt95::BarDia_Blank(dia); }

bool isOrdinaryMark(const QString& name)
{
    const QString f = name.left(1);
    return f == QLatin1String("C") || f == QLatin1String("c") || f == QLatin1String("P") || f == QLatin1String("p");
}

bool isWallMark(const QString& name)
{
    const QString f = name.left(1);
    return f == QLatin1String("W") || f == QLatin1String("w");
}

QString plainNumber(double v)
{
    return vb::NumText(v);
}

void ClmFig::addEdge(const qrt95::LineArc& e, float planX1, float planY1)
{
    if (EdgeSu >= kFigEdgeMax)
        return;
    ++EdgeSu;
    X1(1, EdgeSu) = e.x1;
    Y1(1, EdgeSu) = e.y1;
    R(1, EdgeSu) = e.R;
    X2(1, EdgeSu) = e.x2;
    Y2(1, EdgeSu) = e.y2;
    PlanX1(EdgeSu) = planX1;
    PlanY1(EdgeSu) = planY1;
}

// Segment and polygon numbers are kept equal. Edges past kFigEdgeMax are dropped, which leaves the
// part's outline open.
void ClmFig::addPart(const QVector<qrt95::LineArc>& edges)
{
    if (SegSu >= kFigPartMax)
        return;
    ++SegSu;
    PartNo(SegSu, 1) = SegSu;
    int n = 0;
    for (const qrt95::LineArc& e : edges) {
        if (n >= kFigEdgeMax)
            break;
        ++n;
        PX1(SegSu, n) = e.x1;
        PY1(SegSu, n) = e.y1;
        PR(SegSu, n) = e.R;
        PX2(SegSu, n) = e.x2;
        PY2(SegSu, n) = e.y2;
    }
    PartEdgeSu(SegSu) = int16_t(n);
    // segs grows with SegSu, so that segs[s - 1] exists for each part; entries already there are
    // kept.
    while (segs.size() < SegSu)
        segs.append(WcSeg{});
}

double PlainSheetLabels::width(const QString& id, int index) const
{
    // An estimate with one width for every character, half-width or full-width alike.
    return cw_ * get(id, index).caption.size();
}

void PlainSheetLabels::style(const QString& id, int index, float fontSize, int16_t backStyle, int16_t border,
                             int32_t fore, int32_t back)
{
    State& s = at(id, index);
    s.fontSize = fontSize;
    s.backStyle = backStyle;
    s.border = border;
    s.fore = fore;
    s.back = back;
}

} // namespace clm
