// The height a wall's name carries: one rule for every reader.
#include "shared/model/elements/wall_name.h"

#include <gtest/gtest.h>

namespace qrt95 {
namespace {

TEST(WallName, HeightAfterTheFirstCapitalH)
{
    const std::tuple<const char*, bool, double> cases[] = {
        {"A150H1500", true, 1500}, {"150H1200", true, 1200}, {"A150", false, 0},  {"", false, 0},
        {"150H0", true, 0},        {"150h900", false, 0},    {"150H-500", true, -500},
        {"150H12345678901", true, 1234567890},   // at most ten characters
        {"B150H", true, 0},        {"150H900H5", true, 900},
        {"150H1e999", true, 0}};   // a number too large to hold is none
    for (const auto& [name, mark, height] : cases) {
        EXPECT_EQ(WallName_HasHeightMark(QString::fromUtf8(name)), mark) << name;
        EXPECT_DOUBLE_EQ(WallName_Height(QString::fromUtf8(name)), height) << name;
    }
}

} // namespace
} // namespace qrt95
