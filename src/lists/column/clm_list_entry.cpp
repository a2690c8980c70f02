/*
 * Checks and stores the wall-column cells and decides which empty cell opens after an entry.
 * WcCell_Store takes the text for corner group or hoop segment j, falls back on the last accepted
 * value when the text is empty, and returns an outcome with the captions and follow-up steps for
 * the caller. ClmLastValues is the shared memory: accepted entries are written to it and later
 * empty ones read from it. The order functions look at the fields as the store left them, so they
 * have to run after it.
 */
#include "lists/column/clm_list_entry.h"
#include "lists/column/clm_list_labels.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/rebar/bar_specs.h"
#include "shared/model/formula/number_reading.h"

namespace lists {

namespace {

// A mixed entry "a+b": a from the text, b from at most two characters after the "+", both
// rounded to whole numbers.
void splitPair(const QString& text, double& a, double& b)
{
    // Callers check for the "+" first; without one, b would be read from the start of the text.
    // "4+12" gives 4 and 12, while "4+125" also gives 12 because only two characters are taken.
    const qsizetype plus = text.indexOf(QLatin1Char('+'));
    a = vb::Round(qrt95::Entry_Number(text));
    b = vb::Round(qrt95::Entry_Number(text.mid(plus + 1, 2)));
}

bool wholeDia(double v)
{
    // The range test comes before the conversion to int, which it keeps within bounds. The
    // conversion cuts off decimals, so v should already be rounded, as splitPair does.
    return v >= 0 && v < 100 && qrt95::IsRebarDia(QString::number(int(v))) == 1;
}

bool hasPlus(const QString& s) { return s.contains(QLatin1Char('+')); }

WcEntryOutcome withKind(WcEntryKind kind)
{
    WcEntryOutcome out;
    out.kind = kind;
    return out;
}

WcEntryOutcome accepted() { return withKind(WcEntryKind::Accepted); }

WcEntryOutcome groupCount(QString& calcText, ClmCornerGroup& s, ClmLastValues& l)
{
    s.WcSKhon = calcText;
    // An empty entry repeats the last count only if that count is not zero; otherwise the empty
    // text goes on to the range test.
    if (calcText.isEmpty() && qrt95::ListField_Count(l.WcSKhon) != 0)
        s.WcSKhon = l.WcSKhon;
    bool ok;
    if (!hasPlus(s.WcSKhon)) {
        const double v = qrt95::ListField_Count(s.WcSKhon);
        ok = v > 0 && v <= 15;
    } else {
        double a, b;
        splitPair(s.WcSKhon, a, b);
        // Each part has the same upper limit as a single count: "8+15" passes, "8+16" is refused.
        ok = a >= 1 && a <= 15 && b >= 1 && b <= 15;
    }
    if (!ok)
        return withKind(WcEntryKind::Refused);
    WcEntryOutcome out = accepted();
    // A single count goes with a single diameter, a pair with a pair.
    if (hasPlus(s.WcSKhon) != hasPlus(s.WcSKkei)) {
        // With a count of "4+2" and a stored diameter "25" the diameter is emptied and its label
        // goes back to a bare "D", so the entry order finds the cell empty and can ask for it
        // again.
        s.WcSKkei.clear();
        out.captions.append({QStringLiteral("LblWcSKkei"), QStringLiteral("D")});
    }
    // Remembered only after the checks, so a refused count never replaces the last good one.
    l.WcSKhon = s.WcSKhon;
    out.captions.append({QStringLiteral("LblWcSKhon"), s.WcSKhon + QLatin1Char('-')});
    out.groupLabelsPlaced = true;
    out.beginHoopShapes = true;
    return out;
}

WcEntryOutcome groupDiameter(QString& calcText, ClmCornerGroup& s, ClmLastValues& l)
{
    s.WcSKkei = calcText;
    if (calcText.isEmpty() && !l.WcSKkei.isEmpty())
        s.WcSKkei = l.WcSKkei;
    bool ok;
    if (!hasPlus(s.WcSKkei)) {
        ok = qrt95::IsRebarDia(s.WcSKkei) == 1;
    } else {
        double a, b;
        splitPair(s.WcSKkei, a, b);
        // Both parts must be bar diameters by themselves; one wrong part refuses the whole pair.
        ok = a >= 1 && b >= 1 && wholeDia(a) && wholeDia(b);
    }
    if (!ok)
        return withKind(WcEntryKind::Refused);
    WcEntryOutcome out = accepted();
    // The mirror of the rule in groupCount: the value entered last stays and the other one gives
    // way, here the count.
    if (hasPlus(s.WcSKkei) != hasPlus(s.WcSKhon)) {
        s.WcSKhon.clear();
        out.captions.append({QStringLiteral("LblWcSKhon"), QStringLiteral("-")});
    }
    l.WcSKkei = s.WcSKkei;
    out.captions.append({QStringLiteral("LblWcSKkei"), QStringLiteral("D") + s.WcSKkei});
    out.groupLabelsPlaced = true;
    out.beginHoopShapes = true;
    return out;
}

WcEntryOutcome subBarCount(QString& calcText, ClmHoopSeg& s, ClmLastValues& l,
                           const std::function<QString(const QString&)>& pitchToCount)
{
    s.WcHKhon = calcText;
    // Mixed sub-bars are entered as one total.
    if (hasPlus(calcText))
        s.WcHKhon.clear();
    if (calcText.isEmpty() && !l.WcHKhon.isEmpty())
        s.WcHKhon = l.WcHKhon;
    // The search starts at the second character: "@200" passes as a pitch, "2@00" is reported as a
    // mistake.
    if (calcText.indexOf(QLatin1Char('@'), 1) > 0) {
        calcText.clear();
        l.WcHKhon.clear();
        return withKind(WcEntryKind::PitchMistake);
    }
    const bool pitch = calcText.startsWith(QLatin1Char('@'));
    if (pitch) {
        // At most four characters after the "@" are read, so "@200" gives "200". Only a pitch
        // above 49 is converted, and only if a conversion function was passed, since calling an
        // empty std::function throws.
        const QString p = calcText.mid(1, 4);
        if (qrt95::Entry_Number(p) > 49 && pitchToCount)
            s.WcHKhon = pitchToCount(p);
    }
    const double v = qrt95::ListField_Count(s.WcHKhon);
    // Written as a negated range so that a value that is not a number is emptied too, as 501 is.
    if (!(v >= 0 && v <= 500))
        s.WcHKhon.clear();
    if (qrt95::ListField_Count(s.WcHKhon) > 0) {
        WcEntryOutcome out = accepted();
        l.WcHKhon = pitch ? calcText : s.WcHKhon;
        out.captions.append({QStringLiteral("LblWcHKhon"), s.WcHKhon + QLatin1Char('-')});
        // A diameter of "0" is the mark for no sub-bars, set below. It contradicts a positive
        // count, so it is emptied and the caller is told that the diameter has to be entered.
        if (s.WcHKkei == QLatin1String("0")) {
            s.WcHKkei.clear();
            out.captions.append({QStringLiteral("LblWcHKkei"), QStringLiteral("径？")});
            out.diameterCleared = true;
        }
        return out;
    }
    // Only the exact text "0" means no sub-bars. The diameter becomes "0" as well, so it no longer
    // counts as an empty cell, and the last count is left unchanged.
    if (s.WcHKhon == QLatin1String("0")) {
        WcEntryOutcome out = accepted();
        s.WcHKkei = QStringLiteral("0");
        out.captions.append({QStringLiteral("LblWcHKhon"), QStringLiteral("副筋")});
        out.captions.append({QStringLiteral("LblWcHKkei"), QStringLiteral("なし")});
        return out;
    }
    return withKind(WcEntryKind::Refused);
}

} // namespace

WcEntryOutcome WcCell_Store(const QString& itemName, QString& calcText, ClmListMark& mark, int j,
                            ClmLastValues& l, bool noSubBars,
                            const std::function<QString(const QString&)>& pitchToCount)
{
    WcEntryOutcome out;
    const bool groupItem = itemName == item::WcSKhon || itemName == item::WcSKkei;
    // j counts from 1, against the corner groups for the two main-bar items and against the hoop
    // segments for any other name. Out of range, nothing is stored and the kind stays NotWallItem.
    if (j < 1 || j > (groupItem ? mark.WcSKsu() : mark.WcHPsu()))
        return out;
    QString* field = nullptr;
    if (groupItem) {
        ClmCornerGroup& s = mark.sk(j);
        if (itemName == item::WcSKhon) {
            field = &s.WcSKhon;
            out = groupCount(calcText, s, l);
        } else {
            field = &s.WcSKkei;
            out = groupDiameter(calcText, s, l);
        }
        // Emptying calcText matters as much as emptying the field: when the caller stores a second
        // time, the empty text brings in the last value. A count of "20" is refused, and the
        // repeat then stores a remembered "8".
        if (out.kind == WcEntryKind::Refused) {
            field->clear();
            calcText.clear();
        }
        // The rule functions do not know j, so the label index is set here.
        for (LabelCaption& c : out.captions)
            c.index = j;
        return out;
    }
    ClmHoopSeg& s = mark.hp(j);
    if (itemName == item::WcHPkei) {
        field = &s.WcHPkei;
        s.WcHPkei = calcText.isEmpty() && !l.WcHPkei.isEmpty() ? l.WcHPkei : calcText;
        if (qrt95::IsRebarDiaPair(s.WcHPkei) == 1) {
            out = accepted();
            l.WcHPkei = s.WcHPkei;
            out.captions.append({QStringLiteral("LblWcHPkei"), QStringLiteral("D") + s.WcHPkei + QLatin1Char('-')});
        } else {
            out.kind = WcEntryKind::Refused;
        }
    } else if (itemName == item::WcHPkan) {
        field = &s.WcHPkan;
        s.WcHPkan = calcText.isEmpty() && !l.WcHPkan.isEmpty() ? l.WcHPkan : calcText;
        // The spacing must be greater than 30: "30" is refused, "31" accepted.
        if (qrt95::ListField_Number(s.WcHPkan) > 30) {
            out = accepted();
            l.WcHPkan = s.WcHPkan;
            out.captions.append({QStringLiteral("LblWcHPkan"), QStringLiteral("@") + s.WcHPkan});
        } else {
            out.kind = WcEntryKind::Refused;
        }
    } else if (itemName == item::WcHKhon) {
        field = &s.WcHKhon;
        out = subBarCount(calcText, s, l, pitchToCount);
    } else if (itemName == item::WcHKkei) {
        field = &s.WcHKkei;
        // Whatever was typed is ignored here, and the last diameter is kept for segments that do
        // have sub-bars.
        if (noSubBars) {
            s.WcHKkei = QStringLiteral("0");
            out = accepted();
            out.captions.append({QStringLiteral("LblWcHKkei"), QStringLiteral("なし")});
        } else {
            s.WcHKkei = calcText.isEmpty() && !l.WcHKkei.isEmpty() ? l.WcHKkei : calcText;
            if (qrt95::IsRebarDiaPair(s.WcHKkei) == 1) {
                out = accepted();
                l.WcHKkei = s.WcHKkei;
                out.captions.append({QStringLiteral("LblWcHKkei"), QStringLiteral("D") + s.WcHKkei});
            } else {
                out.kind = WcEntryKind::Refused;
            }
        }
    }
    // For a name that matches no hoop cell, field is still null and the kind is NotWallItem, so
    // nothing is emptied.
    if (out.kind == WcEntryKind::Refused && field) {
        field->clear();
        calcText.clear();
    }
    for (LabelCaption& c : out.captions)
        c.index = j;
    return out;
}

OrderStep ClmEntryOrder_Next(ClmSection& c, ClmLastValues& l)
{
    // Each call walks the whole order from the beginning and stops at the first gap, so no
    // position is kept between calls. Missing types are written straight into c on the way.
    OrderStep step;
    // the bar cells first, in table order
    if (const ListCellDef* bar = ListCell_NextEmpty(ClmCells_All(), nullptr, [&](int n) {
            // Limits this search to the fields up to HKkei; the hoop and diamond cells after them
            // have their own rules below.
            return n <= clmf::HKkei && ClmSection_Value(c, n).isEmpty();
        })) {
        step.openItem = QString::fromUtf8(bar->itemName);
        return step;
    }
    if (c.HPtyp.isEmpty()) {
        c.HPtyp = l.HPtyp.isEmpty() ? QStringLiteral("通常") : l.HPtyp;
        step.redrawFigure = true;
    }
    // Tests the number, not the text, so a stored "0" opens the cell again just as an empty one
    // does.
    if (qrt95::ListField_Number(c.HPkei) == 0) {
        l.HPkei.clear();
        step.openItem = item::HPkei;
        return step;
    }
    if (qrt95::ListField_Number(c.HPkan) == 0) {
        l.HPkan.clear();
        step.openItem = item::HPkan;
        return step;
    }
    if (c.DHPtyp.isEmpty()) {
        c.DHPtyp = l.DHPtyp;
        // Without a remembered type the default "*" also sets both leg counts to 2; with one, the
        // counts stay as they are.
        if (l.DHPtyp.isEmpty()) {
            c.DHPtyp = QStringLiteral("*");
            c.VhoopHon = QStringLiteral("2");
            c.HhoopHon = QStringLiteral("2");
        }
        step.redrawFigure = true;
    }
    // Without diamond hoops their diameter and spacing are not asked, so the order ends here.
    if (ClmDiamond_None(c)) {
        step.finished = true;
        return step;
    }
    if (c.DHPkei.isEmpty()) {
        step.openItem = item::DHPkei;
        return step;
    }
    if (c.DHPkan.isEmpty()) {
        step.openItem = item::DHPkan;
        return step;
    }
    step.finished = true;
    return step;
}

WcRepeat WcEntryOrder_Repeat(const QString& savedItem, const QString& lastWcSKhon, const QString& calcText)
{
    if (savedItem == item::WcSKhon) {
        // A refusal has emptied calcText, so then the remembered count decides: if it is not zero
        // the store is repeated, otherwise the order stops.
        if (qrt95::ListField_Count(lastWcSKhon) != 0 || !calcText.isEmpty())
            return {true, false};
        return {false, true};
    }
    if (savedItem == item::WcSKkei)
        return {true, false};
    return {};
}

WcOrderStep WcEntryOrder_Next(const QString& saved, int j, const ClmListMark& m)
{
    // The order runs through all counts, then all diameters, then the four cells of a hoop segment
    // before the next segment. Only the next cell in line is looked at, and if it already holds
    // text nothing opens.
    const int skSu = m.WcSKsu(), hpSu = m.WcHPsu();
    auto open = [](const QString& name, int i) { return WcOrderStep{name, i, false}; };
    if (saved == item::WcSKhon) {
        if (j + 1 <= skSu)
            return m.sk(j + 1).WcSKhon.isEmpty() ? open(item::WcSKhon, j + 1) : WcOrderStep{};
        if (skSu == 0)
            return {};
        // After the last count, the first group whose diameter reads as zero is taken. If there is
        // none, i stays 1, and the filled diameter of group 1 means that no cell opens.
        int i = 1;
        for (int k = 1; k <= skSu; ++k) {
            if (qrt95::ListField_Number(m.sk(k).WcSKkei) == 0) {
                i = k;
                break;
            }
        }
        return m.sk(i).WcSKkei.isEmpty() ? open(item::WcSKkei, i) : WcOrderStep{};
    }
    if (saved == item::WcSKkei) {
        if (j + 1 <= skSu)
            return m.sk(j + 1).WcSKkei.isEmpty() ? open(item::WcSKkei, j + 1) : WcOrderStep{};
        WcOrderStep step;
        // The labels of segment 1 count as not yet placed while both coordinates are 0. The test
        // of hpSu must come first because hp(1) needs a segment.
        step.placeFirstHoopLabels = hpSu >= 1 && m.hp(1).WcHPpx == 0 && m.hp(1).WcHPpy == 0;
        return step;
    }
    if (j < 1 || j > hpSu)
        return {};
    const ClmHoopSeg& h = m.hp(j);
    if (saved == item::WcHPkei)
        return h.WcHPkan.isEmpty() ? open(item::WcHPkan, j) : WcOrderStep{};
    if (saved == item::WcHPkan)
        return h.WcHKhon.isEmpty() ? open(item::WcHKhon, j) : WcOrderStep{};
    // After a sub-bar count of "0" the diameter already holds "0", so the order pauses here
    // without opening a cell.
    if (saved == item::WcHKhon)
        return h.WcHKkei.isEmpty() ? open(item::WcHKkei, j) : WcOrderStep{};
    // After the last segment there is no next one, and the empty step below ends the order.
    if (saved == item::WcHKkei && j + 1 <= hpSu)
        return m.hp(j + 1).WcHPkei.isEmpty() ? open(item::WcHPkei, j + 1) : WcOrderStep{};
    return {};
}

} // namespace lists
