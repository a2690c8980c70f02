/*
 * Checks and cleans a floor's part and column lists, turns a scale entry into text, and keeps an
 * undo copy on disk. Columns refer to parts by 1-based number, so removing a part means
 * renumbering the member lists. The undo copy is a pair of B files; an exchange writes the current
 * floor to C files first and then renames them to B, so a second exchange returns to where the
 * first began.
 */
#include "plan/column/clm_floor_rules.h"

#include "platform/core/vb_runtime.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/state/run_state.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

bool ClmFloor_HasFreePart(const ClmFloorData& floor)
{
    for (const ColumnPartRec& p : floor.parts)
        if (p.TogoFlag == 0)
            return true;
    return false;
}

void ClmFloor_DropInvalidParts(ClmFloorData& floor)
{
    // Maps old part numbers to new ones, with 0 for a dropped part. If part 2 of 3 goes, the map
    // reads 1, 0, 2 and a column with members 2 and 3 keeps only 2, the former 3.
    std::vector<int16_t> renumber(floor.parts.size() + 1, 0);
    std::vector<ColumnPartRec> kept;
    for (int i = 1; i <= floor.partSu(); ++i) {
        if (!ClmPart_IsWritable(floor.part(i)))
            continue;
        kept.push_back(floor.part(i));
        renumber[size_t(i)] = int16_t(kept.size());
    }
    for (ColumnRec& c : floor.columns) {
        std::vector<int16_t> members;
        for (int16_t m : c.Parts)
            if (m >= 1 && m <= floor.partSu() && renumber[size_t(m)] > 0)
                members.push_back(renumber[size_t(m)]);
        c.Parts = std::move(members);
    }
    floor.parts = std::move(kept);
}

QString ClmScale_Text(const QString& entry)
{
    const double value = qrt95::Entry_Number(entry);
    if (value < 0)
        return QStringLiteral("Error");
    // Str leaves a blank in the sign position, which mid skips. The limits apply to the cut text,
    // so 600.04 becomes 600.0 and is accepted.
    const QString text = vb::Str(value).mid(1, 5);
    const double scale = qrt95::Entry_Number(text);
    if (scale < 10 || scale > 600)
        return QStringLiteral("Error");
    return text;
}

QString ClmFloor_Suffix(int floor) { return qrt95::FloorSuffix(floor); }

namespace {

QString workPath(const QString& name) { return qrt95::runState().PrgWorkFolder + name; }

struct UndoNames {
    QString partB = workPath(qrt95::PartClmWorkFileName('B'));
    QString togoB = workPath(qrt95::TogoClmWorkFileName('B'));
    QString partC = workPath(qrt95::PartClmWorkFileName('C'));
    QString togoC = workPath(qrt95::TogoClmWorkFileName('C'));
};

} // namespace

bool CLMdataBackup(const ClmFloorData& floor)
{
    const UndoNames n;
    // the work copies are made afresh at each backup
    return ClmData_WriteAll(n.partB, n.togoB, floor, qrt95::ClmFloorRewrite::afresh()).isEmpty();
}

bool CLMdataRikabari(ClmFloorData& floor)
{
    const UndoNames n;
    if (!vb::FileExists(n.partB) || !vb::FileExists(n.togoB))
        return false;
    // The state to come back to goes to the C files first; B is replaced only once C is whole.
    if (!ClmData_WriteAll(n.partC, n.togoC, floor, qrt95::ClmFloorRewrite::afresh()).isEmpty())
        return false;
    // Read before the B files are replaced; floor itself changes only after all the renames have
    // succeeded.
    ClmFloorData restored = ClmData_ReadAll(n.partB, n.togoB);
    try {
        vb::Kill(n.partB);
        vb::Name(n.partC, n.partB);
        vb::Kill(n.togoB);
        vb::Name(n.togoC, n.togoB);
    } catch (const vb::Error&) {
        return false;
    }
    floor = std::move(restored);
    return true;
}

} // namespace plan
