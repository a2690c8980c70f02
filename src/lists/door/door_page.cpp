/*
 * Lays out and draws the index page, nine cards in a 3 by 3 grid, and the enlarged detail sheet of
 * one mark. The frame is drawn first, because the height of its title band fixes the size of the
 * cards; the resulting DoorPageGeom then places the cards, the sheet and the redrawing of a single
 * card. Screen and paper share one page routine and differ in colours, fonts and line widths.
 * Positions are in page units with y up, so the surface's scale has to be set before a figure is
 * drawn.
 */
#include "lists/door/door_page.h"

#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_draw.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

// Page units to a millimetre of paper: lengths below are written in millimetres times u, and the
// band prints the same number as the scale.
constexpr double u = kDoorListScale;

// Fills what a card and a sheet have in common. The text measure, and for a sheet its enlargement,
// are left for the caller to set.
DoorFigEnv envOf(const DoorPageGeom& g, const DoorPageJob& job, int mark, DoorTarget target)
{
    DoorFigEnv e;
    e.target = target;
    const QPointF c = DoorCard_Centre(g, mark);
    e.cardX = c.x(), e.cardY = c.y();
    e.cardW = g.cardW, e.cardH = g.cardH;
    std::copy(std::begin(job.fit), std::end(job.fit), e.fit);
    // A ratio of 0 means none is set; taken as it is, it would shrink texts to nothing.
    e.viewRitu = job.viewRitu == 0 ? 1 : job.viewRitu;
    e.tekkinInpSw = job.tekkinInpSw;
    e.kaiName = job.kaiName;
    return e;
}

// The band's measure by font name from the figures' by the mincho flag.
std::function<QSizeF(const QString&, double, const QString&)> bandMeasure(const ListTextMeasure& measure)
{
    // The measure is captured by copy, so the returned function does not depend on the caller's
    // object. Without a measure it returns an invalid size.
    return [measure](const QString& t, double size, const QString& font) {
        return measure ? measure(t, size, font == kListMincho) : QSizeF();
    };
}

ListTitleBand bandOf(const DoorPageJob& job)
{
    ListTitleBand b;
    b.heading = kDoorListTitle, b.kojiMei = job.kojiMei;
    b.pageNo = job.pageNo, b.pageCount = job.pageCount;
    b.scaleText = QStringLiteral("縮尺=1／") + QString::number(int(u));
    b.width = 260 * u;
    return b;
}

void cardBoxes(ListFigure& f, const DoorPageGeom& g, int colour, int width)
{
    ListFigCardBoxes_Add(f, 3, 3, g.cardW, g.cardH, g.bandH, colour, width);
}

void fillBox(ListFigure& f, double x1, double y1, double x2, double y2, int colour)
{
    ListFigFill fill;
    fill.points = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    fill.colour = colour;
    f.fills.push_back(fill);
}

} // namespace

// The height is negative because y runs up: top() is 209.5 * u and bottom() is -14.3655 * u.
// Normalising the rectangle would turn the page upside down.
QRectF DoorIndexPage_View() { return QRectF(-32 * u, 209.5 * u, 317 * u, -(210 + 6.8655 + 7) * u); }

DoorPageGeom DoorPageFrame_Draw(ListFigure& f, const DoorPageJob& job, bool paper, const ListTextMeasure& measure)
{
    const double ritu = job.viewRitu == 0 ? 1 : job.viewRitu;
    auto size = [&](int tenths) { return ListFit_Of(job.fit, tenths) * ritu; };
    ListFigBox_Add(f, -22 * u, -7.5 * u, 297 * u, 210 * u, paper ? kDoorBlack : kDoorYellow, 2);
    ListTitleBand b = bandOf(job);
    b.font = paper ? kListMincho : kListGothic;
    b.colour = paper ? kDoorBlack : kDoorOlive;
    b.bandSize = size(8);
    b.titleSize = size(paper ? 6 : 8);
    b.jobSize = size(6);
    b.scaleSize = size(8);
    b.scalePrint = size(paper ? 6 : 8);
    DoorPageGeom g;
    g.bandH = ListTitleBand_Draw(f, b, bandMeasure(measure));
    g.textH = measure ? measure(b.font, size(8), paper).height() : 0;
    // The three rows share what the band leaves below 195 * u, so a taller band makes lower cards.
    // The band must therefore be drawn before this.
    g.cardH = (195 * u - g.bandH) / 3;
    g.cardW = 260 * u / 3;
    g.gridLeft = 0, g.gridBottom = g.bandH;
    cardBoxes(f, g, paper ? kDoorBlack : kDoorYellow, paper ? 3 : 1);
    return g;
}

int DoorCard_Column(int mark)
{
    // Marks 1, 4 and 7 give column 1, and marks 3, 6 and 9 leave 0, which stands for 3. Adding 3
    // keeps the remainder from going negative.
    const int c = ((mark % 3) + 3) % 3;
    return c == 0 ? 3 : c;
}

int DoorCard_Row(int mark)
{
    const int m = ((mark % 9) + 9) % 9;
    // Mark 5 gives (5 + 2) / 3 = 2, mark 9 leaves 0 and takes row 3, and mark 10 starts again in
    // row 1 of the next page.
    return m == 0 ? 3 : (m + 2) / 3;
}

QPointF DoorCard_Centre(const DoorPageGeom& g, int mark)
{
    const int c = DoorCard_Column(mark), r = DoorCard_Row(mark);
    return {(c - 1) * g.cardW + g.gridLeft + g.cardW / 2, (r - 1) * g.cardH + g.gridBottom + g.cardH / 2};
}

// Rounds up: 10 marks need two pages. No marks give 0, which the window raises to 1 for the page
// count it shows.
int DoorPage_Count(int markCount) { return std::max(0, (markCount + kDoorCardsPerPage - 1) / kDoorCardsPerPage); }

std::pair<int, int> DoorPage_Marks(int pageNo, int markCount)
{
    const int first = (pageNo - 1) * kDoorCardsPerPage + 1;
    // The pair 0, -1 makes the callers' loops from first to last run no step.
    if (pageNo < 1 || first > markCount)
        return {0, -1};
    return {first, std::min(markCount, first + kDoorCardsPerPage - 1)};
}

DoorPageButtons DoorPage_Buttons(int pageNo, int markCount)
{
    return {pageNo * kDoorCardsPerPage < markCount, pageNo > 1};
}

QRectF DoorPrintButton_Box(double buttonW, double buttonH)
{
    const double h = buttonH * 0.8;
    return QRectF(10 - 32 * u, 10 - 14 * u + h, buttonW, h);
}

DoorSheetView DoorSheet_Open(const DoorPageGeom& g, const QRectF& view, double buttonH, int mark, double x, double y)
{
    DoorSheetView v;
    const double w = (g.cardW + 16 * u) * 2, h = (g.cardH + 16 * u) * 2;
    const double gap = buttonH / 5;
    const double xm = 1.5 * g.cardW, ym = g.bandH + 1.5 * g.cardH;
    // A click in the left half puts the sheet at the right edge of the view, and one in the right
    // half at the left edge, so the sheet opens away from the card pressed.
    const double left = x <= xm ? view.left() + view.width() - w - gap : view.left() + gap;
    // The view's height is negative, hence fabs: the top less that height is the lower edge, and
    // the box stands on it with its own height and the gap.
    const double top = y <= ym ? view.top() - gap : view.top() - std::fabs(view.height()) + h + gap;
    v.box = QRectF(left, top, w, h);
    v.scaleWidth = g.cardW + 16 * u;
    // Negative for y up, and in the proportion of the box, so that a unit is as long down as
    // across.
    v.scaleHeight = -v.scaleWidth * h / w;
    const int c = DoorCard_Column(mark), r = DoorCard_Row(mark);
    // The card's cell widened by 8 * u on each side, in the index page's own coordinates, so a
    // card figure needs no moving to appear on the sheet. The grid's left edge is taken as 0, as
    // DoorPageFrame_Draw sets it.
    v.sheetLeft = (c - 1) * g.cardW - 8 * u;
    v.sheetTop = g.bandH + g.cardH * r + 8 * u;
    v.sheetRight = v.sheetLeft + g.cardW + 16 * u;
    v.sheetBottom = v.sheetTop - g.cardH - 16 * u;
    v.scaleLeft = v.sheetLeft, v.scaleTop = v.sheetTop;
    const double dx = std::fabs(v.sheetLeft - v.sheetRight), dy = std::fabs(v.sheetTop - v.sheetBottom);
    // The box is twice the widened cell both ways, so this comes to 2; the smaller ratio would
    // keep the whole cell in view if the two differed.
    v.listRitu = dx > 0 && dy > 0 ? std::min(w / dx, h / dy) : 1;
    return v;
}

double DoorListCopy_Left(const DoorSheetView& v, double closeW)
{
    return v.scaleLeft + v.scaleWidth - closeW - closeW / 40;
}

double DoorSheetFrame_Draw(ListFigure& f, const DoorPageJob& job, const DoorPageGeom& page, const DoorSheetView& v,
                           const ListTextMeasure& measure)
{
    const double ritu = v.listRitu == 0 ? 1 : v.listRitu;
    // Taking the 8 * u margin off again leaves exactly the card's own cell.
    fillBox(f, v.sheetLeft + 8 * u, v.sheetTop - 8 * u, v.sheetRight - 8 * u, v.sheetBottom + 8 * u, kDoorNavy);
    ListTitleBand b = bandOf(job);
    b.font = kListGothic;
    b.colour = kDoorOlive;
    // the band of the index page enlarged: as high as the band the cards stand on there, its
    // texts at the index page's sizes, so that the headings on the cards' feet stand over it
    b.bandSize = b.titleSize = ListFit_Of(job.fit, 8) * ritu;
    b.jobSize = ListFit_Of(job.fit, 6) * ritu;
    b.scaleSize = ListFit_Of(job.fit, 8) * ritu;
    b.height = page.bandH;
    // The texts on the part of the band the sheet shows.
    b.shownLeft = std::min(v.scaleLeft, v.scaleLeft + v.scaleWidth);
    b.shownRight = std::max(v.scaleLeft, v.scaleLeft + v.scaleWidth);
    // Works on a copy: the band measured here moves the sheet's card boxes, while the index page's
    // geometry stays as it was.
    DoorPageGeom g = page;
    g.bandH = ListTitleBand_Draw(f, b, bandMeasure(measure));
    cardBoxes(f, g, kDoorYellow, 1);
    return g.bandH;
}

void DoorFigure_Draw(vbui::Surface& s, const ListFigure& f, DoorTarget target)
{
    ListFigAt at;
    if (target == DoorTarget::Paper)
        at.printerPen = qrt95::Print_PenPixels(1);
    ListFigure_DrawAt(s, f, at, target == DoorTarget::Paper ? kDoorBlack : kDoorOlive);
}

namespace {

// A null complete means paper: black lines, no completeness colours and no page buttons.
DoorPageResult pageDraw(vbui::Surface& surface, const std::vector<DoorMark>& marks, const std::vector<bool>* complete,
                        const DoorPageJob& job)
{
    const bool paper = complete == nullptr;
    const QRectF view = DoorIndexPage_View();
    surface.Scale(view.left(), view.top(), view.right(), view.bottom());
    const ListTextMeasure measure = ListFig_SurfaceMeasure(surface);
    DoorPageResult r;
    ListFigure frame;
    r.geom = DoorPageFrame_Draw(frame, job, paper, measure);
    DoorFigure_Draw(surface, frame, paper ? DoorTarget::Paper : DoorTarget::Card);
    const auto [first, last] = DoorPage_Marks(job.pageNo, int(marks.size()));
    for (int i = first; i >= 1 && i <= last; ++i) {
        DoorFigEnv env = envOf(r.geom, job, i, paper ? DoorTarget::Paper : DoorTarget::Card);
        env.measure = measure;
        // A mark beyond the end of the flags counts as incomplete and is drawn in navy.
        const bool done = !paper && size_t(i - 1) < complete->size() && (*complete)[size_t(i - 1)];
        DoorFigure_Draw(surface, DoorCard_Draw(marks[size_t(i - 1)], env, paper ? kDoorBlack : done ? kDoorOlive : kDoorNavy),
                        env.target);
        r.centres.emplace_back(env.cardX, env.cardY);
        r.curMark = i;
    }
    if (!paper)
        r.buttons = DoorPage_Buttons(job.pageNo, int(marks.size()));
    return r;
}

} // namespace

DoorPageResult DoorIndexPage_Draw(vbui::Surface& s, const std::vector<DoorMark>& marks,
                                  const std::vector<bool>& complete, const DoorPageJob& job)
{
    // The screen is cleared because the window draws on it again and again; the print routine
    // draws without clearing.
    s.Cls();
    return pageDraw(s, marks, &complete, job);
}

DoorPageResult DoorIndexPage_Print(vbui::Surface& s, const std::vector<DoorMark>& marks, const DoorPageJob& job)
{
    return pageDraw(s, marks, nullptr, job);
}

void DoorCardAgain_Draw(vbui::Surface& s, const std::vector<DoorMark>& marks, int markNo, bool complete,
                        const DoorPageGeom& g, const DoorPageJob& job)
{
    const QRectF view = DoorIndexPage_View();
    s.Scale(view.left(), view.top(), view.right(), view.bottom());
    const ListTextMeasure measure = ListFig_SurfaceMeasure(s);
    ListFigure f;
    const QPointF c = DoorCard_Centre(g, markNo);
    // Blacks out the old card. That also covers the lines around it, so the whole frame is added
    // again before the card is drawn.
    fillBox(f, c.x() - g.cardW / 2, c.y() + g.cardH / 2, c.x() + g.cardW / 2, c.y() - g.cardH / 2, kDoorBlack);
    DoorPageFrame_Draw(f, job, false, measure);
    DoorFigure_Draw(s, f, DoorTarget::Card);
    // A number outside the list still gets the frame, but no card.
    if (markNo < 1 || size_t(markNo) > marks.size())
        return;
    DoorFigEnv env = envOf(g, job, markNo, DoorTarget::Card);
    env.measure = measure;
    DoorFigure_Draw(s, DoorCard_Draw(marks[size_t(markNo - 1)], env, complete ? kDoorOlive : kDoorNavy), env.target);
}

DoorSheetPage DoorSheetPage_Draw(vbui::Surface& s, const std::vector<DoorMark>& marks, int markNo,
                                 const DoorPageGeom& page, const DoorPageJob& job, const DoorSheetView& view)
{
    // The scale is the mark's own part of the index page, so the frame and the card are drawn at
    // their page coordinates and come out enlarged.
    s.Scale(view.scaleLeft, view.scaleTop, view.scaleLeft + view.scaleWidth, view.scaleTop + view.scaleHeight);
    const ListTextMeasure measure = ListFig_SurfaceMeasure(s);
    DoorSheetPage r;
    ListFigure frame;
    r.bandH = DoorSheetFrame_Draw(frame, job, page, view, measure);
    DoorFigure_Draw(s, frame, DoorTarget::Sheet);
    // Without such a mark the frame is already drawn and its band height is returned, with an
    // empty sheet result.
    if (markNo < 1 || size_t(markNo) > marks.size())
        return r;
    DoorFigEnv env = envOf(page, job, markNo, DoorTarget::Sheet);
    // The sheet's texts grow by the same ratio as its drawing; 0 is taken as 1, as in the frame.
    env.listRitu = view.listRitu == 0 ? 1 : view.listRitu;
    env.measure = measure;
    r.sheet = DoorSheet_Draw(marks[size_t(markNo - 1)], env);
    DoorFigure_Draw(s, r.sheet.figure.fig, DoorTarget::Sheet);
    return r;
}

} // namespace lists
