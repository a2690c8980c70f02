/*
 * Draws footing and strip sections onto a recording surface and measures whether the five texts of
 * their size chain collide or leave the box. Two builders make marks that differ only in their
 * five sizes, the section functions turn these into figures, and a helper draws a figure and
 * returns its texts as rectangles. The helper brings both page directions to one downward y axis,
 * so a single containment and overlap check serves both.
 */
#include "lists/common/list_figure.h"
#include "lists/footing/dks_figures.h"
#include "lists/strip/cft_figures.h"

#include "platform/ui/recording_surface.h"

#include <gtest/gtest.h>

using namespace lists;

namespace {

DksMark footing(const std::vector<QString>& heights)
{
    DksMark m;
    m.MarkName() = QStringLiteral("01+F1*C1");
    // The edges run head to tail and close: a base of 3000 by 2000 whose centre, (5000, 5000), is
    // also that of the 600 square column below.
    m.Kiso = {{3500, 4000, 0, 6500, 4000}, {6500, 4000, 0, 6500, 6000}, {6500, 6000, 0, 3500, 6000},
              {3500, 6000, 0, 3500, 4000}};
    m.Clm = {{4700, 4700, 0, 5300, 4700}, {5300, 4700, 0, 5300, 5300}, {5300, 5300, 0, 4700, 5300},
             {4700, 5300, 0, 4700, 4700}};
    m.ClmName = QStringLiteral("C1");
    m.KisoInnerX = m.KisoInnerY = 5000;
    // Fills five consecutive items from DKSkb on, so `heights` must hold at least five strings;
    // the index is not checked.
    for (int i = 0; i < 5; ++i)
        m.v(DksItem(DKSkb + i)) = heights[size_t(i)];
    return m;
}

CftMark strip(const std::vector<QString>& sizes)
{
    CftMark m;
    m.CftName() = QStringLiteral("01+f1");
    m.CftWallWidth = 200;
    m.CftBaseLeft = 500;
    m.CftBaseRight = 400;
    for (auto [i, item] : {std::pair{0, CFTkb}, {1, CFTnr}, {2, CFTbs}, {3, CFTsc}, {4, CFTgr}})
        m.v(item) = sizes[size_t(i)];
    return m;
}

struct Drawn {
    QString text;
    QRectF box;   // on the surface, y downward
};

// The texts as drawn into the box of the surface: each from its recorded top left corner, measured
// in the font it was printed in.
std::vector<Drawn> drawnTexts(vbui::RecordingSurface& s, const ListFigure& f, const QRectF& box)
{
    ListFigure_Draw(s, f, box, 0);
    std::vector<Drawn> d;
    // On a y-up surface the factor -1 turns a top edge at 7000 into -7000, and adding the text's
    // height then moves down the page as QRectF expects.
    const double size = s.FontSize(), down = s.ScaleHeight() < 0 ? -1 : 1;
    for (const vbui::Primitive& p : s.ofKind(vbui::Primitive::Text)) {
        s.setFontSize(p.fontSize);
        const double w = std::fabs(s.TextWidth(p.text)), h = std::fabs(s.TextHeight(p.text));
        d.push_back({p.text, QRectF(p.v[0], down * p.v[1], w, h)});
    }
    // Measuring changed the surface's font size, so the size found after drawing is put back.
    s.setFontSize(size);
    return d;
}

} // namespace

// The size chain's texts never overlap, however thin the layers, neither on a y-down sheet nor on
// a y-up page; each stays whole inside the figure's box.
TEST(ListFigureChain, SizeTextsOfThinLayersStandApart)
{
    // The thinner sizes add up to only 180, with one layer of 10, against a base 3000 wide.
    const std::vector<QString> empty{"", "", "", "", ""}, thin{"200", "50", "100", "50", "100"},
        thinner{"100", "20", "30", "10", "20"};
    // `chain` lists the texts expected for the five sizes; with empty sizes the items' labels
    // appear instead.
    const struct Case {
        const char* what;
        ListFigure f;
        QStringList chain;
    } cases[] = {
        {"footing, defaults", DksSection_Figure(footing(empty), "1", 0, true), {"柱脚", "法高", "基礎高", "捨ｺﾝ", "砂利"}},
        {"footing, thin", DksSection_Figure(footing(thin), "1", 0, true), {"200", "50", "100", "50", "100"}},
        {"footing, thinner", DksSection_Figure(footing(thinner), "1", 0, true), {"100", "20", "30", "10", "20"}},
        {"strip, defaults", CftSection_Figure(strip(empty), "1", {}, true), {"柱脚", "法高", "基礎高", "捨ｺﾝ", "砂利"}},
        {"strip, thin", CftSection_Figure(strip(thin), "1", {}, true), {"200", "50", "100", "50", "100"}},
        {"strip, thinner", CftSection_Figure(strip(thinner), "1", {}, true), {"100", "20", "30", "10", "20"}},
    };
    for (const Case& c : cases)
        for (bool yUp : {false, true}) {
            const std::string what = std::string(c.what) + (yUp ? ", y up" : ", y down");
            vbui::RecordingSurface s(QSize(1000, 700), 96.0);
            s.Scale(0, yUp ? 7000 : 0, 10000, yUp ? 0 : 7000);
            s.setFontSize(72);   // made a fourteenth of the box, as on the pages
            const QRectF box = yUp ? QRectF(0, 7000, 5000, -3500) : QRectF(0, 0, 5000, 3500);
            const std::vector<Drawn> d = drawnTexts(s, c.f, box);
            // These point into `d`, which is const and outlives them, so no reallocation can leave
            // them dangling.
            std::vector<const Drawn*> chain;
            const QRectF inside(0, yUp ? -7000 : 0, 5000, 3500);
            for (const Drawn& t : d) {
                if (c.chain.contains(t.text))
                    chain.push_back(&t);
                EXPECT_TRUE(inside.adjusted(-1, -1, 1, 1).contains(t.box)) << what << " " << t.text.toStdString();
            }
            // Repeated sizes count once per drawn text: "50" and "100" twice each plus "200" make
            // five.
            ASSERT_EQ(chain.size(), 5u) << what;
            // Compares each pair once, ten in all; shrinking one box by a unit lets texts touch
            // without failing.
            for (size_t i = 0; i < chain.size(); ++i)
                for (size_t j = i + 1; j < chain.size(); ++j)
                    EXPECT_FALSE(chain[i]->box.adjusted(1, 1, -1, -1).intersects(chain[j]->box))
                        << what << ": " << chain[i]->text.toStdString() << " over " << chain[j]->text.toStdString();
        }
}
