#include "lists/stair/kdn_page.h"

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

void vline(ListFigure& f, double x, double h, int colour, int style = 0)
{
    ListFigLine l{x, 0, x, h};
    l.colour = colour, l.style = style;
    f.lines.push_back(l);
}

void textTop(ListFigure& f, const QString& t, double x, double top, int colour, double size, const QString& font)
{
    ListFigText ft{t, x, top, 0, ListFigText::Hang};
    ft.colour = colour, ft.size = size, ft.font = font;
    f.texts.push_back(ft);
}

void drawFigure(vbui::Surface& s, const ListFigure& f, bool paper)
{
    ListFigAt at;
    if (paper)
        at.printerPen = qrt95::Print_PenPixels(1);
    ListFigure_DrawAt(s, f, at, paper ? kKdnBlack : kKdnOlive);
}

} // namespace

QRectF KdnIndexPage_View() { return QRectF(-32 * u, 209.5 * u, 317 * u, -(210 + 6.8655 + 7) * u); }

KdnPageGeom KdnPageFrame_Draw(ListFigure& f, const KdnPageJob& job, KdnTarget target,
                              const std::function<QSizeF(const QString&, double, const QString&)>& measure,
                              double listRitu)
{
    const bool paper = target == KdnTarget::Paper, sheet = target == KdnTarget::Sheet;
    const double ritu = sheet ? (listRitu == 0 ? 1 : listRitu) : (job.viewRitu == 0 ? 1 : job.viewRitu);
    KdnFigEnv e;
    std::copy(std::begin(job.fit), std::end(job.fit), e.fit);
    auto size = [&](int tenths) { return e.fitOf(tenths) * ritu; };
    auto m = [&](const QString& t, double sz, const QString& font) { return measure ? measure(t, sz, font) : QSizeF(); };
    const QString& font = paper ? kKdnMincho : kKdnGothic;
    const int yellow = paper ? kKdnBlack : kKdnYellow, olive = paper ? kKdnBlack : kKdnOlive;
    KdnPageGeom g;
    if (!sheet)
        box(f, -22 * u, -7.5 * u, 297 * u, 210 * u, yellow, 2);
    const double H = m(font, size(10), font).height();
    g.titleH = H;
    box(f, 0, 0, 260 * u, H, olive);
    const double titleSize = size(paper ? 6 : 10);
    const QString title = QStringLiteral("階段リスト");
    textTop(f, title, H / 2, H, olive, titleSize, font);
    const double w1 = m(title, titleSize, font).width();
    vline(f, w1 + H, H, olive);
    const QString pageText = QString::number(job.pageNo).left(4) + QLatin1Char('/') + QString::number(job.pageCount).left(4);
    textTop(f, pageText, w1 + 1.5 * H, H, olive, titleSize, font);
    const double w2 = m(pageText, titleSize, font).width();
    vline(f, w1 + w2 + 2 * H, H, olive);
    const double jobSize = size(6);
    const double hs = m(QStringLiteral("1/2"), jobSize, font).height();
    const QString koji = QStringLiteral("工事名称");
    textTop(f, koji, w1 + w2 + 2.5 * H, (H + hs) / 2, olive, jobSize, font);
    const double w3 = m(koji, jobSize, font).width();
    vline(f, w1 + w2 + w3 + 2.75 * H, H, olive, 2);
    textTop(f, job.kojiMei, w1 + w2 + w3 + 3 * H, (H + hs) / 2, olive, jobSize, font);
    const double scaleSize = size(paper ? 5 : 8);
    const QString scaleText = QStringLiteral("縮尺=1／") + QString::number(kKdnUnit);
    const double x4 = 260 * u - m(scaleText, scaleSize, font).width() - H / 2;
    textTop(f, scaleText, x4, (H + m(QStringLiteral("1/2"), scaleSize, font).height()) / 2, olive, scaleSize, font);
    vline(f, x4 - H / 2, H, olive);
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
    const int slot = (k - 1) % kKdnCardsPerPage;
    const int i = slot / 3 + 1, j = slot % 3 + 1;
    return {(j - 1) * g.cardW + g.gridX0 + g.cardW / 2 - 200, (i - 1) * g.cardH + g.gridY0 + g.cardH / 2};
}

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
    double bx = was.isNull() ? left + d : was.left(), by = was.isNull() ? top - d : was.top();
    bx = x <= xm ? right - w - d : left + d;
    if (y <= ym)
        by = top - d;
    else
        by = bottom + h + d;
    v.box = QRectF(bx, by, w, h);
    v.scaleWidth = g.colPitch + 16 * u;
    v.scaleHeight = -(v.scaleWidth * h / w);
    const int c = k % 3 == 0 ? 3 : k % 3;
    const int m9 = k % 9;
    const int r = (m9 >= 1 && m9 <= 3) ? 1 : (m9 >= 4 && m9 <= 6) ? 2 : 3;
    v.left = (c - 1) * g.colPitch - 8 * u;
    v.top = g.titleH + r * g.rowPitch + 8 * u;
    v.right = v.left + g.colPitch + 16 * u;
    v.bottom = v.top - g.rowPitch - 16 * u;
    const double dx = std::fabs(v.left - v.right), dy = std::fabs(v.top - v.bottom);
    v.listRitu = dx > 0 && dy > 0 ? std::min(w / dx, h / dy) : 1;
    return v;
}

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
    KdnPageFrame_Draw(frame, job, KdnTarget::Sheet, measure, view.listRitu);
    drawFigure(s, frame, false);
    KdnFigEnv env = KdnEnv_Of(page, job, k, KdnTarget::Sheet);
    env.listRitu = view.listRitu;
    env.measure = measure;
    KdnFigure f = KdnSheet_Draw(r, env);
    drawFigure(s, f.fig, false);
    return f;
}

} // namespace lists
