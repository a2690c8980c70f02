// "CLMlist"NN read and written back over itself, each mark's hoop texts passed through the
// values the column list window holds (split, then joined again): no text the reader gives is
// refused; a refused write (a file holding marks that were not read is never written over)
// leaves the file as it was; a written one, read and written again, gives the same bytes (its
// damaged marks written back as the file held them). One damage in a file its writer wrote
// leaves every other mark as the undamaged file reads.
#include "fuzz_job.h"

#include "shared/model/jobfiles/clm_list_joints.h"
#include "shared/model/jobfiles/column_list_file.h"

#include <utility>

namespace {

const QString kRitu = QStringLiteral("1.5");

// The marks, and the file's damaged marks with whether it may be written over.
std::pair<std::vector<qrt95::ClmListRec>, qrt95::ListKept<qrt95::ClmListRec>> readAsTheWindowHoldsIt(const QString& path)
{
    qrt95::ClmListRead read = qrt95::ClmList_ReadFileChecked(path);
    auto asHeld = [](qrt95::ClmListRec& r) {
        const qrt95::ClmHoopItems items = qrt95::ClmHoop_Items(qrt95::ClmHoop_Split(r.HoopDia, r.HoopPitch, kRitu), kRitu);
        r.HoopDia = items.dia;
        r.HoopPitch = items.pitch;
    };
    std::vector<qrt95::ClmListRec> marks = read.marks;
    for (qrt95::ClmListRec& r : marks)
        asHeld(r);
    qrt95::ListKept_AsChanged(read.kept, read.marks, marks);
    return {std::move(marks), std::move(read.kept)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString name = QStringLiteral("CLMlist01.d8e"), again = QStringLiteral("again.d8e");
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    // one damage in a file its writer wrote: every other mark reads as it stood
    fuzzjob::otherMarksStand(
        name, data, size, [](const qrt95::ClmListRec& m) { return qsizetype(1 + m.WcSK.size() + m.WcHP.size()); },
        [] { return qrt95::ClmList_ReadChecked(1); },
        [](const std::vector<qrt95::ClmListRec>& m, const qrt95::ClmListRead* r) {
            return fuzzjob::listWritten(qrt95::ClmList_WriteFile(qrt95::JobFilePath(qrt95::ClmListFileName(1)), m,
                                                                 r ? r->kept : qrt95::ListKept<qrt95::ClmListRec>::afresh()));
        });
    const QString path = fuzzjob::putJobFile(name, data, size);
    const auto [marks, kept] = readAsTheWindowHoldsIt(path);
    const qrt95::ListFileWriteResult first = qrt95::ClmList_WriteFile(path, marks, kept);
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
    const auto [written, keptAgain] = readAsTheWindowHoldsIt(path);
    if (keptAgain.unreadRest() || !qrt95::ClmList_WriteFile(qrt95::JobFilePath(again), written, keptAgain).ok()) {
        std::fprintf(stderr, "CLMlist01.d8e: what was written is refused when written again\n");
        std::abort();
    }
    fuzzjob::checkSameWrite(fuzzjob::jobFileBytes(name), fuzzjob::jobFileBytes(again), "CLMlist01.d8e");
    return 0;
}
