/*
 * Fills the bar rows of one opening in the shared OpeningWork, where o.barRows is both the count
 * of rows so far and the number of the last one. OpeningBar_Rows writes the added bars: straight
 * rows by shape type, then one row that sums the diagonals through OpeningDiagonal_Count.
 * OpeningDeduct_Rows writes the wall bars lost to the opening as deductions, with the height that
 * OpeningHeight_Text works out. The diagonal and deduction rows show the element's name only on
 * row 1, so both depend on the count left by the rows before them.
 */
#include "calc/wallcalc/opening_bars.h"

#include "calc/wallcalc/wall_calc.h"

#include "platform/core/vb_runtime.h"
#include "calc/family/calc_fields.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/rebar/lap_joints.h"

#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

using Text = QString DoorMark::*;

bool positive(const QString& t) { return Field_Value(t) > 0; }
// A count of the list: no number, or one no count cell holds, is 0 bars.
bool counted(const QString& t) { return CalcField_Count(t) > 0; }

// The digits of a sum of counts: decimals cut to four characters, the whole digits never.
QString sumText(double v) { return BarCount_Text(v); }
// Twice a spacing as the rows at a double diameter write it.
QString doubledText(double v) { return vb::Left(vb::Trim(vb::Str(v)), 10); }

// A straight row as the list gives it.
struct StraightRow {
    const char* name;
    // False when the list gives no bars for the row; it is then skipped when the rows are written.
    bool made;
    QString dia;
    SheetFormula length;
    SheetCount count;
};

} // namespace

// Type 1 sums the BYLU, BYRU, BYLD and BYRD counts, so 2 bars in each give 8. Type 2 drops BYRD
// and takes BYR1, BYRD3 and BYLD3 instead; type 3 also swaps BYLD for BYL1. A count left in a cell
// that the type does not use adds nothing.
double OpeningDiagonal_Count(const DoorMark& m, int typeNo)
{
    double n = 0;
    const auto include = [&](const QString& count, bool used) {
        if (used && counted(count))
            n += CalcField_Count(count);
    };
    include(m.BYLUhon, true);
    include(m.BYRUhon, true);
    include(m.BYLDhon, typeNo < 3);
    include(m.BYRDhon, typeNo == 1);
    include(m.BYR1hon, typeNo > 1);
    include(m.BYL1hon, typeNo == 3);
    include(m.BYRD3hon, typeNo > 1);
    include(m.BYLD3hon, typeNo > 1);
    return n;
}

void OpeningBar_Rows(OpeningWork& o, const qrt95::SheetDimension& floorL1)
{
    const DoorMark& m = *o.entry;
    const OpeningSizes& z = o.size;
    const QString& type = m.OpeningType;
    const double typeValue = Field_Value(type);
    // The range test comes before the cast because converting a double too large for int is
    // undefined. Decimals are cut, so 2.5 is treated as type 2.
    const int typeNo = std::fabs(typeValue) < 100 ? int(typeValue) : 0;   // only 1 to 3 name a shape

    // Looks at the first twelve entries of kDoorBars, so the order of that table matters here. One
    // positive diameter among them is enough to build the straight rows.
    const bool straightBars =
        std::any_of(kDoorBars.begin(), kDoorBars.begin() + 12, [&](const DoorBar& b) { return positive(m.*(b.dia)); });
    if (straightBars) {
        // Takes members of the mark instead of values, so that the test for bars and the count
        // written come from the same cell.
        const auto row = [&](const char* name, Text count, Text dia, const SheetFormula& length) {
            return StraightRow{name, counted(m.*count), m.*dia, length, CalcField_CountAsEntered(m.*count)};
        };
        std::vector<StraightRow> rows;
        if (type == QLatin1String("1")) {
            const double v = CalcField_Count(m.LVhon) + CalcField_Count(m.RVhon),
                         h = CalcField_Count(m.HUhon) + CalcField_Count(m.HDhon);
            // Both sides share one row: 2 bars left and 2 right give a count of 4. The row holds
            // one diameter, the right side's when that side has bars, otherwise the left's. The
            // horizontal row below does the same, with the HD cells going before the HU cells.
            rows.push_back({"開口ﾀﾃ補強筋", counted(m.LVhon) || counted(m.RVhon),
                            counted(m.RVhon) ? m.RVkei : m.LVkei, z.Ht, SheetCount::Counted(v, &sumText)});
            rows.push_back({"開口ﾖｺ補強筋", counted(m.HUhon) || counted(m.HDhon),
                            counted(m.HDhon) ? m.HDkei : m.HUkei, z.Wt, SheetCount::Counted(h, &sumText)});
        } else if (typeNo == 2) {
            rows.push_back(row("開口全ﾀﾃ補強筋", &DoorMark::LVhon, &DoorMark::LVkei, z.Ht));
            // The part of the height without the notch: H 2.10 and hR 0.90 give "1.20".
            rows.push_back(row("開口窓ﾀﾃ補強筋", &DoorMark::RV1hon, &DoorMark::RV1kei, SheetFormula::Figure(Fmt2dec(z.H - z.hR))));
            rows.push_back(row("開口上ﾖｺ補強筋", &DoorMark::HUhon, &DoorMark::HUkei, z.Wt));
            rows.push_back(row("開口下補強筋", &DoorMark::RH2hon, &DoorMark::RH2kei, SheetFormula::Figure(Fmt2dec(z.W - z.wR))));
            rows.push_back(row("開口内壁ﾀﾃ補強筋", &DoorMark::RV2hon, &DoorMark::RV2kei, z.hRt));
            rows.push_back(row("開口内壁ﾖｺ補強筋", &DoorMark::RV2hon, &DoorMark::RV2kei, z.wRt));
        } else if (typeNo == 3) {
            rows.push_back(row("開口左窓ﾀﾃ補強筋", &DoorMark::LV1hon, &DoorMark::LV1kei, SheetFormula::Figure(Fmt2dec(z.H - z.hL))));
            rows.push_back(row("開口右窓ﾀﾃ補強筋", &DoorMark::RV1hon, &DoorMark::RV1kei, SheetFormula::Figure(Fmt2dec(z.H - z.hR))));
            rows.push_back(row("開口上ﾖｺ補強筋", &DoorMark::HUhon, &DoorMark::HUkei, z.Wt));
            // Both notches come off the width: W 3.00 with wL 0.80 and wR 0.70 leaves "1.50".
            rows.push_back(row("開口下ﾖｺ補強筋", &DoorMark::RH3hon, &DoorMark::RH3kei, SheetFormula::Figure(Fmt2dec(z.W - z.wL - z.wR))));
            rows.push_back(row("開口内壁左ﾀﾃ補強筋", &DoorMark::LV2hon, &DoorMark::LV2kei, z.hLt));
            rows.push_back(row("開口内壁左ﾖｺ補強筋", &DoorMark::LH1hon, &DoorMark::LH1kei, z.wLt));
            rows.push_back(row("開口内壁右ﾀﾃ補強筋", &DoorMark::RV2hon, &DoorMark::RV2kei, z.hRt));
            rows.push_back(row("開口内壁右ﾖｺ補強筋", &DoorMark::RH1hon, &DoorMark::RH1kei, z.wRt));
        }
        const bool spandrel = o.OpeningLabel.contains(QStringLiteral("腰壁"));
        for (size_t k = 0; k < rows.size(); ++k) {
            const StraightRow& s = rows[k];
            if (!s.made)
                continue;
            const OpeningBarRow b = OpeningBarRow_Make(floorL1, o.symbol, o.number, QString::fromUtf8(s.name), s.dia,
                                                       s.length, s.count, o.barRows);
            CalcRow& r = o.row(o.barRows);
            r.col(4) = b.label;
            r.col(5) = b.bar;
            r.setLength(b.length);
            r.setCount(b.count);
            // in a spandrel wall the vertical bars of a plain opening anchor at the bottom only
            if (type == QLatin1String("1") && k == 0 && spandrel)
                r.setLength(SheetFormula(floorL1) + "d+" + z.Ht);
            // Must stay last, because the joint count is taken from the length and the spandrel
            // case above may have replaced that length.
            Joint_Count_Text(r.col(5), r.col(6), r.col(7));
        }
    }

    // one row for all diagonal bars: the last positive diameter, the counts the type uses
    QString dia;
    // The order of this list decides which diameter wins, BYLD3kei going before all others. Unlike
    // the counts, the diameters are not filtered by shape type.
    for (Text d : {&DoorMark::BYLDkei, &DoorMark::BYLUkei, &DoorMark::BYRDkei, &DoorMark::BYRUkei,
                   &DoorMark::BYL1kei, &DoorMark::BYR1kei, &DoorMark::BYRD3kei, &DoorMark::BYLD3kei})
        if (positive(m.*d))
            dia = m.*d;
    // Without a diameter there is no diagonal row, and o.barRows stays as the straight rows left
    // it.
    if (dia.isEmpty())
        return;
    const double n = OpeningDiagonal_Count(m, typeNo);
    ++o.barRows;
    const QString diagonal = QStringLiteral("斜ﾒ補強筋");
    CalcRow& r = o.row(o.barRows);
    // The element's name is joined on only when no straight row came before; otherwise the label
    // is just padded.
    r.col(4) = o.barRows == 1 ? Str_JoinAtWidth(o.name(), diagonal) : Str_PadLeftBytes(diagonal);
    r.col(5) = dia;
    r.setLength(SheetFormula(floorL1) + "d*2");
    // A diameter without any counted bar still gives a row, with a count of 0.
    r.setCount(n > 0 ? SheetCount::Counted(n, &sumText) : SheetCount::Counted(0));
}

SheetFormula OpeningHeight_Text(const QString& type, const OpeningSizes& s)
{
    if (type == QLatin1String("1"))
        return s.Ht;
    // Area of the full rectangle less the notches, divided by the width. With W 2.00, H 2.00, wR
    // 0.80 and hR 0.90 that is 4.00 - 0.72 = 3.28, and 3.28 / 2.00 gives 1.64.
    float h = 0;
    if (type == QLatin1String("2"))
        h = s.W * s.H - s.wR * s.hR;
    else if (type == QLatin1String("3"))
        h = s.W * s.H - (s.wR * s.hR + s.wL * s.hL);
    else
        return {};
    // an opening without width cuts no bars
    h = s.W != 0 ? h / s.W : 0.0f;
    Round_ToUnit(0.01f, h);
    return SheetFormula::Counted(h, &Fmt2dec<float>);
}

void OpeningDeduct_Rows(OpeningWork& o)
{
    const WallListRecord& w = *o.wallEntry;
    const SheetFormula& width = o.size.Wt;
    const SheetFormula height = OpeningHeight_Text(o.entry->OpeningType, o.size);
    const bool single = w.Haikin == QLatin1String("1"), twice = w.Haikin == QLatin1String("2");
    // An unknown shape type, or a bar layout other than "1" or "2", takes nothing off the wall.
    if (height.isEmpty() || !(single || twice))
        return;

    // rows of one direction: a two-digit diameter one row, a four-digit one a row for each at twice the spacing
    const auto rows = [&](const QString& name, const QString& dia, const SheetCount& spacing, const SheetFormula& length,
                          const SheetFormula& across, bool withName) {
        // the run over the spacing, both layers of a double wall
        const auto acrossAt = [&](const SheetCount& s) {
            // A width of 1.80 at a spacing of 200 is written "1.80@200", and "1.80@200*2" for a
            // double wall.
            const SheetCount run = SheetCount(across) + QLatin1Char('@') + s;
            return twice ? run + "*2" : run;
        };
        ++o.barRows;
        const QString label = Str_PadLeftBytes((withName && o.barRows == 1 ? o.name() : QString()) + name);
        CalcRow& r = o.row(o.barRows);
        r.col(4) = label;
        r.deduct(kRowBars);   // the wall's bars the opening takes away
        if (dia.size() == 2) {
            r.col(5) = dia;
            r.setLength(length);
            r.setCount(acrossAt(spacing));
        } else if (dia.size() == 4) {
            // For "1013" at 200 the spacing becomes 400: one row for "10" and one for "13", both
            // with the "@400" run, since the two diameters alternate in the wall.
            const SheetCount doubled = SheetCount::Counted(Field_Value(spacing.text()) * 2, &doubledText);
            r.col(5) = dia.left(2);
            r.setLength(length);
            const SheetCount count = acrossAt(doubled);
            r.setCount(count);
            ++o.barRows;
            CalcRow& s = o.row(o.barRows);
            s.col(4) = label;
            s.deduct(kRowBars);
            s.col(5) = dia.mid(2, 2);
            s.setLength(length);
            s.setCount(count);
        }
    };
    // The minus sign makes the length a deduction. Vertical bars lose the opening's height and are
    // counted across its width; the horizontal ones below lose the width and are counted over the
    // height.
    rows(single ? QStringLiteral("▲縦筋(S)") : QStringLiteral("▲縦筋(W)"), w.VKei, qrt95::CalcField_SpacingAsEntered(w.VKan), QLatin1Char('-') + height,
         width, true);
    // No name here, because the call above has already taken a row and this one can't be row 1.
    rows(single ? QStringLiteral("▲横筋(S)") : QStringLiteral("▲横筋(w)"), w.HKei, qrt95::CalcField_SpacingAsEntered(w.HKan), QLatin1Char('-') + width,
         height, false);
}

} // namespace calc
