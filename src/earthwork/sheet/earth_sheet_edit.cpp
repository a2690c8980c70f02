/*
 * Turns sheet rows into the cell texts a grid shows, and cell entries back into row values,
 * without touching a window. A cell entry cleans its text, stores it, works the row's volume out
 * again and, for the earthwork sheet, sums the totals. The row texts are built partly from display
 * strings kept in the row, so `EarthSheet_FillValues` has to run over a sheet before its rows are
 * shown or its volumes moved. Whether a volume counts as overall or pit hangs on "総" in the row's
 * name, which is why the moves edit the name as well.
 */
#include "earthwork/sheet/earth_sheet_edit.h"

#include "earthwork/model/earth_entry.h"
#include "earthwork/model/earth_sheet_fill.h"
#include "earthwork/model/earth_sheet_members.h"
#include "shared/model/formula/rounding.h"

#include <cmath>

namespace qrt95 {

namespace {

const QString kOverall = QStringLiteral("総");

float num(const QString& t) { return float(Earth_LeadNumber(t)); }
// Rounds by way of the two-decimal text, so the stored number is the one the cell shows.
float round2(float v) { return num(Fmt2dec(v)); }
QString f2(float v) { return Fmt2dec(v); }
QString f2OrEmpty(float v) { return v != 0 ? Fmt2dec(v) : QString(); }
QString textIfValue(const QString& t) { return num(t) != 0 ? t : QString(); }
bool overallRow(const EarthSheetRow& r) { return r.D_Meis.contains(kOverall); }

QString cut(const QString& text, int limit)
{
    // Refused characters go out before the width cut, so they take up none of the limit.
    QString t;
    for (QChar c : text)
        if (!SheetEntry_Refused(c))
            t += c;
    Str_WidthCut(t, limit);
    return t;
}

// A count typed into the sheet: its leading number to the nearest whole (halves to the even
// one), within the 16 bits a count is kept in.
bool countOf(const QString& text, int16_t& count, QString& refusal)
{
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested on the
    // double, before the cast, because an out-of-range conversion to 16 bits would not keep the
    // value.
    const double v = std::nearbyint(Earth_LeadNumber(text));
    if (v < -32768 || v > 32767) {
        refusal = QStringLiteral("ヵ所は -32768 から 32767 までの数で入力して下さい。");
        return false;
    }
    count = int16_t(v);
    return true;
}

// The volume of a row from its places and value, in the column its name says.
void volumeRule(EarthSheetRow& r)
{
    // 3 places of 2.5 give 7.5. A name with "総" puts it in So_ANS and zeroes Tb_ANS, other names
    // the reverse, so the row's volume is never held in both columns.
    const float p = r.Kasyo != 0 ? round2(float(r.Kasyo) * r.Tb_key) : 0.0f;
    r.So_ANS = overallRow(r) ? p : 0;
    r.Tb_ANS = overallRow(r) ? 0 : p;
    r.So_ANS_Text = f2OrEmpty(r.So_ANS);
    r.Tb_ANS_Text = f2OrEmpty(r.Tb_ANS);
}

void soilVolume(EarthSheetRow& r)
{
    // Multiplied as doubles and rounded through the text, so that the number and its display text
    // agree.
    r.H_ANS = r.H_Kso != 0 ? num(Fmt2dec(double(r.H_Kso) * double(r.H_key))) : 0.0f;
    r.H_ANS_Text = f2OrEmpty(r.H_ANS);
}

bool inRoom(int row, int room) { return row >= 1 && row <= room; }

// The two excavation totals summed again; the surplus total as it stands.
void excavationTotals(EarthSheet& s)
{
    // `EarthSheet_SumTotals` works out the surplus total too, so the old one is set aside and put
    // back.
    const float soil = s.H_GK;
    EarthSheet_SumTotals(s);
    s.H_GK = soil;
}

} // namespace

QString Sheet_PlainNumber(float v)
{
    // From 1e7 on, the 'g' format with 7 digits would switch to an exponent: 1234567 stays as it
    // is, but 10000000 would read 1e+07.
    if (std::fabs(v) >= 1e7f)
        return Fmt2dec(v);
    return QString::number(double(v), 'g', 7);
}

bool SheetEntry_Refused(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char(':') || c == QLatin1Char(';') ||
           c == QLatin1Char(',');
}

void EarthSheet_FillValues(EarthSheet& s)
{
    for (int i = 1; i <= kEarthSheetRows; ++i) {
        EarthSheetRow& r = s.row(i);
        // Rounded before the volume is taken from it: 1.234 becomes 1.23, and 3 places give 3.69.
        r.Tb_key = round2(r.Tb_key);
        if (overallRow(r)) {
            r.So_ANS = float(r.Kasyo) * r.Tb_key;
            r.So_ANS_Text = f2(r.So_ANS);
            // one row, one volume: a row renamed to an overall row keeps no pit volume beside it
            r.Tb_ANS = 0;
            r.Tb_ANS_Text.clear();
        } else {
            // a row renamed out of the overall ones keeps the overall volume it holds
            if (r.So_ANS != 0)
                r.So_ANS_Text = f2(r.So_ANS);
            r.Tb_ANS_Text = f2(r.Tb_ANS);
        }
        r.H_key_Text = f2(r.H_key);
    }
    EarthSheet_SumTotals(s);
}

QStringList EarthSheet_RowTexts(const EarthSheetRow& r)
{
    QStringList t;
    for (int c = 0; c < kEsCols; ++c)
        t << QString();
    t[kEsName] = r.D_Meis;
    t[kEsFormula] = r.N_Siki;
    // A count alone is not shown: the pit side needs a value, a formula or a name beside it. The
    // soil count below follows a like rule with its own fields.
    const bool pitSide = r.Tb_key != 0 || !r.N_Siki.isEmpty() || !r.D_Meis.isEmpty();
    if (r.Tb_key != 0)
        t[kEsValue] = Sheet_PlainNumber(r.Tb_key);
    if (r.Kasyo != 0 && pitSide)
        t[kEsCount] = QString::number(r.Kasyo);
    // The volumes come from the kept texts, not from the numbers, so whoever changes a volume must
    // renew its text too. A text of 0.00 shows as an empty cell.
    t[kEsOverall] = textIfValue(r.So_ANS_Text);
    t[kEsPit] = textIfValue(r.Tb_ANS_Text);
    t[kEsSoilName] = r.H_Meis;
    t[kEsSoilFormula] = r.H_Siki;
    t[kEsSoilValue] = textIfValue(r.H_key_Text);
    if (r.H_Kso != 0 && (r.H_ANS != 0 || !r.H_Siki.isEmpty() || !r.H_Meis.isEmpty()))
        t[kEsSoilCount] = QString::number(r.H_Kso);
    if (r.H_ANS != 0)
        t[kEsSoilVolume] = r.H_ANS_Text;
    return t;
}

QStringList EarthSheet_TotalsTexts(const EarthSheet& s)
{
    QStringList t;
    for (int c = 0; c < kEsCols; ++c)
        t << QString();
    t[0] = QStringLiteral("計");
    t[kEsOverall] = f2OrEmpty(s.SO_GK);
    t[kEsPit] = f2OrEmpty(s.NG_GK);
    t[kEsSoilVolume] = f2OrEmpty(s.H_GK);
    return t;
}

void FillSheet_FillValues(FillSheet& s)
{
    for (int i = 1; i <= kFillSheetRows; ++i)
        s.row(i).MDm3_ANS = round2(s.row(i).MDm3_ANS);
}

QStringList FillSheet_RowTexts(const FillSheetRow& r)
{
    QStringList t;
    for (int c = 0; c < kFsCols; ++c)
        t << QString();
    t[kFsName] = r.MD_Meisyou;
    t[kFsFormula] = r.MDm2_Siki;
    if (r.MDm2_ANS != 0)
        t[kFsArea] = Sheet_PlainNumber(r.MDm2_ANS);
    t[kFsThickness] = f2OrEmpty(r.MD_AT);
    t[kFsVolume] = f2OrEmpty(r.MDm3_ANS);
    return t;
}

QStringList FillSheet_TotalsTexts(const FillSheet& s)
{
    // The fill sheet's sums are taken from its rows at this call, so an entry has no stored totals
    // to renew.
    const FillTotals sum = FillSheet_Totals(s);
    QStringList t;
    for (int c = 0; c < kFsCols; ++c)
        t << QString();
    t[0] = QStringLiteral("計");
    t[kFsArea] = f2OrEmpty(sum.area);
    t[kFsVolume] = f2OrEmpty(sum.volume);
    return t;
}

bool EarthSheet_MoveToOverall(EarthSheet& s, int row)
{
    if (!inRoom(row, kEarthSheetRows))
        return false;
    EarthSheetRow& r = s.row(row);
    // The test reads the display text, so the texts must have been filled before a move can
    // succeed.
    if (num(r.Tb_ANS_Text) == 0)
        return false;
    r.So_ANS_Text = r.Tb_ANS_Text;
    r.So_ANS = r.Tb_ANS;
    r.Tb_ANS_Text.clear();
    r.Tb_ANS = 0;
    // Without "総" in the name the next `volumeRule` would put the volume back in the pit column.
    if (!overallRow(r))
        r.D_Meis += kOverall;
    excavationTotals(s);
    return true;
}

bool EarthSheet_MoveToPit(EarthSheet& s, int row)
{
    if (!inRoom(row, kEarthSheetRows))
        return false;
    EarthSheetRow& r = s.row(row);
    if (num(r.So_ANS_Text) == 0)
        return false;
    r.Tb_ANS_Text = r.So_ANS_Text;
    r.Tb_ANS = r.So_ANS;
    r.So_ANS_Text.clear();
    r.So_ANS = 0;
    // The name has to lose the mark, since a later recalculation picks the column by it.
    if (const qsizetype at = r.D_Meis.indexOf(kOverall); at >= 0)
        r.D_Meis.remove(at, 1);
    excavationTotals(s);
    return true;
}

int EarthSheet_EntryLimit(int col)
{
    switch (col) {
    case kEsName:
    case kEsSoilName:
        return 20;
    case kEsFormula:
    case kEsSoilFormula:
        return 32;
    case kEsCount:
    case kEsSoilCount:
        return 10;
    default:
        return 0;
    }
}

int FillSheet_EntryLimit(int col)
{
    switch (col) {
    case kFsName:
        return 20;
    case kFsFormula:
        return 32;
    case kFsThickness:
        return 10;
    default:
        return 0;
    }
}

SheetEntry EarthSheet_CellEntry(EarthSheet& s, int row, int col, const QString& text)
{
    SheetEntry e;
    const int limit = EarthSheet_EntryLimit(col);
    if (!inRoom(row, kEarthSheetRows) || limit == 0)
        return e;
    EarthSheetRow& r = s.row(row);
    switch (col) {
    case kEsName:
        r.D_Meis = cut(text, limit);
        break;
    case kEsSoilName:
        r.H_Meis = cut(text, limit);
        break;
    case kEsFormula: {
        r.N_Siki = cut(text, limit);
        // A formula that cannot be worked out keeps its text but counts as 0, which empties the
        // volume cells.
        float v = 0;
        r.Tb_key = Earth_FormulaValue(r.N_Siki, v) ? v : 0.0f;
        volumeRule(r);
        break;
    }
    case kEsCount: {
        int16_t n = 0;
        // A refusal leaves before anything in the row is changed.
        if (!countOf(text, n, e.refusal))
            return e;
        r.Kasyo = n;
        // The first pit count also serves as the soil count while that is 0: typing 4 sets both to
        // 4, and a later 6 changes the pit count alone.
        if (r.H_Kso == 0 && n > 0) {
            r.H_Kso = n;
            soilVolume(r);
        }
        volumeRule(r);
        break;
    }
    case kEsSoilFormula: {
        r.H_Siki = cut(text, limit);
        float v = 0;
        r.H_key = Earth_FormulaValue(r.H_Siki, v) ? v : 0.0f;
        // `EarthSheet_RowTexts` shows this text, not H_key, so it is renewed with the value.
        r.H_key_Text = f2(r.H_key);
        soilVolume(r);
        break;
    }
    case kEsSoilCount: {
        int16_t n = 0;
        if (!countOf(text, n, e.refusal))
            return e;
        r.H_Kso = n;
        soilVolume(r);
        break;
    }
    default:
        return e;
    }
    // Unlike a move, an entry sums all three totals, the surplus one included.
    EarthSheet_SumTotals(s);
    e.stored = true;
    return e;
}

SheetEntry FillSheet_CellEntry(FillSheet& s, int row, int col, const QString& text)
{
    SheetEntry e;
    const int limit = FillSheet_EntryLimit(col);
    if (!inRoom(row, kFillSheetRows) || limit == 0)
        return e;
    FillSheetRow& r = s.row(row);
    switch (col) {
    case kFsName:
        r.MD_Meisyou = cut(text, limit);
        break;
    case kFsFormula: {
        r.MDm2_Siki = cut(text, limit);
        float v = 0;
        r.MDm2_ANS = Earth_FormulaValue(r.MDm2_Siki, v) ? v : 0.0f;
        break;
    }
    case kFsThickness: {
        // An empty result means the thickness was refused, with the reason already in e.refusal;
        // the row still holds its old thickness.
        const std::optional<float> t = FillSheet_Thickness(text, &e.refusal);
        if (!t)
            return e;
        r.MD_AT = *t;
        break;
    }
    default:
        return e;
    }
    // Area 12.5 with thickness 0.2 gives 2.5. A name entry passes here too and gets its volume
    // from the unchanged area and thickness.
    r.MDm3_ANS = round2(r.MDm2_ANS * r.MD_AT);
    e.stored = true;
    return e;
}

} // namespace qrt95
