/*
 * Computes what the sheet printers need before drawing: page ranges, titles and labels, aligned
 * figures, totals and packed rows. Rows are reached through SheetRows_At, whose null result the
 * sums skip and the packing takes as the end of the sheet. The functions change none of the rows
 * passed in; floor names come from the job settings and kind names from BuiKind_Name.
 */
#include "shared/model/sheets/sheet_print_pages.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/sheets/sheet_scan_rows.h"

#include <QVector>

namespace qrt95 {

namespace {

QString twoDigits(int n)
{
    // Pads 7 to "07" and cuts 123 to "23", so the result stays two characters wide.
    return vb::Right(vb::Format(n, QStringLiteral("00")), 2);
}

// The floor's name, "" for an index outside the floor table.
QString floorName(int floor)
{
    const auto& names = jobSettings().KaiName;
    return names.inRange(floor) ? names(floor) : QString();
}

} // namespace

// A last row of 85 gives 85 / 40 + 1 = 3 pages; a last row of 0 or less still gives one.
int SheetPage_Count(int lastRow)
{
    return (lastRow > 0 ? lastRow / kSheetPageRows : 0) + 1;
}

// Pages count from 1: page 3 runs from row 81 to row 120.
int SheetPage_First(int page)
{
    return kSheetPageRows * (page - 1) + 1;
}

int SheetPage_Last(int page)
{
    return kSheetPageRows * page;
}

bool SheetPage_HasSheetTotals(int page, int lastRow)
{
    return SheetPage_Last(page) >= lastRow;
}

QString SheetPage_Title(int kind, int floor, const QString& ending, bool floorAbove)
{
    const QString nn = twoDigits(floor);
    const QString k = BuiKind_Name(kind);
    const QString name = floorName(floor);
    // This test comes first, so a floor without a name gets the short title even when floorAbove
    // is set.
    if (name.isEmpty())
        return QStringLiteral(" ") + nn + QStringLiteral("層") + QStringLiteral("【") + k + ending;
    // Beam sheet 03 with floor 4 named "4" becomes " 03層【 4階床梁" and the ending.
    if (floorAbove && (k == QStringLiteral("梁") || k == QStringLiteral("ｽﾗﾌﾞ")))
        return QStringLiteral(" ") + nn + QStringLiteral("層【 ") + floorName(floor + 1) + QStringLiteral("階床") + k
            + ending;
    return QStringLiteral(" ") + nn + QStringLiteral("層( ") + name + QStringLiteral("階 )【") + k + ending;
}

QString SheetPage_Label(const QString& prefix, int kind, int floor, int page)
{
    // Kinds count from 0, so 6 gives G. Outside 0 to 25 the letter is left out and the rest of the
    // label remains.
    const QString letter = kind >= 0 && kind < 26 ? QString(QChar(char16_t(u'A' + kind))) : QString();
    return prefix + letter + QLatin1Char('(') + BuiKind_Name(kind) + QLatin1Char(')') + twoDigits(floor)
        + QLatin1Char('-') + twoDigits(page);
}

QString SheetBanner_Text(const QDateTime& at)
{
    return QStringLiteral("zize｢Frameqs｣ ") + at.toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char(' ')
        + at.toString(QStringLiteral("HH:mm:ss"));
}

QString Str_RightIn(const QString& text, int k)
{
    // The k blanks in front make the text long enough for the cut: "12.5" in 6 becomes "  12.5",
    // while "1234567" in 4 becomes "4567".
    return (QString(k, QLatin1Char(' ')) + text).right(k);
}

QString Figure_RightIn(const QString& formatted, int k)
{
    QString s = formatted;
    // A zero goes only if a digit follows, so the one before the decimal point stays: "05.250" in
    // 5 becomes "5.250", and "00.500" in 4 stops at "0.500", one character too long.
    while (s.size() > k && s.size() > 1
           && (s[0] == QLatin1Char(' ') || (s[0] == QLatin1Char('0') && s[1].isDigit())))
        s.remove(0, 1);
    return s.size() >= k ? s : Str_RightIn(s, k);
}


// ---- concrete and formwork sheet ----

ConcFormTotals ConcForm_Sum(const vb::Array1<SheetRow>& rows, int first, int last)
{
    ConcFormTotals t;
    for (int i = first; i <= last; ++i) {
        const SheetRow* r = SheetRows_At(rows, i);
        if (!r)
            continue;
        t.conc += r->C_ConcVol;
        t.plane += r->C_HeimenKata;
        t.curved += r->C_KyokumenKata;
        t.deck += r->C_DeckKata;
    }
    return t;
}

bool ConcFormRow_IsBlank(const SheetRow& r)
{
    return r.C_ConcSiki.isEmpty() && r.C_KataSiki.isEmpty() && r.C_ConcTi.raw() == 0 && r.C_ConcVol.raw() == 0 && r.C_KataTi.raw() == 0
        && r.C_HeimenKata.raw() == 0 && r.C_KyokumenKata.raw() == 0 && r.C_DeckKata.raw() == 0;
}

// ---- sub-base sheet ----

SheetField SubBaseSet_FirstField(SubBaseSet set)
{
    return set == SubBaseSet::Footing ? SheetField::KisoSuteAtu : SheetField::DomaSuteAtu;
}

QString SubBaseSet_Word(SubBaseSet set)
{
    return set == SubBaseSet::Footing ? QStringLiteral("基礎") : QStringLiteral("土間");
}

bool SubBaseSet_Present(const vb::Array1<SheetRow>& rows, int page, SubBaseSet set)
{
    for (int i = SheetPage_First(page); i <= SheetPage_Last(page); ++i) {
        const SheetRow* r = SheetRows_At(rows, i);
        if (!r)
            continue;
        // Only values above 0 count here, whereas GravelRow_IsBlank keeps a row for any value
        // other than 0.
        for (int k = 0; k < kSubBaseSetFields; ++k)
            if (r->subBase(SubBaseSet_Field(set, k)) > 0)
                return true;
    }
    return false;
}

std::array<float, 9> SubBase_Sum(const vb::Array1<SheetRow>& rows, int first, int last, SubBaseSet set)
{
    std::array<float, 9> sums{};
    for (int i = first; i <= last; ++i) {
        const SheetRow* r = SheetRows_At(rows, i);
        if (!r)
            continue;
        // For the slab set, c = 1 picks kBlindVol, the field 2 after DomaSuteAtu. The sums are
        // floats, so a different order of addition could change their last digits.
        for (size_t c = 0; c < kSubBaseSummed.size(); ++c)
            sums[c] += r->subBase(SubBaseSet_Field(set, kSubBaseSummed[c]));
    }
    return sums;
}

bool GravelRow_IsBlank(const SheetRow& r)
{
    if (!r.StGr_Siki.isEmpty() || r.StGr_Menseki != 0 || r.StGr_Kasyo != 0)
        return false;
    for (float v : r.subBaseValues())
        if (v != 0)
            return false;
    return true;
}

// ---- packing ----

vb::Array1<SheetRow> SheetRows_Pack(const vb::Array1<SheetRow>& rows, int rowCount, bool (*isBlank)(const SheetRow&))
{
    QVector<int> kept;
    // Collects positions first because the new array needs its size up front. With row 2 of 3
    // blank, kept holds 1 and 3.
    for (int i = 1; i <= rowCount; ++i) {
        const SheetRow* r = SheetRows_At(rows, i);
        if (!r)
            break;
        if (!isBlank(*r))
            kept.append(i);
    }
    vb::Array1<SheetRow> packed(int(kept.size()));
    for (int k = 1; k <= int(kept.size()); ++k) {
        packed(k) = rows(kept[k - 1]);
        // Set after the copy, which would otherwise overwrite it: sheet row 3 becomes packed row 2
        // but keeps RowNo 3. The list kept counts from 0 and the arrays from 1, hence k - 1.
        packed(k).RowNo = int16_t(kept[k - 1]);
    }
    return packed;
}

} // namespace qrt95
