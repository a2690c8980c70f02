// Every plan file opened through its plan window's model and saved as the window saves it: a file
// read whole saves as it was, byte for byte; a file not read whole (cut within its last record, or
// holding more than its records) is left byte for byte as it was, and the save says it was not
// written.
#include "earthwork/model/earthwork_state.h"
#include "plan/area/model/area_floor.h"
#include "plan/beam/model/beam_floor.h"
#include "plan/column/clm_model.h"
#include "plan/door/model/door_floor.h"
#include "plan/foundation/model/kiso_floor.h"
#include "plan/grid/kjs_grid_files.h"
#include "plan/slab/model/slab_set.h"
#include "plan/wall/model/wall_floor.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/jobfiles/beam_top_strip_file.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/model/jobfiles/slit_file.h"
#include "shared/model/test_job_fixture.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/plancmd/jw_lines.h"
#include "support/list_plan_marks.h"
#include "support/window_job_fixture.h"

#include <algorithm>
#include <functional>

namespace {

using qrt95::LineArc;
using qrt95::MayRewrite;

// The edges run corner to corner, each starting where the one before ends, and the last comes back
// to the first point: box(1000, 1000, 3000, 3000) goes to (3000, 1000), (3000, 3000), (1000, 3000)
// and back to (1000, 1000).
std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// A slab of 2000 square off both axes, so that the slab plan keeps it.
qrt95::SlabRec keptSlab(const QString& name, float x0)
{
    qrt95::SlabRec s = listplans::slab(name, x0);
    // The slab's position and both ends of each edge move by the same 1000, so the outline keeps
    // its shape and the position stays where it was within it.
    s.SlabPosY += 1000;
    for (qrt95::SlabEdgeRec& e : s.SlabEdges) {
        e.SlabEdge.y1 += 1000;
        e.SlabEdge.y2 += 1000;
    }
    return s;
}

// The two walls meet at (16000, 10000). The wall plan writes them to its file; the openings plan
// is handed them directly by its load, so its row needs no wall file.
const std::vector<qrt95::WallRec> kWalls = {winfix::straightWall(QStringLiteral("W18"), 10000, 10000, 16000, 10000),
                                            winfix::straightWall(QStringLiteral("W15"), 16000, 10000, 16000, 17000)};

// One row of the table the tests run through. Neither function takes an argument: both work on
// floor 1 of the job folder that the fixture sets up, so a row can only be used inside such a
// test.
struct PlanKind {
    const char* what;
    std::vector<QString> files;        // the files the window reads and writes, floor 1
    // An ASSERT inside this function returns from the function alone, not from the test that
    // called it, so the test still has to look at the files itself.
    std::function<void()> make;        // writes them whole, as made afresh
    // The result is the save's own word: true when it wrote, false when it held back. Saves that
    // hand back something to be tested with isEmpty() count as written when it is empty.
    std::function<bool()> openSave;    // opens the floor through the window's model and saves it
};

// The second test finds its rows by the text in `what`, so a row renamed here has to be renamed in
// that test's cases too.
std::vector<PlanKind> planKinds()
{
    return {
        {"beam plan", {QStringLiteral("Beam01.d8e")},
         [] {
             ASSERT_TRUE(qrt95::BeamFile_Write(1, {listplans::beam("G1", 300, 2000), listplans::beam("G2", 350, 5000)},
                                               MayRewrite::Yes));
         },
         [] {
             // The write is given the floor number and nothing about the read, so the same object
             // must do both: f is the only thing here that links what was read to the leave to
             // write.
             plan::BeamFloor f;
             f.read(1);
             return f.write(1);
         }},
        {"wall plan", {QStringLiteral("Wall01.d8e")},
         [] { ASSERT_TRUE(qrt95::WallFile_Write(1, kWalls, MayRewrite::Yes)); },
         [] {
             plan::WallFloor f;
             f.readWalls(1);
             return f.writeWalls(1);
         }},
        {"openings plan", {QStringLiteral("Door01.d8e")},
         [] {
             // Both openings lie on walls of kWalls: (12000, 10000) is on the first, which runs
             // from x 10000 to 16000 at y 10000, and (16000, 14000) is on the second, at x 16000
             // from y 10000 to 17000.
             ASSERT_TRUE(qrt95::DoorFile_Write(1,
                                               {listplans::opening("AW", "1", 12000, 10000),
                                                listplans::opening("SD", "2", 16000, 14000)},
                                               MayRewrite::Yes));
         },
         [] { return door::DoorFloor::Load(1, kWalls, qrt95::PlanTolerance{150, 1, true}).Save(); }},
        {"slab plan", {QStringLiteral("Slab01.d8e")},
         [] { ASSERT_TRUE(qrt95::SlabFile_Write(1, {keptSlab("S1", 1000), keptSlab("S2", 4000)}, MayRewrite::Yes)); },
         [] {
             plan::slab::SlabSet set;
             plan::slab::Slab_Load(set, 1);
             return plan::slab::Slab_Write(set, 1);
         }},
        {"area plan", {QStringLiteral("KyoKaiSen01.d8e"), QStringLiteral("AllArea01.d8e")},
         [] {
             // The two lines join at (5000, 1000) and do not close. This row has two files behind
             // one load and one save, so a harmed file can be tried with its neighbour whole.
             ASSERT_TRUE(qrt95::KyoKaiSenFile_Write(1, {{1000, 1000, 0, 5000, 1000}, {5000, 1000, 0, 5000, 4000}},
                                                    MayRewrite::Yes));
             ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {listplans::stairArea("K1", 1000), listplans::stairArea("K2", 3000)},
                                                  MayRewrite::Yes));
         },
         [] { return plan::area::AreaFloor::Load(1).Save(); }},
        {"foundation plan",
         {QStringLiteral("Kiso01.d8e"), QStringLiteral("CFKiso01.d8e"), QStringLiteral("BetaKiso01.d8e")},
         [] {
             ASSERT_TRUE(qrt95::KisoFile_Write(1, {listplans::footing("F1", 3000, 3000), listplans::footing("F2", 7000, 3000)},
                                               MayRewrite::Yes));
             ASSERT_TRUE(qrt95::CfKisoFile_Write(1, {listplans::strip("f1", 600, 12000), listplans::strip("f2", 700, 14000)},
                                                 MayRewrite::Yes));
             // The cut, 13000 to 14000 by 2000 to 3000, lies wholly inside the outline, and the
             // position is the outline's middle: (12000 + 20000) / 2 = 16000 and (1000 + 4000) / 2
             // = 2500.
             qrt95::BetaKisoRec mat;
             mat.BetaName = QStringLiteral("B1");
             mat.BetaDepth = QStringLiteral("GL-300");
             mat.BetaEdge = box(12000, 1000, 20000, 4000);
             mat.BetaCut = box(13000, 2000, 14000, 3000);
             mat.BetaX = 16000;
             mat.BetaY = 2500;
             // The same record twice puts a whole record ahead of the one that the cut falls in.
             // Equal records must also both come back, since dropping one as a duplicate would
             // change the saved bytes.
             ASSERT_TRUE(qrt95::BetaKisoFile_Write(1, {mat, mat}, MayRewrite::Yes));
         },
         [] {
             // The write takes no floor number, only f, so the load has to come first and f must
             // be passed on as it was filled.
             plan::KisoFloor f;
             plan::KisoFloor_Load(f, 1);
             return plan::KisoFiles_Write(f);
         }},
        {"column plan", {QStringLiteral("PartCLUM01.d8e"), QStringLiteral("TogoCLUM01.d8e")},
         [] { ASSERT_TRUE(plan::CLMdataOut(1, winfix::fourColumns(), qrt95::ClmFloorRewrite::afresh()).isEmpty()); },
         [] {
             // The read fills this beside the floor's data, and the write needs both. Passing
             // afresh() here, as the making step does, would lose what the read found out about
             // the files.
             qrt95::ClmFloorRewrite rewrite;
             const plan::ClmFloorData floor = plan::ClmFloor_Read(1, &rewrite);
             return plan::CLMdataOut(1, floor, rewrite).isEmpty();
         }},
        {"wall plan's slits", {QStringLiteral("Slit01.d8e"), QStringLiteral("SlitKakuKai01.d8e")},
         [] {
             qrt95::SlitRec s;
             s.SlitX = 12000;
             s.SlitY = 10000;
             s.SlitThick = 200;
             s.SlitKind = 1;
             // The faces stand across a wall line at y 10000: each runs from 9900 to 10100, which
             // is the thickness of 200, and the second lies 25 further along x.
             s.SlitFace1 = {12000, 9900, 0, 12000, 10100};
             s.SlitFace2 = {12025, 9900, 0, 12025, 10100};
             s.SlitName = QStringLiteral("SL1");
             qrt95::SlitSheetRow k;
             k.SlitKindName = QStringLiteral("SL1");
             // 2.5 has an exact binary value, so going from float to text and back brings in no
             // rounding that could change the bytes.
             k.SlitKindTotal = 2.5f;
             ASSERT_TRUE(qrt95::Slit_Write(1, {s, s}, MayRewrite::Yes, {k, k}, MayRewrite::Yes));
         },
         [] {
             // Each file has a report of its own, and each leave to rewrite must come from the
             // report of the file it is passed for. One shared report could not tell which of the
             // two was cut.
             qrt95::ReadReport slits, kinds;
             const std::vector<qrt95::SlitRec> s = qrt95::Slit_Read(1, &slits);
             const std::vector<qrt95::SlitSheetRow> k = qrt95::SlitKakuKai_Read(1, &kinds);
             return qrt95::Slit_Write(1, s, slits.mayRewrite(), k, kinds.mayRewrite());
         }},
        {"drafting-program lines", {QStringLiteral("JwWall01.d8e")},
         [] {
             ASSERT_TRUE(qrt95::JwLines_Write(qrt95::kJwWallPrefix, 1,
                                              {{1000, 1000, 0, 5000, 1000}, {5000, 1000, 0, 5000, 4000}},
                                              MayRewrite::Yes));
         },
         [] {
             const QString path = qrt95::JobFilePath(qrt95::JwLinesFileName(qrt95::kJwWallPrefix, 1));
             qrt95::JwLines lines;
             // keep() takes over the read's result, and the write below takes both the lines and
             // the leave to rewrite from this one object, so the two belong to the same read.
             lines.keep(qrt95::JwLines_ReadPath(path));
             return qrt95::JwLines_WritePath(path, lines.placed, lines.rewrite);
         }},
        {"grid lines", {QStringLiteral("LINE.d8e"), QStringLiteral("SNPO.d8e"), QStringLiteral("Ball.d8e")},
         [] {
             using qrt95::GridFileKind;
             // The lines cross at (15000, 10000). The three grid writes are not checked here; the
             // test's demand that each file has bytes is what shows that they were made.
             qrt95::GridLines_Write(qrt95::GridJobFile_Path(GridFileKind::Lines),
                                    {plan::gridLine(2, 5000, 10000, 0, 25000, 10000),
                                     plan::gridLine(2, 15000, 5000, 0, 15000, 25000)});
             qrt95::GridDimension d;
             d.head = plan::gridLine(2, 5000, 3000, 0, 25000, 3000);
             d.pts.resize(2);
             // Two points have one distance between them, 25000 - 5000 = 20000, and its text is
             // held by the first point; the second has none. The text contains a comma of its own,
             // which must come back as part of the text.
             d.pts[0].hx = 5000;
             d.pts[0].snp = QStringLiteral("20,000");
             d.pts[1].hx = 25000;
             d.h = 2;
             qrt95::GridDimensions_Write(qrt95::GridJobFile_Path(GridFileKind::Dimensions), {d, d});
             qrt95::GridBall b;
             // The ball belongs to the upright grid line above: its line has the same ends, and it
             // sits 2000 past the upper one, at 27000 against 25000.
             b.x = 15000;
             b.y = 27000;
             b.name = QStringLiteral("X1");
             b.lvr = 2;
             b.line = {15000, 5000, 0, 15000, 25000};
             qrt95::GridBalls_Write(qrt95::GridJobFile_Path(GridFileKind::Balls), {b, b});
         },
         [] {
             // This must be set before the load and the save below, which are given no folder. The
             // run state is shared, so the value is still there after this step.
             qrt95::runState().PrgWorkFolder = QStringLiteral("D:\\VUZodeデータ\\");
             return plan::Grid_SaveJobFiles(false, qrt95::GridFiles_LoadWork(), {}).isEmpty();
         }},
        {"beam top strips", {QStringLiteral("StzkArea01.d8e")},
         [] {
             // The outline is 6000 long and 400 wide with y 0 along its middle. Its four edges are
             // in order and end at the starting point (0, 200).
             const qrt95::BeamTopStripRec strip{
                 QStringLiteral("Slab"),
                 {LineArc{0, 200, 0, 6000, 200}, LineArc{6000, 200, 0, 6000, -200}, LineArc{6000, -200, 0, 0, -200},
                  LineArc{0, -200, 0, 0, 200}}};
             ASSERT_TRUE(qrt95::BeamTopStripFile_Write(1, {strip, strip}, MayRewrite::Yes));
         },
         [] {
             qrt95::ReadReport report;
             const std::vector<qrt95::BeamTopStripRec> strips =
                 qrt95::BeamTopStripFile_Read(1, qrt95::kMaxBeamTopStrips, &report);
             // The leave comes from the report of the read just above. A plain MayRewrite::Yes
             // here would write the strips that were read over a file that still holds others.
             return qrt95::BeamTopStripFile_Write(1, strips, report.mayRewrite());
         }},
        {"earthwork plan",
         {QStringLiteral("Dokoji.d8e"), QStringLiteral("Doma_Hydo.d8e"), QStringLiteral("DoKJmorido.d8e")},
         [] {
             qrt95::DokojiRec d;
             d.EarthKai = 1;
             d.GenjyoGL = QStringLiteral("-300");
             qrt95::NGRAreaRec p;
             p.Name = QStringLiteral("F1");
             p.Fukasa = QStringLiteral("1100");
             p.edges = box(1000, 1000, 3000, 3000);
             // Both areas sit inside the one record, so here it is the nested list, not the file's
             // top level, that has an entry ahead of the last.
             d.NGRArea = {p, p};
             ASSERT_TRUE(qrt95::DokojiFile_WritePath(qrt95::JobFilePath(qrt95::DokojiFileName()), d, MayRewrite::Yes));
             const qrt95::DomaHydoRec o{QStringLiteral("S"), QStringLiteral("150"), box(1000, 1000, 2000, 2000)};
             ASSERT_TRUE(qrt95::DomaHydoFile_WritePath(qrt95::JobFilePath(qrt95::DomaHydoFileName()), {o, o},
                                                       MayRewrite::Yes));
             const qrt95::MoridoAreaRec m{QStringLiteral("M"), QStringLiteral("200"), box(5000, 1000, 7000, 3000), 0, 0, {}};
             ASSERT_TRUE(qrt95::MoridoFile_WritePath(qrt95::JobFilePath(qrt95::DoKJmoridoFileName()), {m, m},
                                                     MayRewrite::Yes));
         },
         [] {
             // One state object carries the contents of all three files from load to save. ok()
             // has to be false when a single one of them was held back, even if the other two
             // could be written.
             qrt95::EarthworkState s;
             qrt95::Earth_Data_Load(s);
             return qrt95::Earth_Data_Save(s).ok();
         }},
    };
}

// The bytes cut within the file's last record: halfway into its last line, never right after a
// comma, so that the values after the cut are missing.
QByteArray cutWithinLastRecord(const QByteArray& whole)
{
    // The closing line end is set aside first; otherwise the search below would stop at it and
    // take the empty stretch after it for the last line.
    const qsizetype end = whole.endsWith("\r\n") ? whole.size() - 2 : whole.size();
    // With a single line there is no earlier line end: lastIndexOf gives -1 and the start becomes
    // 0.
    const qsizetype start = whole.lastIndexOf('\n', end - 1) + 1;
    qsizetype cut = start + (end - start) / 2;
    // A comma left at the end would read as an empty value rather than a missing one. For
    // "1\r\na,bc\r\n" the last line runs from 3 to 7, the cut falls at 5 just after the comma, and
    // stepping back to 4 leaves "1\r\na". The first condition keeps the step from leaving the last
    // line.
    if (cut > start && whole.at(cut - 1) == ',')
        --cut;
    return whole.left(cut);
}

class PlanFilesKept : public qrt95::testing::JobFolderTest {
protected:
    // Takes a bare file name as PlanKind::files has it. The bytes are compared undecoded, so a
    // changed line end or character code counts as a difference too.
    QByteArray bytesOf(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

TEST_F(PlanFilesKept, AFileReadWholeSavesAsItWasAndOneNotReadWholeIsLeftAsItWas)
{
    const struct Damage {
        const char* what;
        // Returns the harmed bytes and leaves its input alone, so each damage starts from the
        // whole file and not from the one before.
        std::function<QByteArray(const QByteArray&)> harm;
    } damages[] = {
        {"cut within its last record", cutWithinLastRecord},
        {"more after its records", [](const QByteArray& whole) { return whole + "1,2\r\n"; }},
    };
    for (const PlanKind& kind : planKinds()) {
        kind.make();
        // Runs in step with kind.files: whole[i] holds the bytes of files[i] from before the first
        // save, and stays the reference for each later comparison.
        std::vector<QByteArray> whole;
        for (const QString& f : kind.files) {
            whole.push_back(bytesOf(f));
            // An empty file would let the comparisons hold with nothing in them, and the cut would
            // take nothing away.
            ASSERT_FALSE(whole.back().isEmpty()) << kind.what << " " << f.toStdString();
        }
        // This has to come before the damage: a save that refused everything would pass all the
        // checks further down, and only this one would catch it.
        EXPECT_TRUE(kind.openSave()) << kind.what << ": a file read whole is written";
        for (size_t i = 0; i < kind.files.size(); ++i)
            EXPECT_EQ(bytesOf(kind.files[i]), whole[i]) << kind.what << ": " << kind.files[i].toStdString()
                                                        << " saves as it was";
        // One file is harmed at a time while its neighbours stay whole. The foundation plan, with
        // three files and two damages, is opened and saved six times here.
        for (size_t d = 0; d < kind.files.size(); ++d) {
            for (const Damage& damage : damages) {
                const QByteArray harmed = damage.harm(whole[d]);
                writeBytes(kind.files[d], harmed);
                const std::string at =
                    std::string(kind.what) + ": " + kind.files[d].toStdString() + " " + damage.what;
                EXPECT_FALSE(kind.openSave()) << at << ": the save says the file was not written";
                // Compared with the harmed bytes, not the whole ones: the save may neither trim
                // the file to the records it could read nor mend it.
                EXPECT_EQ(bytesOf(kind.files[d]), harmed) << at << ": left byte for byte";
                for (size_t i = 0; i < kind.files.size(); ++i) {
                    if (i != d) {
                        // The save may write these files or leave them; either way the bytes must
                        // match, since nothing on the floor was changed.
                        EXPECT_EQ(bytesOf(kind.files[i]), whole[i]) << at << ": the floor's other file";
                    }
                }
                // Put back directly, as the save would refuse to do it. Without this the second
                // damage would add to the first, and the next file's turn would start with two
                // files harmed.
                writeBytes(kind.files[d], whole[d]);
            }
        }
    }
}

// An outline with one edge past its limit is read as far as the limit: the file was not read
// whole, and the window's save leaves it byte for byte.
TEST_F(PlanFilesKept, AnOutlinePastItsLimitIsNotReadWholeAndIsLeftAsItWas)
{
    const auto lines = [](int n, const char* line) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << QString::fromLatin1(line);
        return l;
    };
    // Each file states one record and one edge more than the limit, and really holds that many
    // edge lines: at a limit of 20 it would say 21 and 21 lines would follow. The count and the
    // lines agree, so the limit alone is what stops the read.
    const struct Case {
        const char* kind;
        QString file;
        QStringList lines;
    } cases[] = {
        {"area plan", QStringLiteral("AllArea01.d8e"),
         QStringList{"1", QStringLiteral("\"水平\",2000,2000,%1").arg(qrt95::kMaxAreaEdges + 1)} +
             lines(qrt95::kMaxAreaEdges + 1, "1000,1000,0,2000,1000") +
             QStringList{"\"+350\",0,0,0,0,0,0,0,0,0,0,0"}},
        {"slab plan", QStringLiteral("Slab01.d8e"),
         QStringList{"1", QStringLiteral("\"S1\",2000,2000,%1").arg(qrt95::kMaxSlabEdges + 1)} +
             lines(qrt95::kMaxSlabEdges + 1, "\"E\",1500,1000,1000,1000,0,2000,1000")},
        {"foundation plan", QStringLiteral("Kiso01.d8e"),
         QStringList{"1", "\"F1\",1500,1500,1,4000", QString::number(qrt95::kMaxFootingEdges + 1)} +
             lines(qrt95::kMaxFootingEdges + 1, "1000,1000,2000,1000")},
        {"column plan", QStringLiteral("PartCLUM01.d8e"),
         QStringList{"1", QStringLiteral("0,0,%1").arg(qrt95::kClmMaxEdges + 1)} +
             lines(qrt95::kClmMaxEdges + 1, "2,1000,1000,0,2000,1000")},
    };
    // Held in a variable because the iterator found below points into it and is used until the end
    // of each round.
    std::vector<PlanKind> kinds = planKinds();
    for (const Case& c : cases) {
        const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                       [&](const PlanKind& k) { return std::string(k.what) == c.kind; });
        // Stops at a case whose text matches no row; going on would call through the end iterator.
        ASSERT_NE(kind, kinds.end()) << c.kind;
        writeLines(c.file, c.lines);
        // Read back from the disk rather than built from c.lines, because the line ends and the
        // character code are settled when the lines are written.
        const QByteArray before = bytesOf(c.file);
        EXPECT_FALSE(kind->openSave()) << c.kind << ": the save says the file was not written";
        EXPECT_EQ(bytesOf(c.file), before) << c.kind << ": left byte for byte";
    }
}

} // namespace
