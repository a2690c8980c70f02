// A legend list of the program folder ("KaiCombo.d8e" and the like): the entries read back the
// same after writing, less those the file cannot hold; a refused write leaves the file.
#include "fuzz_job.h"

#include "sheets/model/sheet_legend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = QStringLiteral("KigoCombo.d8e");
    return fuzzjob::inPlace(
        fuzzjob::programDir() + name, data, size, [&] { return Combo_ListLoad(name); },
        [&](const QStringList& entries) { return Combo_ListSave(name, entries); },
        [](QStringList entries) {
            entries.removeIf([](const QString& e) { return !Legend_TextStorable(e); });
            return entries;
        });
}
