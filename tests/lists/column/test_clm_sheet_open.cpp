// Opening the detail sheet: its place and scale for ordinary and wall columns, its frame, and
// the previous-floor copy offered for the same mark.
#include "clm_sheet_rig.h"

#include "lists/column/clm_sheet_open.h"
#include "support/list_page_shots.h"

using namespace clm;
using namespace clmsheettest;

namespace {

// A window that remembers what the drawings showed and enabled.
struct RecordingWindow : SheetWindow {
    QHash<QString, bool> shown, enabled;
    double left = 0, top = 0, width = 0, height = 0;
    void setControlVisible(const QString& n, bool v) override { shown[n] = v; }
    void setControlEnabled(const QString& n, bool e) override { enabled[n] = e; }
    void placeSheet(double l, double t, double w, double h) override
    {
        left = l;
        top = t;
        width = w;
        height = h;
    }
};

lists::ClmListMark placedMark(const QString& name, float cx, float cy, float w, float h)
{
    lists::ClmListMark k;
    k.ClmName = name;
    k.KasyoSu = 2;
    const float x1 = cx - w / 2, x2 = cx + w / 2, y1 = cy - h / 2, y2 = cy + h / 2;
    k.Card = {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
    k.Hen = k.Card;
    k.FigX = k.CardPx = k.CardCx = cx;
    k.FigY = k.CardPy = k.CardCy = cy;
    k.FigY2 = cy;
    k.WcHP.resize(1);
    return k;
}

lists::ClmListModel model()
{
    lists::ClmListModel m;
    m.st.ClmScale = kN;
    m.st.CardW = 260 * kN / 6;
    m.st.CardH = (195 * kN - 600) / 2;
    m.st.CardHeadY = 600;
    m.st.TextH = m.st.TextH2 = 500;
    m.st.CurKai = 1;
    m.st.CurPage = 1;
    m.st.PageSu = 1;
    return m;
}

TEST(ClmSheetPlacement, OrdinaryOpensAwayFromItsCard)
{
    lists::ClmListModel m = model();
    m.marks.marks = {placedMark("C1", 2000, 14000, 600, 600), placedMark("C2", 24000, 14000, 600, 600)};
    // the index page: left -3200, top 20950, 31700 x -22486 (centre x 12650)
    const SheetPlacement left = sheetPlacement(m, 1, -3200, 20950, 31700, -22486);
    const SheetPlacement right = sheetPlacement(m, 2, -3200, 20950, 31700, -22486);
    const double t = (22486 - 195 * kN) / 2;
    EXPECT_NEAR(left.left, 12650 + t, 0.01);
    EXPECT_NEAR(right.left, 12650 - 130 * kN - t, 0.01);
    EXPECT_NEAR(left.width, 130 * kN, 0.01);
    EXPECT_NEAR(left.top, 20950 - t, 0.01);
    const double band = m.st.CardH + m.st.TextH;
    EXPECT_NEAR(left.scaleHeight, -(band + m.st.CardHeadY), 0.01);
    EXPECT_NEAR(left.scaleWidth, (band + m.st.CardHeadY) * 130 / 195, 0.01);
    EXPECT_NEAR(left.scaleLeft, 2000 - left.scaleWidth / 2, 0.01);
    // a card of the first row: its top with half a line above it, the page's foot row
    // (0 .. CardHeadY) whole below it
    m.marks.marks[0].FigY2 = m.st.CardHeadY + m.st.CardH / 2;
    const SheetPlacement first = sheetPlacement(m, 1, -3200, 20950, 31700, -22486);
    EXPECT_NEAR(first.scaleTop, m.st.CardHeadY + m.st.CardH + m.st.TextH / 2, 0.01);
    EXPECT_NEAR(first.scaleTop + first.scaleHeight, -m.st.TextH / 2, 0.01);
    EXPECT_NEAR(left.areaX2 - left.areaX1, m.st.CardW + m.st.TextH, 0.01);
}

TEST(ClmSheetPlacement, WallFitsByWidthOrByHeight)
{
    struct Case {
        float w, h;
        bool byHeight;
    };
    const Case cases[] = {{10000, 4000, false}, {9000, 8000, true}};
    for (const Case& c : cases) {
        lists::ClmListModel m = model();
        m.marks.marks = {placedMark("W1+12", 10000, 10000, c.w, c.h)};
        const SheetPlacement p = sheetPlacement(m, 1, -3200, 20950, 31700, -22486);
        const double W = c.w + 4000, H = c.h + 4000;
        if (c.byHeight) {
            EXPECT_NEAR(p.height, 22486.0 * 29 / 30, 0.1);
            EXPECT_NEAR(p.scaleHeight, -H, 0.1);
            EXPECT_NEAR(p.scaleWidth, H * 1.414, 0.1);
        } else {
            EXPECT_NEAR(p.width, 31700.0 * 29 / 30, 0.1);
            EXPECT_NEAR(p.scaleWidth, W, 0.1);
            EXPECT_NEAR(p.scaleHeight, -W / 1.414, 0.1);
        }
        // centred on the page and on the outline
        EXPECT_NEAR(p.left + p.width / 2, -3200 + 31700 / 2.0, 0.1);
        EXPECT_NEAR(p.scaleLeft + p.scaleWidth / 2, 10000, 0.1);
        EXPECT_NEAR(p.scaleTop + p.scaleHeight / 2, 10000, 0.1);
        EXPECT_FLOAT_EQ(p.areaX1, 10000 - c.w / 2 - 2000);
    }
    lists::ClmListModel m = model();
    m.marks.marks = {placedMark("K1", 10000, 10000, 600, 600)};
    EXPECT_FALSE(sheetPlacement(m, 1, -3200, 20950, 31700, -22486).shown);
    // the magnification: the smaller of the two fits
    EXPECT_FLOAT_EQ(sheetRitu(100, 0, 0, 3170, 1000), 10);
    EXPECT_NEAR(sheetRitu(100, 0, 0, 1000, 22386.55f), 1, 1e-5);
}

TEST(ClmSheet, FrameOfPageTwoAndThePreviousFloorButton)
{
    SheetRig rig;
    RecordingWindow win;
    rig.env.window = &win;
    rig.p2Visible = true;
    lists::ClmListModel m = model();
    for (int k = 1; k <= 15; ++k)
        m.marks.marks.push_back(placedMark(k == 14 ? QStringLiteral("W9+1") : QStringLiteral("C%1").arg(k), 2000, 3000, 600, 600));
    m.st.CurPage = 2;
    m.st.PageSu = 2;
    m.st.CurMark = 13;
    rig.env.SheetAreaX1 = 0;
    rig.env.SheetAreaX2 = 4000;
    rig.env.SheetAreaY1 = 0;
    rig.env.SheetAreaY2 = 9000;
    ClmSheet_Redraw(m, rig.env);
    const QStringList t = rig.sheet().texts();
    for (const char* s : {"1階 柱リスト", "2/2", "工事名称", "柱リスト試験", "縮尺=1／100", "<1階>C13(2ｶ所)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // boxes for the ordinary marks 13 and 15 of page 2 and the title band
    EXPECT_EQ(rig.sheet().ofKind(vbui::Primitive::Box).size(), 3);
    EXPECT_FALSE(win.shown.value(QStringLiteral("ComMaeListCopy"), true)) << "no previous floor yet";
    EXPECT_FALSE(win.enabled.value(QStringLiteral("mnuToKakai"), true));

    // the floor written last holds C13: offered
    m.mae.marks.push_back(placedMark("C13", 0, 0, 600, 600));
    ClmSheet_Redraw(m, rig.env);
    EXPECT_EQ(m.st.MaeIdx, 1);
    EXPECT_TRUE(win.shown.value(QStringLiteral("ComMaeListCopy")));
}

// The sheet shows the page zoomed: the title band's texts (title, page, job name, scale) stand
// whole on the part of the band it shows, for a card at the left, the middle and the right of the
// page, with a short and with a long job name, in the window's type on a 1366 × 768 screen; made
// smaller to fit, they stand inside the band with a clear pixel row above and below. (At their
// full size they are one line of the band's own type, hung from its upper rule.)
TEST(ClmSheet, TitleBandTextsStandInsideTheSheet)
{
    struct Case {
        int column;
        const char* kojiMei;
        bool smaller;   // the texts made smaller to fit the part shown
    };
    const Case cases[] = {{1, "柱リスト試験", true}, {4, "柱リスト試験", false}, {6, "柱リスト試験", true},
                          {1, "平成二十年度○○市立第一小学校屋内運動場改築工事（建築主体）", true},
                          {6, "平成二十年度○○市立第一小学校屋内運動場改築工事（建築主体）", true}};
    const float fit[13] = {0, 4.5f, 6, 7.5f, 9, 10.5f, 12, 13.5f, 15, 18, 21, 24, 27};   // a 1366 × 768 screen's
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " " << c.kojiMei);
        SheetRig rig;
        RecordingWindow win;
        rig.env.window = &win;
        rig.p2Visible = true;
        rig.env.page.KojiMei = QString::fromUtf8(c.kojiMei);
        std::copy(std::begin(fit), std::end(fit), qrt95::formState().ScrnFit);
        lists::ClmListModel m = model();
        const float cx = float((c.column - 0.5) * m.st.CardW);
        // a card of the lowest row, whose sheet shows the band
        m.marks.marks = {placedMark("C1", cx, m.st.CardHeadY + m.st.CardH / 2, 600, 600)};
        ClmSheet_Open(m, 1, rig.env);
        vbui::RecordingSurface& s = rig.sheet();
        const double l = std::min(s.ScaleLeft(), s.ScaleLeft() + s.ScaleWidth());
        const double r = std::max(s.ScaleLeft(), s.ScaleLeft() + s.ScaleWidth());
        ASSERT_GT(r, l);
        const QStringList band = {"1階 柱リスト", "1/1", "工事名称", rig.env.page.KojiMei, "縮尺=1／100"};
        EXPECT_EQ(testsupport::expectTextsWithin(s, [&](const QString& t) { return band.contains(t); }, l, r, c.smaller), 5);
    }
}

TEST(ClmSheet, WallSheetHasNoFrameAndOtherMarksNoSheet)
{
    SheetRig rig;
    RecordingWindow win;
    rig.env.window = &win;
    rig.p2Visible = true;
    lists::ClmListModel m = model();
    m.marks.marks = {placedMark("W1+5", 10000, 10000, 2000, 200), placedMark("K1", 2000, 3000, 600, 600)};
    ClmSheet_Open(m, 1, rig.env);
    EXPECT_GT(win.width, 0);
    EXPECT_FALSE(rig.sheet().texts().contains(QStringLiteral("工事名称")));
    EXPECT_TRUE(rig.sheet().texts().contains(QStringLiteral("<1階>W1")));
    EXPECT_EQ(rig.sheet().ofKind(vbui::Primitive::Box).size(), 0);
    EXPECT_EQ(win.prompt(), QStringLiteral(" 入力する項目をクリックして下さい "));
    EXPECT_EQ(win.promptBack(), kPromptOrange);

    RecordingWindow other;
    rig.env.window = &other;
    ClmSheet_Open(m, 2, rig.env);
    EXPECT_EQ(other.width, 0);
    EXPECT_FALSE(other.shown.value(QStringLiteral("ComNextPage"), true));
    EXPECT_TRUE(other.prompt().isEmpty());
}

} // namespace
