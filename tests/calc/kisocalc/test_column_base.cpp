// The column bases of a floor: supports and heights, section, bar and hoop rows, the sheet.
#include "calc/kisocalc/column_base_calc.h"
#include "kisocalc_test_data.h"

#include "shared/model/sheets/sheet_kinds.h"

#include "shared/model/formula/sheet_text.h"
#include "support/sheet_count_expect.h"

#include <functional>

namespace columnbasetest {

using namespace calc;
using namespace kisotest;

// Every test starts from these job settings and changes what it needs. With `bars` as "1" the
// calculation writes bar rows. With "0" it writes concrete and formwork only, which lets a test
// expect exactly one row.
qrt95::JobSettings baseSettings(const char* bars = "1")
{
    qrt95::JobSettings s;
    s.TekkinInpSw = QString::fromUtf8(bars);
    // This entry is the CL-GL step in mm. Heights in the tests are taken against it: a beam top of
    // 800 gives 800 - 300 = 500, shown as "0.50". Changing it shifts nearly every expected height.
    s.KisoSyoki(1) = QStringLiteral("300");
    s.KisoSyoki(2) = QStringLiteral("300");
    s.ClmHoopRitu = QStringLiteral("1.0");
    // The anchorage factor, which comes out as the "40d" in the length of a "７形ﾌｰﾌﾟ" hoop.
    s.Syoki_L1 = QStringLiteral("40");
    return s;
}

// A list entry with 4-D22 main bars and D13 hoops at 150. The default hoop type adds a hoop row
// after the main bar row, so tests that count or index rows either clear the type or allow for
// that row.
qrt95::ClmListRec clmMark(const QString& name, const char* hoopType = "通常")
{
    qrt95::ClmListRec m;
    m.ClmName = name;
    m.SKhon = QStringLiteral("4");
    m.SKkei = QStringLiteral("22");
    m.HoopDia = QStringLiteral("13");
    m.HoopPitch = QStringLiteral("150");
    m.HPtyp = QString::fromUtf8(hoopType);
    return m;
}

qrt95::BeamMarkRecord beamMark(const QString& name, const char* top, const char* depth)
{
    qrt95::BeamMarkRecord b;
    b.MarkName = name;
    b.GLCL = QString::fromUtf8(top);
    b.Mheigt = QString::fromUtf8(depth);
    return b;
}

// Column `name` 600 x 600 at (5000, 5000), one part.
KisoFloor floorWithColumn(const QString& name, int16_t floorNo = 1)
{
    // The floor holds a column and its list entry but nothing beneath the column. Without a
    // support the column gets no base, so each test adds its own beam, footing, strip or mat.
    KisoFloor f;
    f.floor = floorNo;
    f.columns.parts.push_back(part(4700, 4700, 5300, 5300));
    // Part numbers count from 1, so {1} means the part pushed just above. The list entry takes the
    // same `name` as the column, because a column whose name is not in the list gets no base.
    f.columns.columns.push_back(column(name, 5000, 5000, 600, 600, {1}));
    f.columnList.push_back(clmMark(name));
    return f;
}

// Owns the three lists that `get()` hands to the calculation. The calls written as `Lists{}.get()`
// rely on the temporary living until the end of the full expression, which covers the whole
// calculation call.
struct Lists {
    std::vector<qrt95::SlbListRec> slabs;
    std::vector<qrt95::DksListRec> footings;
    std::vector<qrt95::CftListRec> strips;
    ColumnBaseLists get() const { return {slabs, footings, strips}; }
};

// Both `k` and `type` count from 1, as rows and types do on the sheet, and are turned into 0-based
// indexes here. The reference points into `r`, so the result must be kept in a variable for as
// long as the row is used.
const qrt95::CalcRow& row(const ColumnBaseResult& r, int k, int type = 1)
{
    return r.groups.types.at(type - 1).rows.at(k - 1);
}

qrt95::BetaKisoRec matAt(const QString& name, std::vector<LineArc> outline, const char* depth)
{
    qrt95::BetaKisoRec m;
    m.BetaName = name;
    // `outline` is moved from here, so the cut outline on the next line has to be copied from
    // `BetaEdge` and not from the parameter.
    m.BetaEdge = std::move(outline);
    m.BetaCut = m.BetaEdge;
    m.BetaDepth = QString::fromUtf8(depth);
    return m;
}

// Each case builds a floor with one column, lets `setUp` add the support, and asks
// `ColumnBase_Support` directly, so no grouping or row writing is involved. An unsupported column
// is expected to have empty texts for both heights, not "0.00".
TEST(ColumnBaseSupport, HeightsOfEachSupport)
{
    struct Case {
        const char* what;
        std::function<void(KisoFloor&, Lists&)> setUp;
        const char* column;
        ColumnBaseSupport support;
        const char* supportName;
        const char* H1;
        const char* H2;
    };
    // Returns a set-up function that holds copies of the two pointers. The strings are literals,
    // so they are still valid when the loop calls it later. A beam carries a base only when its
    // mark is in the beam list too, hence the two pushes.
    const auto onBeam = [](const char* top, const char* depth) {
        return [=](KisoFloor& f, Lists&) {
            f.beams.push_back(beam("FG1", 5000));
            f.beamList.marks.push_back(beamMark("FG1", top, depth));
        };
    };
    // The strip runs in y with its sides at x = 4500 and x = 5500, so the 600 wide column at x =
    // 5000 stands between them.
    const auto onStrip = [](KisoFloor& f, Lists& l) {
        qrt95::CfKisoRec s;
        s.CftName = QStringLiteral("S1");
        s.CftS1 = {0, 4500, 0, 10000, 4500};
        s.CftS2 = {0, 5500, 0, 10000, 5500};
        f.strips.push_back(s);
        qrt95::CftListRec m;
        m.item(1) = QStringLiteral("01*S1");
        m.item(3) = QStringLiteral("1000");
        m.item(4) = QStringLiteral("500");
        m.item(5) = QStringLiteral("100");
        l.strips.push_back(m);
    };
    // With the step of 300 the upper height is 300 + 900 = 1200, shown as "1.20". The further 300
    // and 500 bring H1 to 2000, shown as "2.00".
    const auto onFooting = [](KisoFloor& f, Lists& l) {
        f.footings.push_back(footing("F1", box(3000, 3000, 7000, 7000)));
        qrt95::DksListRec m = mark(MarkSpec{QStringLiteral("01+F1*C1")});
        m.item(2) = QStringLiteral("900");
        m.item(3) = QStringLiteral("300");
        m.item(4) = QStringLiteral("500");
        l.footings.push_back(m);
    };
    const auto onMats = [](KisoFloor& f, Lists& l) {
        // two mats whose edges pass 200 mm from the column; the deeper one carries it
        f.mats.push_back(matAt("B1", box(0, 0, 5500, 10000), "GL-600"));
        f.mats.push_back(matAt("B2", box(4500, 0, 10000, 10000), "GL-900"));
        qrt95::SlbListRec s1, s2;
        s1.item(1) = QStringLiteral("B1");
        s2.item(1) = QStringLiteral("B2");
        // The thickness adds to H1 only. For the deeper mat H2 is 300 + 900 = 1200, or "1.20", and
        // H1 is 1200 + 200 = 1400, or "1.40".
        s1.item(2) = s2.item(2) = QStringLiteral("200");
        l.slabs = {s1, s2};
    };
    // On a beam, H2 is the distance between beam top and step whichever is higher: top 800 gives
    // 0.50 and top 200 gives 0.10. H1 adds the depth, so 0.50 + 1.50 = 2.00. "-H300" in the name
    // raises both by 0.30, but only after a "-". Of "300.5e3" just "300.5" is read, so the
    // exponent has no effect. A "w" column keeps H1 at the bare depth of 1.50. The mat from 0 to
    // 10000 surrounds the column without an edge near it and so gives no support.
    const Case cases[] = {
        {"beam top below CL-GL", onBeam("800", "1500"), "C1", ColumnBaseSupport::GroundBeam, "FG1", "2.00", "0.50"},
        {"beam top above", onBeam("200", "1500"), "C1", ColumnBaseSupport::GroundBeam, "FG1", "1.60", "0.10"},
        {"name height", onBeam("800", "1500"), "C1-H300", ColumnBaseSupport::GroundBeam, "FG1", "2.30", "0.80"},
        {"name height: five characters after H", onBeam("800", "1500"), "C1-H300.5e3", ColumnBaseSupport::GroundBeam, "FG1", "2.30", "0.80"},
        {"name height without -", onBeam("800", "1500"), "C1H300", ColumnBaseSupport::GroundBeam, "FG1", "2.00", "0.50"},
        {"w column on a beam", onBeam("800", "1500"), "w1", ColumnBaseSupport::GroundBeam, "FG1", "1.50", "0.50"},
        {"beam not in the list: the strip",
         [&](KisoFloor& f, Lists& l) {
             f.beams.push_back(beam("FG1", 5000));
             onStrip(f, l);
         },
         "C1", ColumnBaseSupport::Strip, "S1", "1.90", "1.80"},
        {"strip", onStrip, "C1", ColumnBaseSupport::Strip, "S1", "1.90", "1.80"},
        {"footing", onFooting, "C1", ColumnBaseSupport::Footing, "F1", "2.00", "1.20"},
        {"deepest mat crossed", onMats, "C1", ColumnBaseSupport::Mat, "B2", "1.40", "1.20"},
        {"mats of one depth: the first crossed",
         [&](KisoFloor& f, Lists& l) {
             onMats(f, l);
             f.mats[0].BetaDepth = QStringLiteral("GL-900");
         },
         "C1", ColumnBaseSupport::Mat, "B1", "1.40", "1.20"},
        {"mat not crossed", [](KisoFloor& f, Lists& l) {
             f.mats.push_back(matAt("B1", box(0, 0, 10000, 10000), "GL-600"));
             l.slabs.resize(1);
             l.slabs[0].item(1) = QStringLiteral("B1");
         },
         "C1", ColumnBaseSupport::None, "", "", ""},
        {"nothing under it", [](KisoFloor&, Lists&) {}, "C1", ColumnBaseSupport::None, "", "", ""},
    };
    for (const Case& c : cases) {
        KisoFloor f = floorWithColumn(QString::fromUtf8(c.column));
        Lists l;
        c.setUp(f, l);
        // The second argument is the column number, counted from 1.
        const ColumnBaseHeights h = ColumnBase_Support(f, 1, l.get(), baseSettings(), qrt95::noCalcMarks());
        EXPECT_EQ(h.support, c.support) << c.what;
        EXPECT_EQ(h.supportName, QString::fromUtf8(c.supportName)) << c.what;
        EXPECT_EQ(h.H1.text(), QString::fromUtf8(c.H1)) << c.what;
        EXPECT_EQ(h.H2, QString::fromUtf8(c.H2)) << c.what;
    }
}

// A column gets a base when its name is in the column list and no column of the floor below stands
// close to it. The limit is exclusive: 299 mm away still counts as the same column continuing
// down, while 300 mm away does not. Leaving a column out for either reason is normal and must not
// add a problem.
TEST(ColumnBaseSupport, WhichColumnsGetABase)
{
    struct Case {
        const char* what;
        const char* listName;
        float belowOffset;   // x distance of a column of the floor below, < 0 none
        int16_t floorNo;
        bool base;
    };
    for (const Case& c : {Case{"listed", "C1", -1, 1, true}, Case{"not listed", "C9", -1, 1, false},
                          Case{"column below 299 away", "C1", 299, 2, false},
                          Case{"column below 300 away", "C1", 300, 2, true}}) {
        KisoFloor f = floorWithColumn(QStringLiteral("C1"), c.floorNo);
        // Only the list entry is renamed. The column itself stays "C1", so "C9" leaves it without
        // an entry.
        f.columnList[0].ClmName = QString::fromUtf8(c.listName);
        f.beams.push_back(beam("FG1", 5000));
        f.beamList.marks.push_back(beamMark("FG1", "800", "1500"));
        if (c.belowOffset >= 0)
            f.columnsBelow.push_back(column("C1", 5000 + c.belowOffset, 5000));
        const ColumnBaseResult r = ColumnBase_Calc(f, Lists{}.get(), baseSettings());
        EXPECT_EQ(r.groups.typeCount(), c.base ? 1 : 0) << c.what;
        EXPECT_TRUE(r.problems.isEmpty()) << c.what;
    }
}

TEST(ColumnBaseRows, ConcreteAndFormworkOfTheSection)
{
    KisoFloor f = floorWithColumn("C1");
    f.beams.push_back(beam("FG1", 5000));
    f.beamList.marks.push_back(beamMark("FG1", "800", "1500"));
    // Bars are switched off so that the type holds a single row. The switch is on again in the
    // second calculation below, which looks at the diameter.
    ColumnBaseResult r = ColumnBase_Calc(f, Lists{}.get(), baseSettings("0"));
    ASSERT_EQ(r.groups.typeCount(), 1);
    ASSERT_EQ(r.groups.types[0].rows.size(), 1);
    EXPECT_EQ(row(r, 1).col(kKisoName), "柱脚C1-FG1");
    EXPECT_EQ(row(r, 1).col(kKisoConcrete), "(0.60*0.60)*0.50");
    EXPECT_EQ(row(r, 1).col(kKisoFormwork), "((0.60+0.60)*2)*0.50");
    // The text is evaluated as well as compared: 0.60 * 0.60 * 0.50 = 0.18.
    EXPECT_NEAR(value(row(r, 1).col(kKisoConcrete)), 0.18, 1e-9);

    // the beam top at CL-GL: no concrete and no formwork, the bars still there
    f.beamList.marks[0].GLCL = QStringLiteral("300");
    r = ColumnBase_Calc(f, Lists{}.get(), baseSettings());
    EXPECT_EQ(row(r, 1).col(kKisoConcrete), "");
    EXPECT_EQ(row(r, 1).col(kKisoFormwork), "");
    EXPECT_EQ(row(r, 1).col(kKisoDiameter), "22");

    // a wall column's name loses its position key in the label
    KisoFloor w = floorWithColumn("W1+99");
    w.beams.push_back(beam("FG1", 5000));
    w.beamList.marks.push_back(beamMark("FG1", "800", "1500"));
    r = ColumnBase_Calc(w, Lists{}.get(), baseSettings("0"));
    EXPECT_EQ(row(r, 1).col(kKisoName), "柱脚W1-FG1");
}

// A footing whose top a level step lowers below the column's foot leaves the base a height below
// 0: no concrete or formwork, the bars only while their own height is not below 0, and the base
// named; at a height of 0 its rows of 0 stay.
TEST(ColumnBaseRows, ABaseItsSupportLeavesAHeightBelowZeroIsLeftOutAndNamed)
{
    // The concrete height is the step plus 900: 300 gives 1.20, -900 gives 0.00, and -1000 gives
    // -0.10, which blanks concrete and formwork. H1 is 0.80 higher, so at -1000 it is still 0.70
    // and the bars stay. At -2000 it is below 0 too, and no type is left, which the null
    // `concrete` stands for.
    const struct Case {
        const char* step;   // the CL-GL step
        const char* concrete;
        bool bars;
    } cases[] = {{"300", "(0.60*0.60)*1.20", true},
                 {"-900", "(0.60*0.60)*0.00", true},
                 {"-1000", "", true},
                 {"-2000", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        KisoFloor f = floorWithColumn("C1");
        f.footings.push_back(footing("F1", box(3000, 3000, 7000, 7000)));
        qrt95::DksListRec m = mark(MarkSpec{QStringLiteral("01+F1*C1")});
        m.item(2) = QStringLiteral("900");
        m.item(3) = QStringLiteral("300");
        m.item(4) = QStringLiteral("500");
        qrt95::JobSettings s = baseSettings();
        s.KisoSyoki(1) = QString::fromLatin1(c.step);
        // The lists are given in the order slabs, footings, strips, so the mark goes in the middle
        // one.
        const ColumnBaseResult r = ColumnBase_Calc(f, {{}, {m}, {}}, s);
        // The limit is exclusive: at exactly -900 the height is 0, so the base is kept and is not
        // named as left out.
        const bool below = QString::fromLatin1(c.step).toInt() < -900;
        const qrt95::LeftOutPart named{1, QStringLiteral("柱脚C1-F1"), qrt95::LeftOut_NoColumnBaseHeight()};
        // The base is named even when its bars are still written, as at -1000, and also when
        // nothing of it is left, as at -2000. This has to be checked before the `continue` below.
        EXPECT_EQ(r.leftOut, below ? QVector<qrt95::LeftOutPart>{named} : QVector<qrt95::LeftOutPart>{});
        if (!c.concrete) {
            EXPECT_EQ(r.groups.typeCount(), 0);
            continue;
        }
        ASSERT_EQ(r.groups.typeCount(), 1);
        EXPECT_EQ(row(r, 1).col(kKisoConcrete), QString::fromLatin1(c.concrete));
        // Formwork must be blank exactly when concrete is, because both are multiplied by the same
        // height.
        EXPECT_EQ(row(r, 1).col(kKisoFormwork).isEmpty(), QString::fromLatin1(c.concrete).isEmpty());
        EXPECT_EQ(row(r, 1).col(kKisoDiameter), c.bars ? QStringLiteral("22") : QString());
        // Looks through all rows of the type, not just the first, so that a negative quantity
        // cannot slip into a later one. Blank cells pass as well, since `value` does not read them
        // as negative.
        for (const qrt95::CalcRow& k : r.groups.types[0].rows)
            for (const int col : {kKisoConcrete, kKisoFormwork})
                EXPECT_GE(value(k.col(col)), 0) << k.col(col).toStdString();
    }
}

TEST(ColumnBaseRows, SectionTextsOfRoundAndWideOutlines)
{
    qrt95::ColumnRec round = column("C1", 0, 0, 900, 900);
    // The flag makes the section round, with half of the 900 width as its radius. The area 0.45 *
    // 0.45 * 3.14 = 0.63585 is held as 0.64 and the perimeter 2.826 as 2.83, so `A` and `P` are
    // rounded while the texts keep the factors.
    round.EnFlag = 1;
    ColumnSection s = ColumnBase_Section(round);
    EXPECT_EQ(s.area.text(), "0.45*0.45*3.14");
    EXPECT_EQ(s.perimeter.text(), "0.45*2*3.14");
    EXPECT_FLOAT_EQ(s.A, 0.64f);
    EXPECT_FLOAT_EQ(s.P, 2.83f);

    qrt95::ColumnRec odd = column("C1", 0, 0);
    // A five-sided outline has no short product of two sides, so its texts are a label followed by
    // a figure.
    odd.Edges = polygon({{0, 0}, {1234, 0}, {1234, 567}, {617, 987}, {0, 567}});
    s = ColumnBase_Section(odd);
    EXPECT_TRUE(s.area.text().startsWith("面積= ")) << s.area.text().toStdString();
    EXPECT_TRUE(s.perimeter.text().startsWith("周長= ")) << s.perimeter.text().toStdString();
    // `mid(4)` skips the four characters of the label: two kanji, "=" and a space. The figure
    // after it must agree with `A`, so that the sheet and the calculation use the same area.
    EXPECT_NEAR(qrt95::LeadDecimal(s.area.text().mid(4)), s.A, 1e-6);
}

// Bar rows of C1 (4-D22 main bars) on a foundation beam, H1 given by the beam depth.
ColumnBaseResult barsOf(const QString& name, const char* depth, std::function<void(qrt95::ClmListRec&)> change = {},
                        const char* bars = "1")
{
    KisoFloor f = floorWithColumn(name);
    f.beams.push_back(beam("FG1", 5000));
    f.beamList.marks.push_back(beamMark("FG1", "800", depth));
    // The hoop type is cleared so that only main, column-base and sub bars appear. `change` runs
    // after this and can therefore set a hoop type again, which the case without main bars does.
    f.columnList[0].HPtyp.clear();
    // An empty `std::function` would throw when called, and the default argument is an empty one.
    if (change)
        change(f.columnList[0]);
    return ColumnBase_Calc(f, Lists{}.get(), baseSettings(bars));
}

// Runs bar combinations through the whole calculation and compares names, lengths, counts and
// joints cell by cell. The expected texts include padding and leading spaces, such as the " 0"
// joints of the column-base bars against the "0" of the others.
TEST(ColumnBaseBars, MainColumnBaseAndSubBars)
{
    struct Case {
        const char* what;
        const char* name;
        const char* depth;   // H1 = 0.50 + depth
        std::function<void(qrt95::ClmListRec&)> change;
        QStringList names, lengths, counts, joints;
    };
    // The label fills a field of 30 columns in which a kanji takes two: 17 for "柱脚C1-FG1(H1.20)",
    // 9 spaces, and 4 for "主筋". A longer name gets fewer spaces, so "C1-H0" leaves 6.
    const QString mainRow = QStringLiteral("柱脚C1-FG1(H1.20)") + QString(9, ' ') + QStringLiteral("主筋");
    // With depth 700 the bar length is 0.15 plus H1 of 0.50 + 0.70 = 1.20. Depth 2500 brings H1 to
    // 3.00, and the row gets one joint. A name ending in "-H0" adds no height but does add "12d"
    // to the length. The 14 character name needs 33 columns with "主筋", so the label is dropped. A
    // typed "4*2" counts as 4 and must be written so, since the sheet would make it 8.
    const Case cases[] = {
        {"main bars under 3 m", "C1", "700", {}, {mainRow}, {"0.15+1.20"}, {"4"}, {"0"}},
        {"main bars of 3 m", "C1", "2500", {},
         {QStringLiteral("柱脚C1-FG1(H3.00)") + QString(9, ' ') + QStringLiteral("主筋")}, {"0.15+3.00"}, {"4"}, {"1"}},
        {"zero-height mark", "C1-H0", "700", {},
         {QStringLiteral("柱脚C1-H0-FG1(H1.20)") + QString(6, ' ') + QStringLiteral("主筋")}, {"0.15+1.20+12d"},
         {"4"}, {"0"}},
        {"label too long", "C1234567890123", "700", {}, {"主筋"}, {"0.15+1.20"}, {"4"}, {"0"}},
        {"column-base and sub bars", "C1", "700",
         [](qrt95::ClmListRec& m) {
             m.KYhon = QStringLiteral("4");
             m.KYkei = QStringLiteral("19");
             m.HKhon = QStringLiteral("2");
             m.HKkei = QStringLiteral("13");
         },
         {mainRow, qrt95::Str_PadLeftBytes(QStringLiteral("柱脚筋")), qrt95::Str_PadLeftBytes(QStringLiteral("副筋"))},
         {"0.15+1.20", "0.15+1.20", "0.15+1.20"}, {"4", "4", "2"}, {"0", " 0", "0"}},
        // counts kept as typed that the sheet would read otherwise are written as they are counted
        {"counts as the sheet reads them as counted", "C1", "700",
         [](qrt95::ClmListRec& m) {
             m.SKhon = QStringLiteral("4*2");
             m.KYhon = QStringLiteral("4+1");
             m.KYkei = QStringLiteral("19");
             m.HKhon = QStringLiteral("2*5");
             m.HKkei = QStringLiteral("13");
         },
         {mainRow, qrt95::Str_PadLeftBytes(QStringLiteral("柱脚筋")), qrt95::Str_PadLeftBytes(QStringLiteral("副筋"))},
         {"0.15+1.20", "0.15+1.20", "0.15+1.20"}, {"4", "4", "2"}, {"0", " 0", "0"}},
        {"no main bars: no bar rows", "C1", "700",
         [](qrt95::ClmListRec& m) {
             m.SKhon.clear();
             m.KYhon = QStringLiteral("4");
             m.HPtyp = QStringLiteral("通常");
         },
         {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const ColumnBaseResult r = barsOf(QString::fromUtf8(c.name), c.depth, c.change);
        ASSERT_EQ(r.groups.typeCount(), 1) << c.what;
        const qrt95::CalcRowType& t = r.groups.types[0];
        QStringList names, lengths, counts, joints;
        // Rows without a diameter hold no bars. Without this filter the case with no main bars
        // would collect the blank bar cells of its concrete row.
        for (const qrt95::CalcRow& x : t.rows)
            if (!x.col(kKisoDiameter).isEmpty()) {
                names << x.col(kKisoBarName);
                lengths << x.col(kKisoLength);
                counts << x.col(kKisoCount);
                joints << x.col(kKisoJoints);
            }
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(lengths, c.lengths) << c.what;
        EXPECT_EQ(counts, c.counts) << c.what;
        EXPECT_EQ(joints, c.joints) << c.what;
    }
    EXPECT_EQ(barsOf("C1", "700", {}, "0").groups.types[0].rows[0].col(kKisoBarName), "");

    // each row's diameter is the whole diameter its field reads as, never the field's own text
    const ColumnBaseResult wide = barsOf("C1", "700", [](qrt95::ClmListRec& m) {
        m.SKkei = QStringLiteral("２２");
        m.KYhon = QStringLiteral("4");
        m.KYkei = QStringLiteral("１９");
        m.HKhon = QStringLiteral("2");
        m.HKkei = QStringLiteral("１３");
    });
    ASSERT_EQ(wide.groups.typeCount(), 1);
    QStringList dias;
    for (const qrt95::CalcRow& x : wide.groups.types[0].rows)
        if (!x.col(kKisoDiameter).isEmpty())
            dias << x.col(kKisoDiameter);
    EXPECT_EQ(dias, QStringList({"22", "19", "13"}));
}

// The hoop rows of a 600 x 600 column with the given type, counts and foot-joint spacing.
QVector<std::array<QString, 3>> hoops(const char* type, const char* nv, const char* nh, const char* spacing = "150",
                                       const QString& perimeter = QStringLiteral("(0.60+0.60)*2"))
{
    // Built once and shared by all calls. It is const, so no call can change the floor for the
    // next.
    static const KisoFloor f = floorWithColumn("C1");
    qrt95::ClmListRec m = clmMark("C1", type);
    m.VhoopHon = QString::fromUtf8(nv);
    m.HhoopHon = QString::fromUtf8(nh);
    qrt95::ClmHoopValues hv;
    hv.BotHPkei = QStringLiteral("13");
    hv.BotHPkan = QString::fromUtf8(spacing);
    ColumnBaseHeights h;
    // The heights are set directly instead of being worked out from a support. The counts
    // therefore run over H1, which gives "1.20@150+1" for a spacing of 150.
    h.H1 = qrt95::SheetFormula::Figure(QStringLiteral("1.20"));
    h.H2 = "0.00";
    const ColumnBaseBarInput in{f, 1, m, hv, h, QStringLiteral("柱脚C1-F1"), qrt95::SheetFormula::Figure(perimeter), "40"};
    KisoRows rows;
    const QString t = QString::fromUtf8(type);
    // "中子入ｽﾊﾟｲﾗﾙ" meets this condition and the next one. The outer hoop has to be written first,
    // as the expected rows list it before the ties.
    if (t == "通常" || t == "ｽﾊﾟｲﾗﾙ" || t == "中子入ｽﾊﾟｲﾗﾙ")
        OuterHoop_Row(in, rows);
    if (t != "通常" && t != "ｽﾊﾟｲﾗﾙ")
        TieHoop_Rows(in, rows);
    QVector<std::array<QString, 3>> out;
    // Rows in `KisoRows` count from 1, up to and including `barCount`. The name is trimmed so that
    // the cases need not repeat the padding, which has its own check in the next test.
    for (int r = 1; r <= rows.barCount; ++r)
        out.append({rows.at(r, kKisoBarName).trimmed(), rows.at(r, kKisoLength), rows.at(r, kKisoCount)});
    return out;
}

TEST(ColumnBaseHoops, RowsByHoopType)
{
    using Rows = QVector<std::array<QString, 3>>;
    const QString c150 = QStringLiteral("1.20@150+1"), c100 = QStringLiteral("1.20@100+1");
    struct Case {
        const char* what;
        Rows got, expected;
    };
    // In a 3 x 4 layout the closed outer hoop already provides two legs each way, leaving 1 and 2
    // for the ties: "0.60*1+0.60*2". With 0 one way there is no closed hoop, and the three legs
    // are written alone as "0.60*3". "中子入ｽﾊﾟｲﾗﾙ" writes all its legs in the tie row, since its
    // outer hoop is a row of its own. In "100普" the number is the spacing, and the ending switches
    // the names to ordinary bars. Some cases expect the result of another `hoops` call, so they
    // prove only that both inputs read alike.
    const Case cases[] = {
        {"通常", hoops("通常", "", ""), Rows{{"通常ﾌｰﾌﾟ筋", "(0.60+0.60)*2", c150}}},
        // a spacing or perimeter too large to hold counts as 0, as an empty one does
        {"spacing too large to hold", hoops("通常", "", "", "1e999"), hoops("通常", "", "", "")},
        {"perimeter too large to hold", hoops("通常", "", "", "150", QStringLiteral("周長=1e999")),
         hoops("通常", "", "", "150", QStringLiteral("周長="))},
        {"ｽﾊﾟｲﾗﾙ", hoops("ｽﾊﾟｲﾗﾙ", "", ""), Rows{{"スパイﾗﾙ→通常ﾌｰﾌﾟ筋", "(0.60+0.60)*2", c150}}},
        {"labelled perimeter", hoops("通常", "", "", "150", QStringLiteral("周長= 2.40")),
         Rows{{"通常ﾌｰﾌﾟ筋", "2.4", c150}}},
        {"2 x 2", hoops("縦横指定", "2", "2"), Rows{{"縦横指定ﾌｰﾌﾟ外周", "(0.60+0.60)*2", c150}}},
        {"3 x 4", hoops("縦横指定", "3", "4"),
         Rows{{"縦横指定ﾌｰﾌﾟ外周", "(0.60+0.60)*2", c150}, {"縦横指定ﾌｰﾌﾟ中子", "0.60*1+0.60*2", c150}}},
        {"0 x 3", hoops("縦横指定", "0", "3"), Rows{{"縦横指定ﾌｰﾌﾟ外周", "0.60*3", c150}}},
        {"0 x 3 labelled", hoops("縦横指定", "0", "3", "150", QStringLiteral("周長= 2.40")),
         Rows{{"縦横指定ﾌｰﾌﾟ外周", "2.4+0.60*1", c150}}},
        {"1 x 0", hoops("縦横指定", "1", "0"), Rows{{"縦横指定ﾌｰﾌﾟ外周", "0.60", c150}}},
        {"1 x 2", hoops("縦横指定", "1", "2"), Rows{{"縦横指定ﾌｰﾌﾟ外周", "", c150}}},
        {"ウルボン as ordinary bars", hoops("ウルボン縦横指定", "3", "3", "100普"),
         Rows{{"ウルホン→ﾌｰﾌﾟ普通筋", "(0.60+0.60)*2", c100}, {"ﾌｰﾌﾟウルホン中子→普通筋", "0.60*1+0.60*1", c100}}},
        {"ウルボン", hoops("ウルボン縦横指定", "3", "3", "100"),
         Rows{{"ウルボン筋", "(0.60+0.60)*2", c100}, {"ﾌｰﾌﾟウルボン中子", "0.60*1+0.60*1", c100}}},
        {"中子入ｽﾊﾟｲﾗﾙ 1 x 1", hoops("中子入ｽﾊﾟｲﾗﾙ", "1", "1"),
         Rows{{"スパイﾗﾙ仕口部外周→普筋", "(0.60+0.60)*2", c150}, {"スパイﾗﾙの中子ﾌｰﾌﾟ→普筋", "0.60+0.60", c150}}},
        {"中子入ｽﾊﾟｲﾗﾙ 3 x 2", hoops("中子入ｽﾊﾟｲﾗﾙ", "3", "2"),
         Rows{{"スパイﾗﾙ仕口部外周→普筋", "(0.60+0.60)*2", c150}, {"スパイﾗﾙの中子ﾌｰﾌﾟ→普筋", "0.60*3+0.60*2", c150}}},
        // a leg count too large to hold or beyond four digits is no count: 0 legs
        {"1e999 x 3", hoops("縦横指定", "1e999", "3"), Rows{{"縦横指定ﾌｰﾌﾟ外周", "0.60*3", c150}}},
        {"3 x 12345", hoops("縦横指定", "3", "12345"), Rows{{"縦横指定ﾌｰﾌﾟ外周", "0.60*3", c150}}},
        // a leg count written into a length reads on the sheet as it is counted ("3*2" as 3)
        {"0 x 3*2", hoops("縦横指定", "0", "3*2"), hoops("縦横指定", "0", "3")},
        {"3*2 x 0", hoops("縦横指定", "3*2", "0"), hoops("縦横指定", "3", "0")},
        {"中子入ｽﾊﾟｲﾗﾙ 3*2 x 2+1", hoops("中子入ｽﾊﾟｲﾗﾙ", "3*2", "2+1"), hoops("中子入ｽﾊﾟｲﾗﾙ", "3", "2")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;

    // the ウルボン name ends four columns short of the field
    KisoRows rows;
    const KisoFloor f = floorWithColumn("C1");
    qrt95::ClmListRec m = clmMark("C1", "ウルボン縦横指定");
    // Two legs each way leave nothing for ties, so this type writes just its outer row, and row 1
    // is the one to look at.
    m.VhoopHon = m.HhoopHon = QStringLiteral("2");
    qrt95::ClmHoopValues hv;
    ColumnBaseHeights h;
    TieHoop_Rows({f, 1, m, hv, h, QString(), {}, {}}, rows);
    EXPECT_EQ(rows.at(1, kKisoBarName), QString(16, ' ') + QStringLiteral("ウルボン筋"));
}

TEST(ColumnBaseHoops, OuterHoopCountedOverTheBaseHeightOnABeam)
{
    // With the beam top at 800 the base is 0.50 high and the hoops are counted over that. With the
    // top at 300 it lies at the step and that height is 0, so the count runs over H1, the beam
    // depth of 1.50.
    for (auto [top, count] : {std::pair{"800", "0.50@150+1"}, {"300", "1.50@150+1"}}) {
        KisoFloor f = floorWithColumn("C1");
        f.beams.push_back(beam("FG1", 5000));
        f.beamList.marks.push_back(beamMark("FG1", top, "1500"));
        f.columnList[0].HoopPitch = QStringLiteral("150");
        const ColumnBaseResult s = ColumnBase_Calc(f, Lists{}.get(), baseSettings());
        // Row 1 holds the main bars, so the hoops are in row 2.
        EXPECT_EQ(row(s, 2).col(kKisoCount), count) << top;
    }
}

// A wall column W1 of one 300 x 1200 part (first edge the short one) on a strip footing.
ColumnBaseResult wallColumn(std::vector<qrt95::ClmListCornerRec> corners, const char* shape = "普通ﾌｰﾌﾟ",
                            bool onBeam = false, const char* subCount = "4", const char* anchorage = "40",
                            const char* spacing = "150", const char* subDia = "13", const char* hoopDia = "10")
{
    KisoFloor f;
    f.floor = 1;
    qrt95::ColumnPartRec p;
    p.TogoFlag = 1;
    // The part is 300 in x and 1200 in y. Starting with the short edge makes sure that the longer
    // side is found by its length and not by its place in the outline: the hoop label still has to
    // read 1.20×0.30.
    for (const LineArc& e : polygon({{4850, 4400}, {5150, 4400}, {5150, 5600}, {4850, 5600}}))
        p.Edges.push_back({2, e});
    f.columns.parts.push_back(p);
    qrt95::ColumnRec c = column("W1", 5000, 5000, 300, 1200, {1});
    f.columns.columns.push_back(c);
    qrt95::ClmListRec m = clmMark("W1", "");
    // The main bars of this column come from the corner groups in `WcSK`, so the ordinary count is
    // cleared. The hoop type is empty for the same reason: hoops and sub bars come from the
    // segment in `WcHP`.
    m.SKhon.clear();
    m.WcSK = std::move(corners);
    qrt95::ClmListHoopRec seg;
    seg.WcHPkj = QString::fromUtf8(shape);
    seg.WcHPkei = QString::fromUtf8(hoopDia);
    seg.WcHPkan = QString::fromUtf8(spacing);
    seg.WcHKhon = QString::fromUtf8(subCount);
    seg.WcHKkei = QString::fromUtf8(subDia);
    m.WcHP = {seg};
    f.columnList.push_back(m);
    Lists l;
    qrt95::CfKisoRec s;
    s.CftName = QStringLiteral("S1");
    s.CftS1 = {0, 4000, 0, 10000, 4000};
    s.CftS2 = {0, 6000, 0, 10000, 6000};
    f.strips.push_back(s);
    qrt95::CftListRec sm;
    sm.item(1) = QStringLiteral("01+S1");
    // The strip gives the base its height of 0.60, which the label "(H0.60)" and the hoop count
    // "0.60@150*1.5+1" both show.
    sm.item(3) = QStringLiteral("600");
    l.strips.push_back(sm);
    // The strip stays in place, so the calculation has to prefer the beam. On a beam only the main
    // bars are expected, without sub bars or hoops.
    if (onBeam) {
        f.beams.push_back(beam("FG1", 5000));
        f.beamList.marks.push_back(beamMark("FG1", "800", "1500"));
    }
    qrt95::JobSettings js = baseSettings();
    js.Syoki_L1 = QString::fromUtf8(anchorage);
    return ColumnBase_Calc(f, l.get(), js);
}

// Checks the order of the rows as well as their values: main bars by diameter, then sub bars, then
// hoops.
TEST(ColumnBaseBars, WallColumnCornerGroupsSubBarsAndSegments)
{
    using C = qrt95::ClmListCornerRec;
    struct Case {
        const char* what;
        ColumnBaseResult r;
        QStringList dias, counts;
    };
    // Corner groups of one diameter are summed into one row: 4 + 4 + 4 = 12. In "4+2" with "22+19"
    // the parts pair up, so two such groups give 8 of D22 and 4 of D19. A count of "12345" adds no
    // bars, but its diameter keeps a row showing "0". Five sub bars of two diameters split into 2
    // and 3, so none is lost in halving, and hoops at 150 become two rows at 300.
    const Case cases[] = {
        {"one diameter", wallColumn({C{0, 0, "4", "22"}, C{0, 0, "4", "22"}, C{0, 0, "4", "22"}}),
         {"22", "13", "10"}, {"12", "4", "0.60@150*1.5+1"}},
        {"two diameters", wallColumn({C{0, 0, "4", "22"}, C{0, 0, "2", "19"}}), {"22", "19", "13", "10"},
         {"4", "2", "4", "0.60@150*1.5+1"}},
        {"mixed in every group", wallColumn({C{0, 0, "4+2", "22+19"}, C{0, 0, "4+2", "22+19"}}),
         {"22", "19", "13", "10"}, {"8", "4", "4", "0.60@150*1.5+1"}},
        {"on a foundation beam: main bars only", wallColumn({C{0, 0, "4", "22"}}, "普通ﾌｰﾌﾟ", true), {"22"}, {"4"}},
        // a count too large to hold or beyond four digits is no count: 0 bars, never written
        {"a corner too large to hold", wallColumn({C{0, 0, "4", "22"}, C{0, 0, "1e999", "22"}}), {"22", "13", "10"},
         {"4", "4", "0.60@150*1.5+1"}},
        {"a corner beyond four digits", wallColumn({C{0, 0, "4", "22"}, C{0, 0, "12345", "19"}}),
         {"22", "19", "13", "10"}, {"4", "0", "4", "0.60@150*1.5+1"}},
        {"sub bars too large to hold", wallColumn({C{0, 0, "4", "22"}}, "普通ﾌｰﾌﾟ", false, "1e999"), {"22", "13", "10"},
         {"4", "0", "0.60@150*1.5+1"}},
        // two sub-bar or hoop diameters alternate as in the column calculation: the sub bars halved,
        // the hoops each at twice the spacing
        {"sub bars and hoops of two diameters",
         wallColumn({C{0, 0, "4", "22"}}, "普通ﾌｰﾌﾟ", false, "5", "40", "150", "10+13", "10+13"),
         {"22", "10", "13", "10", "13"}, {"4", "2", "3", "0.60@300*1.5+1", "0.60@300*1.5+1"}},
        {"a mixed count typed with the full-width sign", wallColumn({C{0, 0, "4＋2", "22+19"}, C{0, 0, "4＋2", "22+19"}}),
         {"22", "19", "13", "10"}, {"8", "4", "4", "0.60@150*1.5+1"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.r.groups.typeCount(), 1) << c.what;
        QStringList dias, counts;
        for (const qrt95::CalcRow& x : c.r.groups.types[0].rows) {
            dias << x.col(kKisoDiameter);
            counts << x.col(kKisoCount);
        }
        EXPECT_EQ(dias, c.dias) << c.what;
        EXPECT_EQ(counts, c.counts) << c.what;
    }
    const ColumnBaseResult r = wallColumn({C{0, 0, "4", "22"}});
    // The segment's hoop row comes last, after main and sub bars. The reference is into `r`, which
    // is why the result is kept in a variable first.
    const qrt95::CalcRow& seg = r.groups.types[0].rows.last();
    EXPECT_EQ(seg.col(kKisoBarName), qrt95::Str_PadLeftBytes(QStringLiteral("普通ﾌｰﾌﾟ(1.20×0.30)@150")));
    EXPECT_EQ(seg.col(kKisoLength), "(1.20+0.30)*2");
    EXPECT_EQ(seg.col(kKisoJoints), " 0");
    EXPECT_EQ(r.groups.types[0].rows[0].col(kKisoBarName),
              QStringLiteral("柱脚W1-S1(H0.60)") + QString(10, ' ') + QStringLiteral("主筋"));
    const ColumnBaseResult seven = wallColumn({C{0, 0, "4", "22"}}, "７形ﾌｰﾌﾟ");
    // The open ends of this shape add the anchorage inside the bracket, so it is doubled with the
    // sides: (1.20 + 0.30 + 40d) * 2. Its joint cell is blank, where the closed shape has " 0".
    EXPECT_EQ(seven.groups.types[0].rows.last().col(kKisoLength), "(1.20+0.30+40d)*2");
    EXPECT_EQ(seven.groups.types[0].rows.last().col(kKisoJoints), "");
    // the job's L1 in a form no entry writes reaches the formula as the 0 it counts as
    for (const char* held : {"1e3", "&H28", "12345678"})
        EXPECT_EQ(wallColumn({C{0, 0, "4", "22"}}, "７形ﾌｰﾌﾟ", false, "4", held).groups.types[0].rows.last().col(kKisoLength),
                  "(1.20+0.30+0d)*2")
            << held;
    // and one in a form the sheet would read otherwise as the number it counts as
    for (const char* form : {"40*5000", "40,500", "40-13", "４０", "40d"})
        EXPECT_EQ(wallColumn({C{0, 0, "4", "22"}}, "７形ﾌｰﾌﾟ", false, "4", form).groups.types[0].rows.last().col(kKisoLength),
                  "(1.20+0.30+40d)*2")
            << form;
}

// Every hoop count and leg length of a column base reads on the sheet as the rows of the spacing
// the calculation counts, in every hoop type and in a wall column's hoop segment.
TEST(ColumnBaseHoops, EveryCountCellReadsOnTheSheetAsTheSpacingCounted)
{
    // Puts length and count of each row one after the other, so that both lists passed to the
    // comparison match index by index.
    const auto cells = [](const QVector<std::array<QString, 3>>& rows) {
        QStringList out;
        for (const auto& r : rows)
            out << r[1] << r[2];
        return out;
    };
    // Takes the counts of all rows of the wall column. Main and sub bars are the same on both
    // sides, so only the hoop cell can differ.
    const auto segment = [](const ColumnBaseResult& r) {
        QStringList out;
        for (const qrt95::CalcRow& x : r.groups.types[0].rows)
            out << x.col(kKisoCount);
        return out;
    };
    using C = qrt95::ClmListCornerRec;
    // `stored` is the spacing as held in the record and `counted` the one it has to amount to.
    // Each case is calculated with both, and the cells of the first must read on the sheet like
    // those of the second.
    for (const sheetcount::SpacingCase& c : sheetcount::kSpacings) {
        SCOPED_TRACE(c.stored);
        // The 3 x 4 layout gives the types with ties a tie row besides the outer hoop, so both
        // kinds of row are covered.
        for (const char* type : {"通常", "ｽﾊﾟｲﾗﾙ", "縦横指定", "ウルボン縦横指定", "中子入ｽﾊﾟｲﾗﾙ"}) {
            SCOPED_TRACE(type);
            sheetcount::expectReadsAsCounted(cells(hoops(type, "3", "4", c.stored)), cells(hoops(type, "3", "4", c.counted)));
        }
        sheetcount::expectReadsAsCounted(segment(wallColumn({C{0, 0, "4", "22"}}, "普通ﾌｰﾌﾟ", false, "4", "40", c.stored)),
                                         segment(wallColumn({C{0, 0, "4", "22"}}, "普通ﾌｰﾌﾟ", false, "4", "40", c.counted)));
    }
}

TEST(ColumnBaseSheet, IdenticalColumnBasesShareOneType)
{
    KisoFloor f = floorWithColumn("C1");
    for (float x : {10000.0f, 15000.0f}) {
        f.columns.parts.push_back(part(x - 300, 4700, x + 300, 5300));
        // The part is pushed first, so the size of the list is already its number counted from 1.
        f.columns.columns.push_back(column("C1", x, 5000, 600, 600, {int16_t(f.columns.parts.size())}));
    }
    f.beams.push_back(beam("FG1", 5000));
    f.beamList.marks.push_back(beamMark("FG1", "800", "1500"));
    const ColumnBaseResult r = ColumnBase_Calc(f, Lists{}.get(), baseSettings());
    // The three bases differ in position only and must fall into one type. The sheet then
    // multiplies by the number of places instead of repeating the rows.
    ASSERT_EQ(r.groups.typeCount(), 1);
    CalcFloorOutput out;
    ColumnBase_SheetOut(out, 1, r.groups, baseSettings());
    ASSERT_EQ(out.sheets.size(), 1);
    EXPECT_EQ(out.sheets[0].kind, qrt95::KCLM);
    EXPECT_EQ(out.sheets[0].kaiNo, 0);
    const QVector<qrt95::SheetRow>& rows = out.sheets[0].rows;
    // Two rows are enough: concrete, formwork and main bars share the first, and the hoops take
    // the second.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].C_MeiSyo, QStringLiteral("図№1]") + QString(14, ' ') + QStringLiteral("柱脚C1-FG1"));
    EXPECT_EQ(rows[0].C_ConcTi.toDouble(), 0.18);
    EXPECT_EQ(rows[0].C_ConcKasyo, 3);
    // One base has 0.60 * 0.60 * 0.50 = 0.18, and three of them 0.54. Formwork goes the same way:
    // 2.40 * 0.50 = 1.20, then 3.60.
    EXPECT_EQ(rows[0].C_ConcVol.toDouble(), 0.54);
    EXPECT_EQ(rows[0].C_KataTi.toDouble(), 1.2);
    EXPECT_EQ(rows[0].C_KataKasyo, 3);
    EXPECT_EQ(rows[0].C_HeimenKata.toDouble(), 3.6);
    EXPECT_TRUE(rows[0].T_MeiSyo.startsWith("図№1]柱脚C1-FG1(H2.00)")) << rows[0].T_MeiSyo.toStdString();
    EXPECT_EQ(rows[0].T_TaniNaga.toDouble(), 2.15);
    EXPECT_EQ(rows[0].T_HonSu.toDouble(), 4);
    EXPECT_EQ(rows[0].T_Kasyo, 3);
    // The bar length is 0.15 + 2.00 = 2.15. With 4 bars at 3 places that makes 25.8.
    EXPECT_EQ(rows[0].T_ZenNaga.toDouble(), 25.8);
    // The concrete side of the hoop row is blank, but its name still fills the full 30 columns,
    // and its number of places is 0 so that no concrete is counted twice.
    EXPECT_EQ(rows[1].C_MeiSyo, QString(30, ' '));
    EXPECT_EQ(rows[1].C_ConcKasyo, 0);
    EXPECT_EQ(rows[1].T_HonSiki, "0.50@150+1");
    // 0.50 at a spacing of 150 is 3.33 spaces. With the one added, the count comes to 5 whole
    // hoops.
    EXPECT_EQ(rows[1].T_HonSu.toDouble(), 5);
    EXPECT_EQ(rows[1].StGr_MeiSyo, "");
    ASSERT_EQ(out.drawingNumbers.size(), 1);
    EXPECT_EQ(out.drawingNumbers[0].file, qrt95::ZuNbFile::KSclm);
    EXPECT_EQ(out.drawingNumbers[0].floor, 1);
    // Each entry holds the column number and its centre. All three stand under the one type, in
    // column order.
    EXPECT_EQ(out.drawingNumbers[0].types,
              (std::vector<qrt95::ZuNbType>{{{1, 5000, 5000}, {2, 10000, 5000}, {3, 15000, 5000}}}));

    // once numbered, each of the three columns is outlined in yellow
    struct Drawn : qrt95::CalcMarks {
        std::vector<LineArc> yellow;
        void shape(int16_t, const LineArc& e, int32_t colour) override
        {
            // Shapes in other colours are ignored, so further drawing in another colour does not
            // disturb the check.
            if (colour == 0x00FFFF)
                yellow.push_back(e);
        }
    } drawn;
    // Has to be given the same floor the groups were calculated from, as the outlines are those of
    // its columns.
    ColumnBase_DrawTypes(f, r.groups, drawn);
    std::vector<LineArc> outlines;
    for (int k = 1; k <= 3; ++k)
        for (const LineArc& e : f.columns.column(k).Edges)
            outlines.push_back(e);
    // Compares whole vectors, so the edges must be drawn once each, column by column and in the
    // order of each outline. An edge drawn twice fails as surely as one left out.
    EXPECT_EQ(drawn.yellow, outlines);
}

} // namespace columnbasetest
