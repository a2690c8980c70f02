#pragma once
// One floor of the area-boundary window: its boundary lines and regions, the one-level undo copy,
// the lower-floor copy and deleting all regions. Each change that completes writes both floor files.
#include "shared/model/jobfiles/area_files.h"

#include <functional>
#include <optional>
#include <vector>

namespace plan::area {

using qrt95::AreaRec;
using qrt95::LineArc;

struct AreaFloorData {
    std::vector<LineArc> KyoSen;   // boundary lines
    std::vector<AreaRec> Areas;    // regions, in the order they were made
    bool operator==(const AreaFloorData&) const = default;
};

// The floor being edited with its undo copy.
struct AreaFloor {
    int NowKai = 1;
    AreaFloorData Data;
    AreaFloorData Undo;   // taken before a change; the undo button exchanges it with Data
    // The boundary-line file held more lines than can be read: only its first lines are held,
    // and the floor's files are never written over with them.
    bool KyoSenDamaged = false;
    // The answers of the readings of the two files, handed to their writers: a file not read
    // whole is not written over (and the area file is written only after the boundary file).
    qrt95::MayRewrite KyoSenRewrite = qrt95::MayRewrite::No;
    qrt95::MayRewrite AreasRewrite = qrt95::MayRewrite::No;

    // The window's undo copy (its Undo_Backup, which takes KyokaiData_Backup); set again after
    // each Load.
    std::function<void()> backup = {};

    // Reads both files of the floor (missing files give an empty floor) and takes the undo copy.
    static AreaFloor Load(int floor);
    // The undo copy taken before a change: through the window's undo where it gave one.
    void Backup()
    {
        if (backup)
            backup();
        else
            KyokaiData_Backup();
    }
    // KyoSen_Backup: the undo copy before the boundary lines alone change (the deletions, the
    // copies, each click of the drafting-program line pick). The whole copy is taken: the regions,
    // which these leave as they are, stay as they are through an undo.
    void KyoSen_Backup() { Backup(); }
    // KyokaiData_Backup: the boundary lines and regions into the undo copy.
    void KyokaiData_Backup() { Undo = Data; }
    // KyokaiDataRikabari: exchanges the data with the undo copy.
    void KyokaiDataRikabari() { std::swap(Data, Undo); }
    // Writes both floor files; what is held takes the form the files read back as. False when
    // one of them cannot be written or may not be written over (a boundary-line file not read
    // whole: nothing written). `failed`, where given, is set only when a file that may be written
    // over could not be written.
    bool Save(bool* failed = nullptr);
};

// What the floor last left by a move up holds, for the copy on the floor above.
struct LowerFloorBuffer {
    int MaeKai = 0;   // the floor the buffer was taken from; 0 none
    AreaFloorData Data;
};

// The move up from `leaving` fills the buffer from it.
void LowerFloor_Take(LowerFloorBuffer& buffer, const AreaFloor& leaving);

// Whether the floor is offered the copy: the buffer comes from the floor directly below, and it
// holds regions while the floor has none, or boundary lines while the floor has none. After a move
// down the buffer belongs to a floor that is not directly below, so nothing is offered.
bool KyokaiCopy_Offer(const LowerFloorBuffer& buffer, const AreaFloor& floor);

// The copy: takes the undo copy, replaces the floor's boundary lines and regions by the buffer's
// (no merge) and writes the floor files. False when the files could not be written.
bool KyokaiCopy_Apply(AreaFloor& floor, const LowerFloorBuffer& buffer);

enum class DeleteAllResult { NoRegions, Deleted, NotWritten };

// Deleting all regions: on a floor without regions nothing changes and no file is written;
// otherwise takes the undo copy, removes every region, keeps the boundary lines and writes the
// floor files (NotWritten when they could not be written; the undo copy still holds the regions).
DeleteAllResult AreaAll_Delete(AreaFloor& floor);

} // namespace plan::area
