/*
 * Checks how the input of one floor's column calculation is put together: job files are written
 * through the fixture, ColumnCalcInput_Read loads the floor with its neighbours above and below,
 * and the sets are compared with expected values. Several tests guard reuse, since one input
 * object read floor after floor must end up equal to a freshly built one. The others fill column,
 * beam and outline sets directly and query them, for columns and beams also before prepare or
 * gatherLines has built the lookup. Column, beam and mark numbers count from 1, while the vectors
 * columns, rec and marks count from 0.
 */
#include "calc/colcalc/column_calc_input.h"
#include "calc/colcalc/column_heights.h"

#include "colcalc/colcalc_fixture.h"

#include <algorithm>
#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/formula/number_reading.h"

#include <utility>

using namespace calc;
using qrt95::Area_LevelText;
using namespace colcalctest;

// Each coordinate is cut to whole hundreds before the two are added: 12345 and 6789 give 123 + 67
// = 190, where adding first would give 191. The W3 row pins the same rule, as 50 and 99 give 0 + 0
// and not 1.
TEST(WallColumnKey, AppendsUpToFourDigitsOfThePositionSum)
{
    struct Case {
        const char* name;
        float x, y;
        const char* expect;
    } cases[] = {
        {"W1", 12345, 6789, "W1+190"},
        {"w12", 12345, 6789, "w12+190"},          // lower case is a wall column too
        {"W1", -12345, -6789, "W1+190"},          // the digits of the absolute value
        {"W2", 999999, 50000, "W2+1049"},         // 10499: cut after four digits
        {"W3", 50, 99, "W3+0"},
        {"CW1", 12345, 6789, "CW1"},              // "W" not first: no key
        {"C1", 12345, 6789, "C1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WallColumnKey(c.name, c.x, c.y), c.expect) << c.name << " " << c.x;
}

// A value such as 13T10B13 splits at the markers T and B into main 13, head 10 and foot 13.
// Without markers, head and foot take the main diameter and the main pitch times the factor, so
// 100 with 1.5 gives 150 and 125 gives 187.5. The joint pitches stay empty for a factor of 2.0,
// and also when the joint diameters differ from the main one but no joint pitch is written, as in
// 13T10B10 with 125.
TEST(ClmListJointHoops, SplitsJointValuesOrDerivesThemFromTheFactor)
{
    struct Case {
        const char* dia;
        const char* pitch;
        const char* ritu;
        const char* mainDia, *mainPitch, *headDia, *headPitch, *footDia, *footPitch;
    } cases[] = {
        {"13T10B13", "100T150普B150", "1.5", "13", "100", "10", "150普", "13", "150"},
        {"13T10B13", "100T150B150普", "1.5", "13", "100", "10", "150", "13", "150普"},
        {"13", "100", "1.5", "13", "100", "13", "150", "13", "150"},
        {"13", "100", "", "13", "100", "13", "150", "13", "150"},
        {"13", "100", "1.0", "13", "100", "13", "100", "13", "100"},
        {"13", "100", "2.0", "13", "100", "13", "", "13", ""},
        {"13", "125", "1.5", "13", "125", "13", "187.5", "13", "187.5"},
        // diameters read between the markers, as the column list window reads them
        {"6T10B13", "100T150B200普", "1.5", "6", "100", "10", "150", "13", "200普"},
        {"13T10B10", "125", "1.5", "13", "125", "10", "", "10", ""},
        {"13", "", "1.5", "13", "", "13", "", "13", ""},
        // a spacing in a form no entry writes stays as written (its formula gets the 0 it counts
        // as), never its leading digits: "1e3" is no spacing of 1, nor its joints one of 1.5
        {"13", "1e3", "1.5", "13", "1e3", "13", "1e3", "13", "1e3"},
        {"13T10B13", "1e3T1E+2B150", "1.5", "13", "1e3", "10", "1E+2", "13", "150"},
    };
    for (const Case& c : cases) {
        // A new list for each case, so joint values split for one row cannot satisfy the next.
        ClmListSet list;
        list.clear();
        list.marks.resize(1);
        list.marks[0].HoopDia = c.dia;
        list.marks[0].HoopPitch = c.pitch;
        // The factor is passed as a modifiable copy because the call may fill it in; the case
        // table keeps the text as entered.
        QString ritu = c.ritu;
        ClmList_JointHoops(list, ritu);
        const QString label = QStringLiteral("%1 / %2 / %3").arg(c.dia, c.pitch, c.ritu);
        EXPECT_EQ(list.item(1, kClmHoopDia), c.mainDia) << label.toStdString();
        EXPECT_EQ(list.item(1, kClmHoopPitch), c.mainPitch) << label.toStdString();
        EXPECT_EQ(list.HeadHoopDia(1), c.headDia) << label.toStdString();
        EXPECT_EQ(list.HeadHoopPitch(1), c.headPitch) << label.toStdString();
        EXPECT_EQ(list.FootHoopDia(1), c.footDia) << label.toStdString();
        EXPECT_EQ(list.FootHoopPitch(1), c.footPitch) << label.toStdString();
        // An empty factor is replaced by the default 1.5 and handed back to the caller, which is
        // why that row expects the same pitches as the row with 1.5.
        if (QString(c.ritu).isEmpty()) {
            EXPECT_EQ(ritu, "1.5");
        }
        // Rows whose main pitch is not a readable number, here 1e3, must keep their text in the
        // list yet count as 0 once taken as a calculation field.
        if (qrt95::StoredNumber_Damaged(QString::fromUtf8(c.mainPitch))) {
            EXPECT_EQ(qrt95::CalcField_AsEntered(list.item(1, kClmHoopPitch)).text(), "0") << label.toStdString();
        }
    }
}

class ColumnInputRead : public ColumnJob {};

// With two storeys the top floor is 3, so reading floor 2 has a neighbour on both sides. W1 stands
// at the same place on the three floors and must get the key W1+190 on each, because list marks
// are matched by that key.
TEST_F(ColumnInputRead, ReadsThreeFloorsAndKeysWallColumnsOnEach)
{
    setFloors(2, 3500);
    writeColumns(1, {{"W1", 12345, 6789}});
    writeColumns(2, {{"C1", 0, 0}, {"W1", 12345, 6789}});
    writeColumns(3, {{"W1", 12345, 6789}, {"C9", 5, 5}});
    writeList(2, {{"C1"}, {"W1+190"}});
    writeList(3, {{"C9"}});
    writeBeamList(3, {{"G1", "0", "700"}});

    ColumnCalcInput in;
    QString ritu;
    int events = 0;
    // The callback has to run exactly once during a read; the factor goes in empty and comes back
    // as 1.5.
    ColumnCalcInput_Read(in, 2, 2, ritu, [&] { ++events; });
    EXPECT_EQ(events, 1);
    EXPECT_EQ(in.floor, 2);
    EXPECT_EQ(in.topFloor, 3);
    ASSERT_EQ(in.columns.count(), 2);
    EXPECT_EQ(in.columns.name(2), "W1+190");
    EXPECT_EQ(in.columnsBelow.name(1), "W1+190");
    EXPECT_EQ(in.columnsAbove.name(1), "W1+190");
    EXPECT_EQ(in.columnsAbove.count(), 2);
    EXPECT_EQ(in.list.count(), 2);
    EXPECT_EQ(in.listAbove.name(1), "C9");
    // No column list was written for floor 1, so the missing list reads as an empty one.
    EXPECT_EQ(in.listBelow.count(), 0);
    EXPECT_EQ(in.beamListAbove.find("G1"), 1);
    EXPECT_EQ(in.beamListAbove.Depth(1), "700");
    EXPECT_EQ(ritu, "1.5");
    // The neighbour floors are read too, but the job context must be left on the floor that was
    // asked for.
    EXPECT_EQ(qrt95::jobContext().FloorNo, "02");
}

TEST_F(ColumnInputRead, TopAndFirstFloorsHaveNoNeighbourSetsAndFilesOfEarlierFloorsDoNotLinger)
{
    setFloors(1, 3500);
    writeColumns(1, {{"C1", 0, 0}});
    writeColumns(2, {{"C1", 0, 0}});
    writeColumns(3, {{"C1", 0, 0}});   // beyond the top storey: never read
    // One footing on floor 1: the record count, its head line, the number of edges, then one line
    // per edge as x1, y1, x2, y2, closing an 1800 by 1800 square.
    write("Kiso01.d8e", {"1", "\"F1\",0,0,0,0", "4", "-900,-900,900,-900", "900,-900,900,900", "900,900,-900,900",
                         "-900,900,-900,-900"});

    ColumnCalcInput in;
    QString ritu;
    ColumnCalcInput_Read(in, 1, 1, ritu);
    EXPECT_EQ(in.columnsBelow.count(), 0);
    EXPECT_EQ(in.columnsAbove.count(), 1);
    EXPECT_EQ(in.footings.count, 1);

    // The same object is read again without clearing it first. Floor 2 is the top here, so the
    // column above and the footing held from floor 1 have to disappear.
    ColumnCalcInput_Read(in, 2, 1, ritu);
    EXPECT_EQ(in.columnsAbove.count(), 0);
    EXPECT_EQ(in.columnsBelow.count(), 1);
    EXPECT_EQ(in.footings.count, 0);
}

// One object is rolled up through the floors while a second is built anew for each floor; any
// difference between them is data left over from an earlier read.
TEST_F(ColumnInputRead, FloorAfterFloorHoldsWhatAFreshReadHolds)
{
    setFloors(3, 3500);
    for (int f = 1; f <= 4; ++f) {
        // Names, positions and values differ by floor so that leftovers show. The wall column's
        // key changes as well: x = 1000 gives W1+10 on floor 1, x = 2000 gives W1+20 on floor 2.
        writeColumns(f, {{QStringLiteral("C%1").arg(f), 0, 0}, {"W1", 1000.0 * f, 0}});
        writeList(f, {{QStringLiteral("C%1").arg(f), "12", "22", "13T10B13", "100T150B150"}});
        writeBeamList(f, {{QStringLiteral("G%1").arg(f), QString::number(100 * f), "700"}});
        writeAreas(f, {{"水平", QString::number(-10 * f), -5000, -5000, 5000, 5000}});
        writeBeams(f, {{QStringLiteral("G%1").arg(f), -5000, 0, 5000, 0}});
    }
    // Only floor 2 has a footing, so the rolled object must both gain it and lose it again.
    write("Kiso02.d8e", {"1", "\"F1\",0,0,0,0", "4", "-900,-900,900,-900", "900,-900,900,900", "900,900,-900,900",
                         "-900,900,-900,-900"});
    ColumnCalcInput rolled;
    QString ritu;
    for (int f = 1; f <= 4; ++f) {
        ColumnCalcInput_Read(rolled, int16_t(f), 3, ritu);
        ColumnCalcInput fresh;
        ColumnCalcInput_Read(fresh, int16_t(f), 3, ritu);
        const QString at = QStringLiteral("floor %1").arg(f);
        for (auto [a, b] : {std::pair{&rolled.columnsAbove, &fresh.columnsAbove}, {&rolled.columns, &fresh.columns},
                            {&rolled.columnsBelow, &fresh.columnsBelow}}) {
            ASSERT_EQ(a->count(), b->count()) << at.toStdString();
            for (int i = 1; i <= a->count(); ++i)
                EXPECT_EQ(a->name(i), b->name(i)) << at.toStdString();
            // Mark numbers are positions in one floor's list, so they are wrong if a column set
            // changes its role without the list that belongs to it.
            EXPECT_EQ(a->listMarks, b->listMarks) << at.toStdString();   // marks in their own floor's list
        }
        EXPECT_EQ(rolled.beams.listMarks, fresh.beams.listMarks) << at.toStdString();
        EXPECT_EQ(rolled.beamsAbove.listMarks, fresh.beamsAbove.listMarks) << at.toStdString();
        for (auto [a, b] : {std::pair{&rolled.listAbove, &fresh.listAbove}, {&rolled.list, &fresh.list},
                            {&rolled.listBelow, &fresh.listBelow}}) {
            ASSERT_EQ(a->count(), b->count()) << at.toStdString();
            for (int m = 1; m <= a->count(); ++m)
                for (int item = kClmMainCount; item <= kClmHoopCountH; ++item)
                    EXPECT_EQ(a->item(m, item), b->item(m, item)) << at.toStdString();
        }
        EXPECT_EQ(rolled.list.HeadHoopDia(1), "10") << at.toStdString();
        // Only the current floor's list has its hoops split into main, head and foot. Floor 1 is
        // split while it is current, but seen from floor 2 as the list below it must show the text
        // as written, 13T10B13. Below floor 1 there is no list, hence the empty value.
        EXPECT_EQ(rolled.listBelow.item(1, kClmHoopDia), f > 1 ? "13T10B13" : "") << at.toStdString();
        EXPECT_EQ(rolled.beamListThis.GroundTop(1), fresh.beamListThis.GroundTop(1)) << at.toStdString();
        EXPECT_EQ(rolled.beamListAbove.count, fresh.beamListAbove.count) << at.toStdString();
        EXPECT_EQ(rolled.areas.count, fresh.areas.count) << at.toStdString();
        EXPECT_EQ(Area_LevelText(rolled.areasAbove.a, 1), Area_LevelText(fresh.areasAbove.a, 1)) << at.toStdString();
        EXPECT_EQ(rolled.beamsAbove.count, fresh.beamsAbove.count) << at.toStdString();
        EXPECT_EQ(rolled.footings.count, f == 2 ? 1 : 0) << at.toStdString();
    }
}

TEST_F(ColumnInputRead, AreasFoundAtPointsFloorAfterFloorAreThoseOfAFreshRead)
{
    // Two areas a floor, meeting at x = 1000 f: each floor's read must answer for its own areas,
    // whatever the floor before was asked.
    setFloors(3, 3500);
    for (int f = 1; f <= 4; ++f)
        writeAreas(f, {{"水平", "0", -5000, -5000, 1000.0 * f, 5000}, {"水平", "0", 1000.0 * f, -5000, 9000, 5000}});
    ColumnCalcInput rolled;
    QString ritu;
    for (int f = 1; f <= 4; ++f) {
        // By now the rolled object has already answered point queries for the floor before, so
        // anything remembered from those must not survive this read.
        ColumnCalcInput_Read(rolled, int16_t(f), 3, ritu);
        ColumnCalcInput fresh;
        ColumnCalcInput_Read(fresh, int16_t(f), 3, ritu);
        // The samples fall on the half thousands, such as 500 and 1500, and the areas meet at
        // whole thousands, so no point lies on a shared edge where either area could answer.
        for (float x = -4500; x < 9000; x += 1000)
            for (auto [a, b] : {std::pair{&rolled.areas, &fresh.areas}, {&rolled.areasAbove, &fresh.areasAbove}})
                EXPECT_EQ(Area_AtPoint(*a, x, 0), Area_AtPoint(*b, x, 0)) << "floor " << f << " x " << x;
    }
    // The last floor read is 4, where the areas meet at x = 4000: 3500 lies in the first and 4500
    // in the second. This also shows that the comparisons above did not merely match two empty
    // answers.
    EXPECT_EQ(Area_AtPoint(rolled.areas, 3500, 0), 1);
    EXPECT_EQ(Area_AtPoint(rolled.areas, 4500, 0), 2);
}

// Columns near a point in x: strictly closer than the reach, in column order whatever
// their x order; a set that was not prepared offers every column.
TEST(ColumnSetNearX, StrictReachInColumnOrder)
{
    ColumnSet set;
    set.clear();
    // Around 1000 with a reach of 300, the values 700 and 1300 lie exactly on the limit and 1299.5
    // just inside. The NaN must never be found by the prepared search, and the two equal values
    // must both be.
    const float xs[] = {5000, 1000, 1299.5f, 700, 1300, std::nanf(""), 1000};
    for (float x : xs) {
        qrt95::ColumnRec c;
        c.X = x;
        set.columns.push_back(c);
    }
    EXPECT_EQ(set.nearX(1000, 300).size(), size_t(set.count()));   // not prepared yet
    set.prepare();
    EXPECT_EQ(set.nearX(1000, 300), (std::vector<int>{2, 3, 7}));
    // Moving the centre by 0.5 brings 1300 within 299.5 and leaves 700 at 300.5, so column 5 joins
    // and column 4 stays out.
    EXPECT_EQ(set.nearX(1000.5, 300), (std::vector<int>{2, 3, 5, 7}));
    EXPECT_EQ(set.nearX(-10000, 300), std::vector<int>{});
    // Clearing must drop the prepared order too, or numbers of columns that are gone would be
    // returned.
    set.clear();
    EXPECT_EQ(set.nearX(1000, 300), std::vector<int>{});
}

// Columns near a point in x and y: those near in x whose y lies within the reach, ends
// included, whatever the order of the points sharing an x; a point with no y is near nothing.
TEST(ColumnSetNear, TheColumnsNearInXWithinTheReachInY)
{
    ColumnSet set;
    set.clear();
    const float points[][2] = {{1000, 600},  {1000, 0},    {1000, std::nanf("")}, {1000, -300}, {1000, 300},
                               {1000, 301},  {1200, 0},    {1000, -301},          {700, 0},     {1299.5f, 250},
                               {1000, 0},    {1300, 0},    {std::nanf(""), 0},    {1000, -1e9f}};
    for (auto [x, y] : points) {
        qrt95::ColumnRec c;
        c.X = x;
        c.Y = y;
        set.columns.push_back(c);
    }
    // The first round runs unprepared, where nothing is sorted out by x, yet the reach in y must
    // still apply; the second round uses the prepared order.
    for (bool prepared : {false, true}) {
        if (prepared)
            set.prepare();
        for (const auto& at : {std::pair{1000.0, 0.0}, {1000.5, 0.5}, {1100.0, 300.0}, {1000.0, -1e9}, {5000.0, 0.0}}) {
            const double px = at.first, py = at.second;
            std::vector<int> want, got;
            // The expected set comes from the search in x plus a plain test in y. A NaN fails both
            // comparisons, so a point without y drops out here.
            set.forNearX(px, 300, [&](int i, float, float y) {
                if (double(y) >= py - 300 && double(y) <= py + 300)
                    want.push_back(i);
            });
            set.forNear(px, py, 300, [&](int i, float, float) { got.push_back(i); });
            // Both sides are sorted because only the set of columns is compared, not the order in
            // which they are visited.
            std::sort(want.begin(), want.end());
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, want) << "prepared " << prepared << " at " << px << ", " << py;
        }
    }
    std::vector<int> got;
    set.forNear(1000, 0, 300, [&](int i, float, float) { got.push_back(i); });
    std::sort(got.begin(), got.end());
    // The limits differ by axis: columns 4 and 5, exactly 300 away in y, are found, while columns
    // 9 and 12, exactly 300 away in x, are not.
    EXPECT_EQ(got, (std::vector<int>{2, 4, 5, 7, 10, 11}));
}

// Beams with an axis end in an x range, each once and in beam order; beams whose lines
// were not gathered are all offered.
TEST(BeamSetEndsWithinX, EitherEndInTheRangeOnceInBeamOrder)
{
    BeamSet set;
    set.clear();
    const float axes[][2] = {{5000, 9000}, {900, 1100}, {-3000, 1000}, {std::nanf(""), 2000}, {1500, 1600}};
    set.count = int16_t(std::size(axes));
    set.rec.resize(size_t(set.count));
    // The axis ends have their x in slots 0 and 3 of Sin; the y values are left at 0 because this
    // search ignores them.
    for (int i = 1; i <= set.count; ++i)
        set.rec[size_t(i - 1)].Sin = {axes[i - 1][0], 0, 0, axes[i - 1][1], 0};
    EXPECT_EQ(set.endsWithinX(0, 10).size(), size_t(set.count));   // not gathered yet
    set.gatherLines();
    // Both limits count: beam 2 ends at exactly 1100 and beam 3 at exactly 1000.
    EXPECT_EQ(set.endsWithinX(1000, 1100), (std::vector<int>{2, 3}));
    // Beam 4 is found by its one valid end although the other is NaN, and beam 5 is listed once
    // although both of its ends lie in the range.
    EXPECT_EQ(set.endsWithinX(1100.5f, 2000), (std::vector<int>{4, 5}));
    EXPECT_EQ(set.endsWithinX(9000, 9000), std::vector<int>{1});
    // Beam 3 runs from -3000 to 1000 and so crosses this range, but it has no end inside and is
    // not offered.
    EXPECT_EQ(set.endsWithinX(-100, 0), std::vector<int>{});
}

// The beams near a box are those of the x range with an end the box holds, in beam order.
TEST(BeamSetEndsNear, ThoseOfTheXRangeWithAnEndInTheBox)
{
    BeamSet set;
    set.clear();
    // axis ends (x1, y1) - (x2, y2)
    const float axes[][4] = {{0, 0, 1000, 0},      {1000, 5000, 1000, 9000}, {950, -200, 950, -3000},
                             {3000, 0, 1050, 50},  {std::nanf(""), 0, 1000, 40}, {1000, 300, 5000, 300}};
    set.count = int16_t(std::size(axes));
    set.rec.resize(size_t(set.count));
    for (int i = 1; i <= set.count; ++i) {
        const float* a = axes[i - 1];
        set.rec[size_t(i - 1)].Sin = {a[0], a[1], 0, a[2], a[3]};
    }
    OutlineBox box;
    box.addPoint(900, -100);
    box.addPoint(1100, 100);
    EXPECT_EQ(set.endsNear(box, 50).size(), size_t(set.count));   // not gathered yet
    set.gatherLines();
    // The expected list is built the slow way for each reach, by testing both ends of the beams in
    // the x range against the box, and must match in content and order.
    for (float reach : {0.0f, 50.0f, 100.0f, 250.0f}) {
        SCOPED_TRACE(reach);
        std::vector<int> expected;
        for (int b : set.endsWithinX(box.x0 - reach, box.x1 + reach)) {
            // Unlike rec, ends is indexed by the beam number itself, without subtracting 1.
            const std::array<float, 4>& p = set.ends[size_t(b)];
            if (box.holds(p[0], p[1], reach) || box.holds(p[2], p[3], reach))
                expected.push_back(b);
        }
        EXPECT_EQ(set.endsNear(box, reach), expected);
    }
    // A reach of 100 widens the box to 800..1200 by -200..200. Beam 3 with an end at y = -200 lies
    // on the border and counts; beam 6 at y = 300 does not.
    EXPECT_EQ(set.endsNear(box, 100), (std::vector<int>{1, 3, 4, 5}));
}

// Ends sharing an x, some with no y, are found by their y as any others.
TEST(BeamSetEndsNear, EndsOfOneXAreThoseWithinTheReachInY)
{
    BeamSet set;
    set.clear();
    const float axes[][4] = {{1000, std::nanf(""), 1000, 9000}, {1000, 120, 1000, -120}, {1000, -500, 3000, 0},
                             {1000, 101, 1000, 5000},          {1000, -9000, 1000, -101}, {1100, 0, 1100, 3000},
                             {1000, std::nanf(""), 1000, std::nanf("")}, {1000, 0, 900, 0}};
    set.count = int16_t(std::size(axes));
    set.rec.resize(size_t(set.count));
    for (int i = 1; i <= set.count; ++i) {
        const float* a = axes[i - 1];
        set.rec[size_t(i - 1)].Sin = {a[0], a[1], 0, a[2], a[3]};
    }
    set.gatherLines();
    OutlineBox box;
    box.addPoint(950, -50);
    box.addPoint(1050, 50);
    // The reaches sit around the borders: at 50 the box ends at y = 100 and misses the ends at 101
    // and -101, at 51 it just holds them, and at 70 it just holds those at 120 and -120.
    for (float reach : {0.0f, 50.0f, 51.0f, 70.0f, 500.0f}) {
        SCOPED_TRACE(reach);
        std::vector<int> expected;
        for (int b : set.endsWithinX(box.x0 - reach, box.x1 + reach)) {
            const std::array<float, 4>& p = set.ends[size_t(b)];
            if (box.holds(p[0], p[1], reach) || box.holds(p[2], p[3], reach))
                expected.push_back(b);
        }
        EXPECT_EQ(set.endsNear(box, reach), expected);
    }
    // Beams 1 and 7 have a NaN y at x = 1000 and must neither be found nor disturb the search
    // among the other ends that share this x.
    EXPECT_EQ(set.endsNear(box, 51), (std::vector<int>{4, 5, 6, 8}));
}

// Emptied outline tables read as new ones, whatever they held.
TEST(OutlineSets, EmptiedTablesAreAsNew)
{
    // The values depend on the outline and the edge and are mostly nonzero, so an entry left in
    // the table differs from an empty one.
    auto square = [](float x, int edges) {
        qrt95::KisoRec k;
        for (int e = 0; e < edges; ++e)
            k.DksEdge.push_back({x + e, 1, 2, x + e + 1, 3});
        return k;
    };
    FootingSet used, fresh;
    used.clear();
    // The first filling covers three outlines, one with more edges than the table holds for an
    // outline, so that the clearing is tested against a table filled to its limit.
    used.put({square(0, 6), square(100, kFootingEdges + 3), square(200, 2)});
    used.clear();
    used.put({square(500, 3)});
    fresh.clear();
    fresh.put({square(500, 3)});
    EXPECT_EQ(used.count, 1);
    // The loop goes past the single outline now stored, on purpose: places 2 and 3 held outlines
    // before the clearing and must read the same as in a table that never held them.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(used.EdgeCount(i), fresh.EdgeCount(i)) << i;
        for (int k = 1; k <= kFootingEdges; ++k)
            for (auto t : {&OutlineSet::X1, &OutlineSet::Y1, &OutlineSet::R, &OutlineSet::X2, &OutlineSet::Y2})
                EXPECT_EQ((used.*t)(i, k), (fresh.*t)(i, k)) << i << ", " << k;
    }
}
