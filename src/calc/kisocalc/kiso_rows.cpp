#include "calc/kisocalc/kiso_rows.h"

#include "shared/model/formula/sheet_text.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

namespace {

int16_t raise(int16_t& counter)
{
    if (counter >= kKisoRows)
        throw KisoRowsFull();
    return ++counter;
}

size_t slot(int r)
{
    if (r < 1 || r > kKisoRows)
        throw KisoRowsFull();
    return size_t(r - 1);
}

} // namespace

int16_t KisoRows::count() const
{
    return std::max({concCount, formCount, subCount, barCount});
}

QString& KisoRows::at(int r, KisoRowCol col)
{
    return row[slot(r)].col(col);
}

const QString& KisoRows::at(int r, KisoRowCol col) const
{
    return row[slot(r)].col(col);
}

int16_t KisoRows::nextConcrete() { return raise(concCount); }
int16_t KisoRows::nextFormwork() { return raise(formCount); }
int16_t KisoRows::nextSubBase() { return raise(subCount); }
int16_t KisoRows::nextBar() { return raise(barCount); }

QVector<CalcRow> KisoRows::forGrouping() const
{
    return QVector<CalcRow>(row.begin(), row.begin() + count());
}

QString KisoRow_FirstName(const QString& elementName, const QString& label)
{
    return Str_JoinAtWidth(elementName, label);
}

QString KisoRow_Label(const QString& label)
{
    return Str_PadLeftBytes(label);
}

} // namespace calc
