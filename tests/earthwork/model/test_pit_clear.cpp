// The regions a click pit's grown outline touches, and taking regions away, without a window.
#include "earthwork/model/earth_plan_values.h"
#include "earthwork/model/pit_clear.h"
#include "earthwork/model/pit_touched.h"
#include "shared/model/jobfiles/earth_files.h"
#include "test_job_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace qrt95;

// Four edges, each starting where the one before ends, with the last returning to (x0, y0). The
// callers pass the smaller coordinates first.
std::vector<LineArc> rect(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

// The cases need different checks to be found. The strip runs over x 0 to 6000 and crosses the
// outline's sides at 1500 and 4500, though neither shape has a corner inside the other. The region
// from 2000 to 2500 crosses no edge at all and is found only by lying inside. The one along the
// side shares just the line x = 4500, and that already counts as touching.
TEST(PitTouched, RegionsTheGrownOutlineTouches)
{
    const std::vector<LineArc> grown = rect(1500, 1500, 4500, 4500);
    struct Case {
        const char* what;
        std::vector<LineArc> region;
        bool touched;
    };
    const Case cases[] = {
        {"holding a corner of it", rect(4000, 4000, 6000, 6000), true},
        // no edge of the outline ends on the region's edge of the same number
        {"along its side", {{4500, 4500, 0, 7000, 4500}, {7000, 4500, 0, 7000, 1500}, {7000, 1500, 0, 4500, 1500},
                            {4500, 1500, 0, 4500, 4500}},
         true},
        {"a strip across it, no corner inside either", rect(0, 2500, 6000, 3500), true},
        {"a region inside it", rect(2000, 2000, 2500, 2500), true},
        {"apart from it", rect(6000, 6000, 8000, 8000), false},
    };
    for (const Case& c : cases) {
        EarthworkState s;
        NGRAreaRec r;
        r.Fukasa = "900";
        r.edges = c.region;
        // A region far away stands first, so the right answer is index 1: the result must name
        // places in the list and leave out regions not touched.
        s.NGRArea = {NGRAreaRec{"far", "900", 0, 0, 0, 0, 0, rect(20000, 0, 21000, 1000)}, r};
        const std::vector<int> touched = Earth_ClickPit_Touched(s, grown);
        EXPECT_EQ(touched == std::vector<int>{1}, c.touched) << c.what;
        // Checked as well because a list merely different from {1} would pass the line above; an
        // untouched region must give an empty list.
        EXPECT_EQ(touched.empty(), !c.touched) << c.what;
    }
}

class PitClear : public qrt95::testing::JobFolderTest {
protected:
    EarthworkState s;
    PitWorkLists w;

    void SetUp() override
    {
        // The base class goes first, as the tests write their files into the job folder it looks
        // after.
        qrt95::testing::JobFolderTest::SetUp();
        // Each region differs in label, depth, colour, dimension and outline, so a record moved
        // only in part is noticed. For i = 2 the label is T2K1独基2-F2, the depth 902, the colour
        // 0x20, and the outline runs from x 6000 to 8000.
        for (int i = 1; i <= 3; ++i) {
            NGRAreaRec r;
            r.Name = QStringLiteral("T%1K1独基%1-F%1").arg(i);
            r.Fukasa = QString::number(900 + i);
            r.Col = 0x10 * i;
            r.SnpoXs = float(i);
            r.edges = rect(float(3000 * i), 0, float(3000 * i + 2000), 2000);
            s.NGRArea.push_back(r);
            // Added in step with the region: the outline at an index belongs to the region at the
            // same index.
            s.DomaHydo.push_back(DomaHydoRec{QStringLiteral("S%1").arg(i), "100", rect(0, 0, 1, 1)});
        }
        s.EarthKai = 1;
        s.GenjyoGL = "-300";
        s.SekouLine = {EarthDimLine{{0, 0, 0, 9000, 0}}};
        s.HojoSen = {LineArc{0, 0, 0, 1000, 0}};
        s.MoridoArea = {MoridoAreaRec{"M", "200", rect(0, 0, 100, 100), 0, 0, {}}};
        w.WorkArea = {WorkAreaRec{{}, rect(0, 0, 10, 10)}};
        w.UsedArea = {UsedAreaRec{1, rect(0, 0, 10, 10)}};
    }
    // Puts the three state files, three more job files and the run flag 1 in the folder, so a
    // later check that a file is gone means that the clear removed it. It returns void because
    // ASSERT_TRUE needs that.
    void writeAll()
    {
        ASSERT_TRUE(Earth_Data_Save(s).ok());
        // One line is enough, since the tests look only at whether these files exist.
        for (const char* f : {"DoKJKsanSyo.d8e", "MoridoKsanSyo.d8e", "NegiriZuNb.d8e"})
            writeLines(f, {"1"});
        ASSERT_TRUE(SkMrFlg_Write(1, qrt95::MayRewrite::Yes));
    }
};

TEST_F(PitClear, RemovingTheFirstOfThreeMovesTheOthersDownWhole)
{
    // Copies, not references: the removal shifts the lists these entries come from.
    const NGRAreaRec second = s.NGRArea[1], third = s.NGRArea[2];
    const DomaHydoRec strip2 = s.DomaHydo[1], strip3 = s.DomaHydo[2];
    Earth_NGRArea_Remove(s, 0);
    ASSERT_EQ(s.NGRArea.size(), 2u);
    EXPECT_EQ(s.NGRArea[0], second) << "label, depth, colour, dimension, outline";
    EXPECT_EQ(s.NGRArea[1], third);
    EXPECT_EQ(s.DomaHydo, (std::vector<DomaHydoRec>{strip2, strip3})) << "the stripping outlines move with them";
    // Index 5 is past the two regions left, and the call must change nothing.
    Earth_NGRArea_Remove(s, 5);
    EXPECT_EQ(s.NGRArea.size(), 2u) << "past the list: nothing";
}

TEST_F(PitClear, AllRegionsGoWithWhatWasMadeFromThemTheOutlinesStay)
{
    writeAll();
    // Changes only the state and the working lists; the files are dealt with further down by
    // Earth_AllNGR_Files.
    Earth_AllNGR_Clear(s, w);
    EXPECT_TRUE(s.NGRArea.empty());
    EXPECT_TRUE(s.DomaHydo.empty());
    EXPECT_TRUE(s.MoridoArea.empty());
    EXPECT_TRUE(w.UsedArea.empty());
    EXPECT_EQ(s.EarthKai, 0);
    EXPECT_EQ(s.GenjyoGL, "-300");
    EXPECT_EQ(s.SekouLine.size(), 1u);
    EXPECT_EQ(s.HojoSen.size(), 1u);
    EXPECT_EQ(w.WorkArea.size(), 1u);
    // The save comes before the files are deleted, because it writes all three state files,
    // including those for the lists now empty. In the other order Doma_Hydo.d8e and DoKJmorido.d8e
    // would be back in the folder.
    ASSERT_TRUE(Earth_Data_Save(s).ok());
    EXPECT_TRUE(Earth_AllNGR_Files(qrt95::MayRewrite::Yes));
    EXPECT_TRUE(jobFileExists("Dokoji.d8e"));
    // Dokoji.d8e stays because it also holds the outlines: read back, it has the one site line and
    // no regions.
    EXPECT_EQ(DokojiFile_Read().rec.SekouLine.size(), 1u);
    EXPECT_TRUE(DokojiFile_Read().rec.NGRArea.empty());
    for (const char* f : {"Doma_Hydo.d8e", "DoKJmorido.d8e", "DoKJKsanSyo.d8e", "MoridoKsanSyo.d8e", "NegiriZuNb.d8e"})
        EXPECT_FALSE(jobFileExists(f)) << f;
    EXPECT_EQ(SkMrFlg_Read().flag, 0);
    // again with none of the files there: no error, the flag still written
    ASSERT_TRUE(QFile::remove(jobDir() + "/SkMrFlg.d8e"));
    EXPECT_TRUE(Earth_AllNGR_Files(qrt95::MayRewrite::Yes));
    EXPECT_EQ(SkMrFlg_Read().flag, 0);
}

// Goes further than clearing the regions: the ground level, the site and auxiliary lines and the
// work areas go too.
TEST_F(PitClear, TheResetEmptiesEveryListAndDeletesTheFiles)
{
    writeAll();
    Earth_Reset_Clear(s, w);
    EXPECT_TRUE(s.GenjyoGL.isEmpty());
    EXPECT_TRUE(s.SekouLine.empty());
    EXPECT_TRUE(s.HojoSen.empty());
    EXPECT_EQ(s.HojoSenDspFlag, 0);
    EXPECT_TRUE(w.WorkArea.empty());
    // No save in between here, since Dokoji.d8e is deleted with the others; the flag file alone is
    // rewritten, with 0.
    EXPECT_TRUE(Earth_Reset_Files(qrt95::MayRewrite::Yes));
    for (const char* f : {"Dokoji.d8e", "Doma_Hydo.d8e", "DoKJmorido.d8e", "DoKJKsanSyo.d8e", "MoridoKsanSyo.d8e",
                          "NegiriZuNb.d8e"})
        EXPECT_FALSE(jobFileExists(f)) << f;
    EXPECT_EQ(SkMrFlg_Read().flag, 0);
}

} // namespace

// A run flag file the answer leaves (not read whole, the user's いいえ) stays as it was through
// either clear, which still deletes what it deletes and reports no failure.
TEST_F(PitClear, AFlagFileTheAnswerLeavesStaysThroughEitherClear)
{
    // Both clears take only the answer, so one loop runs them through a function pointer. writeAll
    // is called in each round because the first clear has deleted the files, and its own Yes lets
    // it replace the flag file left unreadable by that round.
    for (bool (*clear)(MayRewrite) : {&Earth_AllNGR_Files, &Earth_Reset_Files}) {
        writeAll();
        writeLines("SkMrFlg.d8e", {"1", "x"});
        // No holds back only the rewriting of the flag file; the result is still true because
        // leaving it is what was asked for.
        EXPECT_TRUE(clear(MayRewrite::No));
        EXPECT_EQ(jobFileLines("SkMrFlg.d8e"), (QStringList{"1", "x"}));
        // One of the deleted files stands for the rest, showing that the clear did not stop at the
        // flag file.
        EXPECT_FALSE(jobFileExists("NegiriZuNb.d8e"));
    }
}
