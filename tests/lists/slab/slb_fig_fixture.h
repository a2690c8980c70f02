#pragma once
// Slab marks and a page of the slab list for the figure tests.
#include "lists/slab/slb_page.h"

#include <QSizeF>
#include <QStringList>
#include <vector>

namespace slbtest {

inline void fillFit(float* fit)
{
    // k = 15 (a window 15000 twips wide): 0.3k … 1.8k
    const float f[13] = {0, 4.5f, 6, 7.5f, 9, 10.5f, 12, 13.5f, 15, 18, 21, 24, 27};
    for (int i = 0; i < 13; ++i)
        fit[i] = f[i];
}

inline lists::SlbPageJob job(int pageNo = 1, int pageCount = 1)
{
    lists::SlbPageJob j;
    j.pageNo = pageNo;
    j.pageCount = pageCount;
    j.kojiMei = QStringLiteral("試験工事");
    fillFit(j.fit);
    return j;
}

// An env with fixed metrics: 10 units a character and 40 high at every size.
inline lists::SlbFigEnv env(lists::SlbTarget t = lists::SlbTarget::Card)
{
    lists::SlbFigEnv e;
    e.target = t;
    fillFit(e.fit);
    e.listRitu = 1.7;
    e.measure = [](const QString& s, double, bool) { return QSizeF(10.0 * s.size(), 40); };
    return e;
}

// A mark with all its bar cells filled with one diameter and spacing.
inline lists::SlbFigMark mark(const QString& name, const QString& atu = QStringLiteral("150"),
                              const QString& kei = QStringLiteral("10"), const QString& kan = QStringLiteral("200"))
{
    lists::SlbFigMark m;
    m.SlbName = name;
    m.SlbAtu = atu;
    m.SlbKei.fill(kei);
    m.SlbKan.fill(kan);
    m.SlbType = QStringLiteral("A形配筋");
    return m;
}

// Eight marks of every kind: ordinary, roof, cantilever, deck, ground slab, structural ground
// slab, tube-void slab, cushion-void mat slab.
inline std::vector<lists::SlbFigMark> eightMarks()
{
    std::vector<lists::SlbFigMark> v;
    v.push_back(mark(QStringLiteral("S1")));
    v.push_back(mark(QStringLiteral("RS1"), QStringLiteral("180"), QStringLiteral("10+13")));
    v.push_back(mark(QStringLiteral("CS1"), QStringLiteral("800"), QStringLiteral("13")));
    v.push_back(mark(QStringLiteral("DPL1"), QStringLiteral("160")));
    lists::SlbFigMark d = mark(QStringLiteral("D1"), QStringLiteral("200"));
    d.SlbSubBase = QStringLiteral("Sc50f0p1s30");
    d.SlbGuri = QStringLiteral("100");
    v.push_back(d);
    lists::SlbFigMark sd = mark(QStringLiteral("SD1"), QStringLiteral("250"));
    sd.SlbSubBase = QStringLiteral("Sc50f25p0s0");
    v.push_back(sd);
    v.push_back(mark(QStringLiteral("VS1-150@500T1K10A200"), QStringLiteral("250"), QStringLiteral("3D10+1D13"),
                     QStringLiteral("500")));
    v.push_back(mark(QStringLiteral("FVS1+0.0294@600T3K13A250"), QStringLiteral("400"), QStringLiteral("3D13")));
    return v;
}

// The texts of a figure, in order.
inline QStringList textsOf(const lists::ListSheetFigure& f)
{
    QStringList t;
    for (const lists::ListFigText& x : f.fig.texts)
        t << x.text;
    return t;
}

} // namespace slbtest
