/*
 * Checks the table that maps step numbers to the functions opening their windows. An opener is
 * registered under a number, run through that number, and removed by registering an empty
 * function. The table outlives a single test, so the fixture clears it before and after each one.
 */
#include "start/step_dispatch.h"

#include <gtest/gtest.h>

namespace {

struct DispatchTest : ::testing::Test {
    void SetUp() override { start::clearStepWindows(); }
    void TearDown() override { start::clearStepWindows(); }
};

TEST_F(DispatchTest, UnregisteredStepOpensNothing)
{
    EXPECT_FALSE(start::hasStepWindow(2));
    EXPECT_FALSE(start::openStepWindow(2));
    EXPECT_TRUE(start::stepMissingText(2).contains(QStringLiteral("通り芯図作成")));
    EXPECT_TRUE(start::stepMissingText(2).contains(QStringLiteral("frmKJS")));
}

TEST_F(DispatchTest, RegisteredOpenerRunsForItsStepOnly)
{
    int opened = 0;
    start::registerStepWindow(1, [&] { ++opened; });
    EXPECT_TRUE(start::openStepWindow(1));
    EXPECT_FALSE(start::openStepWindow(2));
    EXPECT_EQ(opened, 1);
    start::registerStepWindow(1, {});
    EXPECT_FALSE(start::hasStepWindow(1));
}

TEST_F(DispatchTest, CalculationStepsShareThePanel)
{
    int opened = 0, own = 0;
    start::registerStepWindow(18, [&] { ++opened; });
    start::registerStepWindow(22, [&] { ++own; });
    for (int s = 18; s <= 24; ++s)
        EXPECT_TRUE(start::openStepWindow(s)) << s;
    // Seven steps are opened, 18 to 24. Step 22 has an opener of its own and uses it; the other
    // six fall back to the one registered for 18, hence 6 and 1.
    EXPECT_EQ(opened, 6);
    EXPECT_EQ(own, 1);
    EXPECT_FALSE(start::hasStepWindow(25));
    EXPECT_EQ(start::stepWindowName(24), QStringLiteral("FrmKeisanIFM"));
    EXPECT_EQ(start::stepWindowName(start::kStepEarthwork), QStringLiteral("FrmDokoji"));
    EXPECT_TRUE(start::stepWindowName(0).isEmpty());
}

} // namespace
