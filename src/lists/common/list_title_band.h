#pragma once
// The title band of a list page (index page, paper, detail sheet): a box from (0, 0) one band
// high, with the heading, the page counter, "工事名称" and the job name, and the scale at its right
// end, each between separators; in page units, y up.
#include "lists/common/list_figure.h"

#include <QSizeF>
#include <functional>

namespace lists {

struct ListTitleBand {
    double width = 0;                 // the band's length
    QString heading, kojiMei, scaleText;
    int pageNo = 1, pageCount = 1;
    QString font;
    int colour = 0;
    // Type sizes: the band's height is one line of `bandSize`; heading and counter, job, scale.
    double bandSize = 0, titleSize = 0, jobSize = 0, scaleSize = 0;
    double scalePrint = 0;   // the scale text printed at this size, placed by scaleSize; 0: scaleSize
    bool scaleTopAsPlaced = false;   // its top where scaleSize's would be, not centred at scalePrint
    double pageSize = 0;     // the page counter's type; 0: titleSize
    int dottedWidth = 1;     // the dotted separator's width on paper (0 the finest)
    // The part of the band a sheet shows (a page seen zoomed), both 0 the whole band: the texts
    // stand on it, their type made smaller where they would run past its ends (the heading and
    // the counter, made smaller, then stand centred in the band).
    double shownLeft = 0, shownRight = 0;
    // The band's height where it is given (a sheet's band as high as the page's its cards stand
    // on); 0: one line of `bandSize`.
    double height = 0;
};

// Draws the band into the figure; its height comes back.
double ListTitleBand_Draw(ListFigure& f, const ListTitleBand& b,
                          const std::function<QSizeF(const QString&, double, const QString&)>& measure);

} // namespace lists
