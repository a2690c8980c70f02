/*
 * Finds places for the calculator panel and other floating controls away from the point or cell
 * being worked on, and turns calculator keys into entry text. A point is sorted into a quarter of
 * the canvas and the quarter gives a corner; the control is put there in the canvas's own scale
 * or, where rectangles or segments must stay clear, in pixels after the corners are compared.
 * CalcPicture_Layout has to run before the panel is used, since it makes and sizes the keys.
 * CalcText in formState() is shared: the layout clears it, and showEntry asks it whether an entry
 * is under way.
 */
#include "shared/ui/forms/form_calc.h"

#include <algorithm>
#include <cmath>

#include "platform/core/palette.h"
#include "platform/core/vb_error.h"
#include "platform/ui/controls.h"
#include "platform/ui/picturebox.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"

namespace qrt95 {

// ---------------------------------------------------------------- quarter test

CanvasArea visibleArea(const vbui::Surface& canvas, bool signedHeight)
{
    // Single precision throughout, like the clicked points compared with it: a click at the
    // centre computed from the same scale then lands exactly on the centre.
    CanvasArea a;
    const float sl = float(canvas.ScaleLeft()), st = float(canvas.ScaleTop());
    const float sw = float(canvas.ScaleWidth()), sh = float(canvas.ScaleHeight());
    a.xl = sl;
    a.xr = float(sl + sw);
    a.yt = st;
    a.cx = float(sl + sw / 2);
    // On a y-up scale ScaleHeight is negative: top 100 and height -80 give bottom 20 and centre 60
    // in both branches. With height +80 the signed branch gives bottom 180, the other still 20.
    if (signedHeight) {
        a.yb = float(st + sh);
        a.cy = float(st + sh / 2);
    } else {
        a.yb = float(st - std::fabs(sh));
        a.cy = float(st - std::fabs(sh) / 2);
    }
    return a;
}

// The tests are uneven on the centre lines: a point left of the centre at y = cy is A, and so is
// one below it at x = cx, while the other two half-lines match no test and give None. A NaN
// coordinate gives None too.
Quarter quarterOf(const CanvasArea& a, double x, double y)
{
    if (x <= a.cx && y <= a.cy) return Quarter::A;
    if (x < a.cx && y > a.cy) return Quarter::B;
    if (x > a.cx && y > a.cy) return Quarter::C;
    if (x > a.cx && y < a.cy) return Quarter::D;
    return Quarter::None;
}

// Left and Top are set in the area's scale with y up, so a control's top edge lies at its bottom
// edge plus its height. With xr 100, yb 0, a control 20 by 10 and g 1, BottomRight gives Left 79
// and Top 11, leaving 1 free on both sides. The control must already be in the container the area
// was taken from.
void placeInCorner(vbui::Control& c, const CanvasArea& a, Corner corner, double g)
{
    const double w = std::fabs(c.Width()), h = std::fabs(c.Height());
    switch (corner) {
    case Corner::TopRight: c.setLeft(a.xr - w - g); c.setTop(a.yt - g); break;
    case Corner::BottomRight: c.setLeft(a.xr - w - g); c.setTop(a.yb + h + g); break;
    case Corner::BottomLeft: c.setLeft(a.xl + g); c.setTop(a.yb + h + g); break;
    case Corner::TopLeft: c.setLeft(a.xl + g); c.setTop(a.yt - g); break;
    }
}

// The bool tells the caller whether the control was moved; on false it still has its old position,
// which may belong to an earlier point.
bool placeOpposite(vbui::Control& c, const CanvasArea& a, double x, double y, double g)
{
    switch (quarterOf(a, x, y)) {
    case Quarter::A: placeInCorner(c, a, Corner::TopRight, g); return true;
    case Quarter::B: placeInCorner(c, a, Corner::BottomRight, g); return true;
    case Quarter::C: placeInCorner(c, a, Corner::BottomLeft, g); return true;
    case Quarter::D: placeInCorner(c, a, Corner::TopLeft, g); return true;
    case Quarter::None: break;
    }
    return false;
}

bool placeSame(vbui::Control& c, const CanvasArea& a, double x, double y, double g)
{
    switch (quarterOf(a, x, y)) {
    case Quarter::A: placeInCorner(c, a, Corner::BottomLeft, g); return true;
    case Quarter::B: placeInCorner(c, a, Corner::TopLeft, g); return true;
    case Quarter::C: placeInCorner(c, a, Corner::TopRight, g); return true;
    case Quarter::D: placeInCorner(c, a, Corner::BottomRight, g); return true;
    case Quarter::None: break;
    }
    return false;
}

// ---------------------------------------------------------------- layout

namespace {

// One key of the panel: its index in CalcCom, its cell in the grid, and its caption, where nullptr
// leaves the caption the key already has.
struct KeyCell {
    int index;
    int column;
    int row;   // 0 the bottom row
    const char* caption;
};

// Five columns by four rows, row 0 at the bottom.
const KeyCell kCalcGrid[20] = {
    {7, 0, 3, "7"}, {8, 1, 3, "8"}, {9, 2, 3, "9"}, {15, 3, 3, "÷"}, {19, 4, 3, "（"},
    {4, 0, 2, "4"}, {5, 1, 2, "5"}, {6, 2, 2, "6"}, {14, 3, 2, "×"}, {18, 4, 2, "）"},
    {1, 0, 1, "1"}, {2, 1, 1, "2"}, {3, 2, 1, "3"}, {13, 3, 1, "－"}, {17, 4, 1, "BS"},
    {0, 0, 0, "0"}, {10, 1, 0, ","}, {11, 2, 0, "."}, {12, 3, 0, "＋"}, {16, 4, 0, nullptr},
};

} // namespace

// Sizes follow from the canvas width: for a panel 1000 wide the height is 900, the entry box 900,
// a key 180 by 144, and the rows start at 675, 531, 387 and 243 from the bottom up. The bottom row
// ends at 819, inside the panel, and five keys are as wide as the box. ScrnFit must be filled
// before this, as the font sizes are read from it.
void CalcPicture_Layout(vbui::Form& form)
{
    FormShell& f = asShell(form);
    vbui::PictureBox& p1 = need(f.Picture1, "Picture1");
    vbui::PictureBox& panel = need(f.CalcPicture, "CalcPicture");
    vbui::ComboBox& box = need(f.CalcDspCombo, "CalcDspCombo");
    FormServicesState& st = formState();
    const float* fit = st.ScrnFit;

    const double pw = p1.ScaleWidth() / 4;
    const double ph = 0.9 * pw;
    panel.setWidth(pw);
    panel.setHeight(ph);

    box.setFontSize(fit[8]);
    const double bw = 9 * pw / 10;
    box.setWidth(bw);
    box.setLeft((panel.ScaleWidth() - bw) / 2);
    box.setTop(ph / 20);
    box.Clear();

    const double kw = bw / 5;
    const double kh = 0.8 * kw;
    vbui::CommandButton& key0 = f.CalcCom(0);
    key0.setWidth(kw);
    key0.setHeight(kh);
    const double t0 = (ph / 20) * 15;
    key0.setLeft(box.Left());
    key0.setTop(t0);
    key0.setCaption(QStringLiteral("0"));
    if (f.CalcCom.exists(16)) {
        f.CalcCom(16).setWidth(kw);
        f.CalcCom(16).setHeight(kh);
    }

    for (int i = 1; i <= 19; ++i) {
        // Key 16 is not made here; a window without it simply has no such key, and the loops below
        // pass over it.
        if (i == 16) continue;
        try {
            f.CalcCom.Load(i);
        } catch (...) {
            // a key that cannot be made stays missing; the layout goes on
        }
    }
    for (int i = 0; i <= 19; ++i) {
        if (!f.CalcCom.exists(i)) continue;
        // Indexes into ScrnFit, not sizes: entry 4 for BS, 12 for the comma, 7 for the rest.
        const int factor = i == 17 ? 4 : i == 10 ? 12 : 7;   // 0.6, 1.8, 0.9
        f.CalcCom(i).setFontSize(fit[factor]);
    }
    for (const KeyCell& cell : kCalcGrid) {
        if (!f.CalcCom.exists(cell.index)) continue;
        vbui::CommandButton& key = f.CalcCom(cell.index);
        key.setWidth(kw);
        key.setHeight(kh);
        key.setLeft(box.Left() + cell.column * kw);
        // Rows are counted upwards while Top grows downwards on the panel, hence the minus.
        key.setTop(t0 - cell.row * kh);
        if (cell.caption) key.setCaption(QString::fromUtf8(cell.caption));
    }
    for (int i = 1; i <= 19; ++i)
        if (f.CalcCom.exists(i)) setShown(f.CalcCom(i), true);

    // The entry texts live in the shared state, not in the window, so a new panel would otherwise
    // start with what was typed before.
    st.CalcText.clear();
    st.CalcMaeText.clear();
    box.setText(QString());
    box.Clear();
}

// ---------------------------------------------------------------- showing

namespace {

// Hides SijiEndCom, lets `place` put the panel on Picture1, shows it, empties and focuses the entry.
template <class Place>
void showOnCanvas(Place place)
{
    PlanForm_Shell& f = curPlanForm();
    vbui::CommandButton& siji = need(f.SijiEndCom, "SijiEndCom");
    vbui::PictureBox& p1 = need(f.Picture1, "Picture1");
    vbui::PictureBox& panel = need(f.CalcPicture, "CalcPicture");
    vbui::ComboBox& box = need(f.CalcDspCombo, "CalcDspCombo");
    setShown(siji, false);
    place(p1, panel);
    setShown(panel, true);
    box.setText(QString());
    box.SetFocus();
}

} // namespace

void CalcPicture_Show(float x, float y)
{
    showOnCanvas([&](vbui::PictureBox& p1, vbui::PictureBox& panel) {
        placeOpposite(panel, visibleArea(p1, true), x, y, panel.Width() / 20);
    });
}

namespace {

// Works in pixels with y down, unlike placeInCorner. QRect's right() is the last pixel inside,
// hence the + 1: an area 100 wide from 0, a size of 20 and a gap of 1 give left 79, so the box
// ends at pixel 98 and pixel 99 stays free.
QRect cornerRect(const QRect& area, const QSize& size, int gap, Corner corner)
{
    const int left = area.left() + gap, right = area.right() + 1 - gap - size.width();
    const int top = area.top() + gap, bottom = area.bottom() + 1 - gap - size.height();
    switch (corner) {
    case Corner::TopRight: return QRect(QPoint(right, top), size);
    case Corner::BottomRight: return QRect(QPoint(right, bottom), size);
    case Corner::BottomLeft: return QRect(QPoint(left, bottom), size);
    case Corner::TopLeft: break;
    }
    return QRect(QPoint(left, top), size);
}

// Summed rectangle by rectangle: where two of them overlap, the shared part counts twice, so the
// result is a weight for comparing corners and not an exact area.
long long coveredArea(const QRect& r, const QVector<QRect>& keepClear)
{
    long long a = 0;
    for (const QRect& k : keepClear) {
        const QRect i = r.intersected(k);
        if (!i.isEmpty()) a += (long long)i.width() * i.height();
    }
    return a;
}

// Corner opposite the point's quarter (as placeOpposite); TopRight for a point in none.
Corner oppositeCorner(const CanvasArea& a, double x, double y)
{
    switch (quarterOf(a, x, y)) {
    case Quarter::B: return Corner::BottomRight;
    case Quarter::C: return Corner::BottomLeft;
    case Quarter::D: return Corner::TopLeft;
    case Quarter::A:
    case Quarter::None: break;
    }
    return Corner::TopRight;
}

// The box is emptied only when CalcText is empty, so an entry under way survives the panel being
// moved to another place. A caller that wants its own text in the box has to set it after this
// call.
void showEntry(FormShell& f)
{
    vbui::PictureBox& panel = need(f.CalcPicture, "CalcPicture");
    vbui::ComboBox& box = need(f.CalcDspCombo, "CalcDspCombo");
    if (formState().CalcText.isEmpty()) box.setText(QString());
    setShown(panel, true);
    setShown(box, true);
    box.SetFocus();
}

} // namespace

namespace {

// The corner covering least by `cost`: `first` when it covers nothing, else the first clear one
// in the order TopRight, BottomRight, BottomLeft, TopLeft, else the least covered.
template <class Cost>
QRect leastCoveredCorner(const QRect& area, const QSize& size, int gap, Corner first, Cost cost)
{
    QRect best = cornerRect(area, size, gap, first);
    double least = cost(best);
    // The strict comparison keeps the earlier corner on a tie, and trying `first` again changes
    // nothing. With `first` BottomLeft at 50 and the others 30, 30 and 10 in order, the choice
    // goes to TopRight and then to TopLeft.
    for (Corner c : {Corner::TopRight, Corner::BottomRight, Corner::BottomLeft, Corner::TopLeft}) {
        if (least <= 0)
            break;
        const QRect r = cornerRect(area, size, gap, c);
        const double a = cost(r);
        if (a < least) {
            best = r;
            least = a;
        }
    }
    return best;
}

// Length of the part of a segment inside a rectangle.
double lengthInside(const QLineF& l, const QRectF& r)
{
    const std::optional<qrt95::SegmentRange> in =
        qrt95::Segment_InBox(l.x1(), l.y1(), l.x2(), l.y2(), r.left(), r.top(), r.right(), r.bottom());
    if (!in)
        return 0;
    // a point-like segment inside still counts
    return std::max((in->to - in->from) * l.length(), 1e-3);
}

} // namespace

QRect clearCorner(const QRect& area, const QSize& size, int gap, Corner first, const QVector<QRect>& keepClear)
{
    return leastCoveredCorner(area, size, gap, first, [&](const QRect& r) { return double(coveredArea(r, keepClear)); });
}

QRect clearCorner(const QRect& area, const QSize& size, int gap, Corner first, const QVector<QLineF>& keepClear)
{
    return leastCoveredCorner(area, size, gap, first, [&](const QRect& r) {
        const QRectF box(r);
        double covered = 0;
        // Segments with an infinite or NaN end are left out: one NaN in the sum would make both
        // comparisons in leastCoveredCorner false, and the corners could no longer be told apart.
        for (const QLineF& l : keepClear)
            if (std::isfinite(l.x1()) && std::isfinite(l.y1()) && std::isfinite(l.x2()) && std::isfinite(l.y2()))
                covered += lengthInside(l, box);
        return covered;
    });
}

// The quarter is tested in Picture1's scale, but the corners are compared in its pixels, so the
// segments are converted first. The final move counts from the panel's parent, so the panel has to
// stand on Picture1 here.
void CalcPicture_Show(float x, float y, const QVector<QLineF>& keepClear)
{
    showOnCanvas([&](vbui::PictureBox& p1, vbui::PictureBox& panel) {
        QVector<QLineF> px;
        px.reserve(keepClear.size());
        for (const QLineF& l : keepClear)
            px << QLineF(p1.toPixelF(l.x1(), l.y1()), p1.toPixelF(l.x2(), l.y2()));
        const QRect r = clearCorner(p1.rect(), panel.size(), panel.width() / 20,
                                    oppositeCorner(visibleArea(p1, true), x, y), px);
        panel.move(r.topLeft());
    });
}

void CalcPicture_ListPlace(float x, float y)
{
    FormShell& f = curShell();
    vbui::PictureBox& p2 = need(f.Picture2, "Picture2");
    vbui::PictureBox& panel = need(f.CalcPicture, "CalcPicture");
    const QVector<QRect> keepClear = f.CalcKeepClear ? f.CalcKeepClear() : QVector<QRect>();
    if (!keepClear.isEmpty() && f.Picture1) {
        // mapTo needs Picture1 to be an ancestor of Picture2. The point goes from Picture2's scale
        // to pixels, across to Picture1, and back into Picture1's scale, which the other overload
        // expects.
        const QPointF px = p2.mapTo(f.Picture1, p2.toPixelF(x, y));
        const QPointF at = f.Picture1->fromPixel(px.x(), px.y());
        CalcPicture_ListPlace(float(at.x()), float(at.y()), keepClear);
        return;
    }
    // The container comes first, because the position worked out next is in Picture2's scale.
    panel.setContainer(&p2);
    placeOpposite(panel, visibleArea(p2, false), x, y, panel.Width() / 20);
    showEntry(f);
}

void CalcPicture_ListPlace(float x, float y, const QVector<QRect>& keepClear)
{
    FormShell& f = curShell();
    vbui::PictureBox& p1 = need(f.Picture1, "Picture1");
    vbui::PictureBox& panel = need(f.CalcPicture, "CalcPicture");
    panel.setContainer(&p1);
    const QRect r = clearCorner(p1.rect(), panel.size(), panel.width() / 20,
                                oppositeCorner(visibleArea(p1, true), x, y), keepClear);
    panel.move(r.topLeft());
    // Other pictures on the canvas, such as a list sheet, would otherwise lie over the panel.
    panel.raise();
    showEntry(f);
}

// The picture stays at the left edge and only moves up or down: to the top for a point in the
// lower half, to the bottom for one in the upper half. For a point in no quarter it keeps its old
// Top but is still shown.
void SlitKsanPicture_Show(float x, float y)
{
    PlanForm_Shell& f = curPlanForm();
    vbui::PictureBox& p1 = need(f.Picture1, "Picture1");
    vbui::PictureBox& pic = need(f.SlitKsanPicture, "SlitKsanPicture");
    const CanvasArea a = visibleArea(p1, true);
    const double g = pic.Width() / 200;
    pic.setLeft(a.xl + g);
    switch (quarterOf(a, x, y)) {
    case Quarter::A:
    case Quarter::D: pic.setTop(a.yt - g); break;
    case Quarter::B:
    case Quarter::C: pic.setTop(a.yb + std::fabs(pic.Height()) + g); break;
    case Quarter::None: break;
    }
    setShown(pic, true);
}

void CalcDspCombo_Add(vbui::Form& form, const QString& text)
{
    vbui::ComboBox& box = need(asShell(form).CalcDspCombo, "CalcDspCombo");
    if (text.isEmpty()) return;
    // The comparison is on the exact text, so "1" and "1.0" are two entries; one already listed
    // keeps its place and does not move up.
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == text) return;
    box.AddItem(text, 0);
}

void CalcPicture_ClearOf(const QWidget& cell)
{
    FormShell& f = curShell();
    vbui::PictureBox& panel = need(f.CalcPicture, "CalcPicture");
    QWidget* on = panel.parentWidget();
    // Only a cell inside the panel's parent can be mapped to that parent's pixels, in which the
    // panel's geometry is given.
    if (!on || !on->isAncestorOf(&cell))
        return;
    const QRect at(cell.mapTo(on, QPoint(0, 0)), cell.size());
    if (!panel.geometry().intersects(at))
        return;
    QVector<QRect> keep{at};
    // CalcKeepClear's rectangles are in Picture1 pixels and mean nothing on another parent.
    if (on == f.Picture1 && f.CalcKeepClear)
        keep += f.CalcKeepClear();
    const QRect r = clearCorner(on->rect(), panel.size(), panel.width() / 20, Corner::TopRight, keep);
    panel.move(r.topLeft());
}

// The window passed in must be the current one: the buttons, text and prompt are taken from it,
// but the panel is placed through curShell(). A window that is not a ListForm_Shell ends in
// missingControl before anything is changed.
void ListEdit_Open(vbui::Form& form, vbui::Label& cell, const QString& text, const QString& value,
                   const QString& prompt, float fontSize)
{
    (void)value;
    auto* lf = dynamic_cast<ListForm_Shell*>(&form);
    if (!lf) missingControl("ComListClose");
    setShown(need(lf->ComListClose, "ComListClose"), true);
    setShown(need(lf->ComListCopy, "ComListCopy"), true);
    CalcPicture_ListPlace(float(cell.Left()), float(cell.Top()));
    // After the placing, since showEntry may empty the box. An empty text leaves the box as
    // showEntry left it.
    if (!text.isEmpty()) need(lf->CalcDspCombo, "CalcDspCombo").setText(text);
    Label_Font_Set(cell, vb::palette::kWhite, vb::palette::kBlack, fontSize, 1, 1);
    // The panel was placed from the cell's corner point alone; this checks the cell's whole
    // rectangle, once its entry look is set.
    CalcPicture_ClearOf(cell);
    vbui::Label& ifm = need(lf->CMDIfmLabel, "CMDIfmLabel");
    vbui::Label& title = need(lf->WorkMidasiLAbel, "WorkMidasiLAbel");
    // Written straight to the label: CmdIfmText keeps the earlier prompt, and the next CmdIfm_Show
    // puts that back.
    ifm.setCaption(prompt);
    ifm.setLeft(title.Left() + title.Width());
    ifm.setBackColor(vb::palette::kLightGrey);
}

// ---------------------------------------------------------------- keys

QString CalcKey_Text(int index)
{
    if (index >= 0 && index <= 9) return QString::number(index);
    switch (index) {
    case 10: return QStringLiteral(",");
    case 11: return QStringLiteral(".");
    case 12: return QStringLiteral("+");
    case 13: return QStringLiteral("-");
    case 14: return QStringLiteral("*");
    case 15: return QStringLiteral("/");
    case 18: return QStringLiteral(")");
    case 19: return QStringLiteral("(");
    default: return QString();
    }
}

// Changes only the two strings; putting the result in the entry box is left to the caller. Key 12
// on "12" gives "12+". Key 17 on an empty entry with "125" kept gives "12" and empties the kept
// text; with both empty it changes nothing but still returns true.
bool CalcKey_Apply(int index, QString& calcText, QString& calcMaeText)
{
    if (index == 17) {
        if (calcText.isEmpty()) {
            calcText = calcMaeText;
            calcMaeText.clear();
        }
        if (!calcText.isEmpty()) calcText.chop(1);
        return true;
    }
    const QString ch = CalcKey_Text(index);
    if (ch.isEmpty()) return false;
    calcText += ch;
    return true;
}

} // namespace qrt95
