// The wall list's card values, figures and sheet label places, without the window.
#include "lists/wall/wal_figures.h"

#include "platform/ui/recording_surface.h"
#include "support/list_page_shots.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using lists::WalCard_Values;
using qrt95::WallListRecord;

WallListRecord wallMark(const QString& key, const QString& haikin, const QString& hKan)
{
    WallListRecord m;
    m.Key = key, m.Haikin = haikin, m.HKan = hKan;
    return m;
}

QString floorName(int n) { return QString::number(n); }

// Text size is fixed so that places can be worked out by hand: "2-" is 20 wide whatever font is
// asked for, and the text height of 20 comes back as the band height and in the label tops.
lists::WalFigEnv env(lists::WalTarget t)
{
    lists::WalFigEnv e;
    e.target = t;
    for (int i = 1; i <= 12; ++i)
        e.fit[i] = float(i);
    // every character 10 wide and 20 high
    e.measure = [](const QString& text, double, const QString&) { return QSizeF(10.0 * double(text.size()), 20); };
    return e;
}

} // namespace

TEST(WalCardValues, BarsTitleAndPlaceholders)
{
    // The bars are centred on 0, so y0 is -(n - 1) * spacing / 2: 4 bars at 200 start at -300, and
    // so do 5 bars at 150. ys is the whole spacing when n is even (200, 300) and half of it when n
    // is odd (150 gives 75, 450 gives 225, 1000 gives 500).
    const struct {
        const char* key;
        const char* haikin;
        const char* hKan;
        bool sheet;
        int n;
        double y0, ys;
        const char* layout;
    } cases[] = {
        {"03870150.", "1", "200", false, 4, -300, 200, "1"},
        {"03870150.", "2", "300", false, 2, -150, 300, "2"},
        {"03870150.", "1", "450", true, 1, 0, 225, "1"},
        {"03870150.", "1", "150", true, 5, -300, 75, "1"},
        {"03870150.", "", "300", false, 4, -300, 200, "1"},    // unchosen: spacing 200, layout by thickness
        {"03870180.", "", "", false, 4, -300, 200, "2"},
        {"03870180.", "", "300", true, 2, -150, 300, ""},     // the sheet asks instead
        {"03870150.", "1", "0.2", false, 4, -300, 200, "1"},  // a spacing of nothing drawn as 200
        {"03870150.", "1", "1000", false, 1, 0, 500, "1"},
    };
    for (const auto& c : cases) {
        const lists::WalCardValues v = WalCard_Values(wallMark(c.key, c.haikin, c.hKan), c.sheet, floorName);
        const std::string label = std::string(c.key) + " " + c.haikin + " " + c.hKan;
        EXPECT_EQ(v.n, c.n) << label;
        EXPECT_DOUBLE_EQ(v.y0, c.y0) << label;
        EXPECT_DOUBLE_EQ(v.ys, c.ys) << label;
        EXPECT_EQ(v.layout, c.layout) << label;
    }
    // The key carries the floor (01), the thickness (0600) and, after the point, the upstand
    // (2400). VKei is filled in although no layout is chosen, to show below that the page holds it
    // back.
    WallListRecord m = wallMark("01870600.2400", "", "200");
    m.VKei = "13";
    const lists::WalCardValues card = WalCard_Values(m, false, floorName);
    EXPECT_EQ(card.title, "[1階]0600W");
    // The thickness to draw is 500 and not the key's 600, while the title keeps 0600.
    EXPECT_DOUBLE_EQ(card.t, 500);
    EXPECT_TRUE(card.upstand);
    EXPECT_EQ(card.U, "??");   // unchosen layout: every bar text a placeholder
    EXPECT_EQ(card.N, "?");
    // The same record on the sheet shows the entered 13, as the sheet's texts do not wait for a
    // layout.
    EXPECT_EQ(WalCard_Values(m, true, floorName).U, "13");
    // Floor 00 gets a word of its own; floorName would have given "0".
    EXPECT_EQ(WalCard_Values(wallMark("00000180.", "1", ""), false, floorName).title, "[共通]0180");
    // Digits after the point are not enough by themselves: 0000 means no upstand.
    EXPECT_FALSE(WalCard_Values(wallMark("01870150.0000", "1", ""), false, floorName).upstand);
}

// Every label's left edge at the middle of the wall plus 400, the end-bar diameter right after
// the count; an ordinary wall has no end-bar labels; no layout: no label, the layout asked.
TEST(WalSheetFigure, LabelPlaces)
{
    WallListRecord m = wallMark("01870150.2400", "2", "200");
    m.VKei = "1013";
    m.TanHon = "2";
    const lists::WalCardValues v = WalCard_Values(m, true, floorName);
    const lists::WalSheetDrawing d = lists::WalSheet_Figure(m, v, 1000, 2000, 1900, env(lists::WalTarget::Sheet));
    // The loop below indexes six labels, so another count has to stop the test here.
    ASSERT_EQ(d.labels.size(), 6u);
    // 75 is half the 150 thickness, which puts the left edges at 1325.
    const double xl = 1000 - 75 + 400;
    // y grows upwards, so in each pair the diameter's top is one text height above the spacing's.
    // The vertical pair hangs on ys (200) and the horizontal pair on y0 (-300), so a change to
    // either in WalCard_Values moves labels here. LblTanKei starts 20 further right, the width of
    // "2-".
    const struct {
        const char* name;
        const char* caption;
        double left, top;
    } want[] = {
        {"LblVKei", "D1013", xl, 2000 + 200 + 400 + 20}, {"LblVKan", "@???", xl, 2000 + 200 + 400},
        {"LblHKei", "D??", xl, 2000 - 300 + 400 + 20},   {"LblHKan", "@200", xl, 2000 - 300 + 400},
        {"LblTanHon", "2-", xl, 2000 + 750 + 20},        {"LblTanKei", "D??", xl + 20, 2000 + 750 + 20},
    };
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(d.labels[i].label, want[i].name);
        EXPECT_EQ(d.labels[i].caption, want[i].caption) << want[i].name;
        EXPECT_DOUBLE_EQ(d.labels[i].left, want[i].left) << want[i].name;
        EXPECT_DOUBLE_EQ(d.labels[i].top, want[i].top) << want[i].name;
    }
    EXPECT_FALSE(d.askLayout);
    // With nothing after the point the two end-bar labels go, 6 - 2 = 4. The values are worked out
    // again from the changed record, because the figure takes both side by side.
    m.Key = "01870150.";
    EXPECT_EQ(lists::WalSheet_Figure(m, WalCard_Values(m, true, floorName), 0, 0, 1900, env(lists::WalTarget::Sheet))
                  .labels.size(),
              4u);
    // The page would fall back on the thickness here (150 gives layout "1"); the sheet leaves the
    // layout blank, and that sets askLayout.
    m.Haikin.clear();
    const lists::WalSheetDrawing ask =
        lists::WalSheet_Figure(m, WalCard_Values(m, true, floorName), 0, 0, 1900, env(lists::WalTarget::Sheet));
    EXPECT_TRUE(ask.askLayout);
    EXPECT_TRUE(ask.labels.empty());
    EXPECT_TRUE(ask.fig.arcs.empty()) << "no bars without a layout";
}

// The frame's band and grid; the card's bars by layout; where a sheet opens.
TEST(WalFrame, GridBandAndSheetPlace)
{
    lists::ListFigure f;
    lists::WalPageBand band;
    band.pageNo = 2, band.pageCount = 3, band.kojiMei = "壁";
    const lists::WalPageGeom g = lists::WalFrame_Figure(f, band, env(lists::WalTarget::Page));
    EXPECT_DOUBLE_EQ(g.bandHeight, 20);
    EXPECT_DOUBLE_EQ(g.cardW, 1300);
    // 195 at scale 30 is 5850; less the band of 20, that leaves 5830 for three rows, about 1943.3
    // a card.
    EXPECT_DOUBLE_EQ(g.cardH, (195 * 30 - 20) / 3.0);
    QStringList texts;
    for (const lists::ListFigText& t : f.texts)
        texts << t.text;
    EXPECT_EQ(texts, (QStringList{"壁リスト", "2/3", "工事名称", "壁", "縮尺=1／30"}));
    EXPECT_EQ(f.lines.size(), size_t(4 + 4 + 4 + 18 * 4)) << "outline, band, separators, 18 boxes";
    // Marks run left to right in rows of six, from the bottom row up, with the band under the
    // first row. Mark 18 is column 6 of row 3, and 19 starts again at the place of 1.
    EXPECT_EQ(lists::WalCard_Centre(g, 1), QPointF(650, 20 + g.cardH / 2));
    EXPECT_EQ(lists::WalCard_Centre(g, 18), QPointF(5 * 1300 + 650, 20 + 2.5 * g.cardH));
    EXPECT_EQ(lists::WalCard_Centre(g, 19), lists::WalCard_Centre(g, 1));

    // The height is negative because y runs upwards, so the view's lower edge is top + height.
    const QRectF view(-32 * 30, 209.5 * 30, 317 * 30, -(210 + 6.8655 + 7) * 30);
    // The sheet opens in the corner opposite its card: mark 1 at the lower left sends it to the
    // upper right, mark 16 in the top row to the lower left.
    const lists::WalSheetView low = lists::WalSheet_Open(g, view, 100, 1, 30);
    EXPECT_DOUBLE_EQ(low.box.left() + low.box.width(), view.left() + view.width() - 20);   // right, top
    EXPECT_DOUBLE_EQ(low.box.top(), view.top() - 20);
    EXPECT_DOUBLE_EQ(low.listRitu, 2);
    const lists::WalSheetView high = lists::WalSheet_Open(g, view, 100, 16, 30);
    EXPECT_DOUBLE_EQ(high.box.left(), view.left() + 20);   // left, bottom
    // The box's height is positive, unlike the view's, so its lower edge is top - height.
    EXPECT_DOUBLE_EQ(high.box.top() - high.box.height(), view.top() + view.height() + 20);
    // Mark 16 is column 4 of row 3: three cards lie to its left and its upper edge is at 20 + 3 *
    // cardH. The sheet shows 240 more beyond both edges.
    EXPECT_DOUBLE_EQ(high.sheetLeft, 3 * 1300 - 240);
    EXPECT_DOUBLE_EQ(high.sheetTop, 20 + 3 * g.cardH + 240);

    const lists::WalCardValues twoLines = WalCard_Values(wallMark("01870150.", "2", "200"), false, floorName);
    const lists::ListFigure card = lists::WalCard_Figure(twoLines, 0, 0, g.cardH, env(lists::WalTarget::Page));
    EXPECT_EQ(card.arcs.size(), size_t(2 * 4 + 2 + 2)) << "bars on both lines, two leader circles each";
}

// The sheet shows the page enlarged: the title band's texts (title, page, job name, scale) stand
// whole on the part of the band it shows under each card of the lowest row, with a short and a
// long job name, at the sizes of the window on a 1366 × 768 screen (10.2 page units a pixel).
TEST(WalFrame, SheetTitleBandTextsStandInsideTheSheet)
{
    const double s = lists::kWalListScale, perPixel = 10.2;
    const QRectF view(-32 * s, 209.5 * s, 317 * s, -(210 + 6.8655 + 7) * s);
    vbui::RecordingSurface page(QSize(932, 658));
    page.Scale(view.left(), view.top(), view.right(), view.bottom());
    lists::WalFigEnv e;
    const float fit[13] = {0, 4.5f, 6, 7.5f, 9, 10.5f, 12, 13.5f, 15, 18, 21, 24, 27};   // a window 15000 twips wide
    std::copy(std::begin(fit), std::end(fit), e.fit);
    for (const char* kojiMei : {"試験工事", "平成二十年度○○市立第一小学校屋内運動場改築工事（建築主体）"}) {
        lists::WalPageBand band;
        band.pageNo = 1, band.pageCount = 2, band.kojiMei = QString::fromUtf8(kojiMei);
        // The inner loop leaves e set for the sheet, so all three go back to the page before the
        // geometry is taken; otherwise the second job name would be measured on the last sheet.
        e.target = lists::WalTarget::Page, e.factor = 1, e.measure = lists::ListSurface_Measure(page);
        lists::ListFigure pageFrame;
        const lists::WalPageGeom g = lists::WalFrame_Figure(pageFrame, band, e);
        const QStringList texts = {"壁リスト", "1/2", "工事名称", band.kojiMei, "縮尺=1／30"};
        for (int mark = 1; mark <= 6; ++mark) {
            SCOPED_TRACE(testing::Message() << "mark " << mark << " " << kojiMei);
            // The surface's size and scale and the text factor below all come from v, so the sheet
            // has to be opened first.
            const lists::WalSheetView v = lists::WalSheet_Open(g, view, 300, mark, s);
            vbui::RecordingSurface sheet(QSize(int(v.box.width() / perPixel), int(std::fabs(v.box.height()) / perPixel)));
            sheet.Scale(v.sheetLeft, v.sheetTop, v.sheetRight, v.sheetBottom);
            e.target = lists::WalTarget::Sheet, e.factor = v.listRitu, e.measure = lists::ListSurface_Measure(sheet);
            lists::ListFigure frame;
            lists::WalSheetFrame_Figure(frame, band, e, g, v);
            lists::ListFigure_DrawAt(sheet, frame, {}, lists::kWalOlive);
            // The filter keeps to the band's own texts, and the count of 5 catches one that is
            // left out altogether, which a check of edges alone would pass.
            EXPECT_EQ(testsupport::expectTextsWithin(sheet, [&](const QString& t) { return texts.contains(t); },
                                                     v.sheetLeft, v.sheetRight),
                      5);
        }
    }
}
