#include "shared/model/jobfiles/stair_list_file.h"

#include "platform/core/seqfile.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_lines.h"

#include <QStringList>

namespace qrt95 {

using R = KdnListRec;

const std::array<KdnText, kKdnListItems> kKdnFileOrder{
    &R::KdnName,       &R::KdnSyaAT,       &R::KdnBaseCode,    &R::KdnGRisi,       &R::KdnDanHon,
    &R::KdnDanKei,     &R::KdnInaZumaKei,  &R::KdnInaZumaKan,  &R::KdnDanDneKei,   &R::KdnSyaTyoUpKei,
    &R::KdnSyaTyoUpKan, &R::KdnSyaTyoDnKei, &R::KdnSyaTyoDnKan,
};

QString& KdnListRec::item(int n) { return this->*kKdnFileOrder.at(size_t(n - 1)); }
const QString& KdnListRec::item(int n) const { return this->*kKdnFileOrder.at(size_t(n - 1)); }

QString KdnListFileName() { return JobFileName(QStringLiteral("KDNlist")); }

QString KdnListRead::message() const
{
    static const ListReadWords words{.list = QStringLiteral("階段リスト"),
                                     .unit = QStringLiteral("階段"),
                                     .damaged = QStringLiteral("番目の階段に読めない値がありました。"),
                                     .extraWhat = QStringLiteral("行"),
                                     .holder = QStringLiteral("階段リスト")};
    return ListRead_Message(*this, words, KdnListFileName(),
                            {.read = qsizetype(marks.size()),
                             .limit = kMaxKdnListMarks,
                             .leftOutNames = std::nullopt});
}

KdnListRead KdnList_Read()
{
    KdnListRead r;
    JobFileReader in(JobFilePath(KdnListFileName()), JobFileReader::SkipFailures);
    r.found = in.opened();
    if (!r.found)
        return r;
    in.refuseUnwritableTexts();
    int16_t n = 0;
    if (!in.get(n)) {
        r.countDamaged = !in.atEof() || in.fieldsRead() > 0 || in.lastFailed();
        return r;
    }
    r.claimed = n;
    // no count, or none with stairs after it
    if (n < 0 || (n == 0 && !in.atEof())) {
        r.countDamaged = true;
        return r;
    }
    const int toRead = std::min<int>(n, kMaxKdnListMarks);
    r.leftOutUnnamed = n - toRead;
    for (int i = 1; i <= toRead; ++i) {
        KdnListRec rec;
        const ListMarkRead t = ListMark_ReadTexts(in, rec, kKdnFileOrder);
        if (t.ranOn) {
            r.ranOnAt = i;
            r.kept.unreadRest = true;
            break;
        }
        if (t.damaged)
            r.damaged << i;
        if (t.read > 0) {
            r.marks.push_back(rec);
            if (t.damaged && t.read == kKdnListItems)   // a stair cut short is no line to put back
                r.kept.marks.push_back({rec, t.line});
        }
        if (t.read < kKdnListItems) {
            r.cut = true;
            break;
        }
    }
    return r;
}

std::vector<KdnListRec> KdnListFile_Read(int limit)
{
    std::vector<KdnListRec> marks = KdnList_Read().marks;
    if (marks.size() > size_t(std::max(limit, 0)))
        marks.resize(size_t(std::max(limit, 0)));
    return marks;
}

QString KdnListWriteResult::message() const
{
    const QString file = KdnListFileName();
    switch (status) {
    case KdnListWriteStatus::Written: return QString();
    case KdnListWriteStatus::TooMany:
        return QStringLiteral("階段リストは%1階段までです。%2 は書き込んでいません。").arg(kMaxKdnListMarks).arg(file);
    case KdnListWriteStatus::Unreadable:
        return QStringLiteral("階段 %1 に読み戻せない文字があります。%2 は書き込んでいません。").arg(markName, file);
    case KdnListWriteStatus::NotReadWhole:
        return QStringLiteral("%1 には読めなかった階段があるため、書き込んでいません。").arg(file);
    case KdnListWriteStatus::Failed:
        return QStringLiteral("%1 を書き込めませんでした。前のファイルはそのままです。").arg(file);
    }
    return QString();
}

KdnListWriteResult KdnList_Write(const std::vector<KdnListRec>& marks, const ListKept<KdnListRec>& kept)
{
    KdnListWriteResult r;
    if (kept.unreadRest) {
        r.status = KdnListWriteStatus::NotReadWhole;
        return r;
    }
    if (marks.size() > size_t(kMaxKdnListMarks)) {
        r.status = KdnListWriteStatus::TooMany;
        return r;
    }
    for (const KdnListRec& m : marks)
        for (KdnText f : kKdnFileOrder)
            if (!vb::Field_ReadsBack(m.*f)) {
                r.status = KdnListWriteStatus::Unreadable;
                r.markName = m.KdnName;
                return r;
            }
    const bool ok = JobFile_Rewrite(JobFilePath(KdnListFileName()), [&](vb::OutputFile& out) {
        ListKeptLines keptLines(kept.marks);
        out.write({int16_t(marks.size())});
        for (const KdnListRec& m : marks) {
            if (const QByteArray* asRead = keptLines.lineOf(m)) {
                out.printBytes(*asRead);
                continue;
            }
            QStringList line;
            for (KdnText f : kKdnFileOrder)
                line << vb::Field(m.*f).writeText();
            out.print(line.join(QLatin1Char(',')));
        }
    });
    if (!ok)
        r.status = KdnListWriteStatus::Failed;
    return r;
}

bool KdnListFile_Write(const std::vector<KdnListRec>& marks) { return KdnList_Write(marks).ok(); }

} // namespace qrt95
