#include "shared/model/jobfiles/wall_list_file.h"

#include "platform/core/cp932.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"

namespace qrt95 {

QString WallListFileName() { return JobFileName(QStringLiteral("Walllist")); }

QString WallListMark_Upgrade(const QString& key)
{
    const int dot = vb::InStr(1, key, QStringLiteral("."));
    if (dot == 0 && key.size() == 8)
        return vb::Left(key, 4) + QStringLiteral("0") + vb::Right(key, 4);
    if (dot == 8)
        return vb::Left(key, 4) + QStringLiteral("0") + vb::Mid(key, 5, 3) + QStringLiteral(".") + vb::Mid(key, 9, 4);
    return key;
}

namespace {

// The values of a mark by their names, in file order.
const std::array<QString, 8> kWallFieldNames{
    QStringLiteral("符号"),   QStringLiteral("配筋"),   QStringLiteral("縦筋径"),     QStringLiteral("縦筋間隔"),
    QStringLiteral("横筋径"), QStringLiteral("横筋間隔"), QStringLiteral("端部筋本数"), QStringLiteral("端部筋径"),
};

} // namespace

QString WallListRead::message() const
{
    static const ListReadWords words{.list = QStringLiteral("壁リスト"),
                                     .unit = QStringLiteral("符号"),
                                     .holder = QStringLiteral("壁リスト")};
    return ListRead_Message(*this, words, WallListFileName(),
                            {.read = qsizetype(marks.size()), .limit = kWallListMaxMarks});
}

WallListRead WallList_ReadFile(const QString& winPath)
{
    WallListRead r;
    ListFileLines lines(winPath);
    ListMarks_Read(
        lines, r, r.marks, r.kept, kWallListMaxMarks, kWallFieldNames,
        [](ListMarkReading& in, WallListRecord& m) {
            std::array<QString*, kWallListFields.size()> targets;
            for (size_t k = 0; k < targets.size(); ++k)
                targets[k] = &(m.*kWallListFields[k]);
            static constexpr int counts[] = {int(kWallListFields.size())};
            in.laidOut(counts, true);
            in.line(targets);
            in.asWholeLines(targets);
            // a key is digits and a point: one holding a quote is no key its entry wrote, of any form
            if (m.Key.contains(QLatin1Char('"'))) {
                m.Key.clear();
                in.fieldDamaged(0);
            }
            m.Key = WallListMark_Upgrade(m.Key);
        },
        [](const WallListRecord& m) { return m.Key; });
    // a kept line too holds the key in its current form, where its values stand in place (a line
    // of too few or too many values may hold anything first: it goes back as the file holds it)
    auto outOfPlace = [&](const QString& key) {
        return std::any_of(r.damage.begin(), r.damage.end(),
                           [&](const ListMarkDamage& d) { return d.fields.isEmpty() && d.name == key; });
    };
    for (ListKeptMark<WallListRecord>& k : r.kept.marks) {
        if (outOfPlace(k.asRead.Key))
            continue;
        const qsizetype close = k.line.indexOf("\",", 1);   // the key's closing quote, as the reader takes it
        if (!k.line.startsWith('"') || close < 0)
            continue;
        const QString was = vb::fromCp932(QByteArrayView(k.line).sliced(1, close - 1));
        // (a key holding a quote is no key its writer wrote, of any form: the line stays)
        if (!was.contains(QLatin1Char('"')) && was != k.asRead.Key && WallListMark_Upgrade(was) == k.asRead.Key) {
            QByteArray now;
            vb::Field(k.asRead.Key).appendWriteBytes(now);
            k.line = now + k.line.mid(close + 1);
        }
    }
    return r;
}

WallListRead WallList_Read() { return WallList_ReadFile(JobFilePath(WallListFileName())); }

WallListWriteResult WallList_WriteFile(const QString& winPath, const std::vector<WallListRecord>& marks,
                                       const ListKept<WallListRecord>& kept)
{
    // a key in an older form would come back widened
    auto writable = [](const WallListRecord& m) {
        bool back = WallListMark_Upgrade(m.Key) == m.Key;
        for (WallText f : kWallListFields)
            back = back && ListText_Writable(m.*f);
        return back;
    };
    auto writeMark = [](vb::OutputFile& out, const WallListRecord& m) {
        QStringList line;
        for (WallText f : kWallListFields)
            line << vb::Field(m.*f).writeText();
        out.print(line.join(QLatin1Char(',')));
    };
    const ListFileWriteResult w = ListFile_RewriteNamed(winPath, marks, kWallListMaxMarks, kept, writable, writeMark,
                                                        [](const WallListRecord& m) { return m.Key; });
    WallListWriteResult r;
    r.status = w.status;
    r.key = w.markName;
    return r;
}

WallListWriteResult WallList_Write(const std::vector<WallListRecord>& marks, const ListKept<WallListRecord>& kept)
{
    return WallList_WriteFile(JobFilePath(WallListFileName()), marks, kept);
}

QString WallListWrite_Message(const WallListWriteResult& r)
{
    return ListFileWrite_Message(r.status, r.key, QStringLiteral("壁リスト"), QStringLiteral("壁リスト"),
                                 kWallListMaxMarks, WallListFileName());
}

} // namespace qrt95
