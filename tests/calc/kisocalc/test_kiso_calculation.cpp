// The foundation calculation on a small job folder: what a floor writes, and what stops it.
#include "calc/kisocalc/kiso_calculation.h"
#include "calc/family/calc_zeroed.h"

#include "colcalc/colcalc_fixture.h"
#include "kisocalc_test_data.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/jobfiles/zunb_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/tally/tally_engine.h"
#include "support/sheet_rows.h"

#include <QDir>
#include <QFile>

using namespace calc;
using namespace colcalctest;
using kisotest::box;

namespace {

// The axis lies on y and the two faces half a thickness to either side, so the default 180 puts
// them at y - 90 and y + 90. Dividing by 2.f keeps the half millimetre of an odd thickness, which
// an integer division would drop.
qrt95::WallRec wallAlongX(float x1, float x2, float y, int16_t t = 180)
{
    qrt95::WallRec w;
    w.WallAtu = t;
    w.Sin = {x1, y, 0, x2, y};
    w.L1 = {x1, y - t / 2.f, 0, x2, y - t / 2.f};
    w.L2 = {x1, y + t / 2.f, 0, x2, y + t / 2.f};
    return w;
}

// Only the plan shape is set here: a width of 1000 split evenly, with the sides 500 above and
// below the axis. Heights and layers come from the strip list mark, so a strip written without a
// mark of its name stops the run.
qrt95::CfKisoRec stripAlongX(const QString& name, float x1, float x2, float y)
{
    qrt95::CfKisoRec s;
    s.CftName = name;
    s.CftWidth = 1000;
    s.CftSplit1 = s.CftSplit2 = 500;
    s.CftAxis = {x1, y, 0, x2, y};
    s.CftS1 = {x1, y + 500, 0, x2, y + 500};
    s.CftS2 = {x1, y - 500, 0, x2, y - 500};
    return s;
}

// A footing the plan file keeps: an area, and no coordinate 0.
qrt95::KisoRec planFooting(const QString& name, float x1, float y1, float x2, float y2)
{
    // The base point is the middle of the box, and the numbering files repeat it: (1000 + 10000) /
    // 2 = 5500 and (1000 + 4000) / 2 = 2500 give the "1,5500,2500" expected of the first footing.
    qrt95::KisoRec k = kisotest::footing(name, box(x1, y1, x2, y2), (x1 + x2) / 2, (y1 + y2) / 2);
    // Coordinates are in mm and the area in m², hence the division by 1e6: 9000 x 3000 gives 27.
    k.DksArea = (x2 - x1) * (y2 - y1) / 1e6f;
    return k;
}

// Tests on a job folder. A test puts its settings in place, writes plan and list files, calls
// run(), then looks at the result and at the sheets read back from the folder. The helpers are
// static because they work through the folder and the global settings, not through members of the
// fixture.
class KisoJob : public ColumnJob {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the values after it are the ones the tests of this
        // class start from.
        ColumnJob::SetUp();
        // With 0 here the last foundation floor is 1, so a run covers a single floor and the tests
        // can expect r.floors to be 1.
        setFloors(0, 3000);
        qrt95::JobSettings& s = qrt95::jobSettings();
        // The tests that look at bar counts or at values read for bars set this to "1" themselves
        // before they run.
        s.TekkinInpSw = QStringLiteral("0");
        s.KisoSyoki(1) = QStringLiteral("300");
        s.KaiL2(1) = QStringLiteral("40");
    }

    // Floor 1: two footings F1 on C1, one strip S1, a wall standing on the first footing.
    static void writeFloor()
    {
        // Each C1 stands inside one footing's box, (1600, 2500) in the first and (1600, 22500) in
        // the second. That is what pairs F1 with C1 and makes "01+F1*C1" the list mark both
        // footings take; moving a column out of its box would change the mark looked for.
        writeColumns(1, {{"C1", 1600, 2500, 400, 400}, {"C1", 1600, 22500, 400, 400}});
        // ASSERT needs a function returning void, and when it fails it leaves this helper alone:
        // the test is marked failed but carries on after the call.
        ASSERT_TRUE(qrt95::KisoFile_Write(1, {planFooting("F1", 1000, 1000, 10000, 4000),
                                              planFooting("F1", 1000, 21000, 10000, 24000)}, qrt95::MayRewrite::Yes));
        // The strip covers y from 10500 to 11500, clear of both footings, so no meeting of strip
        // and footing enters the expected figures.
        ASSERT_TRUE(qrt95::CfKisoFile_Write(1, {stripAlongX("S1", 1000, 7000, 11000)}, qrt95::MayRewrite::Yes));
        // The wall is 9700 - 1300 = 8400 long and 180 thick, which the wall sheet shows as 8.40
        // and 0.18. It lies wholly within the first footing's box.
        ASSERT_TRUE(qrt95::WallFile_Write(1, {wallAlongX(1300, 9700, 3500)}, qrt95::MayRewrite::Yes));
        qrt95::DksListRec m = kisotest::mark("01+F1*C1");
        m.v(qrt95::DKSkb) = QStringLiteral("900");
        m.v(qrt95::DKSnr) = QStringLiteral("300");
        // F7 is a mark no footing of the plan takes. Tests use it to check that values of an
        // unused mark are neither reported nor named.
        ASSERT_TRUE(qrt95::DksListFile_Write({m, kisotest::mark("01+F7*C1")}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
        qrt95::CftListRec strip;
        strip.item(1) = QStringLiteral("01*S1");
        strip.item(int(qrt95::CftItem::CFTHb)) = QStringLiteral("300");
        strip.item(int(qrt95::CftItem::CFTbs)) = QStringLiteral("300");
        ASSERT_TRUE(qrt95::CftListFile_Write({strip}, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());
    }

    // The mat B1 beside the floor's first footing, its left edge on the footing's right edge.
    static void writeMat()
    {
        // The mat touches the footing along x = 10000 from y = 1000 to 4000, a contact of 3.00 m
        // that the deduction row shows. BetaCut equals BetaEdge, so the full 10 x 3 m counts.
        qrt95::BetaKisoRec mat;
        mat.BetaName = QStringLiteral("B1");
        mat.BetaEdge = box(10000, 1000, 20000, 4000);
        mat.BetaCut = mat.BetaEdge;
        mat.BetaX = 15000;
        mat.BetaY = 2500;
        ASSERT_TRUE(qrt95::BetaKisoFile_Write(1, {mat}, qrt95::MayRewrite::Yes));
    }

    // The calculation is built anew at each call, after the test has set its floors, because its
    // last floor follows from the settings in force when it is made. The empty progress means no
    // callbacks are called.
    static CalcRunResult run() { return CalcRun(KisoCalculation(), {}, 150); }

    // A job file cut to its first `bytes` bytes.
    static void cutFile(const char* name, qsizetype bytes)
    {
        // The whole file is read and closed before it is opened again, since Truncate empties it
        // on opening. A `bytes` beyond the file's length leaves the content as it was.
        QFile f(jobFile(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray head = f.readAll().left(bytes);
        f.close();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(head);
    }

    // The first text `quoted` of a job file given a line break after its first digit.
    static void breakText(const char* name, const QByteArray& quoted)
    {
        // `quoted` must include its opening quote mark and at least one digit, because the break
        // goes two bytes after the start of the match: "900" in quotes becomes a quote, 9, a line
        // break, then 00. A text that occurs more than once is broken at its first place alone.
        QFile f(jobFile(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        const qsizetype at = bytes.indexOf(quoted);
        // Without a match the position is -1 and the break would land at byte 1, damaging some
        // other value, so the helper stops here.
        ASSERT_GE(at, 0) << name;
        bytes.insert(at + 2, "\r\n");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    static QVector<qrt95::SheetRow> sheet(const char* name)
    {
        // The kind is fixed to KISO; sheets of the other kinds are read with SheetFile_ReadPath
        // and their own kind.
        return qrt95::SheetFile_ReadPath(qrt95::JobFilePath(QString::fromLatin1(name)), qrt95::KISO);
    }

};

} // namespace

// One complete floor, checked from the files it leaves to the numbers in them. The later tests
// change one thing about the same floor.
TEST_F(KisoJob, FloorWritesFootingsThenStripsIntoKisoAndItsWallsIntoKwal)
{
    writeFloor();
    const CalcRunResult r = run();
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    EXPECT_EQ(r.floors, 1);
    // The comparison is exact, so an additional file fails it as a missing one does. Ground beam
    // and mat sheets are expected although the floor has neither: each of the five kinds gets its
    // _CT00 and _CTG_LST00 file.
    EXPECT_EQ(writtenSheets(), QStringList({"BtksZuNb01.d8e", "CftKisoZuNb00.d8e", "DokKisoZuNb00.d8e",
                                           "KBEM_CT00.d8e", "KBEM_CTG_LST00.d8e", "KCLM_CT00.d8e",
                                           "KCLM_CTG_LST00.d8e", "KISO_CT00.d8e", "KISO_CTG_LST00.d8e",
                                           "KSbeamZuNb01.d8e", "KSclmZuNb01.d8e", "KSLB_CT00.d8e",
                                           "KSLB_CTG_LST00.d8e", "KSwallZuNb01.d8e", "KWAL_CT00.d8e",
                                           "KWAL_CTG_LST00.d8e"}));
    // With one floor calculated, the two footing sheets must hold the same text.
    EXPECT_EQ(read("KISO_CT00.d8e"), read("KISO_CTG_LST00.d8e"));
    const QVector<qrt95::SheetRow> kiso = sheet("KISO_CT00.d8e");
    ASSERT_GE(kiso.size(), 2);
    EXPECT_TRUE(kiso[0].C_MeiSyo.startsWith("図№1】")) << kiso[0].C_MeiSyo.toStdString();
    EXPECT_EQ(kiso[0].C_ConcKasyo, 2);   // both F1 of one type
    // the strip's rows follow the footing rows, numbered after them
    int stripRow = -1;
    // The loop runs on after a match, so stripRow ends as the last strip row. It must be above 0,
    // as the footing rows come first, and its RowNo is its index plus 1, which shows that
    // numbering does not start again for the strips.
    for (int k = 0; k < kiso.size(); ++k)
        if (kiso[k].C_MeiSyo.contains("布基礎"))
            stripRow = k;
    ASSERT_GT(stripRow, 0);
    EXPECT_EQ(kiso[stripRow].RowNo, stripRow + 1);
    // One type, then its two footings, each with a running number and its base point. An empty
    // floor writes "0" for the number of types instead.
    EXPECT_EQ(read("DokKisoZuNb00.d8e"), "1\r\n2\r\n1,5500,2500\r\n2,5500,22500\r\n");
    EXPECT_EQ(qrt95::ZuNbFile_ReadPath(qrt95::JobFilePath("CftKisoZuNb00.d8e")).size(), 1u);

    const QVector<qrt95::SheetRow> kwal =
        qrt95::SheetFile_ReadPath(qrt95::JobFilePath("KWAL_CT00.d8e"), qrt95::KWAL);
    ASSERT_EQ(kwal.size(), 1);
    EXPECT_EQ(kwal[0].C_MeiSyo, "図№1】      基礎壁t=180 1.50h");
    EXPECT_EQ(kwal[0].C_ConcSiki, "8.40*1.50*0.18");
    const std::vector<qrt95::ZuNbWallType> walls = qrt95::ZuNbWallFile_ReadPath(qrt95::JobFilePath("KSwallZuNb01.d8e"));
    // Sizes are asserted before indexing, so a missing type or wall ends the test rather than
    // reading past the end. The axis must come back from the file exactly as the plan gave it.
    ASSERT_EQ(walls.size(), 1u);
    ASSERT_EQ(walls[0].size(), 1u);
    EXPECT_EQ(walls[0][0].ZuNbNo, 1);
    EXPECT_EQ(walls[0][0].Base, wallAlongX(1300, 9700, 3500).Sin);
}

TEST_F(KisoJob, TallySumsTheFoundationSheetsOfTheFloor)
{
    writeFloor();
    ASSERT_TRUE(run().completed);
    // `field` is a pointer to a member of SheetRow, so the same lambda can sum whichever column is
    // asked for; the row's value is converted to double one by one.
    auto total = [](const char* name, int kind, auto field) {
        double sum = 0;
        for (const qrt95::SheetRow& r : qrt95::SheetFile_ReadPath(qrt95::JobFilePath(QString::fromLatin1(name)), kind))
            sum += (r.*field).toDouble();
        return sum;
    };
    const double kiso = total("KISO_CTG_LST00.d8e", qrt95::KISO, &qrt95::SheetRow::C_ConcVol);
    const double kwal = total("KWAL_CTG_LST00.d8e", qrt95::KWAL, &qrt95::SheetRow::C_ConcVol);
    // A sum of 0 would let the comparison with the tally pass without showing anything.
    ASSERT_GT(kiso, 0);
    // 8.40 x 1.50 x 0.18 is 2.268, which the sheet holds rounded to two decimals.
    EXPECT_DOUBLE_EQ(kwal, 2.27);
    qrt95::TallyData t;
    qrt95::Tally_Load(t);
    // The tally must come to the same totals as the rows summed above. EXPECT_DOUBLE_EQ allows for
    // the last bits of a floating-point sum.
    EXPECT_DOUBLE_EQ(t.ConCel[0][qrt95::KISO].toDouble(), kiso);
    EXPECT_DOUBLE_EQ(t.ConCel[0][qrt95::KWAL].toDouble(), kwal);
}

TEST_F(KisoJob, MatAlongAFootingDeductsFromTheFootingSheetAndWritesItsOwn)
{
    writeFloor();
    writeMat();
    // Item 1 is the mat's name, item 2 its thickness in mm and item 5 the sub-base code, here 50
    // of blinding. Gravel, item 4, stays empty. Without this mark the mat would stop the run.
    qrt95::SlbListRec slab;
    slab.item(1) = QStringLiteral("B1");
    slab.item(2) = QStringLiteral("150");
    slab.item(5) = QStringLiteral("Sc50");
    ASSERT_TRUE(qrt95::SlbListFile_Write({slab}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());

    const CalcRunResult r = run();
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    const QVector<qrt95::SheetRow> kiso = sheet("KISO_CT00.d8e");
    ASSERT_FALSE(kiso.isEmpty());
    // The deduction belongs to the mat but stands in the footing sheet, after the strip rows, and
    // continues their numbering: its RowNo equals the number of rows.
    EXPECT_EQ(kiso.last().C_MeiSyo, QStringLiteral("1階･耐圧版の取合差引(B1)"));
    // The shared edge of 3.00 m times the mat's 0.15 thickness, taken off with the factor -1,
    // gives -0.45.
    EXPECT_EQ(kiso.last().C_KataSiki, "-1*(3.00)*0.15");
    EXPECT_EQ(kiso.last().C_HeimenKata.toDouble(), -0.45);
    EXPECT_EQ(kiso.last().RowNo, kiso.size());
    EXPECT_EQ(read("KISO_CT00.d8e"), read("KISO_CTG_LST00.d8e"));
    const QVector<qrt95::SheetRow> kslb =
        qrt95::SheetFile_ReadPath(qrt95::JobFilePath(QStringLiteral("KSLB_CT00.d8e")), qrt95::KSLB);
    ASSERT_EQ(kslb.size(), 1);
    // The mat's own volume is its full area times the thickness, 10.00 x 3.00 x 0.15 = 4.5; the
    // contact with the footing takes nothing from it.
    EXPECT_EQ(kslb[0].C_ConcSiki, "10.00*3.00*0.15");
    EXPECT_EQ(kslb[0].C_ConcVol.toDouble(), 4.5);
    EXPECT_EQ(read("BtksZuNb01.d8e"), "1\r\n1\r\n1,15000,2500\r\n");
}

// A table of single changes to one floor with a footing mark, a strip and a mat. A main thickness
// below 0 removes the element's rows, a layer or slope below 0 removes that part alone, and both
// are named. The values 0 and 1 beside them fix the limit: 0 is still accepted and not named.
TEST_F(KisoJob, ADimensionBelowZeroWritesNoneOfItsPartAndIsNamed)
{
    enum List { Footing, Strip, Mat };
    struct Case {
        const char* what;
        // Decides what `item` counts in: a DksItem for Footing, a CftItem for Strip, the slab
        // mark's item number for Mat.
        List list;
        int item;   // the list mark's item
        const char* value;
        const char* element;   // the element whose rows the sheet no longer holds; "" all kept
        QStringList named;
        const char* matLayers = nullptr;   // the mat's sub-base blinding and gravel (m), where checked
    } cases[] = {
        {"footing base -549: no row of the footing", Footing, qrt95::DKSbs, "-549", "F1+C1",
         {"1階の独基礎(F1+C1) ベース高が0未満"}},
        {"footing base -1", Footing, qrt95::DKSbs, "-1", "F1+C1", {"1階の独基礎(F1+C1) ベース高が0未満"}},
        {"footing base 0 keeps its rows of 0", Footing, qrt95::DKSbs, "0", "", {}},
        {"footing base 1", Footing, qrt95::DKSbs, "1", "", {}},
        {"footing blinding -549: no layer", Footing, qrt95::DKSsc, "-549", "", {"1階の独基礎(F1+C1) 捨ｺﾝ高が0未満"}},
        {"footing gravel -1: no layer", Footing, qrt95::DKSgr, "-1", "", {"1階の独基礎(F1+C1) 砂利高が0未満"}},
        {"footing gravel 0", Footing, qrt95::DKSgr, "0", "", {}},
        {"footing slope -1: no haunch", Footing, qrt95::DKSnr, "-1", "", {"1階の独基礎(F1+C1) 法面高が0未満"}},
        {"footing slope 0", Footing, qrt95::DKSnr, "0", "", {}},
        {"strip blinding -549: no layer", Strip, int(qrt95::CftItem::CFTsc), "-549", "", {"1階の布基礎(S1) 捨ｺﾝ高が0未満"}},
        {"strip gravel -1: no layer", Strip, int(qrt95::CftItem::CFTgr), "-1", "", {"1階の布基礎(S1) 砂利高が0未満"}},
        {"strip gravel 0", Strip, int(qrt95::CftItem::CFTgr), "0", "", {}},
        {"strip blinding 1", Strip, int(qrt95::CftItem::CFTsc), "1", "", {}},
        {"mat thickness -549: no row of the mat", Mat, 2, "-549", "B1", {"1階の耐圧版(B1) ｽﾗﾌﾞ厚さが0未満"}},
        {"mat thickness -1", Mat, 2, "-1", "B1", {"1階の耐圧版(B1) ｽﾗﾌﾞ厚さが0未満"}},
        {"mat thickness 0", Mat, 2, "0", "", {}},
        {"mat thickness 1", Mat, 2, "1", "", {}},
        {"mat gravel -549: no layer", Mat, 4, "-549", "", {"1階の耐圧版(B1) 砂利厚さが0未満"}, "0.05 0"},
        {"mat blinding -1: no layer", Mat, 5, "Sc-1", "", {"1階の耐圧版(B1) 捨ｺﾝ厚さが0未満"}, "0 0.1"},
        {"mat as entered", Mat, 4, "100", "", {}, "0.05 0.1"},
        // a sub-base code of the older layout holds the lean concrete alone
        {"mat older-layout blinding -60: no layer", Mat, 5, "-60", "", {"1階の耐圧版(B1) 捨ｺﾝ厚さが0未満"}, "0 0.1"},
        {"mat older-layout blinding 60", Mat, 5, "60", "", {}, "0.06 0.1"},
        {"mat damp-proof sheet -1: none laid", Mat, 5, "Sc50p-1", "", {"1階の耐圧版(B1) 防湿ｼｰﾄが0未満"}, "0.05 0.1"},
    };
    // writeFloor and writeMat replace the plan and list files of the case before, so its changed
    // value does not carry over. The slab mark is built from nothing for the same reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFloor();
        writeMat();
        qrt95::SlbListRec slab;
        slab.item(1) = QStringLiteral("B1");
        slab.item(2) = QStringLiteral("150");
        slab.item(4) = QStringLiteral("100");
        slab.item(5) = QStringLiteral("Sc50");
        const QString v = QString::fromLatin1(c.value);
        // The marks are read back from what writeFloor has just written, so the values it gave
        // them stay and the case changes one item on top.
        std::vector<qrt95::DksListRec> footings = qrt95::DksList_Read().marks;
        std::vector<qrt95::CftListRec> strips = qrt95::CftList_Read().marks;
        for (qrt95::DksListRec& m : footings) {
            // The ordinary 50 goes in first and the case's value after it. The other way round,
            // cases on blinding or gravel would have their value overwritten and test nothing.
            m.v(qrt95::DKSsc) = m.v(qrt95::DKSgr) = QStringLiteral("50");
            if (c.list == Footing)
                m.v(qrt95::DksItem(c.item)) = v;
        }
        for (qrt95::CftListRec& m : strips) {
            m.item(int(qrt95::CftItem::CFTsc)) = m.item(int(qrt95::CftItem::CFTgr)) = QStringLiteral("50");
            if (c.list == Strip)
                m.item(c.item) = v;
        }
        if (c.list == Mat)
            slab.item(c.item) = v;
        ASSERT_TRUE(qrt95::DksListFile_Write(footings, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
        ASSERT_TRUE(qrt95::CftListFile_Write(strips, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());
        ASSERT_TRUE(qrt95::SlbListFile_Write({slab}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());

        const CalcRunResult r = run();
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        // The whole list is compared. Both footings take the mark F1+C1, yet its value is expected
        // once, and a case with nothing below 0 expects an empty list.
        EXPECT_EQ(testsupport::leftOutTexts(r.leftOut), c.named);
        QStringList elements;
        for (const auto& [file, kind] : {std::pair{"KISO_CT00.d8e", qrt95::KISO}, {"KSLB_CT00.d8e", qrt95::KSLB}})
        {
            const QVector<qrt95::SheetRow> rows = qrt95::SheetFile_ReadPath(qrt95::JobFilePath(QString::fromLatin1(file)), kind);
            testsupport::expectSoundRows(rows, file);
            for (const qrt95::SheetRow& row : rows) {
                // Names are gathered from both sheets because the mat shows in both: its own rows
                // in KSLB and its deduction, which also carries B1, in KISO. A mat of negative
                // thickness must therefore vanish from the footing sheet too.
                elements << row.C_MeiSyo;
                // Blinding comes first, then gravel, both in metres: 50 and 100 read as "0.05
                // 0.1", and gravel of -549 leaves "0.05 0". Rows without a sub-base formula are
                // passed over.
                if (kind == qrt95::KSLB && c.matLayers && !row.StGr_Siki.isEmpty()) {
                    EXPECT_EQ(QStringLiteral("%1 %2").arg(double(row.KisoSuteAtu)).arg(double(row.KisoJariAtu)),
                              QString::fromLatin1(c.matLayers));
                }
            }
        }
        // An element may be absent exactly when it is the one the case names. With "" none of the
        // three matches, so all must be present.
        for (const char* e : {"F1+C1", "S1", "B1"})
            EXPECT_EQ(elements.filter(QString::fromLatin1(e)).isEmpty(), qstrcmp(e, c.element) == 0) << e;
    }
}

// No plan or list file is written before the run: a floor without elements is a completed
// calculation, not a failure, and its numbering files state 0 types.
TEST_F(KisoJob, EmptyFloorWritesEmptySheetsAndNoTypes)
{
    const CalcRunResult r = run();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(read("KISO_CT00.d8e"), "");
    EXPECT_EQ(read("DokKisoZuNb00.d8e"), "0\r\n");
    EXPECT_EQ(read("KSwallZuNb01.d8e"), "0\r\n");
}

TEST_F(KisoJob, EachElementStepShowsItsHeadingAndPrompt)
{
    QStringList said;
    CalcProgress p;
    p.floorLoaded = [&said](int16_t f) { said << QStringLiteral("loaded %1").arg(f); };
    // The two digits at the end of each text are redrawPlan and clearPlan, so "10" redraws without
    // clearing and the mat's "11" does both. Capturing `said` by reference is fine as the run is
    // over before the list is read.
    p.stepStart = [&said](int16_t f, const CalcStepShown& s) {
        said << QStringLiteral("%1|%2|%3|%4%5").arg(f).arg(s.heading, s.prompt).arg(int(s.redrawPlan)).arg(int(s.clearPlan));
    };
    ASSERT_TRUE(CalcRun(KisoCalculation(), p, 150).completed);
    // The floor is reported as loaded once, ahead of its six steps, and the steps are announced in
    // this order even though the floor has no elements.
    EXPECT_EQ(said, QStringList({"loaded 1", "1|階･独立基礎計算 |独立基礎を計算しています|00",
                                 "1|階基礎･布基礎計算 |布基礎を計算しています|00",
                                 "1|階基礎･地中梁計算 |地中梁を計算しています|10",
                                 "1|階基礎･耐圧版計算 |耐圧版を計算しています|11",
                                 "1|階 基礎 柱脚計算 |柱脚を計算しています|10",
                                 "1|階基礎･基礎壁計算 |基礎壁を計算しています|10"}));
}

TEST_F(KisoJob, WhatTheCalculationCannotProcessStopsTheFloorBeforeAnyFileIsWritten)
{
    // `change` spoils a sound floor in one way; `mark` and `file` are what the failure must then
    // point at. An empty mark or file is itself an expectation: the failure must leave that field
    // empty.
    struct Case {
        const char* what;
        std::function<void()> change;
        QString mark, file;
        QString text = {};   // the whole message where the case gives it
    };
    // A directory made under the sheet's name stands in for a sheet that cannot be written, since
    // a file cannot be opened there.
    const Case cases[] = {
        {"footing without a list mark",
         [] { ASSERT_TRUE(qrt95::KisoFile_Write(1, {planFooting("F9", 1000, 1000, 3000, 3000)}, qrt95::MayRewrite::Yes)); },
         "01+F9*C1", ""},
        {"strip without a list mark", [] { ASSERT_TRUE(qrt95::CfKisoFile_Write(1, {stripAlongX("S9", 1000, 7000, 11000)}, qrt95::MayRewrite::Yes)); },
         "S9", ""},
        {"ground beam", [] { writeBeams(1, {{"FG1", 1000, 15000, 9000, 15000}}); }, "FG1", ""},
        {"mat foundation",
         [] {
             // No slab list is written for this B1, so the mat has no thickness to calculate with.
             qrt95::BetaKisoRec mat;
             mat.BetaName = QStringLiteral("B1");
             mat.BetaEdge = box(20000, 0, 30000, 10000);
             ASSERT_TRUE(qrt95::BetaKisoFile_Write(1, {mat}, qrt95::MayRewrite::Yes));
         },
         "B1", ""},
        {"sheet that cannot be written", [] { QDir().mkpath(jobFile("KWAL_CT00.d8e")); }, "", "KWAL_CT00.d8e"},
        {"damaged wall list", [] { testsupport::writeBytes(jobFile("Walllist.d8e"), "3\r\n\"00000180.\",\"1\",\"13\""); }, "", "Walllist.d8e",
         "1階の壁リスト(Walllist.d8e)は途中で切れています（符号数 3）。\r計算を中止しました。計算書は計算前のままです。"},
        {"column list cut short", [] { testsupport::writeBytes(jobFile("CLMlist01.d8e"), "2\r\n0,\"C1\",0,0"); }, "", "CLMlist01.d8e",
         "1階の柱リスト(CLMlist01.d8e)は途中で切れています（符号数 2）。\r計算を中止しました。計算書は計算前のままです。"},
        // a line break inside a text: the value is not read as another number
        {"footing list with a line break in a text", [] { breakText("DKSlist.d8e", "\"900\""); }, "01+F1*C1", "DKSlist.d8e"},
        {"strip list with a line break in a text", [] { breakText("CFTlist.d8e", "\"300\""); }, "01*S1", "CFTlist.d8e"},
        // a plan file cut short: the footings past the cut would be left out
        {"footing plan cut short", [] { cutFile("Kiso01.d8e", 40); }, "", "Kiso01.d8e"},
        {"strip plan cut short", [] { cutFile("CFKiso01.d8e", 20); }, "", "CFKiso01.d8e"},
    };
    for (const Case& c : cases) {
        // The folder is emptied for each case. An unknown footing, a directory in a sheet's place
        // or a cut file left from the case before would stop the run first, and the wrong failure
        // would be checked.
        QDir(jobDir()).removeRecursively();
        QDir().mkpath(jobDir());
        writeFloor();
        c.change();
        const CalcRunResult r = run();
        EXPECT_FALSE(r.completed) << c.what;
        EXPECT_EQ(r.floors, 0) << c.what;
        EXPECT_EQ(r.failure.mark, c.mark) << c.what;
        // The failure may carry a full path, so only its end is compared.
        EXPECT_TRUE(c.file.isEmpty() ? r.failure.file.isEmpty() : r.failure.file.endsWith(c.file))
            << c.what << " " << r.failure.file.toStdString();
        EXPECT_FALSE(r.failure.text.isEmpty()) << c.what;
        if (!c.text.isEmpty()) {
            EXPECT_EQ(r.failure.text, c.text) << c.what;
        }
        // Holds for the blocked wall sheet as well: when one sheet cannot be written, the footing
        // sheet must not be left behind on its own.
        EXPECT_FALSE(exists("KISO_CT00.d8e")) << c.what;
        EXPECT_FALSE(exists("DokKisoZuNb00.d8e")) << c.what;
    }
}

// The broken "900" is the mark's DKSkb, which the message calls 柱脚長. F7 is intact and must not be
// mentioned, nor may the text say that the readable data will be opened, because here the run
// stops.
TEST_F(KisoJob, ADamagedFootingListStopsTheRunNamingTheMarkAndTheField)
{
    writeFloor();
    breakText("DKSlist.d8e", "\"900\"");
    const CalcRunResult r = run();
    ASSERT_FALSE(r.completed);
    EXPECT_TRUE(r.failure.text.startsWith(QStringLiteral("1階の独立基礎リスト(DKSlist.d8e)の符号<01+F1*C1>の値を読めません: 柱脚長\r")))
        << r.failure.text.toStdString();
    EXPECT_EQ(r.failure.mark, "01+F1*C1");
    EXPECT_FALSE(r.failure.text.contains("01+F7*C1")) << r.failure.text.toStdString();
    EXPECT_FALSE(r.failure.text.contains(QStringLiteral("読めたデータで開きます"))) << r.failure.text.toStdString();
}

TEST_F(KisoJob, FloorsRunToTheTopOrTheFifthFloor)
{
    // The last floor is one more than the number set, held at 5: 3 gives 4, 4 gives 5, and 7 would
    // give 8 but stays at 5.
    for (auto [kaiSu, last] : {std::pair{0, 1}, {3, 4}, {4, 5}, {7, 5}}) {
        setFloors(kaiSu, 3000);
        EXPECT_EQ(KisoCalculation().lastFloor, last) << kaiSu;
    }
}

TEST_F(KisoJob, WallColumnsAreKeyedByTheirPositionWhenTheFloorIsRead)
{
    setFloors(1, 3000);
    writeColumns(1, {{"w3", -250, 980}, {"C1", 0, 0}});
    writeColumns(2, {{"C5", 0, 0}});
    // Floor 1 has nothing beneath it, so columnsBelow is empty; floor 2 gets both columns of floor
    // 1 there. The wall column w3 gains a suffix on reading, while C5 keeps its plain name.
    const KisoFloor one = KisoFloor_Read(1);
    ASSERT_EQ(one.columns.columns.size(), 2u);
    EXPECT_EQ(one.columns.columns[0].Name, "w3+7");
    EXPECT_TRUE(one.columnsBelow.empty());
    const KisoFloor two = KisoFloor_Read(2);
    ASSERT_EQ(two.columnsBelow.size(), 2u);
    EXPECT_EQ(two.columns.columns[0].Name, "C5");
}

TEST_F(KisoJob, FormworkQuestionOnFloorsMainlyOfWallColumnsUntilAnsweredYes)
{
    setFloors(2, 3000);
    // Floor 1 has two wall columns of three and is asked about. Floor 2 has one of two, and half
    // is not enough. Floor 3 has nothing else, and its lower-case w2 counts like W1. Answers "0"
    // and "1" keep the question open; "2" closes it.
    writeColumns(1, {{"W1", 0, 0}, {"W2", 5000, 0}, {"C1", 9000, 0}});
    writeColumns(2, {{"W1", 0, 0}, {"C1", 9000, 0}});
    writeColumns(3, {{"W1", 0, 0}, {"w2", 5000, 0}});
    qrt95::JobSettings& s = qrt95::jobSettings();
    for (auto [deduct, floors] : {std::pair{"0", std::vector<int16_t>{1, 3}}, {"1", {1, 3}}, {"2", {}}}) {
        s.KataSasihiki = QString::fromLatin1(deduct);
        EXPECT_EQ(KisoFormwork_QuestionFloors(s), floors) << deduct;
    }
    s.KataSasihiki = QStringLiteral("0");
    s.KBemSuteHaba = QStringLiteral("50");
    // The settings are written and read back before the copy is taken, so `before` holds them as
    // the file gives them and differences from mere writing and reading do not count as changes.
    writeSettings();
    qrt95::VuvSyoki_Open();
    const qrt95::JobSettings before = qrt95::jobSettings();
    KisoFormwork_DeductAll(qrt95::jobSettings());
    // Resetting the settings in memory and opening the file again shows that the answer was saved:
    // the "2" can then come from the file alone.
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    qrt95::JobSettings after = qrt95::jobSettings();
    EXPECT_EQ(after.KataSasihiki, "2");
    // The answer may change one item and no other. Values kept by floor are compared separately
    // below, through floorItem.
    for (const qrt95::SettingsItem& it : qrt95::settingsItems())
        if (it.field != &qrt95::JobSettings::KataSasihiki) {
            EXPECT_EQ(after.*it.field, before.*it.field) << it.line;
        }
    for (int f = 1; f <= 3; ++f)
        EXPECT_EQ(qrt95::floorItem(after, f), qrt95::floorItem(before, f)) << f;
    EXPECT_TRUE(KisoFormwork_QuestionFloors(qrt95::jobSettings()).empty());
}

// In the selected names the last F, of either case, is among the first three characters, as in G1F
// and GfF1. G1Ff has its last one in fourth place, and G1 and the empty name have none.
TEST(GroundBeams, SelectedByWhereTheirFStands)
{
    for (const char* name : {"FG1", "fb2", "CFG3", "2F1", "GfF1", "G1F", "fg1"})
        EXPECT_TRUE(GroundBeam_IsSelected(QString::fromLatin1(name))) << name;
    for (const char* name : {"G1", "G1Ff", ""})
        EXPECT_FALSE(GroundBeam_IsSelected(QString::fromLatin1(name))) << name;
}

// The column list of the column calculation's damaged counts: a count too large to hold
// ("1e999") or beyond four digits is no count, 0 bars, as the column calculation reads it; the
// floor is calculated and no such number reaches a row. Each case names its mark C1.
TEST_F(KisoJob, ColumnBaseCountsTooLargeForASheetCellCountAsNoBars)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    const struct {
        const char* what;
        // The floor's columns are both C1, so the mark under test has to bear that name. The
        // fixture's own C1 is moved aside to Cx and C2 or C3 takes its place.
        QList<std::pair<QByteArray, QByteArray>> renames;
        QStringList counts;   // of the bar rows, hoops last
    } cases[] = {
        {"main bars 1e999", {}, {}},
        {"main bars 123456", {{"\"C1\"", "\"Cx\""}, {"\"C2\"", "\"C1\""}}, {}},
        {"base, head and sub bars", {{"\"C1\"", "\"Cx\""}, {"\"C3\"", "\"C1\""}}, {"12", "2.00@150+1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(jobDir()).removeRecursively();
        QDir().mkpath(jobDir());
        writeFloor();
        // The fixture goes in after writeFloor, as the folder has just been emptied. The macro
        // ends the test if the helper fails fatally, which the helper's own ASSERT could not do.
        ASSERT_NO_FATAL_FAILURE(
            writeFixture(QStringLiteral("jobs/damaged/CLMlist-counts-too-large.d8e"), QStringLiteral("CLMlist01.d8e"), c.renames));
        const CalcRunResult r = run();
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        QStringList counts;
        for (const qrt95::SheetRow& row : qrt95::SheetFile_ReadPath(qrt95::JobFilePath("KCLM_CT00.d8e"), qrt95::KCLM))
            if (row.T_Kei != 0)
                counts << row.T_HonSiki;
        EXPECT_EQ(counts, c.counts);
    }
}

// Footing and strip-footing list fields that hold no number the calculation can hold ("1e999")
// count as 0, a bar count as 0 bars: the floor is calculated and no such number reaches a row.
TEST_F(KisoJob, ListFieldsTooLargeToHoldCountAsZero)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    writeFloor();
    qrt95::DksListRec m = kisotest::mark("01+F1*C1");
    m.v(qrt95::DKSkb) = QStringLiteral("900");
    m.v(qrt95::DKSnr) = QStringLiteral("1e999");
    m.v(qrt95::DKSbs) = QStringLiteral("1e999");
    m.v(qrt95::DKSVhon) = QStringLiteral("1e999");
    m.v(qrt95::DKSVkei) = QStringLiteral("13");
    m.v(qrt95::DKSHhon) = QStringLiteral("12");
    m.v(qrt95::DKSHkei) = QStringLiteral("13");
    ASSERT_TRUE(qrt95::DksListFile_Write({m, kisotest::mark("01+F7*C1")}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    qrt95::CftListRec strip;
    strip.item(1) = QStringLiteral("01*S1");
    strip.item(int(qrt95::CftItem::CFTHb)) = QStringLiteral("1e999");
    strip.item(int(qrt95::CftItem::CFTbs)) = QStringLiteral("300");
    strip.item(int(qrt95::CftItem::CFTtankei)) = QStringLiteral("13");
    strip.item(int(qrt95::CftItem::CFTtanKan)) = QStringLiteral("200");
    strip.item(int(qrt95::CftItem::CFTtyoKei)) = QStringLiteral("13");
    strip.item(int(qrt95::CftItem::CFTtyoHon)) = QStringLiteral("1e999");
    ASSERT_TRUE(qrt95::CftListFile_Write({strip}, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());
    // Makes sure the text reached the file unchanged. Had writing replaced it, the checks below
    // would pass without an unreadable value having been read.
    ASSERT_TRUE(read("DKSlist.d8e").contains("\"1e999\""));

    const CalcRunResult r = run();
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    const QString written = read("KISO_CT00.d8e");
    ASSERT_FALSE(written.isEmpty());
    // Searched in the raw text, so a number that overflowed shows wherever it was written: 1e999
    // is beyond a double and would turn into an infinity.
    for (const char* bad : {"1e999", "inf", "E+", "nan"})
        EXPECT_FALSE(written.contains(QString::fromLatin1(bad), Qt::CaseInsensitive)) << bad;
    // Records that the row was found; without it, a sheet lacking the vertical base bars would
    // pass the loop unchecked.
    bool vertical = false;
    for (const qrt95::SheetRow& row : sheet("KISO_CT00.d8e"))
        if (row.T_MeiSyo.contains("ﾍﾞｰｽ縦筋")) {
            vertical = true;
            EXPECT_EQ(row.T_HonSiki, "0");   // the unreadable count: no bars
        }
    EXPECT_TRUE(vertical);
}

// What the run names as counted as 0 is what its readings counted: the haunch end bars' diameter
// only where the footing has haunch bars (without them no reading takes it), once for the two
// footings of the mark that read it; nothing of a mark no footing takes; of the settings the
// level the floor reads, not the storey height it does not.
TEST_F(KisoJob, ARunNamesAsCountedAsZeroWhatItsReadingsCountedEachOnce)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    qrt95::jobSettings().KisoSyoki(1) = QStringLiteral("1e2");
    // Equally unreadable, but the foundation floor does not read this height, so it must be
    // missing from the names.
    qrt95::jobSettings().KaiHeight(1) = QStringLiteral("3D3");
    writeFloor();
    const QString endBars = QStringLiteral("独立基礎リスト(DKSlist.d8e)の符号<01+F1*C1>の端筋径 1e999");
    const QString level = QStringLiteral("初期設定(VuvSyoki.d8e)のCL-GL(1) 1e2");
    for (const bool haunch : {false, true}) {
        SCOPED_TRACE(haunch);
        qrt95::DksListRec m = kisotest::mark("01+F1*C1");
        m.v(qrt95::DKSkb) = QStringLiteral("900");
        m.v(qrt95::DKSnr) = QStringLiteral("300");
        // Present in both passes. It is read in the second alone, where the haunch bars have a
        // diameter and a pitch.
        m.v(qrt95::DKSTanKei) = QStringLiteral("1e999");
        m.v(qrt95::DKSHkei) = QStringLiteral("-549");   // read by its base bars: no bar, named
        if (haunch) {
            m.v(qrt95::DKSHakKei) = QStringLiteral("13");
            m.v(qrt95::DKSHakKan) = QStringLiteral("200");
        }
        qrt95::DksListRec unused = kisotest::mark("01+F7*C1");
        unused.v(qrt95::DKSVhon) = QStringLiteral("1e999");
        unused.v(qrt95::DKSHakKei) = QStringLiteral("13");
        unused.v(qrt95::DKSTanKei) = QStringLiteral("1e999");
        // the rise's form looks at the base bars' diameters, which counts none of them
        unused.v(qrt95::DKSVkei) = QStringLiteral("-549");
        unused.v(qrt95::DKSTatiag) = QStringLiteral("-549");
        ASSERT_TRUE(qrt95::DksListFile_Write({m, unused}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
        const CalcRunResult r = run();
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        QStringList named;
        for (const CalcZeroedValue& v : r.zeroed)
            named << CalcZeroedValue_Text(v);
        // The order of naming is not under test. `expected` is therefore written in sorted order:
        // the setting, then the base bar diameter, then the end bar diameter.
        named.sort();
        const QString baseDia = QStringLiteral("独立基礎リスト(DKSlist.d8e)の符号<01+F1*C1>の横筋径 -549");
        const QStringList expected = haunch ? QStringList{level, baseDia, endBars} : QStringList{level, baseDia};
        EXPECT_EQ(named, expected);
    }
}

// A base's rise names every value of it the run counted as 0, as the footing list names it: the
// value after "+" also where the first gives no rise.
TEST_F(KisoJob, ARiseIsNamedByTheRunWhereTheListNamesIt)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    writeFloor();
    const struct {
        const char* rise;
        bool named;
    } cases[] = {
        {"3+1e99", true}, {"q3+1e99", true}, {"-5+1e99", true}, {"0+1e99", true},
        {"q3+12", false}, {"150+12d", false}, {"", false},
    };
    // the base bars' diameters (vertical, horizontal): a mixed pair reads the rise for each of its
    // rows, still named once; where neither gives a bar the run reads no rise, and neither the run
    // nor the list names it
    const struct {
        const char* vertical;
        const char* horizontal;
        bool read;
    } bars[] = {{"13", "13", true}, {"13+19", "13+19", true}, {"", "13", true},
                {"", "", false}, {"1e3", "0", false}, {"13+1e999", "", false}};
    // Six diameter pairs by seven rises make 42 runs over the same floor. The footing list is the
    // one input that changes, so writeFloor is needed once, before the loops.
    for (const auto& b : bars)
    for (const auto& c : cases) {
        const QString rise = QString::fromUtf8(c.rise);
        SCOPED_TRACE(std::string(c.rise) + " / " + b.vertical + " / " + b.horizontal);
        qrt95::DksListRec m = kisotest::mark("01+F1*C1");
        m.v(qrt95::DKSVhon) = m.v(qrt95::DKSHhon) = QStringLiteral("10");
        m.v(qrt95::DKSVkei) = QString::fromUtf8(b.vertical);
        m.v(qrt95::DKSHkei) = QString::fromUtf8(b.horizontal);
        m.v(qrt95::DKSTatiag) = rise;
        ASSERT_TRUE(qrt95::DksListFile_Write({m}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
        const CalcRunResult r = run();
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        QStringList named;
        for (const CalcZeroedValue& v : r.zeroed)
            named << CalcZeroedValue_Text(v);
        const QString riseNamed = QStringLiteral("独立基礎リスト(DKSlist.d8e)の符号<01+F1*C1>のﾍﾞｰｽ立上 ") + rise;
        const bool expected = c.named && b.read;
        // One text is counted instead of comparing the whole list, because a diameter such as 1e3
        // may be named beside the rise.
        EXPECT_EQ(named.count(riseNamed), expected ? 1 : 0) << named.join(QLatin1Char('|')).toStdString();
        bool listNames = false;
        // The list's own check is given the same mark directly, without a run, and must agree with
        // the run on whether the rise is named.
        for (const qrt95::ListDamagedValue& d :
             qrt95::DksList_DamagedValues(std::vector<qrt95::DksListRec>{m}, [](const qrt95::DksListRec&) { return QStringLiteral("F1"); }))
            listNames = listNames || d.field == QStringLiteral("ﾍﾞｰｽ立上");
        EXPECT_EQ(listNames, expected);
    }
}
