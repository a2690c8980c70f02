#pragma once
// The rows of a floor's slit calculation sheet and the all-floor slit tally, without their
// grids: each slit's net length (its formula less the opening deductions), filed under its slit
// kind, the kind totals; the kinds of every floor gathered and ordered by wall thickness.
#include "shared/model/jobfiles/slit_file.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qrt95 {

// An opening's deduction value text in metres, two decimals as the runtime writes the format
// ("1.20"): (size − notches) / 1000, the list texts read as the openings calculation reads them
// (0 when not numeric or in a form no entry writes).
QString SlitDoor_ValueText(const QString& size, const QStringList& notches);
// The deduction text of a slit: label & "(" & value text, or empty when the value is 0.
QString SlitDoor_Text(const QString& label, const QString& valueText);

// The deduction of an opening-deduction text: the number after every "(" (at most ten
// characters, two decimals), added up; 0 without "(".
float SlitDeduction_Value(const QString& doorText);

// The net length of a sheet row: the value of its formula less its deductions.
float SlitRow_Value(const QString& formula, const QString& doorText);

struct SlitSheetCalc {
    std::vector<SlitSheetRow> kinds;   // in the order the rows first bring them; with totals
    std::vector<float> rowValue;       // per slit
    std::vector<int> rowKind;          // per slit, 1-based kind; 0 for a kind beyond kMaxSlitKinds
};

// The sheet of the slits in order: kinds, row values and kind totals.
SlitSheetCalc SlitSheet_Calc(const std::vector<SlitRec>& slits);
// The same from row values already worked out (one per slit; a missing one counts 0).
SlitSheetCalc SlitSheet_FromValues(const std::vector<SlitRec>& slits, const std::vector<float>& values);

// A value as the sheet and tally cells show it: two decimals ("1.20"); an empty text for 0 where
// the cell stays empty.
QString SlitValue_Text(float v, bool emptyForZero);

inline constexpr int kMaxTallyKinds = 15;

struct SlitTally {
    std::vector<QString> kindNames;           // ordered by their key
    std::vector<std::vector<float>> matrix;   // [floor - 1][kind - 1], floors 1 to kaiSu
    QString floorList;                        // "01階-03階-"
    // the totals taken that their files' reader could not read, each counted as 0
    QVector<ZeroedValue> zeroed;
    float total(int kind) const;              // kind 1-based, over all floors
};

// The order key of a kind name: the number after its first "=" (at most five characters) plus 10
// for a vertical ("縦…") and plus 20 for a horizontal ("横…") slit; 0 for any other name.
float SlitKind_SortKey(const QString& name);

// Gathers the stored kinds of floors 1 to kaiSu. Kinds beyond kMaxTallyKinds are left out.
SlitTally SlitTally_Gather(int kaiSu);

} // namespace qrt95
