// The commits of the beam list's cells on a mark, the proposals a cell offers and the keyboard's
// walk from cell to cell.
#include "lists/beam/bem_list_entry.h"

#include <gtest/gtest.h>

using namespace lists;
using qrt95::BeamMarkRecord;

namespace {

BeamMarkRecord mark(const char* name, const char* type)
{
    BeamMarkRecord m;
    m.MarkName = name;
    m.PlanWidth = "300";
    m.DanmenType = type;
    return m;
}

// The id of the item: a cell's by its item name, a stirrup kind's as the stirrup picker opens it.
int bemItemId(const QString& item)
{
    if (const ListCellDef* c = ListCell_ByItem(BemCells_All(), item))
        return c->id;
    for (int choice = 1; choice <= 5; ++choice)
        if (!BemStrpKind_Item(choice).isEmpty() && BemStrpKind_Item(choice) == item)
            return BemStrpKind_Id(choice);
    return 0;
}

ListCommitKind commit(const char* item, const char* entry, BeamMarkRecord& m, BemProposals& def)
{
    BemStrpChoice strp;
    QString e = QString::fromUtf8(entry);
    return BemCell_Commit(bemItemId(QString::fromUtf8(item)), e, m, def, strp).kind;
}

} // namespace

TEST(BemListEntryTest, CommitsStoreWhatTheirItemImplies)
{
    struct Case {
        const char* type;
        const char* lhanti;
        const char* item;
        const char* entry;
        ListCommitKind kind;
        std::vector<std::pair<qrt95::BemText, const char*>> after;
    };
    using R = BeamMarkRecord;
    const Case cases[] = {
        // no haunch: the end's width is the plan width
        {"両端中央", "", "左ハンチ長入力", "", ListCommitKind::Accepted, {{&R::Lhanti, "0"}, {&R::Lwide, "300"}}},
        {"両端中央", "50", "左ハンチ長入力", "100", ListCommitKind::Refused, {{&R::Lhanti, "50"}}},
        // the middle height carries to the ends without haunch
        {"始端中央終端", "300", "梁高入力", "800", ListCommitKind::Accepted,
         {{&R::Mheigt, "800"}, {&R::Lheigt, "0"}, {&R::Rheigt, "800"}}},
        {"始端中央終端", "", "梁高入力", "800", ListCommitKind::Accepted, {{&R::Lheigt, "800"}, {&R::Rheigt, "800"}}},
        // the first count on 両端中央 fills every empty count, top and bottom
        {"両端中央", "", "左上本数入力", "4", ListCommitKind::Accepted,
         {{&R::UpLhon, "4"}, {&R::UpMhon, "4"}, {&R::UpRhon, "4"}, {&R::DnLhon, "4"}, {&R::DnRhon, "4"}}},
        // on 全断 only the middle counts
        {"全断", "", "中上本数入力", "3+2", ListCommitKind::Accepted,
         {{&R::UpMhon, "3+2"}, {&R::DnMhon, "3+2"}, {&R::UpLhon, ""}}},
        {"全断", "", "中上本数入力", "-3", ListCommitKind::Refused, {{&R::UpMhon, ""}}},
        {"全断", "", "中上径入力", "22+19", ListCommitKind::Accepted, {{&R::UpMkei, "22D19"}, {&R::DnMkei, "22D19"}}},
        {"全断", "", "中ｽﾀﾗｯﾌﾟ間隔入力", "301", ListCommitKind::Refused, {{&R::MstrpKan, ""}}},
        {"全断", "", "中ｽﾀﾗｯﾌﾟ径入力", "10+13", ListCommitKind::Accepted,
         {{&R::LstrpKei, "10+13"}, {&R::MstrpKei, "10+13"}, {&R::RstrpKei, "10+13"}}},
        // no web bars: no tie bars either
        {"全断", "", "腹筋本数入力", "0", ListCommitKind::Accepted,
         {{&R::BodyKei, "0"}, {&R::HBtomeKei, "0"}, {&R::HBtomeKan, "0"}}},
        {"全断", "", "巾止め径入力", "0", ListCommitKind::Accepted, {{&R::HBtomeKan, "0"}}},
        {"全断", "", "接合部受筋本数入力", "0", ListCommitKind::Accepted,
         {{&R::RkSkKei, "0"}, {&R::RkStrpKei, "0"}, {&R::RkStrpAnkL, "0"}}},
        {"全断", "", "GLCL入力", "1500", ListCommitKind::Accepted, {{&R::GLCL, "+1500"}}},
        {"全断", "", "未知の項目", "1", ListCommitKind::NoCell, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.entry);
        BeamMarkRecord m = mark("G1", c.type);
        m.Lhanti = QString::fromUtf8(c.lhanti);
        m.Lheigt = "0";
        BemProposals def;
        EXPECT_EQ(commit(c.item, c.entry, m, def), c.kind);
        for (const auto& [field, text] : c.after)
            EXPECT_EQ(m.*field, QString::fromUtf8(text));
    }
}

TEST(BemListEntryTest, ARefusedDiameterKeepsTheStoredOneAndSaysWhatTheCellTakes)
{
    BeamMarkRecord m = mark("G1", "全断");
    m.UpMhon = "3+2";
    m.UpMkei = "22D19";
    BemProposals def;
    BemStrpChoice strp;
    QString entry = "22";
    const ListCommitResult r = BemCell_Commit(bemItemId("中上径入力"), entry, m, def, strp);
    EXPECT_EQ(r.kind, ListCommitKind::Refused);
    EXPECT_EQ(m.UpMkei, "22D19");
    EXPECT_EQ(entry, "");
    EXPECT_TRUE(r.promptText.contains("22+19")) << r.promptText.toStdString();
}

// "No web bars" is not remembered as the web count: the next mark's empty entry takes the last count.
TEST(BemListEntryTest, AWebCountOfNoneKeepsTheLastCountOffered)
{
    BemProposals def;
    BeamMarkRecord g1 = mark("G1", "全断"), g2 = mark("G2", "全断"), g3 = mark("G3", "全断");
    EXPECT_EQ(commit("腹筋本数入力", "4", g1, def), ListCommitKind::Accepted);
    EXPECT_EQ(commit("腹筋本数入力", "0", g2, def), ListCommitKind::Accepted);
    EXPECT_EQ(g2.BodyHon, "0");
    EXPECT_EQ(def[&BeamMarkRecord::BodyHon], "4");
    EXPECT_EQ(def[&BeamMarkRecord::BodyKei], "0");
    EXPECT_EQ(commit("腹筋本数入力", "", g3, def), ListCommitKind::Accepted);
    EXPECT_EQ(g3.BodyHon, "4");
}

TEST(BemListEntryTest, StirrupTypesTakeALegCountWithTheirKindWord)
{
    struct {
        const char* type;
        qrt95::BemPos pos;
        const char* item;
        const char* entry;
        const char* legs;
        const char* l;
        const char* m;
        bool refused;
    } cases[] = {
        {"全断", qrt95::BemPos::M, "Urboｽﾀﾗｯﾌﾟ", "4", "2", "4Urbｽﾀﾗｯﾌﾟ", "4Urbｽﾀﾗｯﾌﾟ", false},
        {"両端中央", qrt95::BemPos::L, "普通ｽﾀﾗｯﾌﾟ", "", "2", "2", "", false},   // the offer taken
        {"始端中央終端", qrt95::BemPos::M, "Sprl普中", "3", "3", "", "3Spir普中子", false},
        {"始端中央終端", qrt95::BemPos::M, "Sprl普中", "2", "3", "", "", true},
        {"全断", qrt95::BemPos::M, "普通ｽﾀﾗｯﾌﾟ", "11", "2", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.entry);
        BeamMarkRecord m = mark("G1", c.type);
        BemProposals def;
        BemStrpChoice strp{c.pos, QString::fromUtf8(c.legs)};
        QString entry = QString::fromUtf8(c.entry);
        EXPECT_EQ(BemCell_Commit(bemItemId(QString::fromUtf8(c.item)), entry, m, def, strp).kind == ListCommitKind::Refused,
                  c.refused);
        EXPECT_EQ(m.LstrpType, QString::fromUtf8(c.l));
        EXPECT_EQ(m.MstrpType, QString::fromUtf8(c.m));
        EXPECT_EQ(strp.legs, "");   // the offer is used once
    }
}

TEST(BemListEntryTest, ACellOffersItsValueOrRemembersAnotherPositionsForAnEmptyCommit)
{
    BeamMarkRecord m = mark("G1", "両端中央");
    BemProposals def;
    // an empty bottom-left count: nothing offered, the right count remembered
    m.DnMhon = "2";
    m.DnRhon = "3";
    EXPECT_EQ(BemCell_Proposal(*BemCell("LblBvDnLhon"), m, def), "");
    EXPECT_EQ(def[&BeamMarkRecord::DnLhon], "3");
    EXPECT_EQ(commit("左下本数入力", "", m, def), ListCommitKind::Accepted);
    EXPECT_EQ(m.DnLhon, "3");
    // a stored mixed diameter is offered in the form it is typed
    m.DnRkei = "22D19";
    EXPECT_EQ(BemCell_Proposal(*BemCell("LblBvDnRkei"), m, def), "22+19");
    // the top-left count offers the cell's own text, even an empty one
    BeamMarkRecord fresh = mark("G2", "両端中央");
    def[&BeamMarkRecord::UpLhon] = "5";
    EXPECT_EQ(BemCell_Proposal(*BemCell("LblBvUpLhon"), fresh, def), "");
    // an empty width offers the plan width
    EXPECT_EQ(BemCell_Proposal(*BemCell("LblBvLwide"), m, def), "300");
    // another position's diameter is remembered only where the calculation reads a bar in it
    const struct {
        const char *right, *remembered;
    } dias[] = {{"22D19", "22+19"}, {"13", "13"}, {"100", ""}, {"1E+308", ""}, {"4*5000", ""}};
    for (const auto& c : dias) {
        SCOPED_TRACE(c.right);
        BeamMarkRecord g = mark("G3", "両端中央");
        BemProposals remembered;
        g.DnRkei = QString::fromUtf8(c.right);
        BemCell_Proposal(*BemCell("LblBvDnLkei"), g, remembered);
        EXPECT_EQ(remembered[&BeamMarkRecord::DnLkei], QString::fromUtf8(c.remembered));
    }
}

TEST(BemListEntryTest, TheWalkOpensTheFirstEmptyCellTheSheetShows)
{
    BeamMarkRecord m = mark("G1", "全断");
    auto next = [&](const char* previous, const char* sw = "1") {
        const ListCellDef* c = BemCell_Next(m, QString::fromUtf8(previous), QString::fromUtf8(sw));
        return c ? std::string(c->label) : std::string("none");
    };
    EXPECT_EQ(next(""), "LblBvMheigt");   // no haunch or end widths on 全断
    m.Mheigt = "800";
    EXPECT_EQ(next(""), "LblBvUpMhon");
    EXPECT_EQ(next("", "0"), "none");   // without bars the sizes are all
    m.UpMhon = m.UpMkei = m.DnMhon = m.DnMkei = "4";
    EXPECT_EQ(next(""), "LblMstrpKei");
    // a filled count moves on to its diameter
    EXPECT_EQ(next("中上本数入力"), "LblBvUpMkei");
    m.MstrpKei = "10";
    m.MstrpKan = "200";
    EXPECT_EQ(next(""), "LblBodyhon");
    m.BodyHon = m.BodyKei = m.HBtomeKei = m.HBtomeKan = "0";
    EXPECT_EQ(next(""), "none");   // an ordinary beam has no joint cells

    BeamMarkRecord f = mark("FG1", "全断");
    f.Mheigt = "1500";
    EXPECT_EQ(std::string(BemCell_Next(f, "", "0")->label), "LblBvStCon");
    BeamMarkRecord r = mark("G2", "両端中央");
    EXPECT_EQ(std::string(BemCell_Next(r, "", "1")->label), "LblBvLhanti");
}

TEST(BemListEntryTest, TheSheetShowsTheCellsOfItsTypeAndKind)
{
    struct {
        const char* name;
        const char* type;
        const char* sw;
        const char* shown;    // labels that stand on the sheet
        const char* hidden;   // labels that do not
    } cases[] = {
        {"G1", "", "1", "LblBvDanmen", "LblBvMheigt LblBvUpMhon"},
        {"G1", "全断", "1", "LblBvMheigt LblBvUpMhon LblMstrpType LblBodyhon",
         "LblBvLhanti LblBvLwide LblBvUpLhon LblGLCL LblRkSkHon"},
        {"G1", "全断", "0", "LblBvMheigt", "LblBvUpMhon LblMstrpKei LblBodyhon"},
        {"G1", "両端中央", "1", "LblBvLhanti LblBvLwide LblBvLheigt LblBvUpLhon LblLstrpKan",
         "LblBvRhanti LblBvRwide LblBvUpRhon"},
        {"G1", "始端中央終端", "1", "LblBvLhanti LblBvRhanti LblBvRheigt LblRstrpKei", ""},
        {"C1", "元端先端", "1", "LblBvLheigt LblBvRheigt LblBvRwide LblBvUpRkei", "LblBvMheigt LblBvUpMhon"},
        {"FG1", "全断", "1", "LblBvStCon LblBvGuri LblGLCL LblRkSkHon LblRkStrpAnkL", ""},
        {"G1H-150", "全断", "1", "LblRkSkHon", "LblGLCL"},   // a lowered slab joins the beam
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.type + " " + c.sw);
        const BeamMarkRecord m = mark(c.name, c.type);
        for (const QString& l : QString::fromUtf8(c.shown).split(' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(BemCell_Shown(*BemCell(l), m, c.sw)) << l.toStdString();
        for (const QString& l : QString::fromUtf8(c.hidden).split(' ', Qt::SkipEmptyParts))
            EXPECT_FALSE(BemCell_Shown(*BemCell(l), m, c.sw)) << l.toStdString();
    }
    // captions: a V mark's middle height is its slab thickness, a cantilever's ends root and tip
    EXPECT_EQ(BemCell_Caption(*BemCell("LblBvMheigt"), mark("V1", "全断")), "床厚：＿＿");
    BeamMarkRecord c = mark("C1", "元端先端");
    c.Lheigt = "600";
    EXPECT_EQ(BemCell_Caption(*BemCell("LblBvLheigt"), c), "元端梁高：600");
}
