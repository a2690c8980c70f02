/*
 * Writes a whole small job into the current job folder, which must be set up before writePlans
 * runs because file names resolve through JobFilePath. writePlans goes from fixtures to plan
 * files, then to drawing-number files and sheets. The drawing-number files point at plan elements
 * by their 1-based place in the lists written before, so reordering a list changes what a number
 * means. The print tests compare these coordinates and names exactly.
 */
#pragma once
// A small job for the drawing print: settings and grid from the fixtures, one element of every
// kind on plan floors 01 and 02, the drawing-number files the calculations would leave, and the
// automatic sheets that mark the foundation, frame and parapet cells.
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/jobfiles/zunb_file.h"
#include "support/test_support.h"

#include <QFile>
#include "support/want_texts.h"

namespace insatutest {

using namespace qrt95;

// The four edges run head to tail and close on the first point. The third value of a LineArc is
// its radius, 0 for a straight line: box(2000, 2000, 4000, 4000) starts along y = 2000 and ends
// back at (2000, 2000).
inline std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

inline void writeJobFile(const QString& name, const QStringList& lines)
{
    testsupport::writeCp932File(JobFilePath(name), lines);
}

// A failed ASSERT_TRUE returns from this helper only, so writePlans carries on with its next step.
inline void copyFixture(const QString& from, const QString& name)
{
    QFile in(QStringLiteral(FRAMEQS_FIXTURES) + QStringLiteral("/jobs/") + from);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QString to = testsupport::localPath(JobFilePath(name));
    QFile::remove(to);
    QFile out(to);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(in.readAll());
}

// The outer list holds the groups, and a group's 1-based position is the number printed. Inside it
// stand the places: element number, x, y.
inline void zuNb(ZuNbFile f, int nn, const std::vector<ZuNbType>& types)
{
    ASSERT_TRUE(ZuNbFile_WritePath(JobFilePath(ZuNbFile_Name(f, nn)), types));
}

// A sheet whose first row reads.
inline void sheet(const char* key, int kaiNo)
{
    writeJobFile(QStringLiteral("%1_CT%2.d8e").arg(QLatin1String(key), FloorSuffix(kaiNo)),
                 {QStringLiteral(R"("柱","C1",1,1,1,"a",1,1,1,1,1,"b",1,"c",1,1,"d",1,1)")});
}

// The outline is a 600 square about (x, y) even when round is 1; the round column C2 at (9000,
// 3000) prints as a circle of radius 300 about that square's middle.
inline ColumnRec column(const QString& name, float x, float y, int16_t round)
{
    ColumnRec c;
    c.Name = name;
    c.EnFlag = round;
    c.X = x;
    c.Y = y;
    c.Edges = box(x - 300, y - 300, x + 300, y + 300);
    return c;
}

// The plan files of floors 01 and 02 and the drawing-number files of levels 00 and 01.
inline void writePlans()
{
    copyFixture(QStringLiteral("sample/VuvSyoki.d8e"), QStringLiteral("VuvSyoki.d8e"));
    copyFixture(QStringLiteral("files/LINE.d8e"), QStringLiteral("LINE.d8e"));
    copyFixture(QStringLiteral("files/SNPO.d8e"), QStringLiteral("SNPO.d8e"));
    copyFixture(QStringLiteral("files/Ball.d8e"), QStringLiteral("Ball.d8e"));
    for (int f : {1, 2}) {
        TogoClum_Write(JobFilePath(ClmTogoFileName(f)), {column(QStringLiteral("C1"), 3000, 3000, 0),
                                                         column(QStringLiteral("C2"), 9000, 3000, 1)}, qrt95::MayRewrite::Yes);
        WallRec w;
        // The thickness agrees with the faces below: 6075 - 5925 = 150, half on each side of the
        // axis at 6000.
        w.WallAtu = 150;
        w.WallZokusei = QStringLiteral("W15");
        w.Sin = {3300, 6000, 0, 8700, 6000};
        w.L1 = {3300, 6075, 0, 8700, 6075};
        w.L2 = {3300, 5925, 0, 8700, 5925};
        ASSERT_TRUE(WallFile_Write(f, {w}, qrt95::MayRewrite::Yes));
        BeamRec b;
        b.BemHaba = 400;
        // The name differs by floor so that a test can tell which floor's beams were printed: FG1
        // on the foundation frame plan, G1 on the frame plan of storey 01.
        b.BemName = f == 1 ? QStringLiteral("FG1") : QStringLiteral("G1");
        b.Sin = {3300, 3000, 0, 8700, 3000};
        b.A = {3300, 3200, 0, 8700, 3200};
        b.B = {3300, 2800, 0, 8700, 2800};
        ASSERT_TRUE(BeamFile_Write(f, {b}, qrt95::MayRewrite::Yes));
        SlabRec s;
        s.SlabName = QStringLiteral("S1");
        s.SlabPosX = 6000;
        s.SlabPosY = 4500;
        // The slab fills the bay from the beam's face at 3200 to the wall's face at 5925.
        for (const LineArc& e : box(3300, 3200, 8700, 5925))
            s.SlabEdges.push_back({QString(), 0, 0, e});
        SlabRec v = s;
        v.SlabName = QStringLiteral("VS1-150@500*0");
        v.SlabPosX = 12000;
        // v began as a copy of s, so without this it would keep the first slab's four edges as
        // well. SlabPosY stays 4500 from the copy.
        v.SlabEdges.clear();
        for (const LineArc& e : box(9300, 3200, 14700, 5925))
            v.SlabEdges.push_back({QString(), 0, 0, e});
        v.SlabVoidEdge = box(9300, 3200, 14700, 5925);
        ASSERT_TRUE(SlabFile_Write(f, {s, v}, qrt95::MayRewrite::Yes));
        AreaRec a;
        a.AreaKind = want::kAreaLevel;
        a.AreaX = 12000;
        a.AreaY = 8000;
        a.AreaHen = box(10000, 7000, 14000, 9000);
        a.AreaName = QStringLiteral("+350");
        AreaRec st;
        st.AreaKind = want::kAreaStairs;
        st.AreaX = 5000;
        st.AreaY = 9000;
        st.AreaHen = box(4000, 8000, 6000, 11000);
        st.AreaName = QStringLiteral("KD1");
        st.Height = 1500;
        st.Spacing = 8;
        st.setLine1(4000, 8000, 6000, 8000);
        st.setLine2(4000, 11000, 6000, 11000);
        ASSERT_TRUE(AllAreaFile_Write(f, {a, st}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(KyoKaiSenFile_Write(f, {{2000, 12000, 0, 16000, 12000}}, qrt95::MayRewrite::Yes));
        // The first point lies on the wall face L1, the second is where the symbol stands; the
        // floor plan draws a leader between them.
        ASSERT_TRUE(DoorFile_Write(f, {DoorRec{5000, 6075, 5000, 7500, QStringLiteral("AW"), QStringLiteral("3"),
                                               QStringLiteral("W15")}}, qrt95::MayRewrite::Yes));
    }
    // The foundation elements are stored under floor 1, while most of their drawing numbers below
    // are stored under level 0.
    KisoRec k;
    k.DksName = QStringLiteral("F1");
    k.DksX = 3000;
    k.DksY = 3000;
    k.DksArea = 4;
    k.DksPerim = 8000;
    k.DksEdge = box(2000, 2000, 4000, 4000);
    ASSERT_TRUE(KisoFile_Write(1, {k}, qrt95::MayRewrite::Yes));
    CfKisoRec cf;
    cf.CftSrc = 1;
    cf.CftName = QStringLiteral("f1");
    cf.CftWidth = 600;
    cf.CftAxis = {3300, 6000, 0, 8700, 6000};
    cf.CftS1 = {3300, 6300, 0, 8700, 6300};
    cf.CftS2 = {3300, 5700, 0, 8700, 5700};
    ASSERT_TRUE(CfKisoFile_Write(1, {cf}, qrt95::MayRewrite::Yes));
    BetaKisoRec m;
    m.BetaEdge = box(10000, 14000, 20000, 20000);
    m.BetaCut = m.BetaEdge;
    m.BetaX = 15000;
    m.BetaY = 17000;
    m.BetaName = QStringLiteral("MAT1");
    m.BetaDepth = QStringLiteral("GL-1500");
    ASSERT_TRUE(BetaKisoFile_Write(1, {m}, qrt95::MayRewrite::Yes));

    // The two empty groups push footing 1 into the third, so its label reads F1(№3).
    zuNb(ZuNbFile::DokKiso, 0, {{}, {}, {{1, 3000, 3000}}});
    zuNb(ZuNbFile::Btks, 0, {{{1, 15000, 17000}}});
    zuNb(ZuNbFile::CftKiso, 0, {{}, {{1, 6000, 6000}}});
    // The last line repeats the axis and both faces of the wall above, five values each, which
    // places this foundation wall on strip f1.
    writeJobFile(QStringLiteral("KSwallZuNb00.d8e"),
                 {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                  QStringLiteral("3300,6000,0,8700,6000,3300,6075,0,8700,6075,3300,5925,0,8700,5925")});
    zuNb(ZuNbFile::KSclm, 1, {{{1, 3000, 2500}, {2, 9000, 2500}}});
    zuNb(ZuNbFile::KSbeam, 1, {{{1, 6000, 2600}}});
    // Slab places carry (0, 0) because the plans print the number at the slab's own label point.
    zuNb(ZuNbFile::Slab, 0, {{{1, 0, 0}}, {{2, 0, 0}}});
    zuNb(ZuNbFile::Doma, 0, {{{1, 0, 0}}});
    zuNb(ZuNbFile::Beam, 0, {{{1, 6000, 2400}}});
    zuNb(ZuNbFile::Clm, 1, {{{1, 3000, 2500}}, {{2, 9000, 2500}}});
    zuNb(ZuNbFile::Wall, 1, {{{1, 6000, 6500}}});
    zuNb(ZuNbFile::Slab, 1, {{{1, 0, 0}}});
    zuNb(ZuNbFile::Beam, 1, {{}, {{1, 6000, 2400}}});
    // These three sheets mark one cell each: foundations, frame of storey 01, parapet of the top
    // floor 05. A full run therefore prints 2 + 2 + 1 = 5 documents.
    sheet("KISO", 0);
    sheet("COLM", 1);
    sheet("COLM", 5);
}

} // namespace insatutest
