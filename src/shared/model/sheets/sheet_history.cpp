/*
 * Keeps the edit history of a calculation sheet page: the cells that were changed and, for each
 * recorded row, the values last recorded with a time stamp. Kosin_Record updates a KosinData in
 * memory; KosinData_Write and KosinData_Read carry it to and from a file in the job folder, one
 * for each page, kind and floor index. The two pages split the fields of SheetRow, F1 to F11 for
 * Conc and F12 to F21 for the other, so the copying, reading and writing code must agree on that
 * split.
 */
#include "shared/model/sheets/sheet_history.h"

#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_kinds.h"

namespace qrt95 {

// Kind 6 on the Conc page gives "Kosin_COLM_Conc", then the floor suffix and the extension. An
// empty result marks a kind or floor index out of range, and the read, write and delete functions
// below test for it before they touch a file.
QString KosinFile_Name(KosinPage page, int kind, int kaiNo)
{
    const QString key = BuiKind_Key(kind);
    if (key.isEmpty() || kaiNo < 0 || kaiNo > 99)
        return {};
    return QStringLiteral("Kosin_") + key + (page == KosinPage::Conc ? QStringLiteral("_Conc") : QStringLiteral("_Tekn")) +
           FloorSuffix(kaiNo) + QStringLiteral(".d8e");
}

bool KosinFiles_Exist() { return !vb::Dir(JobFilePath(QStringLiteral("Kosin*.d8e"))).isEmpty(); }

bool KosinFiles_DeleteAll()
{
    try {
        // The leading asterisk makes this pattern wider than the one in KosinFiles_Exist: names
        // with text in front of "Kosin" go as well.
        vb::Kill(JobFilePath(QStringLiteral("*Kosin*.d8e")));
    } catch (const vb::Error&) {
        return false;
    }
    return true;
}

// Gives "03-09-2024/14:05:09" for 9 March 2024. In the patterns MM is the month and mm the minute,
// so their case matters.
QString Kosin_Stamp(const QDateTime& at)
{
    return at.toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char('/') + at.toString(QStringLiteral("HH:mm:ss"));
}

namespace {

// Leaves the other page's fields of the target untouched, so Kosin_PasteInto can put back one page
// of a row without disturbing the other.
void copyPage(KosinPage page, const SheetRow& from, SheetRow& to)
{
    if (page == KosinPage::Conc) {
        to.F1 = from.F1;
        to.F2 = from.F2;
        to.F3 = from.F3;
        to.F4 = from.F4;
        to.F5 = from.F5;
        to.F6 = from.F6;
        to.F7 = from.F7;
        to.F8 = from.F8;
        to.F9 = from.F9;
        to.F10 = from.F10;
        to.F11 = from.F11;
    } else {
        to.F12 = from.F12;
        to.F13 = from.F13;
        to.F14 = from.F14;
        to.F15 = from.F15;
        to.F16 = from.F16;
        to.F17 = from.F17;
        to.F18 = from.F18;
        to.F19 = from.F19;
        to.F20 = from.F20;
        to.F21 = from.F21;
    }
}

} // namespace

void Kosin_Record(KosinData& data, KosinPage page, int row, int col, const SheetRow& values, const QDateTime& at)
{
    // A full cell list starts over from empty instead of dropping its oldest cell; the row entries
    // stay.
    if (data.KosinCells.size() + 1 > kKosinMax)
        data.KosinCells.clear();
    data.KosinCells.append(KosinCell{int16_t(row), int16_t(col)});
    KosinEntry* e = nullptr;
    // A row has one entry, found by its number, which KyuNo holds as text. Recording the row again
    // overwrites that entry.
    for (KosinEntry& x : data.KosinEntries)
        if (x.KyuNo.toInt() == row) {
            e = &x;
            break;
        }
    if (!e) {
        // Rows that already have an entry are still updated when the list is full; only a new row
        // ends here.
        if (data.KosinEntries.size() >= kKosinMax)
            return;
        data.KosinEntries.append(KosinEntry{});
        e = &data.KosinEntries.last();
    }
    e->KosinStamp = Kosin_Stamp(at);
    e->KyuNo = QString::number(row);
    // Resetting the row first leaves the fields of the other page at their defaults.
    e->row = SheetRow{};
    copyPage(page, values, e->row);
}

KosinData KosinData_Read(KosinPage page, int kind, int kaiNo)
{
    KosinData d;
    const QString name = KosinFile_Name(page, kind, kaiNo);
    if (name.isEmpty())
        return d;
    JobFileReader in(JobFilePath(name), JobFileReader::SkipFailures);
    if (!in.opened())
        return d;
    int16_t n = 0;
    in.get(n);
    // The stored count is capped at kKosinMax, a negative one gives no pass, and the end test
    // stops at a short file.
    for (int i = 0; i < std::min<int>(n, kKosinMax) && !in.ended(); ++i) {
        KosinCell c;
        in.get(c.KosinRow);
        in.get(c.KosinCol);
        d.KosinCells.append(c);
    }
    int16_t m = 0;
    if (!in.ended())
        in.get(m);
    for (int i = 0; i < std::min<int>(m, kKosinMax) && !in.ended(); ++i) {
        KosinEntry e;
        in.get(e.KosinStamp);
        in.get(e.KyuNo);
        SheetRow& r = e.row;
        if (page == KosinPage::Conc) {
            in.get(r.F1);
            in.get(r.F2);
            in.get(r.F3);
            in.get(r.F4);
            in.get(r.F5);
            in.get(r.F6);
            in.get(r.F7);
            // F8 stands after F11 in the file, and KosinData_Write puts it there too. Changing the
            // order on one side alone would load these four values into the wrong fields.
            in.get(r.F9);
            in.get(r.F10);
            in.get(r.F11);
            in.get(r.F8);
        } else {
            in.get(r.F12);
            in.get(r.F13);
            in.get(r.F14);
            in.get(r.F15);
            in.get(r.F16);
            in.get(r.F17);
            in.get(r.F18);
            in.get(r.F19);
            in.get(r.F20);
            in.get(r.F21);
        }
        d.KosinEntries.append(e);
    }
    return d;
}

bool KosinData_Write(const KosinData& data, KosinPage page, int kind, int kaiNo, QString* error)
{
    // An empty cell list counts as success and leaves an existing file as it is; KosinData_Delete
    // is what removes one.
    if (data.KosinCells.isEmpty())
        return true;
    const QString name = KosinFile_Name(page, kind, kaiNo);
    if (name.isEmpty()) {
        if (error)
            *error = QStringLiteral("no history of kind %1 and floor index %2").arg(kind).arg(kaiNo);
        return false;
    }
    const bool ok = JobFile_Rewrite(JobFilePath(name), [&](vb::OutputFile& out) {
        out.write({int16_t(data.KosinCells.size())});
        for (const KosinCell& c : data.KosinCells) {
            out.write({c.KosinRow});
            out.write({c.KosinCol});
        }
        out.write({int16_t(data.KosinEntries.size())});
        for (const KosinEntry& e : data.KosinEntries) {
            const SheetRow& r = e.row;
            out.write({e.KosinStamp, e.KyuNo});
            if (page == KosinPage::Conc) {
                out.write({r.F1, r.F2, r.F3, r.F4});
                out.write({r.F5, r.F6, r.F7, r.F9, r.F10, r.F11, r.F8});
            } else {
                out.write({r.F12, r.F13, r.F14, r.F15, r.F16, r.F17});
                out.write({r.F18, r.F19, r.F20, r.F21});
            }
        }
    });
    if (!ok && error)
        *error = name;
    return ok;
}

bool KosinData_Delete(KosinData& data, KosinPage page, int kind, int kaiNo, QString* error)
{
    // The history in memory is emptied first, so it is gone even when deleting the file fails and
    // the result is false.
    data = KosinData{};
    const QString name = KosinFile_Name(page, kind, kaiNo);
    if (name.isEmpty() || !JobFileExists(name))
        return true;
    try {
        vb::Kill(JobFilePath(name));
    } catch (const vb::Error&) {
        if (error)
            *error = name;
        return false;
    }
    return true;
}

// Lists each column once, in the order first recorded: cells (3,2), (3,5), (3,2) give 2, 5 for row
// 3.
QVector<int> Kosin_ChangedColumns(const KosinData& data, int row)
{
    QVector<int> cols;
    for (const KosinCell& c : data.KosinCells)
        if (c.KosinRow == row && !cols.contains(c.KosinCol))
            cols.append(c.KosinCol);
    return cols;
}

void Kosin_PasteInto(const KosinEntry& entry, KosinPage page, SheetRow& target) { copyPage(page, entry.row, target); }

} // namespace qrt95
