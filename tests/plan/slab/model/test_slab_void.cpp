// What a void layout leaves in the name, and the two checks after it.
#include "plan/slab/model/slab_void.h"

#include <gtest/gtest.h>

namespace plan::slab {
namespace {

TEST(SlabVoid, NameAfterTheLayout)
{
    EXPECT_EQ(SlabName_WithLayout(QStringLiteral("VS1-150@500"), VoidAngle_Text(0), QStringLiteral("L1L0")),
              QStringLiteral("VS1-150@500*0L1L0"));
    EXPECT_EQ(SlabName_WithLayout(QStringLiteral("VS1-150@500"), VoidAngle_Text(90), QStringLiteral("L1L3.20p1p6")),
              QStringLiteral("VS1-150@500*90L1L3.20p1p6"));
    // The direction is appended after a * when the name has none yet: with *90 already there, the
    // 0 passed in is ignored and the layout text alone is added.
    EXPECT_EQ(SlabName_WithLayout(QStringLiteral("VS1-150@500*90"), VoidAngle_Text(0), QStringLiteral("L1L1.00p1p2")),
              QStringLiteral("VS1-150@500*90L1L1.00p1p2"))
        << "a name with a direction gets no second one";
    EXPECT_EQ(VoidAngle_Text(22.5f), QStringLiteral("22.5"));
    EXPECT_EQ(VoidAngle_Text(359.99f), QStringLiteral("359.99"));
}

TEST(SlabVoid, CushionCheck)
{
    // 0.15 m3 × 30 in 10.8 m2: 0.4166 m on average. Rule 22 never lets 0.15 through the entry;
    // the check itself is tested here.
    const CushionCheck big = SlabCushion_Check(QStringLiteral("VS1+0.15@600*90"), QStringLiteral("ヵ所30"), 10.8f);
    EXPECT_TRUE(big.warn);
    // 0.15 × 30 / 10.8 = 0.41666 m; the message cuts this to whole millimetres instead of rounding
    // it, so it says 416 and not 417.
    EXPECT_EQ(big.text, QStringLiteral("ボイドの体積と間隔の数値(0.15@600)だと\r\r416以上のｽﾗﾌﾞ厚にしないと"
                                       "スラブ体積がﾏｲﾅｽになります。このまま続けますか？\r\r"
                                       "続ける→OK　取り消し描きなおす→ｷｬﾝｾﾙ"));
    const CushionCheck small = SlabCushion_Check(QStringLiteral("VS1+0.0294@600*90"), QStringLiteral("ヵ所30"), 10.8f);
    EXPECT_FALSE(small.warn);
    EXPECT_NEAR(small.thickness, 0.0817, 0.0001);
    // exactly 0.35 passes: 0.07 × 5 / 1
    EXPECT_FALSE(SlabCushion_Check(QStringLiteral("VS1+0.07@600*0"), QStringLiteral("ヵ所5"), 1.0f).warn);
    // The area divides volume × count, so 0 has to be turned away first, or the thickness would be
    // infinite and warn.
    EXPECT_FALSE(SlabCushion_Check(QStringLiteral("VS1+0.07@600*0"), QStringLiteral("ヵ所6"), 0.0f).warn)
        << "a region without area is left to the too-narrow check";
    EXPECT_FALSE(SlabCushion_Check(QStringLiteral("VS1-150@500*0"), QStringLiteral("L1L2.00p1p3"), 1.0f).warn);
}

TEST(SlabVoid, TooNarrow)
{
    // A layout that found no room still leaves a text, with a 0 where the length or the number
    // would stand; no text at all counts the same. L1L3.20p1p6 and ヵ所12 have real values there and
    // pass.
    EXPECT_TRUE(SlabVoid_TooNarrow(QStringLiteral("L1L0")));
    EXPECT_TRUE(SlabVoid_TooNarrow(QStringLiteral("ヵ所0")));
    EXPECT_TRUE(SlabVoid_TooNarrow(QString()));
    EXPECT_FALSE(SlabVoid_TooNarrow(QStringLiteral("L1L3.20p1p6")));
    EXPECT_FALSE(SlabVoid_TooNarrow(QStringLiteral("ヵ所12")));
}

} // namespace
} // namespace plan::slab
