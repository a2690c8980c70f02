#pragma once
// The sheet editor without its window: the open sheet with its histories, legend lists
// and pending copy; the texts of the cells of its three pages; the range operations on
// page cells; and the closing that writes everything back.
#include "sheets/model/open_sheet.h"
#include "sheets/model/sheet_entry.h"
#include "sheets/model/sheet_history.h"
#include "sheets/model/sheet_legend.h"

#include <QString>
#include <QStringList>

#include <array>

namespace sheets {

enum class EditPage { Conc, Tekn, StGr };

constexpr int kConcCols = 12;    // 行№ and fields 1 .. 11
constexpr int kTeknCols = 14;    // 行№, fields 12 .. 21, 機械定着, ｽﾊﾟｲﾗﾙ, ウルボン
constexpr int kTeknAncCol = 11;  // the anchorage count of the rebar page
constexpr int kStGrCols = 31;    // 行№, name, formula, unit area, count, 26 item columns

// Legend files in the order the closing writes them.
const QStringList& Legend_Files();

struct EditorSession {
    qrt95::OpenSheet sheet;
    qrt95::KosinData ConcKosinData;
    qrt95::KosinData TeknKosinData;
    qrt95::CopyBuffer copy;
    std::array<QStringList, 5> legends;   // KaiCombo, C_MeiSyoCombo, KigoCombo, SnpoCombo, T_MeiSyoCombo
    EditPage page = EditPage::Conc;
    int PageNo = 1;
};

// Opens the sheet, its histories, the legend lists and a pending copy.
void Editor_Open(EditorSession& s, int kind, int kaiNo);

// Writes the legend lists, the sheet (unless writeSheet is false), both histories and a
// pending copy (under its own kind). Every write goes through a temporary file; the names of
// those that failed.
QStringList Editor_Close(const EditorSession& s, bool writeSheet = true);

// Recomputes the rows of the page as the display shows them.
void Page_Compute(EditorSession& s);

// The page's title: floor index, floor name and kind; beams and slabs by the floor they carry.
QString Page_Title(EditPage page, int kind, int kaiNo);

// Header and cell texts of the page grids.
QString Page_Header(EditPage page, int col);
QString Page_CellText(const EditorSession& s, int row, int col);

// The legend list (index into EditorSession::legends) that the Up key opens on a name
// column at a byte column of the caret: floor, name, mark, dimensions (on the rebar page
// mark before name); -1 beyond byte column 22 or on another column.
int Legend_ForCaret(EditPage page, int col, int caretBytePos);
// Adds a text to a legend list before position `at` unless the list holds it. Refused (false)
// for a text the list file cannot hold.
bool LegendCombo_ItemAdd(QStringList& list, const QString& text, int at);
// The entry text after a legend choice: a blank entry becomes the choice; otherwise the choice
// overwrites the entry from the caret's byte column on, never making it longer; cut to 30 bytes.
QString Legend_Overwrite(const QString& entry, const QString& choice, int caretBytePos);
// The number picker's items: the whole formula, then its runs of digits and points
// (empty runs included), at most 31 runs.
QStringList NumberPicker_Items(const QString& formula);

// Whether a sheet row holds data on a page (as the row deletion's warning tells it).
bool SheetRow_HoldsDataOn(EditPage page, const qrt95::SheetRow& r);

// Page totals as cell texts: the concrete page's four (page and sheet rows) and the
// sub-base page's 26 columns (page and sheet rows).
QStringList ConcTotals_Texts(const EditorSession& s);   // page conc, plane, curved, deck, then the sheet's
QStringList SubBaseTotals_Texts(const EditorSession& s, bool sheetRow);

// The rebar page's totals as cell texts: per diameter (column 2k − 1 length, 2k joints of
// diameter k) the page's plain sums of the normal bars, their joint row (laps as length, or
// pressure welds as counts, by the job settings) for the page and the sheet; the anchorages of
// D19 to D41 and the spiral and ウルボン lengths and joints of D10 to D16 (column 2k − 1 length,
// 2k joints) for the page and the sheet.
// The sheet rows are empty on a page before the one that holds the last rebar row.
struct RebarTotalsTexts {
    QStringList pagePlain, pageJoint, sheetJoint;   // 22 each
    QStringList ancPage, ancSheet;                   // 8 each
    QStringList sprPage, sprSheet, urbPage, urbSheet;   // 6 each
    bool sheetShown = false;
};
RebarTotalsTexts RebarTotals_Texts(EditorSession& s);

// One entry into cell (grid row, col) of the page shown; records it in the page's history
// when it changed the row (the sub-base page has none; the anchorage count is no field of
// the row and is not recorded). slashTaken: the user has accepted a "/" in a count formula.
qrt95::EntryOutcome Editor_Enter(EditorSession& s, int gridRow, int col, const QString& text, const QString& shown,
                                 const QDateTime& at, bool slashTaken = false);

// Range operations on the page shown (grid rows 1 .. 40).
void Range_Copy(EditorSession& s, int r1, int r2, int c1, int c2);
// Pastes the pending copy from grid row gridRow on: a copy of one column into column col, on
// either the concrete or the rebar page, each value converted to the column's type (a value it
// cannot take leaves the cell as it was); a wider copy into its own columns of its own page.
// Rows past grid row 40 go into the following rows of the sheet (they show on the next page).
// Refused (message) when it would reach past sheet row 5000 or onto the sub-base page, or a
// wider copy onto the other page; the copy stays pending then.
// col 0 pastes a copy of one column into the column it came from.
QString Range_Paste(EditorSession& s, int gridRow, int col = 0);
void Range_Clear(EditorSession& s, int r1, int r2, int c1, int c2);
// Whether grid rows r1 .. r2 show text in columns 1 .. 10 outside columns c1 .. c2: the range
// delete then only clears the range, without packing rows.
bool Range_HasOtherContent(const EditorSession& s, int r1, int r2, int c1, int c2);
// The pages other than the one shown on which sheet rows a .. e hold data, in the order the
// rows meet them ("ｺﾝｸﾘｰﾄ型枠画面・", "鉄筋画面・", "捨ｺﾝ砂利画面・"); empty when none.
QString SheetRows_OtherPagesWithData(const EditorSession& s, int a, int e);
// Deletes sheet rows a .. e on all pages; the rows below move up.
void SheetRows_Delete(EditorSession& s, int a, int e);

// The history panel's columns: the time of the change, the row number it was recorded under,
// then the page's columns (the rebar page's anchorage count has none). The page column a history
// column shows (-1 for the time), and the history column of a page column (-1 where none).
int Kosin_Cols(EditPage page);
int Kosin_PageCol(EditPage page, int historyCol);
int Kosin_HistoryCol(EditPage page, int pageCol);
// A history column's caption; the text an entry's row shows in it; whether a keyboard change of
// its page cell is shown in red there.
QString Kosin_Header(EditPage page, int historyCol);
QString Kosin_CellText(EditPage page, const qrt95::SheetRow& row, int historyCol);
bool Kosin_MayMark(EditPage page, int historyCol);
// The history panel's title for the page: the floor and the element kind as the page titles
// name them, without their own form for beams and slabs.
QString Kosin_Title(EditPage page, int kind, int kaiNo);

// Values of a selection of the history panel (entries e1 .. e2, page columns c1 .. c2) carried
// onto the page: per entry the texts of the columns that take an entry (empty for the others,
// for an empty cell, a zero count, a diameter without "D" or a joint value not above 0).
struct HistoryPick {
    EditPage page = EditPage::Conc;
    int col1 = 0, col2 = 0;
    QVector<QStringList> values;   // per entry, page columns 0 .. 13
};
HistoryPick History_Pick(const EditorSession& s, int e1, int e2, int c1, int c2);
// Enters the picked values from grid row gridRow down, each column into its own page column,
// as the entry box would store them (formulas as the row held them, without the typing
// filters) but not recorded in the history. Refused whole (message)
// on another page, or past grid row 40 or sheet row 5000; otherwise the first entry refused.
QString History_PasteAt(EditorSession& s, const HistoryPick& pick, int gridRow);

} // namespace sheets
