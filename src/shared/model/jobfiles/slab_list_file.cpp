#include "shared/model/jobfiles/slab_list_file.h"

#include "platform/core/seqfile.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/kept_reads.h"
#include "shared/model/jobfiles/list_lines.h"

#include <utility>

namespace qrt95 {

namespace {

using R = SlbListRec;

// The file order of line A; line B is the diameters of cells 1 to 12, then the spacings.
const std::array<QString R::*, 5> kLineA{&R::SlbName, &R::SlbAtu, &R::SlbType, &R::SlbGuri, &R::SlbSubBase};
constexpr int kLineBValues = 2 * kSlbBarCells;

} // namespace

QString& SlbListRec::item(int n)
{
    if (n <= int(kLineA.size()))
        return this->*kLineA[size_t(n - 1)];
    const int b = n - int(kLineA.size());
    return b <= kSlbBarCells ? kei(b) : kan(b - kSlbBarCells);
}

const QString& SlbListRec::item(int n) const { return const_cast<SlbListRec*>(this)->item(n); }

QString SlbListFileName() { return JobFileName(QStringLiteral("SLBlist")); }

QString SlbListRead::message() const
{
    static const ListReadWords words{.list = QStringLiteral("床版リスト"),
                                     .unit = QStringLiteral("符号"),
                                     .damaged = QStringLiteral("行目が正しく読めませんでした。"),
                                     .extraWhat = QStringLiteral("行"),
                                     .holder = QStringLiteral("床版リスト")};
    return ListRead_Message(*this, words, SlbListFileName(),
                            {.read = qsizetype(marks.size()),
                             .limit = kMaxSlbListMarks,
                             .leftOutNames = ListMarkNames_Text(leftOutNames)});
}

namespace {

SlbListRead slbListRead(const QString& winPath)
{
    SlbListRead r;
    ListFileLines lines(winPath);
    r.found = lines.found();
    if (!r.found)
        return r;
    if (!ListLine_Count(lines.size() > 0 ? lines.line(0) : QString(), r.claimed)) {
        r.countDamaged = lines.size() > 0;
        return r;
    }
    qsizetype next = 1;
    for (int i = 1; i <= r.claimed; ++i) {
        if (next >= lines.size()) {
            r.cut = true;
            break;
        }
        SlbListRec m;
        // a text no writer could write back as read stays empty, its line named
        bool unwritable = false;
        auto take = [&](QString& field, const QString& v) {
            if (vb::Field_ReadsBack(v))
                field = v;
            else
                unwritable = true;
        };
        const ListLineValues& a = lines.split(next);
        for (size_t k = 0; k < kLineA.size() && qsizetype(k) < a.values.size(); ++k)
            take(m.*kLineA[k], a.values[qsizetype(k)]);
        if (a.failed || a.values.size() != qsizetype(kLineA.size()) || std::exchange(unwritable, false))
            r.damaged << int(next) + 1;
        ++next;
        if (next < lines.size()) {
            const ListLineValues& b = lines.split(next);
            for (int k = 0; k < kLineBValues && k < b.values.size(); ++k)
                take(m.item(int(kLineA.size()) + 1 + k), b.values[k]);
            if (b.failed || b.values.size() != kLineBValues || unwritable)
                r.damaged << int(next) + 1;
            ++next;
        } else {
            r.cut = true;
        }
        if (int(r.marks.size()) < kMaxSlbListMarks)
            r.marks.push_back(std::move(m));
        else {
            r.leftOutNames << m.SlbName;
            r.leftOutMarks.push_back(m);
        }
    }
    r.extra = next < lines.size();
    return r;
}

} // namespace

SlbListRead SlbList_ReadFile(const QString& winPath)
{
    return KeptRead<SlbListRead>(winPath, "", [&] { return slbListRead(winPath); });
}

SlbListRead SlbList_Read() { return SlbList_ReadFile(JobFilePath(SlbListFileName())); }

namespace {

bool readsBack(const SlbListRec& m)
{
    for (int n = 1; n <= kSlbListItems; ++n)
        if (!vb::Field_ReadsBack(m.item(n)))
            return false;
    return true;
}

QString lineText(const SlbListRec& m, int first, int last)
{
    QStringList values;
    for (int n = first; n <= last; ++n)
        values << vb::Field(m.item(n)).writeText();
    return values.join(QLatin1Char(','));
}

} // namespace

SlbListWriteResult SlbListFile_WriteFile(const QString& winPath, const std::vector<SlbListRec>& marks)
{
    SlbListWriteResult r;
    if (marks.size() > size_t(kMaxSlbListMarks)) {
        r.status = SlbListWriteStatus::TooMany;
        return r;
    }
    for (const SlbListRec& m : marks)
        if (!readsBack(m)) {
            r.status = SlbListWriteStatus::Unreadable;
            r.markName = m.SlbName;
            return r;
        }
    const bool written = JobFile_Rewrite(winPath, [&](vb::OutputFile& out) {
        out.write({int16_t(marks.size())});
        for (const SlbListRec& m : marks) {
            out.print(lineText(m, 1, int(kLineA.size())));
            out.print(lineText(m, int(kLineA.size()) + 1, kSlbListItems));
        }
    });
    if (!written)
        r.status = SlbListWriteStatus::Failed;
    return r;
}

SlbListWriteResult SlbListFile_Write(const std::vector<SlbListRec>& marks)
{
    return SlbListFile_WriteFile(JobFilePath(SlbListFileName()), marks);
}

QString SlbListWrite_Message(const SlbListWriteResult& r)
{
    return ListFileWrite_Message(r.status, r.markName, QStringLiteral("床版リスト"), QStringLiteral("床版リスト"),
                                 kMaxSlbListMarks, SlbListFileName());
}

} // namespace qrt95
