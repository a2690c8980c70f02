// Levels and heights of a column at its reference point, from the elements under and over it.
#include "calc/colcalc/column_heights.h"
#include "calc/colcalc/column_run.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include "colcalc/colcalc_fixture.h"
#include "support/want_texts.h"

using namespace calc;
using namespace colcalctest;

namespace {

// Counts the exclusive-or marks per element so a test can see which were left marked.
class MarkLog : public qrt95::CalcMarks {
public:
    // Counts draws by key. An exclusive-or mark drawn an even number of times cancels itself, so
    // an odd count means the element is still marked.
    QMap<QString, int> xorCount;
    // An element is identified by its start point and colour alone. Two lines that start at the
    // same point in the same colour share one count, so keep start points distinct in a plan whose
    // marks are checked.
    void rubber(int16_t, const qrt95::LineArc& e, int32_t colour) override { ++xorCount[key("line", e.x1, e.y1, colour)]; }
    void outline(int16_t row, int16_t, const vb::Array2<float>& x1, const vb::Array2<float>& y1,
                 const vb::Array2<float>&, const vb::Array2<float>&, const vb::Array2<float>&, int32_t colour) override
    {
        ++xorCount[key("outline", x1(row, 1), y1(row, 1), colour)];
    }
    // Tests must build the keys they look up with this function from float coordinates, because
    // the match is on the formatted text. An integer or double constant is cast to float first, as
    // for kBig.
    static QString key(const char* k, float x, float y, int32_t c) { return QStringLiteral("%1 %2 %3 %4").arg(k).arg(x).arg(y).arg(c); }
};

class ColumnHeightsTest : public ColumnJob {
protected:
    // Read again by each call of levels(). Tests that call it several times after changing the job
    // files rely on the new reading replacing what the earlier one left here.
    ColumnCalcInput in;
    MarkLog log;
    // A member, so it is set up before the test body and released after it. Every search in these
    // tests, and planTolerance() where a test asks for it, works with the scale 150.
    qrt95::PlanToleranceScope tolerance{qrt95::PlanTolerance::calculation(150)};

    // Reads floor 1 of a two-storey job and finds the levels of its first column.
    ColumnHeights levels(const ColumnSpec& column = {"C1", 0, 0, 600, 600})
    {
        // Only the column file is written here. Areas, beams and footings must be in the job
        // folder before levels() is called, since the next lines read them. The default column is
        // 600 x 600 around (0, 0), so its outline runs from -300 to 300 in x and y.
        writeColumns(1, {column});
        QString ritu;
        ColumnCalcInput_Read(in, 1, 1, ritu);
        ColumnCalc c(in, qrt95::jobSettings(), log);
        c.startColumn(1);
        ColumnLevels_Find(c);
        return c.h;
    }
};

// Half the extent of the areas and beams in these plans, in mm. An area from -kBig to kBig holds
// the column at the origin well inside, and a beam between the two runs through it instead of
// ending on its outline.
const double kBig = 5000;

} // namespace

TEST_F(ColumnHeightsTest, FootLevelFromGroundBeamFoundationsAndAreas)
{
    // Counts in the ground beam case only: the beam at 300 less 50 lies 250 above, so the foot is
    // -0.25 and the column gets shorter. The area cases run with the same setting and still give
    // 0.15 for -150.
    qrt95::jobSettings().KisoSyoki(1) = QStringLiteral("50");
    struct Case {
        const char* label;
        std::function<void()> plan;
        // In metres and positive downwards: a foot 150 below the floor is +0.15 and is added to
        // the storey height of 3.50, while a negative foot is taken off it.
        float foot;
        const char* concFormula;
    } cases[] = {
        {"ground beam FG1 at 300 with CL-GL 50",
         [] {
             writeBeams(1, {{"FG1", -kBig, 0, kBig, 0, 600}});
             writeBeamList(1, {{"FG1", "300", "1500"}});
         },
         -0.25f, "3.50-0.25"},
        {"a beam without F is no ground beam: the area decides",
         [] {
             writeBeams(1, {{"G1", -kBig, 0, kBig, 0, 600}});
             writeAreas(1, {{"水平", "-150", -kBig, -kBig, kBig, kBig}});
         },
         0.15f, "3.50+0.15"},
        {"level area 150 below", [] { writeAreas(1, {{"水平", "-150", -kBig, -kBig, kBig, kBig}}); }, 0.15f,
         "3.50+0.15"},
        {"stair area passed over",
         [] {
             writeAreas(1, {{"階段", "-900", -kBig, -kBig, kBig, kBig}, {"水平", "-150", -kBig, -kBig, kBig, kBig}});
         },
         0.15f, "3.50+0.15"},
        {"strip footing before the area",
         [] {
             // The column stands between the two lines at y = -500 and y = 500. The area written
             // with it would give 0.15, so a foot of 0 shows that the footing is taken first. The
             // next case does the same with a square footing.
             write("CFKiso01.d8e", {"1", "1,\"FF1\",0,0,0", "0,0,0,0,0,0", "-5000,-500,0,5000,-500",
                                    "-5000,500,0,5000,500", "0,0"});
             writeAreas(1, {{"水平", "-150", -kBig, -kBig, kBig, kBig}});
         },
         0.0f, "3.50"},
        {"footing",
         [] {
             write("Kiso01.d8e", {"1", "\"F1\",0,0,0,0", "4", "-900,-900,900,-900", "900,-900,900,900",
                                  "900,900,-900,900", "-900,900,-900,-900"});
             writeAreas(1, {{"水平", "-150", -kBig, -kBig, kBig, kBig}});
         },
         0.0f, "3.50"},
        {"sloped area: 2000 from its reference line, 0.05 per mm, base -300",
         [] {
             // The column at y = 0 is 2000 from the reference line at y = -2000: 2000 * 0.05 - 300
             // = -200 mm, so the foot lies 0.20 below and the formula adds 0.20.
             colcalctest::ColumnJob::AreaSpec a{"斜版", "", -kBig, -kBig, kBig, kBig, -300, 0.05, -kBig, -2000, kBig, -2000};
             writeAreas(1, {a});
         },
         -(2000 * 0.05f - 300) / 1000, "3.50+0.20"},
    };
    for (const Case& c : cases) {
        // A plan writes only the files it needs, so those of the case before must go first. The
        // beam FG1 of the first case would otherwise still decide the foot in the area cases.
        for (const char* f : {"Beam01.d8e", "BEMlist01.d8e", "AllArea01.d8e", "CFKiso01.d8e", "Kiso01.d8e"})
            QFile::remove(jobFile(f));
        c.plan();
        const ColumnHeights h = levels();
        EXPECT_FLOAT_EQ(h.foot, c.foot) << c.label;
        EXPECT_EQ(h.concFormula, c.concFormula) << c.label;
    }
}

TEST_F(ColumnHeightsTest, HeadBeamAndSlabAbove)
{
    // A lower-case h in the beam's name takes its number off the listed depth: 700 - 100 = 600 for
    // G1h100. The capital H in G1H100h50 does not count, which leaves 700 - 50 = 650. With h900
    // the depth becomes -200, and the formula then writes +0.20 instead of a double sign: 3.50 +
    // 0.10 + 0.20 = 3.80.
    struct Case {
        const char* beam;
        const char* depth;
        float c;
        const char* concFormula;
        const char* concValue;
    } cases[] = {
        {"G1", "700", 0.70f, "3.50+0.10-0.70", "2.90"},
        {"G1h100", "700", 0.60f, "3.50+0.10-0.60", "3.00"},
        {"2G1", "700", 0.70f, "3.50+0.10-0.70", "2.90"},
        {"G1H100h50", "700", 0.65f, "3.50+0.10-0.65", "2.95"},
        {"G2h900", "700", -0.20f, "3.50+0.10+0.20", "3.80"},
    };
    // The slab 100 above the upper floor gives the top of 0.10 in every case. It is written once,
    // since the loop replaces only the beam files.
    writeAreas(2, {{"水平", "100", -kBig, -kBig, kBig, kBig}});
    for (const Case& c : cases) {
        writeBeams(2, {{c.beam, -kBig, 0, kBig, 0, 600}});
        writeBeamList(2, {{c.beam, "0", c.depth}});
        const ColumnHeights h = levels();
        EXPECT_FLOAT_EQ(h.top, 0.10f) << c.beam;
        EXPECT_FLOAT_EQ(h.headBeam, c.c) << c.beam;
        EXPECT_EQ(h.concFormula, c.concFormula) << c.beam;
        EXPECT_EQ(h.concValueText.text(), c.concValue) << c.beam;
        // The bars run on through the beam, so their height takes in the slab level but not the
        // beam depth, whichever beam the case has.
        EXPECT_EQ(h.barFormula.text(), "3.50+0.10") << c.beam;
        EXPECT_EQ(h.jointBeamText.text(), "") << c.beam;   // not looked for under a beam
    }
}

TEST_F(ColumnHeightsTest, ConnectedBeamDepthIsTheDeepestBeamEndingOnTheOutline)
{
    // The three beams end on the right, upper and left edge of the outline at 300 and none passes
    // over the column. The head beam depth therefore stays 0 and the connected beams are looked
    // for: the larger of 0.60 and 0.75 is taken.
    writeBeams(2, {{"G2", 300, 0, kBig, 0, 400}, {"G3", 0, 300, 0, kBig, 400}, {"G4", -kBig, 0, -300, 0, 400}});
    writeBeamList(2, {{"G2", "0", "600"}, {"G3", "0", "750"}});   // G4 has no mark: nothing added
    ColumnHeights h = levels();
    EXPECT_FLOAT_EQ(h.headBeam, 0);
    EXPECT_FLOAT_EQ(h.jointBeam, 0.75f);
    EXPECT_EQ(h.jointBeamText.text(), "0.75");

    QFile::remove(jobFile("Beam02.d8e"));
    h = levels();
    EXPECT_FLOAT_EQ(h.jointBeam, 0);
    // "0" means that connected beams were looked for and none was found. Under a head beam the
    // text is empty instead, as the search is not made.
    EXPECT_EQ(h.jointBeamText.text(), "0");
}

TEST_F(ColumnHeightsTest, ConnectedBeamsAreThoseWithAnEndThePickTestTakesOnAnEdge)
{
    // A square turned by 45 degrees: along its edges the pick tolerance reaches farthest in x
    // and y, up to (800, 0) beyond the corner (500, 0).
    write("TogoCLUM01.d8e", {"1", "\"C1\",0,0,0,0,0,0,0", "4", "2,0,-500,0,500,0", "2,500,0,0,0,500",
                             "2,0,500,0,-500,0", "2,-500,0,0,0,-500"});
    // Must be written before the input is read: endAt replaces the beams themselves but finds
    // their marks in this list.
    writeBeamList(2, {{"G2", "0", "600"}});
    QString ritu;
    ColumnCalcInput_Read(in, 1, 1, ritu);
    ColumnCalc c(in, qrt95::jobSettings(), log);
    c.startColumn(1);
    const qrt95::PlanTolerance tol = qrt95::planTolerance();
    int taken = 0, left = 0;
    auto endAt = [&](float x, float y) {
        // one beam from the point straight away from the column
        qrt95::BeamRec b;
        b.BemName = QStringLiteral("G2");
        b.Sin = {x, y, 0, x + 5000, y + 7000};
        // The beams are changed after c was built on the input, so the test needs c to refer to it
        // rather than hold a copy. The lines and marks are derived from the records and have to be
        // made again for every new beam.
        in.beamsAbove.clear();
        in.beamsAbove.rec = {b};
        in.beamsAbove.count = 1;
        in.beamsAbove.gatherLines();
        in.beamsAbove.findMarks(in.beamListAbove);
        // The expected answer comes from the plain pick test on each edge in turn.
        // JointBeamDepth_Find has to agree with it at every point, however it narrows its search.
        bool picked = false;
        for (const qrt95::LineArc& e : in.columns.column(1).Edges)
            picked = picked || qrt95::Element_Pick_Check({x, y}, e, tol);
        // Starts at a value that is never expected, so a search that returns without setting the
        // depth fails the comparison with 0 as well.
        float depth = -1;
        qrt95::SheetFormula text;
        JointBeamDepth_Find(c, 1, depth, text);
        EXPECT_FLOAT_EQ(depth, picked ? 0.6f : 0.0f) << x << ", " << y;
        ++(picked ? taken : left);
    };
    for (int x = 200; x <= 900; x += 25)
        for (int y = -300; y <= 600; y += 25)
            endAt(float(x), float(y));
    // Steps of 0.5 are exact in a float, so the loop reaches 802 without drift and passes the
    // limit at x = 800 on both sides.
    for (float x = 780; x <= 802; x += 0.5f)   // around the farthest point
        for (float y = -20; y <= 20; y += 0.5f)
            endAt(x, y);
    // Both outcomes must occur, or the comparison would have tested only one side of the limit.
    EXPECT_GT(taken, 0);
    EXPECT_GT(left, 0);
}

TEST_F(ColumnHeightsTest, NameWithHSetsTheHeight)
{
    // The beam 700 deep over the column would be taken off a storey height. With a height in the
    // name it is not: H3250 gives 3.25 for both concrete and bars.
    writeBeams(2, {{"G1", -kBig, 0, kBig, 0, 600}});
    writeBeamList(2, {{"G1", "0", "700"}});
    ColumnHeights h = levels({"C2H3250", 0, 0});
    EXPECT_EQ(h.concFormula, "3.25");
    EXPECT_EQ(h.concValueText.text(), "3.25");
    EXPECT_EQ(h.barFormula.text(), "3.25");
    EXPECT_EQ(h.barValueText.text(), "3.25");

    // One mm would be 0.001 m, but the value expected is 0 itself, in step with the two decimals
    // of the formula. The storey height does not step in for it.
    h = levels({"CH1", 0, 0});
    EXPECT_FLOAT_EQ(h.concValue, 0);
    EXPECT_EQ(h.concFormula, "0.00");
}

TEST_F(ColumnHeightsTest, AnAreaFoundTwiceIsMarkedAndRestored)
{
    writeAreas(1, {{"水平", "-150", -kBig, -kBig, kBig, kBig}});
    writeColumns(1, {{"C1", 0, 0}});
    QString ritu;
    ColumnCalcInput_Read(in, 1, 1, ritu);
    ColumnCalc c(in, qrt95::jobSettings(), log);
    c.startColumn(1);
    float a = 0;
    // Both points lie in the same area, and the same c serves both searches, so their marks add up
    // in one log.
    ColumnFootLevel_Find(c, 0, 0, a);
    ColumnFootLevel_Find(c, 100, 100, a);
    const QString area = MarkLog::key("outline", float(-kBig), float(-kBig), want::kRed);
    EXPECT_EQ(log.xorCount.value(area), 2);
}

TEST_F(ColumnHeightsTest, WallPartLevelsAlongThePartsAxis)
{
    // One drawn part 2000 x 200 (edge 1 short): its axis joins the middles of edges 1 and 3.
    write("PartCLUM01.d8e", {"1", "0,0,4", "2,0,0,0,0,200", "2,0,200,0,2000,200", "2,2000,200,0,2000,0",
                             "2,2000,0,0,0,0"});
    writeAreas(1, {{"水平", "-150", -kBig, -kBig, kBig, kBig}});
    // Above: a slab sloping along x, 0.1 mm per mm from a reference line at x = 0, base 0.
    writeAreas(2, {{"斜版", "", -kBig, -kBig, kBig, kBig, 0, 0.1, 0, -kBig, 0, kBig}});
    // Lies on the axis of the part at y = 100. Its depth comes back in an argument of its own and
    // is not taken off the top level.
    writeBeams(2, {{"G1", -kBig, 100, kBig, 100, 600}});
    writeBeamList(2, {{"G1", "0", "700"}});
    writeColumns(1, {{"W1", 1000, 100}});
    QString ritu;
    ColumnCalcInput_Read(in, 1, 1, ritu);
    ColumnCalc c(in, qrt95::jobSettings(), log);
    c.startColumn(1);

    const qrt95::LineArc axis = PartAxis(in.columns, 1);
    EXPECT_FLOAT_EQ(axis.x1, 0);
    EXPECT_FLOAT_EQ(axis.y1, 100);
    EXPECT_FLOAT_EQ(axis.x2, 2000);
    EXPECT_FLOAT_EQ(axis.y2, 100);

    float a = 0, b = 0, depth = 0;
    PartFootLevel_Find(c, 1, 1000, 100, a);
    EXPECT_FLOAT_EQ(a, 0.15f);
    PartTopLevel_Find(c, 1, 1000, 100, b, depth);
    EXPECT_FLOAT_EQ(b, 0.10f);   // mean of 0 and 0.20 along the axis
    EXPECT_FLOAT_EQ(depth, 0.70f);
}

TEST_F(ColumnHeightsTest, PartOutlineTurnsUntilItsFirstElementLiesOnTheColumn)
{
    writeColumns(1, {{"W1", 0, 0, 1000, 1000}});   // outline from (-500, -500) to (500, 500)
    QString ritu;
    ColumnCalcInput_Read(in, 1, 1, ritu);
    ColumnCalc c(in, qrt95::jobSettings(), log);
    c.startColumn(1);
    // Indexed from 1 like the element numbers. The radii in R are not filled by set, as the three
    // elements are straight.
    vb::Array1<float> X1(3), Y1(3), R(3), X2(3), Y2(3);
    auto set = [&](int k, float x1, float y1, float x2, float y2) {
        X1(k) = x1, Y1(k) = y1, X2(k) = x2, Y2(k) = y2;
    };
    set(1, 0, 0, 100, 0);         // inside the outline
    set(2, -500, -500, 500, -500);   // on the bottom edge
    set(3, 100, 0, 0, 0);
    PartOutline_Rotate(3, X1, Y1, R, X2, Y2, c);
    EXPECT_EQ(Y1(1), -500);
    // Tells a turn from an exchange: turning by one gives the order 2, 3, 1, so the old first
    // element with its start at x = 0 is last. Had elements 1 and 2 changed places, 100 would
    // stand here.
    EXPECT_EQ(X1(3), 0);
    PartOutline_Rotate(3, X1, Y1, R, X2, Y2, c);   // already on the outline: unchanged
    EXPECT_EQ(Y1(1), -500);
}

TEST_F(ColumnHeightsTest, AnAreaLevelTextNobodyAsksForIsNeverEvaluated)
{
    // a stairs area's level is never looked at, nor that of an area no column stands in:
    // a text Val cannot take there must not stop the floor
    writeAreas(1, {{"階段", "1E999", -kBig, -kBig, kBig, kBig},
                   {"水平", "9D999", 2 * kBig, 2 * kBig, 3 * kBig, 3 * kBig},
                   {"水平", "-150", -kBig, -kBig, kBig, kBig}});
    ColumnHeights h;
    ASSERT_NO_THROW(h = levels());
    EXPECT_FLOAT_EQ(h.foot, 0.15f);
}

// An area's value too large for its field (its label point "1E+39", kept as 0): named once by
// the column run where a column takes the area's level (the floor's own areas at the foot, the
// floor above's at the top), not for a stairs area nor one no column stands in; the levels are
// those of the value 0.
TEST_F(ColumnHeightsTest, AnAreaValueItsReaderCouldNotReadIsNamedWhereAColumnTakesTheArea)
{
    // the label point of the floor's area `n` (from 1) as `text`
    const auto labelPoint = [](int floor, int n, const char* text) {
        const QString name = QStringLiteral("AllArea") + nn(floor) + QStringLiteral(".d8e");
        QStringList lines = read(name).split(QStringLiteral("\r\n"));
        int found = 0;
        // found goes up only on lines with the ending of a label point, so n counts areas and not
        // lines. The six characters ",0,0,4" are cut off and put back with the text in the place
        // of the first 0.
        for (QString& l : lines)
            if (l.endsWith(QStringLiteral(",0,0,4")) && ++found == n)
                l = l.left(l.size() - 6) + QLatin1Char(',') + QLatin1String(text) + QStringLiteral(",0,4");
        // Ends only this lambda, not the test. At least n is asked for, because the loop goes on
        // counting after the line it changed.
        ASSERT_GE(found, n);
        // The text ends with a line break, so the split leaves an empty last entry. write() ends
        // each line itself and would add a blank line for it.
        if (lines.last().isEmpty())
            lines.removeLast();
        write(name, lines);
    };
    const struct Case {
        const char* label;
        int floor, area;   // the damaged value's
        const char* named;
    } cases[] = {
        {"the level area at the foot", 1, 3, "1階の領域属性(AllArea01.d8e)の領域<3番目>の位置 1E+39"},
        {"the level area at the top", 2, 1, "2階の領域属性(AllArea02.d8e)の領域<1番目>の位置 1E+39"},
        {"a stairs area passed over", 1, 1, nullptr},
        {"an area no column stands in", 1, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto writeAreasWith = [&](const char* text) {
            writeAreas(1, {{"階段", "-900", -kBig, -kBig, kBig, kBig},
                           {"水平", "-300", 2 * kBig, 2 * kBig, 3 * kBig, 3 * kBig},
                           {"水平", "-150", -kBig, -kBig, kBig, kBig}});
            writeAreas(2, {{"水平", "100", -kBig, -kBig, kBig, kBig}});
            labelPoint(c.floor, c.area, text);
        };
        // The text "0" puts back what was there, so this reading gives the levels of an undamaged
        // value to compare with.
        writeAreasWith("0");
        const ColumnHeights zero = levels();
        writeAreasWith("1E+39");
        qrt95::ZeroedReadings readings;
        ColumnHeights h;
        {
            // Covers only the reading of the damaged file and its search. The scope ends before
            // the readings are taken out below.
            const qrt95::ZeroedReadingsScope scope(readings);
            h = levels();
        }
        EXPECT_FLOAT_EQ(h.foot, zero.foot);
        EXPECT_FLOAT_EQ(h.top, zero.top);
        EXPECT_FLOAT_EQ(zero.foot, 0.15f);
        EXPECT_FLOAT_EQ(zero.top, 0.10f);
        QStringList named;
        for (const qrt95::ZeroedValue& v : readings.take())
            named << qrt95::ZeroedValue_Text(v);
        // Compares whole lists, so a value named twice fails as well as one not named, and the
        // nullptr cases require that nothing is named.
        EXPECT_EQ(named, c.named ? QStringList{QString::fromUtf8(c.named)} : QStringList{});
    }
}
