#pragma once
// The beam tops under slab edges of a floor, "StzkArea" & NN & ".d8e" in the job folder (NN the
// floor index − 1): a count line, then per strip a line of the calculation that found it ("Slab"
// or "Doma") and four lines of one LineArc each, its sides. Written by the slab calculation, read
// by the wall calculation. The record, its file name, its reader and its writer.
#include "platform/core/seqfile.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/read_report.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxBeamTopStrips = 1300;       // strips a floor
inline constexpr int kBeamTopStripsWallReads = 900;  // what the wall calculation reads of them

struct BeamTopStripRec {
    QString StzkAreaName;   // "Slab" or "Doma"
    // side 1 the slab edge, 2 from its end to the far side's end, 3 the far side reversed, 4 back
    std::array<LineArc, 4> StzkAreaSides{};
    bool operator==(const BeamTopStripRec&) const = default;
    // The strip as its lines read back (each Single in its seven-digit form).
    BeamTopStripRec stored() const;
};

// "StzkArea" & two-digit kaiNo & ".d8e".
QString BeamTopStripFileName(int kaiNo);

// The strips of a file, at most `limit`, in file order. A missing file gives none; a value that
// cannot be read keeps its empty value, and so does a name the writer would refuse
// (BeamTopStrip_NameWritable), its strip counted in report->damagedLines; a strip cut short by
// the end of the file keeps what was read. report, when given, says whether the file was read
// whole (JobFileReader_Report: a field not read or fields after the strips), and whether every
// strip the count line gives was read (cut when not, the limit's stop too).
std::vector<BeamTopStripRec> BeamTopStripFile_ReadPath(const QString& winPath, int limit = kMaxBeamTopStrips,
                                                       ReadReport* report = nullptr);
std::vector<BeamTopStripRec> BeamTopStripFile_Read(int kaiNo, int limit = kMaxBeamTopStrips,
                                                   ReadReport* report = nullptr);

// Whether a strip's name is a field that reads back as it is: the rule of the reader and the writer.
bool BeamTopStrip_NameWritable(const QString& name);
// Whether the file takes the strips: at most kMaxBeamTopStrips, each name writable.
bool BeamTopStrips_AreWritable(const std::vector<BeamTopStripRec>& strips);
// The file's lines (the count line first; "0" alone for none).
void BeamTopStripFile_Put(vb::OutputFile& out, const std::vector<BeamTopStripRec>& strips);
// The whole file through the one guard (JobFile_GuardedRewrite; `rewrite` the answer of the
// file's reading); false, the file as it was, when the strips are not writable, the file may not
// be written over or cannot be written.
bool BeamTopStripFile_WritePath(const QString& winPath, const std::vector<BeamTopStripRec>& strips,
                                MayRewrite rewrite);
bool BeamTopStripFile_Write(int kaiNo, const std::vector<BeamTopStripRec>& strips, MayRewrite rewrite);

} // namespace qrt95
