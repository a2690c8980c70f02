// Grouping identical elements into types, the diameter in bar-length formulas, and the
// dimension label of wall rows.
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/sheets/entry_filters.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"

#include "formula/formula_test_support.h"

#include <iterator>
#include <random>

using namespace qrt95;
using qrt95::testing::FormulaTest;

namespace {

CalcRow barRow(const QString& name, const QString& dia, const QString& length, const QString& count)
{
    CalcRow r;
    r.col(1) = "G1・300×600";
    r.col(2) = "0.3*0.6*5.4";
    r.col(3) = "(0.3+0.6*2)*5.4";
    r.col(4) = name;
    r.col(5) = dia;
    r.col(6) = length;
    r.col(7) = "0";
    r.col(8) = count;
    return r;
}

QVector<CalcRow> beam(const QString& length = "3.5+40d")
{
    return {barRow("上端筋", "13", length, "2"), barRow("下端筋", "13", "5.4+30d", "2")};
}

using GroupTest = FormulaTest;

} // namespace

TEST_F(GroupTest, EqualElementsBecomePlacesOfOneType)
{
    CalcRowGroups g(kBeamGroups);
    double x = 100, y = 200;
    ASSERT_TRUE(BarRows_GroupSame(beam(), 7, x, y, g));
    // written differently, the same length: 3.5+40*.013 = 4.02
    double x2 = 300, y2 = 400;
    ASSERT_TRUE(BarRows_GroupSame(beam("4.02"), 8, x2, y2, g));
    ASSERT_EQ(g.typeCount(), 1);
    const CalcRowType& t = g.types[0];
    ASSERT_EQ(t.places.size(), 2);
    EXPECT_EQ(t.places[0].elementNo, 7);
    EXPECT_EQ(t.places[1].elementNo, 8);
    EXPECT_EQ(t.places[1].x, 300);
    EXPECT_EQ(t.places[1].y, 400);
    EXPECT_EQ(t.rows[0].col(6), "3.5+40d");   // the first element's texts are kept

    // Columns 9, 11, 12 and 13 take no part.
    QVector<CalcRow> other = beam();
    other[0].col(9) = "x";
    other[1].col(11) = "0.05";
    other[1].col(12) = "1";
    other[0].col(13) = "0.1";
    ASSERT_TRUE(BarRows_GroupSame(other, 9, x, y, g));
    EXPECT_EQ(g.typeCount(), 1);
    EXPECT_EQ(g.types[0].places.size(), 3);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(GroupTest, AMovedElementIsTakenOnlyByANewType)
{
    CalcRowGroups g(kBeamGroups);
    double x = 1, y = 2;
    QVector<CalcRow> rows = beam();
    ASSERT_TRUE(BarRows_GroupSame(std::move(rows), 3, x, y, g));
    EXPECT_TRUE(rows.isEmpty());
    ASSERT_EQ(g.typeCount(), 1);
    EXPECT_EQ(g.types[0].rows.size(), 2);
    EXPECT_EQ(g.types[0].rows[1].col(6), "5.4+30d");

    rows = beam("4.02");
    ASSERT_TRUE(BarRows_GroupSame(std::move(rows), 4, x, y, g));
    ASSERT_EQ(rows.size(), 2);   // it joined the type: the element is left as it was
    EXPECT_EQ(rows[0].col(6), "4.02");
    EXPECT_EQ(g.typeCount(), 1);
    EXPECT_EQ(g.types[0].places.size(), 2);
    EXPECT_EQ(g.types[0].rows[0].col(6), "3.5+40d");
}

TEST_F(GroupTest, AnyComparedColumnOrTheRowCountMakesANewType)
{
    const int compared[] = {1, 2, 3, 4, 5, 7, 8, 10, 14, 15};
    for (int col : compared) {
        CalcRowGroups g;
        double x = 1, y = 1;
        BarRows_GroupSame(beam(), 1, x, y, g);
        QVector<CalcRow> changed = beam();
        changed[1].col(col) += col == 5 ? "0" : "1";
        BarRows_GroupSame(changed, 2, x, y, g);
        EXPECT_EQ(g.typeCount(), 2) << "column " << col;
    }
    CalcRowGroups g;
    double x = 1, y = 1;
    BarRows_GroupSame(beam(), 1, x, y, g);
    BarRows_GroupSame(beam("3.6+40d"), 2, x, y, g);   // another length
    QVector<CalcRow> longer = beam();
    longer << barRow("腹筋", "10", "5.4", "2");
    BarRows_GroupSame(longer, 3, x, y, g);           // its first rows are equal
    QVector<CalcRow> shorter = beam();
    shorter.removeLast();
    BarRows_GroupSame(shorter, 4, x, y, g);
    EXPECT_EQ(g.typeCount(), 4);
}

// Types whose texts differ only in their length formulas: an element joins the one of its
// length, also a type the table was given before any element was grouped.
TEST_F(GroupTest, AnElementFindsItsTypeAmongTypesOfTheSameTexts)
{
    CalcRowGroups g;
    CalcRowType given;
    given.rows = beam("3.7+40d");
    given.places.append(CalcPlace{1, 0, 0});
    g.types.append(given);
    double x = 1, y = 1;
    for (const char* length : {"3.5+40d", "3.6+40d", "4.12", "4.22", "4.02"})
        ASSERT_TRUE(BarRows_GroupSame(beam(length), 2, x, y, g)) << length;
    ASSERT_EQ(g.typeCount(), 3);
    EXPECT_EQ(g.types[0].places.size(), 2);   // 4.22
    EXPECT_EQ(g.types[1].places.size(), 2);   // 4.02
    EXPECT_EQ(g.types[2].places.size(), 2);   // 4.12
}

TEST_F(GroupTest, ElementsWithoutANumber)
{
    CalcRowGroups g;
    double x = 5, y = 6;
    ASSERT_TRUE(BarRows_GroupSame(beam(), 0, x, y, g));   // the first of a new type
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(g.types[0].places[0].x, 0);
    double x2 = 7, y2 = 8;
    ASSERT_TRUE(BarRows_GroupSame(beam(), 0, x2, y2, g));  // added to it: counted, no position
    EXPECT_EQ(x2, 7);
    EXPECT_EQ(g.types[0].places.size(), 2);
    EXPECT_EQ(g.types[0].places[1].elementNo, 0);
    EXPECT_EQ(g.types[0].places[1].x, 0);
}

TEST_F(GroupTest, AFullTableRefusesTheElement)
{
    CalcRowGroups g(CalcRowLimits{2, 2, 2});
    double x = 0, y = 0;
    EXPECT_TRUE(BarRows_GroupSame(beam(), 1, x, y, g));
    EXPECT_TRUE(BarRows_GroupSame(beam(), 2, x, y, g));
    EXPECT_FALSE(BarRows_GroupSame(beam(), 3, x, y, g));          // places full
    EXPECT_TRUE(BarRows_GroupSame(beam("9.9"), 4, x, y, g));
    EXPECT_FALSE(BarRows_GroupSame(beam("8.8"), 5, x, y, g));     // types full
    QVector<CalcRow> three = beam();
    three << barRow("腹筋", "10", "5.4", "2");
    CalcRowGroups h(CalcRowLimits{2, 2, 2});
    EXPECT_FALSE(BarRows_GroupSame(three, 1, x, y, h));           // rows beyond the limit
    EXPECT_EQ(g.typeCount(), 2);
    EXPECT_EQ(g.types[0].places.size(), 2);
    EXPECT_EQ(h.typeCount(), 0);
}

TEST(FormulaDToDia, DiameterInMetresReplacesEveryD)
{
    const struct {
        const char* dia;
        const char* formula;
        const char* result;
    } cases[] = {
        {"13", "40d+0.5", "40*.013+0.5"}, {"10", "D", "*.01"},        {"13", "1.2", "1.2"},
        {"0", "40d", "40*0"},             {"", "40d", "40*0"},        {"25", "3.5+40d+15D", "3.5+40*.025+15*.025"},
        {"22.4", "10d", "10*.022"},       {"16mm", "d", "*.016"},    {"1300", "d", "*1.3"},
        {"013", "d", "*.013"},            {" 13", "d", "*.013"},      {"999", "2d", "2*.999"},
    };
    for (const auto& c : cases) {
        QString r = "old";
        Formula_dToDia(QString::fromUtf8(c.dia), QString::fromUtf8(c.formula), r);
        EXPECT_EQ(r, c.result) << c.dia << " " << c.formula;
    }
    QString r;
    Formula_dToDia2(13, "40d", r);
    EXPECT_EQ(r, "40*.013");
    Formula_dToDia2(10, "40d", r);
    EXPECT_EQ(r, "40*.01");
}

TEST_F(GroupTest, DimensionLabelOfAWallRow)
{
    QString b = "2.4+0.45";
    QString label;
    SheetName_Dims("W1", "150", b, label);
    EXPECT_EQ(b, "2.85");
    const QString body = "(150×2.85)      W1";
    EXPECT_EQ(label, QString(30 - 19, ' ') + body);   // 19 byte columns, × counts 2
    QString wide = "1.5";
    SheetName_Dims("耐震壁ＡＢＣＤＥＦＧ", "200", wide, label);
    EXPECT_EQ(wide, "1.50");
    EXPECT_EQ(label, "(200×1.50)      耐震壁ＡＢＣＤＥＦＧ");   // wider than 30: no blanks
    QString bad = "3*";
    SheetName_Dims("W2", "150", bad, label);
    EXPECT_EQ(bad, "0.00");
    EXPECT_EQ(shown.size(), 1);
}

// Lengths are compared by value however often a row comes up; an invalid length is
// reported on every comparison, not only the first.
TEST_F(GroupTest, RepeatedLengthsKeepTheirValueAndInvalidOnesAreReportedEachTime)
{
    CalcRowGroups g(kBeamGroups);
    double x = 0, y = 0;
    ASSERT_TRUE(BarRows_GroupSame(beam(), 1, x, y, g));
    ASSERT_TRUE(BarRows_GroupSame(beam("4.03"), 2, x, y, g));
    ASSERT_TRUE(BarRows_GroupSame(beam("4.02"), 3, x, y, g));
    ASSERT_TRUE(BarRows_GroupSame(beam("4.03"), 4, x, y, g));
    ASSERT_EQ(g.typeCount(), 2);
    EXPECT_EQ(g.types[0].places.size(), 2);
    EXPECT_EQ(g.types[1].places.size(), 2);
    EXPECT_TRUE(shown.isEmpty());

    ASSERT_TRUE(BarRows_GroupSame(beam("(3.5"), 5, x, y, g));
    const qsizetype once = shown.size();
    EXPECT_GT(once, 0);
    ASSERT_TRUE(BarRows_GroupSame(beam("(3.5"), 6, x, y, g));
    EXPECT_GT(shown.size(), once);
    // against each valid type its own row, against the invalid type both rows
    EXPECT_EQ(shown.size() - once, 4);
    EXPECT_EQ(g.typeCount(), 3);
    EXPECT_EQ(g.types[2].places.size(), 2);
}

// A type's own rows meet it where their lengths are valid: an invalid one is neither
// reported nor remembered by asking, and is reported when an element of it is grouped.
TEST_F(GroupTest, ATypeMeetsItsRowsWhereTheirLengthsAreValid)
{
    CalcRowGroups g(kBeamGroups);
    double x = 0, y = 0;
    ASSERT_TRUE(BarRows_GroupSame(beam(), 1, x, y, g));
    ASSERT_TRUE(BarRows_GroupSame(beam("(3.5"), 2, x, y, g));
    ASSERT_EQ(g.typeCount(), 2);
    const qsizetype reported = shown.size();
    EXPECT_TRUE(CalcRowType_MeetsItsRows(g, 1));
    EXPECT_FALSE(CalcRowType_MeetsItsRows(g, 2));
    EXPECT_EQ(shown.size(), reported);
    ASSERT_TRUE(BarRows_GroupSame(beam(), 3, x, y, g));
    EXPECT_EQ(shown.size(), reported);
    ASSERT_TRUE(BarRows_GroupSame(beam("(3.5"), 4, x, y, g));
    EXPECT_GT(shown.size(), reported);
    EXPECT_EQ(g.types[0].places.size(), 2);
    EXPECT_EQ(g.types[1].places.size(), 2);
    // a place added to a known type is the element's
    EXPECT_TRUE(CalcRowType_AddPlace(g, 1, 5, 10, 20));
    EXPECT_EQ(g.types[0].places.last().elementNo, 5);
    EXPECT_EQ(g.types[0].places.last().x, 10);
    EXPECT_EQ(g.types[0].places.last().y, 20);
}

// Rows alike but for a text in another column or row, or a text beside an empty one, are
// other types; the same rows again join the type they make.
TEST_F(GroupTest, ATextInAnotherColumnOrRowMakesAnotherType)
{
    const auto element = [](const char* a3, const char* a8, const char* b3, const char* b8) {
        QVector<CalcRow> rows = beam();
        rows[0].col(3) = a3;
        rows[0].col(8) = a8;
        rows[1].col(3) = b3;
        rows[1].col(8) = b8;
        return rows;
    };
    const std::vector<QVector<CalcRow>> elements = {
        element("x", "", "", ""), element("", "x", "", ""), element("", "", "x", ""),
        element("", "", "", "x"), element("", "", "", ""),  element("x", "x", "", "")};
    CalcRowGroups g(kBeamGroups);
    double x = 0, y = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t e = 0; e < elements.size(); ++e)
            ASSERT_TRUE(BarRows_GroupSame(elements[e], int16_t(pass * 10 + int(e) + 1), x, y, g));
    ASSERT_EQ(g.typeCount(), int(elements.size()));
    for (int t = 0; t < g.typeCount(); ++t) {
        ASSERT_EQ(g.types[t].places.size(), 2) << t;
        EXPECT_EQ(g.types[t].places[1].elementNo, 10 + t + 1) << t;
    }
}

// Many elements of a few texts and lengths, written in several ways: each joins the first
// type of equal compared texts and equal evaluated lengths, as a plain search over all the
// types finds it, however often the types' rows were compared before.
TEST_F(GroupTest, TypesAreThoseOfAPlainSearch)
{
    const char* lengths[] = {"3.5+40d", "4.02", "3.6+40d", "4.12", "3.5+40*0.013", "5.4+30d", "5.79"};
    const char* counts[] = {"2", "3", ""};
    const char* dias[] = {"13", "10"};
    std::mt19937 random(47);
    const auto pick = [&](auto& from) { return from[random() % std::size(from)]; };
    const auto lengthOf = [](const CalcRow& r) {
        float v = float(LeadNum(Formula_Eval(Formula_dToDia(r.col(5), r.col(6)))));
        Round_ToUnit(0.01f, v);
        return v;
    };
    const auto same = [&](const QVector<CalcRow>& a, const QVector<CalcRow>& b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype j = 0; j < a.size(); ++j) {
            for (int k : {1, 2, 3, 4, 5, 7, 8, 10, 14, 15})
                if (a[j].col(k) != b[j].col(k))
                    return false;
            if (lengthOf(a[j]) != lengthOf(b[j]))
                return false;
        }
        return true;
    };
    CalcRowGroups g(kBeamGroups);
    std::vector<QVector<CalcRow>> plainTypes;
    std::vector<std::vector<int16_t>> plainPlaces;
    for (int16_t e = 1; e <= 400; ++e) {
        QVector<CalcRow> rows;
        for (int j = 1 + int(random() % 3); j > 0; --j)
            rows << barRow(j == 1 ? "上端筋" : "下端筋", pick(dias), pick(lengths), pick(counts));
        double x = e, y = e;
        ASSERT_TRUE(BarRows_GroupSame(rows, e, x, y, g));
        size_t t = 0;
        while (t < plainTypes.size() && !same(plainTypes[t], rows))
            ++t;
        if (t == plainTypes.size()) {
            plainTypes.push_back(rows);
            plainPlaces.emplace_back();
        }
        plainPlaces[t].push_back(e);
    }
    ASSERT_EQ(size_t(g.typeCount()), plainTypes.size());
    for (size_t t = 0; t < plainTypes.size(); ++t) {
        ASSERT_EQ(size_t(g.types[qsizetype(t)].places.size()), plainPlaces[t].size()) << t;
        for (size_t p = 0; p < plainPlaces[t].size(); ++p)
            EXPECT_EQ(g.types[qsizetype(t)].places[qsizetype(p)].elementNo, plainPlaces[t][p]) << t;
        EXPECT_EQ(g.types[qsizetype(t)].rows[0].col(6), plainTypes[t][0].col(6)) << t;
    }
    EXPECT_TRUE(shown.isEmpty());
}

// A bar whose diameter is none, 0 or in a form no entry writes is no bar: its own row goes, a row
// that also holds the element's concrete, formwork or sub-base keeps them without its bar; a
// diameter an entry writes ("13", "１３", "10+13") keeps its row. A row holds the number its
// calculation read of a joined diameter ("22" of the beam's "22D19"), so a "D" in it is an
// exponent no entry writes. Both ways of grouping.
TEST_F(GroupTest, ABarWithoutADiameterMakesNoRow)
{
    const struct Case {
        const char* dia;
        bool bar;
    } cases[] = {{"", false},      {"0", false},     {"0.0", false},   {"1e3", false},   {"&H10", false},
                 {"12345678", false}, {"-13", false}, {"3D3", false},  {"1D999", false}, {"22D19", false},
                 {"13", true},     {"１３", true},   {"+19", true},    {"10+13", false}, {"+308", false},
                 {"4*5000", false}, {"13.0", false}, {"13+2-10", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dia);
        for (const bool moved : {false, true}) {
            // the first row holds the concrete and formwork, the second only its bar
            QVector<CalcRow> rows = beam();
            rows[0].col(5) = rows[1].col(5) = QString::fromUtf8(c.dia);
            rows[1].col(1) = rows[1].col(2) = rows[1].col(3) = QString();
            rows[0].kiso[3] = QStringLiteral("0.05");
            CalcRowGroups groups;
            double x = 1, y = 2;
            const QVector<CalcRow> given = rows;
            ASSERT_TRUE(moved ? BarRows_GroupSame(std::move(rows), 1, x, y, groups) : BarRows_GroupSame(rows, 1, x, y, groups));
            ASSERT_EQ(groups.typeCount(), 1);
            const QVector<CalcRow>& kept = groups.types[0].rows;
            if (c.bar) {
                EXPECT_EQ(kept.size(), 2);
                EXPECT_EQ(kept[0].cols, given[0].cols);
                EXPECT_EQ(kept[1].cols, given[1].cols);
                continue;
            }
            ASSERT_EQ(kept.size(), 1);
            for (int k = 1; k <= kCalcColumns; ++k)
                EXPECT_EQ(kept[0].col(k), k >= 4 && k <= 8 ? QString() : given[0].col(k)) << k;
            EXPECT_EQ(kept[0].kiso, given[0].kiso);
            // the same element again meets its type
            double x2 = 3, y2 = 4;
            ASSERT_TRUE(BarRows_GroupSame(given, 2, x2, y2, groups));
            EXPECT_EQ(groups.typeCount(), 1);
            EXPECT_EQ(groups.types[0].places.size(), 2);
        }
    }
}

// The concrete, formwork and sub-base cells take a formula of typed parts only: a stored text
// reaches one only through the reading the calculation counted it by, as that reading wrote it.
template <typename Arg>
concept ConcreteTakes = requires(CalcRow r, Arg a) { r.setConcrete(a); };
template <typename Arg>
concept SubAreaTakes = requires(CalcRow r, Arg a) { r.setSubArea(a); };
static_assert(ConcreteTakes<SheetFormula> && !ConcreteTakes<QString> && !ConcreteTakes<QStringView> &&
              !SubAreaTakes<QString>);

TEST(CalcRowCells, FormulaCellsHoldStoredDimensionsAsCounted)
{
    struct Case {
        const char* stored;
        const char* concrete;
    };
    const Case cases[] = {{"500", "(2.40)*500"}, {"3*5000", "(2.40)*3"}, {"3,500", "(2.40)*3"},
                          {"10-13", "(2.40)*10"}, {"1e999", "(2.40)*0"}};
    for (const Case& c : cases) {
        CalcRow r;
        const SheetFormula area = SheetFormula::Counted(2.4, &Fmt2dec<double>);
        r.setConcrete(SheetFormula::Joined(QLatin1Char('('), area, ")*", CalcField_AsEntered(QString::fromUtf8(c.stored))));
        r.setFormwork(area + "*2B");
        r.setSubArea(SheetFormula::Note(u"ﾎﾞｲﾄﾞｽﾗﾌﾞ", QStringLiteral("VS1"), u"に含む"));
        EXPECT_EQ(r.col(CalcRow::kConcreteColumn), QString::fromUtf8(c.concrete)) << c.stored;
        EXPECT_EQ(r.col(CalcRow::kFormworkColumn), QStringLiteral("2.40*2B"));
        EXPECT_EQ(r.col(CalcRow::kSubAreaColumn), QStringLiteral("ﾎﾞｲﾄﾞｽﾗﾌﾞVS1に含む"));
    }
}
