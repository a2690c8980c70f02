#include "shared/model/jobfiles/zunb_file.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

#include <algorithm>
#include <limits>

namespace qrt95 {

std::vector<ZuNbType> ZuNbFile_ReadPath(const QString& winPath)
{
    std::vector<ZuNbType> types;
    JobFileReader in(winPath, JobFileReader::StopAtFailure);
    int16_t n = 0;
    if (!in.get(n))
        return types;
    for (int t = 1; t <= n && !in.ended(); ++t) {
        int16_t places = 0;
        if (!in.get(places))
            break;
        ZuNbType& type = types.emplace_back();
        for (int k = 1; k <= places && !in.ended(); ++k) {
            ZuNbPlace p;
            const long before = in.fieldsRead();
            in.get(p.ZuNbNo);
            in.get(p.ZuNbX);
            in.get(p.ZuNbY);
            if (in.fieldsRead() > before)
                type.push_back(p);
        }
    }
    return types;
}

bool ZuNbFile_WritePath(const QString& winPath, const std::vector<ZuNbType>& types)
{
    constexpr size_t most = size_t(std::numeric_limits<int16_t>::max());
    if (types.size() > most || std::any_of(types.begin(), types.end(), [](const ZuNbType& t) { return t.size() > most; }))
        return false;
    return JobFile_Rewrite(winPath, [&](vb::OutputFile& out) {
        out.write({int16_t(types.size())});
        for (const ZuNbType& type : types) {
            out.write({int16_t(type.size())});
            for (const ZuNbPlace& p : type)
                out.write({p.ZuNbNo, SingleField(p.ZuNbX), SingleField(p.ZuNbY)});
        }
    });
}

} // namespace qrt95
