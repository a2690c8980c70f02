#include "shared/model/jobfiles/zunb_file.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

#include <algorithm>
#include <iterator>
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

QString ZuNbFile_Stem(ZuNbFile file)
{
    static const char* const stems[] = {"ClmZuNb",     "BeamZuNb",    "SlabZuNb",   "WallZuNb",
                                        "DomaZuNb",    "BtksZuNb",    "CftKisoZuNb", "DokKisoZuNb",
                                        "KSbeamZuNb",  "KSclmZuNb",   "KSwallZuNb", "NegiriZuNb"};
    static_assert(std::size(stems) == size_t(ZuNbFile::Negiri) + 1);
    return QString::fromLatin1(stems[size_t(file)]);
}

QString ZuNbFile_Name(ZuNbFile file, int floor) { return FloorFileName(ZuNbFile_Stem(file), floor); }

bool ZuNbFile_Fits(const std::vector<ZuNbType>& types)
{
    constexpr size_t most = size_t(std::numeric_limits<int16_t>::max());
    return types.size() <= most &&
           std::none_of(types.begin(), types.end(), [](const ZuNbType& t) { return t.size() > most; });
}

void ZuNbFile_Write(vb::OutputFile& out, const std::vector<ZuNbType>& types)
{
    out.write({int16_t(types.size())});
    for (const ZuNbType& type : types) {
        out.write({int16_t(type.size())});
        for (const ZuNbPlace& p : type)
            out.write({p.ZuNbNo, SingleField(p.ZuNbX), SingleField(p.ZuNbY)});
    }
}

bool ZuNbFile_WritePath(const QString& winPath, const std::vector<ZuNbType>& types)
{
    if (!ZuNbFile_Fits(types))
        return false;
    return JobFile_Rewrite(winPath, [&](vb::OutputFile& out) { ZuNbFile_Write(out, types); });
}

} // namespace qrt95
