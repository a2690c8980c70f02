/*
 * Steps are opened through a table of openers keyed by step number, and the tests register
 * counting lambdas in place of windows. Opening returns false if no opener applies, and a separate
 * text then tells the user which step is missing. The table is shared by the whole process, so it
 * is cleared before and after each test.
 */
#include "shared/ui/nav/step_dispatch.h"

#include <QRegularExpression>
#include <QVector>

#include <gtest/gtest.h>

namespace {

struct DispatchTest : ::testing::Test {
    void SetUp() override { qrt95::clearStepWindows(); }
    void TearDown() override { qrt95::clearStepWindows(); }
};

TEST_F(DispatchTest, UnregisteredStepOpensNothing)
{
    EXPECT_FALSE(qrt95::hasStepWindow(2));
    EXPECT_FALSE(qrt95::openStepWindow(2));
}

TEST_F(DispatchTest, NotAvailableNamesTheStepAsTheBoardShowsIt)
{
    QVector<int> steps;
    for (int s = qrt95::kFirstBoardStep; s <= qrt95::kLastBoardStep; ++s)
        steps << s;
    steps << qrt95::kStepEarthwork << qrt95::kStepSemiFrame;
    // No Latin letter may appear in the message, so an internal window name such as FrmDokoji
    // cannot slip into it. The unknown step 99 is held to the same rule.
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (int s : steps) {
        const QString text = qrt95::stepMissingText(s);
        EXPECT_TRUE(text.contains(QStringLiteral("「") + qrt95::stepTitle(s) + QStringLiteral("」"))) << s;
        EXPECT_FALSE(text.contains(latin)) << s << " " << text.toStdString();
    }
    EXPECT_EQ(qrt95::stepMissingText(2), QStringLiteral("「通り芯図作成」はこの版ではまだ使えません。"));
    EXPECT_FALSE(qrt95::stepMissingText(99).contains(latin));
}

TEST_F(DispatchTest, RegisteredOpenerRunsForItsStepOnly)
{
    int opened = 0;
    qrt95::registerStepWindow(1, [&] { ++opened; });
    EXPECT_TRUE(qrt95::openStepWindow(1));
    EXPECT_FALSE(qrt95::openStepWindow(2));
    EXPECT_EQ(opened, 1);
    // Registering an empty function takes the step out of the table again.
    qrt95::registerStepWindow(1, {});
    EXPECT_FALSE(qrt95::hasStepWindow(1));
}

TEST_F(DispatchTest, CalculationStepsShareThePanel)
{
    int opened = 0, own = 0;
    qrt95::registerStepWindow(18, [&] { ++opened; });
    qrt95::registerStepWindow(22, [&] { ++own; });
    // Of the seven steps 18 to 24, step 22 has its own opener, which wins; the other six fall back
    // to the one registered for 18. Step 25 is outside the range and gets no fallback.
    for (int s = 18; s <= 24; ++s)
        EXPECT_TRUE(qrt95::openStepWindow(s)) << s;
    EXPECT_EQ(opened, 6);
    EXPECT_EQ(own, 1);
    EXPECT_FALSE(qrt95::hasStepWindow(25));
    EXPECT_EQ(qrt95::stepWindowName(24), QStringLiteral("FrmKeisanIFM"));
    EXPECT_EQ(qrt95::stepWindowName(qrt95::kStepEarthwork), QStringLiteral("FrmDokoji"));
    EXPECT_TRUE(qrt95::stepWindowName(0).isEmpty());
}

} // namespace
