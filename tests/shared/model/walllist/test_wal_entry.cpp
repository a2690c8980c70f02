/*
 * Checks how a text entered in a wall cell is taken into the wall's record, and how bar diameter
 * codes and number texts are read. A table drives the commits: a row sets the cell's value and
 * last value, commits its entry, and compares the outcome and both values afterwards. The rows
 * don't depend on each other, as the record and the last values are built anew for each.
 */
#include "shared/model/walllist/wal_entry.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

// The cell of an item name.
WallCell wallCellOf(const QString& item)
{
    const std::pair<const QString&, WallCell> cells[] = {
        {kWallItemVKei, WallCell::VKei},     {kWallItemVKan, WallCell::VKan},     {kWallItemHKei, WallCell::HKei},
        {kWallItemHKan, WallCell::HKan},     {kWallItemTanHon, WallCell::TanHon}, {kWallItemTanKei, WallCell::TanKei},
        {kWallItemLayout, WallCell::Layout},
    };
    for (const auto& [name, cell] : cells)
        if (name == item)
            return cell;
    return WallCell::None;
}

} // namespace

// An entry that is not taken ends in different ways: Rejected and Closed leave the cell as it was,
// Emptied clears it. Spacings are stored between 50 and 500 with both ends excluded, so 51 and 499
// stay while 50 and 500 empty the cell. An empty entry is judged by the last value: 200 is stored
// again, 1013 is rejected.
TEST(WallEntry, CommitsByItem)
{
    using C = WallCommit;
    const struct {
        const QString& item;
        const char* entry;
        const char* before;   // the cell's value
        const char* last;     // the cell's last value
        C outcome;
        const char* after;
    } cases[] = {
        {kWallItemVKei, "25", "", "", C::Stored, "25"},
        {kWallItemVKei, "11", "13", "", C::Rejected, "13"},
        {kWallItemVKei, "1", "", "", C::Rejected, ""},        // a code is two characters
        {kWallItemVKei, "10+13", "", "", C::Stored, "1013"},
        {kWallItemVKei, "10+14", "13", "", C::Rejected, "13"},
        {kWallItemVKei, "", "", "1013", C::Rejected, ""},     // the mixed last value has no "+"
        {kWallItemVKei, "", "16", "", C::Closed, "16"},       // nothing to take: closed as it was
        {kWallItemHKei, "-13", "16", "", C::Closed, "16"},
        {kWallItemHKei, "13.", "", "", C::Rejected, ""},
        {kWallItemVKan, "50", "200", "", C::Emptied, ""},
        {kWallItemVKan, "500", "", "", C::Emptied, ""},
        {kWallItemVKan, "51", "", "", C::Stored, "51"},
        {kWallItemHKan, "499", "", "", C::Stored, "499"},
        {kWallItemHKan, "-200", "", "", C::Stored, "200"},
        {kWallItemHKan, "", "", "200", C::Stored, "200"},
        {kWallItemHKan, "0.5e3", "", "", C::Emptied, ""},
        {kWallItemHKan, "150.25", "", "", C::Stored, "150.2"},
        {kWallItemTanHon, "10", "2", "", C::Emptied, ""},
        {kWallItemTanHon, "9", "", "", C::Stored, "9"},
        {kWallItemTanKei, "13", "", "", C::Stored, "13"},
        {kWallItemTanKei, "14", "10", "", C::Rejected, "10"},
        {kWallItemTanKei, "1", "10", "", C::Emptied, ""},     // in the code list, but not two characters
        {kWallItemTanKei, "1013", "10", "", C::Emptied, ""},
        {kWallItemTanKei, "3", "10", "", C::Rejected, "10"},  // no code starts there
        {kWallItemLayout, "1", "", "", C::NoItem, ""},
    };
    for (const auto& c : cases) {
        WallListRecord m;
        WallLastValues last;
        // This choice and the one for lastValue must name the same field for an item. The layout
        // row falls through to TanKei, which has to stay empty.
        QString* value = c.item == kWallItemVKei ? &m.VKei : c.item == kWallItemHKei ? &m.HKei
                       : c.item == kWallItemVKan ? &m.VKan : c.item == kWallItemHKan ? &m.HKan
                       : c.item == kWallItemTanHon ? &m.TanHon : &m.TanKei;
        QString* lastValue = c.item == kWallItemVKei ? &last.VKei : c.item == kWallItemHKei ? &last.HKei
                           : c.item == kWallItemVKan ? &last.VKan : c.item == kWallItemHKan ? &last.HKan
                           : c.item == kWallItemTanHon ? &last.TanHon : &last.TanKei;
        *value = c.before;
        *lastValue = c.last;
        QString entry = c.entry;
        const std::string label = c.item.toStdString() + " " + c.entry;
        EXPECT_EQ(WallCell_Commit(wallCellOf(c.item), entry, m, last), c.outcome) << label;
        EXPECT_EQ(*value, c.after) << label;
        // Only a stored entry becomes the new last value: 10+13 leaves 1013 in both places.
        if (c.outcome == C::Stored)
            EXPECT_EQ(*lastValue, c.after) << label;
        else
            EXPECT_EQ(*lastValue, c.last) << label;
    }
}

TEST(WallEntry, CodesAndNumbers)
{
    for (const char* code : {"10", "13", "16", "19", "22", "25", "29", "32", "35"})
        EXPECT_TRUE(WallDiameter_IsCode(code)) << code;
    // 01, 31 and 101 all turn up where the codes stand side by side (101316), so a plain search in
    // such a text would wrongly accept them.
    for (const char* t : {"1", "01", "31", "0", "", "101", "35 ", "62"})
        EXPECT_FALSE(WallDiameter_IsCode(t)) << t;
    EXPECT_EQ(WallNumber_Text("0.5", 5), ".5");
    EXPECT_EQ(WallNumber_Text("-200", 5), "200");
    EXPECT_EQ(WallNumber_Text("abc", 5), "0");
    // The text is cut at five characters, the point included, and not rounded, which would give
    // 123.5.
    EXPECT_EQ(WallNumber_Text("123.456", 5), "123.4");
}
