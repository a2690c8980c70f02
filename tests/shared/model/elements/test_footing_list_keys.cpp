/*
 * Checks the text keys that identify footings on a floor, and the column search that feeds them. A
 * key such as "01+F1*C3" joins the floor number, the footing name and, after a star, the column
 * standing in the footing. Footing_KeyOnFloor goes from footing outline and column list to the
 * finished key, while Footing_Key only formats parts already known. Strip marks follow a separate
 * rule, where the plan name decides between plus and star.
 */
#include "shared/model/elements/footing_list_keys.h"
#include "shared/model/elements/footing_strip.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qrt95;

namespace {

// Four straight edges in a closed ring, each starting where the one before ends.
std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// The numbers in parts count from 1, so {1} refers to clm.parts[0]. The outline is a 600 square
// centred on the point.
ColumnRec column(const QString& name, float x, float y, std::vector<int16_t> parts = {})
{
    ColumnRec c;
    c.Name = name;
    c.X = x;
    c.Y = y;
    c.Parts = std::move(parts);
    c.Edges = box(x - 300, y - 300, x + 300, y + 300);
    return c;
}

ColumnPartRec part(float x1, float y1, float x2, float y2)
{
    ColumnPartRec p;
    p.TogoFlag = 1;
    for (const LineArc& e : box(x1, y1, x2, y2))
        p.Edges.push_back({2, e});
    return p;
}

// A horizontal beam 400 wide along y = yc from x = 0 to 20000.
BeamRec beam(const QString& name, float yc)
{
    // The sides lie half of BemHaba from the axis; with yc = 5000 they run along y = 4800 and
    // 5200, which encloses the wall column's part used below.
    BeamRec b;
    b.BemName = name;
    b.BemHaba = 400;
    b.Sin = {100, yc, 0, 20000, yc};
    b.A = {100, yc - 200, 0, 20000, yc - 200};
    b.B = {100, yc + 200, 0, 20000, yc + 200};
    return b;
}

KisoRec footing(const QString& name, float x1, float y1, float x2, float y2)
{
    KisoRec k;
    k.DksName = name;
    k.DksEdge = box(x1, y1, x2, y2);
    return k;
}

} // namespace

// W1 and C3 both stand inside F1, and W1 comes first in the list, so it wins unless it is passed
// over. The FG prefix is matched in either case, as "fg2" shows.
TEST(FootingListKeys, ColumnSearchTakesFirstColumnInsideAndPassesWallColumnsOnGroundBeams)
{
    ClmFloorData clm;
    clm.parts = {part(4800, 4900, 5200, 5100)};            // wall column's part, on y = 5000
    clm.columns = {column("C9", 20000, 20000), column("W1", 5000, 5000, {1}), column("C3", 5100, 5100)};
    const KisoRec f = footing("F1", 4000, 4000, 6000, 6000);

    struct Case {
        const char* beam;
        const char* key;
    } cases[] = {
        {"FG1", "01+F1*C3"},   // the wall column stands on a ground beam
        {"fg2", "01+F1*C3"},
        {"G1", "01+F1*W1"},    // an ordinary beam: the wall column is taken
        {"", "01+F1*W1"},      // no beam at all
    };
    for (const Case& c : cases) {
        std::vector<BeamRec> beams;
        if (*c.beam)
            beams.push_back(beam(QString::fromUtf8(c.beam), 5000));
        EXPECT_EQ(Footing_KeyOnFloor(1, f, clm, beams), QString::fromUtf8(c.key)) << c.beam;
    }

    clm.columns.pop_back();   // only W1, on FG1: no column
    EXPECT_EQ(Footing_KeyOnFloor(1, f, clm, {beam("FG1", 5000)}), "01+F1");
    EXPECT_EQ(Footing_KeyOnFloor(12, footing("F2", 0, 0, 100, 100), clm, {}), "12+F2");
}

// The index may narrow the search but must not change its result or its order. The numbers
// returned count from 1. C2, exactly on the left edge, is left out, while C5 at 6000.5 still
// counts for a box ending at 6000, so an index cutting off exactly at the box would lose it. The
// column at NaN is never returned.
TEST(FootingListKeys, ColumnIndexFindsTheColumnsTheFullSearchFinds)
{
    ClmFloorData clm;
    // in file order: far right, on the left edge, inside, at x NaN, half a millimetre right of the box
    clm.columns = {column("C1", 9000, 5000), column("C2", 4000, 5000), column("C3", 5000, 5500),
                   column("C4", std::nanf(""), 5000), column("C5", 6000.5f, 5000), column("C6", 4500, 4500)};
    const ColumnPointIndex index(clm);
    for (const KisoRec& f : {footing("F1", 4000, 4000, 6000, 6000), footing("F2", 8000, 4000, 10000, 6000),
                             footing("F3", 20000, 0, 21000, 1000)}) {
        const std::vector<int> all = FootingKey_Columns(f.DksEdge, clm, {});
        EXPECT_EQ(FootingKey_Columns(f.DksEdge, clm, {}, &index), all) << f.DksName.toStdString();
    }
    EXPECT_EQ(FootingKey_Columns(footing("F1", 4000, 4000, 6000, 6000).DksEdge, clm, {}, &index),
              (std::vector<int>{3, 5, 6}));
}

// Whether the optional holds a value decides the star, not whether the name has any text.
TEST(FootingListKeys, UnnamedColumnStillGivesItsStar)
{
    EXPECT_EQ(Footing_Key(1, "F1", QString()), "01+F1*");
    EXPECT_EQ(Footing_Key(1, "F1", std::nullopt), "01+F1");
}

// Zeros pad to a width of two characters with the minus sign counted, so 5 becomes 05 but -1 stays
// as it is. Longer numbers are not cut.
TEST(FootingListKeys, FloorNumberTakesTwoDigitsAtLeast)
{
    const std::pair<int, const char*> cases[] = {{0, "00+F1"},    {5, "05+F1"},   {10, "10+F1"},
                                                 {99, "99+F1"},   {100, "100+F1"}, {-1, "-1+F1"},
                                                 {-12, "-12+F1"}};
    for (const auto& [floor, key] : cases)
        EXPECT_EQ(Footing_Key(floor, "F1", std::nullopt), QString::fromLatin1(key)) << floor;
}

// Of these names only f1 and f12 give a plus. A capital F, a leading zero as in f05, a sign, a
// letter after the f or no name at all gives a star.
TEST(FootingListKeys, StripMarkNameByOneKindRule)
{
    struct Case {
        int floor;
        const char* plan;
        const char* mark;
    } cases[] = {
        {1, "f1", "01+f1"},   {1, "f12", "01+f12"}, {2, "f05", "02*f05"}, {1, "FG1", "01*FG1"},
        {1, "F1", "01*F1"},   {1, "f-1", "01*f-1"}, {1, "F-1", "01*F-1"}, {1, "x1", "01*x1"},
        {1, "", "01*"},       {1, "f0", "01*f0"},   {10, "fa", "10*fa"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripMark_Name(c.floor, QString::fromUtf8(c.plan)), QString::fromUtf8(c.mark)) << c.plan;
        // Position 2 is the separator only because every floor in the table prints as two digits;
        // a floor of 100 would shift it.
        EXPECT_EQ(StripFooting_IsWallStrip(QString::fromUtf8(c.plan)), QString::fromUtf8(c.mark).at(2) == '+');
    }
}
