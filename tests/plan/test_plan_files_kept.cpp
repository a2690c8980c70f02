// Every plan file opened through its plan window's model and saved as the window saves it: a file
// read whole saves as it was, byte for byte; a file not read whole (cut within its last record, or
// holding more than its records) is left byte for byte as it was, and the save says it was not
// written.
#include "plan/area/model/area_floor.h"
#include "plan/beam/model/beam_floor.h"
#include "plan/column/clm_model.h"
#include "plan/door/model/door_floor.h"
#include "plan/foundation/model/kiso_floor.h"
#include "plan/slab/model/slab_set.h"
#include "plan/wall/model/wall_floor.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/model/jobfiles/slit_file.h"
#include "shared/model/test_job_fixture.h"
#include "shared/ui/plancmd/jw_lines.h"
#include "support/list_plan_marks.h"
#include "support/window_job_fixture.h"

#include <functional>

namespace {

using qrt95::LineArc;
using qrt95::MayRewrite;

std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// A slab of 2000 square off both axes, so that the slab plan keeps it.
qrt95::SlabRec keptSlab(const QString& name, float x0)
{
    qrt95::SlabRec s = listplans::slab(name, x0);
    s.SlabPosY += 1000;
    for (qrt95::SlabEdgeRec& e : s.SlabEdges) {
        e.SlabEdge.y1 += 1000;
        e.SlabEdge.y2 += 1000;
    }
    return s;
}

const std::vector<qrt95::WallRec> kWalls = {winfix::straightWall(QStringLiteral("W18"), 10000, 10000, 16000, 10000),
                                            winfix::straightWall(QStringLiteral("W15"), 16000, 10000, 16000, 17000)};

struct PlanKind {
    const char* what;
    std::vector<QString> files;        // the files the window reads and writes, floor 1
    std::function<void()> make;        // writes them whole, as made afresh
    std::function<bool()> openSave;    // opens the floor through the window's model and saves it
};

std::vector<PlanKind> planKinds()
{
    return {
        {"beam plan", {QStringLiteral("Beam01.d8e")},
         [] {
             ASSERT_TRUE(qrt95::BeamFile_Write(1, {listplans::beam("G1", 300, 2000), listplans::beam("G2", 350, 5000)},
                                               MayRewrite::Yes));
         },
         [] {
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
             qrt95::BetaKisoRec mat;
             mat.BetaName = QStringLiteral("B1");
             mat.BetaDepth = QStringLiteral("GL-300");
             mat.BetaEdge = box(12000, 1000, 20000, 4000);
             mat.BetaCut = box(13000, 2000, 14000, 3000);
             mat.BetaX = 16000;
             mat.BetaY = 2500;
             ASSERT_TRUE(qrt95::BetaKisoFile_Write(1, {mat, mat}, MayRewrite::Yes));
         },
         [] {
             plan::KisoFloor f;
             plan::KisoFloor_Load(f, 1);
             return plan::KisoFiles_Write(f);
         }},
        {"column plan", {QStringLiteral("PartCLUM01.d8e"), QStringLiteral("TogoCLUM01.d8e")},
         [] { ASSERT_TRUE(plan::CLMdataOut(1, winfix::fourColumns(), qrt95::ClmFloorRewrite::afresh()).isEmpty()); },
         [] {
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
             s.SlitFace1 = {12000, 9900, 0, 12000, 10100};
             s.SlitFace2 = {12025, 9900, 0, 12025, 10100};
             s.SlitName = QStringLiteral("SL1");
             qrt95::SlitSheetRow k;
             k.SlitKindName = QStringLiteral("SL1");
             k.SlitKindTotal = 2.5f;
             ASSERT_TRUE(qrt95::Slit_Write(1, {s, s}, MayRewrite::Yes, {k, k}, MayRewrite::Yes));
         },
         [] {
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
             lines.keep(qrt95::JwLines_ReadPath(path));
             return qrt95::JwLines_WritePath(path, lines.placed, lines.rewrite);
         }},
    };
}

// The bytes cut within the file's last record: halfway into its last line, never right after a
// comma, so that the values after the cut are missing.
QByteArray cutWithinLastRecord(const QByteArray& whole)
{
    const qsizetype end = whole.endsWith("\r\n") ? whole.size() - 2 : whole.size();
    const qsizetype start = whole.lastIndexOf('\n', end - 1) + 1;
    qsizetype cut = start + (end - start) / 2;
    if (cut > start && whole.at(cut - 1) == ',')
        --cut;
    return whole.left(cut);
}

class PlanFilesKept : public qrt95::testing::JobFolderTest {
protected:
    QByteArray bytesOf(const QString& name) const { return readAll(jobDir() + QLatin1Char('/') + name); }
};

TEST_F(PlanFilesKept, AFileReadWholeSavesAsItWasAndOneNotReadWholeIsLeftAsItWas)
{
    const struct Damage {
        const char* what;
        std::function<QByteArray(const QByteArray&)> harm;
    } damages[] = {
        {"cut within its last record", cutWithinLastRecord},
        {"more after its records", [](const QByteArray& whole) { return whole + "1,2\r\n"; }},
    };
    for (const PlanKind& kind : planKinds()) {
        kind.make();
        std::vector<QByteArray> whole;
        for (const QString& f : kind.files) {
            whole.push_back(bytesOf(f));
            ASSERT_FALSE(whole.back().isEmpty()) << kind.what << " " << f.toStdString();
        }
        EXPECT_TRUE(kind.openSave()) << kind.what << ": a file read whole is written";
        for (size_t i = 0; i < kind.files.size(); ++i)
            EXPECT_EQ(bytesOf(kind.files[i]), whole[i]) << kind.what << ": " << kind.files[i].toStdString()
                                                        << " saves as it was";
        for (size_t d = 0; d < kind.files.size(); ++d) {
            for (const Damage& damage : damages) {
                const QByteArray harmed = damage.harm(whole[d]);
                writeBytes(kind.files[d], harmed);
                const std::string at =
                    std::string(kind.what) + ": " + kind.files[d].toStdString() + " " + damage.what;
                EXPECT_FALSE(kind.openSave()) << at << ": the save says the file was not written";
                EXPECT_EQ(bytesOf(kind.files[d]), harmed) << at << ": left byte for byte";
                for (size_t i = 0; i < kind.files.size(); ++i) {
                    if (i != d) {
                        EXPECT_EQ(bytesOf(kind.files[i]), whole[i]) << at << ": the floor's other file";
                    }
                }
                writeBytes(kind.files[d], whole[d]);
            }
        }
    }
}

} // namespace
