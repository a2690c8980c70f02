#pragma once
// The ten job files of the tally: seven tab remarks, the premium rates "TKNritu.d8e",
// the areas "YukaMNSK.d8e" and the structure-comparison remark "KozoBiko.d8e", their
// readers and writers. Read tolerantly (a missing file or value never stops the tally),
// written whole.
#include "platform/core/currency.h"

#include <QStringList>
#include <array>
#include <optional>

namespace qrt95 {

constexpr int kTeknKei = 11;        // bar diameters D10 .. D41, TeknKei 1 .. 11
constexpr int kRituGroups = 10;     // premium-rate groups 1 .. 10
// Premium rates per group and diameter, (1 .. 10, 1 .. 11).
using GrpDiaF = std::array<std::array<float, kTeknKei + 1>, kRituGroups + 1>;
// Diameter code (10 .. 41) of TeknKei d; 0 outside 1 .. 11.
int TeknKei_Code(int d);
// TeknKei of a diameter code; 0 for a code outside the eleven.
int TeknKei_Of(int code);
// Row label of a group in the rate grid and prints ("雑③" .. "基礎").
QString RituGroup_Name(int g);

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
// Every rate 0, then for each group and diameter the next value: above 0 taken in the form it
// is written back in (seven digits), missing or empty `jobRate`, anything else 0. A value whose
// written form is past the single range is damaged. Never throws.
TallyRatesFile TallyRatesFile_Read(float jobRate);
// Whether a rate writes as a number that reads back (its seven-digit form within the single range).
bool TallyRate_IsWritable(float rate);
// Writes the 110 rates of groups 1 .. 10 and diameters 1 .. 11; "" when written, else the
// reason. A rate that cannot be written refuses the whole file and leaves the old one.
QString TallyRatesFile_Write(const GrpDiaF& rates);

// The floor area and the building area of "YukaMNSK.d8e"; none when the file is missing or
// a value cannot be read.
struct TallyAreas {
    vb::Currency FlrMenseki;
    vb::Currency KntkMenseki;
};
std::optional<TallyAreas> TallyAreasFile_Read();
// The structure-comparison remark of "KozoBiko.d8e"; none when the file is missing.
std::optional<QString> TallyKozoBikoFile_Read();

// Writes the ten files in order; each is replaced only when written whole, and a file that
// cannot be written leaves the others to be written. Returns the names of the files that
// could not be written, with the reason ("" each when all were).
QStringList TallyFiles_Write(const TallyRemarks& remarks, const GrpDiaF& rates, const TallyAreas& areas,
                             const QString& kozoBiko);

} // namespace qrt95
