// "CADZFile.txt" of the drafting program: the reader, up to a limit smaller than a file may hold.
#include "fuzz_job.h"

#include "shared/model/jwimport/cadz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::readOnly(fuzzjob::programDir() + kCadzFileName, data, size, [] {
        QVector<LineArc> lines;
        CadzFile_Read(runState().PrgWorkFolder + kCadzFileName, lines, 50);
        if (lines.size() > 50)
            std::abort();
    });
}
