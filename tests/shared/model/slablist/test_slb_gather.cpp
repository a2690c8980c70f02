/*
 * Follows slab marks from the plan to the list: names are read from the mat and slab files,
 * reduced to one entry each, sorted by a text key, and given the values stored in SLBlist.d8e. The
 * tests call the steps singly first (SlbSortKey, SlbPlanNames_Read, SlbMarks_Gather) and then
 * together through SlbList_Open. The plan decides which marks appear and the stored file only
 * supplies values. What does not fit in the list is reported by name.
 */
#include "shared/model/slablist/slb_gather.h"

#include "../test_job_fixture.h"
#include "shared/model/jobfiles/job_settings.h"

#include <ctime>

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

QStringList names(const std::vector<SlbListRec>& marks)
{
    QStringList n;
    for (const SlbListRec& m : marks)
        n << m.SlbName;
    return n;
}

// Cell 5 gets a diameter so that a test can see bar values arrive along with the thickness.
SlbListRec stored(const QString& name, const QString& atu, const QString& subBase = QString())
{
    SlbListRec m;
    m.SlbName = name;
    m.SlbAtu = atu;
    m.SlbSubBase = subBase;
    m.kei(5) = "13";
    return m;
}

} // namespace

TEST(SlbGather, SortKeys)
{
    // A key is the leading number in two digits (99 if there is none), a two-digit rank for the
    // kind (99 if unknown), then the rest of the name. "2S1" gives 02, 11, "S1". At most two
    // digits are taken as the number, so "123S" gives 12, 99, "3S", and the rest is cut at 20
    // characters.
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"2S1", "0211S1"},   {"12S1", "1211S1"},   {"S1", "9911S1"},     {"1DPL1", "0119DPL1"},
        {"1DS1", "0107DS1"}, {"1SD1", "0109SD1"},  {"FVS1", "9905FVS1"}, {"X1", "9999X1"},
        {"", "9999"},        {"123S", "12993S"},   {"1", "0199"},
        {"3S123456789012345678901", "0311S1234567890123456789"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SlbSortKey(c.name), c.key) << c.name;
}

// "02S1" and "2S1" are different names with the same key 0211S1, so both stay in the list. The
// expected order has "2S1" first although the plan names "02S1" first, so a stable sort would fail
// here.
TEST(SlbGather, MarksSortedEachNameOnce)
{
    // The keys run 0107DS1, 0109SD1, 0119DPL1, 0311S1, 1011S1, 9911S1: the number outranks the
    // kind, and a name without a number comes last.
    const QStringList plan{"3S1", "S1", "10S1", "1DPL1", "S1", "1DS1", "1SD1"};
    const SlbGatherResult r = SlbMarks_Gather(plan, {});
    EXPECT_EQ(names(r.marks), (QStringList{"1DS1", "1SD1", "1DPL1", "3S1", "10S1", "S1"}));
    EXPECT_TRUE(r.leftOut.isEmpty());
    EXPECT_EQ(r.leftOutText(), "");
    // equal keys keep the exchange sort's order
    EXPECT_EQ(names(SlbMarks_Gather({"S9", "02S1", "2S1", "1S1"}, {}).marks),
              (QStringList{"1S1", "2S1", "02S1", "S9"}));
    EXPECT_TRUE(SlbMarks_Gather({}, {}).marks.empty());
}

TEST(SlbGather, StoredValuesTakenOver)
{
    // Two marks share the name S1 and the first must win. GONE is not in the plan, so it must not
    // reach the list, and the VS1 mark has to be found by its name without the stirrup suffix.
    const std::vector<SlbListRec> file{
        stored("VS1-150@500T2K13A150", "300"), stored("ST1", "120"), stored("S1", "150", "80"),
        stored("S1", "999"), stored("FS1", "500", "Sc50f0p0s0"), stored("GONE", "1"),
    };
    const SlbGatherResult r = SlbMarks_Gather({"S1", "VS1-150@500", "ST1", "FS1", "S2"}, file);
    ASSERT_EQ(r.marks.size(), 5u);
    EXPECT_EQ(names(r.marks), (QStringList{"FS1", "VS1-150@500T2K13A150", "S1", "S2", "ST1"}));
    const SlbListRec &fs1 = r.marks[0], &vs = r.marks[1], &s1 = r.marks[2], &s2 = r.marks[3], &st1 = r.marks[4];
    EXPECT_EQ(fs1.SlbSubBase, "Sc50f0p0s0");
    // the first stored mark of the name, its older sub-base code widened
    EXPECT_EQ(s1.SlbAtu, "150");
    EXPECT_EQ(s1.SlbSubBase, "Sc80f0p0s0");
    EXPECT_EQ(s1.kei(5), "13");
    SlbListRec fresh;
    fresh.SlbName = "S2";
    // Compares the whole record: a mark with no stored values carries nothing but its name.
    EXPECT_EQ(s2, fresh);
    EXPECT_EQ(st1.SlbAtu, "120");                       // a "T" in a plain name is no suffix
    EXPECT_EQ(vs.SlbName, "VS1-150@500T2K13A150");      // with its stirrup suffix back
    EXPECT_EQ(vs.SlbAtu, "300");
}

// At capacity the list names what it leaves out, and gathering stays quick.
TEST(SlbGather, CapacityNamesTheMarksLeftOut)
{
    QStringList plan;
    std::vector<SlbListRec> file;
    // Names are built in falling order with the prefix i % 20 + 1, and the odd ones get stored
    // values. Prefix 1 holds i = 20, 40 to 3000, which is 150 marks, so index 150 is "2S0001". The
    // 50 places left take i = 1, 21 to 981, so the last mark kept is "2S0981" and the first left
    // out is "2S1001".
    for (int i = 3000; i >= 1; --i) {
        plan << QString("%1S%2").arg(i % 20 + 1).arg(i, 4, 10, QChar('0'));
        if (i % 2)
            file.push_back(stored(plan.back(), "150"));
    }
    // the thread's own CPU time: other work on a loaded machine does not count
    const auto cpuMs = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
    };
    const double start = cpuMs();
    const SlbGatherResult r = SlbMarks_Gather(plan, file);
    EXPECT_LT(cpuMs() - start, 300);
    ASSERT_EQ(int(r.marks.size()), kMaxSlbListMarks);
    EXPECT_EQ(r.leftOut.size(), 3000 - kMaxSlbListMarks);
    EXPECT_EQ(r.marks.front().SlbName, "1S0020");
    EXPECT_EQ(r.marks[150].SlbName, "2S0001");
    EXPECT_EQ(r.marks.back().SlbName, "2S0981");
    EXPECT_EQ(r.marks.back().SlbAtu, "150");
    EXPECT_EQ(r.leftOut.front(), "2S1001");
    EXPECT_TRUE(r.leftOutText().startsWith("床版リストは200符号までです。次の2800符号はリストにありません：2S1001、"));
}

TEST_F(JobFolderTest, SlbPlanNamesFromMatsThenSlabs)
{
    writeLines("BetaKiso02.d8e", {"2", "1,0,0,0,\"FS1\",\"GL-1000\"", "0,0,0,1000,0", "0", "1,0,0,0,\"DS1\",\"\"",
                                  "0,0,0,1000,0", "0"});
    writeLines("Slab01.d8e", {"2", "\"S1*2\",5000,5000,1", "\"A\",0,0,1000,1000,0,9000,1000", "\"DS1\",5000,5000,1",
                              "\"A\",0,0,1000,1000,0,9000,1000"});
    writeLines("Slab02.d8e", {"1", "\"S1\",5000,5000,1", "\"A\",0,0,1000,1000,0,9000,1000"});
    jobSettings().KaiSu = 1;
    // Reading keeps repeats: two names from the mats, two from Slab01 with the "*2" dropped, one
    // from Slab02. SlbMarks_Gather is what removes them.
    EXPECT_EQ(SlbPlanNames_Read(), (QStringList{"FS1", "DS1", "S1", "DS1", "S1"}));
    EXPECT_EQ(names(SlbMarks_Gather(SlbPlanNames_Read(), {}).marks), (QStringList{"FS1", "DS1", "S1"}));
}

TEST_F(JobFolderTest, SlbListOpensWithTheStoredValuesAndSaysWhatItLeftOut)
{
    writeLines("Slab01.d8e", {"2", "\"S1\",5000,5000,1", "\"A\",0,0,1000,1000,0,9000,1000", "\"VS1-150@500\",5000,5000,1",
                              "\"A\",0,0,1000,1000,0,9000,1000"});
    jobSettings().KaiSu = 0;
    QStringList b;
    for (int n = 1; n <= 24; ++n)
        b << "\"\"";
    // The count says two marks, but the file ends after line A of S1. Its thickness is still used
    // and the file is reported as cut.
    writeLines("SLBlist.d8e", {"2", "\"VS1-150@500T3K13A150\",\"250\",\"\",\"\",\"60\"", b.join(','),
                               "\"S1\",\"150\",\"\",\"\",\"\""});
    const SlbListOpen o = SlbList_Open();
    ASSERT_EQ(o.gathered.marks.size(), 2u);
    EXPECT_EQ(o.gathered.marks[0].SlbName, "VS1-150@500T3K13A150");
    EXPECT_EQ(o.gathered.marks[0].SlbSubBase, "Sc60f0p0s0");
    EXPECT_EQ(o.gathered.marks[1].SlbAtu, "150");
    EXPECT_TRUE(o.file.cut);
    EXPECT_TRUE(o.message().contains("SLBlist.d8e は途中で切れています"));

    // a stored mark past the file's capacity still gives its values
    QStringList lines{QString::number(kMaxSlbListMarks + 1)};
    for (int i = 1; i <= kMaxSlbListMarks; ++i)
        lines << QString("\"X%1\",\"\",\"\",\"\",\"\"").arg(i) << b.join(',');
    lines << "\"S1\",\"175\",\"\",\"\",\"\"" << b.join(',');
    writeLines("SLBlist.d8e", lines);
    const SlbListOpen full = SlbList_Open();
    // S1 is the 201st stored mark, so the file's own list leaves it out, yet its 175 must still
    // reach the plan's S1. Values are therefore looked up among the left-out marks too.
    EXPECT_EQ(full.file.leftOutNames, QStringList{"S1"});
    ASSERT_EQ(full.gathered.marks.size(), 2u);
    EXPECT_EQ(full.gathered.marks[1].SlbAtu, "175");
}
