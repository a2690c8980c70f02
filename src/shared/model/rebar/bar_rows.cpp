#include "shared/model/rebar/bar_rows.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/sheet_text.h"

namespace qrt95 {

BarRows::BarRows(int capacity)
{
    for (auto* c : {&Name, &Dia, &Count, &Formula, &Joint})
        c->ReDim(capacity);
}

void BarRows::clear()
{
    Rows = 0;
    for (auto* c : {&Name, &Dia, &Count, &Formula, &Joint})
        c->fill(QString());
}

QString BarRow_PaddedName(const QString& name, int16_t nameWidth)
{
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
    ++rows.Rows;
    rows.Name(rows.Rows) = BarRow_PaddedName(name, nameWidth);
    rows.Dia(rows.Rows) = dia;
    return true;
}

QString BarCount_Text(double v)
{
    return vb::NumText(v).left(4);
}

} // namespace qrt95
