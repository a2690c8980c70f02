/*
 * Checks how a beam's name and section type decide which of its left, middle and right fields
 * count, and which entries are refused. Records come from two builders, one setting only name and
 * type, the other also filling the bar groups and section fields with distinct texts. The
 * choosing, bar checking and clearing calls edit the record in place, so those tests read fields
 * back after the call as well as any result. No state is shared between tests; within one test,
 * successive calls on the same record build on each other.
 */
#include "shared/model/beamlist/bem_sections.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

BeamMarkRecord mark(const QString& name, const QString& type)
{
    BeamMarkRecord m;
    m.MarkName = name;
    m.DanmenType = type;
    return m;
}

// Every text field of the record set to its own name-like value.
BeamMarkRecord filled(const QString& name, const QString& type)
{
    // A running number gives each filled field a different text (v1, v2 and so on), so a value
    // copied from one position to another cannot pass for an untouched one.
    BeamMarkRecord m = mark(name, type);
    int n = 0;
    for (const BemPosField& g : kBemBarGroups)
        for (BemPos p : {BemPos::L, BemPos::M, BemPos::R})
            m.*g.at(p) = QString("v%1").arg(++n);
    for (BemText f : {&BeamMarkRecord::Lhanti, &BeamMarkRecord::Rhanti, &BeamMarkRecord::Lwide,
                      &BeamMarkRecord::Mwide, &BeamMarkRecord::Rwide, &BeamMarkRecord::Lheigt,
                      &BeamMarkRecord::Mheigt, &BeamMarkRecord::Rheigt, &BeamMarkRecord::StCon, &BeamMarkRecord::Guri,
                      &BeamMarkRecord::GLCL})
        m.*f = QString("v%1").arg(++n);
    return m;
}

} // namespace

TEST(BemSections, KindsReadFromTheName)
{
    // V and C count in either case at the start of the name, and cFG1 is both cantilever and
    // foundation. The level step is the signed number after an upper-case H: G1H-300 gives -300
    // and GH150X gives 150, while a lower-case h gives 0. A final F marks B1F as a foundation beam
    // but not B10F.
    const struct {
        const char* name;
        bool v, c, f;
        float step;
    } cases[] = {
        {"G1", false, false, false, 0},     {"VG1", true, false, false, 0},  {"vb2", true, false, false, 0},
        {"CG1", false, true, false, 0},     {"cFG1", false, true, true, 0},  {"FG1", false, false, true, 0},
        {"B1F", false, false, true, 0},     {"B10F", false, false, false, 0}, {"G1H-300", false, false, false, -300},
        {"G1h-300", false, false, false, 0}, {"GH150X", false, false, false, 150}, {"", false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BemName_IsVMark(c.name), c.v);
        EXPECT_EQ(BemName_IsCantilever(c.name), c.c);
        EXPECT_EQ(BemName_IsFoundation(c.name), c.f);
        EXPECT_EQ(BemName_LevelStep(c.name), c.step);
    }
}

TEST(BemSections, PanelOffersTwoChoicesToCantileversAndThreeToOthers)
{
    auto indexes = [](const QString& name) {
        std::vector<int> v;
        for (const BemSectionChoice& c : BemSectionType_Choices(name))
            v.push_back(c.index);
        return v;
    };
    // The indexes have a gap: a cantilever gets 1 and 4, never 2 or 3. Callers must therefore use
    // the index field and not the position in the list; below, position 1 holds the caption of the
    // cantilever's second choice.
    EXPECT_EQ(indexes("C12"), (std::vector<int>{1, 4}));
    EXPECT_EQ(indexes("c3"), (std::vector<int>{1, 4}));
    EXPECT_EQ(indexes("G1"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(indexes("FG1"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(BemSectionType_Choices("C1")[1].caption, "元端・先端として入力");

    BeamMarkRecord m = mark("G1", "");
    m.Lhanti = "300";
    m.Rhanti = "400";
    EXPECT_TRUE(BemSectionType_Choose(m, 2));
    EXPECT_EQ(m.DanmenType, "両端中央");
    EXPECT_EQ(m.Lhanti, "300");
    // Going back to the single section empties both haunches, which choice 2 had left standing on
    // the left.
    EXPECT_TRUE(BemSectionType_Choose(m, 1));
    EXPECT_EQ(m.DanmenType, "全断");
    EXPECT_EQ(m.Lhanti, "");
    EXPECT_EQ(m.Rhanti, "");
    // An index that is not offered returns false and leaves the type chosen before.
    EXPECT_FALSE(BemSectionType_Choose(m, 5));
    EXPECT_EQ(m.DanmenType, "全断");
}

TEST(BemSections, BarKeiCheckCopiesThePositionsOfTheType)
{
    // With one section for the whole beam the middle is the source: the left count 2 becomes 4 and
    // the left width 500 becomes 300.
    BeamMarkRecord z = mark("G1", "全断");
    z.UpMhon = "4";
    z.UpLhon = "2";
    z.Mwide = "300";
    z.Lwide = "500";
    z.Lheigt = "900";
    z.Mheigt = "800";
    z.LstrpKei = "13";
    BemBarKei_Check(z);
    EXPECT_EQ(z.UpLhon, "4");
    EXPECT_EQ(z.UpRhon, "4");
    EXPECT_EQ(z.Lwide, "300");
    EXPECT_EQ(z.Rwide, "300");
    EXPECT_EQ(z.Lheigt, "900");   // heights and stirrups are not touched
    EXPECT_EQ(z.LstrpKei, "13");

    // Here the left is the source for the right. The copy comes before the diameters are compared:
    // 25 on the right turns into 22, so one diameter remains and nothing is flagged.
    BeamMarkRecord r = mark("G1", "両端中央");
    r.Lwide = "400";
    r.DnLkei = "22";
    r.DnRkei = "25";
    EXPECT_FALSE(BemBarKei_Check(r));
    EXPECT_EQ(r.Rwide, "400");
    EXPECT_EQ(r.DnRkei, "22");

    // This type has no middle section. Were its 25 still there beside the 22 on the left, the
    // check would flag two diameters under a plain count.
    BeamMarkRecord c = mark("C1", "元端先端");
    c.UpMhon = "3";
    c.UpMkei = "25";
    c.UpLkei = "22";
    EXPECT_FALSE(BemBarKei_Check(c));   // the middle is emptied before the check
    EXPECT_EQ(c.UpMhon, "");
    EXPECT_EQ(c.UpMkei, "");
}

TEST(BemSections, BarKeiCheckFlagsDiametersThatDoNotFitTheCounts)
{
    // With a plain count, all diameters that can be read must agree. A count such as 3+2 needs
    // exactly two: 22D19 supplies both, a lone 19 elsewhere fits, and 25 is a third and is
    // flagged. Having no diameter at all is accepted under either kind of count.
    struct Case {
        const char* label;
        QString upMhon, upLkei, upMkei, dnMkei;
        bool flagged;
    } cases[] = {
        {"one diameter throughout", "4", "22", "22", "22", false},
        {"22 top, 25 bottom", "4", "22", "22", "25", true},
        {"empty and zero never count", "4", "", "0", "22", false},
        {"mixed with its two diameters", "3+2", "22", "22D19", "19", false},
        {"mixed with one diameter only", "3+2", "22", "22", "22", true},
        {"mixed with a third diameter", "3+2", "25", "22D19", "22", true},
        {"mixed without diameters", "3+2", "", "", "", false},
        {"a plus first is no mixed count", "+3", "22", "22", "25", true},
        // each diameter as the beam calculation reads it: full-width digits the same diameter, a
        // field it takes as no bar (named when the floor opens) no diameter
        {"full-width digits", "4", "２２", "22", "22", false},
        {"a full-width join, which gives no bar", "3+2", "２２Ｄ１９", "22D19", "19", false},
        {"a joined pair with a damaged half", "3+2", "22D19", "22D1e3", "19", false},
        {"a damaged half beside one diameter", "4", "22", "22D1e3", "22", false},
        {"a blank before the digits", "4", "22", " 25", "22", false},
        {"an exponent's form", "4", "22", "1E+308", "22", false},
        {"a joined pair of a short first diameter", "3+2", "9D13", "13", "9", false},
        {"a joined pair of two other diameters", "3+2", "22D19", "25D22", "19", true},
    };
    for (const Case& c : cases) {
        // This type has its own left, middle and right sections, so the differing diameters of a
        // row reach the comparison without being overwritten or emptied first.
        BeamMarkRecord m = mark("G1", "始端中央終端");
        m.UpMhon = c.upMhon;
        m.UpLkei = c.upLkei;
        m.UpMkei = c.upMkei;
        m.DnMkei = c.dnMkei;
        EXPECT_EQ(BemBarKei_Check(m), c.flagged) << c.label;
    }
    EXPECT_EQ(BemBarKei_Title(), "梁主筋径データ不正");
    EXPECT_EQ(BemBarKei_Message(), "梁主筋径のデータ入力が不正です｡確認して\r入力をやり直してください｡");
}

TEST(BemSections, UnusedFieldsClearedByKindAndType)
{
    BeamMarkRecord g = filled("G1", "全断");
    BemUnusedFields_Clear(g);
    for (const BemPosField& f : kBemBarGroups) {
        EXPECT_EQ(g.*f.L, "");
        EXPECT_EQ(g.*f.R, "");
        EXPECT_NE(g.*f.M, "");
    }
    // Joined texts are empty only if each part is, so one expectation covers all six fields.
    EXPECT_EQ(g.Lhanti + g.Rhanti + g.Lwide + g.Rwide + g.Lheigt + g.Rheigt, "");
    EXPECT_EQ(g.StCon + g.Guri + g.GLCL, "");   // not a foundation beam
    EXPECT_NE(g.Mwide, "");

    BeamMarkRecord c = filled("C1", "全断");
    BemUnusedFields_Clear(c);
    EXPECT_EQ(c.UpLhon + c.RstrpKan, "");
    EXPECT_NE(c.Lhanti, "");   // a cantilever keeps haunches, widths and heights
    EXPECT_NE(c.Lwide, "");
    EXPECT_NE(c.Rheigt, "");

    BeamMarkRecord r = filled("FG1", "両端中央");
    BemUnusedFields_Clear(r);
    for (const BemPosField& f : kBemBarGroups) {
        EXPECT_NE(r.*f.L, "");
        EXPECT_EQ(r.*f.R, "");
    }
    EXPECT_EQ(r.Rhanti + r.Rwide + r.Rheigt, "");
    EXPECT_NE(r.GLCL, "");   // a foundation beam keeps its levels
    EXPECT_NE(r.StCon, "");

    // Base and tip use the two outer positions, so the middle is the one emptied.
    BeamMarkRecord t = filled("C2", "元端先端");
    BemUnusedFields_Clear(t);
    for (const BemPosField& f : kBemBarGroups)
        EXPECT_EQ(t.*f.M, "");
    EXPECT_NE(t.UpLhon, "");

    // Three sections use each position and the foundation name keeps the levels, so nothing is
    // left to clear. Under a name like G2 the levels would go and the comparison would fail.
    BeamMarkRecord s = filled("FG2", "始端中央終端");
    const BeamMarkRecord before = s;
    BemUnusedFields_Clear(s);
    EXPECT_EQ(s, before);
}

TEST(BemSections, HaunchCheckOpensTheHeightThatMustDiffer)
{
    using F = BemHaunchFix;
    // A haunch that is neither empty nor zero needs a height differing from the section it runs
    // to: the middle, or the tip for 元端先端. The compared widths are equal in these rows, so the
    // heights decide. When both sides fail, the left is reported first.
    const struct {
        const char* label;
        const char* type;
        const char *lh, *rh, *lw, *mw, *rw, *lhgt, *mhgt, *rhgt;
        F fix;
    } cases[] = {
        {"両端中央 all equal", "両端中央", "300", "", "300", "300", "300", "700", "700", "700", F::LeftHeight},
        {"両端中央 middle changed", "両端中央", "300", "", "300", "300", "300", "700", "600", "700", F::None},
        {"両端中央 without haunch", "両端中央", "0", "", "300", "300", "300", "700", "700", "700", F::None},
        {"始端中央終端 right haunch only", "始端中央終端", "", "300", "300", "300", "300", "700", "700", "700",
         F::RightHeight},
        {"始端中央終端 left first", "始端中央終端", "300", "300", "300", "300", "300", "700", "700", "700", F::LeftHeight},
        {"元端先端 equal ends", "元端先端", "300", "", "300", "", "300", "700", "", "700", F::LeftHeight},
        {"元端先端 tip lower", "元端先端", "300", "", "300", "", "300", "700", "", "500", F::None},
        {"全断 never", "全断", "300", "300", "300", "300", "300", "700", "700", "700", F::None},
    };
    for (const auto& c : cases) {
        BeamMarkRecord m = mark("G1", c.type);
        m.Lhanti = c.lh;
        m.Rhanti = c.rh;
        m.Lwide = c.lw;
        m.Mwide = c.mw;
        m.Rwide = c.rw;
        m.Lheigt = c.lhgt;
        m.Mheigt = c.mhgt;
        m.Rheigt = c.rhgt;
        EXPECT_EQ(BemHaunch_Check(m), c.fix) << c.label;
    }
}

TEST(BemSections, StirrupCheckRefusesTwoDiametersOnASpiral)
{
    // Both conditions must meet at one position. The middle has two diameters but only the bare
    // type 2, and the left is a spiral with the single diameter 13, so neither is refused until
    // the left also gets 10+13.
    BeamMarkRecord m = mark("G1", "始端中央終端");
    m.MstrpKei = "10+13";
    m.MstrpType = "2";
    m.LstrpType = "2ｽﾊﾟｲﾗﾙのみ";
    m.LstrpKei = "13";
    EXPECT_FALSE(BemStrpKei_Check(m));
    m.LstrpKei = "10+13";
    EXPECT_TRUE(BemStrpKei_Check(m));
    m.LstrpType = "3Spir普中子";
    EXPECT_TRUE(BemStrpKei_Check(m));
    EXPECT_EQ(BemStrpKei_Title(), "梁ｽﾀﾗｯﾌﾟ径データ不正");
    EXPECT_TRUE(BemStrpKei_Message().startsWith("梁ｽﾀﾗｯﾌﾟ径のデータ入力が不正です｡確認して\r"));
}
