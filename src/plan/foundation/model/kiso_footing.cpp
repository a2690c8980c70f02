/*
 * Completes, checks and appends new footings and mats. A footing goes through Footing_Refused,
 * gets its values from Footing_Values and is pushed to the end of the table; a mat is checked
 * against the limits, then pushed after its undo copy is taken. Name and depth come in later calls
 * that write to the last element, so nothing else may be appended in between.
 */
#include "plan/foundation/model/kiso_footing.h"

#include "platform/core/vb_runtime.h"
#include "platform/core/vbarray.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_round.h"
#include "shared/model/jobfiles/record_fields.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace plan {

// The arrays are sized by n, which therefore has to stay declared before them in the struct. R is
// not carried over: arcs count here as their chords.
FootingEdgeArrays::FootingEdgeArrays(const std::vector<LineArc>& edges)
    : n(int16_t(edges.size())), x1(n), y1(n), x2(n), y2(n)
{
    for (int i = 1; i <= n; ++i) {
        const LineArc& e = edges[size_t(i - 1)];
        x1(i) = e.x1;
        y1(i) = e.y1;
        x2(i) = e.x2;
        y2(i) = e.y2;
    }
}

FootingValues Footing_Values(const std::vector<LineArc>& edges, float DksRefX, float DksRefY)
{
    const FootingEdgeArrays a(edges);
    FootingValues v;
    v.DksArea = qrt95::Points_Area(a.n, a.x1, a.y1);
    qrt95::Round_ToUnit(0.01f, v.DksArea);
    // The perimeter passes through text: summed, rounded, then read back as a number. A footing of
    // 2000 by 1500 mm gives 7000, with an area of 3 m2.
    QString perim = qrt95::Lengths_Sum(a.n, a.x1, a.y1, a.x2, a.y2);
    qrt95::Round_ToUnit(0.01f, perim);
    v.DksPerim = float(qrt95::Entry_Number(perim));
    float px = 0, py = 0;
    const auto inner = qrt95::Polygon_InnerPoint(a.n, a.x1, a.y1, a.x2, a.y2);
    px = inner.x;
    py = inner.y;
    // The point (0, 0) stands for no reference given; (0, 2500) is taken as it is.
    if (DksRefX != 0 || DksRefY != 0) {
        px = DksRefX;
        py = DksRefY;
    }
    v.DksArea = qrt95::StoredSingle(v.DksArea);
    v.DksPerim = qrt95::StoredSingle(v.DksPerim);
    v.DksX = qrt95::StoredSingle(px);
    v.DksY = qrt95::StoredSingle(py);
    return v;
}

namespace {

// The footing as its file holds it, from straight edges.
KisoRec storedFooting(const std::vector<LineArc>& edges)
{
    KisoRec rec;
    for (const LineArc& e : edges)
        rec.DksEdge.push_back(qrt95::StoredLineArc(LineArc{e.x1, e.y1, 0, e.x2, e.y2}));
    return rec;
}

} // namespace

KisoRefusal Footing_Refused(const KisoFloor& f, const std::vector<LineArc>& edges, int adding)
{
    auto refuse = [](const QString& m) { return KisoRefusal{m, kFootingAddTitle}; };
    if (f.DksCount() + adding > kMaxDksKept)
        return refuse(QStringLiteral("１つの階に作図できる独立基礎は%1までです。").arg(kMaxDksKept));
    if (int(edges.size()) > kMaxDksEdges)
        return refuse(QStringLiteral("独立基礎の辺は%1本までです。").arg(kMaxDksEdges));
    KisoRec rec = storedFooting(edges);
    // Looks at the edges as passed in, because storedFooting has already set R to 0 in the record.
    const bool arc = std::any_of(edges.begin(), edges.end(), [](const LineArc& e) { return e.R != 0; });
    if (edges.size() < 3 || arc || !qrt95::KisoRec_IsWritable(rec))
        return refuse(QStringLiteral("独立基礎の辺は100mmを超える直線です。"));
    // Tested on the stored coordinates, so a corner that becomes 0 when stored is refused too.
    for (const LineArc& e : rec.DksEdge)
        if (e.x1 == 0 || e.y1 == 0 || e.x2 == 0 || e.y2 == 0)
            return refuse(QStringLiteral("X=0 または Y=0 の線上に角のある独立基礎は作図できません。"));
    // KisoRec_IsLeftOut is asked about the completed record, so the values must be set before it.
    // The reference point is not known to this check, and an inside point takes its place.
    const FootingValues v = Footing_Values(rec.DksEdge, 0, 0);
    rec.DksArea = v.DksArea;
    rec.DksPerim = v.DksPerim;
    rec.DksX = v.DksX;
    rec.DksY = v.DksY;
    if (qrt95::KisoRec_IsLeftOut(rec))
        return refuse(QStringLiteral("独立基礎の面積が0です。"));
    return {};
}

// Takes no undo copy itself, unlike Mat_Append.
KisoRefusal Footing_NamePrompt(KisoFloor& f, const std::vector<LineArc>& edges, float DksRefX, float DksRefY)
{
    if (KisoRefusal r = Footing_Refused(f, edges); r.refused())
        return r;
    KisoRec rec = storedFooting(edges);
    const FootingValues v = Footing_Values(rec.DksEdge, DksRefX, DksRefY);
    rec.DksArea = v.DksArea;
    rec.DksPerim = v.DksPerim;
    rec.DksX = v.DksX;
    rec.DksY = v.DksY;
    f.Dks.push_back(rec);
    // Gives the new footing a 0 and keeps the marks of the earlier ones.
    f.DksNoCut.resize(f.Dks.size(), 0);
    return {};
}

void Footing_NameStore(KisoFloor& f, const QString& name)
{
    if (!f.Dks.empty())
        f.Dks.back().DksName = name;
}

KisoRefusal Mat_Append(KisoFloor& f, const std::vector<LineArc>& outline, const std::vector<LineArc>& cut, float x,
                       float y)
{
    if (f.BetaCount() >= kMaxBetaKept)
        return {QStringLiteral("１つの階に作図できるべた基礎は%1までです。").arg(kMaxBetaKept), kMatAddTitle};
    if (outline.empty() || int(outline.size()) > kMaxBetaEdges || int(cut.size()) > kMaxBetaEdges)
        return {QStringLiteral("べた基礎の辺と欠込みの辺は%1本までです。").arg(kMaxBetaEdges), kMatAddTitle};
    // Comes after the refusals, so a refused mat neither runs the callback nor replaces the undo
    // copy.
    MatFoundation_Backup(f);
    BetaKisoRec m;
    m.BetaEdge = outline;
    m.BetaCut = cut;
    m.BetaX = x;
    m.BetaY = y;
    f.Beta.push_back(m.stored());
    return {};
}

void MatName_Store(KisoFloor& f, const QString& name)
{
    if (!f.Beta.empty())
        f.Beta.back().BetaName = name;
}

void MatDepth_Store(KisoFloor& f, const QString& depth)
{
    if (!f.Beta.empty())
        f.Beta.back().BetaDepth = depth;
}

// The previous entry is reused whole: "GL-500" comes back as "GL-500", while "500" or an empty
// text gives "GL-".
QString MatDepth_StartText(const QString& CalcMaeText)
{
    return CalcMaeText.contains(QLatin1String("GL-")) ? CalcMaeText : QStringLiteral("GL-");
}

} // namespace plan
