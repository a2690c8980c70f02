#pragma once
// The two calculation sheets of the earthwork, one each a job in the job folder:
// "DoKJKsanSyo.d8e", the earthwork sheet (an excavation side and a surplus-soil side on every
// row), and "MoridoKsanSyo.d8e", the fill sheet. Their records with named fields, readers and
// writers side by side; the earlier layout of the earthwork sheet is read too.
#include "shared/model/jobfiles/earth_files.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace vb {
class OutputFile;
}

namespace qrt95 {

inline constexpr int kEarthSheetRows = 2500;   // rows 1 .. 2500
inline constexpr int kFillSheetRows = 2048;    // rows 1 .. 2048

// One row of the earthwork sheet. The four display texts are not in the file.
struct EarthSheetRow {
    QString D_Meis;        // excavation item; "総" in it marks an overall-excavation row
    QString N_Siki;        // excavation formula
    float Tb_key = 0;      // its value for one place
    int16_t Kasyo = 0;     // places
    float So_ANS = 0;      // overall-excavation volume, m3
    float Tb_ANS = 0;      // pit-excavation volume, m3
    QString H_Meis;        // surplus-soil item
    QString H_Siki;        // surplus-soil formula
    float H_key = 0;       // its value for one place
    int16_t H_Kso = 0;     // places
    float H_ANS = 0;       // surplus-soil volume, m3
    QString So_ANS_Text, Tb_ANS_Text, H_key_Text, H_ANS_Text;

    bool operator==(const EarthSheetRow&) const = default;
    // Blank for the end-row search: no texts, no display text of H_ANS, both volumes 0.
    bool blank() const;
    // Used for the row commands: a text, or a display volume whose value is not 0.
    bool used() const;
};

// The earthwork sheet: rows 1 .. kEarthSheetRows (index 0 unused), the totals and the row count.
struct EarthSheet {
    float SO_GK = 0, NG_GK = 0, H_GK = 0;
    int16_t GNB = 0;
    std::vector<EarthSheetRow> rows = std::vector<EarthSheetRow>(kEarthSheetRows + 1);

    EarthSheetRow& row(int i) { return rows.at(size_t(i)); }
    const EarthSheetRow& row(int i) const { return rows.at(size_t(i)); }
    bool operator==(const EarthSheet&) const = default;
};

// One row of the fill sheet.
struct FillSheetRow {
    QString MD_Meisyou;    // row name
    QString MDm2_Siki;     // area formula
    float MDm2_ANS = 0;    // area, m2
    float MD_AT = 0;       // thickness, m
    float MDm3_ANS = 0;    // volume, m3

    bool operator==(const FillSheetRow&) const = default;
    bool empty() const;
};

struct FillSheet {
    int16_t MoridoGyoNb = 0;
    std::vector<FillSheetRow> rows = std::vector<FillSheetRow>(kFillSheetRows + 1);

    FillSheetRow& row(int i) { return rows.at(size_t(i)); }
    const FillSheetRow& row(int i) const { return rows.at(size_t(i)); }
    bool operator==(const FillSheet&) const = default;
};

QString DoKJKsanSyoFileName();     // "DoKJKsanSyo.d8e"
QString MoridoKsanSyoFileName();   // "MoridoKsanSyo.d8e"

// The four display texts of a row read from the file: Tb_ANS, H_key and H_ANS with two
// decimals, So_ANS_Text empty (the grid fill sets it where an overall volume is).
void EarthSheetRow_SetReadTexts(EarthSheetRow& r);

// What a reading found (the file named when it was not read whole) and the sheet read. A file
// is read up to the first value that cannot be read; a row cut short keeps what was read of it,
// the rows never reached are not counted. Rows past the room are dropped and said.
struct EarthSheetRead {
    EarthSheet sheet;
    bool earlierLayout = false;
    ReadReport status = EarthFile_Report();
};
struct FillSheetRead {
    FillSheet sheet;
    ReadReport status = EarthFile_Report();
};

// `DokojiKsansyo_INP`: a missing file gives a blank sheet with row count 0.
EarthSheetRead DokojiKsansyo_ReadPath(const QString& winPath);
EarthSheetRead DokojiKsansyo_INP();
// `MoridoKsansyo_Inp`: a file cut short keeps the count of its first line (within the room),
// the rows past the cut empty.
FillSheetRead MoridoKsansyo_ReadPath(const QString& winPath);
FillSheetRead MoridoKsansyo_Inp();

// "" when the sheet reads back as written (row count within the room, texts a quoted field
// keeps, numbers that are finite singles: the writer has no form for any other); otherwise what
// does not, naming the file and the row.
QString DokojiKsansyo_Unwritable(const EarthSheet& s);
QString MoridoKsansyo_Unwritable(const FillSheet& s);

// `DokojiKsansyo_Out`: the tag line, the totals, the count and rows 1 .. GNB.
void DokojiKsansyo_Write(vb::OutputFile& out, const EarthSheet& s);
// `MoridoKsansyo_Out`: the count and rows 1 .. MoridoGyoNb.
void MoridoKsansyo_Write(vb::OutputFile& out, const FillSheet& s);
// The file alone through the one guard (JobFile_GuardedRewrite; `rewrite` the answer of the
// file's reading); false, the file as it was, when the sheet is not writable, the file may not be
// written over or cannot be written.
bool DokojiKsansyo_WritePath(const QString& winPath, const EarthSheet& s, MayRewrite rewrite);
bool MoridoKsansyo_WritePath(const QString& winPath, const FillSheet& s, MayRewrite rewrite);

// `Kill_DokojiKsansyo`: deletes the file; a missing file or a failure is passed over.
void Kill_DokojiKsansyo();
void Kill_MoridoKsansyo();

// `Get_DokojiKsansyo_End`: the last row of the whole room that is not blank; the count as it
// was when every row is blank. `Get_MoridoKsansyo_End` the same with the fill sheet's empty rows.
void Get_DokojiKsansyo_End(const EarthSheet& s, int16_t& DokojiGyoNb);
void Get_MoridoKsansyo_End(const FillSheet& s, int16_t& MoridoGyoNb);

// The totals of the earthwork sheet over its whole room, from the display texts (an empty text
// counts 0): SO_GK of So_ANS_Text, NG_GK of Tb_ANS_Text, H_GK of H_ANS_Text.
void EarthSheet_SumTotals(EarthSheet& s);

// The row commands of both sheets ("行開け", "行削除"): insertion moves the used rows from the
// row down by one and blanks the row; refused ("" otherwise the message) when the last used
// row stands at the room. Deletion moves the rows after it up and blanks the row at the count.
QString EarthSheet_InsertRow(EarthSheet& s, int r);
void EarthSheet_DeleteRow(EarthSheet& s, int r);
QString FillSheet_InsertRow(FillSheet& s, int r);
void FillSheet_DeleteRow(FillSheet& s, int r);

} // namespace qrt95
