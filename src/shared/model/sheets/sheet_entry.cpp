/*
 * Takes the text typed into a cell of the concrete, rebar or sub-base page and turns it into
 * fields of the sheet row. The Apply functions first check row and column, then filter and
 * evaluate the text, and store it only when it stands. After storing a formula, count or measure,
 * they call the page's Compute function, which derives areas, lengths and totals from the stored
 * fields. The outcome tells the caller whether the text was stored, cleared, unchanged, ignored or
 * refused. Two further functions move a row's result to another total column by changing the marks
 * in its formula or name, since those marks choose the column.
 */
#include "shared/model/sheets/sheet_entry.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/sheets/entry_filters.h"
#include "shared/model/sheets/rebar_class.h"

#include <cmath>
#include <optional>
#include <utility>

namespace qrt95 {

namespace {

const vb::Currency kZero{};

// Values that are not finite or lie beyond 9e14 become 0 instead of being converted.
vb::Currency cur(double v)
{
    if (!std::isfinite(v) || std::abs(v) > 9e14)
        return kZero;
    return vb::Currency::fromDouble(v);
}

// A formula's value read as a single and rounded to 0.01; false when it cannot be evaluated.
bool evalRounded(const QString& formula, float& value)
{
    // On failure value keeps what the caller put in it, so the caller decides between 0 and an
    // older result.
    const QString r = Formula_Eval(formula);
    if (r.isEmpty() || r == kFormulaError)
        return false;
    value = float(LeadNum(r));
    Round_ToUnit(0.01f, value);
    return true;
}

float round2(double v)
{
    float f = float(v);
    Round_ToUnit(0.01f, f);
    return f;
}

QString rootMarks(QString t)
{
    t.replace(QLatin1Char('R'), QChar(0x221A));
    t.replace(QLatin1Char('r'), QChar(0x221A));
    return t;
}

// 2.5 gives 2 and 3.5 gives 4. A result outside the 16-bit range gives 0 rather than a wrapped
// number.
int16_t halfEven(double v)
{
    const double r = std::nearbyint(v);   // default rounding: halves to even
    if (r > 32767 || r < -32768)
        return 0;
    return int16_t(r);
}

bool isDiameter(int d)
{
    static const int ds[] = {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    for (int x : ds)
        if (x == d)
            return true;
    return false;
}

// The three thickness items of a set and their fields (thickness; area and volume follow).
constexpr int kThicknessFields[] = {27, 30, 33, 37, 40, 43, 46, 50};
// These two fields lie between the groups of three above, so the thickness loop does not touch
// them. They first take a mark of 1, 0 or -1, and SubBaseRow_Compute then replaces a positive one
// with the area.
constexpr int kDampFields[] = {36, 49};

// Blanks around the text do not count as a change.
bool unchanged(const QString& text, const QString& shown) { return text.trimmed() == shown.trimmed(); }

EntryOutcome outcome(EntryResult r, const QString& text = {})
{
    EntryOutcome o;
    o.result = r;
    o.text = text;
    return o;
}

// An area formula as the box takes it: refused when a key is filtered out, refused with the box
// emptied when it does not evaluate; nothing when it stands.
std::optional<EntryOutcome> areaFormula_Refusal(QString& t)
{
    // An empty optional means the formula may be stored, so callers return at once when it holds a
    // value.
    int16_t refused = 0;
    Formula_KeyFilter_Area(t, refused);
    if (refused)
        return outcome(EntryResult::Refused);
    QString result;
    if (!Formula_Eval(t, result) || result.isEmpty() || result == kFormulaError) {
        EntryOutcome o = outcome(EntryResult::Refused);
        o.emptyBox = true;
        return o;
    }
    return std::nullopt;
}

// A count as the box takes it: three characters of number keys; nothing when it stands.
std::optional<EntryOutcome> count_Refusal(QString& t)
{
    // The caller's text is itself cut to width here, and the caller later reports that cut text as
    // the stored one.
    t = Str_FitWidth(3, t);
    int16_t refused = 0;
    Formula_KeyFilter_Num(t, refused);
    if (refused)
        return outcome(EntryResult::Refused);
    return std::nullopt;
}

} // namespace

// A lone "0" counts as empty, so typing it clears a cell; "00" and "0.0" do not. Full-width blanks
// are not taken as empty either.
bool Entry_IsEmpty(const QString& text)
{
    if (text == QStringLiteral("0"))
        return true;
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

// Derives F3 and F5 from formula F2 and count F4, then F7 and one or more of F9 to F11 from
// formula F6 and count F8. If F2 evaluates to 3.456 and F4 is 2, F3 becomes 3.46 and F5 6.92.
void ConcRow_Compute(SheetRow& r)
{
    if (r.F2.isEmpty()) {
        r.F3 = kZero;
        r.F5 = kZero;
    } else {
        float v = 0;
        if (!evalRounded(r.F2, v))
            v = 0;
        r.F3 = cur(v);
        if (r.F3 != kZero && r.F4 > 0)
            r.F5 = cur(round2((r.F3 * vb::Currency::fromInt(r.F4)).toDouble()));
    }
    if (r.F4 == 0)
        r.F5 = kZero;
    // Emptied before the new result is placed, so an area does not stay behind in its old column
    // when the mark in F6 changes or the count falls to 0.
    r.F7 = kZero;
    r.F9 = kZero;
    r.F10 = kZero;
    r.F11 = kZero;
    if (!r.F6.isEmpty()) {
        float v = 0;
        if (!evalRounded(r.F6, v))
            v = 0;
        r.F7 = cur(v);
        if (r.F8 > 0) {
            const vb::Currency a = cur(round2((r.F7 * vb::Currency::fromInt(r.F8)).toDouble()));
            // Marks in the formula choose the column. With F7 6 and F8 2 the area 12 goes to F9
            // without a mark, to F10 with "B" and to F11 with "DPL"; a formula with both marks
            // fills F10 and F11.
            const bool curved = r.F6.contains(QLatin1Char('B'));
            const bool deck = r.F6.contains(QStringLiteral("DPL"));
            if (!curved && !deck)
                r.F9 = a;
            if (curved)
                r.F10 = a;
            if (deck)
                r.F11 = a;
        }
    }
}

// The steps build on each other: the length F15 and the number F18 must stand before the totals
// F20 and F21 and the anchorage count are formed.
void RebarRow_Compute(SheetRow& r, vb::Currency& anc)
{
    // A length that is already set is kept, so a caller that changes the formula or diameter must
    // set F15 to 0 first to have it evaluated again.
    if (r.F15 == kZero && !r.F14.isEmpty() && r.F13 > 0) {
        QString f = r.F14;
        if (f.contains(QLatin1Char('d')) || f.contains(QLatin1Char('D')))
            Formula_dToDia2(r.F13, r.F14, f);
        const QString v = Formula_Eval(f);
        float u = float(LeadNum(v));
        if (v == kFormulaError)
            u = 0;
        Round_ToUnit(0.01f, u);
        r.F15 = cur(u);
    }
    if (!r.F17.isEmpty()) {
        const QString v = Formula_Eval(r.F17);
        // Halves go up here: 2.5 gives 3, unlike halfEven, which gives 2.
        const double n = v == kFormulaError ? 0.0 : std::floor(LeadNum(v) + 0.5);
        r.F18 = cur(n);
    }
    // With F15 2.5, F16 1, F18 4 and F19 3, F20 becomes 30 and F21 12. If a factor of F20 is
    // missing both totals are left alone, which is why the entry code clears them itself.
    if (r.F15 != kZero && r.F18 != kZero && r.F19 > 0) {
        float l = float(r.F15.toDouble() * r.F18.toDouble() * r.F19);
        Round_ToUnit(0.01f, l);
        r.F20 = cur(l);
        r.F21 = cur(double(r.F16) * r.F18.toDouble() * r.F19);
    }
    // A count that is already there wins. Otherwise each "P" in the formula counts once per bar:
    // two of them with F18 4 and F19 3 give 24.
    if (anc == kZero && !r.F14.isEmpty()) {
        const auto n = r.F14.count(QLatin1Char('P'));
        anc = cur(double(n) * r.F18.toDouble() * r.F19);
    }
}

// The numbers returned are the same ones RebarRow_MakeKind takes as its col.
int RebarRow_TotalColumn(const SheetRow& row)
{
    switch (RebarClass_Of(row.F12)) {
    case RebarClass::Spiral:
        return 12;
    case RebarClass::Urubon:
        return 13;
    case RebarClass::Normal:
        break;
    }
    return 9;
}

// Derives the area F26 from formula F23 and count F25, then spreads it over the thickness groups
// and the two mark fields. If F23 does not evaluate, the earlier F24 stays in use.
void SubBaseRow_Compute(SheetRow& r)
{
    if (!r.F23.isEmpty()) {
        float v = 0;
        if (evalRounded(r.F23, v))
            r.F24 = v;
    }
    r.F26 = cur(double(r.F25) * double(r.F24));
    const float area = float(r.F26.toDouble());
    for (int t : kThicknessFields) {
        const float th = r.F(t);
        // A thickness of 0 switches its group off. Otherwise the group takes the row's area and
        // its volume: area 20 with thickness 0.05 gives 1.
        if (th == 0) {
            r.F(t + 1) = 0;
            r.F(t + 2) = 0;
        } else {
            r.F(t + 1) = area;
            vb::Currency vol = cur(r.F26.toDouble() * double(th));
            Round_ToUnit(0.01f, vol);
            r.F(t + 2) = float(vol.toDouble());
        }
    }
    // A positive value means switched on, whether it is a fresh 1 or an area from an earlier pass,
    // so it follows later changes: doubling the count turns 20 into 40. Values of 0 and -1 stay as
    // they are.
    for (int d : kDampFields)
        if (r.F24 != 0 && r.F25 != 0 && r.F(d) > 0)
            r.F(d) = round2(r.F26.toDouble());
}

// Moves the formwork area to column 9, 10 or 11 and changes the mark in F6 to match. The answer is
// false, with the row untouched, when no other column holds an area.
bool ConcRow_SwapFormwork(SheetRow& r, int col)
{
    if (col < 9 || col > 11)
        return false;
    auto removeCurved = [&r] {
        if (r.F6.contains(QLatin1Char('B')))
            Str_RemoveFirst(r.F6, QStringLiteral("B"));
        else if (r.F6.contains(QLatin1Char('b')))
            Str_RemoveFirst(r.F6, QStringLiteral("b"));
    };
    auto removeDeck = [&r] {
        if (r.F6.contains(QStringLiteral("DPL")))
            Str_RemoveFirst(r.F6, QStringLiteral("DPL"));
    };
    vb::Currency* f[] = {&r.F9, &r.F10, &r.F11};
    vb::Currency& target = *f[col - 9];
    bool moved = false;
    for (int k = 0; k < 3; ++k) {
        if (k == col - 9 || *f[k] == kZero)
            continue;
        std::swap(target, *f[k]);
        moved = true;
    }
    if (!moved)
        return false;
    // The mark has to agree with the new column, because ConcRow_Compute places the area by the
    // mark at the next entry. With 12 in F9 and col 10, F10 gets 12, F9 gets 0 and F6 gains a "B";
    // column 9 needs no mark.
    removeCurved();
    removeDeck();
    if (col == 10)
        r.F6 += QLatin1Char('B');
    else if (col == 11)
        r.F6 += QStringLiteral("DPL");
    return true;
}

namespace {

// The name with the first occurrence of each word overwritten by blanks of its width.
void blankWords(QString& name, const QStringList& words)
{
    for (const QString& w : words) {
        const qsizetype at = name.indexOf(w);
        if (at < 0)
            continue;
        // One blank per character, full-width for full-width, keeps the rest of the name in its
        // place.
        for (qsizetype i = 0; i < w.size(); ++i)
            name[at + i] = StrByteWidth(QString(w.at(i))) == 2 ? QChar(0x3000) : QLatin1Char(' ');
    }
}

// A run of three blanks, such as a blanked "SPR" leaves, is reused for the mark: "SPR A" blanked
// and then marked "URB" reads "URB A". Without such a run the mark goes in front and the name
// grows.
void addMark(QString& name, const QString& mark)
{
    const qsizetype at = name.indexOf(QStringLiteral("   "));
    if (at >= 0)
        name.replace(at, 3, mark);
    else
        name = mark + name;
}

} // namespace

// Changes the kind of a bar by rewriting its name, and refuses a row without a total length.
// Column 9 makes it normal, 12 spiral and 13 ウルボン; the last two accept diameters up to 16.
bool RebarRow_MakeKind(SheetRow& r, int col)
{
    if (r.F20 == kZero)
        return false;
    const bool spiral = RebarClass_IsSpiral(r.F12);
    const bool urubon = RebarClass_IsUrubon(r.F12);
    if (col == 9) {
        if (!spiral && !urubon)
            return false;
        blankWords(r.F12, RebarClass_SpiralWords());
        blankWords(r.F12, RebarClass_UrubonWords());
        return true;
    }
    if ((col != 12 && col != 13) || r.F13 > 16)
        return false;
    const bool toSpiral = col == 12;
    if (toSpiral ? (spiral && !urubon) : (urubon && !spiral))
        return false;
    // Words of the other kind must go entirely, not just the first one: a spiral word left in the
    // name would make RebarClass_Of still answer Spiral.
    for (const QString& w : toSpiral ? RebarClass_UrubonWords() : RebarClass_SpiralWords())
        while (r.F12.contains(w))
            r.F12.remove(r.F12.indexOf(w), w.size());
    addMark(r.F12, toSpiral ? QStringLiteral("SPR") : QStringLiteral("URB"));
    return true;
}

// ---- concrete and formwork page ----

EntryOutcome ConcEntry_Apply(OpenSheet& sheet, int row, int col, const QString& text, const QString& shown)
{
    if (row < 1 || row > kSheetMaxRows)
        return outcome(EntryResult::Ignored);
    SheetRow& r = sheet.row(row);
    // Columns 1, 2, 4, 6 and 8 take entries; the others show derived values or do not belong to
    // this page.
    if (col == 3 || col == 5 || col == 7 || col >= 9 || col < 1)
        return outcome(EntryResult::Ignored);
    if (unchanged(text, shown))
        return outcome(EntryResult::Unchanged, shown);
    if (col == 1) {
        r.F1 = Str_FitWidth(kSheetNameWidth, text);
        return outcome(EntryResult::Stored, r.F1);
    }
    if (col == 2 || col == 6) {
        if (Entry_IsEmpty(text)) {
            if (col == 2) {
                r.F2.clear();
                // The value and area go with their formula, while the count F4 stays for the next
                // one.
                r.F3 = r.F5 = kZero;
            } else {
                r.F6.clear();
                r.F7 = r.F9 = r.F10 = r.F11 = kZero;
            }
            return outcome(EntryResult::Cleared);
        }
        QString t = col == 2 ? Str_FitWidth(kSheetNameWidth, rootMarks(text)) : rootMarks(Str_FitWidth(kSheetNameWidth, text));
        if (auto refusal = areaFormula_Refusal(t))
            return *refusal;
        (col == 2 ? r.F2 : r.F6) = t;
        ConcRow_Compute(r);
        return outcome(EntryResult::Stored, t);
    }
    // counts
    if (Entry_IsEmpty(text)) {
        if (col == 4) {
            // Clearing the first count takes the formwork count and its areas with it; clearing
            // column 8 leaves F4 and F5 alone.
            r.F4 = r.F8 = 0;
            r.F5 = r.F9 = r.F10 = r.F11 = kZero;
        } else {
            r.F8 = 0;
            r.F9 = r.F10 = r.F11 = kZero;
        }
        return outcome(EntryResult::Cleared);
    }
    QString t = text;
    if (auto refusal = count_Refusal(t))
        return *refusal;
    const int16_t n = halfEven(LeadNum(t));
    if (col == 4) {
        // The first count also serves as default for the formwork and rebar counts. Typing 3 into
        // a new row sets F4, F8 and F19 to 3; changing it to 5 later changes F4 alone.
        r.F4 = n;
        if (r.F8 == 0)
            r.F8 = n;
        if (r.F19 == 0)
            r.F19 = n;
    } else {
        r.F8 = n;
    }
    ConcRow_Compute(r);
    return outcome(EntryResult::Stored, t);
}

// ---- rebar page ----

EntryOutcome RebarEntry_Apply(OpenSheet& sheet, int row, int col, const QString& text, const QString& shown,
                              bool slashTaken)
{
    if (row < 1 || row > kSheetMaxRows)
        return outcome(EntryResult::Ignored);
    SheetRow& r = sheet.row(row);
    vb::Currency& anc = sheet.KikaiAnc(row);
    // The diameter has its own routine because a change there can invalidate the bar formula
    // already in the row.
    if (col == 2)
        return unchanged(text, shown) ? outcome(EntryResult::Unchanged, shown) : RebarDiameter_Apply(sheet, row, text);
    if (col != 1 && col != 3 && col != 5 && col != 6 && col != 8 && col != 11)
        return outcome(EntryResult::Ignored);
    if (unchanged(text, shown))
        return outcome(EntryResult::Unchanged, shown);
    if (col == 1) {
        r.F12 = Str_FitWidth(kSheetNameWidth, text);
        return outcome(EntryResult::Stored, r.F12);
    }
    if (col == 3) {
        if (Entry_IsEmpty(text)) {
            r.F14.clear();
            r.F15 = r.F20 = kZero;
            return outcome(EntryResult::Cleared);
        }
        QString t = rootMarks(Str_FitWidth(kSheetNameWidth, text));
        int16_t refused = 0;
        Formula_KeyFilter_Bar(t, refused);
        if (refused)
            return outcome(EntryResult::Refused);
        const bool hasD = t.contains(QLatin1Char('d')) || t.contains(QLatin1Char('D'));
        // A formula using "d" needs a diameter to put in its place, so the diameter must be
        // entered first.
        if (r.F13 == 0 && hasD)
            return outcome(EntryResult::Refused);
        // The diameter is put into a copy for evaluation. The row keeps the text with its "d", so
        // the formula can be evaluated again when the diameter changes.
        QString f = t;
        if (hasD)
            Formula_dToDia2(r.F13, t, f);
        const QString v = Formula_Eval(f);
        if (v.isEmpty() || v == kFormulaError) {
            EntryOutcome o = outcome(EntryResult::Refused);
            o.emptyBox = true;
            return o;
        }
        r.F14 = t;
        // Forces RebarRow_Compute to evaluate the new formula, as it skips a length that is not 0.
        r.F15 = kZero;
        RebarRow_Compute(r, anc);
        // F16 left at 0 gets a default from the length: one per full 7 for diameters above 13,
        // else one per full 6. A length of 20 gives 2 for D16 and 3 for D13.
        if (r.F16 == 0)
            r.F16 = float(std::trunc(r.F15.toDouble() / (r.F13 > 13 ? 7.0 : 6.0)));
        // The second pass is needed because F21 multiplies by F16, which was filled in only after
        // the first.
        RebarRow_Compute(r, anc);
        return outcome(EntryResult::Stored, t);
    }
    if (col == 5) {
        if (Entry_IsEmpty(text)) {
            r.F16 = 0;
            r.F21 = kZero;
            return outcome(EntryResult::Cleared);
        }
        const QString t = Str_FitWidth(5, text);
        r.F16 = float(LeadNum(t));
        RebarRow_Compute(r, anc);
        return outcome(EntryResult::Stored, t);
    }
    if (col == 6) {
        if (Entry_IsEmpty(text)) {
            r.F17.clear();
            // Both totals multiply by F18, so neither may outlive it.
            r.F18 = r.F20 = r.F21 = kZero;
            return outcome(EntryResult::Cleared);
        }
        QString t = rootMarks(Str_FitWidth(kSheetNameWidth, text));
        int16_t refused = 0;
        Formula_KeyFilter_Step(t, refused);
        if (refused)
            return outcome(EntryResult::Refused);
        // A "/" is held back until the caller agrees: the refusal carries askSlash, and the same
        // text passes this point when sent again with slashTaken set.
        if (t.contains(QLatin1Char('/')) && !slashTaken) {
            EntryOutcome o = outcome(EntryResult::Refused);
            o.askSlash = true;
            return o;
        }
        const QString v = Formula_Eval(t);
        if (v.isEmpty() || v == kFormulaError) {
            EntryOutcome o = outcome(EntryResult::Refused);
            o.emptyBox = true;
            return o;
        }
        r.F17 = t;
        RebarRow_Compute(r, anc);
        return outcome(EntryResult::Stored, t);
    }
    if (col == 8) {
        if (Entry_IsEmpty(text)) {
            r.F19 = 0;
            r.F20 = r.F21 = kZero;
            return outcome(EntryResult::Cleared);
        }
        QString t = text;
        if (auto refusal = count_Refusal(t))
            return *refusal;
        r.F19 = halfEven(LeadNum(t));
        RebarRow_Compute(r, anc);
        return outcome(EntryResult::Stored, t);
    }
    // col 11: the anchorage count
    if (Entry_IsEmpty(text)) {
        // An emptied count does not stay 0 for good: the next RebarRow_Compute derives it again
        // from any "P" in the formula.
        anc = kZero;
        return outcome(EntryResult::Cleared);
    }
    QString t = Str_FitWidth(5, text);
    int16_t refused = 0;
    Formula_KeyFilter_Num(t, refused);
    if (refused)
        return outcome(EntryResult::Refused);
    anc = cur(LeadNum(t));
    return outcome(EntryResult::Stored, t);
}

// Takes "D13", "d13" or "13" and reports "D13". Blank text empties the formulas and numbers from
// F13 to F21 but keeps the name in F12; a "0" is refused, not treated as blank.
EntryOutcome RebarDiameter_Apply(OpenSheet& sheet, int row, const QString& text)
{
    if (row < 1 || row > kSheetMaxRows)
        return outcome(EntryResult::Ignored);
    SheetRow& r = sheet.row(row);
    if (text.trimmed().isEmpty()) {
        r.F13 = 0;
        r.F14.clear();
        r.F15 = kZero;
        r.F16 = 0;
        r.F17.clear();
        r.F18 = kZero;
        r.F19 = 0;
        r.F20 = r.F21 = kZero;
        return outcome(EntryResult::Cleared);
    }
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('D')) || t.startsWith(QLatin1Char('d')))
        t = t.mid(1);
    // Further characters are dropped before the check, so "D13x" is read as 13.
    t = t.left(2);
    bool ok = false;
    const int d = t.toInt(&ok);
    if (!ok || t.size() != 2 || !isDiameter(d)) {
        EntryOutcome o = outcome(EntryResult::Refused);
        o.message = kDiameterRefusedText;
        return o;
    }
    // The new diameter must be in place while the existing formula is tried with it, so the old
    // one is kept and put back if the formula fails.
    const int16_t old = r.F13;
    r.F13 = int16_t(d);
    if (!r.F14.isEmpty()) {
        QString f;
        Formula_dToDia2(r.F13, r.F14, f);
        const QString v = Formula_Eval(f);
        if (v.isEmpty() || v == kFormulaError) {
            r.F13 = old;
            EntryOutcome o = outcome(EntryResult::Refused);
            o.emptyBox = true;
            return o;
        }
        r.F15 = kZero;
    }
    RebarRow_Compute(r, sheet.KikaiAnc(row));
    return outcome(EntryResult::Stored, QStringLiteral("D%1").arg(d));
}

// ---- sub-base page ----

bool SubBaseThickness_FromEntry(double typed, float& thickness)
{
    // Entries below 1 are taken as typed and those above 9 are divided by 1000, so 0.05 stays 0.05
    // and 100 becomes 0.1. The range from 1 to 9 and negative numbers are refused. A 0 is accepted
    // and empties the group.
    if (typed < 0 || (typed >= 1 && typed <= 9))
        return false;
    thickness = float(typed > 9 ? typed / 1000 : typed);
    return true;
}

EntryOutcome SubBaseEntry_Apply(OpenSheet& sheet, int row, int col, const QString& text, const QString& shown)
{
    if (row < 1 || row > kSheetMaxRows)
        return outcome(EntryResult::Ignored);
    SheetRow& r = sheet.row(row);
    // Matches kThicknessFields position by position: column 6 writes field 27 and column 29 field
    // 50. A change to one list needs the same change in the other.
    static const int thicknessCols[] = {6, 9, 12, 16, 19, 22, 25, 29};
    int thicknessField = 0;
    for (int i = 0; i < 8; ++i)
        if (thicknessCols[i] == col)
            thicknessField = kThicknessFields[i];
    const bool damp = col == 14 || col == 27;
    if (col != 1 && col != 2 && col != 4 && thicknessField == 0 && !damp)
        return outcome(EntryResult::Ignored);
    if (unchanged(text, shown))
        return outcome(EntryResult::Unchanged, shown);
    if (col == 1) {
        r.F22 = Str_FitWidth(kSheetNameWidth, text);
        return outcome(EntryResult::Stored, r.F22);
    }
    // Without a count there is no area, so the thicknesses and marks are dropped too. F23 and F24
    // stay unless the formula itself is cleared.
    auto clearFromCount = [&] {
        r.F25 = 0;
        r.F26 = kZero;
        r.SubBase.fill(0);
    };
    if (col == 2) {
        if (Entry_IsEmpty(text)) {
            r.F23.clear();
            r.F24 = 0;
            clearFromCount();
            return outcome(EntryResult::Cleared);
        }
        QString t = Str_FitWidth(kSheetNameWidth, rootMarks(text));
        if (auto refusal = areaFormula_Refusal(t))
            return *refusal;
        r.F23 = t;
        SubBaseRow_Compute(r);
        return outcome(EntryResult::Stored, t);
    }
    if (col == 4) {
        if (Entry_IsEmpty(text)) {
            clearFromCount();
            return outcome(EntryResult::Cleared);
        }
        QString t = text;
        if (auto refusal = count_Refusal(t))
            return *refusal;
        // The fraction is cut off here, where the other pages round: 2.7 would give 2 instead of
        // 3.
        r.F25 = int16_t(std::trunc(LeadNum(t)));
        SubBaseRow_Compute(r);
        return outcome(EntryResult::Stored, t);
    }
    const double n = LeadNum(text);
    if (damp) {
        // Just the sign of the entry matters. SubBaseRow_Compute turns the 1 into the area once
        // F24 and F25 are both set.
        r.F(col == 14 ? 36 : 49) = float(n > 0 ? 1 : (n < 0 ? -1 : 0));
        SubBaseRow_Compute(r);
        return outcome(EntryResult::Stored, text);
    }
    float th = 0;
    if (!SubBaseThickness_FromEntry(n, th)) {
        EntryOutcome o = outcome(EntryResult::Refused);
        o.message = kThicknessRefusedText;
        return o;
    }
    r.F(thicknessField) = th;
    SubBaseRow_Compute(r);
    return outcome(EntryResult::Stored, text);
}

} // namespace qrt95
