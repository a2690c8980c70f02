/*
 * Supplies ready input for the beam-list tests: a size table, a page job that uses it, one fully
 * filled mark, and six marks derived from that one by changing a few fields. A change to the basic
 * mark therefore reaches all six.
 */
#pragma once
// Marks and a page of the beam list for the figure tests.
#include "lists/beam/bem_page.h"

#include <QString>
#include <vector>
#include "support/want_texts.h"

namespace bemtest {

// Fills 13 floats, so the caller's array must have room for them. Place 0 stays 0; places 1 to 8
// rise by 0.1k from 4.5 to 15, places 9 to 12 by 0.2k from 18 to 27.
inline void fillFit(float* fit)
{
    // k = 15 (a window 15000 twips wide): 0.3k … 1.8k
    const float f[13] = {0, 4.5f, 6, 7.5f, 9, 10.5f, 12, 13.5f, 15, 18, 21, 24, 27};
    for (int i = 0; i < 13; ++i)
        fit[i] = f[i];
}

inline lists::BemPageJob job()
{
    lists::BemPageJob j;
    j.floorName = QStringLiteral("2");
    j.pageNo = 1;
    j.pageCount = 2;
    j.kojiMei = QStringLiteral("試験工事");
    fillFit(j.fit);
    return j;
}

// A 全断 beam 300 wide and 600 high with its bars.
inline lists::BeamMarkRecord zendan(const QString& name = QStringLiteral("G1"))
{
    // Only the middle section's fields are filled. Marks with end sections add the left and right
    // values themselves.
    lists::BeamMarkRecord m;
    m.MarkName = name;
    m.PlanWidth = QStringLiteral("300");
    m.DanmenType = want::kBemZendan;
    m.Mheigt = QStringLiteral("600");
    m.UpMhon = QStringLiteral("3");
    m.UpMkei = QStringLiteral("22");
    m.DnMhon = QStringLiteral("3+2");
    m.DnMkei = QStringLiteral("22D19");
    m.MstrpType = QStringLiteral("4");
    m.MstrpKei = QStringLiteral("10");
    m.MstrpKan = QStringLiteral("200");
    m.BodyHon = QStringLiteral("2");
    m.BodyKei = QStringLiteral("10");
    m.HBtomeKei = QStringLiteral("10");
    m.HBtomeKan = QStringLiteral("1000");
    return m;
}

// Six marks of every kind: 全断, 両端中央 with a haunch, 始端中央終端, a cantilever, a ground beam, a V mark.
inline std::vector<lists::BeamMarkRecord> sixMarks()
{
    std::vector<lists::BeamMarkRecord> v;
    v.push_back(zendan(QStringLiteral("G1H-300")));
    // Changes the mark already in the list, while the later ones are completed first and then
    // added.
    v.back().RkSkHon = QStringLiteral("2");
    v.back().RkSkKei = QStringLiteral("13");
    v.back().RkStrpKei = QStringLiteral("10");
    v.back().RkStrpKan = QStringLiteral("200");
    lists::BeamMarkRecord r = zendan(QStringLiteral("G2"));
    // The ends are 400 by 800, the middle keeps 300 by 600, so the two sections differ visibly.
    r.DanmenType = lists::kBemRyotanChuo;
    r.Lwide = QStringLiteral("400");
    r.Lheigt = QStringLiteral("800");
    r.Lhanti = QStringLiteral("600");
    r.LstrpType = QStringLiteral("2");
    v.push_back(r);
    lists::BeamMarkRecord s = zendan(QStringLiteral("G3"));
    s.DanmenType = lists::kBemShitanChuoShutan;
    // Above the 2000 at which a section is cut when drawn, so the page also meets that case.
    s.Mheigt = QStringLiteral("2500");
    v.push_back(s);
    lists::BeamMarkRecord c = zendan(QStringLiteral("CG1"));
    c.DanmenType = lists::kBemMotoSaki;
    c.Lheigt = QStringLiteral("700");
    c.Rheigt = QStringLiteral("500");
    v.push_back(c);
    lists::BeamMarkRecord f = zendan(QStringLiteral("FG1"));
    f.Mheigt = QStringLiteral("1500");
    f.StCon = QStringLiteral("50");
    f.GLCL = QStringLiteral("500");
    f.RkSkHon = QStringLiteral("2");
    f.RkSkKei = QStringLiteral("13");
    f.RkStrpKei = QStringLiteral("10");
    f.RkStrpKan = QStringLiteral("200");
    f.RkStrpAnkL = QStringLiteral("L2");
    v.push_back(f);
    v.push_back(zendan(QStringLiteral("V1")));
    return v;
}

} // namespace bemtest
