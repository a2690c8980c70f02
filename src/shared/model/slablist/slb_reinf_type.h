#pragma once
// The reinforcement type of a slab mark from its twelve bar cells: each side classified on its
// own, the two joined ("A/D形配筋") when they differ.
#include "shared/model/jobfiles/slab_list_file.h"

#include <QString>
#include <array>
#include <cstdint>

namespace qrt95 {

// The type texts.
inline const QString kSlbTypeNone = QStringLiteral("配筋なし");
inline const QString kSlbTypeE = QStringLiteral("E形配筋");
inline const QString kSlbTypeA = QStringLiteral("A形配筋");
inline const QString kSlbTypeB = QStringLiteral("B形配筋");
inline const QString kSlbTypeC = QStringLiteral("C形配筋");
inline const QString kSlbTypeD = QStringLiteral("D形配筋");
inline const QString kSlbTypeF = QStringLiteral("F形配筋");
inline const QString kSlbTypeNF = QStringLiteral("nF形配筋");
inline const QString kSlbTypeSa = QStringLiteral("Sa形配筋");
inline const QString kSlbTypeSb = QStringLiteral("Sb形配筋");
inline const QString kSlbTypeVD = QStringLiteral("vD形配筋");
inline const QString kSlbTypeVF = QStringLiteral("vF形配筋");
inline const QString kSlbTypeVB = QStringLiteral("vB形配筋");

inline const QString kSlbPipeVoidMessage = QStringLiteral("パイプ型ボイドで配力筋をA/B型にできません");
inline const QString kSlbPipeVoidTitle = QStringLiteral("配力筋エラー");

// One bar cell as the side classifier reads it.
struct SlbCellKeys {
    QString dia1, dia2;           // the diameters SlabList_BarSpec_Split finds
    float spacing = 0;            // 0 when the diameter's value is 0
    int16_t cnt1 = 0, cnt2 = 0;   // bar counts before each "D", rounded
    QString diaKey() const { return dia1 + dia2; }     // "0" for none: see SlbCell_Keys
    QString countKey() const;                          // "3+1"
};
SlbCellKeys SlbCell_Keys(const QString& kei, const QString& kan);

// The six cells of a side in the order t1, t2, t3, b1, b2, b3.
using SlbSideCells = std::array<SlbCellKeys, 6>;
// The side's type text, "" when no rule fits.
QString SlbDirType_Classify(const SlbSideCells& side);

// Every cell but 2 and 8 has a positive diameter and spacing.
bool SlbBars_AllPositive(const SlbListRec& m);
// Equal, or the shorter occurs in the longer ("10" and "1013").
bool SlbDia_Related(const QString& a, const QString& b);

struct SlbTypeResult {
    QString type;                 // "" when the mark cannot be classified
    bool pipeVoidError = false;   // show kSlbPipeVoidMessage before the result
    // "【B形配筋】", or "【配筋判定不可!!】".
    QString shown() const;
};
SlbTypeResult SlbReinfType_Classify(const SlbListRec& m);
// Classifies and stores the type in the mark.
SlbTypeResult SlbReinfType_Apply(SlbListRec& m);

} // namespace qrt95
