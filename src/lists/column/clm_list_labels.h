#pragma once
// Cells of the column sheet and the hoop-type picker, window-free: which item, field, last value
// and prompt each cell label opens, and what each picker choice stores.
#include "lists/column/clm_list_entry.h"
#include "lists/column/clm_list_model.h"
#include "lists/common/list_cells.h"

#include <QString>

namespace lists {

// The sixteen cells of an ordinary column in the order of the form; fields are clmf values.
const ListCellTable& ClmCells_All();
// The cells of a wall column, in corner group or hoop segment j; fields are clmf values.
inline constexpr int kClmCornerGroup = 1, kClmHoopSegment = 2;   // ListCellDef::group
const ListCellTable& WcCells_All();
// The field of a wall-column cell in group or segment j of the mark.
QString& WcCell_Field(const ListCellDef& def, ClmListMark& mark, int j);
// The label of an ordinary cell by its item name ("LblCvSKhon" ...); "" none.
QString ordinaryCellLabel(const QString& itemName);

namespace prompt {
inline const QString& Idle = kListIdleSheetPrompt;
inline const QString MainHoop = QStringLiteral(" 柱フープ筋のタイプを指示して下さい");
inline const QString HeadJoint = QStringLiteral(" フープ筋の柱頭部、タイプを指示して下さい");
inline const QString FootJoint = QStringLiteral(" フープ筋の地中梁との仕口部タイプを指示して下さい");
inline const QString Diamond = QStringLiteral(" ダイヤフープ筋のタイプを指示して下さい");
inline const QString ShapeChoice = QStringLiteral("このフープ筋の形状を指示して下さい");
inline const QString WallBarsFirst = QStringLiteral(" まず壁柱の主筋と本数を全部入力して下さい ");
inline const QString LabelPlace = QStringLiteral(" フープ筋・副筋のラベル表示位置を指示して下さい");
inline const QString ShapesLeft = QStringLiteral(" フープ筋形状指定が残っています。フープ筋を指示して下さい");
inline const QString Busy = QStringLiteral("．．．しばらくお待ち下さい．．．");
inline const QString& CopyPending = kListCopyPrompt;
inline const QString IndexIdle = QStringLiteral(" リスト入力する柱の中央付近をクリックして下さい ");
} // namespace prompt

// Whether a wall-column cell opens on a click (its own guards).
bool WcCell_Opens(const ListCellDef& def, const QString& itemName, const QString& cmdIfmText, bool calculatorShown);

// ---- the hoop-type picker ----

enum class MainHoopChoice { Normal, VerticalHorizontal, UrBon, Spiral, NakagoSpiral };
enum class DiamondChoice { None, Plus, Cross, Counts };

// A count entry that a choice starts (the vertical count first).
struct CountEntry {
    QString itemName;
    QString label;      // "LblVhoopHon" or "LblVdiaHon"
    QString caption;
    QString prompt;
    QString memory;     // shown in the entry box
};

struct ChoiceOutcome {
    bool countEntry = false;
    CountEntry count;
    bool reopenHoopDiameter = false;   // the picker came from the main hoop diameter cell
    bool openDiamondDiameter = false;  // a diamond type whose diameter is still empty
};

// The main hoop type codes.
QString MainHoop_Code(MainHoopChoice choice);
// Stores a main hoop choice; itemName is the entry state when the choice was made.
ChoiceOutcome MainHoop_Choose(MainHoopChoice choice, const QString& itemName, ClmSection& sec,
                              ClmLastValues& last);
ChoiceOutcome Diamond_Choose(DiamondChoice choice, ClmSection& sec, ClmLastValues& last);

// A joint choice: plainBars "仕口→普通鉄筋" (else "主Hoop筋と同じ") for the joint whose picker
// prompt is shown. Returns false when it changes nothing (the picker stays open).
bool Joint_Choose(bool plainBars, const QString& shownPrompt, ClmSection& sec);
// The joint pickers open only for high-strength main hoops.
bool Joint_PickerOpens(const ClmSection& sec);

} // namespace lists
