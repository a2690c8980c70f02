// The floor structure of the earthwork window read from the plan and list files of a small job:
// which ground beams, footings, strips and mats enter, under which keys, with which list values,
// and what they add to the member lines and corner points.
#include "earthwork/model/earth_sheet_build.h"
#include "earthwork/model/earth_structure.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/grid/grid_records.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "grid/grid_fixture.h"

#include "shared/model/jobfiles/job_settings.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>

namespace {

using namespace qrt95;

std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// A straight beam 400 wide from (x1, y1) to (x2, y2), along x or along y.
BeamRec beam(const QString& name, float x1, float y1, float x2, float y2)
{
    BeamRec b;
    b.BemName = name;
    b.BemHaba = 400;
    b.Sin = {x1, y1, 0, x2, y2};
    const float dx = y1 == y2 ? 0 : 200, dy = y1 == y2 ? 200 : 0;
    b.A = {x1 - dx, y1 - dy, 0, x2 - dx, y2 - dy};
    b.B = {x1 + dx, y1 + dy, 0, x2 + dx, y2 + dy};
    return b;
}

BeamMarkRecord beamMark(const QString& name, const QString& glcl, const QString& height)
{
    BeamMarkRecord m;
    m.MarkName = name;
    m.GLCL = glcl;
    m.Mheigt = height;
    m.StCon = QStringLiteral("50");
    m.Guri = QStringLiteral("100");
    return m;
}

KisoRec footing(const QString& name, float x1, float y1, float x2, float y2)
{
    KisoRec k;
    k.DksName = name;
    k.DksX = (x1 + x2) / 2;
    k.DksY = (y1 + y2) / 2;
    k.DksArea = 1;
    k.DksPerim = 4000;
    k.DksEdge = box(x1, y1, x2, y2);
    return k;
}

ColumnRec columnRec(const QString& name, float x, float y)
{
    ColumnRec c;
    c.Name = name;
    c.X = x;
    c.Y = y;
    c.Menseki = 0.36f;
    c.Syutyo = 2.4f;
    c.Edges = box(x - 300, y - 300, x + 300, y + 300);
    return c;
}

// A strip along x at y from x1 to x2, 600 wide.
CfKisoRec strip(const QString& name, float x1, float x2, float y)
{
    CfKisoRec s;
    s.CftName = name;
    s.CftWidth = 600;
    s.CftSplit1 = 300;
    s.CftSplit2 = 300;
    s.CftAxis = {x1, y, 0, x2, y};
    s.CftSrcCode = 400;
    s.CftS1 = {x1, y - 300, 0, x2, y - 300};
    s.CftS2 = {x1, y + 300, 0, x2, y + 300};
    s.CftStartCode = 2;
    return s;
}

template <class Rec> QStringList names(const std::vector<Rec>& recs)
{
    QStringList out;
    for (const Rec& r : recs)
        out << r.Name;
    return out;
}

DksListRec dksMark(const QString& mark, const QString& kb)
{
    DksListRec m;
    m.MarkName() = mark;
    m.v(DKSkb) = kb;
    m.v(DKSbs) = QStringLiteral("500");
    return m;
}

CftListRec cftMark(const QString& mark, const QString& kb)
{
    CftListRec m;
    m.item(1) = mark;
    m.item(CFTkb) = kb;
    return m;
}

class EarthStructure : public qrt95::testing::GridFolderTest {
protected:
    // Two floors. Floor 1: FG1 and FG2 meeting end to start, G1 (no ground beam), FG4 standing
    // on its own strip, FG5 on a strip of another name; footing F1 round column C3, F2 without a
    // column; strips f1 and FG4; mat FS1 and one of a slab mark the list lacks. Floor 2: FG1
    // starting where floor 1's FG1 starts, strip FG1.
    void writeJob()
    {
        ASSERT_TRUE(BeamFile_Write(1, {beam("FG1", 1000, 1000, 7000, 1000), beam("FG2", 7000, 1000, 7000, 7000),
                                       beam("G1", 1000, 7000, 7000, 7000), beam("FG4", 1000, 9000, 7000, 9000),
                                       beam("FG5", 1000, 11000, 7000, 11000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(BeamFile_Write(2, {beam("FG1", 1000, 1000, 1000, 7000)}, qrt95::MayRewrite::Yes));
        std::vector<BeamMarkRecord> list1{beamMark("FG1", "-50", "900"), beamMark("G1", "-1", "1"),
                                          beamMark("FG1", "-80", "1200")};
        ASSERT_TRUE(BemList_Write(1, list1, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
        std::vector<BeamMarkRecord> list2{beamMark("FG1", "-20", "700")};
        ASSERT_TRUE(BemList_Write(2, list2, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());

        ClmFloorData clm;
        clm.columns = {columnRec("C9", 20000, 20000), columnRec("C3", 3000, 3000)};
        ASSERT_TRUE(CLMdataOut(1, clm, qrt95::ClmFloorRewrite::afresh()).isEmpty());
        ASSERT_TRUE(KisoFile_Write(1, {footing("F1", 2000, 2000, 4000, 4000), footing("F2", 5000, 2000, 6000, 3000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(DksListFile_Write({dksMark("01+F2*C9", "9"), dksMark("01+F1", "800"), dksMark("01+F1*C3", "700")}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());

        ASSERT_TRUE(CfKisoFile_Write(1, {strip("f1", 9000, 15000, 3000), strip("FG4", 1000, 7000, 9000),
                                         strip("FG9", 1000, 7000, 11000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(CfKisoFile_Write(2, {strip("FG1", 9000, 15000, 5000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(CftListFile_Write({cftMark("01+f1", "300"), cftMark("02*FG1", "250"), cftMark("01*FG4", "1"),
                                       cftMark("01+f1", "999")}, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());

        BetaKisoRec mat;
        mat.BetaEdge = box(20000, 20000, 26000, 26000);
        mat.BetaX = 23000;
        mat.BetaY = 23000;
        mat.BetaName = QStringLiteral("FS1");
        mat.BetaDepth = QStringLiteral("GL-200");
        BetaKisoRec other = mat;
        other.BetaName = QStringLiteral("FS7");
        ASSERT_TRUE(BetaKisoFile_Write(1, {mat, other}, qrt95::MayRewrite::Yes));
        SlbListRec slab;
        slab.SlbName = QStringLiteral("FS1");
        slab.SlbAtu = QStringLiteral("250");
        slab.SlbGuri = QStringLiteral("150");
        slab.SlbSubBase = QStringLiteral("Sc50f30p1s40");
        ASSERT_TRUE(SlbListFile_Write({slab}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());

        GridLines_Write(GridWorkFile_Path(GridFileKind::Lines),
                        {{1, {500, 500, 0, 0, 0}, 0}, {2, {500, 500, 0, 500, 30000}, 0}, {3, {5000, 5000, 100, 0, 90}, 0}});
    }
};

TEST_F(EarthStructure, TwoFloorsGiveTheKeysAndValuesOfBothFloors)
{
    writeJob();
    const EarthPlan p = Earth_Plan_Load(2);
    EXPECT_TRUE(p.messages.isEmpty()) << p.message().toStdString();

    // G1 is no ground beam; FG4 stands on its own strip; FG5's strip bears another name.
    EXPECT_EQ(names(p.KisoBeam), (QStringList{"01+FG1", "01+FG2", "01+FG5", "02+FG1"}));
    struct Ends {
        const char* sj;
        const char* ej;
    } ends[] = {{"J", "J"}, {"J", ""}, {"", ""}, {"J", ""}};
    for (size_t i = 0; i < p.KisoBeam.size(); ++i) {
        EXPECT_EQ(p.KisoBeam[i].SJ, ends[i].sj) << i;
        EXPECT_EQ(p.KisoBeam[i].EJ, ends[i].ej) << i;
    }
    // the later of two entries of a mark, each floor its own list; no entry: empty texts
    EXPECT_EQ(p.KisoBeam[0].GLCL, "-80");
    EXPECT_EQ(p.KisoBeam[0].MidHeight, "1200");
    EXPECT_EQ(p.KisoBeam[0].StCon, "50");
    EXPECT_EQ(p.KisoBeam[0].Guri, "100");
    EXPECT_EQ(p.KisoBeam[2].GLCL, "");
    EXPECT_EQ(p.KisoBeam[3].GLCL, "-20");
    EXPECT_EQ(p.KisoBeam[0].Haba, 400);

    // F1 holds C3: key 01+F1*C3, brought in by the earlier list mark 01+F1; F2 (no column) is
    // not brought in by 01+F2*C9.
    ASSERT_EQ(names(p.DokuKiso), (QStringList{"01+F1*C3"}));
    EXPECT_EQ(p.DokuKiso[0].kb, "800");
    EXPECT_EQ(p.DokuKiso[0].bs, "500");
    EXPECT_EQ(p.DokuKiso[0].HenSu(), 4);

    // FG9 has no mark; the first of two equal marks gives the values.
    ASSERT_EQ(names(p.NunoKiso), (QStringList{"01+f1", "01*FG4", "02*FG1"}));
    EXPECT_EQ(p.NunoKiso[0].kb, "300");
    EXPECT_EQ(p.NunoKiso[0].Haba, 600);
    EXPECT_EQ(p.NunoKiso[0].BuzaiHaba, 400);
    EXPECT_EQ(p.NunoKiso[0].SJ, 2);

    ASSERT_EQ(names(p.BetaArea), (QStringList{"01+FS1"}));
    const BetaAreaRec& m = p.BetaArea[0];
    EXPECT_EQ(m.SlbAtu, "250");
    EXPECT_EQ(m.Guri, "150");
    EXPECT_EQ(m.StCon, "50");
    EXPECT_EQ(m.Stylo, "30");
    EXPECT_EQ(m.Suna, "40");
    EXPECT_EQ(m.TenbaFukasa, "GL-200");
    EXPECT_EQ(m.HenSu(), 4);

    // member lines: two faces of 4 beams, 4 footing edges, two sides of 3 strips; the mats
    // add none; the grid lines of kind 2 and 3 follow in BuzaiLine only
    EXPECT_EQ(p.KutaiLine.size(), 8u + 4u + 6u);
    ASSERT_EQ(p.BuzaiLine.size(), p.KutaiLine.size() + 2);
    EXPECT_EQ(p.BuzaiLine.back(), (LineArc{5000, 5000, 100, 0, 90}));
    EXPECT_EQ(p.BuzaiLine.front(), p.KisoBeam[0].Men1);
    // corners: each once; the faces of FG1 and FG2 share none (they cross), the footing's four
    // corners once although two edges end at each
    EXPECT_EQ(p.KakuTen.size(), 4u * 4u + 4u + 4u * 3u);
    EXPECT_EQ(jobContext().FloorNo, "02");
}

// A footing list mark with a line break in a value: its footings are left out and the message
// names it; the other marks are taken as ever.
TEST_F(EarthStructure, DamagedFootingListMarksLeaveTheirFootingsOutAndAreNamed)
{
    writeJob();
    for (const char* file : {"DKSlist.d8e", "CFTlist.d8e"}) {
        const QString path = jobDir() + "/" + file;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        const QByteArray text = QString(file) == "DKSlist.d8e" ? "\"800\"" : "\"300\"";
        ASSERT_TRUE(bytes.contains(text)) << file;
        bytes.replace(text, "\"8\r\n00\"");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    const EarthPlan p = Earth_Plan_Load(2);
    EXPECT_TRUE(p.message().contains(QStringLiteral("符号「01+F1」の柱脚長が読めませんでした。"))) << p.message().toStdString();
    EXPECT_TRUE(p.message().contains(QStringLiteral("符号「01+f1」の立上壁高さが読めませんでした。"))) << p.message().toStdString();
    EXPECT_TRUE(p.message().contains(QStringLiteral("読めない値のある符号の独立基礎は読み込みません。"))) << p.message().toStdString();
    EXPECT_TRUE(p.message().contains(QStringLiteral("読めない値のある符号の布基礎は読み込みません。"))) << p.message().toStdString();
    // F1 at C3 takes the earlier mark 01+F1, which is damaged: left out, not taken from 01+F1*C3
    EXPECT_TRUE(names(p.DokuKiso).isEmpty());
    EXPECT_EQ(names(p.NunoKiso), (QStringList{"01*FG4", "02*FG1"}));
}

// The depths of the members take each list value as the calculations read it: full-width digits
// as their number, a value in a form no entry writes as 0, named with its list, mark and field;
// a plain decimal stays as it is. So do the settings the floors' levels take.
TEST_F(EarthStructure, ListValuesAreReadAsTheCalculationsReadThemAndDamagedOnesNamed)
{
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::function<QString(const EarthPlan&)> kept;
        QString value;   // as the earthwork keeps it
        QString named;   // "" none
    };
    const auto beamValue = [](QString BeamMarkRecord::*field, const char* v) {
        return [field, v] {
            std::vector<BeamMarkRecord> list{beamMark("FG1", "-50", "900"), beamMark("G1", "-1", "1"),
                                             beamMark("FG1", "-80", "1200")};
            list[2].*field = QString::fromUtf8(v);
            ASSERT_TRUE(BemList_Write(1, list, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
        };
    };
    const auto slabValue = [](QString SlbListRec::*field, const char* v) {
        return [field, v] {
            SlbListRec slab;
            slab.SlbName = QStringLiteral("FS1");
            slab.SlbAtu = QStringLiteral("250");
            slab.SlbGuri = QStringLiteral("150");
            slab.SlbSubBase = QStringLiteral("Sc50f30p1s40");
            slab.*field = QString::fromUtf8(v);
            ASSERT_TRUE(SlbListFile_Write({slab}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
        };
    };
    const auto depth = [](const EarthPlan& p) { return p.KisoBeam[0].MidHeight; };
    const Case cases[] = {
        {"beam depth full-width", beamValue(&BeamMarkRecord::Mheigt, "１０００"), depth, "1000", ""},
        {"beam depth 1e4", beamValue(&BeamMarkRecord::Mheigt, "1e4"), depth, "0",
         "1階の梁リスト(BEMlist01.d8e)の符号<FG1>の中梁高 1e4 は入力できない値のため 0 とします。"},
        {"beam depth 12345678", beamValue(&BeamMarkRecord::Mheigt, "12345678"), depth, "0",
         "1階の梁リスト(BEMlist01.d8e)の符号<FG1>の中梁高 12345678 は入力できない値のため 0 とします。"},
        {"beam top 1D400", beamValue(&BeamMarkRecord::GLCL, "1D400"), [](const EarthPlan& p) { return p.KisoBeam[0].GLCL; },
         "0", "1階の梁リスト(BEMlist01.d8e)の符号<FG1>の地中梁天端位置 1D400 は入力できない値のため 0 とします。"},
        {"blinding", beamValue(&BeamMarkRecord::StCon, "5e1"), [](const EarthPlan& p) { return p.KisoBeam[0].StCon; }, "0",
         "1階の梁リスト(BEMlist01.d8e)の符号<FG1>の捨ｺﾝ 5e1 は入力できない値のため 0 とします。"},
        {"gravel full-width", beamValue(&BeamMarkRecord::Guri, "１００"), [](const EarthPlan& p) { return p.KisoBeam[0].Guri; },
         "100", ""},
        {"slab thickness", slabValue(&SlbListRec::SlbAtu, "2.5e2"), [](const EarthPlan& p) { return p.BetaArea[0].SlbAtu; },
         "0", "床版リスト(SLBlist.d8e)の符号<FS1>のｽﾗﾌﾞ厚さ 2.5e2 は入力できない値のため 0 とします。"},
        {"slab gravel", slabValue(&SlbListRec::SlbGuri, "１５０"), [](const EarthPlan& p) { return p.BetaArea[0].Guri; },
         "150", ""},
        {"storey height of floor 1", [] { jobSettings().KaiHeight(1) = QStringLiteral("3D3"); },
         [](const EarthPlan& p) { return p.KaiFukasa[1]; }, "0",
         "1階の初期設定(VuvSyoki.d8e)の階高 3D3 は入力できない値のため 0 とします。"},
        {"storey height full-width", [] { jobSettings().KaiHeight(1) = QStringLiteral("３５００"); },
         [](const EarthPlan& p) { return p.KaiFukasa[1]; }, "3500", ""},
        {"CL-GL of floor 2", [] { jobSettings().KisoSyoki(2) = QStringLiteral("1e4"); },
         [](const EarthPlan& p) { return p.KaiFukasa[1]; }, "0",
         "初期設定(VuvSyoki.d8e)のCL-GL(2) 1e4 は入力できない値のため 0 とします。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        jobSettings().KaiName(1) = QStringLiteral("1");
        jobSettings().KaiHeight(1) = QString();
        jobSettings().KisoSyoki(2) = QString();
        writeJob();
        c.damage();
        ASSERT_FALSE(HasFatalFailure());
        const EarthPlan p = Earth_Plan_Load(2);
        EXPECT_EQ(c.kept(p), c.value);
        if (c.named.isEmpty())
            EXPECT_TRUE(p.messages.isEmpty()) << p.message().toStdString();
        else
            EXPECT_TRUE(p.messages.contains(c.named)) << p.message().toStdString();
    }
    jobSettings() = JobSettings{};
}

// A stored dimension below 0 reaches no figure of the earthwork sheet: the structure counts it
// as 0, as the calculations do, so the part it gives has no volume (and digs no deeper or
// shallower), and names it once with its list, mark and field. The sheet is built from the
// structure as the window reads it, every member inside one overall excavation.
TEST_F(EarthStructure, DimensionsBelowZeroReachNoSheetFigureAndAreNamedOnce)
{
    const auto footings = [](DksItem field, const char* v) {
        return [field, v] {
            std::vector<DksListRec> list{dksMark("01+F2*C9", "9"), dksMark("01+F1", "800"), dksMark("01+F1*C3", "700")};
            for (DksListRec& m : list)
                m.v(field) = QString::fromUtf8(v);
            ASSERT_TRUE(DksListFile_Write(list, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
        };
    };
    const auto strips = [](CftItem field, const char* v) {
        return [field, v] {
            std::vector<CftListRec> list{cftMark("01+f1", "300"), cftMark("02*FG1", "250"), cftMark("01*FG4", "1")};
            for (CftListRec& m : list) {
                m.item(CFTbs) = QStringLiteral("300");
                m.item(field) = QString::fromUtf8(v);
            }
            ASSERT_TRUE(CftListFile_Write(list, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());
        };
    };
    const auto beams = [](QString BeamMarkRecord::*field, const char* v) {
        return [field, v] {
            std::vector<BeamMarkRecord> list{beamMark("FG1", "-50", "900"), beamMark("FG2", "-50", "900"),
                                             beamMark("FG5", "-50", "900")};
            for (BeamMarkRecord& m : list)
                m.*field = QString::fromUtf8(v);
            ASSERT_TRUE(BemList_Write(1, list, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
        };
    };
    const auto slab = [](QString SlbListRec::*field, const char* v) {
        return [field, v] {
            SlbListRec m;
            m.SlbName = QStringLiteral("FS1");
            m.SlbAtu = QStringLiteral("250");
            m.SlbGuri = QStringLiteral("150");
            m.SlbSubBase = QStringLiteral("Sc50f30p1s40");
            m.*field = QString::fromUtf8(v);
            ASSERT_TRUE(SlbListFile_Write({m}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
            // the mat's concrete outline, so that its thickness reaches a formula
            BetaKisoRec mat;
            mat.BetaEdge = box(20000, 20000, 26000, 26000);
            mat.BetaCut = box(21000, 21000, 25000, 26000);
            mat.BetaX = 23000;
            mat.BetaY = 23000;
            mat.BetaName = QStringLiteral("FS1");
            mat.BetaDepth = QStringLiteral("GL-200");
            ASSERT_TRUE(BetaKisoFile_Write(1, {mat}, qrt95::MayRewrite::Yes));
        };
    };
    const auto stripWidths = [](int16_t width, int16_t upper) {
        return [width, upper] {
            std::vector<CfKisoRec> list{strip("f1", 9000, 15000, 3000), strip("FG4", 1000, 7000, 9000)};
            for (CfKisoRec& s : list) {
                s.CftWidth = width;
                s.CftSrcCode = upper;
            }
            ASSERT_TRUE(CfKisoFile_Write(1, list, qrt95::MayRewrite::Yes));
        };
    };
    struct Case {
        const char* what;
        std::function<void()> store;
        const char* named;   // the field and the value as stored
    };
    const Case cases[] = {
        {"footing base height", footings(DKSbs, "-500"), "ベース高 -500"},
        {"footing slope height", footings(DKSnr, "-300"), "法面高 -300"},
        {"footing column base", footings(DKSkb, "-700"), "柱脚長 -700"},
        {"footing blinding", footings(DKSsc, "-50"), "捨ｺﾝ高 -50"},
        {"footing gravel", footings(DKSgr, "-100"), "砂利高 -100"},
        {"strip upstand", strips(CFTkb, "-300"), "立上壁高さ -300"},
        {"strip base height", strips(CFTbs, "-200"), "ベース高 -200"},
        {"strip slope height", strips(CFTnr, "-150"), "法面高 -150"},
        {"strip gravel", strips(CFTgr, "-1"), "砂利高 -1"},
        {"strip width", stripWidths(-600, 400), "ベース幅 -600"},
        {"strip upper width", stripWidths(600, -400), "部材幅 -400"},
        {"ground beam depth", beams(&BeamMarkRecord::Mheigt, "-900"), "中梁高 -900"},
        {"ground beam blinding", beams(&BeamMarkRecord::StCon, "-50"), "捨ｺﾝ -50"},
        {"ground beam gravel", beams(&BeamMarkRecord::Guri, "-.5"), "栗石 -.5"},
        {"mat thickness", slab(&SlbListRec::SlbAtu, "-500"), "ｽﾗﾌﾞ厚さ -500"},
        {"mat gravel", slab(&SlbListRec::SlbGuri, "-150"), "砂利厚さ -150"},
        {"mat sub-base older layout", slab(&SlbListRec::SlbSubBase, "-60"), "捨ｺﾝ厚さ -60"},
        {"mat lean concrete", slab(&SlbListRec::SlbSubBase, "Sc-60f30p1s40"), "捨ｺﾝ厚さ Sc-60f30p1s40"},
        {"mat foam", slab(&SlbListRec::SlbSubBase, "Sc50f-30p1s40"), "断熱ﾌｫｰﾑ厚さ Sc50f-30p1s40"},
        {"mat sand", slab(&SlbListRec::SlbSubBase, "Sc50f30p1s-40"), "砂敷き厚さ Sc50f30p1s-40"},
        {"ground beam width", [] {
             BeamRec b = beam("FG1", 1000, 1000, 7000, 1000);
             b.BemHaba = -400;
             ASSERT_TRUE(BeamFile_Write(1, {b}, qrt95::MayRewrite::Yes));
         }, "梁巾 -400"},
    };
    const auto sheetOf = [](const EarthPlan& p) {
        EarthSheetInput in;
        in.floor = 1;
        in.Dokoji.GenjyoGL = QStringLiteral("0");
        SouHoriAreaRec all;
        all.Fukasa = QStringLiteral("3000");
        for (const LineArc& e : box(-5000, -5000, 40000, 40000))
            all.edges.push_back({e});
        in.Dokoji.SouHoriArea = {all};
        in.members = EarthSheetMembers_Of(p);
        in.KaiName = {QString(), QStringLiteral("1"), QStringLiteral("2")};
        in.readColumns = [](int) { return std::vector<ColumnRec>{}; };
        in.readSheet = [](int, int, int16_t*) { return QVector<SheetRow>{}; };
        return EarthSheet_Make(in);
    };
    const auto belowZero = [](const EarthPlan& p) { return p.messages.filter(QStringLiteral("0未満")); };
    jobSettings().KaiName(1) = QStringLiteral("1");
    writeJob();
    const EarthPlan sound = Earth_Plan_Load(1);
    EXPECT_TRUE(belowZero(sound).isEmpty()) << sound.message().toStdString();
    const int soundRows = sheetOf(sound).sheet.GNB;
    ASSERT_GT(soundRows, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeJob();
        c.store();
        ASSERT_FALSE(HasFatalFailure());
        const EarthPlan p = Earth_Plan_Load(1);
        const QStringList named = belowZero(p);
        ASSERT_FALSE(named.isEmpty()) << p.message().toStdString();
        for (const QString& m : named)
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.named) + QStringLiteral(" は0未満のため 0 とします。")))
                << m.toStdString();
        EXPECT_EQ(QSet<QString>(p.messages.begin(), p.messages.end()).size(), p.messages.size());
        const EarthSheetMade made = sheetOf(p);
        EXPECT_GT(made.sheet.GNB, 0);
        for (int i = 1; i <= made.sheet.GNB; ++i) {
            const EarthSheetRow& r = made.sheet.row(i);
            SCOPED_TRACE(r.H_Meis.toStdString() + " " + r.H_Siki.toStdString());
            for (const QString& f : {r.N_Siki, r.H_Siki}) {
                if (f.isEmpty())
                    continue;
                // a deduction ("▲…") takes away what its formula after the mark gives
                const QString value = f.startsWith(QStringLiteral("▲")) ? Formula_Eval(f.mid(1)) : Formula_Eval(f);
                EXPECT_GE(value.toDouble(), 0);
            }
            EXPECT_GE(r.Tb_key, 0);
            EXPECT_GE(r.So_ANS, 0);
            if (!r.H_Siki.startsWith(QStringLiteral("▲"))) {
                EXPECT_GE(r.H_key, 0);
                EXPECT_GE(r.H_ANS, 0);
            }
        }
    }
    jobSettings() = JobSettings{};
}

TEST_F(EarthStructure, FloorOneReadsFloorOneOnly)
{
    writeJob();
    const EarthPlan p = Earth_Plan_Load(1);
    EXPECT_EQ(names(p.KisoBeam), (QStringList{"01+FG1", "01+FG2", "01+FG5"}));
    EXPECT_EQ(names(p.NunoKiso), (QStringList{"01+f1", "01*FG4"}));
    EXPECT_EQ(p.KisoBeam[0].SJ, "");   // floor 2's FG1 is not read
    EXPECT_EQ(jobContext().FloorNo, "01");
}

TEST_F(EarthStructure, AJobWithoutFilesHasNoStructure)
{
    const EarthPlan p = Earth_Plan_Load(3);
    EXPECT_TRUE(p.KisoBeam.empty());
    EXPECT_TRUE(p.DokuKiso.empty());
    EXPECT_TRUE(p.NunoKiso.empty());
    EXPECT_TRUE(p.BetaArea.empty());
    EXPECT_TRUE(p.BuzaiLine.empty());
    EXPECT_TRUE(p.messages.isEmpty());
}

TEST_F(EarthStructure, GroundBeamsPastTheLimitAreRefusedWithAMessage)
{
    std::vector<BeamRec> floor1, floor2;
    for (int i = 0; i < 999; ++i)
        floor1.push_back(beam(i % 2 ? "FG1" : "fg2", 1000, 1000 + 1000 * i, 5000, 1000 + 1000 * i));
    for (int i = 0; i < 300; ++i)
        floor2.push_back(beam("G1F", 10000, 1000 + 1000 * i, 15000, 1000 + 1000 * i));
    ASSERT_TRUE(BeamFile_Write(1, floor1, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(BeamFile_Write(2, floor2, qrt95::MayRewrite::Yes));
    const EarthPlan p = Earth_Plan_Load(2);
    ASSERT_EQ(p.KisoBeam.size(), size_t(kMaxKisoBeams));
    EXPECT_EQ(p.KisoBeam.back().Name, "02+G1F");
    ASSERT_EQ(p.messages.size(), 1);
    EXPECT_EQ(p.messages[0], "地中梁は全階で1200本までです。超えた分は読み込みません。");
    EXPECT_EQ(p.BuzaiLine.size(), 2u * kMaxKisoBeams);
}

TEST(EarthStructureRules, JoinedEndsUnderOneMillimetre)
{
    struct Case {
        PlanPoint next;   // start of the second beam; the first ends at (5000, 1000)
        const char* ej;
    } cases[] = {
        {{5000.9f, 1000.9f}, "J"},
        {{4999.1f, 999.1f}, "J"},
        {{5001, 1000}, ""},
        {{5000, 1001}, ""},
    };
    for (const Case& c : cases) {
        std::vector<KisoBeamRec> beams(2);
        beams[0].Cen = {1000, 1000, 0, 5000, 1000};
        beams[1].Cen = {c.next.x, c.next.y, 0, 5000, 8000};
        Earth_KisoBeam_JoinEnds(beams);
        EXPECT_EQ(beams[0].EJ, c.ej) << c.next.x << "," << c.next.y;
        EXPECT_EQ(beams[1].SJ, c.ej);
        EXPECT_EQ(beams[0].SJ, "");
    }
}

TEST(EarthStructureRules, SubBaseCodes)
{
    struct Case {
        const char* code;
        const char* stcon;
        const char* stylo;
        const char* suna;
        QStringList damaged;   // the parts named as counted 0
    } cases[] = {
        {"150", "150", "0", "0", {}},
        {"Sc50f30p1s40", "50", "30", "40", {}},
        {"", "0", "0", "0", {}},
        {"Sc.5f0p0s0", ".5", "0", "0", {}},
        // a part in a form no entry writes counts as 0, as the slab calculation counts it
        {"Sc1e3f30p1s40", "0", "30", "40", {"捨ｺﾝ厚さ"}},
        {"Sc50f2e1p1s4D1", "50", "0", "0", {"断熱ﾌｫｰﾑ厚さ", "砂敷き厚さ"}},
        {"Sc50f30p1s12345678", "50", "30", "0", {"砂敷き厚さ"}},
        {"Sc５０f３０p1s４０", "50", "30", "40", {}},
        // the older layout in a form no entry writes: no blinding of 1000
        {"1e3", "0", "0", "0", {"捨ｺﾝ厚さ"}},
        // below 0 (the older layout's lean concrete alone, or a part by its letter): no layer, as
        // the calculations count it, named apart from the damaged parts
        {"-60", "0", "0", "0", {}},
        {"Sc-60f30p1s-40", "0", "30", "0", {}},
    };
    for (const Case& c : cases) {
        const EarthSubBase b = Earth_SubBase(QString::fromUtf8(c.code));
        EXPECT_EQ(b.StCon, c.stcon) << c.code;
        EXPECT_EQ(b.Stylo, c.stylo) << c.code;
        EXPECT_EQ(b.Suna, c.suna) << c.code;
        EXPECT_EQ(b.damaged, c.damaged) << c.code;
    }
    EXPECT_EQ(Earth_SubBase(QStringLiteral("-60")).belowZero, QStringList{QStringLiteral("捨ｺﾝ厚さ")});
    EXPECT_EQ(Earth_SubBase(QStringLiteral("Sc-60f30p1s-40")).belowZero,
              (QStringList{QStringLiteral("捨ｺﾝ厚さ"), QStringLiteral("砂敷き厚さ")}));
    EXPECT_TRUE(Earth_SubBase(QStringLiteral("Sc50f30p1s40")).belowZero.isEmpty());
}

TEST(EarthStructureRules, KeyFloor)
{
    EXPECT_EQ(EarthKey_Floor("01+FG1"), 1);
    EXPECT_EQ(EarthKey_Floor("02*FG1"), 2);
    EXPECT_EQ(EarthKey_Floor("12+F1*C3"), 12);
}

} // namespace
