#pragma once
// Entry into a stair's cells: the fifteen items, the acceptance rule of each, the remembered
// values and the order in which the keyboard's Enter moves on to the next empty cell.
#include "shared/model/jobfiles/stair_list_file.h"

#include <QString>
#include <array>

namespace qrt95 {

// The items in their order, also their place among the remembered values.
enum class KdnItem : int {
    None = 0,
    SyaAT = 1, STcon, Stylo, PolyFilm, Suna, GRisi, DanHon, DanKei, InaZumaKei, InaZumaKan, DanDneKei,
    SyaTyoUpKei, SyaTyoUpKan, SyaTyoDnKei, SyaTyoDnKan,
};
inline constexpr int kKdnItems = 15;

struct KdnItemDef {
    KdnItem item;
    const char* label;      // "LblSyaAT"
    const char* itemName;   // "斜版厚入力"
    const char* prompt;
    const char* takes;      // what the cell takes, for a refused entry
};
const std::array<KdnItemDef, kKdnItems>& KdnItems_All();
const KdnItemDef& KdnItem_Def(KdnItem item);

// The last accepted value of each item, for any stair.
struct KdnItemMemo {
    std::array<QString, kKdnItems> texts{};
    QString& operator[](KdnItem i) { return texts[size_t(int(i) - 1)]; }
    const QString& operator[](KdnItem i) const { return texts[size_t(int(i) - 1)]; }
};

// A diameter code of the step-bar list (10 13 16 19 22 25 29 32 35), or of the longer list of
// the zigzag and slab bars (… 38 41): exactly two characters that are one of its codes.
bool KdnDia_IsShort(const QString& code);
bool KdnDia_IsLong(const QString& code);
// The diameter check of the zigzag and slab bars: one code, or two joined by a "+" standing at
// the third character or later (10+13).
bool KdnDiameter_Check(const QString& entry);

struct KdnCommit {
    bool accepted = false;
    QString stored;   // the text stored, accepted only
};
// Commits the entry to the item of the stair: an empty entry takes the remembered value; an
// accepted value is stored and remembered; a refused one empties what its rule empties (the entry
// itself for the slab and the base layers).
KdnCommit KdnItem_Commit(KdnItem item, QString& entry, KdnListRec& r, KdnItemMemo& memo);

// The item the keyboard's Enter opens next, None when nothing is left. The base layers are asked
// for a ground stair only; the bars only when the switch is "1".
KdnItem KdnEntry_Next(KdnListRec& r, const QString& tekkinInpSw);

} // namespace qrt95
