// The earthwork sheet built from a small job's earthwork data, members and element sheets: its
// rows, the groups and drawing numbers, the sub-base rows, the files written all or none and
// dropped when the data they came from change; the fill sheet.
#include "earthwork/model/earth_sheet_build.h"
#include "earthwork/model/earth_sheet_fill.h"
#include "earthwork/model/pit_auto.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/run_state.h"
#include "test_job_fixture.h"

#include <QDir>
#include <cmath>
#include <map>
#include <QFile>

#include <gtest/gtest.h>

namespace earth_sheet_build_test {

using namespace qrt95;

std::vector<LineArc> sheetBox(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

std::vector<EarthDimLine> dims(const std::vector<LineArc>& edges)
{
    std::vector<EarthDimLine> out;
    for (const LineArc& e : edges)
        out.push_back({e});
    return out;
}

NGRAreaRec pit(const QString& name, const std::vector<LineArc>& edges)
{
    NGRAreaRec p;
    p.Name = name;
    p.Fukasa = QStringLiteral("1000");
    p.edges = edges;
    return p;
}

DokuKisoRec sheetFooting(const QString& name, float x, float y)
{
    DokuKisoRec f;
    f.Name = name;
    f.Edges = sheetBox(x - 750, y - 750, x + 750, y + 750);
    f.kb = "500";
    f.nr = "0";
    f.bs = "300";
    return f;
}

class EarthSheetBuild : public qrt95::testing::JobFolderTest {
protected:
    // Floor 1: an overall excavation 10 m by 20 m, a buried structure, excavation regions A, B
    // and A' (A' the same as A around a second footing of the same mark), a footing in the
    // overall excavation without a region of its own and one outside every region.
    EarthSheetInput smallJob() const
    {
        EarthSheetInput in;
        in.floor = 1;
        in.Dokoji.GenjyoGL = QStringLiteral("0");
        SouHoriAreaRec s;
        s.Fukasa = QStringLiteral("1500");
        s.edges = dims(sheetBox(0, 0, 10000, 20000));
        in.Dokoji.SouHoriArea = {s};
        MysetuAreaRec b;
        b.Fukasa = QStringLiteral("1000");
        b.edges = sheetBox(0, 0, 2000, 3000);
        in.Dokoji.MysetuArea = {b};
        in.Dokoji.NGRArea = {pit(QStringLiteral("独基1K1-F1"), sheetBox(28750, -1250, 31250, 1250)),
                      pit(QStringLiteral("P2"), sheetBox(50000, 0, 53000, 3000)),
                      pit(QStringLiteral("独基2K1-F1"), sheetBox(38750, -1250, 41250, 1250))};
        in.DomaHydo.resize(3);
        EarthPlan plan;
        plan.DokuKiso = {sheetFooting(QStringLiteral("01+F1"), 30000, 0), sheetFooting(QStringLiteral("01+F1"), 40000, 0),
                         sheetFooting(QStringLiteral("01+F3"), 5000, 5000), sheetFooting(QStringLiteral("01+F4"), 90000, 0)};
        in.members = EarthSheetMembers_Of(plan);
        in.KaiName = {QString(), QStringLiteral("1"), QStringLiteral("2")};
        in.readColumns = [](int) { return std::vector<ColumnRec>{}; };
        return in;
    }

    // A sheet row with a sub-base layer as the calculations write it: thickness, the total area,
    // the volume.
    static SheetRow subBaseRow(const SubBaseLayer& layer, float area, float thickness)
    {
        SheetRow r;
        r.C_MeiSyo = QStringLiteral("F1");
        r.StGr_MensekiKei = vb::Currency::fromDouble(area);
        r.subBase(layer.thickness) = thickness;
        r.subBase(layer.area) = area;
        r.subBase(layer.volume) = area * thickness;
        return r;
    }
    void writeSheet(int kind, int kaiNo, const QVector<SheetRow>& rows) const
    {
        ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(kind, kaiNo, true)), rows));
    }
};

TEST_F(EarthSheetBuild, RowsGroupsAndDrawingNumbersOfASmallJob)
{
    writeSheet(KISO, 0, {subBaseRow(kKisoSute, 2.25f, 0.05f)});
    writeSheet(KISO, 1, {subBaseRow(kKisoSute, 100, 0.05f)});   // the floor above's footings
    const EarthSheetSaved r = EarthSheet_Build(smallJob(), MayRewrite::Yes, MayRewrite::Yes);
    ASSERT_TRUE(r.written) << r.message.toStdString();
    const EarthSheet& s = r.made.sheet;
    ASSERT_EQ(s.GNB, 5);

    struct Want {
        const char *D_Meis, *N_Siki;
        float Tb_key;
        int Kasyo;
        float So_ANS, Tb_ANS;
        const char *H_Meis, *H_Siki;
        float H_key;
        int H_Kso;
        float H_ANS;
        const char* H_ANS_Text;
    };
    const Want want[] = {
        {"総堀 (基準GL-1500)", "10.00*20.00*1.50", 300, 1, 300, 0, "埋設躯体 差引", "2.00*3.00*1.00", 6, 1, 6, "6.00"},
        {"[図№=1] 1階F1", "2.50*2.50*1.00", 6.25f, 2, 0, 12.5f, "1階F1", "1.50*1.50*0.30", 0.68f, 2, 1.36f, "1.36"},
        {"[図№=2] P2", "3.00*3.00*1.00", 9, 1, 0, 9, "", "", 0, 1, 0, "0.00"},
        {"", "", 0, 0, 0, 0, "1階01+F3", "1.50*1.50*0.30", 0.68f, 1, 0.68f, "0.68"},
        {"", "", 0, 0, 0, 0, "基礎下捨コン", "0.11", 0.11f, 1, 0.11f, "0.11"},
    };
    for (int i = 1; i <= 5; ++i) {
        const EarthSheetRow& row = s.row(i);
        const Want& w = want[i - 1];
        EXPECT_EQ(row.D_Meis, QString::fromUtf8(w.D_Meis)) << i;
        EXPECT_EQ(row.N_Siki, QString::fromUtf8(w.N_Siki)) << i;
        EXPECT_FLOAT_EQ(row.Tb_key, w.Tb_key) << i;
        EXPECT_EQ(row.Kasyo, w.Kasyo) << i;
        EXPECT_FLOAT_EQ(row.So_ANS, w.So_ANS) << i;
        EXPECT_FLOAT_EQ(row.Tb_ANS, w.Tb_ANS) << i;
        EXPECT_EQ(row.H_Meis, QString::fromUtf8(w.H_Meis)) << i;
        EXPECT_EQ(row.H_Siki, QString::fromUtf8(w.H_Siki)) << i;
        EXPECT_FLOAT_EQ(row.H_key, w.H_key) << i;
        EXPECT_EQ(row.H_Kso, w.H_Kso) << i;
        EXPECT_FLOAT_EQ(row.H_ANS, w.H_ANS) << i;
        EXPECT_EQ(row.H_ANS_Text, QString::fromUtf8(w.H_ANS_Text)) << i;
    }
    EXPECT_EQ(r.made.drawingNumbers, (std::vector<int16_t>{1, 2, 1}));
    EXPECT_EQ(jobFileLines(QStringLiteral("NegiriZuNb.d8e")),
              (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}));
    // saved with zero totals, read back row for row
    const EarthSheetRead back = DokojiKsansyo_INP();
    EXPECT_TRUE(back.status.whole());
    EXPECT_EQ(back.sheet.GNB, 5);
    EXPECT_EQ(back.sheet.SO_GK, 0);
    EXPECT_EQ(back.sheet.row(2).N_Siki, s.row(2).N_Siki);
    EXPECT_TRUE(r.made.invalidFormulas.isEmpty());
}

// A print labels every region: with the numbers of the file while it numbers them all, else with
// those the next build gives, written nowhere.
TEST_F(EarthSheetBuild, RegionNumbersFromTheFileOrAsTheNextBuildGivesThem)
{
    EarthSheetInput in = smallJob();
    EXPECT_EQ(EarthSheet_DrawingNumbers(in), (std::vector<int16_t>{1, 2, 1}));
    EXPECT_EQ(NegiriZuNb_OrMade(in), (std::vector<int16_t>{1, 2, 1}));
    EXPECT_FALSE(jobFileExists(QStringLiteral("NegiriZuNb.d8e")));
    EXPECT_FALSE(jobFileExists(QStringLiteral("DoKJKsanSyo.d8e")));

    writeLines(QStringLiteral("NegiriZuNb.d8e"), {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                                  QStringLiteral("6")});
    EXPECT_EQ(NegiriZuNb_OrMade(in), (std::vector<int16_t>{4, 5, 6})) << "the sheet's own numbers";
    writeLines(QStringLiteral("NegiriZuNb.d8e"), {QStringLiteral("1"), QStringLiteral("4")});
    EXPECT_EQ(NegiriZuNb_OrMade(in), (std::vector<int16_t>{1, 2, 1})) << "a region without a number";

    in.Dokoji.NGRArea.erase(in.Dokoji.NGRArea.begin());   // the first F1 region deleted: P2 is now the first group
    in.DomaHydo.erase(in.DomaHydo.begin());
    EXPECT_EQ(EarthSheet_DrawingNumbers(in), (std::vector<int16_t>{1, 2}));
}

TEST_F(EarthSheetBuild, NothingToExcavateSavesNoSheet)
{
    EarthSheetInput in = smallJob();
    in.Dokoji.SouHoriArea.clear();
    in.Dokoji.NGRArea.clear();
    in.DomaHydo.clear();
    const EarthSheetSaved r = EarthSheet_Build(in, MayRewrite::Yes, MayRewrite::Yes);
    EXPECT_TRUE(r.written);
    EXPECT_FALSE(r.made.saveSheet);
    EXPECT_EQ(r.made.sheet.GNB, 1);
    EXPECT_EQ(r.made.sheet.row(1).H_Meis, QStringLiteral("埋設躯体 差引"));
    EXPECT_FALSE(jobFileExists(QStringLiteral("DoKJKsanSyo.d8e")));
    EXPECT_EQ(jobFileLines(QStringLiteral("NegiriZuNb.d8e")), QStringList{QStringLiteral("0")});
}

TEST_F(EarthSheetBuild, StrippingRegionsAndInvalidFormulasListedOnce)
{
    EarthSheetInput in = smallJob();
    in.Dokoji.NGRArea = {pit(QStringLiteral("DS1"), {{0, 0, 0, 4000, 0}, {4000, 0, 0, 4000, 3000}, {4000, 3000, 0, 2000, 4000},
                                              {2000, 4000, 0, 0, 3000}, {0, 3000, 0, 0, 0}}),
                  pit(QStringLiteral("DS2"), sheetBox(10000, 0, 12000, 2000))};
    in.DomaHydo = {{QStringLiteral("DS1* 1"), QStringLiteral("300"), sheetBox(0, 0, 4000, 3000)},
                   {QStringLiteral("DS2* 2"), QStringLiteral("0"), sheetBox(10000, 0, 12000, 2000)}};
    in.members = {};
    const EarthSheetMade m = EarthSheet_Make(in);
    EXPECT_EQ(m.sheet.row(2).D_Meis, QStringLiteral("[図№=1] DS1"));
    EXPECT_EQ(m.sheet.row(2).N_Siki, QStringLiteral("(鋤取り面積=14.00)*1.00"));
    EXPECT_EQ(m.sheet.row(2).H_Meis, QStringLiteral("DS1"));
    EXPECT_EQ(m.sheet.row(2).H_Siki, QStringLiteral("(4.00*3.00)*0.30"));
    EXPECT_FLOAT_EQ(m.sheet.row(2).H_ANS, 3.6f);
    // a stripping depth of 0: the excavation row alone
    EXPECT_EQ(m.sheet.row(3).D_Meis, QStringLiteral("[図№=2] DS2"));
    EXPECT_TRUE(m.sheet.row(3).H_Siki.isEmpty());
    EXPECT_TRUE(m.invalidFormulas.isEmpty());

    // values past 9999999 are invalid: each listed once, not once a region of the group
    in.Dokoji.SouHoriArea[0].Fukasa = QStringLiteral("99999999");
    in.Dokoji.MysetuArea.clear();
    NGRAreaRec big = pit(QStringLiteral("P"), sheetBox(0, 0, 100000, 100000));
    big.Fukasa = QStringLiteral("99999999");
    in.Dokoji.NGRArea = {big, big};
    in.DomaHydo.resize(2);
    calcErrors().clear();
    const EarthSheetMade bad = EarthSheet_Make(in);
    EXPECT_EQ(bad.invalidFormulas,
              (QVector<EarthInvalidFormula>{{QStringLiteral("総堀 (基準GL-99999999)･10.00*20.00*100000.00")},
                                            {QStringLiteral("[図№=1]･100.00*100.00*100000.00")}}));
    // reported, the value kept, as the evaluator does
    EXPECT_EQ(bad.sheet.row(1).So_ANS, 2e7f);
    EXPECT_EQ(bad.sheet.row(2).Kasyo, 2);
    EXPECT_EQ(calcErrors().SikiErrCount, 0);   // the calculations' list as it was
}

// An overall excavation's, buried structure's or excavation region's stored depth below 0 gives no
// volume (counted as 0), named once; one of 0 or above reads as before.
TEST_F(EarthSheetBuild, RegionDepthsBelowZeroGiveNoVolumeAndAreNamedOnce)
{
    struct Case {
        const char* overall;
        const char* buried;
        const char* overallRow;   // the first row's formula on each side
        const char* buriedRow;
        const char* pit;          // the depth of region P2, its row, its volume
        const char* pitRow;
        float pitVolume;
        QStringList named;
    };
    const Case cases[] = {
        {"1500", "1000", "10.00*20.00*1.50", "2.00*3.00*1.00", "500", "3.00*3.00*0.50", 4.5f, {}},
        {"0", "0", "10.00*20.00*0.00", "2.00*3.00*0.00", "0", "3.00*3.00*0.00", 0, {}},
        {"-1500", "1000", "10.00*20.00*0.00", "2.00*3.00*1.00", "500", "3.00*3.00*0.50", 4.5f,
         {"総掘りの深さ -1500 は0未満のため 0 とします。"}},
        {"1500", "-.5", "10.00*20.00*1.50", "2.00*3.00*0.00", "500", "3.00*3.00*0.50", 4.5f,
         {"埋設躯体の深さ -.5 は0未満のため 0 とします。"}},
        {"1500", "1000", "10.00*20.00*1.50", "2.00*3.00*1.00", "-500", "3.00*3.00*0.00", 0,
         {"根切り領域<P2>の深さ -500 は0未満のため 0 とします。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overall + std::string(" ") + c.buried);
        EarthSheetInput in = smallJob();
        in.Dokoji.SouHoriArea[0].Fukasa = QString::fromUtf8(c.overall);
        in.Dokoji.MysetuArea[0].Fukasa = QString::fromUtf8(c.buried);
        in.Dokoji.SouHoriArea.push_back(in.Dokoji.SouHoriArea[0]);   // the same depth twice: named once
        in.Dokoji.NGRArea[1].Fukasa = QString::fromUtf8(c.pit);
        const EarthSheetMade made = EarthSheet_Make(in);
        bool pitSeen = false;
        for (int i = 1; i <= made.sheet.GNB; ++i)
            if (made.sheet.row(i).D_Meis.endsWith(QStringLiteral("P2"))) {
                pitSeen = true;
                EXPECT_EQ(made.sheet.row(i).N_Siki, QString::fromUtf8(c.pitRow));
                EXPECT_FLOAT_EQ(made.sheet.row(i).Tb_ANS, c.pitVolume);
            }
        EXPECT_TRUE(pitSeen);
        EXPECT_EQ(made.sheet.row(1).N_Siki, QString::fromUtf8(c.overallRow));
        EXPECT_EQ(made.sheet.row(1).H_Siki, QString::fromUtf8(c.buriedRow));
        for (int i = 1; i <= made.sheet.GNB; ++i) {
            EXPECT_GE(made.sheet.row(i).So_ANS, 0) << i;
            EXPECT_GE(made.sheet.row(i).Tb_ANS, 0) << i;
            EXPECT_GE(made.sheet.row(i).H_ANS, 0) << i;
        }
        EXPECT_EQ(made.messages.filter(QStringLiteral("0未満")), c.named);
    }
    // a depth below 0 too long to hold, which reads as none, is named too
    EarthSheetInput in = smallJob();
    const QString deep = QStringLiteral("-") + QString(400, QLatin1Char('9'));
    in.Dokoji.SouHoriArea[0].Fukasa = deep;
    const EarthSheetMade made = EarthSheet_Make(in);
    EXPECT_EQ(made.sheet.row(1).N_Siki, QStringLiteral("10.00*20.00*0.00"));
    EXPECT_EQ(made.messages.filter(QStringLiteral("0未満")),
              QStringList{QStringLiteral("総掘りの深さ %1 は0未満のため 0 とします。").arg(deep)});
}

TEST_F(EarthSheetBuild, LengthRuleShorterThanItsTextFallsBackToTheArea)
{
    // a strip region 3 mm long between its end edges: the length text 0.00 divides nothing
    EarthSheetInput in = smallJob();
    NGRAreaRec g = pit(QStringLiteral("布1K1-f1"), sheetBox(0, 0, 3, 2000));
    g.SnpoXs = 0;
    g.SnpoYs = 500;
    g.SnpoXe = 0;
    g.SnpoYe = 1500;
    in.Dokoji.NGRArea = {g};
    in.DomaHydo.resize(1);
    in.members = {};
    const EarthSheetMade m = EarthSheet_Make(in);
    EXPECT_EQ(m.sheet.row(2).D_Meis, QStringLiteral("[図№=1] 1階f1"));
    EXPECT_EQ(m.sheet.row(2).N_Siki, QStringLiteral("0.00*2.00*1.00"));
    EXPECT_EQ(m.sheet.row(2).Tb_ANS, 0);
}

TEST_F(EarthSheetBuild, AFileThatCannotBeWrittenIsNamedAndNothingReplaced)
{
    const EarthSheetInput in = smallJob();
    ASSERT_TRUE(EarthSheet_Build(in, MayRewrite::Yes, MayRewrite::Yes).written);
    const QByteArray sheet = readAll(jobDir() + QStringLiteral("/DoKJKsanSyo.d8e"));
    QFile::remove(jobDir() + QStringLiteral("/NegiriZuNb.d8e"));
    ASSERT_TRUE(QDir(jobDir()).mkdir(QStringLiteral("NegiriZuNb.d8e")));   // a folder in its place
    EarthSheetInput changed = in;
    changed.Dokoji.SouHoriArea[0].Fukasa = QStringLiteral("2000");
    const EarthSheetSaved r = EarthSheet_Build(changed, MayRewrite::Yes, MayRewrite::Yes);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.failedFile, QStringLiteral("NegiriZuNb.d8e"));
    EXPECT_TRUE(r.message.contains(QStringLiteral("NegiriZuNb.d8e")));
    EXPECT_EQ(readAll(jobDir() + QStringLiteral("/DoKJKsanSyo.d8e")), sheet);
}

TEST_F(EarthSheetBuild, RowsPastTheRoomAreDroppedAndSaid)
{
    // 1200 ground beams in the overall excavation, each notched in a footing at either end:
    // three rows each
    EarthSheetInput in = smallJob();
    in.Dokoji.NGRArea.clear();
    in.DomaHydo.clear();
    EarthPlan plan;
    plan.DokuKiso = {sheetFooting(QStringLiteral("01+F1"), 1000, 5000), sheetFooting(QStringLiteral("01+F2"), 7000, 5000)};
    for (int i = 0; i < 1200; ++i) {
        KisoBeamRec b;
        b.Haba = 400;
        b.Name = QStringLiteral("01+FG1");
        b.Cen = {1000, 5000, 0, 7000, 5000};
        b.GLCL = QStringLiteral("0");
        b.MidHeight = QStringLiteral("1200");
        plan.KisoBeam.push_back(b);
    }
    in.members = EarthSheetMembers_Of(plan);
    const EarthSheetSaved r = EarthSheet_Build(in, MayRewrite::Yes, MayRewrite::Yes);
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(r.made.sheet.GNB, kEarthSheetRows);
    ASSERT_EQ(r.made.messages.size(), 1);
    EXPECT_TRUE(r.made.messages[0].contains(QStringLiteral("2500"))) << r.made.messages[0].toStdString();
    EXPECT_EQ(DokojiKsansyo_INP().sheet.GNB, kEarthSheetRows);
}

TEST_F(EarthSheetBuild, SubBaseRowsFromTheElementSheets)
{
    writeSheet(KISO, 0, {subBaseRow(kKisoSute, 2.25f, 0.05f), subBaseRow(kKisoJari, 2.25f, 0.1f),
                         subBaseRow(kKisoDannetu, 2.25f, 0.1f)});   // insulation under footings: no row
    writeSheet(KSLB, 0, {subBaseRow(kKisoDannetu, 40, 0.05f), subBaseRow(kKisoSuna, 40, 0.03f)});
    writeSheet(ZAT1, 0, {subBaseRow(kKisoSuna, 0.1f, 0.04f)});   // 0.004: a row of 0.00
    writeSheet(DOMA, 0, {subBaseRow(kKisoSute, 50, 0.05f)});     // slabs on grade: not read
    writeSheet(KSLB, 1, {subBaseRow(kKisoSuna, 40, 0.03f)});     // floor 2's members
    SheetRow noArea = subBaseRow(kKisoSute, 2.25f, 0.05f);
    noArea.subBase(kKisoSute.area) = 0;
    writeSheet(ZAT2, 0, {noArea});
    // a row of the older layout in the ground-beam sheet: 12.5 m2 of 0.05 blinding and 0.1 gravel,
    // then a row cut short
    writeLines(QStringLiteral("KBEM_CTG_LST00.d8e"),
               {QStringLiteral("\"A\",\"1\",1,1,1,\"K\",1,1,1,1,\"\",0,\"\",0,0,\"\",0,0,0,0,\"S\",\"12.5\",12.5,1,12.5,"
                               "0.05,0.1,0,0"),
                QStringLiteral("\"B\",\"1\",1,1,1,\"K\",1,1,1,1,\"\",0,\"\",0,0,\"\",0,0,0,0,\"S\",\"12.5\",12.5,1,12.5,"
                               "0.05")});
    const SubBaseTotals t = EarthSubBase_Read(SubBase_KaiNoOfFloor(1));
    QStringList got;
    for (size_t i = 0; i < t.total.size(); ++i)
        if (t.total[i] > 0)
            got << QString::fromUtf16(kSubBaseRowDefs[i].name) + QLatin1Char('=') + Fmt2dec(t.total[i]);
    EXPECT_EQ(got, (QStringList{"基礎下捨コン=0.11", "基礎下砂利=0.23", "地中梁下捨コン=0.63", "地中梁下砂利=1.25",
                                "耐圧版下断熱=2.00", "耐圧版下砂敷=1.20", "雑①砂敷=0.00"}));
    EXPECT_EQ(t.damaged, QStringList{QStringLiteral("KBEM_CTG_LST00.d8e")});

    // appended after the build's rows, in table order
    EarthSheetInput in = smallJob();
    in.Dokoji.NGRArea.clear();
    in.DomaHydo.clear();
    in.Dokoji.MysetuArea.clear();
    in.members = {};
    const EarthSheetMade m = EarthSheet_Make(in);
    ASSERT_EQ(m.sheet.GNB, 8);
    EXPECT_EQ(m.sheet.row(2).H_Meis, QStringLiteral("基礎下捨コン"));
    EXPECT_EQ(m.sheet.row(8).H_Meis, QStringLiteral("雑①砂敷"));
    EXPECT_EQ(m.sheet.row(8).H_Siki, QStringLiteral("0.00"));
    EXPECT_EQ(m.sheet.row(8).H_ANS, 0);
    EXPECT_EQ(m.messages.size(), 1);   // the damaged sheet named
}

TEST_F(EarthSheetBuild, EachRowsSubBaseItemsAreReadByItsOwnLayout)
{
    // fields 1 to 10 with the formwork formula, fields 12 to 21, the sub-base name and formula,
    // fields 24 to 26 and the sub-base items
    const auto row = [](const char* formwork, const char* name, const char* formula, const char* area,
                        const QString& items) {
        return QStringLiteral("\"A\",\"1\",1,1,1,\"%1\",1,1,1,1,\"\",0,\"\",0,0,\"\",0,0,0,0,\"%2\",\"%3\",%4,1,%4,%5")
            .arg(QLatin1String(formwork), QLatin1String(name), QLatin1String(formula), QLatin1String(area), items);
    };
    const QString zeros20 = QStringLiteral("0,").repeated(19) + QLatin1Char('0');
    writeLines(QStringLiteral("KBEM_CTG_LST00.d8e"),
               {// the older items: 1 m2 of 0.1 blinding
                row("K", "S", "1", "1", QStringLiteral("0.1,0,0,0")),
                // no mark in the formwork formula, an empty sub-base formula: 0.2 m3 of blinding
                row("x", "S", "", "0", QStringLiteral("0.2,1,0.2,0,0,0,") + zeros20),
                // the mark in the sub-base name: 0.4 m3 of gravel
                row("y", "T***", "2", "2", QStringLiteral("0,0,0,0.2,2,0.4,") + zeros20),
                // the older items again: 1 m2 of 0.1 gravel
                row("K", "S", "1", "1", QStringLiteral("0,0.1,0,0"))});
    const SubBaseTotals t = EarthSubBase_Read(SubBase_KaiNoOfFloor(1));
    EXPECT_EQ(Fmt2dec(t.total[2]), QStringLiteral("0.30"));   // 地中梁下捨コン
    EXPECT_EQ(Fmt2dec(t.total[3]), QStringLiteral("0.50"));   // 地中梁下砂利
    EXPECT_TRUE(t.damaged.isEmpty()) << t.damaged.join(QLatin1Char(' ')).toStdString();

    // the sheets' own reader: from the first row without the formwork mark on, the older items
    const QVector<SheetRow> rows = SheetFile_ReadPath(JobFilePath(QStringLiteral("KBEM_CTG_LST00.d8e")), KBEM);
    ASSERT_GE(rows.size(), 2);
    EXPECT_FLOAT_EQ(rows[1].KisoSuteAtu, 0.2f);
    EXPECT_FLOAT_EQ(rows[1].KisoJariAtu, 1.0f);
}

// A save keeps the sheet the user may have edited: outlines and the level changed keep it with
// its numbers; regions changed keep it too, but their numbers, which go by place, are dropped.
// The sheet itself goes only where a pit or stripping run drops it, with its numbers.
TEST_F(EarthSheetBuild, ASaveKeepsTheSheetAndDropsOnlyNumbersOfMovedRegions)
{
    const EarthSheetInput in = smallJob();
    EarthworkState s;
    s.Dokoji() = in.Dokoji;
    s.EarthKai = 1;
    s.DomaHydo = in.DomaHydo;
    ASSERT_TRUE(Earth_Data_Save(s).ok());
    ASSERT_TRUE(EarthSheet_Build(EarthSheetInput_Of(s, 1, in.members), MayRewrite::Yes, MayRewrite::Yes).written);
    const QByteArray sheet = readAll(jobDir() + QStringLiteral("/DoKJKsanSyo.d8e"));
    ASSERT_FALSE(sheet.isEmpty());
    writeLines(QStringLiteral("MoridoKsanSyo.d8e"), {QStringLiteral("0")});

    for (auto change : {+[](EarthworkState&) {}, +[](EarthworkState& e) { e.GenjyoGL = QStringLiteral("-300"); },
                        +[](EarthworkState& e) { e.SouHoriArea.clear(); },
                        +[](EarthworkState& e) { e.MysetuArea.push_back({}); },
                        +[](EarthworkState& e) { e.DomaHydo[0].Fukasa = QStringLiteral("150"); }}) {
        change(s);
        ASSERT_TRUE(Earth_Data_Save(s).ok());
        EXPECT_EQ(readAll(jobDir() + QStringLiteral("/DoKJKsanSyo.d8e")), sheet);
        EXPECT_TRUE(jobFileExists(QStringLiteral("MoridoKsanSyo.d8e")));
        EXPECT_EQ(NegiriZuNb_Read(2), (std::vector<int16_t>{1, 2}));
    }

    s.NGRArea.erase(s.NGRArea.begin());   // a region deleted
    s.DomaHydo.erase(s.DomaHydo.begin());
    ASSERT_TRUE(Earth_Data_Save(s).ok());
    EXPECT_EQ(readAll(jobDir() + QStringLiteral("/DoKJKsanSyo.d8e")), sheet);
    EXPECT_FALSE(jobFileExists(QStringLiteral("NegiriZuNb.d8e"))) << "no numbers of regions that have moved";

    ASSERT_TRUE(EarthSheet_Build(EarthSheetInput_Load(1, EarthPlan{}), MayRewrite::Yes, MayRewrite::Yes).written);
    EXPECT_EQ(NegiriZuNb_Read(2), (std::vector<int16_t>{1, 2}));
    EarthSheet_DropFiles();
    EXPECT_FALSE(jobFileExists(QStringLiteral("DoKJKsanSyo.d8e")));
    EXPECT_FALSE(jobFileExists(QStringLiteral("NegiriZuNb.d8e")));
    EXPECT_TRUE(jobFileExists(QStringLiteral("MoridoKsanSyo.d8e")));
}

TEST_F(EarthSheetBuild, RegionsOfTheAutomaticPitRun)
{
    // two footings of one mark and size, one of another, a strip footing; their regions made by
    // the full-automatic run, then the sheet
    EarthPlan plan;
    auto autoFooting = [](const char* name, float x, float y, float half) {
        DokuKisoRec f;
        f.Name = name;
        f.Edges = sheetBox(x - half, y - half, x + half, y + half);
        f.kb = "800";
        f.nr = "0";
        f.bs = "400";
        f.StCon = f.Guri = "0";
        return f;
    };
    plan.DokuKiso = {autoFooting("01+F1", 3000, 3000, 1000), autoFooting("01+F2", 3000, 13000, 1250),
                     autoFooting("01+F1", 13000, 3000, 1000)};
    NunoKisoRec strip;
    strip.Name = "01+f1";
    strip.kb = "300";
    strip.nr = "0";
    strip.bs = "300";
    strip.StCon = strip.Guri = "0";
    strip.Haba = 600;
    strip.BuzaiHaba = 200;
    strip.Cen = {20000, 20000, 0, 26000, 20000};
    strip.Men1 = {20000, 19700, 0, 26000, 19700};
    strip.Men2 = {20000, 20300, 0, 26000, 20300};
    plan.NunoKiso = {strip};
    plan.KaiFukasa = {QString(), QStringLiteral("0")};
    EarthworkState st;
    st.EarthKai = 1;
    st.GenjyoGL = QStringLiteral("0");
    PitWorkLists w;
    PitAutoInput run{st, w, plan, 1, {}, nullptr};
    const PitAutoResult made = Earth_PitAuto_Run(run);
    ASSERT_EQ(made.total, 4) << made.notes.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(st.NGRArea.size(), 4u);

    EarthSheetInput in = EarthSheetInput_Of(st, 1, EarthSheetMembers_Of(plan));
    in.KaiName = {QString(), QStringLiteral("1")};
    in.readColumns = [](int) { return std::vector<ColumnRec>{}; };
    const EarthSheetMade m = EarthSheet_Make(in);
    std::map<QString, int16_t> numberOf;   // region name -> drawing number
    for (size_t i = 0; i < st.NGRArea.size(); ++i)
        numberOf[st.NGRArea[i].Name] = m.drawingNumbers[i];
    QList<int16_t> f1, others;
    for (size_t i = 0; i < st.NGRArea.size(); ++i)
        (st.NGRArea[i].Name.endsWith(QStringLiteral("-F1")) ? f1 : others) << m.drawingNumbers[i];
    ASSERT_EQ(f1.size(), 2);
    EXPECT_EQ(f1[0], f1[1]);   // the two F1 regions: one group, one number
    EXPECT_FALSE(others.contains(f1[0]));
    EXPECT_NE(others[0], others[1]);
    // the strip's region: its length between the far end edges times its width
    bool stripRow = false;
    for (int i = 1; i <= m.sheet.GNB; ++i) {
        const EarthSheetRow& r = m.sheet.row(i);
        if (!r.D_Meis.contains(QStringLiteral("f1")))
            continue;
        stripRow = true;
        EXPECT_FALSE(r.N_Siki.startsWith(QLatin1Char('('))) << r.N_Siki.toStdString();
        EXPECT_EQ(r.H_Meis, QStringLiteral("01+f1立上り部"));
    }
    EXPECT_TRUE(stripRow);
    // every footing's surplus rows once: through its region, none again in the second pass
    int footingRows = 0;
    for (int i = 1; i <= m.sheet.GNB; ++i)
        footingRows += m.sheet.row(i).H_Meis.startsWith(QStringLiteral("1階F")) ? 1 : 0;
    EXPECT_EQ(footingRows, 2);   // the two groups of footings
}

TEST_F(EarthSheetBuild, FillSheetOfTheFillRegions)
{
    std::vector<MoridoAreaRec> regions(3);
    regions[0].Name = QStringLiteral("№2-01+DS2");
    regions[0].Atusa = QStringLiteral("1200");
    regions[0].edges = earth_sheet_build_test::sheetBox(0, 0, 12000, 8500);
    regions[1].Name = QStringLiteral("№3-01+DSABCDEFGHIJK");   // 12 characters: the row keeps 10
    regions[1].Atusa = QStringLiteral("300");
    regions[1].edges = {{0, 0, 0, 2000, 0}, {2000, 0, 0, 2000, 1000}, {2000, 1000, 0, 1000, 2000},
                        {1000, 2000, 0, 0, 2000}, {0, 2000, 0, 0, 0}};
    regions[2].Name = QStringLiteral("№4-01+DS4");
    regions[2].Atusa = QStringLiteral("250");
    regions[2].edges = sheetBox(0, 0, 3333, 10000);
    FillSheet s;
    s.row(4).MD_Meisyou = QStringLiteral("kept");
    ASSERT_TRUE(MakeMoridoKsanSyo(regions, s, MayRewrite::Yes).written);
    EXPECT_EQ(s.MoridoGyoNb, 0) << "the count as it was, until the file is read or the end rows run";
    EXPECT_EQ(s.row(4).MD_Meisyou, QStringLiteral("kept")) << "rows after those built are not touched";
    EXPECT_EQ(s.row(1), (FillSheetRow{QStringLiteral("[№1]DS2現GL+1200"), QStringLiteral("12.00*8.50"), 102, 1.2f, 122.4f}));
    EXPECT_EQ(s.row(2), (FillSheetRow{QStringLiteral("[№2]DSABCDEFGH現GL+300"), QStringLiteral("(盛土面積=3.50)"), 3.5f,
                                      0.3f, 1.05f}));
    // the label closed: the formula taken again as it stands keeps its area; left open the
    // evaluator refuses it
    EXPECT_EQ(Formula_Eval(s.row(2).MDm2_Siki).toDouble(), 3.5);
    {
        const FormulaQuietScope quiet;
        EXPECT_EQ(Formula_Eval(QStringLiteral("(盛土面積=3.50")), QString());
    }
    EXPECT_EQ(s.row(3).MDm3_ANS, 8.33f);
    const FillSheet saved = MoridoKsansyo_Inp().sheet;
    EXPECT_EQ(saved.MoridoGyoNb, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(saved.row(i), s.row(i)) << i;
    s.row(4) = {};
    const FillTotals t = FillSheet_Totals(s);
    EXPECT_FLOAT_EQ(t.volume, 122.4f + 1.05f + 8.33f);

    // a label without the area number: its first ten characters name the row
    regions[0].Name = QStringLiteral("DS2ABCDEFGHIJ");
    EXPECT_EQ(MoridoKsanSyo_Rows({regions[0]}).sheet.row(1).MD_Meisyou, QStringLiteral("[№1]DS2ABCDEFG現GL+1200"));

    ASSERT_TRUE(MakeMoridoKsanSyo({}, s, MayRewrite::Yes).written);
    EXPECT_EQ(jobFileLines(QStringLiteral("MoridoKsanSyo.d8e")), QStringList{QStringLiteral("0")});
}

// A fill region's thickness below 0, or no plain decimal or too long to hold, in the
// first, a middle or the last region, gives no volume (counted as 0) in the sheet built and in its
// file, and is named once by its row; a thickness of 0 or above in a plain form reads as before,
// naming nothing, and the other regions keep theirs.
TEST_F(EarthSheetBuild, FillThicknessesBelowZeroOrUnreadableGiveNoVolumeAndAreNamedOnce)
{
    const char* const belowZero = "は0未満のため 0 とします。";
    const char* const unreadable = "は入力できない値のため 0 とします。";
    struct Case {
        QString thickness;
        float metres;        // the region's thickness in the sheet
        const char* named;   // how the region is named, nullptr not
    };
    const Case cases[] = {
        {QStringLiteral("-500"), 0, belowZero},
        {QStringLiteral("-0.5"), 0, belowZero},
        {QStringLiteral("-1e999"), 0, belowZero},                  // an exponent: its leading -1
        {QStringLiteral("-") + QString(400, QLatin1Char('9')), 0, belowZero},   // too long to hold: reads as none
        {QStringLiteral("1E+15"), 0, unreadable},                  // its leading 1 would give 0.00
        {QString(20, QLatin1Char('9')), 0, unreadable},            // would give 1e17 m
        {QString(400, QLatin1Char('9')), 0, unreadable},           // too long to hold: reads as none
        {QStringLiteral("3,500"), 0, unreadable},                  // its leading 3 would give 0.00
        {QStringLiteral("1.234568E+"), 0, unreadable},             // an exponent cut off: 1.23 mm
        {QStringLiteral("500mm"), 0, unreadable},
        {QStringLiteral("+500"), 0.5f, nullptr},
        {QStringLiteral(".5"), 0, nullptr},
        {QStringLiteral("-0"), 0, nullptr},
        {QStringLiteral("0"), 0, nullptr},
        {QStringLiteral("500"), 0.5f, nullptr},
        {QStringLiteral("1234.5"), 1.23f, nullptr},
    };
    for (const Case& c : cases) {
        for (int at = 0; at < 3; ++at) {
            SCOPED_TRACE(c.thickness.left(12).toStdString() + " in region " + std::to_string(at + 1));
            std::vector<MoridoAreaRec> regions(3);
            for (int k = 0; k < 3; ++k) {
                regions[size_t(k)].Name = QStringLiteral("№%1-01+DS%1").arg(k + 1);
                regions[size_t(k)].Atusa = k == at ? c.thickness : QStringLiteral("300");
                regions[size_t(k)].edges = sheetBox(0, 0, 10000, 2000);   // 20 m2
            }
            FillSheet s;
            const FillSheetBuilt built = MakeMoridoKsanSyo(regions, s, MayRewrite::Yes);
            ASSERT_TRUE(built.written);
            const FillSheet saved = MoridoKsansyo_Inp().sheet;
            ASSERT_EQ(saved.MoridoGyoNb, 3);
            for (int i = 1; i <= 3; ++i) {
                for (const FillSheet* sheet : {static_cast<const FillSheet*>(&s), &saved}) {
                    const FillSheetRow& r = sheet->row(i);
                    for (float v : {r.MDm2_ANS, r.MD_AT, r.MDm3_ANS})
                        EXPECT_FALSE(v < 0 || std::signbit(v)) << "row " << i << ": " << v;
                    EXPECT_FLOAT_EQ(r.MDm2_ANS, 20) << i;
                    EXPECT_FLOAT_EQ(r.MD_AT, i == at + 1 ? c.metres : 0.3f) << i;
                    EXPECT_FLOAT_EQ(r.MDm3_ANS, 20 * r.MD_AT) << i;
                }
            }
            EXPECT_EQ(s.row(at + 1).MD_Meisyou, QStringLiteral("[№%1]DS%1現GL+").arg(at + 1) + c.thickness)
                << "the row named with the thickness as stored";
            const QString named = QStringLiteral("盛土[№%1]DS%1の厚さ %2 ").arg(at + 1).arg(c.thickness) +
                                  QString::fromUtf8(c.named ? c.named : "");
            EXPECT_EQ(built.messages, c.named ? QStringList{named} : QStringList{});
        }
    }
    // the same thickness below 0 in two regions: each named, once
    std::vector<MoridoAreaRec> two(2);
    for (MoridoAreaRec& g : two) {
        g.Name = QStringLiteral("№1-01+DS1");
        g.Atusa = QStringLiteral("-200");
        g.edges = sheetBox(0, 0, 1000, 1000);
    }
    EXPECT_EQ(MoridoKsanSyo_Rows(two).messages,
              (QStringList{QStringLiteral("盛土[№1]DS1の厚さ -200 は0未満のため 0 とします。"),
                           QStringLiteral("盛土[№2]DS1の厚さ -200 は0未満のため 0 とします。")}));
}

TEST(FillSheetThickness, OneRuleForMetresAndMillimetres)
{
    struct Case {
        const char* entry;
        std::optional<float> metres;
    };
    const Case cases[] = {{"150", 0.15f}, {"9.5", 0.01f}, {"10", 0.01f}, {"0.3", 0.3f}, {"0", 0.f},
                          {"1", std::nullopt}, {"5", std::nullopt}, {"9", std::nullopt}, {"-200", std::nullopt}};
    for (const Case& c : cases) {
        QString why;
        EXPECT_EQ(FillSheet_Thickness(QString::fromUtf8(c.entry), &why), c.metres) << c.entry;
        EXPECT_EQ(why.isEmpty(), c.metres.has_value()) << c.entry;
    }
}

} // namespace
