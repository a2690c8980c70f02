/*
 * Checks how a reinforcement type is found from a mark's 12 bar cells. Cells 1 to 6 are the short
 * side and 7 to 12 the long side; each side is classified by itself, and the two results are
 * joined with "/" when they differ. SlbReinfType_Classify returns the result, and
 * SlbReinfType_Apply also stores it in the mark. The type is empty when no rule fits or when a
 * pipe void meets a bent long side, and pipeVoidError marks the second case.
 */
#include "shared/model/slablist/slb_reinf_type.h"

#include <gtest/gtest.h>
#include "support/want_texts.h"

using namespace qrt95;

namespace {

// Six cells of a side as "dia@spacing", in the order t1 t2 t3 b1 b2 b3.
using Side = std::array<const char*, 6>;

void put(SlbListRec& m, int first, const Side& side)
{
    for (int k = 0; k < 6; ++k) {
        const QString c = QString::fromUtf8(side[size_t(k)]);
        // Splits "13@100" into diameter 13 and spacing 100. A lone "@" gives two empty texts,
        // which is how kEmpty makes unfilled cells, as opposed to the zeros of kZero.
        m.kei(first + k) = c.section('@', 0, 0);
        m.kan(first + k) = c.section('@', 1, 1);
    }
}

SlbListRec mark(const Side& shortSide, const Side& longSide, const QString& name = "S1")
{
    SlbListRec m;
    m.SlbName = name;
    put(m, 1, shortSide);
    put(m, 7, longSide);
    return m;
}

// kA and kB differ in t2 alone: "0@0" makes the side an A, "13@200" a B. The same cell separates
// kSa from kSb.
const Side kA{"13@100", "0@0", "10@200", "13@200", "13@100", "10@200"};
const Side kB{"13@100", "13@200", "10@200", "13@200", "13@100", "10@200"};
const Side kC{"10@100", "10@200", "10@200", "13@200", "13@200", "13@200"};
const Side kD{"10@200", "10@200", "10@200", "10@200", "10@200", "10@200"};
const Side kF{"10@200", "10@200", "10@200", "13@200", "13@200", "13@200"};
// Differs from the uniform kD in the diameter of b3 alone, which is enough to turn D into nF.
const Side kNF{"10@200", "10@200", "10@200", "10@200", "10@200", "13@200"};
const Side kSa{"13@100", "0@0", "10@200", "13@200", "13@200", "10@300"};
const Side kSb{"13@100", "13@200", "10@200", "13@200", "13@200", "10@300"};
const Side kVD{"3D10@500", "3D10@500", "3D10@500", "3D10@500", "3D10@500", "3D10@500"};
const Side kVF{"3D10@500", "3D10@500", "3D10@500", "2D13@500", "2D13@500", "2D13@500"};
const Side kVF2{"3D10@500", "3D10@500", "1D10@500", "2D13@500", "2D13@500", "1D10@500"};
const Side kVB{"4D10@500", "3D10@500", "2D10@500", "2D13@500", "2D13@500", "2D10@500"};
const Side kZero{"0@0", "0@0", "0@0", "0@0", "0@0", "0@0"};
const Side kEmpty{"@", "@", "@", "@", "@", "@"};

} // namespace

TEST(SlbReinfType, EveryTypeWithItsText)
{
    // Equal sides give their type once, as in "A形配筋", and unequal ones give short/long, as in
    // "A/D形配筋". Zero and empty cells both end as no reinforcement, and a side with bars in its top
    // layer alone is E whatever their spacing.
    const struct {
        const char* label;
        Side shortSide, longSide;
        const char* name;
        const char* type;
    } cases[] = {
        {"all 0", kZero, kZero, "S1", "配筋なし"},
        {"all empty", kEmpty, kEmpty, "S1", "配筋なし"},
        {"top layer only", {"13@200", "13@200", "13@200", "0@0", "0@0", "0@0"},
         {"10@250", "10@250", "10@250", "0@0", "0@0", "0@0"}, "S1", "E形配筋"},
        {"A", kA, kA, "S1", "A形配筋"},
        {"B", kB, kB, "S1", "B形配筋"},
        {"C", kC, kC, "S1", "C形配筋"},
        {"D", kD, kD, "S1", "D形配筋"},
        {"F", kF, kF, "S1", "F形配筋"},
        {"nF: keys differ in b3", kNF, kNF, "S1", "nF形配筋"},
        {"Sa", kSa, kSa, "S1", "Sa形配筋"},
        {"Sb", kSb, kSb, "S1", "Sb形配筋"},
        {"vD", kVD, kVD, "VS1+0.03@500", "vD形配筋"},
        {"vF: layers differ", kVF, kVF, "VS1+0.03@500", "vF形配筋"},
        {"vF: edge strips alike", kVF2, kVF2, "VS1+0.03@500", "vF形配筋"},
        {"vB", kVB, kVB, "VS1+0.03@500", "vB形配筋"},
        {"sides differ", kA, kD, "S1", "A/D形配筋"},
        {"void and ordinary", kVF, kB, "VS1+0.0294@600T1K10A200", "vF/B形配筋"},
        {"a pair at the ends", {"10+13@100", "13@200", "10@200", "13@200", "13@100", "10@200"}, kD, "S1", "B/D形配筋"},
    };
    for (const auto& c : cases) {
        const SlbTypeResult r = SlbReinfType_Classify(mark(c.shortSide, c.longSide, c.name));
        EXPECT_EQ(r.type, c.type) << c.label;
        EXPECT_FALSE(r.pipeVoidError) << c.label;
        EXPECT_EQ(r.shown(), QStringLiteral("【") + c.type + QStringLiteral("】")) << c.label;
    }
}

TEST(SlbReinfType, MarksThatCannotBeClassified)
{
    // Only the diameter goes; the spacing 100 stays in the cell. A half-filled cell 1 must already
    // prevent a type.
    SlbListRec cell1Empty = mark(kB, kB);
    cell1Empty.kei(1).clear();
    SlbListRec cell5Zero = mark(kB, kB);
    cell5Zero.kei(5) = "0";
    const struct {
        const char* label;
        SlbListRec m;
    } cases[] = {
        {"cell 1 without a diameter", cell1Empty},
        {"cell 5 without bars", cell5Zero},
        {"no rule for the short side", mark({"10@100", "13@300", "16@200", "19@200", "22@100", "10@250"}, kD)},
        {"pairs at the ends and mid-span", mark({"10+13@100", "10+13@200", "10@200", "13@200", "13@100", "10@200"}, kD)},
        {"void cells at different spacings", mark({"3D10@500", "3D10@500", "3D10@500", "3D10@500", "3D10@500", "3D10@450"},
                                                  kVD, "VS1+0.03@500")},
    };
    for (const auto& c : cases) {
        const SlbTypeResult r = SlbReinfType_Classify(c.m);
        EXPECT_EQ(r.type, "") << c.label;
        EXPECT_EQ(r.shown(), "【配筋判定不可!!】") << c.label;
    }
    // cells 2 and 8 are not required
    SlbListRec open = mark(kA, kA);
    // Cells 2 and 8 are t2 of the short and the long side, where kA holds zeros. Leaving them
    // empty must give the same type A.
    open.kei(2).clear();
    open.kan(2).clear();
    open.kei(8).clear();
    open.kan(8).clear();
    EXPECT_EQ(SlbReinfType_Classify(open).type, "A形配筋");
}

TEST(SlbReinfType, PipeVoidsTakeNoBentDistributionBars)
{
    // The same two sides under a "+" name give "vF/B形配筋" in the table above. Here the "-" makes it
    // a pipe void, and the B long side becomes an error.
    SlbListRec pipe = mark(kVF, kB, "VS1-150@500T1K10A200");
    const SlbTypeResult r = SlbReinfType_Apply(pipe);
    EXPECT_TRUE(r.pipeVoidError);
    EXPECT_EQ(r.type, "");
    EXPECT_EQ(pipe.SlbType, "");
    EXPECT_EQ(want::kSlbPipeVoidMessage, "パイプ型ボイドで配力筋をA/B型にできません");
    // a long side of another type is taken
    SlbListRec straight = mark(kVF, kD, "VS1-150@500T1K10A200");
    // An old value is put in first, so the check below shows that Apply replaces it.
    straight.SlbType = "x";
    EXPECT_EQ(SlbReinfType_Apply(straight).type, "vF/D形配筋");
    EXPECT_EQ(straight.SlbType, "vF/D形配筋");
}

TEST(SlbReinfType, RelatedDiameters)
{
    // The relation is containment of one text in the other, not a comparison of sizes. "1013" is
    // the pair 10 and 13 and contains both, "1316" contains "31" across its middle, and "0" is
    // related to "10". "1013" and "1310" hold the same bars in another order and are not related.
    const struct {
        const char *a, *b;
        bool related;
    } cases[] = {
        {"10", "1013", true}, {"1013", "13", true}, {"1316", "31", true}, {"13", "16", false},
        {"13", "13", true},   {"1013", "1310", false}, {"0", "10", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SlbDia_Related(c.a, c.b), c.related) << c.a << " " << c.b;
}

// A spacing or a count in a form no entry writes is read as the calculation counts it: 0.
TEST(SlbReinfType, DamagedSpacingsAndCountsCountAsTheCalculationCountsThem)
{
    EXPECT_EQ(SlbCell_Keys("13", "1e3").spacing, 0.0f);
    EXPECT_EQ(SlbCell_Keys("13", "200").spacing, 200.0f);
    // The count is the part before "D", so "3D10" gives 3, while "1e3" counts as 0 and not as
    // 1000.
    EXPECT_EQ(SlbCell_Keys("1e3D10", "500").cnt1, 0);
    EXPECT_EQ(SlbCell_Keys("3D10", "500").cnt1, 3);
    // a side whose spacings read as the entered 1000 would be a uniform type; as counted it is none
    SlbListRec m = mark(kD, kD);
    for (int n = 1; n <= 12; ++n)
        m.kan(n) = "1e3";
    EXPECT_EQ(SlbReinfType_Classify(m).type, "");
}
