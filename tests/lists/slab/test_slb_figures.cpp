/*
 * Checks the drawn figure of a slab mark by its coordinates, about a centre at (0, 0) with y
 * upwards. A mark's name gives the void state, the name and stored texts give the section's
 * thicknesses, and a draw function turns these into lines, arcs, dots, breaks, texts and labels
 * that the tests search. The first tests cover the parsing and the arguments alone; the later ones
 * go through section(), which runs the whole chain for a card, the sheet or paper. No state is
 * shared between tests, as each figure is built afresh from its mark.
 */
#include "lists/slab/slb_page.h"

#include "slb_fig_fixture.h"
#include "shared/model/slablist/slb_names.h"

#include "platform/ui/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "support/want_texts.h"

using namespace lists;

namespace {

// The tolerance of 0.01 absorbs rounding in computed coordinates while still telling apart
// positions that differ by one drawing unit.
bool near(double a, double b) { return std::fabs(a - b) < 0.01; }

// Compares the end points in the given order, so a line drawn from the other end does not match.
// Expected values must follow the direction in which the section is drawn: hatches run from the
// bottom face up, for example.
bool hasLine(const ListSheetFigure& f, double x1, double y1, double x2, double y2)
{
    return std::any_of(f.fig.lines.begin(), f.fig.lines.end(), [&](const ListFigLine& l) {
        return near(l.x1, x1) && near(l.y1, y1) && near(l.x2, x2) && near(l.y2, y2);
    });
}

// The section of a mark about (0, 0) with the thicknesses a card would pass.
ListSheetFigure section(const SlbFigMark& m, SlbTarget target = SlbTarget::Card, SlbFigVoid* out = nullptr)
{
    ListSheetFigure f;
    // The void state comes first because its diameter takes part in choosing the thickness: a void
    // slab without one gets 200 where an ordinary slab gets 120.
    SlbFigVoid v = SlbFigVoid_Of(m.SlbName);
    const SlbSectionArgs a = SlbSection_Args(m, v.dia);
    const SlbFigEnv e = slbtest::env(target);
    // Card and Paper share one draw function; only the sheet has its own, which also takes the
    // moisture sheet's value and puts its captions into named labels instead of texts.
    if (target == SlbTarget::Sheet)
        SlbSheetSection_Draw(f, m, e, v, kSlbOlive, 0, 0, a.thick, a.foam, a.sheet, a.sand, a.blinding, a.gravel);
    else
        SlbSection_Draw(f, m, e, v, kSlbOlive, 0, 0, a.thick, a.foam, a.sand, a.blinding, a.gravel);
    if (out)
        *out = v;
    return f;
}

} // namespace

// The T, K and A parts give stirrup type, diameter and spacing, and are cut from the shown name:
// "VS1-150@500T1K13A250" is shown as "VS1-150@500" with 1, 13 and 250. When they are absent from a
// void name, type 1, D10 and 200 are taken. An ordinary slab gets zeros and empty texts instead,
// so the stirrup defaults do not leak into it.
TEST(SlbFigures, VoidStateOfTheName)
{
    const struct {
        const char* name;
        int kind;
        double dia, pitch;
        const char *shown, *type, *kei, *kan;
    } cases[] = {
        {"VS1-150@500T1K13A250", 1, 150, 500, "VS1-150@500", "1", "13", "250"},
        {"VS1+0.0294@600", 2, 150, 600, "VS1+0.0294@600", "1", "10", "200"},
        {"VS1-150+2@400T0K0A0", 2, 150, 400, "VS1-150+2@400", "0", "0", "0"},
        {"VS1-150", 0, 0, 0, "VS1-150", "", "", ""},   // no "@": an ordinary slab
        {"S1", 0, 0, 0, "S1", "", "", ""},
    };
    for (const auto& c : cases) {
        const SlbFigVoid v = SlbFigVoid_Of(QString::fromUtf8(c.name));
        EXPECT_EQ(v.kind, c.kind) << c.name;
        EXPECT_DOUBLE_EQ(v.dia, c.dia) << c.name;
        EXPECT_DOUBLE_EQ(v.pitch, c.pitch) << c.name;
        EXPECT_EQ(v.baseName, QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(v.strpType, QString::fromUtf8(c.type)) << c.name;
        EXPECT_EQ(v.strpKei, QString::fromUtf8(c.kei)) << c.name;
        EXPECT_EQ(v.strpKan, QString::fromUtf8(c.kan)) << c.name;
    }
}

// Letter case decides the kind: "SD1" gives d, "Sd1" gives S and "sd1" gives s, so names must not
// be folded to one case before this call. In the captions a value not yet entered ("nl" or an
// empty text) leaves the bare layer name, while 0 says that the layer is absent.
TEST(SlbFigures, KindLetterAndLayerCaptions)
{
    const struct {
        const char* name;
        char kind;
    } kinds[] = {{"S1", 'S'}, {"RS1", 'S'}, {"CS1", 'S'}, {"p1", 'S'}, {"SD1", 'd'}, {"Sd1", 'S'}, {"sd1", 's'},
                 {"DPL1", 'P'}, {"dpl1", 'd'}, {"D1", 'D'}, {"F1", 'F'}, {"VS1", 'V'}};
    for (const auto& k : kinds)
        EXPECT_EQ(qrt95::SlbName_KindLetter(QString::fromLatin1(k.name)), QString(QLatin1Char(k.kind))) << k.name;
    const struct {
        const char *layer, *jari, *foam, *sheet, *sand, *blinding, *gravel;
    } layers[] = {
        {"Sc50f0p1s30", "100", "断熱ﾌｫｰﾑ無し", "防湿ｼｰﾄ有り", "砂敷=30", "捨ｺﾝ=50", "砂利=100"},
        {"", "", "断熱ﾌｫｰﾑ", "防湿ｼｰﾄ", "砂敷", "捨ｺﾝ", "砂利"},
        {"Sc50p0s30", "0", "断熱ﾌｫｰﾑ無し", "防湿ｼｰﾄ無し", "砂敷=30", "捨ｺﾝ=50", "砂利無し"},
        {"Sc050fnlp1snl", "050", "断熱ﾌｫｰﾑ", "防湿ｼｰﾄ有り", "砂敷", "捨ｺﾝ=50", "砂利=50"},
        {"Scnlf40p0s0", "x", "断熱ﾌｫｰﾑ=40", "防湿ｼｰﾄ無し", "砂敷無し", "捨ｺﾝ", "砂利無し"},
    };
    // Two less obvious rows: a sub-base text with no f part at all counts as no foam, not as foam
    // still to be entered, and leading zeros are dropped, so "050" shows as 50. A gravel text that
    // is not a number reads as none.
    for (const auto& l : layers) {
        const SlbLayerCaptions c =
            SlbLayer_Captions(SlbLayer_Texts(QString::fromLatin1(l.layer), QString::fromLatin1(l.jari)));
        EXPECT_EQ(c.foam, QString::fromUtf8(l.foam)) << l.layer;
        EXPECT_EQ(c.sheet, QString::fromUtf8(l.sheet)) << l.layer;
        EXPECT_EQ(c.sand, QString::fromUtf8(l.sand)) << l.layer;
        EXPECT_EQ(c.blinding, QString::fromUtf8(l.blinding)) << l.layer;
        EXPECT_EQ(c.gravel, QString::fromUtf8(l.gravel)) << l.layer;
    }
}

// With an empty thickness the stored layers are ignored too: "Sc10f20p1s30" still gives foam 60,
// sand 30 and blinding 50. Once a thickness is there, the layers are read from their texts and
// missing ones become 0, except gravel, which stays at 100 when empty. A thickness of 600 is held
// to 500, the sign of "f-25" is dropped, and "abc" gives 0 rather than the default.
TEST(SlbFigures, SectionArguments)
{
    const struct {
        const char *name, *atu, *layer, *jari;
        double thick, foam, sand, blinding, gravel;
    } cases[] = {
        {"S1", "", "Sc10f20p1s30", "", 120, 60, 30, 50, 100},   // no thickness: the defaults
        {"VS1-150@500", "", "", "", 200, 60, 30, 50, 100},
        {"S1", "600", "", "80", 500, 0, 0, 0, 80},
        {"D1", "200", "Sc50f-25p1s30", "100", 200, 25, 30, 50, 100},
        {"D1", "abc", "Sc50", "", 0, 0, 0, 50, 100},
    };
    for (const auto& c : cases) {
        SlbFigMark m = slbtest::mark(QString::fromLatin1(c.name), QString::fromLatin1(c.atu));
        m.SlbSubBase = QString::fromLatin1(c.layer);
        m.SlbGuri = QString::fromLatin1(c.jari);
        const SlbSectionArgs a = SlbSection_Args(m, SlbFigVoid_Of(m.SlbName).dia);
        EXPECT_DOUBLE_EQ(a.thick, c.thick) << c.name << c.atu;
        EXPECT_DOUBLE_EQ(a.foam, c.foam) << c.name << c.atu;
        EXPECT_DOUBLE_EQ(a.sand, c.sand) << c.name << c.atu;
        EXPECT_DOUBLE_EQ(a.blinding, c.blinding) << c.name << c.atu;
        EXPECT_DOUBLE_EQ(a.gravel, c.gravel) << c.name << c.atu;
    }
}

TEST(SlbFigures, OrdinaryDeckAndGroundSections)
{
    // S1 150 thick: faces, two hatch groups, the dimension and its label, nothing else
    const ListSheetFigure s = section(slbtest::mark(QStringLiteral("S1")));
    // The faces lie half the thickness from the centre: 150 / 2 = 75.
    EXPECT_TRUE(hasLine(s, -500, 75, 500, 75));
    EXPECT_TRUE(hasLine(s, -500, -75, 500, -75));
    // Each hatch line leans 60 to the right between the faces; the lines of a group are 20 apart.
    for (double x : {-240.0, -220.0, -200.0, 60.0, 80.0, 100.0})
        EXPECT_TRUE(hasLine(s, x, -75, x + 60, 75)) << x;
    // The dimension line runs 25 past both faces, from -100 to 100.
    EXPECT_TRUE(hasLine(s, 650, -100, 650, 100));
    EXPECT_EQ(slbtest::textsOf(s), QStringList{QStringLiteral("150")});
    EXPECT_TRUE(s.fig.arcs.empty());
    EXPECT_TRUE(s.fig.dots.empty());
    EXPECT_TRUE(s.fig.breaks.empty());
    // a deck slab: no flat bottom, ribs from x -300, -130, 40 and a fourth at 230
    const ListSheetFigure p = section(slbtest::mark(QStringLiteral("DPL1")));
    EXPECT_FALSE(hasLine(p, -500, -75, 500, -75));
    for (double x : {-300.0, -130.0, 40.0, 230.0})
        EXPECT_TRUE(hasLine(p, x, -60, x + 20, -90)) << x;
    // a ground slab: layers, captions and the dimensions of blinding and gravel
    SlbFigMark dm = slbtest::mark(QStringLiteral("D1"), QStringLiteral("200"));
    dm.SlbSubBase = QStringLiteral("Sc50f0p1s30");
    dm.SlbGuri = QStringLiteral("100");
    const ListSheetFigure d = section(dm);
    for (const char* t : {"断熱ﾌｫｰﾑ無し", "防湿ｼｰﾄ有り", "砂敷=30", "捨ｺﾝ=50", "砂利=100"})
        EXPECT_TRUE(slbtest::textsOf(d).contains(QString::fromUtf8(t))) << t;
    // The layers stack down from the slab's bottom face at -200 / 2 = -100. Foam 0 adds nothing,
    // sand 30 reaches -130, blinding 50 reaches -180 and gravel 100 reaches -280. The dimension
    // lines again overrun by 25 at each end, so those of blinding and gravel overlap on x = 600.
    EXPECT_TRUE(hasLine(d, 600, -180 - 25, 600, -130 + 25));   // blinding between B2 = -130 and B3 = -180
    EXPECT_TRUE(hasLine(d, 600, -280 - 25, 600, -180 + 25));   // gravel down to B4 = -280
    // "dpl" is a ground slab with a flat bottom
    EXPECT_TRUE(hasLine(section(slbtest::mark(QStringLiteral("dpl1"))), -500, -75, 500, -75));
    EXPECT_EQ(section(slbtest::mark(QStringLiteral("sd1"))).fig.dots.size(), 0u);
}

// Each row holds 29 dots, so sand of 30 gives 58 and sand of 500 gives 290. A layer as thin as 5
// still gets one row; only 0 leaves the dots out.
TEST(SlbFigures, SandDotRows)
{
    const struct {
        const char* layer;
        size_t rows;
    } cases[] = {{"Sc50f0p0s30", 2}, {"Sc50f0p0s5", 1}, {"Sc50f0p0s0", 0}, {"Sc50f0p0s500", 10}};
    for (const auto& c : cases) {
        SlbFigMark m = slbtest::mark(QStringLiteral("D1"));
        m.SlbSubBase = QString::fromLatin1(c.layer);
        EXPECT_EQ(section(m).fig.dots.size(), 29 * c.rows) << c.layer;
    }
}

// The drawn sizes are limited: a diameter of 480 or 1200 is drawn with radius 225, and a pitch of
// 1500 puts the stirrups at 275 instead of 750. Below the limits they follow the name, as pitch
// 490 gives 245. Neighbouring voids appear as the pitch shrinks: none at 500, two at 490 and four
// at 240.
TEST(SlbFigures, VoidBlock)
{
    const struct {
        const char* name;
        double middleR;
        size_t neighbours;
        double strpX;
        const char* label;
        size_t strpLines;
    } cases[] = {
        {"VS1-150@500T2K13A200", 75, 0, 250, "Z型D13@200", 6},
        {"VS1-150@240T1K10A200", 75, 4, 120, "ﾌｯｸ型D10@200", 6},
        {"VS1-150@500T0K0A0", 75, 0, 250, "ｽﾀﾗｯﾌﾟなし", 0},
        {"VS1-480@490T3K10A200", 225, 2, 245, "C型D10@200", 6},
        {"FVS1-1200@1500", 225, 0, 275, "ﾌｯｸ型D10@200", 6},
    };
    for (const auto& c : cases) {
        const ListSheetFigure f = section(slbtest::mark(QString::fromUtf8(c.name), QStringLiteral("300")));
        // An empty arc list must end the test here, since front() and size() - 1 below need at
        // least one arc. The middle void has to be drawn first for front() to be it.
        ASSERT_FALSE(f.fig.arcs.empty()) << c.name;
        EXPECT_DOUBLE_EQ(f.fig.arcs.front().r, c.middleR) << c.name;
        EXPECT_EQ(f.fig.arcs.size() - 1, c.neighbours) << c.name;
        // True for every stirrup type, not just the hook type; only the label for no stirrups
        // makes it false.
        const bool hook = std::string(c.label) != "ｽﾀﾗｯﾌﾟなし";
        // The stirrup's legs stop 20 inside the faces: 300 / 2 - 20 = 130.
        EXPECT_EQ(hasLine(f, -c.strpX, -130, -c.strpX, 130), hook) << c.name;
        EXPECT_EQ(hasLine(f, c.strpX, -130, c.strpX, 130), hook) << c.name;
        // Stirrups are the only yellow lines in a complete card's section, which is why the colour
        // can count them.
        const size_t yellow = size_t(std::count_if(f.fig.lines.begin(), f.fig.lines.end(),
                                                   [](const ListFigLine& l) { return l.colour == kSlbYellow; }));
        EXPECT_EQ(yellow, c.strpLines) << c.name;
        EXPECT_TRUE(slbtest::textsOf(f).contains(QString::fromUtf8(c.label))) << c.name;
    }
    // a hollow mat slab has both the voids and the layers
    SlbFigMark mat = slbtest::mark(QStringLiteral("FVS1-1200@1500"));
    mat.SlbSubBase = QStringLiteral("Sc50f0p0s30");
    EXPECT_EQ(section(mat).fig.dots.size(), 2 * 29u);
    // the stirrups of an incomplete card are dark blue like the rest
    ListSheetFigure f;
    SlbFigMark m = slbtest::mark(QStringLiteral("VS1-150@500"));
    SlbFigVoid v = SlbFigVoid_Of(m.SlbName);
    // Called directly because section() passes kSlbOlive, the colour of a complete card; here
    // kSlbDarkBlue has to override the stirrups' yellow.
    SlbSection_Draw(f, m, slbtest::env(), v, kSlbDarkBlue, 0, 0, 200, 0, 0, 0, 0);
    EXPECT_TRUE(std::none_of(f.fig.lines.begin(), f.fig.lines.end(),
                             [](const ListFigLine& l) { return l.colour != kSlbDarkBlue; }));
}

// A thickness over 500 is drawn at the limit, so the break mark is what tells 800 from a true 500.
// The band behind the zigzag differs by target: black on the card, dark blue on the sheet and
// white on paper.
TEST(SlbFigures, BreakMarkAndPaper)
{
    const ListSheetFigure thick = section(slbtest::mark(QStringLiteral("S1"), QStringLiteral("800")));
    ASSERT_EQ(thick.fig.breaks.size(), 1u);
    EXPECT_EQ(thick.fig.breaks[0].band, kSlbBlack);
    const std::vector<ListFigLine> zig = ListFigBreak_Lines(thick.fig.breaks[0]);
    EXPECT_TRUE(near(zig[1].x2, -25) && near(zig[1].y2, 75) && near(zig[2].x2, 25) && near(zig[2].y2, -25));
    EXPECT_TRUE(section(slbtest::mark(QStringLiteral("S1"), QStringLiteral("500"))).fig.breaks.empty());
    EXPECT_EQ(section(slbtest::mark(QStringLiteral("S1"), QStringLiteral("800")), SlbTarget::Sheet).fig.breaks[0].band,
              kSlbDarkBlue);
    // paper: black throughout, texts in Mincho, the band white
    const ListSheetFigure p =
        section(slbtest::mark(QStringLiteral("VS1-150@500"), QStringLiteral("900")), SlbTarget::Paper);
    EXPECT_TRUE(std::all_of(p.fig.lines.begin(), p.fig.lines.end(), [](const ListFigLine& l) { return l.colour == 0; }));
    EXPECT_TRUE(std::all_of(p.fig.texts.begin(), p.fig.texts.end(),
                            [](const ListFigText& t) { return t.colour == 0 && t.font == want::kListMincho; }));
    EXPECT_EQ(p.fig.breaks[0].paperBand, 0xFFFFFF);
    // on paper the white band covers the hatch under it
    vbui::RecordingSurface paper(QSize(400, 400));
    // The top is 1000 and the bottom -1000, so y grows upwards as in the figures; 2000 units over
    // 400 pixels make 5 units a pixel.
    paper.Scale(-1000, 1000, 1000, -1000);
    paper.setBackColor(0xFFFFFF);
    paper.Cls();
    ListSheetFigure_Draw(paper, section(slbtest::mark(QStringLiteral("S1"), QStringLiteral("900")), SlbTarget::Paper).fig,
                         true, 0);
    // A thickness of 900 is drawn as 500, so the hatch from x = -240 at the bottom reaches -180 at
    // the top and crosses y = 0 at -210. Had the band been drawn before the hatch, this pixel
    // would be black.
    const QPoint mid = paper.toPixel(-210, 0);   // on the first hatch line, inside the band
    // The mask drops the alpha byte, leaving the colour alone to be compared.
    EXPECT_EQ(paper.picture().pixel(mid) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(SlbFigures, SheetSectionCells)
{
    // Gives null for a label the figure does not hold. That differs from a label that is present
    // but hidden: S1 has no LBLStylo at all, yet it has LabelVoidType with visible false.
    auto at = [](const ListSheetFigure& f, const char* n) { return f.label(QString::fromLatin1(n)); };
    // S1 150: thickness label transparent at X + 850, three hatch groups, the dimension at 800
    const ListSheetFigure s = section(slbtest::mark(QStringLiteral("S1")), SlbTarget::Sheet);
    ASSERT_TRUE(at(s, "LblSLBatu"));
    EXPECT_EQ(at(s, "LblSLBatu")->caption, QStringLiteral("150"));
    EXPECT_DOUBLE_EQ(at(s, "LblSLBatu")->left, 850);
    EXPECT_FALSE(at(s, "LblSLBatu")->opaque);
    for (double x : {-440.0, -140.0, 220.0})
        EXPECT_TRUE(hasLine(s, x, -75, x + 60, 75)) << x;
    EXPECT_TRUE(hasLine(s, 800, -100, 800, 100));
    EXPECT_EQ(at(s, "LBLStylo"), nullptr);
    EXPECT_FALSE(at(s, "LabelVoidType")->visible);
    // The sheet's captions are all labels, so nothing may be left among the plain texts.
    EXPECT_TRUE(s.fig.texts.empty());
    const struct {
        const char *atu, *caption;
        bool boxed;
    } thick[] = {{"", "床版", true}, {"0", "版厚０", false}, {"abc", "abc", false}};
    // An empty thickness shows the layer's name in an opaque frame, while a stored value, even 0
    // or one that is not a number, is shown without a frame.
    for (const auto& t : thick) {
        const ListSheetFigure f = section(slbtest::mark(QStringLiteral("S1"), QString::fromLatin1(t.atu)), SlbTarget::Sheet);
        EXPECT_EQ(at(f, "LblSLBatu")->caption, QString::fromUtf8(t.caption));
        EXPECT_EQ(at(f, "LblSLBatu")->border, t.boxed);
        EXPECT_EQ(at(f, "LblSLBatu")->opaque, t.boxed);
    }
    // a ground slab never entered: five framed labels
    const ListSheetFigure g = section(slbtest::mark(QStringLiteral("D1")), SlbTarget::Sheet);
    for (const char* n : {"LBLStylo", "LBLPolyFilm", "LBLsuna", "LblSLBstCon", "LblSLBGuri"}) {
        ASSERT_TRUE(at(g, n)) << n;
        EXPECT_TRUE(at(g, n)->border) << n;
    }
    EXPECT_EQ(at(g, "LblSLBGuri")->caption, QStringLiteral("砂利"));
    // the void stirrup's labels in a row from X - P'/2 + 200; diameter and spacing hidden when 0
    const ListSheetFigure v = section(slbtest::mark(QStringLiteral("VS1-150@500T2K13A200")), SlbTarget::Sheet);
    // 0 - 500 / 2 + 200 = -50; each following label starts where the one before it ends, so the
    // widths matter too.
    EXPECT_DOUBLE_EQ(at(v, "LabelVoidType")->left, -50);
    EXPECT_EQ(at(v, "LabelVoidType")->caption, QStringLiteral("Z型"));
    EXPECT_DOUBLE_EQ(at(v, "LabelVoidKei")->left, -50 + at(v, "LabelVoidType")->width);
    EXPECT_EQ(at(v, "LabelVoidKan")->caption, QStringLiteral("@200"));
    const ListSheetFigure none = section(slbtest::mark(QStringLiteral("VS1-150@500T0K0A0")), SlbTarget::Sheet);
    EXPECT_TRUE(at(none, "LabelVoidType")->visible);
    EXPECT_FALSE(at(none, "LabelVoidKei")->visible);
    EXPECT_FALSE(at(none, "LabelVoidKan")->visible);
    // The pitch of 1500 is limited to 550 here as on the card: -550 / 2 + 200 = -75. The temporary
    // figure lives until the end of the whole expression, so left must be read within it and the
    // label's pointer not kept.
    EXPECT_DOUBLE_EQ(at(section(slbtest::mark(QStringLiteral("VS1-150@1500")), SlbTarget::Sheet), "LabelVoidType")->left,
                     -75);
}
