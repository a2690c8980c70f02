// The member builders of the earthwork sheet: their rows as names, formula texts and values for
// small members at the current ground 0, 500 and 1000 below the design GL, through a pit
// region's name and through the second pass's name.
#include "earthwork/model/earth_sheet_members.h"

#include <gtest/gtest.h>

namespace earth_sheet_members_test {

using namespace qrt95;

// Corners run (x0, y0), (x1, y0), (x1, y1), (x0, y1) and back, so each edge starts where the one
// before it ends. The third value 0 makes a record a straight line whose last two values are its
// end point; with a radius there, as in the curved cases below, they are the start angle and the
// sweep in degrees.
std::vector<LineArc> rect(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

// Joins the points in the order given and closes the outline itself, so the first point must not
// be repeated at the end. An empty list gives no edges.
std::vector<LineArc> polygon(std::initializer_list<PlanPoint> pts)
{
    std::vector<LineArc> out;
    const std::vector<PlanPoint> p(pts);
    for (size_t i = 0; i < p.size(); ++i) {
        // The modulo leads the last point back to the first: with five points, i = 4 takes p[0] as
        // its end.
        const PlanPoint b = p[(i + 1) % p.size()];
        out.push_back({p[i].x, p[i].y, 0, b.x, b.y});
    }
    return out;
}

// The three texts are heights in millimetres stacked downward from the design GL: kb the column
// base, nr the haunch, bs the base slab. "800", "100", "400" put the haunch top at 800, the base
// top at 900 and the bottom at 1300 below it.
DokuKisoRec footingRec(const char* name, std::vector<LineArc> edges, const char* kb, const char* nr, const char* bs)
{
    DokuKisoRec f;
    f.Name = QString::fromUtf8(name);
    f.Edges = std::move(edges);
    f.kb = kb;
    f.nr = nr;
    f.bs = bs;
    return f;
}

// GLCL is the level of the beam's top relative to the design GL and height its depth, so the
// bottom lies at GLCL minus height: "0" and "1200" reach 1200 below, while "700" and "700" end
// exactly at the design GL.
KisoBeamRec beamRec(const char* name, const char* GLCL, const char* height)
{
    KisoBeamRec b;
    b.Haba = 400;
    b.Name = QString::fromUtf8(name);
    // The axis runs 6 m along y = 0. Its two ends decide which footings notch the beam, so the
    // footing outlines in smallFloor() are placed around x = 0 and x = 6000.
    b.Cen = {0, 0, 0, 6000, 0};
    b.GLCL = GLCL;
    b.MidHeight = height;
    return b;
}

// Only the haunch height varies. The upstand of 300 and the base of 300 are fixed, so with nr
// "100" the haunch spans 300 to 400 below the design GL and the base 400 to 700; with "250" the
// haunch reaches down to 550.
NunoKisoRec stripRec(const char* name, const char* nr)
{
    NunoKisoRec s;
    s.Name = QString::fromUtf8(name);
    s.kb = "300";
    s.nr = nr;
    s.bs = "300";
    s.Haba = 1000;
    s.Cen = {0, 0, 0, 6000, 0};
    // The upstand's width, which is also the haunch's upper width: the haunch rows average it with
    // the base width, (1.00+0.30)/2.
    s.BuzaiHaba = 300;
    // The two sides lie 500 either side of the axis, in keeping with the width of 1000 above.
    s.Men1 = {0, -500, 0, 6000, -500};
    s.Men2 = {0, 500, 0, 6000, 500};
    return s;
}

// Edges is the pit outline (4 m by 3 m), which gives the pit's air volume; Nuki is the concrete
// outline, which gives the slab volume. An empty concrete list is allowed and makes the slab area
// 0.00 while the pit row stays.
BetaAreaRec mat(const char* name, std::vector<LineArc> concrete)
{
    BetaAreaRec m;
    m.Name = QString::fromUtf8(name);
    m.Edges = rect(0, 0, 4000, 3000);
    m.Nuki = std::move(concrete);
    m.TenbaFukasa = QStringLiteral("GL-1500");
    m.SlbAtu = QStringLiteral("500");
    return m;
}

// The order within each list matters: a name such as 独基2K1-F2 or №2-01*FG1 picks its member by a
// position counted from 1. Adding or moving an entry shifts the numbers in the names used by the
// tests below.
EarthSheetMembers smallFloor()
{
    EarthSheetMembers m;
    // F1 and F2 lie far from the beams' axis and serve the footing rows. F9 holds the beams' end
    // at x = 6000 and F8 their start at x = 0, each with its edge 500 inside the beam; F8 has a
    // haunch of 200 and F9 none, so one beam meets both notch shapes.
    m.DokuKiso = {
        footingRec("01+F1*C3", rect(0, 10000, 2000, 12000), "800", "100", "400"),
        footingRec("01+F2", polygon({{0, 20000}, {2000, 20000}, {2000, 21000}, {1000, 22000}, {0, 22000}}), "500", "0",
                "400"),
        footingRec("01+F9", rect(5500, -1000, 7500, 1000), "600", "0", "400"),
        footingRec("01+F8", rect(-2000, -1000, 500, 1000), "600", "200", "400"),
    };
    // The third strip repeats the first one's name with a deeper haunch, so it is told apart by
    // its position only: 布3K1-f1 shows a haunch of 0.25 where 布1K1-f1 shows 0.10.
    m.NunoKiso = {stripRec("01+f1", "100"), stripRec("01*FG1", "100"), stripRec("01+f1", "250")};
    // FG1's bottom passes below F8's haunch, FG2's ends inside it at 700, and FG3's does not get
    // below the design GL, so it yields no rows.
    m.KisoBeam = {beamRec("01+FG1", "0", "1200"), beamRec("01+FG2", "0", "700"), beamRec("01+FG3", "700", "700")};
    m.BetaArea = {mat("01+FS1", rect(0, 0, 5000, 4000)), mat("01+FS2", {})};
    return m;
}

// Stands in for reading a floor's columns. C3's outline lies nowhere near footing F1, which starts
// at y = 10000, so the 0.36 m² in the expected rows can only come from a match by name.
std::vector<ColumnRec> columnsOf(int floor)
{
    if (floor != 1)
        return {};
    ColumnRec c;
    c.Name = QStringLiteral("C3");
    c.Edges = rect(700, 700, 1300, 1300);
    return {c};
}

enum class Kind { Footing, Strip, FoundationBeam, Beam, Mat };

// One expected row as UTF-8 literals. Formula and value are compared as texts, so spacing,
// decimals and the ▲ of a deduction all count.
struct Row {
    const char* name;
    const char* formula;
    const char* value;
};

// GL is the current ground relative to the design GL in millimetres, negative when it lies below.
// Empty rows mean that the member must add nothing.
struct Case {
    const char* what;
    Kind kind;
    const char* N;
    float GL;
    std::vector<Row> rows;
};

// Calls the one builder that fits the kind and returns its rows from a fresh record. The
// written-once flags live in the context instead, so a caller that passes the same context again
// sees the effect of earlier calls.
MemberFormulaRows build(EarthMemberContext& c, Kind kind, const QString& N)
{
    MemberFormulaRows r;
    int16_t k = 0;
    float area = 0;
    switch (kind) {
    case Kind::Footing: EarthFormula_Footing(c, N, r, k); break;
    case Kind::Strip: EarthFormula_Strip(c, N, r, k); break;
    case Kind::FoundationBeam: EarthFormula_FoundationBeam(c, N, r, k); break;
    case Kind::Beam: EarthFormula_Beam(c, N, r, k); break;
    case Kind::Mat: EarthFormula_MatSlab(c, N, r, k, area); break;
    }
    return r;
}

TEST(EarthSheetMembers, RowsOfSmallMembers)
{
    // Depths are what remains under the current ground. For footing F1 at -500 the column base
    // keeps 800 - 500 = 0.30; at -1000 the base keeps 1300 - 1000 = 0.30 of its 0.40. For beam FG1
    // at -300 the depth is 0.90, and F8's notch is a trapezoid of 1200 - 600 = 0.60 and 1200 - 800
    // = 0.40 over 0.50 of length. FG2's bottom enters the same haunch by 100 of its 200, hence a
    // triangle of 0.10 by half the length, 0.25.
    const Case cases[] = {
        {"footing with haunch and column", Kind::Footing, "独基1K1-F1*C3", 0,
         {{"柱脚(C3)", "0.60*0.60*0.80", "0.29"},
          {"1階ﾊｶﾏ", "(4.00+0.36+√(4.00*0.36))*0.10/3", "0.19"},
          {"1階F1*C3", "2.00*2.00*0.40", "1.60"}}},
        {"footing, ground 500 below", Kind::Footing, "独基1K1-F1*C3", -500,
         {{"柱脚(C3)", "0.60*0.60*0.30", "0.11"},
          {"1階ﾊｶﾏ", "(4.00+0.36+√(4.00*0.36))*0.10/3", "0.19"},
          {"1階F1*C3", "2.00*2.00*0.40", "1.60"}}},
        // below the column base and the haunch: only the part of the base below the ground
        {"footing, ground 1000 below", Kind::Footing, "独基1K1-F1*C3", -1000, {{"1階F1*C3", "2.00*2.00*0.30", "1.20"}}},
        {"footing through the second pass finds its column", Kind::Footing, "№1-01+F1*C3", 0,
         {{"柱脚(C3)", "0.60*0.60*0.80", "0.29"},
          {"1階ﾊｶﾏ", "(4.00+0.36+√(4.00*0.36))*0.10/3", "0.19"},
          {"1階01+F1*C3", "2.00*2.00*0.40", "1.60"}}},
        {"column not on the floor", Kind::Footing, "独基1K1-F1*C9", 0,
         {{"柱脚(C9)", "(柱脚面積=0.00)*0.80", "0.00"},
          {"1階ﾊｶﾏ", "(4.00+0.00+√(4.00*0.00))*0.10/3", "0.13"},
          {"1階F1*C9", "2.00*2.00*0.40", "1.60"}}},
        {"five-corner footing without haunch or column", Kind::Footing, "独基2K1-F2", 0,
         {{"1階F2", "(ベース面積=3.50)*0.40", "1.40"}}},
        {"five-corner footing, ground at the base top", Kind::Footing, "独基2K1-F2", -500,
         {{"1階F2", "(ベース面積=3.50)*0.40", "1.40"}}},
        {"five-corner footing above the ground", Kind::Footing, "独基2K1-F2", -1000, {}},

        {"strip", Kind::Strip, "布1K1-f1", 0,
         {{"01+f1立上り部", "0.30*0.30 * 6.00", "0.54"},
          {"01+f1ハカマ", "(1.00+0.30)/2*0.10*6.00", "0.39"},
          {"01+f1ベース", "1.00*0.30*6.00", "1.80"}}},
        {"strip, ground within the base", Kind::Strip, "布1K1-f1", -500, {{"01+f1ベース", "1.00*0.30*6.00", "1.80"}}},
        {"strip, ground within the haunch", Kind::Strip, "布3K1-f1", -500,
         {{"01+f1ハカマ", "(1.00+0.30)/2*0.25*6.00", "0.98"}, {"01+f1ベース", "1.00*0.30*6.00", "1.80"}}},
        {"strip above the ground", Kind::Strip, "布1K1-f1", -1000, {}},
        {"strip through the second pass", Kind::Strip, "№1-01+f1", 0,
         {{"01+f1立上り部", "0.30*0.30 * 6.00", "0.54"},
          {"01+f1ハカマ", "(1.00+0.30)/2*0.10*6.00", "0.39"},
          {"01+f1ベース", "1.00*0.30*6.00", "1.80"}}},
        {"strip under a beam", Kind::FoundationBeam, "布2K1-FG1", 0,
         {{"FG1立上り部", "0.30*0.30 * 6.00", "0.54"},
          {"FG1ハカマ", "(1.00+0.30)/2*0.10*6.00", "0.39"},
          {"FG1ベース", "1.00*0.30*6.00", "1.80"}}},
        {"strip under a beam, second pass", Kind::FoundationBeam, "№2-01*FG1", -500,
         {{"FG1ベース", "1.00*0.30*6.00", "1.80"}}},
        {"strip under a beam, ground in the haunch", Kind::FoundationBeam, "布3K1-FG1", -500,
         {{"01+f1ベース", "1.00*0.30*6.00", "1.80"}}},
        {"strip under a beam above the ground", Kind::FoundationBeam, "布2K1-FG1", -1000, {}},

        // the start lies in a footing with a haunch (the beam's bottom below it), the end in one without
        {"beam notched in two footings", Kind::Beam, "梁1K1-FG1", -300,
         {{"1階FG1", "0.40*0.90*6.00", "2.16"},
          {"F8切欠き", "▲(0.60+0.40)/2*0.50*0.40", "-0.10"},
          {"F9切欠き", "▲0.40*(0.90-0.30)*0.50", "-0.12"}}},
        {"beam through the second pass", Kind::Beam, "№1-01+FG1", 0,
         {{"1階FG1", "0.40*1.20*6.00", "2.88"},
          {"F8切欠き", "▲(0.60+0.40)/2*0.50*0.40", "-0.10"},
          {"F9切欠き", "▲0.40*(1.20-0.60)*0.50", "-0.12"}}},
        {"beam's bottom within a haunch", Kind::Beam, "梁2K1-FG2", -300,
         {{"1階FG2", "0.40*0.40*6.00", "0.96"}, {"F8切欠き", "▲(0.10*0.25/2)*0.40", "-0.01"},
          {"F9切欠き", "▲0.40*(0.40-0.30)*0.50", "-0.02"}}},
        {"beam's bottom within a haunch at GL 0", Kind::Beam, "梁2K1-FG2", 0,
         {{"1階FG2", "0.40*0.70*6.00", "1.68"}, {"F8切欠き", "▲(0.10*0.25/2)*0.40", "-0.01"},
          {"F9切欠き", "▲0.40*(0.70-0.60)*0.50", "-0.02"}}},
        {"beam above the ground", Kind::Beam, "梁2K1-FG2", -1000, {}},
        {"beam not below the design GL", Kind::Beam, "梁3K1-FG3", 0, {}},

        {"mat with its pit", Kind::Mat, "耐1K1-FS1", 0,
         {{"1階FS1", "c面積(5.00*4.00)*0.50", "10.00"}, {"FS1ピット空m3", "r面積(4.00*3.00)*1.50", "18.00"}}},
        {"mat, ground 500 below", Kind::Mat, "耐1K1-FS1", -500,
         {{"1階FS1", "c面積(5.00*4.00)*0.50", "10.00"}, {"FS1ピット空m3", "r面積(4.00*3.00)*1.00", "12.00"}}},
        {"mat, ground 1000 below, second pass", Kind::Mat, "№1-01+FS1", -1000,
         {{"1階FS1", "c面積(5.00*4.00)*0.50", "10.00"}, {"FS1ピット空m3", "r面積(4.00*3.00)*0.50", "6.00"}}},
        {"mat, ground at the pit's bottom", Kind::Mat, "耐1K1-FS1", -1500,
         {{"1階FS1", "c面積(5.00*4.00)*0.50", "10.00"}}},
        {"mat without a second edge list", Kind::Mat, "耐2K1-FS2", 0,
         {{"1階FS2", "(c面積=0.00)*0.50", "0.00"}, {"FS2ピット空m3", "r面積(4.00*3.00)*1.50", "18.00"}}},
    };
    const EarthSheetMembers m = smallFloor();
    for (const Case& c : cases) {
        // A new context for each case, since members written in one case would otherwise be
        // missing in the next. The name list is indexed by floor number, so its blank first entry
        // makes floor 1 read as "1", seen in the rows as 1階.
        EarthMemberContext ctx(m, c.GL, QStringList{QString(), QStringLiteral("1")}, columnsOf);
        const MemberFormulaRows r = build(ctx, c.kind, QString::fromUtf8(c.N));
        // Must be an ASSERT: the loop below indexes both lists up to r.G and would run past the
        // expected rows if the counts differed. A failure here also ends the remaining cases.
        ASSERT_EQ(r.G, int(c.rows.size())) << c.what << ": " << r.formulas.join(QStringLiteral(" | ")).toStdString();
        for (int k = 0; k < r.G; ++k) {
            EXPECT_EQ(r.names[k], QString::fromUtf8(c.rows[size_t(k)].name)) << c.what << " row " << k + 1;
            EXPECT_EQ(r.formulas[k], QString::fromUtf8(c.rows[size_t(k)].formula)) << c.what << " row " << k + 1;
            EXPECT_EQ(r.values[k], QString::fromUtf8(c.rows[size_t(k)].value)) << c.what << " row " << k + 1;
        }
    }
}

TEST(EarthSheetMembers, AMemberIsWrittenOnce)
{
    const EarthSheetMembers m = smallFloor();
    // One context for the whole test, because it carries the marks of what has been written from
    // call to call.
    EarthMemberContext c(m, 0, QStringList{QString(), QStringLiteral("1")}, columnsOf);
    for (Kind kind : {Kind::Footing, Kind::Strip, Kind::Beam, Kind::Mat}) {
        const char* first = kind == Kind::Footing ? "独基1K1-F1*C3"
                            : kind == Kind::Strip ? "布1K1-f1"
                            : kind == Kind::Beam  ? "梁1K1-FG1"
                                                  : "耐1K1-FS1";
        EXPECT_GT(build(c, kind, QString::fromUtf8(first)).G, 0);
        // the same member reached again, through the second pass's name: nothing more
        const QString second = kind == Kind::Footing ? QStringLiteral("№1-01+F1*C3")
                               : kind == Kind::Strip ? QStringLiteral("№1-01+f1")
                               : kind == Kind::Beam  ? QStringLiteral("№1-01+FG1")
                                                     : QStringLiteral("№1-01+FS1");
        EXPECT_EQ(build(c, kind, second).G, 0);
    }
    // the strip of the first pass is not written again by its twin
    EXPECT_EQ(build(c, Kind::FoundationBeam, QStringLiteral("№1-01+f1")).G, 0);
    // a beam that does not reach below the design GL stays unflagged
    EXPECT_EQ(build(c, Kind::Beam, QStringLiteral("梁3K1-FG3")).G, 0);
    // Counted from 1 like the names, so 3 is FG3. A beam that gives no rows must not be marked as
    // written.
    EXPECT_EQ(c.beamDone[3], 0);
    // an index the list does not hold
    EXPECT_EQ(build(c, Kind::Footing, QStringLiteral("独基9K1-F1")).G, 0);
}

// Beam 1 at the current ground 300 below the design GL: its own row and one notch in footing F8.
void expectBeamNotchedInF8(const EarthSheetMembers& m, const char* beamFormula, const char* notchFormula)
{
    // At -300 a beam of depth 1200 shows 0.90, and a footing whose column base is 600 starts 0.30
    // below the ground, which gives the (0.90-0.30) in both callers' notches.
    EarthMemberContext c(m, -300, QStringList{QString(), QStringLiteral("1")}, columnsOf);
    MemberFormulaRows r;
    int16_t k = 0;
    EarthFormula_Beam(c, QStringLiteral("梁1K1-FG1"), r, k);
    // The row count is the real check that no second footing notches the beam; it also guards the
    // indexing of row 1 below.
    ASSERT_EQ(r.G, 2) << r.formulas.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(r.formulas[0], QString::fromUtf8(beamFormula));
    EXPECT_EQ(r.names[1], QStringLiteral("F8切欠き"));
    EXPECT_EQ(r.formulas[1], QString::fromUtf8(notchFormula));
    // Shared by both callers although their lengths differ: 0.40*0.60*0.50 = 0.12 and
    // 0.40*0.60*0.49 = 0.1176 both round to it.
    EXPECT_EQ(r.values[1], QStringLiteral("-0.12"));
}

TEST(EarthSheetMembers, CurvedBeamIntoAFootingWithAZeroLengthEdge)
{
    // a footing outline with a repeated corner (an edge of no length) and a curved beam ending in
    // it: the edge crosses nothing, the beam is notched at the edge it does cross
    EarthSheetMembers m;
    std::vector<LineArc> edges = rect(-2000, -1000, 500, 1000);
    // The extra edge starts and ends at the corner where the next edge begins, so the outline
    // stays closed.
    edges.insert(edges.begin(), LineArc{-2000, -1000, 0, -2000, -1000});
    m.DokuKiso = {footingRec("01+F8", edges, "600", "0", "400")};
    KisoBeamRec b = beamRec("01+FG1", "0", "1200");
    // Radius 30000 over a sweep of 11.4212 degrees is an arc of about 5980, the 5.98 in the beam's
    // formula. It ends near x = 15, about 485 inside the footing's edge at x = 500, hence the
    // 0.49.
    b.Cen = {3000, -30000, 30000, 84.2894f, 11.4212f};   // from about (6000, -150) to (15, -150)
    m.KisoBeam = {b};
    expectBeamNotchedInF8(m, "0.40*0.90*5.98", "▲0.40*(0.90-0.30)*0.49");
}

TEST(EarthSheetMembers, ABeamEndFarOffOnTheLineAlongARoundFootingsTopIsNotInIt)
{
    // a half-round footing listed first, whose top runs along the beam's line 14 m off: the
    // start lies in the second footing only, the end in none
    EarthSheetMembers m;
    // The arc's centre (20000, -500) and radius 500 put its top at (20000, 0), just touching the
    // line y = 0 on which the beam lies. F7 comes first so that a wrong match there would be met
    // before F8.
    m.DokuKiso = {footingRec("01+F7", {{20000, -500, 500, 0, 180}, {19500, -500, 0, 20500, -500}}, "600", "0", "400"),
                  footingRec("01+F8", rect(-2000, -1000, 500, 1000), "600", "0", "400")};
    m.KisoBeam = {beamRec("01+FG1", "0", "1200")};
    expectBeamNotchedInF8(m, "0.40*0.90*6.00", "▲0.40*(0.90-0.30)*0.50");
}

TEST(EarthSheetMembers, NumbersInNames)
{
    EXPECT_EQ(Earth_NumberAfter(QStringLiteral("独基12K3-F1"), QStringLiteral("独基"), 10), 12);
    // A second-pass name lacks the marker asked for; the number after № is taken instead.
    EXPECT_EQ(Earth_NumberAfter(QStringLiteral("№7-01+F1"), QStringLiteral("独基"), 10), 7);
    EXPECT_EQ(Earth_NumberAfter(QStringLiteral("独基1K12-F1"), QStringLiteral("K"), 10), 12);
    EXPECT_EQ(Earth_NumberAfter(QStringLiteral("布2.5K1"), QStringLiteral("布"), 20), 2);   // halves to even
    // Leading blanks and the sign are accepted, and reading stops at the first character that is
    // no part of the number.
    EXPECT_EQ(Earth_LeadNumber(u" -1500mm"), -1500);
    EXPECT_EQ(Earth_LeadNumber(u"1E3"), 1);   // no exponent
    EXPECT_EQ(Earth_LeadNumber(u"１２"), 0);   // a sheet's own text holds no full-width digits
    // a name's number taken as an index: none beyond what an index can be
    const struct {
        // The fraction case rounds 2.5 to 2, as the name test above does. 32766 is the largest
        // value kept: 32767 already gives 0, and so do values far outside the range on either
        // side. Since positions count from 1, a 0 matches no member.
        double v;
        int index;
    } indexes[] = {{3, 3}, {2.5, 2}, {-4, -4}, {32766, 32766}, {32767, 0}, {1e19, 0}, {-1e300, 0}};
    for (const auto& c : indexes)
        EXPECT_EQ(Earth_WholeNumber(c.v), c.index) << c.v;
    EXPECT_EQ(Earth_NumberAfter(QStringLiteral("独基99999999999999999999K1"), QStringLiteral("独基"), 20), 0);
}

// A beam or mat whose name carries a 20-digit number where its index stands is no member of the
// list: no row, nothing flagged.
TEST(EarthSheetMembers, ATwentyDigitIndexInANameIsNoMember)
{
    // The list holds one beam on purpose: a huge number wrongly cut down to a small index would
    // then find a member and give rows.
    EarthSheetMembers m;
    m.KisoBeam = {beamRec("01+FG1", "0", "1200")};
    EarthMemberContext c(m, -300, QStringList{QString(), QStringLiteral("1")}, columnsOf);
    for (const char* name : {"X99999999999999999999", "X-99999999999999999999", "梁0K1"}) {
        SCOPED_TRACE(name);
        MemberFormulaRows r;
        // Starts at a value other than 0 to show that the builder resets k itself even when it
        // finds no member; it is set again before the mat call for the same reason.
        int16_t k = 7;
        EarthFormula_Beam(c, QString::fromUtf8(name), r, k);
        EXPECT_EQ(r.G, 0);
        EXPECT_EQ(k, 0);
        float area = 0;
        k = 7;
        EarthFormula_MatSlab(c, QString::fromUtf8(name), r, k, area);
        EXPECT_EQ(r.G, 0);
        EXPECT_EQ(k, 0);
    }
}

} // namespace
