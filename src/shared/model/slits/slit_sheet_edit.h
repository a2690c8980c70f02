#pragma once
// Editing the slit sheet without its grids: the row values kept as the rows are written (each
// formula evaluated once), an entry checked before it is taken, the opening list of a horizontal
// slit, deleting rows, and the texts of the sheet and tally prints.
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/slits/slit_sheet.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qrt95 {

// The row values of a floor's sheet as its rows were last written; rows never written count 0.
class SlitSheetValues {
public:
    void clear() { values_.clear(); }
    // Works out the value of row n (1-based) from its formula and deduction texts.
    void setRow(int n, const QString& formula, const QString& doorText);
    void setRow(int n, float value);
    float row(int n) const;
    // Closes up after rows first..last were deleted.
    void removeRows(int first, int last);
    // Kinds, row values and kind totals of the slits from the kept values.
    SlitSheetCalc calc(const std::vector<SlitRec>& slits) const;

private:
    std::vector<float> values_;
};

// Why an entry of the sheet is refused; None when it is taken.
enum class SlitEntryFault { None, NotStorable, BadFormula };
// A text can be stored in the slit file when it holds no double quote and every character has a
// Windows-31J code, so that the reader reads back what was written.
bool SlitText_Storable(const QString& text);
// A formula entry: storable and, unless empty, a formula the evaluator accepts (it reports an
// invalid one itself).
SlitEntryFault SlitFormula_Check(const QString& formula);

// An opening of the floor as the slit step holds it: symbol, number, and where it lies on its wall;
// its point on the wall (the first two values of its line in the openings file), the other two
// values and its type.
struct SlitOpening {
    QString symbol, number;
    LineArc line;
    float x = 0, y = 0, value3 = 0, value4 = 0;
    QString type{};
};
// A mark of the openings list: symbol & number ("AW001"), maximum width, left and right
// horizontal notch widths; its type, maximum height and the vertical notch heights (mm texts).
struct SlitDoorMark {
    QString key, width, notchLeft, notchRight;
    QString type{}, height{}, notchLeftV{}, notchRightV{};
};

// The key of an opening in the openings list: its symbol and its number padded to three digits.
QString SlitDoor_Key(const QString& symbol, const QString& number);

// The items of the opening list of a horizontal slit at (x, y): for each opening on the slit's
// wall with a mark, "▲" & symbol & number & "(" & its clear width in metres; when two or more
// openings lie on the wall, all items joined as a last item. nullopt when no wall without "H" has
// its midpoint within 50 of the point.
std::optional<QStringList> SlitDoorCombo_Items(float x, float y, const std::vector<WallRec>& walls,
                                               const std::vector<SlitOpening>& openings,
                                               const std::vector<SlitDoorMark>& marks);

// Rows first..last in the order of the grid's Row and RowSel, lower first.
struct SlitRowRange {
    int first = 0, last = 0;
};
SlitRowRange SlitRows_Range(int row, int rowSel);
// "3行を削除します。", "3～5行を削除します。"; empty for a first row of 0 or less.
QString SlitDelete_Question(const SlitRowRange& r);
// The slits left after deleting the rows of the range, in their old order.
std::vector<SlitRec> SlitRows_Delete(const std::vector<SlitRec>& slits, const SlitRowRange& r);

// A value as the prints write it: "######0.00", padded to ten places on the left; a longer one
// whole (its printer narrows it); empty for 0.
QString SlitPrint_ValueText(float v);
// The title of the sheet print: floor name & "階 壁スリット計算書", with "(p/P)" when P > 1.
QString SlitSheet_PrintTitle(const QString& floorName, int page, int pages);
// Pages of the sheet print for the last used row: row ÷ 50 + 1; 0 when no row is used.
int SlitSheet_PrintPages(int lastUsedRow);
// The last row whose type, formula or deduction text is not empty; 0 when none.
int SlitSheet_LastUsedRow(const std::vector<SlitRec>& slits);

} // namespace qrt95
