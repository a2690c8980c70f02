/*
 * Holds the cells of one foundation element while it is calculated, then hands them over for
 * grouping. The four counters advance independently over the same stored rows, so concrete row 2
 * and bar row 2 share one record. A caller raises a counter, writes cells through the returned
 * number, and finally takes the rows out.
 */
#include "calc/kisocalc/kiso_rows.h"

#include "shared/model/formula/sheet_text.h"

#include <QHash>
#include <algorithm>
#include <utility>

using namespace qrt95;

namespace calc {

namespace {

int16_t raise(int16_t& counter)
{
    // Tested before the increment, so a counter that throws stays at 32.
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

void KisoRows::clear()
{
    row.clear();
    concCount = formCount = subCount = barCount = 0;
}

QString& KisoRows::at(int r, KisoRowCol col)
{
    const size_t k = slot(r);
    if (k >= row.size()) {
        // Room for 32 rows is taken at once, so a cell reference returned earlier stays valid when
        // a later row is stored.
        row.reserve(kKisoRows);
        row.resize(k + 1);
    }
    return row[k].col(col);
}

const QString& KisoRows::at(int r, KisoRowCol col) const
{
    static const CalcRow empty;
    const size_t k = slot(r);
    return (k < row.size() ? row[k] : empty).col(col);
}

int16_t KisoRows::nextConcrete() { return raise(concCount); }
int16_t KisoRows::nextFormwork() { return raise(formCount); }
int16_t KisoRows::nextSubBase() { return raise(subCount); }
int16_t KisoRows::nextBar() { return raise(barCount); }

QVector<CalcRow> KisoRows::forGrouping() const
{
    const qsizetype n = count();
    QVector<CalcRow> out(row.begin(), row.begin() + std::min<qsizetype>(n, qsizetype(row.size())));
    // Rows counted but not written are added empty: a counter at 3 with two stored rows gives
    // three rows.
    out.resize(n);
    return out;
}

QVector<CalcRow> KisoRows::takeForGrouping()
{
    const qsizetype n = count();
    const qsizetype kept = std::min<qsizetype>(n, qsizetype(row.size()));
    QVector<CalcRow> out;
    out.reserve(n);
    for (qsizetype k = 0; k < kept; ++k)
        out.append(std::move(row[size_t(k)]));
    out.resize(n);
    clear();
    return out;
}

// Row names come from a few element names and labels: each is built once per thread and shared.
QString KisoRow_FirstName(const QString& elementName, const QString& label)
{
    // The key holds both parts, since the padding depends on their joint width.
    thread_local QHash<std::pair<QString, QString>, QString> built;
    const std::pair<QString, QString> key{elementName, label};
    const auto known = built.constFind(key);
    if (known != built.cend())
        return *known;
    return *built.insert(key, Str_JoinAtWidth(elementName, label));
}

QString KisoRow_Label(const QString& label)
{
    thread_local QHash<QString, QString> built;
    const auto known = built.constFind(label);
    if (known != built.cend())
        return *known;
    return *built.insert(label, Str_PadLeftBytes(label));
}

} // namespace calc
