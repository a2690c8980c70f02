#include "lists/door/door_page.h"

#include "door_fig_fixture.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

using namespace lists;

namespace {

struct Drawn {
    DoorSheetResult r;
    DoorFigEnv env;
    DoorOutline o;   // the drawn opening as its labels show it
};

DoorPageGeom pageGeom(vbui::RecordingSurface& s)
{
    return DoorIndexPage_Draw(s, {}, {}, doortest::job()).geom;
}

Drawn sheetOf(const DoorMark& m, const QString& tekkin = QStringLiteral("1"))
{
    vbui::RecordingSurface s(QSize(900, 700));
    const DoorPageGeom g = pageGeom(s);
    Drawn d;
    d.env = doortest::env(s, g, DoorTarget::Sheet, 1, tekkin);
    d.r = DoorSheet_Draw(m, d.env);
    return d;
}

// The names of the labels left visible at their last place.
QSet<QString> shown(const ListSheetFigure& f)
{
    QSet<QString> out;
    for (const ListLabelPlace& l : f.labels)
        if (f.label(l.name)->visible)
            out.insert(l.name);
    return out;
}

QPointF centre(const ListLabelPlace* l) { return {l->left + l->width / 2, l->top - l->height / 2}; }

} // namespace

// Each type shows its own cells and no other; without bars the size cells only, save the over-size
// type 2, whose bars are drawn whatever the switch.
TEST(DoorSheet, CellsShownByType)
{
    struct Case {
        const char* type;
        const char* tekkin;
        const char* height;
        int cells;
        std::vector<const char*> some;
    };
    const Case cases[] = {
        {"1", "1", "2000", 18, {"LblmaxW", "LblRVhon", "LblHDkei", "LblBYRDkei"}},
        {"2", "1", "2000", 26, {"LblwR", "LblhR", "LblRH2hon", "LblBYRD3kei", "LblBYR1hon"}},
        {"3", "1", "2000", 34, {"LblwL", "LblhL", "LblLV2hon", "LblLH1kei", "LblRH3hon", "LblBYLD3kei", "LblBYL1hon"}},
        {"1", "0", "2000", 2, {"LblmaxW", "LblmaxH"}},
        {"2", "0", "2000", 4, {"LblwR", "LblhR"}},
        {"3", "0", "2000", 6, {"LblwL", "LblhL"}},
        {"2", "0", "4000", 26, {"LblRV2hon"}},
        {"", "1", "2000", 0, {}},
        {"4", "1", "2000", 0, {}},
    };
    static const QSet<QString> type1 = {"LblRVhon", "LblHDhon", "LblBYRDhon"}, type3only = {"LblLV1hon", "LblLH1hon",
                                                                                           "LblRH3hon", "LblBYL1hon"};
    for (const Case& c : cases) {
        DoorMark m = doortest::mark(QString::fromLatin1(c.type), QStringLiteral("1800"), QString::fromLatin1(c.height));
        doortest::fillBars(m);
        const Drawn d = sheetOf(m, QString::fromLatin1(c.tekkin));
        const QSet<QString> s = shown(d.r.figure);
        EXPECT_EQ(s.size(), c.cells) << c.type << c.tekkin << c.height;
        for (const char* n : c.some)
            EXPECT_TRUE(s.contains(QString::fromLatin1(n))) << c.type << n;
        for (const QString& n : s)
            EXPECT_NE(std::find(DoorSheet_Labels().begin(), DoorSheet_Labels().end(), n), DoorSheet_Labels().end());
        for (const QString& n : type1)
            EXPECT_TRUE(!s.contains(n) || QLatin1String(c.type) == QLatin1String("1")) << c.type << n.toStdString();
        for (const QString& n : type3only)
            EXPECT_TRUE(!s.contains(n) || QLatin1String(c.type) == QLatin1String("3")) << c.type << n.toStdString();
        EXPECT_EQ(d.r.askType, QLatin1String(c.type).isEmpty()) << c.type;
    }
    EXPECT_EQ(DoorSheet_Labels().size(), 46u);
}

// A mark without a type shows its heading and asks for the type; nothing else is drawn.
TEST(DoorSheet, NoTypeAsksForTheType)
{
    const Drawn d = sheetOf(doortest::mark({}));
    EXPECT_TRUE(d.r.askType);
    EXPECT_TRUE(d.r.figure.labels.empty());
    EXPECT_TRUE(d.r.figure.fig.lines.empty());
    ASSERT_EQ(d.r.figure.fig.texts.size(), 1u);
    EXPECT_EQ(d.r.figure.fig.texts[0].text, QStringLiteral("AW001[1階]W015(→3)"));
    EXPECT_EQ(d.r.figure.fig.texts[0].colour, kDoorYellow);
}

// Nothing entered: the placeholders of the sizes and of every bar.
TEST(DoorSheet, EmptyType1ShowsPlaceholders)
{
    const Drawn d = sheetOf(doortest::mark(QStringLiteral("1"), {}, {}));
    const ListSheetFigure& f = d.r.figure;
    EXPECT_EQ(f.label(QStringLiteral("LblmaxW"))->caption, QStringLiteral("開口巾"));
    EXPECT_EQ(f.label(QStringLiteral("LblmaxH"))->caption, QStringLiteral("開口高"));
    for (const DoorBarPos* p : DoorBar_OfType(QStringLiteral("1"))) {
        EXPECT_EQ(f.label(p->honLabel())->caption, QStringLiteral("本-"));
        EXPECT_EQ(f.label(p->keiLabel())->caption, QStringLiteral("D径"));
    }
    // the 2000 by 1000 box about the card centre
    const double cx = d.env.cardX, cy = d.env.cardY;
    EXPECT_TRUE(doortest::hasLine(f.fig, cx - 1000, cy - 500, cx + 1000, cy - 500, kDoorOlive));
    EXPECT_TRUE(doortest::hasLine(f.fig, cx + 1000, cy + 500, cx - 1000, cy + 500, kDoorOlive));
    // the straight pair meets on the bar: 左縦筋 at (L - 100, cy)
    const ListLabelPlace* hon = f.label(QStringLiteral("LblLVhon"));
    const ListLabelPlace* kei = f.label(QStringLiteral("LblLVkei"));
    EXPECT_DOUBLE_EQ(hon->left + hon->width, cx - 1100);
    EXPECT_DOUBLE_EQ(kei->left, cx - 1100);
    EXPECT_DOUBLE_EQ(centre(hon).y(), cy);
}

// Notches as drawn: entered, or a third of the width and a third (type 2) or half (type 3) of the
// height with their names when empty; a largest size of 0 gives the fixed figure's notch of 1000.
TEST(DoorSheet, NotchesByType)
{
    struct Case {
        const char *type, *w, *h, *wR, *hR, *wL, *hL;
        double W, H, dwR, dhR, dwL, dhL;
        const char *capWR, *capHL;
    };
    const Case cases[] = {
        {"2", "1800", "2100", "", "", "", "", 1800, 2100, 600, 700, 0, 0, "右横欠込巾", nullptr},
        {"2", "1800", "2100", "500", "900", "", "", 1800, 2100, 500, 900, 0, 0, "500", nullptr},
        {"3", "1800", "2100", "", "", "", "", 1800, 2100, 600, 1050, 600, 1050, "右横欠込巾", "左縦欠込巾"},
        {"3", "1800", "2100", "300", "1200", "400", "", 1800, 2100, 300, 1200, 400, 1050, "300", "左縦欠込巾"},
        // a largest size of 0: its notches 1000 whatever they hold, a notch of 0 still a third
        {"3", "", "2100", "", "800", "500", "700", 3000, 2100, 1000, 800, 1000, 700, "右横欠込巾", "700"},
        {"2", "", "", "700", "700", "", "", 2000, 2000, 1000, 1000, 0, 0, "横欠込", nullptr},
    };
    for (const Case& c : cases) {
        DoorMark m = doortest::mark(QString::fromUtf8(c.type), QString::fromUtf8(c.w), QString::fromUtf8(c.h));
        m.wR = QString::fromUtf8(c.wR), m.hR = QString::fromUtf8(c.hR), m.wL = QString::fromUtf8(c.wL),
        m.hL = QString::fromUtf8(c.hL);
        const Drawn d = sheetOf(m);
        const ListSheetFigure& f = d.r.figure;
        const double R = d.env.cardX + c.W / 2, L = d.env.cardX - c.W / 2, B = d.env.cardY - c.H / 2;
        const std::string at = std::string(c.type) + c.w + "/" + c.wR + "/" + c.hR + "/" + c.wL + "/" + c.hL;
        EXPECT_NEAR(centre(f.label(QStringLiteral("LblwR"))).x(), R - c.dwR / 2, 1e-6) << at;
        EXPECT_NEAR(centre(f.label(QStringLiteral("LblhR"))).y(), B + c.dhR / 2, 1e-6) << at;
        EXPECT_EQ(f.label(QStringLiteral("LblwR"))->caption, QString::fromUtf8(c.capWR)) << at;
        // the outline's notch corner
        EXPECT_TRUE(doortest::hasLine(f.fig, R, B + c.dhR, R - c.dwR, B + c.dhR)) << at;
        if (c.capHL) {
            EXPECT_NEAR(centre(f.label(QStringLiteral("LblwL"))).x(), L + c.dwL / 2, 1e-6) << at;
            EXPECT_NEAR(centre(f.label(QStringLiteral("LblhL"))).y(), B + c.dhL / 2, 1e-6) << at;
            EXPECT_EQ(f.label(QStringLiteral("LblhL"))->caption, QString::fromUtf8(c.capHL)) << at;
            EXPECT_TRUE(doortest::hasLine(f.fig, L + c.dwL, B, L + c.dwL, B + c.dhL)) << at;
        }
    }
}

// Width capped at 5500: its cell keeps 6000 and break marks cross a quarter in, only with bars.
TEST(DoorSheet, Type1CappedWidthBreaksWithBars)
{
    for (const char* tekkin : {"1", "0"}) {
        DoorMark m = doortest::mark(QStringLiteral("1"), QStringLiteral("6000"), QStringLiteral("4000"));
        const Drawn d = sheetOf(m, QString::fromLatin1(tekkin));
        const ListFigure& f = d.r.figure.fig;
        const double cx = d.env.cardX, cy = d.env.cardY, L = cx - 2750, B = cy - 1750, T = cy + 1750;
        EXPECT_EQ(d.r.figure.label(QStringLiteral("LblmaxW"))->caption, QStringLiteral("6000"));
        EXPECT_EQ(d.r.figure.label(QStringLiteral("LblmaxH"))->caption, QStringLiteral("4000"));
        EXPECT_TRUE(doortest::hasLine(f, L, B, cx + 2750, B));
        const bool bars = QLatin1String(tekkin) == QLatin1String("1");
        const double xb = L + 5500.0 / 4, yb = T - 3500.0 / 4;
        EXPECT_EQ(doortest::hasLine(f, xb - 100, B - 200, xb - 100, T + 200), bars) << tekkin;
        EXPECT_EQ(doortest::hasLine(f, xb + 100, cy - 400, xb - 100, cy - 200), bars) << tekkin;   // the zigzag's first stroke
        EXPECT_EQ(doortest::hasLine(f, L - 200, yb + 100, cx + 2950, yb + 100), bars) << tekkin;
        EXPECT_EQ(doortest::hasLine(f, cx - 400, yb - 100, cx - 200, yb + 100), bars) << tekkin;
    }
    // type 3 is capped without break marks
    DoorMark m3 = doortest::mark(QStringLiteral("3"), QStringLiteral("6000"));
    const Drawn d3 = sheetOf(m3);
    const double xb = d3.env.cardX - 2750 + 5500.0 / 4;
    EXPECT_FALSE(doortest::hasLine(d3.r.figure.fig, xb - 100, d3.env.cardY - 1200, xb - 100, d3.env.cardY + 1200));
    EXPECT_TRUE(doortest::hasLine(d3.r.figure.fig, d3.env.cardX - 2750, d3.env.cardY + 1000, d3.env.cardX + 2750,
                        d3.env.cardY + 1000));
}

// Type 2 too high: the fixed 2000 square with a 1000 notch, the stored texts as they are, bars even
// when the job enters none.
TEST(DoorSheet, Type2OverSizeIsTheFixedFigure)
{
    DoorMark m = doortest::mark(QStringLiteral("2"), QStringLiteral("1500"), QStringLiteral("4000"));
    m.hR = QStringLiteral("900");
    const Drawn d = sheetOf(m, QStringLiteral("0"));
    const ListSheetFigure& f = d.r.figure;
    const double cx = d.env.cardX, cy = d.env.cardY;
    EXPECT_TRUE(doortest::hasLine(f.fig, cx + 1000, cy - 1000 + 1000, cx, cy));   // the notch's top, 1000 by 1000
    EXPECT_TRUE(doortest::hasLine(f.fig, cx, cy, cx, cy - 1000));
    EXPECT_EQ(f.label(QStringLiteral("LblmaxH"))->caption, QStringLiteral("4000"));
    EXPECT_EQ(f.label(QStringLiteral("LblwR"))->caption, QString());
    EXPECT_EQ(f.label(QStringLiteral("LblhR"))->caption, QStringLiteral("900"));
    EXPECT_EQ(f.label(QStringLiteral("LblRH2hon"))->caption, QStringLiteral("本-"));
}

// A count of "0": a black bar, "なし" alone on the anchor, the diameter's label hidden.
TEST(DoorSheet, CountZeroShowsNashi)
{
    DoorMark m = doortest::mark(QStringLiteral("3"), QStringLiteral("3000"));
    doortest::fillBars(m);
    m.LV1hon = QStringLiteral("0");
    m.BYRUhon = QStringLiteral("0");
    m.hL = QStringLiteral("700"), m.hR = QStringLiteral("1200");
    const Drawn d = sheetOf(m);
    const ListSheetFigure& f = d.r.figure;
    const double L = d.env.cardX - 1500, R = d.env.cardX + 1500, T = d.env.cardY + 1000;
    const ListLabelPlace* n = f.label(QStringLiteral("LblLV1hon"));
    EXPECT_EQ(n->caption, QStringLiteral("なし"));
    EXPECT_EQ(n->fore, kDoorBlack);
    EXPECT_FALSE(n->opaque);
    // 左上縦筋 stands at the middle of its bar, by the left notch whatever the right one
    EXPECT_NEAR(centre(n).x(), L - 100, 1e-6);
    EXPECT_NEAR(centre(n).y(), d.env.cardY + 350, 1e-6);
    EXPECT_FALSE(f.label(QStringLiteral("LblLV1kei"))->visible);
    EXPECT_TRUE(doortest::hasLine(f.fig, L - 100, T + 500, L - 100, d.env.cardY - 1000 + 700 - 500, kDoorBlack));
    EXPECT_TRUE(doortest::hasLine(f.fig, R + 100, T + 100, R - 400, T + 600, kDoorBlack));
    EXPECT_EQ(centre(f.label(QStringLiteral("LblBYRUhon"))), QPointF(R + 100, T + 100));
    // a corner pair to the left and below its point: 左中斜筋 ends 100 left of P
    const ListLabelPlace* kei = f.label(QStringLiteral("LblBYL1kei"));
    EXPECT_NEAR(kei->left + kei->width, L - 200, 1e-6);
    EXPECT_NEAR(kei->top, d.env.cardY - 1000 + 700 - 200, 1e-6);
}

// What drawing stores: notches the type does not use "0"; the diameter of a count "0" where bars are
// drawn.
TEST(DoorSheet, SettledValues)
{
    struct Case {
        const char* type;
        const char* tekkin;
        const char* height;
        const char* notches;   // wR, hR, wL, hL after
        bool lvKeiZero, rv1KeiZero;
    };
    const Case cases[] = {
        {"1", "1", "2000", "0000", true, false},
        {"2", "1", "2000", "55" "00", true, true},
        {"3", "1", "2000", "5555", false, true},
        {"2", "0", "2000", "5500", false, false},
        {"2", "0", "4000", "5500", true, true},
        {"", "1", "2000", "5555", false, false},
    };
    for (const Case& c : cases) {
        DoorMark m = doortest::mark(QString::fromLatin1(c.type), QStringLiteral("1800"), QString::fromLatin1(c.height));
        m.wR = m.hR = m.wL = m.hL = QStringLiteral("5");
        m.LVhon = m.RV1hon = QStringLiteral("0");
        m.LVkei = m.RV1kei = QStringLiteral("13");
        DoorMark card = m;
        DoorMark_SheetSettle(m, QString::fromLatin1(c.tekkin));
        EXPECT_EQ(m.wR + m.hR + m.wL + m.hL, QString::fromLatin1(c.notches)) << c.type << c.tekkin;
        EXPECT_EQ(m.LVkei == QStringLiteral("0"), c.lvKeiZero) << c.type << c.tekkin << c.height;
        EXPECT_EQ(m.RV1kei == QStringLiteral("0"), c.rv1KeiZero) << c.type << c.tekkin << c.height;
        DoorMark_CardSettle(card);
        EXPECT_EQ(card.wR + card.hR + card.wL + card.hL, QString::fromLatin1(c.notches)) << c.type;
        EXPECT_EQ(card.LVkei, QStringLiteral("13"));
    }
}

// The type chooser: three pictograms, a press inside one picks its type, the notch picks none.
TEST(DoorSheet, TypeChooser)
{
    const struct {
        double x, y;
        const char* type;
    } presses[] = {{-90, 0, "1"}, {-15, 15, "2"}, {15, -15, ""}, {20, 20, "2"},
                   {70, -20, ""}, {90, -20, "3"}, {110, -20, ""}, {0, 40, ""}};
    for (const auto& p : presses)
        EXPECT_EQ(DoorTypeAsk_Hit(p.x, p.y), QString::fromLatin1(p.type)) << p.x << "," << p.y;
    EXPECT_EQ(DoorTypeAsk_Figure().lines.size(), 4u + 6u + 8u);
    const QRectF box = DoorTypeAsk_Box(9000, 5000, 4000);
    EXPECT_DOUBLE_EQ(box.width(), 3000);
    EXPECT_DOUBLE_EQ(box.height(), 1000);
    EXPECT_DOUBLE_EQ(box.left() + box.width() / 2, 5000);
    EXPECT_DOUBLE_EQ(box.top() - box.height() / 2, 4000);
}
