#include "calc/calcstart/calc_start_logic.h"

#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/work_step.h"

namespace calc {

namespace {
// Kinds in data order from the foundations on; the miscellaneous kinds are never deleted.
const char* const kChainKeys[] = {"KISO", "KBEM", "KSLB", "DOMA", "KWAL", "KCLM",
                                  "COLM", "BEAM", "SLAB", "WALL", "STEP"};
constexpr int kLastFloorIndex = 26;
} // namespace

QStringList CalcStart_KindKeys(int16_t entryWork)
{
    int first;
    using qrt95::WorkStep;
    using qrt95::stepCode;
    if (entryWork <= stepCode(WorkStep::FoundationCalc))
        first = 0;
    else if (entryWork <= stepCode(WorkStep::StairCalc))
        first = 6 + (entryWork - stepCode(WorkStep::ColumnCalc));   // columns … stairs
    else
        return {};
    QStringList keys;
    for (int k = first; k < int(std::size(kChainKeys)); ++k)
        keys << QString::fromLatin1(kChainKeys[k]);
    return keys;
}

int CalcStart_DeleteWorkingCopies(int16_t entryWork)
{
    int deleted = 0;
    for (const QString& key : CalcStart_KindKeys(entryWork)) {
        int kind = 0;
        while (qrt95::BuiKind_Key(kind) != key)
            ++kind;
        for (int f = 0; f <= kLastFloorIndex; ++f) {
            const QString path = qrt95::JobFilePath(qrt95::SheetFile_Name(kind, f, true));
            try {
                if (vb::FileExists(path)) {
                    vb::Kill(path);
                    ++deleted;
                }
            } catch (const vb::Error&) {
                // a file that cannot be deleted is passed over
            }
        }
    }
    return deleted;
}

bool CalcStart_HistoryPresent() { return qrt95::KosinFiles_Exist(); }

bool CalcStart_DeleteHistory() { return qrt95::KosinFiles_DeleteAll(); }

} // namespace calc
