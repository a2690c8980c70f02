// The stair list's page geometry and figures without a window: card centres, where a sheet opens,
// and which labels and captions a stair's sheet and card show.
#include "lists/stair/kdn_page.h"

#include "platform/ui/recording_surface.h"
#include "support/list_page_shots.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>

using namespace lists;

namespace {

KdnPageGeom geom()
{
    ListFigure f;
    KdnPageJob job;
    for (int i = 1; i <= 12; ++i)
        job.fit[i] = float(i);
    // a measure of 10 units a character, a line 15 units a point high
    return KdnPageFrame_Draw(f, job, KdnTarget::Card, [](const QString& t, double size, const QString&) {
        return QSizeF(10.0 * double(t.size()) * size, 15 * size);
    });
}

KdnFigEnv env(const KdnPageGeom& g, const QString& tekkin)
{
    KdnPageJob job;
    for (int i = 1; i <= 12; ++i)
        job.fit[i] = float(i);
    job.tekkinInpSw = tekkin;
    return KdnEnv_Of(g, job, 1, KdnTarget::Sheet);
}

QSet<QString> shown(const KdnFigure& f)
{
    QSet<QString> s;
    for (const ListCellPlace& p : f.labels) {
        if (p.visible)
            s.insert(p.label);
        else
            s.remove(p.label);
    }
    return s;
}

QString caption(const KdnFigure& f, const QString& label)
{
    QString c;
    for (const ListCellPlace& p : f.labels)
        if (p.label == label && p.visible)
            c = p.caption;
    return c;
}

} // namespace

TEST(KdnPage, CardsAndPages)
{
    const KdnPageGeom g = geom();
    EXPECT_DOUBLE_EQ(g.colPitch, 260 * kKdnUnit / 3);
    EXPECT_DOUBLE_EQ(g.rowPitch, (195 * kKdnUnit - g.titleH) / 3);
    EXPECT_EQ(KdnPage_Count(9), 1);
    EXPECT_EQ(KdnPage_Count(10), 2);
    // stair 1 next to the title band, 9 in the top row's last cell, 10 back at the first cell
    EXPECT_EQ(KdnCard_Centre(g, 1), QPointF(g.cardW / 2 - 200, g.titleH + g.cardH / 2));
    EXPECT_EQ(KdnCard_Centre(g, 9), QPointF(2.5 * g.cardW - 200, g.titleH + 2.5 * g.cardH));
    EXPECT_EQ(KdnCard_Centre(g, 10), KdnCard_Centre(g, 1));
}

TEST(KdnPage, SheetOpensAwayFromTheClick)
{
    const KdnPageGeom g = geom();
    const QRectF view = KdnIndexPage_View();
    const double u = kKdnUnit;
    const KdnSheetView s5 = KdnSheet_Open(g, view, 100, 5, 10, 10, {});
    EXPECT_DOUBLE_EQ(s5.left, g.colPitch - 8 * u);
    EXPECT_DOUBLE_EQ(s5.right, 2 * g.colPitch + 8 * u);
    EXPECT_DOUBLE_EQ(s5.top, g.titleH + 2 * g.rowPitch + 8 * u);
    EXPECT_DOUBLE_EQ(s5.bottom, g.titleH + g.rowPitch - 8 * u);
    // lower left click: top right corner; upper right click: bottom left corner
    EXPECT_DOUBLE_EQ(s5.box.right(), view.right() - 20);
    EXPECT_DOUBLE_EQ(s5.box.top(), view.top() - 20);
    const KdnSheetView far = KdnSheet_Open(g, view, 100, 9, 2.8 * g.cardW, 190 * u, {});
    EXPECT_DOUBLE_EQ(far.box.left(), view.left() + 20);
    EXPECT_DOUBLE_EQ(far.box.top(), view.bottom() + far.box.height() + 20);
    EXPECT_GT(far.listRitu, 1.9);
}

// Which labels a sheet shows, by kind of stair and bar switch, and the captions that follow the data.
TEST(KdnFigures, SheetLabelsByStairAndSwitch)
{
    const KdnPageGeom g = geom();
    qrt95::KdnListRec kd;
    kd.KdnName = "KD1";
    const KdnFigure empty = KdnSheet_Draw(kd, env(g, "1"));
    EXPECT_EQ(shown(empty).size(), 15);
    EXPECT_EQ(empty.openLabel, "LblSyaAT");
    EXPECT_EQ(caption(empty, "LblSyaAT"), "斜版厚さ");
    EXPECT_EQ(caption(empty, "LBLStylo"), "断熱ﾌｫｰﾑ");
    EXPECT_EQ(caption(empty, "LblDanHon"), "段筋本数");

    qrt95::KdnListRec k = kd;
    k.KdnName = "K1";
    k.KdnSyaAT = "150";
    k.KdnSyaTyoUpKei = "0";
    k.KdnInaZumaKei = "10+13";
    const KdnFigure kf = KdnSheet_Draw(k, env(g, "1"));
    EXPECT_EQ(shown(kf).size(), 9) << "no ground layers, no top-bar spacing";
    EXPECT_FALSE(shown(kf).contains("LblSyaTyoUpKan"));
    EXPECT_EQ(caption(kf, "LblSyaTyoUpKei"), "上筋なし");
    EXPECT_EQ(caption(kf, "LblInaZumaKei"), "D10+13");
    // a top-bar diameter the calculation takes as no bar shows the placeholder
    qrt95::KdnListRec damagedTop = k;
    damagedTop.KdnSyaTyoUpKei = "1E+308";
    EXPECT_EQ(caption(KdnSheet_Draw(damagedTop, env(g, "1")), "LblSyaTyoUpKei"), "斜長上筋径");
    EXPECT_TRUE(kf.openLabel.isEmpty());
    EXPECT_EQ(shown(KdnSheet_Draw(k, env(g, "0"))), QSet<QString>{"LblSyaAT"});

    kd.KdnBaseCode = "Sc0f25pnls0";
    kd.KdnGRisi = "0";
    const KdnFigure layers = KdnSheet_Draw(kd, env(g, "0"));
    EXPECT_EQ(caption(layers, "LblSTcon"), "捨ｺﾝ無し");
    EXPECT_EQ(caption(layers, "LBLStylo"), "断熱ﾌｫｰﾑ=25");
    EXPECT_EQ(caption(layers, "LBLPolyFilm"), "防湿ｼｰﾄ");
    EXPECT_EQ(caption(layers, "LBLsuna"), "砂敷無し");
    EXPECT_EQ(caption(layers, "LblGRisi"), "砂利無し");
}

// A ground layer not yet entered is boxed on its black ground; one entered (or none) stands bare.
TEST(KdnFigures, LayerPlaceholdersAreBoxed)
{
    qrt95::KdnListRec kd;
    kd.KdnName = "KD1";
    kd.KdnBaseCode = "Sc0f25pnlsnl";
    const KdnFigure f = KdnSheet_Draw(kd, env(geom(), "0"));
    const std::pair<const char*, bool> cases[] = {
        {"LBLStylo", false}, {"LblSTcon", false}, {"LBLPolyFilm", true}, {"LBLsuna", true}, {"LblGRisi", true},
    };
    for (const auto& [label, boxed] : cases) {
        const ListCellPlace* at = nullptr;
        for (const ListCellPlace& p : f.labels)
            if (p.label == QLatin1String(label) && p.visible)
                at = &p;
        ASSERT_NE(at, nullptr) << label;
        EXPECT_EQ(at->opaque, boxed) << label;
        EXPECT_EQ(at->border, boxed) << label;
    }
}

TEST(KdnFigures, CardBarCaptions)
{
    qrt95::KdnListRec r;
    const std::pair<int, const char*> empty[] = {{0, "?-D??"}, {1, "D??@???"}, {2, "D??"}, {3, "D??@???"}, {4, "D??@???"}};
    for (const auto& [bar, text] : empty)
        EXPECT_EQ(KdnCaption_CardBar(r, bar), QString::fromUtf8(text)) << bar;
    r.KdnDanHon = "2", r.KdnDanKei = "13", r.KdnInaZumaKei = "13", r.KdnInaZumaKan = "200", r.KdnSyaTyoUpKei = "0";
    EXPECT_EQ(KdnCaption_CardBar(r, 0), "2-D13");
    EXPECT_EQ(KdnCaption_CardBar(r, 1), "D13@200");
    EXPECT_EQ(KdnCaption_CardBar(r, 3), "上筋なし");
    // a diameter as the calculation reads it: a pair where its field takes one, a damaged half,
    // a count's form show as no diameter; the zigzag bars take a mixed pair
    r.KdnDanKei = "13+19", r.KdnInaZumaKei = "10+13", r.KdnDanDneKei = "4*5000", r.KdnSyaTyoDnKei = "13+1e999";
    r.KdnSyaTyoDnKan = "200";
    EXPECT_EQ(KdnCaption_CardBar(r, 0), "2-D??");
    EXPECT_EQ(KdnCaption_CardBar(r, 1), "D10+13@200");
    EXPECT_EQ(KdnCaption_CardBar(r, 2), "D??");
    EXPECT_EQ(KdnCaption_CardBar(r, 4), "D??@200");
    // the top bars as well, "0" still no top bars
    r.KdnSyaTyoUpKan = "200";
    for (const char* up : {"1E+308", "10+3D3", "2＋2"}) {
        r.KdnSyaTyoUpKei = QString::fromUtf8(up);
        EXPECT_EQ(KdnCaption_CardBar(r, 3), "D??@200") << up;
    }
    r.KdnSyaTyoUpKei = "10+13";
    EXPECT_EQ(KdnCaption_CardBar(r, 3), "D10+13@200");
}

// Entered values far beyond a drawing's size still draw: the page and the sheet of a stair with
// an enormous slab and gravel come back with their captions. Values no entry writes ("1e19",
// eleven digits) draw as the stair calculation counts them: as none.
TEST(KdnFigures, HugeValuesStillDraw)
{
    const struct {
        const char *slab, *gravel, *shown, *gravelCaption;
    } cases[] = {
        {"9999999", "9999999", "9999999", "砂利=9999999"},
        {"1e19", "99999999999", "斜版厚さ", "砂利無し"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slab);
        vbui::RecordingSurface page(QSize(952, 700));
        qrt95::KdnListRec r;
        r.KdnName = "KD1";
        r.KdnSyaAT = c.slab;
        r.KdnGRisi = c.gravel;
        r.KdnBaseCode = "Sc50f25p1s30";
        KdnPageJob job;
        for (int i = 1; i <= 12; ++i)
            job.fit[i] = float(i);
        const KdnPageGeom g = KdnIndexPage_Draw(page, {r}, {false}, job, false);
        EXPECT_TRUE(page.texts().contains(QString::fromUtf8(c.shown)));
        EXPECT_FALSE(page.texts().contains(QStringLiteral("1e19")));
        vbui::RecordingSurface sheet(QSize(600, 450));
        const KdnSheetView v = KdnSheet_Open(g, KdnIndexPage_View(), 100, 1, 10, 10, {});
        const KdnFigure f = KdnSheetPage_Draw(sheet, r, 1, g, job, v);
        EXPECT_EQ(caption(f, "LblGRisi"), QString::fromUtf8(c.gravelCaption));
    }
}

// The sheet shows the page enlarged: the title band's texts (title, page, job name, scale) stand
// whole on the part of the band it shows under each card of the lowest row, with a short and a
// long job name, at the sizes of the window on a 1366 × 768 screen (10.2 page units a pixel).
TEST(KdnPage, SheetTitleBandTextsStandInsideTheSheet)
{
    const QRectF view = KdnIndexPage_View();
    vbui::RecordingSurface page(QSize(932, 658));
    page.Scale(view.left(), view.top(), view.right(), view.bottom());
    const float fit[13] = {0, 4.5f, 6, 7.5f, 9, 10.5f, 12, 13.5f, 15, 18, 21, 24, 27};   // a window 15000 twips wide
    for (const char* kojiMei : {"試験工事", "平成二十年度○○市立第一小学校屋内運動場改築工事（建築主体）"}) {
        KdnPageJob job;
        std::copy(std::begin(fit), std::end(fit), job.fit);
        job.pageCount = 2, job.kojiMei = QString::fromUtf8(kojiMei);
        ListFigure pageFrame;
        const KdnPageGeom g = KdnPageFrame_Draw(pageFrame, job, KdnTarget::Card, ListSurface_Measure(page));
        const QStringList texts = {"階段リスト", "1/2", "工事名称", job.kojiMei, "縮尺=1／30"};
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(testing::Message() << "stair " << k << " " << kojiMei);
            const QPointF c = KdnCard_Centre(g, k);
            const KdnSheetView v = KdnSheet_Open(g, view, 300, k, c.x(), c.y(), {});
            vbui::RecordingSurface sheet(QSize(int(v.box.width() / 10.2), int(std::fabs(v.box.height()) / 10.2)));
            KdnSheetPage_Draw(sheet, {}, k, g, job, v);
            EXPECT_EQ(testsupport::expectTextsWithin(sheet, [&](const QString& t) { return texts.contains(t); },
                                                     std::min(v.left, v.right), std::max(v.left, v.right)),
                      5);
        }
    }
}
