// Where a finished section list hands over, by its step, entry step and progress.
#include "lists/common/list_members.h"

#include <gtest/gtest.h>

using namespace lists;
using qrt95::WorkStep;

// With entry step 0 the rows expect the progress to become the finished step itself, as 10 does
// after 9; with another entry step they expect -1. Neighbouring rows pin the progress at which a
// hand-over starts: step 11 entered by 3 goes on to 12 at progress 12 but gives 0 at 11, and
// entered by 8 it goes to 14 at 14 but gives 0 at 13.
TEST(ListMembers, EndOfAStepByEntryStepAndProgress)
{
    struct Case {
        int step, entryWork, progress;
        int newProgress, next;
        bool title;
    } cases[] = {
        {10, 0, 9, 10, 11, true},   {10, 3, 11, -1, 11, false}, {10, 8, 10, -1, 0, false},
        {10, 10, 20, -1, 0, false}, {11, 0, 10, 11, 12, true},  {11, 3, 12, -1, 12, false},
        {11, 3, 11, -1, 0, false},  {11, 8, 14, -1, 14, false}, {11, 8, 13, -1, 0, false},
        {12, 0, 11, 12, 13, true},  {12, 3, 20, -1, 0, false},  {12, 12, 20, -1, 0, false},
        {15, 4, 17, -1, 17, true},  {15, 4, 16, -1, 0, false},  {17, 0, 16, 17, 0, true},
    };
    for (const Case& c : cases) {
        // The table holds plain step codes, converted on the way in and back for the comparison.
        const qrt95::StepEndRoute r = qrt95::stepEndRoute(qrt95::workStepOf(c.step), c.entryWork, c.progress);
        EXPECT_EQ(r.progress, c.newProgress) << c.step << "/" << c.entryWork << "/" << c.progress;
        EXPECT_EQ(qrt95::stepCode(r.next), c.next) << c.step << "/" << c.entryWork << "/" << c.progress;
        EXPECT_EQ(r.writesTitle, c.title) << c.step << "/" << c.entryWork << "/" << c.progress;
    }
    EXPECT_EQ(ListEnd_IncompleteProgress(WorkStep::BeamList), 12);
    EXPECT_EQ(listMember(WorkStep::SlabList).warnText, "スラブリストのデータ入力が完了していません｡このまま終了すると");
    EXPECT_EQ(listMember(WorkStep::ColumnList).cardsPerPage, 12);
}
