// Spiral and ウルボン bars told by the words in a rebar line's name.
#include "shared/model/sheets/rebar_class.h"

#include <gtest/gtest.h>

using namespace qrt95;

// Checks the kind and the two yes/no questions separately, because they can differ: "SPR URB"
// answers yes to both questions although its kind is Spiral.
TEST(RebarClass, WordsInTheName)
{
    struct Case {
        const char* name;
        RebarClass kind;
        bool spiral;
        bool urubon;
    };
    // The words count anywhere in the name, as "a spr b" shows, and katakana counts in half and
    // full width. Latin words match in listed letter cases, not in every mix: "URB" and "urb" are
    // found, "Urb" is not.
    const Case cases[] = {
        {"HOOP D13 ｽﾊﾟｲﾗﾙ", RebarClass::Spiral, true, false},
        {"スパイラル筋", RebarClass::Spiral, true, false},
        {"SPR-1", RebarClass::Spiral, true, false},
        {"a spr b", RebarClass::Spiral, true, false},
        {"Spiral hoop", RebarClass::Spiral, true, false},
        {"SPIRAL", RebarClass::Spiral, true, false},
        {"spiral", RebarClass::Spiral, true, false},
        {"SPRL", RebarClass::Spiral, true, false},
        {"Spr", RebarClass::Spiral, true, false},
        {"sPR", RebarClass::Normal, false, false},   // other letter cases do not count
        {"ｳﾙﾎﾞﾝ D13", RebarClass::Urubon, false, true},
        {"ウルボン", RebarClass::Urubon, false, true},
        {"URB", RebarClass::Urubon, false, true},
        {"urb", RebarClass::Urubon, false, true},
        {"UruBon", RebarClass::Urubon, false, true},
        {"urubon", RebarClass::Urubon, false, true},
        {"URUBON", RebarClass::Urubon, false, true},
        {"Urb", RebarClass::Normal, false, false},
        {"SPR URB", RebarClass::Spiral, true, true},   // both: spiral wins the kind
        {"主筋 4-D22", RebarClass::Normal, false, false},
        {"", RebarClass::Normal, false, false},
    };
    for (const Case& c : cases) {
        // Decoded once, so the three functions judge the same text. An empty name is Normal and
        // answers no twice.
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(RebarClass_Of(name), c.kind) << c.name;
        EXPECT_EQ(RebarClass_IsSpiral(name), c.spiral) << c.name;
        EXPECT_EQ(RebarClass_IsUrubon(name), c.urubon) << c.name;
    }
}
