#pragma once
// The semi-frame tally: area and lintel length of each wall type over every level of the job, as
// the levels' saved estimate sheets hold them; and its division into pages for the grid and the
// print, so that no type or level is dropped.
#include "semiframe/model/vez_types.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qrt95 {

inline constexpr int kVezTallyTypesPage = 30;    // type columns a page
inline constexpr int kVezTallyLevelsPage = 23;   // level rows a page

struct VezTally {
    int levels = 0;                  // KaiSu + 1: level f = 1 .. levels, the roof level last
    VezTypeList types;               // every type met, in sort order
    // [f - 1][t - 1]: 0 where level f has no such type.
    std::vector<std::vector<float>> area, lintel;
    std::vector<float> areaTotal, lintelTotal;   // rounded to two decimals after every level
    QStringList messages;            // sheet files read only in part

    float areaOf(int f, int t) const { return area[size_t(f - 1)][size_t(t - 1)]; }
    float lintelOf(int f, int t) const { return lintel[size_t(f - 1)][size_t(t - 1)]; }
};

// VezTally_Load: the saved sheets of levels 1 .. kaiSu + 1 ("jnVuvKsansyo"); a level without one
// contributes nothing.
VezTally VezTally_Load(int kaiSu);

// One page of the tally: types first .. first + count - 1, and levels from `topLevel` down
// `levelCount` rows (the roof level heads the first page).
struct VezTallyPage {
    int firstType = 1, typeCount = 0;
    int topLevel = 0, levelCount = 0;
};
// Pages across the types, then down the levels: one page for an empty tally.
std::vector<VezTallyPage> VezTally_Pages(const VezTally& t, int typesPerPage = kVezTallyTypesPage,
                                         int levelsPerPage = kVezTallyLevelsPage);

// "###0.#0" of a tally value; "" for exactly 0.
QString VezTally_Text(float v);

} // namespace qrt95
