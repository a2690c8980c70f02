#pragma once
// Calculator entry of the column list sheet, window-free: the wall-column cells' value rules,
// the keyboard's keys, and the entry order by which the keyboard's Enter opens the next
// still-empty cell.
#include "lists/column/clm_list_store.h"

#include <QString>
#include <QVector>
#include <functional>

namespace lists {

namespace item {
inline const QString WcSKhon = QStringLiteral("壁柱主筋本数");
inline const QString WcSKkei = QStringLiteral("壁柱主筋径");
inline const QString WcHPkei = QStringLiteral("壁柱ﾌｰﾌﾟ筋径");
inline const QString WcHPkan = QStringLiteral("壁柱ﾌｰﾌﾟ筋間隔");
inline const QString WcHKhon = QStringLiteral("壁柱副筋本数");
inline const QString WcHKkei = QStringLiteral("壁柱副筋径");
inline const QString HoopShapeMode = QStringLiteral("フープ筋形状指定");
inline const QString HoopLabelMode = QStringLiteral("壁柱フープ副筋表示位置");
} // namespace item

enum class WcEntryKind {
    NotWallItem,    // no wall-column cell open: only the entry box is refreshed
    Refused,        // the value is emptied, the entry stays open with an empty box
    PitchMistake,   // "@" after the first character: message, the count cell opens again
    Accepted,
};

struct WcEntryOutcome {
    WcEntryKind kind = WcEntryKind::NotWallItem;
    QVector<LabelCaption> captions;   // finished captions (label arrays, index j)
    bool groupLabelsPlaced = false;   // a corner group's count or diameter: place its two labels
    bool beginHoopShapes = false;     // WcHoopShape_Begin follows
    bool diameterCleared = false;     // a stored "0" sub-bar diameter was emptied ("径？")
};

inline const QString kPitchMistakeText = QStringLiteral("@の入力を間違えている可能性があります。");
inline const QString kPitchMistakeTitle = QStringLiteral("数値ﾁｪｯｸ");

// Stores calcText into the wall-column cell named itemName of corner group or hoop segment j of
// the mark. noSubBars: the segment's count label shows "副筋". pitchToCount turns a sub-bar pitch
// (the text after "@") into the segment's count.
WcEntryOutcome WcCell_Store(const QString& itemName, QString& calcText, ClmListMark& mark, int j,
                            ClmLastValues& last, bool noSubBars,
                            const std::function<QString(const QString&)>& pitchToCount);

// ---- entry order ----

// The next ordinary cell to open after a keyboard Enter. Fills a missing hoop type and diamond
// type as the order passes them (redraw then true) and empties the last value of an empty hoop
// diameter or spacing so that its box opens empty.
struct OrderStep {
    QString openItem;         // the item whose cell opens; empty: none
    bool redrawFigure = false;
    bool finished = false;    // every cell of the order holds a value
};
OrderStep ClmEntryOrder_Next(ClmSection& cells, ClmLastValues& last);

// Whether the keyboard Enter stores a wall-column entry a second time (after a refusal it then
// stores the remembered value); stopOrder: the order ends here.
struct WcRepeat {
    bool again = false;
    bool stopOrder = false;
};
WcRepeat WcEntryOrder_Repeat(const QString& savedItem, const QString& lastWcSKhon, const QString& calcText);

struct WcOrderStep {
    QString openItem;        // a wall-column item whose cell j opens; empty: none
    int index = 0;
    bool placeFirstHoopLabels = false;   // WcHoopLabel_Place(1)
};
// After the entry of savedItem in group or segment j of the wall column.
WcOrderStep WcEntryOrder_Next(const QString& savedItem, int j, const ClmListMark& mark);

} // namespace lists
