#pragma once
// The beam marks of a floor gathered from its beam plan, with the stored list's values taken
// over.
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qrt95 {

// The class codes of the first two characters, then characters 3 to 12: "G1" 0299, "FG1" 01201.
QString BemSortKey(const QString& name);

// Whether a stored mark's plan width is the plan's: none stored (written before it had one), the
// same text, or a text that reads as the same width (" 300", "0300": no other width).
bool BemWidth_Fits(const QString& stored, const QString& plan);
// Whether two marks' plan widths are one width: the same text, or texts that read as the same
// width (" 300", "0300" and "300"); no width ("", "x") is the same only as its own text.
bool BemWidths_Same(const QString& a, const QString& b);

struct BemGatherResult {
    std::vector<BeamMarkRecord> marks;
    // per mark, the plan width of the stored mark it took where that is written otherwise than the
    // plan's (" 300"), else "": a write of the mark unedited keeps it as stored
    std::vector<QString> storedWidths;
    QStringList leftOut;   // names past kBemListMaxMarks, in list order
    QStringList widthChanged;   // stored marks of a listed name whose plan width the plan no longer gives
    // "" when every name has its mark; otherwise the names left out.
    QString leftOutText() const;
    // "" when no stored mark was passed over for its plan width; otherwise the marks (with the
    // stored and the plan's width) whose values the next save drops.
    QString widthChangedText() const;
};

// One mark a distinct beam name, in the order of the sort keys (the list's exchange sort, which
// fixes the order of equal keys), its plan width that of its first beam in that order. A stored
// mark of the same name and plan width (BemWidth_Fits) gives every value but the four spare items
// of line 4; the last such stored mark wins, and the mark holds the plan's width. One whose width
// differs is named in widthChanged.
BemGatherResult BemMarks_Gather(const std::vector<BeamRec>& beams, const std::vector<BeamMarkRecord>& stored);

} // namespace qrt95
