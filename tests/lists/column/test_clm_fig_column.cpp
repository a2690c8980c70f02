// The ordinary column figure on its card, on the open detail sheet and on paper.
#include "clm_sheet_rig.h"

#include "lists/column/clm_fig_column.h"
#include "lists/column/clm_fig_legs.h"
#include "support/want_texts.h"

using namespace clm;
using namespace clmsheettest;

namespace {

TEST(ClmHoopLegs, PositionsByCount)
{
    // A count of 1 sits at the figure centre, while larger counts are spread over the box: 3 adds
    // its middle, (100 + 700) / 2 = 400, and 4 adds its thirds, 300 and 500. Diamond legs are
    // shifted by 30 and, from 3 on, leave out the two sides, so 3 leaves just 400 + 30 = 430.
    struct Case {
        bool diamond;
        int n;
        QVector<double> at;
    };
    // hoop box 100 .. 700, figure centre 500 (off the box centre)
    const Case cases[] = {
        {false, 0, {}},
        {false, 1, {500}},
        {false, 2, {100, 700}},
        {false, 3, {100, 700, 400}},
        {false, 4, {100, 700, 300, 500}},
        {true, 1, {530}},
        {true, 2, {130, 730}},
        {true, 3, {430}},
        {true, 4, {330, 530}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(legPositions(c.diamond, c.n, 100, 700, 500), c.at) << c.diamond << " " << c.n;
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. An empty text or a word
    // counts as no legs.
    EXPECT_EQ(legCount(QStringLiteral("2.5")), 2);
    EXPECT_EQ(legCount(QStringLiteral("3.5")), 4);
    EXPECT_EQ(legCount(QStringLiteral("")), 0);
    EXPECT_EQ(legCount(QStringLiteral("なし")), 0);
}

TEST(ClmHoopLegs, SheetAndCardBothGetTheLegs)
{
    SheetRig rig;
    ClmFig f = ordinary(QStringLiteral("C1"), 2000, 10000, 800, 600);
    rig.p2Visible = true;
    ClmHoopLegs_Draw(QStringLiteral("V"), QStringLiteral("3"), f, want::kGrey);
    // hoop 50 inside: x 1650 .. 2350, y 9750 .. 10250; legs at both sides and the middle
    for (auto* s : {&rig.sheet(), &rig.page()}) {
        EXPECT_TRUE(hasLine(*s, want::kGrey, 1650, 9750, 1650, 10250));
        EXPECT_TRUE(hasLine(*s, want::kGrey, 2350, 9750, 2350, 10250));
        EXPECT_TRUE(hasLine(*s, want::kGrey, 2000, 9750, 2000, 10250));
        // The exact count makes sure that nothing grey is drawn beside the three legs found above.
        EXPECT_EQ(linesOf(*s, want::kGrey).size(), 3);
    }
    // the hoop line itself is drawn black on the open sheet
    EXPECT_EQ(linesOf(rig.sheet(), want::kBlack).size(), 4);

    // A diamond count of 3 leaves one leg at the middle plus 30: (9750 + 10250) / 2 + 30 = 10030.
    // It is expected in dotted grey although red is passed in.
    ClmHoopLegs_Print(QStringLiteral("Hdia"), QStringLiteral("3"), f, want::kRed);
    ASSERT_EQ(linesOf(rig.paper(), want::kGrey, 2).size(), 1);
    EXPECT_TRUE(hasLine(rig.paper(), want::kGrey, 1650, 10030, 2350, 10030));
}

TEST(ClmFigure, CardHoopNeedsBothCountsAboveOneTheSheetDoesNot)
{
    // The second count alone varies: with 2 the card shows four grey hoop lines, with 1 none,
    // while the open sheet shows the hoop both times. The caption does not depend on the counts.
    for (const char* h : {"2", "1"}) {
        SheetRig rig;
        ClmFig f = ordinary(QStringLiteral("C1"), 2000, 10000, 800, 600);
        f.HPtyp = QStringLiteral("通常");
        f.VhoopHon = QStringLiteral("2");
        f.HhoopHon = QString::fromLatin1(h);
        ClmFigure_Draw(f, rig.env, want::kOlive);
        EXPECT_TRUE(hasLine(rig.page(), want::kOlive, 1600, 9700, 2400, 9700)) << "outline in the card colour";
        EXPECT_EQ(linesOf(rig.page(), want::kGrey).size(), QString::fromLatin1(h) == "2" ? 4 : 0) << h;
        EXPECT_TRUE(rig.page().texts().contains(QStringLiteral("通常ﾌｰﾌﾟ")));

        // Built while the first rig still exists; from here on the shared provider serves this
        // one, so the sheet is checked on a recording of its own.
        SheetRig open;
        open.p2Visible = true;
        ClmFigure_Draw(f, open.env, want::kOlive);
        EXPECT_TRUE(hasLine(open.sheet(), want::kGrey, 1650, 9750, 2350, 9750)) << h;
        EXPECT_TRUE(open.sheet().texts().contains(QStringLiteral("通常ﾌｰﾌﾟ")));
    }
}

TEST(ClmFigure, HoopTypesOnTheCard)
{
    struct Case {
        const char* type;
        const char* v;
        const char* h;
        int greyLines;    // legs and plain hoops
        int colourHoop;   // hoop edges in the card colour beyond the outline's four
    };
    // Grey legs are written as vertical plus horizontal. In the second row 3 and 2 give five grey
    // lines, and since both counts exceed 1 the four hoop edges come on top of the outline, making
    // eight lines in the card colour.
    const Case cases[] = {
        {"縦横指定", "3", "1", 3 + 1, 0},       // legs only, no enclosing hoop
        {"縦横指定", "3", "2", 3 + 2, 4},       // enclosing hoop in the card colour
        {"中子入ｽﾊﾟｲﾗﾙ", "", "", 2 + 2, 4},     // empty counts drawn as 2
        {"", "2", "2", 0, 0},                   // no hoop type: nothing
    };
    for (const Case& c : cases) {
        SheetRig rig;
        // The lower-case name is deliberate test input: it has to be drawn as an ordinary column
        // just like "C1".
        ClmFig f = ordinary(QStringLiteral("c1"), 2000, 10000, 800, 600);
        f.HPtyp = QString::fromUtf8(c.type);
        f.VhoopHon = QString::fromLatin1(c.v);
        f.HhoopHon = QString::fromLatin1(c.h);
        ClmFigure_Draw(f, rig.env, want::kNavy);
        EXPECT_EQ(linesOf(rig.page(), want::kGrey).size(), c.greyLines) << c.type << c.v << c.h;
        EXPECT_EQ(linesOf(rig.page(), want::kNavy).size(), 4 + c.colourHoop) << c.type << c.v << c.h;
        // The text must match a whole entry, so the row without a hoop type expects the bare
        // suffix as its caption.
        EXPECT_TRUE(rig.page().texts().contains(QString::fromUtf8(c.type) + QStringLiteral("ﾌｰﾌﾟ")));
    }
}

TEST(ClmFigure, RoundColumnShowsItsHoopCircleOnlyForPlainTypes)
{
    for (const char* type : {"通常", "縦横指定"}) {
        SheetRig rig;
        ClmFig f = ordinary(QStringLiteral("P2"), 2000, 10000, 600, 600);
        f.EnClmFlag = 1;
        f.HPtyp = QString::fromUtf8(type);
        ClmFigure_Draw(f, rig.env, want::kOlive);
        // Asserted rather than expected because the next check indexes the first circle. Its
        // radius is half of 600, and the hoop lies 50 further in, at 250.
        ASSERT_EQ(circlesOf(rig.page(), want::kOlive).size(), 1);
        EXPECT_DOUBLE_EQ(circlesOf(rig.page(), want::kOlive)[0].v[2], 300);
        const auto hoop = circlesOf(rig.page(), want::kGrey);
        EXPECT_EQ(hoop.size(), QString::fromUtf8(type) == QStringLiteral("通常") ? 1 : 0);
        if (!hoop.isEmpty()) {
            EXPECT_DOUBLE_EQ(hoop[0].v[2], 250);
        }
        EXPECT_EQ(linesOf(rig.page(), want::kOlive, 2).size(), 4) << "bounding square dotted";
    }
}

TEST(ClmFigure, DiamondHoops)
{
    // plus-shaped: ties 30 beside the centre; on the sheet only while it is open
    SheetRig rig;
    // One mark serves all three rigs below, so each step overwrites DHPtyp and inherits everything
    // set before it.
    ClmFig f = ordinary(QStringLiteral("C1"), 2000, 10000, 800, 600);
    f.DHPtyp = QStringLiteral("+");
    ClmFigure_Draw(f, rig.env, want::kOlive);
    EXPECT_TRUE(hasLine(rig.page(), want::kGreen, 2400, 10030, 1600, 10030));
    EXPECT_TRUE(hasLine(rig.page(), want::kGreen, 2030, 9700, 2030, 10300));
    // Drops the ties of the closed-sheet drawing; otherwise the zero expected on the page below
    // would count them.
    rig.page().clear();
    rig.p2Visible = true;
    ClmFigure_Draw(f, rig.env, want::kOlive);
    EXPECT_EQ(linesOf(rig.page(), want::kGreen).size(), 0);
    // Two ties drawn by two passes make four, because linesOf keeps duplicates.
    EXPECT_EQ(linesOf(rig.sheet(), want::kGreen).size(), 4) << "sheet pass and card pass both draw on the open sheet";

    // X-shaped: the diagonals on both surfaces
    SheetRig x;
    x.p2Visible = true;
    f.DHPtyp = QStringLiteral("*");
    ClmFigure_Draw(f, x.env, want::kOlive);
    for (auto* s : {&x.page(), &x.sheet()})
        EXPECT_TRUE(hasLine(*s, want::kGreen, 1600, 9700, 2400, 10300));

    // diamond counts: the card draws them whatever the diamond type, the sheet only for "diaVH"
    SheetRig c;
    c.p2Visible = true;
    // Replaces the "*" left from the step before, so no diagonals are mixed into the green lines
    // counted below.
    f.DHPtyp = QStringLiteral("0");
    f.VdiaHon = QStringLiteral("2");
    ClmFigure_Draw(f, c.env, want::kOlive);
    EXPECT_EQ(linesOf(c.page(), want::kGreen).size(), 2) << "count 2 + 2: two bars";
    EXPECT_EQ(linesOf(c.sheet(), want::kGreen).size(), 2) << "the card pass draws its legs on the open sheet too";
}

TEST(ClmFigure, SheetDimensionsAndEraseBox)
{
    SheetRig rig;
    rig.p2Visible = true;
    ClmFig f = ordinary(QStringLiteral("C1"), 2000, 10000, 800, 600);
    ClmFigure_Draw(f, rig.env, want::kOlive);
    const QStringList texts = rig.sheet().texts();
    // Each size appears twice because opposite sides are both dimensioned. The hoop caption is the
    // bare suffix, as no hoop type was set.
    EXPECT_EQ(texts.count(QStringLiteral("800")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("600")), 2);
    EXPECT_TRUE(texts.contains(QStringLiteral("ﾌｰﾌﾟ")));
    // erase boxes: navy on the sheet, black on the page, 15 and 25 above the lower edge
    const auto boxes = rig.sheet().ofKind(vbui::Primitive::FilledBox);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes[0].color, want::kNavy);
    const double W = rig.env.page.CardWidth, H = rig.env.page.CardHeight;
    // With W = 4333.3 and H = 9450 the left edge is about -66.7 and the last coordinate 10000 +
    // 2362.5 + 100 = 12462.5.
    EXPECT_NEAR(boxes[0].v[0], 2000 - W / 2 + 100, 0.5);
    EXPECT_NEAR(boxes[0].v[3], 10000 + H / 4 + 100, 0.5);
    const auto pageBoxes = rig.page().ofKind(vbui::Primitive::FilledBox);
    ASSERT_FALSE(pageBoxes.isEmpty());
    EXPECT_EQ(pageBoxes[0].color, want::kBlack);
    // The difference between the offsets 25 and 15, which keeps the check independent of the lower
    // edge itself.
    EXPECT_NEAR(pageBoxes[0].v[1] - boxes[0].v[1], 10, 0.5);
}

TEST(ClmFigure, OtherKindsDrawNothing)
{
    // Both marks carry a full outline, so the name alone decides that nothing is drawn, not even
    // an erase box.
    for (const char* name : {"K1", ""}) {
        SheetRig rig;
        ClmFig f = ordinary(QString::fromLatin1(name), 2000, 10000, 800, 600);
        ClmFigure_Draw(f, rig.env, want::kOlive);
        ClmFigure_Print(f, rig.env, 0);
        EXPECT_TRUE(rig.page().primitives().isEmpty());
        EXPECT_TRUE(rig.paper().primitives().isEmpty());
    }
}

TEST(ClmFigure, MarkWithoutOutlineDrawsOnlyItsCaption)
{
    SheetRig rig;
    rig.p2Visible = true;
    // No edges and no parts, yet hoop type, diamond type and counts are all set: these steps must
    // cope with an empty figure, and only the caption, built from the hoop type, is left to show.
    ClmFig f;
    f.Mark = 1;
    f.ClmName = QStringLiteral("C7");
    f.HPtyp = QStringLiteral("通常");
    f.DHPtyp = QStringLiteral("*");
    f.VhoopHon = f.HhoopHon = QStringLiteral("2");
    ClmFigure_Draw(f, rig.env, want::kOlive);
    ClmFigure_Print(f, rig.env, 0);
    EXPECT_TRUE(linesOf(rig.page(), want::kGreen).isEmpty());
    EXPECT_TRUE(linesOf(rig.paper(), want::kGrey).isEmpty());
    EXPECT_TRUE(rig.page().texts().contains(QStringLiteral("通常ﾌｰﾌﾟ")));
}

TEST(ClmFigurePrint, PlainHoopCaptionAndDimensions)
{
    SheetRig rig;
    ClmFig f = ordinary(QStringLiteral("C1"), 2000, 10000, 800, 600);
    f.HPtyp = QStringLiteral("通常");
    f.VhoopHon = f.HhoopHon = QStringLiteral("2");
    ClmFigure_Print(f, rig.env, 0);
    const vbui::RecordingSurface& p = rig.paper();
    // Only a lower bound, since other solid black lines may be printed beside the outline's four;
    // the dotted hoop below can be counted exactly.
    EXPECT_EQ(linesOf(p, want::kBlack, 0).size() >= 4, true);
    EXPECT_TRUE(hasLine(p, want::kBlack, 1600, 9700, 2400, 9700));
    EXPECT_EQ(linesOf(p, want::kBlack, 2).size(), 4) << "the hoop dotted, 50 inside";
    EXPECT_TRUE(hasLine(p, want::kBlack, 1650, 9750, 2350, 9750));
    EXPECT_TRUE(p.texts().contains(QStringLiteral("通常ﾌｰﾌﾟ")));
    // four side dimensions: their extension-point circles of radius 25
    int marks = 0;
    // Circles are told apart by radius alone; each of the four dimensions contributes two, hence
    // 8.
    for (const vbui::Primitive& c : p.ofKind(vbui::Primitive::Circle))
        marks += std::fabs(c.v[2] - 25) < 0.01;
    EXPECT_EQ(marks, 8);
    EXPECT_TRUE(rig.page().primitives().isEmpty()) << "printing leaves the window alone";

    SheetRig one;
    // One count of 1 is enough to suppress the printed hoop, as on the card, but its caption
    // stays.
    f.VhoopHon = QStringLiteral("1");
    ClmFigure_Print(f, one.env, 0);
    EXPECT_EQ(linesOf(one.paper(), want::kBlack, 2).size(), 0);
    EXPECT_TRUE(one.paper().texts().contains(QStringLiteral("通常ﾌｰﾌﾟ")));
}

TEST(ClmFigurePrint, CoreSpiralCountsAndDiamonds)
{
    SheetRig rig;
    ClmFig f = ordinary(QStringLiteral("C1"), 2000, 10000, 800, 600);
    f.HPtyp = QStringLiteral("中子入ｽﾊﾟｲﾗﾙ");
    f.VhoopHon = QStringLiteral("2");
    f.HhoopHon = QStringLiteral("3");
    f.DHPtyp = QStringLiteral("*");
    ClmFigure_Print(f, rig.env, 0);
    // legs 4 vertical + 5 horizontal, black solid beyond the outline's four
    EXPECT_EQ(linesOf(rig.paper(), want::kBlack, 0).size() - 4 >= 9, true);
    EXPECT_EQ(linesOf(rig.paper(), want::kGrey, 2).size(), 2) << "X-shaped diamond dotted grey";
    // Two steps of four edges each; repeated lines are counted separately, so losing either step
    // would leave 4.
    EXPECT_EQ(linesOf(rig.paper(), want::kBlack, 2).size(), 8) << "part hoops by the plain and the core-tie step";
}

} // namespace
