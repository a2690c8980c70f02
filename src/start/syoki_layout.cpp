// Load of the settings window: fitting to the screen, fonts, and the place of every control in
// twips, sized from texts measured in the fonts the screen really shows.
#include "start/syoki_set_frm.h"

#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"
#include "shared/model/state/job_context.h"
#include "start/syoki_env.h"
#include "start/syoki_logic.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace syoki {

namespace {

// The horizontal ratio serves for heights too, so every pixel-to-twip conversion here takes pixels
// to be square.
double tpp() { return vbui::Screen::TwipsPerPixelX(); }

// A size of 0 or less is raised to 1 point, because Qt refuses a font size that is not positive.
// setPt applies the same floor, so a measured text and the control that shows it agree.
QFontMetricsF metrics(double pt) { return QFontMetricsF(vbui::makeFont(vbui::kGothic, pt > 0 ? pt : 1)); }

// Width and height in twips of a text in "ＭＳ ゴシック" (as substituted) at pt points.
double textW(const QString& s, double pt) { return metrics(pt).horizontalAdvance(s) * tpp(); }
// This is the height of a whole line, ascent and descent together, and it does not depend on the
// text shown.
double textH(double pt) { return metrics(pt).height() * tpp(); }

// Call this before anything that measures the control: comboWidthFor, comboHeight, optionHeight
// and placeLabel all read the font the control has at that moment, so a later change of size would
// leave them with stale measures.
void setPt(vbui::Control* c, double pt)
{
    c->setFontName(vbui::kGothic);
    c->setFontSize(pt > 0 ? pt : 1);
}

void place(vbui::Control* c, double left, double top, double width, double height)
{
    // Widths and heights come from subtractions that can fall to zero or below on a small screen;
    // the floor of one pixel keeps such a size valid.
    c->Move(left, top, std::max(width, tpp()), std::max(height, tpp()));
}

// A label on the line of a box of height boxH whose top is boxTop: its text centred on the box's.
void placeLabel(vbui::Label* l, double left, double boxTop, double boxH, double width)
{
    // The height comes from the label's own font, not from the box. With 15 twips to the pixel, a
    // 210-twip line gives h = 240, and in a 300-twip box at 100 the label's top is 130.
    const double h = textH(l->FontSize()) + 2 * tpp();
    place(l, left, boxTop + (boxH - h) / 2, width, h);
}

// Width in twips of a combo box that shows `sample` whole with its drop-down button.
double comboWidthFor(vbui::ComboBox* c, const QString& sample)
{
    // The style is asked for the outer size, so its frame and drop-down button are added to the
    // content. The extra average character keeps the sample from touching the edge. Everything is
    // in pixels until the final multiplication.
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = true;
    const QFontMetrics fm(c->font());
    const QSize content(fm.horizontalAdvance(sample) + fm.averageCharWidth(), fm.height());
    return c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, content, c).width() * tpp();
}

// Height in twips that a combo box needs for its font.
double comboHeight(vbui::ComboBox* c) { return c->sizeHint().height() * tpp(); }

// Height of an option button's row for its font.
double optionHeight(vbui::OptionButton* b) { return std::max(b->sizeHint().height() * tpp(), textH(b->FontSize()) * 1.15); }

// Left of the caption text inside a control, in pixels.
int captionStart(QWidget* w)
{
    // The style decides how much room the radio mark takes, so the offset is asked for and not
    // assumed. The result is in pixels, and callers multiply it by tpp().
    if (auto* b = dynamic_cast<vbui::OptionButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b).left();
    }
    return 1;   // a label draws its caption one pixel in
}

QString captionOf(QWidget* w)
{
    if (auto* b = dynamic_cast<vbui::OptionButton*>(w))
        return b->text();
    if (auto* l = dynamic_cast<vbui::Label*>(w))
        return l->Caption();
    // Any other kind of widget gives an empty caption. BlankRuns then finds nothing, and
    // placeInBlank leaves its combo box alone.
    return {};
}

} // namespace

// ---------------------------------------------------------------- load

void SyokiSetFrm::Form_Load()
{
    SetCurrentForm(this);
    // The layout methods read k_, fitW_ and fitH_, so this comes before all of them.
    FitScreen(this, k_, fitW_, fitH_);
    setFontSize(0.6 * k_);
    setCaption(QStringLiteral("zize初期設定 工事名(") + Ctx().KojiMei + QStringLiteral(")"));

    // The order matters, as each step measures controls placed by earlier ones: the left column
    // takes its edge and width from the title, the command row stands under the last left frame,
    // the KozoFrame ends level with the buttons, and the last two steps need the sectionPt_ that
    // layoutKozoFrame sets.
    layoutTitle();
    layoutLeftColumn();
    layoutCommandRow();
    layoutKozoFrame();
    layoutFloorBoxes();
    layoutOptionsPanel();

    const double left = SavedLeft();
    // A saved left of 0 counts as no saved place, and the form is centred: a screen of 28800 twips
    // and a form of 24000 give 2400.
    setLeft(left != 0 ? left : (vbui::Screen::Width() - Width()) / 2);
    setTop(0);

    TekkinRituCombo->setEditText(QStringLiteral("4"));
    EachKaiL1Combo->setEditText(QString());
    EachKaiL2Combo->setEditText(QString());
    for (vbui::ComboBox* c : {TikaCombo(), TijoCombo(), ToyaCombo(), TekkinRituCombo, EachKaiL1Combo,
                              EachKaiL2Combo, LCombo[1], LCombo[2], LCombo[3], dmCombo[1], dmCombo[2],
                              dmCombo[3]})
        c->setIMEMode(vbui::vbIMEOff);

    // nothing is selected before the activation
    colourGroup(tekkinYnOpt.data(), 2, -1);
    colourGroup(KuiYnOpt.data(), 2, -1);
    colourGroup(AssetuOpt.data(), 5, -1);
    AssetuCombo->hide();

    for (int i = 0; i <= 26; ++i) {
        KaiText[i]->hide();
        KaiL1L2Label[i]->hide();
    }
    for (int i = 0; i <= 5; ++i) {
        ClGlText[i]->hide();
        ClGlLabel[i]->hide();
    }
    hideEachKai();
    ComHelpBotn->show();

    // Needs the width of Picture1, so it cannot run before layoutKozoFrame. It also calls show()
    // on every key, and the panel itself is hidden only afterwards.
    SyokiCalc_Layout();
    CalcPicture->hide();
    OptPicture->hide();
    ClearFormulaPlace();
}

// ---------------------------------------------------------------- areas

void SyokiSetFrm::layoutTitle()
{
    const double W = fitW_;
    const double H = fitH_;
    const double tw = 0.9 * W;
    const double th = H / 18;
    place(SyokiSetLabel, (W - tw) / 2, H / 70, tw, th);
    // A point is 20 twips, so th / 20 is the title's height in points and the font takes 80% of
    // it: a 600-twip title is 30 points high and gets a 24-point font.
    setPt(SyokiSetLabel, 0.8 * (th / 20));

    const double hw = 2 * textW(QStringLiteral("HELP"), 10.5);
    const double hh = 0.8 * th;
    // The button's right edge ends a tenth of its width inside the title's right edge, and it is
    // centred on the title's height.
    place(ComHelpBotn, (W - tw) / 2 + tw - 1.1 * hw, H / 70 + (th - hh) / 2, hw, hh);
}

// Stacks the frames from y downwards without gaps, each step adding the height just used. All
// fonts are set first, since the row heights below are measured from the controls.
void SyokiSetFrm::layoutLeftColumn()
{
    const double k = k_;
    const double H = fitH_;
    const double tl = SyokiSetLabel->Left();
    const double W1 = SyokiSetLabel->Width() * 9 / 21;
    for (vbui::Frame* f : {SasihikiFrame, TekkinYNframe, TekkinRituFrame, ConKyodoFrame, L1L2L3Frame,
                           KuiYNframe, TekkinAssetuFrame, KozoFrame})
        setPt(f, 0.8 * k);
    for (auto* o : SasihikiOpt) setPt(o, 0.8 * k);
    for (auto* o : tekkinYnOpt) setPt(o, 0.8 * k);
    for (auto* o : AssetuOpt) setPt(o, 0.8 * k);
    for (auto* o : KuiYnOpt) setPt(o, 0.7 * k);
    for (vbui::Label* l : {DML1Label, DML2Label, DML3Label, DMDLabel})
        setPt(l, 0.8 * k);
    for (int i = 1; i <= 3; ++i) {
        setPt(dmCombo[i], 0.8 * k);
        setPt(LCombo[i], 0.8 * k);
        setPt(LLabel[i], k);
        setPt(LdLabel[i], k);
    }
    setPt(TekkinRituCombo, 0.9 * k);
    setPt(TekkinRituLabel, k);
    setPt(ComboSD390, 0.6 * k);
    setPt(AssetuCombo, 0.8 * k);

    // One height serves SasihikiOpt, tekkinYnOpt and AssetuOpt because they share the size 0.8 *
    // k. KuiYnOpt is smaller and is measured on its own further down.
    const double optH = optionHeight(SasihikiOpt[0]);
    // Half a line of the frames' title font. Adding it to a centred top moves the contents down,
    // clear of the title on the frame's upper edge.
    const double halfLine = textH(0.8 * k) / 2;

    // The title ends at H/70 + H/18, about 0.070 H, and the column starts at about 0.091 H, which
    // leaves a strip free between them.
    double y = H / 11;
    const double hSas = 6.0 / 40 * H;
    place(SasihikiFrame, tl, y, W1, hSas);
    {
        // 400 twips are 20 points, so this width is twenty times the font size, about twenty
        // full-width characters. At 0.8 * k = 10 points it is 4000 twips. The factors 160 and 280
        // below make eight and fourteen characters in the same way.
        const double ow = 400 * 0.8 * k;
        double oy = hSas / 4;
        for (auto* o : SasihikiOpt) {
            place(o, (W1 - ow) / 2, oy, ow, optH);
            oy += 1.3 * optH;
        }
    }
    y += hSas;

    const double hRow = 3.0 / 40 * H;   // the one-row frames
    const double rowTop = (hRow - optH) / 2 + halfLine;
    place(TekkinYNframe, tl, y, W1, hRow);
    {
        const double ow = 160 * 0.8 * k;
        place(tekkinYnOpt[0], W1 / 2 - ow, rowTop, ow, optH);
        place(tekkinYnOpt[1], W1 / 2, rowTop, ow, optH);
    }
    y += hRow;

    place(TekkinRituFrame, tl, y, W1, hRow);
    {
        const double cw = comboWidthFor(TekkinRituCombo, QStringLiteral("88"));
        const double ch = comboHeight(TekkinRituCombo);
        // The combo box alone is centred in the frame; the percent label is then hung on its right
        // edge, (W1 + cw) / 2, and does not shift it.
        const double top = (hRow - ch) / 2 + halfLine;
        place(TekkinRituCombo, (W1 - cw) / 2, top, cw, ch);
        placeLabel(TekkinRituLabel, (W1 + cw) / 2, top, ch, textW(QStringLiteral("％"), k) + 2 * tpp());
    }
    y += hRow;

    y = layoutLengthFrames(tl, y, W1, 1.25 * hRow, halfLine);

    place(KuiYNframe, tl, y, W1, hRow);
    {
        // The sample text only sets a column width. It is measured at 0.6 * k, the size of
        // ComboSD390, and three such columns, two options and the combo box, are centred as one
        // block.
        const double ow = textW(QStringLiteral("25以上上上上上上"), 0.6 * k);
        const double oh = optionHeight(KuiYnOpt[0]);
        const double top = (hRow - oh) / 2 + halfLine;
        const double left = (W1 - 3 * ow) / 2;
        place(KuiYnOpt[0], left, top, ow, oh);
        place(KuiYnOpt[1], left + ow, top, ow, oh);
        const double ch = comboHeight(ComboSD390);
        place(ComboSD390, left + 2 * ow, top + (oh - ch) / 2, ow, ch);
    }
    y += hRow;

    // This height follows the font and not H. Five rows fill 5 of the 9 row heights, leaving two
    // above and two below before the small shift for the title.
    const double hAss = 9 * optH;
    place(TekkinAssetuFrame, tl, y, W1, hAss);
    {
        const double ow = 280 * 0.8 * k;
        double oy = (hAss - 5 * optH) / 2 + halfLine / 2;
        for (auto* o : AssetuOpt) {
            place(o, (W1 - ow) / 2, oy, ow, optH);
            oy += optH;
        }
    }
}

// The ground-slab and foundation length frames, one under the other from y; returns the bottom.
double SyokiSetFrm::layoutLengthFrames(double tl, double y, double W1, double hLen, double halfLine)
{
    const double k = k_;
    // the two length frames: the ground-slab combos stand exactly above the foundation ones,
    // each column as wide as the longer of its labels
    const double cw = comboWidthFor(LCombo[1], QStringLiteral("88"));
    // Index 0 is unused in these arrays so that i matches the numbering of the combo boxes.
    vbui::Label* dmLabels[4] = {nullptr, DML1Label, DML2Label, DML3Label};
    const double dW = textW(QStringLiteral("d"), k) + 2 * tpp();
    double lc[4] = {0, 0, 0, 0};
    double x = 0;
    for (int i = 1; i <= 3; ++i) {
        const double slabW = textW(dmLabels[i]->Caption(), 0.8 * k) + 2 * tpp();
        // From the second column on, the "d" of the column before stands between that combo box
        // and this label, so its width is added. With cw 800, dW 200, slab labels of 500 and
        // foundation labels of 350, the columns need 500, 550 and 550, and lc becomes 500, 1850
        // and 3200.
        const double footW = textW(LLabel[i]->Caption(), k) + 2 * tpp() + (i > 1 ? dW : 0);
        x += std::max(slabW, footW);
        lc[i] = x;
        x += cw;
    }
    x += dW;
    // The row is moved right by at most 2/35 of the frame and at least one pixel. For x = 4200, a
    // W1 of 7000 gives min(400, 1400) = 400, while 4500 gives min(257, 150) = 150, which centres
    // the row.
    const double shift = std::max(tpp(), std::min(2 * W1 / 35, (W1 - x) / 2));
    for (int i = 1; i <= 3; ++i)
        lc[i] += shift;
    place(ConKyodoFrame, tl, y, W1, hLen);
    {
        const double ch = comboHeight(dmCombo[1]);
        const double top = (hLen - ch) / 2 + halfLine / 2;
        for (int i = 1; i <= 3; ++i) {
            place(dmCombo[i], lc[i], top, cw, ch);
            // Labels are placed by their right edge: each ends where its combo box begins,
            // whatever spare width the column has on its left.
            const double lw = textW(dmLabels[i]->Caption(), 0.8 * k) + 2 * tpp();
            placeLabel(dmLabels[i], lc[i] - lw, top, ch, lw);
        }
        placeLabel(DMDLabel, lc[3] + cw, top, ch, textW(QStringLiteral("d"), 0.8 * k) + 2 * tpp());
    }
    y += hLen;
    place(L1L2L3Frame, tl, y, W1, hLen);
    {
        const double ch = comboHeight(LCombo[1]);
        const double top = (hLen - ch) / 2 + halfLine / 2;
        for (int i = 1; i <= 3; ++i) {
            place(LCombo[i], lc[i], top, cw, ch);
            const double lw = textW(LLabel[i]->Caption(), k) + 2 * tpp();
            placeLabel(LLabel[i], lc[i] - lw, top, ch, lw);
            placeLabel(LdLabel[i], lc[i] + cw, top, ch, dW);
        }
    }
    // y has already passed the first frame, so this adds only the second one's height. The caller
    // puts KuiYNframe at the result.
    return y + hLen;
}

void SyokiSetFrm::layoutCommandRow()
{
    const double tl = SyokiSetLabel->Left();
    const double bw = SasihikiFrame->Width() / 3;
    const double bh = SasihikiFrame->Height() / 3;
    // The row starts 50 twips below the last left frame. Three buttons of a third of the column's
    // width each fill that width exactly.
    const double by = TekkinAssetuFrame->Top() + TekkinAssetuFrame->Height() + 50;
    for (vbui::CommandButton* b : {SyokiEndCom, SyokiEscCom, ComOption})
        setPt(b, 0.8 * k_);
    place(SyokiEndCom, tl, by, bw, bh);
    place(SyokiEscCom, tl + bw, by, bw, bh);
    place(ComOption, tl + 2 * bw, by, bw, bh);
}

void SyokiSetFrm::layoutKozoFrame()
{
    const double k = k_;
    const double tl = SyokiSetLabel->Left();
    const double tw = SyokiSetLabel->Width();
    // The frame takes what the left column leaves: it starts 1% of the title's width to its right,
    // ends at the title's right edge, and reaches down to the bottom of the command buttons.
    const double kl = tl + SasihikiFrame->Width() + tw / 100;
    const double kt = SasihikiFrame->Top();
    const double kw = tl + tw - kl;
    const double kh = SyokiEndCom->Top() + SyokiEndCom->Height() - kt;
    place(KozoFrame, kl, kt, kw, kh);

    // 地下 [ ] 階   地上 [ ] 階   塔屋 [ ] 階: at 8, 16 and 26 of 35 parts, moved right where the
    // group before would otherwise run into a label
    const double u = kw / 35;
    const double want[3] = {8 * u, 16 * u, 26 * u};
    const double gap = textW(QStringLiteral(" "), k);
    double ch = 0;
    // At least one line of the frame's title font is kept free above the combo boxes, even where
    // kh / 30 would be less.
    double ct = std::max(kh / 30, textH(0.8 * k));
    double prevRight = 0;
    for (int b = 0; b < 3; ++b) {
        setPt(CountLabel[b], k);
        setPt(CountKaiLabel[b], k);
        setPt(CountCombo[b], k);
        ch = comboHeight(CountCombo[b]);
        const double cw = comboWidthFor(CountCombo[b], QStringLiteral("88"));
        const double lw = textW(CountLabel[b]->Caption(), k) + 2 * tpp();
        const double kaiW = textW(QStringLiteral("階"), k) + 2 * tpp();
        // `left` is the combo box's edge and its label ends there, so the label's width is part of
        // the demand. With u = 200, gap 100, lw 500, cw 900 and kaiW 300, the first group stands
        // at 1600 and ends at 2800; the second wants 3200 but moves to 3400.
        const double left = std::max(want[b], prevRight + gap + lw);
        placeLabel(CountLabel[b], left - lw, ct, ch, lw);
        place(CountCombo[b], left, ct, cw, ch);
        placeLabel(CountKaiLabel[b], left + cw, ct, ch, kaiW);
        prevRight = left + cw + kaiW;
    }
    const double pw = kw * 29 / 30;
    const double margin = (kw - pw) / 2;
    const double pt = ct + ch + margin / 2;
    // The picture keeps the same margin below as at its sides, kw / 60. For kw = 12000 it is 11600
    // wide with margins of 200.
    place(Picture1, margin, pt, pw, kh - margin - pt);
    Picture1->setFontName(vbui::kGothic);
    Picture1->setFontSize(0.6 * k);
    // The picture has its font by now, and the result is kept as the smallest size for the floor
    // boxes and the starting size of the option captions.
    sectionPt_ = legibleFontSize(*Picture1, 0.5 * k);
}

void SyokiSetFrm::layoutFloorBoxes()
{
    const double boxPt = std::max(0.6 * k_, sectionPt_);
    for (vbui::ComboBox* c : {EachKaiL1Combo, EachKaiL2Combo}) {
        setPt(c, boxPt);
        const double ch = comboHeight(c);
        // Only the size is settled here, with left and top at 0. One box height is allowed for the
        // drop-down button, beside three digits with a fifth to spare.
        place(c, 0, 0, ch + 1.2 * textW(QStringLiteral("888"), boxPt), ch);
    }
    for (vbui::Label* l : {EachkaiL1Label, EachkaiL2Label, EachkaiDLabel}) {
        setPt(l, boxPt);
        place(l, 0, 0, textW(l->Caption(), boxPt) + 2 * tpp(), textH(boxPt));
    }
    for (int i = 0; i <= 26; ++i) {
        setPt(KaiText[i], sectionPt_);
        setPt(KaiL1L2Label[i], sectionPt_);
    }
    for (int i = 0; i <= 5; ++i) {
        setPt(ClGlText[i], boxPt);
        clGlBoxW_ = textW(QStringLiteral("8888"), boxPt) + 4 * tpp();
        place(ClGlText[i], 0, 0, clGlBoxW_, textH(boxPt) + 2 * tpp());
        setPt(ClGlLabel[i], sectionPt_);
        const QFontMetricsF fm(ClGlLabel[i]->font());
        // Widths are rounded up to whole pixels before the margin is added, so the caption's last
        // character is not cut. The label is at least as high as its text box, which lets the two
        // stand on one line.
        place(ClGlLabel[i], 0, 0, (std::ceil(fm.horizontalAdvance(kClGlCaption)) + 4) * tpp(),
              std::max(ClGlText[i]->Height(), (std::ceil(fm.height()) + 2) * tpp()));
    }
}

// ---------------------------------------------------------------- options panel

void SyokiSetFrm::layoutOptionsPanel()
{
    const double kl = KozoFrame->Left(), kt = KozoFrame->Top();
    const double kw = KozoFrame->Width(), kh = KozoFrame->Height();
    place(OptPicture, kl, kt, kw, kh);

    // legible captions, larger where the panel has room for them
    const QString longest = WallBeamBTN[1]->text();
    double optPt = std::max(0.5 * k_, sectionPt_);
    double framePt = std::max(0.6 * k_, optPt);
    auto widest = [&](double pt) {
        double w = textW(longest, pt);
        for (vbui::Label* l : {cSlabBotLabel, cSlabTopLabel})
            w = std::max(w, textW(l->Caption(), pt));
        return w;
    };
    const double mark = captionStart(WallBeamBTN[1]) * tpp();   // the radio mark before a caption
    // The height is divided into 36 rows of R. With rowTop at R / 2 the button and seven frames
    // below take about 26 rows, so the rest is room for taller frame titles.
    const double fitByHeight = kh / (36 * 1.2 * textH(framePt));
    // fw becomes 1.1 * longW + mark further down. Taking two marks off kw here keeps a frame about
    // one mark narrower than the panel.
    const double fitByWidth = (kw - 2 * mark) / (1.1 * widest(optPt));
    // The tightest limit wins: fits of 1.6 and 1.1 give 1.1, and fits of 1.6 and 1.4 stop at 1.25.
    // A value below 1 shrinks the captions to keep them inside the panel.
    const double scale = std::min({1.25, fitByHeight, fitByWidth});
    optPt *= scale;
    framePt *= scale;

    OptPicture->setFontName(vbui::kGothic);
    OptPicture->setFontSize(framePt);
    const double R = 1.2 * textH(framePt);
    const double longW = widest(optPt);
    const double fw = 1.1 * longW + mark;
    const double fl = (kw - fw) / 2;
    const double ew = 2 * textW(QStringLiteral("閉じる"), framePt);
    setPt(OptEndCom, framePt);
    place(OptEndCom, fl + fw - ew, R / 5, ew, 1.2 * R);
    // rows of captions below each frame's title, R apart
    const std::pair<vbui::Frame*, double> frames[] = {{ClmHoopFrame, 2},  {WallBeamFrame, 3}, {BeamHukuFrame, 2},
                                                      {PassSlabFrame, 2}, {cSlabFrame, 2.5},  {fBeamFrame, 2},
                                                      {FrameClmTopHukk, 2}};
    for (const auto& [f, rows] : frames)
        setPt(f, framePt);
    // Read after the loop has given the frames their font, so that the margin belongs to the final
    // title size.
    const double rowTop = std::max(R / 2, ClmHoopFrame->contentsMargins().top() * tpp());
    double fy = R / 5 + 1.2 * R;
    for (const auto& [f, rows] : frames) {
        const double h = rowTop + rows * R + R / 2;
        place(f, fl, fy, fw, h);
        fy += h + R / 3;
    }

    // the options' captions start at one left edge; with their radio mark they take the
    // width of the longest caption
    const double ol = (fw - 1.1 * longW - mark) / 2 + mark + 0.05 * longW;
    // r counts rows from 1. The option starts one mark left of ol, which puts its caption at ol,
    // level with the slab labels. Its width comes from widthOf, which need not be its own caption.
    auto row = [&](vbui::OptionButton* b, double r, const QString& widthOf) {
        setPt(b, optPt);
        place(b, ol - mark, rowTop + (r - 1) * R, textW(widthOf, optPt) + mark + 2 * tpp(), R);
    };
    row(ClmHoopBTN[1], 1, longest);
    row(ClmHoopBTN[2], 2, longest);
    for (int i = 1; i <= 3; ++i)
        row(WallBeamBTN[i], i, longest);
    row(BeamHukuBTN[0], 1, QStringLiteral("梁長さのまま（アンカーなし）*******"));
    row(BeamHukuBTN[1], 2, BeamHukuBTN[1]->text());
    row(PassSlabBTN[0], 1, longest);
    row(PassSlabBTN[1], 2, longest);
    row(fBeamConHaba[1], 1, longest);
    row(fBeamConHaba[2], 2, longest);
    row(OptBtnClmTopHukk[1], 1, longest);
    row(OptBtnClmTopHukk[2], 2, longest);
    for (vbui::Label* l : {cSlabBotLabel, cSlabTopLabel})
        setPt(l, optPt);
    place(cSlabBotLabel, ol, rowTop, textW(cSlabBotLabel->Caption(), optPt) + 2 * tpp(), R);
    // One and a half rows below the first label, so it ends at rowTop + 2.5 * R. That is why
    // cSlabFrame has 2.5 rows in the table above.
    place(cSlabTopLabel, ol, rowTop + 1.5 * R, textW(cSlabTopLabel->Caption(), optPt) + 2 * tpp(), R);

    // the combo boxes stand in the blanks of their captions
    setPt(BeamHukuBTNCombo, optPt);
    // placeInBlank reads the caption owner's font and place, so the options and labels must be
    // finished before their combo boxes.
    placeInBlank(BeamHukuBTNCombo, BeamHukuBTN[1], 0);
    for (int b = 0; b < 4; ++b) {
        setPt(cSlabCombo[b], optPt);
        // Boxes 0 and 1 go into the first and second blank of the bottom label, 2 and 3 into those
        // of the top label.
        placeInBlank(cSlabCombo[b], b < 2 ? cSlabBotLabel : cSlabTopLabel, b % 2);
    }
}

// Puts a combo box over blank run `blank` of a caption, inside the blank, centred on the
// caption's line.
void SyokiSetFrm::placeInBlank(vbui::ComboBox* combo, QWidget* captionOwner, int blank)
{
    const QString caption = captionOf(captionOwner);
    const auto runs = BlankRuns(caption);
    // A caption with too few blanks leaves the combo box where it is.
    if (blank >= runs.size())
        return;
    const QFontMetricsF fm(captionOwner->font());
    const int start = captionStart(captionOwner);
    // The text before the blank is measured in the owner's font, and one pixel is kept free at
    // both ends. The result is added to the owner's Left and Top, so both controls must lie in the
    // same container.
    const double x0 = (start + fm.horizontalAdvance(caption.left(runs[blank].first)) + 1) * tpp();
    const double x1 = (start + fm.horizontalAdvance(caption.left(runs[blank].second)) - 1) * tpp();
    auto* owner = vbui::Control::from(captionOwner);
    const double rowH = owner->Height();
    const double textHt = fm.height() * tpp();
    // a box taller than its row may reach into the next row's margin, not into its text
    const double ch = std::max(textHt + 2 * tpp(), std::min(comboHeight(combo), 2 * rowH - textHt - 2 * tpp()));
    place(combo, owner->Left() + x0, owner->Top() + (rowH - ch) / 2, x1 - x0, ch);
}

// The welding diameter box stands in the blank of the chosen option's caption.
void SyokiSetFrm::placeAssetuCombo(int i)
{
    // Any other index, such as 0 or -1 for no choice, leaves the box where it was.
    if (i >= 1 && i <= 4)
        placeInBlank(AssetuCombo, AssetuOpt[i], 0);
}

// ---------------------------------------------------------------- calculator

void SyokiSetFrm::SyokiCalc_Layout()
{
    // For pw = 5000, ph and dw are both 4500, a key is 900 by 720, and the bottom row's top is
    // 3375. The fourth row then starts at 1215, below the display box at 225.
    const double pw = Picture1->Width() * 5 / 11;
    const double ph = 0.9 * pw;
    place(CalcPicture, CalcPicture->Left(), CalcPicture->Top(), pw, ph);
    const double dw = pw * 9 / 10;
    const double dl = (pw - dw) / 2;
    setPt(CalcDspCombo, k_);
    place(CalcDspCombo, dl, ph / 20, dw, comboHeight(CalcDspCombo));
    CalcDspCombo->clear();
    const double Wk = dw / 5;
    const double Hk = 0.8 * Wk;
    const double Y0 = ph / 20 * 15;
    // the key of each place: rows from the bottom, columns from the left
    const int grid[4][5] = {{0, 10, 11, 12, 16}, {1, 2, 3, 13, 17}, {4, 5, 6, 14, 18}, {7, 8, 9, 15, 19}};
    const char* caps[20] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                            "，", "．", "＋", "－", "×", "÷", "", "BS", "）", "（"};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            const int i = grid[r][c];
            vbui::CommandButton* b = CalcCom[i];
            // Key 16 keeps the caption it already has.
            if (i != 16)
                b->setText(QString::fromUtf8(caps[i]));
            setPt(b, i == 17 ? 0.6 * k_ : (i == 10 ? 1.6 * k_ : 0.9 * k_));
            place(b, dl + c * Wk, Y0 - r * Hk, Wk, Hk);
            b->show();
        }
    }
    // Two lines under the keys say what the entry is for; the panel grows to hold them.
    const double askPt = 0.7 * k_;
    setPt(CalcAskLabel, askPt);
    const double askTop = Y0 + Hk + ph / 40;
    const double askH = 2 * textH(askPt) + 2 * tpp();
    place(CalcAskLabel, dl, askTop, dw, askH);
    // The panel is placed again because its height depends on the text lines. In the example above
    // the keys end at 4095; with 200-twip lines and 15 twips to the pixel the panel grows from
    // 4500 to 4750.
    place(CalcPicture, CalcPicture->Left(), CalcPicture->Top(), pw, std::max(ph, askTop + askH + ph / 40));
    // The calculator's text and its display are emptied together, so that they start out in
    // agreement.
    CalcTextRef().clear();
    CalcDspCombo->setEditText(QString());
}

} // namespace syoki
