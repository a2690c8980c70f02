// Rules of the work-progress board.
#include "start/start_board.h"

#include <gtest/gtest.h>

using start::BoardColour;

namespace {

// The table lists progress, clicked step and expected step, while clickTarget takes the step first
// and the progress second. A step within reach is returned as it is, and so are 25 and 26 in the
// rows that try them; a step out of reach gives the next step instead. Progress 5 and a click on 9
// give 6; progress 18 and a click on 24 give 20, because 19 is passed over.
TEST(StartBoard, ClickTargets)
{
    struct Case {
        int P, k, want;
    } cases[] = {
        {0, 9, 1}, {0, 25, 25}, {0, 26, 26}, {0, 27, 1},
        {5, 9, 6}, {5, 3, 3}, {5, 26, 26},
        {17, 19, 18}, {17, 18, 18},
        {18, 18, 18}, {18, 24, 20}, {18, 27, 20},
        {23, 27, 27}, {23, 18, 18}, {23, 24, 24},
    };
    for (const auto& c : cases)
        EXPECT_EQ(start::clickTarget(c.k, c.P), c.want) << "P=" << c.P << " k=" << c.k;
}

TEST(StartBoard, ReEditRange)
{
    EXPECT_TRUE(start::isReEdit(3, 5));
    EXPECT_FALSE(start::isReEdit(6, 5));
    EXPECT_TRUE(start::isReEdit(18, 18));
    // Progress 18 covers step 19 as well, so 19 counts as a re-edit there and 20 is the first new
    // step.
    EXPECT_TRUE(start::isReEdit(19, 18));
    EXPECT_FALSE(start::isReEdit(20, 18));
    EXPECT_FALSE(start::isReEdit(26, 5));
}

TEST(StartBoard, KeyWalks)
{
    // P = 17: Right goes 17, 18, 19, 25 and stops; Left from 25 goes to 19.
    EXPECT_EQ(start::rightMove(17, 17), 18);
    EXPECT_EQ(start::rightMove(18, 17), 19);
    EXPECT_EQ(start::rightMove(19, 17), 25);
    EXPECT_EQ(start::rightMove(25, 17), 25);
    EXPECT_EQ(start::leftMove(25, 17), 19);
    // 26 below P = 23.
    EXPECT_EQ(start::rightMove(26, 17), 26);
    EXPECT_EQ(start::leftMove(26, 17), 26);
    EXPECT_EQ(start::leftMove(26, 20), 25);
    // At progress 20 the walk back from 25 lands on 22, two past the progress; at progress 3 it
    // lands on 4, one past.
    EXPECT_EQ(start::leftMove(25, 20), 22);
    EXPECT_EQ(start::leftMove(25, 3), 4);
    // Ends.
    EXPECT_EQ(start::leftMove(1, 5), 1);
    EXPECT_EQ(start::rightMove(27, 23), 27);
    EXPECT_EQ(start::leftMove(27, 23), 26);
    EXPECT_EQ(start::leftMove(25, 23), 24);
    // P = 23: Right walks 1 to 27.
    int s = 1;
    // 26 moves lead from 1 to 27; the four left over check that Right stays at the end.
    for (int i = 0; i < 30; ++i)
        s = start::rightMove(s, 23);
    EXPECT_EQ(s, 27);
    EXPECT_EQ(start::keyOrder(23).size(), 27);
}

TEST(StartBoard, NextSelectAndCaptions)
{
    EXPECT_EQ(start::nextSelectStep(0), 1);
    EXPECT_EQ(start::nextSelectStep(3), 4);
    EXPECT_EQ(start::nextSelectStep(17), 18);
    // The next step is not simply one more: 18 leads to 20 and 23 to 25, while 26 has no next step
    // and gives 0.
    EXPECT_EQ(start::nextSelectStep(18), 20);
    EXPECT_EQ(start::nextSelectStep(23), 25);
    EXPECT_EQ(start::nextSelectStep(25), 27);
    EXPECT_EQ(start::nextSelectStep(26), 0);
    EXPECT_EQ(start::runCaption(1), QStringLiteral("初期設定 実行"));
    EXPECT_EQ(start::runCaption(18), QStringLiteral("全計算 実行"));
    EXPECT_EQ(start::runCaption(25), QStringLiteral("計算書編集 実行"));
    for (int k = 1; k <= 27; ++k)
        EXPECT_EQ(start::workLabelCaption(k).size(), k == 18 ? 7 : 11) << k;
    // Progress out of range is clamped: -3 becomes 0 and 300 becomes 26.
    EXPECT_EQ(start::boardProgress(-3), 0);
    EXPECT_EQ(start::boardProgress(300), 26);
}

TEST(StartBoard, Colours)
{
    // P = 18: label 19 white, 20..24 and 27 grey, 18 25 26 silver.
    EXPECT_EQ(start::boardColour(17, 18), BoardColour::White);
    EXPECT_EQ(start::boardColour(19, 18), BoardColour::White);
    for (int k : {20, 24, 27})
        EXPECT_EQ(start::boardColour(k, 18), BoardColour::Grey) << k;
    for (int k : {18, 25, 26})
        EXPECT_EQ(start::boardColour(k, 18), BoardColour::Silver) << k;
    // The next step is still grey, not white: at progress 0 that is step 1.
    EXPECT_EQ(start::boardColour(1, 0), BoardColour::Grey);
    EXPECT_EQ(start::boardColour(5, 5), BoardColour::White);
    EXPECT_EQ(start::boardColour(6, 5), BoardColour::Grey);
    EXPECT_EQ(start::boardColour(27, 23), BoardColour::Silver);
    EXPECT_EQ(start::boardColour(24, 23), BoardColour::White);
}

} // namespace
