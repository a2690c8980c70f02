#include "sheets/model/sheet_history.h"

#include "platform/core/vbpath.h"
#include "platform/core/seqfile.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_kinds.h"

namespace qrt95 {

QString KosinFile_Name(KosinPage page, int kind, int kaiNo)
{
    const QString key = BuiKind_Key(kind);
    if (key.isEmpty() || kaiNo < 0 || kaiNo > 99)
        return {};
    return QStringLiteral("Kosin_") + key + (page == KosinPage::Conc ? QStringLiteral("_Conc") : QStringLiteral("_Tekn")) +
           FloorSuffix(kaiNo) + QStringLiteral(".d8e");
}

QString Kosin_Stamp(const QDateTime& at)
{
    return at.toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char('/') + at.toString(QStringLiteral("HH:mm:ss"));
}

namespace {

using F = SheetField;

// A history entry's row as its file holds it: the page's fields, on two lines.
constexpr std::initializer_list<SheetField> kConcLine1 = {F::C_MeiSyo, F::C_ConcSiki, F::C_ConcTi, F::C_ConcKasyo};
constexpr std::initializer_list<SheetField> kConcLine2 = {F::C_ConcVol,    F::C_KataSiki,     F::C_KataTi,
                                                          F::C_HeimenKata, F::C_KyokumenKata, F::C_DeckKata,
                                                          F::C_KataKasyo};
constexpr std::initializer_list<SheetField> kTeknLine1 = {F::T_MeiSyo,  F::T_Kei,       F::T_NagaSiki,
                                                          F::T_TaniNaga, F::T_TugiteSu, F::T_HonSiki};
constexpr std::initializer_list<SheetField> kTeknLine2 = {F::T_HonSu, F::T_Kasyo, F::T_ZenNaga, F::T_TugiteKasyo};

void copyPage(KosinPage page, const SheetRow& from, SheetRow& to)
{
    const bool conc = page == KosinPage::Conc;
    for (int f = int(conc ? kConcFirst : kRebarFirst); f <= int(conc ? kConcLast : kRebarLast); ++f)
        SheetField_Copy(SheetField(f), from, to);
}

} // namespace

void Kosin_Record(KosinData& data, KosinPage page, int row, int col, const SheetRow& values, const QDateTime& at)
{
    if (data.KosinCells.size() + 1 > kKosinMax)
        data.KosinCells.clear();
    data.KosinCells.append(KosinCell{int16_t(row), int16_t(col)});
    KosinEntry* e = nullptr;
    for (KosinEntry& x : data.KosinEntries)
        if (x.KyuNo.toInt() == row) {
            e = &x;
            break;
        }
    if (!e) {
        if (data.KosinEntries.size() >= kKosinMax)
            return;
        data.KosinEntries.append(KosinEntry{});
        e = &data.KosinEntries.last();
    }
    e->KosinStamp = Kosin_Stamp(at);
    e->KyuNo = QString::number(row);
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
        const bool conc = page == KosinPage::Conc;
        SheetFields_Read(in, e.row, conc ? kConcLine1 : kTeknLine1);
        SheetFields_Read(in, e.row, conc ? kConcLine2 : kTeknLine2);
        d.KosinEntries.append(e);
    }
    return d;
}

bool KosinData_Write(const KosinData& data, KosinPage page, int kind, int kaiNo, QString* error)
{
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
            const bool conc = page == KosinPage::Conc;
            out.write({e.KosinStamp, e.KyuNo});
            SheetFields_Write(out, e.row, conc ? kConcLine1 : kTeknLine1);
            SheetFields_Write(out, e.row, conc ? kConcLine2 : kTeknLine2);
        }
    });
    if (!ok && error)
        *error = name;
    return ok;
}

bool KosinData_Delete(KosinData& data, KosinPage page, int kind, int kaiNo, QString* error)
{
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
