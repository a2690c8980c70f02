#pragma once
// Opening marks and a page of the openings list for the figure tests.
#include "lists/door/door_page.h"

#include "platform/ui/recording_surface.h"
#include "support/list_page_shots.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <QString>
#include <vector>

namespace doortest {

inline void fillFit(float* fit)
{
    // k = 15 (a window 15000 twips wide): 0.3k … 1.8k
    const float f[13] = {0, 4.5f, 6, 7.5f, 9, 10.5f, 12, 13.5f, 15, 18, 21, 24, 27};
    for (int i = 0; i < 13; ++i)
        fit[i] = f[i];
}

inline lists::DoorPageJob job(const QString& tekkin = QStringLiteral("1"))
{
    lists::DoorPageJob j;
    j.pageNo = 1;
    j.pageCount = 2;
    j.kojiMei = QStringLiteral("試験工事");
    fillFit(j.fit);
    j.tekkinInpSw = tekkin;
    j.kaiName = {QString(), QStringLiteral("1"), QStringLiteral("2")};
    return j;
}

// AW001 on floor 1, wall W015 with height digits 2700, in three places, of a type.
inline lists::DoorMark mark(const QString& type, const QString& w = QStringLiteral("1800"),
                            const QString& h = QStringLiteral("2000"))
{
    lists::DoorMark m;
    m.Symbol = QStringLiteral("AW");
    m.Number = QStringLiteral("001");
    m.WallKey = QStringLiteral("0187015.2700");
    m.Places = 3;
    m.OpeningType = type;
    m.maxW = w, m.maxH = h;
    return m;
}

// Every bar of the mark given a count and diameter.
inline void fillBars(lists::DoorMark& m, const QString& hon = QStringLiteral("2"), const QString& kei = QStringLiteral("13"))
{
    for (const lists::DoorBarPos& p : lists::DoorBar_Positions())
        m.*(p.hon) = hon, m.*(p.kei) = kei;
}

// A page of marks of every type: none, 1, 2, 3, with bars and without.
inline std::vector<lists::DoorMark> pageMarks()
{
    std::vector<lists::DoorMark> v = {mark({}), mark(QStringLiteral("1")), mark(QStringLiteral("2")),
                                      mark(QStringLiteral("3"), QStringLiteral("3000"))};
    v[2].wR = QStringLiteral("600"), v[2].hR = QStringLiteral("900");
    v[3].wR = v[3].wL = QStringLiteral("500"), v[3].hR = QStringLiteral("800"), v[3].hL = QStringLiteral("700");
    for (size_t i = 1; i < v.size(); ++i)
        fillBars(v[i]);
    v.push_back(mark(QStringLiteral("1"), QStringLiteral("6000")));
    v.push_back(mark(QStringLiteral("2"), QStringLiteral("1500"), QStringLiteral("4000")));
    return v;
}

// The env of a mark's card on a page drawn on the surface.
inline lists::DoorFigEnv env(vbui::Surface& s, const lists::DoorPageGeom& g, lists::DoorTarget t, int markNo = 1,
                             const QString& tekkin = QStringLiteral("1"))
{
    lists::DoorFigEnv e;
    e.target = t;
    const QPointF c = lists::DoorCard_Centre(g, markNo);
    e.cardX = c.x(), e.cardY = c.y(), e.cardW = g.cardW, e.cardH = g.cardH;
    fillFit(e.fit);
    e.listRitu = t == lists::DoorTarget::Sheet ? 2 : 1;
    e.tekkinInpSw = tekkin;
    e.kaiName = job().kaiName;
    e.measure = lists::ListFig_SurfaceMeasure(s);
    return e;
}

using testsupport::shot;

// The labels a sheet places, printed where the window's cell labels would stand.
inline void printLabels(vbui::Surface& s, const lists::ListSheetFigure& f)
{
    testsupport::printLabels(s, f, lists::kListGothic);
}

// Whether the figure has the line, either way round, in a colour (-2: any).
inline bool hasLine(const lists::ListFigure& f, double x1, double y1, double x2, double y2, int colour = -2)
{
    auto eq = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    return std::any_of(f.lines.begin(), f.lines.end(), [&](const lists::ListFigLine& l) {
        const bool same = (eq(l.x1, x1) && eq(l.y1, y1) && eq(l.x2, x2) && eq(l.y2, y2)) ||
                          (eq(l.x1, x2) && eq(l.y1, y2) && eq(l.x2, x1) && eq(l.y2, y1));
        return same && (colour == -2 || l.colour == colour);
    });
}

inline QStringList texts(const lists::ListFigure& f)
{
    QStringList out;
    for (const lists::ListFigText& t : f.texts)
        out << t.text;
    return out;
}

} // namespace doortest
