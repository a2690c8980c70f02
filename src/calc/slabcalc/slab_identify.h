#pragma once
// A slab matched to its slab-list mark: the name it is looked up by, the mark's row and the
// slab thickness.
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/slab_list_file.h"

#include <QString>
#include <optional>
#include <vector>

namespace calc {

struct SlabIdentity {
    QString keyName;     // the name before its first "*"
    int listNo = 0;      // the mark's row in the list, 1-based
    float thick = 0;     // m
    qrt95::SheetFormula thickText;   // "0.150"
};

// The slab's name cut before its first "*" ("S1*2" -> "S1").
QString SlabName_Key(const QString& name);

// The identity of the slab that the list's mark m (0-based) names under `keyName`.
SlabIdentity SlabIdentity_Of(const QString& keyName, const std::vector<qrt95::SlbListRec>& marks, size_t m);

// The first mark that names the slab: a void-slab mark by its plan name (before its stirrup
// suffix), any other mark whole, case-sensitive. None when no mark names it.
std::optional<SlabIdentity> Slab_Identify(const QString& name, const std::vector<qrt95::SlbListRec>& marks);

// "床名称エラー" and the text naming the slab that no mark names.
QString SlabName_ErrorTitle();
QString SlabName_ErrorText(const QString& keyName);

} // namespace calc
