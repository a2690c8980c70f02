// The message of each list reading with every part of it present, written out whole.
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_list_file.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

// Eleven is one more than the ten names a message writes out, so with this list the expected line
// ends in "M10…ほか1符号": ten names and the one left over as a count.
const QStringList kElevenNames{"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10", "M11"};

// Joins its parts with a carriage return, the separator the messages use, and puts none after the
// last part. A part may itself hold a "\r", as the two-line damage cases further down do.
QString lines(std::initializer_list<const char*> parts)
{
    QStringList l;
    for (const char* p : parts)
        l << QString::fromUtf8(p);
    return l.join(QLatin1Char('\r'));
}

} // namespace

// Sets several parts on one reading and compares the whole text, which pins the order of the lines
// as well as their words: the mark count, the cut, a count that differs from the file, the damaged
// marks, the marks left out, and last the closing line.
TEST(ListReadMessages, EveryPartWrittenOut)
{
    // claimed is not set here, so the cut line tells a count of 0 beside the 2 marks read, while
    // the line on the unreadable count takes its 5 from inFile.
    ClmListRead clm;
    clm.countDamaged = clm.cut = true;
    clm.inFile = 5;
    clm.marks.resize(2);
    // Numbers in damaged with no matching entry in damage share a single line, joined by "・", that
    // tells neither names nor fields.
    clm.damaged = {1, 2};
    // The column limit in the message is no fixed number. It agrees with inFile less the marks
    // left out: 5 - 3 = 2 here, and 8 - 3 = 5 in the LeftOut case of readingWith.
    clm.leftOutUnnamed = 3;
    EXPECT_EQ(clm.message("CLMlist03.d8e"),
              lines({"柱リスト CLMlist03.d8e の符号数が読めません。ファイルにある5符号を読みました。",
                     "柱リスト CLMlist03.d8e は途中で切れています（符号数 0、読めた符号 2）。",
                     "柱リスト CLMlist03.d8e の 1・2 番目の符号に読めない値がありました。",
                     "この階の柱リストは2符号までです。後の3符号は読んでいません。", "読めたデータで開きます。"}));

    WallListRead wall;
    // Both flags may stand together, and each has its own line: the cut sets claimed 300 against
    // the 4 marks held, the extra sets the same 300 against the 302 found in the file.
    wall.cut = wall.extra = true;
    wall.claimed = 300;
    wall.inFile = 302;
    wall.marks.resize(4);
    wall.damaged = {3};
    // An entry with a name and fields is told by its name, with the fields joined by "・". Number 3
    // is also in damaged, yet the message tells this mark once only.
    wall.damage = {{3, "03870150.", {"縦筋径", "縦筋間隔"}}};
    wall.leftOutNames = kElevenNames;
    EXPECT_EQ(wall.message(), lines({"壁リスト Walllist.d8e は途中で切れています（符号数 300、読めた符号 4）。",
                                     "壁リスト Walllist.d8e の符号数 300 は、ファイルにある302符号より少なくなっています。",
                                     "壁リスト Walllist.d8e の符号「03870150.」の縦筋径・縦筋間隔が読めませんでした。",
                                     "壁リストは256符号までです。次の11符号は読んでいません：M1、M2、M3、M4、M5、M6、M7、M8、M9、M10…ほか1符号",
                                     "読めたデータで開きます。"}));

    BemListRead bem;
    // The reverse of extra: the file claims 400 marks and holds 12, so the line ends in "多くなっています"
    // where extra has "少なくなっています".
    bem.fewer = true;
    bem.claimed = 400;
    bem.inFile = 12;
    bem.marks.resize(1);
    // Eleven damaged marks pass the ten that are told one by one. The eleventh, G11, is therefore
    // not named but counted in the "ほか1符号" line.
    bem.damaged = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Three shapes of entry come out of this loop: mark 1 has a name but no fields and is told as
    // a wrong order of values, mark 2 has no name and is told by its number, and the rest have
    // both a name and a field.
    for (int i : bem.damaged)
        bem.damage.push_back({i, i == 2 ? QString() : QStringLiteral("G%1").arg(i), i == 1 ? QStringList{} : QStringList{"GL-CL"}});
    bem.leftOutNames = kElevenNames;
    // Beam and column messages are given the file name by the caller, while the other four lists
    // supply their own.
    EXPECT_EQ(bem.message("BEMlist02.d8e"),
              lines({"梁リスト BEMlist02.d8e の符号数 400 は、ファイルにある12符号より多くなっています。",
                     "梁リスト BEMlist02.d8e の符号「G1」は値の並びが正しくないため読めませんでした。",
                     "梁リスト BEMlist02.d8e の 2 番目の符号のGL-CLが読めませんでした。",
                     "梁リスト BEMlist02.d8e の符号「G3」のGL-CLが読めませんでした。",
                     "梁リスト BEMlist02.d8e の符号「G4」のGL-CLが読めませんでした。",
                     "梁リスト BEMlist02.d8e の符号「G5」のGL-CLが読めませんでした。",
                     "梁リスト BEMlist02.d8e の符号「G6」のGL-CLが読めませんでした。",
                     "梁リスト BEMlist02.d8e の符号「G7」のGL-CLが読めませんでした。",
                     "梁リスト BEMlist02.d8e の符号「G8」のGL-CLが読めませんでした。",
                     "梁リスト BEMlist02.d8e の符号「G9」のGL-CLが読めませんでした。",
                     "梁リスト BEMlist02.d8e の符号「G10」のGL-CLが読めませんでした。",
                     "梁リスト BEMlist02.d8e のほか1符号にも読めない値があります。",
                     "この階の梁リストは300符号までです。次の11符号は読んでいません：M1、M2、M3、M4、M5、M6、M7、M8、M9、M10…ほか1符号",
                     "読めたデータで開きます。"}));

    // The same parts as the column reading, but the limit told is the fixed 512 and does not
    // follow inFile, which is 5 here.
    DoorListRead door;
    door.countDamaged = door.cut = true;
    door.inFile = 5;
    door.marks.resize(2);
    door.damaged = {2};
    door.leftOutUnnamed = 3;
    EXPECT_EQ(door.message(), lines({"建具リスト Doorlist.d8e の符号数が読めません。ファイルにある5符号を読みました。",
                                     "建具リスト Doorlist.d8e は途中で切れています（符号数 0、読めた符号 2）。",
                                     "建具リスト Doorlist.d8e の 2 番目の符号に読めない値がありました。",
                                     "建具リストは512符号までです。後の3符号は読んでいません。", "読めたデータで開きます。"}));

    // Stairs are counted in 階段 and not in 符号, in every line of the message, so the wording shared
    // by the other lists does not fit this one.
    KdnListRead kdn;
    kdn.cut = true;
    kdn.claimed = 7;
    kdn.marks.resize(3);
    kdn.damaged = {1, 3};
    kdn.leftOutUnnamed = 2;
    EXPECT_EQ(kdn.message(), lines({"階段リスト KDNlist.d8e は途中で切れています（階段数 7、読めた階段 3）。",
                                    "階段リスト KDNlist.d8e の 1・3 番目の階段に読めない値がありました。",
                                    "階段リストは192階段までです。後の2階段は読んでいません。", "読めたデータで開きます。"}));

    SlbListRead slb;
    slb.countDamaged = true;
    slb.inFile = 202;
    slb.marks.resize(2);
    // The number told comes straight from damaged. It may be higher than the count of marks held,
    // here 4 against 2.
    slb.damaged = {4};
    // With ten names or fewer the line ends after the last name and has no "…ほか" tail.
    slb.leftOutNames = {"S1", "S2"};
    EXPECT_EQ(slb.message(), lines({"床版リスト SLBlist.d8e の符号数が読めません。ファイルにある202符号を読みました。",
                                    "床版リスト SLBlist.d8e の 4 番目の符号に読めない値がありました。",
                                    "床版リストは200符号までです。次の2符号は読んでいません：S1、S2", "読めたデータで開きます。"}));
}

// A default-constructed reading stands for one with nothing to tell. Its message must be quite
// empty, without even the closing line, which belongs only to a reading that has something to
// report.
TEST(ListReadMessages, WholeReadingSaysNothing)
{
    EXPECT_EQ(ClmListRead{}.message("CLMlist01.d8e"), "");
    EXPECT_EQ(WallListRead{}.message(), "");
    EXPECT_EQ(BemListRead{}.message("BEMlist01.d8e"), "");
    EXPECT_EQ(DoorListRead{}.message(), "");
    EXPECT_EQ(KdnListRead{}.message(), "");
    EXPECT_EQ(SlbListRead{}.message(), "");
}

namespace {

enum class Part { CountDamaged, Cut, Extra, Damaged, LeftOut };

// A reading that passed over one part only, as each list's reader reports it.
template <class Read> Read readingWith(Part part)
{
    // Starts from the defaults, so that nothing but the chosen part can add a line. Each case sets
    // its flag or list together with the numbers that its line quotes.
    Read r;
    switch (part) {
    case Part::CountDamaged:
        r.countDamaged = true;
        r.inFile = 3;
        break;
    case Part::Cut:
        r.cut = true;
        r.claimed = 5;
        r.marks.resize(2);
        break;
    // claimed must be below inFile to fit the wording: 2 claimed, 3 in the file.
    case Part::Extra:
        r.extra = true;
        r.claimed = 2;
        r.inFile = 3;
        break;
    case Part::Damaged:
        // Mark 2 has a name and a field, mark 4 has neither. The second is the shape that the full
        // messages above do not have: no name and a wrong order of values, told as "4 番目".
        r.damaged = {2, 4};
        r.damage = {{2, "M2", {"F1"}}, {4, "", {}}};
        break;
    case Part::LeftOut:
        // claimed equals inFile so that the two counts agree. The branch below is chosen at
        // compile time, and the one not taken is not instantiated, so ClmListRead needs no
        // leftOutNames member.
        r.claimed = r.inFile = 8;
        r.marks.resize(2);
        // every list read mark by mark names the marks it leaves out
        if constexpr (!std::is_same_v<Read, ClmListRead>)
            r.leftOutNames = QStringList{"M1", "M2"};
        else
            r.leftOutUnnamed = 3;
        break;
    }
    return r;
}

// One plain result type for all the lists, so that readings of different types can share a table.
struct Told {
    bool whole;
    QString message;
};

// Each instance has the same signature, Told(Part), which lets its address stand in the table of
// cases whatever the type of the reading.
template <class Read> Told tell(Part part)
{
    const Read r = readingWith<Read>(part);
    // Picks the lists whose message takes no argument. The two that need a file name get the one
    // quoted in the expected lines, so a name changed here must be changed there too.
    if constexpr (requires { r.message(); })
        return {r.whole(), r.message()};
    else if constexpr (std::is_same_v<Read, ClmListRead>)
        return {r.whole(), r.message("CLMlist03.d8e")};
    else
        return {r.whole(), r.message("BEMlist02.d8e")};
}

} // namespace

TEST(ListReadMessages, EachPartAloneIsToldAloneAndMakesTheReadingNotWhole)
{
    // Six lists with five parts each give thirty rows. They are written by hand, so a new list or
    // a new Part value is tested only once it has rows of its own. The closing line is left out of
    // them and added in the loop.
    const struct {
        Told (*tell)(Part);
        Part part;
        const char* line;
    } cases[] = {
        {tell<ClmListRead>, Part::CountDamaged, "柱リスト CLMlist03.d8e の符号数が読めません。ファイルにある3符号を読みました。"},
        {tell<ClmListRead>, Part::Cut, "柱リスト CLMlist03.d8e は途中で切れています（符号数 5、読めた符号 2）。"},
        {tell<ClmListRead>, Part::Extra, "柱リスト CLMlist03.d8e の符号数 2 は、ファイルにある3符号より少なくなっています。"},
        {tell<ClmListRead>, Part::Damaged, "柱リスト CLMlist03.d8e の符号「M2」のF1が読めませんでした。\r柱リスト CLMlist03.d8e の 4 番目の符号は値の並びが正しくないため読めませんでした。"},
        {tell<ClmListRead>, Part::LeftOut, "この階の柱リストは5符号までです。後の3符号は読んでいません。"},
        {tell<WallListRead>, Part::CountDamaged, "壁リスト Walllist.d8e の符号数が読めません。ファイルにある3符号を読みました。"},
        {tell<WallListRead>, Part::Cut, "壁リスト Walllist.d8e は途中で切れています（符号数 5、読めた符号 2）。"},
        {tell<WallListRead>, Part::Extra, "壁リスト Walllist.d8e の符号数 2 は、ファイルにある3符号より少なくなっています。"},
        {tell<WallListRead>, Part::Damaged, "壁リスト Walllist.d8e の符号「M2」のF1が読めませんでした。\r壁リスト Walllist.d8e の 4 番目の符号は値の並びが正しくないため読めませんでした。"},
        {tell<WallListRead>, Part::LeftOut, "壁リストは256符号までです。次の2符号は読んでいません：M1、M2"},
        {tell<BemListRead>, Part::CountDamaged, "梁リスト BEMlist02.d8e の符号数が読めません。ファイルにある3符号を読みました。"},
        {tell<BemListRead>, Part::Cut, "梁リスト BEMlist02.d8e は途中で切れています（符号数 5、読めた符号 2）。"},
        {tell<BemListRead>, Part::Extra, "梁リスト BEMlist02.d8e の符号数 2 は、ファイルにある3符号より少なくなっています。"},
        {tell<BemListRead>, Part::Damaged, "梁リスト BEMlist02.d8e の符号「M2」のF1が読めませんでした。\r梁リスト BEMlist02.d8e の 4 番目の符号は値の並びが正しくないため読めませんでした。"},
        {tell<BemListRead>, Part::LeftOut, "この階の梁リストは300符号までです。次の2符号は読んでいません：M1、M2"},
        {tell<DoorListRead>, Part::CountDamaged, "建具リスト Doorlist.d8e の符号数が読めません。ファイルにある3符号を読みました。"},
        {tell<DoorListRead>, Part::Cut, "建具リスト Doorlist.d8e は途中で切れています（符号数 5、読めた符号 2）。"},
        {tell<DoorListRead>, Part::Damaged,
         "建具リスト Doorlist.d8e の符号「M2」のF1が読めませんでした。\r建具リスト Doorlist.d8e の 4 番目の符号は値の並びが正しくないため読めませんでした。"},
        {tell<DoorListRead>, Part::LeftOut, "建具リストは512符号までです。次の2符号は読んでいません：M1、M2"},
        {tell<KdnListRead>, Part::CountDamaged, "階段リスト KDNlist.d8e の階段数が読めません。ファイルにある3階段を読みました。"},
        {tell<KdnListRead>, Part::Cut, "階段リスト KDNlist.d8e は途中で切れています（階段数 5、読めた階段 2）。"},
        {tell<KdnListRead>, Part::Damaged, "階段リスト KDNlist.d8e の階段「M2」のF1が読めませんでした。\r階段リスト KDNlist.d8e の 4 番目の階段は値の並びが正しくないため読めませんでした。"},
        {tell<KdnListRead>, Part::Extra, "階段リスト KDNlist.d8e の階段数 2 は、ファイルにある3階段より少なくなっています。"},
        {tell<DoorListRead>, Part::Extra, "建具リスト Doorlist.d8e の符号数 2 は、ファイルにある3符号より少なくなっています。"},
        {tell<KdnListRead>, Part::LeftOut, "階段リストは192階段までです。次の2階段は読んでいません：M1、M2"},
        {tell<SlbListRead>, Part::CountDamaged, "床版リスト SLBlist.d8e の符号数が読めません。ファイルにある3符号を読みました。"},
        {tell<SlbListRead>, Part::Cut, "床版リスト SLBlist.d8e は途中で切れています（符号数 5、読めた符号 2）。"},
        {tell<SlbListRead>, Part::Extra, "床版リスト SLBlist.d8e の符号数 2 は、ファイルにある3符号より少なくなっています。"},
        {tell<SlbListRead>, Part::Damaged, "床版リスト SLBlist.d8e の符号「M2」のF1が読めませんでした。\r床版リスト SLBlist.d8e の 4 番目の符号は値の並びが正しくないため読めませんでした。"},
        {tell<SlbListRead>, Part::LeftOut, "床版リストは200符号までです。次の2符号は読んでいません：M1、M2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Told told = c.tell(c.part);
        EXPECT_FALSE(told.whole);
        // Comparing the full text shows that the part brings its own line and the closing line and
        // nothing else. The text is also streamed as a std::string to make a failure readable.
        EXPECT_EQ(told.message, lines({c.line, "読めたデータで開きます。"})) << told.message.toStdString();
    }
}
