// "Kosin_"key"_Conc"/"_Tekn"NN: an edit history of either page reads back the same after
// writing; a refused write leaves the file.
#include "fuzz_job.h"
#include "fuzz_sheet.h"

#include "sheets/model/sheet_history.h"
#include "shared/model/sheets/sheet_kinds.h"

namespace {

using namespace qrt95;

// The history, compared by every value it holds.
struct History {
    KosinData data;
    bool operator==(const History& o) const
    {
        // The sizes must match before the loops run, since both index the other history by this
        // one's positions; two empty histories compare equal.
        if (data.KosinCells.size() != o.data.KosinCells.size() || data.KosinEntries.size() != o.data.KosinEntries.size())
            return false;
        for (qsizetype i = 0; i < data.KosinCells.size(); ++i)
            if (data.KosinCells[i].KosinRow != o.data.KosinCells[i].KosinRow
                || data.KosinCells[i].KosinCol != o.data.KosinCells[i].KosinCol)
                return false;
        for (qsizetype i = 0; i < data.KosinEntries.size(); ++i) {
            const KosinEntry &a = data.KosinEntries[i], &b = o.data.KosinEntries[i];
            // Entries are compared by position, so the same edits in another order count as a
            // difference.
            if (a.KosinStamp != b.KosinStamp || a.KyuNo != b.KyuNo || fuzzjob::rowText(a.row) != fuzzjob::rowText(b.row))
                return false;
        }
        return true;
    }
};

// The file name, the read and the write must all use the same page, COLM and 1; otherwise the
// history would be read from a file other than the one the input was put in.
int roundTrip(KosinPage page, const uint8_t* data, size_t size)
{
    return fuzzjob::jobFileInPlace(
        KosinFile_Name(page, COLM, 1), data, size, [page] { return History{KosinData_Read(page, COLM, 1)}; },
        [page](const History& h) { return KosinData_Write(h.data, page, COLM, 1); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Both pages get the same whole input, and only the second result is returned.
    roundTrip(KosinPage::Conc, data, size);
    return roundTrip(KosinPage::Tekn, data, size);
}
