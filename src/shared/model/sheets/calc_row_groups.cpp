#include "shared/model/sheets/calc_row_groups.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qrt95 {

namespace {

// Columns whose texts must be equal for two rows to be the same.
constexpr int kComparedColumns[] = {1, 2, 3, 4, 5, 8, 7, 10, 14, 15};

// An invalid formula is not remembered: it is evaluated, and reported, each time.
// `remembered` tells whether the length is now remembered.
float barLength(const CalcRow& row, CalcRowGroups& groups, bool* remembered = nullptr)
{
    const BarLengthKey key{row.col(5), row.col(6)};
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

// Equal code units, as QString's ==.
bool sameText(const QString& a, const QString& b)
{
    return a.size() == b.size() &&
           (a.constData() == b.constData() || std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0);
}

uint64_t mixWord(uint64_t h, const QChar* p, qsizetype n)
{
    uint64_t w = 0;
    std::memcpy(&w, p, size_t(n) * sizeof(QChar));
    h = (h ^ w) * 0xff51afd7ed558ccdull;
    return h ^ (h >> 32);
}

// A quick hash of a text's code units, four at a time.
size_t textHash(const QString& t, size_t seed)
{
    const QChar* p = t.constData();
    qsizetype n = t.size();
    uint64_t h = (uint64_t(seed) + uint64_t(n)) * 0x9e3779b97f4a7c15ull;
    for (; n >= 4; n -= 4, p += 4)
        h = mixWord(h, p, 4);
    return size_t(n > 0 ? mixWord(h, p, n) : h);
}

// Of a row's text only its size and its first and last eight code units: cheap for long
// formulas and padded names, and equal texts still hash alike.
size_t rowTextHash(const QString& t, size_t seed)
{
    const qsizetype n = t.size();
    if (n <= 16)
        return textHash(t, seed);
    const QChar* p = t.constData();
    uint64_t h = (uint64_t(seed) + uint64_t(n)) * 0x9e3779b97f4a7c15ull;
    h = mixWord(mixWord(h, p, 4), p + 4, 4);
    return size_t(mixWord(mixWord(h, p + n - 8, 4), p + n - 4, 4));
}

// The length of a row whose remembered length, once there is one, is kept in `known`.
float keptLength(const CalcRow& row, std::optional<float>& known, CalcRowGroups& groups, bool* remembered = nullptr)
{
    bool r = true;
    const float v = known ? *known : barLength(row, groups, &r);
    if (r)
        known = v;
    if (remembered)
        *remembered = r;
    return v;
}

// Row j of type t against row j of the element.
bool sameRow(int t, qsizetype j, const QVector<CalcRow>& rows, CalcRowGroups& groups)
{
    const CalcRow& a = groups.types.at(t).rows.at(j);   // read only: the rows may be shared
    const CalcRow& b = rows[j];
    for (int k : kComparedColumns)
        if (!sameText(a.col(k), b.col(k)))
            return false;
    bool remembered = false;
    const float v = keptLength(a, groups.typeRowLengths[size_t(t)][size_t(j)], groups, &remembered);
    // the same diameter and formula: the second length is the remembered first
    if (remembered && sameText(a.col(6), b.col(6)))
        return v == v;
    return v == keptLength(b, groups.elementRowLengths[size_t(j)], groups);
}

bool sameRows(int t, const QVector<CalcRow>& rows, CalcRowGroups& groups)
{
    const CalcRowType& type = groups.types[t];
    if (type.rows.size() != rows.size())
        return false;
    if (groups.typeRowLengths.size() <= size_t(t))
        groups.typeRowLengths.resize(size_t(groups.types.size()));
    groups.typeRowLengths[size_t(t)].resize(size_t(rows.size()));
    for (qsizetype j = 0; j < rows.size(); ++j)
        if (!sameRow(t, j, rows, groups))
            return false;
    return true;
}

// Columns of the rows after the first that the hash takes: the bar counts and the foundation
// columns. Of an element like another in its first row the other columns mostly follow these.
constexpr int kHashedLaterColumns[] = {8, 10, 14, 15};

// Over the compared columns of the first row, whose name tells the elements apart, and some of
// the others': equal rows hash alike. An empty text adds nothing; the others are hashed with
// their row and column.
size_t rowsHash(const QVector<CalcRow>& rows)
{
    size_t h = ::qHash(rows.size());
    const auto add = [&h](const QString& t, qsizetype j, int k) {
        if (!t.isEmpty())
            h ^= rowTextHash(t, size_t(j) * kCalcColumns + size_t(k)) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    for (qsizetype j = 0; j < rows.size(); ++j) {
        if (j == 0)
            for (int k : kComparedColumns)
                add(rows[j].col(k), j, k);
        else
            for (int k : kHashedLaterColumns)
                add(rows[j].col(k), j, k);
    }
    return h;
}

} // namespace

size_t qHash(const BarLengthKey& key, size_t seed) noexcept
{
    return textHash(key.formula, textHash(key.dia, seed));
}

namespace {

// A new type takes `owned` when given (the same vector as rows), else a copy of rows. `type`,
// where given, is set to the type the element went to.
bool groupSame(const QVector<CalcRow>& rows, QVector<CalcRow>* owned, int16_t elementNo, double& x, double& y,
               CalcRowGroups& groups, int* type = nullptr)
{
    for (; groups.hashedTypes < groups.types.size(); ++groups.hashedTypes)
        groups.typesByHash[rowsHash(groups.types[groups.hashedTypes].rows)].append(int(groups.hashedTypes));
    const size_t hash = rowsHash(rows);
    groups.elementRowLengths.assign(size_t(rows.size()), std::nullopt);
    static const QVector<int> none;
    const auto candidates = groups.typesByHash.constFind(hash);
    for (int t : candidates == groups.typesByHash.cend() ? none : *candidates) {
        if (!sameRows(t, rows, groups))
            continue;
        if (!CalcRowType_AddPlace(groups, t + 1, elementNo, x, y))
            return false;
        if (type)
            *type = t + 1;
        return true;
    }
    if (groups.types.size() >= groups.limits.types || rows.size() > groups.limits.rowsPerType)
        return false;
    if (elementNo == 0) {
        x = 0;
        y = 0;
    }
    CalcRowType made;
    made.places.append(CalcPlace{elementNo, x, y});
    groups.typesByHash[hash].append(int(groups.types.size()));
    made.rows = owned ? std::exchange(*owned, {}) : rows;
    groups.types.append(std::move(made));
    ++groups.hashedTypes;
    if (type)
        *type = int(groups.types.size());
    return true;
}

} // namespace

namespace {

// Bar columns of a row: its name, diameter, length formula, joints and count formula.
constexpr int kBarColumns[] = {4, 5, 6, 7, 8};

bool barLess(const CalcRow& r)
{
    // the diameter first: nearly every row holds a counted one or no bar at all
    if (BarDia_Counted(r.col(5)))
        return false;
    return std::any_of(std::begin(kBarColumns), std::end(kBarColumns), [&r](int k) { return !r.col(k).isEmpty(); });
}

bool onlyBar(const CalcRow& r)
{
    for (int k = 1; k <= kCalcColumns; ++k)
        if (!r.col(k).isEmpty() && std::find(std::begin(kBarColumns), std::end(kBarColumns), k) == std::end(kBarColumns))
            return false;
    return std::all_of(r.kiso.begin(), r.kiso.end(), [](const QString& t) { return t.isEmpty(); });
}

} // namespace

bool CalcRows_HaveBarWithoutDiameter(const QVector<CalcRow>& rows)
{
    return std::any_of(rows.cbegin(), rows.cend(), barLess);
}

void CalcRows_DropBarsWithoutDiameter(QVector<CalcRow>& rows)
{
    if (!CalcRows_HaveBarWithoutDiameter(rows))
        return;
    QVector<CalcRow> kept;
    kept.reserve(rows.size());
    for (CalcRow& r : rows) {
        if (!barLess(r)) {
            kept.append(std::move(r));
        } else if (!onlyBar(r)) {   // the row's concrete, formwork or sub-base stays
            for (int k : kBarColumns)
                r.col(k).clear();
            kept.append(std::move(r));
        }
    }
    rows = std::move(kept);
}

bool BarRows_GroupSame(const QVector<CalcRow>& rows, int16_t elementNo, double& x, double& y, CalcRowGroups& groups)
{
    if (CalcRows_HaveBarWithoutDiameter(rows)) {
        QVector<CalcRow> own = rows;
        CalcRows_DropBarsWithoutDiameter(own);
        return groupSame(own, &own, elementNo, x, y, groups);
    }
    return groupSame(rows, nullptr, elementNo, x, y, groups);
}

bool BarRows_GroupSame(QVector<CalcRow>&& rows, int16_t elementNo, double& x, double& y, CalcRowGroups& groups,
                       int* type)
{
    CalcRows_DropBarsWithoutDiameter(rows);
    return groupSame(rows, &rows, elementNo, x, y, groups, type);
}

bool CalcRowType_MeetsItsRows(CalcRowGroups& groups, int type)
{
    const size_t t = size_t(type - 1);
    const QVector<CalcRow>& rows = groups.types[qsizetype(t)].rows;
    if (groups.typeRowLengths.size() <= t)
        groups.typeRowLengths.resize(size_t(groups.types.size()));
    std::vector<std::optional<float>>& known = groups.typeRowLengths[t];
    known.resize(size_t(rows.size()));
    const FormulaQuietScope quiet;
    for (qsizetype j = 0; j < rows.size(); ++j) {
        bool remembered = false;
        const float v = keptLength(rows[j], known[size_t(j)], groups, &remembered);
        if (!remembered || !(v == v))
            return false;
    }
    return true;
}

bool CalcRowType_AddPlace(CalcRowGroups& groups, int type, int16_t elementNo, double x, double y)
{
    CalcRowType& t = groups.types[type - 1];
    if (t.places.size() >= groups.limits.placesPerType)
        return false;
    CalcPlace place;
    place.elementNo = elementNo;
    if (elementNo > 0) {
        place.x = x;
        place.y = y;
    }
    t.places.append(place);
    return true;
}

namespace {

// "*" and the first four characters of the diameter in metres, for the last few diameters
// asked (a sheet uses a handful).
QString diameterTerm(const QString& diameter)
{
    struct Known {
        QString diameter, term;
    };
    thread_local std::array<Known, 8> known;
    thread_local size_t next = 0;
    for (const Known& k : known)
        if (!k.term.isEmpty() && k.diameter == diameter)
            return k.term;
    const float metres = float(LeadNum(diameter) / 1000);
    Known& k = known[next];
    next = (next + 1) % known.size();
    k.diameter = diameter;
    k.term = QLatin1Char('*') + PlainText(metres).left(4);
    return k.term;
}

bool isDiameterMark(char16_t c) { return c == u'D' || c == u'd'; }

} // namespace

void Formula_dToDia(const QString& diameter, const QString& formula, QString& result)
{
    const char16_t* const from = reinterpret_cast<const char16_t*>(formula.constData());
    const qsizetype n = formula.size();
    const qsizetype marks = std::count_if(from, from + n, isDiameterMark);
    if (marks == 0) {
        result = formula;
        return;
    }
    const QString term = diameterTerm(diameter);
    QString out(n + marks * (term.size() - 1), Qt::Uninitialized);
    QChar* to = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (isDiameterMark(from[i])) {
            std::copy(term.constData(), term.constData() + term.size(), to);
            to += term.size();
        } else {
            *to++ = QChar(from[i]);
        }
    }
    result = std::move(out);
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

void SheetName_Dims(const QString& name, const QString& a, SheetFormula& b, QString& result)
{
    QString value = b.text();
    SheetName_Dims(name, a, value, result);
    b = SheetFormula::Figure(value);
}

} // namespace qrt95
