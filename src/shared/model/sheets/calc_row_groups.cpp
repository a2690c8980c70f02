#include "shared/model/sheets/calc_row_groups.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"

namespace qrt95 {

namespace {

// Columns whose texts must be equal for two rows to be the same.
constexpr int kComparedColumns[] = {1, 2, 3, 4, 5, 8, 7, 10, 14, 15};

// An invalid formula is not remembered: it is evaluated, and reported, each time.
// `remembered` tells whether the length is now remembered.
float barLength(const CalcRow& row, CalcRowGroups& groups, bool* remembered = nullptr)
{
    const std::pair<QString, QString> key(row.col(5), row.col(6));
    if (remembered)
        *remembered = true;
    if (const auto known = groups.barLengths.constFind(key); known != groups.barLengths.cend())
        return *known;
    QString formula = Formula_dToDia(row.col(5), row.col(6));
    QString result;
    const bool valid = Formula_Eval(formula, result);
    float v = float(LeadNum(result));
    Round_ToUnit(0.01f, v);
    if (valid)
        groups.barLengths.insert(key, v);
    else if (remembered)
        *remembered = false;
    return v;
}

bool sameRow(const CalcRow& a, const CalcRow& b, CalcRowGroups& groups)
{
    for (int k : kComparedColumns)
        if (a.col(k) != b.col(k))
            return false;
    // the same diameter and formula: the second length is the remembered first
    if (a.col(6) == b.col(6)) {
        bool remembered = false;
        const float v = barLength(a, groups, &remembered);
        return v == (remembered ? v : barLength(b, groups));
    }
    return barLength(a, groups) == barLength(b, groups);
}

bool sameRows(const CalcRowType& type, const QVector<CalcRow>& rows, CalcRowGroups& groups)
{
    if (type.rows.size() != rows.size())
        return false;
    for (qsizetype j = 0; j < rows.size(); ++j)
        if (!sameRow(type.rows[j], rows[j], groups))
            return false;
    return true;
}

// Over the compared columns but the names of rows after the first (padded, and much alike):
// equal rows hash alike, and the first row's name tells the elements apart. An empty text
// adds nothing; the others are hashed with their row and column.
size_t rowsHash(const QVector<CalcRow>& rows)
{
    size_t h = qHash(rows.size());
    for (qsizetype j = 0; j < rows.size(); ++j)
        for (int k : kComparedColumns) {
            const QString& t = rows[j].col(k);
            if (!t.isEmpty() && (j == 0 || (k != 1 && k != 4)))
                h ^= qHash(t, size_t(j) * kCalcColumns + size_t(k)) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        }
    return h;
}

} // namespace

bool BarRows_GroupSame(const QVector<CalcRow>& rows, int16_t elementNo, double& x, double& y, CalcRowGroups& groups)
{
    for (; groups.hashedTypes < groups.types.size(); ++groups.hashedTypes)
        groups.typesByHash[rowsHash(groups.types[groups.hashedTypes].rows)].append(int(groups.hashedTypes));
    const size_t hash = rowsHash(rows);
    static const QVector<int> none;
    const auto candidates = groups.typesByHash.constFind(hash);
    for (int t : candidates == groups.typesByHash.cend() ? none : *candidates) {
        CalcRowType& type = groups.types[t];
        if (!sameRows(type, rows, groups))
            continue;
        if (type.places.size() >= groups.limits.placesPerType)
            return false;
        CalcPlace place;
        place.elementNo = elementNo;
        if (elementNo > 0) {
            place.x = x;
            place.y = y;
        }
        type.places.append(place);
        return true;
    }
    if (groups.types.size() >= groups.limits.types || rows.size() > groups.limits.rowsPerType)
        return false;
    if (elementNo == 0) {
        x = 0;
        y = 0;
    }
    CalcRowType type;
    type.rows = rows;
    type.places.append(CalcPlace{elementNo, x, y});
    groups.typesByHash[hash].append(int(groups.types.size()));
    groups.types.append(std::move(type));
    ++groups.hashedTypes;
    return true;
}

void Formula_dToDia(const QString& diameter, const QString& formula, QString& result)
{
    const float metres = float(LeadNum(diameter) / 1000);
    const QString term = QLatin1Char('*') + PlainText(metres).left(4);
    QString out;
    out.reserve(formula.size() + 8);
    for (QChar c : formula) {
        if (c == QLatin1Char('D') || c == QLatin1Char('d'))
            out += term;
        else
            out += c;
    }
    result = out;
}

QString Formula_dToDia(const QString& diameter, const QString& formula)
{
    QString r;
    Formula_dToDia(diameter, formula, r);
    return r;
}

void SheetName_Dims(const QString& name, const QString& a, QString& b, QString& result)
{
    b = Fmt2dec(LeadNum(Formula_Eval(b)));
    const QString body = QLatin1Char('(') + a + QStringLiteral("×") + b + QLatin1Char(')') + QString(6, QLatin1Char(' ')) + name;
    result = Str_PadLeftBytes(body);
}

} // namespace qrt95
