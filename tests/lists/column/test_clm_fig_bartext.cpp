// The bar texts of an ordinary column: card lines, detail-sheet cells and printed lines.
#include "clm_sheet_rig.h"

#include "lists/column/clm_fig_bartext.h"
#include "support/want_texts.h"

using namespace clm;
using namespace clmsheettest;

namespace {

ClmFig filled()
{
    ClmFig f = ordinary(QStringLiteral("C1"), 2000, 10000, 800, 600);
    f.SKhon = QStringLiteral("12");
    f.SKkei = QStringLiteral("25");
    f.KYhon = QStringLiteral("4");
    f.KYkei = QStringLiteral("22");
    f.CThon = QStringLiteral("0");
    f.CTkei = QStringLiteral("なし");
    f.HKhon = QStringLiteral("2");
    f.HKkei = QStringLiteral("13");
    f.HPkei = QStringLiteral("13");
    f.HPkan = QStringLiteral("100");
    f.TopHPkei = QStringLiteral("10");
    f.TopHPkan = QStringLiteral("100普");
    f.BotHPkei = QStringLiteral("10");
    f.BotHPkan = QStringLiteral("150");
    f.DHPtyp = QStringLiteral("+");
    f.DHPkei = QStringLiteral("13");
    f.DHPkan = QStringLiteral("200");
    return f;
}

TEST(ClmBarText, CardAndPaperLines)
{
    const ClmFig f = filled();
    EXPECT_EQ(cardBarLines(f), (QStringList{QStringLiteral("全主筋  12-D25"), QStringLiteral("柱脚筋   4-D22"),
                                             QStringLiteral("柱頭筋   0-Dなし"), QStringLiteral("全副筋   2-D13"),
                                             QStringLiteral("脚仕口HOOP D10-@150"), QStringLiteral("主HOOP筋  D13-@100"),
                                             QStringLiteral("頭仕口HOOP D10-@00普"), QStringLiteral("D･HOOP D13-@200")}));
    // paper: "0" counts print "-- --"; a joint spacing whose last three characters read 0
    // is omitted while its diameter is positive
    EXPECT_EQ(printedBarLines(f),
              (QStringList{QStringLiteral("全主筋  12 - D25"), QStringLiteral("柱脚筋   4-D22"), QStringLiteral("柱頭筋  -- --"),
                           QStringLiteral("全副筋   2-D13"), QStringLiteral("脚仕口HOOP D10-@150"),
                           QStringLiteral("HOOP筋　 D13-@100"), QString(), QStringLiteral("D･HOOP D13-@200")}));
    // Without a diamond hoop the card says so, as the detail sheet does.
    ClmFig noDiamond = filled();
    noDiamond.DHPtyp = QStringLiteral("0");
    noDiamond.DHPkei = QStringLiteral("0");
    noDiamond.DHPkan = QStringLiteral("0");
    EXPECT_EQ(cardBarLines(noDiamond).last(), QStringLiteral("D･HOOP なし"));
    ClmFig empty = ordinary(QStringLiteral("C2"), 0, 0, 600, 600);
    const QStringList e = printedBarLines(empty);
    EXPECT_EQ(e[0], QStringLiteral("全主筋  \?\?-D\?\?"));
    EXPECT_EQ(e[5], QStringLiteral("HOOP筋 D\?\?-@\?\?"));
    EXPECT_EQ(R2(QStringLiteral("123")), QStringLiteral("23"));
    EXPECT_EQ(R3(QStringLiteral("4")), QStringLiteral("  4"));
}

TEST(ClmBarText, CardLinesInTheirBands)
{
    SheetRig rig;
    ClmFig f = filled();
    f.Mark = 8;   // page 1, upper row, second card
    ClmBarText_Draw(f, rig.env);
    const QStringList t = rig.page().texts();
    EXPECT_EQ(t, cardBarLines(f));
    // one erase box and nine rules across the second card
    const auto box = rig.page().ofKind(vbui::Primitive::FilledBox);
    ASSERT_EQ(box.size(), 1);
    EXPECT_EQ(box[0].color, want::kBlack);
    const double W = rig.env.page.CardWidth, base = rig.env.page.CardHeight + rig.env.page.MidasiHeight;
    for (int k = 1; k <= 9; ++k)
        EXPECT_TRUE(hasLine(rig.page(), want::kOlive, W, base + k * 500, 2 * W, base + k * 500)) << k;

    SheetRig wall;
    ClmFig w = filled();
    w.ClmName = QStringLiteral("W1+12");
    ClmBarText_Draw(w, wall.env);
    ClmBarText_Print(w, wall.env);
    EXPECT_TRUE(wall.page().primitives().isEmpty());
    EXPECT_TRUE(wall.paper().texts().isEmpty());
    EXPECT_EQ(wall.paper().ForeColor(), want::kBlack);
}

TEST(ClmBarText, SheetCellsShowValuesOrTheMissingItem)
{
    SheetRig rig;
    rig.p2Visible = true;
    ClmFig f = filled();
    f.SKhon.clear();
    ClmBarText_Draw(f, rig.env);
    const PlainSheetLabels& L = rig.labels;
    auto cap = [&](const char* id) { return L.state(QString::fromLatin1(id), 0).caption; };
    auto shown = [&](const char* id) { return L.state(QString::fromLatin1(id), 0).visible; };
    EXPECT_EQ(cap("LblCvSKhon"), QStringLiteral("本数"));
    EXPECT_EQ(cap("LblCvSKkei"), QStringLiteral("D25"));
    EXPECT_EQ(cap("LblCvKYhon"), QStringLiteral("  4-"));
    EXPECT_EQ(cap("LblCvCThon"), QStringLiteral("なし"));
    EXPECT_FALSE(shown("LblCvCTkei"));
    EXPECT_EQ(f.CTkei, QStringLiteral("なし"));
    EXPECT_EQ(cap("LblCvTopHPkan"), QStringLiteral("@100普"));
    EXPECT_EQ(cap("LblCvDHPkei"), QStringLiteral("D13"));
    EXPECT_EQ(rig.env.kept.MaeHPkan, QStringLiteral("100"));
    EXPECT_EQ(L.state(QStringLiteral("LblCvSKhon"), 0).fore, want::kYellow);
    EXPECT_EQ(L.state(QStringLiteral("LblCvSKhon"), 0).back, want::kBlack);
    // the count column: bands 3..5 stand under the main-bar count
    EXPECT_DOUBLE_EQ(L.left(QStringLiteral("LblCvCThon"), 0), L.left(QStringLiteral("LblCvSKhon"), 0));
    EXPECT_TRUE(rig.sheet().texts().contains(QStringLiteral("全主筋")));

    // the column-head count turned positive: the "なし" diameter is cleared and asked for
    f.CThon = QStringLiteral("4");
    ClmBarText_Draw(f, rig.env);
    EXPECT_TRUE(f.CTkei.isEmpty());
    EXPECT_EQ(cap("LblCvCTkei"), QStringLiteral("径"));
    EXPECT_TRUE(shown("LblCvCTkei"));
}

// A diameter the calculations read as no bar (a number that is no whole diameter, a form no entry
// writes) is drawn and printed as none: the detail sheet asks for it, the printed line of its bars
// is left out; full-width digits are a diameter.
TEST(ClmBarText, ADiameterOfNoBarIsDrawnAndPrintedAsNone)
{
    for (const char* form : {"4*5000", "13+19", "4+99999", "2＋2", "100", "1e3", "１３"}) {
        SCOPED_TRACE(form);
        const QString d = QString::fromUtf8(form);
        const bool bar = d == QStringLiteral("１３");
        const QString D = QStringLiteral("13");   // the full-width diameter as the calculations take it
        SheetRig rig;
        rig.p2Visible = true;
        ClmFig f = filled();
        f.SKkei = f.KYkei = f.TopHPkei = f.DHPkei = d;
        ClmBarText_Draw(f, rig.env);
        auto cap = [&](const char* id) { return rig.labels.caption(QString::fromLatin1(id), 0); };
        EXPECT_EQ(cap("LblCvSKkei"), bar ? "D" + D : QStringLiteral("径"));
        EXPECT_EQ(cap("LblCvKYkei"), bar ? "D" + D : QStringLiteral("径"));
        EXPECT_EQ(cap("LblCvTopHPkei"), bar ? "D" + D : QStringLiteral("径"));
        EXPECT_EQ(cap("LblCvDHPkei"), bar ? "D" + D : QStringLiteral("D?"));
        const QStringList printed = printedBarLines(f);
        EXPECT_EQ(printed[0], bar ? "全主筋  12 - D" + D : QString());
        EXPECT_EQ(printed[1], bar ? "柱脚筋   4-D" + D : QString());
        // (a head joint spacing "100普" reads 0 in its last three characters: as a joint hoop of neither)
        EXPECT_EQ(printed[6], bar ? QString() : QStringLiteral("頭仕口HOOP D\?\?-@\?\?"));
        EXPECT_EQ(printed[7], bar ? "D･HOOP D" + D + "-@200" : QString());
    }
}

// The printed lines and the detail sheet's captions show each diameter as the card does: a
// full-width number as the calculations read it, a word of no bar as stored.
TEST(ClmBarText, PrintAndCaptionShowADiameterAsTheCardDoes)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {{"１３", "13"}, {"１９", "19"}, {"22", "22"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString d = QString::fromUtf8(c.stored), shown = QString::fromUtf8(c.shown);
        ClmFig f = filled();
        f.SKkei = f.KYkei = f.HKkei = f.BotHPkei = f.HPkei = f.TopHPkei = f.DHPkei = d;
        f.TopHPkan = QStringLiteral("150");
        ASSERT_EQ(diaShown(d), shown);
        const QStringList card = cardBarLines(f);
        const QStringList printed = printedBarLines(f);
        for (int k : {0, 1, 3, 4, 6, 7})
            EXPECT_TRUE(printed[k].contains("D" + shown)) << printed[k].toStdString();
        EXPECT_EQ(printed[1], card[1]);
        EXPECT_EQ(printed[4], card[4]);
        EXPECT_EQ(printed[5], "HOOP筋　 D" + shown + "-@100");
        SheetRig rig;
        rig.p2Visible = true;
        ClmBarText_Draw(f, rig.env);
        for (const char* id : {"LblCvSKkei", "LblCvKYkei", "LblCvHKkei", "LblCvBotHPkei", "LblCvHPkei",
                               "LblCvTopHPkei", "LblCvDHPkei"})
            EXPECT_EQ(rig.labels.caption(QString::fromLatin1(id), 0), "D" + shown) << id;
        // what is kept for the save is the stored text
        EXPECT_EQ(f.SKkei, d);
        EXPECT_EQ(rig.env.kept.MaeDHPkei, d);
    }
    // a word of no bar under no count stays as stored on paper as on the card
    ClmFig f = filled();
    EXPECT_EQ(printedBarLines(f)[2], QStringLiteral("柱頭筋  -- --"));
    EXPECT_EQ(cardBarLines(f)[2], QStringLiteral("柱頭筋   0-Dなし"));
}

TEST(ClmBarText, DiamondHoopCells)
{
    struct Case {
        const char* type;
        const char* kei;
        const char* kept;
        const char* keiCaption;
        bool spacingShown;
    };
    const Case cases[] = {
        {"0", "13", "", "なし", false},
        {"+", "", "", "D?", true},
        {"+", "", "16", "D16", true},   // the caption keeps what it showed
    };
    for (const Case& c : cases) {
        SheetRig rig;
        rig.p2Visible = true;
        ClmFig f = filled();
        f.DHPtyp = QString::fromLatin1(c.type);
        f.DHPkei = QString::fromLatin1(c.kei);
        f.DHPkan.clear();
        rig.env.kept.MaeDHPkei = QString::fromLatin1(c.kept);
        rig.labels.setCaption(QStringLiteral("LblCvDHPkei"), 0, QStringLiteral("D16"));
        ClmBarText_Draw(f, rig.env);
        EXPECT_EQ(rig.labels.caption(QStringLiteral("LblCvDHPkei"), 0), QString::fromUtf8(c.keiCaption)) << c.type;
        EXPECT_EQ(rig.labels.visible(QStringLiteral("LblCvDHPkan"), 0), c.spacingShown) << c.type;
        if (c.spacingShown) {
            EXPECT_EQ(rig.labels.caption(QStringLiteral("LblCvDHPkan"), 0), QStringLiteral("D･HOOP間隔"));
        }
    }
}

TEST(ClmBarText, PrintedLinesInBlackMincho)
{
    SheetRig rig;
    ClmFig f = filled();
    ClmBarText_Print(f, rig.env);
    const auto texts = rig.paper().ofKind(vbui::Primitive::Text);
    ASSERT_EQ(texts.size(), 7);
    for (const vbui::Primitive& t : texts) {
        EXPECT_EQ(t.color, want::kBlack);
        EXPECT_EQ(t.fontName, want::kPaperFont);
    }
}

} // namespace
