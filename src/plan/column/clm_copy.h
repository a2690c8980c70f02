#pragma once
// Selection of free parts and columns for the copy commands of the column window, and the
// parallel and mirror copies themselves, without the window.
#include "plan/column/clm_model.h"

#include <QString>
#include <functional>
#include <vector>

namespace plan {

// Selection marks, one per part and per column (index 0 = part or column 1).
struct ClmSelection {
    std::vector<int16_t> part;
    std::vector<int16_t> clm;
    void reset(const ClmFloorData& floor);
    bool partSel(int i) const { return i >= 1 && i <= int(part.size()) && part[size_t(i - 1)] != 0; }
    bool clmSel(int k) const { return k >= 1 && k <= int(clm.size()) && clm[size_t(k - 1)] != 0; }
};

// The box selection: free parts with every edge inside the box and columns with every
// outline edge inside; a selected column marks its member parts too. Replaces the selection.
void ClmCopy_WakuHani(const ClmFloorData& floor, ClmSelection& sel, float x1, float y1, float x2, float y2);

// Toggles the first free part, else the first column, whose outline holds the point.
struct ClmToggle {
    int part = 0;      // the free part toggled
    int column = 0;    // or the column toggled
    bool selected = false;   // its mark afterwards
};
ClmToggle ClmCopy_TuikaSakujyo(const ClmFloorData& floor, ClmSelection& sel, float x, float y);

// Whether the straight edge lies along an outline edge of a column of the floor.
bool ClmCopy_KasanariChk(const ClmFloorData& floor, float x1, float y1, float x2, float y2);

using ClmPointMap = std::function<void(float x, float y, float& ox, float& oy)>;

enum class ClmCopyResult { Copied, Overlap, TooMany };
struct ClmCopyOutcome {
    ClmCopyResult result = ClmCopyResult::Copied;
    std::vector<int> newParts;     // free-part copies
    std::vector<int> newColumns;   // column copies
};

// Copies the selected free parts, then the selected columns (with new member parts), each
// point through `map`. Refused as a whole when a copied column edge would lie along a column
// edge of the floor or its outline would run into a column of the floor, when a copied part
// (free or member) would have the outline of a part of the floor or run into one, or when the
// floor would hold more parts or columns than it may.
// `roundCentreFromOutline`: a round column copy takes the centre of its new square.
ClmCopyOutcome ClmCopy_Apply(ClmFloorData& floor, const ClmSelection& sel, const ClmPointMap& map,
                             bool roundCentreFromOutline);

// The two transforms: a translation, and the mirror image about a line.
ClmPointMap ClmCopy_Translation(float dx, float dy);
ClmPointMap ClmCopy_Mirror(float lx1, float ly1, float lx2, float ly2);

inline const QString kClmHeikoOverlap = QStringLiteral("前の柱と重なりました。平行コピーを中止します。");
inline const QString kClmTaisyoOverlap = QStringLiteral("前の柱と重なりました。対称コピーを中止します。");
inline const QString kClmTaisyoTitle = QStringLiteral("柱対称コピーエラー");
inline const QString kClmCopyTooMany = QStringLiteral("柱の数が多過ぎるため、コピーできません。");

} // namespace plan
