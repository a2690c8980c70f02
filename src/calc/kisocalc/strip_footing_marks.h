#pragma once
// How a strip footing of the foundation plan finds its mark in the strip-footing list: floor
// number, "*" or "+", and the footing's name ("02*FG1", "02+f1").
#include "shared/model/jobfiles/list_files.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace calc {

// The name part of a mark: up to 10 characters after its first "+", else after its first "*";
// `previous` for a mark with neither.
QString CftMark_NamePart(const QString& mark, const QString& previous);

// The mark (1-based, the first 128 marks in list order) whose leading number is the floor and
// whose name part is the plan name exactly; 0 when none.
int16_t CftMark_Find(int16_t floor, const QString& planName, const std::vector<qrt95::CftListRec>& list);

// The rising-wall height (item 3, mm as entered) of the strip footing's mark on the floor into
// result; result is left as it was when no mark matches.
void KisoBeam_Entry_Find(int16_t floor, const QString& stripName, const std::vector<qrt95::CftListRec>& list,
                         QString& result);

} // namespace calc
