/*
 * Checks the footing list's data model with no window open: sort keys, gathering marks from floor
 * plans, completeness flags, the list file, what a save would lose, and base bar lines. Small
 * builders make square footings and columns from a centre point, so whether a column stands inside
 * a footing follows from the coordinates alone. Most tests hand such plans to DksMarks_Gather or
 * fill marks directly and compare the result. The list file tests run on a job folder fixture,
 * because they write a real file and read it back.
 */
#include "lists/footing/dks_list_model.h"

#include "../../shared/model/test_job_fixture.h"

#include <gtest/gtest.h>

using namespace lists;
using qrt95::LineArc;

namespace {

// The four edges run head to tail and close on the first corner, so they form one outline.
std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// x and y are the centre. The default half gives a 2000 square, so a footing at 5000 covers 4000
// to 6000 and takes in a column placed at the same point.
qrt95::KisoRec footing(const QString& name, float x, float y, float half = 1000)
{
    qrt95::KisoRec k;
    k.DksName = name;
    k.DksEdge = box(x - half, y - half, x + half, y + half);
    return k;
}

qrt95::ColumnRec column(const QString& name, float x, float y)
{
    qrt95::ColumnRec c;
    c.Name = name;
    c.X = x;
    c.Y = y;
    c.Edges = box(x - 300, y - 300, x + 300, y + 300);
    return c;
}

// Item 1 is the key that ties a stored record to a gathered mark. Only one size is filled; the
// other items keep their defaults.
qrt95::DksListRec stored(const QString& key, const QString& kb)
{
    qrt95::DksListRec r;
    r.item(1) = key;
    r.item(DKSkb) = kb;
    return r;
}

// Keeps the order of the marks, so comparing the result checks the sorting as well as the names.
QStringList names(const std::vector<DksMark>& marks)
{
    QStringList out;
    for (const DksMark& m : marks)
        out << m.MarkName();
    return out;
}

} // namespace

TEST(DksListModel, SortKeys)
{
    // Floor 1 gives 10000000, the footing number adds 10000 each, and letters after it add their
    // character codes. "02+F1AB*C3" is 20000000 + 10000 + 65 * 100 + 66 = 20016566. F2A thus falls
    // between F2 and F10, where plain text order would put F10 first. Without a "*" the number is
    // not counted, so "01+F5" stays at 10000000.
    struct Case {
        const char* key;
        int64_t tenThousandths;
    } cases[] = {
        {"01+F12*C1", 10120000}, {"01+F2A*C1", 10026500}, {"02+F1AB*C3", 20016566}, {"01+F5", 10000000},
        {"01+F10*C1", 10100000}, {"01+F2*C1", 10020000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DksSort_Key(QString::fromUtf8(c.key)), c.tenThousandths) << c.key;
    // a "+F" after the "*" gives a negative length: taken as none, no error
    EXPECT_NO_THROW(DksSort_Key("01+G1*C+F1"));
}

TEST(DksListModel, GatherMergesByKeyCountsPlacesAndTakesStoredValues)
{
    DksFloorPlan f1;
    f1.floor = 1;
    f1.clm.columns = {column("C1", 0, 0), column("C1", 5000, 0), column("C2", 10000, 0), column("C1", 20000, 0),
                      column("C1", 25000, 0), column("C1", 30000, 0)};
    // Given out of order on purpose. The F1 footings at 0 and 5000 both stand over a C1 and merge
    // into one mark, while the one at 10000 stands over C2 and gets its own. F9 has no column near
    // it.
    f1.footings = {footing("F10", 20000, 0), footing("F1", 0, 0), footing("F1", 5000, 0), footing("F1", 10000, 0),
                   footing("F2A", 25000, 0), footing("F2", 30000, 0, 1500), footing("F9", 90000, 0)};
    DksFloorPlan f2;
    f2.floor = 2;
    f2.clm.columns = {column("C1", 0, 0)};
    f2.footings = {footing("F1", 0, 0)};
    DksFloorPlan f6;   // above floor 5: counts nowhere
    f6.floor = 6;
    f6.footings = {footing("F1", 0, 0)};

    // "zz" matches no footing and adds no mark. Of the two records for 01+F1*C1 the first wins, so
    // "800" is expected below and not "900".
    const DksGatherResult r = DksMarks_Gather({f1, f2, f6}, {stored("zz", "1"), stored("01+F1*C1", "800"),
                                                             stored("01+F1*C1", "900")});
    EXPECT_EQ(names(r.marks), (QStringList{"01+F9", "01+F1*C1", "01+F1*C2", "01+F2*C1", "01+F2A*C1", "01+F10*C1",
                                           "02+F1*C1"}));
    EXPECT_EQ(r.marks[1].KasyoSu, 2);
    EXPECT_EQ(r.marks[1].v(DKSkb), "800");
    EXPECT_EQ(r.marks[2].v(DKSkb), "");
    EXPECT_EQ(r.marks[0].ClmName, "");
    EXPECT_EQ(r.marks[1].ClmName, "C1");
    EXPECT_EQ(r.marks[1].Kiso.size(), 4u);
    EXPECT_TRUE(r.scaleSet);
    // The sum takes the 3000 of F2 and the 2000 of the other footings, giving 125.
    EXPECT_FLOAT_EQ(r.ListScale, (3000 + 2000) / 40.0f);   // F2 is 3000 high
    EXPECT_TRUE(r.leftOut.isEmpty());

    // With nothing but a floor above the limit no scale is worked out, and scaleSet tells the
    // caller so.
    const DksGatherResult none = DksMarks_Gather({f6}, {});
    EXPECT_TRUE(none.marks.empty());
    EXPECT_FALSE(none.scaleSet);
}

TEST(DksListModel, CapacitiesNameWhatIsLeftOut)
{
    DksFloorPlan f1;
    f1.floor = 1;
    for (int i = 1; i <= 130; ++i)
        f1.footings.push_back(footing(QStringLiteral("F%1").arg(i), 3000.0f * i, 0));
    DksGatherResult r = DksMarks_Gather({f1}, {});
    EXPECT_EQ(r.marks.size(), 128u);
    EXPECT_EQ(r.leftOut, (QStringList{"01+F129", "01+F130"}));
    EXPECT_TRUE(r.leftOutText().contains("01+F130"));

    // One footing more than the 399 places counted. The mark stays in the list and is also named
    // in leftOut, so a name there does not mean that the mark is missing.
    f1.footings.assign(400, footing("F1", 0, 0));
    r = DksMarks_Gather({f1}, {});
    ASSERT_EQ(r.marks.size(), 1u);
    EXPECT_EQ(r.marks[0].KasyoSu, 399);
    EXPECT_EQ(r.leftOut, QStringList{"01+F1"});
}

TEST(DksListModel, Completeness)
{
    // A mark complete in every group; each case below spoils one item. The values follow the item
    // order from DKSkb to DKSTatiag, so a change to that order must be carried over here.
    auto full = [] {
        DksMark m;
        m.MarkName() = "01+F1*C1";
        const char* v[] = {"100", "0", "500", "50", "60", "10", "13", "10", "13", "0", "0", "9-10", "9-10", "13", "35"};
        for (int n = DKSkb; n <= DKSTatiag; ++n)
            m.item(n) = v[n - DKSkb];
        return m;
    };
    // flags holds flag(1) to flag(4): the whole mark, the base bars, the skirt bars and the sizes.
    // With "1" one incomplete group also clears the first flag; with "0" the first stays 1 in both
    // rows, and with "2" even an empty size leaves all four set.
    struct Case {
        const char* sw;
        DksItem item;
        const char* value;
        std::array<int16_t, 4> flags;
    } cases[] = {
        {"1", DKSkb, "100", {1, 1, 1, 1}},
        {"1", DKSkb, "", {0, 1, 1, 0}},
        {"1", DKSVkei, "", {0, 0, 1, 1}},
        {"1", DKSHakKei, "9", {0, 1, 0, 1}},      // not empty, yet without "-"
        {"1", DKSHakKan, "0", {0, 1, 0, 1}},
        {"1", DKSHakKan, "1e999", {0, 1, 0, 1}},   // a number too large to hold is none
        {"1", DKSTanKei, "0", {0, 1, 0, 1}},
        {"0", DKSTatiag, "", {1, 1, 0, 1}},
        {"0", DKSgr, "", {1, 1, 1, 0}},
        {"2", DKSkb, "", {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        DksMark m = full();
        m.v(c.item) = QString::fromUtf8(c.value);
        DksMark_IsComplete(m, QString::fromUtf8(c.sw));
        EXPECT_EQ(m.MarkFlag, c.flags) << c.sw << " " << int(c.item) << " " << c.value;
    }
    // no skirt bars: group 3 complete whatever the others hold
    DksMark m = full();
    // The "0" here is what decides: the table above shows that DKSTanKei "0" alone clears the flag
    // while skirt bars are entered.
    m.v(DKSHakKei) = "0";
    m.v(DKSHakKan) = "x";
    m.v(DKSTanKei) = "0";
    DksMark_IsComplete(m, "1");
    EXPECT_EQ(m.flag(3), 1);

    // the list end looks at emptiness only, and stops at the first incomplete mark
    std::vector<DksMark> marks{full(), full(), full()};
    // The result is the mark's position counted from 1, and 0 when none is incomplete. "9" fails
    // the flag check above but is not empty, so it passes here.
    marks[0].v(DKSHakKei) = "9";
    EXPECT_EQ(DksList_FirstIncomplete(marks, "1"), 0);
    marks[1].v(DKSBhon) = "";
    EXPECT_EQ(DksList_FirstIncomplete(marks, "1"), 2);
    EXPECT_EQ(DksList_FirstIncomplete(marks, "0"), 0);
    // A size counts under "0" too, whereas the empty bar item of mark 2 was passed over. A switch
    // such as "x" finds nothing to check.
    marks[2].v(DKSsc) = "";
    EXPECT_EQ(DksList_FirstIncomplete(marks, "0"), 3);
    EXPECT_EQ(DksList_FirstIncomplete(marks, "x"), 0);
}

class DksListFileTest : public qrt95::testing::JobFolderTest {};

TEST_F(DksListFileTest, WritesWhatReadsBackAndKeepsTheOldFileOtherwise)
{
    std::vector<DksMark> marks(2);
    marks[0].MarkName() = "01+F1*C1";
    marks[0].v(DKSkb) = "100";
    marks[0].v(DKSHakKei) = "9-10+9-13";
    marks[1].MarkName() = "02+F2";
    ASSERT_TRUE(DksList_Write(marks, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    const auto back = qrt95::DksListFile_Read();
    ASSERT_EQ(back.size(), 2u);
    // The cast limits the comparison to the part that the file stores; places and outline belong
    // to the gathered mark alone.
    EXPECT_EQ(back[0], static_cast<const qrt95::DksListRec&>(marks[0]));
    EXPECT_EQ(back[1], static_cast<const qrt95::DksListRec&>(marks[1]));

    // One bad value refuses the whole write, although the first mark could be saved. The bytes are
    // compared to show that the old file was not touched.
    const QByteArray before = readAll(jobDir() + "/DKSlist.d8e");
    marks[1].v(DKSkb) = "1\r\n0";   // a line break would not read back
    const ListWriteResult bad = DksList_Write(marks, qrt95::ListKept<qrt95::DksListRec>::afresh());
    EXPECT_EQ(bad.status, ListWriteStatus::Unreadable);
    EXPECT_EQ(bad.markName, "02+F2");
    EXPECT_FALSE(DksWrite_Message(bad).isEmpty());
    EXPECT_EQ(readAll(jobDir() + "/DKSlist.d8e"), before);

    // An empty list still replaces the file, leaving just the count line.
    ASSERT_TRUE(DksList_Write({}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    EXPECT_EQ(readAll(jobDir() + "/DKSlist.d8e"), QByteArray("0\r\n"));
}

// A line of too few values cannot tell which is missing: its mark keeps its name and takes none of
// them; the file cut within the next mark keeps what stands before the cut.
TEST_F(DksListFileTest, DamagedFileGivesWhatCouldBeRead)
{
    writeLines("DKSlist.d8e", {"3", "\"01+F1*C1\",\"100\",\"0\"", "\"01+F2\",\"5"});
    const qrt95::DksListRead back = qrt95::DksList_Read();
    ASSERT_EQ(back.marks.size(), 2u);
    EXPECT_EQ(back.marks[0].item(1), "01+F1*C1");
    EXPECT_EQ(back.marks[0].item(DKSkb), "");
    EXPECT_EQ(back.marks[1].item(1), "01+F2");
    // Positions count from 1. The count line promises 3 marks, but the third never begins and is
    // not listed.
    EXPECT_EQ(back.damaged, (QList<int>{1, 2}));
    EXPECT_TRUE(back.message().contains(QStringLiteral("符号「01+F1*C1」"))) << back.message().toStdString();
}

// A save after a gathering whose capacity left marks out: the stored values of those marks would
// be dropped, and are named before; a listed mark whose further places were left out is not.
TEST_F(DksListFileTest, TheStoredValuesOfMarksTheCapacityLeftOutAreNamedBeforeASave)
{
    DksFloorPlan f1;
    f1.floor = 1;
    for (int i = 1; i <= 129; ++i)
        f1.footings.push_back(footing(QStringLiteral("F%1").arg(i), 3000.0f * i, 0));
    // F1 now stands at 301 places, fewer than 399, and is still left out in part: the limit counts
    // the footings of different marks together, here 129 + 300 = 429.
    for (int i = 0; i < 300; ++i)
        f1.footings.push_back(footing("F1", 0, 0));
    ASSERT_TRUE(qrt95::DksListFile_Write({stored("01+F1", "100"), stored("01+F129", "200"), stored("01+F9", "300")}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    const qrt95::DksListRead read = qrt95::DksList_Read();
    ASSERT_TRUE(read.whole());
    const DksGatherResult g = DksMarks_Gather({f1}, read.marks);
    ASSERT_EQ(g.leftOut, (QStringList{"01+F1", "01+F129"}));   // F1's places past 399, F129 past 128 marks
    const ListHeld<qrt95::DksListRec> held = DksList_Held(read, g.marks);
    // With no mark edited, a loss can only come from a stored record that has no listed mark.
    const auto noEdit = [](int) { return false; };
    EXPECT_EQ(DksList_WriteLoses(g.marks, read, held, noEdit, true, g.leftOut), QStringList{"01+F129"});
    // F129 holds a value no mark listed takes: named whether or not the capacity left it out
    EXPECT_EQ(DksList_WriteLoses(g.marks, read, held, noEdit, true), QStringList{"01+F129"});
}

TEST(DksListModel, BaseBarsAndTheSingleBar)
{
    DksMark m;
    // The outline is 2000 wide and 1000 high. Three vertical bars run from 100 to 1900, (2000 -
    // 200) / 2 = 900 apart. With no count, 2000 / 200 gives 10 vertical bars and 1000 / 200 gives
    // 5 horizontal ones.
    m.Kiso = box(0, 0, 2000, 1000);
    struct Case {
        const char* v;
        const char* h;
        std::vector<float> xs;   // the vertical bars' x
        size_t horizontal;
    } cases[] = {
        {"1", "1", {1000}, 1},                 // a single bar through the middle, no division by zero
        {"3", "2", {100, 1000, 1900}, 2},
        {"3+2", "0", {100, 1000, 1900}, 0},    // a mixed count takes its first number
        {"", "", {}, 5},                       // one each 200 mm: 10 vertical
    };
    for (const Case& c : cases) {
        m.v(DKSVhon) = QString::fromUtf8(c.v);
        m.v(DKSHhon) = QString::fromUtf8(c.h);
        const auto bars = DksBaseBar_Lines(m);
        std::vector<float> xs;
        size_t horizontal = 0;
        for (const LineArc& b : bars) {
            // Exact equality is enough to tell the directions apart, as both ends of a vertical
            // bar carry the same x.
            if (b.x1 == b.x2) {
                xs.push_back(b.x1);
                EXPECT_FLOAT_EQ(std::max(b.y1, b.y2), 900);   // 100 inside the outline
            } else {
                ++horizontal;
            }
        }
        // With an empty count only the number of vertical bars is checked, not their positions.
        // Otherwise the order matters too: left to right.
        if (!std::string(c.v).empty()) {
            EXPECT_EQ(xs, c.xs) << c.v;
        } else {
            EXPECT_EQ(xs.size(), 10u);
        }
        EXPECT_EQ(horizontal, c.horizontal) << c.h;
    }
}
