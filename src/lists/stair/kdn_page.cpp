/*
 * Lays out the index page of nine cards and the enlarged sheet of one card, and paints both on a
 * surface. KdnPageFrame_Draw draws the title band and derives the grid from the height it leaves;
 * that geometry then gives the card centres and the sheet's size and place. Both painting
 * functions set the surface's scale before they take a text measure or draw, as lengths here are
 * page units with y growing upward. The frame is painted first and the stair figures over it.
 */
#include "lists/stair/kdn_page.h"

#include "lists/common/list_title_band.h"

#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_draw.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

constexpr double u = kKdnUnit;

void box(ListFigure& f, double x, double y, double w, double h, int colour, int style = 0, int width = 1)
{
    const double pts[5][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
    for (int i = 0; i < 4; ++i) {
        ListFigLine l{pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]};
        l.colour = colour, l.style = style, l.width = width;
        f.lines.push_back(l);
    }
}

void drawFigure(vbui::Surface& s, const ListFigure& f, bool paper)
{
    ListFigAt at;
    if (paper)
        at.printerPen = qrt95::Print_PenPixels(1);
    ListFigure_DrawAt(s, f, at, paper ? kKdnBlack : kKdnOlive);
}

} // namespace

// The height is negative because y grows upward, so bottom() is the smaller value. The page frame
// ends 10 u inside the left and right edges.
QRectF KdnIndexPage_View() { return QRectF(-32 * u, 209.5 * u, 317 * u, -(210 + 6.8655 + 7) * u); }

KdnPageGeom KdnPageFrame_Draw(ListFigure& f, const KdnPageJob& job, KdnTarget target,
                              const std::function<QSizeF(const QString&, double, const QString&)>& measure,
                              double listRitu, double shownLeft, double shownRight)
{
    const bool paper = target == KdnTarget::Paper, sheet = target == KdnTarget::Sheet;
    const double ritu = sheet ? (listRitu == 0 ? 1 : listRitu) : (job.viewRitu == 0 ? 1 : job.viewRitu);
    KdnFigEnv e;
    std::copy(std::begin(job.fit), std::end(job.fit), e.fit);
    auto size = [&](int tenths) { return e.fitOf(tenths) * ritu; };
    const QString& font = paper ? kKdnMincho : kKdnGothic;
    const int yellow = paper ? kKdnBlack : kKdnYellow, olive = paper ? kKdnBlack : kKdnOlive;
    KdnPageGeom g;
    if (!sheet)
        box(f, -22 * u, -7.5 * u, 297 * u, 210 * u, yellow, 2);
    ListTitleBand band;
    band.width = 260 * u;
    band.heading = QStringLiteral("階段リスト");
    band.kojiMei = job.kojiMei;
    band.scaleText = QStringLiteral("縮尺=1／") + QString::number(kKdnUnit);
    band.pageNo = job.pageNo, band.pageCount = job.pageCount;
    band.font = font, band.colour = olive;
    // on paper the band keeps the height of a line at 1.0 font units
    band.bandSize = size(10), band.titleSize = size(paper ? 6 : 10), band.jobSize = size(6);
    band.scaleSize = size(paper ? 5 : 8);
    band.shownLeft = shownLeft, band.shownRight = shownRight;
    const double H = ListTitleBand_Draw(f, band, measure);
    g.titleH = H;
    // The band's height is known only once it is drawn, and three rows share what it leaves of 195
    // u: a band of 15 u gives rows of 60 u. Row 1 sits on the band and the rows count upward.
    g.rowPitch = (195 * u - H) / 3;
    g.colPitch = 260 * u / 3;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            box(f, (j - 1) * g.colPitch, (i - 1) * g.rowPitch + H, g.colPitch, g.rowPitch, yellow, 0, paper ? 3 : 1);
    g.gridX0 = 0, g.gridY0 = H, g.cardW = g.colPitch, g.cardH = g.rowPitch;
    return g;
}

QPointF KdnCard_Centre(const KdnPageGeom& g, int k)
{
    // k counts from 1 over all pages: card 14 has slot 4, so row 2 and column 2. The centre lies
    // 200 left of the cell's middle, which leaves more room for the callouts beyond the flight's
    // upper end.
    const int slot = (k - 1) % kKdnCardsPerPage;
    const int i = slot / 3 + 1, j = slot % 3 + 1;
    return {(j - 1) * g.cardW + g.gridX0 + g.cardW / 2 - 200, (i - 1) * g.cardH + g.gridY0 + g.cardH / 2};
}

// Full pages plus one for a remainder: 0 cards give 0 pages, 9 give 1 and 10 give 2.
int KdnPage_Count(int count) { return count / kKdnCardsPerPage + (count % kKdnCardsPerPage != 0 ? 1 : 0); }

KdnSheetView KdnSheet_Open(const KdnPageGeom& g, const QRectF& view, double buttonH, int k, double x, double y,
                           const QRectF& was)
{
    KdnSheetView v;
    const double w = 2 * (g.cardW + 16 * u), h = 2 * (g.cardH + 16 * u);
    const double d = buttonH / 5;
    const double left = std::min(view.left(), view.right()), right = std::max(view.left(), view.right());
    const double top = std::max(view.top(), view.bottom()), bottom = std::min(view.top(), view.bottom());
    const double xm = 1.5 * g.cardW, ym = g.titleH + 1.5 * g.cardH;
    // a click right of the vertical middle exactly on the horizontal one leaves the sheet where it was
    const bool stays = x > xm && y == ym && !was.isNull();
    // The sheet goes to the side of the view away from the click. by is the upper edge and the box
    // reaches down from it, although h is stored as positive.
    const double bx = stays ? was.left() : x <= xm ? right - w - d : left + d;
    const double by = stays ? was.top() : y <= ym ? top - d : bottom + h + d;
    v.box = QRectF(bx, by, w, h);
    v.scaleWidth = g.colPitch + 16 * u;
    // Keeps the proportions of the box so the card is not distorted; the minus sign makes y grow
    // upward.
    v.scaleHeight = -(v.scaleWidth * h / w);
    const int c = k % 3 == 0 ? 3 : k % 3;
    const int m9 = k % 9;
    const int r = (m9 >= 1 && m9 <= 3) ? 1 : (m9 >= 4 && m9 <= 6) ? 2 : 3;
    v.left = (c - 1) * g.colPitch - 8 * u;
    v.top = g.titleH + r * g.rowPitch + 8 * u;
    v.right = v.left + g.colPitch + 16 * u;
    v.bottom = v.top - g.rowPitch - 16 * u;
    const double dx = std::fabs(v.left - v.right), dy = std::fabs(v.top - v.bottom);
    // With the grid of KdnPageFrame_Draw both ratios come to 2, since the box is twice the cell
    // with its margins of 8 u. A view without width or height gives 1 instead of a division by
    // zero.
    v.listRitu = dx > 0 && dy > 0 ? std::min(w / dx, h / dy) : 1;
    return v;
}

// The text measure is left unset; until the caller adds one, textSize only estimates.
KdnFigEnv KdnEnv_Of(const KdnPageGeom& g, const KdnPageJob& job, int k, KdnTarget target)
{
    KdnFigEnv e;
    e.target = target;
    const QPointF c = KdnCard_Centre(g, k);
    e.cx = c.x(), e.cy = c.y(), e.cardW = g.cardW, e.cardH = g.cardH;
    std::copy(std::begin(job.fit), std::end(job.fit), e.fit);
    e.viewRitu = job.viewRitu == 0 ? 1 : job.viewRitu;
    e.tekkinInpSw = job.tekkinInpSw;
    return e;
}

KdnPageGeom KdnIndexPage_Draw(vbui::Surface& s, const std::vector<qrt95::KdnListRec>& marks,
                              const std::vector<bool>& complete, const KdnPageJob& job, bool paper)
{
    const QRectF view = KdnIndexPage_View();
    s.Scale(view.left(), view.top(), view.right(), view.bottom());
    const auto measure = ListSurface_Measure(s);
    ListFigure frame;
    const KdnPageGeom g = KdnPageFrame_Draw(frame, job, paper ? KdnTarget::Paper : KdnTarget::Card, measure);
    drawFigure(s, frame, paper);
    const int first = (job.pageNo - 1) * kKdnCardsPerPage + 1;
    for (int k = first; k < first + kKdnCardsPerPage && k <= int(marks.size()); ++k) {
        KdnFigEnv env = KdnEnv_Of(g, job, k, paper ? KdnTarget::Paper : KdnTarget::Card);
        env.measure = measure;
        // A stair without a flag counts as incomplete.
        const bool done = size_t(k - 1) < complete.size() && complete[size_t(k - 1)];
        drawFigure(s, KdnIndexCard_Draw(marks[size_t(k - 1)], env, done ? kKdnOlive : kKdnNavy).fig, paper);
    }
    return g;
}

KdnFigure KdnSheetPage_Draw(vbui::Surface& s, const qrt95::KdnListRec& r, int k, const KdnPageGeom& page,
                            const KdnPageJob& job, const KdnSheetView& view)
{
    s.Scale(view.left, view.top, view.left + view.scaleWidth, view.top + view.scaleHeight);
    const auto measure = ListSurface_Measure(s);
    ListFigure frame;
    // the card cell in the sheet's blue, then the frame at the sheet factor
    ListFigFill cell;
    cell.colour = kKdnNavy;
    const double l = view.left + 8 * u, t = view.top - 8 * u, rr = view.right - 8 * u, b = view.bottom + 8 * u;
    cell.points = {{l, t}, {rr, t}, {rr, b}, {l, b}};
    frame.fills.push_back(cell);
    // The returned geometry is dropped and the card is placed by the page's own, because the band
    // at the sheet's factor can have another height.
    KdnPageFrame_Draw(frame, job, KdnTarget::Sheet, measure, view.listRitu, std::min(view.left, view.right),
                      std::max(view.left, view.right));
    drawFigure(s, frame, false);
    KdnFigEnv env = KdnEnv_Of(page, job, k, KdnTarget::Sheet);
    env.listRitu = view.listRitu;
    env.measure = measure;
    KdnFigure f = KdnSheet_Draw(r, env);
    drawFigure(s, f.fig, false);
    return f;
}

} // namespace lists
