// The openings of a floor as elements of the wall sheet: keys and labels, the concrete and
// formwork deduction row, the reinforcement rows by shape type, the wall bars an opening cuts,
// and a floor's openings grouped into types or refused by name.
#include "wall_openings_fixture.h"

#include "shared/model/sheets/calc_sheet.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "support/sheet_count_expect.h"

#include <algorithm>

namespace walltest {
namespace {

using namespace calc;
using qrt95::CalcRowGroups;
using qrt95::DoorMark;

// The four digits before the point give t, and the digits after it the spandrel height without its
// leading zero, so .0900 becomes h900. The first four digits add a letter after the thickness when
// they are not 0000: 0165 shows as A and 0387 as W.
TEST(WallOpeningKeys, LabelFromTheWallListKey)
{
    const struct {
        const char* name;
        const char* wallListKey;
        const char* label;
    } labels[] = {
        {"AW1", "00000180.", "AW1▲t=0180"},
        {"AW2", "01650150.1200", "AW2▲t=0150A h1200腰壁"},
        {"SD3", "00000150.0900", "SD3▲t=0150 h900腰壁"},
        {"W12", "03870200.", "W12▲t=0200W"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(OpeningLabel_Make(q(l.name), q(l.wallListKey)), q(l.label));
}

TEST(WallOpeningRows, ConcreteAndFormworkDeductionByTypeSizeAndSetting)
{
    const struct {
        // Sizes are in mm as the list holds them. hR and wR are the right notch, hL and wL the
        // left one; type 2 takes off the right notch, type 3 both, as in 3.78 - 0.54 - 0.12 =
        // 3.12.
        const char *type, *w, *h, *hR, *wR, *hL, *wL;
        // An arc wall changes just the formwork text, which gets a B at its end; the value stays
        // the same.
        bool arc;
        const char* kata;
        const char *concrete, *formwork;
        double concreteValue, formworkValue;   // 0: no value
    } cases[] = {
        {"1", "1800", "2100", "", "", "", "", false, "2", "-1*1.80*2.10*0.180", "-1*1.80*2.10*2", -0.6804, -7.56},
        {"1", "1800", "2100", "", "", "", "", true, "2", "-1*1.80*2.10*0.180", "-1*1.80*2.10*2B", -0.6804, -7.56},
        // 0.48 m2: no concrete; marked without value only with the setting 1
        {"1", "600", "800", "", "", "", "", false, "0", "", "-1*0.60*0.80*2", 0, -0.96},
        {"1", "600", "800", "", "", "", "", false, "1", "0.60*0.80(≦0.5)", "-1*0.60*0.80*2(≦0.5)", 0, 0},
        {"1", "1000", "500", "", "", "", "", false, "1", "1.00*0.50(≦0.5)", "-1*1.00*0.50*2(≦0.5)", 0, 0},
        {"1", "1000", "600", "", "", "", "", false, "1", "-1*1.00*0.60*0.180", "-1*1.00*0.60*2", -0.108, -1.2},
        {"2", "1800", "2100", "900", "600", "", "", false, "2", "-1*(1.80*2.10-0.60*0.90)*0.180",
         "-1*(1.80*2.10-0.60*0.90)*2", -0.5832, -6.48},
        // two notches make the text too wide: the area's value stands in
        {"3", "1800", "2100", "900", "600", "400", "300", false, "2", "-1*(面積=3.12)*0.180", "-1*(面積=3.12)*2",
         -0.5616, -6.24},
        {"3", "1850", "2150", "950", "550", "450", "350", true, "2", "-1*(面積=3.2975)*0.180", "-1*(面積=3.2975)*2B",
         -0.59355, -6.595},
        {"", "1800", "2100", "", "", "", "", false, "2", "", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.w + "x" + c.h + " " + c.kata);
        // A copy of the list mark, so the notch sizes can be set here. It must outlive `o`, which
        // keeps a pointer to it.
        DoorMark m = entry("AW", "001", "0000180.", c.type, c.w, c.h).mark;
        m.hR = q(c.hR);
        m.wR = q(c.wR);
        m.hL = q(c.hL);
        m.wL = q(c.wL);
        // The work record is filled by hand with what Opening_ConcFormRows needs, so the test does
        // not depend on finding a wall or a list entry.
        OpeningWork o;
        o.entry = &m;
        o.OpeningLabel = q("AW1▲t=0180");
        o.OpeningThickText = "0.180";
        // Taken after the notch sizes are set, since the sizes are worked out from the mark as it
        // stands at this call.
        o.size = OpeningSizes_Of(m);
        o.OnArcWall = c.arc;
        Opening_ConcFormRows(o, {q(c.kata), q("0"), "40"});
        // Concrete and formwork share row 1, in columns 2 and 3. Both counts stay 1 even where a
        // text is empty, as for the small opening without concrete or the entry without a type.
        EXPECT_EQ(o.concRows, 1);
        EXPECT_EQ(o.formRows, 1);
        EXPECT_EQ(o.row(1).col(1), q("AW1▲t=0180"));
        EXPECT_EQ(o.row(1).col(2), q(c.concrete));
        EXPECT_EQ(o.row(1).col(3), q(c.formwork));
        const auto expectValue = [](const QString& formula, double v) {
            // Zero stands for a formula that gives no value at all: its result is an empty text
            // and not the number 0. This holds for an empty cell as well as for one marked (≦0.5).
            if (v == 0) {
                EXPECT_EQ(formulaValue(formula), QString()) << formula.toStdString();
            } else {
                EXPECT_DOUBLE_EQ(value(formula), v) << formula.toStdString();
            }
        };
        expectValue(o.row(1).col(2), c.concreteValue);
        expectValue(o.row(1).col(3), c.formworkValue);
    }
}

// An opening of the 1.80 x 2.10 entry with the bars `set` gives, labelled `label`.
OpeningWork reinforced(const char* type, const std::function<void(DoorMark&)>& set,
                       const char* label = "AW1▲t=0180")
{
    // Static because the returned work keeps a pointer to the mark after this function ends. The
    // next call overwrites it, so a result has to be read before reinforced() is called again.
    static DoorMark m;
    m = entry("AW", "001", "0000180.", type, "1800", "2100").mark;
    // Both notches are set whatever the type, which also shows that a plain opening ignores them:
    // its bars run over the full 2.10 and 1.80.
    m.hR = q("900");
    m.wR = q("600");
    m.hL = q("400");
    m.wL = q("300");
    set(m);
    OpeningWork o;
    // Symbol and number form the name AW1 that the first bar row carries in front of its own text.
    o.symbol = q("AW");
    o.number = q("1");
    o.entry = &m;
    // The label matters for more than its text: one with a spandrel wall in it makes the plain
    // opening's vertical bars lose their top anchorage, 40d+2.10 in place of 40d+2.10+40d.
    o.OpeningLabel = q(label);
    o.size = OpeningSizes_Of(m);
    // The entered 40 is the anchorage in bar diameters and comes back as 40d in the length texts.
    OpeningBar_Rows(o, qrt95::CalcField_AsEntered(q("40")));
    return o;
}

// Count and diameter are given as pointers to members, so one helper can fill any pair of the
// mark. The diameter defaults to 13; a case passes an empty text or "0" to test a count whose
// diameter is missing or zero.
void bars(DoorMark& m, QString DoorMark::*count, QString DoorMark::*dia, const char* n, const char* d = "13")
{
    m.*count = q(n);
    m.*dia = q(d);
}

// The length of a bar is the side it runs along after the notches are taken off. With 1.80 x 2.10,
// a right notch of 0.60 x 0.90 and a left one of 0.30 x 0.40, the right vertical is 2.10 - 0.90 =
// 1.20, the left 2.10 - 0.40 = 1.70, and the bottom 1.80 - 0.60 = 1.20 with one notch or 1.80 -
// 0.60 - 0.30 = 0.90 with two.
TEST(WallOpeningRows, ReinforcementRowsByShapeType)
{
    using M = DoorMark;
    // Counts that share a row are added, but the row shows one diameter: in the plain opening 2
    // bars of 13 and 2 of 16 become 4 bars of 16. With one notch the diagonals give 1+1+1+1 = 4,
    // because the 5 of BYRD are left out.
    const struct {
        const char* what;
        const char* type;
        std::function<void(DoorMark&)> set;
        const char* label;
        // Cells in the order name, diameter, length, joint and count. An empty list means that no
        // bar row may appear.
        std::vector<BarCells> rows;
    } cases[] = {
        {"plain opening: both sides in one row, four diagonal corners", "1",
         [](M& m) {
             bars(m, &M::LVhon, &M::LVkei, "2");
             bars(m, &M::RVhon, &M::RVkei, "2", "16");
             bars(m, &M::HUhon, &M::HUkei, "1");
             bars(m, &M::HDhon, &M::HDkei, "2");
             for (auto [c, d] : {std::pair{&M::BYLDhon, &M::BYLDkei}, {&M::BYLUhon, &M::BYLUkei},
                                 {&M::BYRUhon, &M::BYRUkei}, {&M::BYRDhon, &M::BYRDkei}})
                 bars(m, c, d, "1");
         },
         "AW1▲t=0180",
         {{q("AW1開口ﾀﾃ補強筋"), q("16"), q("40d+2.10+40d"), q(" 0"), q("4")},
          {q("開口ﾖｺ補強筋"), q("13"), q("40d+1.80+40d"), q(" 0"), q("3")},
          {q("斜ﾒ補強筋"), q("13"), q("40d*2"), q(""), q("4")}}},
        {"plain opening in a spandrel wall: the verticals anchor at the bottom only", "1",
         [](M& m) {
             bars(m, &M::LVhon, &M::LVkei, "2");
             bars(m, &M::HUhon, &M::HUkei, "2");
         },
         "AW2▲t=0150A h1200腰壁",
         {{q("AW1開口ﾀﾃ補強筋"), q("13"), q("40d+2.10"), q(" 0"), q("2")},
          {q("開口ﾖｺ補強筋"), q("13"), q("40d+1.80+40d"), q(" 0"), q("2")}}},
        {"a count without a diameter: none, the spandrel length kept", "1",
         [](M& m) {
             bars(m, &M::RVhon, &M::RVkei, "2", "");
             bars(m, &M::HUhon, &M::HUkei, "2");
         },
         "AW2▲t=0150A h1200腰壁",
         {{q("AW1開口ﾀﾃ補強筋"), q(""), q("40d+2.10"), q(" 0"), q("なし")},
          {q("開口ﾖｺ補強筋"), q("13"), q("40d+1.80+40d"), q(" 0"), q("2")}}},
        {"one notch: inner wall rows both from the lower-right vertical", "2",
         [](M& m) {
             bars(m, &M::LVhon, &M::LVkei, "2");
             bars(m, &M::RV1hon, &M::RV1kei, "2");
             bars(m, &M::HUhon, &M::HUkei, "2");
             bars(m, &M::RH2hon, &M::RH2kei, "2");
             bars(m, &M::RV2hon, &M::RV2kei, "1");
             bars(m, &M::RH1hon, &M::RH1kei, "3");   // not a type-2 row
             bars(m, &M::BYLUhon, &M::BYLUkei, "1");
             bars(m, &M::BYLDhon, &M::BYLDkei, "1");
             bars(m, &M::BYRDhon, &M::BYRDkei, "5");   // only a plain opening counts it
             bars(m, &M::BYR1hon, &M::BYR1kei, "1");
             bars(m, &M::BYRD3hon, &M::BYRD3kei, "1", "16");   // the last diameter given
         },
         "AW1▲t=0180",
         {{q("AW1開口全ﾀﾃ補強筋"), q("13"), q("40d+2.10+40d"), q(" 0"), q("2")},
          {q("開口窓ﾀﾃ補強筋"), q("13"), q("40d+1.20+40d"), q(" 0"), q("2")},
          {q("開口上ﾖｺ補強筋"), q("13"), q("40d+1.80+40d"), q(" 0"), q("2")},
          {q("開口下補強筋"), q("13"), q("40d+1.20+40d"), q(" 0"), q("2")},
          {q("開口内壁ﾀﾃ補強筋"), q("13"), q("40d+0.90+40d"), q(" 0"), q("1")},
          {q("開口内壁ﾖｺ補強筋"), q("13"), q("40d+0.60+40d"), q(" 0"), q("1")},
          {q("斜ﾒ補強筋"), q("16"), q("40d*2"), q(""), q("4")}}},
        {"two notches: eight straight rows; the plain corners' diagonals never counted", "3",
         [](M& m) {
             for (auto [c, d] : {std::pair{&M::LV1hon, &M::LV1kei}, {&M::RV1hon, &M::RV1kei}, {&M::HUhon, &M::HUkei},
                                 {&M::RH3hon, &M::RH3kei}, {&M::LV2hon, &M::LV2kei}, {&M::LH1hon, &M::LH1kei},
                                 {&M::RV2hon, &M::RV2kei}, {&M::RH1hon, &M::RH1kei}})
                 bars(m, c, d, "1");
             bars(m, &M::BYLDhon, &M::BYLDkei, "3", "0");
             bars(m, &M::BYRDhon, &M::BYRDkei, "3", "0");
             bars(m, &M::BYLD3hon, &M::BYLD3kei, "2");
         },
         "AW1▲t=0180",
         {{q("AW1開口左窓ﾀﾃ補強筋"), q("13"), q("40d+1.70+40d"), q(" 0"), q("1")},
          {q("開口右窓ﾀﾃ補強筋"), q("13"), q("40d+1.20+40d"), q(" 0"), q("1")},
          {q("開口上ﾖｺ補強筋"), q("13"), q("40d+1.80+40d"), q(" 0"), q("1")},
          {q("開口下ﾖｺ補強筋"), q("13"), q("40d+0.90+40d"), q(" 0"), q("1")},
          {q("開口内壁左ﾀﾃ補強筋"), q("13"), q("40d+0.40+40d"), q(" 0"), q("1")},
          {q("開口内壁左ﾖｺ補強筋"), q("13"), q("40d+0.30+40d"), q(" 0"), q("1")},
          {q("開口内壁右ﾀﾃ補強筋"), q("13"), q("40d+0.90+40d"), q(" 0"), q("1")},
          {q("開口内壁右ﾖｺ補強筋"), q("13"), q("40d+0.60+40d"), q(" 0"), q("1")},
          {q("斜ﾒ補強筋"), q("13"), q("40d*2"), q(""), q("2")}}},
        {"diagonal bars only: the row carries the opening's name", "1",
         [](M& m) { bars(m, &M::BYLUhon, &M::BYLUkei, "2"); }, "AW1▲t=0180",
         {{q("AW1斜ﾒ補強筋"), q("13"), q("40d*2"), q(""), q("2")}}},
        {"bottom bars of one notch alone", "2", [](M& m) { bars(m, &M::RH2hon, &M::RH2kei, "2"); }, "AW1▲t=0180",
         {{q("AW1開口下補強筋"), q("13"), q("40d+1.20+40d"), q(" 0"), q("2")}}},
        {"counts without any straight diameter: no rows", "1",
         [](M& m) {
             m.LVhon = q("2");
             m.HUhon = q("2");
         },
         "AW1▲t=0180", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is read before the next turn of the loop, which overwrites the mark behind
        // it.
        const OpeningWork o = reinforced(c.type, c.set, c.label);
        EXPECT_EQ(barCells(o), c.rows);
    }
}

// The equivalent height is that of a plain rectangle with the same width and area: the full area
// less the notches, divided by the full width. The notches are 0.60*0.90 = 0.54 on the right and
// 0.30*0.40 = 0.12 on the left, together 0.66.
TEST(WallOpeningRows, EquivalentHeightOfNotchedOpenings)
{
    DoorMark m = entry("AW", "001", "", "2", "1800", "2100").mark;
    m.hR = q("900");
    m.wR = q("600");
    m.hL = q("400");
    m.wL = q("300");
    const OpeningSizes s = OpeningSizes_Of(m);
    EXPECT_EQ(OpeningHeight_Text(q("1"), s), q("2.10"));
    EXPECT_EQ(OpeningHeight_Text(q("2"), s), q("1.80"));   // (3.78 - 0.54) / 1.80
    EXPECT_EQ(OpeningHeight_Text(q("3"), s), q("1.73"));   // (3.78 - 0.66) / 1.80
    // A type other than 1 to 3 has no equivalent height and gives an empty text.
    EXPECT_EQ(OpeningHeight_Text(q("4"), s), QString());
    // Without a width the division has no divisor; the expected text is 0.00. The sizes must be
    // taken again from the changed mark, as `s` was worked out before.
    m.maxW = QString();
    EXPECT_EQ(OpeningHeight_Text(q("2"), OpeningSizes_Of(m)), q("0.00"));
}

TEST(WallOpeningRows, WallBarsCutOverWidthAndEquivalentHeight)
{
    const struct {
        const char* what;
        // A vKei of 1013 means diameters 10 and 13 in turn. Each gets a row of its own at twice
        // the spacing, 400 in place of 200, so in two layers 1.80 / 0.400 = 4.5 counts as 5, times
        // 2 gives 10.
        const char *type, *layers, *vKei, *hKei;
        // Number of rows the reinforcement has already used. The cut bars go on after them, and
        // the opening's name is left off because an earlier row would carry it.
        int barRowsBefore;
        std::vector<BarCells> rows;
        // 0 skips the check, for a row that holds just its name or for no rows at all.
        int vCount, hCount;   // evaluated counts of the first vertical and the last horizontal row
    } cases[] = {
        {"single layer, no reinforcement: the name on the first row", "1", "1", "13", "10", 0,
         {{q("AW1▲縦筋(S)"), q("13"), q("-2.10"), q(""), q("1.80@200")},
          {q("▲横筋(S)"), q("10"), q("-1.80"), q(""), q("2.10@200")}},
         9, 11},
        {"double layer, two vertical diameters at twice the spacing", "1", "2", "1013", "10", 0,
         {{q("AW1▲縦筋(W)"), q("10"), q("-2.10"), q(""), q("1.80@400*2")},
          {q("AW1▲縦筋(W)"), q("13"), q("-2.10"), q(""), q("1.80@400*2")},
          {q("▲横筋(w)"), q("10"), q("-1.80"), q(""), q("2.10@200*2")}},
         10, 22},
        {"one notch: the full width over the equivalent height", "2", "1", "13", "13", 0,
         {{q("AW1▲縦筋(S)"), q("13"), q("-1.80"), q(""), q("1.80@200")},
          {q("▲横筋(S)"), q("13"), q("-1.80"), q(""), q("1.80@200")}},
         9, 9},
        {"after reinforcement rows no name; a three-digit diameter keeps the name only", "1", "1", "130", "13", 2,
         {{q(""), q(""), q(""), q(""), q("")},
          {q(""), q(""), q(""), q(""), q("")},
          {q("▲縦筋(S)"), q(""), q(""), q(""), q("")},
          {q("▲横筋(S)"), q("13"), q("-1.80"), q(""), q("2.10@200")}},
         0, 11},
        {"an unknown layer arrangement cuts nothing", "1", "3", "13", "13", 0, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DoorMark m = entry("AW", "001", "", c.type, "1800", "2100").mark;
        m.hR = q("900");
        m.wR = q("600");
        // Here the layers and diameters come from the wall's list entry and not from the opening.
        // The expected texts show its spacing as 200 both ways.
        const qrt95::WallListRecord w = listMark(wall(QString(), 180, 0, 0, 6000, 0), 1, q(c.layers), q(c.vKei), q(c.hKei));
        OpeningWork o;
        o.symbol = q("AW");
        o.number = q("1");
        o.entry = &m;
        o.wallEntry = &w;
        o.size = OpeningSizes_Of(m);
        // Tells OpeningDeduct_Rows where to go on; the rows themselves are filled next with
        // blanks, which are expected back as empty cells.
        o.barRows = c.barRowsBefore;
        for (int r = 1; r <= c.barRowsBefore; ++r)
            o.row(r).col(4) = QString(30, QLatin1Char(' '));
        OpeningDeduct_Rows(o);
        const std::vector<BarCells> got = barCells(o);
        EXPECT_EQ(got, c.rows);
        if (c.vCount > 0) {
            // The first vertical row follows directly after the rows that were there before, so
            // their number is its zero-based index.
            EXPECT_EQ(value(got[size_t(c.barRowsBefore)].count), c.vCount);
        }
        if (c.hCount > 0) {
            EXPECT_EQ(value(got.back().count), c.hCount);
        }
    }
}

// The bars an opening cuts from its wall read on the sheet as at the wall's spacings as the
// calculation counts them, in one and two layers, for one diameter and alternating ones.
TEST(WallOpeningBars, DeductedCountsReadOnTheSheetAsTheSpacingCounted)
{
    // Runs the same opening through the deduction with a given spacing and returns just the count
    // texts. The mark and the wall entry live inside the lambda, so the texts are copied out
    // before the two are gone.
    const auto counts = [](const char* layers, const char* dia, const QString& spacing) {
        DoorMark m = entry("AW", "001", "", "1", "1800", "2100").mark;
        qrt95::WallListRecord w = listMark(wall(QString(), 180, 0, 0, 6000, 0), 1, q(layers), q(dia), q(dia));
        // One spacing for both directions, so the vertical and the horizontal rows are tested with
        // the same entry.
        w.VKan = w.HKan = spacing;
        OpeningWork o;
        o.symbol = q("AW");
        o.number = q("1");
        o.entry = &m;
        o.wallEntry = &w;
        o.size = OpeningSizes_Of(m);
        OpeningDeduct_Rows(o);
        QStringList out;
        for (const BarCells& b : barCells(o))
            out << b.count;
        return out;
    };
    // Two layers add a factor to the count text, and the diameter 1013 doubles the spacing. Both
    // change how the entered spacing is written into the formula, so each combination runs over
    // the whole list of spacings.
    for (const char* layers : {"1", "2"})
        for (const char* dia : {"13", "1013"})
            for (const sheetcount::SpacingCase& c : sheetcount::kSpacings) {
                SCOPED_TRACE(std::string(layers) + " " + dia + " " + c.stored);
                // The same opening is worked out twice, once with the spacing as stored in the
                // list and once with the spacing the calculation counts. The two lists then match
                // row by row.
                const QStringList written = counts(layers, dia, QString::fromUtf8(c.stored)), want = counts(layers, dia, c.counted);
                sheetcount::expectReadsAsCounted(written, want);
            }
}

// Follows four doors through wall search, list lookup, row building and grouping to the finished
// sheet. Openings with the same rows fall into one type, so the two AW1 doors become one type with
// two places.
TEST(WallOpeningFloor, DoorWindowAndSpandrelWallBecomeTypesOfTheSheet)
{
    // The default floor brings its own walls and wall list; the test adds the openings. The last
    // door is at 3000 * cos 45° = 2121.32 in x and y from (20000, 0), so it lies on a circle of
    // radius 3000 and tests the search on the arc wall.
    OpeningFloor in;
    in.lists.doors = {entry("AW", "001", "0000180.", "1", "1800", "2100"),
                      entry("AW", "002", "0165150.1200", "1", "1200", "900"),
                      entry("AW", "003", "0000200.", "1", "900", "2000")};
    // two doors of one mark on the plain wall, a window in the spandrel wall, a door in the arc wall
    in.floor.doors = {door("AW", "1", 3000, 0), door("AW", "2", 3000, 5000), door("AW", "1", 1000, 0),
                      door("AW", "3", 22121.32f, 2121.32f)};
    CalcRowGroups groups(qrt95::kWallGroups);
    // The result is an optional failure, so false means that the whole floor was worked out.
    ASSERT_FALSE(WallOpenings_Calc(in.floor, in.lists, in.settings, groups));
    ASSERT_EQ(groups.typeCount(), 3);
    // In order of first appearance on the floor. The third type stands in the arc wall, hence the
    // B after its formwork.
    const struct {
        int places;
        const char *label, *concrete, *formwork, *vertical, *horizontal;
    } types[] = {
        {2, "AW1▲t=0180", "-1*1.80*2.10*0.180", "-1*1.80*2.10*2", "1.80@200", "2.10@200"},
        {1, "AW2▲t=0150A h1200腰壁", "-1*1.20*0.90*0.150", "-1*1.20*0.90*2", "1.20@400*2", "0.90@200*2"},
        {1, "AW3▲t=0200", "-1*0.90*2.00*0.200", "-1*0.90*2.00*2B", "0.90@200", "2.00@200"},
    };
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t + 1);
        const qrt95::CalcRowType& type = groups.types[t];
        ASSERT_EQ(type.places.size(), types[t].places);
        for (const qrt95::CalcPlace& p : type.places) {
            // Openings are entered without element number or position. A wall place has both, as
            // its number is printed on the drawing.
            EXPECT_EQ(p.elementNo, 0);
            EXPECT_EQ(p.x, 0);
            EXPECT_EQ(p.y, 0);
        }
        const int rows = type.rows.size();
        ASSERT_GE(rows, 2);
        EXPECT_EQ(type.rows[0].col(1), q(types[t].label));
        EXPECT_EQ(type.rows[0].col(2), q(types[t].concrete));
        EXPECT_EQ(type.rows[0].col(3), q(types[t].formwork));
        // The cut bars are the last rows of a type, the horizontal one at the very end. The
        // spandrel wall has two vertical diameters, so its first vertical row is third from the
        // end; in the others it is second from the end.
        EXPECT_EQ(type.rows[rows - (t == 1 ? 3 : 2)].col(8), q(types[t].vertical));
        EXPECT_EQ(type.rows[rows - 1].col(8), q(types[t].horizontal));
        // Label and formwork stand in the first row alone. Repeated further down, the formwork
        // would be deducted more than once.
        for (int r = 1; r < rows; ++r) {
            EXPECT_EQ(type.rows[r].col(1), QString());
            EXPECT_EQ(type.rows[r].col(3), QString());
        }
    }
    EXPECT_EQ(groups.types[1].rows.size(), 3);   // the spandrel wall's two vertical diameters

    // on the sheet the deductions subtract: concrete, plane and curved formwork, bar lengths
    const QVector<qrt95::SheetRow> sheet = qrt95::CalcSheet_Rows(1, groups);
    // Two, three and two rows for the three types, so the second type starts at index 2 and the
    // third at index 5.
    ASSERT_EQ(sheet.size(), 2 + 3 + 2);
    const qrt95::SheetRow& d = sheet[0];
    EXPECT_EQ(d.C_ConcKasyo, 2);
    // The value for one place is rounded to two decimals, -0.6804 to -0.68, and the volume for the
    // two places is -1.36.
    EXPECT_DOUBLE_EQ(d.C_ConcTi.toDouble(), -0.68);
    EXPECT_DOUBLE_EQ(d.C_ConcVol.toDouble(), -1.36);
    EXPECT_DOUBLE_EQ(d.C_KataTi.toDouble(), -7.56);
    EXPECT_DOUBLE_EQ(d.C_HeimenKata.toDouble(), -15.12);
    EXPECT_EQ(d.T_Kei, 13);
    EXPECT_DOUBLE_EQ(d.T_TaniNaga.toDouble(), -2.1);
    EXPECT_DOUBLE_EQ(d.T_HonSu.toDouble(), 9);
    // Length times count times places: -2.10 * 9 * 2 = -37.8. The minus comes from the bar length;
    // the count stays positive.
    EXPECT_DOUBLE_EQ(d.T_ZenNaga.toDouble(), -37.8);
    EXPECT_DOUBLE_EQ(sheet[1].T_ZenNaga.toDouble(), -1.8 * 11 * 2);
    // The B at the end of the formula moves the area -0.90*2.00*2 = -3.6 to the curved formwork
    // and leaves the plane formwork at 0.
    EXPECT_DOUBLE_EQ(sheet[5].C_KyokumenKata.toDouble(), -3.6);
    EXPECT_DOUBLE_EQ(sheet[5].C_HeimenKata.toDouble(), 0);

    // without bar rows each opening is its deduction row alone
    in.settings.TekkinInpSw = q("0");
    CalcRowGroups plain(qrt95::kWallGroups);
    ASSERT_FALSE(WallOpenings_Calc(in.floor, in.lists, in.settings, plain));
    ASSERT_EQ(plain.typeCount(), 3);
    for (const qrt95::CalcRowType& type : plain.types)
        EXPECT_EQ(type.rows.size(), 1);
}

TEST(WallOpeningFloor, ThicknessIsThatOfTheWallItStandsIn)
{
    // a mark whose number is not the thickness in mm: the label shows the mark, t the wall
    OpeningFloor in;
    // Replaces the walls of the default floor, so this is the one wall the door can stand in. Its
    // list entry is made from the same record to keep the two in step.
    in.floor.walls = {wall(q("W18"), 180, 0, 0, 6000, 0)};
    in.lists.walls = {listMark(in.floor.walls[0])};
    // The key carries 018 from the mark W18, not 180. Taking the thickness from the key would give
    // 0.018 m, a tenth of the real wall.
    in.lists.doors = {entry("AW", "001", "0187018.", "1", "1800", "2100")};
    in.floor.doors = {door("AW", "1", 3000, 0)};
    const OpeningResult r = Opening_Calc(in.floor, in.lists, in.settings, in.floor.doors[0]);
    ASSERT_FALSE(r.failure) << r.failure->text.toStdString();
    EXPECT_EQ(r.work.OpeningLabel, q("AW1▲t=0018W"));
    // The deduction uses the 180 mm of the wall record, while the label keeps the digits of the
    // mark.
    EXPECT_EQ(r.work.rows[0].col(2), q("-1*1.80*2.10*0.180"));
}

// An opening that cannot be worked out stops the floor with a message that names it. Off the walls
// there is no wall key to show; otherwise the text adds the key looked up: the symbol, the number
// filled to three digits and the key of the wall, as in SD, 001 and 00000180.
TEST(WallOpeningFloor, OpeningWithoutWallOrListEntryIsNamed)
{
    settings();
    const struct {
        const char* what;
        qrt95::DoorRec door;
        // Takes the first entry out of the wall list while the wall stays on the floor, so the
        // door finds its wall but not the wall's data.
        bool dropWallMark;
        const char* text;
    } cases[] = {
        {"off every wall", door("AW", "1", 3000, 2500), false, "1階に、壁の上にない建具<AW1>があります。"},
        {"no openings-list entry", door("SD", "1", 3000, 0), false,
         "1階に、処理できない建具<SD1>(SD00100000180.)があります。"},
        {"its wall not in the wall list", door("AW", "1", 3000, 0), true,
         "1階に、処理できない建具<AW1>(AW00100000180.)があります。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpeningFloor in;
        in.lists.doors = {entry("AW", "001", "0000180.", "1", "1800", "2100")};
        if (c.dropWallMark)
            in.lists.walls.erase(in.lists.walls.begin());
        in.floor.doors = {c.door};
        CalcRowGroups groups(qrt95::kWallGroups);
        const std::optional<CalcFailure> f = WallOpenings_Calc(in.floor, in.lists, in.settings, groups);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->title, OpeningError_Title());
        // Compares just the start, so text may follow the sentence that names the opening.
        EXPECT_TRUE(f->text.startsWith(q(c.text))) << f->text.toStdString();
        EXPECT_EQ(f->mark, c.door.Kigo + c.door.Bango);
        EXPECT_TRUE(f->nameError);
        // A refused floor adds no type to the sheet.
        EXPECT_EQ(groups.typeCount(), 0);
    }
}

// The counts of the openings list kept as entered are written so that the sheet reads the bars the
// calculation counts: "1e3" and "&H10" are in no entry's form (0 bars, no row), "3*5000" counts 3.
TEST(WallOpeningRows, ACountKeptAsEnteredReadsOnTheSheetAsItIsCounted)
{
    using M = DoorMark;
    // The count as typed in the openings list. From "3*5000" the leading 3 is taken; 99999 has a
    // plain form but still gives no row.
    const struct {
        const char* count;
        const char* written;   // "" for no row
    } cases[] = {{"2", "2"}, {"1e3", ""}, {"&H10", ""}, {"3*5000", "3"}, {"99999", ""}, {"1E+308", ""}, {"1e999", ""}};
    // Set for the whole test, because the counts that are not in an entry's form are evaluated as
    // formulas further down.
    const qrt95::FormulaQuietScope quiet;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The counts go to the left vertical of a type 2 opening, which has a row of its own
        // there. On a plain opening the left and right counts would be added together.
        const OpeningWork o = reinforced("2", [&](M& m) {
            bars(m, &M::LVhon, &M::LVkei, c.count);
            // A second row with an ordinary count, so an opening whose tested count gives no bars
            // still has a reinforcement row to write.
            bars(m, &M::HUhon, &M::HUkei, "2");
        });
        const std::vector<BarCells> got = barCells(o);
        // Searched by the end of the name, since the first row has the opening's name AW1 in
        // front.
        const auto full = std::find_if(got.begin(), got.end(),
                                       [](const BarCells& b) { return b.name.endsWith(q("開口全ﾀﾃ補強筋")); });
        if (*c.written == 0) {
            EXPECT_EQ(full, got.end());
            // Without a row there is no count to compare, and `full` must not be dereferenced at
            // the end of the list.
            continue;
        }
        ASSERT_NE(full, got.end());
        EXPECT_EQ(full->count, q(c.written));
        // The sheet evaluates the written text, while the calculation reads the entry itself; both
        // must reach the same number of bars, 3 for "3*5000".
        EXPECT_EQ(qrt95::LeadNum(formulaValue(full->count)), qrt95::CalcField_Count(q(c.count)));
    }
}

} // namespace
} // namespace walltest
