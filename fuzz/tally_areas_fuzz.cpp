// "YukaMNSK.d8e": the floor and construction areas of the tally read back the same after
// writing; a refused write leaves the file.
#include "fuzz_job.h"

#include "shared/model/tally/tally_job_files.h"

#include <memory>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    static const auto tally = std::make_unique<TallyData>();
    return fuzzjob::jobFileInPlace(
        QStringLiteral("YukaMNSK.d8e"), data, size,
        [] {
            tally->FlrMenseki = tally->KntkMenseki = Cur{};
            Tally_AreasRead(*tally);
            return std::make_pair(tally->FlrMenseki, tally->KntkMenseki);
        },
        [](const std::pair<Cur, Cur>& areas) {
            tally->FlrMenseki = areas.first;
            tally->KntkMenseki = areas.second;
            return Tally_JobFilesWrite(*tally, {}).isEmpty();
        });
}
