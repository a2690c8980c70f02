// Wall attributes: the keys of the keyboard panel, the stored text, the top-level height rule.
#include "plan/wall/model/wall_attr.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

// A key press: index and the character the panel gives for it.
struct Key {
    int index;
    const char* ch;
};

struct AttrCase {
    const char* name;
    const char* previous;       // KeyMaeText before the entry
    std::vector<Key> keys;      // ending before Enter
    int16_t thickness;
    WallAttrCommit::Kind kind;
    const char* stored;
    std::vector<WallAttrKeyResult> refused = {};   // results other than Taken met on the way
};

void PrintTo(const AttrCase& c, std::ostream* os) { *os << c.name; }

constexpr Key k1{1, "1"}, k2{2, "2"}, k3{3, "3"}, k4{4, "4"}, k5{5, "5"}, k6{6, "6"}, k0{10, "0"};
constexpr Key kA{21, "A"}, kB{35, "B"}, kH{kAttrKeyH, "H"}, kW{kAttrKeyW, "W"}, kBS{kAttrKeyBack, ""};

class WallAttrTable : public ::testing::TestWithParam<AttrCase> {};

TEST_P(WallAttrTable, Entry)
{
    const AttrCase& c = GetParam();
    WallAttrEntry e{{}, QString::fromUtf8(c.previous)};
    std::vector<WallAttrKeyResult> other;
    for (const Key& k : c.keys) {
        const WallAttrKeyResult r = WallAttr_Key(e, k.index, QString::fromUtf8(k.ch));
        if (r != WallAttrKeyResult::Taken)
            other.push_back(r);
    }
    EXPECT_EQ(other, c.refused);
    ASSERT_EQ(WallAttr_Key(e, kAttrKeyEnter, {}), WallAttrKeyResult::Commit);
    const WallAttrCommit r = WallAttr_Commit(e, c.thickness);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.text, QString::fromUtf8(c.stored));
}

using K = WallAttrCommit::Kind;
using R = WallAttrKeyResult;

INSTANTIATE_TEST_SUITE_P(
    Cases, WallAttrTable,
    ::testing::Values(
        AttrCase{"height", "", {k1, k2, k0, k0}, 150, K::Store, "150H1200"},
        AttrCase{"zero", "", {k0}, 150, K::Store, "150H0"},
        AttrCase{"several zeros store nothing", "", {k0, k0}, 150, K::Nothing, ""},
        AttrCase{"letter and height", "", {kA, k1, k2, k0, k0}, 150, K::Store, "A150H1200"},
        AttrCase{"digits kept as typed", "", {kA, k0, k5, k0, k0}, 150, K::Store, "A150H0500"},
        AttrCase{"letter alone", "", {kB}, 1500, K::Store, "B1500"},
        AttrCase{"letter and zero", "", {kA, k0}, 150, K::Store, "A150"},
        AttrCase{"empty entry repeats the last one on this wall", "A1200", {}, 200, K::Store, "A200H1200"},
        AttrCase{"nothing at all removes the attribute", "", {}, 150, K::Store, ""},
        AttrCase{"BS drops the proposal: the attribute is removed", "A1200", {kBS}, 150, K::Store, ""},
        AttrCase{"six characters are discarded", "", {kA, k1, k2, k3, k4, k5}, 150, K::Discard, ""},
        AttrCase{"five characters are taken", "", {kA, k1, k2, k3, k4}, 150, K::Store, "A150H1234"},
        AttrCase{"after a letter, letters are ignored", "", {kA, kB, k1, k2}, 150, K::Store, "A150H12",
                 {R::Ignored}},
        AttrCase{"H is refused and empties the entry", "", {k1, kH, Key{9, "9"}}, 150, K::Store, "150H9", {R::RefuseH}},
        AttrCase{"W is refused and empties the entry", "", {kA, kW, k6}, 150, K::Store, "150H6", {R::RefuseW}}));

TEST(WallAttr, TypedQuoteIsNotStored)
{
    // The physical keyboard can put any character in the box; a quote would not read back.
    WallAttrEntry e{QStringLiteral("1\",2"), {}};
    EXPECT_EQ(WallAttr_Commit(e, 150).kind, WallAttrCommit::Nothing);
}

TEST(WallAttr, TypedFullWidthDigitsAreDigits)
{
    // The physical keyboard with the input method on gives full-width digits.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"１２００", "150H1200"}, {"A１２００", "A150H1200"}, {"０", "150H0"}};
    for (const auto& c : cases) {
        WallAttrEntry e{QString::fromUtf8(c.typed), {}};
        const WallAttrCommit r = WallAttr_Commit(e, 150);
        EXPECT_EQ(r.kind, WallAttrCommit::Store) << c.typed;
        EXPECT_EQ(r.text, QString::fromUtf8(c.stored)) << c.typed;
    }
}

TEST(WallAttr, TopLevelNeedsAHeightOnEveryWall)
{
    auto walls = [](std::initializer_list<const char*> names) {
        std::vector<qrt95::WallRec> w;
        for (const char* n : names)
            w.push_back(qrt95::WallRec{0, 150, QString::fromUtf8(n), {}, {}, {}, {}, {}});
        return w;
    };
    EXPECT_EQ(WallsTop_FirstWithoutHeight(walls({"A150H1500", "150H1200"})), 0);
    EXPECT_EQ(WallsTop_FirstWithoutHeight(walls({"150H1200", "A150"})), 2);
    EXPECT_EQ(WallsTop_FirstWithoutHeight(walls({""})), 1);
    EXPECT_EQ(WallsTop_FirstWithoutHeight(walls({"150H0"})), 1);
    // One rule for the height: a small h marks none, as the slit formula reads it.
    EXPECT_EQ(WallsTop_FirstWithoutHeight(walls({"150h900"})), 1);
    // a height too large to hold (a damaged wall file) is none
    EXPECT_EQ(WallsTop_FirstWithoutHeight(walls({"150H1200", "150H1e999"})), 2);
    EXPECT_EQ(WallsTop_FirstWithoutHeight({}), 0);
}

} // namespace
} // namespace plan
