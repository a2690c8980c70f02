#include "shared/model/jobfiles/list_files.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"

#include <QStringList>
#include <algorithm>
#include <type_traits>

namespace qrt95 {

namespace {

QString listFile(const char* stem) { return JobFileName(QLatin1String(stem)); }

// The count line, then up to `limit` marks of their values; `after` runs on each mark read.
// A mark cut short by the end of reading keeps the values read before it.
template <class Rec, class After>
std::vector<Rec> readList(const QString& fileName, JobFileReader::Mode mode, int limit, After after)
{
    std::vector<Rec> marks;
    JobFileReader in(JobFilePath(fileName), mode);
    in.refuseUnwritableTexts();   // a text the list windows could not write back is not read
    int cutMark = 0;
    const int16_t count = ReadCounted(in, [&](int i) {
        if (i > limit)
            throw vb::Error(vb::ErrSubscript);
        marks.emplace_back();
        Rec& r = marks.back();
        const long before = in.fieldsRead();
        for (int k = 1; k <= int(r.Items.size()); ++k) {
            in.get(r.item(k));
        }
        if (in.ended() && in.fieldsRead() > before)
            cutMark = i;
        after(r);
    });
    marks.resize(size_t(std::max<int>(count, cutMark)));
    return marks;
}

template <class Rec> std::vector<Rec> readList(const QString& fileName, JobFileReader::Mode mode, int limit)
{
    return readList<Rec>(fileName, mode, limit, [](Rec&) {});
}

// The count line and each mark's values, a new line before value k for k in `lineStarts`.
template <class Rec>
bool writeList(const QString& fileName, const std::vector<Rec>& marks, int limit, std::initializer_list<int> lineStarts)
{
    if (marks.size() > size_t(limit))
        return false;
    return JobFile_Rewrite(JobFilePath(fileName), [&](vb::OutputFile& out) {
        out.write({int16_t(marks.size())});
        for (const Rec& r : marks) {
            QStringList line;
            for (int k = 1; k <= int(r.Items.size()); ++k) {
                if (k > 1 && std::find(lineStarts.begin(), lineStarts.end(), k) != lineStarts.end()) {
                    out.print(line.join(QLatin1Char(',')));
                    line.clear();
                }
                line << vb::Field(r.item(k)).writeText();
            }
            out.print(line.join(QLatin1Char(',')));
        }
    });
}

} // namespace

QString DksListFileName() { return listFile("DKSlist"); }
QString CftListFileName() { return listFile("CFTlist"); }

std::vector<DksListRec> DksListFile_Read(int limit)
{
    return readList<DksListRec>(DksListFileName(), JobFileReader::SkipFailures, limit);
}

std::vector<CftListRec> CftListFile_Read(int limit)
{
    return readList<CftListRec>(CftListFileName(), JobFileReader::SkipFailures, limit);
}

bool DksListFile_Write(const std::vector<DksListRec>& marks)
{
    return writeList(DksListFileName(), marks, kMaxDksListMarks, {});
}

bool CftListFile_Write(const std::vector<CftListRec>& marks)
{
    return writeList(CftListFileName(), marks, kMaxCftListMarks, {});
}

} // namespace qrt95
