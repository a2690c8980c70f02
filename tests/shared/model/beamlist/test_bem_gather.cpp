#include "shared/model/beamlist/bem_gather.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

BeamRec beam(const QString& name, int16_t width)
{
    BeamRec b;
    b.BemName = name;
    b.BemHaba = width;
    return b;
}

BeamMarkRecord storedMark(const QString& name, const QString& width, const QString& type)
{
    BeamMarkRecord m;
    m.MarkName = name;
    m.PlanWidth = width;
    m.DanmenType = type;
    m.UpMhon = "4";
    m.RkSkHon = "3";
    m.SpareText1 = "x";
    m.SpareInt = 5;
    m.SpareText8 = m.SpareText9 = "y";
    return m;
}

QStringList names(const std::vector<BeamMarkRecord>& marks)
{
    QStringList n;
    for (const BeamMarkRecord& m : marks)
        n << m.MarkName;
    return n;
}

} // namespace

TEST(BemGather, SortKeys)
{
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"G1", "0299"},          {"FG1", "01201"},  {"b2", "1399"},          {"", "9999"},
        {"g", "1299"},           {"CB12", "042112"}, {"Xw1", "99311"},        {"FG1234567890123", "0120" "1234567890"},
        {"p", "1899"},           {"Vv", "0530"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BemSortKey(c.name), c.key) << c.name;
}

TEST(BemGather, OneMarkANameInKeyOrder)
{
    const BemGatherResult r = BemMarks_Gather({beam("G1", 300), beam("FG1", 600), beam("b2", 250), beam("G1", 350)}, {});
    EXPECT_EQ(names(r.marks), (QStringList{"FG1", "G1", "b2"}));
    EXPECT_EQ(r.marks[1].PlanWidth, "300");   // the first G1 in the sorted order
    EXPECT_EQ(r.marks[1].DanmenType, "");
    EXPECT_TRUE(r.leftOut.isEmpty());
    EXPECT_EQ(r.leftOutText(), "");

    // equal keys keep the order the exchange sort leaves them in, which is not always the file's
    const BemGatherResult eq = BemMarks_Gather({beam("G2", 300), beam("G1", 300), beam("FG1", 600)}, {});
    EXPECT_EQ(names(eq.marks), (QStringList{"FG1", "G1", "G2"}));
    const BemGatherResult kept = BemMarks_Gather({beam("G2", 300), beam("G1", 300)}, {});
    EXPECT_EQ(names(kept.marks), (QStringList{"G2", "G1"}));

    // lower case after every upper-case class, an empty name last as a mark of its own
    const BemGatherResult cases = BemMarks_Gather({beam("g1", 300), beam("", 300), beam("P1", 300), beam("f1", 300)}, {});
    EXPECT_EQ(names(cases.marks), (QStringList{"P1", "f1", "g1", ""}));
}

TEST(BemGather, StoredValuesTakenOverByNameAndPlanWidth)
{
    const std::vector<BeamMarkRecord> stored{storedMark("G1", "300", "両端中央"), storedMark("B1", "250", "全断"),
                                             storedMark("G2", "300", "全断"), storedMark("G2", "300", "始端中央終端"),
                                             storedMark("g1", "300", "全断"), storedMark("OLD", "300", "全断")};
    const BemGatherResult r =
        BemMarks_Gather({beam("G1", 300), beam("B1", 300), beam("G2", 300), beam("G1", 350), beam("G1 ", 300)}, stored);
    ASSERT_EQ(names(r.marks), (QStringList{"G1", "G2", "G1 ", "B1"}));
    const BeamMarkRecord& g1 = r.marks[0];
    EXPECT_EQ(g1.DanmenType, "両端中央");
    EXPECT_EQ(g1.UpMhon, "4");
    EXPECT_EQ(g1.RkSkHon, "3");
    EXPECT_EQ(g1.SpareText1, "");   // the spare items are not taken over
    EXPECT_EQ(g1.SpareInt, 0);
    EXPECT_EQ(g1.SpareText8 + g1.SpareText9, "");
    EXPECT_EQ(r.marks[1].DanmenType, "始端中央終端");   // the last stored match wins
    EXPECT_EQ(r.marks[2].DanmenType, "");               // names compare exactly
    const BeamMarkRecord& b1 = r.marks[3];              // plan width changed: starts empty
    EXPECT_EQ(b1.PlanWidth, "300");
    EXPECT_EQ(b1.DanmenType, "");
    EXPECT_EQ(b1.UpMhon, "");
}

// A stored mark written without a plan width fits the plan and keeps its values; one whose width
// the plan no longer gives is named before a save drops it.
TEST(BemGather, StoredMarksThatDoNotFitThePlanAreNamedAndThoseWithoutAWidthKept)
{
    const std::vector<BeamMarkRecord> stored{storedMark("FG1", "", ""), storedMark("B1", "250", "全断"),
                                             storedMark("G2", "350", "全断"), storedMark("G2", "300", "全断")};
    const BemGatherResult r = BemMarks_Gather({beam("FG1", 300), beam("B1", 300), beam("G2", 300)}, stored);
    ASSERT_EQ(names(r.marks), (QStringList{"FG1", "G2", "B1"}));
    EXPECT_EQ(r.marks[0].PlanWidth, "300");
    EXPECT_EQ(r.marks[0].UpMhon, "4");   // FG1's values kept
    EXPECT_EQ(r.marks[0].DanmenType, "");
    EXPECT_EQ(r.marks[1].DanmenType, "全断");   // G2 fits by its second stored mark: nothing named
    EXPECT_EQ(r.marks[2].UpMhon, "");
    EXPECT_EQ(r.widthChanged, QStringList{QStringLiteral("B1（幅 250 → 300）")});
    EXPECT_TRUE(r.widthChangedText().endsWith(QStringLiteral("\rB1（幅 250 → 300）"))) << r.widthChangedText().toStdString();
    EXPECT_EQ(BemMarks_Gather({beam("G2", 300)}, {}).widthChangedText(), "");
}

// A stored width in another form of the plan's width is that width (the mark takes its values and
// holds the plan's width, the stored text given beside it); a form that reads as no width, or as
// another, is not.
TEST(BemGather, AStoredWidthInAnotherFormOfThePlansWidthFits)
{
    const struct {
        const char* stored;
        bool fits;
    } cases[] = {{" 300", true}, {"0300", true}, {"300.0", true}, {"３００", true},
                 {"3e2", false}, {"x", false}, {"30 0", true}, {"301", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const BemGatherResult r = BemMarks_Gather({beam("G1", 300)}, {storedMark("G1", c.stored, "全断")});
        ASSERT_EQ(r.marks.size(), 1u);
        ASSERT_EQ(r.storedWidths.size(), 1u);
        EXPECT_EQ(r.marks[0].PlanWidth, "300");
        EXPECT_EQ(r.marks[0].DanmenType, c.fits ? "全断" : "");
        EXPECT_EQ(r.storedWidths[0], c.fits ? c.stored : "");
        EXPECT_EQ(r.widthChanged.isEmpty(), c.fits);
    }
    EXPECT_EQ(BemMarks_Gather({beam("G1", 300)}, {storedMark("G1", "300", "全断")}).storedWidths, std::vector<QString>{QString()});
}

TEST(BemGather, NamesPastTheCapacityAreNamed)
{
    std::vector<BeamRec> beams;
    for (int i = 1; i <= kBemListMaxMarks + 2; ++i)
        beams.push_back(beam(QString("GX%1").arg(i, 3, 10, QLatin1Char('0')), 300));
    const BemGatherResult r = BemMarks_Gather(beams, {});
    EXPECT_EQ(int(r.marks.size()), kBemListMaxMarks);
    EXPECT_EQ(r.leftOut, (QStringList{"GX301", "GX302"}));
    EXPECT_TRUE(r.leftOutText().contains("GX301、GX302"));
    EXPECT_TRUE(r.leftOutText().startsWith("この階の梁リストは300符号までです"));

    beams.clear();
    for (int i = 1; i <= kBemListMaxMarks + 25; ++i)
        beams.push_back(beam(QString("GX%1").arg(i, 3, 10, QLatin1Char('0')), 300));
    const QString many = BemMarks_Gather(beams, {}).leftOutText();   // a long list is cut after ten names
    EXPECT_TRUE(many.contains("GX310…ほか15符号"));
    EXPECT_FALSE(many.contains("GX311"));
}
