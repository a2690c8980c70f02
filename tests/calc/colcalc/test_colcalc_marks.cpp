// The column-list marks of a column on its floor and of the columns at its place above and below.
#include "calc/colcalc/column_marks.h"
#include "calc/colcalc/column_run.h"

#include "colcalc/colcalc_fixture.h"

using namespace calc;
using namespace colcalctest;

namespace {

// Runs the mark lookup for one column on input read from the job files a test has written, so
// tests only vary the files, the floor and the number of storeys.
class ColumnMarksTest : public ColumnJob {
protected:
    // Shared by the lookups of one test and read anew in each, so files rewritten between two
    // calls take effect.
    ColumnCalcInput in;

    // Floor 2 of a three-storey job; the marks of its first column.
    ColumnMarks lookup(int floor = 2, int kaiSu = 2)
    {
        setFloors(kaiSu, 3500);
        QString ritu;
        ColumnCalcInput_Read(in, int16_t(floor), int16_t(kaiSu), ritu);
        ColumnCalc c(in, qrt95::jobSettings(), qrt95::noCalcMarks());
        // The column has to be started before the lookup, which works on the current column and
        // leaves its result in c.mark.
        c.startColumn(1);
        ClmMark_Lookup(c);
        return c.mark;
    }
};

} // namespace

TEST_F(ColumnMarksTest, ColumnsAboveAndBelowWithinThreeHundredMillimetres)
{
    // The limit applies to x and y separately: 299 off in both is about 423 in a straight line and
    // still counts, while exactly 300 in one of them does not. The expected numbers are positions
    // in the neighbour floor's list, 0 for none, so C7 above is 2 and C8 below is 3.
    struct Case {
        const char* label;
        QList<ColumnSpec> above;
        QList<ColumnSpec> below;
        int upper, lower;
    } cases[] = {
        {"299 off in x and y", {{"C7", 1299, 1299}}, {{"C8", 701, 701}}, 2, 3},
        {"300 off in x", {{"C7", 1300, 1000}}, {{"C8", 1000, 700}}, 0, 0},
        {"first near column with a mark wins", {{"X9", 1000, 1000}, {"C6", 1100, 1000}, {"C7", 1000, 1100}},
         {{"C8", 1000, 1000}}, 1, 3},
        {"a near column without a mark is no column", {{"X9", 1000, 1000}}, {}, 0, 0},
    };
    writeColumns(2, {{"C1", 1000, 1000}});
    writeList(2, {{"C1"}});
    writeList(3, {{"C6"}, {"C7"}});
    writeList(1, {{"C0"}, {"C1"}, {"C8"}});
    for (const Case& c : cases) {
        writeColumns(3, c.above);
        writeColumns(1, c.below);
        const ColumnMarks m = lookup();
        EXPECT_EQ(m.self, 1) << c.label;
        EXPECT_EQ(m.upper, c.upper) << c.label;
        EXPECT_EQ(m.lower, c.lower) << c.label;
    }
}

TEST_F(ColumnMarksTest, OwnMarkIsTheFirstExactNameAndTopAndFirstFloorsLookNoFurther)
{
    writeColumns(2, {{"C1", 0, 0}});
    writeColumns(1, {{"C1", 0, 0}});
    writeColumns(3, {{"C1", 0, 0}});
    writeList(2, {{"c1"}, {"C1"}, {"C1"}});
    writeList(1, {{"C1"}});
    writeList(3, {{"C1"}});
    EXPECT_EQ(lookup(2, 2).self, 2);   // "c1" is another name; the first "C1" wins
    // With one storey floor 2 is the top, so the matching column and list written for floor 3 must
    // be ignored.
    const ColumnMarks top = lookup(2, 1);
    EXPECT_EQ(top.upper, 0);
    EXPECT_EQ(top.lower, 1);
    const ColumnMarks first = lookup(1, 1);
    EXPECT_EQ(first.lower, 0);
    EXPECT_EQ(first.self, 1);
    EXPECT_EQ(first.upper, 2);
}

TEST_F(ColumnMarksTest, NameWithoutAMarkStopsWithTheMessage)
{
    writeColumns(2, {{"C5", 0, 0}});
    writeList(2, {{"C1"}});
    // Returning normally is a failure here; the message must carry the name of the column that has
    // no mark.
    try {
        lookup();
        FAIL() << "no error";
    } catch (const ColumnNameError& e) {
        EXPECT_EQ(e.title, "柱名称エラー");
        EXPECT_EQ(e.text, "処理できない柱<C5>があります。\r　\r"
                          "ご面倒をおかけしますが、本プログラムを再起動し、柱伏図で、該当柱の名称を変更して下さい。");
    }
}
