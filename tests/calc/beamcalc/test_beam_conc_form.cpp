// Concrete, formwork and haunch rows of plain and haunched beams, and the end deductions.
#include "beamcalc_fixture.h"

#include "calc/family/calc_zeroed.h"

using namespace beamtest;
using namespace calc;

namespace {

// Feeds small hand-built floors to BeamFloor_Calc and compares the formula texts, left-out parts,
// end deductions and failures it returns. Each test fixes the job settings first, then builds an
// input of beams and list marks and reads back rows grouped by type, or a failure. Where a test
// changes beams, columns, slabs or marks of a built input, it calls BeamCalcInput_Prepare before
// calculating, and BeamSupports_Recompute before that when beam ends are concerned. Inputs are in
// millimetres and formulas in metres, so 300 by 600 over 5400 reads 0.30*0.60*5.40.
struct ConcCase {
    const char* title;
    qrt95::BeamRec beam;
    qrt95::BeamMarkRecord mark;
    const char* concrete;
    const char* formwork;
    double concreteValue;
};

// The centre line has radius 5000 over 60 degrees, so its length is 5000 * pi / 3 = 5236 mm,
// written 5.24. The side lines at radii 4850 and 5150 give the width of 300. The three lines
// replace the zero-length straight ones that beam() was asked for.
qrt95::BeamRec arcBeam()
{
    qrt95::BeamRec b = beam(QStringLiteral("G1"), 0, 0, 0);
    b.Sin = {0, 0, 5000, 0, 60};
    b.A = {0, 0, 4850, 0, 60};
    b.B = {0, 0, 5150, 0, 60};
    return b;
}

// Root 630 and tip 450 have the mean (630 + 450) / 2 = 540, the 0.54 of the expected formulas.
qrt95::BeamMarkRecord cantileverMark()
{
    qrt95::BeamMarkRecord m = mark(QStringLiteral("G1"));
    m.DanmenType = QStringLiteral("元端先端");
    m.Lheigt = QStringLiteral("630");
    m.Rheigt = QStringLiteral("450");
    return m;
}

// With the middle height cleared, a section type other than root and tip must also fall back on
// the mean of the two end heights, again 540.
qrt95::BeamMarkRecord noMiddleHeight()
{
    qrt95::BeamMarkRecord m = cantileverMark();
    m.DanmenType = QStringLiteral("全断");
    m.Mheigt.clear();
    return m;
}

} // namespace

TEST(BeamConcreteFormwork, RowsOfPlainBeams)
{
    // The mark's H suffix changes the depth only when negative: H-150 gives 0.60+0.15, which the
    // formwork writes summed as 0.75, while H150 leaves 0.60 as it is. The arc's formwork ends in
    // B, its concrete does not. The last column is the product worked out by hand, such as 0.325 *
    // 0.60 * 5.40 = 1.053.
    const std::vector<ConcCase> cases = {
        {"straight", spanBeam("G1"), mark("G1"), "0.30*0.60*5.40", "(0.30+0.60*2)*5.40", 0.972},
        {"325 wide", spanBeam("G1", 325), mark("G1"), "0.325*0.60*5.40", "(0.325+0.60*2)*5.40", 1.053},
        {"arc", arcBeam(), mark("G1"), "0.30*0.60*5.24", "(0.30+0.60*2)*5.24B", 0.9432},
        {"downturn", spanBeam("G1H-150"), mark("G1H-150"), "0.30*(0.60+0.15)*5.40", "(0.30+0.75*2)*5.40", 1.215},
        {"raised mark", spanBeam("G1H150"), mark("G1H150"), "0.30*0.60*5.40", "(0.30+0.60*2)*5.40", 0.972},
        {"root and tip", spanBeam("G1"), cantileverMark(), "0.30*0.54*5.40", "(0.30+0.54*2)*5.40", 0.8748},
        {"no middle height", spanBeam("G1"), noMiddleHeight(), "0.30*0.54*5.40", "(0.30+0.54*2)*5.40", 0.8748},
    };
    for (const ConcCase& c : cases) {
        SCOPED_TRACE(c.title);
        settings("0");
        const BeamFloorResult r = BeamFloor_Calc(floor({c.beam}, {c.mark}), qrt95::jobSettings());
        ASSERT_FALSE(r.failure) << r.failure->text.toStdString();
        const auto rows = firstType(r);
        // One row only: an unhaunched beam keeps its concrete and formwork side by side in a
        // single row, columns 2 and 3.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].col(1), QStringLiteral("梁・(") + c.beam.BemName + ')');
        EXPECT_EQ(rows[0].col(2), QString::fromUtf8(c.concrete));
        EXPECT_EQ(rows[0].col(3), QString::fromUtf8(c.formwork));
        // Evaluating the text as well checks that it can be read back as a number, not just that
        // it looks right.
        EXPECT_NEAR(value(rows[0].col(2)), c.concreteValue, 1e-6);
    }
}

TEST(BeamConcreteFormwork, BeamsOfOneFloorKeepTheirOwnWidths)
{
    // widths again after others, of two and three decimals, along y = 0, 1000, ...
    const int16_t widths[] = {300, 325, 300, 450, 325, 301};
    // A width in whole centimetres is written with two decimals, otherwise with three: 450 gives
    // 0.45 and 301 gives 0.301. A width text carried over from the beam before would show up here,
    // since 300 and 325 both come back after a different width.
    const char* texts[] = {"0.30", "0.325", "0.30", "0.45", "0.325", "0.301"};
    std::vector<qrt95::BeamRec> beams;
    for (size_t k = 0; k < std::size(widths); ++k)
        beams.push_back(beam(QStringLiteral("G%1").arg(k + 1), 300, 5700, float(k) * 1000, widths[k]));
    std::vector<qrt95::BeamMarkRecord> marks;
    // A mark of its own for each beam keeps equal widths from sharing a type, so the six beams
    // must give six types in the order of the beams.
    for (size_t k = 0; k < std::size(widths); ++k)
        marks.push_back(mark(QStringLiteral("G%1").arg(k + 1)));
    settings("0");
    const BeamFloorResult r = BeamFloor_Calc(floor(beams, marks), qrt95::jobSettings());
    ASSERT_FALSE(r.failure) << r.failure->text.toStdString();
    ASSERT_EQ(r.groups.typeCount(), int(std::size(widths)));
    for (int t = 0; t < r.groups.typeCount(); ++t)
        EXPECT_EQ(r.groups.types[t].rows[0].col(2), QString::fromUtf8(texts[t]) + QStringLiteral("*0.60*5.40")) << t;
}

TEST(BeamConcreteFormwork, BeamsOfOneMarkEachGetTheRowsOfTheirOwnShape)
{
    // one mark: beams after each other that differ from the one before in width, span or curve
    const std::vector<std::pair<const char*, qrt95::BeamRec>> beams = {
        {"straight", beam(QStringLiteral("G1"), 300, 5700, -2000)},
        {"the same again", beam(QStringLiteral("G1"), 300, 5700, -4000)},
        {"arc", arcBeam()},
        {"straight of the arc's length", beam(QStringLiteral("G1"), 300, 5540, -6000)},
        {"wider", beam(QStringLiteral("G1"), 300, 5700, -8000, 325)},
        {"shorter", beam(QStringLiteral("G1"), 300, 4700, -10000)},
        {"straight at the end", beam(QStringLiteral("G1"), 300, 5700, -12000)},
    };
    settings("0");
    std::vector<qrt95::BeamRec> all;
    for (const auto& b : beams)
        all.push_back(b.second);
    const BeamFloorResult together = BeamFloor_Calc(floor(all, {mark("G1")}), qrt95::jobSettings());
    ASSERT_FALSE(together.failure) << together.failure->text.toStdString();
    // Element numbers count from 1, so slot 0 stays unused and beam k is found at k + 1. A beam
    // that got no place in any type leaves its slot empty and fails the comparison below.
    std::vector<QStringList> rowsByShape(beams.size() + 1);
    // Beams with equal rows can share one type, so the rows are handed out through the places of
    // the type rather than by its position.
    for (const qrt95::CalcRowType& t : together.groups.types)
        for (const qrt95::CalcPlace& p : t.places)
            rowsByShape.at(size_t(p.elementNo)) = {t.rows[0].col(1), t.rows[0].col(2), t.rows[0].col(3)};
    // The reference for each shape is the same beam calculated alone on a floor, where no earlier
    // beam can influence it.
    for (size_t k = 0; k < beams.size(); ++k) {
        const BeamFloorResult alone = BeamFloor_Calc(floor({beams[k].second}, {mark("G1")}), qrt95::jobSettings());
        const auto rows = firstType(alone);
        ASSERT_EQ(rows.size(), 1) << beams[k].first;
        EXPECT_EQ(rowsByShape[k + 1], QStringList({rows[0].col(1), rows[0].col(2), rows[0].col(3)})) << beams[k].first;
    }
    // These guard the comparison itself: if arc, wider and shorter beams all gave the rows of the
    // plain one, together and alone would still agree.
    EXPECT_NE(rowsByShape[3], rowsByShape[1]);
    EXPECT_NE(rowsByShape[5], rowsByShape[1]);
    EXPECT_NE(rowsByShape[6], rowsByShape[1]);
}

TEST(BeamConcreteFormwork, VoidSlabStepBeamTakesTheSlabsDepthInsideAndItsOwnOutside)
{
    settings("0");
    // The beam runs along y = 0 from x = 300 to 5700, wholly inside the slab outline set below,
    // which spans -1000 to 7000 and -1000 to 1000.
    BeamCalcInput in = floor({spanBeam("VG1")}, {mark("VG1")});
    qrt95::SlabRec slab;
    // The slab on the plan is called S1*2 and its list entry S1T; the row is expected to name the
    // list entry, so the two have to be matched by more than equal names.
    slab.SlabName = QStringLiteral("S1*2");
    for (const LineArc& e : box(-1000, -1000, 7000, 1000))
        slab.SlabEdges.push_back({QString(), 0, 0, e});
    in.slabs = {slab};
    qrt95::SlbListRec s1;
    s1.SlbName = QStringLiteral("S1T");
    s1.SlbAtu = QStringLiteral("250");
    in.slabMarks = {s1};
    BeamCalcInput_Prepare(in);
    const auto rows = firstType(BeamFloor_Calc(in, qrt95::jobSettings()));
    ASSERT_EQ(rows.size(), 1);
    // Inside the slab both columns carry a note that the beam is included in void slab S1T, in
    // place of a formula, so its volume is not counted a second time.
    EXPECT_EQ(rows[0].col(2), QStringLiteral("ﾎﾞｲﾄﾞｽﾗﾌﾞS1Tに含む"));
    EXPECT_EQ(rows[0].col(3), QStringLiteral("ﾎﾞｲﾄﾞｽﾗﾌﾞS1Tに含む"));

    // outside every void slab: the list mark's own depth, as a plain beam
    in.slabs.clear();
    // Prepare has to run again after the slabs are cleared, so that the calculation sees the beam
    // without them.
    BeamCalcInput_Prepare(in);
    const BeamFloorResult own = BeamFloor_Calc(in, qrt95::jobSettings());
    ASSERT_FALSE(own.failure) << own.failure->text.toStdString();
    const auto plain = firstType(own);
    ASSERT_EQ(plain.size(), 1);
    EXPECT_EQ(plain[0].col(2), QStringLiteral("0.30*0.60*5.40"));
    EXPECT_EQ(plain[0].col(3), QStringLiteral("(0.30+0.60*2)*5.40"));

    // ... and stopped when the mark has no depth either
    in.marks = {mark(QStringLiteral("VG1"), QString())};
    BeamCalcInput_Prepare(in);
    const BeamFloorResult outside = BeamFloor_Calc(in, qrt95::jobSettings());
    ASSERT_TRUE(outside.failure);
    EXPECT_EQ(outside.failure->title, QStringLiteral("梁処理エラー"));
    EXPECT_EQ(outside.failure->mark, QStringLiteral("VG1"));
    // A failure leaves no types behind, so a caller cannot pick up a half-calculated floor.
    EXPECT_EQ(outside.groups.typeCount(), 0);
}

// A slab thickness the calculation counts as 0 is named by the floor that took it: where a
// void-slab step beam reads it, and only there (a plain beam reads no slab list).
TEST(BeamConcreteFormwork, ASlabThicknessCountedAsZeroIsNamedWhereAStepBeamTakesIt)
{
    settings("0");
    // G1 lies in the same slab with the same unreadable thickness and serves as the counter-check:
    // its list of zeroed readings must stay empty.
    for (const char* name : {"VG1", "G1"}) {
        SCOPED_TRACE(name);
        BeamCalcInput in = floor({spanBeam(name)}, {mark(QString::fromUtf8(name))});
        qrt95::SlabRec slab;
        slab.SlabName = QStringLiteral("S1*2");
        for (const LineArc& e : box(-1000, -1000, 7000, 1000))
            slab.SlabEdges.push_back({QString(), 0, 0, e});
        in.slabs = {slab};
        qrt95::SlbListRec s1, s2;
        s1.SlbName = QStringLiteral("S1T");
        s1.SlbAtu = QStringLiteral("2.5e2");
        s2.SlbName = QStringLiteral("S2");
        s2.SlbAtu = QStringLiteral("1e3");   // a mark no beam takes
        in.slabMarks = {s1, s2};
        BeamCalcInput_Prepare(in);
        // the slab list held as a run holds it, the floor's readings told
        qrt95::ZeroedReadings readings;
        // The recording lasts only as long as the lambda, so the slab list and the calculation are
        // both read inside it and the readings are taken after it has ended.
        const BeamFloorResult r = [&] {
            const qrt95::ZeroedReadingsScope recording(readings);
            CalcReadings_SlabList(in.slabMarks);
            return BeamFloor_Calc(in, qrt95::jobSettings());
        }();
        const QVector<CalcZeroedValue> zeroed = readings.take();
        if (QString::fromUtf8(name) == QStringLiteral("G1")) {
            EXPECT_TRUE(zeroed.isEmpty());
            continue;
        }
        // counted as 0, the beam's own depth stands
        ASSERT_FALSE(r.failure) << r.failure->text.toStdString();
        EXPECT_EQ(firstType(r)[0].col(2), QStringLiteral("0.30*0.60*5.40"));
        // Exactly one entry is expected, holding the list file with the mark, the field and the
        // text as it was written. S2 has a thickness of the same kind but must not appear.
        EXPECT_EQ(zeroed, (QVector<CalcZeroedValue>{{0, QStringLiteral("床版リスト(SLBlist.d8e)の符号<S1T>"),
                                                     QStringLiteral("ｽﾗﾌﾞ厚さ"), QStringLiteral("2.5e2")}}));
    }
}

namespace {

// The arguments are the start and end haunch lengths, then the start and end depths, as the list's
// own texts, so that zero and negative entries can be tried as well.
qrt95::BeamMarkRecord haunchMark(const char* ls, const char* le, const char* ds, const char* de)
{
    qrt95::BeamMarkRecord m = mark(QStringLiteral("G1"));
    m.Lhanti = QString::fromUtf8(ls);
    m.Rhanti = QString::fromUtf8(le);
    m.Lheigt = QString::fromUtf8(ds);
    m.Rheigt = QString::fromUtf8(de);
    return m;
}

// Rows without a name in column 1 are skipped, so a test compares only the named concrete and
// formwork rows, joined with bars into one string each.
QStringList concreteRows(const QVector<qrt95::CalcRow>& rows)
{
    QStringList out;
    for (const qrt95::CalcRow& r : rows)
        if (!r.col(1).isEmpty())
            out << r.col(1) + '|' + r.col(2) + '|' + r.col(3);
    return out;
}

// Full-width characters take two columns, so 梁・(G1) takes 2 + 2 + 4 = 8 and 30 - 8 leaves 22.
const QString kPad(22, QLatin1Char(' '));   // 30 columns less 梁・(G1)

} // namespace

TEST(BeamHaunch, PiecesFollowWhichEndsAreHaunched)
{
    struct Case {
        const char* title;
        qrt95::BeamMarkRecord mark;
        QStringList rows;
    };
    // The haunch lengths come off the 6.00 span: 6.00 - 1.00 - 0.50 leaves a centre of 4.50. End
    // areas are rounded to two decimals before they enter the formula, so 0.30 * 0.75 = 0.225 is
    // written .23. Haunch formwork is the mean of both end perimeters times the length: (2.10 +
    // 1.50) / 2 * 1.00 = 1.80. With a start haunch alone its row comes before the centre, with two
    // haunches the centre comes first.
    const std::vector<Case> cases = {
        {"start only", haunchMark("1000", "0", "900", "600"),
         {kPad + "(始点ﾊﾝﾁ)|(.27+.18+√(.27*.18))*1.00/3|(0.90*2+0.30+0.60*2+0.30)/2*1.00",
          "梁・(G1)(中央)|0.30*0.60*5.00|(0.60*2+0.30)*5.00"}},
        {"both ends", haunchMark("1000", "500", "900", "750"),
         {"梁・(G1)(中央)|0.30*0.60*4.50|(0.60*2+0.30)*4.50",
          kPad + "(始点ﾊﾝﾁ)|(.27+.18+√(.27*.18))*1.00/3|(0.90*2+0.30+0.60*2+0.30)/2*1.00",
          kPad + "(終点ﾊﾝﾁ)|(.23+.18+√(.23*.18))*0.50/3|(0.75*2+0.30+0.60*2+0.30)/2*0.50"}},
        {"ends like the centre", haunchMark("1000", "1000", "600", "600"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        settings("0");
        const BeamFloorResult r = BeamFloor_Calc(floor({beam("G1", 0, 6000, 3000)}, {c.mark}), qrt95::jobSettings());
        ASSERT_FALSE(r.failure);
        EXPECT_EQ(concreteRows(firstType(r)), c.rows);
    }
    // The haunch is a frustum: (0.27 + 0.18 + 0.2205) / 3 = 0.2235 for a length of 1.00. This also
    // checks that the evaluator reads the root sign and numbers without a leading zero.
    const double haunch = (0.27 + 0.18 + std::sqrt(0.27 * 0.18)) / 3;
    EXPECT_NEAR(value(QStringLiteral("(.27+.18+√(.27*.18))*1.00/3")), haunch, 1e-4);
}

TEST(BeamHaunch, APlanWidthOrHaunchLengthBelowZeroWritesNoRowOfTheBeamAndIsNamed)
{
    struct Case {
        const char* title;
        qrt95::BeamMarkRecord mark;
        bool rows;   // whether the beam writes its rows
        QStringList named;
        // Last and with a default, so that cases about the mark can leave it out.
        int16_t width = 300;   // the plan's
    };
    // Zero and below zero are kept apart: a length or plan width of 0 still writes rows, while -1
    // is enough to drop the beam. A negative value counts only where it is used: the end width of
    // -300 does no harm because the end haunch length is 0.
    const std::vector<Case> cases = {
        {"start -1000 beside an end haunch", haunchMark("-1000", "500", "900", "750"), false,
         {"2階の梁<G1> 左ﾊﾝﾁ長さが0未満"}},
        {"start -1 alone", haunchMark("-1", "0", "900", "600"), false, {"2階の梁<G1> 左ﾊﾝﾁ長さが0未満"}},
        {"end -549", haunchMark("1000", "-549", "900", "600"), false, {"2階の梁<G1> 右ﾊﾝﾁ長さが0未満"}},
        {"both 0: a plain beam", haunchMark("0", "0", "900", "600"), true, {}},
        {"start 1", haunchMark("1", "0", "900", "600"), true, {}},
        {"plan width -300 (its concrete read as a deduction)", mark(QStringLiteral("G1")), false,
         {"2階の梁<G1> 梁巾が0未満"}, -300},
        {"plan width -1 of a haunched beam", haunchMark("1000", "0", "900", "600"), false,
         {"2階の梁<G1> 梁巾が0未満"}, -1},
        {"plan width 0 keeps its rows of 0", mark(QStringLiteral("G1")), true, {}, 0},
        {"a haunched end's depth -900 beside a wider end", [] {
             qrt95::BeamMarkRecord m = haunchMark("1000", "0", "-900", "600");
             m.Lwide = QStringLiteral("500");
             return m;
         }(), false, {"2階の梁<G1> 左梁高が0未満"}},
        {"a start haunch's width -500", [] {
             qrt95::BeamMarkRecord m = haunchMark("1000", "0", "900", "600");
             m.Lwide = QStringLiteral("-500");
             return m;
         }(), false, {"2階の梁<G1> 左梁巾が0未満"}},
        {"an end width -300 no haunch takes", [] {
             qrt95::BeamMarkRecord m = haunchMark("1000", "0", "900", "600");
             m.Rwide = QStringLiteral("-300");
             return m;
         }(), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        settings("1");
        const BeamFloorResult r =
            BeamFloor_Calc(floor({beam("G1", 0, 6000, 3000, c.width)}, {c.mark}), qrt95::jobSettings());
        // Leaving a beam out is no failure: the floor is still calculated, and the beam is
        // reported through leftOut instead.
        ASSERT_FALSE(r.failure) << r.failure->text.toStdString();
        EXPECT_EQ(!r.groups.types.empty(), c.rows);
        QStringList named;
        for (const qrt95::LeftOutPart& p : r.leftOut)
            named << qrt95::LeftOutPart_Text(p);
        // The whole list is compared, so a beam must be named once, with the field at fault, and
        // an accepted beam must not be named at all.
        EXPECT_EQ(named, c.named);
    }
}

TEST(BeamDeductions, ColumnEndsBySectionAndSetting)
{
    struct Case {
        const char* setting;
        int16_t width;
        const char* depth;
        int rows;
        const char* formula;
    };
    // Setting 0 deducts nothing and setting 2 deducts even the small end. Setting 1 depends on the
    // section: 0.30 * 0.60 = 0.18 is passed over, 1.00 * 1.20 = 1.20 is deducted at both ends.
    const std::vector<Case> cases = {
        {"0", 300, "600", 0, ""},
        {"1", 300, "600", 0, ""},
        {"1", 1000, "1200", 2, "-1*1.00*1.20"},
        {"2", 300, "600", 2, "-1*0.30*0.60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + c.depth);
        settings("0", c.setting);
        qrt95::BeamMarkRecord m = mark(QStringLiteral("G1"), QString::fromUtf8(c.depth));
        m.PlanWidth = QString::number(c.width);
        // columns wider than the beam, the beam between their faces
        BeamCalcInput in = floor({beam(QStringLiteral("G1"), 700, 5300, 0, c.width)}, {m});
        // Columns of 1400 centred at x = 0 and 6000 have their inner faces at 700 and 5300, just
        // where the beam begins and ends.
        in.columns = {column(QStringLiteral("C1"), 0, 0, 1400), column(QStringLiteral("C1"), 6000, 0, 1400)};
        BeamSupports_Recompute(in.beams, in.columns);
        BeamCalcInput_Prepare(in);
        const BeamFloorResult r = BeamFloor_Calc(in, qrt95::jobSettings());
        ASSERT_FALSE(r.failure);
        int rows = 0;
        // Equal ends can be merged into one line with a count, so the counts are added up instead
        // of the lines.
        for (const qrt95::DeductionLine& d : r.columnEnds) {
            rows += d.count;
            EXPECT_EQ(d.name, QStringLiteral("2階 梁の小口差引") + QString(10, ' ') + QStringLiteral("(G1)"));
            EXPECT_EQ(d.formula, QString::fromUtf8(c.formula));
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(r.beamEnds.isEmpty());
    }
}

TEST(BeamDeductions, AnEndOnAnotherBeamIsDeductedFromTheBeamSheet)
{
    settings("0", "2");
    // b1 rests on the side of G1 at x = 3000
    const BeamCalcInput in =
        floor({spanBeam("G1"), beam("b1", 3000, 3000, 0)}, {mark("G1"), mark("b1", QStringLiteral("450"))});
    BeamCalcInput in2 = in;
    // G1 is 300 wide along y = 0, so its side is at y = 150, where b1 starts. The side lines at x
    // = 2850 and 3150 make b1 300 wide. Its other end at y = 4000 meets no beam, which is why a
    // single deduction line is expected.
    in2.beams[1].Sin = {3000, 150, 0, 3000, 4000};
    in2.beams[1].A = {2850, 150, 0, 2850, 4000};
    in2.beams[1].B = {3150, 150, 0, 3150, 4000};
    BeamSupports_Recompute(in2.beams, in2.columns);
    BeamCalcInput_Prepare(in2);
    const BeamFloorResult r = BeamFloor_Calc(in2, qrt95::jobSettings());
    ASSERT_FALSE(r.failure);
    ASSERT_EQ(r.beamEnds.size(), 1);
    EXPECT_EQ(r.beamEnds[0].name, QStringLiteral("梁小口差引(b1)"));
    // The end face is that of the beam being carried: b1's width 0.30 and its depth 0.45, not the
    // 0.60 of G1.
    EXPECT_EQ(r.beamEnds[0].formula, QStringLiteral("-1*0.30*0.45"));
}

// A beam height of the list in a form no entry writes (twenty digits, an exponent, a hexadecimal
// form) counts as no height: the beam stops as one without a height does, naming the mark and
// the field, never reaching a row as 1e17.
TEST(BeamConcreteFormwork, AHeightNoEntryCouldHaveWrittenCountsAsNoHeight)
{
    settings("0");
    qrt95::BeamMarkRecord zero = mark("G1");
    zero.Lheigt = zero.Mheigt = zero.Rheigt = QStringLiteral("0");
    // The message for a plain height of 0 is kept as the reference, and the unreadable heights
    // below must give exactly the same text.
    const BeamFloorResult base = BeamFloor_Calc(floor({spanBeam("G1")}, {zero}), qrt95::jobSettings());
    ASSERT_TRUE(base.failure);
    EXPECT_TRUE(base.failure->text.contains(QStringLiteral("梁成がありません"))) << base.failure->text.toStdString();
    // 6E2 and &H258 would both be a believable 600 if their notation were accepted. 10000000 is
    // one above the largest height that still counts, 9999999.
    for (const char* height : {"99999999999999999999", "1e999", "6E2", "&H258", "10000000"}) {
        SCOPED_TRACE(height);
        qrt95::BeamMarkRecord m = mark("G1");
        m.Lheigt = m.Mheigt = m.Rheigt = QString::fromLatin1(height);
        const BeamFloorResult r = BeamFloor_Calc(floor({spanBeam("G1")}, {m}), qrt95::jobSettings());
        ASSERT_TRUE(r.failure);
        EXPECT_EQ(r.failure->text, base.failure->text);
    }
    // the most an entry takes is still a height
    qrt95::BeamMarkRecord deep = mark("G1");
    deep.Lheigt = deep.Mheigt = deep.Rheigt = QStringLiteral("9999999");
    EXPECT_FALSE(BeamFloor_Calc(floor({spanBeam("G1")}, {deep}), qrt95::jobSettings()).failure);
}
