// Beams from provisional beams: cut at columns and the faces of earlier beams, pieces inside
// them dropped, faces trimmed to what the piece ends meet, joint codes; the lookups at a point.
#include "beam_test_fixture.h"

#include <functional>
#include <gmock/gmock.h>

namespace plan {
namespace {

using namespace beamtest;

// One expected piece, with the joint codes at its start and end. An empty code stands for a free
// end.
struct Made {
    float sx, sy, ex, ey;   // centre line
    QString tanS, tanE;
};

// setup fills an empty floor before the provisional beam is run over it. An empty made list means
// that the run must store nothing.
struct GenCase {
    const char* name;
    std::function<void(Floor&)> setup;
    ProvisionalMember kari;
    std::vector<Made> made;   // the new beams, after those the setup placed
};

// GoogleTest finds this overload by argument lookup and prints the case name; a struct without one
// is shown as raw bytes in a failure message.
void PrintTo(const GenCase& c, std::ostream* os) { *os << c.name; }

// The columns reach 300 either side of their centres, so the faces looking at each other are at x
// = 10300 and x = 15700. Many expected ends below are these two numbers.
const auto twoColumns = [](Floor& f) {
    f.column("C1", 10000, 10000);
    f.column("C1", 16000, 10000);
};

// Runs from the centre of one of the two columns to the centre of the other, so the first and last
// 300 lie inside them and are dropped.
ProvisionalMember across(float width = 300) { return KariBeam_Straight(10000, 10000, 16000, 10000, width); }

class BeamGenTable : public ::testing::TestWithParam<GenCase> {};

TEST_P(BeamGenTable, StoresThePiecesThatSurvive)
{
    setPlanScale();
    const GenCase& c = GetParam();
    Floor f;
    c.setup(f);
    // Beams placed by the setup keep their places and the new ones follow, so the first new beam
    // has the number before + 1.
    const size_t before = f.beams.size();
    BeamSite site = f.site();
    const BeamGenResult r = Beam_FromKariBem(site, c.kari);
    ASSERT_EQ(r.stored.size(), c.made.size());
    ASSERT_EQ(f.beams.size(), before + c.made.size());
    for (size_t i = 0; i < c.made.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "new beam " << i + 1);
        EXPECT_EQ(r.stored[i], int(before + i + 1));
        const BeamRec& b = f.beams[before + i];
        const Made& e = c.made[i];
        EXPECT_NEAR(b.Sin.x1, e.sx, 0.05);
        EXPECT_NEAR(b.Sin.y1, e.sy, 0.05);
        EXPECT_NEAR(b.Sin.x2, e.ex, 0.05);
        EXPECT_NEAR(b.Sin.y2, e.ey, 0.05);
        EXPECT_EQ(b.BemTanS, e.tanS);
        EXPECT_EQ(b.BemTanE, e.tanE);
        EXPECT_EQ(b.BemSel, 0);
        // The width is stored rounded, and a generated beam has no name until one is given to it.
        EXPECT_EQ(b.BemHaba, BemHaba_Round(c.kari.width));
        EXPECT_TRUE(b.BemName.isEmpty());
    }
}

// In these cases the number after the star is that of the column or beam met, in the order they
// were added. With an earlier beam, W1 goes with its face A and W2 with its face B. The beam at x
// = 13000, 400 wide and drawn upwards, is reached at 12800 on face A and left at 13200 on face B.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeamGenTable,
    ::testing::Values(
        GenCase{"nothing crossed: one beam end to end, free ends", [](Floor&) {}, across(), {{10000, 10000, 16000, 10000, "", ""}}},
        GenCase{"centre to centre: one beam between the faces", twoColumns, across(),
                {{10300, 10000, 15700, 10000, "C1On*1", "C1On*2"}}},
        GenCase{"over an intermediate column: a beam each side",
                [](Floor& f) {
                    twoColumns(f);
                    // Added last, so it is column 3 although it stands between the other two. The
                    // piece before it ends on it and the piece after it starts on it, both with
                    // the number 3.
                    f.column("C2", 13000, 10000);
                },
                across(), {{10300, 10000, 12700, 10000, "C1On*1", "C1On*3"}, {13300, 10000, 15700, 10000, "C1On*3", "C1On*2"}}},
        GenCase{"the same beam again: nothing",
                [](Floor& f) {
                    twoColumns(f);
                    // Covers exactly the one piece that would survive between the column faces, so
                    // that piece lies inside an earlier beam and is dropped.
                    f.beam(10300, 10000, 15700, 10000, 300);
                },
                across(), {}},
        GenCase{"across an earlier beam: stops at both its faces",
                [](Floor& f) { f.beam(13000, 7000, 13000, 13000, 400); }, across(),
                {{10000, 10000, 12800, 10000, "", "W1On*1"}, {13200, 10000, 16000, 10000, "W2On*1", ""}}},
        GenCase{"into an earlier beam: ends on its face",
                [](Floor& f) { f.beam(10000, 10000, 16000, 10000, 300); },
                KariBeam_Straight(13000, 14000, 13000, 10000, 200), {{13000, 14000, 13000, 10150, "", "W1On*1"}}},
        GenCase{"wall column counted: it cuts",
                [](Floor& f) {
                    twoColumns(f);
                    // This column reaches only 200 either side, hence the cuts at 12800 and 13200.
                    f.column("wC1", 13000, 10000, 200);
                },
                across(), {{10300, 10000, 12800, 10000, "C1On*1", "C1On*3"}, {13200, 10000, 15700, 10000, "C1On*3", "C1On*2"}}},
        GenCase{"wall column switched off: the beam runs through",
                [](Floor& f) {
                    twoColumns(f);
                    f.column("Wc1", 13000, 10000, 200);
                    f.wallColumnsOn = false;
                },
                across(), {{10300, 10000, 15700, 10000, "C1On*1", "C1On*2"}}},
        GenCase{"switched off, only wall columns: the others still cut and hold",
                [](Floor& f) {
                    twoColumns(f);
                    // There is no wall column on this floor. The switch must not take the ordinary
                    // columns out with it.
                    f.wallColumnsOn = false;
                },
                across(), {{10300, 10000, 15700, 10000, "C1On*1", "C1On*2"}}},
        GenCase{"P and PC columns neither cut nor hold",
                [](Floor& f) {
                    // With both columns ignored the beam keeps its full length from centre to
                    // centre, and its ends are free.
                    f.column("P1", 10000, 10000);
                    f.column("PC1", 16000, 10000);
                },
                across(), {{10000, 10000, 16000, 10000, "", ""}}},
        GenCase{"zero width: nothing", twoColumns, across(0), {}},
        GenCase{"zero centre line: nothing", twoColumns, KariBeam_Straight(10000, 10000, 10000, 10000, 300), {}},
        GenCase{"a beam along y = 0 is not made", [](Floor&) {}, KariBeam_Straight(1000, 0, 5000, 0, 300), {}}));

// A straight face from (sx, sy) to (ex, ey).
void expectFace(const LineArc& face, float sx, float sy, float ex, float ey)
{
    EXPECT_NEAR(face.x1, sx, 0.05);
    EXPECT_NEAR(face.y1, sy, 0.05);
    EXPECT_NEAR(face.x2, ex, 0.05);
    EXPECT_NEAR(face.y2, ey, 0.05);
}

TEST(BeamGen, FacesEndOnTheColumnFacesWhateverTheirLength)
{
    setPlanScale();
    Floor f;
    twoColumns(f);
    ProvisionalMember k = across();
    // Side 1 is too short by 200 at both ends and side 2 too long by 1300. Both must end on the
    // column faces, so the trimming has to lengthen a face as well as cut it.
    k.side1 = {10500, 10150, 0, 15500, 10150};
    k.side2 = {9000, 9850, 0, 17000, 9850};
    BeamSite site = f.site();
    ASSERT_EQ(Beam_FromKariBem(site, k).stored.size(), 1u);
    expectFace(f.beams[0].A, 10300, 10150, 15700, 10150);
    expectFace(f.beams[0].B, 10300, 9850, 15700, 9850);
}

TEST(BeamGen, WallsAndBoundaryLinesTrimTheFacesOnlyWhileTheyCount)
{
    setPlanScale();
    struct Case {
        const char* name;
        std::function<void(Floor&)> setup;
        float aEnd, bEnd;   // x of the faces' ends while walls count
    };
    const Case cases[] = {
        {"wall face at the end", [](Floor& f) { f.wall(16150, 5000, 16150, 15000, 300); }, 16000, 16000},
        // x = 15000 + (y − 5000) / 5 passes (16000, 10000).
        {"slanting boundary line", [](Floor& f) { f.boundaries.push_back({15000, 5000, 0, 17000, 15000}); }, 16030,
         15970},
    };
    // Each case runs on a new floor with walls counted and not counted. The second run shows that
    // the ends come from the wall or boundary line and not from the centre line.
    for (const Case& c : cases)
        for (bool walls : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (walls ? ", walls count" : ", walls off"));
            Floor f;
            c.setup(f);
            f.wallLinesOn = walls;
            ProvisionalMember k = KariBeam_Straight(10000, 10000, 16000, 10000, 300);
            // Both faces are drawn 500 past the end of the centre line, so an untrimmed face is
            // recognised by 16500. On the slanting line, face A at y = 10150 ends at 15000 + 5150
            // / 5 = 16030, and face B at 9850 ends at 15970.
            k.side1.x2 = k.side2.x2 = 16500;
            BeamSite site = f.site();
            ASSERT_EQ(Beam_FromKariBem(site, k).stored.size(), 1u);
            expectFace(f.beams[0].A, 10000, 10150, walls ? c.aEnd : 16500, 10150);
            expectFace(f.beams[0].B, 10000, 9850, walls ? c.bEnd : 16500, 9850);
        }
}

TEST(BeamGen, AWallColumnSwitchedOffGivesNoFaceAtTheEnd)
{
    setPlanScale();
    Floor f;
    f.column("wC1", 16000, 10000);
    f.wallColumnsOn = false;
    // The centre line ends at 15700, on the near edge of the column. With the column counted, face
    // A would be cut there; switched off, the face keeps its drawn end at 16500.
    ProvisionalMember k = KariBeam_Straight(10000, 10000, 15700, 10000, 300);
    k.side1.x2 = 16500;
    BeamSite site = f.site();
    ASSERT_EQ(Beam_FromKariBem(site, k).stored.size(), 1u);
    EXPECT_NEAR(f.beams[0].A.x2, 16500, 0.05);
}

// The generation keeps what it boxed of the floor from one generation to the next: whatever
// changed in between, the next one finds what a floor seen for the first time gives.
TEST(BeamGen, AFloorChangedBetweenGenerationsIsReadAsItNowIs)
{
    setPlanScale();
    const auto columns = [](Floor& f) {
        f.column("C1", 10000, 10000);
        f.column("C1", 16000, 10000);
        f.column("wC1", 13000, 10000);
        f.column("C1", 13000, 14000);
    };
    // column 3 changed where it stands
    const auto moveMiddle = [](Floor& f, float dx) {
        // Moves both ends of every edge in place. The number of columns and edges stays the same,
        // so a change like this cannot be noticed by comparing counts.
        for (int e = 1; e <= f.columns.EdgeCount(3); ++e) {
            f.columns.X1(3, e) += dx;
            f.columns.X2(3, e) += dx;
        }
    };
    // The changes cover the different ways a kept result can go stale: coordinates, a name, a
    // switch, and beams emptied, altered or shifted to other numbers.
    struct Case {
        const char* what;
        std::function<void(Floor&)> change;
    } cases[] = {
        {"nothing", [](Floor&) {}},
        {"the middle column moved", [&](Floor& f) { moveMiddle(f, 500); }},
        {"the middle column a pole", [](Floor& f) { f.columns.Name(3) = QStringLiteral("P1"); }},
        {"wall columns switched off", [](Floor& f) { f.wallColumnsOn = false; }},
        {"the beams undone", [](Floor& f) { f.beams.clear(); }},
        {"the first beam moved across the next", [](Floor& f) { f.beams[0] = straightBeam(12000, 12000, 14000, 12000, 300); }},
        {"a beam removed", [](Floor& f) { f.beams.erase(f.beams.begin()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Floor kept;
        columns(kept);
        BeamSite first = kept.site();
        // This first generation is what fills the index, and it must store beams, since some of
        // the changes below alter or remove them.
        ASSERT_FALSE(Beam_FromKariBem(first, across()).stored.empty());
        c.change(kept);
        Floor fresh = kept;
        // The copy is made after the change, so both floors hold the same data. Only the index
        // differs: this one has to be built from nothing.
        fresh.nearIndex.reset();
        for (Floor* f : {&kept, &fresh}) {
            BeamSite site = f->site();
            // Runs up x = 13000 through the middle column to the centre of column 4, and so passes
            // the places that the changes touch. A fresh site is taken for each floor after the
            // change.
            Beam_FromKariBem(site, KariBeam_Straight(13000, 8000, 13000, 14000, 250));
        }
        ASSERT_EQ(kept.beams.size(), fresh.beams.size());
        for (size_t i = 0; i < kept.beams.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "beam " << i + 1);
            const BeamRec &a = kept.beams[i], &b = fresh.beams[i];
            // Compared exactly and not within a tolerance: both floors hold the same numbers and
            // must go through the same calculation.
            for (auto [x, y] : {std::pair{a.Sin, b.Sin}, std::pair{a.A, b.A}, std::pair{a.B, b.B}})
                EXPECT_TRUE(x.x1 == y.x1 && x.y1 == y.y1 && x.x2 == y.x2 && x.y2 == y.y2 && x.R == y.R);
            EXPECT_EQ(a.BemTanS, b.BemTanS);
            EXPECT_EQ(a.BemTanE, b.BemTanE);
        }
    }
}

TEST(BeamGen, ATwistedPieceIsDropped)
{
    setPlanScale();
    Floor f;
    // Nearly along the beam through its end: face A meets it far beyond, face B behind the start.
    f.boundaries.push_back({6000, 9800, 0, 18000, 10100});
    BeamSite site = f.site();
    const BeamGenResult r = Beam_FromKariBem(site, KariBeam_Straight(10000, 10000, 14000, 10000, 300));
    EXPECT_TRUE(r.stored.empty());
    EXPECT_TRUE(f.beams.empty());
}

TEST(BeamGen, CrossingsLessThanAMillimetreApartCountOnce)
{
    setPlanScale();
    Floor f;
    twoColumns(f);
    // An earlier beam whose face lies 0.4 mm from the face of column 1.
    f.beam(10450.4f, 7000, 10450.4f, 13000, 300);
    BeamSite site = f.site();
    const BeamGenResult r = Beam_FromKariBem(site, across());
    std::vector<float> xs;
    for (const auto& p : r.points)
        xs.push_back(p.x);
    EXPECT_THAT(xs, ::testing::ElementsAre(10000, 10300, ::testing::FloatNear(10600.4f, 0.01), 15700, 16000));
    // Of the four pieces between the five points, the first and last lie in the columns and the
    // second in the earlier beam. Only the one from 10600.4 to 15700 is left.
    ASSERT_EQ(r.stored.size(), 1u);
    EXPECT_NEAR(f.beams[1].Sin.x1, 10600.4, 0.05);
    EXPECT_EQ(f.beams[1].BemTanS, "W2On*1");
}

TEST(BeamGen, ArcBeamBetweenTwoColumnsKeepsItsCircle)
{
    setPlanScale();
    Floor f;
    f.column("C1", 16000, 10000);
    f.column("C1", 10000, 16000);
    ProvisionalMember k;
    k.width = 300;
    k.centre = {10000, 10000, 6000, 0, 90};
    k.side1 = {10000, 10000, 5850, 0, 90};
    k.side2 = {10000, 10000, 6150, 0, 90};
    BeamSite site = f.site();
    ASSERT_EQ(Beam_FromKariBem(site, k).stored.size(), 1u);
    const LineArc& c = f.beams[0].Sin;
    // The arc leaves column 1 through its edge at y = 10300, which is 300 above the circle's
    // centre, so the angle is asin(300 / 6000), about 2.87 degrees. The second column takes the
    // same from the other end, leaving a sweep of about 84.27.
    const double a = std::asin(300.0 / 6000.0) * 180 / M_PI;
    EXPECT_NEAR(c.R, 6000, 0.01);
    EXPECT_NEAR(c.x1, 10000, 0.01);
    EXPECT_NEAR(c.x2, a, 0.01);
    EXPECT_NEAR(c.y2, 90 - 2 * a, 0.01);
    EXPECT_EQ(f.beams[0].BemTanS, "C1On*1");
    EXPECT_EQ(f.beams[0].BemTanE, "C1On*2");
}

TEST(BeamGen, RoundColumnCutsTheBeamOnItsCircle)
{
    setPlanScale();
    Floor f;
    // A round column of radius 300; the last argument sets it apart from the square ones used
    // elsewhere.
    f.column("C2", 10000, 10000, 300, 1);
    BeamSite site = f.site();
    ASSERT_EQ(Beam_FromKariBem(site, KariBeam_Straight(10000, 10000, 14000, 10000, 200)).stored.size(), 1u);
    EXPECT_EQ(f.beams[0].BemTanS, "ScEN*1");
    EXPECT_NEAR(f.beams[0].Sin.x1, 10300, 0.05);
    // Each line ends on the circle at its own height. Face A runs 100 above the centre and meets
    // it at sqrt(300² - 100²) = 282.84, not at the 300 of the centre line.
    EXPECT_NEAR(f.beams[0].A.x1, 10282.84, 0.05);
}

TEST(BeamGen, OneUndoCopyOfTheFloorBeforeTheLastBeamAndOneSaveAfterIt)
{
    setPlanScale();
    Floor f;
    for (float x : {10000.f, 13000.f, 16000.f, 19000.f})
        f.column("C1", x, 10000);
    std::vector<std::string> calls;
    BeamSite site = f.site();
    // Records the sizes at the moment of the call, which shows the order of copy and save as well
    // as the number of saves.
    site.save = [&] {
        calls.push_back("save " + std::to_string(f.beams.size()) + ", copy " + std::to_string(f.beamsC.size()));
    };
    ASSERT_EQ(Beam_FromKariBem(site, KariBeam_Straight(10000, 10000, 19000, 10000, 300)).stored.size(), 3u);
    // Three beams are stored, yet the copy holds two: it is taken before the last of them. One
    // undo therefore takes back the last piece only, not the whole run.
    EXPECT_THAT(calls, ::testing::ElementsAre("save 3, copy 2"));
    EXPECT_EQ(f.beamsC, std::vector<qrt95::BeamRec>(f.beams.begin(), f.beams.begin() + 2));
    // A generation that stores nothing leaves the copy alone.
    EXPECT_TRUE(Beam_FromKariBem(site, KariBeam_Straight(10000, 10000, 19000, 10000, 300)).stored.empty());
    // The second run finds every piece inside a beam already there and stores nothing. Had it
    // still taken a copy, the copy would hold three beams and the undo step would be lost.
    EXPECT_EQ(f.beamsC.size(), 2u);
}

TEST(BeamGen, TheSitesBackupTakesTheUndoCopyWhenGiven)
{
    setPlanScale();
    Floor f;
    for (float x : {10000.f, 13000.f, 16000.f})
        f.column("C1", x, 10000);
    std::vector<std::string> calls;
    BeamSite site = f.site();
    site.save = [&] { calls.push_back("save " + std::to_string(f.beams.size())); };
    // When the site has a backup callback, it is called in place of the copy into beamsC, which
    // stays empty. The moment is the same: one of the two new beams is already on the floor.
    site.backup = [&] { calls.push_back("backup " + std::to_string(f.beams.size())); };
    ASSERT_EQ(Beam_FromKariBem(site, KariBeam_Straight(10000, 10000, 16000, 10000, 300)).stored.size(), 2u);
    EXPECT_THAT(calls, ::testing::ElementsAre("backup 1", "save 2"));
    EXPECT_TRUE(f.beamsC.empty());
}

TEST(BeamGen, TheFloorHoldsAtMost999Beams)
{
    setPlanScale();
    Floor f;
    // Leaves one free place. The columns stand far away at negative coordinates, so none of these
    // beams can cut the new ones.
    for (int i = 0; i < qrt95::kMaxBeams - 1; ++i)
        f.beam(1000, 1000 + 1000 * float(i), 5000, 1000 + 1000 * float(i), 100);
    f.column("C1", -50000, -7000);
    f.column("C1", -45000, -7000);
    f.column("C1", -40000, -7000);
    int saves = 0;
    BeamSite site = f.site();
    site.save = [&] { ++saves; };
    // Two pieces; only the first fits.
    const BeamGenResult r = Beam_FromKariBem(site, KariBeam_Straight(-50000, -7000, -40000, -7000, 300));
    // The run stores what fits and stops without undoing it, and the beam that took the last place
    // is still saved.
    EXPECT_EQ(r.stored, std::vector<int>{qrt95::kMaxBeams});
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(int(f.beams.size()), qrt95::kMaxBeams);
    // A direct add on a full floor reports false and leaves the list as it was.
    EXPECT_FALSE(Beam_Add(site, 300, "G1", {1, 1, 0, 5, 5}, {1, 2, 0, 5, 6}, {2, 1, 0, 6, 5}));
    EXPECT_EQ(int(f.beams.size()), qrt95::kMaxBeams);
}

TEST(BeamGen, BeamAddRoundsTheWidthHalvesUpAndKeepsTheName)
{
    setPlanScale();
    struct Case {
        float entered;
        int16_t stored;
    };
    // 150.5 tells the rounding rule apart: halves up gives 151, while rounding halves to the even
    // number would give 150. The faces then stand 151 apart, not 150.5, so that drawing and stored
    // width agree.
    for (const Case& c : {Case{300, 300}, Case{150.5f, 151}, Case{151.5f, 152}, Case{249.4f, 249}, Case{249.6f, 250}}) {
        Floor f;
        BeamSite site = f.site();
        const ProvisionalMember k = KariBeam_Straight(10000, 10000, 16000, 10000, c.entered);
        ASSERT_TRUE(Beam_Add(site, c.entered, "G1", k.centre, k.side1, k.side2));
        EXPECT_EQ(f.beams[0].BemHaba, c.stored) << c.entered;
        EXPECT_EQ(f.beams[0].BemName, "G1");
        // The faces stand at half the stored width.
        EXPECT_FLOAT_EQ(f.beams[0].A.y1 - f.beams[0].B.y1, float(c.stored)) << c.entered;
    }
}

TEST(BeamColumnInside, NamesThatCountAndTheWallColumnToggle)
{
    setPlanScale();
    struct Case {
        const char* name;
        bool wallColumnsOn;
        bool inside;
    };
    for (const Case& c : {Case{"C1", true, true}, Case{"C1", false, true}, Case{"P1", true, false},
                          Case{"p1", true, false}, Case{"PC1", true, false}, Case{"wC1", true, true},
                          Case{"wC1", false, false}, Case{"WC1", false, false}, Case{"Wc1", false, false},
                          Case{"wc1", false, false}}) {
        Floor f;
        f.column(c.name, 10000, 10000);
        // (10100, 10100) is well within the 300 that the column reaches from its centre, so only
        // the name and the switch decide. At x = 10400 the point is outside and the answer is
        // false for any name.
        EXPECT_EQ(BeamClmInOutChk(f.columns, c.wallColumnsOn, 10100, 10100), c.inside)
            << c.name << (c.wallColumnsOn ? " on" : " off");
        EXPECT_FALSE(BeamClmInOutChk(f.columns, c.wallColumnsOn, 10400, 10100));
        // The point test and the rule for taking part must give the same answer for a name.
        // Otherwise a beam could be cut by a column that the point test does not see.
        EXPECT_EQ(BeamColumn_TakesPart(c.name, c.wallColumnsOn), c.inside);
    }
}

// A floor where a column edge, a boundary line, a beam outline and a wall face all pass (16000, y).
Floor stacked()
{
    // All four lines share x = 16000 but differ in their extent in y, so the height of a point
    // chooses the candidates. At 10000 all four are there, at 12000 the column is gone, and at
    // 15500 only the boundary line is left.
    Floor f;
    f.wall(16150, 5000, 16150, 15000, 300);     // face A at x = 16000
    f.beam(16150, 5000, 16150, 15000, 300);     // face A at x = 16000
    f.boundaries.push_back({16000, 4000, 0, 16000, 16000});
    f.column("C1", 15700, 10000);               // right edge at x = 16000
    return f;
}

TEST(BeamLineAtPoint, OrderOfTheStrictAndThePickLookups)
{
    setPlanScale();
    Floor f = stacked();
    BeamSite site = f.site();
    const LineArc columnEdge{16000, 9700, 0, 16000, 10300};
    const LineArc boundary = f.boundaries[0];
    const LineArc beamFace{16000, 5000, 0, 16000, 15000};
    LineArc picked;
    // On the column: the column edge either way.
    EXPECT_EQ(GetLine_On_SijiTen(site, 16000, 10000), columnEdge);
    ASSERT_TRUE(Get_Wall_Kyokai_Line_On_SijiTen(site, 16050, 10000, picked));
    EXPECT_EQ(picked, columnEdge);
    // Away from the column: the strict lookup takes the beam, the pick the boundary line.
    EXPECT_EQ(GetLine_On_SijiTen(site, 16000, 12000), beamFace);
    ASSERT_TRUE(Get_Wall_Kyokai_Line_On_SijiTen(site, 16050, 12000, picked));
    EXPECT_EQ(picked, boundary);
    // Beyond the beam and the wall only the boundary line is there; switched off, nothing.
    EXPECT_EQ(GetLine_On_SijiTen(site, 16000, 15500), boundary);
    f.wallLinesOn = false;
    // A new site is taken after the switch, as the first one was made while the wall lines still
    // counted.
    BeamSite off = f.site();
    EXPECT_EQ(GetLine_On_SijiTen(off, 16000, 15500), LineArc{});
    // Nothing near: false and zeros.
    picked = columnEdge;
    EXPECT_FALSE(Get_Wall_Kyokai_Line_On_SijiTen(site, 20000, 12000, picked));
    EXPECT_EQ(picked, LineArc{});
}

TEST(BeamLineAtPoint, APickFindsABeamBeforeAWall)
{
    setPlanScale();
    Floor f = stacked();
    // The boundary line would win the pick at y = 12000, so it has to go before the order of beam
    // and wall can be seen. Once the beams are cleared too, the same point gives the wall face.
    f.boundaries.clear();
    BeamSite site = f.site();
    LineArc picked;
    ASSERT_TRUE(Get_Wall_Kyokai_Line_On_SijiTen(site, 16050, 12000, picked));
    EXPECT_EQ(picked, (LineArc{16000, 5000, 0, 16000, 15000}));
    f.beams.clear();
    BeamSite walls = f.site();
    ASSERT_TRUE(Get_Wall_Kyokai_Line_On_SijiTen(walls, 16050, 12000, picked));
    EXPECT_EQ(picked, f.walls[0].L1);
}

} // namespace
} // namespace plan
