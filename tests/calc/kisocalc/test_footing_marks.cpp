#include "calc/kisocalc/footing_marks.h"

#include "kisocalc_test_data.h"

using namespace calc;
using namespace kisotest;

namespace {

// Footing F1 (4000 .. 6000 square) with C9 outside it, the wall column W1+50 and C3 inside it;
// W1's part lies on y = 5000.
qrt95::ClmFloorData floorColumns()
{
    qrt95::ClmFloorData clm;
    clm.parts = {part(4800, 4900, 5200, 5100)};
    clm.columns = {column("C9", 20000, 20000), column("W1+100", 5000, 5000, 400, 200, {1}),
                   column("C3", 5400, 5400, 600, 600)};
    return clm;
}

} // namespace

TEST(FootingKeys, EveryStandingColumnUnderItsFloorNameAndTheListKeyWithTheFirstPlain)
{
    const qrt95::ClmFloorData clm = floorColumns();
    const qrt95::KisoRec f = footing("F1", box(4000, 4000, 6000, 6000));
    struct Case {
        const char* beam;
        const char* key;
        const char* listKey;
        std::vector<int> columns;
    } cases[] = {
        {"FG1", "01+F1*C3", "01+F1*C3", {3}},                    // W1 stands on a ground beam
        {"G1", "01+F1*W1+100*C3", "01+F1*W1", {2, 3}},           // on an ordinary beam it counts
        {"", "01+F1*W1+100*C3", "01+F1*W1", {2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<qrt95::BeamRec> beams;
        if (*c.beam)
            beams.push_back(beam(QString::fromUtf8(c.beam), 5000));
        const FootingKey k = Footing_CalcKey(1, f, clm, beams);
        EXPECT_EQ(k.key, QString::fromUtf8(c.key)) << c.beam;
        EXPECT_EQ(k.listKey, QString::fromUtf8(c.listKey)) << c.beam;
        EXPECT_EQ(k.columns, c.columns) << c.beam;
    }
    const FootingKey none = Footing_CalcKey(3, footing("F2", box(100, 100, 900, 900)), clm, {});
    EXPECT_EQ(none.key, "03+F2");
    EXPECT_EQ(none.listKey, "03+F2");
    EXPECT_TRUE(none.columns.empty());
}

TEST(FootingKeys, MarkByKeyThenListKeyThenAMarkEndingAtAColumnBoundary)
{
    struct Case {
        const char* key;
        const char* listKey;
        std::vector<const char*> list;
        int found;
    } cases[] = {
        {"01+F1", "01+F1", {"01+F2", "01+F1"}, 2},
        {"01+F1*C1", "01+F1*C1", {"01+F1", "01+F1*C1"}, 2},                // exact before the earlier mark in it
        {"01+F1*C1*C2", "01+F1*C1", {"01+F1", "01+F1*C1"}, 2},             // the list's own key of the footing
        {"01+F1*W1+163", "01+F1*W1", {"01+F1", "01+F1*W1"}, 2},
        {"01+F1*C1*C2", "01+F1*C1", {"01+F2", "01+F1"}, 2},                // stands in the key, in list order
        {"01+F10*C5*C6", "01+F10*C5", {"01+F1", "01+F10*C5"}, 2},
        {"01+F10*C5*C6", "01+F10*C5", {"01+F1"}, 0},                       // F1 is not F10
        {"01+F1*C12", "01+F1*C12", {"01+F1*C1"}, 0},                       // nor C1 C12
        {"01+F1*C12", "01+F1*C12", {"01+F1*C1", "01+F1"}, 2},
        {"01+F1*W1+163", "01+F1*W1", {"01+F1*W"}, 0},
        {"01+F1*W1+163", "01+F1*W1", {"01+f1"}, 0},                        // case counts
        {"02+F1", "02+F1", {"01+F1", ""}, 0},
        {"01+F1", "01+F1", {}, 0},
    };
    for (const Case& c : cases) {
        std::vector<qrt95::DksListRec> list;
        for (const char* n : c.list)
            list.push_back(mark(QString::fromUtf8(n)));
        FootingKey k;
        k.key = QString::fromUtf8(c.key);
        k.listKey = QString::fromUtf8(c.listKey);
        EXPECT_EQ(FootingMark_Find(k, list), c.found) << c.key;
    }
}

TEST(FootingKeys, ElementNameFromTheMarksFootingAndColumnParts)
{
    struct Case {
        const char* mark;
        const char* name;
    } cases[] = {
        {"01+F1*C3", "独基礎(F1+C3)"},  {"01+F1", "独基礎(F1)"},         {"01+F1*W1", "独基礎(F1+W1)"},
        {"02+FA1*C1*C2", "独基礎(FA1+C1*C2)"}, {"01+F1*", "独基礎(F1+)"}, {"F1", "独基礎(F1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FootingMark_ElementName(QString::fromUtf8(c.mark)), QString::fromUtf8(c.name)) << c.mark;
}

TEST(FootingKeys, ColumnAreaOfTheNamedColumnStandingInTheFootingElseOfTheFloorElseNone)
{
    qrt95::ClmFloorData clm = floorColumns();
    clm.columns.push_back(column("C7", 30000, 30000, 500, 500));     // not in the footing
    clm.columns.push_back(column("01+F1", 40000, 40000, 800, 800));  // named as a whole mark
    clm.columns.push_back(column("C3", 50000, 50000, 900, 900));     // a second C3, elsewhere
    const std::vector<int> standing = {2, 3};   // W1+100 and C3
    struct Case {
        const char* mark;
        float area;
    } cases[] = {
        {"01+F1*C3", 0.36f},     // the C3 standing in the footing, not the later one
        {"01+F1*W1", 0.08f},     // the wall column by its name without the wall-column key
        {"01+F1*W1+100", 0.08f},
        {"01+F1*C7", 0.25f},     // a column of the floor outside the footing
        {"01+F1*C8", 0},         // no column of that name
        {"01+F1", 0},            // no column part: no column, whatever the floor's names
        {"01+F1*", 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FootingMark_ColumnArea(QString::fromUtf8(c.mark), standing, clm), c.area) << c.mark;
    EXPECT_FLOAT_EQ(FootingMark_ColumnArea("01+F1*C3", {}, clm), 0.36f);   // the floor's first C3
}

TEST(FootingKeys, ColumnAreaRoundsToHundredthsAndTakesEveryOutlinePoint)
{
    qrt95::ClmFloorData clm;
    clm.columns = {column("C1", 5000, 5000, 555, 555)};
    EXPECT_FLOAT_EQ(FootingMark_ColumnArea("01+F1*C1", {1}, clm), 0.31f);   // 0.308025

    // an octagon of 40 points on its outline: more than a 32-point table holds
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 10; ++i) pts.push_back({1000.f + 100 * i, 1000.f});
    for (int i = 0; i < 10; ++i) pts.push_back({2000.f, 1000.f + 100 * i});
    for (int i = 0; i < 10; ++i) pts.push_back({2000.f - 100 * i, 2000.f});
    for (int i = 0; i < 10; ++i) pts.push_back({1000.f, 2000.f - 100 * i});
    qrt95::ColumnRec big = column("C2", 1500, 1500);
    big.Edges = polygon(pts);
    clm.columns.push_back(big);
    EXPECT_FLOAT_EQ(FootingMark_ColumnArea("01+F1*C2", {}, clm), 1.0f);
}
