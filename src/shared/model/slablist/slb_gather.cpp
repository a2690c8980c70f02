/*
 * Builds the slab list from the names used in the plans and the marks already stored.
 * `SlbList_Open` reads both and hands them to `SlbMarks_Gather`, which drops repeated names, sorts
 * them, and looks up the stored data of each name that still fits in the list. The plans decide
 * what is listed: a stored mark whose name no plan uses does not appear in the result. Writing is
 * a separate path that first completes the names of void slabs.
 */
#include "shared/model/slablist/slb_gather.h"

#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_lines.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/slablist/slb_names.h"
#include "shared/model/jobfiles/slb_sub_base.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace qrt95 {

namespace {

// The kind codes and their ranks; the longest code a name begins with counts.
struct KindCode {
    const char* code;
    const char* rank;
};
constexpr KindCode kKindCodes[] = {
    {"FS", "01"}, {"fS", "02"}, {"Fs", "03"}, {"fs", "04"}, {"FV", "05"}, {"VS", "06"}, {"D", "07"},
    {"d", "08"},  {"SD", "09"}, {"sd", "10"}, {"S", "11"},  {"s", "12"},  {"C", "13"},  {"c", "14"},
    {"R", "15"},  {"r", "16"},  {"P", "17"},  {"p", "18"},  {"DPL", "19"}, {"dpl", "20"},
};

QString kindRank(const QString& name)
{
    // A name that begins with none of the codes keeps "99" and sorts behind the known kinds. "SD1"
    // matches both "S" and "SD"; the longer code wins, whatever the table order.
    const char* rank = "99";
    qsizetype longest = 0;
    for (const KindCode& k : kKindCodes) {
        const QLatin1String code(k.code);
        if (code.size() > longest && name.startsWith(code)) {
            longest = code.size();
            rank = k.rank;
        }
    }
    return QLatin1String(rank);
}

bool isDigit(const QString& s, qsizetype i) { return i < s.size() && s[i] >= u'0' && s[i] <= u'9'; }

} // namespace

QString SlbSortKey(const QString& name)
{
    // The key is floor, kind rank and name. "2S1" gives "0211S1" and "10S1" gives "1011S1", so the
    // padding puts floor 2 before floor 10 in a text comparison. "S1" has no floor and gives
    // "9911S1", behind the numbered floors.
    if (!isDigit(name, 0))
        return QStringLiteral("99") + kindRank(name) + name;
    const bool two = isDigit(name, 1);
    const QString floor = two ? name.left(2) : QStringLiteral("0") + name.left(1);
    const QString working = name.mid(two ? 2 : 1, 20);
    return floor + kindRank(working) + working;
}

QString SlbGatherResult::leftOutText() const
{
    if (leftOut.isEmpty())
        return QString();
    return QStringLiteral("床版リストは%1符号までです。次の%2符号はリストにありません：%3")
        .arg(kMaxSlbListMarks)
        .arg(leftOut.size())
        .arg(ListMarkNames_Text(leftOut));
}

SlbGatherResult SlbMarks_Gather(const QStringList& planNames, const std::vector<SlbListRec>& stored)
{
    QStringList names;
    {
        QSet<QString> seen;
        for (const QString& n : planNames)
            if (!seen.contains(n)) {
                seen.insert(n);
                names << n;
            }
    }
    // The list's exchange sort, which fixes the order of equal keys, run on the keys' ranks.
    std::vector<QString> keys;
    keys.reserve(size_t(names.size()));
    for (const QString& n : names)
        keys.push_back(SlbSortKey(n));
    // Equal keys get the same rank from `lower_bound`, as with "1S1" and "01S1", which both give
    // "0111S1". The quadratic loop below then compares numbers instead of strings.
    std::vector<QString> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> rank(keys.size()), order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        rank[i] = int(std::lower_bound(sorted.begin(), sorted.end(), keys[i]) - sorted.begin());
    std::iota(order.begin(), order.end(), 0);
    // This sort is not stable: a swap can carry a name past another with the same key. A library
    // sort in its place could change the order of such names.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        for (size_t j = i + 1; j < order.size(); ++j)
            if (rank[size_t(order[j])] < rank[size_t(order[i])])
                std::swap(order[i], order[j]);

    QHash<QString, size_t> storedAt;
    // Runs backwards because a later insert replaces an earlier one: of several stored marks with
    // the same plan name, the first one stays.
    for (size_t k = stored.size(); k-- > 0;)
        storedAt.insert(SlbName_PlanName(stored[k].SlbName), k);

    SlbGatherResult r;
    for (int i : order) {
        const QString& name = names[i];
        if (int(r.marks.size()) >= kMaxSlbListMarks) {
            r.leftOut << name;
            continue;
        }
        const auto at = storedAt.constFind(name);
        if (at == storedAt.cend()) {
            SlbListRec& m = r.marks.emplace_back();
            m.SlbName = name;
            continue;
        }
        // A copy, so `stored` keeps its old sub-base code. The mark also keeps its stored name,
        // which need not equal the plan name it was found by.
        SlbListRec m = stored[*at];
        m.SlbSubBase = SlbSubBase_Upgrade(m.SlbSubBase);
        r.marks.push_back(m);
    }
    return r;
}

QString SlbListOpen::message() const
{
    QStringList parts;
    for (const QString& m : {file.message(), gathered.leftOutText()})
        if (!m.isEmpty())
            parts << m;
    return parts.join(QLatin1Char('\r'));
}

SlbListOpen SlbList_Open()
{
    SlbListOpen o;
    o.file = SlbList_Read();
    std::vector<SlbListRec> stored = o.file.marks;
    // The marks left out earlier are added so that their data is found again if they now fit. They
    // come last, so a listed mark of the same name takes precedence.
    stored.insert(stored.end(), o.file.leftOutMarks.begin(), o.file.leftOutMarks.end());
    o.gathered = SlbMarks_Gather(SlbPlanNames_Read(), stored);
    return o;
}

SlbListWriteResult SlbList_WriteFile(const QString& winPath, std::vector<SlbListRec>& marks,
                                     const ListKept<SlbListRec>& kept)
{
    // Changes the caller's marks in place, before the file is written and whatever the result of
    // writing.
    for (SlbListRec& m : marks)
        if (SlbName_IsVoid(m.SlbName) && !SlbName_Split(m.SlbName).hasSuffix)
            m.SlbName += kSlbDefaultStrpSuffix;
    return SlbListFile_WriteFile(winPath, marks, kept);
}

SlbListWriteResult SlbList_Write(std::vector<SlbListRec>& marks, const ListKept<SlbListRec>& kept)
{
    return SlbList_WriteFile(JobFilePath(SlbListFileName()), marks, kept);
}

QStringList SlbPlanNames_Read()
{
    QStringList names;
    // Names may repeat here; `SlbMarks_Gather` removes the duplicates. The order matters only
    // between names with equal sort keys.
    for (int floor = 1; floor <= 5; ++floor)
        for (const BetaKisoRec& b : BetaKisoFile_Read(floor))
            names << b.BetaName;
    for (int floor = 1; floor <= jobSettings().KaiSu + 1; ++floor)
        for (const SlabRec& s : SlabFile_Read(floor))
            names << SlbName_ListKey(s.SlabName);
    return names;
}

} // namespace qrt95
