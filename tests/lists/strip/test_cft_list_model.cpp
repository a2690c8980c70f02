/*
 * Checks how the strips of the floor plans become list marks, when a mark counts as complete, and
 * what reaches the list file and comes back. Gathering turns strips into sorted marks named by
 * floor, merges strips of equal name and fills in stored values by that name; the completeness
 * check, the cell rules and the writer then work on those marks. Foundation beams are gathered
 * separately from the beam lists, under keys of the same form. Tests that touch files run in a job
 * folder, the others purely in memory.
 */
#include "lists/strip/cft_list_model.h"

#include "../../shared/model/test_job_fixture.h"

#include <gtest/gtest.h>

using namespace lists;

namespace {

qrt95::CfKisoRec strip(const QString& name, int16_t width, int16_t wall = 150)
{
    qrt95::CfKisoRec s;
    s.CftName = name;
    s.CftWidth = width;
    // The second half is the remainder, so both add up to the width even when it is odd: 601 gives
    // 300 and 301.
    s.CftSplit1 = int16_t(width / 2);
    s.CftSplit2 = int16_t(width - width / 2);
    s.CftSrcCode = wall;
    return s;
}

qrt95::CftListRec stored(const QString& name, const QString& kb)
{
    qrt95::CftListRec r;
    // Item 1 is the mark's name, by which gathering matches a stored record to a strip.
    r.item(1) = name;
    r.item(CFTkb) = kb;
    return r;
}

QStringList names(const std::vector<CftMark>& marks)
{
    QStringList out;
    for (const CftMark& m : marks)
        out << m.CftName();
    return out;
}

CftMark complete(const char* name)
{
    CftMark m;
    m.CftName() = QString::fromUtf8(name);
    // Counts, diameters and spacings alike get 10, so a test can spoil a single item and know that
    // it alone changes the outcome.
    for (int n = CFTHb; n <= CFTHaktyoKei; ++n)
        m.item(n) = "10";
    return m;
}

} // namespace

TEST(CftListModel, SortMergePlacesAndStoredValues)
{
    // The order goes by floor first, then + before *, then the number by its value, so f2 comes
    // before f10. A name without a number sorts as number 0.
    EXPECT_LT(CftSort_Key("01+f2"), CftSort_Key("01+f10"));
    EXPECT_LT(CftSort_Key("01+f10"), CftSort_Key("01*FG1"));
    EXPECT_LT(CftSort_Key("01*FG1"), CftSort_Key("02+f1"));
    EXPECT_EQ(CftSort_Key("01*"), CftSort_Key("01*FG0"));
    EXPECT_EQ(CftSort_Key("1e+9999"), 0);   // a key too large to hold is none

    // Eight strips on floors 1 and 2 make six marks, the three f1 of floor 1 becoming one with
    // three places. Floor 6 yields no mark, the stored 01+f3 is dropped for want of a strip, and
    // of the two stored 01+f1 the first wins.
    CftFloorPlan f1{1, {strip("FG1", 900, 400), strip("f10", 600), strip("f1", 500), strip("f2", 600),
                        strip("f1", 700), strip("f1", 800), strip("F1", 600)}};
    CftFloorPlan f2{2, {strip("f1", 600)}};
    CftFloorPlan f6{6, {strip("f1", 5000)}};
    const CftGatherResult r =
        CftMarks_Gather({f1, f2, f6}, {stored("01+f3", "1"), stored("01+f1", "300"), stored("01+f1", "400")});
    EXPECT_EQ(names(r.marks), (QStringList{"01+f1", "01+f2", "01+f10", "01*F1", "01*FG1", "02+f1"}));
    EXPECT_EQ(r.marks[0].CftPlaces, 3);
    EXPECT_EQ(r.marks[0].CftBaseWidth, 500);   // the first in sort order
    EXPECT_EQ(r.marks[0].v(CFTkb), "300");
    // The widest strip on the gathered floors is 900, so the unit is 2800 / 40 = 70. The 5000 of
    // floor 6 must not count, and with that floor alone no unit is set.
    EXPECT_FLOAT_EQ(r.CftUnit, (900 * 2 + 1000) / 40.0f);
    // a beam strip takes its wall thickness from the plan and has no wall bars
    EXPECT_EQ(r.marks[4].v(CFTHb), "400");
    EXPECT_EQ(r.marks[4].v(CFTtopHon), "0");
    EXPECT_EQ(r.marks[0].v(CFTtopHon), "");

    EXPECT_FALSE(CftMarks_Gather({f6}, {}).unitSet);
}

TEST(CftListModel, CapacitiesNameWhatIsLeftOut)
{
    CftFloorPlan f1{1, {}};
    for (int i = 1; i <= 130; ++i)
        f1.strips.push_back(strip(QStringLiteral("f%1").arg(i), 600));
    CftGatherResult r = CftMarks_Gather({f1}, {});
    EXPECT_EQ(r.marks.size(), 128u);
    EXPECT_EQ(r.leftOut, (QStringList{"01+f129", "01+f130"}));

    // The limit on places is separate from the one on marks: the 513th strip of one name is not
    // counted, and its name is reported although the mark itself is kept.
    f1.strips.assign(513, strip("f1", 600));
    r = CftMarks_Gather({f1}, {});
    EXPECT_EQ(r.marks.at(0).CftPlaces, 512);
    EXPECT_EQ(r.leftOut, QStringList{"01+f1"});
}

TEST(CftListModel, Completeness)
{
    struct Case {
        const char* sw;
        const char* name;
        CftItem item;
        const char* value;
        bool complete;
        std::array<int16_t, 4> flags;
    } cases[] = {
        {"1", "01+f1", CFTkb, "10", true, {1, 1, 1, 1}},
        {"1", "01+f1", CFTbs, "", false, {1, 1, 1, 0}},
        {"1", "01+f1", CFTnr, "", true, {1, 1, 1, 1}},     // not required
        {"1", "01+f1", CFTtyoHon, "", false, {1, 0, 1, 1}},
        {"1", "01+f1", CFTtopKei, "0", false, {1, 1, 0, 1}},
        {"1", "01*FG1", CFTtopKei, "0", true, {1, 1, 1, 1}},   // a beam strip has no wall bars
        {"1", "01+f1", CFTHb, "0", false, {1, 1, 1, 0}},
        {"1", "01+f1", CFTHakEdgHon, "0", false, {1, 1, 0, 1}},
        {"0", "01+f1", CFTnr, "", false, {1, 1, 1, 0}},
        {"0", "01+f1", CFTtankei, "", true, {1, 1, 1, 1}},
        {"x", "01+f1", CFTbs, "", true, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        CftMark m = complete(c.name);
        m.v(c.item) = QString::fromUtf8(c.value);
        // This call also sets CftFlags, so it has to come before the comparison of the flags.
        EXPECT_EQ(CftMark_IsComplete(m, QString::fromUtf8(c.sw)), c.complete) << c.sw << c.name << int(c.item);
        EXPECT_EQ(m.CftFlags, c.flags) << c.sw << c.name << int(c.item);
    }
    CftMark m = complete("01+f1");
    // A hakama diameter of 0 excuses the empty spacing, and a remaining count of 0 goes with a
    // diameter of 0. CftMark_PlanValues later turns the empty spacing into 0.
    m.v(CFTHakKei) = "0";
    m.v(CFTHakKan) = "";
    m.v(CFTtyoHon) = "0";
    m.v(CFTtyoKei) = "0";
    EXPECT_TRUE(CftMark_IsComplete(m, "1"));
    CftMark_PlanValues(m);
    EXPECT_EQ(m.v(CFTHakKan), "0");
}

class CftListFileTest : public qrt95::testing::JobFolderTest {};

TEST_F(CftListFileTest, WritesWhatReadsBack)
{
    std::vector<CftMark> marks{complete("01+f1"), complete("01*FG1")};
    marks[1].v(CFTtankei) = "10+13";
    ASSERT_TRUE(CftList_Write(marks, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());
    const auto back = qrt95::CftListFile_Read();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1], static_cast<const qrt95::CftListRec&>(marks[1]));
    // The bytes are taken after the good write, to show that the refused one leaves the file
    // untouched. A line break inside a value is what makes the writer refuse.
    const QByteArray before = readAll(jobDir() + "/CFTlist.d8e");
    marks[0].v(CFTkb) = "a\nb";
    EXPECT_EQ(CftList_Write(marks, qrt95::ListKept<qrt95::CftListRec>::afresh()).status, ListWriteStatus::Unreadable);
    EXPECT_EQ(readAll(jobDir() + "/CFTlist.d8e"), before);
}

// A save after a gathering whose capacity left marks out names their stored values first.
TEST_F(CftListFileTest, TheStoredValuesOfMarksTheCapacityLeftOutAreNamedBeforeASave)
{
    CftFloorPlan f1{1, {}};
    // One strip more than the 128 marks that fit, so f129 is left out while its record in the file
    // still holds a value.
    for (int i = 1; i <= 129; ++i)
        f1.strips.push_back(strip(QStringLiteral("f%1").arg(i), 600));
    std::vector<qrt95::CftListRec> stored(2);
    stored[0].item(1) = "01+f1";
    stored[1].item(1) = "01+f129";
    stored[1].item(CFTbs) = "300";
    ASSERT_TRUE(qrt95::CftListFile_Write(stored, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());
    const qrt95::CftListRead read = qrt95::CftList_Read();
    const CftGatherResult g = CftMarks_Gather({f1}, read.marks);
    ASSERT_EQ(g.leftOut, QStringList{"01+f129"});
    EXPECT_EQ(CftList_WriteLoses(g.marks, read, CftList_Held(read, g.marks), [](int) { return false; }, true, g.leftOut),
              QStringList{"01+f129"});
}

TEST(CftListModel, FoundationBeamsOfTheBeamLists)
{
    // Each beam is name, top and depth. G1 is passed over, while FG1 and fg2 are taken, so the
    // leading F may be of either case and the key keeps it as written.
    std::vector<CftBeamFloor> floors{{1, {{"FG1", "100", "900"}, {"G1", "0", "600"}, {"fg2", "0", "700"}}},
                                     {2, {{"FG1", "-200", "1200"}}}};
    const CftBeamGather g = CftFoundationBeams_Gather(floors);
    ASSERT_EQ(g.beams.size(), 3u);
    EXPECT_EQ(g.beams[0].key, "01*FG1");
    EXPECT_EQ(g.beams[1].key, "01*fg2");
    EXPECT_EQ(g.beams[2].key, "02*FG1");
    const CftFoundationBeam* b = CftFoundationBeam_Find(g.beams, "02*FG1");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->top, "-200");
    EXPECT_EQ(b->depth, "1200");
    EXPECT_EQ(CftFoundationBeam_Find(g.beams, "01*G1"), nullptr);
    EXPECT_TRUE(g.leftOutText().isEmpty());

    // 300 kept; the rest named
    CftBeamFloor many{3, {}};
    for (int i = 1; i <= 302; ++i)
        many.beams.push_back({QStringLiteral("F%1").arg(i), "", ""});
    const CftBeamGather full = CftFoundationBeams_Gather({many});
    EXPECT_EQ(full.beams.size(), 300u);
    EXPECT_EQ(full.leftOut, (QStringList{"03*F301", "03*F302"}));
    EXPECT_TRUE(full.leftOutText().contains("03*F302"));
}

TEST_F(CftListFileTest, FoundationBeamsReadFromTheFloorsBeamList)
{
    // Builds a quoted line of n items: the given ones first, then the prefix with the item's
    // position, as b1 to b13.
    auto line = [](const QString& prefix, int n, const QStringList& first = {}) {
        QStringList items;
        for (int i = 1; i <= n; ++i)
            items << (i <= first.size() ? first[i - 1] : prefix + QString::number(i));
        return QStringLiteral("\"") + items.join(QStringLiteral("\",\"")) + QStringLiteral("\"");
    };
    // One beam spans four lines after the count. Its name is the first item of the first line; top
    // and depth are items 1 and 8 of the third, here 150 and 1100.
    QStringList lines{"1", line("a", 15, {"FG1"}), line("b", 13),
                      line("c", 11, {"150", "c2", "c3", "c4", "c5", "c6", "c7", "1100"}),
                      "\"12\",7,\"d3\",\"d4\",\"4\",\"d6\",\"1000\",\"d8\",\"d9\""};
    writeLines("BEMlist02.d8e", lines);
    const std::vector<CftBeamFloor> floors = CftBeamFloors_Read(4);
    // Top floor 4 gives five entries, and entry 0 stands for floor 1, so BEMlist02 lands in
    // floors[1].
    ASSERT_EQ(floors.size(), 5u);
    EXPECT_TRUE(floors[0].beams.empty()) << "a missing file reads as empty";
    ASSERT_EQ(floors[1].beams.size(), 1u);
    EXPECT_EQ(floors[1].beams[0], (std::array<QString, 3>{"FG1", "150", "1100"}));
    EXPECT_EQ(CftBeamFloors_Read(1).size(), 2u) << "none above the top floor + 1";
}

TEST(CftListModel, CellsThatOpen)
{
    // A beam strip keeps the wall thickness and wall bar cells shut, but its hakama cells open as
    // they do for a wall strip.
    CftMark wall, beam;
    wall.CftName() = "01+f1";
    beam.CftName() = "01*FG1";
    struct Case {
        CftItem item;
        bool wallOpens, beamOpens;
    } cases[] = {{CFTHb, true, false}, {CFTkb, true, true}, {CFTtopHon, true, false}, {CFTHkei, true, false},
                 {CFTHakKei, true, true}, {CFTHakEdgHon, true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(CftCell_Opens(wall, c.item), c.wallOpens) << c.item;
        EXPECT_EQ(CftCell_Opens(beam, c.item), c.beamOpens) << c.item;
    }
    // without hakama bars their end and remaining bars are none; the spacing still opens
    wall.v(CFTHakKei) = "0";
    for (CftItem i : {CFTHakEdgHon, CFTHakEdgKei, CFTHaktyoHon, CFTHaktyoKei})
        EXPECT_FALSE(CftCell_Opens(wall, i)) << i;
    EXPECT_TRUE(CftCell_Opens(wall, CFTHakKan));
}
