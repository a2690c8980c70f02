// "CLMlist"NN read and written twice gives the same bytes (or is refused both times).
#include "fuzz_job.h"

#include "lists/column/clm_list_file.h"

namespace {

// Floor `from` loaded and written as floor `to`; false when the write refused it.
bool copyFloor(int from, int to)
{
    lists::ClmListModel m;
    m.marks = lists::ClmList_Load(from, QStringLiteral("1.5"));
    return lists::ClmList_Write(m, to).ok();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzjob::putJobFile(QStringLiteral("CLMlist01.d8e"), data, size);
    QFile::remove(fuzzjob::jobDir() + QStringLiteral("CLMlist02.d8e"));
    QFile::remove(fuzzjob::jobDir() + QStringLiteral("CLMlist03.d8e"));
    if (!copyFloor(1, 2))
        return 0;
    if (!copyFloor(2, 3))
        fuzzjob::checkSameWrite(fuzzjob::jobFileBytes(QStringLiteral("CLMlist02.d8e")), "(refused)", "CLMlist");
    fuzzjob::checkSameWrite(fuzzjob::jobFileBytes(QStringLiteral("CLMlist02.d8e")),
                            fuzzjob::jobFileBytes(QStringLiteral("CLMlist03.d8e")), "CLMlist");
    return 0;
}
