#pragma once
// The wall list's drawings in page units (paper millimetres times the list scale, y up): the page
// frame with its card grid on the index page, on paper and on a detail sheet; a mark's index
// card, its printed card, and its detail sheet with the places of the cell labels.
#include "lists/common/card_list_form.h"
#include "lists/common/list_figure.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "platform/core/palette.h"

#include <QPointF>
#include <QSizeF>
#include <functional>
#include <vector>

namespace lists {

inline constexpr float kWalListScale = 30;
inline constexpr int kWalCardsPerPage = 18;
inline constexpr ListCardGrid kWalGrid{3, 6};

// Palette colours (&HBBGGRR): 1 dark blue, 6 dark yellow, 14 yellow.
inline constexpr int kWalBlue = vb::palette::kDarkBlue;
inline constexpr int kWalOlive = vb::palette::kDarkYellow;
inline constexpr int kWalYellow = vb::palette::kYellow;

enum class WalTarget { Page, Paper, Sheet };

// What the drawings read of the window: the target, the font sizes and their factor, and a
// text measure of the target surface (width, height in page units) for a font and size.
struct WalFigEnv {
    WalTarget target = WalTarget::Page;
    float fit[13] = {};          // ScrnFit: 1 is 0.3 … 8 is 1.0
    double factor = 1;           // ViewRitu on the page and paper, ListRitu on the sheet
    std::function<QSizeF(const QString&, double size, const QString& font)> measure;

    bool paper() const { return target == WalTarget::Paper; }
    bool sheet() const { return target == WalTarget::Sheet; }
    // ScrnFit at tenths (3 .. 10, 12 …) times the factor.
    double size(int tenths) const;
    QSizeF textSize(const QString& text, double size, bool mincho = false) const;
};

// The card grid a frame fixes.
struct WalPageGeom {
    double bandHeight = 0;   // BandHeight
    double cardW = 0;        // CardWidth, GridCardWidth
    double cardH = 0;        // CardHeight, GridCardHeight
    double gridLeft = 0, gridBottom = 0;
};

// What the frame's band shows.
struct WalPageBand {
    QString title = QStringLiteral("壁リスト");
    int pageNo = 1, pageCount = 1;
    QString kojiMei;
    float listScale = kWalListScale;
    // The part of the band a sheet shows, both 0 the whole band: the texts stand on it.
    double shownLeft = 0, shownRight = 0;
};

// WallPageFrame_Draw (Page), WallPageFrame_Print (Paper), WallSheetFrame_Draw (Sheet: no page
// outline; the card boxes of `page` with the sheet's band height).
WalPageGeom WalFrame_Figure(ListFigure& f, const WalPageBand& band, const WalFigEnv& env,
                            const WalPageGeom& page = {});

// The centre of a mark's card (marks numbered from 1; slot by the mark's place on its page).
QPointF WalCard_Centre(const WalPageGeom& g, int mark);
// The first and last mark of a page (first > last past the end).
std::pair<int, int> WalPage_Marks(int pageNo, int markCount);
int WalPage_Count(int markCount);

// The values a card or sheet reads of a mark.
struct WalCardValues {
    QString title;      // "[3階]0150W", "[共通]0180"
    QString markText;   // "0150W"
    double t = 0;       // drawn thickness, at most 500
    QString height;     // the key's height text
    bool upstand = false;
    QString layout;     // "1", "2"; on a card an unchosen layout follows the thickness
    QString U, V, W, X, N, T;   // bar texts with placeholders
    double sH = 200;    // drawn horizontal spacing
    int n = 0;          // horizontal bars drawn
    double y0 = 0, ys = 0;      // lowest bar, leader point of the vertical bars (about cy 0)
};
// floorName(n): the name of floor n.
WalCardValues WalCard_Values(const qrt95::WallListRecord& m, bool sheet, const std::function<QString(int)>& floorName);

// WallCard_Draw (Page, in the card colour) and WallCard_Print (Paper, black) about (cx, cy).
ListFigure WalCard_Figure(const WalCardValues& v, double cx, double cy, double hc, const WalFigEnv& env);

// WallSheet_Draw: the figure and the six cell labels placed (none while the layout is unchosen:
// askLayout).
struct WalSheetDrawing {
    ListFigure fig;
    std::vector<ListCellPlace> labels;
    bool askLayout = false;
};
WalSheetDrawing WalSheet_Figure(const qrt95::WallListRecord& m, const WalCardValues& v, double cx, double cy,
                                double hc, const WalFigEnv& env);

// Where a mark's sheet stands over the index page and its scale (WallSheet_Open).
struct WalSheetView {
    QRectF box;   // on Picture1: left, top (y up), width, height
    double sheetLeft = 0, sheetTop = 0, sheetRight = 0, sheetBottom = 0;
    double listRitu = 2;
};
// view: Picture1's scale (y up); buttonH: the height of the page buttons.
WalSheetView WalSheet_Open(const WalPageGeom& g, const QRectF& view, double buttonH, int mark, double u);

// WallSheetFrame_Draw: the frame of a sheet, its band's texts on the part of the band it shows.
WalPageGeom WalSheetFrame_Figure(ListFigure& f, WalPageBand band, const WalFigEnv& env, const WalPageGeom& page,
                                 const WalSheetView& v);

} // namespace lists
