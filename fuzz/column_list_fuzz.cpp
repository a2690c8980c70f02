// "CLMlist"NN read and written back over itself, each mark's hoop texts passed through the
// values the column list window holds (split, then joined again): no text the reader gives is
// refused; a refused write (a file read only up to a quote left open is never written over)
// leaves the file as it was; a written one, read and written again, gives the same bytes.
#include "fuzz_job.h"

#include "shared/model/jobfiles/clm_list_joints.h"
#include "shared/model/jobfiles/column_list_file.h"

#include <utility>

namespace {

const QString kRitu = QStringLiteral("1.5");

// The marks, and whether the file holds marks that were not read.
std::pair<std::vector<qrt95::ClmListRec>, bool> readAsTheWindowHoldsIt(const QString& path)
{
    qrt95::ClmListRead read = qrt95::ClmList_ReadFileChecked(path);
    std::vector<qrt95::ClmListRec> marks = std::move(read.marks);
    for (qrt95::ClmListRec& r : marks) {
        const qrt95::ClmHoopItems items = qrt95::ClmHoop_Items(qrt95::ClmHoop_Split(r.HoopDia, r.HoopPitch, kRitu), kRitu);
        r.HoopDia = items.dia;
        r.HoopPitch = items.pitch;
    }
    return {std::move(marks), read.ranOnAt > 0};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString name = QStringLiteral("CLMlist01.d8e"), again = QStringLiteral("again.d8e");
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzzjob::putJobFile(name, data, size);
    const auto [marks, unreadRest] = readAsTheWindowHoldsIt(path);
    const qrt95::ListFileWriteResult first = qrt95::ClmList_WriteFile(path, marks, unreadRest);
    if (!first.ok()) {
        if (first.status == qrt95::ListFileWriteStatus::Unreadable) {
            std::fprintf(stderr, "CLMlist01.d8e: the writer refused a text the reader gave\n");
            std::abort();
        }
        if (fuzzjob::jobFileBytes(name) != input) {
            std::fprintf(stderr, "CLMlist01.d8e: a refused write changed the file\n");
            std::abort();
        }
        return 0;
    }
    const auto [written, notReadWhole] = readAsTheWindowHoldsIt(path);
    if (notReadWhole || !qrt95::ClmList_WriteFile(qrt95::JobFilePath(again), written).ok()) {
        std::fprintf(stderr, "CLMlist01.d8e: what was written is refused when written again\n");
        std::abort();
    }
    fuzzjob::checkSameWrite(fuzzjob::jobFileBytes(name), fuzzjob::jobFileBytes(again), "CLMlist01.d8e");
    return 0;
}
