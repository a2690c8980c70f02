/*
 * Keeps the slit sheet's row values in step with its rows, checks entries, builds the opening
 * choices and prepares the print texts. SlitSheetValues holds one number per row, so that calc can
 * regroup the kinds without evaluating formulas again; it is correct only if setRow follows each
 * change of a row and removeRows each deletion. The remaining functions keep no state and work on
 * what they are given.
 */
#include "shared/model/slits/slit_sheet_edit.h"

#include "platform/core/cp932.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/sheets/sheet_print_pages.h"

#include <algorithm>

namespace qrt95 {

void SlitSheetValues::setRow(int n, const QString& formula, const QString& doorText)
{
    setRow(n, SlitRow_Value(formula, doorText));
}

// Writing past the end fills the gap with 0: row 5 on an empty sheet makes rows 1 to 4 zero. Row
// numbers below 1 are ignored.
void SlitSheetValues::setRow(int n, float value)
{
    if (n < 1)
        return;
    if (size_t(n) > values_.size())
        values_.resize(size_t(n), 0.0f);
    values_[size_t(n - 1)] = value;
}

float SlitSheetValues::row(int n) const
{
    return n >= 1 && size_t(n) <= values_.size() ? values_[size_t(n - 1)] : 0.0f;
}

// Deleting rows 3 to 5 of 8 erases indexes 2 to 4, and old row 6 becomes row 3. The slits need
// SlitRows_Delete with the same range, or values and slits no longer match.
void SlitSheetValues::removeRows(int first, int last)
{
    first = std::max(first, 1);
    if (size_t(first) > values_.size() || last < first)
        return;
    // A last row beyond the kept values is cut to their end, since rows never written may have no
    // entry.
    const auto end = values_.begin() + std::min<ptrdiff_t>(last, ptrdiff_t(values_.size()));
    values_.erase(values_.begin() + (first - 1), end);
}

// Goes by the number of slits: missing values count 0 and surplus ones are ignored.
SlitSheetCalc SlitSheetValues::calc(const std::vector<SlitRec>& slits) const
{
    std::vector<float> v;
    for (size_t i = 0; i < slits.size(); ++i)
        v.push_back(row(int(i) + 1));
    return SlitSheet_FromValues(slits, v);
}

bool SlitText_Storable(const QString& text)
{
    if (text.contains(QLatin1Char('"')))
        return false;
    for (const QChar c : text)
        if (vb::cp932Code(c) < 0)
            return false;
    return true;
}

// Storability is tested first, so the evaluator never sees a text the file could not hold. An
// empty formula is accepted without evaluation.
SlitEntryFault SlitFormula_Check(const QString& formula)
{
    if (!SlitText_Storable(formula))
        return SlitEntryFault::NotStorable;
    if (formula.isEmpty())
        return SlitEntryFault::None;
    QString text = formula;
    QString value;
    return Formula_Eval(text, value) ? SlitEntryFault::None : SlitEntryFault::BadFormula;
}

// Number "1" becomes "0001" and then "001"; a number longer than three characters keeps its last
// three.
QString SlitDoor_Key(const QString& symbol, const QString& number)
{
    return symbol + (QStringLiteral("000") + number).right(3);
}

std::optional<QStringList> SlitDoorCombo_Items(float x, float y, const std::vector<WallRec>& walls,
                                               const std::vector<SlitOpening>& openings,
                                               const std::vector<SlitDoorMark>& marks)
{
    const WallRec* wall = nullptr;
    for (const WallRec& w : walls) {
        if (w.WallZokusei.contains(QLatin1Char('H')))
            continue;
        float mx = 0, my = 0, d = 0;
        const auto mid = Element_MidPoint(w.Sin);
        mx = mid.x;
        my = mid.y;
        d = Dist({mx, my}, {x, y});
        // The first wall in list order within reach is taken, not the nearest one.
        if (d < 50) {
            wall = &w;
            break;
        }
    }
    // No wall found is kept distinct from a wall without listed openings, which returns an empty
    // list.
    if (!wall)
        return std::nullopt;
    QStringList items;
    QString all;
    int counted = 0;
    const LineArc& c = wall->Sin;
    for (const SlitOpening& o : openings) {
        const bool flag = Lines_Overlap_Check(o.line, c);
        if (flag == 0)
            continue;
        // Counted before the mark is looked up, so two openings of which one has no mark still add
        // a joined item, equal to the single one.
        ++counted;
        const QString key = SlitDoor_Key(o.symbol, o.number);
        const auto mark = std::find_if(marks.begin(), marks.end(), [&](const SlitDoorMark& m) { return m.key == key; });
        if (mark == marks.end())
            continue;
        // The "(" stays unclosed as in SlitDoor_Text. SlitDeduction_Value reads the number after
        // each "(", so choosing the joined item deducts all its openings.
        const QString item = QStringLiteral("▲") + o.symbol + o.number + QStringLiteral("(") +
                             SlitDoor_ValueText(mark->width, {mark->notchLeft, mark->notchRight});
        items << item;
        all += item;
    }
    if (counted >= 2)
        items << all;
    return items;
}

// A selection dragged upwards has rowSel above row, so the two are swapped; 5 and 3 give 3 to 5.
SlitRowRange SlitRows_Range(int row, int rowSel)
{
    return row <= rowSel ? SlitRowRange{row, rowSel} : SlitRowRange{rowSel, row};
}

QString SlitDelete_Question(const SlitRowRange& r)
{
    if (r.first <= 0)
        return QString();
    const QString rows = r.first == r.last ? QString::number(r.first)
                                           : QString::number(r.first) + QStringLiteral("～") + QString::number(r.last);
    return rows + QStringLiteral("行を削除します。");
}

std::vector<SlitRec> SlitRows_Delete(const std::vector<SlitRec>& slits, const SlitRowRange& r)
{
    std::vector<SlitRec> kept;
    for (size_t i = 0; i < slits.size(); ++i) {
        const int n = int(i) + 1;
        if (n < r.first || n > r.last)
            kept.push_back(slits[i]);
    }
    return kept;
}

QString SlitPrint_ValueText(float v)
{
    if (v == 0)
        return QString();
    return Figure_RightIn(vb::Format(v, QStringLiteral("######0.00")), 10);
}

QString SlitSheet_PrintTitle(const QString& floorName, int page, int pages)
{
    QString t = floorName + QStringLiteral("階 壁スリット計算書");
    if (pages > 1)
        t += QStringLiteral("(") + QString::number(page) + QStringLiteral("/") + QString::number(pages) +
             QStringLiteral(")");
    return t;
}

// Integer division: a last row of 49 gives 1 page, 120 gives 2 + 1 = 3.
int SlitSheet_PrintPages(int lastUsedRow)
{
    return lastUsedRow <= 0 ? 0 : lastUsedRow / 50 + 1;
}

// Searches from the end, so blank rows between used ones still count towards the pages.
int SlitSheet_LastUsedRow(const std::vector<SlitRec>& slits)
{
    for (int n = int(slits.size()); n >= 1; --n) {
        const SlitRec& s = slits[size_t(n - 1)];
        if (!s.SlitName.isEmpty() || !s.SlitSki.isEmpty() || !s.SlitDoorText.isEmpty())
            return n;
    }
    return 0;
}

} // namespace qrt95
