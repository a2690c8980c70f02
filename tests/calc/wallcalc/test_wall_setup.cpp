// The set-up of a floor and the identification of its walls: wall-list marks by the wall keys,
// the name error, slit flags, the openings-list keys, the floor's multiples and the opening bar
// row builder.
#include "wallcalc_fixture.h"

#include "shared/model/formula/sheet_text.h"

using namespace calc;
using namespace walltest;

namespace {

class WallSetup : public ::testing::Test {
protected:
    void SetUp() override { settings(); }
};

} // namespace

TEST_F(WallSetup, WallFindsTheFirstListMarkOfItsKeysAndAWallWithoutMarkByItsThickness)
{
    Floor f({spanWall(), spanWall(QStringLiteral("EW18"), 180)});
    // a second mark of the same key comes after the first
    qrt95::WallListRecord later = f.lists.walls[0];
    later.Haikin = QStringLiteral("2");
    f.lists.walls.insert(f.lists.walls.begin() + 1, later);
    EXPECT_EQ(f.pass(1).listIndex, 1);
    EXPECT_EQ(f.pass(1).key1, QStringLiteral("00000150."));
    EXPECT_EQ(f.pass(2).listIndex, 3);
}

TEST_F(WallSetup, WallWithoutListMarkStopsWithTheNameErrorNamingItsKey)
{
    Floor f({spanWall(QStringLiteral("EW18"), 180)});
    f.lists.walls.clear();
    WallFloorCalc c(f.floor, f.lists, qrt95::jobSettings());
    WallPass w;
    const std::optional<CalcFailure> failure = c.Wall_Rows(1, w);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->nameError);
    EXPECT_EQ(failure->title, QStringLiteral("壁名称エラー"));
    EXPECT_EQ(failure->mark, w.key1);
    EXPECT_TRUE(failure->text.startsWith(QStringLiteral("処理できない壁<") + w.key1 + QStringLiteral(">があります。")));
    EXPECT_TRUE(failure->text.endsWith(QStringLiteral("または、壁伏図の、壁の属性入力が不正の場合もあります。")));
}

TEST_F(WallSetup, SlitsWithin300OfAPointFlagIt)
{
    struct Case {
        float x, y;
        bool middle, start, end;
    } cases[] = {
        {3000, 300, true, false, false},     // exactly 300 from the midpoint
        {3000, 300.5f, false, false, false},
        {300, 0, false, true, false},
        {5700, -299, false, false, true},
    };
    for (const Case& c : cases) {
        Floor f({spanWall()});
        qrt95::SlitRec s;
        s.SlitX = c.x;
        s.SlitY = c.y;
        f.floor.slits = {s};
        const WallPass w = f.pass();
        EXPECT_EQ(w.slitAtMiddle, c.middle) << c.x << "," << c.y;
        EXPECT_EQ(w.slitAtStart, c.start) << c.x << "," << c.y;
        EXPECT_EQ(w.slitAtEnd, c.end) << c.x << "," << c.y;
    }
}

TEST(WallLists, OpeningListWallKeysGetTheirFourDigitNumber)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0187150.2400", "01870150.2400"},   // seven characters, a point and four
        {"01870150", "018700150"},           // eight without a point
        {"0187015", "0187015"},              // seven without a point
        {"01870150.2400", "01870150.2400"},  // already four digits
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(DoorListWallKey_Normalise(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(WallLists, FloorMultiplesTakeTheFloorBelowOnTheTopFloorAndFloorOneWhenZero)
{
    vb::Array1<QString> l2{0, 4};
    l2(1) = "35";
    l2(2) = "0";
    l2(3) = "30";
    EXPECT_EQ(WallFloor_Multiple(l2, 1, 3).text(), QStringLiteral("35"));
    EXPECT_EQ(WallFloor_Multiple(l2, 2, 3).text(), QStringLiteral("35"));   // 0 reads as floor 1's
    EXPECT_EQ(WallFloor_Multiple(l2, 3, 3).text(), QStringLiteral("30"));
    EXPECT_EQ(WallFloor_Multiple(l2, 4, 3).text(), QStringLiteral("30"));   // the top floor index: the floor below's
    // a number too large to hold reads 0, and is written so where floor 1's is one too
    l2(2) = "1e999";
    EXPECT_EQ(WallFloor_Multiple(l2, 2, 3).text(), QStringLiteral("35"));
    l2(1) = "1e999";
    EXPECT_EQ(WallFloor_Multiple(l2, 2, 3).text(), QStringLiteral("0"));
    // one in a form the sheet would read otherwise is written as the number it counts as
    for (const char* form : {"45*5000", "45,500", "45-13", "４５", "45d", " 45\t"}) {
        l2(2) = QString::fromUtf8(form);
        EXPECT_EQ(WallFloor_Multiple(l2, 2, 3).text(), QStringLiteral("45")) << form;
    }
}

TEST(WallLists, OrdinaryColumnsAreThoseWithoutWOrPInTheirName)
{
    std::vector<qrt95::ColumnRec> cols(5);
    const char* names[] = {"C1", "WC1", "pc", "Cw2", "C2"};
    for (int i = 0; i < 5; ++i)
        cols[size_t(i)].Name = QString::fromUtf8(names[i]);
    EXPECT_EQ(OrdinaryColumn_Count(cols), 2);
}

TEST(OpeningBarRows, FirstRowCarriesTheNamesAndAnEmptyBarHasNone)
{
    int16_t counter = 0;
    const OpeningBarRow first = OpeningBarRow_Make(qrt95::CalcField_AsEntered("40"), "AW1", "(1.20×2.00)", "縦補強筋", "13", "2.00", qrt95::SheetCount::Counted(2), counter);
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(first.label, QStringLiteral("AW1(1.20×2.00)") + QString(7, ' ') + QStringLiteral("縦補強筋"));
    EXPECT_EQ(qrt95::StrByteWidth(first.label), 30);
    EXPECT_EQ(first.bar, QStringLiteral("13"));
    EXPECT_EQ(first.length.text(), QStringLiteral("40d+2.00+40d"));
    EXPECT_EQ(first.count.text(), QStringLiteral("2"));

    const OpeningBarRow empty = OpeningBarRow_Make(qrt95::CalcField_AsEntered("40"), "AW1", "", "横補強筋", "", "1.20", qrt95::SheetCount::Counted(2), counter);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(empty.label, QString(22, ' ') + QStringLiteral("横補強筋"));
    EXPECT_EQ(empty.length.text(), QStringLiteral("なし"));
    EXPECT_EQ(empty.count.text(), QStringLiteral("なし"));
}
