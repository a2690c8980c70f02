#include "lists/beam/bem_card.h"
#include "lists/beam/bem_list_sections.h"

#include "bem_fig_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include "support/want_texts.h"

using namespace lists;

namespace {

BemFigEnv env(BemTarget t, int mark = 1)
{
    BemFigEnv e;
    e.target = t;
    e.mark = mark;
    e.cardX = 5000, e.cardY = 3000, e.cardW = 5850, e.cardH = 7000, e.cardY0 = 500, e.textH = 300;
    bemtest::fillFit(e.fit);
    e.listRitu = 1.5;
    e.measure = [](const QString& t, double, bool) { return QSizeF(10.0 * t.size(), 40); };
    return e;
}

QStringList texts(const BemFigure& f)
{
    QStringList t;
    for (const ListFigText& x : f.fig.texts)
        t << x.text;
    for (const ListFigDim& d : f.fig.dims)
        if (!d.text.text.isEmpty())
            t << d.text.text;
    return t;
}

QStringList captions(const BemFigure& f)
{
    QStringList t;
    for (const BemLabelPlace& l : f.labels)
        if (f.label(l.name) == &l && l.visible)
            t << l.caption;
    return t;
}

} // namespace

TEST(BemSettle, SheetValuesBySectionType)
{
    BeamMarkRecord r = bemtest::zendan();
    r.DanmenType = kBemRyotanChuo;
    r.Lhanti = QString(), r.Lheigt = QStringLiteral("600"), r.Mheigt = QStringLiteral("800");
    r.LstrpType.clear();
    BemMark_SheetSettle(r, QStringLiteral("1"));
    EXPECT_EQ(r.Lhanti, QStringLiteral("0"));
    EXPECT_EQ(r.Lheigt, QStringLiteral("800"));   // shown at once, not from the next drawing on
    EXPECT_EQ(r.Rheigt, QStringLiteral("800"));
    EXPECT_EQ(r.Lwide, QStringLiteral("300"));
    EXPECT_EQ(r.Mwide, QStringLiteral("300"));
    EXPECT_EQ(r.LstrpType, QStringLiteral("2"));

    BeamMarkRecord c = bemtest::zendan(QStringLiteral("CG1"));
    c.DanmenType = kBemMotoSaki, c.Lwide = QStringLiteral("0"), c.PlanWidth = QStringLiteral("300");
    BemMark_SheetSettle(c, QStringLiteral("0"));
    EXPECT_EQ(c.Lwide, QStringLiteral("300"));
    EXPECT_EQ(c.Rwide, QStringLiteral("300"));
    EXPECT_EQ(c.Lhanti, QStringLiteral("0"));

    // the bar-entry switch off leaves the stirrup types alone
    BeamMarkRecord z = bemtest::zendan();
    z.MstrpType.clear();
    BemMark_SheetSettle(z, QStringLiteral("0"));
    EXPECT_TRUE(z.MstrpType.isEmpty());

    // a joint without reinforcement: its stirrup values become "0", on a ground beam only with bars
    for (auto [name, sw, zero] : {std::tuple{"G1H-300", "0", true}, {"FG1", "1", true}, {"FG1", "0", false},
                                  {"G1", "1", false}, {"V1H-300", "1", false}}) {
        BeamMarkRecord j = bemtest::zendan(QString::fromLatin1(name));
        j.RkSkHon = QStringLiteral("0"), j.RkStrpKei = QStringLiteral("10");
        BemMark_CardSettle(j, QString::fromLatin1(sw));
        EXPECT_EQ(j.RkStrpKei == QLatin1String("0"), zero) << name << sw;
    }
    BeamMarkRecord v = bemtest::zendan(QStringLiteral("v1"));
    v.DanmenType.clear();
    BemMark_CardSettle(v, QStringLiteral("1"));
    EXPECT_EQ(v.DanmenType, want::kBemZendan);
    EXPECT_EQ(v.LstrpType + v.MstrpType + v.RstrpType, QStringLiteral("222"));
}

TEST(BemSheet, SectionsLabelsAndFiguresByKind)
{
    // no section type: the name, and the section-type panel
    BeamMarkRecord none = bemtest::zendan();
    none.DanmenType.clear();
    const BemSheetResult ask = BemSheet_Draw(none, env(BemTarget::Sheet));
    EXPECT_TRUE(ask.askSectionType);
    EXPECT_EQ(texts(ask.figure), QStringList{QStringLiteral("G1")});
    EXPECT_TRUE(ask.figure.fig.lines.empty());

    // a V mark without a type is drawn as 全断, its empty height 1000 with the word 床厚
    BeamMarkRecord v = bemtest::zendan(QStringLiteral("VF1"));
    v.DanmenType.clear();
    v.Mheigt.clear();
    const BemSheetResult rv = BemSheet_Draw(v, env(BemTarget::Sheet));
    EXPECT_FALSE(rv.askSectionType);
    EXPECT_EQ(rv.figure.label(QStringLiteral("LblBvMheigt"))->caption, QStringLiteral("床厚"));
    EXPECT_EQ(rv.figure.label(QStringLiteral("LblBvMhanti"))->caption, QStringLiteral("ﾊﾝﾁなし"));
    EXPECT_EQ(rv.figure.label(QStringLiteral("LblBvStCon")), nullptr);
    EXPECT_EQ(rv.figure.label(QStringLiteral("LblGLCL")), nullptr);

    // 全断 2500 high: drawn 2000 with a break mark, the label reads 2500
    BeamMarkRecord tall = bemtest::zendan();
    tall.Mheigt = QStringLiteral("2500");
    const BemSheetResult rt = BemSheet_Draw(tall, env(BemTarget::Sheet));
    EXPECT_EQ(rt.figure.fig.breaks.size(), 1u);
    EXPECT_EQ(rt.figure.label(QStringLiteral("LblBvMheigt"))->caption, QStringLiteral("2500"));
    for (const char* c : {"3-", "D22", "3+2-", "D22D19", "D10-", "@200", "2-", "D10", "@1000", "全断", "300"})
        EXPECT_TRUE(captions(rt.figure).contains(QString::fromUtf8(c))) << c;

    // 両端中央 with ends 600 and a middle 2500: both sections break; a haunch of 101 shows its
    // length and the end dimensions, one of 100 nothing
    BeamMarkRecord r = bemtest::zendan();
    r.DanmenType = kBemRyotanChuo;
    r.Lheigt = QStringLiteral("600"), r.Mheigt = QStringLiteral("2500"), r.Lwide = QStringLiteral("400");
    for (auto [hanti, shown] : {std::pair{"101", true}, {"100", false}}) {
        r.Lhanti = QString::fromLatin1(hanti);
        const BemSheetResult rr = BemSheet_Draw(r, env(BemTarget::Sheet));
        EXPECT_EQ(rr.figure.fig.breaks.size(), 2u);
        EXPECT_EQ(rr.figure.label(QStringLiteral("LblBvLhanti")) != nullptr, shown) << hanti;
        EXPECT_EQ(rr.figure.label(QStringLiteral("LblBvLwide")) != nullptr, shown) << hanti;
        EXPECT_EQ(rr.figure.label(QStringLiteral("LblBvLheigt")) != nullptr, shown) << hanti;
    }

    // the bar-entry switch off: no stirrups and no bar, web or tie labels; sizes still shown
    BemFigEnv off = env(BemTarget::Sheet);
    off.tekkinInpSw = QStringLiteral("0");
    const BemSheetResult ro = BemSheet_Draw(bemtest::zendan(), off);
    EXPECT_EQ(ro.figure.label(QStringLiteral("LblBvUpMhon")), nullptr);
    EXPECT_EQ(ro.figure.label(QStringLiteral("LblBodyhon")), nullptr);
    EXPECT_NE(ro.figure.label(QStringLiteral("LblBvMheigt")), nullptr);
    EXPECT_FALSE(std::any_of(ro.figure.fig.lines.begin(), ro.figure.fig.lines.end(),
                             [](const ListFigLine& l) { return l.xorPen; }));

    // web bars "0": なし at the centre, the diameter label hidden
    BeamMarkRecord w = bemtest::zendan();
    w.BodyHon = QStringLiteral("0");
    const BemSheetResult rw = BemSheet_Draw(w, env(BemTarget::Sheet));
    EXPECT_EQ(rw.figure.label(QStringLiteral("LblBodyhon"))->caption, QStringLiteral("なし"));
    EXPECT_FALSE(rw.figure.label(QStringLiteral("LblBodyKei"))->visible);

    // AF1 and 2f are ground beams, ABCF is not
    for (auto [name, ground] : {std::pair{"AF1", true}, {"2f", true}, {"ABCF", false}}) {
        const BemSheetResult g = BemSheet_Draw(bemtest::zendan(QString::fromLatin1(name)), env(BemTarget::Sheet));
        EXPECT_EQ(g.figure.label(QStringLiteral("LblGLCL")) != nullptr, ground) << name;
        EXPECT_EQ(g.figure.label(QStringLiteral("LblBvStCon")) != nullptr, ground) << name;
    }
}

TEST(BemCard, CardTextsAndPrintedDifferences)
{
    // an empty 始端中央終端 card: the placeholders in each of its three columns
    BeamMarkRecord e;
    e.MarkName = QStringLiteral("G5"), e.PlanWidth = QStringLiteral("300"), e.DanmenType = kBemShitanChuoShutan;
    const BemFigure card = BemCard_Draw(e, env(BemTarget::Card), kBemNavy);
    const QStringList t = texts(card);
    // three columns, and the web and tie bar rows
    for (auto [p, n] : {std::pair{"本数-", 7}, {"D?" "?", 7}, {"D径-", 3}, {"@?" "??", 4}})
        EXPECT_EQ(t.count(QString::fromUtf8(p)), n) << p;
    for (const char* p : {"始端", "中央", "終端", "ﾊﾝﾁ長さ", "D?" "?-"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(p))) << p;
    EXPECT_TRUE(card.labels.empty());

    // a ground beam: blinding ending 100 left of the centre, gravel beginning 100 right of it
    BeamMarkRecord f = bemtest::zendan(QStringLiteral("FG1"));
    f.StCon = QStringLiteral("50");
    const BemFigure fc = BemCard_Draw(f, env(BemTarget::Card), kBemOlive);
    const auto at = [&](const QString& s) {
        return *std::find_if(fc.fig.texts.begin(), fc.fig.texts.end(), [&](const ListFigText& x) { return x.text == s; });
    };
    EXPECT_DOUBLE_EQ(at(QStringLiteral("捨ｺﾝ厚=50")).x, 4900);
    EXPECT_EQ(at(QStringLiteral("捨ｺﾝ厚=50")).align, 2);
    EXPECT_DOUBLE_EQ(at(QStringLiteral("砂利厚")).x, 5100);
    EXPECT_FALSE(fc.fig.fills.empty());   // the joint block

    // printed: black, the stirrup word a quarter of the height under the centre, 全断 one line down
    BeamMarkRecord p = bemtest::zendan();
    p.MstrpType = QStringLiteral("4Urbｽﾀﾗｯﾌﾟ");
    const BemFigure pc = BemCard_Draw(p, env(BemTarget::Paper), kBemOlive);
    for (const ListFigLine& l : pc.fig.lines)
        EXPECT_EQ(l.colour, kBemBlack);
    const auto word = std::find_if(pc.fig.texts.begin(), pc.fig.texts.end(),
                                   [](const ListFigText& x) { return x.text == QStringLiteral("Urbｽﾀﾗｯﾌﾟ"); });
    ASSERT_NE(word, pc.fig.texts.end());
    EXPECT_DOUBLE_EQ(word->y, 3000 - 600.0 / 4);
    EXPECT_EQ(word->font, kBemMincho);
    const auto zen = std::find_if(pc.fig.texts.begin(), pc.fig.texts.end(),
                                  [](const ListFigText& x) { return x.text == want::kBemZendan; });
    ASSERT_NE(zen, pc.fig.texts.end());
    EXPECT_EQ(zen->valign, ListFigText::Hang);
    EXPECT_DOUBLE_EQ(zen->y, env(BemTarget::Paper).yTop() - 300);
    // a type of the leg count alone prints no word
    p.MstrpType = QStringLiteral("2");
    const BemFigure pc2 = BemCard_Draw(p, env(BemTarget::Paper), kBemOlive);
    EXPECT_FALSE(texts(pc2).contains(QStringLiteral("普通ｽﾀﾗｯﾌﾟ")));

    // 元端先端 without haunch: two heights, the tip's raised by half the difference
    BeamMarkRecord c = bemtest::zendan(QStringLiteral("CG1"));
    c.DanmenType = kBemMotoSaki, c.Lhanti = QStringLiteral("0"), c.Lheigt = QStringLiteral("800"),
    c.Rheigt = QStringLiteral("500");
    const BemFigure cc = BemCard_Draw(c, env(BemTarget::Card), kBemOlive);
    ASSERT_EQ(cc.fig.dims.size(), 2u);
    EXPECT_EQ(cc.fig.dims[0].text.text, QStringLiteral("800"));
    EXPECT_EQ(cc.fig.dims[1].text.text, QStringLiteral("500"));
    EXPECT_DOUBLE_EQ(cc.fig.dims[1].text.y, 3000 + 150);
}

// The sections a press picks, with the width and drawn height the stirrup-type choice records.
TEST(BemSheetSections, EachPositionHasItsWidthAndDrawnHeight)
{
    struct Row {
        const char* type;
        const char *lwide, *mwide, *rwide, *lheigt, *mheigt, *rheigt;
        std::vector<std::array<double, 3>> want;   // dx in card widths, w, h
    } rows[] = {
        {"全断", "500", "400", "", "", "2500", "", {{0, 300, 2000}}},
        {"両端中央", "", "", "", "", "", "", {{-0.25, 300, 1000}, {0.25, 300, 1000}}},
        {"両端中央", "450", "350", "", "", "700", "", {{-0.25, 450, 700}, {0.25, 350, 700}}},
        {"始端中央終端", "500", "", "450", "900", "700", "", {{-1.0 / 3, 500, 900}, {0, 300, 700}, {1.0 / 3, 450, 1000}}},
        {"元端先端", "", "", "", "800", "", "600", {{-0.25, 300, 800}, {0.25, 300, 600}}},
        {"", "", "", "", "", "", "", {}},
    };
    const double cardW = 5850;
    for (const Row& r : rows) {
        BeamMarkRecord m;
        m.PlanWidth = "300";
        m.DanmenType = QString::fromUtf8(r.type);
        m.Lwide = r.lwide, m.Mwide = r.mwide, m.Rwide = r.rwide;
        m.Lheigt = r.lheigt, m.Mheigt = r.mheigt, m.Rheigt = r.rheigt;
        const std::vector<BemSheetSection> s = BemSheet_Sections(m, 1000, 2000, cardW);
        ASSERT_EQ(s.size(), r.want.size()) << r.type;
        for (size_t i = 0; i < s.size(); ++i) {
            EXPECT_NEAR(s[i].centre.x(), 1000 + r.want[i][0] * cardW, 1e-6) << r.type << i;
            EXPECT_EQ(s[i].centre.y(), 2000);
            EXPECT_EQ(s[i].w, r.want[i][1]) << r.type << i;
            EXPECT_EQ(s[i].h, r.want[i][2]) << r.type << i;
        }
    }
}
