/*
 * Checks how typed bar diameters and spacings reach the twelve cells of a slab list record, from
 * parsing one text to filling a whole mark. SlbBarCell_Enter takes an entry for a given cell,
 * changes the record in place and returns an outcome. When that is Continuous, SlbBarCell_Continue
 * takes the following entries and keeps its position in a SlbContinuousState until it reports
 * Ended. The slab name decides which forms of entry are allowed, because pipe and cushion voids
 * take bar counts. Captions and item names cover the way back from stored cells to the screen.
 */
#include "shared/model/slablist/slb_bar_entry.h"

#include <gtest/gtest.h>

using namespace qrt95;
using Outcome = SlbBarEntryResult::Outcome;

namespace {

// Three kinds of slab, told apart by their names. The tables refer to them by pointer, which works
// because they live for the whole run.
const SlbEntryVoid kOrdinary = SlbEntryVoid_Of("S1");
// The number after @ is the void pitch, 500 here, which the spacing tests further down expect to
// find in the cells.
const SlbEntryVoid kPipe = SlbEntryVoid_Of("VS1-150@500T1K10A200");
const SlbEntryVoid kCushion = SlbEntryVoid_Of("VS1+0.0294@600");

// A record with 13@200 in every cell and a type already set, the starting point for entries into a
// finished mark.
SlbListRec filled(const QString& name = "S1")
{
    SlbListRec m;
    m.SlbName = name;
    for (int n = 1; n <= kSlbBarCells; ++n) {
        m.kei(n) = "13";
        m.kan(n) = "200";
    }
    // Set by hand so that a refused entry that disturbed the type would show when the record is
    // compared with a new filled().
    m.SlbType = "D形配筋";
    return m;
}

// Flattens the record to one line for comparison, diameter@spacing per cell with a blank between.
// An empty cell shows as a bare "@", a cell without bars as "0@0".
QString cells(const SlbListRec& m)
{
    QStringList t;
    for (int n = 1; n <= kSlbBarCells; ++n)
        t << m.kei(n) + "@" + m.kan(n);
    return t.join(' ');
}

} // namespace

TEST(SlbBarEntry, DiameterEntries)
{
    // A null stored text and an empty one mean different things. Null is a refusal with a message;
    // empty is an accepted entry that clears the diameter, as "0" does.
    const struct {
        const char* entry;
        // The cell matters for pipe voids: a plain "13" is refused in cell 1 but stored in cell 7.
        // In cells that take counts, "3-10" means three D10 bars and is stored as "3D10".
        int cell;
        const SlbEntryVoid* v;
        const char* stored;   // nullptr: refused
    } cases[] = {
        {"13", 5, &kOrdinary, "13"},        {"38", 5, &kOrdinary, "38"},          {"41", 5, &kOrdinary, "41"},
        {"12", 5, &kOrdinary, nullptr},     {"01", 5, &kOrdinary, nullptr},       {"130", 5, &kOrdinary, nullptr},
        {"9", 5, &kOrdinary, nullptr},      {"10.0", 5, &kOrdinary, nullptr},     {"10+13", 5, &kOrdinary, "10+13"},
        {"13+10", 5, &kOrdinary, "13+10"},  {"10+12", 5, &kOrdinary, nullptr},    {"10+1", 5, &kOrdinary, nullptr},
        {"10+130", 5, &kOrdinary, nullptr}, {"9+13", 5, &kOrdinary, ""},          {"0", 5, &kOrdinary, ""},
        {"-13", 5, &kOrdinary, ""},         {"", 5, &kOrdinary, ""},
        // pipe voids, short side: counts of 1 to 9 and a diameter to D35
        {"3-10", 1, &kPipe, "3D10"},        {"10-10", 1, &kPipe, nullptr},        {"13", 1, &kPipe, nullptr},
        {"3-38", 1, &kPipe, nullptr},       {"3.5-10", 1, &kPipe, nullptr},       {"3x-10", 1, &kPipe, nullptr},
        {"x-10", 1, &kPipe, nullptr},       {"abc", 5, &kOrdinary, nullptr},      {"１３", 5, &kOrdinary, nullptr},     {" 13", 5, &kOrdinary, nullptr},
        {"3-10+1-13", 1, &kPipe, "3D10+1D13"}, {"0-10+1-13", 1, &kPipe, nullptr}, {"11-10+1-13", 1, &kPipe, nullptr},
        {"10-10+1-13", 1, &kPipe, nullptr}, {"3-10+1-38", 1, &kPipe, nullptr},
        // pipe voids, long side: also plain diameters
        {"13", 7, &kPipe, "13"},            {"3-10", 7, &kPipe, "3D10"},          {"12", 7, &kPipe, nullptr},
        {"113", 7, &kPipe, nullptr},        {"3-110", 7, &kPipe, nullptr},        {"10+13", 7, &kPipe, "10+13"},
        {"3-10+1-13", 7, &kPipe, "3D10+1D13"}, {"3-10+1-12", 7, &kPipe, nullptr},
        // cushion voids: counts in every cell
        {"3-10", 7, &kCushion, "3D10"},     {"13", 7, &kCushion, nullptr},        {"2-13+1-16", 9, &kCushion, "2D13+1D16"},
    };
    for (const auto& c : cases) {
        const SlbBarText t = SlbKei_Parse(c.entry, c.cell, *c.v);
        EXPECT_EQ(t.refused, c.stored == nullptr) << c.entry << " cell " << c.cell;
        // The text is compared for accepted entries alone, since a null pointer cannot be compared
        // as a string.
        if (c.stored) {
            EXPECT_EQ(t.text, c.stored) << c.entry << " cell " << c.cell;
        } else {
            EXPECT_FALSE(t.message.isEmpty()) << c.entry;
        }
    }
}

TEST(SlbBarEntry, ContinuousDiameterAndSpacingEntries)
{
    // Continuous entry reads some texts differently from SlbKei_Parse: "0" and an empty entry
    // store "0" instead of clearing the cell, and "-13" is refused. The entry "100+13" is not
    // refused but gives an empty text.
    const struct {
        const char* entry;
        const char* stored;
    } kei[] = {
        {"13", "13"}, {"10+13", "10+13"}, {"13+10", "13+10"}, {"0", "0"}, {"", "0"}, {"100+13", ""},
        {"12", nullptr}, {"100", nullptr}, {"9", nullptr}, {"10.0", nullptr}, {"10+12", nullptr},
        {"10+130", nullptr}, {"-13", nullptr}, {"a", nullptr},
    };
    for (const auto& c : kei) {
        const SlbBarText t = SlbKei_ParseContinuous(c.entry, 5, kOrdinary);
        EXPECT_EQ(t.refused, c.stored == nullptr) << c.entry;
        if (c.stored) {
            EXPECT_EQ(t.text, c.stored) << c.entry;
        }
    }
    // Void slabs keep their count form here too, and "0" still means no bar rather than a missing
    // count.
    EXPECT_EQ(SlbKei_ParseContinuous("3-10", 5, kCushion).text, "3D10");
    EXPECT_EQ(SlbKei_ParseContinuous("0", 5, kCushion).text, "0");

    // A spacing is never refused; the function returns a text and has no way to say no. Long input
    // is cut to five characters, a minus sign is dropped, and an empty or overflowing number
    // becomes "0".
    for (auto [entry, stored] : {std::pair{"123456", "12345"}, {"12.5", "12.5"}, {"", "0"}, {"0", "0"}, {"250", "250"},
                                 {"-200", "200"}, {"1E999", "0"}})
        EXPECT_EQ(SlbKan_Parse(entry), stored) << entry;
}

TEST(SlbBarEntry, Captions)
{
    EXPECT_EQ(SlbKeiCaption("", false), "D??");
    EXPECT_EQ(SlbKeiCaption("13", false), "D13");
    EXPECT_EQ(SlbKeiCaption("10+13", false), "10+13");
    EXPECT_EQ(SlbKeiCaption("0", false), "-- ");
    EXPECT_EQ(SlbKeiCaption("3D10", true), "3D10");
    EXPECT_EQ(SlbKeiCaption("13", true), "D13");
    EXPECT_EQ(SlbKeiCaption("3D10+1D13", true), "3D10+1D13");
    EXPECT_EQ(SlbKanCaption(""), "@???");
    EXPECT_EQ(SlbKanCaption("250"), "@250");
    EXPECT_EQ(SlbKanCaption("0"), " --");

    // Turns the stored count form back into the form the user types. With 0 as first argument the
    // text stays as it is, and so does a text without a count before the D, such as "D10".
    EXPECT_EQ(SlbVoidBar_ToEntry(1, "3D10"), "3-10");
    EXPECT_EQ(SlbVoidBar_ToEntry(2, "3D10+1D13"), "3-10+1-13");
    EXPECT_EQ(SlbVoidBar_ToEntry(0, "3D10"), "3D10");
    EXPECT_EQ(SlbVoidBar_ToEntry(1, "D10"), "D10");
    EXPECT_EQ(SlbVoidBar_ToEntry(1, "13"), "13");
    // what the entry stores comes back in its typed form
    for (const char* typed : {"3-10", "9-35", "3-10+1-13"})
        EXPECT_EQ(SlbVoidBar_ToEntry(1, SlbKei_Parse(typed, 1, kPipe).text), typed);
}

TEST(SlbBarEntry, ItemNames)
{
    // 径 stands for a diameter cell and 間 for a spacing cell, followed by a two-digit cell number.
    // The two functions are inverses for cells 1 to 12.
    EXPECT_EQ(SlbItemName_BarCell("径05入力"), (SlbBarCellRef{true, 5}));
    EXPECT_EQ(SlbItemName_BarCell("間12入力"), (SlbBarCellRef{false, 12}));
    EXPECT_EQ(SlbBarCell_ItemName({true, 5}), "径05入力");
    EXPECT_EQ(SlbBarCell_ItemName({false, 1}), "間01入力");
    // Numbers outside 1 to 12, one-digit numbers and a blank in place of a digit give no cell, so
    // other items of the form are not mistaken for bar cells.
    for (const char* other : {"径13入力", "径00入力", "連続入力", "ｽﾗﾌﾞ厚さ入力", "径 5入力", "径5 入力", ""})
        EXPECT_FALSE(SlbItemName_BarCell(other).has_value()) << other;
}

TEST(SlbBarEntry, BlankMark)
{
    {   // the first diameter hands over to continuous entry at 間01
        // An empty record: the same first diameter in a filled one would be a single edit, not the
        // start of a walk through the cells.
        SlbListRec m;
        const SlbBarEntryResult r = SlbBarCell_Enter(m, {true, 1}, "16");
        EXPECT_EQ(r.outcome, Outcome::Continuous);
        EXPECT_EQ(r.next, (SlbBarCellRef{false, 1}));
        EXPECT_EQ(m.kei(1), "16");
        EXPECT_EQ(r.keiShow, "16");
        EXPECT_EQ(r.history, "16");
    }
    {   // "0" in 径01: no bars at all
        SlbListRec m;
        const SlbBarEntryResult r = SlbBarCell_Enter(m, {true, 1}, "0");
        EXPECT_EQ(r.outcome, Outcome::Committed);
        EXPECT_EQ(cells(m), QString("0@0 ").repeated(11) + "0@0");
        ASSERT_TRUE(r.type.has_value());
        EXPECT_EQ(m.SlbType, "配筋なし");
        // Twelve diameters and twelve spacings, so the caller can refresh every cell from this
        // list.
        EXPECT_EQ(r.changed.size(), 24);
    }
    {   // "0" in 径04: no bottom layer, the top left alone, not classified
        SlbListRec m;
        // Cells 4 to 6 and 10 to 12 form the bottom layer, on the short and the long side. One "0"
        // in cell 4 zeroes both groups, and cells 1 to 3 and 7 to 9 keep their empty texts.
        const SlbBarEntryResult r = SlbBarCell_Enter(m, {true, 4}, "0");
        EXPECT_EQ(r.outcome, Outcome::Committed);
        EXPECT_EQ(cells(m), "@ @ @ 0@0 0@0 0@0 @ @ @ 0@0 0@0 0@0");
        EXPECT_FALSE(r.type.has_value());
    }
    {   // a diameter in 径02 sets 間02 to "0" first
        SlbListRec m;
        // The zero spacing marks the cell as not yet spaced, in contrast to the empty text that
        // the other cells still hold.
        EXPECT_EQ(SlbBarCell_Enter(m, {true, 2}, "13").outcome, Outcome::Committed);
        EXPECT_EQ(m.kei(2), "13");
        EXPECT_EQ(m.kan(2), "0");
    }
    {   // 間01, or a 径01 entry that is neither a diameter nor "0", changes nothing
        SlbListRec m;
        EXPECT_EQ(SlbBarCell_Enter(m, {false, 1}, "200").outcome, Outcome::Unchanged);
        EXPECT_EQ(SlbBarCell_Enter(m, {true, 1}, "abc").outcome, Outcome::Unchanged);
        // Comparing whole records also catches a change to a field that cells() does not print.
        EXPECT_EQ(m, SlbListRec{});
        // a refused first diameter leaves the calculator as it was
        const SlbBarEntryResult r = SlbBarCell_Enter(m, {true, 1}, "12");
        // "12" is a number but no valid diameter, so it is refused with the calculator kept open,
        // while "abc" above counts as no entry at all.
        EXPECT_EQ(r.outcome, Outcome::Refused);
        EXPECT_FALSE(r.hideCalculator);
        EXPECT_TRUE(r.history.isEmpty());
        EXPECT_EQ(m, SlbListRec{});
    }
}

TEST(SlbBarEntry, FilledMarkMeaningsOfZero)
{
    // What "0" does depends on the cell. In 径03 it clears the diameter and leaves the spacing,
    // giving "@200". In 径02 and 径08 it writes 0@0 for that cell. In 径10 it empties the bottom
    // layer on both sides, and in 径01 the whole mark. A spacing of 0 touches nothing but its own
    // cell.
    const struct {
        const char* label;
        SlbBarCellRef cell;
        const char* entry;
        const char* after;
        const char* type;   // nullptr: not classified
    } cases[] = {
        {"0 in 径03 empties it", {true, 3}, "0",
         "13@200 13@200 @200 13@200 13@200 13@200 13@200 13@200 13@200 13@200 13@200 13@200", nullptr},
        {"0 in 径08: no top bars mid-span", {true, 8}, "0",
         "13@200 13@200 13@200 13@200 13@200 13@200 13@200 0@0 13@200 13@200 13@200 13@200", "D/Sa形配筋"},
        {"0 in 径02 the same", {true, 2}, "0",
         "13@200 0@0 13@200 13@200 13@200 13@200 13@200 13@200 13@200 13@200 13@200 13@200", "Sa/D形配筋"},
        {"0 in 径10: no bottom layer", {true, 10}, "0",
         "13@200 13@200 13@200 0@0 0@0 0@0 13@200 13@200 13@200 0@0 0@0 0@0", "E形配筋"},
        {"0 in 径01: no bars", {true, 1}, "0", "0@0 0@0 0@0 0@0 0@0 0@0 0@0 0@0 0@0 0@0 0@0 0@0", "配筋なし"},
        {"a diameter", {true, 5}, "10+13",
         "13@200 13@200 13@200 13@200 10+13@200 13@200 13@200 13@200 13@200 13@200 13@200 13@200", ""},
        {"a spacing 0", {false, 6}, "0",
         "13@200 13@200 13@200 13@200 13@200 13@0 13@200 13@200 13@200 13@200 13@200 13@200", ""},
        {"a spacing", {false, 6}, "250",
         "13@200 13@200 13@200 13@200 13@200 13@250 13@200 13@200 13@200 13@200 13@200 13@200", "nF/D形配筋"},
    };
    for (const auto& c : cases) {
        SlbListRec m = filled();
        const SlbBarEntryResult r = SlbBarCell_Enter(m, c.cell, c.entry);
        EXPECT_EQ(r.outcome, Outcome::Committed) << c.label;
        EXPECT_TRUE(r.hideCalculator) << c.label;
        EXPECT_EQ(cells(m), c.after) << c.label;
        // An empty type differs from none: a mixed diameter is classified and gets an empty type,
        // while a cleared 径03 leaves the result without one.
        EXPECT_EQ(r.type.has_value(), c.type != nullptr) << c.label;
        if (c.type) {
            EXPECT_EQ(m.SlbType, c.type) << c.label;
        }
        // The entered cell is always reported, even when others change along with it.
        EXPECT_TRUE(r.changed.contains(c.cell)) << c.label;
    }
    for (const char* wrong : {"12", "x"}) {   // a stray letter does not clear the mark
        // On this filled mark the letter gets a refusal and a message; on the empty record above
        // the similar entry "abc" was just Unchanged.
        SlbListRec m = filled();
        const SlbBarEntryResult r = SlbBarCell_Enter(m, {true, 1}, wrong);
        EXPECT_EQ(r.outcome, Outcome::Refused) << wrong;
        EXPECT_FALSE(r.message.isEmpty()) << wrong;
        EXPECT_EQ(m, filled()) << wrong;
    }
}

TEST(SlbBarEntry, TwoPartVoidEntryFillsTheVoidPitch)
{
    SlbListRec m;
    // The pitch in this name is 600, the number after @.
    m.SlbName = "VS1+0.0294@600T1K10A200";
    // One real spacing, one "0" and otherwise empty ones, to show which of them the pitch may
    // replace.
    m.kei(5) = "3D10";
    m.kan(5) = "450";
    m.kan(7) = "0";
    const SlbBarEntryResult r = SlbBarCell_Enter(m, {true, 1}, "3-10+1-13");
    EXPECT_EQ(r.outcome, Outcome::Committed);
    EXPECT_EQ(m.kei(1), "3D10+1D13");
    // The cell stores the D form while the entry field shows the dash form, so the two texts are
    // expected to differ.
    EXPECT_EQ(r.keiShow, "3-10+1-13");
    EXPECT_TRUE(r.sheetRedraw);
    // Empty spacings and the "0" in cell 7 become 600; the 450 in cell 5 was entered and has to
    // survive.
    for (int n = 1; n <= kSlbBarCells; ++n)
        EXPECT_EQ(m.kan(n), n == 5 ? "450" : "600") << n;
}

// Continuous entry walks the cells; "0" skips what it empties.
TEST(SlbBarEntry, ContinuousEntry)
{
    // Entries alternate between spacing and diameter, beginning with 間01. A full walk takes 23:
    // twelve spacings and eleven diameters, as the first one came from SlbBarCell_Enter. In the
    // second case "0" in 径04 also clears cells 10 to 12, so the walk goes from there to 07 and
    // ends after 09, with 11 entries.
    const struct {
        const char* label;
        QStringList entries;   // after 16 in 径01
        const char* after;
        const char* type;
    } cases[] = {
        {"every cell", {"200", "16", "200", "16", "200", "16", "200", "16", "200", "16", "200", "13", "100",
                        "13", "200", "10", "200", "13", "200", "13", "100", "10", "200"},
         "16@200 16@200 16@200 16@200 16@200 16@200 13@100 13@200 10@200 13@200 13@100 10@200", "D/B形配筋"},
        {"0 in 径02 and 径04", {"200", "0", "16", "200", "0", "13", "200", "13", "200", "13", "200"},
         "16@200 0@0 16@200 0@0 0@0 0@0 13@200 13@200 13@200 0@0 0@0 0@0", ""},
        {"a misplaced + acts as 0 in 径08", {"200", "16", "200", "16", "200", "16", "200", "16", "200", "16", "200",
                                             "13", "200", "100+13", "13", "200", "13", "200", "13", "200", "13", "200"},
         "16@200 16@200 16@200 16@200 16@200 16@200 13@200 @0 13@200 13@200 13@200 13@200", "D/Sa形配筋"},
    };
    for (const auto& c : cases) {
        SlbListRec m;
        ASSERT_EQ(SlbBarCell_Enter(m, {true, 1}, "16").outcome, Outcome::Continuous);
        // Cell 1, spacing: the place that Enter returned as next. The state lists the cell first
        // and the diameter flag second, the reverse of SlbBarCellRef, so the braces of the two
        // cannot be exchanged.
        SlbContinuousState state{1, false};
        SlbBarEntryResult r;
        for (const QString& e : c.entries) {
            // Fails if the walk ends while entries are left, which would mean that it skipped more
            // cells than the case expects.
            ASSERT_EQ(r.outcome == Outcome::Ended, false) << c.label << " ended early at " << e.toStdString();
            r = SlbBarCell_Continue(m, state, e);
            ASSERT_NE(r.outcome, Outcome::Refused) << c.label << " " << e.toStdString();
            if (r.outcome == Outcome::Continuous) {
                // The returned cell and the updated state have to agree, because the caller shows
                // one and passes the other back.
                EXPECT_EQ(r.next, (SlbBarCellRef{state.kei, state.cell})) << c.label;
            }
        }
        EXPECT_EQ(r.outcome, Outcome::Ended) << c.label;
        // Cell 0 is the idle state, so a finished walk cannot be continued by accident.
        EXPECT_EQ(state.cell, 0) << c.label;
        EXPECT_EQ(cells(m), c.after) << c.label;
        EXPECT_EQ(m.SlbType, c.type) << c.label;
    }
}

TEST(SlbBarEntry, ContinuousEntryRefusalsAndSpacings)
{
    SlbListRec m;
    m.kei(1) = "16";
    SlbContinuousState state{2, true};
    // Kept to show that a refusal writes nothing.
    const SlbListRec before = m;
    SlbBarEntryResult r = SlbBarCell_Continue(m, state, "12");
    EXPECT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(m, before);
    // The position stays as well, so the next entry is for the same diameter.
    EXPECT_EQ(state.cell, 2);
    // an empty spacing stores "0" and leaves the calculator shown, the target moving on
    state = {2, false};
    // The same cell 2, now asking for its spacing. Afterwards the target is the diameter of cell
    // 3.
    r = SlbBarCell_Continue(m, state, "");
    EXPECT_EQ(m.kan(2), "0");
    EXPECT_FALSE(r.hideCalculator);
    EXPECT_EQ(r.next, (SlbBarCellRef{true, 3}));
    // no step for 径01 or an idle state
    for (SlbContinuousState idle : {SlbContinuousState{1, true}, SlbContinuousState{0, false}}) {
        // 径01 has no step here because SlbBarCell_Enter takes the first diameter and starts the
        // walk; cell 0 means that no walk is under way.
        const SlbListRec kept = m;
        EXPECT_EQ(SlbBarCell_Continue(m, idle, "13").outcome, Outcome::Unchanged);
        EXPECT_EQ(m, kept);
    }
}

TEST(SlbBarEntry, VoidSpacingsTakeThePitch)
{
    SlbListRec pipe;
    // The pitch to be filled in is the 500 after @; the 200 at the end of the name must not be
    // picked up.
    pipe.SlbName = "VS1-150@500T1K10A200";
    pipe.kan(1) = "200";
    pipe.kan(2) = "0";
    // Eleven cells change: 2 to 12. Cell 1 already has a spacing, and the "0" in cell 2 counts as
    // not filled.
    EXPECT_EQ(SlbVoidSpacings_Fill(pipe).size(), 11);
    EXPECT_EQ(pipe.kan(1), "200");
    EXPECT_EQ(pipe.kan(2), "500");
    EXPECT_EQ(pipe.kan(12), "500");
    SlbListRec plain;
    plain.SlbName = "S1";
    // A name without a void has no pitch, so nothing is reported as changed and the empty spacings
    // stay empty.
    EXPECT_TRUE(SlbVoidSpacings_Fill(plain).isEmpty());
    EXPECT_EQ(plain.kan(2), "");
}

// A stored cell value in a form no entry writes, which the slab calculation counts as 0, is shown
// as no bar.
TEST(SlbBarEntry, CaptionsOfAValueCountedAsZero)
{
    // An exponent, a hexadecimal form and an eight-digit number. The captions have to match those
    // of a stored "0", so that the screen does not show a bar which the calculation leaves out.
    for (const char* stored : {"1e3", "&H10", "12345678"}) {
        EXPECT_EQ(SlbKeiCaption(stored, false), "-- ") << stored;
        EXPECT_EQ(SlbKanCaption(stored), " --") << stored;
    }
}
