// The wall calculation on a small job folder with openings and the slab calculation's beam-wall
// pairs: the rows they add to the wall sheet, the drawing-number file, and an opening that stops
// the floor.
#include "calc/family/calc_zeroed.h"
#include "calc/wallcalc/wall_calculation.h"
#include "wall_openings_fixture.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/deduction_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "support/sheet_rows.h"

#include <algorithm>

namespace walltest::openingrun {

using namespace calc;

class WallOpeningRun : public WallJob {
protected:
    void SetUp() override
    {
        WallJob::SetUp();
        settings("1", "2");
        const std::vector<qrt95::WallRec> walls = {spanWall(), wall(q("A150H1200"), 150, 300, 5000, 5700, 5000)};
        ASSERT_TRUE(qrt95::WallFile_Write(1, walls, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::WallList_Write({listMark(walls[0]), listMark(walls[1])}, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
        ASSERT_TRUE(qrt95::DoorFile_Write(1, {door("AW", "1", 3000, 0), door("AW", "2", 2000, 5000)}, qrt95::MayRewrite::Yes));
        doorList({entry("AW", "001", "0000150.", "1", "1800", "2100").mark,
                  entry("AW", "002", "0165150.1200", "1", "1200", "900").mark});
        const qrt95::BemWallPair g1{q("      1階･G1部埋壁差引"), q("-1*(5.40*0.60)*2")};
        ASSERT_TRUE(qrt95::BemWallPairFile_WritePath({1, {g1, {q("      1階･G2部埋壁差引"), q("-1*(3.00*0.70)")}, g1}}));
    }
    static void doorList(std::vector<qrt95::DoorMark> marks)
    {
        for (qrt95::DoorMark& m : marks)   // the list holds the wall key in its three-digit form
            m.WallKey = m.WallKey.left(4) + m.WallKey.mid(5);
        ASSERT_TRUE(qrt95::DoorList_Write(marks, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    }
    static QVector<qrt95::SheetRow> wallSheet()
    {
        return qrt95::SheetFile_ReadPath(qrt95::JobFilePath(qrt95::SheetFile_Name(qrt95::WALL, 1, false)), qrt95::WALL);
    }
};

TEST_F(WallOpeningRun, DeductionsAndOpeningsFollowTheWallsOnTheSheet)
{
    const CalcRunResult run = WallCalc_Run();
    ASSERT_TRUE(run.completed) << run.failure.text.toStdString();
    const QVector<qrt95::SheetRow> rows = wallSheet();
    EXPECT_EQ(read(q("WALL_CT01.d8e")), read(q("WALL_CTG_LST01.d8e")));

    // the beam-wall pairs: one row a distinct pair, counted
    int g1 = -1, opening = -1, window = -1;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].C_MeiSyo.endsWith(q("G1部埋壁差引")))
            g1 = i;
        if (rows[i].C_MeiSyo.contains(q("AW1▲t=0150")))
            opening = i;
        if (rows[i].C_MeiSyo.contains(q("AW2▲t=0150A h1200腰壁")))
            window = i;
    }
    ASSERT_GE(g1, 0);
    EXPECT_EQ(rows[g1].C_KataSiki, q("-1*(5.40*0.60)*2"));
    EXPECT_EQ(rows[g1].C_KataKasyo, 2);
    EXPECT_DOUBLE_EQ(rows[g1].C_HeimenKata.toDouble(), -12.96);
    EXPECT_TRUE(rows[g1 + 1].C_MeiSyo.endsWith(q("G2部埋壁差引")));
    EXPECT_EQ(rows[g1 + 1].C_KataKasyo, 1);

    // the openings after them: deduction row, then the wall bars they cut
    ASSERT_GT(opening, g1);
    EXPECT_EQ(rows[opening].C_ConcSiki, q("-1*1.80*2.10*0.150"));
    EXPECT_DOUBLE_EQ(rows[opening].C_ConcVol.toDouble(), -0.57);
    EXPECT_TRUE(rows[opening].T_MeiSyo.contains(q("AW1▲縦筋(S)")));
    EXPECT_EQ(rows[opening].T_HonSiki, q("1.80@200"));
    EXPECT_TRUE(rows[opening + 1].T_MeiSyo.endsWith(q("▲横筋(S)")));
    ASSERT_GT(window, opening);
    EXPECT_EQ(rows[window].C_ConcSiki, q("-1*1.20*0.90*0.150"));

    // drawing numbers: the two walls and the two deduction types, no opening
    const std::vector<qrt95::ZuNbType> numbers = qrt95::ZuNbFile_ReadPath(qrt95::JobFilePath(q("WallZuNb01.d8e")));
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_EQ(numbers[0], (qrt95::ZuNbType{{1, 3000, 0}}));
    EXPECT_EQ(numbers[1], (qrt95::ZuNbType{{2, 3000, 5000}}));
    EXPECT_EQ(numbers[2].size(), 2u);
    EXPECT_TRUE(read(q("WallZuNb01.d8e")).endsWith(q("\r\n2\r\n0,,\r\n0,,\r\n1\r\n0,,\r\n")));
}

TEST_F(WallOpeningRun, AnOpeningOfASizeBelowZeroDeductsNothingAndIsNamed)
{
    struct Case {
        const char* what;
        const char* type;
        const char* w;
        const char* h;
        const char* rightNotchHeight;
        bool rows;   // whether the sheet holds AW1's rows
        QStringList named;
    } cases[] = {
        {"width -549: no row of the opening", "1", "-549", "2100", "", false, {"1階の建具<AW1> 最大横幅が0未満"}},
        {"width -1", "1", "-1", "2100", "", false, {"1階の建具<AW1> 最大横幅が0未満"}},
        {"width 0 keeps its rows of 0", "1", "0", "2100", "", true, {}},
        {"width 1", "1", "1", "2100", "", true, {}},
        {"height -549", "1", "1800", "-549", "", false, {"1階の建具<AW1> 最大縦高が0未満"}},
        {"height 0", "1", "1800", "0", "", true, {}},
        {"a notch of type 2 -549", "2", "1800", "2100", "-549", false, {"1階の建具<AW1> 右縦欠込高が0未満"}},
        {"type 1 takes no notch", "1", "1800", "2100", "-549", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qrt95::DoorMark aw1 = entry("AW", "001", "0000150.", c.type, c.w, c.h).mark;
        aw1.hR = q(c.rightNotchHeight);
        aw1.wR = q("300");
        doorList({aw1, entry("AW", "002", "0165150.1200", "1", "1200", "900").mark});
        const CalcRunResult run = WallCalc_Run();
        ASSERT_TRUE(run.completed) << run.failure.text.toStdString();
        EXPECT_EQ(testsupport::leftOutTexts(run.leftOut), c.named);
        const QVector<qrt95::SheetRow> rows = wallSheet();
        testsupport::expectSoundRows(rows, "WALL_CT01");
        EXPECT_EQ(std::any_of(rows.begin(), rows.end(),
                              [](const qrt95::SheetRow& row) { return row.C_MeiSyo.contains(q("AW1▲")); }),
                  c.rows);
    }
}

// The pairs file is the slab calculation's; one damaged in between (a formula edited, or cut from
// its deduction mark) never gives the wall sheet a figure of the wrong sign or a total below 0:
// a formula the sheet cannot read is named as invalid, a deduction written as an addition or one
// beyond what the sheet holds is left out and named.
TEST_F(WallOpeningRun, DamagedBeamWallFormulasGiveNoUnsoundFigure)
{
    const QString adds = q("1階の壁計算書の1階･G1部埋壁差引 数量が0未満");
    const QString over = q("1階の壁計算書の1階･G1部埋壁差引 差引が数量を超える");
    struct Case {
        const char* formula;
        double formwork;      // the pair's formwork on the sheet
        bool invalid;         // named among the invalid formulas
        QStringList named;    // parts left out
    } cases[] = {
        {"▲3.00*5.40* 2", -32.4, false, {}},
        {"(1+2", 0, true, {}},
        {"1.00*2.00* 2", 0, false, {adds}},
        {"▲3*5000* 2", 0, false, {over}},
        {"▲3,500*0.60* 2", 0, false, {over}},
        {"▲1e308*1e308* 2", 0, false, {over}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        ASSERT_TRUE(qrt95::BemWallPairFile_WritePath({1, {{q("      1階･G1部埋壁差引"), q(c.formula)}}}));
        const CalcRunResult run = WallCalc_Run();
        ASSERT_TRUE(run.completed) << run.failure.text.toStdString();
        const QVector<qrt95::SheetRow> rows = wallSheet();
        testsupport::expectSoundRows(rows, "WALL_CT01");
        const auto pair = std::find_if(rows.begin(), rows.end(),
                                       [](const qrt95::SheetRow& r) { return r.C_MeiSyo.endsWith(q("G1部埋壁差引")); });
        ASSERT_NE(pair, rows.end());
        EXPECT_DOUBLE_EQ(pair->C_HeimenKata.toDouble(), c.formwork);
        EXPECT_EQ(run.invalidFormulas.size(), c.invalid ? 1 : 0);
        EXPECT_EQ(testsupport::leftOutTexts(run.leftOut), c.named);
    }
}

TEST_F(WallOpeningRun, SmallOpeningIsMarkedWithoutValueAndListsNoInvalidFormula)
{
    qrt95::jobSettings().KataSasihiki = q("1");
    doorList({entry("AW", "001", "0000150.", "1", "600", "800").mark,
              entry("AW", "002", "0165150.1200", "1", "1200", "900").mark});
    const CalcRunResult run = WallCalc_Run();
    ASSERT_TRUE(run.completed) << run.failure.text.toStdString();
    EXPECT_TRUE(run.invalidFormulas.isEmpty());
    for (const qrt95::SheetRow& r : wallSheet()) {
        if (!r.C_MeiSyo.contains(q("AW1▲t=0150")))
            continue;
        EXPECT_EQ(r.C_ConcSiki, q("0.60*0.80(≦0.5)"));
        EXPECT_EQ(r.C_ConcVol.toDouble(), 0);
        EXPECT_EQ(r.C_KataSiki, q("-1*0.60*0.80*2(≦0.5)"));
        EXPECT_EQ(r.C_HeimenKata.toDouble(), 0);
        return;
    }
    ADD_FAILURE() << "no row of AW1";
}

// A list field that holds no number a calculation can hold ("1e999") counts as 0, as an empty one
// does: the floor is calculated, and no such number reaches a row.
TEST_F(WallOpeningRun, AFieldTooLargeToHoldCountsAsZero)
{
    qrt95::DoorMark wide = entry("AW", "001", "0000150.", "1", "1e999", "2100").mark;
    wide.LVhon = q("1e999");   // the opening's vertical bars, both sides
    wide.LVkei = q("13");
    wide.RVhon = q("2");
    wide.RVkei = q("13");
    wide.HUhon = q("2");
    wide.HUkei = q("1e999");   // the top bars' diameter: no diameter
    doorList({wide, entry("AW", "002", "0165150.1200", "1", "1200", "900").mark});
    ASSERT_TRUE(read(q("Doorlist.d8e")).contains(q("\"1e999\"")));
    const CalcRunResult run = WallCalc_Run();
    ASSERT_TRUE(run.completed) << run.failure.text.toStdString();
    bool seen = false, bars = false, across = false;
    for (const qrt95::SheetRow& r : wallSheet()) {
        if (r.T_MeiSyo.contains(q("ﾖｺ補強筋")) && r.T_NagaSiki.contains(q("なし"))) {
            across = true;
            EXPECT_EQ(r.T_HonSiki, q("なし"));
        }
        EXPECT_NE(r.T_Kei, 1) << r.T_MeiSyo.toStdString();
        if (r.C_MeiSyo.contains(q("AW1▲t=0150"))) {
            seen = true;
            EXPECT_EQ(r.C_ConcSiki, QString());   // no width: no area above 0.5 m2
            EXPECT_EQ(r.C_KataSiki, q("-1*0.00*2.10*2"));
        }
        if (r.T_MeiSyo.contains(q("AW1")) && r.T_MeiSyo.contains(q("ﾀﾃ補強筋"))) {
            bars = true;
            EXPECT_EQ(r.T_HonSiki, q("2"));   // the unreadable count adds no bars
        }
    }
    EXPECT_TRUE(seen);
    EXPECT_TRUE(bars);
    EXPECT_FALSE(across);   // the top bars have no diameter: no bar, no row
}

// An opening's values that count as 0 (a bar diameter of no bar, a width "1e3") are named where
// the opening writes its rows, and not where it writes none: its wall has no height, or another
// of its sizes is below 0 (it is left out, named for that size).
TEST_F(WallOpeningRun, AnOpeningsValuesAreNamedOnlyWhereItWritesItsRows)
{
    const struct Case {
        const char* height;
        const char* maxH;
        bool rows;
    } cases[] = {{"3500", "2100", true}, {"0", "2100", false}, {"3500", "-549", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " " + c.maxH);
        qrt95::DoorMark aw1 = entry("AW", "001", "0000150.", "1", "1e3", c.maxH).mark;
        aw1.LVhon = q("2");
        aw1.LVkei = q("1e3");
        doorList({aw1, entry("AW", "002", "0165150.1200", "1", "1200", "900").mark});
        qrt95::jobSettings().KaiHeight(1) = q(c.height);
        const CalcRunResult run = WallCalc_Run();
        ASSERT_TRUE(run.completed) << run.failure.text.toStdString();
        const QVector<qrt95::SheetRow> rows = wallSheet();
        EXPECT_EQ(std::any_of(rows.begin(), rows.end(), [](const qrt95::SheetRow& r) { return r.C_MeiSyo.contains(q("AW1")); }),
                  c.rows);
        QStringList named;
        for (const CalcZeroedValue& z : run.zeroed)
            named << CalcZeroedValue_Text(z);
        const QStringList said{q("開口リスト(Doorlist.d8e)の符号<AW001>の最大横幅 1e3"),
                               q("開口リスト(Doorlist.d8e)の符号<AW001>の左縦筋径 1e3")};
        EXPECT_EQ(QSet<QString>(named.begin(), named.end()), c.rows ? QSet<QString>(said.begin(), said.end()) : QSet<QString>{});
    }
}

TEST_F(WallOpeningRun, OpeningWithoutListEntryStopsTheFloorNamingIt)
{
    doorList({entry("AW", "001", "0000150.", "1", "1800", "2100").mark});
    const CalcRunResult run = WallCalc_Run();
    ASSERT_FALSE(run.completed);
    EXPECT_EQ(run.floors, 0);
    EXPECT_EQ(run.failure.title, OpeningError_Title());
    EXPECT_EQ(run.failure.mark, q("AW2"));
    EXPECT_TRUE(run.failure.text.contains(q("<AW2>")));
    EXPECT_FALSE(exists(q("WALL_CT01.d8e")));
    EXPECT_FALSE(exists(q("WallZuNb01.d8e")));
}

// A damaged openings list stops the run naming the floor, the list and the entry (where the reading
// gives it) instead of a message of the list window; the wall sheet of an earlier run stays.
TEST_F(WallOpeningRun, ADamagedOpeningsListStopsTheRunNamingTheEntry)
{
    ASSERT_TRUE(WallCalc_Run().completed);
    const QByteArray sheet = testsupport::readBytes(jobFile(q("WALL_CT01.d8e")));
    QByteArray list = testsupport::readBytes(jobFile(q("Doorlist.d8e")));
    const qsizetype at = list.indexOf("\"1200\",\"900\"");
    ASSERT_GE(at, 0);
    list.replace(at, 6, "\"1\x81\"");   // AW002's width: a byte that is no character
    testsupport::writeBytes(jobFile(q("Doorlist.d8e")), list);
    const CalcRunResult run = WallCalc_Run();
    ASSERT_FALSE(run.completed);
    EXPECT_EQ(run.floors, 0);
    EXPECT_EQ(run.failure.file, q("Doorlist.d8e"));
    EXPECT_TRUE(run.failure.text.startsWith(q("1階の開口リスト(Doorlist.d8e)の"))) << run.failure.text.toStdString();
    EXPECT_TRUE(run.failure.text.endsWith(q("\r計算を中止しました。計算書は計算前のままです。")));
    EXPECT_EQ(testsupport::readBytes(jobFile(q("WALL_CT01.d8e"))), sheet);
}

} // namespace walltest::openingrun

namespace walltest::openingrun {

// An opening's name is its symbol and number together: where a damage of its entry leaves one of
// them unread, the stop names the entry by its place, never by half its name or by its wall key.
TEST_F(WallOpeningRun, ADamagedOpeningsNameStopsTheRunNamingTheEntryByItsPlace)
{
    const QByteArray whole = testsupport::readBytes(jobFile(q("Doorlist.d8e")));
    const struct {
        const char* from;
        const char* to;
    } damages[] = {{"\"AW\",\"002\"", "\"A\r\nW\",\"002\""},   // the symbol cut by a line break
                   {"\"AW\",\"002\"", "\"AW\",\"0\"2\""}};      // the number no text its writer writes
    for (const auto& d : damages) {
        QByteArray list = whole;
        ASSERT_TRUE(list.contains(d.from));
        list.replace(d.from, d.to);
        testsupport::writeBytes(jobFile(q("Doorlist.d8e")), list);
        const CalcRunResult run = WallCalc_Run();
        ASSERT_FALSE(run.completed) << d.to;
        EXPECT_TRUE(run.failure.text.startsWith(q("1階の開口リスト(Doorlist.d8e)の 2 番目の開口の値を読めません")))
            << d.to << "\n" << run.failure.text.toStdString();
    }
}

} // namespace walltest::openingrun
