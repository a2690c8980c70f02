// Geometry of the settings window on the screens it is used on: every caption whole and clear
// of the boxes, and the section's texts legible and clear of its lines.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOption>

#include "platform/ui/screen.h"
#include "start/syoki_logic.h"
#include "start/syoki_set_frm.h"
#include "test_syoki_draw.h"
#include "test_syoki_util.h"

using namespace syoki_test;
using syoki::SyokiSetFrm;

namespace {

struct Screen {
    int w, h;
};
// Both sizes run at 96 dpi, which openOn sets, so a failure message that names the size is enough
// to reproduce the layout.
const Screen kScreens[] = {{1366, 768}, {1920, 1080}};

// A piece of text as the window shows it, in window pixels.
struct TextPiece {
    QWidget* owner;
    QString text;
    QRect rect;
};

// Only the top-left corner is mapped and the size is kept. Rectangles of widgets in different
// containers can be compared only after this step, since each starts out in its own widget's
// pixels.
QRect inWindow(QWidget* w, QRect r) { return QRect(w->mapTo(w->window(), r.topLeft()), r.size()); }

// The runs of non-blank text of a caption starting at x0, y0 in w's pixels.
void addRuns(std::vector<TextPiece>& out, QWidget* w, const QString& caption, int x0, int y0)
{
    const QFontMetricsF fm(w->font());
    int i = 0;
    // A piece is emitted only when a blank run starts after it, so the blank added to the caption
    // gives text at the very end a run to stop at. Without it the last piece would be lost.
    for (const auto& [start, end] : syoki::BlankRuns(caption + QChar(' '))) {
        if (start > i) {
            const QString piece = caption.mid(i, start - i);
            // The offset is measured over the whole caption to the left, blanks included, instead
            // of summing the pieces, so rounding does not build up. The position is cut down to a
            // whole pixel while width and height are rounded up.
            const int x = x0 + int(fm.horizontalAdvance(caption.left(i)));
            const QRect r(x, y0, int(std::ceil(fm.horizontalAdvance(piece))), int(std::ceil(fm.height())));
            out.push_back({w, piece, inWindow(w, r)});
        }
        i = end;
    }
}

// Every caption text of the window's visible labels, option buttons and frames.
std::vector<TextPiece> captions(QWidget* window)
{
    std::vector<TextPiece> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisible is also false when a container is hidden, so texts of a closed panel drop out.
        // A test has to open the panel or choose the option before it calls this.
        if (!w->isVisible())
            continue;
        if (auto* l = dynamic_cast<vbui::Label*>(w)) {
            const int b = l->BorderStyle() ? 1 : 0;
            const double full = QFontMetricsF(l->font()).horizontalAdvance(l->Caption());
            // A centred caption splits the spare width: 100 wide with 60 of text starts at 20. Any
            // other starts one pixel inside the border, at 2 with a border and at 1 without.
            const int x = l->Alignment() == vbui::vbCenter ? int((l->width() - full) / 2) : b + 1;
            addRuns(out, l, l->Caption(), x, b);
        } else if (auto* o = dynamic_cast<vbui::OptionButton*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(o);
            opt.text = o->text();
            // The style decides where the text begins beside the round mark, so it is asked
            // instead of assuming a width. The text is then centred on that area: rows 0 to 19
            // have their centre at 9, and a font 14 high starts at 2.
            const QRect c = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, o);
            addRuns(out, o, o->text(), c.left(), c.center().y() - QFontMetrics(o->font()).height() / 2);
        } else if (auto* g = dynamic_cast<vbui::Frame*>(w)) {
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            // The style works out the title's place from these option fields, so they have to be
            // filled in before subControlRect is called.
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            opt.lineWidth = 1;
            opt.textAlignment = g->alignment();
            const QRect t = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            addRuns(out, g, g->title(), t.left(), t.top());
        }
    }
    return out;
}

// The boxes and buttons a caption must keep clear of.
std::vector<QWidget*> boxes(QWidget* window)
{
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QComboBox*>(w) || dynamic_cast<vbui::TextBox*>(w)
                               || dynamic_cast<vbui::CommandButton*>(w)))
            out.push_back(w);
    return out;
}

// Visible part of a widget in window pixels: its rectangle cut by those of its containers.
QRect visiblePart(QWidget* w)
{
    QRect r = inWindow(w, w->rect());
    // Each container up to the window cuts the rectangle further. A widget wholly outside one of
    // them ends up empty, and an empty rectangle neither contains nor meets any text.
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        r &= inWindow(p, p->rect());
    return r;
}

class SyokiLayout : public testsupport::UiTest {
protected:
    JobDir job;
    void SetUp() override { registerStandInStartWindow(); }
    void TearDown() override
    {
        // Open forms and the screen overrides are static state that outlives the fixture, so they
        // are put back here or the next test would open its window on this test's screen.
        vbui::Forms::reset();
        vbui::Screen::setPixelSizeOverride(QSize());
        vbui::Screen::setDpiOverride(0);
        testsupport::UiTest::TearDown();
    }
    SyokiSetFrm* openOn(const Screen& scr)
    {
        // The window of the previous round is dropped and pending events run before the screen
        // changes. The overrides must stand before the window opens, so that it is laid out for
        // this screen.
        vbui::Forms::reset();
        vbui::DoEvents();
        vbui::Screen::setPixelSizeOverride(QSize(scr.w, scr.h));
        vbui::Screen::setDpiOverride(96);
        return openSettingsWindow();
    }
    // A stored job with the given floors, all 3500 high, and level steps in layers 1, 4 and 5.
    void writeJob(int b, int g, int t)
    {
        QStringList lines;
        // The count above ground is padded to two digits, so 2 is stored as "02" and 10 as "10".
        lines << R"("1","1","0","4","40*35*20","40","35","20")"
              << QStringLiteral(R"("2","","%1","%2","%3")").arg(b).arg(g, 2, 10, QLatin1Char('0')).arg(t);
        // All 25 floor lines are written whatever the counts, with "-+" for unused floors, so the
        // lines after them keep their positions in the file.
        for (int i = 1; i <= 25; ++i)
            lines << (i <= b + g + t ? R"("","3500-40+35")" : R"("","-+")");
        for (const char* step : {"0", "", "", "300", "500"})
            lines << QStringLiteral("\"%1\"").arg(step);
        lines << R"("1.5","上伸長下ｱﾝｶｰ","15","1/2","10+13","2+1","13","2")" << R"("100")" << R"("0")";
        testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
    }
    static void expectCaptionsWholeAndClear(QWidget* window, const std::string& where)
    {
        const std::vector<TextPiece> texts = captions(window);
        const std::vector<QWidget*> others = boxes(window);
        // With no captions found the loops below would pass without checking anything. The
        // assertion leaves only this helper, not the calling test.
        ASSERT_FALSE(texts.empty());
        for (const TextPiece& t : texts) {
            const std::string what = where + ": \"" + t.text.toStdString() + "\"";
            EXPECT_TRUE(visiblePart(t.owner).contains(t.rect)) << what << " is clipped";
            for (QWidget* b : others) {
                // A box does not cover its own text or that of a widget inside it.
                const bool own = b == t.owner || b->isAncestorOf(t.owner);
                EXPECT_TRUE(own || !visiblePart(b).intersects(t.rect))
                    << what << " is covered by " << b->metaObject()->className();
            }
            for (const TextPiece& u : texts) {
                // Pieces of one caption are not compared with each other. Pairs from two owners
                // are met in both orders, so one overlap is reported twice.
                const bool own = &u == &t || u.owner == t.owner;
                EXPECT_TRUE(own || !u.rect.intersects(t.rect)) << what << " runs into \"" << u.text.toStdString() << "\"";
            }
        }
    }
};

} // namespace

TEST_F(SyokiLayout, CaptionsStandWholeAndClearOfTheBoxes)
{
    writeJob(3, 10, 2);
    for (const Screen& scr : kScreens) {
        const std::string where = std::to_string(scr.w) + "x" + std::to_string(scr.h);
        SyokiSetFrm* f = openOn(scr);
        ASSERT_NE(f, nullptr);
        f->KuiYnOpt[1]->click();   // SD390 with its diameter box
        expectCaptionsWholeAndClear(f, where);
        // every welding option shows its diameter box in its caption's blank
        for (int i = 1; i <= 4; ++i) {
            f->AssetuOpt[i]->click();
            // findChildren leaves out the frame itself, so its title is checked only by the
            // whole-window call above. Positions still count from the window.
            expectCaptionsWholeAndClear(f->TekkinAssetuFrame, where + " welding option " + std::to_string(i));
        }
        f->ComOption->click();
        expectCaptionsWholeAndClear(f->OptPicture, where + " options");
    }
}

TEST_F(SyokiLayout, LabelsOnTheWindowShareItsGrey)
{
    SyokiSetFrm* f = openOn(kScreens[0]);
    ASSERT_NE(f, nullptr);
    for (QWidget* w : f->findChildren<QWidget*>()) {
        auto* l = dynamic_cast<vbui::Label*>(w);
        if (!l || f->Picture1->isAncestorOf(l))
            continue;   // the section's labels stand on black
        // A label passes with BackStyle 0 whatever its colour. The grey has three equal bytes, so
        // the order of red and blue does not matter.
        EXPECT_TRUE(l->BackStyle() == 0 || l->BackColor() == 0xC0C0C0) << l->Caption().toStdString();
    }
}

TEST_F(SyokiLayout, SectionTextsAreLegibleAndClearOfLinesAndBoxes)
{
    struct Floors {
        // The three cases are no floors, 15 floors, and 25, which uses every floor line writeJob
        // writes.
        int b, g, t;
    } floors[] = {{0, 0, 0}, {3, 10, 2}, {3, 22, 0}};
    for (const Screen& scr : kScreens) {
        for (const Floors& fl : floors) {
            const std::string where = std::to_string(scr.w) + "x" + std::to_string(scr.h) + " floors "
                                      + std::to_string(fl.b) + "/" + std::to_string(fl.g) + "/" + std::to_string(fl.t);
            writeJob(fl.b, fl.g, fl.t);
            SyokiSetFrm* f = openOn(scr);
            ASSERT_NE(f, nullptr);
            vbui::RecordingSurface rec = drawnSection(f);
            const double tpp = rec.TwipsPerPixelY();
            const auto lines = rec.ofKind(vbui::Primitive::Line);
            // One label more than there are floors, for the roof line: 3/10/2 gives 16, and no
            // floors still gives 1.
            ASSERT_EQ(textsEndingWith(rec, "階"), fl.b + fl.g + fl.t + 1) << where;
            for (const vbui::Primitive& p : rec.ofKind(vbui::Primitive::Text)) {
                const std::string what = where + " \"" + p.text.toStdString() + "\"";
                // The surface measures with its current font, so the font recorded with the text
                // is set first. Sizes come in twips and are divided by tpp: at 15 twips a pixel,
                // 180 twips are 12 pixels.
                rec.setFontName(p.fontName);
                rec.setFontSize(p.fontSize);
                const QRectF r(p.v[0], p.v[1], rec.TextWidth(p.text), rec.TextHeight(p.text));
                EXPECT_GE(r.height() / tpp, syoki::kLegiblePixels) << what;
                // "層" of the layer labels needs more to read without smoothing
                if (p.text.endsWith(QStringLiteral("層"))) {
                    EXPECT_GE(r.height() / tpp, syoki::kLayerLabelPixels) << what;
                }
                for (const vbui::Primitive& l : lines) {
                    const bool horizontal = l.v[1] == l.v[3];
                    // The comparisons are strict, so a line that just touches the text's edge
                    // passes: for text from 100 to 280, a line at 280 is fine and one at 279 cuts
                    // it.
                    const bool crosses = horizontal && l.v[1] > r.top() && l.v[1] < r.bottom()
                                         && std::max(l.v[0], l.v[2]) > r.left() && std::min(l.v[0], l.v[2]) < r.right();
                    EXPECT_FALSE(crosses) << what << " is cut by a line at " << l.v[1];
                }
                if (!p.text.endsWith(QStringLiteral("階")))
                    continue;
                // The roof line has no height box of its own, so the loop ends at KaiCount and
                // does nothing without floors.
                for (int n = 1; n <= f->KaiCount; ++n) {
                    const QRectF box(f->KaiText[n]->Left(), f->KaiText[n]->Top(), f->KaiText[n]->Width(),
                                     f->KaiText[n]->Height());
                    EXPECT_FALSE(box.intersects(r)) << what << " is covered by the height box of floor " << n;
                }
            }
        }
    }
}
