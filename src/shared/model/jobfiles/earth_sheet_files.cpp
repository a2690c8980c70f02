/*
 * Moves two calculation sheets between memory and comma-separated job files. A table of member
 * pointers gives each row layout its order of values, so changing a table changes the file format.
 * A reading stops at the first value it cannot take and reports that in the status it returns; a
 * writing to a path first asks the matching Unwritable function, then prints the rows up to the
 * count. End-row search, totals and row commands work in memory. Totals go by the display texts,
 * not the volumes, so the texts must be set before summing.
 */
#include "shared/model/jobfiles/earth_sheet_files.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/earth_reading.h"
#include "shared/model/jobfiles/field_table.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

namespace qrt95 {

namespace {

template <class R> using RowField = RecordField<R, QString, int16_t, float>;

// File order of a row, current layout.
const std::array<RowField<EarthSheetRow>, 11> kEarthRowFields{
    &EarthSheetRow::D_Meis, &EarthSheetRow::N_Siki, &EarthSheetRow::Tb_key, &EarthSheetRow::Kasyo,
    &EarthSheetRow::So_ANS, &EarthSheetRow::Tb_ANS, &EarthSheetRow::H_Meis, &EarthSheetRow::H_Siki,
    &EarthSheetRow::H_key,  &EarthSheetRow::H_Kso,  &EarthSheetRow::H_ANS};
// The earlier layout: seven values, the surplus volume as a text.
const std::array<RowField<EarthSheetRow>, 7> kEarlierRowFields{
    &EarthSheetRow::D_Meis, &EarthSheetRow::N_Siki, &EarthSheetRow::So_ANS,     &EarthSheetRow::Tb_ANS,
    &EarthSheetRow::H_Meis, &EarthSheetRow::H_Siki, &EarthSheetRow::H_ANS_Text};
const std::array<RowField<FillSheetRow>, 5> kFillRowFields{&FillSheetRow::MD_Meisyou, &FillSheetRow::MDm2_Siki,
                                                           &FillSheetRow::MDm2_ANS, &FillSheetRow::MD_AT,
                                                           &FillSheetRow::MDm3_ANS};

// The first value of a file picks the layout: this text means the current one, any other is taken
// as the first total of the earlier one.
const QString kTag = QStringLiteral("141121");

template <class R, size_t N> bool readRow(JobFileReader& in, R& r, const std::array<RowField<R>, N>& fields)
{
    return Fields_Read(r, fields, [&](auto& v) { return in.get(v); });
}

// Fields_Line has already put the values in their written form, quotes included, so the line goes
// out through print.
template <class R, size_t N> void writeRow(vb::OutputFile& out, const R& r, const std::array<RowField<R>, N>& fields)
{
    out.print(Fields_Line(r, fields));
}

// What the writer cannot give back: a text a quoted field does not keep, a number that is no
// finite single (the writer would put 0 in its place).
enum class RowFault { None, Text, Number };
template <class R, size_t N> RowFault rowFault(const R& r, const std::array<RowField<R>, N>& fields)
{
    for (const RowField<R>& f : fields) {
        if (const auto* m = std::get_if<QString R::*>(&f); m && !vb::Field_ReadsBack(r.*(*m)))
            return RowFault::Text;
        if (const auto* m = std::get_if<float R::*>(&f); m && !std::isfinite(r.*(*m)))
            return RowFault::Number;
    }
    return RowFault::None;
}

QString twoDec(float v) { return Fmt2dec(v); }

// The leading number of a sheet's own text (SheetText_Lead) in single precision: infinite beyond
// what a Single holds, so that the row reads as one the sheet cannot write back.
float leadingNumber(const QString& s) { return float(SheetText_Lead(s)); }

// The same as a total takes it: 0 where it is not finite, so that no total becomes infinite.
float totalTerm(const QString& s)
{
    const float v = leadingNumber(s);
    return std::isfinite(v) ? v : 0.0f;
}

} // namespace

QString DoKJKsanSyoFileName() { return JobFileName(QStringLiteral("DoKJKsanSyo")); }
QString MoridoKsanSyoFileName() { return JobFileName(QStringLiteral("MoridoKsanSyo")); }

namespace {
bool noTexts(const EarthSheetRow& r)
{
    return r.D_Meis.isEmpty() && r.N_Siki.isEmpty() && r.H_Meis.isEmpty() && r.H_Siki.isEmpty();
}
} // namespace

bool EarthSheetRow::blank() const
{
    // H_ANS_Text is tested as a text: "0.00" there makes the row not blank, while used() reads it
    // as the value 0 and does not count it.
    return noTexts(*this) && H_ANS_Text.isEmpty() && So_ANS == 0 && Tb_ANS == 0;
}

bool EarthSheetRow::used() const
{
    return !noTexts(*this) || leadingNumber(So_ANS_Text) != 0 || leadingNumber(Tb_ANS_Text) != 0 ||
           leadingNumber(H_ANS_Text) != 0;
}

bool FillSheetRow::empty() const
{
    return MD_Meisyou.isEmpty() && MDm2_Siki.isEmpty() && MDm2_ANS == 0 && MD_AT == 0 && MDm3_ANS == 0;
}

void EarthSheetRow_SetReadTexts(EarthSheetRow& r)
{
    // EarthSheet_SumTotals takes its terms from the texts, so the row adds nothing to SO_GK until
    // a caller fills this one.
    r.So_ANS_Text.clear();
    r.Tb_ANS_Text = twoDec(r.Tb_ANS);
    r.H_key_Text = twoDec(r.H_key);
    r.H_ANS_Text = twoDec(r.H_ANS);
}

EarthSheetRead DokojiKsansyo_ReadPath(const QString& winPath)
{
    EarthSheetRead r;
    EarthReading f(winPath, DoKJKsanSyoFileName(), r.status);
    if (!f.status.found)
        return r;
    EarthSheet& s = r.sheet;
    QString first;
    if (!f.in.get(first)) {
        f.status.problem(QStringLiteral("はじめの値が読めません。"));
        return r;
    }
    int16_t n = 0;
    if (first == kTag) {
        if (!f.in.get(s.SO_GK) || !f.in.get(s.NG_GK) || !f.in.get(s.H_GK) || !f.in.get(n)) {
            f.status.problem(QStringLiteral("合計と行数が読めません。"));
            // A file cut after the first total would leave SO_GK set beside a count of 0, so the
            // whole sheet goes back to blank.
            s = EarthSheet{};
            return r;
        }
        s.GNB = f.rows(n, kEarthSheetRows, [&](int i) {
            EarthSheetRow& row = s.row(i);
            const bool whole = readRow(f.in, row, kEarthRowFields);
            // Done for a row cut short as well, so that its texts match the values that were kept.
            EarthSheetRow_SetReadTexts(row);
            return whole;
        }, [&](int i) { s.row(i) = {}; });
        return r;
    }
    // The earlier layout: three totals (not taken over) and the count.
    r.earlierLayout = true;
    // The first of the three totals was already taken as `first`, so two more are read past before
    // the count.
    float total = 0;
    if (!f.in.get(total) || !f.in.get(total) || !f.in.get(n)) {
        f.status.problem(QStringLiteral("合計と行数が読めません。"));
        return r;
    }
    s.GNB = f.rows(n, kEarthSheetRows, [&](int i) {
        EarthSheetRow& row = s.row(i);
        const bool whole = readRow(f.in, row, kEarlierRowFields);
        if (row.D_Meis.endsWith(QLatin1Char('"')))
            row.D_Meis.chop(1);
        // Tb_key takes the volume that is not 0, and Tb_ANS wins when both are set: 12.5 and 0
        // give 12.5, 12.5 and 8 give 8. This must be settled before both volumes are overwritten
        // below.
        if (row.So_ANS != 0)
            row.Tb_key = row.So_ANS;
        if (row.Tb_ANS != 0)
            row.Tb_key = row.Tb_ANS;
        row.Kasyo = 1;
        // The item text, not the column the volume came from, decides the side. A volume of 12.5
        // read as Tb_ANS moves to So_ANS when the item contains 総.
        if (row.D_Meis.contains(QStringLiteral("総"))) {
            row.So_ANS = row.Tb_key;
            row.Tb_ANS = 0;
        } else {
            row.So_ANS = 0;
            row.Tb_ANS = row.Tb_key;
        }
        // The volume must be taken from the text before EarthSheetRow_SetReadTexts replaces that
        // text with the two-decimal form of H_ANS.
        row.H_key = leadingNumber(row.H_ANS_Text);
        row.H_Kso = 1;
        row.H_ANS = row.H_key;
        EarthSheetRow_SetReadTexts(row);
        return whole;
    }, [&](int i) { s.row(i) = {}; });
    return r;
}

EarthSheetRead DokojiKsansyo_INP() { return DokojiKsansyo_ReadPath(JobFilePath(DoKJKsanSyoFileName())); }

FillSheetRead MoridoKsansyo_ReadPath(const QString& winPath)
{
    FillSheetRead r;
    EarthReading f(winPath, MoridoKsanSyoFileName(), r.status);
    if (!f.status.found)
        return r;
    int16_t n = 0;
    if (!f.in.get(n)) {
        f.status.problem(QStringLiteral("行数が読めません。"));
        return r;
    }
    f.rows(n, kFillSheetRows, [&](int i) { return readRow(f.in, r.sheet.row(i), kFillRowFields); },
           [&](int i) { r.sheet.row(i) = {}; });
    // Unlike GNB, this count comes from the file's first line, not from the rows read: with 30
    // stated and the file ending in row 12, it is 30. A stated 3000 is held to 2048, and 0 or less
    // leaves 0.
    if (n > 0)
        r.sheet.MoridoGyoNb = int16_t(std::min<int>(n, kFillSheetRows));
    return r;
}

FillSheetRead MoridoKsansyo_Inp() { return MoridoKsansyo_ReadPath(JobFilePath(MoridoKsanSyoFileName())); }

namespace {

template <class Sheet, size_t N, class Row>
QString unwritable(const QString& file, const Sheet& s, int count, int room, const std::array<RowField<Row>, N>& fields)
{
    // Tested first because row() throws for an index past the room, so the loop below needs a
    // count within it.
    if (count < 0 || count > room)
        return QStringLiteral("計算書は%1行までです。%2 は書き込んでいません。").arg(room).arg(file);
    // Rows past the count are not checked, since the writers stop at the count. The first faulty
    // row is the one reported.
    for (int i = 1; i <= count; ++i)
        switch (rowFault(s.row(i), fields)) {
        case RowFault::None:
            break;
        case RowFault::Text:
            return QStringLiteral("%1行目に読み戻せない文字があります。%2 は書き込んでいません。").arg(i).arg(file);
        case RowFault::Number:
            return QStringLiteral("%1行目に大きすぎて書き込めない数があります。%2 は書き込んでいません。").arg(i).arg(file);
        }
    return QString();
}

} // namespace

QString DokojiKsansyo_Unwritable(const EarthSheet& s)
{
    if (!std::isfinite(s.SO_GK) || !std::isfinite(s.NG_GK) || !std::isfinite(s.H_GK))
        return QStringLiteral("合計が大きすぎて書き込めません。%1 は書き込んでいません。").arg(DoKJKsanSyoFileName());
    return unwritable(DoKJKsanSyoFileName(), s, s.GNB, kEarthSheetRows, kEarthRowFields);
}

QString MoridoKsansyo_Unwritable(const FillSheet& s)
{
    return unwritable(MoridoKsanSyoFileName(), s, s.MoridoGyoNb, kFillSheetRows, kFillRowFields);
}

// Makes no check of its own: DokojiKsansyo_Unwritable must have passed the sheet first, as a count
// past the room would throw in the middle of the file.
void DokojiKsansyo_Write(vb::OutputFile& out, const EarthSheet& s)
{
    out.write({kTag});
    out.print(QStringList{SingleField(s.SO_GK).writeText(), SingleField(s.NG_GK).writeText(),
                          SingleField(s.H_GK).writeText()}
                  .join(QLatin1Char(',')));
    out.write({s.GNB});
    for (int i = 1; i <= s.GNB; ++i)
        writeRow(out, s.row(i), kEarthRowFields);
}

void MoridoKsansyo_Write(vb::OutputFile& out, const FillSheet& s)
{
    out.write({s.MoridoGyoNb});
    for (int i = 1; i <= s.MoridoGyoNb; ++i)
        writeRow(out, s.row(i), kFillRowFields);
}

bool DokojiKsansyo_WritePath(const QString& winPath, const EarthSheet& s, MayRewrite rewrite)
{
    // The too-many argument is false because the row count is tested inside
    // DokojiKsansyo_Unwritable, with the other reasons to refuse.
    return PlanFile_Rewrite(winPath, rewrite, false, [&] { return DokojiKsansyo_Unwritable(s).isEmpty(); },
                            [&](vb::OutputFile& o) { DokojiKsansyo_Write(o, s); });
}

bool MoridoKsansyo_WritePath(const QString& winPath, const FillSheet& s, MayRewrite rewrite)
{
    return PlanFile_Rewrite(winPath, rewrite, false, [&] { return MoridoKsansyo_Unwritable(s).isEmpty(); },
                            [&](vb::OutputFile& o) { MoridoKsansyo_Write(o, s); });
}

void Kill_DokojiKsansyo() { JobFile_KillQuietly(DoKJKsanSyoFileName()); }
void Kill_MoridoKsansyo() { JobFile_KillQuietly(MoridoKsanSyoFileName()); }

void Get_DokojiKsansyo_End(const EarthSheet& s, int16_t& DokojiGyoNb)
{
    // Starts at the room, not at the count, so rows filled past the old count are found. With rows
    // 1, 2 and 40 filled the answer is 40.
    for (int i = kEarthSheetRows; i >= 1; --i)
        if (!s.row(i).blank()) {
            DokojiGyoNb = int16_t(i);
            return;
        }
}

void Get_MoridoKsansyo_End(const FillSheet& s, int16_t& MoridoGyoNb)
{
    for (int i = kFillSheetRows; i >= 1; --i)
        if (!s.row(i).empty()) {
            MoridoGyoNb = int16_t(i);
            return;
        }
}

void EarthSheet_SumTotals(EarthSheet& s)
{
    // The sums add onto the members, so they start from 0. The row commands do not sum, so totals
    // follow a deletion once the caller runs this again.
    s.SO_GK = s.NG_GK = s.H_GK = 0;
    for (int i = 1; i <= kEarthSheetRows; ++i) {
        const EarthSheetRow& r = s.row(i);
        s.SO_GK += totalTerm(r.So_ANS_Text);
        s.NG_GK += totalTerm(r.Tb_ANS_Text);
        s.H_GK += totalTerm(r.H_ANS_Text);
    }
}

namespace {

QString roomText(int room)
{
    return QStringLiteral("計算書は%1行までです。最後の行が使われているので、行を開けられません。").arg(room);
}

template <class Sheet, class Used>
QString insertRow(Sheet& s, int16_t& count, int room, int r, Used used)
{
    if (r < 1 || r > room)
        return QString();
    int last = 0;
    for (int i = room; i >= 1 && last == 0; --i)
        if (used(s.row(i)))
            last = i;
    // There is no row after the room, so a used row standing there could not move down; a full
    // count could not grow either.
    if (last >= room || count >= room)
        return roomText(room);
    // Goes from the bottom up so that each row is copied before it is overwritten. With r = 3 and
    // last = 5, row 5 goes to 6, 4 to 5 and 3 to 4, then row 3 is blanked. When r is past last,
    // nothing moves.
    for (int i = last; i >= r; --i)
        s.row(i + 1) = s.row(i);
    s.row(r) = {};
    ++count;
    return QString();
}

// The count is taken by value and stays as it was. With count 5 and r = 2, rows 3 to 5 move to 2
// to 4 and row 5 becomes blank, while the sheet's count is still 5.
template <class Sheet> void deleteRow(Sheet& s, int count, int room, int r)
{
    if (r < 1 || r > count)
        return;
    for (int i = r; i < count && i < room; ++i)
        s.row(i) = s.row(i + 1);
    s.row(count) = {};
}

} // namespace

QString EarthSheet_InsertRow(EarthSheet& s, int r)
{
    return insertRow(s, s.GNB, kEarthSheetRows, r, [](const EarthSheetRow& row) { return row.used(); });
}

void EarthSheet_DeleteRow(EarthSheet& s, int r) { deleteRow(s, s.GNB, kEarthSheetRows, r); }

QString FillSheet_InsertRow(FillSheet& s, int r)
{
    return insertRow(s, s.MoridoGyoNb, kFillSheetRows, r, [](const FillSheetRow& row) { return !row.empty(); });
}

void FillSheet_DeleteRow(FillSheet& s, int r) { deleteRow(s, s.MoridoGyoNb, kFillSheetRows, r); }

} // namespace qrt95
