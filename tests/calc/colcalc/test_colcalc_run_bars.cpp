// Bar, hoop and wall-column rows through the whole floor calculation and the sheets it writes.
#include "calc/colcalc/colcalc_bars_column.h"
#include "calc/colcalc/column_run.h"
#include "calc/family/calc_zeroed.h"

#include "colcalc/colcalc_fixture.h"

#include <cmath>
#include <functional>

using namespace calc;
using namespace colcalctest;

namespace {

class ColumnBarSheets : public ColumnJob {
protected:
    void SetUp() override
    {
        ColumnJob::SetUp();
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.Syoki_L1 = QStringLiteral("45");
        s.Syoki_L2 = QStringLiteral("40");
        s.ClmTopHook = QStringLiteral("0");
        s.ClmHoopRitu = QStringLiteral("1.5");
    }
    // What a column run names as counted as 0, sorted.
    static QStringList zeroedNamed()
    {
        const CalcRunResult r = CalcRun(ColumnCalculation(), {}, 150);
        EXPECT_TRUE(r.completed) << r.failure.text.toStdString();
        QStringList named;
        for (const CalcZeroedValue& v : r.zeroed)
            named << CalcZeroedValue_Text(v);
        named.sort();
        return named;
    }
    // The bar rows' length and count of floors 1 and 2 with lap lengths L1 and L2 `lap`: more
    // bars above than below, so that the bars that start on floor 2 anchor with L2.
    QStringList lapRows(const char* lap)
    {
        qrt95::jobSettings().Syoki_L1 = qrt95::jobSettings().Syoki_L2 = QString::fromUtf8(lap);
        writeColumns(1, {{"C1", 0, 0}});
        writeColumns(2, {{"C1", 0, 0}});
        MarkSpec lower{QStringLiteral("C1")};
        lower.mainCount = QStringLiteral("8");
        writeList(1, {lower});
        writeList(2, {MarkSpec{QStringLiteral("C1")}});
        EXPECT_TRUE(ColumnCalc_Run().completed);
        QStringList out;
        for (int f : {1, 2})
            for (const qrt95::SheetRow& r : sheet(f))
                out << r.T_NagaSiki + QLatin1Char('|') + r.T_HonSiki;
        return out;
    }
};

struct BarCells {
    const char* length;
    double lengthValue;
    const char* count;
    double countValue;
};

void expectBars(const QVector<qrt95::SheetRow>& rows, const std::vector<BarCells>& bars)
{
    ASSERT_GE(rows.size(), qsizetype(bars.size()));
    for (size_t i = 0; i < bars.size(); ++i) {
        const qrt95::SheetRow& r = rows.at(qsizetype(i));
        SCOPED_TRACE(testing::Message() << "row " << i + 1);
        EXPECT_EQ(r.T_NagaSiki, QString::fromUtf8(bars[i].length));
        EXPECT_DOUBLE_EQ(r.T_TaniNaga.toDouble(), bars[i].lengthValue);
        EXPECT_EQ(r.T_HonSiki, QString::fromUtf8(bars[i].count));
        EXPECT_DOUBLE_EQ(r.T_HonSu.toDouble(), bars[i].countValue);
    }
}

} // namespace

TEST_F(ColumnBarSheets, OrdinaryColumnBarsAndHoopsOnBothStoreys)
{
    // C1 with 12 D22 main bars on floor 1 and 8 on the top storey above it; D13 hoops @100.
    writeColumns(1, {{"C1", 0, 0}});
    writeColumns(2, {{"C1", 0, 0}});
    writeList(1, {{"C1"}});
    MarkSpec upper{"C1"};
    upper.mainCount = QStringLiteral("8");
    writeList(2, {upper});
    ASSERT_TRUE(ColumnCalc_Run().completed);

    // 15d of D22 = 0.33, 12d = 0.264; (3.50)@100+1 = 35 + 1.
    expectBars(sheet(1), {{"3.50", 3.50, "8", 8}, {"3.50+15d", 3.83, "4", 4}, {" 2.40", 2.40, "(3.50)@100+1", 36}});
    EXPECT_EQ(sheet(1).at(0).T_Kei, 22);
    EXPECT_EQ(sheet(1).at(2).T_Kei, 13);
    EXPECT_FLOAT_EQ(sheet(1).at(0).T_TugiteSu, 1);
    EXPECT_FLOAT_EQ(sheet(1).at(2).T_TugiteSu, 0);
    expectBars(sheet(2), {{"3.50+12d", 3.76, "8", 8}, {" 2.40", 2.40, "(3.50)@100+1", 36}});
}

// A column list or beam list holding fewer marks than its count line gives stops the run naming the list's floor and file; nothing of
// the run is written. The beam lists of the floor and of the floor above are read for the columns.
TEST_F(ColumnBarSheets, ACutColumnOrBeamListStopsTheFloorNamingItsFile)
{
    struct Case {
        const char* file;
        const char* text;   // what the message begins with
    } cases[] = {
        {"CLMlist01.d8e", "1階の柱リスト(CLMlist01.d8e)の符号数 2 は、ファイルにある0符号より多くなっています。\r計算を中止しました。"},
        {"BEMlist01.d8e", "1階の梁リスト(BEMlist01.d8e)の符号数 2 は、ファイルにある0符号より多くなっています。\r計算を中止しました。"},
        {"BEMlist02.d8e", "2階の梁リスト(BEMlist02.d8e)の符号数 2 は、ファイルにある0符号より多くなっています。\r計算を中止しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (const char* name : {"CLMlist01.d8e", "BEMlist01.d8e", "BEMlist02.d8e"})
            QFile::remove(jobFile(QString::fromLatin1(name)));
        writeColumns(1, {{"C1", 0, 0}, {"C2", 6000, 0}});
        writeList(1, {{"C1"}, {"C2"}});
        write(QString::fromLatin1(c.file), {QStringLiteral("2")});   // two marks given, none there
        const ColumnRunResult r = ColumnCalc_Run();
        EXPECT_FALSE(r.completed);
        EXPECT_TRUE(r.errorText.startsWith(QString::fromUtf8(c.text))) << r.errorText.toStdString();
        EXPECT_TRUE(sheet(1).isEmpty());
    }
}

TEST_F(ColumnBarSheets, HoopRowsExactlyWhenMainBarsAreCountedAndAlwaysWithTheirPerimeter)
{
    // A count whose leading number ignores blanks must give its hoops the perimeter too,
    // with the rows kept for the run (C1) and made afresh (CH3500: 3.50 high, lap joints counted).
    const struct {
        const char* count;
        bool bars;
    } cases[] = {{"12", true}, {"1 2", true}, {"0 12", true}, {"+ 12", true}, {"1E1", false},
                 {"0.5", true}, {"0", false}, {"", false}, {"-4", false}, {"x12", false}};
    for (const auto& k : cases) {
        for (const char* name : {"C1", "CH3500"}) {
            SCOPED_TRACE(testing::Message() << name << " count \"" << k.count << '"');
            writeColumns(1, {{name, 0, 0}});
            MarkSpec mark{QString::fromUtf8(name)};
            mark.mainCount = QString::fromUtf8(k.count);
            writeList(1, {mark});
            ASSERT_TRUE(ColumnCalc_Run().completed);
            int mainRows = 0, hoopRows = 0;
            for (const qrt95::SheetRow& r : sheet(1)) {
                if (r.T_Kei == 22)
                    ++mainRows;
                if (r.T_Kei != 13)
                    continue;
                ++hoopRows;
                EXPECT_EQ(r.T_NagaSiki, QStringLiteral(" 2.40"));
                EXPECT_DOUBLE_EQ(r.T_TaniNaga.toDouble(), 2.40);
                EXPECT_EQ(r.T_HonSiki, QStringLiteral("(3.50)@100+1"));
            }
            EXPECT_EQ(mainRows > 0, k.bars);
            EXPECT_EQ(hoopRows, k.bars ? 1 : 0);
        }
    }
}

// A column whose name sets its height, under a beam over its head 700 deep: of height 0 it has
// no quantity; no higher than the beam it has its concrete and main bars as named but no hoops;
// higher, its hoops. Each part left out is named for the column's height.
TEST_F(ColumnBarSheets, HoopsTheBeamOverTheHeadLeavesNoHeightAreNamed)
{
    writeBeams(2, {{"G1", 0, -3000, 0, 3000, 600}});
    writeBeamList(2, {{"G1", "0", "700"}});
    const struct Case {
        const char* name;
        bool concrete, hoops;
        const char* named;   // "" none
    } cases[] = {{"CH0", false, false, "1階の柱<CH0> 柱の高さが0以下"},
                 {"CH500", true, false, "1階の柱<CH500>のﾌｰﾌﾟ筋 柱の高さが梁せい以下"},
                 {"CH700", true, false, "1階の柱<CH700>のﾌｰﾌﾟ筋 柱の高さが梁せい以下"},
                 {"CH710", true, true, ""},
                 {"CH900", true, true, ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        writeColumns(1, {{k.name, 0, 0}});
        writeList(1, {{k.name}});
        const calc::CalcRunResult r = calc::CalcRun(calc::ColumnCalculation(), {}, 0);
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        int hoops = 0, concrete = 0;
        for (const qrt95::SheetRow& row : sheet(1)) {
            hoops += row.T_MeiSyo.contains(QStringLiteral("ﾌｰﾌﾟ")) ? 1 : 0;
            concrete += row.C_ConcSiki.isEmpty() ? 0 : 1;
        }
        EXPECT_EQ(concrete > 0, k.concrete);
        EXPECT_EQ(hoops > 0, k.hoops);
        QStringList named;
        for (const calc::CalcLeftOut& p : r.leftOut)
            named << qrt95::LeftOutPart_Text(p);
        EXPECT_EQ(named, *k.named ? QStringList{QString::fromUtf8(k.named)} : QStringList{});
    }
}

TEST_F(ColumnBarSheets, CountsKeptAsTypedAreWrittenAsTheyAreCounted)
{
    // a main-bar or hoop-leg count that the sheet would read as a formula ("12*2", "3+1") is
    // written as the count the calculation counts it as
    const auto rows = [&](const char* name, const char* type, const char* count, const char* legsV, const char* legsH) {
        writeColumns(1, {{name, 0, 0}});
        MarkSpec mark{QString::fromUtf8(name)};
        mark.mainCount = QString::fromUtf8(count);
        mark.hoopType = QString::fromUtf8(type);
        mark.hoopCountV = QString::fromUtf8(legsV);
        mark.hoopCountH = QString::fromUtf8(legsH);
        writeList(1, {mark});
        EXPECT_TRUE(ColumnCalc_Run().completed);
        QStringList out;
        for (const qrt95::SheetRow& r : sheet(1))
            if (r.T_Kei == 22 || r.T_Kei == 13)
                out << QString::number(r.T_Kei) + QLatin1Char('|') + r.T_NagaSiki + QLatin1Char('|') + r.T_HonSiki;
        return out;
    };
    for (const char* name : {"C1", "CH3500"})
        for (const char* type : {"縦横指定", "中子入ｽﾊﾟｲﾗﾙ"}) {
            SCOPED_TRACE(testing::Message() << name << ' ' << type);
            const QStringList plain = rows(name, type, "12", "3", "4");
            ASSERT_GE(plain.size(), 2);
            EXPECT_EQ(rows(name, type, "12*2", "3*2", "4*5"), plain);
            EXPECT_EQ(rows(name, type, "12+1", "3+1", "4+1"), plain);
        }
}

TEST_F(ColumnBarSheets, LapLengthsNoEntryWritesReachTheFormulasAsZero)
{
    const QStringList atZero = lapRows("0");
    ASSERT_TRUE(atZero.join(QLatin1Char(' ')).contains(QStringLiteral("0d+"))) << atZero.join(' ').toStdString();
    for (const char* held : {"1e3", "&H28", "12345678"})
        EXPECT_EQ(lapRows(held), atZero) << held;
}

TEST_F(ColumnBarSheets, LapLengthsInAnyFormReachTheFormulasAsTheNumberCounted)
{
    const QStringList plain = lapRows("45");
    ASSERT_TRUE(plain.join(QLatin1Char(' ')).contains(QStringLiteral("45d+"))) << plain.join(' ').toStdString();
    for (const char* form : {"45*5000", "45,500", "45-13", "４５", "45d", " 45\t"})
        EXPECT_EQ(lapRows(form), plain) << form;
}

// The rows of every type, column by column, as a comparable list of texts.
QStringList typeTexts(const qrt95::CalcRowGroups& g)
{
    QStringList out;
    for (const qrt95::CalcRowType& t : g.types) {
        out << QStringLiteral("type of %1").arg(t.places.size());
        for (const qrt95::CalcRow& r : t.rows)
            out << QStringList(r.cols.begin(), r.cols.end()).join('|') + QLatin1Char('|') +
                       QStringList(r.kiso.begin(), r.kiso.end()).join('|');
    }
    return out;
}

TEST_F(ColumnBarSheets, RowsKeptForTheRunAreThoseOfTheirOwnMarksHeightsAndSections)
{
    // Five C1 on floor 1: under another C1 on the floor above, alone, larger, alone, and under
    // a beam above. One memo serves floor after floor; each change below must give new rows.
    writeColumns(1, {{"C1", 0, 0}, {"C1", 6000, 0}, {"C1", 12000, 0, 800, 600}, {"C1", 18000, 0}, {"C1", 24000, 0}});
    writeColumns(2, {{"C1", 0, 0}});
    writeList(1, {{"C1"}});
    MarkSpec upper{"C1"};
    upper.mainCount = QStringLiteral("8");
    writeList(2, {upper});
    writeBeams(2, {{"G1", 24000, -3000, 24000, 3000, 600}});
    writeBeamList(2, {{"G1", "0", "700"}});

    calc::ColumnRunMemo memo;
    struct Change {
        const char* label;
        std::function<void()> apply;
        qsizetype kept;   // rows kept after it
    } changes[] = {
        {"first floor", [] {}, 5},
        {"the same again", [] {}, 5},
        {"storey height", [] { qrt95::jobSettings().KaiHeight(1) = QStringLiteral("3000"); }, 10},
        {"mark above", [&] { upper.mainCount = QStringLiteral("10"); writeList(2, {upper}); }, 11},
        {"hoop pitch", [] { writeList(1, {{"C1", "12", "22", "13", "150"}}); }, 16},
        {"anchorage", [] { qrt95::jobSettings().Syoki_L2 = QStringLiteral("35"); }, 21},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.label);
        c.apply();
        calc::ColumnCalcInput in;
        QString ritu = qrt95::jobSettings().ClmHoopRitu;
        calc::ColumnCalcInput_Read(in, 1, 1, ritu);
        qrt95::CalcRowGroups plain, kept;
        ASSERT_TRUE(calc::ColumnFloor_Types(in, qrt95::jobSettings(), {}, calc::columnRowBuilders(), plain).written);
        ASSERT_TRUE(
            calc::ColumnFloor_Types(in, qrt95::jobSettings(), {}, calc::columnRowBuilders(), kept, &memo).written);
        EXPECT_EQ(typeTexts(kept), typeTexts(plain));
        EXPECT_EQ(plain.typeCount(), 4);   // the second and fourth alike
        EXPECT_EQ(memo.bars.size(), c.kept);
    }
}

TEST_F(ColumnBarSheets, RowsKeptBySectionTellAnUnmeasuredOutlineFromATinySection)
{
    // A tiny polygon about 4 mm across, one floor after the other with one memo: 36 edges are
    // too many to measure (no section texts), 24 edges measure 0.00 x 0.00. The hoops' legs
    // are the section's texts ("+" against "0.00+0.00"), of equal length.
    auto polygon = [](int edges) {
        QStringList out{QStringLiteral("1"), QStringLiteral("\"C1\",0,0,0,0,0,0,0"), QString::number(edges)};
        auto at = [&](int k, double (*f)(double)) { return num(2 * f(2 * M_PI * k / edges)); };
        for (int k = 0; k < edges; ++k)
            out << QStringLiteral("2,%1,%2,0,%3,%4")
                       .arg(at(k, std::cos), at(k, std::sin), at(k + 1, std::cos), at(k + 1, std::sin));
        return out;
    };
    MarkSpec mark{"C1"};
    mark.hoopType = QStringLiteral("縦横指定");
    mark.hoopCountV = mark.hoopCountH = QStringLiteral("1");
    writeList(1, {mark});
    calc::ColumnRunMemo memo;
    for (int edges : {36, 24}) {
        SCOPED_TRACE(testing::Message() << edges << " edges");
        write("TogoCLUM01.d8e", polygon(edges));
        calc::ColumnCalcInput in;
        QString ritu = qrt95::jobSettings().ClmHoopRitu;
        calc::ColumnCalcInput_Read(in, 1, 1, ritu);
        qrt95::CalcRowGroups plain, kept;
        ASSERT_TRUE(calc::ColumnFloor_Types(in, qrt95::jobSettings(), {}, calc::columnRowBuilders(), plain).written);
        ASSERT_TRUE(
            calc::ColumnFloor_Types(in, qrt95::jobSettings(), {}, calc::columnRowBuilders(), kept, &memo).written);
        EXPECT_EQ(typeTexts(kept), typeTexts(plain));
    }
}

TEST_F(ColumnBarSheets, TopLevelsFollowTheAreasAboveWhereTheyMatchTheFloorsOwnOrNot)
{
    // Two areas a floor meeting at x = 1000 over a third under both: floors 1 and 2 alike but
    // for their levels, floor 3 with the border at 1400 (the middle column changes area),
    // floor 4 with its second area stairs (the third found under it). Each floor's rows, read
    // floor after floor, must be those of areas above that are searched on their own.
    setFloors(3, 3500);
    const struct {
        double border;
        const char *kind, *level1, *level2;
    } floors[] = {{1000, "水平", "0", "100"}, {1000, "水平", "50", "-50"}, {1400, "水平", "50", "-50"},
                  {1400, "階段", "50", "-50"}};
    for (int f = 1; f <= 4; ++f) {
        const auto& a = floors[f - 1];
        writeAreas(f, {{"水平", a.level1, -5000, -5000, a.border, 5000},
                       {a.kind, a.level2, a.border, -5000, 9000, 5000},
                       {"水平", "200", -9000, -9000, 19000, 9000}});
        writeColumns(f, {{"C1", 500, 0}, {"C1", 1200, 0}, {"C1", 3000, 0}});
        writeList(f, {{"C1"}});
    }
    calc::ColumnCalcInput rolled;
    calc::ColumnRunMemo memo;
    QString ritu = qrt95::jobSettings().ClmHoopRitu;
    for (int f = 1; f <= 3; ++f) {
        SCOPED_TRACE(testing::Message() << "floor " << f);
        calc::ColumnCalcInput_Read(rolled, int16_t(f), 3, ritu);
        calc::ColumnCalcInput fresh;
        calc::ColumnCalcInput_Read(fresh, int16_t(f), 3, ritu);
        fresh.areasAbove.prepared = false;   // searched on their own, nothing kept
        qrt95::CalcRowGroups plain, kept;
        ASSERT_TRUE(calc::ColumnFloor_Types(fresh, qrt95::jobSettings(), {}, calc::columnRowBuilders(), plain).written);
        ASSERT_TRUE(
            calc::ColumnFloor_Types(rolled, qrt95::jobSettings(), {}, calc::columnRowBuilders(), kept, &memo).written);
        EXPECT_EQ(typeTexts(kept), typeTexts(plain));
    }
}

TEST_F(ColumnBarSheets, JointDepthsFloorAfterFloorAreThoseOfTheFloorsOwnBeamsAbove)
{
    // Two columns with a beam between them ending on both outlines, on floors 1 .. 6. Floor by
    // floor something the joint depth reads changes from the floor below: nothing (floor 2),
    // the beam list's depth (3), the second column's outline (4), nothing (5), the beam's
    // start (6, so floor 5's beams above).
    setFloors(5, 3500);
    const struct {
        double beamStart;
        const char* depth;
        double secondWidth;
    } floors[] = {{300, "700", 600}, {300, "700", 600}, {300, "700", 600},
                  {300, "800", 2000}, {300, "800", 600}, {1500, "800", 600}};
    for (int f = 1; f <= 6; ++f) {
        const auto& a = floors[f - 1];
        writeColumns(f, {{"C1", 0, 0}, {"C1", 6000, 0, a.secondWidth, 600}});
        writeList(f, {{"C1"}});
        writeBeams(f, {{"G1", a.beamStart, 0, 5700, 0}});
        writeBeamList(f, {{"G1", "0", a.depth}});
    }
    calc::ColumnCalcInput rolled;
    calc::ColumnRunMemo memo;
    QString ritu = qrt95::jobSettings().ClmHoopRitu;
    for (int f = 1; f <= 5; ++f) {
        SCOPED_TRACE(testing::Message() << "floor " << f);
        calc::ColumnCalcInput_Read(rolled, int16_t(f), 5, ritu);
        calc::ColumnCalcInput fresh;
        calc::ColumnCalcInput_Read(fresh, int16_t(f), 5, ritu);
        qrt95::CalcRowGroups plain, kept;
        ASSERT_TRUE(calc::ColumnFloor_Types(fresh, qrt95::jobSettings(), {}, calc::columnRowBuilders(), plain).written);
        ASSERT_TRUE(
            calc::ColumnFloor_Types(rolled, qrt95::jobSettings(), {}, calc::columnRowBuilders(), kept, &memo).written);
        EXPECT_EQ(typeTexts(kept), typeTexts(plain));
    }
}

TEST_F(ColumnBarSheets, SectionTextsFloorAfterFloorAreThoseOfTheFloorsOwnOutlines)
{
    // A column whose outline changes from the floor below's: not (floor 2), in size (3), in
    // roundness only (4).
    setFloors(3, 3500);
    const ColumnSpec floors[] = {{"C1", 0, 0, 600, 600}, {"C1", 0, 0, 600, 600}, {"C1", 0, 0, 800, 600},
                                 {"C1", 0, 0, 800, 600, 1}};
    for (int f = 1; f <= 4; ++f) {
        writeColumns(f, {floors[f - 1], {"C1", 6000, 0}});
        writeList(f, {{"C1"}});
    }
    calc::ColumnCalcInput rolled;
    calc::ColumnRunMemo memo;
    QString ritu = qrt95::jobSettings().ClmHoopRitu;
    for (int f = 1; f <= 4; ++f) {
        SCOPED_TRACE(testing::Message() << "floor " << f);
        calc::ColumnCalcInput_Read(rolled, int16_t(f), 3, ritu);
        calc::ColumnCalcInput fresh;
        calc::ColumnCalcInput_Read(fresh, int16_t(f), 3, ritu);
        qrt95::CalcRowGroups plain, kept;
        ASSERT_TRUE(calc::ColumnFloor_Types(fresh, qrt95::jobSettings(), {}, calc::columnRowBuilders(), plain).written);
        ASSERT_TRUE(
            calc::ColumnFloor_Types(rolled, qrt95::jobSettings(), {}, calc::columnRowBuilders(), kept, &memo).written);
        EXPECT_EQ(typeTexts(kept), typeTexts(plain));
    }
}

// Every place of every type, in order: its element number and position.
QStringList typePlaces(const qrt95::CalcRowGroups& g)
{
    QStringList out;
    for (int t = 0; t < g.typeCount(); ++t)
        for (const qrt95::CalcPlace& p : g.types[t].places)
            out << QStringLiteral("%1: %2 at %3,%4").arg(t + 1).arg(p.elementNo).arg(p.x).arg(p.y);
    return out;
}

TEST_F(ColumnBarSheets, ColumnsAlikeAcrossAFloorGiveThePlainTableFloorAfterFloor)
{
    // Alike C1 at four places, with a larger C1 and a C2 between them: their kept rows meet
    // the types of the floor again, and must give the table a floor without a memo gives.
    writeColumns(1, {{"C1", 0, 0},
                     {"C1", 6000, 0},
                     {"C1", 12000, 0, 800, 600},
                     {"C2", 18000, 0},
                     {"C1", 24000, 0},
                     {"C1", 30000, 0},
                     {"C2", 36000, 0}});
    writeList(1, {{"C1"}, {"C2", "16"}});
    calc::ColumnRunMemo memo;
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(testing::Message() << "pass " << pass);
        calc::ColumnCalcInput in;
        QString ritu = qrt95::jobSettings().ClmHoopRitu;
        calc::ColumnCalcInput_Read(in, 1, 1, ritu);
        qrt95::CalcRowGroups plain, kept;
        ASSERT_TRUE(calc::ColumnFloor_Types(in, qrt95::jobSettings(), {}, calc::columnRowBuilders(), plain).written);
        ASSERT_TRUE(
            calc::ColumnFloor_Types(in, qrt95::jobSettings(), {}, calc::columnRowBuilders(), kept, &memo).written);
        EXPECT_EQ(plain.typeCount(), 3);
        EXPECT_EQ(typeTexts(kept), typeTexts(plain));
        EXPECT_EQ(typePlaces(kept), typePlaces(plain));
        EXPECT_FALSE(memo.grouped.isEmpty());   // rows met a type again
    }
}

// The L-shaped wall column W1 (key +0): part 1 the leg 1000 × 250, part 2 the leg 250 × 750
// above its left end; four corner groups of 6 D22, hoop segments 普通ﾌｰﾌﾟ D13 @150 with
// four D13 sub bars. Floor 1 of a one-floor job, 3000 high, anchors the main bars (as floor
// KaiSu) and the sub bars (as floor 1) with 40d: 0.88 and 0.52.
class WallColumnSheets : public ColumnBarSheets {
protected:
    void SetUp() override
    {
        ColumnBarSheets::SetUp();
        setFloors(1, 3000);
        writeWallColumn();
    }

    static void writeWallColumn(const QString& name = QStringLiteral("W1"))
    {
        write("PartCLUM01.d8e", {"2", "0,0,4", "2,0,0,0,1000,0", "2,1000,0,0,1000,250", "2,1000,250,0,0,250",
                                 "2,0,250,0,0,0", "0,0,4", "2,0,250,0,250,250", "2,250,250,0,250,1000",
                                 "2,250,1000,0,0,1000", "2,0,1000,0,0,250"});
        write("TogoCLUM01.d8e", {"1", "\"" + name + "\",0,0,2,0,0,0,0", "1", "2", "7", "2,0,0,0,1000,0",
                                 "2,1000,0,0,1000,250", "2,1000,250,0,250,250", "2,250,250,0,250,1000",
                                 "2,250,1000,0,0,1000", "2,0,1000,0,0,250", "2,0,250,0,0,0"});
        QStringList list{"1", "1,\"" + name + "+0\",0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                              "\"0\",\"\",\"\",2,4"};
        for (const char* corner : {"0,0", "1000,0", "1000,250", "0,1000"})
            list << QString::fromUtf8(corner) + QStringLiteral(",\"6\",\"22\"");
        for (int part = 1; part <= 2; ++part)
            list << QStringLiteral("\"普通ﾌｰﾌﾟ\",\"13\",\"150\",\"4\",\"13\",0,0,0,0,-400,0,400,0");
        write("CLMlist01.d8e", list);
    }
};

TEST_F(WallColumnSheets, PartsMainBarsSubBarsAndHoops)
{
    ASSERT_TRUE(ColumnCalc_Run().completed);

    const QVector<qrt95::SheetRow> rows = sheet(1);
    ASSERT_EQ(rows.size(), 5);
    // Concrete and formwork of the two parts: 0.25 m² and 0.1875 m² over 3.00 m.
    EXPECT_EQ(rows[0].C_ConcSiki, "(1.00*0.25)*3.00");
    EXPECT_DOUBLE_EQ(rows[0].C_ConcVol.toDouble(), 0.75);
    EXPECT_EQ(rows[0].C_KataSiki, "(1.00+0.25+0.75+0.25)*3.00");
    EXPECT_DOUBLE_EQ(rows[0].C_HeimenKata.toDouble(), 6.75);
    EXPECT_EQ(rows[1].C_ConcSiki, "(0.25*0.75)*3.00");
    EXPECT_DOUBLE_EQ(rows[1].C_ConcVol.toDouble(), 0.56);
    EXPECT_EQ(rows[1].C_KataSiki, "(0.75+0.25+0.75)*3.00");
    EXPECT_DOUBLE_EQ(rows[1].C_HeimenKata.toDouble(), 5.25);
    // Main bars, then part by part its sub bars and hoops; (3.00)@150-1 = 20 - 1.
    expectBars(rows, {{"40d+3.00", 3.88, "24", 24},
                      {"40d+3.00", 3.52, "4", 4},
                      {"(1.00+0.25)*2", 2.50, "(3.00)@150-1", 19},
                      {"40d+3.00", 3.52, "4", 4},
                      {"(0.75+0.25)*2", 2.00, "(3.00)@150-1", 19}});
    EXPECT_TRUE(rows[2].T_MeiSyo.endsWith(QStringLiteral("普通ﾌｰﾌﾟ(1.00×0.25)@150")));
    EXPECT_TRUE(rows[4].T_MeiSyo.endsWith(QStringLiteral("普通ﾌｰﾌﾟ(0.75×0.25)@150")));
}

TEST_F(WallColumnSheets, APartWithoutHeightEndsTheColumn)
{
    // The beam G9 over part 2 on the floor above is as deep as the storey: part 2 and
    // everything after it stay out.
    writeBeams(2, {{"G9", 125, 400, 125, 900, 200}});
    writeBeamList(2, {{"G9", "0", "3000"}});
    ASSERT_TRUE(ColumnCalc_Run().completed);
    const QVector<qrt95::SheetRow> rows = sheet(1);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].C_ConcSiki, "(1.00*0.25)*3.00");
    EXPECT_TRUE(rows[1].C_ConcSiki.isEmpty());
    expectBars(rows, {{"40d+3.00", 3.88, "24", 24}, {"40d+3.00", 3.52, "4", 4}, {"(1.00+0.25)*2", 2.50, "(3.00)@150-1", 19}});
}

// A storey of no height leaves the whole wall column out, its main bars too, and the run names it;
// one of a height writes it whole.
TEST_F(WallColumnSheets, AStoreyOfNoHeightLeavesTheWholeColumnOutAndNamesIt)
{
    for (const char* height : {"0", "3000"}) {
        SCOPED_TRACE(height);
        qrt95::jobSettings().KaiHeight(1) = QString::fromLatin1(height);
        const calc::CalcRunResult r = calc::CalcRun(calc::ColumnCalculation(), {}, 0);
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        const bool none = QString::fromLatin1(height) == QStringLiteral("0");
        EXPECT_EQ(sheet(1).size(), none ? 0 : 5);
        QStringList named;
        for (const calc::CalcLeftOut& p : r.leftOut)
            named << qrt95::LeftOutPart_Text(p);
        EXPECT_EQ(named, none ? QStringList{QStringLiteral("1階の柱<W1> 階高が梁せい以下")} : QStringList{});
    }
}

// A wall column whose name sets its height to 0 or less writes nothing and is named for the
// column's height; one whose name sets a height writes its parts.
TEST_F(WallColumnSheets, AHeightByNameOfNoneLeavesTheColumnOutAndNamesIt)
{
    const struct Case {
        const char* name;
        const char* named;   // "" none
    } cases[] = {{"W1H0", "1階の柱<W1H0> 柱の高さが0以下"}, {"W1H-500", "1階の柱<W1H-500> 柱の高さが0以下"}, {"W1H2500", ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        writeWallColumn(QString::fromLatin1(k.name));
        const calc::CalcRunResult r = calc::CalcRun(calc::ColumnCalculation(), {}, 0);
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        EXPECT_EQ(sheet(1).isEmpty(), *k.named != 0);
        QStringList named;
        for (const calc::CalcLeftOut& p : r.leftOut)
            named << qrt95::LeftOutPart_Text(p);
        EXPECT_EQ(named, *k.named ? QStringList{QString::fromUtf8(k.named)} : QStringList{});
    }
}

TEST_F(WallColumnSheets, WithoutBarEntriesOnlyThePartsConcreteAndFormwork)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
    ASSERT_TRUE(ColumnCalc_Run().completed);
    const QVector<qrt95::SheetRow> rows = sheet(1);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].C_KataSiki, "(0.75+0.25+0.75)*3.00");
    EXPECT_TRUE(rows[0].T_NagaSiki.isEmpty());
    EXPECT_TRUE(rows[1].T_NagaSiki.isEmpty());
}

TEST_F(WallColumnSheets, APartNumberWithoutADrawnPartIsPassedOver)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
    write("TogoCLUM01.d8e", {"1", "\"W1\",0,0,2,0,0,0,0", "7", "1", "7", "2,0,0,0,1000,0", "2,1000,0,0,1000,250",
                             "2,1000,250,0,250,250", "2,250,250,0,250,1000", "2,250,1000,0,0,1000",
                             "2,0,1000,0,0,250", "2,0,250,0,0,0"});
    const ColumnRunResult run = ColumnCalc_Run();
    ASSERT_TRUE(run.completed) << run.errorText.toStdString();
    const QVector<qrt95::SheetRow> rows = sheet(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].C_ConcSiki, "(1.00*0.25)*3.00");
}

// A column list whose bar counts are too large to hold ("1e999") or beyond four digits: such a
// count is no count, 0 bars, and no count of any row is written cut to its first digits. C1 also
// stands on floor 2 with 8 main bars, where the damaged count of the floor below counts as none.
TEST_F(ColumnBarSheets, CountsTooLargeForASheetCellCountAsNoBars)
{
    setFloors(1, 3500);
    writeColumns(1, {{"C1", 0, 0}, {"C2", 6000, 0}, {"C3", 12000, 0}});
    writeColumns(2, {{"C1", 0, 0}});
    ASSERT_NO_FATAL_FAILURE(writeFixture(QStringLiteral("jobs/damaged/CLMlist-counts-too-large.d8e"),
                                         QStringLiteral("CLMlist01.d8e")));
    MarkSpec upper{"C1"};
    upper.mainCount = QStringLiteral("8");
    writeList(2, {upper});
    const ColumnRunResult r = ColumnCalc_Run();
    ASSERT_TRUE(r.completed) << r.errorText.toStdString();

    QStringList bars;   // title and count of every bar row of floor 1
    for (const qrt95::SheetRow& row : sheet(1)) {
        if (row.T_Kei == 0)
            continue;
        bars << row.T_MeiSyo.trimmed() + QLatin1Char(' ') + row.T_HonSiki;
        EXPECT_TRUE(std::isfinite(row.T_HonSu.toDouble()) && row.T_HonSu.toDouble() <= 9999)
            << row.T_MeiSyo.toStdString() << ' ' << row.T_HonSiki.toStdString();
    }
    // C1 and C2 have no main bars (and so no hoops); C3 its 12 main bars and hoops, no base,
    // head or sub bars
    EXPECT_EQ(bars, QStringList({QStringLiteral("図003】柱     (C3)(h=3.50)主筋 12"),
                                 QStringLiteral("通常ﾌｰﾌﾟ筋 (3.50)@100+1")}));
    expectBars(sheet(2), {{"3.50+12d", 3.76, "8", 8}, {" 2.40", 2.40, "(3.50)@100+1", 36}});
}

// A main-bar diameter in a form the one reading of a diameter takes ("２２") writes the rows of the
// diameter it reads, as "22" does: never a row of diameter 0.
TEST_F(ColumnBarSheets, AMainBarDiameterWritesTheDiameterItReadsAs)
{
    const auto rows = [&](const char* dia) {
        writeColumns(1, {{"C1", 0, 0}});
        MarkSpec mark{QStringLiteral("C1")};
        mark.mainDia = QString::fromUtf8(dia);
        writeList(1, {mark});
        EXPECT_TRUE(ColumnCalc_Run().completed);
        QStringList out;
        for (const qrt95::SheetRow& r : sheet(1))
            out << QString::number(r.T_Kei) + QLatin1Char('|') + r.T_NagaSiki + QLatin1Char('|') + r.T_HonSiki;
        return out;
    };
    const QStringList plain = rows("22");
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_TRUE(plain.first().startsWith(QStringLiteral("22|"))) << plain.first().toStdString();
    EXPECT_EQ(rows("２２"), plain);
}

// What a column run names as counted as 0 is what its readings counted: the main-bar diameter of
// each mark whose columns it calculated, also of two marks holding the same text (C1's rows,
// made once, are not C2's reading) and of a mark on two floors' columns once; nothing of a mark no
// column takes.
TEST_F(ColumnBarSheets, ARunNamesTheMainBarsOfEveryMarkItCountedAsZeroEachOnce)
{
    writeColumns(1, {{"C1", 0, 0}, {"C1", 6000, 0}, {"C2", 12000, 0}});
    writeColumns(2, {{"C1", 0, 0}});
    const MarkSpec damaged{QStringLiteral("C1"), QStringLiteral("12"), QStringLiteral("1e999")};
    MarkSpec c2 = damaged, c9 = damaged;
    c2.name = QStringLiteral("C2");
    c9.name = QStringLiteral("C9");
    writeList(1, {damaged, c2, c9});
    writeList(2, {damaged});
    const QStringList named = zeroedNamed();
    const QStringList expected{QStringLiteral("1階の柱リスト(CLMlist01.d8e)の符号<C1>の主筋径 1e999"),
                               QStringLiteral("1階の柱リスト(CLMlist01.d8e)の符号<C2>の主筋径 1e999"),
                               QStringLiteral("2階の柱リスト(CLMlist02.d8e)の符号<C1>の主筋径 1e999")};
    EXPECT_EQ(named, expected);
}

// A floor whose columns and beams above stand as the floor below's, under beams of the same
// depths, takes the joint depths the floor below found: each floor's beam list is named all the
// same where its depth is counted as 0, each once.
TEST_F(ColumnBarSheets, AJointDepthTakenFromTheFloorBelowNamesItsOwnBeamList)
{
    setFloors(3, 3500);
    for (int f = 1; f <= 4; ++f)
        writeColumns(f, {{"C1", 0, 0}, {"C1", 6000, 0}});
    writeList(1, {MarkSpec{QStringLiteral("C1")}});
    QStringList expected;
    for (int f = 2; f <= 4; ++f) {
        writeList(f, {MarkSpec{QStringLiteral("C1")}});
        writeBeams(f, {{"G1", 300, 0, 5700, 0, 400}});
        writeBeamList(f, {{"G1", "0", "1D400"}});
        expected << QStringLiteral("%1階の梁リスト(BEMlist%2.d8e)の符号<G1>の中梁高 1D400").arg(f).arg(f, 2, 10, QLatin1Char('0'));
    }
    EXPECT_EQ(zeroedNamed(), expected);
}

// The hoops are read by their parts, each cut from the field: a part that gives no bar (a head or
// foot hoop's diameter too) names the field as it is stored; whole parts name nothing.
TEST_F(ColumnBarSheets, ARunNamesAHoopFieldWhosePartGivesNoBar)
{
    writeColumns(1, {{"C1", 0, 0}});
    const struct {
        const char* hoops;
        bool named;
    } cases[] = {
        {"13T100B10", true}, {"13T10B1e9", true}, {"100T10B10", true}, {"13+19", true},
        {"13T10B10", false}, {"13", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hoops);
        MarkSpec m{QStringLiteral("C1")};
        m.hoopDia = QString::fromUtf8(c.hoops);
        writeList(1, {m});
        const CalcRunResult r = CalcRun(ColumnCalculation(), {}, 150);
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        QStringList named;
        for (const CalcZeroedValue& v : r.zeroed)
            named << CalcZeroedValue_Text(v);
        const QStringList expected{QStringLiteral("1階の柱リスト(CLMlist01.d8e)の符号<C1>の帯筋径 ") + m.hoopDia};
        EXPECT_EQ(named, c.named ? expected : QStringList{});
    }
}

// A beam above whose width its file's reader could not read (kept as 0), taken by a column only
// for the depth of a beam ending on its outline: named once by the column run, also where the
// floor takes its joint depths from the floor below (the beams above and their list alike).
TEST_F(ColumnBarSheets, ABeamAboveWithAValueItsReaderCouldNotReadIsNamedWhereAJointTakesIt)
{
    setFloors(2, 3500);
    for (int f = 1; f <= 3; ++f) {
        if (f <= 2) {
            writeColumns(f, {{"C1", 0, 0}, {"C1", 6000, 0}});
            writeList(f, {{"C1"}});
        }
        writeBeams(f, {{"G1", 300, 0, 5700, 0}});
        writeBeamList(f, {{"G1", "0", "700"}});
    }
    for (int floor : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "the beam above floor " << floor - 1);
        for (int f = 2; f <= 3; ++f)
            writeBeams(f, {{"G1", 300, 0, 5700, 0}});
        const QString name = QStringLiteral("Beam") + nn(floor) + QStringLiteral(".d8e");
        QString line = read(name).split(QStringLiteral("\r\n")).value(0);
        ASSERT_TRUE(line.startsWith(QStringLiteral("0,1,")));
        write(name, {QStringLiteral("0,1E+308,") + line.mid(4)});
        EXPECT_EQ(zeroedNamed(),
                  QStringList{QStringLiteral("%1階の梁伏図(%2)の梁<G1>の梁巾 1E+308").arg(floor).arg(name)});
    }
}

// A wall column's part with a value its file's reader could not read (an edge's radius "1E+39",
// kept as 0): the parts file is read on past it, the column's sheet is that of the radius 0, and
// the run names the value once.
TEST_F(WallColumnSheets, APartWithAValueItsReaderCouldNotReadIsReadOnAndNamedOnce)
{
    ASSERT_TRUE(ColumnCalc_Run().completed);
    const QVector<qrt95::SheetRow> whole = sheet(1);
    ASSERT_FALSE(whole.isEmpty());
    QString parts = read("PartCLUM01.d8e");
    ASSERT_EQ(parts.count(QStringLiteral("2,0,250,0,250,250")), 1);
    parts.replace(QStringLiteral("2,0,250,0,250,250"), QStringLiteral("2,0,250,1E+39,250,250"));
    QStringList lines = parts.split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    write("PartCLUM01.d8e", lines);
    EXPECT_EQ(zeroedNamed(), QStringList{QStringLiteral("1階の柱伏図(PartCLUM01.d8e)の部材<2番目>の外形線 1E+39")});
    const QVector<qrt95::SheetRow> damaged = sheet(1);
    ASSERT_EQ(damaged.size(), whole.size());
    for (qsizetype i = 0; i < whole.size(); ++i)
        EXPECT_EQ(damaged[i].T_MeiSyo + damaged[i].T_NagaSiki + damaged[i].T_HonSiki,
                  whole[i].T_MeiSyo + whole[i].T_NagaSiki + whole[i].T_HonSiki);
}
