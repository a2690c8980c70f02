// "CLMlist"NN read and written back over itself, each mark's hoop texts passed through the
// values the column list window holds (split, then joined again): no text the reader gives is
// refused; a refused write leaves the file as it was; a written one, read and written again,
// gives the same bytes.
#include "fuzz_job.h"

#include "shared/model/jobfiles/clm_list_joints.h"
#include "shared/model/jobfiles/column_list_file.h"

namespace {

const QString kRitu = QStringLiteral("1.5");

std::vector<qrt95::ClmListRec> readAsTheWindowHoldsIt(const QString& path)
{
    std::vector<qrt95::ClmListRec> marks = qrt95::ClmList_ReadFile(path);
    for (qrt95::ClmListRec& r : marks) {
        const qrt95::ClmHoopItems items = qrt95::ClmHoop_Items(qrt95::ClmHoop_Split(r.HoopDia, r.HoopPitch, kRitu), kRitu);
        r.HoopDia = items.dia;
        r.HoopPitch = items.pitch;
    }
    return marks;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString name = QStringLiteral("CLMlist01.d8e"), again = QStringLiteral("again.d8e");
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzzjob::putJobFile(name, data, size);
    const qrt95::ListFileWriteResult first = qrt95::ClmList_WriteFile(path, readAsTheWindowHoldsIt(path));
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
    if (!qrt95::ClmList_WriteFile(qrt95::JobFilePath(again), readAsTheWindowHoldsIt(path)).ok()) {
        std::fprintf(stderr, "CLMlist01.d8e: what was written is refused when written again\n");
        std::abort();
    }
    fuzzjob::checkSameWrite(fuzzjob::jobFileBytes(name), fuzzjob::jobFileBytes(again), "CLMlist01.d8e");
    return 0;
}
