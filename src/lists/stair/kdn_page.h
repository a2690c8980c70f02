#pragma once
// The stair list's index page and detail sheet: the page frame with its title band and 3 x 3
// card grid, the card centres, where a sheet opens and its scale, and the window's drawing calls.
#include "lists/stair/kdn_figure.h"

#include <QRectF>

namespace lists {

inline constexpr double kKdnUnit = 30;   // KdnUnit: 1:30
inline constexpr int kKdnCardsPerPage = 9;

struct KdnPageGeom {
    double titleH = 0, colPitch = 0, rowPitch = 0, gridX0 = 0, gridY0 = 0, cardW = 0, cardH = 0;
};

struct KdnPageJob {
    int pageNo = 1, pageCount = 1;
    QString kojiMei;
    float fit[13] = {};
    double viewRitu = 1;
    QString tekkinInpSw = QStringLiteral("1");
};

// The page's view: left, top (y up), width, height.
QRectF KdnIndexPage_View();
// KdnPageFrame_Draw, KdnPageFrame_Print and KdnSheetFrame_Draw: the frame on the index page
// (screen), on paper, or on the sheet at the sheet factor, the band's texts on the part of the band
// between shownLeft and shownRight (both 0: the whole band).
KdnPageGeom KdnPageFrame_Draw(ListFigure& f, const KdnPageJob& job, KdnTarget target,
                              const std::function<QSizeF(const QString&, double, const QString&)>& measure,
                              double listRitu = 1, double shownLeft = 0, double shownRight = 0);
// The card centre of stair k on its page: 200 left of its cell's centre.
QPointF KdnCard_Centre(const KdnPageGeom& g, int k);
int KdnPage_Count(int count);

struct KdnSheetView {
    QRectF box;   // Picture2 over Picture1: left, top (y up), width, height
    double left = 0, top = 0, right = 0, bottom = 0;   // KdnSheetLeft .. KdnSheetBottom
    double scaleWidth = 0, scaleHeight = 0, listRitu = 1;
};
// KdnSheet_Open: the sheet in the corner of the page away from the click (x, y).
KdnSheetView KdnSheet_Open(const KdnPageGeom& g, const QRectF& view, double buttonH, int k, double x, double y,
                           const QRectF& was);

KdnFigEnv KdnEnv_Of(const KdnPageGeom& g, const KdnPageJob& job, int k, KdnTarget target);

// The page on a surface (its scale set): frame and the cards of the page.
KdnPageGeom KdnIndexPage_Draw(vbui::Surface& s, const std::vector<qrt95::KdnListRec>& marks,
                              const std::vector<bool>& complete, const KdnPageJob& job, bool paper);
// KdnSheet_Redraw: stair k's sheet on the sheet's surface, its scale set from the view: frame and
// figure.
KdnFigure KdnSheetPage_Draw(vbui::Surface& s, const qrt95::KdnListRec& r, int k, const KdnPageGeom& page,
                            const KdnPageJob& job, const KdnSheetView& view);

} // namespace lists
