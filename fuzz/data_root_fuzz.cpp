// "VuvDrv.dat" and "VuvFrd.dat" of the program folder: the data drive and folder read back the
// same after writing; a write that fails leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/data_root_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString path = runState().PrgWorkFolder + DataFolderFileName();
    return fuzzjob::inPlace(fuzzjob::programDir() + DataFolderFileName(), data, size,
                            [&] { return DataRootFile_Read(path); },
                            fuzzjob::falseOnError([&](const QString& text) { DataRootFile_Write(path, text); }));
}
