// Suspending a window: the resume record first, the end of the program only once it is written.
#include "shared/ui/nav/step_handover.h"

#include "platform/core/vb_error.h"
#include "platform/ui/form.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// The fixture puts a counter in place of the program's end, so a test can tell that the end was
// asked for while the test process runs on. The counter's lambda holds this, so TearDown takes it
// out before the fixture goes.
struct SuspendTest : testsupport::UiTest {
    void SetUp() override
    {
        qrt95::setProgramEnd([this] { ++ends; });
        form.Load();
    }
    void TearDown() override
    {
        qrt95::setProgramEnd(nullptr);
        testsupport::UiTest::TearDown();
    }
    vbui::Form form{QStringLiteral("SuspendTestForm")};
    int ends = 0;
};

TEST_F(SuspendTest, WrittenRecordUnloadsTheWindowAndEndsTheProgram)
{
    int writes = 0;
    EXPECT_TRUE(qrt95::suspendAndEnd(form, [&] { ++writes; }));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(testsupport::dialogs().records().empty());
}

TEST_F(SuspendTest, FailedWriteSaysSoAndKeepsTheWindowOpen)
{
    testsupport::dialogs().answer(vbui::vbOK);
    // The callback throws instead of writing, and suspendAndEnd turns that into false: the end is
    // not reached and the form stays loaded. The answer queued above is for the one message shown
    // meanwhile.
    EXPECT_FALSE(qrt95::suspendAndEnd(form, [] { throw vb::Error(75); }));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(form.isLoaded());
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("中断の記録を書き込めませんでした。")));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("中断します。"));
}

} // namespace
