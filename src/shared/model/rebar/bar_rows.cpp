#include "shared/model/rebar/bar_rows.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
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

bool BarRowsMemo::replay(const QString& key, BarRows& rows) const
{
    const auto it = kept_.constFind(key);
    if (it == kept_.cend() || rows.Rows + qsizetype(it->size()) > rows.capacity())
        return false;
    for (const Row& k : *it) {
        const int r = ++rows.Rows;
        rows.Name(r) = k.name;
        rows.Dia(r) = k.dia;
        rows.Count(r) = k.count;
        rows.Formula(r) = k.formula;
        rows.Joint(r) = k.joint;
    }
    return true;
}

BarRowsMemo::Mark BarRowsMemo::start(const BarRows& rows) { return {rows.Rows, Formula_InvalidCount()}; }

void BarRowsMemo::keep(const QString& key, const BarRows& rows, Mark mark)
{
    if (rows.Rows >= rows.capacity() || rows.Rows < mark.rows || Formula_InvalidCount() != mark.invalid)
        return;
    std::vector<Row>& k = kept_[key];
    k.clear();
    for (int r = mark.rows + 1; r <= rows.Rows; ++r)
        k.push_back({rows.Name(r), rows.Dia(r), rows.Count(r), rows.Formula(r), rows.Joint(r)});
}

QString BarCount_Text(double v)
{
    return vb::NumText(v).left(4);
}

} // namespace qrt95
