/*
 * Bar rows are appended to a fixed-size table, and a stretch of them can be copied out and
 * appended again later. The caller takes a mark with start, lets rows be added, then calls since,
 * which copies the gained rows or declines; appendTo puts such a copy behind the current last row.
 * Row numbers start at 1, and the counter Rows tells where the next row goes.
 */
#include "shared/model/rebar/bar_rows.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/sheet_text.h"

#include <array>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace qrt95 {

BarRows::BarRows(int capacity)
{
    // All five columns must get the same size, as capacity() looks at Name alone.
    for (auto* c : {&Name, &Dia, &Joint})
        c->ReDim(capacity);
    Count.ReDim(capacity);
    Formula.ReDim(capacity);
}

void BarRows::clear()
{
    Rows = 0;
    for (auto* c : {&Name, &Dia, &Joint})
        c->fill(QString());
    Count.fill(SheetCount());
    Formula.fill(SheetFormula());
}

QString BarRow_PaddedName(const QString& name, int16_t nameWidth)
{
    // The width comes from the caller because it is in byte columns, not characters: a name of
    // width 4 gets 26 blanks, however many characters it has.
    const int pad = std::max(0, kSheetNameWidth - nameWidth);
    QString t;
    t.reserve(pad + name.size());
    t.resize(pad, QLatin1Char(' '));
    t += name;
    return t;
}

bool BarRow_Append(BarRows& rows, const QString& name, int16_t nameWidth, const QString& dia)
{
    if (rows.Rows >= rows.capacity())
        return false;
    // The count, formula and joint cells of the new row are not touched here and keep what they
    // held.
    ++rows.Rows;
    rows.Name(rows.Rows) = BarRow_PaddedName(name, nameWidth);
    rows.Dia(rows.Rows) = dia;
    return true;
}

bool KeptBarRows::appendTo(BarRows& rows) const
{
    if (!fitsAfter(rows, rows.Rows))
        return false;
    // With nothing to add, last would lie before first, and in a full table first would be past
    // the end.
    if (rows_.empty())
        return true;
    // each column from its first new row on, after a range test of its first and last
    const int first = rows.Rows + 1, last = rows.Rows + int(rows_.size());
    const auto from = [&](auto& column) {
        (void)column(last);
        return &column(first);
    };
    QString *name = from(rows.Name), *dia = from(rows.Dia), *joint = from(rows.Joint);
    SheetCount* count = from(rows.Count);
    SheetFormula* formula = from(rows.Formula);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Row& k = rows_[i];
        name[i] = k.name;
        dia[i] = k.dia;
        count[i] = k.count;
        formula[i] = k.formula;
        joint[i] = k.joint;
    }
    // The counter moves only after all cells are written: from 5 rows, three kept ones fill rows 6
    // to 8 and Rows becomes 8.
    rows.Rows = int16_t(last);
    return true;
}

KeptBarRows::Mark KeptBarRows::start(const BarRows& rows) { return {rows.Rows, Formula_InvalidCount()}; }

std::optional<KeptBarRows> KeptBarRows::since(const BarRows& rows, Mark mark)
{
    // A table that is exactly full is declined too, since a refused row leaves no other trace. A
    // counter below the mark means that the rows were taken back, and a changed invalid count that
    // a formula was reported meanwhile.
    if (rows.Rows >= rows.capacity() || rows.Rows < mark.rows || Formula_InvalidCount() != mark.invalid)
        return std::nullopt;
    static std::atomic<quint64> serials{0};
    KeptBarRows k;
    // Counting up before use leaves 0 free to mean "not kept", and the atomic counter keeps
    // serials distinct across threads.
    k.serial_ = ++serials;
    k.rows_.reserve(size_t(rows.Rows - mark.rows));
    for (int r = mark.rows + 1; r <= rows.Rows; ++r)
        k.rows_.push_back({rows.Name(r), rows.Dia(r), rows.Count(r), rows.Formula(r), rows.Joint(r)});
    return k;
}

namespace {

// At most four characters, but never fewer than the whole digits: a cut drops decimals only.
QString countText(double v)
{
    QString t = vb::NumText(v);
    // a count below what four characters show is none: the sheet reads "2E-05" otherwise
    if (std::fabs(v) < 1 && t.contains(QLatin1Char('E')))
        return QStringLiteral("0");
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (t.size() <= 4 || point < 0 || t.contains(QLatin1Char('E')))
        return t;
    // The cut never falls before the point: "12.345" becomes "12.3", and "12345.6" becomes
    // "12345".
    t.truncate(std::max<qsizetype>(4, point));
    return t;
}

} // namespace

QString BarCount_Text(double v)
{
    // the counts of bars are small whole numbers: their texts are kept
    static std::array<QString, 1000> whole;
    // The range is tested before v becomes an index. Negative zero passes v >= 0, so signbit keeps
    // it out of the slot of plain 0.
    if (v >= 0 && v < double(whole.size()) && v == std::floor(v) && !std::signbit(v)) {
        QString& t = whole[size_t(v)];
        // A null string marks a slot not filled yet, so a text is made on first use.
        if (t.isNull())
            t = countText(v);
        return t;
    }
    return countText(v);
}

} // namespace qrt95

namespace qrt95 {


} // namespace qrt95
