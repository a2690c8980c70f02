#pragma once
// A job folder on drive D: for the column list, and small builders of marks.
#include <gtest/gtest.h>

#include "lists/column/clm_list_model.h"
#include "platform/core/vbpath.h"
#include "shared/model/state/job_context.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"

namespace clmlisttest {

inline const QString kJobFolder = QStringLiteral("\\data\\d8e_001_柱リスト\\");
inline QString jobFile(const QString& name) { return QStringLiteral("D:") + kJobFolder + name; }

class ClmListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        winfix::setUpJobFolder(kJobFolder, QStringLiteral("柱リスト"));
    }
};

// An ordinary column with every entry filled.
inline lists::ClmListMark fullOrdinary(const QString& name)
{
    lists::ClmListMark k;
    k.ClmName = name;
    k.SKhon = "12";
    k.SKkei = "25";
    k.KYhon = "0";
    k.KYkei = "なし";
    k.CThon = "4";
    k.CTkei = "22";
    k.HKhon = "2";
    k.HKkei = "13";
    k.HPkei = "13";
    k.HPkan = "100";
    k.TopHPkei = "10";
    k.TopHPkan = "100普";
    k.BotHPkei = "10";
    k.BotHPkan = "150普";
    k.HPtyp = "通常";
    k.DHPkei = "13";
    k.DHPkan = "200";
    k.DHPtyp = "2diaVH3";
    k.VdiaHon = "2";
    k.HdiaHon = "3";
    k.VhoopHon = "2";
    k.HhoopHon = "2";
    k.WcHP.resize(1);
    return k;
}

// A wall column with its corner groups and hoop segments numbered through.
inline lists::ClmListMark wallColumn(const QString& name, int corners, int segments)
{
    lists::ClmListMark k;
    k.ClmName = name;
    k.LayOfsX = -1250.5f;
    k.LayOfsY = 300;
    for (int j = 1; j <= corners; ++j) {
        lists::ClmCornerGroup g;
        g.WcSKx = 1000.25f * j;
        g.WcSKy = -500.0f * j;
        // a mixed count with the full-width sign, which the calculations split, and its two
        // diameters as the entry writes them
        g.WcSKhon = j == 1 ? "2＋2" : QString::number(j + 2);
        g.WcSKkei = j == 1 ? "16+13" : "19";
        k.WcSK.push_back(g);
    }
    const char* shapes[] = {"単線ﾌｰﾌﾟ", "普通ﾌｰﾌﾟｱﾝｶｰ*SE", "７形ﾌｰﾌﾟ"};
    for (int j = 1; j <= segments; ++j) {
        lists::ClmHoopSeg h;
        h.WcHPkj = QString::fromUtf8(shapes[(j - 1) % 3]);
        h.WcHPkei = "10";
        h.WcHPkan = "200";
        h.WcHKhon = j == 1 ? "0" : "4";
        h.WcHKkei = j == 1 ? "0" : "10";
        h.WcHPpx = 12.5f * j;
        h.WcHPpy = -7.25f;
        h.WcHPlx = 800;
        h.WcHPly = 0.001f;
        h.WcHPsx1 = 1;
        h.WcHPsy1 = 2;
        h.WcHPsx2 = 3e6f;
        h.WcHPsy2 = -4;
        k.WcHP.push_back(h);
    }
    return k;
}

} // namespace clmlisttest

namespace clmlisttest {

// A column of a fixture column file: its name, round flag, reference point, member parts
// and outline.
struct FixColumn {
    QString name;
    int enFlag = 0;
    float x = 0, y = 0;
    std::vector<int> parts;
    std::vector<qrt95::LineArc> edges;
};

// Straight edges round the corners, closed back to the first.
inline std::vector<qrt95::LineArc> polygon(std::initializer_list<std::pair<float, float>> pts)
{
    const std::vector<std::pair<float, float>> v(pts);
    std::vector<qrt95::LineArc> out;
    for (size_t k = 0; k < v.size(); ++k) {
        const auto& a = v[k];
        const auto& b = v[(k + 1) % v.size()];
        out.push_back(qrt95::LineArc{a.first, a.second, 0, b.first, b.second});
    }
    return out;
}

// A w × h rectangle centred on (x, y).
inline std::vector<qrt95::LineArc> rect(float x, float y, float w, float h)
{
    return polygon({{x - w / 2, y - h / 2}, {x + w / 2, y - h / 2}, {x + w / 2, y + h / 2}, {x - w / 2, y + h / 2}});
}

inline QString edgeText(const qrt95::LineArc& e)
{
    return QStringLiteral(",2,%1,%2,%3,%4,%5").arg(e.x1).arg(e.y1).arg(e.R).arg(e.x2).arg(e.y2);
}

// Writes the floor's "PartCLUM" and "TogoCLUM" as the column window writes them.
inline void writeColumnFiles(int floor, const std::vector<std::vector<qrt95::LineArc>>& parts,
                             const std::vector<FixColumn>& columns)
{
    const QString nn = QStringLiteral("%1").arg(floor, 2, 10, QLatin1Char('0'));
    QStringList p{QString::number(parts.size())};
    for (const auto& part : parts) {
        QString line = QStringLiteral("1,0,%1").arg(part.size());
        for (const auto& e : part)
            line += edgeText(e);
        p << line;
    }
    testsupport::writeCp932File(jobFile("PartCLUM" + nn + ".d8e"), p);
    QStringList t{QString::number(columns.size())};
    for (const FixColumn& c : columns) {
        QString line = QStringLiteral("\"%1\",0,%2,%3,%4,%5,0.36,2.4").arg(c.name).arg(c.enFlag).arg(c.parts.size()).arg(c.x).arg(c.y);
        for (int p : c.parts)
            line += QStringLiteral(",%1").arg(p);
        line += QStringLiteral(",%1").arg(c.edges.size());
        for (const auto& e : c.edges)
            line += edgeText(e);
        t << line;
    }
    testsupport::writeCp932File(jobFile("TogoCLUM" + nn + ".d8e"), t);
}

} // namespace clmlisttest
