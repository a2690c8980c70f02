// "BEMlist"NN read, written back over itself and read again: the marks first read, with the
// copy every write makes, as far as a floor holds them.
// One text of a valid file damaged leaves every other mark as the undamaged file reads.
#include "fuzz_job.h"

#include "shared/model/jobfiles/beam_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = BemListFileName(1);
    const int done = fuzzjob::jobFileInPlace(
        name, data, size,
        [&] {
            const BemListRead r = BemList_Read(1);
            if (r.marks.size() > size_t(kBemListMaxMarks))
                std::abort();
            return r.marks;
        },
        [&](std::vector<BeamMarkRecord> marks) { return fuzzjob::listWritten(BemList_Write(1, marks, BemList_Read(1).kept)); },
        [](std::vector<BeamMarkRecord> marks) {
            for (BeamMarkRecord& m : marks)
                BemMark_WriteCopy(m);
            return marks;
        });
    // one text of a file its writer wrote damaged: every other mark reads as it stood
    fuzzjob::otherMarksStand(
        BemListFileName(1), data, size, [](const BeamMarkRecord&) { return 4; }, [] { return BemList_Read(1); },
        [](std::vector<BeamMarkRecord> m, const BemListRead* r) {
            return fuzzjob::listWritten(BemList_Write(1, m, r ? r->kept : ListKept<BeamMarkRecord>::afresh()));
        });
    return done;
}
