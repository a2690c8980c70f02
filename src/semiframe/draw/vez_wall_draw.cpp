#include "semiframe/draw/vez_wall_draw.h"

#include "semiframe/draw/vez_pen.h"
#include "semiframe/model/vez_kind.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_point.h"
#include "semiframe/draw/vez_door_draw.h"
#include "shared/ui/canvas/canvas_text.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace semiframe {

using qrt95::LineArc;
using qrt95::PlanPoint;

namespace {

PlanPoint plus(PlanPoint a, PlanPoint v) { return {a.x + v.x, a.y + v.y}; }
PlanPoint mid(PlanPoint a, PlanPoint b)
{
    return {static_cast<float>((double(a.x) + b.x) / 2), static_cast<float>((double(a.y) + b.y) / 2)};
}
// a + s towards b.
PlanPoint toward(PlanPoint a, PlanPoint b, float s) { return plus(a, qrt95::Unit_Vector(a, b, s)); }

// Sweep of the half circles of a joint edge: they cut into the panel whose start corner on face
// 1 is s, end corner p2 and far corner q2.
double grooveSweep(PlanPoint s, PlanPoint p2, PlanPoint q2)
{
    const auto a = qrt95::Arc_Through3Points(s, p2, q2);
    return a && a->y2 > 0 ? -180.0 : 180.0;
}

// One wall: its faces' ends, the layout along face 1 and the colours.
struct Wall {
    VezPen& pen;
    const LineArc& cen;
    const LineArc& f1;
    const LineArc& f2;
    int32_t colour;
    int32_t detail;
    PlanPoint f1s, f1e, f2s, f2e, cs, ce;

    Wall(VezPen& p, const LineArc& c, const LineArc& a, const LineArc& b, int32_t wallColour)
        : pen(p), cen(c), f1(a), f2(b), colour(wallColour), detail(wallColour != 0 ? kVezDetailColour : 0),
          f1s(qrt95::LineArc_Start(a)), f1e(qrt95::LineArc_End(a)), f2s(qrt95::LineArc_Start(b)),
          f2e(qrt95::LineArc_End(b)), cs(qrt95::LineArc_Start(c)), ce(qrt95::LineArc_End(c))
    {
    }
    float metres() const { return qrt95::Element_Length(cen).metres; }
    bool arc() const { return cen.R != 0; }
    // The point at distance d along face 1 from its start.
    PlanPoint along(float d) const { return plus(f1s, qrt95::Unit_Vector(f1s, f1e, d)); }
    // A point of face 1 moved d in face 1's direction.
    PlanPoint onward(PlanPoint p, float d) const { return plus(p, qrt95::Unit_Vector(f1s, f1e, d)); }
    // The point across from p on face 2 (p itself where there is no foot).
    PlanPoint across(PlanPoint p) const { return qrt95::Point_FootOnElement(p, f2).value_or(p); }
    void line(PlanPoint a, PlanPoint b, int32_t c) const { pen.line(a, b, c); }
    void line(PlanPoint a, PlanPoint b) const { pen.line(a, b, colour); }
    // The stored ends of both faces joined: the outline of a one-panel wall.
    void outline() const
    {
        line(f1s, f1e);
        line(f1e, f2e);
        line(f2e, f2s);
        line(f2s, f1s);
    }
    // An edge across the wall from a to b, broken by a half circle of the radius about its middle
    // (swept by sweep): the line from a for `before`, the arc, the line from `after` on to b.
    void grooved(PlanPoint a, PlanPoint b, double sweep, float before, float radius, float after) const
    {
        const PlanPoint x1 = toward(a, b, before);
        line(a, x1);
        const PlanPoint m = mid(a, b);
        pen.arc(m, radius, qrt95::Seg_Angle({x1.x, x1.y}, {m.x, m.y}), sweep, colour);
        line(toward(a, b, after), b);
    }
    // An arc wall of a panel or block class: its face arcs and the lines joining their ends.
    void arcOutline() const
    {
        pen.element(f1, colour);
        pen.element(f2, colour);
        line(f1e, f2e);
        line(f2s, f1s);
    }
};

// Screen shows the details of middle piece i of m only in the first, the last and the one at m / 2.
bool detailShown(const VezPen& pen, int i, int m)
{
    if (pen.paper())
        return true;
    const int k = m / 2;
    return i == 1 || i == m || (i == k && k > 1 && k < m);
}

// The jointed layout of the panel and block classes along face 1: a cut start piece when the
// length leaves a remainder, whole pieces of `module` less `gap` with `gap` between them, then a
// cut end piece. joint(a, b, sweep) draws an edge across the wall with its groove or notch; the
// pieces' details come from startDetail(p2, q2), pieceDetail(p, p2, q0, q2) (only where the
// screen shows them) and endDetail(p, q0), with the remainder piece's length e.
template <class Joint, class Start, class Piece, class End>
void Wall_Jointed(const Wall& w, int32_t module, float gap, Joint joint, Start startDetail, Piece pieceDetail,
                  End endDetail)
{
    const VezModules md = VezWall_Modules(w.cen, module);
    const int m = md.r > 0 ? md.n - 1 : md.n;
    double sweep = 180;
    if (md.r > 0) {
        const PlanPoint p2 = w.along(md.e - gap);
        w.line(w.f1s, p2);
        const PlanPoint q2 = w.across(p2);
        sweep = grooveSweep(w.f1s, p2, q2);
        joint(p2, q2, sweep);
        w.line(q2, w.f2s);
        w.line(w.f2s, w.f1s);
        startDetail(p2, q2, md.e);
    }
    for (int i = 1; i <= m; ++i) {
        const PlanPoint p = w.along(md.e + gap + float(i - 1) * float(module));
        const PlanPoint p2 = w.onward(p, float(module) - 2 * gap);
        w.line(p, p2);
        const PlanPoint q2 = w.across(p2);
        sweep = grooveSweep(p, p2, q2);
        joint(p2, q2, sweep);
        const PlanPoint q0 = w.across(p);
        w.line(q2, q0);
        joint(q0, p, sweep);
        if (detailShown(w.pen, i, m))
            pieceDetail(p, p2, q0, q2);
    }
    if (md.r > 0) {
        const PlanPoint p = w.along(md.e + gap + float(md.n - 1) * float(module));
        w.line(p, w.f1e);
        w.line(w.f1e, w.f2e);
        const PlanPoint q0 = w.across(p);
        w.line(w.f2e, q0);
        joint(q0, p, sweep);
        endDetail(p, q0, md.e);
    }
}

// ------------------------------------------------------------------ perforated PC panels

void VezWall_APC(VezPen& pen, const qrt95::VezKindParts& kind, const LineArc& cen, const LineArc& f1,
                 const LineArc& f2, int32_t colour)
{
    const Wall w(pen, cen, f1, f2, colour);
    const float t = float(kind.thickness);
    const float rho = (t - t / 2) / 2;
    // Holes along the centre line's direction from h; those reaching the fit limit are left out.
    auto holes = [&](PlanPoint h, float fit) {
        for (int j = 1; j <= 11; ++j) {
            if (fit >= 0 && static_cast<float>(980.0 / 35 * (3 * j + 2)) >= fit)
                continue;
            pen.circle(toward(h, w.ce, static_cast<float>(j * 980.0 / 12)), rho, w.detail);
        }
    };
    // Edge from a (on one face) to b (on the other) with its groove about the middle.
    auto groove = [&](PlanPoint a, PlanPoint b, double sweep) { w.grooved(a, b, sweep, rho, rho, 3 * t / 4); };
    const float L = w.metres();
    if (L <= 1.0f) {
        if (w.arc()) {
            w.arcOutline();
            return;
        }
        w.outline();
        holes(mid(w.f1s, w.f2s), L * 1000);
        return;
    }
    if (w.arc()) {
        w.arcOutline();
        return;
    }
    Wall_Jointed(
        w, 1000, 10, groove, [&](PlanPoint, PlanPoint, float e) { holes(mid(w.f1s, w.f2s), e); },
        [&](PlanPoint p, PlanPoint, PlanPoint q0, PlanPoint) { holes(mid(p, q0), -1); },
        [&](PlanPoint p, PlanPoint q0, float e) { holes(mid(p, q0), e); });
}

// ------------------------------------------------------------------ ALC panels

void VezWall_ALC(VezPen& pen, const qrt95::VezKindParts& kind, const LineArc& cen, const LineArc& f1,
                 const LineArc& f2, int32_t colour)
{
    const Wall w(pen, cen, f1, f2, colour);
    const float t = float(kind.thickness);
    if (w.metres() <= 0.6f && !w.arc()) {
        w.outline();
        return;
    }
    if (w.arc()) {
        w.arcOutline();
        return;
    }
    const VezModules md = VezWall_Modules(cen, 600);
    const int m = md.r > 0 ? md.n - 1 : md.n;
    // Face 2 towards the wall's start.
    auto back = [&](PlanPoint q, float d) { return plus(q, qrt95::Unit_Vector(w.f2e, w.f2s, d)); };
    if (md.r > 0) {
        const PlanPoint p2 = w.along(md.e - 5);
        w.line(w.f1s, p2);
        const PlanPoint q2 = w.across(p2);
        const PlanPoint p2c = toward(p2, q2, t - 20);
        w.line(p2, p2c);
        const PlanPoint q2c = back(q2, 20);
        w.line(p2c, q2c);
        w.line(q2c, w.f2s);
        w.line(w.f2s, w.f1s);
    }
    // Panel offsets in 32 bits: a wall of any length is laid out whole.
    for (int i = 1; i <= m; ++i) {
        const PlanPoint p = w.along(md.e + 5 + float(i - 1) * 600);
        const PlanPoint p2 = w.onward(p, 590);
        w.line(p, p2);
        const PlanPoint q2 = w.across(p2);
        const PlanPoint p2c = toward(p2, q2, t - 20);
        w.line(p2, p2c);
        const PlanPoint q2c = back(q2, 20);
        w.line(p2c, q2c);
        const PlanPoint q3 = back(q2, 570);
        w.line(q2c, q3);
        const PlanPoint q0 = w.across(p);
        const PlanPoint r0 = toward(q0, p, 20);
        w.line(q3, r0);
        w.line(r0, p);
    }
    if (md.r > 0) {
        const PlanPoint p = w.along(md.e + 5 + float(m) * 600);
        w.line(p, w.f1e);
        w.line(w.f1e, w.f2e);
        const PlanPoint q0 = w.across(p);
        const PlanPoint r0e = plus(q0, qrt95::Unit_Vector(w.f2s, w.f2e, 20));
        w.line(w.f2e, r0e);
        const PlanPoint r0 = toward(q0, p, 20);
        w.line(r0e, r0);
        w.line(r0, p);
    }
}

// ------------------------------------------------------------------ stud walls

void VezWall_Studs(VezPen& pen, const qrt95::VezKindParts& kind, const LineArc& cen, const LineArc& f1,
                   const LineArc& f2, int32_t colour)
{
    const Wall w(pen, cen, f1, f2, colour);
    pen.element(f1, w.detail);
    pen.element(f2, w.detail);
    const int32_t spacing = int32_t(std::lround(kind.pitch));
    // An arc wall, or a kind text without a spacing, shows its faces only.
    if (w.arc() || spacing <= 0)
        return;
    const bool steel = kind.wallClass == qrt95::VezWallClass::LGS;
    auto stud = [&](PlanPoint s) {
        const PlanPoint s2 = w.onward(s, 50);
        const PlanPoint fs = w.across(s);
        const PlanPoint fs2 = w.across(s2);
        w.line(s, s2);
        if (steel) {
            w.line(s2, toward(s2, fs2, 10));
            w.line(toward(fs2, s2, 10), fs2);
        } else {
            w.line(s2, fs2);
        }
        w.line(fs2, fs);
        w.line(fs, s);
        if (!steel)
            w.line(s, fs2);
    };
    // Whether the foot f of a face-1 end on face 2 stands at face 2's end c or on face 2.
    auto flush = [&](PlanPoint f, PlanPoint c) {
        return (qrt95::geom::fixZero(double(f.x) - c.x) && qrt95::geom::fixZero(double(f.y) - c.y)) ||
               qrt95::Point_OnElement_Check({f.x, f.y}, f2);
    };
    auto footOn1 = [&](PlanPoint p) { return qrt95::Point_FootOnElement(p, f1).value_or(p); };
    const VezModules md = VezWall_Modules(cen, spacing);
    if (md.r > 0)
        stud(flush(w.across(w.f1s), w.f2s) ? w.f1s : footOn1(w.f2s));
    for (int i = 1; i <= md.n; ++i)
        stud(w.along(md.e + float(i - 1) * float(spacing) - 25));
    if (md.r > 0) {
        if (flush(w.across(w.f1e), w.f2e)) {
            stud(toward(w.f1e, w.f1s, 50));
        } else {
            const PlanPoint g = footOn1(w.f2e);
            stud(plus(g, qrt95::Unit_Vector(w.f1e, g, 50)));
        }
    }
}

// ------------------------------------------------------------------ concrete blocks

void VezWall_CB(VezPen& pen, const qrt95::VezKindParts& kind, const LineArc& cen, const LineArc& f1,
                const LineArc& f2, int32_t colour)
{
    const Wall w(pen, cen, f1, f2, colour);
    const float t = float(kind.thickness);
    const float side = (t - 80) / 2;
    auto notch = [&](PlanPoint a, PlanPoint b, double sweep) { w.grooved(a, b, sweep, side, 40, side + 80); };
    // Marks 300, 200 and 100 from h towards `to`, each where the length passes 350, 250 and 150.
    auto endMarks = [&](PlanPoint h, PlanPoint to, float length, float radius) {
        static constexpr float kAt[3] = {300, 200, 100};
        static constexpr float kPast[3] = {350, 250, 150};
        for (int k = 0; k < 3; ++k)
            if (length > kPast[k])
                pen.circle(toward(h, to, kAt[k]), radius, w.detail);
    };
    const float L = w.metres();
    if (L <= 0.4f && !w.arc()) {
        w.outline();
        endMarks(mid(w.f1e, w.f2e), w.cs, L * 1000, 40);
        return;
    }
    if (w.arc()) {
        w.arcOutline();
        return;
    }
    auto quarter = [](PlanPoint a, PlanPoint b, PlanPoint c, PlanPoint d) {
        return PlanPoint{static_cast<float>((double(a.x) + b.x + c.x + d.x) / 4),
                         static_cast<float>((double(a.y) + b.y + c.y + d.y) / 4)};
    };
    Wall_Jointed(
        w, 400, 10, notch, [&](PlanPoint p2, PlanPoint q2, float e) { endMarks(mid(p2, q2), w.cs, e, 30); },
        [&](PlanPoint p, PlanPoint p2, PlanPoint q0, PlanPoint q2) {
            pen.circle(quarter(p, p, q0, q2), 30, w.detail);
            pen.circle(mid(p, q2), 30, w.detail);
            pen.circle(quarter(p, p2, q2, q2), 30, w.detail);
        },
        [&](PlanPoint p, PlanPoint q0, float e) { endMarks(mid(q0, p), w.ce, e, 30); });
}

// The dispatch by the kind text's first letters, for both entry points.
void VezWall_Dispatch(VezPen& pen, const QString& kindText, const LineArc& cen, const LineArc& f1,
                      const LineArc& f2, int32_t colour)
{
    const qrt95::VezKindParts kind = qrt95::VezKind_Parse(kindText);
    switch (kind.wallClass) {
    case qrt95::VezWallClass::CB: VezWall_CB(pen, kind, cen, f1, f2, colour); break;
    case qrt95::VezWallClass::ALC: VezWall_ALC(pen, kind, cen, f1, f2, colour); break;
    case qrt95::VezWallClass::APC: VezWall_APC(pen, kind, cen, f1, f2, colour); break;
    case qrt95::VezWallClass::LGS:
    case qrt95::VezWallClass::WD: VezWall_Studs(pen, kind, cen, f1, f2, colour); break;
    case qrt95::VezWallClass::None: break;
    }
}

} // namespace

VezModules VezWall_Modules(const LineArc& cen, int32_t module)
{
    VezModules m;
    if (module <= 0)
        return m;
    const double mm = std::nearbyint(double(qrt95::Element_Length(cen).metres) * 1000);
    m.lengthMm = std::isfinite(mm) && mm > 0 && mm < 2e9 ? int32_t(mm) : 0;
    m.n = m.lengthMm / module;
    m.r = m.lengthMm % module;
    m.e = m.r == 0 ? 0.0f : float(m.r + module) / 2;
    return m;
}

void VezWall_Draw(const QString& KindText, const LineArc& Cen, const LineArc& Face1, const LineArc& Face2,
                  int32_t WallColor, int32_t /*SubColor*/)
{
    VezPen pen(VezPen::Screen);
    VezWall_Dispatch(pen, KindText, Cen, Face1, Face2, WallColor);
}

void VezWall_Print(const QString& KindText, const LineArc& Cen, const LineArc& Face1, const LineArc& Face2,
                   int32_t WallColor, int32_t /*SubColor*/)
{
    VezPen pen(VezPen::Paper);
    VezWall_Dispatch(pen, KindText, Cen, Face1, Face2, WallColor);
}

QString VezHeight_Text(const QString& text)
{
    const qsizetype h = text.indexOf(QLatin1Char('H'));
    return h < 0 ? QString() : text.mid(h, 10);
}

void VezWall_DrawWithHeight(const qrt95::VezPlanFloor& f, int wall, int32_t WallColor, int32_t SubColor,
                            const qrt95::PlanLineIndex& lines, qrt95::BesideNames& heights)
{
    if (wall < 1 || wall > f.wallCount())
        return;
    const qrt95::VezWallRec& w = f.walls[size_t(wall - 1)];
    VezWall_Draw(w.KindText, w.Cen, w.Face1, w.Face2, WallColor, SubColor);
    VezWall_HeightDraw(f, wall, lines, heights);
}

bool VezWalls_AnyHeight(const qrt95::VezPlanFloor& f)
{
    for (const qrt95::VezWallRec& w : f.walls)
        if (w.KindText.contains(QLatin1Char('H')))
            return true;
    return false;
}

void VezWall_HeightDraw(const qrt95::VezPlanFloor& f, int wall, const qrt95::PlanLineIndex& lines,
                        qrt95::BesideNames& heights)
{
    if (wall < 1 || wall > f.wallCount() || VezHeight_Text(f.walls[size_t(wall - 1)].KindText).isEmpty())
        return;
    VezWall_HeightDraw(f, wall, lines, heights, VezWall_OpeningLabels(wall, f.walls, f.doors));
}

void VezWall_HeightDraw(const qrt95::VezPlanFloor& f, int wall, const qrt95::PlanLineIndex& lines,
                        qrt95::BesideNames& heights, std::span<const qrt95::PlanLabel> openings, bool write)
{
    if (wall < 1 || wall > f.wallCount())
        return;
    const qrt95::VezWallRec& w = f.walls[size_t(wall - 1)];
    const QString h = VezHeight_Text(w.KindText);
    if (h.isEmpty())
        return;
    // Beside the wall: on it the faces cut the text and the openings' fill and labels cover it;
    // beside it the other lines of the plan would.
    qrt95::Name_Text_Beside(w.Cen, std::fabs(double(w.Thick)) / 2, h, 6, kVezWallMagenta, openings, lines,
                            &heights, wall, write);
}

namespace {

// The boxes of the names placed beside their elements (not on their middles).
std::vector<QRectF> besideBoxes(const std::vector<qrt95::BesideNames::Placed>& on)
{
    std::vector<QRectF> out;
    for (const qrt95::BesideNames::Placed& p : on)
        if (!p.centred)
            out.emplace_back(p.box.x - p.box.w / 2, p.box.y - p.box.h / 2, p.box.w, p.box.h);
    return out;
}

// Whether one of the boxes of names placed beside their elements stands near the wall v whose
// height c is centred on it: within the reach of the places beside the wall (the height may have
// lost its place to that name). An arc wall counts as near.
bool besideNameNear(const qrt95::VezWallRec& v, const qrt95::BesideNames::Placed& c, const std::vector<QRectF>& beside)
{
    if (v.Cen.R > 0)
        return !beside.empty();
    const double reach = std::fabs(double(v.Thick)) / 2 + c.box.w + c.box.h;
    const QRectF near = QRectF(QPointF(v.Cen.x1, v.Cen.y1), QPointF(v.Cen.x2, v.Cen.y2))
                            .normalized()
                            .adjusted(-reach, -reach, reach, reach);
    for (const QRectF& b : beside)
        if (near.intersects(b))
            return true;
    return false;
}

} // namespace

void VezWalls_HeightsPlace(const qrt95::VezPlanFloor& f, const qrt95::PlanLineIndex& lines, qrt95::BesideNames& heights,
                           std::span<const std::vector<qrt95::PlanLabel>> openings)
{
    const int n = std::min(f.wallCount(), int(openings.size()));
    // Each height keeps clear of the labels of every opening near it, not only of its own wall's:
    // a label near a wall's end reaches past it.
    const auto place = [&](int i) { VezWall_HeightDraw(f, i, lines, heights, {}, false); };
    // The walls of `front` first, then the others in list order.
    std::vector<int> front;
    std::vector<char> inFront(size_t(n) + 1, 0);
    const auto placeAll = [&] {
        for (int i : front)
            place(i);
        for (int i = 1; i <= n; ++i)
            if (!inFront[size_t(i)])
                place(i);
    };
    // The heights on their walls' middles stay; the others are placed again clear of them too,
    // until none more falls back to its middle (a few rounds at most).
    const auto settle = [&] {
        constexpr int kRounds = 16;
        for (int round = 0, centred = heights.centredCount(); centred > 0 && round < kRounds; ++round) {
            heights.keepCentredOnly();
            placeAll();
            const int now = heights.centredCount();
            if (now == centred)
                return;
            centred = now;
        }
    };
    // The heights on their middles beside which another height stands (in the arrangement before
    // it settles), not yet among `inFront`: they may have lost their only place to it.
    const auto crowdedOut = [&] {
        std::vector<int> out;
        std::vector<char> seen(size_t(n) + 1, 0);
        for (int k = 0; k < 3; ++k) {
            const std::vector<QRectF> beside = besideBoxes(heights.on(k));
            for (const qrt95::BesideNames::Placed& p : heights.on(k))
                if (p.centred && p.key >= 1 && p.key <= n && !inFront[size_t(p.key)] && !seen[size_t(p.key)] &&
                    besideNameNear(f.walls[size_t(p.key - 1)], p, beside)) {
                    seen[size_t(p.key)] = 1;
                    out.push_back(p.key);
                }
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    heights.clear();
    std::vector<qrt95::PlanLabel> labels;
    for (const std::vector<qrt95::PlanLabel>& on : openings)
        labels.insert(labels.end(), on.begin(), on.end());
    heights.setLabels(std::move(labels));
    std::vector<qrt95::LineArc> centres;
    for (const qrt95::VezWallRec& w : f.walls)
        centres.push_back(w.Cen);
    heights.setElements(centres);
    placeAll();
    if (heights.centredCount() == 0)
        return;
    std::vector<int> now = crowdedOut();
    settle();
    int fewest = heights.centredCount();
    // A height on its wall's middle beside which another stands may have lost its only place to
    // it: such heights are placed first and the arrangement is made again, the other heights on
    // their middles staying there; the arrangement with the fewest heights on their middles is
    // kept. Each new arrangement puts its own such heights before those of the last.
    qrt95::BesideNames best = heights;
    constexpr int kOrders = 4;
    for (int order = 0; order < kOrders && fewest > 0 && !now.empty(); ++order) {
        for (int i : now)
            inFront[size_t(i)] = 1;
        front.insert(front.begin(), now.begin(), now.end());
        // The heights on their middles with no height beside them nearby stay there; the others
        // are placed again, those in front first.
        std::vector<char> stay(size_t(n) + 1, 1);
        for (int k = 0; k < 3; ++k) {
            const std::vector<QRectF> beside = besideBoxes(heights.on(k));
            for (const qrt95::BesideNames::Placed& p : heights.on(k))
                if (p.key >= 1 && p.key <= n &&
                    (!p.centred || inFront[size_t(p.key)] || besideNameNear(f.walls[size_t(p.key - 1)], p, beside)))
                    stay[size_t(p.key)] = 0;
        }
        heights.keepOnly([&](const qrt95::BesideNames::Placed& p) {
            return p.key >= 1 && p.key <= n && stay[size_t(p.key)];
        });
        placeAll();
        now = crowdedOut();
        settle();
        if (const int c = heights.centredCount(); c < fewest) {
            fewest = c;
            best = heights;
        }
    }
    heights = std::move(best);
    // A height left on its wall's middle is placed once more, clear of all the others where they
    // now stand: those placed after it may have left it a place beside its wall.
    for (int round = 0, centred = heights.centredCount(); centred > 0 && round < kOrders; ++round) {
        std::vector<int> again;
        for (int k = 0; k < 3; ++k)
            for (const qrt95::BesideNames::Placed& p : heights.on(k))
                if (p.centred && p.key >= 1 && p.key <= n && !heights.placelessWherePlaced(p.key))
                    again.push_back(p.key);
        std::sort(again.begin(), again.end());
        again.erase(std::unique(again.begin(), again.end()), again.end());
        for (int i : again) {
            heights.keepOnly([&](const qrt95::BesideNames::Placed& p) { return p.key != i; });
            place(i);
        }
        const int now = heights.centredCount();
        if (now >= centred)
            break;
        centred = now;
    }
}

} // namespace semiframe
