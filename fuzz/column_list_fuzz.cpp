// "CLMlist"NN read and written twice gives the same bytes, each mark's hoop texts passed
// through the values the column list window holds (split, then joined again).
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
    return fuzzjob::roundTrip("CLMlist01.d8e", data, size, readAsTheWindowHoldsIt, qrt95::ClmList_WriteFile);
}
