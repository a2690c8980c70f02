/*
 * Reads and writes the job's stair list, one line of 13 texts a stair. The table kKdnFileOrder
 * ties it together: numbered access, the reader's targets, the check before writing and the
 * written line all walk the record through it. The shared list functions do the counting, the
 * limits and the keeping of damaged stairs, and this code hands them callbacks that know the stair
 * record. What a reading puts in kept has to be passed back to KdnList_Write for damaged stairs to
 * survive a save.
 */
#include "shared/model/jobfiles/stair_list_file.h"

#include "platform/core/seqfile.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_lines.h"

#include <QStringList>

namespace qrt95 {

using R = KdnListRec;

// The order here is the file format: moving an entry changes which text each position of an
// existing file is read into. kKdnFieldNames runs parallel to it and has to change with it.
const std::array<KdnText, kKdnListItems> kKdnFileOrder{
    &R::KdnName,       &R::KdnSyaAT,       &R::KdnBaseCode,    &R::KdnGRisi,       &R::KdnDanHon,
    &R::KdnDanKei,     &R::KdnInaZumaKei,  &R::KdnInaZumaKan,  &R::KdnDanDneKei,   &R::KdnSyaTyoUpKei,
    &R::KdnSyaTyoUpKan, &R::KdnSyaTyoDnKei, &R::KdnSyaTyoDnKan,
};

// item(1) is KdnName and item(13) is KdnSyaTyoDnKan. For n of 0 or 14 the at() throws
// std::out_of_range instead of reaching outside the table.
QString& KdnListRec::item(int n) { return this->*kKdnFileOrder.at(size_t(n - 1)); }
const QString& KdnListRec::item(int n) const { return this->*kKdnFileOrder.at(size_t(n - 1)); }

QString KdnListFileName() { return JobFileName(QStringLiteral("KDNlist")); }

namespace {

// The values of a stair by their names, in file order.
const std::array<QString, kKdnListItems> kKdnFieldNames{
    QStringLiteral("階段名"),     QStringLiteral("斜版厚さ"),   QStringLiteral("下地"),
    QStringLiteral("栗石厚さ"),   QStringLiteral("段筋本数"),   QStringLiteral("段筋径"),
    QStringLiteral("稲妻筋径"),   QStringLiteral("稲妻筋間隔"), QStringLiteral("段下筋径"),
    QStringLiteral("斜長上筋径"), QStringLiteral("斜長上筋間隔"), QStringLiteral("斜長下筋径"),
    QStringLiteral("斜長下筋間隔"),
};

} // namespace

QString KdnListRead::message() const
{
    static const ListReadWords words{.list = QStringLiteral("階段リスト"),
                                     .unit = QStringLiteral("階段"),
                                     .holder = QStringLiteral("階段リスト")};
    return ListRead_Message(*this, words, KdnListFileName(),
                            {.read = qsizetype(marks.size()), .limit = kMaxKdnListMarks});
}

KdnListRead KdnList_Read()
{
    KdnListRead r;
    ListFileLines lines(JobFilePath(KdnListFileName()));
    // r is passed both as the report to fill and as the holder of marks and kept, so one call
    // completes the whole result. The last function supplies the name of a mark.
    ListMarks_Read(
        lines, r, r.marks, r.kept, kMaxKdnListMarks, kKdnFieldNames,
        [](ListMarkReading& in, KdnListRec& m) {
            // Pointers into the record m being filled, in file order; they hold for this one call
            // only.
            std::array<QString*, kKdnListItems> targets;
            for (size_t k = 0; k < targets.size(); ++k)
                targets[k] = &(m.*kKdnFileOrder[k]);
            // One line of 13 values makes a stair, where a list with more lines a mark would give
            // more counts.
            static constexpr int counts[] = {kKdnListItems};
            in.laidOut(counts, true);
            in.line(targets);
            in.asWholeLines(targets);
        },
        [](const KdnListRec& m) { return m.KdnName; });
    return r;
}

std::vector<KdnListRec> KdnListFile_Read(int limit)
{
    // Only the marks are taken from the reading, so a caller that must know of damage or write the
    // list back needs KdnList_Read. A limit of 10 cuts 25 stairs to the first 10, and a negative
    // limit gives none.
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
        // Both texts go into one arg call, so a stair name that itself contains "%2" is not taken
        // for the place of the file name.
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
    // One text that fails the check makes the whole stair unwritable, and the result then carries
    // its name for the message.
    auto writable = [](const KdnListRec& m) {
        return std::all_of(kKdnFileOrder.begin(), kKdnFileOrder.end(), [&](KdnText f) { return ListText_Writable(m.*f); });
    };
    auto writeMark = [](vb::OutputFile& out, const KdnListRec& m) {
        QStringList line;
        for (KdnText f : kKdnFileOrder)
            line << vb::Field(m.*f).writeText();
        out.print(line.join(QLatin1Char(',')));
    };
    // The limit, the check, the line writer and the kept stairs all go into one call, which
    // decides the status.
    const ListFileWriteResult w = ListFile_RewriteNamed(JobFilePath(KdnListFileName()), marks, kMaxKdnListMarks, kept,
                                                        writable, writeMark, [](const KdnListRec& m) { return m.KdnName; });
    KdnListWriteResult r;
    r.status = w.status;
    r.markName = w.markName;
    return r;
}

} // namespace qrt95
