// Accepted bar diameters and pairs, slab bar specs, the diameter range of four specs.
#include "shared/model/rebar/bar_specs.h"

#include <gtest/gtest.h>

using namespace qrt95;

TEST(BarSpecs, SingleDiametersAndPairs)
{
    // A diameter is bare digits, with neither a D nor a blank in front. A pair has the smaller one
    // first, and the gap does not decide: 16+32 is accepted with 16 between, 10+25 refused with
    // 15. 35 stands alone but not in a pair.
    const struct {
        const char* text;
        int dia;
        int pair;
    } cases[] = {
        {"13", 1, 1},    {"35", 1, 1},    {"D13", 0, 0},   {"38", 0, 0},   {"41", 0, 0},    {"", 0, 0},
        {"10+13", 0, 1}, {"16+32", 0, 1}, {"29+32", 0, 1}, {"13+10", 0, 0}, {"10+25", 0, 0}, {"29+35", 0, 0},
        {"13+13", 0, 0}, {" 13", 0, 0},   {"10+13+16", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsRebarDia(c.text), c.dia) << c.text;
        EXPECT_EQ(IsRebarDiaPair(c.text), c.pair) << c.text;
    }
}

TEST(BarSpecs, SlabSpecSplitting)
{
    // A number before the D goes to the front outputs, so 2D10+12D13 gives 10 and 13 with 2 and
    // 12. A spec without a diameter gives 0 for the first and an empty second.
    const struct {
        const char* spec;
        const char* first;
        const char* second;
        const char* firstFront;
        const char* secondFront;
    } cases[] = {
        {"D10+D13", "10", "13", "", ""},
        {"D13", "13", "", "", ""},
        {"10+13", "10", "13", "", ""},
        {"2D10+12D13", "10", "13", "2", "12"},
        {"D10+13", "10", "13", "", ""},
        {"13", "13", "", "", ""},
        {"abc", "0", "", "", ""},
        {"", "0", "", "", ""},
    };
    for (const auto& c : cases) {
        // The x in all four shows that each is written, even for an empty spec.
        QString a = "x", b = "x", fa = "x", fb = "x";
        SlabList_BarSpec_Split(c.spec, a, b, fa, fb);
        EXPECT_EQ(a, c.first) << c.spec;
        EXPECT_EQ(b, c.second) << c.spec;
        EXPECT_EQ(fa, c.firstFront) << c.spec;
        EXPECT_EQ(fb, c.secondFront) << c.spec;
    }
}

TEST(BarSpecs, DiameterRangeOfFourSpecs)
{
    // With no diameter found the results are -1000 and 1000, so largest below smallest means an
    // empty range. Both halves of a pair count, and full-width digits are read like plain ones.
    const struct {
        const char* s1;
        const char* s2;
        const char* s3;
        const char* s4;
        int largest;
        int smallest;
    } cases[] = {
        {"10+13", "16", "", "", 16, 10},
        {"", "", "", "", -1000, 1000},
        {"13", "13", "13", "13", 13, 13},
        {"22", "10+16", "19+25", "", 25, 10},
        {"D13", "x", "", "", -1000, 1000},
        // a spec of no whole diameters adds none, never its leading number or a damaged half's
        {"13+1e999", "1E+308", "4+99999", "100", -1000, 1000},
        {"9+13", "１６", "", "", 16, 9},
    };
    for (const auto& c : cases) {
        int16_t largest = 0, smallest = 0;
        BarSpecs_DiaRange(c.s1, c.s2, c.s3, c.s4, largest, smallest);
        EXPECT_EQ(largest, c.largest) << c.s1 << " " << c.s2;
        EXPECT_EQ(smallest, c.smallest) << c.s1 << " " << c.s2;
    }
}
