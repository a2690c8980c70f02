// The index page of the column list: pages, card anchors and outlines placed on the cards.
#include "column/clm_list_fixture.h"

#include "lists/column/clm_list_page.h"

#include <cmath>

using namespace lists;
using namespace clmlisttest;

namespace {

std::vector<qrt95::LineArc> turned(const std::vector<qrt95::LineArc>& edges, double degrees)
{
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    std::vector<qrt95::LineArc> out;
    for (const auto& e : edges)
        out.push_back(qrt95::LineArc{float(e.x1 * c - e.y1 * s), float(e.x1 * s + e.y1 * c), 0,
                                     float(e.x2 * c - e.y2 * s), float(e.x2 * s + e.y2 * c)});
    return out;
}

// An edge is out of square when its ends differ in both directions; 0.05 absorbs the float
// rounding left by a turn. An empty outline counts as square.
bool square(const std::vector<qrt95::LineArc>& edges)
{
    for (const auto& e : edges)
        if (std::fabs(e.x1 - e.x2) > 0.05 && std::fabs(e.y1 - e.y2) > 0.05)
            return false;
    return true;
}

ClmListModel modelWith(int marks)
{
    ClmListModel m;
    for (int k = 1; k <= marks; ++k) {
        ClmListMark mk;
        mk.ClmName = QStringLiteral("C%1").arg(k);
        mk.ClmX = 1000.0f * k;
        mk.ClmY = 500;
        mk.Hen = rect(mk.ClmX, mk.ClmY, 600, 600);
        m.marks.marks.push_back(mk);
    }
    return m;
}

} // namespace

TEST(ClmPage, PagesOfTwelveCards)
{
    // Pages are rounded up: 512 = 42 × 12 + 8 gives 43, and no marks give no page.
    const int counts[][2] = {{0, 0}, {1, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}, {512, 43}};
    for (const auto& c : counts)
        EXPECT_EQ(ClmPage_Count(c[0]), c[1]) << c[0];
}

TEST(ClmPage, SquaringTurnOfAnOutline)
{
    const auto r = rect(0, 0, 600, 400);
    // The turn, in degrees, is the one that squares the outline, so 30 off gives -30. In the case
    // with vertical sides the slanted edges are longer, about 693 against 600, yet the vertical
    // ones decide, and -90 lays them flat.
    struct Case {
        const char* label;
        std::vector<qrt95::LineArc> edges;
        double turn;
    } cases[] = {
        {"square already", r, 0},
        {"turned 30 degrees", turned(r, 30), -30},
        {"0.6 degrees off stays", turned(r, 0.6), 0},
        {"vertical sides, slanted others", polygon({{0, 0}, {600, 346.41f}, {600, 946.41f}, {0, 600}}), -90},
        {"horizontal top and bottom", polygon({{0, 0}, {600, 0}, {700, 400}, {100, 400}}), 0},
        {"no edges", {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ClmCard_SquareTurn(c.edges), c.turn, 1e-3) << c.label;
}

// Mark 13 is the first card of page 2. It lands in the left column of the lower row, as y grows
// upward from the page's foot.
TEST(ClmPage, AnchorsOfTheSecondPage)
{
    ClmListModel m = modelWith(13);
    const ClmPageMeasures pm = ClmPage_Measures(50, 300);
    EXPECT_FLOAT_EQ(pm.CardHeadY, 360);
    EXPECT_FLOAT_EQ(pm.CardW, 260 * 50 / 6.0f);
    EXPECT_FLOAT_EQ(pm.CardH, (195 * 50 - 360) / 2.0f);
    m.mark(13).LayOfsX = 100;
    ClmPage_Anchors(m, 2, pm);
    const ClmListMark& k = m.mark(13);
    EXPECT_FLOAT_EQ(k.CardCx, pm.CardW / 2);
    // CardH is 4695, so the card reaches from 360 to 5055. Nine text lines of 300 leave 1995,
    // whose middle lies 997.5 below the top, at 4057.5.
    EXPECT_FLOAT_EQ(k.CardCy, pm.CardH + 360 - (pm.CardH - 9 * 300) / 2);
    // The layout offset moves the figure, while the card's centre stays at half the card width.
    EXPECT_FLOAT_EQ(k.FigX, k.CardCx + 100);
    EXPECT_FLOAT_EQ(k.FigY2, pm.CardH + 360 - pm.CardH / 2);
    int r = 0, c = 0;
    ClmPage_SlotOf(8, r, c);
    // Rows and columns count from 1, six cards to a row, so 8 is the second of row 2.
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 2);
    const ClmPageView v = ClmPage_View(50, 0, 0);
    EXPECT_FLOAT_EQ(v.left, -1600);
    EXPECT_FLOAT_EQ(v.top, 209.5f * 50);
    EXPECT_FLOAT_EQ(v.width, 317 * 50);
}

TEST(ClmPage, OrdinaryColumnsStandSquareOnTheirCardsWallColumnsKeepTheirSlant)
{
    ClmListModel m = modelWith(2);
    m.mark(1).Hen = turned(rect(0, 0, 600, 400), 30);
    m.mark(1).ClmX = 0;
    m.mark(1).ClmY = 0;
    m.mark(2).ClmName = "wC1+0";
    m.mark(2).Hen = turned(rect(0, 0, 2000, 200), 30);
    m.mark(2).ClmX = 0;
    m.mark(2).ClmY = 0;
    // Part numbers count from 1: this is the part added below with the mark's own outline, so both
    // must start at the same point on the card.
    m.mark(2).PartNo = {1};
    m.plan.parts.push_back(ClmPlanPart{m.mark(2).Hen});
    // The anchors come first, since the outlines are placed around FigX and FigY.
    ClmPage_Anchors(m, 1, ClmPage_Measures(50, 300));
    for (int pass = 0; pass < 2; ++pass) {   // placing again gives the same figure
        ClmCardOutline_Place(m, 1);
        ClmCardOutline_Place(m, 2);
        EXPECT_TRUE(square(m.mark(1).Card)) << pass;
        EXPECT_NEAR(m.mark(1).Card[0].x1, m.mark(1).FigX - 300, 0.05) << pass;
        EXPECT_NEAR(m.mark(1).Card[0].y1, m.mark(1).FigY - 200, 0.05) << pass;
        EXPECT_FALSE(square(m.mark(2).Card)) << pass;
        ASSERT_EQ(m.mark(2).CardPart.size(), 1u);
        EXPECT_FLOAT_EQ(m.mark(2).CardPart[0][0].x1, m.mark(2).Card[0].x1);
    }
}
