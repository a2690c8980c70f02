/*
 * Gathers the per-type sums of the saved sheets into tables by level and type, then divides those
 * tables into pages. Loading takes two passes: the first reads each level and collects the type
 * names, the second looks each name up in the kept entries. The tables are sized between them,
 * since a type's column is settled only once the sorted list is complete.
 */
#include "semiframe/model/vez_tally.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/vez_files.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

// Rounds by way of the text, so the number equals what the same format shows: 12.346 becomes
// "12.35" and then 12.35.
float roundedText(float v) { return float(LeadNum(vb::Format(v, QStringLiteral("###0.#0")))); }

} // namespace

VezTally VezTally_Load(int kaiSu)
{
    VezTally t;
    // kaiSu 3 gives 4 levels; -1 or less gives none, and no sheet is read.
    t.levels = std::max(0, kaiSu + 1);
    std::vector<std::vector<VezSheetTypeRec>> entries(size_t(t.levels));
    for (int f = 1; f <= t.levels; ++f) {
        const VezRead<VezSheetRec> r = JnVuvKsansyoFile_Read(f);
        if (!r.report.message().isEmpty())
            t.messages << r.report.message();
        entries[size_t(f - 1)] = r.recs.types;
        for (const VezSheetTypeRec& e : r.recs.types)
            VezWallType_AddSorted(e.TypeName, t.types);
    }
    const size_t n = size_t(t.types.TypeCount());
    t.area.assign(size_t(t.levels), std::vector<float>(n, 0));
    t.lintel = t.area;
    t.areaTotal.assign(n, 0);
    t.lintelTotal.assign(n, 0);
    for (int f = 1; f <= t.levels; ++f) {
        for (size_t i = 0; i < n; ++i) {
            const auto& level = entries[size_t(f - 1)];
            // The first entry of the name counts; a repeat within the same level is passed over.
            const auto e = std::find_if(level.begin(), level.end(),
                                        [&](const VezSheetTypeRec& r) { return r.TypeName == t.types.TypeName[i]; });
            if (e != level.end()) {
                // A value that isn't finite counts as 0, as it would otherwise spoil the total of
                // its type.
                t.area[size_t(f - 1)][i] = std::isfinite(e->VezTypeAreaSum) ? e->VezTypeAreaSum : 0;
                t.lintel[size_t(f - 1)][i] = std::isfinite(e->VezTypeLintelSum) ? e->VezTypeLintelSum : 0;
            }
            // Rounding at each level can differ from rounding once: three levels of 0.004 total 0,
            // not 0.01.
            t.areaTotal[i] = roundedText(t.areaTotal[i] + t.area[size_t(f - 1)][i]);
            t.lintelTotal[i] = roundedText(t.lintelTotal[i] + t.lintel[size_t(f - 1)][i]);
        }
    }
    return t;
}

std::vector<VezTallyPage> VezTally_Pages(const VezTally& t, int typesPerPage, int levelsPerPage)
{
    typesPerPage = std::max(1, typesPerPage);
    levelsPerPage = std::max(1, levelsPerPage);
    std::vector<VezTallyPage> pages;
    const int types = t.types.TypeCount();
    // The first == 1 test lets an empty type list still yield a page, with typeCount 0.
    for (int first = 1; first == 1 || first <= types; first += typesPerPage) {
        // With 25 levels and 23 a page, the first page runs from level 25 down to 3 and the second
        // holds levels 2 and 1.
        for (int top = t.levels; top == t.levels || top >= 1; top -= levelsPerPage) {
            VezTallyPage p;
            p.firstType = first;
            p.typeCount = std::clamp(types - first + 1, 0, typesPerPage);
            p.topLevel = top;
            p.levelCount = std::clamp(top, 0, levelsPerPage);
            pages.push_back(p);
            if (top <= levelsPerPage)
                break;
        }
        if (first + typesPerPage > types)
            break;
    }
    return pages;
}

QString VezTally_Text(float v) { return v == 0 ? QString() : vb::Format(v, QStringLiteral("###0.#0")); }

} // namespace qrt95
