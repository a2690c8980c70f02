// The column window's undo copies "PartCLMB.d8e" and "TogoCLMB.d8e" in the work folder (the input
// split at its first NUL byte into the two files): every part and column read back the same after
// writing, whole or not; a file that cannot be written stays as it was.
#include "fuzz_job.h"

#include "shared/model/jobfiles/column_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    fuzzjob::programDir();
    const QString part = runState().PrgWorkFolder + PartClmWorkFileName('B');
    const QString togo = runState().PrgWorkFolder + TogoClmWorkFileName('B');
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = input.indexOf('\0');
    const QByteArray partBytes = cut < 0 ? QByteArray() : input.left(cut);
    const QByteArray togoBytes = cut < 0 ? input : input.mid(cut + 1);
    fuzzjob::putFile(vb::localPath(part), partBytes);
    fuzzjob::putFile(vb::localPath(togo), togoBytes);
    const ClmFloorData first = ClmData_ReadAll(part, togo);
    if (!fuzzjob::decodable(reinterpret_cast<const uint8_t*>(partBytes.constData()), size_t(partBytes.size()))
        || !fuzzjob::decodable(reinterpret_cast<const uint8_t*>(togoBytes.constData()), size_t(togoBytes.size())))
        return 0;
    const QStringList failed = ClmData_WriteAll(part, togo, first, qrt95::ClmFloorRewrite::afresh());
    auto stop = [&](const char* why) {
        std::fprintf(stderr, "column undo copies: %s\n--- parts\n%s\n--- columns\n%s\n", why, partBytes.constData(),
                     togoBytes.constData());
        std::abort();
    };
    if (!failed.isEmpty()) {
        if ((failed.contains(part) && fuzzjob::fileBytes(vb::localPath(part)) != partBytes)
            || (failed.contains(togo) && fuzzjob::fileBytes(vb::localPath(togo)) != togoBytes))
            stop("a file that could not be written changed");
        return 0;
    }
    if (!(ClmData_ReadAll(part, togo) == first))
        stop("read back after writing differs from the first read");
    return 0;
}
