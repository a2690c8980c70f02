#pragma once
// Where the figures of a recorded print stand against the rules of their table.
#include "platform/ui/recording_surface.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace testsupport {

// A figure: digits with their point, commas, sign or per cent, nothing else.
inline bool isFigure(const QString& s)
{
    bool digit = false;
    for (const QChar c : s) {
        if (c.isDigit())
            digit = true;
        else if (c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('-') && c != QLatin1Char('%')
                 && c != QLatin1Char(' '))
            return false;
    }
    return digit;
}

// The figures of a recorded page (y down) that do not stand whole inside their cell: a cell is
// bounded by the nearest upright rule (a line or a box's side) left and right of the figure's
// middle that spans its middle line; a figure must keep `gap` widths of "8" (at its size) clear
// of both. Figures with no rule on either side are not in a cell. Each fault as
// "text: left rule | text box | right rule".
template <class Prims>
QStringList figuresOutsideTheirCells(vbui::RecordingSurface& rec, const Prims& prims, double gap)
{
    struct Rule { double x, y0, y1; };
    std::vector<Rule> rules;
    for (const vbui::Primitive& p : prims) {
        if (p.kind == vbui::Primitive::Line && std::fabs(p.v[0] - p.v[2]) < 1e-6)
            rules.push_back({p.v[0], std::min(p.v[1], p.v[3]), std::max(p.v[1], p.v[3])});
        else if (p.kind == vbui::Primitive::Box)
            for (double x : {p.v[0], p.v[2]})
                rules.push_back({x, std::min(p.v[1], p.v[3]), std::max(p.v[1], p.v[3])});
    }
    QStringList faults;
    for (const vbui::Primitive& p : prims) {
        if (p.kind != vbui::Primitive::Text || !isFigure(p.text))
            continue;
        rec.setFontName(p.fontName);
        rec.setFontSize(p.fontSize);
        rec.setFontBold(p.fontBold);
        // the figure's own digits, without the blanks a fixed-width form pads it with
        const QString shown = p.text.trimmed();
        const qsizetype lead = p.text.indexOf(shown);
        const double w = rec.TextWidth(shown), h = std::fabs(rec.TextHeight(shown));
        const double clear = gap * rec.TextWidth(QStringLiteral("8"));
        const double left = p.v[0] + (lead > 0 ? rec.TextWidth(p.text.left(lead)) : 0.0);
        rec.setFontBold(false);
        const double right = left + w, mid = left + w / 2, midY = p.v[1] + h / 2;
        double l = -1e300, r = 1e300;
        for (const Rule& k : rules) {
            if (k.y0 > midY || k.y1 < midY)
                continue;
            if (k.x <= mid)
                l = std::max(l, k.x);
            else
                r = std::min(r, k.x);
        }
        if (l == -1e300 || r == 1e300)
            continue;
        const double eps = 1e-3;   // a figure that meets its rule does not cross it
        if (left < l + clear - eps || right > r - clear + eps)
            faults << QStringLiteral("%1: %2 | %3..%4 | %5").arg(p.text).arg(l).arg(left).arg(right).arg(r);
    }
    return faults;
}

} // namespace testsupport
