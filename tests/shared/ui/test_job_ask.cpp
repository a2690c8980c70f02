/*
 * Queues a button for the message box, runs the question and checks that OK gives 1 and Cancel 0,
 * with exactly one box shown.
 */
#include "shared/ui/forms/job_ask.h"

#include "support/test_support.h"

using namespace qrt95;

TEST(AskChudan, AnswersOneOnlyForOk)
{
    const struct {
        int button;
        int16_t answer;
    } cases[] = {{vbui::vbOK, 1}, {vbui::vbCancel, 0}};
    for (const auto& c : cases) {
        testsupport::dialogs().reset();
        testsupport::dialogs().answer(c.button);
        // Neither valid answer is -1, so Cancel must really write its 0.
        int16_t answer = -1;
        Ask_Chudan(answer);
        EXPECT_EQ(answer, c.answer);
        ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
        const testsupport::DialogRecord& r = testsupport::dialogs().last();
        EXPECT_EQ(r.kind, testsupport::DialogRecord::MsgBox);
        EXPECT_EQ(r.title, "中断します。");
        EXPECT_EQ(r.text, "中断します。次にこのファイルを選ぶと、ここから再開します。");
        // The low three bits hold the button set; the mask drops icon flags.
        EXPECT_EQ(r.style & 7, vbui::vbOKCancel);
    }
}
