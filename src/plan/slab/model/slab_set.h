#pragma once
// The slabs of the floor shown, with the backup copy taken before every change (the one-level
// undo exchanges the two), the compaction before every write, and the floor's slab and boundary
// files.
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/slab_file.h"

#include <vector>

namespace plan::slab {

struct SlabSet {
    std::vector<qrt95::SlabRec> slabs;   // the live set
    std::vector<qrt95::SlabRec> bak;     // the state before the latest change
    // The answer of the reading of the floor's slab file, handed to its writer: a file not read
    // whole is not written over.
    qrt95::MayRewrite rewrite = qrt95::MayRewrite::No;
};

// Copies the live set into the backup.
void Slab_Backup(SlabSet& set);
// The undo: live set and backup change places.
void Slab_Undo(SlabSet& set);

// A hollow slab (name with "VS" and "@") whose void layout is done: its name holds the "*" the
// layout appends, followed by the layout text ("L1L…" or "ヵ所…").
bool SlabName_VoidLayoutDone(const QString& name);

// True when the next write keeps the slab: a slab point, at least one edge, no edge end exactly
// on x = 0 or y = 0, and a hollow slab only with its void layout done.
bool Slab_IsKept(const qrt95::SlabRec& s);

// Why a new slab cannot be added; None when it can.
enum class SlabAddRefusal { None, Full, OnAxis, Empty };
SlabAddRefusal Slab_AddRefusal(const SlabSet& set, const qrt95::SlabRec& s);
// Takes the backup and appends the slab as the last one; refuses (set unchanged) what
// Slab_AddRefusal names.
SlabAddRefusal Slab_Add(SlabSet& set, const qrt95::SlabRec& s);
// Takes the backup and removes slab i (0-based); false for no such slab.
bool Slab_Remove(SlabSet& set, int i);

// True when both ends of every edge lie inside the box (corners in any order).
bool Slab_InBox(const qrt95::SlabRec& s, float x1, float y1, float x2, float y2);
// Takes the backup and removes the marked slabs (marks by index); false when none is marked.
bool Slab_RemoveMarked(SlabSet& set, const std::vector<bool>& marks);

// Compaction: the live set keeps only Slab_IsKept slabs in their order. The backup stays the set
// before the latest change, so that the undo after a write still takes that change back.
void Slab_Compact(SlabSet& set);
// Compacts and writes the floor's slab file; false when the file could not be written or may not
// be written over (the set is compacted all the same).
bool Slab_Write(SlabSet& set, int floor);
// The floor's slabs read into the live set and its backup, with the reading's answer; a damaged
// file gives what could be read.
void Slab_Load(SlabSet& set, int floor);

// A ground slab (土間): a name beginning with "D" or "d" that holds neither "DPL" nor "dpl".
bool SlabName_IsGround(const QString& name);

// The copy of the floor left into an empty floor: its slabs without the ground slabs, in order,
// and the boundary lines of the floor entered with those of the floor left that lie along edges of
// two copied slabs (each once), as far as the boundary file takes them.
struct SlabFloorCopy {
    std::vector<qrt95::SlabRec> slabs;
    std::vector<qrt95::LineArc> boundary;
};
SlabFloorCopy SlabCopy_Make(const std::vector<qrt95::SlabRec>& source, const std::vector<qrt95::LineArc>& sourceLines,
                            std::vector<qrt95::LineArc> current);

// The floor's boundary file, written as the area-boundary window writes it, given its reading's
// answer.
bool KyoKaiSen_Write(int floor, const std::vector<qrt95::LineArc>& lines, qrt95::MayRewrite rewrite);

} // namespace plan::slab
