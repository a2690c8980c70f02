#pragma once
// The beam file of a floor, "Beam"NN".d8e" in the job folder: one beam a line, twenty values,
// no count line. The record, its file name, its reader and its writer.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/member_piece.h"
#include "shared/model/jobfiles/plan_fields_unread.h"
#include "shared/model/jobfiles/read_report.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxBeams = 999;   // beams a floor

struct BeamRec {
    int16_t BemSel = 0;    // 1 inside the last box of a selection
    int16_t BemHaba = 0;   // width, whole mm
    QString BemName;       // "G1", "FG2" …; "" not named yet
    LineArc Sin;           // centre line
    LineArc A;             // face line A
    LineArc B;             // face line B
    QString BemTanS;       // what the start meets ("C1Eg*12", "C1Eg*12ANC"); "" free
    QString BemTanE;       // what the end meets
    PlanFieldsUnread unread = {};   // the values its file's reader could not read, each kept as 0

    bool isArc() const { return Sin.R > 0; }
    // The beam with its lines as the file holds them (each Single in its seven-digit form): a
    // beam is kept so when it is made, so that the beam shown and the beam saved are one.
    BeamRec stored() const;
    // Its centre line and faces as the geometry takes them.
    MemberPiece piece() const { return {Sin, A, B}; }
    bool operator==(const BeamRec&) const = default;
};

// Every beam held as stored() gives it. Beams found again at their place since the last call are
// taken from what that call gave, so that a floor rewritten after each command converts only its
// new and changed beams.
void BeamRecs_Store(std::vector<BeamRec>& beams);

// "Beam" & two-digit floor & ".d8e".
QString BeamFileName(double floor);

// The beams of a beam file at a Windows path, in file order, at most `limit`. Every line is a beam;
// its first value is dropped (BemSel 0). A missing file gives none; a damaged line keeps the
// values that could be read and reading goes on with the next field. `report`, when given, says
// whether the file was read whole (JobFileReader_Report), and the file is then read afresh.
std::vector<BeamRec> BeamFile_ReadPath(const QString& winPath, int limit = kMaxBeams, ReadReport* report = nullptr);
// The floor's beam file in the job folder.
std::vector<BeamRec> BeamFile_Read(int floor, int limit = kMaxBeams, ReadReport* report = nullptr);

// Whether the file takes the beam: every value finite; both face lines set (a straight face two
// distinct ends, neither at the origin; an arc face a radius and a sweep); the centre line longer
// than 0.1 m as the length rule rounds it (compared in single precision, so 100 mm is not); the
// two faces not on one line or circle overlapping (a beam without width). A centre line whose
// length overflows a single is not taken.
bool BeamRec_IsWritable(const BeamRec& b);

// The lines of a beam file as last made, each beside the beam it was made from, so that writing
// the file again formats only the beams that changed. A kept line serves only a beam equal to
// its own to the bit.
class BeamFileLines {
public:
    // The file's bytes for the beams (the lines of the beams the file takes, each with its CRLF,
    // in Windows-31J).
    QByteArray bytes(const std::vector<BeamRec>& beams);

private:
    struct Line {
        BeamRec beam;
        QByteArray bytes;   // empty for a beam the file does not take
        bool made = false;
    };
    // The line of beam i, made anew when the beam is not the one it was made of.
    Line& lineFor(const std::vector<BeamRec>& beams, size_t i);
    std::vector<Line> lines_;
};

// Writes the beams the file takes to the path, whole through the atomic rewrite (no beam: an
// empty file), its flush to the disk left for later (vb::WaitForLaterFlushes). False, leaving the
// file as it was, when it cannot be written or `rewrite` (the answer of the file's reading,
// JobFile_GuardedRewrite) is not Yes. With lines, the lines of unchanged beams are taken from them
// (and the new ones kept there).
bool BeamFile_WritePath(const QString& winPath, const std::vector<BeamRec>& beams, MayRewrite rewrite,
                        BeamFileLines* lines = nullptr);
bool BeamFile_Write(int floor, const std::vector<BeamRec>& beams, MayRewrite rewrite, BeamFileLines* lines = nullptr);

// The beams' pieces in beam order (beam n is element n - 1), as the shared outline, joint and
// drawing routines take them.
std::vector<MemberPiece> MemberPieces(const std::vector<BeamRec>& beams);

} // namespace qrt95
