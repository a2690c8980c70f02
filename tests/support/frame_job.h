#pragma once
// Job files shared by the whole-job tests: columns C1 at x 1000 and 7600 on y 5000, the
// foundations of floor 1 around them, the beam mark of the storeys and the slabs.
#include "kisocalc/ground_beam_fixture.h"
#include "kisocalc/kisocalc_test_data.h"
#include "kisocalc/strip_footing_fixture.h"
#include "wallcalc/wall_openings_fixture.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"

#include <gtest/gtest.h>
#include <vector>

namespace framejob {

// The openings-list mark AW001: a window of 1800 × 2100 in the wall of the wall-list key.
inline qrt95::DoorMark openingMarkAW1(const QString& wallKey)
{
    return walltest::openingMark(QStringLiteral("AW"), QStringLiteral("001"), wallKey, QStringLiteral("1"),
                                 QStringLiteral("1800"), QStringLiteral("2100"));
}

// Floor 1: footings F1 under the columns, the ground beam FG1 between them, the strip S1 and
// the mat B1 apart.
inline void writeFoundations()
{
    using namespace kisotest;
    qrt95::KisoRec left = footing("F1", box(100, 4000, 1900, 6000), 1000, 5000);
    qrt95::KisoRec right = footing("F1", box(6700, 4000, 8500, 6000), 7600, 5000);
    left.DksArea = right.DksArea = 3.6f;
    ASSERT_TRUE(qrt95::KisoFile_Write(1, {left, right}, qrt95::MayRewrite::Yes));
    qrt95::DksListRec f1 = mark("01+F1*C1");
    f1.v(qrt95::DKSkb) = QStringLiteral("600");
    ASSERT_TRUE(qrt95::DksListFile_Write({f1}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());

    ASSERT_TRUE(qrt95::BeamFile_Write(1, {straight("FG1", 1300, 7300)}, qrt95::MayRewrite::Yes));
    qrt95::BeamMarkRecord fg1;
    fg1.MarkName = QStringLiteral("FG1");
    fg1.Mheigt = QStringLiteral("1500");
    fg1.StCon = QStringLiteral("50");
    fg1.Guri = QStringLiteral("75");
    std::vector<qrt95::BeamMarkRecord> ground{fg1};
    ASSERT_TRUE(qrt95::BemList_Write(1, ground, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    ASSERT_TRUE(qrt95::CfKisoFile_Write(1, {striptest::StripX("S1", 1000, 7000, 11000)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::CftListFile_Write({striptest::BeamMark("01*S1")}, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());

    qrt95::BetaKisoRec mat;
    mat.BetaName = QStringLiteral("B1");
    mat.BetaEdge = box(12000, 1000, 20000, 4000);
    mat.BetaCut = mat.BetaEdge;
    mat.BetaX = 16000;
    mat.BetaY = 2500;
    mat.BetaDepth = QStringLiteral("GL-1500");   // a wall in its cut-out stands 1500
    ASSERT_TRUE(qrt95::BetaKisoFile_Write(1, {mat}, qrt95::MayRewrite::Yes));
}

// A storey beam mark 300 × 600 over its whole length, two D22 top and bottom.
inline qrt95::BeamMarkRecord beamMark(const char* name)
{
    qrt95::BeamMarkRecord g;
    g.MarkName = QString::fromLatin1(name);
    g.PlanWidth = QStringLiteral("300");
    g.DanmenType = QStringLiteral("全断");
    g.Lwide = g.Mwide = g.Rwide = QStringLiteral("300");
    g.Lheigt = g.Mheigt = g.Rheigt = QStringLiteral("600");
    g.UpLhon = g.UpMhon = g.UpRhon = g.DnLhon = g.DnMhon = g.DnRhon = QStringLiteral("2");
    g.UpLkei = g.UpMkei = g.UpRkei = g.DnLkei = g.DnMkei = g.DnRkei = QStringLiteral("22");
    return g;
}

inline qrt95::SlbListRec slabMark(const char* name, const char* thick, const char* subBase = "")
{
    qrt95::SlbListRec m;
    m.item(1) = QString::fromUtf8(name);
    m.item(2) = QString::fromLatin1(thick);
    m.item(5) = QString::fromLatin1(subBase);
    return m;
}

// A slab on four sides, `kinds` their edge kinds, one letter a side.
inline qrt95::SlabRec slab(const char* name, std::vector<qrt95::LineArc> sides, const char* kinds)
{
    qrt95::SlabRec s;
    s.SlabName = QString::fromLatin1(name);
    s.SlabPosX = (sides[0].x1 + sides[1].x2) / 2;
    s.SlabPosY = (sides[0].y1 + sides[1].y2) / 2;
    for (size_t j = 0; j < 4; ++j)
        s.SlabEdges.push_back({QString(QLatin1Char(kinds[j])).trimmed(), 0, 0, sides[j]});
    return s;
}

} // namespace framejob
