#pragma once
// Storing a calculator entry into a cell of an ordinary column (C, c, P, p marks): the value
// rules of every cell, the joint hoops filled from the main hoop, the counts taken in pairs
// (vertical, then horizontal). Window-free: the outcome tells the window what to show.
#include "lists/column/clm_list_model.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>

namespace lists {

// Item names of the ordinary cells.
namespace item {
inline const QString SKhon = QStringLiteral("主筋本数");
inline const QString SKkei = QStringLiteral("主筋径");
inline const QString KYhon = QStringLiteral("柱脚筋本数");
inline const QString KYkei = QStringLiteral("柱脚筋径");
inline const QString CThon = QStringLiteral("柱頭筋本数");
inline const QString CTkei = QStringLiteral("柱頭筋径");
inline const QString HKhon = QStringLiteral("副筋本数");
inline const QString HKkei = QStringLiteral("副筋径");
inline const QString HPkei = QStringLiteral("柱フープ筋径");
inline const QString HPkan = QStringLiteral("柱フープ筋間隔");
inline const QString TopHPkei = QStringLiteral("柱頭仕口HOOP径");
inline const QString TopHPkan = QStringLiteral("柱頭仕口HOOP間隔");
inline const QString BotHPkei = QStringLiteral("柱脚仕口HOOP径");
inline const QString BotHPkan = QStringLiteral("柱脚仕口HOOP間隔");
inline const QString DHPkei = QStringLiteral("ダイヤフープ筋径");
inline const QString DHPkan = QStringLiteral("ダイヤフープ筋間隔");
inline const QString VHoop = QStringLiteral("縦フープ本数");
inline const QString VDia = QStringLiteral("縦ダイヤ本数");
inline const QString VUrBon = QStringLiteral("縦UrBonフープ本数");
inline const QString VNakago = QStringLiteral("縦中子本数");
inline const QString HHoop = QStringLiteral("横フープ本数");
inline const QString HUrBon = QStringLiteral("横UrBonフープ本数");
inline const QString HNakago = QStringLiteral("横中子本数");
inline const QString HDia = QStringLiteral("横ダイヤ本数");
} // namespace item

// True for the horizontal items whose entry the store opens or finishes itself.
bool isHorizontalCountItem(const QString& itemName);

// What happened to the entry.
enum class StoreKind {
    NotACell,        // the item is none of the ordinary cells: nothing stored
    Refused,         // the value broke its rule; the entry stays open
    HeadBarsRefused, // head bars not fewer than the main bars: warning shown, count emptied
    FootBarsRefused, // foot bars not fewer than the main bars and the user declined
    Taken,           // a plain value stored
    ZeroCount,       // a bar group declared absent (count 0): its diameter cell is hidden
    NoDiamond,       // diamond diameter "0": no diamond hoops
    VerticalTaken,   // a vertical count stored; the horizontal entry is now open
    HorizontalTaken, // a horizontal hoop count stored: the pair is done
    HorizontalDiaTaken, // the horizontal diamond count stored: the pair is done
};

// A label and the caption it takes.
struct LabelCaption {
    QString label;
    QString caption;
    int index = 0;   // element of a label array (wall-column cells), 0 for a single label
};

struct StoreOutcome {
    int16_t result = 1;   // 0 handled, 1 the entry stays open
    StoreKind kind = StoreKind::NotACell;
    QVector<LabelCaption> captions;   // provisional captions of the cells
    QString hiddenLabel;              // a zero count's diameter cell; a pair's vertical label
    // Of a taken vertical count: the horizontal entry that opens.
    QString nextItem, horizontalLabel, horizontalCaption, prompt, entryBoxText;
    bool clearSavedDiamond = false;   // both diamond counts 0: the saved row's diamond type goes too
};

// Warning shown when the head bars are not fewer than the main bars (OK only).
QString headBarsWarning();
// Question asked when the foot bars are not fewer than the main bars (Yes / No).
QString footBarsWarning();
inline const QString kClmWarningTitle = QStringLiteral("柱リスト入力警告");

// Stores calcText into the cell named itemName. hoopRitu is the joint-hoop factor ("1.0", "1.5").
// confirmFootBars asks the foot-bar question and answers true for Yes.
StoreOutcome ClmCell_Store(const QString& itemName, QString& calcText, const QString& hoopRitu, ClmSection& cells,
                           ClmLastValues& last, const std::function<bool()>& confirmFootBars);

// A count as its cell shows it: right-aligned in two places.
QString countCaption(const QString& count);

} // namespace lists
