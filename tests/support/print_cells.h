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

// The figures of one recorded page (y down) that do not stand whole inside their cell: a cell is
// bounded by the nearest upright rule (a line or a box's side) left and right of the figure's
// middle that spans its middle line; a figure must keep `gap` widths of "8" (at its size) clear
// of both. Figures with no rule on either side are not in a cell. Each fault as
// "text: left rule | text box | right rule"; one that an upright rule runs through, in a cell or
// not, as "text crossed by a rule: text box". A figure that runs into another text on its line
// (another figure of the same cell, or a label), whether in a cell or not, is a fault too, as
// "text overlaps other: box | box".
inline QStringList figuresOutsideTheirCellsOnAPage(vbui::RecordingSurface& rec,
                                                   const std::vector<const vbui::Primitive*>& page, double gap)
{
    struct Rule { double x, y0, y1; };
    std::vector<Rule> rules;
    for (const vbui::Primitive* pp : page) {
        const vbui::Primitive& p = *pp;
        if (p.kind == vbui::Primitive::Line && std::fabs(p.v[0] - p.v[2]) < 1e-6)
            rules.push_back({p.v[0], std::min(p.v[1], p.v[3]), std::max(p.v[1], p.v[3])});
        else if (p.kind == vbui::Primitive::Box)
            for (double x : {p.v[0], p.v[2]})
                rules.push_back({x, std::min(p.v[1], p.v[3]), std::max(p.v[1], p.v[3])});
    }
    // every text's inked box, without the blanks a fixed-width form pads it with
    struct Ink { const vbui::Primitive* p; double left, right, top, bottom, c8; };
    std::vector<Ink> inks;
    for (const vbui::Primitive* pp : page) {
        const vbui::Primitive& p = *pp;
        const QString shown = p.text.trimmed();
        if (p.kind != vbui::Primitive::Text || shown.isEmpty())
            continue;
        rec.setFontName(p.fontName);
        rec.setFontSize(p.fontSize);
        rec.setFontBold(p.fontBold);
        const qsizetype lead = p.text.indexOf(shown);
        const double left = p.v[0] + (lead > 0 ? rec.TextWidth(p.text.left(lead)) : 0.0);
        const double h = std::fabs(rec.TextHeight(shown));
        inks.push_back({&p, left, left + rec.TextWidth(shown), p.v[1], p.v[1] + h, rec.TextWidth(QStringLiteral("8"))});
        rec.setFontBold(false);
    }
    QStringList faults;
    for (const Ink& a : inks) {
        if (!isFigure(a.p->text))
            continue;
        for (const Ink& b : inks) {
            if (&a == &b || (isFigure(b.p->text) && &b < &a))   // a pair of figures once
                continue;
            // on one line: each one's middle within the other's height
            const double midA = (a.top + a.bottom) / 2, midB = (b.top + b.bottom) / 2;
            const bool oneLine = (midA > b.top && midA < b.bottom) || (midB > a.top && midB < a.bottom);
            const double eps = std::min(a.c8, b.c8) / 20;
            if (oneLine && a.left < b.right - eps && b.left < a.right - eps)
                faults << QStringLiteral("%1 overlaps %2: %3..%4 | %5..%6")
                              .arg(a.p->text, b.p->text).arg(a.left).arg(a.right).arg(b.left).arg(b.right);
        }
    }
    for (const Ink& ink : inks) {
        const vbui::Primitive& p = *ink.p;
        if (!isFigure(p.text))
            continue;
        const double w = ink.right - ink.left, h = ink.bottom - ink.top;
        const double clear = gap * ink.c8;
        const double left = ink.left;
        const double right = left + w, mid = left + w / 2, midY = p.v[1] + h / 2;
        double l = -1e300, r = 1e300;
        bool crossed = false;
        for (const Rule& k : rules) {
            if (k.y0 > midY || k.y1 < midY)
                continue;
            // a rule through the figure's digits, in a cell or not
            crossed = crossed || (k.x > left + 1e-3 && k.x < right - 1e-3);
            if (k.x <= mid)
                l = std::max(l, k.x);
            else
                r = std::min(r, k.x);
        }
        if (crossed) {
            faults << QStringLiteral("%1 crossed by a rule: %2..%3").arg(p.text).arg(left).arg(right);
            continue;
        }
        if (l == -1e300 || r == 1e300)
            continue;
        const double eps = 1e-3;   // a figure that meets its rule does not cross it
        if (left < l + clear - eps || right > r - clear + eps)
            faults << QStringLiteral("%1: %2 | %3..%4 | %5").arg(p.text).arg(l).arg(left).arg(right).arg(r);
    }
    return faults;
}

// The same for every page of a recording (a new page or a new document starts one), each page on
// its own (its rules and texts only); each fault of a later page is marked with the page's number.
template <class Prims>
QStringList figuresOutsideTheirCells(vbui::RecordingSurface& rec, const Prims& prims, double gap)
{
    QStringList faults;
    std::vector<const vbui::Primitive*> page;
    int number = 1;
    auto check = [&] {
        for (const QString& f : figuresOutsideTheirCellsOnAPage(rec, page, gap))
            faults << (number > 1 ? QStringLiteral("page %1: ").arg(number) + f : f);
        page.clear();
    };
    for (const vbui::Primitive& p : prims) {
        if (p.kind == vbui::Primitive::NewPage || p.kind == vbui::Primitive::EndDoc
            || p.kind == vbui::Primitive::KillDoc) {
            check();
            ++number;
        } else {
            page.push_back(&p);
        }
    }
    check();
    return faults;
}

// Those of `figures` that no text of a recording shows whole (its padding blanks aside), with
// every text shown after them, as "figure not whole in text|text|...".
inline QStringList figuresNotShownWhole(const vbui::RecordingSurface& rec, const QStringList& figures)
{
    QStringList shown, missing;
    for (const vbui::Primitive& p : rec.ofKind(vbui::Primitive::Text))
        shown << p.text.trimmed();
    for (const QString& f : figures)
        if (!shown.contains(f))
            missing << f + QStringLiteral(" not whole in ") + shown.join(QLatin1Char('|'));
    return missing;
}

} // namespace testsupport
