/*
 * Builds the slab list's pages as lines and texts in drawing units (paper millimetres times
 * kSlbZuScale, y running upward) and then paints them on a surface. The frame comes first: it
 * draws the title band, slots and bar tables and returns the grid measures by which the cards are
 * placed. SlbSheet_Open turns those measures and the page's view into the place and scale of a
 * mark's enlarged sheet, and SlbSheet_Show draws with them. Apart from the fixed label list no
 * state is kept here, so the caller carries the geometry and the sheet view from one call to the
 * next.
 */
#include "lists/slab/slb_page.h"

#include "lists/common/list_title_band.h"
#include "platform/ui/surface.h"
#include "shared/model/slablist/slb_names.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

constexpr double u = kSlbZuScale;

void box(ListSheetFigure& f, double x, double y, double w, double h, int colour, int style = 0, int width = 1)
{
    const double pts[5][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
    for (int i = 0; i < 4; ++i) {
        f.line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], colour, style);
        // The width is set on the line just appended, so this must directly follow f.line for the
        // same edge.
        f.fig.lines.back().width = width;
    }
}

// Rounded to the nearest whole number, a half to the even one, kept within 16 bits.
int roundEven(double v)
{
    // NaN or infinity must not reach the cast below, where converting it to int is undefined.
    if (!std::isfinite(v))
        return 0;
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4. The clamp comes before the cast.
    return int(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
}

SlbFigEnv envOf(const SlbPageJob& job, SlbTarget target, const ListTextMeasure& measure, double listRitu = 1)
{
    SlbFigEnv e;
    e.target = target;
    std::copy(std::begin(job.fit), std::end(job.fit), e.fit);
    // A view ratio of 0 counts as unset and becomes 1.
    e.viewRitu = job.viewRitu == 0 ? 1 : job.viewRitu;
    e.listRitu = listRitu;
    e.tekkinInpSw = job.tekkinInpSw;
    e.measure = measure;
    return e;
}

// The bar table and heads of one card slot at (x0, y0).
void cardTable(ListSheetFigure& f, const SlbPageGeom& g, const SlbFigEnv& env, double x0, double y0, int headColour,
               int lineColour)
{
    // From the bottom a slot holds two bar rows of height N, then three caption rows of height O;
    // the name and thickness use the space above. With N an eighth and O a fifteenth of the row
    // pitch, the table takes 2/8 + 3/15 = 0.45 of the slot. The strip left of xb, 10 mm wide,
    // carries the row heads.
    const double N = g.cardH8, O = g.cardH15, xb = x0 + 10 * u, W = g.cardW;
    f.line(xb, y0, xb, y0 + g.rowPitch, lineColour);
    f.line(x0, y0 + N, x0 + g.colPitch, y0 + N, lineColour);
    f.line(x0, y0 + 2 * N, x0 + g.colPitch, y0 + 2 * N, lineColour);
    f.line(xb, y0 + 2 * N + O, xb + W, y0 + 2 * N + O, lineColour);
    f.line(xb, y0 + 2 * N + 2 * O, xb + W, y0 + 2 * N + 2 * O, lineColour);
    f.line(x0, y0 + 2 * N + 3 * O, x0 + g.colPitch, y0 + 2 * N + 3 * O, lineColour);
    f.line(xb + W / 2, y0, xb + W / 2, y0 + 2 * N + 3 * O, lineColour);
    // Each half of the table is cut at two thirds of its width, up to the second caption row. The
    // first part is cut again in the middle by the next loop, one caption row lower, so the heads
    // below sit at 1/12, 1/4 and 5/12 of W.
    for (double k : {1.0 / 3, 5.0 / 6})
        f.line(xb + k * W, y0, xb + k * W, y0 + 2 * N + 2 * O, lineColour);
    for (double k : {1.0 / 6, 2.0 / 3})
        f.line(xb + k * W, y0, xb + k * W, y0 + 2 * N + O, lineColour);
    const bool paper = env.paper();
    const double rowSize = paper ? env.size(3) : env.size(5);
    const double colSize = paper || env.sheet() ? env.size(3) : env.size(4);
    // The height of one text line, by which the thickness caption is set below the name caption at
    // 6 N.
    const double h1 = env.textSize(QStringLiteral("下筋"), paper ? env.size(4) : env.sheet() ? env.size(5) : env.size(6))
                          .height();
    auto head = [&](const char* t, double x, double y, double size, int colour) {
        f.text(QString::fromUtf8(t), x, y, 1, ListFigText::Middle, colour, size, env.font());
    };
    const double xh = x0 + 5 * u;
    const int named = paper ? kSlbBlack : kSlbOlive;
    head("下筋", xh, y0 + N / 2, rowSize, headColour);
    head("上筋", xh, y0 + 1.5 * N, rowSize, headColour);
    head("位置", xh, y0 + 2 * N + 1.5 * O, rowSize, headColour);
    head("名称", xh, y0 + 6 * N, rowSize, named);
    head("版厚", xh, y0 + 6 * N - h1, rowSize, headColour);
    head("短   辺   方   向", xb + W / 4, y0 + 2 * N + 2.5 * O, colSize, headColour);
    head("長   辺   方   向", xb + 3 * W / 4, y0 + 2 * N + 2.5 * O, colSize, headColour);
    for (double k : {0.0, 0.5}) {
        head("中 央 部", xb + (k + 1.0 / 6) * W, y0 + 2 * N + 1.5 * O, colSize, headColour);
        head("両 端 部", xb + (k + 5.0 / 12) * W, y0 + 2 * N + 1.5 * O, colSize, headColour);
        head("端 部", xb + (k + 1.0 / 12) * W, y0 + 2 * N + 0.5 * O, colSize, headColour);
        head("中 央", xb + (k + 1.0 / 4) * W, y0 + 2 * N + 0.5 * O, colSize, headColour);
        head("全 域", xb + (k + 5.0 / 12) * W, y0 + 2 * N + 0.5 * O, colSize, headColour);
    }
}

} // namespace

const std::vector<QString>& SlbSheet_Labels()
{
    // Built on the first call and shared afterwards. The order is part of the result, because
    // callers go through the labels by position.
    static const std::vector<QString> names = [] {
        std::vector<QString> v;
        for (const char* n : {"LblSLBtype", "LblSLBatu", "LBLStylo", "LBLPolyFilm", "LBLsuna", "LblSLBstCon", "LblSLBGuri"})
            v.push_back(QString::fromLatin1(n));
        // The numbers are padded to two digits, LblKei01 to LblKei12.
        for (int k = 1; k <= 12; ++k)
            v.push_back(QStringLiteral("LblKei") + QString::number(k).rightJustified(2, QLatin1Char('0')));
        for (int k = 1; k <= 12; ++k)
            v.push_back(QStringLiteral("LblKan") + QString::number(k).rightJustified(2, QLatin1Char('0')));
        for (const char* n : {"LabelVoidType", "LabelVoidKei", "LabelVoidKan"})
            v.push_back(QString::fromLatin1(n));
        return v;
    }();
    return names;
}

QRectF SlbIndexPage_View() { return ListIndexPage_View(kSlbZuScale); }

int SlbCard_Row(int n)
{
    // The second remainder keeps a negative n within 0 to 7. Marks 1 and 2 give row 1, marks 7 and
    // 8 row 4, and mark 9 starts again at row 1.
    const int r = ((n % 8) + 8) % 8;
    return r == 0 ? 4 : (r + 1) / 2;
}

// Odd marks stand left, even ones right. Comparing with 0 also suits negative odd numbers, whose
// remainder is -1.
int SlbCard_Column(int n) { return n % 2 != 0 ? 1 : 2; }

QPointF SlbCard_Centre(const SlbPageGeom& g, int n)
{
    const int r = SlbCard_Row(n), c = SlbCard_Column(n);
    // Each column starts with the 10 mm head strip, so column 2 passes two of them. With a card
    // width of 120 mm and cardX0 at 10 mm, the centre of column 2 lies at 10 + 10 + 240 - 60 = 200
    // mm.
    return {10 * u * (c - 1) + g.cardX0 + c * g.cardW - g.cardW / 2, (r - 1) * g.cardH + g.cardY0 + g.cardH / 2};
}

// Division rounded up: with eight cards a page, 8 marks need one page and 9 need two. No marks
// give no page.
int SlbPage_Count(int markCount) { return std::max(0, (markCount + kSlbCardsPerPage - 1) / kSlbCardsPerPage); }

std::pair<int, int> SlbPage_Marks(int pageNo, int markCount)
{
    const int first = (pageNo - 1) * kSlbCardsPerPage + 1;
    // The pair 0, -1 makes a loop from first to last run zero times. On page 2 of 10 marks the
    // result is 9, 10.
    if (pageNo < 1 || first > markCount)
        return {0, -1};
    return {first, std::min(markCount, first + kSlbCardsPerPage - 1)};
}

SlbPageGeom SlbPageFrame_Draw(ListSheetFigure& f, const SlbPageJob& job, SlbTarget target,
                              const ListTextMeasure& measure, int markCount, const std::vector<bool>& complete,
                              int sheetMark, const SlbPageGeom& page, double listRitu, double shownLeft,
                              double shownRight)
{
    const SlbFigEnv env = envOf(job, target, measure, listRitu);
    const bool paper = env.paper(), sheet = env.sheet();
    auto measureIn = [&](const QString& t, double size) { return measure ? measure(t, size, paper) : QSizeF(); };
    const QString& font = env.font();
    const int olive = paper ? kSlbBlack : kSlbOlive;
    const int yellow = paper ? kSlbBlack : kSlbYellow;
    // For the detail sheet the pitches and card measures passed in are kept, and the head height
    // and the two table row heights are set anew. A Sheet call therefore needs the grid of an
    // earlier index frame.
    SlbPageGeom g = page;
    // A sheet of 297 by 210 mm, placed so that the origin falls on the lower left corner of the
    // list's frame.
    box(f, -22 * u, -7.5 * u, 297 * u, 210 * u, yellow, 2, 0);
    ListTitleBand band;
    band.width = 260 * u;
    band.heading = job.heading, band.kojiMei = job.kojiMei;
    band.pageNo = job.pageNo, band.pageCount = job.pageCount;
    band.scaleText = QStringLiteral("縮尺=1／") + qrt95::SlbNumText(kSlbZuScale);
    band.font = font, band.colour = olive;
    band.bandSize = band.titleSize = paper ? env.size(6) : sheet ? env.size(8) : env.size(10);
    band.pageSize = paper ? env.size(5) : 0;
    band.jobSize = paper ? env.size(5) : env.size(6);
    band.scaleSize = paper ? env.size(5) : env.size(8);
    band.dottedWidth = 0;   // dotted on paper too
    if (sheet)
        band.shownLeft = shownLeft, band.shownRight = shownRight;
    // The returned height of the title band is where the lowest row of slots begins.
    const double T = ListTitleBand_Draw(f.fig, band, [&](const QString& t, double size, const QString&) { return measureIn(t, size); });
    g.headH = T;
    if (!sheet) {
        // The frame ends 195 mm above the origin, and what the band leaves is shared by four rows.
        g.rowPitch = (195 * u - T) / 4;
        g.colPitch = 260 * u / 2;
        g.cardX0 = 10 * u, g.cardY0 = T, g.cardW = g.colPitch - 10 * u, g.cardH = g.rowPitch;
    }
    g.cardH8 = roundEven(g.rowPitch / 8);
    g.cardH15 = roundEven(g.rowPitch / 15);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 2; ++j)
            box(f, (j - 1) * g.colPitch, (i - 1) * g.rowPitch + T, g.colPitch, g.rowPitch, sheet ? kSlbOlive : yellow,
                0, paper ? 3 : 1);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 2; ++j) {
            // The mark number of a slot: on page 2, row 1, column 2 it is 8 + 0 + 2 = 10.
            const int k = (job.pageNo - 1) * kSlbCardsPerPage + (i - 1) * 2 + j;
            // The detail sheet fills the open mark's slot alone; a page fills each slot that has a
            // mark.
            if (sheet ? k != sheetMark : k > markCount)
                continue;
            // A mark beyond the end of complete counts as unfinished, so a short or empty vector
            // is accepted.
            const bool done = size_t(k - 1) < complete.size() && complete[size_t(k - 1)];
            const int heads = paper ? kSlbBlack : sheet || done ? kSlbOlive : kSlbDarkBlue;
            cardTable(f, g, env, (j - 1) * g.colPitch, (i - 1) * g.rowPitch + T, heads, olive);
        }
    return g;
}

SlbSheetView SlbSheet_Open(const SlbPageGeom& g, const QRectF& view, double buttonH, int n)
{
    SlbSheetView v;
    const double W = g.colPitch, H = g.rowPitch, T = g.headH;
    // The slot with 8 mm on each side, enlarged 1.7 times.
    const double w = (16 * u + W) * 1.7, h = (16 * u + H) * 1.7;
    const double m = buttonH / 5;
    // The view's height may carry either sign; the bottom is always taken below the top.
    const double top = view.top(), bottom = view.top() - std::fabs(view.height());
    const double left = view.left(), right = view.left() + view.width();
    const QPointF c = SlbCard_Centre(g, n);
    const bool leftColumn = c.x() <= W, lowerHalf = c.y() <= 2 * H + T;
    // The box goes to the side and the half that the card does not occupy. Its second value is the
    // upper edge, so a box at the bottom starts h + m above the view's bottom.
    v.box = QRectF(leftColumn ? right - w - m : left + m, lowerHalf ? top - m : bottom + h + m, w, h);
    v.scaleWidth = 16 * u + W;
    // Negative because y runs upward, and in the proportion of the box, so a unit is equally long
    // in both directions.
    v.scaleHeight = -v.scaleWidth * h / w;
    v.sheetLeft = (SlbCard_Column(n) - 1) * W - 8 * u;
    v.sheetTop = T + SlbCard_Row(n) * H + 8 * u;
    v.sheetRight = v.sheetLeft + W + 16 * u;
    v.sheetBottom = v.sheetTop - H - 16 * u;
    v.scaleLeft = v.sheetLeft, v.scaleTop = v.sheetTop;
    const double dx = std::fabs(v.sheetLeft - v.sheetRight), dy = std::fabs(v.sheetTop - v.sheetBottom);
    // The enlargement that fits both ways, here 1.7, since w and h were made from the same spans.
    // An empty span gives 1 instead of a division by zero.
    v.listRitu = dx > 0 && dy > 0 ? std::min(w / dx, h / dy) : 1;
    return v;
}

SlbPageGeom SlbIndexPage_Draw(vbui::Surface& s, const SlbPageJob& job, int markCount, const std::vector<bool>& complete,
                              bool paper)
{
    const QRectF view = SlbIndexPage_View();
    // The scale is set before the frame is built, because the texts are measured on this same
    // surface.
    s.Scale(view.left(), view.top(), view.right(), view.bottom());
    ListSheetFigure frame;
    const SlbPageGeom g = SlbPageFrame_Draw(frame, job, paper ? SlbTarget::Paper : SlbTarget::Card,
                                            ListFig_SurfaceMeasure(s), markCount, complete);
    ListSheetFigure_Draw(s, frame.fig, paper, kSlbOlive);
    return g;
}

void SlbIndexCards_Draw(vbui::Surface& s, const std::vector<SlbFigMark>& marks, const std::vector<bool>& complete,
                        const SlbPageGeom& g, const SlbPageJob& job, bool paper)
{
    const SlbFigEnv env = envOf(job, paper ? SlbTarget::Paper : SlbTarget::Card, ListFig_SurfaceMeasure(s));
    const auto [first, last] = SlbPage_Marks(job.pageNo, int(marks.size()));
    // A page past the last mark gives first = 0, which ends the loop at once.
    for (int n = first; n >= 1 && n <= last; ++n) {
        const bool done = size_t(n - 1) < complete.size() && complete[size_t(n - 1)];
        const int colour = paper ? kSlbBlack : done ? kSlbOlive : kSlbDarkBlue;
        ListSheetFigure_Draw(s, SlbCard_Draw(marks[size_t(n - 1)], env, g, n, colour).fig, paper, colour);
    }
}

SlbSheetShown SlbSheet_Show(vbui::Surface& s, const std::vector<SlbFigMark>& marks, int n, const SlbPageGeom& page,
                            const SlbPageJob& job, const SlbSheetView& view)
{
    s.Scale(view.scaleLeft, view.scaleTop, view.scaleLeft + view.scaleWidth, view.scaleTop + view.scaleHeight);
    const ListTextMeasure measure = ListFig_SurfaceMeasure(s);
    ListSheetFigure frame;
    SlbSheetShown r;
    // The empty completeness list is harmless to the colours, as a sheet's heads do not depend on
    // it.
    r.frame = SlbPageFrame_Draw(frame, job, SlbTarget::Sheet, measure, int(marks.size()), {}, n, page, view.listRitu,
                                std::min(view.sheetLeft, view.sheetRight), std::max(view.sheetLeft, view.sheetRight));
    ListSheetFigure_Draw(s, frame.fig, false, kSlbOlive);
    // Without a valid mark the frame stays drawn and the returned sheet result is the default one.
    if (n < 1 || size_t(n) > marks.size())
        return r;
    const SlbFigEnv env = envOf(job, SlbTarget::Sheet, measure, view.listRitu);
    // Uses the measures the sheet frame returned, not those of page, because the sheet's title
    // band has its own height.
    r.sheet = SlbSheet_Draw(marks[size_t(n - 1)], env, r.frame, n, kSlbOlive);
    ListSheetFigure_Draw(s, r.sheet.figure.fig, false, kSlbOlive);
    return r;
}

} // namespace lists
