#pragma once
// The slabs of a floor, "Slab"NN".d8e" in the job folder: a count line, then per slab its line
// (name, slab point, edge count), a line an edge (kind, mark point, LineArc) and, for a void
// slab only, its void line (angle, void edge count, text) and a line of one LineArc a void edge.
// The record, its file name, its reader and its writer.
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/plan_fields_unread.h"
#include "shared/model/jobfiles/read_report.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxSlabs = 640;       // slabs a floor
inline constexpr int kMaxSlabEdges = 128;   // outline edges, and void edges, of a slab

struct SlabEdgeRec {
    QString SlabEdgeKind;                   // "A", "E", "P" or ""
    float SlabEdgeMarkX = 0, SlabEdgeMarkY = 0;   // where the kind letter is printed
    LineArc SlabEdge;
    bool operator==(const SlabEdgeRec&) const = default;
};

struct SlabRec {
    QString SlabName;
    float SlabPosX = 0, SlabPosY = 0;       // slab point
    std::vector<SlabEdgeRec> SlabEdges;
    // Void slabs only (SlabName_HasVoid); the file holds none for another name.
    float SlabVoidAngle = 0;                // degrees
    std::vector<LineArc> SlabVoidEdge;
    QString SlabVoidText;
    PlanFieldsUnread unread = {};   // the values its file's reader could not read, each kept as 0
    bool operator==(const SlabRec&) const = default;
    // The slab as its lines read back: singles in their stored form, the void fields empty for
    // a name without void lines, the edges the reader drops left out.
    SlabRec stored() const;
};

// The slab's outline: the lines and arcs of its edges, in order.
std::vector<LineArc> SlabEdge_Lines(const std::vector<SlabEdgeRec>& edges);

// A name holding "VS" and "@": its void line follows the edges.
bool SlabName_HasVoid(const QString& name);
// An edge the reader keeps: longer than 0.01 m at the sheet rounding (an edge whose length
// overflows a single is not kept).
bool SlabEdge_IsKept(const LineArc& e);

// "Slab" & two-digit floor & ".d8e".
QString SlabFileName(int floor);

// The slabs of a file, at most `limit`, in file order, each with at most kMaxSlabEdges kept edges
// and void edges (further lines are read and dropped, the file then not read whole). Edges of 0.01 m or less are dropped. A
// missing file gives none; a value that cannot be read is passed over (the field keeps its empty
// value); a slab cut short by the end of the file keeps what was read. Leaves FloorNo alone.
// `report`, when given, says whether the file was read whole (JobFileReader_Report), and the file
// is then read afresh.
std::vector<SlabRec> SlabFile_ReadPath(const QString& winPath, int limit = kMaxSlabs, ReadReport* report = nullptr);
std::vector<SlabRec> SlabFile_Read(int floor, int limit = kMaxSlabs, ReadReport* report = nullptr);

// A slab that reads back as written: at most kMaxSlabEdges edges, each kept by the reader, and
// at most kMaxSlabEdges void edges.
bool SlabRec_IsWritable(const SlabRec& s);

// The whole file through the one guard (JobFile_GuardedRewrite; `rewrite` the answer of the
// file's reading). Refuses (false, the file left as it was) a file that may not be written over,
// more than kMaxSlabs slabs or a slab that is not writable; false also when the file cannot be
// written.
bool SlabFile_WritePath(const QString& winPath, const std::vector<SlabRec>& slabs, MayRewrite rewrite);
bool SlabFile_Write(int floor, const std::vector<SlabRec>& slabs, MayRewrite rewrite);

} // namespace qrt95
