// The height a wall's name carries: one rule for every reader.
#include "shared/model/elements/wall_name.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace qrt95 {
namespace {

TEST(WallName, HeightAfterTheFirstCapitalH)
{
    const std::tuple<const char*, bool, double> cases[] = {
        {"A150H1500", true, 1500}, {"150H1200", true, 1200}, {"A150", false, 0},  {"", false, 0},
        {"150H0", true, 0},        {"150h900", false, 0},    {"150H-500", true, -500},
        {"150H12345678901", true, 1234567890},   // at most ten characters
        {"B150H", true, 0},        {"150H900H5", true, 900}};
    for (const auto& [name, mark, height] : cases) {
        EXPECT_EQ(WallName_HasHeightMark(QString::fromUtf8(name)), mark) << name;
        EXPECT_DOUBLE_EQ(WallName_Height(QString::fromUtf8(name)), height) << name;
        EXPECT_DOUBLE_EQ(WallName_StoredHeight(QString::fromUtf8(name)), height) << name;
    }
}

// A height too large to hold stops the calculation (error 6); a window reads it as none.
TEST(WallName, AHeightTooLargeToHold)
{
    for (const char* name : {"150H1e999", "A150H-1D999"}) {
        EXPECT_EQ(testsupport::errorOf([&] { WallName_Height(QString::fromUtf8(name)); }), 6) << name;
        EXPECT_DOUBLE_EQ(WallName_StoredHeight(QString::fromUtf8(name)), 0) << name;
    }
}

} // namespace
} // namespace qrt95
