// Gathering the column marks of a floor from its column files.
#include "column/clm_list_fixture.h"

#include "lists/column/clm_list_file.h"
#include "lists/column/clm_list_gather.h"
#include "shared/model/state/plan_view_state.h"

using namespace lists;
using namespace clmlisttest;

namespace {

class ClmGatherTest : public ClmListTest {
protected:
    // Gathering works on what the model already holds, so the plan and the saved list have to be
    // read into it first.
    ClmListModel gather(int floor)
    {
        ClmListModel m;
        m.plan = ClmPlan_Read(floor, &tooLarge);
        m.saved = ClmList_Load(floor, "1.5");
        ClmMarks_Gather(m);
        return m;
    }
    QStringList names(const ClmListModel& m)
    {
        QStringList out;
        for (const ClmListMark& k : m.marks.marks)
            out << QStringLiteral("%1/%2/%3").arg(k.ClmName).arg(k.EnFlag).arg(k.KasyoSu);
        return out;
    }
    QStringList tooLarge;
};

} // namespace

TEST(ClmGatherKeys, WallPositionCodeAndSortKeys)
{
    // Each coordinate loses its sign and is cut to whole hundreds before the two are added: 123 +
    // 67 = 190, where cutting the sum 19134 would give 191. In the same way -5750 and 99 give 57 +
    // 0.
    EXPECT_EQ(ClmWall_PositionCode(12345, 6789), "190");
    EXPECT_EQ(ClmWall_PositionCode(-5750, 99), "57");
    // 9999 + 9999 = 19998 has five digits, of which the first four are kept.
    EXPECT_EQ(ClmWall_PositionCode(999999, 999999), "1999");
    // The first digit sorts the kinds: 1 for C, c and P, 2 for wall columns, 3 for X. Of the
    // mark's number the last three digits count, so C1234 gives 0234. A wall column's position
    // code follows; the blank in one key is there for the reader and is removed before comparing.
    const char* keys[][2] = {{"C1", "10001"},      {"C12", "10012"},       {"P3", "10003"},
                             {"c1", "10001"},      {"C1234", "10234"},     {"WC3+190", "20003 0190"},
                             {"wC1+5", "20001005"}, {"wC1+12", "200010012"}, {"X7", "30007"}};
    for (const auto& k : keys)
        EXPECT_EQ(ClmTogo_Key(k[0]), QString(k[1]).remove(' ')) << k[0];
}

TEST_F(ClmGatherTest, MarksByNameAndRoundFlagInKeyOrderWithTheirPlaces)
{
    // rect takes the centre and the sizes: wallA covers x 4000 to 6000, and wallB stands on its
    // left end from y 100 to 1100. The first wC1 has the L-shaped outline of both.
    const auto wallA = rect(5000, 0, 2000, 200);
    const auto wallB = rect(4100, 600, 200, 1000);
    // The fields are name, round flag, x, y, the wall parts counted from 1, and the outline. Both
    // wC1 get the code 50, as 5049 and 51 are cut to 50 and 0, so they form one mark with two
    // places.
    writeColumnFiles(2, {wallA, wallB},
                     {
                         {"C2", 0, 0, 0, {}, rect(0, 0, 600, 600)},
                         {"wC1", 0, 5000, 0, {1, 2}, polygon({{4000, -100}, {6000, -100}, {6000, 100}, {4200, 100}, {4200, 1100}, {4000, 1100}})},
                         {"C1", 0, 10000, 0, {}, rect(10000, 0, 500, 800)},
                         {"C2", 0, 0, 7000, {}, rect(0, 7000, 900, 900)},
                         {"C1", 1, 20000, 0, {}, rect(20000, 0, 700, 700)},
                         {"C2", 0, 7000, 7000, {}, rect(7000, 7000, 600, 600)},
                         {"wC1", 0, 5049, 51, {1, 2}, rect(5049, 51, 200, 200)},
                     });
    const ClmListModel m = gather(2);
    EXPECT_EQ(names(m), QStringList({"C1/0/1", "C1/1/1", "C2/0/3", "wC1+50/0/2"}));
    // a mark's geometry is its first column's in sorted order; the exchange sort brings the
    // second C2 drawn to the front
    EXPECT_EQ(m.mark(3).ClmX, 0);
    EXPECT_EQ(m.mark(3).ClmY, 7000);
    // Six edges are those of the L-shaped wC1; the rectangle of the other one would give four.
    EXPECT_EQ(m.mark(4).HenSu(), 6);
    ASSERT_EQ(m.mark(4).WcHPsu(), 2);
    EXPECT_EQ(m.mark(4).PartNo, std::vector<int16_t>({1, 2}));
    // the scale comes from the ordinary marks alone (900 × 2 + 1000) / 40, not the 2000 of the wall
    EXPECT_FLOAT_EQ(m.st.ClmScale, 70);
}

TEST_F(ClmGatherTest, WallColumnsAloneGiveTheScale)
{
    writeColumnFiles(1, {rect(0, 0, 3000, 200)}, {{"wC2", 0, 0, 0, {1}, rect(0, 0, 3000, 200)}});
    const ClmListModel m = gather(1);
    ASSERT_EQ(m.ClmSu(), 1);
    EXPECT_EQ(m.mark(1).ClmName, "wC2+0");
    // (3000 × 2 + 1000) / 40 = 175: with no ordinary mark on the floor, the wall column's length
    // counts.
    EXPECT_FLOAT_EQ(m.st.ClmScale, 175);
}

// C1 and wC1+50 find their entries again, C3 has none saved, and wC1+49 and the round C1 drop out
// because no column on the plan has their key.
TEST_F(ClmGatherTest, SavedEntriesReturnToTheMarksStillOnThePlan)
{
    ClmListModel before;
    before.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
    ClmListMark c1 = fullOrdinary("C1");
    c1.WcHP.resize(1);
    before.marks.marks.push_back(c1);
    ClmListMark moved = wallColumn("wC1+49", 2, 1);    // the wall column stood elsewhere
    before.marks.marks.push_back(moved);
    ClmListMark kept = wallColumn("wC1+50", 2, 3);     // more segments than parts now
    before.marks.marks.push_back(kept);
    ClmListMark round = fullOrdinary("C1");
    round.EnFlag = 1;
    // Unlike the 12 of the other C1, so the check of SKhon below would show entries taken from the
    // wrong one.
    round.SKhon = "16";
    before.marks.marks.push_back(round);
    ASSERT_TRUE(ClmList_Write(before, 3).ok());

    writeColumnFiles(3, {rect(5000, 0, 2000, 200), rect(4100, 600, 200, 1000)},
                     {{"C1", 0, 0, 0, {}, rect(0, 0, 600, 600)},
                      {"C3", 0, 900, 0, {}, rect(900, 0, 600, 600)},
                      {"wC1", 0, 5000, 0, {1, 2}, rect(5000, 0, 2000, 200)}});
    const ClmListModel m = gather(3);
    ASSERT_EQ(m.ClmSu(), 3);
    EXPECT_EQ(m.mark(1).SKhon, "12");
    EXPECT_EQ(m.mark(1).TopHPkan, "100普");
    EXPECT_EQ(m.mark(1).DHPtyp, "2diaVH3");
    EXPECT_EQ(m.mark(1).HdiaHon, "3");
    EXPECT_EQ(m.mark(2).ClmName, "C3");
    EXPECT_TRUE(m.mark(2).SKhon.isEmpty());
    EXPECT_EQ(m.mark(3).ClmName, "wC1+50");
    EXPECT_FLOAT_EQ(m.mark(3).LayOfsX, -1250.5f);
    ASSERT_EQ(m.mark(3).WcSKsu(), 2);
    EXPECT_EQ(m.mark(3).sk(1).WcSKhon, "2＋2");
    ASSERT_EQ(m.mark(3).WcHPsu(), 2);   // one segment per part as drawn now
    EXPECT_EQ(m.mark(3).hp(2).WcHPkj, kept.hp(2).WcHPkj);
}

TEST_F(ClmGatherTest, ColumnsBeyondTheListLimitsAreLeftOutAndNamed)
{
    std::vector<std::pair<float, float>> pts;
    std::vector<qrt95::LineArc> many;
    for (int k = 0; k < 33; ++k) {
        const double a = 2 * M_PI * k / 33;
        many.push_back(qrt95::LineArc{float(300 * std::cos(a)), float(300 * std::sin(a)), 0,
                                      float(300 * std::cos(a + 2 * M_PI / 33)), float(300 * std::sin(a + 2 * M_PI / 33))});
    }
    // C9 has 33 edges, more than the list takes. C1 beside it shows that one such column does not
    // stop the rest.
    writeColumnFiles(4, {}, {{"C9", 0, 0, 0, {}, many}, {"C1", 0, 900, 0, {}, rect(900, 0, 600, 600)}});
    const ClmListModel m = gather(4);
    ASSERT_EQ(m.ClmSu(), 1);
    EXPECT_EQ(m.mark(1).ClmName, "C1");
    EXPECT_EQ(tooLarge, QStringList({"C9"}));
}

TEST_F(ClmGatherTest, FloorWithoutColumnsHasNoMarksAndKeepsTheScale)
{
    ClmListModel m;
    m.st.ClmScale = 55;
    m.plan = ClmPlan_Read(6);
    // No column file was written for this floor, so there is no outline to work a scale from and
    // 55 has to stay.
    ClmMarks_Gather(m);
    EXPECT_EQ(m.ClmSu(), 0);
    EXPECT_FLOAT_EQ(m.st.ClmScale, 55);
}

TEST_F(ClmGatherTest, GridLinesNamedByTheFirstBallOnThem)
{
    qrt95::planView().ZuScale = 100;
    testsupport::writeCp932File(jobFile("LINE.d8e"), QStringList{"2,0,0,0,20000,0,0", "2,0,0,0,0,15000,0",
                                                                 "2,5000,0,0,5000,15000,0"});
    // balls: on the second line, then two on the first (the first of them names it)
    testsupport::writeCp932File(jobFile("Ball.d8e"),
                                QStringList{"0,16000,\"X1\",2,0,0,0,0,15000,0", "-1000,0,\"Y1\",2,0,0,0,20000,0,0",
                                            "21000,0,\"Y9\",2,0,0,0,20000,0,0"});
    // A ball belongs to the line whose end points it repeats after its name. The result follows
    // the order of LINE.d8e: X1 comes first in Ball.d8e but names the second line. Y9 repeats the
    // first line after Y1 and is passed over; the third line has no ball, so its name is empty.
    const std::vector<ClmGridLine> grid = ClmGrid_Read();
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0].Name, "Y1");
    EXPECT_EQ(grid[1].Name, "X1");
    EXPECT_EQ(grid[2].Name, "");
    EXPECT_FLOAT_EQ(grid[2].e.x1, 5000);
}
