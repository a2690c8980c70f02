/*
 * Turns a floor's column plan into the marks of the column list. ClmPlan_Read gives wall columns
 * their final names, and its result has to be in m.plan before ClmMarks_Gather runs. That step
 * keys and sorts the columns, folds equal ones into marks, sets the figure scale and lays the
 * saved entries over the marks. Outlines thus come from the plan and typed values from the saved
 * marks.
 */
#include "lists/column/clm_list_gather.h"

#include "lists/column/clm_outline.h"
#include "lists/common/list_marks.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/grid/grid_records.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_readers_walls.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

// The column plan allows more edges and parts than a list mark holds: read that many, so
// that a column beyond the list's limits is seen and left out rather than cut.
constexpr int kReadEdges = 64;

// Digits of the leading number of up to four characters from position `from` (1-based),
// as the last three of "000" & them.
QString keyNumber(const QString& name, int from)
{
    // A name that reads 12 here gives "00012" and so "012"; one that reads 1234 gives "0001234"
    // and keeps "234".
    const QString part = vb::Mid(name, from, 4);
    const QString digits = vb::Left(vb::NumText(std::fabs(qrt95::ListField_Number(part))), 4);
    return vb::Right(QStringLiteral("000") + digits, 3);
}

double keyValue(const QString& key)
{
    // Keys compare as numbers, so their length matters: 10012 (ordinary) and 30012 (other) have
    // five digits, while a wall key such as 200010190 has more and sorts after both.
    return key.isEmpty() ? 0 : key.toDouble();
}

// A mark of the floor from its first column.
ClmListMark newMark(const ClmPlanColumn& c)
{
    ClmListMark k;
    k.ClmName = c.Name;
    k.EnFlag = c.EnFlag;
    k.KasyoSu = 1;
    k.ClmX = c.X;
    k.ClmY = c.Y;
    k.Hen = c.Edges;
    k.PartNo = c.Parts;
    // One segment per part, so that hp(j) exists for each part before saved entries are laid over
    // it.
    k.WcHP.resize(c.Parts.size());
    return k;
}

// Name, count, position, outline and parts stay as the plan gave them. With three parts drawn and
// two saved, segments 1 and 2 take the saved entries and segment 3 stays as newMark made it; with
// one drawn, the second saved segment is dropped.
void mergeSaved(ClmListMark& k, const ClmListMark& v)
{
    k.LayOfsX = v.LayOfsX;
    k.LayOfsY = v.LayOfsY;
    static_cast<ClmSection&>(k) = static_cast<const ClmSection&>(v);
    k.WcSK = v.WcSK;
    // the segments stay one per part of the column as drawn now
    for (int j = 1; j <= k.WcHPsu() && j <= v.WcHPsu(); ++j)
        k.hp(j) = v.hp(j);
}

} // namespace

QString ClmWall_PositionCode(float x, float y)
{
    // Each coordinate is cut before the sum: (150, 150) gives 1 + 1 = 2, where cutting the sum
    // would give 3.
    const double code = vb::Fix(double(x) / 100) + vb::Fix(double(y) / 100);
    return vb::Left(vb::NumText(std::fabs(code)), 4);
}

ClmPlanData ClmPlan_Read(int floor, QStringList* tooLarge)
{
    ClmPlanData plan;
    for (const qrt95::WallRec& w : qrt95::Wall_Read(floor, 500))
        plan.walls.push_back(ClmPlanWall{w.WallAtu, w.Sin, w.L1, w.L2});

    qrt95::ClmReadLimits lim;
    lim.maxPartEdges = lim.maxColumnEdges = lim.maxMembers = kReadEdges;
    qrt95::ClmFloorData floorData = qrt95::PartTogoClum_Read(floor, lim);
    plan.parts = std::move(floorData.parts);
    for (qrt95::ColumnRec& rec : floorData.columns) {
        ClmPlanColumn c;
        static_cast<qrt95::ColumnRec&>(c) = std::move(rec);
        bool fits = c.Edges.size() <= size_t(kClmListMaxSubs) && c.Parts.size() <= size_t(kClmListMaxSubs);
        // Part numbers count from 1. A number outside the parts read is passed over and does not
        // rule the column out.
        for (int16_t p : c.Parts)
            if (p >= 1 && size_t(p) <= plan.parts.size() && plan.parts[size_t(p - 1)].Edges.size() > size_t(kClmListMaxSubs))
                fits = false;
        if (!fits) {
            if (tooLarge)
                *tooLarge << c.Name;
            continue;
        }
        // The name grows after the size test, so tooLarge gets the name as the plan has it.
        // ClmMarks_Gather compares whole names, so equal wall names with different position codes
        // become separate marks.
        if (ClmMark_Kind(c.Name) == ClmKind::Wall)
            c.Name += QLatin1Char('+') + ClmWall_PositionCode(c.X, c.Y);
        plan.columns.push_back(std::move(c));
    }
    return plan;
}

std::vector<ClmGridLine> ClmGrid_Read()
{
    const QVector<qrt95::GridLine> lines =
        qrt95::GridLines_Read(qrt95::GridJobFile_Path(qrt95::GridFileKind::Lines));
    const QVector<qrt95::GridBall> balls =
        qrt95::GridBalls_Read(qrt95::GridJobFile_Path(qrt95::GridFileKind::Balls));
    std::vector<ClmGridLine> out;
    for (const qrt95::GridLine& l : lines) {
        ClmGridLine g{l.e, QString()};
        // The first ball found ends the search; a line without one stays in the list with an empty
        // name.
        for (const qrt95::GridBall& b : balls) {
            const bool on = qrt95::Point_OnLineCircle_Check({b.x, b.y}, l.e);
            if (on) {
                g.Name = b.name;
                break;
            }
        }
        out.push_back(g);
        if (out.size() >= size_t(kClmListMaxMarks))
            break;
    }
    return out;
}

QString ClmTogo_Key(const QString& name)
{
    switch (ClmMark_Kind(name)) {
    case ClmKind::Ordinary:
        return QStringLiteral("10") + keyNumber(name, 2);
    case ClmKind::Wall: {
        const int plus = vb::InStr(name, QStringLiteral("+"));
        // Number 1 with position code 190 gives "20" & "001" & "0190". Without a "+" just "00"
        // follows the number.
        const QString pos = plus > 0 ? vb::Mid(name, plus + 1, 5) : QString();
        return QStringLiteral("20") + keyNumber(name, 3) + vb::Right(QStringLiteral("00") + pos, 4);
    }
    case ClmKind::Other:
        break;
    }
    return QStringLiteral("30") + keyNumber(name, 2);
}

void ClmMarks_Gather(ClmListModel& m, QString* unfit)
{
    std::vector<ClmPlanColumn>& cols = m.plan.columns;
    for (ClmPlanColumn& c : cols)
        c.TogoKey = ClmTogo_Key(c.Name);
    // the order of equal keys is the one the list has always shown
    ListMarks_ExchangeSort(cols, [](const ClmPlanColumn& c) { return keyValue(c.TogoKey); });

    // a mark is one name with one round-column flag; the marks past a floor's capacity are not
    // listed
    QStringList leftOut;
    m.marks.marks = ListMarks_MergeBy<ClmListMark>(
        cols, kClmListMaxMarks,
        [](const ClmListMark& k, const ClmPlanColumn& c) { return k.ClmName == c.Name && k.EnFlag == c.EnFlag; },
        [](const ClmPlanColumn& c) { return c.Name; }, newMark, [](ClmListMark& k) { ++k.KasyoSu; }, leftOut);

    // Figure scale from the largest extent, ordinary columns before wall columns.
    float ordinary = -1, wall = -1;
    // The start value -1 stands for no mark of that kind. A largest ordinary extent of 800 gives
    // (800 * 2 + 1000) / 40 = 65 whatever the wall columns measure; with neither kind present the
    // scale stays as it was.
    for (const ClmListMark& k : m.marks.marks) {
        if (k.Hen.empty())
            continue;
        const ClmBox b = ClmOutline_StartBox(k.Hen);
        const float extent = std::max(std::fabs(b.xmax - b.xmin), std::fabs(b.ymax - b.ymin));
        if (k.kind() == ClmKind::Ordinary)
            ordinary = std::max(ordinary, extent);
        else if (k.kind() == ClmKind::Wall)
            wall = std::max(wall, extent);
    }
    const float e = ordinary >= 0 ? ordinary : wall;
    if (e >= 0)
        m.st.ClmScale = (e * 2 + 1000) / 40;

    // One test serves the merge and the unfit report, so both judge a saved mark by the same name
    // and flag.
    auto same = [](const ClmListMark& k, const ClmListMark& v) { return k.ClmName == v.ClmName && k.EnFlag == v.EnFlag; };
    ListMarks_TakeStoredBy(m.marks.marks, m.saved.marks, same, mergeSaved);
    if (unfit) {
        auto name = [](const ClmListMark& k) { return k.ClmName; };
        const QStringList names = ListMarks_StoredUnfit(
            m.marks.marks, m.saved.marks, same, name, name, [](const ClmListMark& v) {
                return v.ClmName + (v.EnFlag != 0 ? QStringLiteral("（丸柱）") : QStringLiteral("（丸柱でない）"));
            });
        *unfit = ListMarks_UnfitText(QStringLiteral("柱リスト"), QStringLiteral("平面の柱と丸柱の指定が違う"), names);
    }
}

} // namespace lists
