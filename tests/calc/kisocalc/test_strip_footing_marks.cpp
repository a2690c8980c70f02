/*
 * Checks how a floor number and a name are matched against the list of marks, and what the two
 * lookups hand back. One returns the row counted from 1, or 0 when nothing fits; the other writes
 * the wall height of the mark it finds into the caller's string and leaves that string alone when
 * it finds none. The marks are built with heights of 100, 200, 300 and so on, so a height tells
 * which mark was taken.
 */
#include "calc/kisocalc/strip_footing_marks.h"
#include "strip_footing_fixture.h"

using namespace calc;
using namespace striptest;

namespace {

std::vector<CftListRec> List(std::initializer_list<const char*> names)
{
    std::vector<CftListRec> list;
    int n = 0;
    for (const char* name : names) {
        CftListRec m = Mark(QString::fromUtf8(name), {});
        m.item(qrt95::CFTkb) = QString::number(++n * 100);
        list.push_back(m);
    }
    return list;
}

} // namespace

TEST(CftMarkFind, FloorAndNameMustBothMatch)
{
    // Rows 4 and 5 both fit F1 on floor 2; the earlier one wins.
    const std::vector<CftListRec> list = List({"12+F1", "02+F10", "03+F1", "02*F1", "02+F1"});
    struct Case {
        int16_t floor;
        const char* name;
        int16_t row;
    } cases[] = {
        {2, "F1", 4},   // 12+F1, 02+F10 and 03+F1 pass over
        {12, "F1", 1},
        {2, "F10", 2},
        {3, "F1", 3},
        {1, "F1", 0},
        {2, "f1", 0},   // case counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(CftMark_Find(c.floor, QString::fromUtf8(c.name), list), c.row) << c.floor << " " << c.name;
}

TEST(CftMarkFind, NamePartAfterPlusBeforeStarAndTenCharacters)
{
    const std::vector<CftListRec> list = List({"01*G+1", "01*FG12345678901", "01*FG", "01FG"});
    EXPECT_EQ(CftMark_Find(1, "1", list), 1);          // "+" wins over "*"
    EXPECT_EQ(CftMark_Find(1, "G+1", list), 0);
    EXPECT_EQ(CftMark_Find(1, "FG12345678", list), 2);  // only ten characters are compared
    // The mark's name is cut to ten characters but the name searched for is not, so the full name
    // does not find its own mark.
    EXPECT_EQ(CftMark_Find(1, "FG12345678901", list), 0);
    EXPECT_EQ(CftMark_Find(1, "FG", list), 3);          // the mark without separator keeps "FG" too
    EXPECT_EQ(CftMark_NamePart("01FG", "FG"), "FG");
}

TEST(CftMarkFind, OnlyTheFirst128MarksAreScanned)
{
    std::vector<CftListRec> list(128, Mark("01*X", {}));
    list.push_back(Mark("01*FG1", {}));
    EXPECT_EQ(CftMark_Find(1, "FG1", list), 0);
    // Index 127 is the 128th mark, the last one scanned.
    list[127] = Mark("01*FG1", {});
    EXPECT_EQ(CftMark_Find(1, "FG1", list), 128);
}

TEST(KisoBeamEntryFind, RisingWallHeightOfTheFloorsMark)
{
    const std::vector<CftListRec> list = List({"01*FG1", "02*FG1", "02*FG1"});
    QString h = "keep";
    KisoBeam_Entry_Find(2, "FG1", list, h);
    EXPECT_EQ(h, "200");   // floor 2's first mark
    h = "keep";
    KisoBeam_Entry_Find(3, "FG1", list, h);
    EXPECT_EQ(h, "keep");
    KisoBeam_Entry_Find(1, "FG1", {}, h);
    EXPECT_EQ(h, "keep");
    std::vector<CftListRec> empty = List({"01*FG1"});
    // A mark that is found with an empty height still overwrites the string; only a missing mark
    // leaves it as it was.
    empty[0].item(qrt95::CFTkb).clear();
    KisoBeam_Entry_Find(1, "FG1", empty, h);
    EXPECT_EQ(h, "");
}
