#pragma once
// The cell table of a list sheet: per cell its label, item name, the value it opens (a field
// number of the list's record), its figure group, its prompt and its id; lookups by label, item
// and id, and the next empty cell after an entry.
#include <QString>
#include <QStringList>
#include <utility>
#include <functional>
#include <vector>

namespace lists {

// The sheet's prompts: no cell open; a copy waiting for the card it takes from.
inline const QString kListIdleSheetPrompt = QStringLiteral(" 入力する項目をクリックして下さい ");
inline const QString kListCopyPrompt = QStringLiteral(" コピーするデータ画面をクリックして下さい ");

struct ListCellDef {
    const char* label;      // "LblDKSkb"
    const char* itemName;   // "柱脚長"
    int field = 0;          // value number of the list's record
    int group = 0;          // the figure group redrawn after a commit
    const char* prompt;     // shown while the cell is open
    int sister = 0;         // field whose remembered value the cell proposes when its own is empty; 0 none
    int picker = 0;         // a picker of labels the cell opens instead of the calculator; 0 none
    int id = 0;             // the cell in the list's own enum of cells: what a commit dispatches on
};

using ListCellTable = std::vector<ListCellDef>;

// What the commit of an entry leaves the window to do.
enum class ListCommitKind {
    Accepted,     // the cell closes and its group is drawn again
    Refused,      // the cell stays open with the entry shown
    Invalid,      // field and entry emptied, the cell stays open
    Reopen,       // the value stored and shown, then another cell opened in its place
    NoCell,       // no cell open (or the commit is ignored): only the display
};
struct ListCommitResult {
    ListCommitKind kind = ListCommitKind::NoCell;
    std::vector<std::pair<QString, QString>> captions;   // label, caption
    QString reopenLabel;
    QStringList hiddenLabels;                            // labels hidden by the value
    bool focusEntry = false;
    QString errorTitle, errorText;                       // a message before the cell closes
    int errorIcon = 0;                                   // its icon (MsgBox style, 48 the exclamation)
    QString promptText;                                  // a refused cell: what it takes, in the prompt line
};

const ListCellDef* ListCell_ByLabel(const ListCellTable& cells, const QString& label);
const ListCellDef* ListCell_ByItem(const ListCellTable& cells, const QString& itemName);
const ListCellDef* ListCell_ById(const ListCellTable& cells, int id);
// The first cell after `from` (or from the first, when from is null) whose value is empty, in
// table order; nullptr when every later cell is filled.
const ListCellDef* ListCell_NextEmpty(const ListCellTable& cells, const ListCellDef* from,
                                      const std::function<bool(int field)>& isEmpty);

} // namespace lists
