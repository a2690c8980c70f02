/*
 * Keeps the row table of one foundation element, whose four counters grow independently, and
 * builds the names written into it. Callers take a row number from a next function and fill its
 * cells through at(), both counting from 1.
 */
#include "calc/kiso/foundation_rows.h"

#include "shared/model/formula/sheet_text.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

namespace {

int16_t raise(int16_t& counter)
{
    // Checked before raising, so a full counter stays at 32 when this throws.
    if (counter >= kFoundationRows)
        throw FoundationRowsFull();
    return ++counter;
}

} // namespace

int16_t FoundationRows::count() const { return std::max({concCount, formCount, subCount, barCount}); }

QString& FoundationRows::at(int r, FoundationRowCol col)
{
    if (r < 1 || r > kFoundationRows)
        throw FoundationRowsFull();
    return row[size_t(r - 1)].col(col);
}

const QString& FoundationRows::at(int r, FoundationRowCol col) const
{
    if (r < 1 || r > kFoundationRows)
        throw FoundationRowsFull();
    return row[size_t(r - 1)].col(col);
}

int16_t FoundationRows::nextConcrete() { return raise(concCount); }
int16_t FoundationRows::nextFormwork() { return raise(formCount); }
int16_t FoundationRows::nextSubBase() { return raise(subCount); }
int16_t FoundationRows::nextBar() { return raise(barCount); }

QVector<CalcRow> FoundationRows::forGrouping() const
{
    QVector<CalcRow> out;
    // With 3 concrete and 5 bar rows five rows go out, the shorter group being blank at the end.
    for (int r = 0; r < count(); ++r)
        out.push_back(row[size_t(r)]);
    return out;
}

QString FoundationRow_FirstName(const QString& elementName, const QString& label)
{
    // A name 10 bytes wide leaves 20 for the padded label.
    const int room = kSheetNameWidth - StrByteWidth(elementName);
    return elementName + Str_PadLeftBytes(label, std::max(room, 0));
}

QString FoundationRow_Label(const QString& label) { return Str_PadLeftBytes(label); }

} // namespace calc
