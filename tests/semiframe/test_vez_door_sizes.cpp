// The dimension boxes of a new opening: what a box keeps, and Enter in a box.
#include "semiframe/model/vez_door_sizes.h"

#include <gtest/gtest.h>

#include <vector>

namespace vez_door_sizes_test {

using namespace qrt95;

TEST(VezDoorSizes, BoxesKeepNumbersAndNeverTheirLetter)
{
    struct Case {
        char letter;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {'B', "1.5m", "1.5"}, {'F', "1.5m", "1.5m"}, {'A', "A", ""},   {'C', "C0.5C", "0.5"},
        {'A', "0.9", "0.9"},  {'D', ".9", ".9"},     {'E', "2x", "2"}, {'B', "", ""},
        // Full-width digits and points, as the input method types them, count as narrow ones.
        {'A', "０．９", "0.9"}, {'B', "１．５ｍ", "1.5"}, {'F', "１．５ｍ", "1.5ｍ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VezDoor_BoxText(QLatin1Char(c.letter), QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept))
            << c.letter << " " << c.typed;
}

// Enter in the boxes, one opening typed box by box: each row an Enter and what it gives. An
// opening taller than its wall (`high`, 0 not known) is refused as one wider than it, the box
// that makes it too tall emptied and not kept; the wall's height itself fits.
TEST(VezDoorSizes, EnterStoresTestsAndMovesOn)
{
    struct Enter {
        char letter;
        const char* text;
        VezSizeStep step;
        char next = 0;
    };
    struct Case {
        const char* what;
        const char* shape;
        double wall;
        std::vector<Enter> enters;
        double high = 0;
    };
    using S = VezSizeStep;
    const std::vector<Case> cases = {
        {"rectangle", "1", 3, {{'A', "0.9", S::Next, 'B'}, {'B', "2.1", S::Complete}}},
        {"99 taken, 99.5 warned", "1", 200, {{'A', "99.5", S::UnitWarning}, {'A', "99", S::Next, 'B'}}},
        {"900 warned, 0 ignored", "1", 3, {{'B', "900", S::UnitWarning}, {'B', "0", S::Ignored}, {'B', "", S::Ignored}}},
        {"circle on a 2 m wall", "5", 2, {{'A', "1.25", S::TooWide}, {'A', "1", S::Complete}}},
        {"wider than the wall", "1", 1.5, {{'A', "1.8", S::TooWide}}},
        {"L shape", "2", 3,
         {{'A', "1.5", S::Next, 'B'}, {'B', "2", S::Next, 'C'}, {'C', "2", S::Refused}, {'C', "0.5", S::Next, 'D'},
          {'D', "1.5", S::Refused}, {'D', "0.5", S::Complete}}},
        {"T shape", "3", 3, {{'A', "1.5", S::Next, 'B'}, {'D', "0.5", S::Next, 'B'}, {'E', "1", S::Refused},
                            {'E', "0.75", S::Next, 'B'}}},
        {"gate", "4", 3, {{'A', "1.5", S::Next, 'B'}, {'D', "1", S::Next, 'B'}, {'C', "0.5", S::Refused},
                         {'D', "0.75", S::Next, 'B'}, {'C', "0.5", S::Next, 'B'}}},
        {"trapezoid in the order B, C, A", "6", 3,
         {{'B', "1", S::Next, 'A'}, {'C', "1.2", S::Next, 'A'}, {'A', "1.5", S::Complete}}},
        {"a refused notch is not kept", "2", 3,
         {{'A', "1.5", S::Next, 'B'}, {'D', "2", S::Refused}, {'B', "2", S::Next, 'C'}, {'C', "0.5", S::Next, 'D'},
          {'D', "0.5", S::Complete}}},
        {"a refused width is not kept", "8", 1,
         {{'A', "0.6", S::TooWide}, {'B', "1.2", S::Next, 'A'}, {'A', "0.5", S::Complete}}},
        {"a negative F", "3", 3,
         {{'A', "1.5", S::Next, 'B'}, {'B', "2", S::Next, 'C'}, {'C', "0.5", S::Next, 'D'}, {'D', "0.5", S::Next, 'E'},
          {'F', "-1", S::Next, 'E'}, {'E', "0.5", S::Stays}}},
        {"round head on a wall 2.40 m high", "8", 5.4,
         {{'A', "2.5", S::TooHigh}, {'A', "1", S::Next, 'B'}, {'B', "2", S::TooHigh}, {'B', "1.41", S::TooHigh},
          {'B', "1.4", S::Complete}},
         2.4},
        {"round head as high as its wall", "8", 5.4, {{'A', "0.6", S::Next, 'B'}, {'B', "1.45", S::Complete}}, 2.05},
        {"round head, the radius last", "8", 5.4, {{'B', "2", S::Next, 'A'}, {'A', "0.5", S::TooHigh}, {'A', "0.4", S::Complete}},
         2.4},
        {"rectangle 2.41 high", "1", 5.4, {{'B', "2.41", S::TooHigh}, {'B', "2.4", S::Next, 'A'}, {'A', "5.4", S::Complete}},
         2.4},
        {"circle: twice A high", "5", 5.4, {{'A', "1.25", S::TooHigh}, {'A', "1.2", S::Complete}}, 2.4},
        {"trapezoid: C high", "6", 5.4, {{'C', "3", S::TooHigh}, {'A', "3", S::Next, 'B'}, {'B', "3", S::Next, 'C'}}, 2.4},
        {"L shape: B high, not its notch", "2", 5.4,
         {{'B', "2.5", S::TooHigh}, {'B', "2.4", S::Next, 'A'}, {'C', "2", S::Next, 'A'}}, 2.4},
        {"height not known", "1", 5.4, {{'B', "5", S::Next, 'A'}, {'A', "1", S::Complete}}},
    };
    for (const Case& c : cases) {
        VezDoorRec d;
        d.jDtp = c.shape;
        int n = 0;
        for (const Enter& e : c.enters) {
            const VezSizeEnter r =
                VezDoor_SizeEnter(d, QLatin1Char(e.letter), QString::fromUtf8(e.text), c.wall, c.high);
            EXPECT_EQ(r.step, e.step) << c.what << " enter " << n;
            if (e.next) {
                EXPECT_EQ(r.next, QLatin1Char(e.next)) << c.what << " enter " << n;
            }
            if (e.step == S::TooHigh) {
                const QString& kept = e.letter == 'A' ? d.SnpA : e.letter == 'B' ? d.SnpB : d.SnpC;
                EXPECT_TRUE(kept.isEmpty()) << c.what << " enter " << n;
            }
            ++n;
        }
    }
    // The texts stored are the typed ones.
    VezDoorRec d;
    d.jDtp = "1";
    VezDoor_SizeEnter(d, 'A', "0.90", 3);
    VezDoor_SizeEnter(d, 'B', ".9", 3);
    EXPECT_EQ(d.SnpA, "0.90");
    EXPECT_EQ(d.SnpB, ".9");
    // A warned value is not stored; one too wide for the wall is not kept, nor the width before it.
    VezDoor_SizeEnter(d, 'B', "900", 3);
    EXPECT_EQ(d.SnpB, ".9");
    VezDoor_SizeEnter(d, 'A', "4", 3);
    EXPECT_EQ(d.SnpA, "");
}

} // namespace vez_door_sizes_test
