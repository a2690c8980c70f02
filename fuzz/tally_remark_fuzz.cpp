// The tally's one-text files, a tab remark ("C_SYUK_Text.d8e") and the structure-comparison remark
// ("KozoBiko.d8e"): the text reads back the same after writing; a refused write leaves the file.
#include "fuzz_job.h"

#include "shared/model/tally/tally_job_files.h"

#include <memory>

namespace {

using namespace qrt95;

TallyData& tally()
{
    static const auto t = std::make_unique<TallyData>();
    return *t;
}

int remark(const uint8_t* data, size_t size)
{
    const QString name = TallyRemark_FileName(RemarkCO);
    return fuzzjob::jobFileInPlace(name, data, size, [&] { return TallyText_Read(name); },
                                   [](const QString& text) {
                                       TallyRemarks remarks;
                                       remarks[RemarkCO] = text;
                                       return Tally_JobFilesWrite(tally(), remarks).isEmpty();
                                   });
}

int kozoBiko(const uint8_t* data, size_t size)
{
    const QString name = QStringLiteral("KozoBiko.d8e");
    return fuzzjob::jobFileInPlace(name, data, size, [&] { return TallyText_Read(name); },
                                   [](const QString& text) {
                                       tally().KozoBikoStr = text;
                                       return Tally_JobFilesWrite(tally(), {}).isEmpty();
                                   });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    remark(data, size);
    return kozoBiko(data, size);
}
