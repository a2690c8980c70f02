// What the sheet editor accepts in its cells.
#include "shared/model/sheets/entry_filters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qrt95;

namespace {

// One row of a filter table, with both texts as UTF-8 literals. Refusal does not always mean an
// empty kept text: the plain number rows pair flag 1 with the typed text unchanged.
struct FilterCase {
    const char* typed;
    const char* kept;   // the text after the filter; "" when refused
    int flag;
};

// Runs one filter over a table. The filter edits the text in place and reports through the flag,
// so both are compared after the call, and the typed text is printed with a failure to name the
// row.
void expectFilter(const std::function<void(QString&, int16_t&)>& filter, const std::vector<FilterCase>& cases)
{
    for (const FilterCase& c : cases) {
        // A new QString for each row, because the filter may rewrite or clear it; c.typed stays
        // intact for the message.
        QString text = QString::fromUtf8(c.typed);
        // Starts at -1, which is neither accepted (0) nor refused (1), so a filter that leaves the
        // flag untouched fails every row.
        int16_t flag = -1;
        filter(text, flag);
        EXPECT_EQ(flag, c.flag) << c.typed;
        EXPECT_EQ(text, QString::fromUtf8(c.kept)) << c.typed;
    }
}

} // namespace

TEST(EntryFilters, AreaFormulas)
{
    // Blanks between numbers and operators stay in an accepted area formula: "1.2 * 3" comes back
    // with both of them. The exception is a formula that opens with ▲, where the same blanks cause
    // a refusal. A refused formula comes back empty, and an empty one passes with flag 0.
    expectFilter(Formula_KeyFilter_Area, {
                                             {"1.2 * 3", "1.2 * 3", 0},   // accepted as typed
                                             {"▲0.5*2", "▲0.5*2", 0},
                                             {"√(2)", "√(2)", 0},
                                             {"(面積=3.5*4)", "(面積=3.5*4)", 0},
                                             {"(周長=2*(3+4))*0.2", "(周長=2*(3+4))*0.2", 0},
                                             {"(捨ｺﾝ面積=1.2*1.2)", "(捨ｺﾝ面積=1.2*1.2)", 0},
                                             {"2.4*3B", "2.4*3B", 0},
                                             {"2.4*3b", "2.4*3b", 0},
                                             // a leading label as the calculations write it
                                             {"周長= 2.40*(3.50+0.15)", "周長= 2.40*(3.50+0.15)", 0},
                                             {"面積= 0.36*3.50", "面積= 0.36*3.50", 0},
                                             {"捨ｺﾝ面積=1.2*1.2", "捨ｺﾝ面積=1.2*1.2", 0},
                                             {"周長= 2.40x3", "", 1},      // the formula after it is checked
                                             {"1*周長=2", "", 1},          // a label only at the start
                                             {"", "", 0},
                                             {"1.2x3", "", 1},
                                             {"1,2", "", 1},
                                             {"0.5▲2", "", 1},
                                             {"（1+2）", "", 1},
                                             {"1.2*3@", "", 1},
                                             {"1.2*3ﾒ", "", 1},          // half-width katakana
                                             {"(面積=3.5*4)x", "", 1},    // what follows the group is checked
                                             {"▲0.5 * 2", "", 1},         // after the mark the blanks count
                                         });
}

TEST(EntryFilters, BarLengthFormulas)
{
    // Unlike the area filter, this one rewrites what it accepts: "3.5 + 40d" loses its blanks and
    // "40p" becomes "40P", while a small d stays as typed. The signs @ and 段 are refused here and
    // belong to the count formulas below.
    expectFilter(Formula_KeyFilter_Bar, {
                                            {"3.5 + 40d", "3.5+40d", 0},
                                            {"40p", "40P", 0},
                                            {"▲(1+2)*D", "▲(1+2)*D", 0},
                                            {"√(2)+1", "√(2)+1", 0},
                                            {"40e", "", 1},
                                            {"3@200", "", 1},
                                            {"2段", "", 1},
                                        });
}

TEST(EntryFilters, BarCountFormulas)
{
    // The counterpart of the length filter: @ and 段 pass, while the suffixes d and p are refused.
    // Blanks are dropped in the same way, so "5.4@200 + 1" is kept as "5.4@200+1".
    expectFilter(Formula_KeyFilter_Step, {
                                             {"5.4@200+1", "5.4@200+1", 0},
                                             {"2段", "2段", 0},
                                             {"5.4@200 + 1", "5.4@200+1", 0},
                                             {"▲2", "▲2", 0},
                                             {"2×3", "", 1},
                                             {"40d", "", 1},
                                             {"12p", "", 1},
                                         });
}

TEST(EntryFilters, PlainNumbersKeepTheirText)
{
    // This filter judges without editing: "12a" is flagged 1 yet stays "12a", so a caller has to
    // look at the flag and cannot take an empty text as the sign of refusal. Full-width digits, a
    // minus sign and an inner blank are flagged, and an empty text is not.
    expectFilter(Formula_KeyFilter_Num, {
                                            {"12.5", "12.5", 0},
                                            {"", "", 0},
                                            {"12a", "12a", 1},
                                            {"１２", "１２", 1},
                                            {"-3", "-3", 1},
                                            {"1 2", "1 2", 1},
                                        });
}
