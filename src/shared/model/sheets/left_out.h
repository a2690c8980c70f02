#pragma once
// A part of an element for which no quantity is written because its geometry leaves it none (a
// column or wall under a beam at least as deep as its storey is high, a storey of height 0), and
// what is said of such parts once the quantities are made: no count, length, area or volume of a
// sheet is below 0 (a deduction, written "-…" or "▲…", is not above 0), and a part left out is
// named where the run ends, with its floor and element.
#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

namespace qrt95 {

struct LeftOutPart {
    int16_t floor = 0;   // the floor of the element; 0 where the run fills in the floor it calculates,
                         // -1 where the element names its place itself (a sheet's row)
    QString element;     // "柱<C1>", "壁(t=150)"
    QString reason;      // "階高が梁せい以下"
    bool operator==(const LeftOutPart&) const = default;
};

// Why a part is left out: its height (the storey height less the beam depth or slab over it, or
// the storey height itself) is 0 or less.
QString LeftOut_NoHeight();
// Why a wall whose height its name or its base sets is left out: that height is 0 or less.
QString LeftOut_NoWallHeight();
// Why a column whose height its name sets is left out: that height is 0 or less; why its hoops
// are: that height is no more than the depth of the beam joined to it.
QString LeftOut_NoColumnHeight();
QString LeftOut_ColumnNoHigherThanBeam();
// Why a wall whose height is above 0 is left out: its area (its length by its height, to the
// hundredth) is 0.
QString LeftOut_NoArea();
// Why a column base is left out: its support leaves it a height below 0.
QString LeftOut_NoColumnBaseHeight();
// Why a part is left out: a stored dimension it is made of (named by the field's caption,
// "ｽﾗﾌﾞ厚さ") is below 0; "ｽﾗﾌﾞ厚さが0未満". A dimension of 0 leaves nothing out.
QString LeftOut_FieldBelowZero(const QString& caption);
// A stored dimension of a part (a layer's thickness) as its quantity takes it: `v` where it is 0
// or more; 0 where it is below 0, the part then named in `out` as `element` with
// LeftOut_FieldBelowZero(caption), on the floor the run calculates.
double LeftOut_AtLeastZero(double v, QVector<LeftOutPart>& out, const QString& element, const QString& caption);
// Why a haunched beam is left out: its two haunch lengths together are longer than its span.
QString LeftOut_HaunchesOverSpan();
// Why a haunched beam's concrete and formwork are: its end sections fit none of the haunch's
// shapes (an end wider or deeper than the centre, the other end as the centre or wider too), as
// where both are as the centre's or not given.
QString LeftOut_HaunchNoShape();
// A figure of the row would be below 0 (or a deduction above 0) for a reason no calculation named.
QString LeftOut_BelowZero();
// A deduction from what the sheet it is appended to does not hold (as from a column left out).
QString LeftOut_OverDeducted();

// The part once in `out` (a part met again, as each element of a type is, is not named twice).
void LeftOut_Add(QVector<LeftOutPart>& out, const LeftOutPart& part);
void LeftOut_Add(QVector<LeftOutPart>& out, const QVector<LeftOutPart>& parts);

// "2階の壁(t=150) 階高が梁せい以下".
QString LeftOutPart_Text(const LeftOutPart& p);
// What is said once quantities were made that left parts out; "" for none.
QString LeftOut_Message(const QVector<LeftOutPart>& parts);

} // namespace qrt95

namespace qrt95 {

struct SheetRow;

// The parts of a sheet row, as its figures group them.
enum SheetRowPart : unsigned {
    kRowConcrete = 1,   // concrete formula and volume
    kRowFormwork = 2,   // formwork formula and areas
    kRowBars = 4,       // bar length, count and totals
    kRowSubBase = 8,    // sub-base area and its layers
};
// Whether a formula is written as a deduction ("-1*…", "▲…", as the evaluator takes it).
bool Formula_IsDeduction(const QString& formula);
// The parts of the row that are deductions: those its calculation marked (SheetRow::deducts),
// or, for a row read from a file, those whose formula is written as one. A stored negative at a
// formula's start ("-500*…") is no deduction.
unsigned SheetRow_DeductedParts(const SheetRow& r);
// The parts of the row whose figure has the wrong sign: below 0 where the part is not a
// deduction, above 0 where it is; a layer of the sub-base below 0 where its area is not one; and
// of a row a calculation built, a part with a figure whose formula is written as a deduction
// though not marked one (a stored negative at its start), whatever the figure's sign.
unsigned SheetRow_UnsoundParts(const SheetRow& r);
// Those parts of the row emptied: formula, figure, places and totals.
void SheetRow_EmptyParts(SheetRow& r, unsigned parts);
// Where the parts of a sheet's rows are named: the floor of the sheet (0 where the run fills in
// the floor it calculates) and what comes before the element ("柱計算書の").
struct SheetPlace {
    int16_t floor = 0;
    QString before;
};
// Every row's unsound parts emptied, the element of each such row named (its type's name, the
// row's where the type has none, at `place`) with LeftOut_BelowZero.
void SheetRows_LeaveOutUnsound(QVector<SheetRow>& rows, QVector<LeftOutPart>& out, const SheetPlace& place = {});
// Of the values of one quantity, in row order, the deductions (values below 0) left out so that
// their sum is not below 0: from the last back until it is not, then those of them the sum holds
// after all taken back, from the first. None where the sum is not below 0.
std::vector<bool> Deductions_LeftOut(const std::vector<int64_t>& values);
// No total of the sheet below 0: where the rows' concrete, a formwork area, the sub-base area or
// the bar length of a diameter sum to less than 0, the deductions of that quantity are emptied
// as Deductions_LeftOut chooses, each such row named (at `place`) with LeftOut_OverDeducted:
// nothing is deducted beyond what the sheet holds.
void SheetRows_KeepTotalsSound(QVector<SheetRow>& rows, QVector<LeftOutPart>& out, const SheetPlace& place = {});
// Rows `held` on are deductions appended to the rows before them (an earlier calculation's
// sheet): a quantity (concrete, formwork, sub-base, the bars of a diameter) that no row before
// them holds (by a formula other than a deduction) is emptied from them, each such row named with
// LeftOut_OverDeducted: nothing is deducted from what the sheet does not hold, as from columns a
// storey left no height.
void SheetRows_DeductFromWhatIsHeld(QVector<SheetRow>& rows, qsizetype held, QVector<LeftOutPart>& out,
                                    const SheetPlace& place = {});

} // namespace qrt95
