// Footings drawn by construction lines, copied, mirrored, turned and closed from picked lines.
#include <gtest/gtest.h>

#include "kiso_test_helpers.h"
#include "plan/foundation/model/kiso_footing_edit.h"

namespace {

using namespace plan;
using kisotest::squareEdges;

// Builds the record through Footing_NamePrompt on a floor of its own, so that area, perimeter and
// reference point, here the centre of the square, are the values a drawn footing has. The name is
// then set directly. The square must be one that is accepted, since back() needs a record in the
// table.
KisoRec footingRec(const QString& name, float x, float y, float side)
{
    KisoFloor f;
    EXPECT_FALSE(Footing_NamePrompt(f, squareEdges(x, y, side), x + side / 2, y + side / 2).refused());
    f.Dks.back().DksName = name;
    return f.Dks.back();
}

qrt95::FloorColumn column(float x, float y)
{
    qrt95::FloorColumn c;
    c.rec.Name = QStringLiteral("C1");
    c.rec.X = x;
    c.rec.Y = y;
    c.rec.Edges = squareEdges(x - 300, y - 300, 600);
    return c;
}

TEST(KisoKariSen, LinesAtTheTypedDistanceOnTheClickSideAndTheirCrossings)
{
    // The two guides cross at (10000, 10000). The click chooses the side and the distance counts
    // towards it: a click at y 11000 with 750 gives y 10750, and -750 gives 9250.
    const LineArc horiz{10000 - 50000, 10000, 0, 10000 + 50000, 10000};
    const LineArc vert{10000, 10000 - 50000, 0, 10000, 10000 + 50000};
    auto above = KariSen_Line(horiz, {12000, 11000}, 750);
    ASSERT_TRUE(above);
    EXPECT_FLOAT_EQ(above->y1, 10750);
    EXPECT_FLOAT_EQ(above->y2, 10750);
    auto below = KariSen_Line(horiz, {12000, 11000}, -750);
    EXPECT_FLOAT_EQ(below->y1, 9250) << "a negative distance gives the other side";
    EXPECT_FALSE(KariSen_Line(horiz, {12000, 10000}, 750)) << "a click on the guide gives no side";

    std::vector<LineArc> lines{*above, *below};
    // Ends half a millimetre off still count as the same line.
    EXPECT_TRUE(KariSen_Has(lines, LineArc{above->x1 + 0.5f, above->y1, 0, above->x2, above->y2 - 0.5f}));
    EXPECT_TRUE(KariTen_Rebuild(lines).empty()) << "two parallel lines cross nowhere";
    // Clicks right and left of the guide give x 10600 and 9400. With the two horizontal lines that
    // makes four crossings, the first being that of the first horizontal and the first vertical
    // line.
    lines.push_back(*KariSen_Line(vert, {11000, 12000}, 600));
    lines.push_back(*KariSen_Line(vert, {9000, 12000}, 600));
    const auto crossings = KariTen_Rebuild(lines);
    ASSERT_EQ(crossings.size(), 4u);
    EXPECT_TRUE(Kiso_SamePoint(crossings[0], {10600, 10750}));

    // The rectangle from its first side.
    const auto rect = Footing_RectComplete(lines, crossings, crossings[0], crossings[1]);
    // Two crossings give one side, and the rest is completed from the lines, for a rectangle from
    // x 9400 to 10600 and y 9250 to 10750. The edges must run end to end, or the outline handed to
    // Footing_NamePrompt would not be closed.
    ASSERT_TRUE(rect);
    ASSERT_EQ(rect->size(), 4u);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(Kiso_SamePoint({(*rect)[k].x2, (*rect)[k].y2}, {(*rect)[(k + 1) % 4].x1, (*rect)[(k + 1) % 4].y1}));
    EXPECT_TRUE(Kiso_SamePoint({(*rect)[3].x2, (*rect)[3].y2}, crossings[0])) << "it closes on its first corner";
    KisoFloor f;
    ASSERT_FALSE(Footing_NamePrompt(f, *rect, 10000, 10000).refused());
    EXPECT_FLOAT_EQ(f.Dks[0].DksArea, 1.8f);   // 1.2 m by 1.5 m
    EXPECT_FLOAT_EQ(f.Dks[0].DksX, 10000);
}

TEST(KisoFootingMade, EveryWayRefusesTheSameLimits)
{
    struct Case {
        const char* what;
        std::vector<LineArc> edges;
        int already;
        const char* message;
    };
    std::vector<LineArc> many;
    // Radius 3000 about (20000, 20000): the edges are about 570 long and no corner is on an axis,
    // so their number is the one limit broken.
    for (int k = 0; k < 33; ++k) {
        const double a0 = k * 2 * M_PI / 33, a1 = (k + 1) * 2 * M_PI / 33;
        many.push_back({float(20000 + 3000 * std::cos(a0)), float(20000 + 3000 * std::sin(a0)), 0,
                        float(20000 + 3000 * std::cos(a1)), float(20000 + 3000 * std::sin(a1))});
    }
    const std::vector<Case> cases{
        {"a 400th footing", squareEdges(5000, 5000, 1000), 399, "１つの階に作図できる独立基礎は399までです。"},
        {"33 edges", many, 0, "独立基礎の辺は32本までです。"},
        {"a corner on x = 0", squareEdges(0, 5000, 1000), 0, "X=0 または Y=0 の線上に角のある独立基礎は作図できません。"},
        {"a corner on y = 0", squareEdges(5000, 0, 1000), 0, "X=0 または Y=0 の線上に角のある独立基礎は作図できません。"},
    };
    for (const Case& c : cases) {
        KisoFloor f;
        f.Dks.assign(size_t(c.already), footingRec(QStringLiteral("F1"), 30000, 30000, 1000));
        const KisoRefusal r = Footing_NamePrompt(f, c.edges, 0, 0);
        EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(f.DksCount(), c.already) << c.what;
    }
}

TEST(KisoFootingCopy, ParallelCopyRefusesALandingOnAFootingAndTheLimits)
{
    KisoFloor f;
    f.Dks = {footingRec(QStringLiteral("F1"), 10000, 10000, 2000), footingRec(QStringLiteral("F2"), 20000, 10000, 2000)};
    const auto before = f.Dks;
    // The flags select footings by position. F1 moved by 10000 lands exactly on F2, so the whole
    // copy is given up and the table stays as it was.
    auto out = Footing_ParallelCopy(f, {1, 0}, 10000, 0);
    EXPECT_EQ(out.result, FootingCopyOutcome::Overlap);
    EXPECT_EQ(out.message, QStringLiteral("前の基礎と重なりました。平行コピーを中止します。"));
    EXPECT_EQ(out.title, QStringLiteral("基礎平行コピーエラー"));
    EXPECT_EQ(f.Dks, before);
    EXPECT_EQ(f.DksB, before) << "the undo copy equals what stays";

    out = Footing_ParallelCopy(f, {1, 1}, 2000, 5000);   // edge to edge beside F2: accepted
    ASSERT_EQ(out.result, FootingCopyOutcome::Copied);
    ASSERT_EQ(f.DksCount(), 4);
    EXPECT_EQ(f.Dks[2].DksName, QStringLiteral("F1"));
    // Copies are appended in the order of their sources, so the third record is F1's: its
    // reference point goes from (11000, 11000) to (13000, 16000), and its area is carried over.
    EXPECT_FLOAT_EQ(f.Dks[2].DksX, 13000);
    EXPECT_FLOAT_EQ(f.Dks[2].DksY, 16000);
    EXPECT_EQ(f.Dks[2].DksArea, f.Dks[0].DksArea);
    EXPECT_EQ(f.DksB, before);

    out = Footing_ParallelCopy(f, {1, 0, 0, 0}, -10000, 0);   // onto the y axis
    EXPECT_EQ(out.result, FootingCopyOutcome::Refused);
    EXPECT_EQ(out.message, QStringLiteral("X=0 または Y=0 の線上に角のある独立基礎は作図できません。"));
    // 398 footings and two selected would make 400, one over the limit, and neither copy is added.
    // The move of 30000 goes to a free place, so overlap plays no part.
    f.Dks.resize(398, f.Dks[0]);
    std::vector<int16_t> sel(398, 0);
    sel[0] = sel[1] = 1;
    out = Footing_ParallelCopy(f, sel, 0, 30000);
    EXPECT_EQ(out.result, FootingCopyOutcome::Refused) << "two copies would make 400";
    EXPECT_EQ(f.DksCount(), 398);
}

TEST(KisoFootingCopy, MirrorCopyRefusesAnAxisThroughItsSourceAndKeepsNamesAndValues)
{
    KisoFloor f;
    f.Dks = {footingRec(QStringLiteral("F1"), 10000, 10000, 2000)};
    // The axis runs through the middle of F1, so the mirror image falls on F1 itself. About x
    // 15000 the reference point goes from 11000 to 2 * 15000 - 11000 = 19000, and the first corner
    // from 10000 to 20000.
    auto out = Footing_MirrorCopy(f, {1}, LineArc{11000, 5000, 0, 11000, 25000});
    EXPECT_EQ(out.result, FootingCopyOutcome::Overlap);
    EXPECT_EQ(out.message, QStringLiteral("前の基礎と重なりました。対称コピーを中止します。"));
    EXPECT_EQ(f.DksCount(), 1);
    out = Footing_MirrorCopy(f, {1}, LineArc{15000, 5000, 0, 15000, 25000});
    ASSERT_EQ(out.result, FootingCopyOutcome::Copied);
    ASSERT_EQ(f.DksCount(), 2);
    const KisoRec& c = f.Dks[1];
    EXPECT_EQ(c.DksName, QStringLiteral("F1"));
    EXPECT_EQ(c.DksArea, f.Dks[0].DksArea);
    EXPECT_EQ(c.DksPerim, f.Dks[0].DksPerim);
    EXPECT_FLOAT_EQ(c.DksX, 19000);
    EXPECT_FLOAT_EQ(c.DksEdge[0].x1, 20000) << "edge 1 is its source's edge 1 mirrored";
}

TEST(KisoFootingCopy, BothCopiesRefuseACopyLyingOnAnyFootingOfTheFloor)
{
    // F1 at 10000–12000; the axis x = 15000 mirrors it onto 18000–20000; a move of 8000 lands there too.
    const LineArc axis{15000, 5000, 0, 15000, 25000};
    struct Case {
        const char* what;
        std::vector<LineArc> there;   // a footing already at the copy's place, or none
        bool mirror;
        bool refused;
    };
    const std::vector<LineArc> square = squareEdges(18000, 10000, 2000);
    // The same square with its edges starting two corners further on, and below with order and
    // direction reversed. Mirroring turns the walking direction round, so the overlap check cannot
    // rely on comparing edge 1 with edge 1.
    const std::vector<LineArc> fromAnotherCorner{square[2], square[3], square[0], square[1]};
    std::vector<LineArc> otherWayRound;
    for (auto e = square.rbegin(); e != square.rend(); ++e)
        otherWayRound.push_back({e->x2, e->y2, 0, e->x1, e->y1});
    const std::vector<Case> cases{
        {"a mirror copy onto a footing drawn there", square, true, true},
        {"a mirror copy onto a footing walked the other way", otherWayRound, true, true},
        {"a mirror copy beside a footing", squareEdges(20000, 10000, 2000), true, false},
        {"a move onto a footing drawn from another corner", fromAnotherCorner, false, true},
        {"a move onto a footing walked the other way", otherWayRound, false, true},
        {"a move beside a footing", squareEdges(18000, 12000, 2000), false, false},
    };
    for (const Case& c : cases) {
        KisoFloor f;
        f.Dks = {footingRec(QStringLiteral("F1"), 10000, 10000, 2000), footingRec(QStringLiteral("F2"), 40000, 10000, 1000)};
        // Just the edges move to the copy's place; F2's reference point stays near x 40000, so the
        // outcome rests on the outlines. The squares beside the copy share one edge with it, and
        // touching is accepted.
        f.Dks[1].DksEdge = c.there;
        const auto before = f.Dks;
        const auto out = c.mirror ? Footing_MirrorCopy(f, {1, 0}, axis) : Footing_ParallelCopy(f, {1, 0}, 8000, 0);
        if (c.refused) {
            EXPECT_EQ(out.result, FootingCopyOutcome::Overlap) << c.what;
            EXPECT_EQ(out.message, c.mirror ? QStringLiteral("前の基礎と重なりました。対称コピーを中止します。")
                                            : QStringLiteral("前の基礎と重なりました。平行コピーを中止します。"))
                << c.what;
            EXPECT_EQ(f.Dks, before) << c.what;
            EXPECT_EQ(f.DksB, before) << c.what;
        } else {
            EXPECT_EQ(out.result, FootingCopyOutcome::Copied) << c.what;
            EXPECT_EQ(f.DksCount(), 3) << c.what;
        }
    }
    // The same mirror copy twice: the second lies on the first.
    KisoFloor f;
    f.Dks = {footingRec(QStringLiteral("F1"), 10000, 10000, 2000)};
    ASSERT_EQ(Footing_MirrorCopy(f, {1}, axis).result, FootingCopyOutcome::Copied);
    EXPECT_EQ(Footing_MirrorCopy(f, {1, 0}, axis).result, FootingCopyOutcome::Overlap);
    EXPECT_EQ(f.DksCount(), 2);
}

TEST(KisoFootingTurn, TurnsAboutTheColumnInsideOrItsReferencePoint)
{
    KisoFloor f;
    f.Dks = {footingRec(QStringLiteral("F1"), 9000, 9000, 2000), footingRec(QStringLiteral("F2"), 20000, 9000, 1000)};
    // Two by one, so that a turn shows in its outline. No column stands inside, so it turns about
    // (21000, 9500): its first corner, 1000 left and 500 below, comes to 500 right and 1000 below,
    // at (21500, 8500).
    f.Dks[1].DksEdge = {{20000, 9000, 0, 22000, 9000},
                        {22000, 9000, 0, 22000, 10000},
                        {22000, 10000, 0, 20000, 10000},
                        {20000, 10000, 0, 20000, 9000}};
    f.Dks[1].DksX = 21000;
    f.Dks[1].DksY = 9500;
    f.Clm = {column(10000, 10000)};
    const KisoRec first = f.Dks[0];
    // Footings are numbered from 1. The quarter turn is anticlockwise and the edges keep their
    // order, so edge 1 now starts at (11000, 9000) instead of (9000, 9000).
    ASSERT_FALSE(Footing_Rotate90(f, 1).refused());
    EXPECT_FLOAT_EQ(f.Dks[0].DksEdge[0].x1, 11000) << "a square about its column keeps its place";
    EXPECT_FLOAT_EQ(f.Dks[0].DksEdge[0].y1, 9000);
    // With the turn above these make four, a full circle, which must bring the outline back but
    // for float rounding.
    for (int k = 0; k < 3; ++k)
        Footing_Rotate90(f, 1);
    for (size_t e = 0; e < 4; ++e) {
        EXPECT_NEAR(f.Dks[0].DksEdge[e].x1, first.DksEdge[e].x1, 0.01);
        EXPECT_NEAR(f.Dks[0].DksEdge[e].y2, first.DksEdge[e].y2, 0.01);
    }
    ASSERT_FALSE(Footing_Rotate90(f, 2).refused());
    EXPECT_FLOAT_EQ(f.Dks[1].DksEdge[0].x1, 21500) << "no column: about its reference point";
    EXPECT_FLOAT_EQ(f.Dks[1].DksEdge[0].y1, 8500);
    EXPECT_FLOAT_EQ(f.Dks[1].DksX, 21000);

}

TEST(KisoJwFooting, PickedLinesCloseAtTheCrossingOfTheFirstAndLast)
{
    // The first and last lines overrun each other: one starts at x 9000, the other goes down to y
    // 8000. Both are cut at their crossing, (10000, 10000), which closes the outline.
    const std::vector<LineArc> picked{{9000, 10000, 0, 12000, 10000},
                                      {12000, 10000, 0, 12000, 12000},
                                      {12000, 12000, 0, 10000, 12000},
                                      {10000, 12000, 0, 10000, 8000}};
    const auto closed = JwKiso_CloseOutline(picked);
    ASSERT_TRUE(closed);
    EXPECT_FLOAT_EQ(closed->front().x1, 10000);
    EXPECT_FLOAT_EQ(closed->back().y2, 10000);
    EXPECT_FALSE(JwKiso_CloseOutline({picked[0]}));
    EXPECT_FALSE(JwKiso_CloseOutline({picked[0], picked[2]})) << "parallel first and last";

    KisoFloor f;
    ASSERT_FALSE(Footing_NamePrompt(f, *closed, 0, 0).refused());
    EXPECT_TRUE(JwKiso_Duplicates(f, *closed));
    EXPECT_FALSE(JwKiso_Duplicates(f, squareEdges(10500, 10500, 2000))) << "a part overlap is another footing";

    // A straight line must be longer than 100: 100 is dropped and 101 kept. The arc of radius 50
    // stays although it is shorter than that.
    const auto usable = JwKiso_Usable({{0, 0, 0, 100, 0}, {0, 0, 50, 0, 90}, {0, 0, 0, 101, 0}}, 3000);
    ASSERT_EQ(usable.size(), 2u);
    EXPECT_FLOAT_EQ(usable[0].R, 50);
}

} // namespace
