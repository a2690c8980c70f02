/*
 * Draws single opening marks as list cards and checks the headings, outlines, bar texts and
 * colours that come out. A helper draws an empty index page to get the card grid, builds the env
 * of the middle card and draws the mark into a figure of lines and texts. The tests then look up
 * lines by their coordinates about the card's centre and count texts by their wording, so no
 * pixels are compared. Heights grow upwards, and outlines use the units of the mark's sizes: a
 * width of 1800 reaches 900 to either side.
 */
#include "lists/door/door_page.h"

#include "door_fig_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include "support/want_texts.h"

using namespace lists;

namespace {

struct Card {
    ListFigure f;
    DoorFigEnv env;
};

// The page is drawn without marks since only its geometry is wanted. Card 5 is the middle one of
// the nine, and the surface has the same 1366 by 740 size on every call, so figures from two calls
// can be compared text by text.
Card cardOf(const DoorMark& m, DoorTarget t = DoorTarget::Card, const QString& tekkin = QStringLiteral("1"),
            int colour = kDoorOlive)
{
    vbui::RecordingSurface s(QSize(1366, 740));
    const DoorPageGeom g = DoorIndexPage_Draw(s, {}, {}, doortest::job()).geom;
    Card c;
    c.env = doortest::env(s, g, t, 5, tekkin);
    c.f = DoorCard_Draw(m, c.env, colour);
    return c;
}

} // namespace

TEST(DoorCard, Headings)
{
    const struct {
        const char* key;
        const char* card;
        const char* sheet;
    } cases[] = {
        {"0187015.2700", "AW001[1階]015WH2700(→3)", "AW001[1階]W015(→3)"},
        {"0287015.", "AW001[2階]015W(→3)", "AW001[2階]W015(→3)"},
        {"0087015.2700", "AW001[共通]015H2700(→3)", "AW001[共通]015(→3)"},
        {"", "AW001[共通](→3)", "AW001[共通](→3)"},
        {"9987015.0", "AW001[階]015W(→3)", "AW001[階]W015(→3)"},   // a floor without a name
    };
    // The key splits into floor, two further digits, wall number and height: 0187015.2700 reads as
    // floor 01, wall 015, height 2700. Floor 00 gives 共通 and drops the W; a height of 0 or none
    // leaves the H part out.
    for (const auto& c : cases) {
        DoorMark m = doortest::mark(QStringLiteral("1"));
        m.WallKey = QString::fromLatin1(c.key);
        EXPECT_EQ(DoorCard_Heading(m, doortest::job().kaiName), QString::fromUtf8(c.card)) << c.key;
        EXPECT_EQ(DoorSheet_Heading(m, doortest::job().kaiName), QString::fromUtf8(c.sheet)) << c.key;
    }
    DoorMark m = doortest::mark(QStringLiteral("1"));
    m.Places = 32767;
    // The count is cut to its first four digits, not rounded: 32767 reads 3276.
    EXPECT_TRUE(DoorCard_Heading(m, {}).endsWith(QStringLiteral("(→3276)")));
}

// No type yet: the 2000 by 1000 box, "????" for both sizes and the type-1 bars unknown.
TEST(DoorCard, NoTypeDrawsTheBoxWithQuestionMarks)
{
    const Card c = cardOf(doortest::mark({}));
    const QStringList t = doortest::texts(c.f);
    EXPECT_EQ(t.count(QStringLiteral("????")), 2);
    EXPECT_EQ(t.count(QStringLiteral("?-D??")), 8);
    const double cx = c.env.cardX, cy = c.env.cardY;
    EXPECT_TRUE(doortest::hasLine(c.f, cx - 1000, cy - 500, cx + 1000, cy - 500));
    EXPECT_TRUE(doortest::hasLine(c.f, cx - 1100, cy - 1000, cx - 1100, cy + 1000));   // 左縦筋
    EXPECT_EQ(c.f.texts.front().colour, kDoorYellow);
    EXPECT_EQ(c.f.texts.front().text, QStringLiteral("AW001[1階]015WH2700(→3)"));
}

// The caps, the break marks of a capped type 1 (only with bars) and the over-size type 2.
TEST(DoorCard, CapsBreaksAndOverSize)
{
    struct Case {
        const char *type, *w, *h, *tekkin;
        double W, H;
        bool breakW;
        int barTexts;
    };
    const Case cases[] = {
        {"1", "6000", "2000", "1", 5500, 2000, true, 8},
        {"1", "6000", "2000", "0", 5500, 2000, false, 0},
        {"1", "", "", "1", 2000, 1000, false, 8},
        {"3", "6000", "", "1", 5500, 2000, false, 14},
        {"3", "", "2500", "1", 3000, 2500, false, 14},
        {"2", "6000", "2000", "1", 2000, 2000, false, 11},
        {"2", "1500", "4000", "0", 2000, 2000, false, 0},
    };
    for (const Case& k : cases) {
        // A width of 6000 is drawn at 5500 for types 1 and 3, while type 2 falls back to its 2000.
        // An empty size takes the type's default, such as 3000 wide for type 3.
        DoorMark m = doortest::mark(QString::fromLatin1(k.type), QString::fromLatin1(k.w), QString::fromLatin1(k.h));
        doortest::fillBars(m);
        const Card c = cardOf(m, DoorTarget::Card, QString::fromLatin1(k.tekkin));
        const double cx = c.env.cardX, cy = c.env.cardY;
        const std::string at = std::string(k.type) + "/" + k.w + "/" + k.h + "/" + k.tekkin;
        EXPECT_TRUE(doortest::hasLine(c.f, cx - k.W / 2, cy + k.H / 2, cx + k.W / 2, cy + k.H / 2)) << at;   // the top edge
        // The break line is looked for 100 left of the box's first quarter, from 200 below the box
        // to 200 above it. At W = 5500 that is x = cx - 1475.
        const double xb = cx - k.W / 2 + k.W / 4;
        EXPECT_EQ(doortest::hasLine(c.f, xb - 100, cy - k.H / 2 - 200, xb - 100, cy + k.H / 2 + 200), k.breakW) << at;
        EXPECT_EQ(doortest::texts(c.f).count(QStringLiteral("2-D13")), k.barTexts) << at;
        if (*k.w) {
            // The label keeps the entered width although the outline is capped: 6000 stands on a
            // box drawn 5500 wide.
            EXPECT_TRUE(doortest::texts(c.f).contains(QString::fromLatin1(k.w))) << at;
        }
    }
    // a type-2 mark without sizes: "????" for both sizes and the notch's sizes
    const Card two = cardOf(doortest::mark(QStringLiteral("2"), {}, {}));
    EXPECT_EQ(doortest::texts(two.f).count(QStringLiteral("????")), 4);
}

// A count of "0": the bar in black and no text; empty values read "?" and "??".
TEST(DoorCard, BarTexts)
{
    DoorMark m = doortest::mark(QStringLiteral("2"));
    doortest::fillBars(m);
    m.LVhon = QStringLiteral("0");
    m.HUhon = {};
    m.RV1kei = {};
    const Card c = cardOf(m, DoorTarget::Card, QStringLiteral("1"), kDoorNavy);
    const QStringList t = doortest::texts(c.f);
    // Type 2 shows 11 bar texts; the three positions changed above leave 8.
    EXPECT_EQ(t.count(QStringLiteral("2-D13")), 8);
    EXPECT_TRUE(t.contains(QStringLiteral("?-D13")));
    EXPECT_TRUE(t.contains(QStringLiteral("2-D??")));
    EXPECT_FALSE(t.contains(QStringLiteral("なし")));
    // The mark is 1800 wide, so its left edge is 900 from the centre and the left vertical bar
    // stands 100 outside it.
    const double L = c.env.cardX - 900;
    const auto lv = std::find_if(c.f.lines.begin(), c.f.lines.end(), [&](const ListFigLine& l) {
        return std::abs(l.x1 - (L - 100)) < 1e-6 && std::abs(l.x2 - (L - 100)) < 1e-6;
    });
    ASSERT_NE(lv, c.f.lines.end());
    EXPECT_EQ(lv->colour, kDoorBlack);
    EXPECT_EQ(c.f.lines.front().colour, kDoorNavy);
}

// On paper every colour is black whatever the completeness, the heading is two thirds of the
// screen's size in "ＭＳ 明朝", the other texts keep their size.
TEST(DoorCard, PrintedCardIsBlack)
{
    DoorMark m = doortest::mark(QStringLiteral("3"));
    doortest::fillBars(m);
    const Card screen = cardOf(m);
    const Card done = cardOf(m, DoorTarget::Paper, QStringLiteral("1"), kDoorOlive);
    const Card open = cardOf(m, DoorTarget::Paper, QStringLiteral("1"), kDoorNavy);
    ASSERT_EQ(done.f.lines.size(), open.f.lines.size());
    for (size_t i = 0; i < done.f.lines.size(); ++i)
        EXPECT_EQ(done.f.lines[i].colour, 0);
    ASSERT_EQ(done.f.texts.size(), screen.f.texts.size());
    for (size_t i = 0; i < done.f.texts.size(); ++i) {
        EXPECT_EQ(done.f.texts[i].colour, 0);
        EXPECT_EQ(done.f.texts[i].font, want::kListMincho);
        EXPECT_EQ(done.f.texts[i].text, open.f.texts[i].text);
        // Text 0 is the heading, whose size differs on paper and is compared after the loop.
        if (i > 0) {
            EXPECT_DOUBLE_EQ(done.f.texts[i].size, screen.f.texts[i].size);
        }
    }
    EXPECT_DOUBLE_EQ(done.f.texts[0].size / screen.f.texts[0].size, 4.0 / 6.0);
    // without bars: heading, outline and dimensions only
    const Card bare = cardOf(m, DoorTarget::Paper, QStringLiteral("0"));
    // Type 3 has six sizes, so one heading and six numbers make 7 texts. The outline with its two
    // notches has 8 edges and a dimension takes 3 lines: 8 + 18 = 26.
    EXPECT_EQ(bare.f.texts.size(), 7u);
    EXPECT_EQ(bare.f.lines.size(), 8u + 6u * 3u);
}
