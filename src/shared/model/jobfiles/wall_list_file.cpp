#include "shared/model/jobfiles/wall_list_file.h"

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

QString WallListRead::message() const
{
    static const ListReadWords words{.list = QStringLiteral("壁リスト"),
                                     .unit = QStringLiteral("符号"),
                                     .damaged = QStringLiteral("番目の符号に読めない値がありました。"),
                                     .extraWhat = QStringLiteral("データ"),
                                     .holder = QStringLiteral("壁リスト")};
    return ListRead_Message(*this, words, WallListFileName(),
                            {.read = qsizetype(marks.size()),
                             .limit = kWallListMaxMarks,
                             .leftOutNames = leftOutNames.mid(0, 10).join(QStringLiteral("、"))});
}

WallListRead WallList_ReadFile(const QString& winPath)
{
    WallListRead r;
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    if (!in.opened())
        return r;
    r.found = true;
    in.requireWholeNumbers();   // a count line of letters is no count
    in.refuseUnwritableTexts();
    int16_t count = 0;
    if (!in.get(count) || count < 0) {
        r.countDamaged = true;
        return r;
    }
    r.claimed = count;
    for (int i = 1; i <= count; ++i) {
        WallListRecord m;
        ListMarkRead t = ListMark_ReadTexts(in, m, kWallListFields);
        if (t.ranOn) {
            r.ranOnAt = i;
            r.kept.unreadRest = true;
            break;
        }
        if (t.read < int(kWallListFields.size()))
            r.cut = true;
        if (t.damaged)
            r.damaged << i;
        if (t.read == 0)
            break;
        const QString key = WallListMark_Upgrade(m.Key);
        if (key != m.Key && t.damaged) {   // a kept line too holds the key in its current form
            QByteArray was, now;
            vb::Field(m.Key).appendWriteBytes(was);
            vb::Field(key).appendWriteBytes(now);
            if (t.line.startsWith(was))
                t.line = now + t.line.mid(was.size());
        }
        m.Key = key;
        if (int(r.marks.size()) < kWallListMaxMarks) {
            r.marks.push_back(m);
            if (t.damaged && !r.cut)   // a mark cut short is no line to put back
                r.kept.marks.push_back({m, t.line});
        } else {
            r.leftOutNames << m.Key;
        }
        if (r.cut)
            break;
    }
    r.extra = !r.cut && !in.ended() && !in.atEof();
    return r;
}

WallListRead WallList_Read() { return WallList_ReadFile(JobFilePath(WallListFileName())); }

WallListWriteResult WallList_WriteFile(const QString& winPath, const std::vector<WallListRecord>& marks,
                                       const ListKept<WallListRecord>& kept)
{
    WallListWriteResult r;
    if (kept.unreadRest) {
        r.status = WallListWriteStatus::NotReadWhole;
        return r;
    }
    if (marks.size() > size_t(kWallListMaxMarks)) {
        r.status = WallListWriteStatus::TooMany;
        return r;
    }
    // a key in an older form would come back widened
    for (const WallListRecord& m : marks) {
        bool back = WallListMark_Upgrade(m.Key) == m.Key;
        for (WallText f : kWallListFields)
            back = back && vb::Field_ReadsBack(m.*f);
        if (!back) {
            r.status = WallListWriteStatus::Unreadable;
            r.key = m.Key;
            return r;
        }
    }
    const bool written = JobFile_Rewrite(winPath, [&](vb::OutputFile& out) {
        ListKeptLines keptLines(kept.marks);
        out.write({int16_t(marks.size())});
        for (const WallListRecord& m : marks) {
            if (const QByteArray* asRead = keptLines.lineOf(m)) {
                out.printBytes(*asRead);
                continue;
            }
            QStringList line;
            for (WallText f : kWallListFields)
                line << vb::Field(m.*f).writeText();
            out.print(line.join(QLatin1Char(',')));
        }
    });
    if (!written)
        r.status = WallListWriteStatus::Failed;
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
