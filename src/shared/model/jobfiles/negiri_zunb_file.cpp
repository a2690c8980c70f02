/*
 * Reads and writes a text file holding a count line followed by one 16-bit number per region.
 * Reading sizes its result from the caller's region count, not from the count line, and gathers
 * what went wrong in a ReadReport. Writing passes the body to PlanFile_Rewrite as a callback.
 */
#include "shared/model/jobfiles/negiri_zunb_file.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/read_report.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>

namespace qrt95 {

QString NegiriZuNbFileName() { return JobFileName(QStringLiteral("NegiriZuNb")); }

std::vector<int16_t> NegiriZuNbFile_ReadPath(const QString& winPath, int regionCount, ReadReport* report)
{
    // A negative count becomes 0 here, since the cast to size_t would otherwise ask for a huge
    // vector.
    std::vector<int16_t> numbers(size_t(std::max(regionCount, 0)), 0);
    ReadReport read(RewriteRule::AskFirst);
    read.file = ReadReport_FileName(winPath);
    try {
        vb::InputFile in(winPath);
        read.found = true;
        // One value a line, as the writer puts them; a line that is no number leaves its region 0.
        auto next = [&](int16_t& v) {
            const QString line = in.lineInput().trimmed();
            const std::optional<int> n = FileField_WholeInt(line);
            // Without the range test 40000 would wrap to -25536 in the cast; instead it counts as
            // damaged.
            if (n && *n >= INT16_MIN && *n <= INT16_MAX) {
                v = int16_t(*n);
                return true;
            }
            return false;
        };
        int16_t claimed = 0;
        if (!in.eof() && !next(claimed))
            read.countDamaged = true;
        // With five regions and three values in the file, the last two stay 0 and add no damaged
        // lines.
        for (int16_t& v : numbers) {
            if (in.eof())
                break;
            if (!next(v))
                ++read.damagedLines;
        }
        if (!in.eof())
            read.problem(QStringLiteral("%1 の根切り領域の数の後に読まない行があります。").arg(read.file));
    } catch (const vb::Error&) {
        // An error before found is set leaves all zeros; a later one keeps the values already
        // read.
        if (read.found)
            read.partlyRead();
    }
    if (report)
        *report = std::move(read);
    return numbers;
}

std::vector<int16_t> NegiriZuNb_Read(int regionCount)
{
    return NegiriZuNbFile_ReadPath(JobFilePath(NegiriZuNbFileName()), regionCount);
}

void NegiriZuNbFile_Write(vb::OutputFile& out, const std::vector<int16_t>& numbers)
{
    out.print(QString::number(numbers.size()));
    for (int16_t n : numbers)
        out.print(QString::number(n));
}

bool NegiriZuNbFile_WritePath(const QString& winPath, const std::vector<int16_t>& numbers, MayRewrite rewrite)
{
    return PlanFile_Rewrite(winPath, rewrite, false, {}, [&](vb::OutputFile& o) { NegiriZuNbFile_Write(o, numbers); });
}

} // namespace qrt95
