/*
 * Checks the sheet rows one footing yields for concrete, formwork and sub-base, both as exact
 * formula texts and as the numbers those formulas evaluate to. A table of outlines and mark
 * entries goes through one helper, which fills the same rows with concrete and formwork first and
 * the sub-base after. The column section is handed in directly, so no floor or list is searched.
 * Two further tests cover the width of the name cell and the outline marked for the blinding.
 */
#include "calc/kisocalc/footing_rows.h"

#include "kisocalc_test_data.h"
#include "shared/model/formula/sheet_text.h"
#include "support/want_texts.h"

using namespace calc;
using namespace kisotest;

namespace {

// One sheet row of a footing as texts, with the values of its concrete, formwork and sub-base
// formulas.
struct Row {
    // Leading dots, trailing zeros and blanks all count in these texts: a section below one square
    // metre is written .36, a larger one 1.2.
    QString name, concrete, formwork, subName, subArea, blinding, gravel;
    // An empty formula is expected to evaluate to 0, as the formwork and sub-base of a haunch row
    // do.
    double concreteValue, formworkValue, subAreaValue;
};

struct Case {
    const char* what;
    std::vector<qrt95::LineArc> edges;
    // After the name come haunch height, base height, blinding and gravel in millimetres. Entries
    // left out give no haunch, 500, 50 and 100.
    MarkSpec mark;
    // In square metres. With 0 the haunch formula becomes that of a pyramid: 4.00 * 0.60 / 3 =
    // 0.8.
    float columnArea;
    std::vector<Row> rows;
};

// No bar rows are built here, so the bar count of the result must stay 0.
KisoRows build(const Case& c, qrt95::CalcMarks& marks = qrt95::noCalcMarks())
{
    const qrt95::KisoRec f = footing("F1", c.edges);
    const qrt95::DksListRec m = mark(c.mark);
    const FootingSection s{f, m, kElementName, c.columnArea};
    KisoRows rows;
    FootingConcForm_Rows(s, rows);
    FootingSubBase_Row(s, rows, marks);
    return rows;
}

const QString kBaseName = kElementName + pad(13, QStringLiteral("ﾍﾞｰｽ"));   // ending at column 30
// 27 blanks and 3 half-width characters, so the label ends at column 30 like that of the base row
// above it.
const QString kHaunch = pad(27, QStringLiteral("ﾊｶﾏ"));

} // namespace

TEST(FootingRows, ConcreteFormworkAndSubBaseOfSmallFootings)
{
    // The sub-base reaches 0.10 beyond each side: 2.00 becomes 2.20, and 2.20 * 2.20 = 4.84.
    // Heights are rounded to hundredths of a metre, 255 to 0.26 and 1004 to 1.00. A labelled
    // perimeter adds sides that are already rounded: 2.00 + 1.00 + 1.41 + 1.41 + 1.00 = 6.82,
    // where the unrounded sum would give 6.83.
    const Case cases[] = {
        {"square, no haunch",
         box(4000, 4000, 6000, 6000),
         {"01+F1*C3"},
         0.36f,
         {{kBaseName, "(2.00*2.00)*0.50", "((2.00+2.00)*2)*0.50", kElementName, "2.20*2.20", "0.050", "0.100", 2, 4, 4.84}}},
        {"square with a haunch to a 600 column",
         box(4000, 4000, 6000, 6000),
         {"01+F1*C3", "600", "450", "60", "0"},
         0.36f,
         {{kBaseName, "(2.00*2.00)*0.45", "((2.00+2.00)*2)*0.45", kElementName, "2.20*2.20", "0.060", "0.000", 1.8, 3.6, 4.84},
          {kHaunch, "(4.00+.36+√(4.00*.36))*0.60/3", "", "", "", "", "", 1.112, 0, 0}}},
        {"heights in forms no entry writes: the formulas hold the heights as counted",
         box(4000, 4000, 6000, 6000),
         {"01+F1*C3", "3*5000", "1e999", "60", "0"},
         0.36f,
         {{kBaseName, "(2.00*2.00)*0.00", "((2.00+2.00)*2)*0.00", kElementName, "2.20*2.20", "0.060", "0.000", 0, 0, 4.84},
          {kHaunch, "(4.00+.36+√(4.00*.36))*0.00/3", "", "", "", "", "", 0, 0, 0}}},
        {"haunch without a column section: a pyramid",
         box(4000, 4000, 6000, 6000),
         {"01+F1", "600"},
         0,
         {{kBaseName, "(2.00*2.00)*0.50", "((2.00+2.00)*2)*0.50", kElementName, "2.20*2.20", "0.050", "0.100", 2, 4, 4.84},
          {kHaunch, "(4.00+0+√(4.00*0))*0.60/3", "", "", "", "", "", 0.8, 0, 0}}},
        {"a section above one square metre and heights to round",
         box(1000, 1000, 4000, 3500),
         {"01+F1*C3", "255", "1004", "0", "150"},
         1.2f,
         {{kBaseName, "(3.00*2.50)*1.00", "((3.00+2.50)*2)*1.00", kElementName, "3.20*2.70", "0.000", "0.150", 7.5, 11, 8.64},
          // the evaluator divides first, 0.26/3 to four decimals
          {kHaunch, "(7.50+1.2+√(7.50*1.2))*0.26/3", "", "", "", "", "", 11.7 * 0.0867, 0, 0}}},
        {"no shape formula: labelled values",
         polygon({{1000, 1000}, {3000, 1000}, {3000, 2000}, {2000, 3000}, {1000, 2000}}),
         {"01+F1*C3"},
         0.36f,
         {{kBaseName, "(面積= 3.00)*0.50", "(周長= 6.82)*0.50", kElementName, "(捨ｺﾝ面積= 3.72)", "0.050", "0.100", 1.5,
           3.41, 3.72}}},
        {"an area formula wider than 20 columns",
         polygon({{2000, 1000}, {3000, 2000}, {2000, 4000}, {1000, 2000}}),
         {"01+F1*C3", "0", "400"},
         0.36f,
         {{kBaseName, "(面積= 3.00)*0.40", "(1.41+2.24+2.24+1.41)*0.40", kElementName, "(捨ｺﾝ面積= 3.77)", "0.050", "0.100",
           1.2, 2.92, 3.77}}},
        {"no base height, no haunch entry, no thicknesses",
         box(4000, 4000, 6000, 6000),
         {"01+F1*C3", "", "", "", ""},
         0.36f,
         {{kBaseName, "(2.00*2.00)*0.00", "((2.00+2.00)*2)*0.00", kElementName, "2.20*2.20", "0.000", "0.000", 0, 0, 4.84}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KisoRows rows = build(c);
        // A wrong row count ends the whole test, since the loop below would otherwise read rows
        // that were not written; the remaining cases are then not run.
        ASSERT_EQ(rows.count(), int(c.rows.size()));
        // Only the concrete gains a row from a haunch; formwork and sub-base stay at one.
        EXPECT_EQ(rows.concCount, int(c.rows.size()));
        EXPECT_EQ(rows.formCount, 1);
        EXPECT_EQ(rows.subCount, 1);
        EXPECT_EQ(rows.barCount, 0);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const Row& e = c.rows[i];
            const int r = int(i + 1);
            SCOPED_TRACE(r);
            EXPECT_EQ(rows.at(r, kKisoName), e.name);
            EXPECT_EQ(rows.at(r, kKisoConcrete), e.concrete);
            EXPECT_EQ(rows.at(r, kKisoFormwork), e.formwork);
            EXPECT_EQ(rows.at(r, kKisoSubName), e.subName);
            EXPECT_EQ(rows.at(r, kKisoSubArea), e.subArea);
            EXPECT_EQ(rows.at(r, kKisoBlinding), e.blinding);
            EXPECT_EQ(rows.at(r, kKisoGravel), e.gravel);
            // These three columns hold 0 in the row that carries the sub-base and stay empty in a
            // haunch row.
            const QString zeros = r == 1 ? QStringLiteral("0") : QString();
            EXPECT_EQ(rows.at(r, kKisoSub11), zeros);
            EXPECT_EQ(rows.at(r, kKisoSub12), zeros);
            EXPECT_EQ(rows.at(r, kKisoSub13), zeros);
            // The expected texts are evaluated, not the cells; the comparisons above tie the two
            // together. The narrow tolerance works because the expected numbers already include
            // the evaluator's own rounding.
            EXPECT_NEAR(value(e.concrete), e.concreteValue, 1e-9);
            EXPECT_NEAR(value(e.formwork), e.formworkValue, 1e-9);
            EXPECT_NEAR(value(e.subArea), e.subAreaValue, 1e-9);
        }
    }
}

TEST(FootingRows, BaseNameTooWideKeepsNoBlanks)
{
    const qrt95::KisoRec f = footing("F1", box(4000, 4000, 6000, 6000));
    const qrt95::DksListRec m = mark("01+FOUNDATION12*COLUMN-ABC");
    const QString name = QStringLiteral("独基礎(FOUNDATION12+COLUMN-ABC)");   // 31 columns
    KisoRows rows;
    FootingConcForm_Rows({f, m, name, 0}, rows);
    // 31 columns and 4 for the label pass column 30, so the label follows directly and nothing is
    // cut off.
    EXPECT_EQ(rows.at(1, kKisoName), name + QStringLiteral("ﾍﾞｰｽ"));
    KisoRows fits;
    // The limit itself: no blank is left between name and label. The mark is still the longer one,
    // so the cell must come from the name passed in.
    const QString name26 = QStringLiteral("独基礎(F1234567890+C12345)");   // 26 columns and the label: 30
    FootingConcForm_Rows({f, m, name26, 0}, fits);
    EXPECT_EQ(fits.at(1, kKisoName), name26 + QStringLiteral("ﾍﾞｰｽ"));
    EXPECT_EQ(qrt95::StrByteWidth(fits.at(1, kKisoName)), 30);
}

TEST(FootingRows, BlindingOutlineMarkedInRedHundredMillimetresOutside)
{
    // Keeps the red edges only, in the order they are drawn, but checks the kind of every shape
    // whatever its colour.
    struct Recorder : qrt95::CalcMarks {
        std::vector<qrt95::LineArc> red;
        void shape(int16_t kind, const qrt95::LineArc& e, int32_t colour) override
        {
            EXPECT_EQ(kind, qrt95::kMarkLine);
            if (colour == want::kRed)
                red.push_back(e);
        }
    } marks;
    build({"square", box(4000, 4000, 6000, 6000), {"01+F1"}, 0, {}}, marks);
    // Must hold before the first edge is read, as an empty list has none.
    ASSERT_EQ(marks.red.size(), 4u);
    const qrt95::LineArc first = marks.red.front();
    // 100 outwards from the box: 4000 becomes 3900 and 6000 becomes 6100. The edge is longer at
    // both ends as well as shifted, so the corners of the marked outline meet.
    EXPECT_NEAR(first.x1, 3900, 0.01);
    EXPECT_NEAR(first.y1, 3900, 0.01);
    EXPECT_NEAR(first.x2, 6100, 0.01);
    EXPECT_NEAR(first.y2, 3900, 0.01);
}
