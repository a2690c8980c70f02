/*
 * Moves one sheet between its file and the editor, and shifts its rows on insert and delete.
 * Loading separates the anchorage count from field 14 into KikaiAnc; saving joins the two again on
 * copies of the rows, so the open sheet keeps them apart. The rows and KikaiAnc run in parallel by
 * row number, so whatever moves or empties a row must do the same to its count. The last used row
 * decides how much is written.
 */
#include "shared/model/sheets/open_sheet.h"

#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <cmath>

namespace qrt95 {

// With "2.5+3k12" the formula becomes "2.5+3" and the count 12. A number that is not finite or
// reaches 1e14 leaves the count at 0, yet the text from "k" on is still cut off.
void Anchorage_Split(QString& field14, vb::Currency& count)
{
    count = vb::Currency{};
    const qsizetype k = field14.indexOf(QLatin1Char('k'));
    if (k < 0)
        return;
    const double v = LeadNum(QStringView(field14).mid(k + 1, 10));
    if (std::isfinite(v) && std::abs(v) < 1e14)
        count = vb::Currency::fromDouble(v);
    field14 = field14.left(k);
}

QString Anchorage_Join(const QString& field14, vb::Currency count)
{
    if (count <= vb::Currency{})
        return field14;
    // Ten characters is also the most that Anchorage_Split reads back after the "k".
    return field14 + QLatin1Char('k') + PlainText(count.toDouble()).left(10);
}

void OpenSheet_Load(OpenSheet& sheet, int16_t kind, int16_t kaiNo)
{
    // Starting from a fresh sheet keeps rows and counts of the sheet loaded before from showing
    // through below the rows read now.
    sheet = OpenSheet{};
    sheet.kind = kind;
    sheet.kaiNo = kaiNo;
    int16_t count = 0;
    SheetCategory_Read(kind, kaiNo, count, sheet.rows, &sheet.damagedRow);
    sheet.readCount = count;
    for (int i = 1; i <= kSheetMaxRows; ++i)
        Anchorage_Split(sheet.rows(i).F14, sheet.KikaiAnc(i));
    sheet.EditRowCount = count;
}

// RowNo is not tested, so a row that has nothing but its number counts as empty.
bool SheetRow_HoldsAnything(const SheetRow& r, vb::Currency anc)
{
    const vb::Currency zero{};
    if (!r.F1.isEmpty() || !r.F2.isEmpty() || !r.F6.isEmpty() || !r.F12.isEmpty() || !r.F14.isEmpty() ||
        !r.F17.isEmpty() || !r.F22.isEmpty() || !r.F23.isEmpty())
        return true;
    if (r.F3 != zero || r.F5 != zero || r.F7 != zero || r.F9 != zero || r.F10 != zero || r.F11 != zero ||
        r.F15 != zero || r.F18 != zero || r.F20 != zero || r.F21 != zero || r.F26 != zero || anc != zero)
        return true;
    if (r.F4 != 0 || r.F8 != 0 || r.F13 != 0 || r.F19 != 0 || r.F25 != 0 || r.F16 != 0 || r.F24 != 0)
        return true;
    for (float v : r.SubBase)
        if (v != 0)
            return true;
    return false;
}

int OpenSheet_LastUsedRow(const OpenSheet& sheet)
{
    // Searching from the end finds the last used row past any gaps: with rows 1 and 4 filled the
    // answer is 4, and the empty rows 2 and 3 are filed too.
    for (int i = kSheetMaxRows; i >= 1; --i)
        if (SheetRow_HoldsAnything(sheet.rows(i), sheet.KikaiAnc(i)))
            return i;
    return 0;
}

QVector<SheetRow> OpenSheet_FileRows(const OpenSheet& sheet)
{
    const int n = OpenSheet_LastUsedRow(sheet);
    QVector<SheetRow> out;
    out.reserve(n);
    for (int i = 1; i <= n; ++i) {
        SheetRow r = sheet.rows(i);
        // Inserting and deleting move whole rows together with their old RowNo, so the number is
        // set anew from the position.
        r.RowNo = int16_t(i);
        r.F14 = Anchorage_Join(r.F14, sheet.KikaiAnc(i));
        out.append(r);
    }
    return out;
}

bool OpenSheet_Save(const OpenSheet& sheet, QString* error)
{
    const QString name = SheetFile_Name(sheet.kind, sheet.kaiNo, true);
    if (name.isEmpty()) {
        if (error)
            *error = QStringLiteral("no sheet of kind %1 and floor index %2").arg(sheet.kind).arg(sheet.kaiNo);
        return false;
    }
    return SheetFile_Write(JobFilePath(name), OpenSheet_FileRows(sheet), error);
}

bool OpenSheet_InsertRows(OpenSheet& sheet, int at, int n)
{
    if (at < 1 || at > kSheetMaxRows || n < 1)
        return false;
    // At row 4999 two rows still fit and three are refused.
    if (n > kSheetMaxRows - at + 1)
        return false;
    // The last n rows are the ones the move would push out, so they must be empty before anything
    // changes.
    for (int i = kSheetMaxRows - n + 1; i <= kSheetMaxRows; ++i)
        if (SheetRow_HoldsAnything(sheet.rows(i), sheet.KikaiAnc(i)))
            return false;
    // Works upwards from the end so that a row is read before it is overwritten. With at 10 and n
    // 2, row 12 takes row 10 last, and rows 10 and 11 are then emptied.
    for (int i = kSheetMaxRows; i >= at + n; --i) {
        sheet.rows(i) = sheet.rows(i - n);
        sheet.KikaiAnc(i) = sheet.KikaiAnc(i - n);
    }
    for (int i = at; i < at + n; ++i) {
        sheet.rows(i) = SheetRow{};
        sheet.KikaiAnc(i) = vb::Currency{};
    }
    return true;
}

bool OpenSheet_DeleteRows(OpenSheet& sheet, int at, int n)
{
    if (at < 1 || at > kSheetMaxRows || n < 1)
        return false;
    // A deletion reaching past the end is shortened, not refused: at row 4999 with n 5, two rows
    // go.
    n = std::min(n, kSheetMaxRows - at + 1);
    for (int i = at; i + n <= kSheetMaxRows; ++i) {
        sheet.rows(i) = sheet.rows(i + n);
        sheet.KikaiAnc(i) = sheet.KikaiAnc(i + n);
    }
    for (int i = kSheetMaxRows - n + 1; i <= kSheetMaxRows; ++i) {
        sheet.rows(i) = SheetRow{};
        sheet.KikaiAnc(i) = vb::Currency{};
    }
    return true;
}

} // namespace qrt95
