// The drawing-number files other than "ClmZuNb" ("BeamZuNb" .. "KSclmZuNb", not the foundation
// walls' own layout): the types and places read back the same after writing; a refused write
// leaves the file. The first byte picks the stem.
#include "fuzz_job.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/zunb_file.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    static constexpr std::array stems{ZuNbFile::Beam,    ZuNbFile::Slab,    ZuNbFile::Wall,   ZuNbFile::Doma,
                                      ZuNbFile::Btks,    ZuNbFile::CftKiso, ZuNbFile::DokKiso, ZuNbFile::KSbeam,
                                      ZuNbFile::KSclm};
    if (size == 0)
        return 0;
    const QString name = ZuNbFile_Name(stems[data[0] % stems.size()], 1);
    return fuzzjob::jobFileInPlace(name, data + 1, size - 1, [&] { return ZuNbFile_ReadPath(JobFilePath(name)); },
                                   [&](const std::vector<ZuNbType>& t) { return ZuNbFile_WritePath(JobFilePath(name), t); });
}
