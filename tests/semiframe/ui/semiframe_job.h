#pragma once
// The small job of the semi-frame window tests: two floors and the roof with columns, a low RC
// wall, beams and a slab above floor 1, an area, a boundary line, two walls and an opening.
#include "semiframe/frm_jnvuv_wall.h"
#include "shared/ui/forms/form_state.h"

#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/vez_files.h"
#include "platform/core/vbpath.h"
#include "support/plan_window_test.h"
#include "support/vez_records.h"

#include <QFile>

namespace semitest {

using semiframe::frmJnVuvWall;

inline const QString kJobFolder = QStringLiteral("\\data\\d8e_001_準躯体\\");

using vezrec::vezWall;

inline std::vector<qrt95::VezWallRec> floorOneWalls()
{
    return {vezWall("CB100", 10300, 13000, 15700, 13000, 100), vezWall("ALC100", 13000, 10300, 13000, 12950, 100)};
}

inline qrt95::VezDoorRec doorOnCb() { return vezrec::vezDoor(12000, 13000, "1", 0, 600, "1.2"); }

// WD 2, a round head of radius 2.5 m on straight sides of 2 m: 5 m wide, 4.5 m high.
inline qrt95::VezDoorRec tallRoundHead(float x, float y)
{
    qrt95::VezDoorRec d = vezrec::vezDoor(x, y, "2", 0, 600);
    d.jDkg = QStringLiteral("WD");
    d.jDtp = QStringLiteral("8");
    d.SnpA = QStringLiteral("2.5");
    d.SnpB = QStringLiteral("2");
    return d;
}

class SemiFrameJobTest : public winfix::PlanWindowTest<frmJnVuvWall> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kJobFolder, QStringLiteral("準躯体"), 27, {});
        // Two floors and the roof.
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.TijoSu = QStringLiteral("2");
        s.KaiSu = 2;
        s.KaiName(3) = QStringLiteral("R");
        for (int floor = 1; floor <= 3; ++floor)
            s.KaiHeight(floor) = QStringLiteral("3000");
        qrt95::VuvSyoki_Write(s, false, false);   // the window reads the settings again
        for (int floor = 1; floor <= 3; ++floor)
            winfix::writeCrossingColumns(floor);
        // A low RC wall on floor 1, beams and a slab over it, an area of each floor.
        ASSERT_TRUE(qrt95::WallFile_Write(1, {winfix::straightWall("W15H1000", 10300, 17000, 15700, 17000)}, qrt95::MayRewrite::Yes));
        qrt95::BeamRec beam;
        beam.BemHaba = 300;
        beam.BemName = "G1";
        beam.Sin = {10300, 10000, 0, 15700, 10000};
        beam.A = {10300, 9850, 0, 15700, 9850};
        beam.B = {10300, 10150, 0, 15700, 10150};
        ASSERT_TRUE(qrt95::BeamFile_Write(2, {beam}, qrt95::MayRewrite::Yes));
        qrt95::SlabRec slab;
        slab.SlabName = "S1";
        slab.SlabPosX = 13000;
        slab.SlabPosY = 13500;
        for (const qrt95::LineArc& e : {qrt95::LineArc{10000, 10000, 0, 16000, 10000}, {16000, 10000, 0, 16000, 17000},
                                        {16000, 17000, 0, 10000, 17000}, {10000, 17000, 0, 10000, 10000}}) {
            qrt95::SlabEdgeRec edge;
            edge.SlabEdge = e;
            slab.SlabEdges.push_back(edge);
        }
        ASSERT_TRUE(qrt95::SlabFile_Write(2, {slab}, qrt95::MayRewrite::Yes));
        qrt95::AreaRec area;
        area.AreaKind = "水平";
        area.AreaX = 13000;
        area.AreaY = 13500;
        area.AreaHen = {{10000, 10000, 0, 16000, 10000}, {16000, 10000, 0, 16000, 17000},
                        {16000, 17000, 0, 10000, 17000}, {10000, 17000, 0, 10000, 10000}};
        ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {area}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::KyoKaiSenFile_Write(1, {{13000, 15000, 0, 16000, 15000}}, qrt95::MayRewrite::Yes));
        ASSERT_EQ(qrt95::VezWallFile_Write(1, floorOneWalls(), qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
        ASSERT_EQ(qrt95::VezDoorFile_Write(1, {doorOnCb()}, qrt95::MayRewrite::Yes), qrt95::VezWriteStatus::Written);
    }

    QByteArray bytes(const QString& name) const
    {
        QFile f(vb::localPath(qrt95::JobFilePath(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::vector<qrt95::VezWallRec> wallFile(int floor) const { return qrt95::VezWallFile_Read(floor).recs; }
    // The kind item by its control name.
    vbui::MenuItem* kindMenu(const char* name) const
    {
        for (size_t i = 0; i < semiframe::kVezKindItems.size(); ++i)
            if (QString::fromUtf8(semiframe::kVezKindItems[i].name) == QString::fromUtf8(name))
                return w->KindMenus[i];
        return nullptr;
    }
};

} // namespace semitest
