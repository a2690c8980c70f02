#pragma once
// The foundation files of a floor in the job folder: isolated footings "Kiso"NN".d8e", strip
// footings "CFKiso"NN".d8e" and mat foundations "BetaKiso"NN".d8e". Each is a count line, then the
// records: their types, file names, readers and writers.
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/plan_fields_unread.h"
#include "shared/model/jobfiles/read_report.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxFootings = 500;          // isolated footings a floor
inline constexpr int kMaxFootingsWritten = 399;   // isolated footings the file is written with
inline constexpr int kMaxFootingEdges = 128;      // edges of a footing's outline
inline constexpr int kMaxStripFootings = 512;     // strip footings a floor
inline constexpr int kMaxMats = 320;              // mat foundations a floor
inline constexpr int kMaxMatEdges = 128;          // outline edges, and cut-out edges, of a mat

// An isolated footing: a line of name, reference point, area and perimeter, a line of the edge
// count, a line of x1, y1, x2, y2 an edge.
struct KisoRec {
    QString DksName;
    float DksX = 0, DksY = 0;      // reference point
    float DksArea = 0;             // m2, to 0.01
    float DksPerim = 0;            // mm
    std::vector<LineArc> DksEdge;  // straight edges (R 0) round the outline
    PlanFieldsUnread unread = {};  // the values its file's reader could not read, each kept as 0
    bool operator==(const KisoRec&) const = default;
    // The footing as its lines read back: singles in their stored form, the edges of 100 mm or
    // less dropped.
    KisoRec stored() const;
};

// A strip footing: five lines.
struct CfKisoRec {
    int16_t CftSrc = 0;            // beam or wall it lies under
    QString CftName;
    int16_t CftWidth = 0, CftSplit1 = 0, CftSplit2 = 0;
    LineArc CftAxis;               // centre line
    int16_t CftSrcCode = 0;        // second value of the beam's or wall's line
    LineArc CftS1, CftS2;          // side lines
    int16_t CftStartCode = 0, CftEndCode = 0;
    PlanFieldsUnread unread = {};  // the values its file's reader could not read, each kept as 0
    bool operator==(const CfKisoRec&) const = default;
    CfKisoRec stored() const;
};

// A mat foundation: head line (edge count, cut-out count, label point, name, depth), the outline
// lines, the cut-out count again, the cut-out lines.
struct BetaKisoRec {
    std::vector<LineArc> BetaEdge;   // outline
    std::vector<LineArc> BetaCut;    // cut-out outline
    float BetaX = 0, BetaY = 0;      // label point
    QString BetaName;
    QString BetaDepth;               // "GL-..."
    PlanFieldsUnread unread = {};    // the values its file's reader could not read, each kept as 0
    bool operator==(const BetaKisoRec&) const = default;
    BetaKisoRec stored() const;
};

// Stem & two-digit floor & ".d8e".
QString KisoFileName(int floor);
QString CfKisoFileName(int floor);
QString BetaKisoFileName(int floor);

// Kiso_Read, CfKiso_Read and BetaKiso_Read.
// Readers: the records of a file at a Windows path (or of the floor in the job folder), at most
// `limit`, in file order. A missing file gives none; the first value that cannot be read ends
// reading, keeping the records read whole before it. Edge lines past the outline limit are read
// and dropped. Footing edges of 100 mm or less (cut to whole millimetres) are dropped. The
// footing and strip-footing readers of a floor set FloorNo to it; the others leave it alone.
// Given a report, each says there whether the file was found and, when the reading ended
// before the records its count gives, from which record on it was not read.
std::vector<KisoRec> KisoFile_ReadPath(const QString& winPath, int limit = kMaxFootings, ReadReport* report = nullptr);
std::vector<KisoRec> KisoFile_Read(int floor, int limit = kMaxFootings, ReadReport* report = nullptr);
std::vector<CfKisoRec> CfKisoFile_ReadPath(const QString& winPath, int limit = kMaxStripFootings,
                                           ReadReport* report = nullptr);
std::vector<CfKisoRec> CfKisoFile_Read(int floor, int limit = kMaxStripFootings, ReadReport* report = nullptr);
std::vector<BetaKisoRec> BetaKisoFile_ReadPath(const QString& winPath, int limit = kMaxMats,
                                               ReadReport* report = nullptr);
std::vector<BetaKisoRec> BetaKisoFile_Read(int floor, int limit = kMaxMats, ReadReport* report = nullptr);

// A footing the file leaves out: area below 0.01, or an edge end lying exactly on x = 0 or y = 0.
bool KisoRec_IsLeftOut(const KisoRec& f);
// A footing that reads back as written: at most kMaxFootingEdges straight edges, each above 100 mm.
bool KisoRec_IsWritable(const KisoRec& f);
bool BetaKisoRec_IsWritable(const BetaKisoRec& m);

// Writers: the whole file through the one guard (JobFile_GuardedRewrite; `rewrite` the answer of
// the file's reading). The footing file leaves out the footings of KisoRec_IsLeftOut; each writer
// refuses (false, the file left as it was) a file that may not be written over and what would not
// read back: more than kMaxFootingsWritten footings kept, more than kMaxStripFootings strips or
// kMaxMats mats, a record that is not writable. False also when the file cannot be written.
bool KisoFile_WritePath(const QString& winPath, const std::vector<KisoRec>& footings, MayRewrite rewrite);
bool KisoFile_Write(int floor, const std::vector<KisoRec>& footings, MayRewrite rewrite);
bool CfKisoFile_WritePath(const QString& winPath, const std::vector<CfKisoRec>& strips, MayRewrite rewrite);
bool CfKisoFile_Write(int floor, const std::vector<CfKisoRec>& strips, MayRewrite rewrite);
bool BetaKisoFile_WritePath(const QString& winPath, const std::vector<BetaKisoRec>& mats, MayRewrite rewrite);
bool BetaKisoFile_Write(int floor, const std::vector<BetaKisoRec>& mats, MayRewrite rewrite);

} // namespace qrt95
