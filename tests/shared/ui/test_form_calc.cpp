// The calculator panel: layout, keys, placement by the quarter test, history, list-cell entry.
#include "test_form_fixture.h"

#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"

using namespace qrt95;

namespace {

// Loads a plan window in its home view and keeps the panel's original width in twips next to the
// visible area in canvas units.
class FormCalcTest : public formtest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        f = loadPlan();
        // Read before homeView rescales the canvas: from then on Width() answers in canvas units,
        // and the twip value is needed to check the conversion.
        panelWidthTwips = f->CalcPicture->Width();
        homeView(*f->Picture1);
        area = visibleArea(*f->Picture1);
    }
    PlanForm_Shell* f = nullptr;
    double panelWidthTwips = 0;
    CanvasArea area;
};

} // namespace

TEST_F(FormCalcTest, LayoutBuildsTwentyKeysOnTheGrid)
{
    auto* g = new PlanForm_Shell(QStringLiteral("frmCalcLayout"));
    g->Load();
    const float* fit = formState().ScrnFit;
    vbui::PictureBox& panel = *g->CalcPicture;
    // The panel takes a quarter of the canvas width, and its height follows from its own width, so
    // the proportions hold for any window size.
    EXPECT_NEAR(panel.Width(), g->Picture1->ScaleWidth() / 4, 15);
    EXPECT_NEAR(panel.Height(), 0.9 * panel.Width(), 15);

    const double kw = g->CalcCom(0).Width(), kh = g->CalcCom(0).Height();
    EXPECT_NEAR(kh, 0.8 * kw, 15);
    const double left0 = g->CalcCom(0).Left(), top0 = g->CalcCom(0).Top();
    EXPECT_NEAR(left0, g->CalcDspCombo->Left(), 15);
    // index, column, row (0 the bottom), caption
    struct Key {
        int i, col, row;
        const char* caption;
    } keys[] = {{7, 0, 3, "7"}, {15, 3, 3, "÷"}, {19, 4, 3, "（"}, {14, 3, 2, "×"}, {18, 4, 2, "）"},
                {13, 3, 1, "－"}, {17, 4, 1, "BS"}, {10, 1, 0, ","}, {11, 2, 0, "."}, {12, 3, 0, "＋"},
                {16, 4, 0, ""}, {5, 1, 2, "5"}};
    for (const Key& k : keys) {
        vbui::CommandButton& b = g->CalcCom(k.i);
        EXPECT_EQ(b.Caption(), QString::fromUtf8(k.caption)) << k.i;
        EXPECT_NEAR(b.Left(), left0 + k.col * kw, 30) << k.i;
        EXPECT_NEAR(b.Top(), top0 - k.row * kh, 30) << k.i;
        EXPECT_NEAR(b.Width(), kw, 15) << k.i;
    }
    EXPECT_EQ(g->CalcCom(0).FontSize(), fit[7]);
    EXPECT_EQ(g->CalcCom(17).FontSize(), fit[4]);
    EXPECT_EQ(g->CalcCom(10).FontSize(), fit[12]);
    EXPECT_EQ(g->CalcDspCombo->FontSize(), fit[8]);
    EXPECT_EQ(g->CalcCom(16).Style(), 1);

    // A second layout on the same window keeps twenty keys and empties the history.
    CalcDspCombo_Add(*g, QStringLiteral("12.5"));
    formState().CalcText = QStringLiteral("3");
    formState().CalcMaeText = QStringLiteral("4");
    CalcPicture_Layout(*g);
    EXPECT_EQ(g->CalcCom.Count(), 20);
    EXPECT_EQ(g->CalcDspCombo->ListCount(), 0);
    EXPECT_EQ(formState().CalcText, QString());
    EXPECT_EQ(formState().CalcMaeText, QString());
}

TEST_F(FormCalcTest, KeysAppendTheirCharacters)
{
    // Keys 16 and 17 have no character: one confirms the entry and the other deletes. The rest
    // append plain ASCII even where the caption is a wide sign, so the key marked × appends an
    // asterisk.
    const char* expected[20] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                ",", ".", "+", "-", "*", "/", nullptr, nullptr, ")", "("};
    for (int i = 0; i < 20; ++i) {
        if (!expected[i]) continue;
        // Starting from "1" tells appending apart from replacing.
        formState().CalcText = QStringLiteral("1");
        f->CalcCom(i).click();
        EXPECT_EQ(formState().CalcText, QStringLiteral("1") + QString::fromLatin1(expected[i])) << i;
        EXPECT_EQ(f->CalcDspCombo->Text(), formState().CalcText) << i;
    }
    // A typed entry: 600*800
    formState().CalcText.clear();
    for (int i : {6, 0, 0, 14, 8, 0, 0}) f->CalcCom(i).click();
    EXPECT_EQ(formState().CalcText, QStringLiteral("600*800"));
}

TEST_F(FormCalcTest, BackspaceRecallsThePreviousEntryWhenEmpty)
{
    FormServicesState& st = formState();
    // Deleting leaves CalcMaeText alone while the entry still has text. Once it is empty, "450" is
    // fetched back and shortened to "45" in the same click, and CalcMaeText is cleared, so the
    // recall works once.
    st.CalcText = QStringLiteral("12");
    st.CalcMaeText = QStringLiteral("450");
    f->CalcCom(17).click();
    EXPECT_EQ(st.CalcText, QStringLiteral("1"));
    EXPECT_EQ(st.CalcMaeText, QStringLiteral("450"));
    f->CalcCom(17).click();
    EXPECT_EQ(st.CalcText, QString());
    f->CalcCom(17).click();   // empty: the previous entry comes back, less its last character
    EXPECT_EQ(st.CalcText, QStringLiteral("45"));
    EXPECT_EQ(st.CalcMaeText, QString());
    EXPECT_EQ(f->CalcDspCombo->Text(), QStringLiteral("45"));
    st.CalcText.clear();
    f->CalcCom(17).click();   // nothing to recall, nothing to delete
    EXPECT_EQ(st.CalcText, QString());
}

TEST_F(FormCalcTest, EntryKeyCallsTheWindowsConfirm)
{
    // Overrides the confirm hook to count its calls; key 16 hands over to the window and leaves
    // CalcText in place for the hook to read.
    struct Confirming : PlanForm_Shell {
        Confirming() : PlanForm_Shell(QStringLiteral("frmCalcEnter")) {}
        void CalcEnter() override { ++entered; }
        int entered = 0;
    };
    auto* w = new Confirming;
    w->Load();
    formState().CalcText = QStringLiteral("75");
    w->CalcCom(16).click();
    EXPECT_EQ(w->entered, 1);
    EXPECT_EQ(formState().CalcText, QStringLiteral("75"));
}

TEST_F(FormCalcTest, PanelGoesToTheQuarterOppositeTheClick)
{
    // A view whose centre the clicked point (single precision) can hit exactly.
    f->Picture1->Scale(-4000, 24000, 36000, -4000);
    // The area from SetUp belongs to the home view and no longer fits after Scale, so it is read
    // again.
    area = visibleArea(*f->Picture1);
    vbui::PictureBox& panel = *f->CalcPicture;
    const double w = panel.Width(), h = panel.Height(), g = w / 20, px = 2 * pixel(*f->Picture1);
    // The panel keeps its size on the screen, and its width in canvas units is twips / 15 * units
    // per pixel. For example, 3000 twips are 200 pixels; on a canvas 800 pixels wide spanning
    // 40000 units that makes 10000 units.
    EXPECT_NEAR(w, panelWidthTwips * f->Picture1->ScaleWidth() / f->Picture1->pixelSize().width() / 15, px);
    struct Case {
        const char* name;
        double x, y;
        double left, top;
    } cases[] = {
        {"lower left", area.xl + 100, area.yb + 100, area.xr - w - g, area.yt - g},
        {"centre (case A)", area.cx, area.cy, area.xr - w - g, area.yt - g},
        {"upper left", area.xl + 100, area.yt - 100, area.xr - w - g, area.yb + h + g},
        {"upper right", area.xr - 100, area.yt - 100, area.xl + g, area.yb + h + g},
        {"lower right", area.xr - 100, area.yb + 100, area.xl + g, area.yt - g},
    };
    for (const Case& c : cases) {
        // The panel starts from the middle each time, so a call that failed to move it could not
        // pass on the place left by the case before.
        panel.setLeft(area.cx);
        panel.setTop(area.cy);
        CalcPicture_Show(float(c.x), float(c.y));
        EXPECT_NEAR(panel.Left(), c.left, px) << c.name;
        EXPECT_NEAR(panel.Top(), c.top, px) << c.name;
        EXPECT_TRUE(panel.Visible()) << c.name;
    }
}

TEST_F(FormCalcTest, ClickOnTheCentreLinesLeavesThePanelWhereItWas)
{
    f->Picture1->Scale(-4000, 24000, 36000, -4000);
    area = visibleArea(*f->Picture1);
    vbui::PictureBox& panel = *f->CalcPicture;
    const double px = 2 * pixel(*f->Picture1);
    // A click at the lower left first puts the panel in the top right corner, which gives a known
    // place to compare with. The later clicks lie on one centre line but not on the centre, so
    // they match no quarter: the panel is shown again without being moved.
    CalcPicture_Show(float(area.xl + 10), float(area.yb + 10));
    const double left = panel.Left(), top = panel.Top();
    setShown(panel, false);
    CalcPicture_Show(float(area.cx), float(area.yt - 10));   // vertical line above the centre
    EXPECT_NEAR(panel.Left(), left, px);
    EXPECT_NEAR(panel.Top(), top, px);
    EXPECT_TRUE(panel.Visible());
    CalcPicture_Show(float(area.xr - 10), float(area.cy));   // horizontal line right of the centre
    EXPECT_NEAR(panel.Left(), left, px);
    EXPECT_NEAR(panel.Top(), top, px);
}

TEST_F(FormCalcTest, CentreOfTheHomeViewInSinglePrecisionIsCaseA)
{
    // The home view's centre height is no single-precision number; the window's clicked
    // point (single precision) at the centre must still count as the centre.
    vbui::PictureBox& p1 = *f->Picture1;
    // The centre is computed in float throughout, as a clicked point would be. The assertion below
    // makes sure it really differs from the double-precision centre; if the two agreed, the test
    // would prove nothing.
    const float cx = float(p1.ScaleLeft()) + float(p1.ScaleWidth()) / 2;
    const float cy = float(p1.ScaleTop()) + float(p1.ScaleHeight()) / 2;
    ASSERT_NE(double(cy), p1.ScaleTop() + p1.ScaleHeight() / 2);   // the double-precision centre differs
    vbui::PictureBox& panel = *f->CalcPicture;
    panel.setLeft(area.cx);
    panel.setTop(area.cy);
    CalcPicture_Show(cx, cy);
    const double px = 2 * pixel(p1), g = panel.Width() / 20;
    EXPECT_NEAR(panel.Left(), area.xr - panel.Width() - g, px);
    EXPECT_NEAR(panel.Top(), area.yt - g, px);
    EXPECT_EQ(quarterOf(visibleArea(p1), cx, cy), Quarter::A);
}

TEST_F(FormCalcTest, GapIsATwentiethOfThePanelAtAnyZoom)
{
    for (double n : {150.0, 37.5}) {
        homeView(*f->Picture1, n);
        const CanvasArea a = visibleArea(*f->Picture1);
        vbui::PictureBox& panel = *f->CalcPicture;
        // A click near the lower left sends the panel to the top right, so the gaps are measured
        // from the right and top edges. The panel's width is read after the zoom has changed,
        // because its value in canvas units changes with it.
        CalcPicture_Show(float(a.xl + 1), float(a.yb + 1));
        const double g = panel.Width() / 20, px = 2 * pixel(*f->Picture1);
        EXPECT_NEAR(a.xr - (panel.Left() + panel.Width()), g, px) << n;
        EXPECT_NEAR(a.yt - panel.Top(), g, px) << n;
    }
}

TEST_F(FormCalcTest, ShowingHidesTheEndButtonAndEmptiesTheEntry)
{
    // Both the button and the entry text are set beforehand, so that the call has something to
    // hide and something to empty.
    setShown(*f->SijiEndCom, true);
    f->CalcDspCombo->setText(QStringLiteral("99"));
    CalcPicture_Show(float(area.xl + 10), float(area.yb + 10));
    EXPECT_FALSE(f->SijiEndCom->Visible());
    EXPECT_EQ(f->CalcDspCombo->Text(), QString());
}

TEST_F(FormCalcTest, HistoryKeepsEachTextOnceNewestFirst)
{
    auto list = [&] {
        QStringList l;
        for (int i = 0; i < f->CalcDspCombo->ListCount(); ++i) l << f->CalcDspCombo->List(i);
        return l;
    };
    // A repeated text is not added again and does not move to the front: after "12.5" and "3",
    // adding "12.5" once more leaves "3" first. An empty text is ignored.
    CalcDspCombo_Add(*f, QStringLiteral("12.5"));
    CalcDspCombo_Add(*f, QStringLiteral("12.5"));
    EXPECT_EQ(list(), QStringList({"12.5"}));
    CalcDspCombo_Add(*f, QStringLiteral("3"));
    EXPECT_EQ(list(), QStringList({"3", "12.5"}));
    CalcDspCombo_Add(*f, QStringLiteral("12.5"));   // already there: keeps its place
    CalcDspCombo_Add(*f, QString());
    EXPECT_EQ(list(), QStringList({"3", "12.5"}));
}

TEST_F(FormCalcTest, SlitPictureStaysAtTheLeftEdgeAwayFromTheClick)
{
    auto* slit = new vbui::PictureBox(f->Picture1);
    slit->setWidth(f->Picture1->ScaleWidth() / 3);
    // ScaleHeight is negative on a canvas whose y axis points up, so the sign is turned to give
    // the picture a positive height.
    slit->setHeight(-f->Picture1->ScaleHeight() / 3);
    f->SlitKsanPicture = slit;
    // The gap here is a two-hundredth of the picture's width, not the twentieth used for the
    // calculator panel.
    const double g = slit->Width() / 200, px = 2 * pixel(*f->Picture1);
    // The height of the click alone decides the place: this click is at the right and the next one
    // at the left, yet the picture stays at the left edge both times.
    SlitKsanPicture_Show(float(area.xr - 10), float(area.yb + 10));   // lower half: at the top
    EXPECT_NEAR(slit->Left(), area.xl + g, px);
    EXPECT_NEAR(slit->Top(), area.yt - g, px);
    EXPECT_TRUE(slit->Visible());
    SlitKsanPicture_Show(float(area.xl + 10), float(area.yt - 10));   // upper half: at the bottom
    EXPECT_NEAR(slit->Left(), area.xl + g, px);
    EXPECT_NEAR(slit->Top(), area.yb + slit->Height() + g, px);
}

TEST_F(FormCalcTest, ListCellOpensWithTheCalculatorOnTheSheet)
{
    auto* l = new ListForm_Shell(QStringLiteral("frmListCalc"));
    l->Load();
    l->Show();
    l->WorkMidasiLAbel->setCaption(QStringLiteral("柱ﾘｽﾄ入力"));
    setShown(*l->Picture2, true);
    l->Picture2->Scale(0, 195, 280, 0);   // a sheet in millimetres, y up
    auto* cell = new vbui::Label(l->Picture2, QStringLiteral("D22"));
    cell->setAutoSize(true);
    // The sheet's centre is (140, 97.5), so a cell at (20, 30) lies in the lower left quarter and
    // the panel goes to the top right. Its Left is then 280 less its width and a twentieth of that
    // width.
    cell->setLeft(20);
    cell->setTop(30);   // lower left of the sheet
    formState().CalcText.clear();
    // An old text in the entry shows that opening the cell replaces it with the text passed in,
    // "D25".
    l->CalcDspCombo->setText(QStringLiteral("old"));

    ListEdit_Open(*l, *cell, QStringLiteral("D25"), QStringLiteral("unused"),
                  QStringLiteral(" 柱の主筋径を入力して下さい"), formState().ScrnFit[6]);

    EXPECT_TRUE(l->ComListClose->Visible());
    EXPECT_TRUE(l->ComListCopy->Visible());
    vbui::PictureBox& panel = *l->CalcPicture;
    EXPECT_TRUE(panel.Visible());
    const double px = 2 * pixel(*l->Picture2);
    EXPECT_NEAR(panel.Left(), 280 - panel.Width() - panel.Width() / 20, px);   // top-right
    EXPECT_NEAR(panel.Top(), 195 - panel.Width() / 20, px);
    EXPECT_EQ(l->CalcDspCombo->Text(), QStringLiteral("D25"));
    EXPECT_EQ(cell->BackColor(), 0xFFFFFF);
    EXPECT_EQ(cell->ForeColor(), 0x000000);
    EXPECT_EQ(cell->BackStyle(), 1);
    EXPECT_EQ(cell->BorderStyle(), 1);
    EXPECT_EQ(cell->FontSize(), formState().ScrnFit[6]);
    EXPECT_EQ(l->CMDIfmLabel->Caption(), QStringLiteral(" 柱の主筋径を入力して下さい"));
    EXPECT_EQ(l->CMDIfmLabel->BackColor(), 0xC0C0C0);
    EXPECT_NEAR(l->CMDIfmLabel->Left(), l->WorkMidasiLAbel->Left() + l->WorkMidasiLAbel->Width(), 15);
}

TEST_F(FormCalcTest, ListCellWithoutTextEmptiesTheEntry)
{
    auto* l = new ListForm_Shell(QStringLiteral("frmListCalc2"));
    l->Load();
    l->Picture2->Scale(0, 195, 280, 0);
    auto* cell = new vbui::Label(l->Picture2, QStringLiteral("3"));
    cell->setLeft(250);
    cell->setTop(180);   // upper right: the panel goes to the bottom left
    // The leftover text must go even though no new text is passed; otherwise the cell would open
    // with another cell's value.
    l->CalcDspCombo->setText(QStringLiteral("old"));
    formState().CalcText.clear();
    ListEdit_Open(*l, *cell, QString(), QString(), QStringLiteral("p"), 9);
    EXPECT_EQ(l->CalcDspCombo->Text(), QString());
    const double px = 2 * pixel(*l->Picture2), w = l->CalcPicture->Width(), h = l->CalcPicture->Height();
    // In the bottom left corner of a sheet that starts at (0, 0), Left is the gap alone, while Top
    // is the panel's height plus the gap because y points up.
    EXPECT_NEAR(l->CalcPicture->Left(), w / 20, px);
    EXPECT_NEAR(l->CalcPicture->Top(), h + w / 20, px);
}

// These rectangles are in pixels with y pointing down. With a margin of 10, the right corners
// start at x = 400 - 100 - 10 = 290 and the bottom ones at y = 300 - 80 - 10 = 210. From the top
// right the search goes to the bottom right, then the bottom left. Merely touching edges do not
// count as covered, and on equal cover the corner tried first wins.
TEST(ClearCorner, FirstCornerElseTheNextClearElseTheLeastCovered)
{
    const QRect area(0, 0, 400, 300);
    const QSize size(100, 80);
    const QRect topRight(290, 10, 100, 80), bottomRight(290, 210, 100, 80), bottomLeft(10, 210, 100, 80),
        topLeft(10, 10, 100, 80);
    struct Case {
        const char* what;
        Corner first;
        QVector<QRect> keepClear;
        QRect expected;
    };
    const Case cases[] = {
        {"nothing to keep clear", Corner::BottomLeft, {}, bottomLeft},
        {"the first corner clear", Corner::TopLeft, {QRect(200, 0, 200, 300)}, topLeft},
        {"first covered: the next clear in order", Corner::TopRight, {QRect(250, 0, 150, 150)}, bottomRight},
        {"the right half kept clear", Corner::TopRight, {QRect(200, 0, 200, 300)}, bottomLeft},
        {"a box touching the corner's edge", Corner::TopRight, {QRect(250, 90, 150, 20)}, topRight},
        {"everywhere covered: least covered", Corner::TopRight,
         {QRect(0, 0, 400, 300), QRect(0, 200, 400, 100)}, topRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clearCorner(area, size, 10, c.first, c.keepClear), c.expected) << c.what;
}

// A segment counts by the length that runs inside a corner's rectangle. With lines everywhere, the
// top right holds 100 pixels of the line at y = 50, while the bottom corners hold 100 from each of
// two lines, 200 in all. The upright at x = 395 passes outside, since the right corners end at
// 390.
TEST(ClearCorner, SegmentsCountByTheLengthCovered)
{
    const QRect area(0, 0, 400, 300);
    const QSize size(100, 80);
    const QRect topRight(290, 10, 100, 80), bottomRight(290, 210, 100, 80), bottomLeft(10, 210, 100, 80);
    struct Case {
        const char* what;
        QVector<QLineF> keepClear;
        QRect expected;
    };
    const Case cases[] = {
        {"a line along the top", {QLineF(0, 50, 400, 50)}, bottomRight},
        {"a line down the right side", {QLineF(350, 0, 350, 300)}, bottomLeft},
        {"a line passing beside the corner", {QLineF(280, 0, 280, 300)}, topRight},
        {"lines everywhere: the shortest covered",
         {QLineF(0, 50, 400, 50), QLineF(0, 250, 400, 250), QLineF(0, 240, 400, 240), QLineF(395, 0, 395, 300)},
         topRight},
        {"a segment ending short of the corner", {QLineF(0, 50, 250, 50)}, topRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clearCorner(area, size, 10, Corner::TopRight, c.keepClear), c.expected) << c.what;
}

TEST_F(FormCalcTest, ListCellIsNotHiddenByThePanelOpposite)
{
    // A short sheet: the panel in the corner opposite the label's upper left corner would stand
    // over the label's right end; it moves to the first corner clear of it.
    auto* l = new ListForm_Shell(QStringLiteral("frmListCalc3"));
    l->Load();
    l->Show();
    setShown(*l->Picture2, true);
    const QSize p = l->CalcPicture->size();
    // With a panel of width W, the sheet is 3W wide and the label runs from 112 / 280 * 3W = 1.2W
    // to 196 / 280 * 3W = 2.1W. At the lower right the panel would start at 1.95W and cover the
    // label's end; at the lower left it stops at 1.05W, clear of it.
    l->Picture2->resize(3 * p.width(), p.height() * 8 / 5);
    l->Picture2->Scale(0, 195, 280, 0);
    auto* cell = new vbui::Label(l->Picture2, QStringLiteral("床版"));
    cell->setAutoSize(false);
    cell->setLeft(112);   // left of the centre, above it: the panel opposite goes lower right
    cell->setTop(107);
    cell->setWidth(84);
    cell->setHeight(8);
    formState().CalcText.clear();
    ListEdit_Open(*l, *cell, QString(), QString(), QStringLiteral("p"), 9);

    const QRect panel = l->CalcPicture->geometry();
    EXPECT_TRUE(l->CalcPicture->Visible());
    EXPECT_FALSE(panel.intersects(cell->geometry()));
    EXPECT_TRUE(l->Picture2->rect().contains(panel));
    EXPECT_EQ(panel.left(), p.width() / 20);   // lower left
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the extra 1.
    EXPECT_EQ(panel.bottom(), l->Picture2->height() - p.width() / 20 - 1);
}
