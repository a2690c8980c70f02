/*
 * Takes a typed cell entry of a column mark, decides whether it is accepted, and works out which
 * cell opens next. WcCell_Store writes a wall-column entry into its WcSub, falls back on
 * ClmLastValues when the text is empty, and remembers what it accepted. It does not touch labels
 * itself: captions and flags go back in the outcome for the caller to apply. The order functions
 * then look at which fields are still empty, so a store that clears a partner field also makes
 * that cell open again. ClmEntryOrder_Next serves the ordinary cells and also fills in missing
 * hoop types on its way.
 */
#include "lists/clm/clm_list_entry.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/rebar/bar_specs.h"

namespace lists {

namespace {

// A mixed entry "a+b": a from the text, b from at most two characters after the "+", both
// rounded to whole numbers.
void splitPair(const QString& text, double& a, double& b)
{
    // Callers test hasPlus first: without a "+" the index is -1 and b would be read from the start
    // of the text. "8+125" gives 8 and 12.
    const qsizetype plus = text.indexOf(QLatin1Char('+'));
    a = vb::Round(vb::Val(text));
    b = vb::Round(vb::Val(text.mid(plus + 1, 2)));
}

bool wholeDia(double v)
{
    // The range test stands before the cast, so int never receives a value it cannot hold. The
    // number goes back to text because the table lookup takes a string.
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

// Writes the count into s before checking it; on a refusal WcCell_Store clears the field again.
// Acceptance may also empty the group's diameter.
WcEntryOutcome groupCount(QString& calcText, WcSub& s, ClmLastValues& l)
{
    s.SKhon = calcText;
    // With no usable last count the field stays empty, reads as 0 and is refused below.
    if (calcText.isEmpty() && vb::Val(l.LastWcSKhon) != 0)
        s.SKhon = l.LastWcSKhon;
    bool ok;
    if (!hasPlus(s.SKhon)) {
        const double v = vb::Val(s.SKhon);
        ok = v > 0 && v <= 15;
    } else {
        double a, b;
        splitPair(s.SKhon, a, b);
        // Each half has its own limit: "8+4" passes, "8+16" is refused although 8 alone would
        // pass.
        ok = a >= 1 && a <= 15 && b >= 1 && b <= 15;
    }
    if (!ok)
        return withKind(WcEntryKind::Refused);
    WcEntryOutcome out = accepted();
    // A single count goes with a single diameter, a pair with a pair.
    if (hasPlus(s.SKhon) != hasPlus(s.SKkei)) {
        // Typing "8+4" over a diameter "22" empties the diameter, so its cell counts as unfilled
        // and is asked for again.
        s.SKkei.clear();
        out.captions.append({QStringLiteral("LblWcSKkei"), QStringLiteral("D")});
    }
    // Remembered only after the checks, so an empty entry later can never repeat a refused count.
    l.LastWcSKhon = s.SKhon;
    out.captions.append({QStringLiteral("LblWcSKhon"), s.SKhon + QLatin1Char('-')});
    out.groupLabelsPlaced = true;
    out.beginHoopShapes = true;
    return out;
}

// Counterpart of groupCount with the roles swapped: whichever of count and diameter was entered
// last stands, and the other gives way.
WcEntryOutcome groupDiameter(QString& calcText, WcSub& s, ClmLastValues& l)
{
    s.SKkei = calcText;
    if (calcText.isEmpty() && !l.LastWcSKkei.isEmpty())
        s.SKkei = l.LastWcSKkei;
    bool ok;
    if (!hasPlus(s.SKkei)) {
        ok = qrt95::IsRebarDia(s.SKkei) == 1;
    } else {
        double a, b;
        splitPair(s.SKkei, a, b);
        // wholeDia lets 0 through to the table, so the lower limit of 1 is tested here.
        ok = a >= 1 && b >= 1 && wholeDia(a) && wholeDia(b);
    }
    if (!ok)
        return withKind(WcEntryKind::Refused);
    WcEntryOutcome out = accepted();
    if (hasPlus(s.SKkei) != hasPlus(s.SKhon)) {
        s.SKhon.clear();
        out.captions.append({QStringLiteral("LblWcSKhon"), QStringLiteral("-")});
    }
    l.LastWcSKkei = s.SKkei;
    out.captions.append({QStringLiteral("LblWcSKkei"), QStringLiteral("D") + s.SKkei});
    out.groupLabelsPlaced = true;
    out.beginHoopShapes = true;
    return out;
}

// Accepts a plain count from 0 to 500 or a pitch such as "@200", which pitchToCount turns into a
// count. A total such as "4+2" leaves the field empty and ends as refused.
WcEntryOutcome subBarCount(QString& calcText, WcSub& s, ClmLastValues& l,
                           const std::function<QString(const QString&)>& pitchToCount)
{
    s.HKhon = calcText;
    // Mixed sub-bars are entered as one total.
    if (hasPlus(calcText))
        s.HKhon.clear();
    if (calcText.isEmpty() && !l.LastWcHKhon.isEmpty())
        s.HKhon = l.LastWcHKhon;
    // The search starts at index 1, so a leading "@" is a pitch while "4@200" is a mistake. The
    // text is emptied here because WcCell_Store does that only for Refused.
    if (calcText.indexOf(QLatin1Char('@'), 1) > 0) {
        calcText.clear();
        l.LastWcHKhon.clear();
        return withKind(WcEntryKind::PitchMistake);
    }
    const bool pitch = calcText.startsWith(QLatin1Char('@'));
    if (pitch) {
        const QString p = calcText.mid(1, 4);
        // A pitch of 49 or less, or a missing callback, leaves "@40" in the field; that reads as 0
        // and is refused.
        if (vb::Val(p) > 49 && pitchToCount)
            s.HKhon = pitchToCount(p);
    }
    const double v = vb::Val(s.HKhon);
    if (!(v >= 0 && v <= 500))
        s.HKhon.clear();
    if (vb::Val(s.HKhon) > 0) {
        WcEntryOutcome out = accepted();
        l.LastWcHKhon = pitch ? calcText : s.HKhon;
        out.captions.append({QStringLiteral("LblWcHKhon"), s.HKhon + QLatin1Char('-')});
        // The "0" comes from an earlier entry of no sub-bars. Now that there are bars it must go,
        // or the diameter cell would pass as filled and never open.
        if (s.HKkei == QLatin1String("0")) {
            s.HKkei.clear();
            out.captions.append({QStringLiteral("LblWcHKkei"), QStringLiteral("径？")});
            out.diameterCleared = true;
        }
        return out;
    }
    // Only the exact text "0" means no sub-bars. The diameter becomes "0" as well, so the entry
    // order finds it filled and moves on. This choice is not remembered for repeating.
    if (s.HKhon == QLatin1String("0")) {
        WcEntryOutcome out = accepted();
        s.HKkei = QStringLiteral("0");
        out.captions.append({QStringLiteral("LblWcHKhon"), QStringLiteral("副筋")});
        out.captions.append({QStringLiteral("LblWcHKkei"), QStringLiteral("なし")});
        return out;
    }
    return withKind(WcEntryKind::Refused);
}

} // namespace

// Dispatches on the item name; an unknown name changes nothing and returns the default outcome.
// Both calcText and s may be changed, so the caller must read them again afterwards.
WcEntryOutcome WcCell_Store(const QString& itemName, QString& calcText, WcSub& s, ClmLastValues& l,
                            bool noSubBars, const std::function<QString(const QString&)>& pitchToCount)
{
    WcEntryOutcome out;
    // Points at the field being written, so that the one cleanup at the end serves every branch.
    QString* field = nullptr;
    if (itemName == item::WcSKhon) {
        field = &s.SKhon;
        out = groupCount(calcText, s, l);
    } else if (itemName == item::WcSKkei) {
        field = &s.SKkei;
        out = groupDiameter(calcText, s, l);
    } else if (itemName == item::WcHPkei) {
        field = &s.HPkei;
        s.HPkei = calcText.isEmpty() && !l.LastWcHPkei.isEmpty() ? l.LastWcHPkei : calcText;
        if (qrt95::IsRebarDiaPair(s.HPkei) == 1) {
            out = accepted();
            l.LastWcHPkei = s.HPkei;
            out.captions.append({QStringLiteral("LblWcHPkei"), QStringLiteral("D") + s.HPkei + QLatin1Char('-')});
        } else {
            out.kind = WcEntryKind::Refused;
        }
    } else if (itemName == item::WcHPkan) {
        field = &s.HPkan;
        s.HPkan = calcText.isEmpty() && !l.LastWcHPkan.isEmpty() ? l.LastWcHPkan : calcText;
        // The spacing has to exceed 30: "30" is refused, "31" accepted.
        if (vb::Val(s.HPkan) > 30) {
            out = accepted();
            l.LastWcHPkan = s.HPkan;
            out.captions.append({QStringLiteral("LblWcHPkan"), QStringLiteral("@") + s.HPkan});
        } else {
            out.kind = WcEntryKind::Refused;
        }
    } else if (itemName == item::WcHKhon) {
        field = &s.HKhon;
        out = subBarCount(calcText, s, l, pitchToCount);
    } else if (itemName == item::WcHKkei) {
        field = &s.HKkei;
        // The typed text is ignored here and LastWcHKkei stays as it was, so it can still be
        // repeated for a segment that has sub-bars.
        if (noSubBars) {
            s.HKkei = QStringLiteral("0");
            out = accepted();
            out.captions.append({QStringLiteral("LblWcHKkei"), QStringLiteral("なし")});
        } else {
            s.HKkei = calcText.isEmpty() && !l.LastWcHKkei.isEmpty() ? l.LastWcHKkei : calcText;
            if (qrt95::IsRebarDiaPair(s.HKkei) == 1) {
                out = accepted();
                l.LastWcHKkei = s.HKkei;
                out.captions.append({QStringLiteral("LblWcHKkei"), QStringLiteral("D") + s.HKkei});
            } else {
                out.kind = WcEntryKind::Refused;
            }
        }
    }
    // A refusal empties the cell, so its earlier content is not restored; the remembered value
    // stays.
    if (out.kind == WcEntryKind::Refused && field) {
        field->clear();
        calcText.clear();
    }
    return out;
}

// Digits give their own value, '7' giving 7, so the other keys are numbered from 10. Codes 8 and
// 13 are backspace and carriage return; -1 means that no key matches.
int CalcKey_ForChar(int keyAscii)
{
    if (keyAscii >= '0' && keyAscii <= '9')
        return keyAscii - '0';
    switch (keyAscii) {
    case 8: return 17;
    case 13: return 16;
    case '*': return 14;
    case '+': return 12;
    case ',': return 10;
    case '-': return 13;
    case '.': return 11;
    case '/': return 15;
    default: return -1;
    }
}

QString ordinaryCellLabel(const QString& itemName)
{
    // Holds the addresses of the item names and compares the texts behind them; an unlisted name
    // gives an empty string.
    static const QVector<std::pair<const QString*, const char*>> labels = {
        {&item::SKhon, "LblCvSKhon"},       {&item::SKkei, "LblCvSKkei"},       {&item::KYhon, "LblCvKYhon"},
        {&item::KYkei, "LblCvKYkei"},       {&item::CThon, "LblCvCThon"},       {&item::CTkei, "LblCvCTkei"},
        {&item::HKhon, "LblCvHKhon"},       {&item::HKkei, "LblCvHKkei"},       {&item::HPkei, "LblCvHPkei"},
        {&item::HPkan, "LblCvHPkan"},       {&item::TopHPkei, "LblCvTopHPkei"}, {&item::TopHPkan, "LblCvTopHPkan"},
        {&item::BotHPkei, "LblCvBotHPkei"}, {&item::BotHPkan, "LblCvBotHPkan"}, {&item::DHPkei, "LblCvDHPkei"},
        {&item::DHPkan, "LblCvDHPkan"},
    };
    for (const auto& [name, label] : labels)
        if (*name == itemName)
            return QString::fromLatin1(label);
    return {};
}

// Returns at the first cell that needs an entry, so it is called again after each store until
// finished is set.
OrderStep ClmEntryOrder_Next(ClmCells& c, ClmLastValues& l)
{
    OrderStep step;
    const std::pair<const QString*, const QString*> bars[] = {
        {&c.SKhon, &item::SKhon}, {&c.SKkei, &item::SKkei}, {&c.KYhon, &item::KYhon}, {&c.KYkei, &item::KYkei},
        {&c.CThon, &item::CThon}, {&c.CTkei, &item::CTkei}, {&c.HKhon, &item::HKhon}, {&c.HKkei, &item::HKkei},
    };
    for (const auto& [value, name] : bars) {
        // Tests for empty text, so a "0" counts as filled; the hoop diameter and spacing below are
        // tested by number, and there a "0" opens the cell again.
        if (value->isEmpty()) {
            step.openItem = *name;
            return step;
        }
    }
    if (c.HPtyp.isEmpty()) {
        c.HPtyp = l.LastHPtyp.isEmpty() ? QStringLiteral("通常") : l.LastHPtyp;
        // The walk goes on after this, so one step can ask for a redraw and open a cell as well.
        step.redrawFigure = true;
    }
    if (vb::Val(c.HPkei) == 0) {
        // Dropping the remembered value leaves the reopened cell nothing to repeat on an empty
        // entry.
        l.LastHPkei.clear();
        step.openItem = item::HPkei;
        return step;
    }
    if (vb::Val(c.HPkan) == 0) {
        l.LastHPkan.clear();
        step.openItem = item::HPkan;
        return step;
    }
    if (c.DHPtyp.isEmpty()) {
        c.DHPtyp = l.LastDHPtyp;
        // The two counts of "2" are set only along with the "*" default; a repeated type leaves
        // them alone.
        if (l.LastDHPtyp.isEmpty()) {
            c.DHPtyp = QStringLiteral("*");
            c.VhoopHon = QStringLiteral("2");
            c.HhoopHon = QStringLiteral("2");
        }
        step.redrawFigure = true;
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
        // Follows the fallback in groupCount: an empty entry works only if the last count reads as
        // nonzero.
        if (vb::Val(lastWcSKhon) != 0 || !calcText.isEmpty())
            return {true, false};
        return {false, true};
    }
    if (savedItem == item::WcSKkei)
        return {true, false};
    return {};
}

// Group and segment numbers start at 1. The counts of all groups come first, then their diameters,
// then each segment's hoop diameter, spacing, sub-bar count and sub-bar diameter. A default step
// means there is nothing to open, also when the next cell is already filled.
WcOrderStep WcEntryOrder_Next(const QString& saved, int j, int skSu, int hpSu, const QVector<WcSub>& subs,
                              bool firstSegmentPlaced)
{
    // A number outside subs gives an empty entry; it is static so that the returned reference
    // stays valid.
    auto at = [&](int i) -> const WcSub& {
        static const WcSub none;
        return i >= 0 && i < subs.size() ? subs[i] : none;
    };
    auto open = [](const QString& name, int i) { return WcOrderStep{name, i, false}; };
    if (saved == item::WcSKhon) {
        if (j + 1 <= skSu)
            return at(j + 1).SKhon.isEmpty() ? open(item::WcSKhon, j + 1) : WcOrderStep{};
        // Looks for the first diameter that reads as 0: "22" and "" give group 2. If all are set,
        // i stays 1, that cell is filled, and nothing opens.
        int i = 1;
        for (int k = 1; k <= skSu; ++k) {
            if (vb::Val(at(k).SKkei) == 0) {
                i = k;
                break;
            }
        }
        return at(i).SKkei.isEmpty() ? open(item::WcSKkei, i) : WcOrderStep{};
    }
    if (saved == item::WcSKkei) {
        if (j + 1 <= skSu)
            return at(j + 1).SKkei.isEmpty() ? open(item::WcSKkei, j + 1) : WcOrderStep{};
        WcOrderStep step;
        step.placeFirstHoopLabels = !firstSegmentPlaced;
        return step;
    }
    // WcHKkei is let through because it has its own limit below, testing the following segment.
    if (j > hpSu && saved != item::WcHKkei)
        return {};
    if (saved == item::WcHPkei)
        return at(j).HPkan.isEmpty() ? open(item::WcHPkan, j) : WcOrderStep{};
    if (saved == item::WcHPkan)
        return at(j).HKhon.isEmpty() ? open(item::WcHKhon, j) : WcOrderStep{};
    if (saved == item::WcHKhon)
        return at(j).HKkei.isEmpty() ? open(item::WcHKkei, j) : WcOrderStep{};
    if (saved == item::WcHKkei && j + 1 <= hpSu)
        return at(j + 1).HPkei.isEmpty() ? open(item::WcHPkei, j + 1) : WcOrderStep{};
    return {};
}

} // namespace lists
