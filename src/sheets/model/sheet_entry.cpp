/*
 * Takes what a user types into a cell of the concrete, rebar or sub-base page, checks it, stores
 * it in the sheet row and works out the values that depend on it. An entry function maps the page
 * column to a row field, returns early for columns that take no entry and for unchanged text, then
 * cleans and test-evaluates the text before the row is touched. After storing, it calls the page's
 * compute or put helpers, which the pages can also use on rows as they stand. The returned outcome
 * tells the caller what to show, ask or refresh. Two further functions move a row between total
 * columns by editing markers in its formula or name.
 */
#include "sheets/model/sheet_entry.h"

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

// Currency holds a 64-bit integer scaled by 10000, so its range ends near 9.22e14. Infinite,
// undefined and larger values become 0 here instead of overflowing in the conversion.
vb::Currency cur(double v)
{
    if (!std::isfinite(v) || std::abs(v) > 9e14)
        return kZero;
    return vb::Currency::fromDouble(v);
}

// A formula's value read as a single and rounded to 0.01; false when it cannot be evaluated.
bool evalRounded(const QString& formula, float& value)
{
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

// Lets a root sign be typed as a letter: "R2" becomes "√2". It changes each R in the text, so it
// is applied to formulas and not to names.
QString rootMarks(QString t)
{
    t.replace(QLatin1Char('R'), QChar(0x221A));
    t.replace(QLatin1Char('r'), QChar(0x221A));
    return t;
}

// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. A value outside the 16-bit range gives 0
// rather than a wrapped number.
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


// Blanks at either end do not make an edit, so leaving a cell with its padded text does not
// rewrite the row.
bool unchanged(const QString& text, const QString& shown) { return text.trimmed() == shown.trimmed(); }

EntryOutcome outcome(EntryResult r, const QString& text = {})
{
    EntryOutcome o;
    o.result = r;
    o.text = text;
    return o;
}

EntryOutcome refusedWith(const QString& message)
{
    EntryOutcome o = outcome(EntryResult::Refused);
    o.message = message;
    return o;
}

// A formula that evaluates to nothing or cannot be evaluated: refused with the box emptied.
std::optional<EntryOutcome> unevaluated_Refusal(const QString& formula)
{
    // An empty optional means the formula stands. The refusal carries no message, only the request
    // to empty the box.
    const QString v = Formula_Eval(formula);
    if (!v.isEmpty() && v != kFormulaError)
        return std::nullopt;
    EntryOutcome o = outcome(EntryResult::Refused);
    o.emptyBox = true;
    return o;
}

// A bar length formula as the box takes it (cleaned by the filter): a "d" needs the row's
// diameter; nothing when it stands.
std::optional<EntryOutcome> barLength_Refusal(QString& t, int16_t diameter)
{
    // The filter works on the caller's string, so after a pass t is the cleaned text that the
    // caller stores.
    int16_t refused = 0;
    Formula_KeyFilter_Bar(t, refused);
    if (refused)
        return refusedWith(kBarLengthRefusedText);
    const bool hasD = t.contains(QLatin1Char('d')) || t.contains(QLatin1Char('D'));
    if (diameter == 0 && hasD)
        return refusedWith(kBarLengthNeedsDiameterText);
    // The diameter goes into a copy for the test evaluation alone. The text keeps its "d", so a
    // later change of diameter can evaluate the formula afresh.
    QString f = t;
    if (hasD)
        Formula_dToDia2(diameter, t, f);
    return unevaluated_Refusal(f);
}

// A bar count formula as the box takes it (cleaned by the filter); a "/" is asked about
// unless taken; nothing when it stands.
std::optional<EntryOutcome> barCount_Refusal(QString& t, bool slashTaken)
{
    int16_t refused = 0;
    Formula_KeyFilter_Step(t, refused);
    if (refused)
        return refusedWith(kBarCountRefusedText);
    // The question comes before the evaluation. The caller repeats the entry with slashTaken set
    // once the user agrees, and the formula is still evaluated then.
    if (t.contains(QLatin1Char('/')) && !slashTaken) {
        EntryOutcome o = outcome(EntryResult::Refused);
        o.askSlash = true;
        return o;
    }
    return unevaluated_Refusal(t);
}

// An area formula as the box takes it: refused when a key is filtered out, refused with the box
// emptied when it does not evaluate; nothing when it stands.
std::optional<EntryOutcome> areaFormula_Refusal(QString& t)
{
    int16_t refused = 0;
    Formula_KeyFilter_Area(t, refused);
    if (refused)
        return refusedWith(kAreaFormulaRefusedText);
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
    // Narrowing comes before fitting, so that full-width digits are measured as the narrow ones
    // they turn into.
    t = Str_FitWidth(3, NumberText_Narrow(t));
    int16_t refused = 0;
    Formula_KeyFilter_Num(t, refused);
    if (refused) {
        EntryOutcome o = outcome(EntryResult::Refused);
        o.message = kCountRefusedText;
        return o;
    }
    return std::nullopt;
}

} // namespace

bool Entry_IsEmpty(const QString& text)
{
    // A zero counts as no entry, so typing "0" into a count or formula clears it together with its
    // dependent values instead of storing a 0.
    if (NumberText_Narrow(text) == QStringLiteral("0"))
        return true;
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

namespace {

// The concrete volume of a row: value × count, rounded to 0.01.
void concVolume_Put(SheetRow& r)
{
    // A unit value of 12.35 with a count of 3 gives 37.05.
    r.C_ConcVol = cur(round2((r.C_ConcTi * vb::Currency::fromInt(r.C_ConcKasyo)).toDouble()));
}

// The formwork area of a row, value × count rounded to 0.01, in the column its formula's
// marker names: "DPL" deck, else "B" curved, else plane; the other two 0. A formula with both
// markers is deck formwork, so that its area is counted once.
void formworkArea_Put(SheetRow& r)
{
    // With a value of 6 and a count of 2 the area is 12. It lands in C_KyokumenKata if the formula
    // contains "B", in C_DeckKata if it contains "DPL", and in C_HeimenKata otherwise. All three
    // are assigned each time, so an area never remains in the column of an earlier marker.
    const vb::Currency a = cur(round2((r.C_KataTi * vb::Currency::fromInt(r.C_KataKasyo)).toDouble()));
    const bool deck = r.C_KataSiki.contains(QStringLiteral("DPL"));
    const bool curved = !deck && r.C_KataSiki.contains(QLatin1Char('B'));
    r.C_HeimenKata = deck || curved ? kZero : a;
    r.C_KyokumenKata = curved ? a : kZero;
    r.C_DeckKata = deck ? a : kZero;
}

// A formula's value as the sheet holds it; 0 when it cannot be evaluated.
vb::Currency formulaValue(const QString& formula)
{
    float v = 0;
    if (!evalRounded(formula, v))
        v = 0;
    return cur(v);
}

} // namespace

void ConcRow_Compute(SheetRow& r)
{
    // An empty formula takes the unit value and the volume with it, while the count stays for a
    // formula entered later.
    if (r.C_ConcSiki.isEmpty()) {
        r.C_ConcTi = kZero;
        r.C_ConcVol = kZero;
    } else {
        r.C_ConcTi = formulaValue(r.C_ConcSiki);
        if (r.C_ConcTi != kZero && r.C_ConcKasyo > 0)
            concVolume_Put(r);
    }
    if (r.C_ConcKasyo == 0)
        r.C_ConcVol = kZero;
    // The results are zeroed first because the block below may be skipped or stop at the unit
    // value; a row without a formula or without a count must not keep old areas.
    r.C_KataTi = kZero;
    r.C_HeimenKata = kZero;
    r.C_KyokumenKata = kZero;
    r.C_DeckKata = kZero;
    if (!r.C_KataSiki.isEmpty()) {
        r.C_KataTi = formulaValue(r.C_KataSiki);
        if (r.C_KataKasyo > 0)
            formworkArea_Put(r);
    }
}

namespace {

// The unit length of a bar length formula, each "d" standing for the diameter: its value
// rounded to 0.01; 0 when it cannot be evaluated, or holds "d" and the row has no diameter.
vb::Currency barUnitLength(const QString& formula, int16_t diameter)
{
    QString f = formula;
    if (f.contains(QLatin1Char('d')) || f.contains(QLatin1Char('D'))) {
        // Checked before the substitution, since a "d" has no value without a diameter. A formula
        // without "d" is evaluated whatever the diameter is.
        if (diameter <= 0)
            return kZero;
        Formula_dToDia2(diameter, formula, f);
    }
    const QString v = Formula_Eval(f);
    float u = float(LeadNum(v));
    if (v == kFormulaError)
        u = 0;
    Round_ToUnit(0.01f, u);
    return cur(u);
}

// The row's total length and joints: unit length, joints per bar, each × bar count × places.
void rebarTotals_Put(SheetRow& r)
{
    // A unit length of 4.5 with 10 bars at 3 places gives 135; one joint per bar gives 30 joints.
    // The product is taken in double and then narrowed to single for the rounding.
    float l = float(r.T_TaniNaga.toDouble() * r.T_HonSu.toDouble() * r.T_Kasyo);
    Round_ToUnit(0.01f, l);
    r.T_ZenNaga = cur(l);
    r.T_TugiteKasyo = cur(double(r.T_TugiteSu) * r.T_HonSu.toDouble() * r.T_Kasyo);
}

} // namespace

void RebarRow_Compute(SheetRow& r, vb::Currency& anc)
{
    // A unit length already present is kept, even if the formula or diameter has changed since.
    // Callers that change either must set it anew or zero it first, as RebarDiameter_Apply does.
    if (r.T_TaniNaga == kZero && !r.T_NagaSiki.isEmpty() && r.T_Kei > 0)
        r.T_TaniNaga = barUnitLength(r.T_NagaSiki, r.T_Kei);
    if (!r.T_HonSiki.isEmpty()) {
        const QString v = Formula_Eval(r.T_HonSiki);
        // The bar count becomes whole with halves going up, so 12.5 gives 13, unlike halfEven,
        // which would give 12.
        const double n = v == kFormulaError ? 0.0 : std::floor(LeadNum(v) + 0.5);
        r.T_HonSu = cur(n);
    }
    // With a factor missing the old totals stay as they are. The entry functions therefore call
    // rebarTotals_Put themselves where a total has to fall to 0.
    if (r.T_TaniNaga != kZero && r.T_HonSu != kZero && r.T_Kasyo > 0)
        rebarTotals_Put(r);
    // Each "P" in the length formula stands for one anchorage per bar: two of them with 10 bars at
    // 3 places give 60. This fills in a zero count only, so a typed count survives, and so does
    // one derived earlier when the bar count changes later.
    if (anc == kZero && !r.T_NagaSiki.isEmpty()) {
        const auto n = r.T_NagaSiki.count(QLatin1Char('P'));
        anc = cur(double(n) * r.T_HonSu.toDouble() * r.T_Kasyo);
    }
}

int RebarRow_TotalColumn(const SheetRow& row)
{
    // The results are rebar page column numbers, the same 9, 12 and 13 that RebarRow_MakeKind
    // takes as targets. The class comes from the words in the row's name.
    switch (RebarClass_Of(row.T_MeiSyo)) {
    case RebarClass::Spiral:
        return 12;
    case RebarClass::Urubon:
        return 13;
    case RebarClass::Normal:
        break;
    }
    return 9;
}

void SubBaseRow_Compute(SheetRow& r)
{
    if (!r.StGr_Siki.isEmpty()) {
        float v = 0;
        // A formula that cannot be evaluated leaves the unit area the row already had.
        if (evalRounded(r.StGr_Siki, v))
            r.StGr_Menseki = v;
    }
    // Must precede the layers and damp fields, which both work from this total. A unit area of 10
    // with a count of 2 gives 20; a layer 0.05 thick then gets area 20 and volume 1.
    r.StGr_MensekiKei = cur(double(r.StGr_Kasyo) * double(r.StGr_Menseki));
    const float area = float(r.StGr_MensekiKei.toDouble());
    for (const SubBaseLayer& l : kSubBaseLayers) {
        const float th = r.subBase(l.thickness);
        if (th == 0) {
            r.subBase(l.area) = 0;
            r.subBase(l.volume) = 0;
        } else {
            r.subBase(l.area) = area;
            vb::Currency vol = cur(r.StGr_MensekiKei.toDouble() * double(th));
            Round_ToUnit(0.01f, vol);
            r.subBase(l.volume) = float(vol.toDouble());
        }
    }
    // A damp field is both the mark and the result: a value above 0 means the work is present and
    // is replaced by the total area. Zero and negative values stay as they are, and so does the
    // old value while unit area or count is 0.
    for (SheetField d : kSubBaseDamp)
        if (r.StGr_Menseki != 0 && r.StGr_Kasyo != 0 && r.subBase(d) > 0)
            r.subBase(d) = round2(r.StGr_MensekiKei.toDouble());
}

bool ConcRow_SwapFormwork(SheetRow& r, int col)
{
    // Columns 9, 10 and 11 are plane, curved and deck formwork, in the order of the pointer array
    // below.
    if (col < 9 || col > 11)
        return false;
    auto removeCurved = [&r] {
        if (r.C_KataSiki.contains(QLatin1Char('B')))
            Str_RemoveFirst(r.C_KataSiki, QStringLiteral("B"));
        else if (r.C_KataSiki.contains(QLatin1Char('b')))
            Str_RemoveFirst(r.C_KataSiki, QStringLiteral("b"));
    };
    auto removeDeck = [&r] {
        if (r.C_KataSiki.contains(QStringLiteral("DPL")))
            Str_RemoveFirst(r.C_KataSiki, QStringLiteral("DPL"));
    };
    vb::Currency* f[] = {&r.C_HeimenKata, &r.C_KyokumenKata, &r.C_DeckKata};
    vb::Currency& target = *f[col - 9];
    bool moved = false;
    for (int k = 0; k < 3; ++k) {
        if (k == col - 9 || *f[k] == kZero)
            continue;
        // The target trades places with a column that holds an area: plane 12 and curved 0 become
        // plane 0 and curved 12 when column 10 is chosen.
        std::swap(target, *f[k]);
        moved = true;
    }
    // With nothing outside the target column the formula keeps its markers and the caller learns
    // that the row did not change.
    if (!moved)
        return false;
    // The areas alone would not last, because formworkArea_Put picks the column from the formula.
    // The old markers go first and the new one is appended, so the next computation returns the
    // area to the chosen column. Plane formwork has no marker.
    removeCurved();
    removeDeck();
    if (col == 10)
        r.C_KataSiki += QLatin1Char('B');
    else if (col == 11)
        r.C_KataSiki += QStringLiteral("DPL");
    return true;
}

namespace {

// The name with the first occurrence of each word overwritten by blanks of its width.
void blankWords(QString& name, const QStringList& words)
{
    for (const QString& w : words) {
        // Only the first occurrence of a word is blanked. A character two bytes wide becomes an
        // ideographic blank and any other a plain one, so the rest of the name keeps its byte
        // position.
        const qsizetype at = name.indexOf(w);
        if (at < 0)
            continue;
        for (qsizetype i = 0; i < w.size(); ++i)
            name[at + i] = StrByteWidth(QString(w.at(i))) == 2 ? QChar(0x3000) : QLatin1Char(' ');
    }
}

void addMark(QString& name, const QString& mark)
{
    // Three blanks in a row are replaced by the mark, which keeps the length of the name. Without
    // such a gap the mark goes in front and the name grows.
    const qsizetype at = name.indexOf(QStringLiteral("   "));
    if (at >= 0)
        name.replace(at, 3, mark);
    else
        name = mark + name;
}

} // namespace

bool RebarRow_MakeKind(SheetRow& r, int col)
{
    // A row without a total length has nothing to move between the total columns.
    if (r.T_ZenNaga == kZero)
        return false;
    const bool spiral = RebarClass_IsSpiral(r.T_MeiSyo);
    const bool urubon = RebarClass_IsUrubon(r.T_MeiSyo);
    if (col == 9) {
        if (!spiral && !urubon)
            return false;
        // Words of both kinds are blanked, since either one would keep the row out of the normal
        // class.
        blankWords(r.T_MeiSyo, RebarClass_SpiralWords());
        blankWords(r.T_MeiSyo, RebarClass_UrubonWords());
        return true;
    }
    // Spiral and urubon totals are kept for thin bars, so a diameter above 16 is refused.
    if ((col != 12 && col != 13) || r.T_Kei > 16)
        return false;
    const bool toSpiral = col == 12;
    // A row that is already purely of the wanted kind is left alone. One whose name has words of
    // both kinds goes on, so that the other kind's words are removed.
    if (toSpiral ? (spiral && !urubon) : (urubon && !spiral))
        return false;
    // Here each occurrence is cut out and the name closes up, unlike blankWords, which leaves a
    // gap. Any word left over could still decide the class.
    for (const QString& w : toSpiral ? RebarClass_UrubonWords() : RebarClass_SpiralWords())
        while (r.T_MeiSyo.contains(w))
            r.T_MeiSyo.remove(r.T_MeiSyo.indexOf(w), w.size());
    addMark(r.T_MeiSyo, toSpiral ? QStringLiteral("SPR") : QStringLiteral("URB"));
    return true;
}

// ---- concrete and formwork page ----

EntryOutcome ConcEntry_Apply(OpenSheet& sheet, int row, int col, const QString& text, const QString& shown,
                             bool restoring)
{
    if (row < 1 || row > kSheetMaxRows)
        return outcome(EntryResult::Ignored);
    SheetRow& r = sheet.row(row);
    using F = SheetField;
    // A column without a field gives an empty optional, which differs from all five fields below
    // and so ends as Ignored, like the calculated columns.
    const std::optional<F> f = ConcPage_Field(col);
    if (f != F::C_MeiSyo && f != F::C_ConcSiki && f != F::C_ConcKasyo && f != F::C_KataSiki && f != F::C_KataKasyo)
        return outcome(EntryResult::Ignored);
    // Tested before anything is stored, so passing through a cell neither recomputes the row nor
    // reports a change.
    if (unchanged(text, shown))
        return outcome(EntryResult::Unchanged, shown);
    if (f == F::C_MeiSyo) {
        r.C_MeiSyo = Str_FitWidth(kSheetNameWidth, text);
        return outcome(EntryResult::Stored, r.C_MeiSyo);
    }
    if (f == F::C_ConcSiki || f == F::C_KataSiki) {
        if (Entry_IsEmpty(text)) {
            if (f == F::C_ConcSiki) {
                r.C_ConcSiki.clear();
                r.C_ConcTi = r.C_ConcVol = kZero;
            } else {
                r.C_KataSiki.clear();
                r.C_KataTi = r.C_HeimenKata = r.C_KyokumenKata = r.C_DeckKata = kZero;
            }
            return outcome(EntryResult::Cleared);
        }
        // A restored text was already fitted and converted when it was first entered, so it is
        // taken as it stands and also skips the filter below.
        QString t = restoring                ? text
                    : f == F::C_ConcSiki ? Str_FitWidth(kSheetNameWidth, rootMarks(text))
                                         : rootMarks(Str_FitWidth(kSheetNameWidth, text));
        if (!restoring)
            if (auto refusal = areaFormula_Refusal(t))
                return *refusal;
        // the formula's value; the volume or the areas follow only on a row with its count
        if (f == F::C_ConcSiki) {
            r.C_ConcSiki = t;
            r.C_ConcTi = formulaValue(t);
            if (r.C_ConcKasyo > 0)
                concVolume_Put(r);
        } else {
            r.C_KataSiki = t;
            r.C_KataTi = formulaValue(t);
            if (r.C_KataKasyo > 0)
                formworkArea_Put(r);
        }
        return outcome(EntryResult::Stored, t);
    }
    // counts
    if (Entry_IsEmpty(text)) {
        // Clearing the concrete count clears the formwork count too, as an entry there may have
        // supplied it. Clearing the formwork count leaves the concrete side alone.
        if (f == F::C_ConcKasyo) {
            r.C_ConcKasyo = r.C_KataKasyo = 0;
            r.C_ConcVol = r.C_HeimenKata = r.C_KyokumenKata = r.C_DeckKata = kZero;
        } else {
            r.C_KataKasyo = 0;
            r.C_HeimenKata = r.C_KyokumenKata = r.C_DeckKata = kZero;
        }
        return outcome(EntryResult::Cleared);
    }
    QString t = text;
    if (auto refusal = count_Refusal(t))
        return *refusal;
    const int16_t n = halfEven(LeadNum(t));
    if (f == F::C_ConcKasyo) {
        r.C_ConcKasyo = n;
        // The rebar page's places are filled from the concrete count while they are 0; a number
        // already there is not overwritten.
        if (r.T_Kasyo == 0)
            r.T_Kasyo = n;
        concVolume_Put(r);
        // the formwork areas follow a formwork count that the count gives, as the sheet is saved
        if (r.C_KataKasyo == 0) {
            r.C_KataKasyo = n;
            formworkArea_Put(r);
        }
    } else {
        r.C_KataKasyo = n;
        formworkArea_Put(r);
    }
    return outcome(EntryResult::Stored, t);
}

// Lists the page columns whose text may differ after an entry, the entered one included, so the
// caller can redraw just those. Outcomes that leave the row alone give an empty list.
QList<int> ConcEntry_Cells(int col, EntryResult result, const SheetRow& r)
{
    if (result != EntryResult::Stored && result != EntryResult::Cleared)
        return {};
    const bool cleared = result == EntryResult::Cleared;
    switch (col) {
    case 1: return {1};
    // The volume in column 5 is listed when it was recalculated, which needs a count, or when it
    // was cleared.
    case 2: return cleared || r.C_ConcKasyo > 0 ? QList<int>{2, 3, 5} : QList<int>{2, 3};
    // The count reaches the formwork columns 8 to 11, because it can fill in or clear the formwork
    // count.
    case 4: return {4, 5, 8, 9, 10, 11};
    case 6: return cleared || r.C_KataKasyo > 0 ? QList<int>{6, 7, 9, 10, 11} : QList<int>{6, 7};
    case 8: return {8, 9, 10, 11};
    default: return {};
    }
}

// ---- rebar page ----

EntryOutcome RebarEntry_Apply(OpenSheet& sheet, int row, int col, const QString& text, const QString& shown,
                              bool slashTaken, bool restoring)
{
    if (row < 1 || row > kSheetMaxRows)
        return outcome(EntryResult::Ignored);
    SheetRow& r = sheet.row(row);
    // The anchorage count lives in the sheet beside the rows, so it is passed by reference next to
    // the row in each call of RebarRow_Compute.
    vb::Currency& anc = sheet.KikaiAnc(row);
    using F = SheetField;
    const std::optional<F> field = RebarPage_Field(col);
    if (field == F::T_Kei)
        return unchanged(text, shown) ? outcome(EntryResult::Unchanged, shown) : RebarDiameter_Apply(sheet, row, text);
    // The anchorage column has no row field and must be recognised by its number before the field
    // test below would turn it away.
    const bool anchorage = col == kRebarAnchorageColumn;
    if (!anchorage && field != F::T_MeiSyo && field != F::T_NagaSiki && field != F::T_TugiteSu && field != F::T_HonSiki &&
        field != F::T_Kasyo)
        return outcome(EntryResult::Ignored);
    if (unchanged(text, shown))
        return outcome(EntryResult::Unchanged, shown);
    if (field == F::T_MeiSyo) {
        r.T_MeiSyo = Str_FitWidth(kSheetNameWidth, text);
        return outcome(EntryResult::Stored, r.T_MeiSyo);
    }
    if (field == F::T_NagaSiki) {
        if (Entry_IsEmpty(text)) {
            r.T_NagaSiki.clear();
            r.T_TaniNaga = r.T_ZenNaga = kZero;
            return outcome(EntryResult::Cleared);
        }
        QString t = restoring ? text : rootMarks(Str_FitWidth(kSheetNameWidth, text));
        if (!restoring)
            if (auto refusal = barLength_Refusal(t, r.T_Kei))
                return *refusal;
        // the entry takes the formula's length also before the row has a diameter
        r.T_NagaSiki = t;
        // Set directly because RebarRow_Compute would keep a length that is not 0, and would skip
        // a row without a diameter.
        r.T_TaniNaga = barUnitLength(t, r.T_Kei);
        // Suggests the joints per bar while none are given: one per full 7.0 of length above
        // diameter 13, else one per full 6.0. A length of 13 gives 1 joint for D16 and 2 for D13.
        // A number other than 0 is kept.
        if (r.T_TugiteSu == 0)
            r.T_TugiteSu = float(std::trunc(r.T_TaniNaga.toDouble() / (r.T_Kei > 13 ? 7.0 : 6.0)));
        RebarRow_Compute(r, anc);
        // RebarRow_Compute leaves the totals alone when the length is 0; this call brings them
        // down to 0 as well.
        if (r.T_HonSu != kZero && r.T_Kasyo != 0)
            rebarTotals_Put(r);
        return outcome(EntryResult::Stored, t);
    }
    if (field == F::T_TugiteSu) {
        if (Entry_IsEmpty(text)) {
            // Without joints the total length is still right, so only the joint total is cleared.
            r.T_TugiteSu = 0;
            r.T_TugiteKasyo = kZero;
            return outcome(EntryResult::Cleared);
        }
        const QString t = Str_FitWidth(5, text);
        r.T_TugiteSu = float(LeadNum(t));
        RebarRow_Compute(r, anc);
        if (r.T_HonSu != kZero && r.T_Kasyo != 0)
            rebarTotals_Put(r);
        return outcome(EntryResult::Stored, t);
    }
    if (field == F::T_HonSiki) {
        if (Entry_IsEmpty(text)) {
            // Both totals depend on the bar count and go with it; the unit length and the joints
            // per bar stay.
            r.T_HonSiki.clear();
            r.T_HonSu = r.T_ZenNaga = r.T_TugiteKasyo = kZero;
            return outcome(EntryResult::Cleared);
        }
        QString t = restoring ? text : rootMarks(Str_FitWidth(kSheetNameWidth, text));
        if (!restoring)
            if (auto refusal = barCount_Refusal(t, slashTaken))
                return *refusal;
        r.T_HonSiki = t;
        RebarRow_Compute(r, anc);
        // Done even when the formula gives 0 bars, so that totals of the former count do not
        // remain.
        if (r.T_Kasyo != 0)
            rebarTotals_Put(r);
        return outcome(EntryResult::Stored, t);
    }
    if (field == F::T_Kasyo) {
        if (Entry_IsEmpty(text)) {
            r.T_Kasyo = 0;
            r.T_ZenNaga = r.T_TugiteKasyo = kZero;
            return outcome(EntryResult::Cleared);
        }
        QString t = text;
        if (auto refusal = count_Refusal(t))
            return *refusal;
        r.T_Kasyo = halfEven(LeadNum(t));
        RebarRow_Compute(r, anc);
        // Unconditional, because a count that rounds to 0 must bring the totals to 0, which
        // RebarRow_Compute alone would not do.
        rebarTotals_Put(r);
        return outcome(EntryResult::Stored, t);
    }
    // the anchorage count
    if (Entry_IsEmpty(text)) {
        // The next RebarRow_Compute on this row derives the count from the "P" marks again, since
        // 0 means not given.
        anc = kZero;
        return outcome(EntryResult::Cleared);
    }
    QString t = Str_FitWidth(5, text);
    int16_t refused = 0;
    Formula_KeyFilter_Num(t, refused);
    if (refused) {
        EntryOutcome o = outcome(EntryResult::Refused);
        o.message = kAnchorageRefusedText;
        return o;
    }
    anc = cur(LeadNum(t));
    return outcome(EntryResult::Stored, t);
}

EntryOutcome RebarDiameter_Apply(OpenSheet& sheet, int row, const QString& text)
{
    if (row < 1 || row > kSheetMaxRows)
        return outcome(EntryResult::Ignored);
    SheetRow& r = sheet.row(row);
    // Without a diameter the bar data cannot stand: formulas, counts, joints and totals are
    // emptied. The name and the anchorage count are kept.
    if (text.trimmed().isEmpty()) {
        r.T_Kei = 0;
        r.T_NagaSiki.clear();
        r.T_TaniNaga = kZero;
        r.T_TugiteSu = 0;
        r.T_HonSiki.clear();
        r.T_HonSu = kZero;
        r.T_Kasyo = 0;
        r.T_ZenNaga = r.T_TugiteKasyo = kZero;
        return outcome(EntryResult::Cleared);
    }
    QString t = NumberText_Narrow(text).trimmed();
    // Accepts "D13", "d13", their full-width forms and plain "13". Only the two characters after
    // the letter are read, so further text is dropped.
    if (t.startsWith(QLatin1Char('D')) || t.startsWith(QLatin1Char('d')) || t.startsWith(QChar(0xFF24)) ||
        t.startsWith(QChar(0xFF44)))   // "Ｄ", "ｄ"
        t = t.mid(1);
    t = t.left(2);
    bool ok = false;
    const int d = t.toInt(&ok);
    // The size test turns away a single digit, and the table lets through only the listed bar
    // sizes; 12 is refused, for example.
    if (!ok || t.size() != 2 || !isDiameter(d)) {
        EntryOutcome o = outcome(EntryResult::Refused);
        o.message = kDiameterRefusedText;
        return o;
    }
    // The new diameter is in place before the length formula is tried with it, so the old one is
    // kept to put back if the formula fails. The row is then as it was before the entry.
    const int16_t old = r.T_Kei;
    r.T_Kei = int16_t(d);
    if (!r.T_NagaSiki.isEmpty()) {
        QString f;
        Formula_dToDia2(r.T_Kei, r.T_NagaSiki, f);
        const QString v = Formula_Eval(f);
        if (v.isEmpty() || v == kFormulaError) {
            r.T_Kei = old;
            EntryOutcome o = outcome(EntryResult::Refused);
            o.emptyBox = true;
            return o;
        }
        // Zero makes RebarRow_Compute evaluate the length for the new diameter; otherwise it would
        // keep the length of the old one.
        r.T_TaniNaga = kZero;
    }
    RebarRow_Compute(r, sheet.KikaiAnc(row));
    return outcome(EntryResult::Stored, QStringLiteral("D%1").arg(d));
}

// ---- sub-base page ----

bool SubBaseThickness_FromEntry(double typed, float& thickness)
{
    // Values above 9 are divided by 1000 and values below 1 are taken as they are, so 50 and 0.05
    // both store 0.05. Numbers from 1 to 9 and negative ones are refused; 0 is accepted and
    // removes the layer's area and volume on the next computation.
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
    const std::optional<SheetField> field = SubBasePage_Field(col);
    if (!field)
        return outcome(EntryResult::Ignored);
    const SheetField f = *field;
    const SubBaseLayer* layer = SubBaseLayer_Of(f);
    // Of a layer's three fields only the thickness takes an entry; area and volume follow from it
    // in SubBaseRow_Compute.
    const bool thickness = layer && layer->thickness == f;
    const bool damp = SubBase_IsDamp(f);
    if (f != SheetField::StGr_MeiSyo && f != SheetField::StGr_Siki && f != SheetField::StGr_Kasyo && !thickness && !damp)
        return outcome(EntryResult::Ignored);
    if (unchanged(text, shown))
        return outcome(EntryResult::Unchanged, shown);
    if (f == SheetField::StGr_MeiSyo) {
        r.StGr_MeiSyo = Str_FitWidth(kSheetNameWidth, text);
        return outcome(EntryResult::Stored, r.StGr_MeiSyo);
    }
    // Shared by clearing the formula and clearing the count. Clearing the count keeps the formula
    // and its unit area, whereas the layers and damp fields are emptied in both cases.
    auto clearFromCount = [&] {
        r.StGr_Kasyo = 0;
        r.StGr_MensekiKei = kZero;
        r.clearSubBase();
    };
    if (f == SheetField::StGr_Siki) {
        if (Entry_IsEmpty(text)) {
            r.StGr_Siki.clear();
            r.StGr_Menseki = 0;
            clearFromCount();
            return outcome(EntryResult::Cleared);
        }
        QString t = Str_FitWidth(kSheetNameWidth, rootMarks(text));
        if (auto refusal = areaFormula_Refusal(t))
            return *refusal;
        r.StGr_Siki = t;
        SubBaseRow_Compute(r);
        return outcome(EntryResult::Stored, t);
    }
    if (f == SheetField::StGr_Kasyo) {
        if (Entry_IsEmpty(text)) {
            clearFromCount();
            return outcome(EntryResult::Cleared);
        }
        QString t = text;
        if (auto refusal = count_Refusal(t))
            return *refusal;
        // A count with decimals is cut here, so 2.9 gives 2, while the counts of the other two
        // pages are rounded.
        r.StGr_Kasyo = int16_t(std::trunc(LeadNum(t)));
        SubBaseRow_Compute(r);
        return outcome(EntryResult::Stored, t);
    }
    const double n = LeadNum(text);
    if (damp) {
        // Only the sign of the number matters. A positive one is stored as the mark 1, which
        // SubBaseRow_Compute at once replaces by the total area when the row has a unit area and a
        // count; otherwise the 1 waits for them.
        r.subBase(f) = float(n > 0 ? 1 : (n < 0 ? -1 : 0));
        SubBaseRow_Compute(r);
        return outcome(EntryResult::Stored, text);
    }
    float th = 0;
    // The thickness is converted into a local first, so a refused number leaves the stored one in
    // place.
    if (!SubBaseThickness_FromEntry(n, th)) {
        EntryOutcome o = outcome(EntryResult::Refused);
        o.message = kThicknessRefusedText;
        return o;
    }
    r.subBase(f) = th;
    SubBaseRow_Compute(r);
    // The outcome returns the text as typed, whereas the row holds the converted thickness.
    return outcome(EntryResult::Stored, text);
}

} // namespace qrt95
