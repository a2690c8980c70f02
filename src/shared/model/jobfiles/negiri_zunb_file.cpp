#include "shared/model/jobfiles/negiri_zunb_file.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>

namespace qrt95 {

QString NegiriZuNbFileName() { return JobFileName(QStringLiteral("NegiriZuNb")); }

std::vector<int16_t> NegiriZuNbFile_ReadPath(const QString& winPath, int regionCount)
{
    std::vector<int16_t> numbers(size_t(std::max(regionCount, 0)), 0);
    try {
        vb::InputFile in(winPath);
        // One value a line, as the writer puts them; a line that is no number leaves its region 0.
        auto next = [&](int16_t& v) {
            const QString line = in.lineInput().trimmed();
            const std::optional<int> n = FileField_WholeInt(line);
            if (n && *n >= INT16_MIN && *n <= INT16_MAX)
                v = int16_t(*n);
        };
        int16_t claimed = 0;
        if (!in.eof())
            next(claimed);
        for (int16_t& v : numbers) {
            if (in.eof())
                break;
            next(v);
        }
    } catch (const vb::Error&) {
    }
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

bool NegiriZuNbFile_WritePath(const QString& winPath, const std::vector<int16_t>& numbers)
{
    return JobFile_Rewrite(winPath, [&](vb::OutputFile& o) { NegiriZuNbFile_Write(o, numbers); });
}

} // namespace qrt95
