/*
 * Draws the beam list's index page, six cards in two rows of three, and the detail sheet, which
 * shows one of those cards enlarged with its head column. BemPageFrame_Draw serves both: for the
 * index page it works out the card geometry, for the sheet it takes that geometry back as `page`.
 * So BemIndexPage_Draw comes first, BemSheet_Open turns its result into a view, and
 * BemSheetPage_Draw sets the surface's scale from that view. The two stirrup functions set no
 * scale and rely on the sheet's still being in force.
 */
#include "lists/beam/bem_page.h"

#include "lists/common/list_title_band.h"

#include "platform/ui/surface.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

// Turns millimetres on paper into drawing units; the layout below is written in paper sizes, such
// as 297 × 210 for the A4 sheet.
constexpr double s = kBemZuScale;

double fitOf(const BemPageJob& job, int tenths)
{
    // An environment is filled only to borrow its fitOf, so the frame's texts follow the same fit
    // values as the cards.
    BemFigEnv e;
    std::copy(std::begin(job.fit), std::end(job.fit), e.fit);
    return e.fitOf(tenths);
}

void box(ListFigure& f, double x, double y, double w, double h, int colour, int style = 0, int width = 1)
{
    // The fifth point repeats the first, so the loop of four lines closes the box.
    const double pts[5][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
    for (int i = 0; i < 4; ++i) {
        ListFigLine l{pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]};
        l.colour = colour, l.style = style, l.width = width;
        f.lines.push_back(l);
    }
}

void line(ListFigure& f, double x1, double y1, double x2, double y2, int colour, int style = 0)
{
    ListFigLine l{x1, y1, x2, y2};
    l.colour = colour, l.style = style;
    f.lines.push_back(l);
}

// A text with its top left corner at (x, top).
void textAt(ListFigure& f, const QString& t, double x, double top, int colour, double size, const QString& font)
{
    ListFigText ft{t, x, top, 0, ListFigText::Hang};
    ft.colour = colour, ft.size = size, ft.font = font;
    f.texts.push_back(ft);
}

// Fills what the index cards and the sheet have in common. `measure` and, for the sheet, listRitu
// are left to the caller, and textH is the one of the geometry passed in.
BemFigEnv envOf(const BemPageGeom& g, const BemPageJob& job, int mark, BemTarget target)
{
    BemFigEnv e;
    e.target = target;
    e.mark = mark;
    const QPointF c = BemCard_Centre(g, mark);
    e.cardX = c.x(), e.cardY = c.y();
    e.cardW = g.cardW, e.cardH = g.cardH, e.cardY0 = g.cardY0, e.textH = g.textH;
    std::copy(std::begin(job.fit), std::end(job.fit), e.fit);
    e.viewRitu = job.viewRitu == 0 ? 1 : job.viewRitu;
    e.tekkinInpSw = job.tekkinInpSw;
    e.kBemSuteHaba = job.kBemSuteHaba;
    return e;
}

} // namespace

const std::vector<QString>& BemSheet_Labels()
{
    // Built on the first call and shared afterwards, so callers can hold on to the reference.
    static const std::vector<QString> names = [] {
        std::vector<QString> v;
        for (const char* n :
             {"LblBvLftTan", "LblBvMidTan", "LblBvRitTan", "LblBvLhanti", "LblBvMhanti", "LblBvRhanti", "LblGLCL",
              "LblBvLheigt", "LblBvMheigt", "LblBvRheigt", "LblBvLwide", "LblBvMwide", "LblBvRwide", "LblBvUpLhon",
              "LblBvUpMhon", "LblBvUpRhon", "LblBvDnLhon", "LblBvDnMhon", "LblBvDnRhon", "LblBvUpLkei", "LblBvUpMkei",
              "LblBvUpRkei", "LblBvDnLkei", "LblBvDnMkei", "LblBvDnRkei", "LblLstrpKei", "LblMstrpKei", "LblRstrpKei",
              "LblLstrpKan", "LblMstrpKan", "LblRstrpKan", "LblBodyhon", "LblBodyKei", "LblHBtomeKei", "LblHBtomeKan",
              "LblBvStCon", "LblBvGuri", "LblRkSkHon", "LblRkSkKei", "LblRkStrpKei", "LblRkStrpKan", "LblRkStrpAnkL"})
            v.push_back(QString::fromLatin1(n));
        return v;
    }();
    return names;
}

QRectF BemIndexPage_View()
{
    return ListIndexPage_View(kBemZuScale);
}

BemPageGeom BemPageFrame_Draw(ListFigure& f, const BemPageJob& job, bool paper,
                              const std::function<QSizeF(const QString&, double, bool)>& measure, int sheetMark,
                              const BemPageGeom& page, double listRitu, double shownLeft, double shownRight)
{
    // A mark number above 0 asks for the sheet, 0 for the index page. The two take their zoom from
    // different values, and a zoom of 0 counts as 1.
    const bool sheet = sheetMark > 0;
    const double ritu = sheet ? (listRitu == 0 ? 1 : listRitu) : (job.viewRitu == 0 ? 1 : job.viewRitu);
    const QString& font = paper ? kBemMincho : kBemGothic;
    auto size = [&](int tenths) { return fitOf(job, tenths) * ritu; };
    // Without a measure function each text has size zero, so the bands collapse and the captions
    // aren't centred by their own width.
    auto measureOf = [&](const QString& t, double sz) { return measure ? measure(t, sz, paper) : QSizeF(); };
    const int yellow = paper ? kBemBlack : sheet ? kBemOlive : kBemYellow, olive = paper ? kBemBlack : kBemOlive;
    // On the sheet the card fields stay as `page` gives them, and only headH and textH are
    // measured anew at the sheet's zoom.
    BemPageGeom g = page;
    // The paper's edge around a working area of 260 × 195: 22 left and 15 right make 297, 7.5
    // below and above make 210.
    box(f, -22 * s, -7.5 * s, 297 * s, 210 * s, paper ? kBemBlack : kBemYellow, 2);
    ListTitleBand band;
    band.width = 260 * s;
    band.heading = job.heading();
    band.kojiMei = job.kojiMei;
    band.scaleText = QStringLiteral("縮尺=1／") + QString::number(kBemZuScale).left(5);
    band.pageNo = job.pageNo, band.pageCount = job.pageCount;
    band.font = font, band.colour = olive;
    band.bandSize = band.titleSize = size(paper ? 8 : 10);
    band.jobSize = size(paper ? 5 : 6), band.scaleSize = size(paper ? 5 : 8);
    // The sheet shows only part of the page's width, so the band is told which part is in view.
    if (sheet)
        band.shownLeft = shownLeft, band.shownRight = shownRight;
    g.headH = ListTitleBand_Draw(f, band, [&](const QString& t, double sz, const QString&) { return measureOf(t, sz); });
    const double H = g.headH;
    // The font's name serves as the sample text; only its height matters, and it becomes the
    // height of a band.
    g.textH = measureOf(font, size(paper ? 6 : 8)).height();
    if (!sheet) {
        // The two rows share what the title band leaves of the 195. The head column of 26 and
        // three cards of 78 fill the width of 260.
        g.cardH = (195 * s - H) / 2;
        g.cardX0 = 26 * s, g.cardY0 = H, g.cardW = 78 * s;
    }
    // Marks 1 to 3 of each six stand in row 1, the lower one as y grows upward, and 4 to 6 in row
    // 2. Mark 8 gives 8 % 6 = 2 and 8 % 3 = 2, so row 1, column 2. On the index page neither value
    // is used.
    const int row = (sheetMark % 6 >= 1 && sheetMark % 6 <= 3) ? 1 : 2;
    const int col = sheetMark % 3 == 0 ? 3 : sheetMark % 3;
    // the head column: both rows at the page's left edge, or the mark's row left of its card
    const double headX = sheet ? g.cardX0 + (col - 1) * g.cardW - 26 * s : 0;
    for (int i = 1; i <= 2; ++i)
        if (!sheet || i == row)
            box(f, headX, g.cardY0 + (i - 1) * g.cardH, 26 * s, g.cardH, yellow);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j)
            box(f, g.cardX0 + (j - 1) * g.cardW, g.cardY0 + (i - 1) * g.cardH, g.cardW, g.cardH, yellow, 0,
                paper ? 3 : 1);   // printed three times as thick as the bands
    const double headSize = size(paper ? 5 : 6);
    // kLower runs upward from the card's bottom and kUpper downward from its top. Their lengths,
    // five and three, must match the loops that draw the lines and captions.
    static const char* const kLower[] = {"巾止め筋", "腹筋", "ｽﾀｰﾗｯﾌﾟ", "下端筋", "上端筋"};
    static const char* const kUpper[] = {"符号", "位置", "ﾊﾝﾁ長さ"};
    for (int i = 1; i <= 2; ++i) {
        if (sheet && i != row)
            continue;
        const double bottom = g.cardY0 + (i - 1) * g.cardH, top = g.cardY0 + i * g.cardH;
        for (int k = 1; k <= 5; ++k)
            line(f, 0, bottom + k * g.textH, 260 * s, bottom + k * g.textH, olive);
        for (int k = 1; k <= 3; ++k)
            line(f, 0, top - k * g.textH, 260 * s, top - k * g.textH, olive);
        auto head = [&](const QString& h, double y) {
            // `y` is the band's upper edge; the text hangs from it, lowered by half the spare
            // height and centred in the 26 wide column.
            const QSizeF sz = measureOf(h, headSize);
            textAt(f, h, headX + (26 * s - sz.width()) / 2, y - (g.textH - sz.height()) / 2, olive, headSize, font);
        };
        for (int k = 1; k <= 5; ++k)
            head(QString::fromUtf8(kLower[k - 1]), bottom + k * g.textH);
        for (int k = 1; k <= 3; ++k)
            head(QString::fromUtf8(kUpper[k - 1]), top - (k - 1) * g.textH);
        const QString dan = QStringLiteral("断面");
        textAt(f, dan, headX + (26 * s - measureOf(dan, headSize).width()) / 2, bottom + 8.5 * g.textH, olive, headSize,
               font);
    }
    return g;
}

// Lies one band above the card's middle: with five bands below and three above, the free space
// between them is centred (5 - 3) / 2 = 1 band higher. BemSheet_Open uses the same point to find
// the card.
QPointF BemCard_Centre(const BemPageGeom& g, int mark)
{
    const int r = (mark % 6 >= 1 && mark % 6 <= 3) ? 1 : 2;
    const int c = mark % 3 == 0 ? 3 : mark % 3;
    return {g.cardX0 + (c - 0.5) * g.cardW, g.cardY0 + (r - 0.5) * g.cardH + g.textH};
}

// Rounds up: with six cards a page 7 marks need 2 pages, and no marks give 0 pages.
int BemPage_Count(int markCount) { return std::max(0, (markCount + kBemCardsPerPage - 1) / kBemCardsPerPage); }

// Mark numbers count from 1. With six cards a page and 7 marks, page 2 gives {7, 7}; a page out of
// range gives {0, -1}, which a loop from first to last runs through zero times.
std::pair<int, int> BemPage_Marks(int pageNo, int markCount)
{
    const int first = (pageNo - 1) * kBemCardsPerPage + 1;
    if (pageNo < 1 || first > markCount)
        return {0, -1};
    return {first, std::min(markCount, first + kBemCardsPerPage - 1)};
}

BemSheetView BemSheet_Open(const BemPageGeom& g, const QRectF& view, double buttonH, int mark)
{
    BemSheetView v;
    const double left = std::min(view.left(), view.right()), right = std::max(view.left(), view.right());
    const double mid = left + (right - left) / 2;
    // Half as large again as the card with its head column (26) and a margin of 8 all round. For a
    // card 78 wide that is 1.5 × 120 = 180 in paper millimetres.
    const double w = 1.5 * (8 * s + 26 * s + g.cardW + 8 * s), h = 1.5 * (8 * s + g.cardH + 8 * s);
    const double gap = buttonH / 5;
    const double top = std::max(view.top(), view.bottom()) - gap;
    const double cardX = BemCard_Centre(g, mark).x();
    // Opens on the side of the view away from the card, so the card on the index page tends to
    // stay visible.
    const double x = cardX <= mid ? right - w - gap : left + gap;
    v.box = QRectF(x, top, w, h);
    const int r = (mark % 6 >= 1 && mark % 6 <= 3) ? 1 : 2;
    // The 120 is 8 + 26 + 78 + 8, so it must change together with the card width. The height is
    // negative because y grows upward, and the factor h / w keeps the units equal both ways.
    v.scaleWidth = 120 * s;
    v.scaleHeight = -120 * s * h / w;
    // 34 is the margin of 8 and the head column of 26, which stands left of the card whatever its
    // column.
    v.scaleLeft = cardX - g.cardW / 2 - 34 * s;
    v.scaleTop = g.cardY0 + r * g.cardH + 8 * s * h / w;
    v.sheetLeft = v.scaleLeft, v.sheetTop = v.scaleTop;
    v.sheetRight = cardX + g.cardW / 2 + 8 * s;
    v.sheetBottom = g.cardY0 + (r - 1) * g.cardH - 8 * s * h / w;
    const double dx = std::fabs(v.sheetLeft - v.sheetRight), dy = std::fabs(v.sheetTop - v.sheetBottom);
    // The smaller ratio lets the whole card fit: across it is 180 / 120 = 1.5. An extent of zero
    // falls back to 1 instead of dividing by it.
    v.listRitu = dx > 0 && dy > 0 ? std::min(h / dy, w / dx) : 1;
    return v;
}

BemPageGeom BemIndexPage_Draw(vbui::Surface& surface, const std::vector<BeamMarkRecord>& marks,
                              const std::vector<bool>& complete, const BemPageJob& job, bool paper)
{
    const QRectF view = BemIndexPage_View();
    // The scale is set before the measure is taken from the surface and before anything is drawn,
    // so frame and cards share the same units.
    surface.Scale(view.left(), view.top(), view.right(), view.bottom());
    const auto measure = ListFig_SurfaceMeasure(surface);
    BemFigure page;
    const BemPageGeom g = BemPageFrame_Draw(page.fig, job, paper, measure);
    BemFigure_Draw(surface, page, paper ? BemTarget::Paper : BemTarget::Card);
    const auto [first, last] = BemPage_Marks(job.pageNo, int(marks.size()));
    // The test for 1 or more also stops the {0, -1} range of a page without marks before marks[i -
    // 1] is read.
    for (int i = first; i >= 1 && i <= last; ++i) {
        BemFigEnv env = envOf(g, job, i, paper ? BemTarget::Paper : BemTarget::Card);
        env.measure = measure;
        // `complete` may be shorter than `marks`; a mark without an entry counts as not done and
        // is drawn in navy.
        const bool done = size_t(i - 1) < complete.size() && complete[size_t(i - 1)];
        const BemFigure card = BemCard_Draw(marks[size_t(i - 1)], env, done ? kBemOlive : kBemNavy);
        BemFigure_Draw(surface, card, env.target);
    }
    return g;
}

BemSheetResult BemSheetPage_Draw(vbui::Surface& surface, const std::vector<BeamMarkRecord>& marks, int markNo,
                                 const BemPageGeom& page, const BemPageJob& job, const BemSheetView& view)
{
    surface.Scale(view.scaleLeft, view.scaleTop, view.scaleLeft + view.scaleWidth, view.scaleTop + view.scaleHeight);
    const auto measure = ListFig_SurfaceMeasure(surface);
    BemFigure frame;
    BemPageGeom g = BemPageFrame_Draw(frame.fig, job, false, measure, markNo, page, view.listRitu,
                                      std::min(view.scaleLeft, view.scaleLeft + view.scaleWidth),
                                      std::max(view.scaleLeft, view.scaleLeft + view.scaleWidth));
    BemFigure_Draw(surface, frame, BemTarget::Sheet);
    // The frame is already drawn at this point, so a mark number out of range leaves an empty
    // sheet and a default result.
    if (markNo < 1 || size_t(markNo) > marks.size())
        return {};
    // Built from `page`, not from `g`, so the card's centre is the one BemSheet_Open and the
    // stirrup functions use. Only the band height is then taken from the frame just measured.
    BemFigEnv env = envOf(page, job, markNo, BemTarget::Sheet);
    env.textH = g.textH;
    env.listRitu = view.listRitu;
    env.measure = measure;
    BemSheetResult r = BemSheet_Draw(marks[size_t(markNo - 1)], env);
    BemFigure_Draw(surface, r.figure, BemTarget::Sheet);
    return r;
}

void BemSheetStirrup_Draw(vbui::Surface& surface, const std::vector<BeamMarkRecord>& marks, int markNo,
                          const BemPageGeom& page, const BemPageJob& job, const BemSheetView& view, const QString& type,
                          double x, double w, double h, int colour)
{
    if (markNo < 1 || size_t(markNo) > marks.size())
        return;
    const BeamMarkRecord& m = marks[size_t(markNo - 1)];
    BemFigEnv env = envOf(page, job, markNo, BemTarget::Sheet);
    env.listRitu = view.listRitu;
    env.measure = ListFig_SurfaceMeasure(surface);
    // the section fixes the top the stirrup hangs from; only the stirrup is drawn
    BemFigure section, stirrup;
    // The section is worked out with the same arguments as the stirrup and then thrown away; all
    // that is kept is its secTopY.
    BemSection_Draw(section, m, env, x, env.cardY, w, h, colour);
    stirrup.secTopY = section.secTopY;
    BemStirrup_Draw(stirrup, m, env, type, x, env.cardY, w, h, colour);
    BemFigure_Draw(surface, stirrup, BemTarget::Sheet);
}

void BemSheetStirrupWord_Draw(vbui::Surface& surface, const std::vector<BeamMarkRecord>& marks, int markNo,
                              const BemPageGeom& page, const BemPageJob& job, const BemSheetView& view,
                              const QString& word, double x, double h, int colour)
{
    if (markNo < 1 || size_t(markNo) > marks.size() || word.isEmpty())
        return;
    BemFigEnv env = envOf(page, job, markNo, BemTarget::Sheet);
    env.listRitu = view.listRitu;
    env.measure = ListFig_SurfaceMeasure(surface);
    BemFigure f;
    // Stands a quarter of the height below the card's centre line: 200 lower for a height of 800.
    // The cap of 2000 is the one BemSheet_Sections puts on a drawn height, so the word never drops
    // more than 500.
    f.text(word, x, env.cardY - std::min(h, 2000.0) / 4, 1, ListFigText::Middle, colour, env.size(3), kBemGothic);
    BemFigure_Draw(surface, f, BemTarget::Sheet);
}

} // namespace lists
