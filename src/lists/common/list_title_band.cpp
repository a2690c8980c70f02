/*
 * Appends a title band to a figure: heading, page counter and job name run from the left, the
 * scale is set from the right end. Each place follows from the measured widths of the texts before
 * it, so the measure has to match the type finally drawn. One factor shrinks type and gaps
 * together when the shown part of the band is too short.
 */
#include "lists/common/list_title_band.h"

#include <algorithm>

namespace lists {

namespace {

void vline(ListFigure& f, double x, double h, int colour, int style = 0, int width = 1)
{
    ListFigLine l{x, 0, x, h};
    l.colour = colour, l.style = style, l.width = width;
    f.lines.push_back(l);
}

void textTop(ListFigure& f, const QString& t, double x, double top, int colour, double size, const QString& font)
{
    ListFigText ft{t, x, top, 0, ListFigText::Hang};
    ft.colour = colour, ft.size = size, ft.font = font;
    f.texts.push_back(ft);
}

} // namespace

double ListTitleBand_Draw(ListFigure& f, const ListTitleBand& b,
                          const std::function<QSizeF(const QString&, double, const QString&)>& measure)
{
    auto m = [&](const QString& t, double size) { return measure ? measure(t, size, b.font) : QSizeF(); };
    // The font's name serves here as sample text; only its line height is used. Without a measure
    // the height is 0 unless b.height is given.
    const double H = b.height > 0 ? b.height : m(b.font, b.bandSize).height();
    const int c = b.colour;
    const double pts[5][2] = {{0, 0}, {b.width, 0}, {b.width, H}, {0, H}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        ListFigLine l{pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]};
        l.colour = c;
        f.lines.push_back(l);
    }
    const bool part = b.shownRight > b.shownLeft;
    const double x0 = part ? std::max(0.0, b.shownLeft) : 0, xEnd = part ? std::min(b.width, b.shownRight) : b.width;
    const QString pageText = QString::number(b.pageNo).left(4) + QLatin1Char('/') + QString::number(b.pageCount).left(4);
    const QString koji = QStringLiteral("工事名称");
    const double pageBase = b.pageSize > 0 ? b.pageSize : b.titleSize;
    double k = 1;   // the texts' type and the gaps between them, made smaller to fit the part shown
    if (part) {
        // The 4.5 H are the gaps of the layout below: 3 up to the job name, half a unit on each
        // side of the scale's rule and half at the right end.
        const double texts = m(b.heading, b.titleSize).width() + m(pageText, pageBase).width() +
                             m(koji, b.jobSize).width() + m(b.kojiMei, b.jobSize).width() +
                             m(b.scaleText, b.scaleSize).width() + 4.5 * H;
        const double room = xEnd - x0;
        // Type is only ever made smaller: texts of 300 in a room of 240 give k = 0.8, while a
        // larger room leaves k at 1.
        if (texts > room && room > 0)
            k = room / texts;
    }
    const double G = H * k;   // the gap unit across the band
    const double titleSize = b.titleSize * k, jobSize = b.jobSize * k, scaleSize = b.scaleSize * k;
    const double pageSize = pageBase * k;
    // The heading and the counter hang from the band's upper rule; made smaller, they stand
    // centred in the band as the job name does, clear of both rules.
    auto hangTop = [&](double size) { return k < 1 ? (H + m(QStringLiteral("1/2"), size).height()) / 2 : H; };
    textTop(f, b.heading, x0 + G / 2, hangTop(titleSize), c, titleSize, b.font);
    const double w1 = m(b.heading, titleSize).width();
    vline(f, x0 + w1 + G, H, c);
    textTop(f, pageText, x0 + w1 + 1.5 * G, hangTop(pageSize), c, pageSize, b.font);
    const double w2 = m(pageText, pageSize).width();
    vline(f, x0 + w1 + w2 + 2 * G, H, c);
    // one line centred in the band
    const double hs = m(QStringLiteral("1/2"), jobSize).height();
    // (H + hs) / 2 is the upper edge of a centred line: a band of 10 and a line of 6 give 8, with
    // 2 left above and below.
    textTop(f, koji, x0 + w1 + w2 + 2.5 * G, (H + hs) / 2, c, jobSize, b.font);
    const double w3 = m(koji, jobSize).width();
    vline(f, x0 + w1 + w2 + w3 + 2.75 * G, H, c, 2, b.dottedWidth);
    textTop(f, b.kojiMei, x0 + w1 + w2 + w3 + 3 * G, (H + hs) / 2, c, jobSize, b.font);
    // The width is taken at scaleSize even when the text is drawn at scalePrint, so another print
    // size moves neither its left edge nor the rule before it.
    const double x4 = xEnd - m(b.scaleText, scaleSize).width() - G / 2;
    const double print = (b.scalePrint > 0 ? b.scalePrint : b.scaleSize) * k;
    const double scaleLine = m(QStringLiteral("1/2"), b.scaleTopAsPlaced ? scaleSize : print).height();
    textTop(f, b.scaleText, x4, (H + scaleLine) / 2, c, print, b.font);
    vline(f, x4 - G / 2, H, c);
    return H;
}

} // namespace lists
