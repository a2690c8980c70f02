// The floor's beams against their list marks, haunched main bars and the support geometry.
#include "beamcalc_fixture.h"

#include "calc/beamcalc/beam_support_geom.h"
#include "calc/beamcalc/beam_work.h"
#include "shared/model/geom/geom_tolerance.h"

#include <cmath>
#include <functional>
#include "support/want_texts.h"

using namespace beamtest;
using namespace calc;

// The mark list is empty, yet no failure comes back, so these beams are dropped without needing a
// mark. The three names show that a leading digit and lower case do not keep a foundation beam in.
TEST(BeamSetup, FoundationBeamsAreLeftOut)
{
    settings("0");
    const BeamCalcInput in = floor({spanBeam("FG1"), spanBeam("2FG1"), spanBeam("fb1")}, {});
    const BeamFloorResult r = BeamFloor_Calc(in, qrt95::jobSettings());
    EXPECT_FALSE(r.failure);
    EXPECT_EQ(r.groups.typeCount(), 0);
}

// A beam is matched to its mark by the exact name, so the mark "G2 " does not serve the beam G2.
// G1 is in order in both cases, which makes the failure prove that the second beam was reached and
// named.
TEST(BeamSetup, ABeamWithoutItsMarkOrWithARefusedValueStopsTheFloor)
{
    // Both cases stop the floor in the same way. The title and nameError tell a mark that was not
    // found from a mark whose value was refused.
    struct Case {
        const char* title;
        qrt95::BeamMarkRecord second;
        const char* failureTitle;
        bool nameError;
    };
    qrt95::BeamMarkRecord refused = mark(QStringLiteral("G2"));
    refused.UpLhon = QStringLiteral("200");   // more bars than the entry takes (a count below 0 counts as 0)
    const std::vector<Case> cases = {
        {"mark with a blank", mark(QStringLiteral("G2 ")), "梁名称エラー", true},
        {"count the entry refuses", refused, "梁計算", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        settings("1");
        const BeamCalcInput in =
            floor({spanBeam("G1"), beam(QStringLiteral("G2"), 300, 5700, 3000)}, {mark("G1"), c.second});
        const BeamFloorResult r = BeamFloor_Calc(in, qrt95::jobSettings());
        // ASSERT leaves the test here when there is no failure, because the lines below read
        // through r.failure.
        ASSERT_TRUE(r.failure);
        EXPECT_EQ(r.failure->title, QString::fromUtf8(c.failureTitle));
        EXPECT_EQ(r.failure->mark, QStringLiteral("G2"));
        EXPECT_EQ(r.failure->file, QStringLiteral("BEMlist02.d8e"));
        EXPECT_TRUE(r.failure->text.contains(QStringLiteral("G2")));
        EXPECT_EQ(r.failure->nameError, c.nameError);
    }
}

// Marks of the same values but one: each is refused for its own values, the diameter by the
// count of its own position.
TEST(BeamSetup, ARefusedValueIsFoundForEachMarkOfIt)
{
    // UpMkei and UpMhon are written after barCounts, so the values of the case stand whatever
    // barCounts put there.
    const auto marked = [](const char* name, const char* dia, const char* count, const char* spacing) {
        qrt95::BeamMarkRecord m = mark(QString::fromUtf8(name));
        barCounts(m, QStringLiteral("22"), {"4", "2", "4", "3", "3", "3"});
        m.UpMkei = QString::fromUtf8(dia);
        m.UpMhon = QString::fromUtf8(count);
        m.LstrpKei = m.MstrpKei = m.RstrpKei = QStringLiteral("10");
        m.LstrpKan = m.MstrpKan = m.RstrpKan = QString::fromUtf8(spacing);
        return m;
    };
    // G1 holds the accepted pair "22D19" with "2+1". In the second case G2 has the same diameter
    // with the count "3", and it is the diameter that is refused. So a diameter accepted for one
    // mark tells nothing about another mark unless the count is the same too.
    const struct {
        const char* title;
        qrt95::BeamMarkRecord second;
        const char* refused;   // "" none
    } cases[] = {
        {"the same values", marked("G2", "22D19", "2+1", "200"), ""},
        {"a single count to a mixed diameter", marked("G2", "22D19", "3", "200"), "主筋径 22D19"},
        {"a spacing too wide", marked("G2", "22D19", "2+1", "400"), "ｽﾀﾗｯﾌﾟ間隔 400"},
        // a main-bar diameter is joined by "D" as stored: "22+19" is no bar, counted as 0
        {"a diameter joined by a plus", marked("G2", "22+19", "3", "200"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        settings("1");
        const BeamCalcInput in = floor({spanBeam("G1"), beam(QStringLiteral("G2"), 300, 5700, 3000)},
                                       {marked("G1", "22D19", "2+1", "200"), c.second});
        const BeamFloorResult r = BeamFloor_Calc(in, qrt95::jobSettings());
        // An empty text is one whose first character is the terminator. It stands for a case that
        // must calculate.
        if (*c.refused == 0) {
            // The message after << is built when the expectation fails, that is when r.failure
            // holds something, so a passing case does not read through an empty failure.
            EXPECT_FALSE(r.failure) << r.failure->text.toStdString();
            continue;
        }
        ASSERT_TRUE(r.failure);
        EXPECT_EQ(r.failure->mark, QStringLiteral("G2"));
        // The failure text ends with the refused item and its value, so comparing the end checks
        // both without tying the test to the wording before them.
        EXPECT_TRUE(r.failure->text.endsWith(QString::fromUtf8(c.refused))) << r.failure->text.toStdString();
    }
}

// Floors of one run: each floor's marks are refused for their own values.
TEST(BeamSetup, ARefusedValueIsFoundForEachFloorOfARun)
{
    // A floor's mark differs in the spacing or in one of the six counts. The count defaults to the
    // accepted "3", so a floor that tests the spacing can leave it out.
    const auto marked = [](const char* spacing, const char* count = "3") {
        qrt95::BeamMarkRecord m = mark(QStringLiteral("G1"));
        barCounts(m, QStringLiteral("22"), {"4", "2", "4", count, "3", "3"});
        m.LstrpKei = m.MstrpKei = m.RstrpKei = QStringLiteral("10");
        m.LstrpKan = m.MstrpKan = m.RstrpKan = QString::fromUtf8(spacing);
        return m;
    };
    // Accepted and refused floors alternate. A refusal kept from floor 3 would show on floor 4,
    // and an acceptance kept from floor 4 would hide the count 130 of floor 5.
    const struct {
        int16_t floor;
        qrt95::BeamMarkRecord mark;
        const char* refused;   // "" none
    } floors[] = {
        {2, marked("200"), ""},
        {3, marked("400"), "ｽﾀﾗｯﾌﾟ間隔 400"},
        {4, marked("200"), ""},
        {5, marked("200", "130"), "主筋本数 130"},
        {6, marked("200"), ""},
    };
    qrt95::JobSettings& s = settings("1");
    s.KaiSu = 6;
    for (int i = 1; i <= 7; ++i)
        s.KaiName(i) = QString::number(i);
    // One object goes through the whole loop and carries what the run keeps from floor to floor.
    // Making it inside the loop would take away what this test is about.
    BeamRunKept run;
    for (const auto& f : floors) {
        SCOPED_TRACE(f.floor);
        const BeamCalcInput in = floor({spanBeam("G1")}, {f.mark}, f.floor);
        const BeamFloorResult r = BeamFloor_Calc(in, s, qrt95::noCalcMarks(), &run);
        if (*f.refused == 0) {
            EXPECT_FALSE(r.failure) << r.failure->text.toStdString();
            continue;
        }
        ASSERT_TRUE(r.failure);
        EXPECT_TRUE(r.failure->text.endsWith(QString::fromUtf8(f.refused))) << r.failure->text.toStdString();
    }
}

// Floor n above the first reads the entry with index n - 1, and a 0 there falls back to lower
// entries, down to index 1. Floor 1 reads the Syoki_ value first. The L3 of 25 is not set in this
// test, it comes with the settings.
TEST(BeamSetup, AnchorageLengthsByFloor)
{
    qrt95::JobSettings& s = settings();
    s.Syoki_L2 = QStringLiteral("30");
    s.KaiL2(1) = QStringLiteral("33");
    s.KaiL2(2) = QStringLiteral("0");
    s.KaiL2(3) = QStringLiteral("45");
    EXPECT_EQ(BeamAnchor_Lengths(s, 1).L2.text(), QStringLiteral("30"));
    EXPECT_EQ(BeamAnchor_Lengths(s, 2).L2.text(), QStringLiteral("33"));   // floor 1's
    EXPECT_EQ(BeamAnchor_Lengths(s, 3).L2.text(), QStringLiteral("33"));   // floor 2's is 0: floor 1's
    EXPECT_EQ(BeamAnchor_Lengths(s, 4).L2.text(), QStringLiteral("45"));
    EXPECT_EQ(BeamAnchor_Lengths(s, 4).L3.text(), QStringLiteral("25"));

    // a length in a form no entry writes counts as 0: it falls back as 0 does and reaches the
    // formulas as that 0
    s.KaiL2(2) = QStringLiteral("1e3");
    // Read as a hexadecimal number, &H2D would be 45, the value this entry had before. The
    // expected 33 for floor 4 shows that it counts as 0 and that index 2, now also 0, is passed
    // over down to index 1.
    s.KaiL2(3) = QStringLiteral("&H2D");
    s.Syoki_L3 = QStringLiteral("12345678");
    EXPECT_EQ(BeamAnchor_Lengths(s, 3).L2.text(), QStringLiteral("33"));
    EXPECT_EQ(BeamAnchor_Lengths(s, 4).L2.text(), QStringLiteral("33"));
    // Eight digits are also a form that counts as 0. Floor 4 has no other L3 to take, so the 0
    // itself is returned and not the text "12345678".
    EXPECT_EQ(BeamAnchor_Lengths(s, 4).L3.text(), QStringLiteral("0"));
    s.KaiL2(1) = QStringLiteral("1e3");
    // The way down ends at index 1. With entries 2 and 1 both counting as 0, floor 3 gets 0 and
    // not the 30 still held by Syoki_L2.
    EXPECT_EQ(BeamAnchor_Lengths(s, 3).L2.text(), QStringLiteral("0"));
    s.Syoki_L1 = QStringLiteral("1E+2");
    s.KaiL1(1) = QStringLiteral("40");
    // For floor 1 the order is the other way round. Syoki_L1 comes first, and since "1E+2" counts
    // as 0 the entry at index 1 is taken.
    EXPECT_EQ(BeamAnchor_Lengths(s, 1).L1.text(), QStringLiteral("40"));
    // one in a form the sheet would read otherwise is written as the number it counts as
    for (const char* form : {"45*5000", "45,500", "45-13", "４５", "45d", " 45\t"}) {
        // Floor 1 reads the Syoki_ values and floor 3 the entries at index 2, so one chained
        // assignment gives both floors the form under test. L3 is set in Syoki_L3 alone and is
        // expected to be 45 on both floors.
        s.Syoki_L1 = s.Syoki_L2 = s.Syoki_L3 = s.KaiL1(2) = s.KaiL2(2) = QString::fromUtf8(form);
        for (int16_t floor : {1, 3})
            for (const qrt95::SheetDimension& l : {BeamAnchor_Lengths(s, floor).L1, BeamAnchor_Lengths(s, floor).L2, BeamAnchor_Lengths(s, floor).L3})
                EXPECT_EQ(l.text(), QStringLiteral("45")) << form << " floor " << floor;
    }
}

// The one form has a blank in the place of the sign, no zero before the decimal point and no zeros
// after the last digit, as Str in Visual Basic writes a positive number. A blank count becomes an
// empty text.
TEST(BeamJoints, OneFormForEveryJointCount)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"0.5", " .5"}, {"1.0", " 1"}, {" 1", " 1"}, {"2.0", " 2"}, {"", ""}, {" ", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(BeamJoint_Text(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    // Without a third argument the count steps up with the span: 4.80 gives .5, 10.0 gives 1 and
    // 12.0 gives 2. The step from 1 to 2 therefore lies above 10.0 and not above 12.0.
    EXPECT_EQ(BeamJoints_BySpan(4.80f, QStringLiteral("22"), QString()), QStringLiteral(" .5"));
    EXPECT_EQ(BeamJoints_BySpan(10.0f, QStringLiteral("22"), QString()), QStringLiteral(" 1"));
    EXPECT_EQ(BeamJoints_BySpan(12.0f, QStringLiteral("22"), QString()), QStringLiteral(" 2"));
    EXPECT_EQ(BeamJoints_BySpan(16.0f, QStringLiteral("22"), QStringLiteral("16.00")), QStringLiteral(" 2"));
}

TEST(BeamSurroundings, TheBeamFirstThenItsNeighboursAndColumnsRefilledBeamByBeam)
{
    // G1 and G2 lie in one line with a gap of 6300 - 5700 = 600 between them, while G3 is 20000
    // away from both. G2's width of 400 lets a width taken from the wrong beam show up.
    BeamCalcInput in = floor({spanBeam("G1"), beam("G2", 6300, 11700, 0, 400), beam("G3", 300, 5700, 20000)}, {});
    in.beams[2].Sin.R = 3000;   // an arc
    BeamFloorWork f;
    f.plan = qrt95::BeamPlan_FromRecords(in.beams);
    f.prepare(in);
    const qrt95::ColumnPlan& c = in.columnPlan;
    ASSERT_EQ(c.Count, 2);
    // The same object is filled for G2, then G3, then G1. The result shrinks and grows again, so
    // entries left from the beam before would be seen in the counts or the names.
    BeamSurroundings s;
    // origNo is the beam's number on the floor and starts at 1, while the vector starts at 0. With
    // 700 passed as the last argument, G2 finds G1 across the gap of 600.
    const auto fill = [&](int origNo) {
        const qrt95::LineArc& l = in.beams[size_t(origNo - 1)].Sin;
        BeamSurroundings_Fill(s, f, c, origNo, {l.x1, l.y1}, {l.x2, l.y2}, 700);
    };
    // The number after the G of a name is the beam's place on the floor, so the name leads back to
    // the record that the copied lines and width must equal. This holds as long as the beams here
    // are named G1, G2, G3 in list order. The lambda returns a value, so it uses EXPECT; ASSERT
    // needs a function returning void.
    const auto beamsOf = [&] {
        QStringList names;
        for (int k = 1; k <= s.beams.Count; ++k) {
            names << s.beams.Name(k);
            const int orig = int(names.back().mid(1).toInt());
            EXPECT_EQ(s.beams.Centre.at(k), in.beams[size_t(orig - 1)].Sin) << k;
            EXPECT_EQ(s.beams.Side1.at(k), in.beams[size_t(orig - 1)].A) << k;
            EXPECT_EQ(s.beams.Side2.at(k), in.beams[size_t(orig - 1)].B) << k;
            EXPECT_EQ(s.beams.Width(k), in.beams[size_t(orig - 1)].BemHaba) << k;
        }
        return names;
    };
    fill(2);
    EXPECT_EQ(beamsOf(), QStringList({"G2", "G1"}));
    ASSERT_EQ(s.columns.Count, 1);   // the column at x = 6000 only
    EXPECT_EQ(s.columns.Outlines.Name(1), QStringLiteral("C1"));
    EXPECT_EQ(s.columns.edges(1), 4);
    // The columns found are numbered afresh from 1. The column kept as number 1 is number 2 in the
    // floor's plan, and its edges keep their order.
    for (int e = 1; e <= 4; ++e) {
        EXPECT_EQ(s.columns.Outlines.X1(1, e), c.Outlines.X1(2, e));
        EXPECT_EQ(s.columns.Outlines.Y2(1, e), c.Outlines.Y2(2, e));
    }
    fill(3);
    EXPECT_EQ(beamsOf(), QStringList({"G3"}));
    EXPECT_EQ(s.columns.Count, 0);
    fill(1);
    EXPECT_EQ(beamsOf(), QStringList({"G1", "G2"}));
    EXPECT_EQ(s.columns.Count, 2);
    EXPECT_EQ(s.columns.Outlines.X2(1, 1), c.Outlines.X2(1, 1));
}

// A null name stays null and an empty one stays empty but not null. QString compares the two as
// equal, so isNull is asked for directly.
TEST(BeamSurroundings, ANameViewReadsTheNameInPlace)
{
    EXPECT_TRUE(qrt95::PlanName_View(QString()).isNull());
    const QString empty = QStringLiteral("");
    EXPECT_FALSE(qrt95::PlanName_View(empty).isNull());
    EXPECT_TRUE(qrt95::PlanName_View(empty).isEmpty());
    // toLower builds the characters at run time, so the test does not look at the constant data of
    // a literal.
    const QString name = QStringLiteral("G12").toLower();
    QString view = qrt95::PlanName_View(name);
    EXPECT_EQ(view, QStringLiteral("g12"));
    // Equal pointers prove that no characters were copied. Comparing the texts alone would also
    // pass with a copy.
    EXPECT_EQ(view.constData(), name.constData());
    EXPECT_EQ(view.left(1), QStringLiteral("g"));
    view += QLatin1Char('x');   // a change is made on a copy of its own
    EXPECT_EQ(name, QStringLiteral("g12"));
    EXPECT_EQ(view, QStringLiteral("g12x"));
}

// Concrete, formwork and bars stand side by side in the output rows, each filled from the top. One
// concrete row, one formwork row and three bar rows therefore give three output rows, not five.
TEST(BeamRowBuffer, RowsTakenForGroupingAreTheRowsCopied)
{
    BeamRowBuffer rows;
    for (int used = 0; used < 2; ++used) {   // the buffer kept from beam to beam
        rows.clear();
        rows.addConcrete(QStringLiteral("梁・(G1)")) = "0.40*0.60*5.40";
        rows.formwork.last() = "(0.40+0.60*2)*5.40";
        for (int r = 1; r <= 3; ++r) {
            ASSERT_TRUE(qrt95::BarRow_Append(rows.bars, QStringLiteral("上端筋%1").arg(r), 8, QStringLiteral("22")));
            rows.bars.Count(r) = qrt95::SheetCount::Counted(r);
            rows.bars.Formula(r) = "5.40+40d";
        }
        rows.bars.Joint(2) = QStringLiteral(" 1");
        // The copy is made before the rows are taken, so the comparison does not depend on what
        // takeForGrouping leaves in the buffer.
        const QVector<qrt95::CalcRow> copied = rows.forGrouping();
        // rows of an earlier beam, fewer or more, are written over
        QVector<qrt95::CalcRow> taken(used == 0 ? 5 : 1);
        // In the first pass the stale text is in the last of five rows, which has to go when the
        // size becomes 3. In the second pass it is in the one row there is, which becomes row 0
        // and has to be overwritten.
        taken.last().col(2) = QStringLiteral("x");
        rows.takeForGrouping(taken);
        ASSERT_EQ(taken.size(), 3);
        // The second row has a bar but no concrete, so its concrete columns are blank.
        EXPECT_EQ(taken[1].col(2), QString());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(taken[i].cols, copied[i].cols) << i;
        EXPECT_EQ(taken[0].col(3), QStringLiteral("(0.40+0.60*2)*5.40"));
        // Bar rows count from 1 and taken rows from 0, so the joint written to bar row 2 comes out
        // in taken[1].
        EXPECT_EQ(taken[1].col(7), QStringLiteral(" 1"));
        EXPECT_TRUE(taken[1].col(1).isNull());
    }
    rows.clear();
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_TRUE(rows.forGrouping().isEmpty());
}

TEST(BeamRowBuffer, PendingKeptRowsComeAfterTheRowsWritten)
{
    // two kept sets of one and two rows
    qrt95::BarRows table(qrt95::kBeamBarRows + 1);
    // The mark is set after the clear and before the first append, so the set holds exactly the
    // rows of this call. The set is returned by value, and the table is cleared again by the next
    // call: were its rows not its own, "a" would be lost once "b" and "c" are written.
    const auto keep = [&table](std::initializer_list<const char*> names) {
        table.clear();
        const qrt95::KeptBarRows::Mark mark = qrt95::KeptBarRows::start(table);
        for (const char* n : names) {
            EXPECT_TRUE(qrt95::BarRow_Append(table, QString::fromUtf8(n), 8, QStringLiteral("13")));
            table.Formula(table.Rows) = "1.00";
        }
        return *qrt95::KeptBarRows::since(table, mark);
    };
    const qrt95::KeptBarRows one = keep({"a"}), two = keep({"b", "c"});
    EXPECT_NE(one.serial(), two.serial());
    BeamRowBuffer rows;
    rows.clear();
    rows.addConcrete(QStringLiteral("梁・(G1)"));
    ASSERT_TRUE(qrt95::BarRow_Append(rows.bars, QStringLiteral("w"), 8, QStringLiteral("10")));
    // The sets are pended in the opposite order to their making. The expected w, b, c, a shows
    // that the order of the pend calls counts and not the age of a set.
    rows.pend(two);
    rows.pend(one);
    // bars.Rows counts the written row alone, while barRows adds the pending ones: 1 + 2 + 1 = 4.
    // Code that needs the full number of rows has to ask barRows or rowCount.
    EXPECT_EQ(rows.bars.Rows, 1);
    EXPECT_EQ(rows.barRows(), 4);
    EXPECT_EQ(rows.rowCount(), 4);
    QVector<qrt95::CalcRow> taken;
    rows.takeForGrouping(taken);
    ASSERT_EQ(taken.size(), 4);
    QStringList names;
    // Names are trimmed, so blanks put round a name by the row layout do not matter here.
    for (const qrt95::CalcRow& r : taken)
        names << r.col(4).trimmed();
    EXPECT_EQ(names, QStringList({"w", "b", "c", "a"}));
    EXPECT_EQ(taken[3].col(6), QStringLiteral("1.00"));
    // cleared, nothing stays pending
    rows.clear();
    rows.pend(one);
    rows.clear();
    EXPECT_EQ(rows.rowCount(), 0);
}

TEST(BeamJoints, EveryRowsCountIsPutInTheOneForm)
{
    // runs of one count, a count again after others, blanks between them, many counts
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"1.0", " 1"}, {"1.0", " 1"}, {" 1", " 1"},   {"", ""},         {"0.5", " .5"}, {"0.5", " .5"},
        {" ", ""},     {"1.0", " 1"}, {"", ""},       {"2", " 2"},      {" 1", " 1"},   {"3", " 3"},
        {"1.5", " 1.5"}, {"3", " 3"}, {"2.0", " 2"}, {"1.5", " 1.5"}, {"0.5", " .5"}};
    // Seventeen rows are filled out of 24, which leaves room for the one written past the last
    // row.
    qrt95::BarRows bars(24);
    for (const auto& [in, out] : rows)
        bars.Joint(++bars.Rows) = QString::fromUtf8(in);
    bars.Joint(bars.Rows + 1) = QStringLiteral("1.0");   // beyond the last row
    BeamRows_NormaliseJoints(bars);
    for (int r = 1; r <= bars.Rows; ++r)
        EXPECT_EQ(bars.Joint(r), QString::fromUtf8(rows[size_t(r - 1)].second)) << r;
    // The comparison above takes an empty text and a null one as equal. This line adds that the
    // blank count put in as an empty, non-null text comes out null.
    EXPECT_TRUE(bars.Joint(4).isNull());
    // The work stops at bars.Rows. What stands beyond it keeps its old form.
    EXPECT_EQ(bars.Joint(bars.Rows + 1), QStringLiteral("1.0"));
}

namespace {

// The haunch is given at the start alone, as width, length and depth in millimetres. The six
// counts are start, middle and end of the top bars, then the same of the bottom bars.
qrt95::BeamMarkRecord haunched(const char* ws, const char* ls, const char* ds, std::array<const char*, 6> counts)
{
    qrt95::BeamMarkRecord m = mark(QStringLiteral("G1"));
    m.Lwide = QString::fromUtf8(ws);
    m.Lhanti = QString::fromUtf8(ls);
    m.Lheigt = QString::fromUtf8(ds);
    barCounts(m, QStringLiteral("22"), counts);
    return m;
}

// The beam runs from x = 0 to 6000, which is the 6.00 in the formulas. The settings are made first
// because the calculation is handed jobSettings(). The rows come from the first type, and with one
// beam on the floor that is G1's.
QStringList haunchBars(const qrt95::BeamMarkRecord& m)
{
    settings("1");
    BeamCalcInput in = floor({beam(QStringLiteral("G1"), 0, 6000, 3000)}, {m});
    const BeamFloorResult r = BeamFloor_Calc(in, qrt95::jobSettings());
    EXPECT_FALSE(r.failure);
    return barRows(firstType(r));
}

} // namespace

TEST(BeamHaunchBars, SteepHaunchesAreFollowed)
{
    // start width 500 over a 300 beam, 0.50 m haunch: (0.50 - 0.30) / 2 * 6 = 0.60 > 0.50
    const QStringList width = haunchBars(haunched("500", "500", "600", {"4", "4", "4", "0", "0", "0"}));
    ASSERT_GE(width.size(), 2);
    // Two of the four top bars follow the haunch and get the longer formula with its two laps of
    // 40d. The other two are the separate row checked next.
    EXPECT_EQ(width[0], QStringLiteral("梁・(G1)L=6.00上主筋|22|2|35d+6.00+40d*2+35d|"));
    EXPECT_EQ(width[1].section('|', 0, 2), QStringLiteral("上主筋|22|2"));

    // a 0.90 start depth over 0.60 with a 1.00 m haunch: 1.80 > 1.00, all bottom bars follow,
    // the bottom cut-off bars take their haunch forms
    const QStringList depth = haunchBars(haunched("300", "1000", "900", {"2", "2", "2", "4", "3", "3"}));
    // The bottom counts are 4 at the start and 3 in the middle. The three that run through follow
    // the haunch, and 4 - 3 = 1 is left as the cut-off bar of the next line.
    EXPECT_TRUE(depth.contains(QStringLiteral("下主筋|22|3|35d+6.00+40d*2+35d|")));
    EXPECT_TRUE(depth.contains(QStringLiteral("始端下ﾄｯﾌﾟ筋(ﾊﾝﾁ)|22|1|35d+1.50+40d*2+15d|")));

    // a gentle haunch: the plain main-bar row
    const QStringList gentle = haunchBars(haunched("320", "1000", "600", {"4", "4", "4", "0", "0", "0"}));
    // Here (0.32 - 0.30) / 2 * 6 = 0.06 is well under the 1.00 m haunch and the depth does not
    // change, so the four bars stay together in one row.
    ASSERT_FALSE(gentle.isEmpty());
    EXPECT_EQ(gentle[0].section('|', 0, 2), QStringLiteral("梁・(G1)L=6.00上主筋|22|4"));
}

TEST(BeamSupportGeometry, ColumnsThatStopAtTheBeam)
{
    // a straight beam from the near face (x = 300) of a 600 column at x = 0: r = 0.60; from the
    // column's centre: 0.30
    const std::vector<qrt95::FloorColumn> columns = {column(QStringLiteral("C1"), 0, 0)};
    const LineArc fromFace{300, 0, 0, 5700, 0};
    const LineArc fromCentre{0, 0, 0, 5700, 0};
    // The lines are in millimetres and the lengths returned in metres. The column reaches 300 to
    // either side of its centre, so the far face is 0.60 from the near face and 0.30 from the
    // centre.
    const QString code = QStringLiteral("C1On*1");
    EXPECT_FLOAT_EQ(BeamEnd_TopColumn_Len(fromFace, code, {}, QStringLiteral("A"), {}, columns, {}).start, 0.60f);
    EXPECT_FLOAT_EQ(BeamEnd_TopColumn_Len(fromCentre, code, {}, QStringLiteral("A"), {}, columns, {}).start, 0.30f);
    // The column and the beam are as before. With "J" in place of "A" as the end text there is no
    // length to add.
    EXPECT_FLOAT_EQ(BeamEnd_TopColumn_Len(fromFace, code, {}, QStringLiteral("J"), {}, columns, {}).start, 0.0f);

    qrt95::ColumnRec above = columns[0].rec;
    // The column above stands off by 200 and 100, about 224 in a straight line, and then by 250.
    // The first counts as the column going on, which gives 0. The second is too far off, so the
    // column still stops at the beam and 0.60 is kept.
    for (const auto& [dx, dy, r] : {std::tuple{200.0f, 100.0f, 0.0f}, std::tuple{250.0f, 0.0f, 0.60f}}) {
        above.X = dx;
        above.Y = dy;
        EXPECT_FLOAT_EQ(BeamEnd_TopColumn_Len(fromFace, code, {}, QStringLiteral("A"), {}, columns, {above}).start, r)
            << dx;
    }
}

TEST(BeamSupportGeometry, WallsOfTheStoreyBelow)
{
    qrt95::WallRec wall;
    wall.WallZokusei = QStringLiteral("W15");
    // The values of a LineArc are x1, y1, the radius, x2, y2, with radius 0 for a straight line.
    // The two faces are 150 apart, with the beam's line halfway between them.
    wall.L1 = {6000, -75, 0, 9000, -75};
    wall.L2 = {6000, 75, 0, 9000, 75};
    const LineArc beamLine{300, 0, 0, 5970, 0};   // ends 30 mm short of the wall
    EXPECT_TRUE(WallBelow_AtEnd_Chk(beamLine, {wall}));
    EXPECT_FALSE(WallBelow_AtStart_Chk(beamLine, {wall}));
    // The wall has not moved. The H900 in its attribute is enough for it not to count.
    wall.WallZokusei = QStringLiteral("W15H900");
    EXPECT_FALSE(WallBelow_AtEnd_Chk(beamLine, {wall}));
    EXPECT_FALSE(WallBelow_AtEnd_Chk(beamLine, {}));
}

// The expected value is taken from QString::contains, so the function has to agree with the plain
// search: same case, half-width letters, any position. "AANC" is there because a search that has
// matched its first A must be able to begin again at the second.
TEST(BeamSetup, AnAncIsFoundAnywhereInASupportText)
{
    for (const char* t : {"", "A", "AN", "ANC", "ANCANC", "xANC", "ANCx", "AANC", "ANAC", "ANNC", "anc", "AnC",
                          "C1On*3ANC", "W2On*2", "ＡＮＣ"}) {
        const QString text = QString::fromUtf8(t);
        EXPECT_EQ(BeamSupport_HasAnc(text), text.contains(QStringLiteral("ANC"))) << t;
    }
    EXPECT_FALSE(BeamSupport_HasAnc(QString()));
}

// The old code C1Eg*9 is thrown away and the support found anew from the plan, but the ANC behind
// it is carried over. G2 has no column near, so its start keeps the bare ANC and its end stays
// empty.
TEST(BeamSetup, SupportsAreFoundAgainAndKeepTheirMechanicalAnchorage)
{
    std::vector<qrt95::BeamRec> beams = {spanBeam("G1"), beam(QStringLiteral("G2"), 300, 5700, 3000)};
    beams[0].BemTanS = QStringLiteral("C1Eg*9ANC");
    beams[1].BemTanS = QStringLiteral("ANC");
    BeamSupports_Recompute(beams, {column(QStringLiteral("C1"), 0, 0), column(QStringLiteral("C1"), 6000, 0)});
    EXPECT_EQ(beams[0].BemTanS, QStringLiteral("C1On*1ANC"));
    EXPECT_EQ(beams[0].BemTanE, QStringLiteral("C1On*2"));
    EXPECT_EQ(beams[1].BemTanS, QStringLiteral("ANC"));   // a free end
    EXPECT_EQ(beams[1].BemTanE, QString());
}

// The number after the star is the place in the floor's whole column list, not a count among
// columns of one name. The column at x = 20000 touches no beam but still uses up number 2, so G1
// stands on 3 and 4.
TEST(BeamSetup, SupportsNameTheColumnsAndBeamsByTheirNumbersOnTheFloor)
{
    // B1 ends at y = 150, on the side face of G1 and not on its centre line. G1 is the second beam
    // of the list, which gives the 2 after the star.
    qrt95::BeamRec across;   // from y = 3000 down onto the side of G1
    across.BemName = QStringLiteral("B1");
    across.BemHaba = 300;
    across.Sin = {3000, 3000, 0, 3000, 150};
    across.A = {2850, 3000, 0, 2850, 150};
    across.B = {3150, 3000, 0, 3150, 150};
    std::vector<qrt95::BeamRec> beams = {beam(QStringLiteral("G0"), 300, 5700, 9000), spanBeam("G1"), across};
    BeamSupports_Recompute(beams, {column(QStringLiteral("C1"), 0, 9000), column(QStringLiteral("C1"), 20000, 0),
                                   column(QStringLiteral("C1"), 0, 0), column(QStringLiteral("C1"), 6000, 0)});
    const struct {
        const char *start, *end;
    } expected[] = {{"C1On*1", ""}, {"C1On*3", "C1On*4"}, {"", "W2On*2"}};
    for (size_t i = 0; i < beams.size(); ++i) {
        EXPECT_EQ(beams[i].BemTanS, QString::fromLatin1(expected[i].start)) << i;
        EXPECT_EQ(beams[i].BemTanE, QString::fromLatin1(expected[i].end)) << i;
    }
}

TEST(BeamSetup, APlanKeyTellsApartWhatTheSearchesRead)
{
    const std::vector<qrt95::BeamRec> beams = {spanBeam("G1"), beam(QStringLiteral("G2"), 300, 5700, 3000)};
    const std::vector<qrt95::FloorColumn> columns = {column(QStringLiteral("C1"), 0, 0),
                                                     column(QStringLiteral("C1"), 6000, 0)};
    // of() builds a key from a plan, and isOf() asks whether a plan is the one a key was built
    // from. The two have to agree, so the checks below go through both.
    const BeamPlanKey key = BeamPlanKey::of(beams, columns);
    EXPECT_EQ(BeamPlanKey::of(beams, columns), key);
    EXPECT_TRUE(key.isOf(beams, columns));
    // A default key stands for no plan yet. It must not match a real one, or the first floor would
    // be given supports that were not searched for.
    EXPECT_FALSE(BeamPlanKey() == key);
    EXPECT_FALSE(BeamPlanKey().isOf(beams, columns));
    // what a search reads of the beams and columns: each change tells the plans apart
    const struct {
        // Several changes are as small as they can be: one nextafter step of a coordinate, and 0
        // against -0, which == takes as equal. Values are therefore told apart exactly, not within
        // a tolerance.
        const char* change;
        std::function<void(std::vector<qrt95::BeamRec>&, std::vector<qrt95::FloorColumn>&)> apply;
    } changes[] = {
        {"beam name", [](auto& b, auto&) { b[1].BemName = QStringLiteral("CG2"); }},
        {"beam width", [](auto& b, auto&) { b[1].BemHaba = 350; }},
        {"centre line", [](auto& b, auto&) { b[0].Sin.x2 = std::nextafter(b[0].Sin.x2, 1e9f); }},
        {"a face", [](auto& b, auto&) { b[0].B.y1 = -b[0].B.y1; }},
        {"arc radius", [](auto& b, auto&) { b[1].Sin.R = 10000; }},
        {"0 and -0", [](auto& b, auto&) { b[1].A.R = -0.0f; }},
        {"beam left out", [](auto& b, auto&) { b.pop_back(); }},
        {"column name", [](auto&, auto& c) { c[0].rec.Name = QStringLiteral("W1"); }},
        {"column kind", [](auto&, auto& c) { c[1].rec.EnFlag = 1; }},
        {"column edge", [](auto&, auto& c) { c[1].rec.Edges[2].y2 += 1; }},
        {"column edge count", [](auto&, auto& c) { c[1].rec.Edges.pop_back(); }},
        {"edges moved to the next column", [](auto&, auto& c) {
             // Read one after the other, the edges of both columns are the same list in the same
             // order as before. What differs is how many belong to which column, so the key has to
             // hold the edge count of each column.
             c[1].rec.Edges.insert(c[1].rec.Edges.begin(), c[0].rec.Edges.back());
             c[0].rec.Edges.pop_back();
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        // Each change is made on fresh copies, so it is judged by itself and not together with the
        // changes before it.
        std::vector<qrt95::BeamRec> b = beams;
        std::vector<qrt95::FloorColumn> k = columns;
        c.apply(b, k);
        EXPECT_FALSE(BeamPlanKey::of(b, k) == key);
        EXPECT_FALSE(key.isOf(b, k));
        EXPECT_TRUE(BeamPlanKey::of(b, k).isOf(b, k));
    }
    // what the searches do not read leaves the plans equal
    std::vector<qrt95::BeamRec> b = beams;
    std::vector<qrt95::FloorColumn> k = columns;
    // BemTanS is written by the support search, apart from its ANC, and does not steer it. The
    // column's Code and X do not count either, while its edges do.
    b[0].BemTanS = QStringLiteral("ANC");
    k[0].Code = QStringLiteral("DN");
    k[0].rec.X = 1;
    EXPECT_EQ(BeamPlanKey::of(b, k), key);
    EXPECT_TRUE(key.isOf(b, k));
    // a NaN equals itself, and another tolerance is another plan
    b[1].Sin.R = std::nanf("");
    const BeamPlanKey withNaN = BeamPlanKey::of(b, k);
    EXPECT_EQ(BeamPlanKey::of(b, k), withNaN);
    EXPECT_TRUE(withNaN.isOf(b, k));
    // The tolerance stays in force until scope ends with the test, so this check comes last. The
    // beams and columns are the first ones, untouched, which leaves the tolerance as the sole
    // difference from key.
    const qrt95::PlanToleranceScope scope(qrt95::PlanTolerance::calculation(100));
    EXPECT_FALSE(BeamPlanKey::of(beams, columns) == key);
    EXPECT_FALSE(key.isOf(beams, columns));
}

TEST(BeamSetup, SupportsKeptForAnEqualPlanAreThoseFoundAgain)
{
    // floors one after the other with one kept: each floor's supports are those it has alone
    // (the "ANC" its own), also where the plan changes and changes back
    const std::vector<qrt95::FloorColumn> two = {column(QStringLiteral("C1"), 0, 0),
                                                 column(QStringLiteral("C1"), 6000, 0)};
    std::vector<qrt95::FloorColumn> moved = two;
    // The column is moved on by 300, so its near face is at 6000 and G1's end at 5700 no longer
    // reaches it.
    moved[1] = column(QStringLiteral("C1"), 6300, 0);
    std::vector<qrt95::BeamRec> anc = {spanBeam("G1")};
    anc[0].BemTanE = QStringLiteral("ANC");
    const struct {
        std::vector<qrt95::BeamRec> beams;
        std::vector<qrt95::FloorColumn> columns;
    } floors[] = {{{spanBeam("G1")}, two}, {anc, two}, {{spanBeam("G1")}, two}, {{spanBeam("G1")}, moved},
                  {{spanBeam("G1")}, two}};
    BeamInputKept kept;
    std::vector<QString> ends;
    for (const auto& f : floors) {
        // Two copies of the same beams are worked on, because the support texts are written into
        // the records themselves.
        std::vector<qrt95::BeamRec> alone = f.beams, taken = f.beams;
        BeamSupports_Recompute(alone, f.columns);
        BeamSupports_Recompute(taken, f.columns, &kept);
        EXPECT_EQ(taken, alone) << ends.size();
        ends.push_back(alone[0].BemTanE);
    }
    // These texts come from the searches made without kept data. They show that the floors really
    // differ, so the equality in the loop is not one between supports that stay the same
    // throughout.
    EXPECT_EQ(ends, std::vector<QString>({"C1On*2", "C1On*2ANC", "C1On*2", "", "C1On*2"}));
}

// FG1 is first in the list but gets no shape. The one shape drawn is G1's centre line, taken
// unchanged from its record.
TEST(BeamSetup, TheBeamsToCalculateAreDrawnInBlue)
{
    struct Recorder : qrt95::CalcMarks {
        std::vector<std::pair<LineArc, int32_t>> shapes;
        void shape(int16_t, const LineArc& e, int32_t colour) override { shapes.push_back({e, colour}); }
    } marks;
    settings("0");
    const BeamCalcInput in = floor({spanBeam("FG1"), spanBeam("G1")}, {mark("G1")});
    FloorBeam_Build(in, marks);
    ASSERT_EQ(marks.shapes.size(), 1u);
    EXPECT_EQ(marks.shapes[0].first, in.beams[1].Sin);
    EXPECT_EQ(marks.shapes[0].second, want::kBlue);
}

TEST(BeamSetup, EndCodesAreWrittenInRedAndAVoidBeamOutsideItsSlabIsDrawnRed)
{
    struct Recorder : qrt95::CalcMarks {
        QStringList texts, outlines;
        void text(float x, float y, const QString& t, float size, int32_t colour) override
        {
            // Position, text, size and colour are put into one string so that the drawn order can
            // be compared as a list. The last field is the colour test as 1 or 0, so an ending of
            // ":3:1" is size 3 in red.
            texts << QStringLiteral("%1,%2:%3:%4:%5").arg(qRound(x)).arg(qRound(y)).arg(t).arg(size).arg(colour == want::kRed);
        }
        void named(const QString& name, const LineArc& centre, const LineArc&, const LineArc&, int32_t colour) override
        {
            // A question mark is added when both x values of the centre line are 0, so an outline
            // drawn with an unfilled line would not match the expected name.
            outlines << name + (centre.x1 != 0 || centre.x2 != 0 ? QString() : QStringLiteral("?")) +
                         (colour == want::kRed ? QStringLiteral(":red") : QString());
        }
    } marks;
    settings("0");
    // an arc beam's codes stand at its ends, not at its centre and angles
    qrt95::BeamRec arc = spanBeam("G2");
    // For an arc the five values are centre x and y, radius, start angle and end angle. The ends
    // of this one are (3000, 0) and (0, 3000), which is where its two codes are expected, rather
    // than at (0, 0) and (0, 90).
    arc.Sin = {0, 0, 3000, 0, 90};
    arc.A = {0, 0, 2850, 0, 90};
    arc.B = {0, 0, 3150, 0, 90};
    // a void-slab step beam outside every void slab, without a depth of its own
    BeamCalcInput in = floor({spanBeam("VG1"), arc}, {mark("VG1", QString()), mark("G2")});
    const FloorBeamSet set = FloorBeam_Build(in, marks);
    ASSERT_EQ(set.beams.size(), 2u);
    const FloorBeam& b = set.beams[0];
    const FloorBeam& a = set.beams[1];
    EXPECT_EQ(marks.texts, QStringList({QStringLiteral("%1,%2:%3:3:1").arg(b.BmCore.x1).arg(b.BmCore.y1).arg(b.BmBarEnd1),
                                        QStringLiteral("%1,%2:%3:3:1").arg(b.BmCore.x2).arg(b.BmCore.y2).arg(b.BmBarEnd2),
                                        QStringLiteral("3000,0:%1:3:1").arg(a.BmBarEnd1),
                                        QStringLiteral("0,3000:%1:3:1").arg(a.BmBarEnd2)}));
    // Building the beams writes the codes but outlines nothing. The red outline comes with the
    // calculation below, which also ends in a failure.
    EXPECT_TRUE(marks.outlines.isEmpty());
    ASSERT_TRUE(BeamFloor_Calc(in, qrt95::jobSettings(), marks).failure);
    EXPECT_EQ(marks.outlines, QStringList({QStringLiteral("VG1:red")}));
}

TEST(BeamSetup, AContinuationOutOfASlopedAreaAnchorsEvenWhereTheBeamRunsLevel)
{
    // G1 under a sloped slab or a level area, G2 in line beyond the next column outside both
    struct Case {
        const char* kind;
        // The order is height, gradient, spacing, then x1, y1, x2, y2 of a line. In the first case
        // the beam lies 1000 from that line, so its level is 200 + 0.05 * 1000 = 250, the same as
        // the "+250" of the level area. The ends still anchor, so it is the kind of area that
        // decides and not the level reached.
        std::array<float, 7> values;   // the area's values 1 to 7
        bool anchored;
    };
    const std::vector<Case> cases = {
        {"斜版", {200, 0.05f, 0, -1000, -1000, 7000, -1000}, true},   // along a contour: level 250
        {"斜版", {200, 0.05f, 0, -1000, -1000, -1000, 1000}, true},   // rising along the beam
        {"水平", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + std::to_string(c.values[5]));
        settings("1");
        BeamCalcInput in = floor({spanBeam("G1"), beam("G2", 6300, 11700, 0)}, {mark("G1"), mark("G2")});
        // The input came prepared for the columns it had. A column added afterwards takes part
        // once the supports are searched again and the input is prepared again, in that order.
        in.columns.push_back(column(QStringLiteral("C1"), 12000, 0));
        BeamSupports_Recompute(in.beams, in.columns);
        BeamCalcInput_Prepare(in);
        in.areas.ReDim(1, 4);
        in.areaCount = 1;
        in.areas.Text(1) = QString::fromUtf8(c.kind);
        in.areas.Kind(1) = QStringLiteral("+250");
        in.areas.EdgeCount(1) = 4;
        int e = 0;
        for (const LineArc& edge : box(-1000, -500, 6000, 1000)) {
            ++e;
            in.areas.X1(1, e) = edge.x1;
            in.areas.Y1(1, e) = edge.y1;
            in.areas.R(1, e) = 0;
            in.areas.X2(1, e) = edge.x2;
            in.areas.Y2(1, e) = edge.y2;
        }
        // The order of these pointers has to match the order of values in Case, since the loop
        // pairs them by index.
        vb::Array1<float>* values[] = {&in.areas.Height, &in.areas.Gradient, &in.areas.Spacing, &in.areas.Line1X1,
                                       &in.areas.Line1Y1, &in.areas.Line1X2, &in.areas.Line1Y2};
        for (size_t k = 0; k < c.values.size(); ++k)
            (*values[k])(1) = c.values[k];
        const FloorBeamSet set = FloorBeam_Build(in);
        ASSERT_FALSE(set.failure);
        ASSERT_EQ(set.beams.size(), 2u);
        if (c.anchored) {
            // The anchorage is checked on both sides of the column: the end of G1 and the start of
            // G2 change together.
            EXPECT_EQ(set.beams[0].BmBarEnd2, QStringLiteral("A"));
            EXPECT_EQ(set.beams[1].BmBarEnd1, QStringLiteral("A"));
        } else {
            // Where the bars run through, the code begins with a number above 0 in place of the
            // "A".
            EXPECT_GT(qrt95::LeadDecimal(set.beams[0].BmBarEnd2), 0);
            EXPECT_GT(qrt95::LeadDecimal(set.beams[1].BmBarEnd1), 0);
        }
    }
}

TEST(BeamSetup, FloorsOfOnePlanInARunGiveTheRowsEachGivesAlone)
{
    // two spans through a middle column, a wall column at the far end; floors of one plan
    // that differ in what the plan does not hold
    const std::vector<qrt95::FloorColumn> columns = {column(QStringLiteral("C1"), 0, 0),
                                                     column(QStringLiteral("C1"), 6000, 0),
                                                     column(QStringLiteral("W1"), 12000, 0)};
    // One count goes to four of the six positions, and the second and fifth stay at 2. The other
    // counts on floor 5 thus change the rows without touching the plan.
    const auto bars = [](const QString& name, const char* count = "3") {
        qrt95::BeamMarkRecord m = mark(name);
        barCounts(m, QStringLiteral("22"), {count, "2", count, count, "2", count});
        m.LstrpType = m.MstrpType = m.RstrpType = QStringLiteral("2");
        m.LstrpKei = m.MstrpKei = m.RstrpKei = QStringLiteral("10");
        m.LstrpKan = m.MstrpKan = m.RstrpKan = QStringLiteral("200");
        return m;
    };
    // The wall is 150 thick, from x = -175 to -25, and lies under the column at the start of G1.
    qrt95::WallRec wall;
    wall.WallAtu = 150;
    wall.Sin = {-100, -2000, 0, -100, 2000};
    wall.L1 = {-175, -2000, 0, -175, 2000};
    wall.L2 = {-25, -2000, 0, -25, 2000};
    struct Floor {
        const char* what;
        std::vector<qrt95::BeamMarkRecord> marks;
        const char* endAnc;   // BemTanE of G1 as the file holds it
        std::vector<qrt95::WallRec> wallsBelow;
        int16_t floor;
        bool otherPlan = false;   // the wall column 300 further on
    };
    // Only the width in the mark differs here. The drawn beams are the same as on the other
    // floors, so the plan is equal while the result for the neighbour may not be.
    qrt95::BeamMarkRecord wide = bars(QStringLiteral("G2"));
    wide.PlanWidth = QStringLiteral("350");
    const std::vector<Floor> floors = {
        {"plain", {bars("G1"), bars("G2")}, "", {}, 2},
        {"neighbour of another width", {bars("G1"), wide}, "", {}, 3},
        {"mechanical anchorage", {bars("G1"), bars("G2")}, "ANC", {}, 4},
        {"other counts, a wall below", {bars("G1", "4"), bars("G2", "5")}, "", {wall}, 5},
        {"another plan", {bars("G1"), bars("G2")}, "", {}, 6, true},
        {"back to the first plan", {bars("G1"), wide}, "ANC", {}, 3},
        {"a run again from a lower floor", {bars("G1"), bars("G2")}, "", {}, 2},
    };
    qrt95::JobSettings& s = settings("1", "2");
    s.KaiSu = 5;
    for (int i = 1; i <= 7; ++i)
        s.KaiName(i) = QString::number(i);
    // Two things are kept over the run: run goes to the calculation and read to the support
    // search. Both live outside the loop, so each floor meets what earlier floors left.
    BeamRunKept run;
    BeamInputKept read;
    for (const Floor& f : floors) {
        SCOPED_TRACE(f.what);
        std::vector<qrt95::BeamRec> beams = {spanBeam(QStringLiteral("G1")),
                                             beam(QStringLiteral("G2"), 6300, 11700, 0)};
        beams[0].BemTanE = QString::fromUtf8(f.endAnc);
        // The same input is built twice, with and without the kept supports. The columns have to
        // be final before the supports are searched, and the supports have to be in place before
        // the input is prepared.
        const auto input = [&](BeamInputKept* kept) {
            BeamCalcInput in;
            in.floor = f.floor;
            in.columns = columns;
            if (f.otherPlan)
                in.columns[2] = column(QStringLiteral("W1"), 12300, 0);
            in.beams = beams;
            in.marks = f.marks;
            in.wallsBelow = f.wallsBelow;
            BeamSupports_Recompute(in.beams, in.columns, kept);
            BeamCalcInput_Prepare(in);
            return in;
        };
        const BeamCalcInput alone = input(nullptr), taken = input(&read);
        EXPECT_EQ(taken.beams, alone.beams);
        // This result is worked out without anything kept and serves as the measure for the one
        // below, which may use what run holds.
        const BeamFloorResult a = BeamFloor_Calc(alone, s, qrt95::noCalcMarks());
        const BeamFloorResult b = BeamFloor_Calc(taken, s, qrt95::noCalcMarks(), &run);
        ASSERT_FALSE(a.failure) << a.failure->text.toStdString();
        ASSERT_FALSE(b.failure);
        ASSERT_EQ(b.groups.typeCount(), a.groups.typeCount());
        // Types and rows are flattened into one list in their order, so a row that moved to
        // another place counts as a difference too.
        const auto texts = [](const qrt95::CalcRowGroups& g) {
            QStringList out;
            for (const qrt95::CalcRowType& t : g.types)
                for (const qrt95::CalcRow& r : t.rows)
                    out << QStringList(r.cols.begin(), r.cols.end()).join('|');
            return out;
        };
        EXPECT_EQ(texts(b.groups), texts(a.groups));
        // Two empty results would be equal as well. This makes sure there were rows to compare.
        EXPECT_GT(texts(a.groups).size(), 4);
    }
}

TEST(BeamSetup, BeamsOfOneTypeAreItsPlacesInTheirOrderUpToTheLimit)
{
    // a row of equal spans between columns: the beams between two others have one type
    qrt95::BeamMarkRecord m = mark(QStringLiteral("G1"));
    barCounts(m, QStringLiteral("22"), {"3", "2", "3", "3", "2", "3"});
    m.LstrpType = m.MstrpType = m.RstrpType = QStringLiteral("2");
    m.LstrpKei = m.MstrpKei = m.RstrpKei = QStringLiteral("10");
    m.LstrpKan = m.MstrpKan = m.RstrpKan = QStringLiteral("200");
    const qrt95::JobSettings& s = settings("1", "2");
    // A row of n spans has n + 1 columns and n beams under one mark. The first and last beam each
    // have an end column on one side, so they form types of their own and n - 2 beams share the
    // middle type.
    const auto row = [&](int spans) {
        BeamCalcInput in;
        in.floor = 2;
        for (int i = 0; i <= spans; ++i)
            in.columns.push_back(column(QStringLiteral("C1"), float(i * 6000), 0));
        for (int i = 0; i < spans; ++i)
            in.beams.push_back(beam(QStringLiteral("G1"), float(i * 6000 + 300), float(i * 6000 + 5700), 0));
        in.marks = {m};
        BeamSupports_Recompute(in.beams, in.columns);
        BeamCalcInput_Prepare(in);
        return BeamFloor_Calc(in, s, qrt95::noCalcMarks());
    };
    const int places = qrt95::kBeamGroups.placesPerType;
    // Two beams more than the limit are needed, since the two outer ones do not count towards the
    // middle type. That fills it exactly to the limit.
    const BeamFloorResult full = row(places + 2);
    ASSERT_FALSE(full.failure) << full.failure->text.toStdString();
    EXPECT_EQ(full.beamsCalculated, places + 2);
    const qrt95::CalcRowType* middle = nullptr;
    for (const qrt95::CalcRowType& t : full.groups.types)
        if (t.places.size() == places)
            middle = &t;
    ASSERT_NE(middle, nullptr);
    // The first middle beam is element 2 of the floor, hence k + 2. For k = 0 it runs from 6300 to
    // 11700, and its place is the midpoint, 1 * 6000 + 3000 = 9000.
    for (int k = 0; k < places; ++k) {
        const qrt95::CalcPlace& p = middle->places[k];
        EXPECT_EQ(p.elementNo, k + 2);
        EXPECT_EQ(p.x, (k + 1) * 6000 + 3000);
        EXPECT_EQ(p.y, 0);
    }
    // its rows are those of a middle beam of a short row
    const BeamFloorResult few = row(3);
    ASSERT_FALSE(few.failure);
    ASSERT_EQ(few.groups.typeCount(), 3);
    const auto texts = [](const qrt95::CalcRowType& t) {
        QStringList out;
        for (const qrt95::CalcRow& r : t.rows)
            out << QStringList(r.cols.begin(), r.cols.end()).join('|');
        return out;
    };
    // Three spans give first, middle and last beam as three types in that order, so types[1] is
    // the middle one. A type's rows must not depend on how many places it has.
    EXPECT_EQ(texts(*middle), texts(few.groups.types[1]));
    EXPECT_GT(middle->rows.size(), 4);
    // one more is one place too many
    const BeamFloorResult over = row(places + 3);
    // With places + 3 spans there are places + 1 middle beams. The calculation stops with a
    // failure naming the mark rather than leaving a place out.
    ASSERT_TRUE(over.failure);
    EXPECT_TRUE(over.failure->text.contains(QStringLiteral("梁の種類が多すぎる")));
    EXPECT_EQ(over.failure->mark, QStringLiteral("G1"));
}
