// The wall height formula from the storey height, the levels under the wall and the member or
// area over it, or from the height in the wall mark.
#include "wallcalc_fixture.h"

using namespace calc;
using namespace walltest;

namespace {

const QString kLevel = QStringLiteral("水平");

// The floor of one span wall (5.40 m along y = 0) and what lies under and over it.
struct Around {
    // Every member has a default, so a case names just what it puts around the wall. Designated
    // initialisers must follow the declaration order, so moving a member here breaks the cases
    // that name it.
    const char* mark = "";
    std::vector<qrt95::AreaRec> areas{}, areasAbove{};
    std::vector<qrt95::BeamRec> beams{}, beamsAbove{};
    std::vector<qrt95::BeamMarkRecord> beamList{}, beamListAbove{};
    std::vector<qrt95::SlabRec> slabsAbove{};
    std::vector<qrt95::SlbListRec> slabList{};
};

// Builds a new Floor for each call, so no beam, area or slab of one case reaches the next. Drawn
// members and their list entries are set apart, which lets a case draw a beam that its list does
// not hold.
WallPass heights(const Around& a)
{
    Floor f({spanWall(QString::fromUtf8(a.mark))});
    f.floor.areas = a.areas;
    f.floor.areasAbove = a.areasAbove;
    f.floor.beams = a.beams;
    f.floor.beamsAbove = a.beamsAbove;
    f.floor.slabsAbove = a.slabsAbove;
    f.lists.beams = a.beamList;
    f.lists.beamsAbove = a.beamListAbove;
    f.lists.slabs = a.slabList;
    return f.pass();
}

// Runs from x 0 to 6000 on the wall's own line y = 0, so it covers the 5.40 m wall from end to
// end.
qrt95::BeamRec overWall(const QString& name) { return beam(name, 0, 0, 6000, 0); }
qrt95::SlabRec slabOver(const QString& name = QStringLiteral("S1")) { return slab(name, -1000, -3000, 7000, 3000); }

class WallHeightsTest : public ::testing::Test {
protected:
    // Some tests below write to the shared job settings, and the expected heights rest on a storey
    // of 3.50, so settings() runs before each test.
    void SetUp() override { settings(); }
};

} // namespace

// The text is foot, storey and top in metres, with a zero foot or top left out and no leading
// plus. A level of -50 under the wall, a storey of 3500 and a beam 600 deep above give
// 0.05+3.50-0.60.
TEST_F(WallHeightsTest, HeightFormulaFromFootStoreyAndTop)
{
    // Runs at right angles to the wall, across it at x = 3000. It cannot carry the wall's top, but
    // meeting it triggers the look 500 further along. There, at x = 3500, the beam G2 that starts
    // at 3200 is found. Without the crossing beam G2 is missed and the slab counts.
    const qrt95::BeamRec crossing = beam(QStringLiteral("B1"), 3000, -3000, 3000, 3000);
    // The steps in the marks are in mm: G2H-50 adds -0.05 after the beam's -0.60, while H4 is
    // 0.004 m and disappears at two decimals. Under the wall, an area at -150 gives +0.15 and a
    // beam step of 150 gives -0.15, so the foot term drops out.
    struct Case {
        const char* what;
        Around around;
        const char* height;
    } cases[] = {
        {"nothing around: the storey", {}, "3.50"},
        {"height in the mark",
         {.mark = "W1H2400", .areas = {levelArea("-50")}, .beamsAbove = {overWall("G1")}, .beamListAbove = {beamMark("G1")}},
         "2.40"},
        {"level area -50 and a beam above",
         {.areas = {levelArea("-50")}, .beamsAbove = {overWall("G1")}, .beamListAbove = {beamMark("G1")}},
         "0.05+3.50-0.60"},
        {"level area 0", {.areas = {levelArea("0")}, .beamsAbove = {overWall("G1")}, .beamListAbove = {beamMark("G1")}},
         "3.50-0.60"},
        {"the smallest of two foot levels", {.areas = {levelArea("-50"), levelArea("-100")}}, "0.05+3.50"},
        {"the greatest of two levels above", {.areasAbove = {levelArea("0"), levelArea("100")}}, "3.50+0.10"},
        {"a beam drawn the other way", {.beamsAbove = {beam("G1", 6000, 0, 0, 0)}, .beamListAbove = {beamMark("G1")}},
         "3.50-0.60"},
        {"a crossing beam: the parallel one 500 further",
         {.beamsAbove = {crossing, beam("G2", 3200, 0, 6000, 0)}, .beamListAbove = {beamMark("B1"), beamMark("G2", "700")}},
         "3.50-0.70"},
        {"a crossing beam alone: the slab above",
         {.beamsAbove = {crossing}, .beamListAbove = {beamMark("B1")}, .slabsAbove = {slabOver()},
          .slabList = {slabMark("S1", "150")}},
         "3.50-0.15"},
        {"no beam at the midpoint: no second look",
         {.beamsAbove = {beam("G2", 3200, 0, 6000, 0)}, .beamListAbove = {beamMark("G2", "700")},
          .slabsAbove = {slabOver()}, .slabList = {slabMark("S1", "150")}},
         "3.50-0.15"},
        {"a beam above not in its list: the slab above",
         {.beamsAbove = {overWall("G1")}, .slabsAbove = {slabOver()}, .slabList = {slabMark("S1", "150")}}, "3.50-0.15"},
        {"the slab above by the name the list holds",
         {.slabsAbove = {slabOver("S1*2")}, .slabList = {slabMark("S1", "180")}}, "3.50-0.18"},
        {"the step in the mark of the beam above",
         {.beamsAbove = {overWall("G2H-50")}, .beamListAbove = {beamMark("G2H-50")}}, "3.50-0.60-0.05"},
        {"a step of 4 mm rounds to nothing", {.beamsAbove = {overWall("G2H4")}, .beamListAbove = {beamMark("G2H4")}},
         "3.50-0.60"},
        {"a foundation beam not in its list: the areas", {.areas = {levelArea("-50")}, .beams = {overWall("FG1")}},
         "0.05+3.50"},
        {"a beam step cancelling the area level", {.areas = {levelArea("-150")}, .beams = {overWall("G1H150")}}, "3.50"},
        {"a stair area counts for nothing", {.areas = {area("階段", "K1", -1000, -3000, 7000, 3000)}}, "3.50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(heights(c.around).h.heightText, QString::fromUtf8(c.height)) << c.what;
}

// The storey and top terms carry their own sign so that they can be joined as they are, while the
// foot has no leading plus.
TEST_F(WallHeightsTest, TermsOfTheFootAndTop)
{
    const WallPass w =
        heights({.areas = {levelArea("-50")}, .beamsAbove = {overWall("G1")}, .beamListAbove = {beamMark("G1")}});
    EXPECT_EQ(w.h.footText, QStringLiteral("0.05"));
    EXPECT_EQ(w.h.storeyText, QStringLiteral("+3.50"));
    EXPECT_EQ(w.h.topText, QStringLiteral("-0.60"));
    // The top is kept as a number too, in metres and negative because it is taken off the storey.
    EXPECT_DOUBLE_EQ(w.h.topMember, -0.6);
    EXPECT_EQ(w.lenText, QStringLiteral("5.40"));
    // Terms that cancel leave an empty text, not 0.00.
    EXPECT_EQ(heights({.areas = {levelArea("-150")}, .beams = {overWall("G1H150")}}).h.footText, QString());
}

TEST_F(WallHeightsTest, FoundationBeamInItsListSetsTheFootFromTheGroundLevels)
{
    // Goes to the job settings and not to the Floor, so it has to be set before heights() runs the
    // pass. With GLCL at 300 the foot comes to 0.10 - 0.30 = -0.20; the area at -50 would have
    // given 0.05.
    qrt95::jobSettings().KisoSyoki(1) = QStringLiteral("100");
    qrt95::BeamMarkRecord fg = beamMark("FG1");
    fg.GLCL = QStringLiteral("300");
    // the beam decides: the area under the wall is not looked at
    const WallPass w = heights({.areas = {levelArea("-50")}, .beams = {overWall("FG1")}, .beamList = {fg}});
    EXPECT_EQ(w.h.heightText, QStringLiteral("-0.20+3.50"));
}

TEST_F(WallHeightsTest, ArcWallTakesTheBeamAboveOfItsCentre)
{
    Floor f({arcWall(QString(), 150, 3000, 90)});
    qrt95::BeamRec b;
    b.BemName = QStringLiteral("G1");
    b.BemHaba = 300;
    b.Sin = {0, 0, 3100, 0, 90};   // 100 off the wall's radius, within half its width
    // The edge curves lie half the width of 300 to either side of the centre line: 3100 - 150 and
    // 3100 + 150.
    b.A = {0, 0, 2950, 0, 90};
    b.B = {0, 0, 3250, 0, 90};
    f.floor.beamsAbove = {b};
    f.lists.beamsAbove = {beamMark("G1", "550")};
    EXPECT_EQ(f.pass().h.heightText, QStringLiteral("3.50-0.55"));
    // Only BemHaba changes and the edge curves stay at 2950 and 3250, so the result shows that the
    // width decides. Half of 200 equals the 100 between the radii, and the limit itself no longer
    // counts as over the wall.
    f.floor.beamsAbove[0].BemHaba = 200;   // the radii differ by half the width: no longer over the wall
    EXPECT_EQ(f.pass().h.heightText, QStringLiteral("3.50"));
}

// A storey height that no entry could have written counts as 0 in every wall of the floor, the
// same in each row; heights in the entry's form stay as they are.
TEST_F(WallHeightsTest, AStoreyHeightNoEntryCouldHaveWrittenCountsAs0)
{
    // 99999 is the greatest height taken: 99.999 m rounds to 100.00. One digit more, an exponent
    // or a hexadecimal form gives 0, and that term is still written as +0.00.
    const struct {
        const char* storey;
        const char* text;
    } cases[] = {{"3500", "+3.50"}, {"99999", "+100.00"}, {"50", "+0.05"}, {"99999999999999999999", "+0.00"},
                 {"100000", "+0.00"}, {"3.5e3", "+0.00"}, {"&HDAC", "+0.00"}, {"1e999", "+0.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storey);
        qrt95::jobSettings().KaiHeight(1) = QString::fromLatin1(c.storey);
        for (int k = 0; k < 2; ++k) {   // the second wall of the floor reads it as the first
            const WallPass w = heights({.beamsAbove = {overWall("G1")}, .beamListAbove = {beamMark("G1")}});
            EXPECT_EQ(w.h.storeyText, QString::fromLatin1(c.text));
            // A huge height written out in full would show as a long run of zeros, which this
            // looks for in the joined text.
            EXPECT_FALSE(w.h.heightText.text().contains("0000000")) << w.h.heightText.text().toStdString();
        }
    }
}
