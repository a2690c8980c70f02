// The openings' reinforcement rows over a damaged "Doorlist", each mark taken as every shape type:
// every count cell reads on the sheet (the formula evaluator the sheet writer uses) as the
// calculation counted its list counts, the sums of the plain opening and of the diagonal bars too.
#include "fuzz_count_cell.h"
#include "fuzz_job.h"

#include "calc/wallcalc/opening_bars.h"
#include "calc/wallcalc/wall_openings.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/door_list_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using qrt95::DoorMark;
using Text = QString DoorMark::*;

double count(const QString& t) { return qrt95::CalcField_Count(t); }
bool counted(const QString& t) { return count(t) > 0; }

void check(double counted, const QString& cell, const char* type, int row)
{
    if (fuzzjob::readsAsCount(cell, counted))
        return;
    std::fprintf(stderr, "type %s row %d: counted %g, the sheet reads \"%s\"\n", type, row, counted,
                 cell.toUtf8().constData());
    std::abort();
}

// The straight rows a type makes, in order: the counts each row sums (one for the types 2 and 3).
std::vector<std::vector<Text>> straightRows(int type)
{
    using M = DoorMark;
    if (type == 1)
        return {{&M::LVhon, &M::RVhon}, {&M::HUhon, &M::HDhon}};
    if (type == 2)
        return {{&M::LVhon}, {&M::RV1hon}, {&M::HUhon}, {&M::RH2hon}, {&M::RV2hon}, {&M::RV2hon}};
    return {{&M::LV1hon}, {&M::RV1hon}, {&M::HUhon}, {&M::RH3hon},
            {&M::LV2hon}, {&M::LH1hon}, {&M::RV2hon}, {&M::RH1hon}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    fuzzjob::putJobFile(DoorListFileName(), data, size);
    const DoorListRead read = DoorList_Read();
    const FormulaQuietScope quiet;
    for (const DoorMark& listed : read.marks) {
        for (const char* type : {"1", "2", "3"}) {
            DoorMark m = listed;
            m.OpeningType = QString::fromLatin1(type);
            calc::OpeningWork o;
            o.symbol = QStringLiteral("AW");
            o.number = QStringLiteral("1");
            o.entry = &m;
            o.OpeningLabel = QStringLiteral("AW1▲t=0180");
            o.size = calc::OpeningSizes_Of(m);
            calc::OpeningBar_Rows(o, "40");
            const int t = type[0] - '0';
            int row = 0;
            const bool straight = std::any_of(kDoorBars.begin(), kDoorBars.begin() + 12,
                                              [&](const DoorBar& b) { return CalcField_Entered(m.*(b.dia)).orZero() > 0; });
            if (straight)
                for (const std::vector<Text>& counts : straightRows(t)) {
                    double n = 0;
                    bool made = false;
                    for (Text c : counts) {
                        n += count(m.*c);
                        made = made || counted(m.*c);
                    }
                    if (!made)
                        continue;
                    if (++row > o.barRows)
                        std::abort();   // a row the calculation made without its count
                    const QString& cell = o.rows[row - 1].col(8);
                    if (cell != QStringLiteral("なし"))   // no bar diameter: no bars
                        check(n, cell, type, row);
                }
            if (row < o.barRows) {
                ++row;
                check(calc::OpeningDiagonal_Count(m, t), o.rows[row - 1].col(8), type, row);
            }
            if (row != o.barRows)
                std::abort();
        }
    }
    return 0;
}
