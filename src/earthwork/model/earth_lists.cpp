/*
 * Adds points, lines and columns to the earthwork's bounded lists and looks up what lies at a
 * pick. Most additions run through one template that tests for a repeat, then for the limit, and
 * only then appends; the result tells the caller which of the three happened. Limits and refusal
 * texts come from one table, so the message names the limit that the template applied. Site lines,
 * member lines and buried columns have their own checks because their records or their rules for
 * repeats differ.
 */
#include "earthwork/model/earth_lists.h"

#include "platform/core/vbarray.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/grid/nearest_points.h"

#include <array>

namespace qrt95 {

namespace {

struct ListInfo {
    int limit;
    const char* name;   // Japanese name of the list in a refusal
    const char* unit;
};

// The enumerator's value is the row index, so the rows must stand in the order of EarthList. A new
// list needs its row at the matching position and a larger array size; a value past the table
// makes at() throw.
const ListInfo& info(EarthList list)
{
    static const std::array<ListInfo, 12> infos{{
        {kMaxHojoTen, "補助点", "点"},
        {kMaxHojoSen, "補助線", "本"},
        {kMaxSekouLines, "敷地ライン", "本"},
        {kMaxWorkLines, "総掘りライン", "本"},
        {kMaxNGREdges, "手動根切り線", "本"},   // a closed figure becomes one region
        {kMaxWorkLines, "埋設躯体ライン", "本"},
        {kMaxBuzaiLines, "部材線", "本"},
        {kMaxKutaiLines, "躯体線", "本"},
        {kMaxKakuTen, "部材角点", "点"},
        {kMaxMysetuClm, "下階の柱", "本"},
        {kMaxMysetuKutaiLines, "埋設躯体の線", "本"},
        {kMaxMysetuKutaiTen, "埋設躯体の点", "点"},
    }};
    return infos.at(size_t(list));
}

// The repeat test comes before the limit, so a full list still answers Listed for something it
// holds. With a limit of 3 and three entries, a repeat gives Listed and a new entry gives Full.
template <class T, class Same> EarthListAdd memory(std::vector<T>& list, EarthList which, const T& v, Same listed)
{
    if (listed(list, v))
        return EarthListAdd::Listed;
    if (int(list.size()) >= EarthList_Limit(which))
        return EarthListAdd::Full;
    list.push_back(v);
    return EarthListAdd::Added;
}

EarthListAdd lineMemory(std::vector<LineArc>& list, EarthList which, const LineArc& e)
{
    return memory(list, which, e, Earth_ElementListed);
}

// The differences are taken per axis and judged by fixZero, so points are not compared for exact
// float equality.
bool samePoint(PlanPoint a, PlanPoint b)
{
    return geom::fixZero(double(a.x) - double(b.x)) && geom::fixZero(double(a.y) - double(b.y));
}

} // namespace

int EarthList_Limit(EarthList list) { return info(list).limit; }

QString EarthList_FullText(EarthList list)
{
    const ListInfo& i = info(list);
    return QStringLiteral("%1は%2%3までです。これ以上は記憶できません。")
        .arg(QString::fromUtf8(i.name))
        .arg(i.limit)
        .arg(QString::fromUtf8(i.unit));
}

bool Earth_PointListed(const std::vector<PlanPoint>& list, PlanPoint p)
{
    for (const PlanPoint& q : list)
        if (samePoint(p, q))
            return true;
    return false;
}

bool Earth_ElementListed(const std::vector<LineArc>& list, const LineArc& e)
{
    for (const LineArc& l : list)
        if (Element_Same_Check(e, l))
            return true;
    return false;
}

EarthListAdd HojoTenMemory(EarthworkState& s, PlanPoint p)
{
    return memory(s.HojoTen, EarthList::HojoTen, p, Earth_PointListed);
}

EarthListAdd HojoSenMemory(EarthworkState& s, const LineArc& e)
{
    const EarthListAdd r = lineMemory(s.HojoSen, EarthList::HojoSen, e);
    // The display flag changes only when a line was really added; Listed and Full leave it as it
    // was.
    if (r == EarthListAdd::Added)
        s.HojoSenDspFlag = 1;
    return r;
}

EarthListAdd SekouLineMemory(EarthworkState& s, const LineArc& e)
{
    // The records wrap their line, so the plain lines are copied out for the comparison. Only the
    // line decides a repeat; the new record's other fields keep their defaults.
    std::vector<LineArc> lines;
    lines.reserve(s.SekouLine.size());
    for (const EarthDimLine& d : s.SekouLine)
        lines.push_back(d.line);
    if (Earth_ElementListed(lines, e))
        return EarthListAdd::Listed;
    if (int(s.SekouLine.size()) >= kMaxSekouLines)
        return EarthListAdd::Full;
    EarthDimLine d;
    d.line = e;
    s.SekouLine.push_back(d);
    return EarthListAdd::Added;
}

EarthListAdd SouHoriLineMemory(EarthworkState& s, const LineArc& e)
{
    return lineMemory(s.SouHoriLine, EarthList::SouHoriLine, e);
}
EarthListAdd NGRlineMemory(EarthworkState& s, const LineArc& e) { return lineMemory(s.NGRLine, EarthList::NGRLine, e); }
EarthListAdd MysetuLineMemory(EarthworkState& s, const LineArc& e)
{
    return lineMemory(s.MysetuLine, EarthList::MysetuLine, e);
}

// There is no repeat test here: the same line added twice takes two places, and Listed is never
// returned.
EarthListAdd Earth_BuzaiLine_Add(EarthSnapLists& p, const LineArc& e)
{
    if (int(p.BuzaiLine.size()) >= kMaxBuzaiLines)
        return EarthListAdd::Full;
    p.BuzaiLine.push_back(e);
    return EarthListAdd::Added;
}

EarthListAdd Earth_KakuTen_Add(EarthSnapLists& p, const LineArc& e)
{
    const PlanEnds ends = ArcEnds_FromCentre(e);
    // Added if at least one end was new, Listed if both were known. Full returns at once but does
    // not take back the start: with one place left and two new ends, the start stays stored and
    // the answer is Full.
    EarthListAdd r = EarthListAdd::Listed;
    for (PlanPoint q : {ends.start, ends.end}) {
        const EarthListAdd one = memory(p.KakuTen, EarthList::KakuTen, q, Earth_PointListed);
        if (one == EarthListAdd::Full)
            return one;
        if (one == EarthListAdd::Added)
            r = one;
    }
    return r;
}

std::optional<PlanPoint> Earth_KakuTen_Snap(const EarthSnapLists& p, PlanPoint pick, const PlanTolerance& t)
{
    const double reach = double(t.scale) / geom::pickZoom(t);
    std::optional<PlanPoint> best;
    float bestDist = 0;
    for (const PlanPoint& q : p.KakuTen) {
        // A box test as well: with reach 10, a point 9 off in both x and y still qualifies, one 10
        // off in x does not.
        if (std::abs(double(q.x) - pick.x) >= reach || std::abs(double(q.y) - pick.y) >= reach)
            continue;
        const float d = Dist(pick, q);
        // Unlike the auxiliary point snap, the nearest point wins, not the first; at equal
        // distance the earlier one stays.
        if (!best || d < bestDist) {
            best = q;
            bestDist = d;
        }
    }
    return best;
}

std::optional<PlanPoint> Earth_MysetuKutaiTen_Snap(const EarthMysetuLists& m, PlanPoint pick)
{
    const int n = int(m.MysetuKutaiTen.size());
    // Point_Nearest works on 1-based arrays, so index i holds list entry i - 1 and the answer k is
    // shifted back below. k starts at 0, which means no point. The count is passed as int16_t and
    // must stay within 32767.
    vb::Array1<float> xs(n), ys(n);
    for (int i = 1; i <= n; ++i) {
        xs(i) = m.MysetuKutaiTen[size_t(i - 1)].x;
        ys(i) = m.MysetuKutaiTen[size_t(i - 1)].y;
    }
    int16_t k = 0;
    Point_Nearest(pick.x, pick.y, int16_t(n), xs, ys, k);
    if (k < 1)
        return std::nullopt;
    return m.MysetuKutaiTen[size_t(k - 1)];
}

std::optional<LineArc> Earth_MysetuKutaiLine_Find(const EarthMysetuLists& m, PlanPoint pick, const PlanTolerance& t)
{
    for (const LineArc& e : m.MysetuKutaiLine)
        if (Element_Pick_Check(pick, e, t))
            return e;
    return std::nullopt;
}

bool Earth_KutaiLine_Cross_Check(const EarthSnapLists& p, const LineArc& e)
{
    for (const LineArc& l : p.KutaiLine)
        if (Element_Crossing(0, 0, 1, l, e))
            return true;
    return false;
}

EarthListAdd Earth_MysetuClm_Collect(EarthMysetuLists& m, int floor, const std::vector<EarthColumnIn>& columns)
{
    EarthListAdd r = EarthListAdd::Listed;
    for (const EarthColumnIn& c : columns) {
        // Columns of floor 1 are taken without a distance test. On other floors a column nearer
        // than 300 to one already taken, including one from this same call, is skipped: 299 is
        // skipped, 300 is taken.
        if (floor != 1) {
            bool near = false;
            for (const MysetuColumn& taken : m.MysetuClm)
                if (Dist(taken.at, c.at) < 300) {
                    near = true;
                    break;
                }
            if (near)
                continue;
        }
        // Both limits are checked before either list grows, so a column is stored with all its
        // edges or not at all. With room for 2 more lines, a column of 4 edges gives Full; the
        // columns stored before it remain, and those after it are not tried.
        if (int(m.MysetuClm.size()) >= kMaxMysetuClm ||
            int(m.MysetuKutaiLine.size() + c.edges.size()) > kMaxMysetuKutaiLines)
            return EarthListAdd::Full;
        m.MysetuClm.push_back({c.name, c.at});
        for (const PlanEnds& e : c.edges)
            m.MysetuKutaiLine.push_back(LineArc{e.start.x, e.start.y, 0, e.end.x, e.end.y});
        r = EarthListAdd::Added;
    }
    return r;
}

} // namespace qrt95
