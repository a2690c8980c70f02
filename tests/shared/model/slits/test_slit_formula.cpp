// The length formula of a vertical slit, term by term.
#include "shared/model/slits/slit_formula.h"
#include "shared/model/state/plan_view_state.h"

#include <functional>
#include <gtest/gtest.h>

namespace qrt95 {
namespace {

// A wall along y = 5000 from x 10000 to 16000, 180 thick; the slit 150 inside its end.
const LineArc kWall{10000, 5000, 0, 16000, 5000};
// The point lies on the wall's own axis, y = 5000, so the boxes and beams built below can be
// placed around it.
constexpr float kX = 15850, kY = 5000;

// Chains the four edges corner to corner and ends where it began, so the outline is closed.
std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// A beam 300 wide along the wall, or across it at the slit.
BeamRec beam(const QString& mark, bool along)
{
    BeamRec b;
    b.BemName = mark;
    if (along) {
        // The axis overshoots the wall by 1000 at both ends, so the slit lies well within the
        // beam's length. A and B run 150 to either side of it, which makes the width 300.
        b.Sin = {9000, 5000, 0, 17000, 5000};
        b.A = {9000, 5150, 0, 17000, 5150};
        b.B = {9000, 4850, 0, 17000, 4850};
    } else {
        // Crosses the wall at right angles with its axis exactly through the slit point, so a
        // missing top term cannot come from the beam lying elsewhere.
        b.Sin = {kX, 3000, 0, kX, 7000};
        b.A = {kX - 150, 3000, 0, kX - 150, 7000};
        b.B = {kX + 150, 3000, 0, kX + 150, 7000};
    }
    return b;
}

// The outline spans x 8000 to 18000 and y 3000 to 7000 and so holds the slit; what a case varies
// is the kind and the level text.
SlitFloorData::Area area(const QString& kind, const QString& label)
{
    SlitFloorData::Area a;
    a.outline = {kind, box(8000, 3000, 18000, 7000)};
    a.label = label;
    return a;
}

// One row of the table: floor alters a floor that already has default data, wallName goes to
// SlitVkeisan, and formula is the exact text expected in SltSki.
struct FormulaCase {
    const char* name;
    std::function<void(SlitFloorData&)> floor;
    QString wallName;
    QString formula;
};

// GoogleTest finds this overload by the argument's namespace and shows the case's name on a
// failure; without it the struct would be printed as raw bytes.
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class SlitFormulaTable : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(SlitFormulaTable, Formula)
{
    // The scale is state outside the floor data, so it is set for each case and does not depend on
    // which test ran before.
    planView().ZuScale = 150;
    SlitFloorData d;
    d.kaiHeight = QStringLiteral("3500");
    // Every beam mark the cases place above has an entry here, 700 deep, which is the 0.70 in the
    // expected formulas.
    d.beamListAbove = {{QStringLiteral("G1"), {}, QStringLiteral("700")},
                       {QStringLiteral("G1H-150"), {}, QStringLiteral("700")},
                       {QStringLiteral("G1H150"), {}, QStringLiteral("700")}};
    d.slabList = {{QStringLiteral("S1"), QStringLiteral("150")}};
    // Runs after the defaults are filled in, so a case can replace the storey height or the beam
    // list and leave the rest as it is.
    GetParam().floor(d);
    const SlitFormula f = SlitVkeisan(kX, kY, kWall, 180, GetParam().wallName, d);
    EXPECT_EQ(f.SltName, QStringLiteral("縦t=180)"));
    EXPECT_EQ(f.SltSki, GetParam().formula);
}

const auto slabAbove = [](SlitFloorData& d) { d.slabsAbove = {{QStringLiteral("S1"), box(8000, 3000, 18000, 7000)}}; };

// The terms stand from the bottom up: level or foundation, storey height, beam or slab above, then
// the step in the beam's mark. Millimetres become metres with two decimals, so 3500 gives 3.50. A
// floor level of +350 is subtracted and one of -500 is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlitFormulaTable,
    ::testing::Values(
        FormulaCase{"nothing at the point: the storey height", [](SlitFloorData&) {}, "", "3.50"},
        FormulaCase{"a storey height no entry writes counts as 0",
                    [](SlitFloorData& d) { d.kaiHeight = QStringLiteral("99999999999999999999"); }, "", "0.00"},
        FormulaCase{"a beam depth in an exponent counts as 0: no top term",
                    [](SlitFloorData& d) {
                        d.beamsAbove = {beam("G1", true)};
                        // Read as a number with an exponent this would be 700 and give -0.70; it
                        // counts as 0, and a depth of 0 writes no term at all.
                        d.beamListAbove = {{QStringLiteral("G1"), {}, QStringLiteral("7E2")}};
                    },
                    "", "3.50"},
        FormulaCase{"beam above along the wall", [](SlitFloorData& d) { d.beamsAbove = {beam("G1", true)}; }, "",
                    "3.50-0.70"},
        FormulaCase{"beam above across the wall gives no top term", [](SlitFloorData& d) {
                        d.beamsAbove = {beam("G1", false)};
                    }, "", "3.50"},
        FormulaCase{"then the slab above",
                    [](SlitFloorData& d) {
                        d.beamsAbove = {beam("G1", false)};
                        // The beam across the wall does not stop the search: the slab S1 is still
                        // found, and its 150 gives -0.15.
                        slabAbove(d);
                    },
                    "", "3.50-0.15"},
        FormulaCase{"slab above without a list entry", [](SlitFloorData& d) {
                        // The slab list holds S1 alone, so S9 has no thickness to deduct although
                        // its outline covers the slit.
                        d.slabsAbove = {{QStringLiteral("S9"), box(8000, 3000, 18000, 7000)}};
                    }, "", "3.50"},
        FormulaCase{"level area +350 under the slit", [](SlitFloorData& d) { d.areas = {area("水平", "+350")}; }, "",
                    "-0.35+3.50"},
        FormulaCase{"a stair area is passed over for the next",
                    [](SlitFloorData& d) { d.areas = {area("階段", ""), area("水平", "-500")}; }, "", "0.50+3.50"},
        FormulaCase{"beam above with a step down", [](SlitFloorData& d) { d.beamsAbove = {beam("G1H-150", true)}; },
                    "", "3.50-0.70-0.15"},
        FormulaCase{"beam above with a step up", [](SlitFloorData& d) { d.beamsAbove = {beam("G1H150", true)}; }, "",
                    "3.50-0.70+0.15"},
        FormulaCase{"foundation beam along the wall",
                    [](SlitFloorData& d) {
                        d.beams = {beam("FG1", true)};
                        d.beamList = {{QStringLiteral("FG1"), QStringLiteral("自動"), QStringLiteral("1500")}};
                        // This 300 is the leading 0.30; the beam's depth of 1500 does not enter
                        // the formula.
                        d.kisoSyoki = QStringLiteral("300");
                    },
                    "", "0.30+3.50"},
        FormulaCase{"a beam G1 there is no foundation beam",
                    [](SlitFloorData& d) {
                        // Same position and same 300 as in the case before, but under the mark G1,
                        // so the leading term is left out.
                        d.beams = {beam("G1", true)};
                        d.beamList = {{QStringLiteral("G1"), QStringLiteral("自動"), QStringLiteral("600")}};
                        d.kisoSyoki = QStringLiteral("300");
                    },
                    "", "3.50"},
        FormulaCase{"a level step below cancelling the area level",
                    [](SlitFloorData& d) {
                        d.areas = {area("水平", "+350")};
                        // The area gives -0.35 and the H-350 in the mark gives +0.35. They add up
                        // to 0, and no leading term is written. The beam lies across the wall, so
                        // a step below is read from such a beam too.
                        d.beams = {beam("G1H-350", false)};
                    },
                    "", "3.50"},
        FormulaCase{"the wall's own height", [](SlitFloorData& d) { d.beamsAbove = {beam("G1", true)}; },
                    "A180H1500", "1.50"},
        // The height mark is the capital H alone: a small h marks nothing and the wall is measured.
        FormulaCase{"a small h is no height", [](SlitFloorData& d) { d.beamsAbove = {beam("G1", true)}; },
                    "180h900", "3.50-0.70"},
        FormulaCase{"a formula of 30 byte columns or more becomes its value",
                    [](SlitFloorData& d) {
                        // -100000.00+100.00-9999.00-0.15: 30 byte columns (a storey height of
                        // more than the five digits its entry takes would count as 0)
                        d.kaiHeight = QStringLiteral("99999");
                        // In metres this is 100000.00, subtracted. With +100.00 for the storey,
                        // -9999.00 for the beam and -0.15 for its step, the text is 10 + 7 + 8 + 5
                        // = 30 columns long, just enough for the sum to replace it.
                        d.areas = {area("水平", "+100000000")};
                        d.beamsAbove = {beam("G1H-150", true)};
                        d.beamListAbove = {{QStringLiteral("G1H-150"), {}, QStringLiteral("9999000")}};
                    },
                    "", "-109899.15"}));

TEST(SlitType, Texts)
{
    // The closing bracket has no opening one; the kinds on the sheet carry the same form, so the
    // text has to match to the character.
    EXPECT_EQ(SlitType_Text(true, 150), QStringLiteral("縦t=150)"));
    EXPECT_EQ(SlitType_Text(false, 150), QStringLiteral("横t=150)"));
}

} // namespace
} // namespace qrt95
