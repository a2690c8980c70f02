/*
 * Turns a plan footing into text keys, looks these up in the footing list, and reads from the mark
 * found the element name and the column area the footing's rows need. The standing columns
 * gathered with the key are handed on to the area lookup, so both work from the same columns. No
 * state is kept between calls, and a mark or column that is not found gives 0.
 */
#include "calc/kisocalc/footing_marks.h"

#include "shared/model/elements/footing_list_keys.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_point.h"

using namespace qrt95;

namespace calc {

namespace {

bool isWallColumn(const QString& name)
{
    return name.startsWith(QLatin1Char('w'), Qt::CaseInsensitive);
}

// A wall column's name without the wall-column key the floor gave it.
QString plainName(const QString& name)
{
    // The last "+" is the cut, so "W1+163" gives "W1"; a name not starting with "w" or "W" stays
    // whole even with a "+" in it.
    const qsizetype plus = name.lastIndexOf(QLatin1Char('+'));
    return isWallColumn(name) && plus > 0 ? name.left(plus) : name;
}

// The mark stands in the key and ends there where a column name ends.
bool standsInKey(const QString& mark, const QString& key)
{
    // An empty text is found at every position, the key's end included, so an empty mark would
    // match every footing.
    if (mark.isEmpty())
        return false;
    // A failed end does not settle it: "C1" in "01+F1*C10*C1" is first met before a "0" and only
    // then at the key's end.
    for (qsizetype at = key.indexOf(mark); at >= 0; at = key.indexOf(mark, at + 1)) {
        const qsizetype end = at + mark.size();
        if (end == key.size() || key.at(end) == QLatin1Char('*') || key.at(end) == QLatin1Char('+'))
            return true;
    }
    return false;
}

int firstNamed(const QString& name, const std::vector<DksListRec>& marks)
{
    for (size_t m = 0; m < marks.size(); ++m)
        if (marks[m].MarkName() == name)
            return int(m + 1);
    return 0;
}

float sectionArea(const ColumnRec& c)
{
    const int n = int(c.Edges.size());
    // At least one element, so that a column without edges still gets valid arrays.
    vb::Array1<float> xs(std::max(n, 1)), ys(std::max(n, 1));
    for (int i = 1; i <= n; ++i) {
        xs(i) = c.Edges[size_t(i - 1)].x1;
        ys(i) = c.Edges[size_t(i - 1)].y1;
    }
    float area = Points_Area(int16_t(n), xs, ys);
    Round_ToUnit(0.01f, area);
    return area;
}

} // namespace

FootingKey Footing_CalcKey(int floor, const KisoRec& footing, const ClmFloorData& columns,
                           const std::vector<BeamRec>& beams, const ColumnPointIndex* index)
{
    FootingKey k;
    k.columns = FootingKey_Columns(footing.DksEdge, columns, beams, index);
    k.key = Footing_Key(floor, footing.DksName, std::nullopt);
    for (int b : k.columns)
        k.key += QLatin1Char('*') + columns.column(b).Name;
    // Without a standing column this equals the full key.
    k.listKey = Footing_Key(floor, footing.DksName,
                            k.columns.empty() ? std::nullopt
                                              : std::optional<QString>(plainName(columns.column(k.columns.front()).Name)));
    return k;
}

int FootingMark_Find(const FootingKey& key, const std::vector<DksListRec>& marks)
{
    if (const int m = firstNamed(key.key, marks))
        return m;
    if (const int m = firstNamed(key.listKey, marks))
        return m;
    // List order decides here, not the longest match: for "01+F1*C1*C2*C3", a mark "01+F1" listed
    // before "01+F1*C1*C2" wins.
    for (size_t m = 0; m < marks.size(); ++m)
        if (standsInKey(marks[m].MarkName(), key.key))
            return int(m + 1);
    return 0;
}

QString FootingMark_ElementName(const QString& markName)
{
    const qsizetype plus = markName.indexOf(QLatin1Char('+'));
    const qsizetype star = markName.indexOf(QLatin1Char('*'));
    const qsizetype from = plus + 1;
    const qsizetype to = star < 0 ? markName.size() : star;
    // A "*" before the first "+" would make the length negative, which mid reads as the whole
    // rest; held at 0, the footing part is empty.
    const QString footingPart = markName.mid(from, std::max<qsizetype>(0, to - from));
    if (star < 0)
        return QStringLiteral("独基礎(") + footingPart + QLatin1Char(')');
    return QStringLiteral("独基礎(") + footingPart + QLatin1Char('+') + markName.mid(star + 1) + QLatin1Char(')');
}

float FootingMark_ColumnArea(const QString& markName, const std::vector<int>& standing, const ClmFloorData& columns)
{
    const qsizetype star = markName.indexOf(QLatin1Char('*'));
    if (star < 0)
        return 0;
    const QString name = markName.mid(star + 1);
    for (int b : standing) {
        const ColumnRec& c = columns.column(b);
        if (c.Name == name || plainName(c.Name) == name)
            return sectionArea(c);
    }
    // In this fallback a wall column matches only under its full name, key included.
    for (const ColumnRec& c : columns.columns)
        if (c.Name == name)
            return sectionArea(c);
    return 0;
}

} // namespace calc
