/*
 * Checks how rebar rows become the figures of a sheet entry: the anchorage count read from a
 * length formula, the test for a used row, and the sum over a list of rows. The summing tests go
 * through one helper that numbers the rows and hands them over with a floor and a kind. Joints end
 * up either as added lap length or as a count, depending on the job settings, which the tests
 * change before they sum. The two class marks and the skipped-row list live in the fixture, so
 * they carry over from one sum to the next within a test.
 */
#include "shared/model/tally/tally_rebar_rows.h"

#include "tally_fixture.h"

using namespace qrt95;
using namespace qrt95::testing;

namespace {

struct AnchorCase {
    const char* f14;
    double count;
    int16_t places;
    double anchors;
    const char* cutTo;
};

// In "PP+1.2" the two P's count once per bar and place: 2 x 4 x 3 = 24. A number after "k" stands
// in for that product, so "P2k3" gives 3 and not 12.
TEST(TallyRebarRows, AnchoragesFromTheLengthFormula)
{
    const AnchorCase cases[] = {
        {"3.5k2", 4, 1, 2, "3.5"},  {"3.5k", 4, 1, 0, "3.5"},    {"PP+1.2", 4, 3, 24, "PP+1.2"},
        {"P2k3", 4, 3, 3, "P2"},    {"1.2+0.3", 4, 3, 0, "1.2+0.3"},
        {"3.5k1e999", 4, 1, 0, "3.5"},   // a count too large to hold is none
        {"3.5k1e300", 4, 1, 0, "3.5"},   {"3.5k-1e20", 4, 1, 0, "3.5"},
    };
    for (const AnchorCase& c : cases) {
        SheetRow r;
        r.T_NagaSiki = QString::fromUtf8(c.f14);
        r.T_HonSu = cur(c.count);
        r.T_Kasyo = c.places;
        // This call also cuts the "k" part off the row's formula, so the check of T_NagaSiki has
        // to come after it.
        EXPECT_EQ(Tally_RowAnchors(r).toDouble(), c.anchors) << c.f14;
        EXPECT_EQ(r.T_NagaSiki, QString::fromUtf8(c.cutTo)) << c.f14;
    }
}

TEST(TallyRebarRows, PlacesAloneMakeNoUsedRow)
{
    SheetRow r;
    r.T_Kasyo = 3;
    r.C_ConcVol = cur(2);
    EXPECT_FALSE(Tally_IsUsedRebarRow(r));
    r.T_TugiteKasyo = cur(1);
    EXPECT_TRUE(Tally_IsUsedRebarRow(r));
    // A fresh row, so that the name alone is what makes it used.
    SheetRow n;
    n.T_MeiSyo = "C1";
    EXPECT_TRUE(Tally_IsUsedRebarRow(n));
}

class TallyRowsSum : public TallyJobTest {
protected:
    // Takes the rows by value because it numbers them from 1; a skipped row is then reported by
    // its position in the list.
    TallySheetEntry sum(int kind, int floor, std::vector<TallyRebarRow> rows)
    {
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].RowNo = int(i) + 1;
        TallySheetEntry e;
        // Floor comes before kind here, the reverse of sum(). Both are plain integers, so a swap
        // would still compile.
        Tally_RebarRows_Sum(floor, kind, rows, e, spr, urb, &skipped);
        return e;
    }
    static TallyRebarRow row(const char* name, int16_t code, double len, double joints = 0, double anchors = 0)
    {
        // The leading 0 is the row number, which sum() overwrites.
        return {0, QString::fromUtf8(name), code, cur(len), cur(joints), cur(anchors)};
    }
    int16_t spr = 0, urb = 0;
    std::vector<TallySkippedRow> skipped;
};

TEST_F(TallyRowsSum, ALapLengthNoEntryWritesGivesNoLap)
{
    // the floor's L1 in a form no entry writes counts as 0: the joints add no length
    for (const char* held : {"1e3", "&H10", "12345678"}) {
        jobSettings().KaiL1(2) = held;
        const TallySheetEntry e = sum(BEAM, 2, {row("上端筋", 13, 100.5, 4)});
        EXPECT_EQ(e.ShtNomalM[2].toDouble(), 100.5) << held;
        // The four joints are used up even though their lap is 0; they do not stay behind as a
        // count.
        EXPECT_EQ(e.ShtNomalTugite[2].toDouble(), 0) << held;
    }
}

TEST_F(TallyRowsSum, LappedJointsBecomeLengthOncePerEntry)
{
    // 40 d x 0.013 = 0.52 m per joint: 120.5 + 6 x 0.52 = 123.62 m, no joints left.
    TallySheetEntry e = sum(BEAM, 2, {row("上端筋", 13, 100.5, 4), row("下端筋", 13, 20, 2)});
    EXPECT_EQ(e.ShtNomalM[2].toDouble(), 123.62);
    EXPECT_EQ(e.ShtNomalTugite[2].toDouble(), 0);
    // Negative joints (a deduction) take length away; an empty diameter stays untouched.
    e = sum(BEAM, 2, {row("減", 16, -3.333, -1)});
    // The exact sum is -3.973; the entry holds two decimals.
    EXPECT_EQ(e.ShtNomalM[3].toDouble(), -3.97);   // -3.333 - 0.64
    EXPECT_EQ(e.ShtNomalM[1].toDouble(), 0);
}

struct WeldCase {
    const char* assetu;
    const char* threshold;
    int kind;
    int weldedFrom;   // first code whose joints stay counts; 0 none
};

TEST_F(TallyRowsSum, JointSettingDecidesLapOrWeld)
{
    // A weldedFrom of 10 leaves the joints of every diameter as counts, and 99 lies above all the
    // codes, so every joint turns into length. An empty threshold with setting "1" welds from D10
    // up, as does the unlisted setting "7", while an empty setting laps everything.
    const WeldCase cases[] = {
        {"1", "22", WALL, 22}, {"1", "10", WALL, 10}, {"1", "41", WALL, 41}, {"1", "", WALL, 10},
        {"2", "22", BEAM, 99}, {"2", "22", COLM, 22}, {"2", "22", KCLM, 22}, {"3", "19", KBEM, 19},
        {"3", "19", COLM, 99}, {"4", "25", BEAM, 25}, {"", "22", COLM, 99},  {"7", "22", WALL, 10},
    };
    for (const WeldCase& c : cases) {
        jobSettings().AssetuSpec = QString::fromUtf8(c.assetu);
        jobSettings().Syoki2_2 = QString::fromUtf8(c.threshold);
        std::vector<TallyRebarRow> rows;
        for (int d = 1; d <= kTeknKei; ++d)
            rows.push_back(row("主筋", int16_t(TeknKei_Code(d)), 10, 1));
        const TallySheetEntry e = sum(c.kind, 2, rows);
        for (int d = 1; d <= kTeknKei; ++d) {
            const int code = TeknKei_Code(d);
            const bool welded = code >= c.weldedFrom;
            EXPECT_EQ(e.ShtNomalTugite[size_t(d)].toDouble(), welded ? 1 : 0) << c.assetu << "/" << c.threshold << " D" << code;
            // Each row is 10 m with one joint, so a lapped diameter must come out longer than 10 m
            // and a welded one at no more than that.
            EXPECT_EQ(e.ShtNomalM[size_t(d)] > cur(10), !welded) << c.assetu << "/" << c.threshold << " D" << code;
        }
    }
}

TEST_F(TallyRowsSum, LapFactorByKindAndFloor)
{
    JobSettings& s = jobSettings();
    s.KaiSu = 3;
    s.KaiL1(1) = "35";
    s.KaiL1(3) = "45";
    s.Syoki_dmL1 = "";
    EXPECT_EQ(Tally_LapFactor(COLM, 1), "35");
    EXPECT_EQ(Tally_LapFactor(COLM, 2), "40");   // floor without its own L1
    EXPECT_EQ(Tally_LapFactor(COLM, 4), "45");   // KaiSu + 1 takes the floor below
    EXPECT_EQ(Tally_LapFactor(COLM, 5), "40");
    EXPECT_EQ(Tally_LapFactor(COLM, 0), "40");
    EXPECT_EQ(Tally_LapFactor(DOMA, 3), "40");   // empty ground-slab L1 takes the job L1
    // Floor 3 has its own "45", but this kind does not take it.
    EXPECT_EQ(Tally_LapFactor(KBEM, 3), "40");
    // SD390 raises the lap of beams and columns from its diameter up.
    s.SD390Dia = "19";
    // Floor 1 has 35 d. D19 reaches the SD390 diameter and goes up to 40 d, while D10 lies below
    // it and keeps 35 d.
    const TallySheetEntry e = sum(COLM, 1, {row("主筋", 19, 10, 1), row("帯筋", 10, 10, 1)});
    EXPECT_EQ(e.ShtNomalM[4].toDouble(), 10.76);   // 40 d x 0.019
    EXPECT_EQ(e.ShtNomalM[1].toDouble(), 10.35);   // 35 d x 0.01
}

TEST_F(TallyRowsSum, ClassesDiametersAndSkippedRows)
{
    TallySheetEntry e = sum(COLM, 3, {
                                         row("帯筋 SPR", 13, 20, 2),
                                         row("帯筋 spr", 10, 5),
                                         row("HOOP URB", 10, 7, 1),
                                         row("主筋 SPR", 19, 30),     // skipped, named
                                         row("補強", 16, 4, 0, 3),     // anchors of D16 unused
                                         row("主筋", 22, 8, 0, 2),
                                         row("主筋", 51, 9),           // unknown code, named
                                         row("見出し", 0, 0),          // a heading: nothing to name
                                     });
    EXPECT_EQ(e.ShtSprM[2].toDouble(), 20);
    EXPECT_EQ(e.ShtSprTugite[2].toDouble(), 2);   // spiral joints stay counts
    EXPECT_EQ(e.ShtSprM[1].toDouble(), 5);
    EXPECT_EQ(e.ShtUrbM[1].toDouble(), 7);
    EXPECT_EQ(e.ShtNomalM[3].toDouble(), 4);
    // Anchors are kept for D22 below but not for D16, although the length of the D16 row counts.
    EXPECT_EQ(e.ShtNomalKitei[3].toDouble(), 0);
    EXPECT_EQ(e.ShtNomalKitei[5].toDouble(), 2);
    // The D19 spiral row is left out altogether; its 30 m do not fall back into the normal class.
    EXPECT_EQ(e.ShtNomalM[4].toDouble(), 0);
    // Two rows went into the spiral class, yet the value is 1: it marks that the class occurs and
    // does not count rows.
    EXPECT_EQ(spr, 1);
    EXPECT_EQ(urb, 1);
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(skipped[0].RowNo, 4);
    EXPECT_EQ(skipped[0].Code, 19);
    EXPECT_EQ(skipped[1].RowNo, 7);

    // Cleared because the sum above left both at 1. A spiral row that is skipped for its diameter
    // must not set the mark.
    spr = urb = 0;
    sum(COLM, 3, {row("SPR", 19, 3)});
    EXPECT_EQ(spr, 0);
}

} // namespace
