#pragma once
// The rebar rows of one sheet summed into its sheet entry by bar class and diameter,
// with lapped joints turned into bar length by the job's joint setting.
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/tally/tally_data.h"

#include <vector>

namespace qrt95 {

// The rebar part of one sheet row as the sums use it.
struct TallyRebarRow {
    int RowNo = 0;
    QString Name;      // field 12
    int16_t Code = 0;  // field 13
    Cur Length;        // field 20
    Cur Joints;        // field 21
    Cur Anchors;       // mechanical anchorages taken from field 14
};

// Mechanical anchorages of a row: the number after the first "k" of field 14 (the field
// is cut before that "k"), else the count of "P" times field 18 times field 19, else 0.
Cur Tally_RowAnchors(SheetRow& row);
// A row with any rebar value (fields 12 to 18, 20, 21; places alone do not count).
bool Tally_IsUsedRebarRow(const SheetRow& row);

// Lap factor text of a sheet: the ground-slab L1 for 土間, the job L1 for the foundation
// kinds, the floor's L1 above them; an empty text gives the job L1.
QString Tally_LapFactor(int kind, int kaiNo);
// Whether the joints of a normal diameter of this kind are lapped (and become length).
bool Tally_IsLapped(int kind, int code);

// Adds the rows into the entry and sets SprUmu / UrbUmu; rows it cannot place (spiral
// or ウルボン of D19 and up, unknown diameter codes) go to `skipped`. Then converts the
// lapped joints of each normal diameter into length, rounded to 0.01 m.
void Tally_RebarRows_Sum(int kaiNo, int kind, const std::vector<TallyRebarRow>& rows, TallySheetEntry& e,
                         int16_t& sprUmu, int16_t& urbUmu, std::vector<TallySkippedRow>* skipped = nullptr);

} // namespace qrt95
