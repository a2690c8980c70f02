#pragma once
// The ten job files of the tally: seven tab remarks, the premium rates "TKNritu.d8e",
// the areas "YukaMNSK.d8e" and the structure-comparison remark "KozoBiko.d8e", their
// readers and writers. Read tolerantly (a missing file or value never stops the tally),
// written whole.
#include "shared/model/tally/tally_data.h"

#include <QStringList>
#include <array>

namespace qrt95 {

// Remark files in writing order: C, SF, BF, TK, sprTK, urbTK, SG.
constexpr int kTallyRemarks = 7;
enum TallyRemark : int { RemarkCO, RemarkSF, RemarkBF, RemarkTK, RemarkSprTK, RemarkUrbTK, RemarkSG };
QString TallyRemark_FileName(int i);
using TallyRemarks = std::array<QString, kTallyRemarks>;

// The text of a one-text file as it was written, line breaks ("\n") and double quotes
// included; "" when the file is missing or holds no text.
QString TallyText_Read(const QString& fileName);
// The remark read for a tab box: "備考:" when the file gives nothing.
QString TallyRemark_Read(int i);

// The premium-rate file (TknRituFileName()): one rate a line, 110 lines, the eleven diameters
// of group 1, then those of group 2, and so on.
struct TallyRatesFile {
    GrpDiaF rates{};
    // A number that no rate can hold (past the single range) stood in the file: it read as 0.
    bool damaged = false;
};
// Every rate 0, then for each group and diameter the next value: above 0 taken, missing or
// empty `jobRate`, anything else 0. Never throws.
TallyRatesFile TallyRatesFile_Read(float jobRate);
// Whether a rate writes as a number that reads back as itself.
bool TallyRate_IsWritable(float rate);
// Writes the 110 rates of groups 1 .. 10 and diameters 1 .. 11; "" when written, else the
// reason. A rate that cannot be written refuses the whole file and leaves the old one.
QString TallyRatesFile_Write(const GrpDiaF& rates);

// TknRitu from the premium-rate file at the job rate (TekkinRitu); a damaged file is added
// to t.DamagedFiles.
void Tally_RatesRead(TallyData& t);
// FlrMenseki and KntkMenseki from "YukaMNSK.d8e"; both kept when the file is missing.
void Tally_AreasRead(TallyData& t);
// KozoBikoStr from "KozoBiko.d8e" (kept when the file is missing), then the default
// remark where it is empty, a default the program wrote, or an older one ("全重量").
void Tally_KozoBikoRead(TallyData& t);
QString Tally_KozoBikoDefault(bool withSpiralOrUrubon);

// Writes the ten files in order; each is replaced only when written whole, and a file that
// cannot be written leaves the others to be written. Returns the names of the files that
// could not be written, with the reason ("" each when all were).
QStringList Tally_JobFilesWrite(const TallyData& t, const TallyRemarks& remarks);

} // namespace qrt95
