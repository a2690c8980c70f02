/*
 * Bar counts at three places are turned into runs by taking out what all three share and pairing
 * up the rest; separately, counts listed beside names are added up per name. The two jobs share no
 * data. Both write into objects owned by the caller, but only the summing empties them first.
 */
#include "shared/model/rebar/bar_count_runs.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>

namespace qrt95 {

namespace {

void splitLayer(int a, int b, int c, BarRuns& r)
{
    const int low = std::min({a, b, c});
    if (low > 0)
        r.through = int16_t(low);
    // Without a common count, t is whatever the caller left in through, so a fresh BarRuns is
    // needed for it to be 0.
    const int t = r.through;
    const int da = a - t, db = b - t, dc = c - t;
    auto set = [](int16_t& out, int v) { out = int16_t(v); };
    // Counts 3, 5, 4 give through 3 and remainders 0, 2, 1: one bar runs centre to end and one is
    // centre only, which adds up to 5 at the centre and 4 at the end.
    if (da == 0 && db > 0 && dc > 0) {
        set(r.centreToEnd, std::min(db, dc));
        if (db > dc)
            set(r.centreOnly, db - dc);
        if (dc > db)
            set(r.endOnly, dc - db);
    } else if (da > 0 && db > 0 && dc == 0) {
        set(r.startToCentre, std::min(da, db));
        if (da > db)
            set(r.startOnly, da - db);
        if (db > da)
            set(r.centreOnly, db - da);
    } else if (da > 0 && db == 0 && dc > 0) {
        set(r.startOnly, da);
        set(r.endOnly, dc);
    } else if (da > 0 && db == 0 && dc == 0) {
        set(r.startOnly, da);
    } else if (da == 0 && db == 0 && dc > 0) {
        set(r.endOnly, dc);
    } else if (da == 0 && db > 0 && dc == 0) {
        set(r.centreOnly, db);
    }
}

} // namespace

void BarCounts_RunSplit(int16_t topStart, int16_t topCentre, int16_t topEnd, int16_t botStart, int16_t botCentre,
                        int16_t botEnd, BarRuns& top, BarRuns& bottom)
{
    splitLayer(topStart, topCentre, topEnd, top);
    splitLayer(botStart, botCentre, botEnd, bottom);
}

namespace {

// A sum as the rows write it: ten characters at most.
QString sumText(double v) { return vb::NumText(v).left(10); }

} // namespace

void Values_SumByName(int row, int itemCount, const vb::Array2<QString>& names, const vb::Array2<QString>& values,
                      int16_t& nameCount, QStringList& nameList, std::vector<SheetCount>& sumList)
{
    // All three outputs start empty, so an itemCount of 0 leaves no names and no sums.
    nameCount = 0;
    nameList.clear();
    sumList.clear();
    for (int i = 1; i <= itemCount; ++i) {
        const QString& name = names(i, row);
        const double v = CalcField_Count(values(i, row));
        // nameList and sumList run in parallel, so the position of a name is also that of its sum.
        // Names A, B, A with 2, 3, 4 give A 6 and B 3, with nameCount 2.
        const qsizetype j = nameList.indexOf(name);
        if (j >= 0) {
            // The running sum is read back from its own text, where anything that is no number
            // counts as 0, and then written anew.
            sumList[size_t(j)] = SheetCount::Counted(v + CalcField_Entered(sumList[size_t(j)].text()).orZero(), &sumText);
        } else {
            ++nameCount;
            nameList << name;
            sumList.push_back(SheetCount::Counted(v, &sumText));
        }
    }
}

} // namespace qrt95
