// The openings list's commit by item (sizes, counts, diameters), the first count and diameter of a
// mark filling every position, the keyboard's order through the cells a type shows, and the press
// inside the opening.
#include "lists/door/door_list_cells.h"
#include "lists/door/door_list_entry.h"

#include <gtest/gtest.h>

using namespace lists;
using qrt95::DoorMark;

namespace {

// The id of the cell with the item name, 0 for none.
int doorCellId(const QString& item)
{
    const ListCellDef* c = ListCell_ByItem(DoorCells_All(), item);
    return c ? c->id : 0;
}

// The words do not follow the enumerators: Refused reads "stopped" and Invalid reads "refused". A
// "refused" in the table below therefore means Invalid.
const char* kindName(ListCommitKind k)
{
    switch (k) {
    case ListCommitKind::Accepted: return "accepted";
    case ListCommitKind::Refused: return "stopped";
    case ListCommitKind::Invalid: return "refused";
    case ListCommitKind::Reopen: return "reopen";
    case ListCommitKind::NoCell: return "nocell";
    }
    // Reached by a value outside the enumerators; the empty word matches no row, so the test
    // fails.
    return "";
}

} // namespace

// Sizes must be over 100 and may be a sum, kept as typed; counts run from 0 to 10, and 3+4 is cut
// to 3. Diameters fail in two ways: one far out, such as 2 or 101, is Invalid and empties the
// field, while one nearer that is no bar size taken here, such as 20 or 38, is Refused but stays
// in the field. An empty entry takes the item's last value, so 19 comes back as 19; with no last
// value a count becomes 0 and a size is Invalid.
TEST(DoorListEntry, EachItemTakesItsValues)
{
    struct Case {
        const char* item;
        const char* entry;
        const char* last;    // the item's last value
        const char* kind;
        const char* field;   // what the field holds after
    } cases[] = {
        {"最大横幅", "", "", "refused", ""},
        {"最大横幅", "", "900", "accepted", "900"},
        {"最大横幅", "100", "", "refused", ""},
        {"最大横幅", "101", "", "accepted", "101"},
        {"最大横幅", "1,200", "", "refused", ""},
        {"最大横幅", "600+300", "", "accepted", "600+300"},
        {"右縦欠込高", "12.5", "", "refused", ""},
        {"左縦筋本", "0", "", "accepted", "0"},
        {"左縦筋本", "10", "", "accepted", "10"},
        {"左縦筋本", "11", "", "refused", ""},
        {"左縦筋本", "-1", "", "refused", ""},
        {"左縦筋本", "2.5", "", "accepted", "2.5"},
        {"左縦筋本", "3+4", "", "accepted", "3"},
        {"左縦筋本", "", "", "accepted", "0"},
        {"左縦筋本", ".5", "", "accepted", ".5"},
        {"左縦筋径", "13", "", "accepted", "13"},
        {"左縦筋径", "13.0", "", "accepted", "13"},
        {"左縦筋径", "35", "", "accepted", "35"},
        {"左縦筋径", "D13", "", "stopped", "0"},
        {"左縦筋径", "38", "", "stopped", "38"},
        {"左縦筋径", "20", "", "stopped", "20"},
        {"左縦筋径", "3", "", "stopped", "3"},
        {"左縦筋径", "", "", "stopped", "0"},
        {"左縦筋径", "", "19", "accepted", "19"},
        {"左縦筋径", "1", "", "refused", ""},
        {"左縦筋径", "2", "", "refused", ""},
        {"左縦筋径", "101", "", "refused", ""},
        {"左縦筋径", "1316", "", "refused", ""},
        {"左縦筋径", "-13", "", "refused", ""},
        {"開口部", "5", "", "nocell", ""},
    };
    for (const Case& c : cases) {
        DoorMark m;
        DoorLastEntry last;
        const qrt95::DoorItem* it = qrt95::DoorItem_ByName(QString::fromUtf8(c.item));
        if (it != nullptr) {
            last.of(*it) = c.last;
            // A value set beforehand tells an emptied field from an untouched one: the rows that
            // expect "" fail if the commit leaves the x.
            m.*it->field = "x";
        }
        QString entry = QString::fromUtf8(c.entry);
        const ListCommitResult r = DoorCell_Commit(doorCellId(QString::fromUtf8(c.item)), entry, m, last);
        const std::string what = std::string(c.item) + " '" + c.entry + "'";
        EXPECT_STREQ(kindName(r.kind), c.kind) << what;
        if (it == nullptr)
            continue;
        EXPECT_EQ(m.*it->field, QString::fromUtf8(c.field)) << what;
        // The remembered value moves on with an accepted entry and otherwise stays, so a stopped
        // 20 does not become the value the next empty entry takes.
        EXPECT_EQ(last.of(*it), QString::fromUtf8(r.kind == ListCommitKind::Accepted ? c.field : c.last)) << what;
    }
}

TEST(DoorListEntry, TheFirstCountAndDiameterOfAMarkFillEveryPosition)
{
    DoorMark m;
    DoorLastEntry last;
    QString e = "11";
    DoorCell_Commit(doorCellId("右上縦筋本"), e, m, last);   // refused: fills nothing
    // The refused 11 does not use up the first entry: the 3 below still fills all positions.
    EXPECT_TRUE(m.LVhon.isEmpty());
    e = "3";
    DoorCell_Commit(doorCellId("右上縦筋本"), e, m, last);
    for (const qrt95::DoorBar& b : qrt95::kDoorBars)
        EXPECT_EQ(m.*b.count, "3");
    e = "2";
    DoorCell_Commit(doorCellId("左縦筋本"), e, m, last);
    // A second count changes its own position alone; the others keep the 3.
    EXPECT_EQ(m.LVhon, "2");
    EXPECT_EQ(m.BYLD3hon, "3");
    e = "16";
    DoorCell_Commit(doorCellId("ﾀｲﾌﾟ3左下端斜筋径"), e, m, last);
    // Counts and diameters have separate first entries, so 16 reaches every diameter although the
    // counts are already set.
    for (const qrt95::DoorBar& b : qrt95::kDoorBars)
        EXPECT_EQ(m.*b.dia, "16");
}

TEST(DoorListCells, EnterGoesThroughTheCellsTheTypeShows)
{
    DoorMark m;
    m.OpeningType = "3";
    // Gives the label of the first shown cell still empty, or an empty string when DoorCell_Next
    // finds none. The argument is the bar switch: "1" goes on to the bars, "0" stops after the
    // sizes.
    auto next = [&](const char* sw) {
        const ListCellDef* c = DoorCell_Next(m, sw);
        return c ? QString::fromLatin1(c->label) : QString();
    };
    EXPECT_EQ(next("1"), "LblmaxW");
    m.maxW = m.maxH = "2000";
    EXPECT_EQ(next("1"), "LblwR");   // the right notch's width before the left one's
    m.wR = "500";
    EXPECT_EQ(next("1"), "LblwL");
    m.wL = m.hL = m.hR = "500";
    EXPECT_EQ(next("0"), "");   // sizes only
    EXPECT_EQ(next("1"), "LblHUhon");   // type 3 has no left vertical bars
    // The sizes stay filled when the type changes, so the next cell is type 1's first bar.
    m.OpeningType = "1";
    EXPECT_EQ(next("1"), "LblLVhon");
    EXPECT_FALSE(DoorCell_Shown("LblwR", m, "1"));
    EXPECT_FALSE(DoorCell_Shown("LblLVhon", m, "0"));
    EXPECT_TRUE(DoorCell_Shown("LblBYRDkei", m, "1"));
    EXPECT_FALSE(DoorCell_Shown(kDoorTypeLabel, m, "1"));
}

TEST(DoorListCells, PressInsideTheOpeningByItsDefaultSizes)
{
    // The sizes are left empty throughout, so a press is judged against the type's default box.
    // Heights grow upwards: (500, -500) is lower right.
    DoorMark m;
    m.OpeningType = "1";   // 2000 by 1000 about (0, 0)
    EXPECT_TRUE(DoorOpening_Hit(m, 0, 0, 999, 499));
    // The edge itself is outside: half of 2000 is 1000, while 999 above still hits.
    EXPECT_FALSE(DoorOpening_Hit(m, 0, 0, 1000, 0));
    m.OpeningType = "2";   // 2000 by 2000, its lower right quarter cut out
    EXPECT_TRUE(DoorOpening_Hit(m, 0, 0, -500, -500));
    EXPECT_FALSE(DoorOpening_Hit(m, 0, 0, 500, -500));
    EXPECT_TRUE(DoorOpening_Hit(m, 0, 0, 500, 500));
    m.OpeningType = "3";   // 3000 by 2000, both lower thirds cut out
    // A third of 3000 is 1000, so the left notch spans -1500 to -500 and takes in -1200.
    EXPECT_FALSE(DoorOpening_Hit(m, 0, 0, -1200, -500));
    EXPECT_TRUE(DoorOpening_Hit(m, 0, 0, 0, -500));
    m.OpeningType.clear();
    // Without a type there is no opening to press, even at the centre.
    EXPECT_FALSE(DoorOpening_Hit(m, 0, 0, 0, 0));
}

TEST(DoorListCells, TypePickerRegionsExcludeTheirBounds)
{
    const struct {
        double x, y;
        const char* type;
    } cases[] = {{-90, 0, "1"}, {0, 29, "2"}, {119, -29, "3"}, {-60, 0, ""}, {0, 30, ""}, {45, 0, ""}, {-121, 0, ""}};
    // 29 above the middle still hits and 30 does not; 45 lies between the hits for types 2 and 3
    // and picks neither.
    for (const auto& c : cases)
        EXPECT_EQ(DoorTypePick_At(c.x, c.y), QString::fromLatin1(c.type)) << c.x << "," << c.y;
}
