#pragma once
// The fill sheet built from the fill regions: one row a region with its area formula, area,
// thickness and volume; and the one rule of a thickness typed into it.
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/earth_sheet_files.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qrt95 {

// The rows of `MakeMoridoKsanSyo` from the fill regions (their labels "№", area number, "-01+"
// and the area's name; thickness texts in mm); the row count is the number of rows. A region's
// thickness below 0 ("-500", and a negative number too long to hold) is counted as 0, so that its
// rows give no volume, and named once in `messages` by the region's row name; so is one that is no
// plain decimal or too long to hold ("1E+15", twenty digits, "3,500").
struct FillSheetMade {
    FillSheet sheet;
    QStringList messages;
};
FillSheetMade MoridoKsanSyo_Rows(const std::vector<MoridoAreaRec>& regions);

// Builds the rows into rows 1 .. r of the sheet and writes them, r rows, to "MoridoKsanSyo.d8e";
// the sheet's count and its rows after r are left as they were. `rewrite` is the answer of the
// file's reading: a file not read whole is left as it was, the rows built all the same. `written`
// false, the file as it was, when it cannot be written (`failed` names it); `messages` what the
// build said of the regions, for the caller to show.
struct FillSheetBuilt {
    bool written = true;
    QString failed;
    QStringList messages;
};
FillSheetBuilt MakeMoridoKsanSyo(const std::vector<MoridoAreaRec>& regions, FillSheet& sheet, MayRewrite rewrite);

// A fill thickness typed in the sheet, in metres: above 9 it is millimetres (150 is 0.15), below
// 1 metres; from 1 to 9 it is unclear which, and a negative thickness is none: both refused,
// with the message in `refusal`.
std::optional<float> FillSheet_Thickness(const QString& entry, QString* refusal = nullptr);

// The totals of the fill sheet over its whole room: area and volume.
struct FillTotals {
    float area = 0, volume = 0;
};
FillTotals FillSheet_Totals(const FillSheet& s);

} // namespace qrt95
