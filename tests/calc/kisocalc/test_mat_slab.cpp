// The mat slabs of a floor: rows, deductions, bars, problems and the sheet.
#include "calc/kisocalc/mat_slab_calc.h"
#include "kisocalc_test_data.h"

#include "shared/model/rebar/slab_bars.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <array>
#include <cmath>
#include <map>
#include "support/want_texts.h"

namespace mattest {

using namespace calc;
using namespace kisotest;
using qrt95::BetaKisoRec;
using qrt95::SlbListRec;

// Builds a mat whose net outline equals its outline unless another is given. The outline must have
// at least one edge, because the mat's position is taken from it.
BetaKisoRec mat(const QString& name, std::vector<LineArc> outline, std::vector<LineArc> net = {})
{
    BetaKisoRec m;
    m.BetaName = name;
    m.BetaEdge = std::move(outline);
    // Has to follow the line above: the outline has been moved into the record by then, and the
    // copy is made from there.
    m.BetaCut = net.empty() ? m.BetaEdge : std::move(net);
    // The position lies 500 mm from the first point in both directions; the drawing number test
    // finds it again as (500, 500).
    m.BetaX = m.BetaEdge[0].x1 + 500;
    m.BetaY = m.BetaEdge[0].y1 + 500;
    return m;
}

// A slab list entry by item number: 1 name, 2 thickness in mm, 3 bar arrangement, 4 gravel in mm,
// 5 the layers under the slab. Items 6 to 17 are bar diameters and 18 to 29 their spacings. The
// empty default arrangement gives no bar rows, which keeps the concrete tests to one row.
SlbListRec slab(const QString& name, const QString& mm = QStringLiteral("150"), const QString& type = QString(),
                const QString& sub = QStringLiteral("Sc50p1"), const QString& gravel = QStringLiteral("60"))
{
    SlbListRec s;
    s.item(1) = name;
    s.item(2) = mm;
    s.item(3) = type;
    s.item(4) = gravel;
    s.item(5) = sub;
    for (int k = 6; k <= 17; ++k)
        s.item(k) = QStringLiteral("13");
    for (int k = 18; k <= 29; ++k)
        s.item(k) = QStringLiteral("200");
    return s;
}

// With "1" the bars reach the sheet and with "0" their fields stay blank. The anchorage length of
// 40 appears in the bar formulas as 40d.
qrt95::JobSettings matSettings(const char* bars = "1")
{
    qrt95::JobSettings s;
    s.TekkinInpSw = QString::fromUtf8(bars);
    s.Syoki_L2 = QStringLiteral("40");
    return s;
}

KisoFloor floorWith(std::vector<BetaKisoRec> mats)
{
    KisoFloor f;
    f.floor = 1;
    f.mats = std::move(mats);
    return f;
}

// Type and row count from 1 here, as on the sheet, while the containers count from 0.
const qrt95::CalcRow& row(const MatSlabResult& r, int type, int k)
{
    return r.groups.types.at(type - 1).rows.at(k - 1);
}

// The 8 x 10 m mat B1 with the corner (0, 0) given to a 2 x 2 m footing centred there.
KisoFloor notchedFloor()
{
    // The outline keeps the full rectangle and the net outline leaves out the corner, so the
    // calculation can write the full size less a deduction. Only the quarter of the footing lying
    // on the mat counts: 1 x 1 m of its 2 x 2 m.
    KisoFloor f = floorWith({mat("B1", box(0, 0, 8000, 10000),
                                 polygon({{1000, 0}, {8000, 0}, {8000, 10000}, {0, 10000}, {0, 1000}, {1000, 1000}}))});
    f.footings.push_back(footing("F1", box(-1000, -1000, 1000, 1000)));
    return f;
}

// The same mat with a five-cornered notch (1.5 x 1.5 m less a 0.5 m chamfer, 2.125 m²) whose
// points are found out of their order round it: the outline's corner comes last.
KisoFloor chamferNotchFloor()
{
    // The net outline runs (0, 1500), (1000, 1500), (1500, 1000), (1500, 0) round the notch. The
    // notch area is 1.5 * 1.5 - 0.5 * 0.5 / 2 = 2.125 m².
    KisoFloor f = floorWith({mat("B1", box(0, 0, 8000, 10000),
                                 polygon({{1500, 0}, {8000, 0}, {8000, 10000}, {0, 10000}, {0, 1500}, {1000, 1500},
                                          {1500, 1000}}))});
    // The footing reaches 100 mm beyond the notch, so none of the notch's edges lies on one of its
    // sides.
    f.footings.push_back(footing("F1", box(-1000, -1000, 1600, 1600)));
    return f;
}

TEST(MatSlabEntries, SubBaseSpecAndThickness)
{
    struct Sub {
        const char* entry;
        // Thicknesses in mm, except damp, which is a flag of 0 or 1 for the sheet.
        double blinding, insulation, damp, sand;
    };
    for (const Sub& c : {Sub{"Sc50p1", 50, 0, 1, 0}, Sub{"Sc60f25p0s40", 60, 25, 0, 40}, Sub{"", 0, 0, 0, 0},
                         // no "Sc" (letters are case-sensitive): no lean concrete, the sheet by its letter
                         Sub{"sc50p1", 0, 0, 1, 0}, Sub{"Sc50P1S30", 50, 0, 0, 0},
                         // the older layout: the lean concrete alone, as the slab on grade reads it
                         Sub{"60", 60, 0, 0, 0}, Sub{"-60", -60, 0, 0, 0}, Sub{"1e3", 0, 0, 0, 0},
                         // parts by their letters without "Sc", as the list window shows them
                         Sub{"f25p1s40", 0, 25, 1, 40}}) {
        // The letters are matched by case: in "Sc50P1S30" the capital P and S are not recognised,
        // so the blinding of 50 is all that is read. "1e3" is not taken as a number at all and
        // gives 0, not 1000.
        const MatSubBase s = MatSlab_SubBaseSpec(QString::fromUtf8(c.entry));
        EXPECT_EQ(s.blinding, c.blinding) << c.entry;
        EXPECT_EQ(s.insulation, c.insulation) << c.entry;
        EXPECT_EQ(s.dampProof, c.damp) << c.entry;
        EXPECT_EQ(s.sandBed, c.sand) << c.entry;
    }
    // Millimetres become metres with at least two decimals and a third where it is needed: 125
    // gives 0.125 but 1000 gives 1.00. An empty entry counts as zero.
    for (auto [mm, t] : {std::pair{"150", "0.15"}, {"125", "0.125"}, {"1000", "1.00"}, {"2500", "2.50"},
                         {"12", "0.012"}, {"", "0.00"}})
        EXPECT_EQ(MatSlab_Thickness(QString::fromUtf8(mm)), QString::fromUtf8(t)) << mm;
}

// Decides between the length by width formula and the measured area. An outline passes with four
// straight edges whose diagonals agree once rounded to the centimetre.
TEST(MatSlabEntries, RectanglePathByDiagonalsToTheCentimetre)
{
    std::vector<LineArc> arc = box(0, 0, 8000, 10000);
    // Replaces the right-hand edge by a half circle: centre, radius 5000, start angle 270 and a
    // sweep of 180 degrees. Its end points are still the rectangle's corners, so equal diagonals
    // alone would let it through.
    arc[1] = {8000, 5000, 5000, 270, 180};
    struct Case {
        const char* what;
        std::vector<LineArc> outline;
        bool rectangle;
    };
    // The undisturbed diagonal is √(8² + 10²) = 12.80625 m, so 12.81. Moving one corner by 4 mm
    // gives 12.80875, still 12.81; moving it by 20 mm gives 12.8188, which rounds to 12.82. The
    // five-edged outline is a true rectangle with an extra point on its top edge, and is refused
    // for its edge count.
    const Case cases[] = {
        {"rectangle", box(0, 0, 8000, 10000), true},
        {"diagonals 4 mm apart", polygon({{0, 0}, {8000, 0}, {8004, 10000}, {0, 10000}}), true},
        {"diagonals 20 mm apart", polygon({{0, 0}, {8000, 0}, {8020, 10000}, {0, 10000}}), false},
        // 12.81437 m against 12.80625 m: both 12.81
        {"diagonal just under the half", polygon({{0, 0}, {8000, 0}, {8013, 10000}, {0, 10000}}), true},
        // 12.8149989 m in single precision rounds at the fifth decimal to 12.815, then to 12.82
        {"diagonal at the half in single precision", polygon({{0, 0}, {8000, 0}, {8014, 10000}, {0, 10000}}), false},
        {"an arc edge", arc, false},
        {"five edges", polygon({{0, 0}, {8000, 0}, {8000, 10000}, {4000, 10000}, {0, 10000}}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatSlab_IsRectangle(c.outline), c.rectangle) << c.what;
}

// A rectangle is written as length by width, a cut rectangle as that product less the cut, and any
// other outline as a measured area.
TEST(MatSlabRows, ConcreteAndSubBaseOfEachPath)
{
    struct Case {
        const char* what;
        KisoFloor floor;
        const char* concrete;
        double volume;
        const char* subBase;
        double subArea;
    };
    // The cut enters the formula rounded: 2.125 becomes 2.13, and (80 - 2.13) * 0.15 = 11.6805.
    // The 100 mm inset follows the notch too, so the square notch still takes 1.00 off 76.44.
    // Beside the chamfer it takes about 2.09, which gives 74.35. The L has a perimeter of 48 m:
    // 108 - 0.1 * 48 + 4 * 0.01 = 103.24, its five outer corners each adding 0.01 and the inner
    // one taking 0.01 off.
    const Case cases[] = {
        // the blinding keeps 100 mm inside the slab's edge, where the beams' and footings' own begins
        {"rectangle", floorWith({mat("B1", box(0, 0, 8000, 10000))}), "8.00*10.00*0.15", 12.0, "7.80*9.80", 76.44},
        {"rectangle less the footing's corner", notchedFloor(), "((8.00*10.00)-1.00)*0.15", 11.85,
         "(捨ｺﾝ面積= 75.44)", 75.44},
        {"rectangle less a five-cornered notch", chamferNotchFloor(), "((8.00*10.00)-2.13)*0.15", 11.6805,
         "(捨ｺﾝ面積= 74.35)", 74.35},
        {"L-shaped outline",
         floorWith({mat("B1", polygon({{0, 0}, {12000, 0}, {12000, 6000}, {6000, 6000}, {6000, 12000}, {0, 12000}}))}),
         "(面積= 108.00)*0.15", 16.2, "(捨ｺﾝ面積= 103.24)", 103.24},
    };
    for (const Case& c : cases) {
        // No rows stand in the footing and beam sheets here, so the notch leads to no deduction
        // rows.
        const MatSlabResult r = MatSlab_Calc(c.floor, {slab("B1")}, matSettings(), {});
        ASSERT_TRUE(r.problems.isEmpty()) << c.what;
        const qrt95::CalcRow& first = row(r, 1, 1);
        EXPECT_EQ(first.col(kKisoName), "基礎耐圧版(B1)") << c.what;
        EXPECT_EQ(first.col(kKisoConcrete), QString::fromUtf8(c.concrete)) << c.what;
        EXPECT_NEAR(value(first.col(kKisoConcrete)), c.volume, 1e-9) << c.what;
        // The mat's own row carries no formwork; its edges against beams and footings appear as
        // deductions in the other sheets.
        EXPECT_EQ(first.col(kKisoFormwork), "") << c.what;
        EXPECT_EQ(first.col(kKisoSubName), "耐圧版(B1)") << c.what;
        EXPECT_EQ(first.col(kKisoSubArea), QString::fromUtf8(c.subBase)) << c.what;
        EXPECT_NEAR(value(first.col(kKisoSubArea)), c.subArea, 1e-9) << c.what;
        // Sc50p1 and 60 mm of gravel: insulation, film flag, sand, blinding, gravel
        const QStringList layers{first.col(11), first.col(12), first.col(13), first.col(14), first.col(15)};
        EXPECT_EQ(layers, QStringList({"0.000", "1", "0.000", "0.050", "0.060"})) << c.what;
    }
}

TEST(MatSlabRows, BarsOfBothDirectionsLongerSpanFirst)
{
    // the first edge is the shorter one: the bars take 10 m as the long span
    const KisoFloor f = floorWith({mat("B1", box(0, 0, 8000, 10000))});
    struct Case {
        const char* type;
        // Above 0 the length formula of the second row is checked, 0 in both means a single row
        // without bars, and -1 leaves the count to the comparison with the bar routine.
        int shortRows, longRows;
    };
    for (const Case& c : {Case{"C形配筋", 6, 6}, Case{"/A形配筋", 0, -1}, Case{"", 0, 0}, Case{"D/E形配筋", -1, -1}}) {
        const MatSlabResult r = MatSlab_Calc(f, {slab("B1", "150", QString::fromUtf8(c.type))}, matSettings(), {});
        ASSERT_TRUE(r.problems.isEmpty()) << c.type;
        qrt95::SlabBarHead h;
        // The expected rows come from the shared slab bar routine, called with the spans in the
        // order the mat must find for itself: the longer one first, whatever edge the outline
        // starts with.
        h.ChoHen = "10.00";
        h.TanHen = "8.00";
        h.HasiSiki.fill("40d");
        h.SlbNo = 1;
        h.BuiMei = QStringLiteral("(B1)");
        h.SlabAtu = "0.15";
        h.Kei.fill(QStringLiteral("13"));
        h.Kan.fill(QStringLiteral("200"));
        qrt95::BarRows expected(kKisoRows);
        qrt95::SlabBar_Panel(qrt95::SlabBarCaller::MatSlab, h, QString::fromUtf8(c.type), expected);
        const qrt95::CalcRowType& t = r.groups.types.at(0);
        // A mat without bars still needs one row for its concrete and sub-base, hence at least 1.
        ASSERT_EQ(t.rows.size(), std::max(1, int(expected.Rows))) << c.type;
        for (int i = 1; i <= expected.Rows; ++i) {
            const qrt95::CalcRow& got = t.rows.at(i - 1);
            EXPECT_EQ(got.col(kKisoBarName), expected.Name(i)) << c.type << i;
            EXPECT_EQ(got.col(kKisoDiameter), expected.Dia(i)) << c.type << i;
            EXPECT_EQ(got.col(kKisoLength), expected.Formula(i)) << c.type << i;
            EXPECT_EQ(got.col(kKisoJoints), expected.Joint(i)) << c.type << i;
            EXPECT_EQ(got.col(kKisoCount), expected.Count(i).text()) << c.type << i;
        }
        if (c.shortRows > 0) {
            // The bar along the short span: 8.00 m with an anchorage of 40 diameters at both ends.
            EXPECT_EQ(t.rows.at(1).col(kKisoLength), "40d+8.00+40d") << c.type;
        }
        if (c.shortRows == 0 && c.longRows == 0) {
            EXPECT_EQ(t.rows.size(), 1) << c.type;
        }
    }
    // the job's L2 in a form no entry writes reaches the formulas as the 0 it counts as
    for (const char* held : {"1e3", "&H28", "12345678"}) {
        qrt95::JobSettings s = matSettings();
        // The length still needs its "0d" at both ends; a held text copied as it stands would give
        // a formula such as "1e3d+8.00+1e3d".
        s.Syoki_L2 = QString::fromUtf8(held);
        const MatSlabResult r = MatSlab_Calc(f, {slab("B1", "150", QStringLiteral("C形配筋"))}, s, {});
        ASSERT_TRUE(r.problems.isEmpty()) << held;
        EXPECT_EQ(r.groups.types.at(0).rows.at(1).col(kKisoLength), "0d+8.00+0d") << held;
    }
    // in a form the sheet would read otherwise, as the number it counts as
    for (const char* form : {"40*5000", "40,500", "40-13", "４０", "40d"}) {
        qrt95::JobSettings s = matSettings();
        // All five count as 40: reading stops at the sign, comma or letter, full-width digits are
        // understood, and "40d" does not end up with a second d.
        s.Syoki_L2 = QString::fromUtf8(form);
        const MatSlabResult r = MatSlab_Calc(f, {slab("B1", "150", QStringLiteral("C形配筋"))}, s, {});
        ASSERT_TRUE(r.problems.isEmpty()) << form;
        EXPECT_EQ(r.groups.types.at(0).rows.at(1).col(kKisoLength), "40d+8.00+40d") << form;
    }
}

// Formwork that a footing or beam sheet counted where the mat adjoins is taken off there by a
// negative row. A sheet that has no rows yet gets no deduction.
TEST(MatSlabDeductions, EdgesAlongBeamsAndFootingsOnlyIntoSheetsThatHaveRows)
{
    // The two notch edges lie on the footing's sides and the top edge on the beam's face, so one
    // mat serves both kinds of deduction.
    KisoFloor f = notchedFloor();
    f.beams.push_back(beam("FG1", 10200));   // face A on the mat's top edge
    struct Case {
        MatSlabSheetsBefore before;
        int footingRows, beamRows;
    };
    // The four cases switch the two sheets on and off independently, so rows in one must not let a
    // deduction into the other.
    for (const Case& c : {Case{{0, 0}, 0, 0}, Case{{3, 0}, 1, 0}, Case{{0, 2}, 0, 1}, Case{{3, 2}, 1, 1}}) {
        const MatSlabResult r = MatSlab_Calc(f, {slab("B1")}, matSettings(), c.before);
        ASSERT_EQ(r.footingDeductions.size(), c.footingRows);
        ASSERT_EQ(r.groundBeamDeductions.size(), c.beamRows);
        if (c.footingRows) {
            const qrt95::SheetRow& d = r.footingDeductions[0];
            // The row numbers go on from the rows already there: 3 before, so the deduction is row
            // 4.
            EXPECT_EQ(d.RowNo, c.before.footingRows + 1);
            EXPECT_EQ(d.C_MeiSyo, "階･耐圧版の取合差引(B1)");
            EXPECT_EQ(d.C_KataSiki, "-1*(1.00+1.00)*0.15");
            // Two notch edges of 1.00 m by the slab thickness: -(1.00 + 1.00) * 0.15 = -0.30,
            // booked as flat formwork in the next check.
            EXPECT_EQ(d.C_KataTi.toDouble(), -0.3);
            EXPECT_EQ(d.C_HeimenKata.toDouble(), -0.3);
            EXPECT_EQ(d.C_ConcKasyo, 1);
            EXPECT_EQ(d.C_KataKasyo, 1);
            EXPECT_EQ(d.StGr_MeiSyo, "");
        }
        if (c.beamRows) {
            const qrt95::SheetRow& d = r.groundBeamDeductions[0];
            EXPECT_EQ(d.C_MeiSyo, "階･耐圧版との取合差引(B1)");
            EXPECT_EQ(d.C_KataSiki, "-1*(8.00)*0.15");
            // The whole top edge, 8.00 m * 0.15 = 1.20, taken off.
            EXPECT_EQ(d.C_KataTi.toDouble(), -1.2);
        }
    }
}

// An edge counts for one neighbour, with beams tried before footings, so the same length is not
// taken off twice. Straight and curved lengths are kept in separate lists because they go to
// different formwork totals.
TEST(MatSlabDeductions, ContactsOnBeamFirstArcsApartLongListsSummed)
{
    // a beam face and a footing edge both under the mat's top edge: beam contact only
    KisoFloor f = floorWith({mat("B1", box(0, 0, 8000, 10000))});
    f.beams.push_back(beam("FG1", 10200));
    f.footings.push_back(footing("F1", box(3000, 10000, 5000, 12000)));
    MatContacts c = MatSlab_Contacts(f.mats[0], f);
    EXPECT_EQ(c.beamLine.text, "8.00");
    // The footing touches 2 m of the same edge, but the beam has already taken the edge in full.
    EXPECT_EQ(c.footingLine.text, "");

    // an arc edge along a strip footing's side goes to the curved list, with its "B"
    std::vector<LineArc> net = box(0, 0, 8000, 10000);
    net[1] = {8000, 5000, 5000, 270, 180};
    qrt95::CfKisoRec strip;
    strip.CftName = QStringLiteral("f1");
    // This side shares the centre and radius of the mat's curved edge, and its sweep from 260 over
    // 200 degrees covers the edge's 270 over 180. The other side lies 300 mm further out.
    strip.CftS1 = {8000, 5000, 5000, 260, 200};
    strip.CftS2 = {8000, 5000, 5300, 260, 200};
    KisoFloor g = floorWith({mat("B1", net)});
    g.strips.push_back(strip);
    c = MatSlab_Contacts(g.mats[0], g);
    // Half a circle of 5 m radius: 3.1416 * 5 = 15.708, rounded to 15.71.
    EXPECT_EQ(c.footingArc.text, "15.71");
    const MatDeductions d = MatSlab_DeductionRows(1, QStringLiteral("B1"), "0.15", c, {1, 0});
    ASSERT_EQ(d.footing.size(), 1);
    EXPECT_EQ(d.footing[0].C_KataSiki, "-1*(15.71)*0.15B");
    // 15.71 * 0.15 = 2.3565, so -2.36 goes to the curved total and the flat one stays at 0.
    EXPECT_EQ(d.footing[0].C_KyokumenKata.toDouble(), -2.36);
    EXPECT_EQ(d.footing[0].C_HeimenKata.toDouble(), 0);

    MatContacts many;
    for (int i = 0; i < 5; ++i)
        many.footingLine.add({0, 0, 0, 1230, 0});
    EXPECT_EQ(many.footingLine.text, "1.23+1.23+1.23+1.23+1.23");
    const MatDeductions s = MatSlab_DeductionRows(1, QStringLiteral("B1"), "0.15", many, {1, 0});
    // Five lengths are too many to list, so the row shows their sum, 5 * 1.23 = 6.15, while the
    // contact text itself keeps every term.
    EXPECT_EQ(s.footing[0].C_KataSiki, "-1*(6.15)*0.15");
}

// A mat that fails is reported and passed over, and the rest of the floor is still calculated.
TEST(MatSlabProblems, MatsThatCannotBeCalculatedAreNamedTheOthersStay)
{
    BetaKisoRec broken = mat("B1", box(0, 0, 8000, 10000));
    // Two edges enclose no area. The mat's name is in the slab list, so the outline is what stops
    // it.
    broken.BetaEdge.resize(2);
    const KisoFloor f =
        floorWith({mat("B9", box(0, 0, 8000, 10000)), mat("B1", box(0, 0, 8000, 10000)), broken});
    const MatSlabResult r = MatSlab_Calc(f, {slab("B1")}, matSettings(), {});
    ASSERT_EQ(r.problems.size(), 2);
    EXPECT_EQ(r.problems[0].kind, MatSlabProblem::NoMark);
    // Mats are counted from 1 in floor order, so the unknown B9 is 1 and the broken one is 3.
    EXPECT_EQ(r.problems[0].mat, 1);
    EXPECT_EQ(r.problems[0].name, "B9");
    EXPECT_EQ(r.problems[0].title, "ベタ基礎名称エラー");
    EXPECT_TRUE(r.problems[0].text.startsWith("処理できないベタ基礎<B9>があります。"));
    EXPECT_EQ(r.problems[1].kind, MatSlabProblem::Outline);
    EXPECT_EQ(r.problems[1].mat, 3);
    ASSERT_EQ(r.groups.typeCount(), 1);
    // The surviving mat keeps its number on the floor, 2, though it is the first to be grouped.
    // Renumbering would tie the result to the wrong mat.
    EXPECT_EQ(r.groups.types[0].places[0].elementNo, 2);
    // a many-edged outline is measured like any other
    std::vector<std::pair<float, float>> round;
    // Forty points 9 degrees apart on a circle of 5 m radius. The polygon's area is 40 / 2 * 25 *
    // sin 9° = 78.2 m², a little under the circle's 78.5.
    for (int k = 0; k < 40; ++k)
        round.push_back({5000 * std::cos(k * 0.05 * M_PI), 5000 * std::sin(k * 0.05 * M_PI)});
    const MatSlabResult many = MatSlab_Calc(floorWith({mat("B1", polygon(round))}), {slab("B1")}, matSettings(), {});
    EXPECT_TRUE(many.problems.isEmpty());
    ASSERT_EQ(many.groups.typeCount(), 1);
    EXPECT_TRUE(row(many, 1, 1).col(kKisoConcrete).startsWith("(面積= 78.")) << row(many, 1, 1).col(kKisoConcrete).toStdString();

    const CalcFailure failure = MatSlabProblem_Failure(r.problems[1], 1);
    EXPECT_EQ(failure.mark, "B1");
    // The floor number passed in, 1, appears with two digits in the file name.
    EXPECT_TRUE(failure.file.endsWith("BetaKiso01.d8e"));

    // one mat more than a type holds is no drawing fault: it is not told to redraw it
    const MatSlabResult full =
        MatSlab_Calc(floorWith(std::vector<BetaKisoRec>(151, mat("B1", box(0, 0, 8000, 10000)))), {slab("B1")},
                     matSettings(), {});
    // The first 150 identical mats fit into the one type, so a single problem remains, for mat
    // 151.
    ASSERT_EQ(full.problems.size(), 1);
    EXPECT_EQ(full.problems[0].kind, MatSlabProblem::TableFull);
    EXPECT_EQ(full.problems[0].mat, 151);
    const CalcFailure tooMany = MatSlabProblem_Failure(full.problems[0], 1);
    EXPECT_EQ(tooMany.title, "基礎計算");
    EXPECT_EQ(tooMany.text, "ベタ基礎<B1>の行または同じ耐圧版が多すぎて計算書に書き込めません。");
    // The mark B1 exists in the list, so this failure must not be flagged as a name error.
    EXPECT_FALSE(tooMany.nameError);
}

TEST(MatSlabSheet, IdenticalMatsShareOneTypeAndItsNumber)
{
    // The second mat is the first moved 20 m along x. Position plays no part in the grouping, so
    // both share one type with two places.
    const KisoFloor f = floorWith({mat("B1", box(0, 0, 8000, 10000)), mat("B1", box(20000, 0, 28000, 10000))});
    // The layer entry means 50 mm of blinding, 30 of insulation, the damp-proof sheet and 40 of
    // sand; the gravel is the default 60.
    const MatSlabResult r = MatSlab_Calc(f, {slab("B1", "150", "C形配筋", "Sc50f30p1s40")}, matSettings(), {});
    ASSERT_EQ(r.groups.typeCount(), 1);
    for (const char* bars : {"1", "0"}) {
        CalcFloorOutput out;
        // Written as floor 2, whose sheet number is 1: sheets count from 0.
        MatSlab_SheetOut(out, 2, r.groups, matSettings(bars));
        ASSERT_EQ(out.sheets.size(), 1);
        EXPECT_EQ(out.sheets[0].kind, qrt95::KSLB);
        EXPECT_EQ(out.sheets[0].kaiNo, 1);
        const QVector<qrt95::SheetRow>& rows = out.sheets[0].rows;
        // The bar arrangement fills 12 rows, and they are kept when bars are switched off; just
        // their bar fields are blank.
        ASSERT_EQ(rows.size(), 12);
        const qrt95::SheetRow& a = rows[0];
        // 7 columns of prefix, 9 blanks and 14 columns of name make up the 30.
        EXPECT_EQ(a.C_MeiSyo, QStringLiteral("図№1】") + QString(9, ' ') + QStringLiteral("基礎耐圧版(B1)"));
        EXPECT_EQ(a.C_ConcTi.toDouble(), 12.0);
        EXPECT_EQ(a.C_ConcKasyo, 2);
        EXPECT_EQ(a.C_ConcVol.toDouble(), 24.0);
        EXPECT_EQ(a.C_KataSiki, "");
        EXPECT_EQ(a.StGr_MeiSyo, "図№1】   耐圧版(B1)");
        EXPECT_FLOAT_EQ(a.StGr_Menseki, 76.44f);
        EXPECT_EQ(a.StGr_Kasyo, 2);
        EXPECT_EQ(a.StGr_MensekiKei.toDouble(), 152.88);
        EXPECT_FLOAT_EQ(a.KisoSuteAtu, 0.05f);
        EXPECT_FLOAT_EQ(a.KisoSuteM2, 152.88f);
        // Volumes are the total area by the layer thickness, rounded to two decimals: 152.88 *
        // 0.05 = 7.644, * 0.06 = 9.173, * 0.03 = 4.586 and * 0.04 = 6.115. The damp-proof sheet
        // has no thickness and is booked by its area.
        EXPECT_FLOAT_EQ(a.KisoSuteM3, 7.64f);
        EXPECT_FLOAT_EQ(a.KisoJariM3, 9.17f);
        EXPECT_FLOAT_EQ(a.KisoDannetuAtu, 0.03f);
        EXPECT_FLOAT_EQ(a.KisoDannetuM3, 4.59f);
        EXPECT_FLOAT_EQ(a.KisoBousituM2, 152.88f);
        EXPECT_FLOAT_EQ(a.KisoSunaM3, 6.12f);
        const qrt95::SheetRow& b = rows[1];
        EXPECT_EQ(b.C_MeiSyo, QString(30, ' '));
        EXPECT_EQ(b.C_ConcKasyo, 0);
        EXPECT_EQ(b.StGr_MeiSyo, "     ");
        if (QLatin1String(bars) == QLatin1String("1")) {
            EXPECT_TRUE(a.T_MeiSyo.startsWith("[№1]")) << a.T_MeiSyo.toStdString();
            EXPECT_EQ(a.T_Kei, 13);
            EXPECT_EQ(b.T_HonSiki, "6.00@400");
            // 6.00 m at 400 mm gives 15 bars, without the extra one that a "+1" in the formula
            // would add.
            EXPECT_EQ(b.T_HonSu.toDouble(), 15);
            EXPECT_EQ(b.T_Kasyo, 2);
            EXPECT_EQ(b.T_ZenNaga.toDouble(), b.T_HonSu.toDouble() * b.T_TaniNaga.toDouble() * 2);
        } else {
            EXPECT_EQ(a.T_MeiSyo, "");
            EXPECT_EQ(b.T_HonSu.toDouble(), 0);
            EXPECT_EQ(b.T_Kasyo, 0);
        }
        // The drawing numbers are handed out with bars on or off, as one type listing both mats by
        // element number and position.
        ASSERT_EQ(out.drawingNumbers.size(), 1);
        EXPECT_EQ(out.drawingNumbers[0].file, qrt95::ZuNbFile::Btks);
        EXPECT_EQ(out.drawingNumbers[0].floor, 2);
        ASSERT_EQ(out.drawingNumbers[0].types.size(), 1);
        EXPECT_EQ(out.drawingNumbers[0].types[0],
                  (qrt95::ZuNbType{{1, 500, 500}, {2, 20500, 500}}));
    }
}

// Each mat is drawn as it is taken, white, and again in light green once numbered: its outline
// 50 mm inside dotted, its net outline 100 mm inside solid.
TEST(MatSlabPlan, MatsDrawnInsideTheirOutlinesWhenTakenAndWhenNumbered)
{
    struct Drawn : qrt95::CalcMarks {
        // Keyed by colour and line style, so each outline drawn in its own pair gets its own
        // extent. End points are enough to measure it because the mat tested has straight edges.
        std::map<std::pair<int32_t, int16_t>, std::array<float, 4>> boxes;   // min x, min y, max x, max y
        void styled(int16_t, const LineArc& e, int32_t colour, int16_t style) override
        {
            // A new box starts inside out, so the first edge sets all four limits.
            auto [it, fresh] = boxes.try_emplace({colour, style}, std::array<float, 4>{1e9f, 1e9f, -1e9f, -1e9f});
            std::array<float, 4>& b = it->second;
            b = {std::min({b[0], e.x1, e.x2}), std::min({b[1], e.y1, e.y2}), std::max({b[2], e.x1, e.x2}),
                 std::max({b[3], e.y1, e.y2})};
        }
    };
    const KisoFloor f = floorWith({mat("B1", box(0, 0, 8000, 10000))});
    Drawn taken;
    const MatSlabResult r = MatSlab_Calc(f, {slab("B1")}, matSettings(), {}, taken);
    using Box = std::array<float, 4>;
    // The outer parentheses keep the commas in the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(taken.boxes.at({want::kWhite, qrt95::kMarkDotted}), (Box{50, 50, 7950, 9950}));
    EXPECT_EQ(taken.boxes.at({want::kWhite, qrt95::kMarkSolid}), (Box{100, 100, 7900, 9900}));
    EXPECT_EQ(taken.boxes.at({want::kRed, qrt95::kMarkSolid}), (Box{100, 100, 7900, 9900}));   // the blinding
    Drawn numbered;
    MatSlab_DrawTypes(f, r.groups, numbered);
    // Two entries mean that the second pass draws both outlines in the new colour and draws
    // neither the white ones nor the red blinding again.
    EXPECT_EQ(numbered.boxes.size(), 2u);
    EXPECT_EQ(numbered.boxes.at({want::kLime, qrt95::kMarkDotted}), (Box{50, 50, 7950, 9950}));
    EXPECT_EQ(numbered.boxes.at({want::kLime, qrt95::kMarkSolid}), (Box{100, 100, 7900, 9900}));
}

TEST(MatSlabSheet, FloorWithoutMatsGetsAnEmptySheetAndNoTypes)
{
    CalcFloorOutput out;
    // Rows in the footing and beam sheets change nothing when there is no mat to deduct for.
    MatSlab_SheetOut(out, 1, MatSlab_Calc(floorWith({}), {}, matSettings(), {3, 3}).groups, matSettings());
    // The sheet is put out even without rows, and the drawing number entry likewise exists with an
    // empty type list, so both can be read at index 0.
    ASSERT_EQ(out.sheets.size(), 1);
    EXPECT_TRUE(out.sheets[0].rows.isEmpty());
    EXPECT_TRUE(out.drawingNumbers[0].types.empty());
    EXPECT_EQ(out.drawingNumbers[0].floor, 1);
}

} // namespace mattest
