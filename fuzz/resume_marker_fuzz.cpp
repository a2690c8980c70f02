// "StrStop.d8e": the resume code, step and entry work read from the input read back the same
// after the marker is written from them.
#include "fuzz_job.h"
#include "fuzz_reread.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_title.h"

namespace {

struct Marker {
    QString code;
    int16_t step = 0;
    int16_t work = 0;
};

// The marker of the job folder; steps that a marker without a code leaves as they were
// start from values no file gives.
Marker readMarker()
{
    qrt95::JobContext& job = qrt95::jobContext();
    job.SinkouStep = -12345;
    job.EntryWork = -12345;
    qrt95::StrStop_Read();
    return {job.ResumeCode, job.SinkouStep, job.EntryWork};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzzjob::decodable(data, size))
        return 0;
    fuzzjob::putJobFile(QStringLiteral("StrStop.d8e"), data, size);
    const Marker first = readMarker();
    try {
        qrt95::StrStop_Write(first.code);
    } catch (const vb::Error&) {
        std::abort();   // the job folder is writable
    }
    const Marker back = readMarker();
    fuzzjob::checkSame(first.code, back.code, "resume code");
    if (first.code.isEmpty())
        return 0;   // no marker: the steps are not read
    fuzzjob::checkSameValue(int(first.step), int(back.step), "SinkouStep");
    fuzzjob::checkSameValue(int(first.work), int(back.work), "EntryWork");
    return 0;
}
