#pragma once
// The keys by which a footing of the foundation plan finds its values in the footing lists:
// the isolated footing's key (floor, "+", name, and "*" with the column standing in it) and the
// strip footing's mark name (floor, "+" for a wall strip or "*" for a beam strip, name). The
// lists and the foundation calculation build them here only, so that they always agree.
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/foundation_files.h"

#include <utility>
#include <vector>

#include <QString>
#include <optional>
#include <vector>

namespace qrt95 {

// The column standing in an isolated footing (1-based in clm.columns), 0 when none: the first
// column, in file order, whose centre lies inside the footing's straight outline; a wall column
// ("W"/"w" first) is passed over when one of its parts lies on a beam whose name holds "F" or
// "f" (a ground beam).
int FootingKey_Column(const std::vector<LineArc>& footingEdges, const ClmFloorData& clm,
                      const std::vector<BeamRec>& beams);
// Every column standing in the footing by the same rule, in file order (1-based): the columns
// the foundation calculation puts into the footing's key.
// The columns of a floor by their points' x, for a caller that asks for many footings.
class ColumnPointIndex {
public:
    explicit ColumnPointIndex(const ClmFloorData& clm);
    // The columns (1-based, ascending) whose point's x lies in [from, to].
    std::vector<int> between(float from, float to) const;

private:
    std::vector<std::pair<float, int>> byX_;
};
std::vector<int> FootingKey_Columns(const std::vector<LineArc>& footingEdges, const ClmFloorData& clm,
                                    const std::vector<BeamRec>& beams, const ColumnPointIndex* index = nullptr);

// Two-digit floor & "+" & footing name, & "*" & column name when a column was found (even
// one without a name).
QString Footing_Key(int floor, const QString& footingName, const std::optional<QString>& columnName);

// The footing's key on its floor, the column found by FootingKey_Column.
QString Footing_KeyOnFloor(int floor, const KisoRec& footing, const ClmFloorData& clm,
                           const std::vector<BeamRec>& beams);

// Two-digit floor & "+" (wall strip) or "*" (beam strip, by StripFooting_IsWallStrip) & plan
// name: "01+f1", "01*FG1".
QString StripMark_Name(int floor, const QString& planName);

} // namespace qrt95
