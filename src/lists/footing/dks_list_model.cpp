/*
 * Builds the marks of the footing list from the floor plans, tests how complete their entries are,
 * writes the list and lays out bar lines for the plan drawings. DksMarks_Gather turns the footings
 * of the plans read by DksPlans_Read into occurrences, sorts them, merges equal keys into one mark
 * and only then copies in the stored entries, which are matched by the mark's name. The
 * completeness tests read the entry texts of those marks, while the bar functions combine the
 * texts with the mark's outline and return lines in the outline's own coordinates.
 */
#include "lists/footing/dks_list_model.h"

#include "lists/common/list_file_fields.h"
#include "lists/common/list_marks.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/elements/footing_list_keys.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/list_damaged_values.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lists {

using qrt95::LineArc;

// Reads one plan more than kaiSu, as far as kDksLastFloor allows: with kaiSu 2 these are plans 1
// to 3. Damage found in the footing files is collected only when the caller passes a list for it.
std::vector<DksFloorPlan> DksPlans_Read(int kaiSu, QStringList* damage)
{
    std::vector<DksFloorPlan> plans;
    for (int f = 1; f <= kDksLastFloor && f <= kaiSu + 1; ++f) {
        DksFloorPlan p;
        p.floor = f;
        p.clm = qrt95::PartTogoClum_Read(f);
        p.beams = qrt95::BeamFile_Read(f);
        qrt95::ReadReport report;
        p.footings = qrt95::KisoFile_Read(f, qrt95::kMaxFootings, &report);
        if (damage)
            ListPlanDamage_Add(*damage, report);
        plans.push_back(std::move(p));
    }
    return plans;
}

namespace {

// VB's Mid with a length that may come out negative (taken as 0).
QString mid(const QString& s, int start, int length)
{
    if (length <= 0 || start < 1)
        return {};
    return s.mid(start - 1, length);
}

// Sort keys are whole numbers of ten-thousandths, so they add and compare exactly: 1.5 becomes
// 15000.
int64_t tenThousandths(double v)
{
    return int64_t(std::llround(v * 10000.0));
}

// Keeps the end points, sets the middle field to 0 and cuts the outline off after kDksMaxEdges
// edges.
std::vector<LineArc> firstEdges(const std::vector<LineArc>& edges)
{
    std::vector<LineArc> out;
    for (const LineArc& e : edges) {
        if (int(out.size()) == kDksMaxEdges)
            break;
        out.push_back({e.x1, e.y1, 0, e.x2, e.y2});
    }
    return out;
}

// One footing as it stands on one plan. clmName and clm stay empty when no column was found for
// it.
struct Occurrence {
    QString key;
    std::vector<LineArc> kiso;
    QString clmName;
    std::vector<LineArc> clm;
    int64_t sortKey = 0;
};

} // namespace

// Orders marks by floor, then number, then the letter after the number. The number is the text
// between "+F" and "*", padded to four places; without a "*" it stays 0000 and the floor alone
// decides. Floor 1 with "12" gives 1000 + 12, that is 10120000 ten-thousandths.
int64_t DksSort_Key(const QString& key)
{
    const double floorValue = qrt95::Stored_Number(key.left(2));
    QString number = QStringLiteral("0000");
    const int s = int(key.indexOf(QLatin1Char('*'))) + 1;
    if (s > 0) {
        const int p = int(key.indexOf(QStringLiteral("+F"))) + 1 + 2;
        number = (QStringLiteral("0000") + mid(key, p, s - p)).right(4);
    }
    // Looks for the first character beyond the digits, whose codes end at 57. For "12A" the padded
    // text is "012A", the number part becomes 12 and "A" adds 65 * 100, so floor 1 gives 10126500,
    // between 12 (10120000) and 13 (10130000). A character following the letter adds its own code
    // and orders marks with the same letter.
    for (int i = 1; i <= number.size(); ++i) {
        const int code = vb::Asc(number.mid(i - 1, 1));
        if (code < 58)
            continue;
        const QString d = (QStringLiteral("0000") + number.left(i - 1)).right(4);
        const int next = i < number.size() ? vb::Asc(number.mid(i, 1)) : 0;
        return tenThousandths(floorValue * 1000) + tenThousandths(qrt95::Stored_Number(d)) + int64_t(code) * 100 + next;
    }
    return tenThousandths(floorValue * 1000) + tenThousandths(qrt95::Stored_Number(number));
}

QString DksGatherResult::leftOutText() const
{
    return ListMarks_LeftOutText(QStringLiteral("独立基礎リストの基礎"), kDksMaxMarks, leftOut);
}

// The steps depend on their order: the keys must exist before sorting, and the marks must be
// merged before the stored entries can be matched to them by name.
DksGatherResult DksMarks_Gather(const std::vector<DksFloorPlan>& plans, const std::vector<qrt95::DksListRec>& stored)
{
    DksGatherResult r;
    std::vector<Occurrence> occ;
    for (const DksFloorPlan& plan : plans) {
        if (plan.floor < 1 || plan.floor > kDksLastFloor)
            continue;
        for (const qrt95::KisoRec& k : plan.footings) {
            // A 1-based column number, 0 when no column belongs to the footing. The key is then
            // made without a column name and the mark keeps an empty Clm.
            const int b = qrt95::FootingKey_Column(k.DksEdge, plan.clm, plan.beams);
            Occurrence o;
            o.key = qrt95::Footing_Key(plan.floor, k.DksName,
                                       b > 0 ? std::optional<QString>(plan.clm.column(b).Name) : std::nullopt);
            // Past the limit the loop still runs on, so that each key left out can be reported,
            // once however many places it has.
            if (int(occ.size()) == kDksMaxOccurrences) {
                if (!r.leftOut.contains(o.key))
                    r.leftOut.push_back(o.key);
                continue;
            }
            o.kiso = firstEdges(k.DksEdge);
            if (b > 0) {
                o.clmName = plan.clm.column(b).Name;
                o.clm = firstEdges(plan.clm.column(b).Edges);
            }
            o.sortKey = DksSort_Key(o.key);
            occ.push_back(std::move(o));
        }
    }
    // Without footings the scale is not worked out and scaleSet is not touched.
    if (occ.empty())
        return r;
    ListMarks_ExchangeSort(occ, [](const Occurrence& o) { return o.sortKey; });

    // One reader for the two types, an occurrence's key and a mark's name. The return type is
    // written out so that both branches give a reference instead of a copy.
    auto name = [](const auto& x) -> const QString& {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, Occurrence>)
            return x.key;
        else
            return x.MarkName();
    };
    // A mark starts with KasyoSu 1 for the occurrence it is made from; the counter passed to the
    // merge adds further places. The inner point is worked out only for an outline that has edges.
    auto make = [](const Occurrence& o) {
        DksMark m;
        m.MarkName() = o.key;
        m.KasyoSu = 1;
        m.Kiso = o.kiso;
        m.ClmName = o.clmName;
        m.Clm = o.clm;
        if (!m.Kiso.empty()) {
            const qrt95::PlanPoint inner = qrt95::Outline_InnerPoint(m.Kiso);
            m.KisoInnerX = inner.x;
            m.KisoInnerY = inner.y;
        }
        return m;
    };
    r.marks = ListMarks_Merge<DksMark>(occ, kDksMaxMarks, name, make, [](DksMark& m) { ++m.KasyoSu; }, r.leftOut);

    // The greatest extent in y among the marks sets one common scale. Start points are enough for
    // a closed outline, where each edge begins at the end of another.
    float e = 0;
    for (const DksMark& m : r.marks) {
        float hi = -1000000, lo = 1000000;
        for (const LineArc& k : m.Kiso) {
            hi = std::max(hi, k.y1);
            lo = std::min(lo, k.y1);
        }
        e = std::max(e, std::fabs(hi - lo));
    }
    // An extent of 3000 gives (3000 + 2000) / 40 = 125.
    r.ListScale = (e + 2000) / 40;
    r.scaleSet = true;

    // Only the items from DKSkb to DKSTatiag come from the stored record; the name, outlines and
    // KasyoSu stay as gathered from the plans.
    ListMarks_TakeStored(
        r.marks, stored, [](const DksMark& m) -> const QString& { return m.MarkName(); },
        [](const qrt95::DksListRec& s) -> const QString& { return s.item(1); },
        [](DksMark& m, const qrt95::DksListRec& s) {
            for (int n = DKSkb; n <= DKSTatiag; ++n)
                m.item(n) = s.item(n);
        });
    return r;
}

namespace {

bool anyEmpty(const DksMark& m, std::initializer_list<DksItem> items)
{
    for (DksItem i : items)
        if (m.v(i).isEmpty())
            return true;
    return false;
}

// Each group belongs to one place of MarkFlag: the sizes to 3, the base bars to 1, the skirt with
// the rise to 2. These are not the numbers of DksGroup.
constexpr std::initializer_list<DksItem> kSizes{DKSkb, DKSnr, DKSbs, DKSsc, DKSgr};
constexpr std::initializer_list<DksItem> kBaseBars{DKSVhon, DKSVkei, DKSHhon, DKSHkei, DKSBhon, DKSBkei};
constexpr std::initializer_list<DksItem> kSkirt{DKSHakKei, DKSHakKan, DKSTanKei, DKSTatiag};

} // namespace

// Returns nothing but writes the result into MarkFlag, starting with all four at 1 and setting a
// place to 0 for what is lacking. With "1" place 0 sums up the other three. A switch other than
// "1" or "0" leaves all four at 1.
void DksMark_IsComplete(DksMark& m, const QString& sw)
{
    m.MarkFlag = {1, 1, 1, 1};
    if (sw == QLatin1String("1")) {
        if (anyEmpty(m, kSizes))
            m.MarkFlag[3] = 0;
        if (anyEmpty(m, kBaseBars))
            m.MarkFlag[1] = 0;
        if (anyEmpty(m, kSkirt))
            m.MarkFlag[2] = 0;
        const QString& hk = m.v(DKSHakKei);
        const QString& hn = m.v(DKSHakKan);
        // Filled texts are not enough once there are vertical skirt bars: the horizontal ones and
        // an end bar are needed too, and both directions must carry a joined diameter. "9-10" with
        // a bare "9" lowers the flag, while "0" for the vertical bars skips these tests.
        if (qrt95::ListField_Number(hk) > 0) {
            auto joined = [](const QString& t) { return t.contains(QLatin1Char('-')) || t.contains(QLatin1Char('+')); };
            // the end bars as the calculation writes them: a diameter that gives no bar is none
            if (qrt95::ListField_Number(hn) == 0 || !qrt95::DksEndBars_GiveBar(m.v(DKSTanKei)) || !joined(hk) ||
                !joined(hn))
                m.MarkFlag[2] = 0;
        }
        if (m.MarkFlag[1] == 0 || m.MarkFlag[2] == 0 || m.MarkFlag[3] == 0)
            m.MarkFlag[0] = 0;
    } else if (sw == QLatin1String("0")) {
        if (anyEmpty(m, kSizes))
            m.MarkFlag[3] = 0;
        if (m.v(DKSTatiag).isEmpty())
            m.MarkFlag[2] = 0;
    }
}

// Gives the 1-based place of the first mark with an empty item, 0 when there is none or the switch
// is neither "1" nor "0". It looks for empty texts only, so a mark it passes can still have a
// lowered flag from DksMark_IsComplete.
int DksList_FirstIncomplete(const std::vector<DksMark>& marks, const QString& sw)
{
    for (size_t i = 0; i < marks.size(); ++i) {
        const DksMark& m = marks[i];
        if (sw == QLatin1String("1")) {
            if (anyEmpty(m, kSizes) || anyEmpty(m, kBaseBars) || anyEmpty(m, kSkirt))
                return int(i + 1);
        } else if (sw == QLatin1String("0")) {
            if (anyEmpty(m, kSizes))
                return int(i + 1);
        } else {
            return 0;
        }
    }
    return 0;
}

ListWriteResult DksList_Write(const std::vector<DksMark>& marks, const qrt95::ListKept<qrt95::DksListRec>& kept)
{
    return ListMarks_Write<qrt95::DksListRec>(
        marks, [&](const std::vector<qrt95::DksListRec>& recs) { return qrt95::DksListFile_Write(recs, kept); });
}

// Matches the file's records with the marks by item 1, the mark's name. The last function tells
// whether a record holds anything worth keeping: the first of its Items is passed over and one
// filled text after it is enough.
ListHeld<qrt95::DksListRec> DksList_Held(const qrt95::DksListRead& read, const std::vector<DksMark>& marks)
{
    const auto key = [](const qrt95::DksListRec& m) { return m.item(1); };
    return ListHeld<qrt95::DksListRec>(
        read.kept, read.marks, marks, key, [](const QByteArray& lines) { return ListLines_LeadTexts(lines, 1).value(0); },
        {}, [](const qrt95::DksListRec& r) {
            // every value of the list is the user's
            return std::any_of(r.Items.begin() + 1, r.Items.end(), [](const QString& v) { return !v.isEmpty(); });
        });
}

QStringList DksList_WriteLoses(const std::vector<DksMark>& marks, const qrt95::DksListRead& read,
                               const ListHeld<qrt95::DksListRec>& held, const std::function<bool(int)>& edited,
                               bool plansWhole, const QStringList& leftOut)
{
    return held.gatheredLoses(marks, read, edited, plansWhole, leftOut);
}

QString DksWriteLoses_Question(const QStringList& lost)
{
    return ListWriteLoses_Question(QStringLiteral("独立基礎リスト"), qrt95::DksListFileName(), lost);
}

QString DksWrite_Message(const ListWriteResult& r)
{
    return ListWrite_Message(r, QStringLiteral("基礎リスト"), qrt95::DksListFileName());
}

// An empty text and a zero differ: empty gives the caller's default, so a drawing shows assumed
// bars, while 0, a negative value or one from 32767.5 on gives no bars.
int DksBar_Count(const QString& text, int emptyDefault)
{
    if (text.isEmpty())
        return emptyDefault;
    const double v = qrt95::ListField_Number(text);
    if (!(v > 0) || v >= 32767.5)
        return 0;
    return vb::CInt(v);
}

// Spreads n bars evenly, the outer two 100 inside the bounds: 0 to 2000 with 4 bars gives 100,
// 700, 1300 and 1900. A single bar goes to the middle, since n - 1 would divide by zero, and n of
// 0 or less gives no places.
std::vector<double> DksBar_Places(double lo, double hi, int n)
{
    std::vector<double> at;
    if (n == 1)
        at.push_back((lo + hi) / 2);
    else
        for (int i = 0; i < n; ++i)
            at.push_back(lo + 100 + i * (hi - lo - 200) / (n - 1));
    return at;
}

namespace {

// The part of the line p1-p2 inside the outline, between its first two crossings in edge order,
// each end drawn back by `inset`; false when it does not cross twice.
bool clipToOutline(const std::vector<LineArc>& outline, double x1, double y1, double x2, double y2, double inset,
                   LineArc& out)
{
    std::vector<std::pair<double, double>> hits;
    for (const LineArc& e : outline) {
        const double dx = x2 - x1, dy = y2 - y1, ex = double(e.x2) - e.x1, ey = double(e.y2) - e.y1;
        // Zero for an edge parallel to the line, which has no single crossing and would divide by
        // zero below.
        const double den = dx * ey - dy * ex;
        if (den == 0)
            continue;
        // t runs along the line and u along the edge, each from 0 to 1 between the end points. The
        // small tolerance keeps a crossing that falls exactly on a corner.
        const double t = ((e.x1 - x1) * ey - (e.y1 - y1) * ex) / den;
        const double u = ((e.x1 - x1) * dy - (e.y1 - y1) * dx) / den;
        if (t < -1e-9 || t > 1 + 1e-9 || u < -1e-9 || u > 1 + 1e-9)
            continue;
        const double hx = x1 + t * dx, hy = y1 + t * dy;
        // Two edges meet in a corner, and without this test both hits would be the same point,
        // giving a length of 0 and no bar.
        if (!hits.empty() && std::fabs(hx - hits[0].first) < 1 && std::fabs(hy - hits[0].second) < 1)
            continue;   // a corner counts once
        hits.push_back({hx, hy});
        if (hits.size() == 2)
            break;
    }
    if (hits.size() < 2)
        return false;
    const double len = std::hypot(hits[1].first - hits[0].first, hits[1].second - hits[0].second);
    // Drawing both ends back would turn the bar round: with an inset of 100 a chord of 200 or less
    // gives no bar. out is not written in that case.
    if (len <= 2 * inset)
        return false;
    const double ux = (hits[1].first - hits[0].first) / len, uy = (hits[1].second - hits[0].second) / len;
    out = {float(hits[0].first + ux * inset), float(hits[0].second + uy * inset), 0,
           float(hits[1].first - ux * inset), float(hits[1].second - uy * inset)};
    return true;
}

// The box around the edges' start points: min x, max x, min y, max y.
std::array<double, 4> startBounds(const std::vector<LineArc>& edges)
{
    // With no edges these start values come back as an inside-out box, so callers first make sure
    // that the outline is not empty.
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (const LineArc& e : edges) {
        minX = std::min(minX, double(e.x1));
        maxX = std::max(maxX, double(e.x1));
        minY = std::min(minY, double(e.y1));
        maxY = std::max(maxY, double(e.y1));
    }
    return {minX, maxX, minY, maxY};
}

} // namespace

// Returns the vertical bars first and then the horizontal ones, each clipped to the outline with
// its ends 100 inside it. A bar that cannot be clipped is left out, so there may be fewer lines
// than the count.
std::vector<LineArc> DksBaseBar_Lines(const DksMark& m)
{
    std::vector<LineArc> bars;
    if (m.Kiso.empty())
        return bars;
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (const LineArc& e : m.Kiso)
        for (auto [x, y] : {std::pair{e.x1, e.y1}, std::pair{e.x2, e.y2}}) {
            minX = std::min(minX, double(x));
            maxX = std::max(maxX, double(x));
            minY = std::min(minY, double(y));
            maxY = std::max(maxY, double(y));
        }
    // An empty count assumes bars about 200 apart: a width of 2100 gives 10.5 + 0.9 = 11.4, so 11
    // bars. The cap of 200 limits what is drawn, not the entry.
    const int nV = std::min(DksBar_Count(m.v(DKSVhon), int(std::floor((maxX - minX) / 200 + 0.9))), 200);
    const int nH = std::min(DksBar_Count(m.v(DKSHhon), int(std::floor((maxY - minY) / 200 + 0.9))), 200);
    LineArc bar;
    // The line starts and ends 1 outside the bounds, so that it fully crosses the edges lying on
    // them.
    for (double x : DksBar_Places(minX, maxX, nV))
        if (clipToOutline(m.Kiso, x, maxY + 1, x, minY - 1, 100, bar))
            bars.push_back(bar);
    for (double y : DksBar_Places(minY, maxY, nH))
        if (clipToOutline(m.Kiso, minX - 1, y, maxX + 1, y, 100, bar))
            bars.push_back(bar);
    return bars;
}

std::vector<LineArc> DksDiagonalBar_Lines(const DksMark& m)
{
    std::vector<LineArc> bars;
    if (m.Kiso.empty())
        return bars;
    const auto [minX, maxX, minY, maxY] = startBounds(m.Kiso);
    const int nB = std::min(DksBar_Count(m.v(DKSBhon), 4), 200);
    // Each diagonal gets k + 1 bars, half of the count: 4 gives k = 1 and two bars each way, 2
    // gives k = 0 and one. A count of 0 gives k = -1 and the loop below does not run.
    const int k = int(std::nearbyint(nB / 2.0 - 1));
    // The two diagonals of the bounding box, each from its left end to its right end.
    for (auto [ax, ay, bx, by] : {std::array{minX, maxY, maxX, minY}, std::array{minX, minY, maxX, maxY}}) {
        const double len = std::hypot(bx - ax, by - ay);
        if (len == 0)
            continue;
        // 50 across the diagonal; the ends 100 inside the faces they meet
        const double ux = -(by - ay) / len * 50, uy = (bx - ax) / len * 50;
        // The inset runs along the bar, so 100 square to a face has to be divided by the sine of
        // the angle between them; the flatter angle is used. For a square the ratio is 0.707 and
        // the inset about 141. The floor of 0.1 holds it to 1000 for very narrow footings.
        const double inset = 100 / std::max(std::min(std::fabs(bx - ax), std::fabs(by - ay)) / len, 0.1);
        LineArc bar;
        for (int i = 0; i <= k; ++i) {
            // Steps of two keep the bars even about the diagonal and 100 apart: k = 1 gives
            // offsets of 50 to either side, k = 2 gives 100, 0 and -100.
            const double o = k - 2 * i;
            const double dx = (bx - ax) / len * 10, dy = (by - ay) / len * 10;   // reach past the ends
            if (clipToOutline(m.Kiso, ax + o * ux - dx, ay + o * uy - dy, bx + o * ux + dx, by + o * uy + dy, inset, bar))
                bars.push_back(bar);
        }
    }
    return bars;
}

// The vertical text decides for both directions: without a "-" or "+" in it no horizontal bars are
// drawn either.
std::vector<LineArc> DksSkirtBar_Lines(const DksMark& m)
{
    std::vector<LineArc> bars;
    const QString &kei = m.v(DKSHakKei), &kan = m.v(DKSHakKan);
    if (m.Kiso.empty() || !(kei.contains(QLatin1Char('-')) || kei.contains(QLatin1Char('+'))))
        return bars;
    const auto [minX, maxX, minY, maxY] = startBounds(m.Kiso);
    // both groups of a mixed entry count
    auto count = [](const QString& t) {
        double n = qrt95::ListField_Number(t);
        // Three characters after the plus are enough for the second group's count: in "9-10+9-13"
        // they are "9-1".
        if (const qsizetype q = t.indexOf(QLatin1Char('+')); q >= 0)
            n += qrt95::ListField_Number(t.mid(q + 1, 3));
        // A count outside 1 to below 200 draws nothing, unlike the base bars, which are cut down
        // to 200.
        return std::isfinite(n) && n >= 1 && n < 200 ? int(std::nearbyint(n)) : 0;
    };
    const int nV = count(kei), nH = count(kan);
    LineArc bar;
    for (int e = 1; e <= nV; ++e) {
        // Dividing by nV + 1 puts the bars between the places 100 inside the bounds and never on
        // them: a width of 2000 with 2 bars gives 700 and 1300.
        const double x = minX + 100 + e * (maxX - minX - 200) / (nV + 1);
        if (clipToOutline(m.Kiso, x, maxY + 1, x, minY - 1, 100, bar))
            bars.push_back(bar);
    }
    for (int e = 1; e <= nH; ++e) {
        const double y = minY + 100 + e * (maxY - minY - 200) / (nH + 1);
        if (clipToOutline(m.Kiso, minX - 1, y, maxX + 1, y, 100, bar))
            bars.push_back(bar);
    }
    return bars;
}

QString DksList_FloorsNote()
{
    // The floors are written out in the text, so it does not follow a change of kDksLastFloor.
    return QStringLiteral("基礎リストは1階から5階までの基礎伏図から作ります");
}

} // namespace lists
