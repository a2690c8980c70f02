#pragma once
// Shared pieces of the tally print tests: the print scale of an A4 landscape page (twips), as
// the print setup leaves it, the lookup of a printed text, and PDF text read back.
#include "platform/ui/recording_surface.h"
#include "shared/ui/forms/form_state.h"

#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>
#include <QString>
#include <gtest/gtest.h>

namespace tallyprint {

inline void useA4LandscapeScale()
{
    qrt95::FormServicesState& st = qrt95::formState();
    st.PrtScaleSaved = true;
    st.PrtScaleWidth = 16838;
    st.PrtScaleHeight = 11906;
    st.PrtPageShort = 11906;
    st.PrtTwipsX = 2.4f;
}

// The first text primitive `s` among `prims`, or null; a miss lists every text there.
template <class Prims>
const vbui::Primitive* findText(const Prims& prims, const QString& s)
{
    for (const vbui::Primitive& p : prims)
        if (p.kind == vbui::Primitive::Text && p.text == s)
            return &p;
    QString texts;
    for (const vbui::Primitive& p : prims)
        if (p.kind == vbui::Primitive::Text)
            texts += p.text + "|";
    ADD_FAILURE() << s.toStdString() << " not in " << texts.toStdString();
    return nullptr;
}

// The same by value; a miss gives an empty text at the origin.
template <class Prims>
vbui::Primitive textOf(const Prims& prims, const QString& s)
{
    if (const vbui::Primitive* p = findText(prims, s))
        return *p;
    vbui::Primitive none{};
    none.v = {0, 0};
    return none;
}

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

// The figures of a recorded page that do not stand whole inside their cell: a cell is bounded by
// the nearest upright rule (a line or a box's side) left and right of the text's middle that
// spans its middle line; a figure must keep `gap` widths of "8" (at its size) clear of both. Figures with no rule on either
// side are not in a cell. Each fault as "text: left rule | text box | right rule".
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
        const double w = rec.TextWidth(p.text), h = std::fabs(rec.TextHeight(p.text));
        const double clear = gap * rec.TextWidth(QStringLiteral("8"));
        rec.setFontBold(false);
        const double left = p.v[0], right = left + w, mid = left + w / 2, midY = p.v[1] + h / 2;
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
        if (left < l + clear || right > r - clear)
            faults << QStringLiteral("%1: %2 | %3..%4 | %5").arg(p.text).arg(l).arg(left).arg(right).arg(r);
    }
    return faults;
}

inline bool havePdfToText()
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit;
}

inline QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace tallyprint
