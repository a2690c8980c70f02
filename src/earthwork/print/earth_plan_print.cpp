#include "earthwork/print/earth_plan_print.h"
#include "platform/core/palette.h"

#include "earthwork/earth_plan_draw.h"
#include "earthwork/earth_snpo_draw.h"
#include "earthwork/earth_strip_draw.h"
#include "earthwork/model/earth_plan_values.h"
#include "earthwork/model/strip_regions.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/surface.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/regions/earth_geom.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_hatch.h"
#include "shared/ui/grid/grid_print.h"
#include "shared/ui/grid/snpo_make.h"
#include "shared/ui/planprint/plan_sheet.h"

#include <QStringBuilder>
#include <cmath>
#include <map>

namespace earthwork {

using qrt95::EarthDrawSheet;
using qrt95::LineArc;
using qrt95::PlanPoint;

namespace {

constexpr int32_t kBlack = vb::palette::kBlack;
using vb::palette::kRed;
using vb::palette::kBlue;
using vb::palette::kGreen;
using vb::palette::kYellow;
using vb::palette::kCyan;
using vb::palette::kWhite;
constexpr int32_t kBrown = vb::palette::kDarkYellow;
using vb::palette::kDarkBlue;
using vb::palette::kLightGrey;
constexpr int32_t kPaleBlue = 0xFFFFC0;

// The printed member label: "(" & the floor name & ")" & the mark.
QString floorLabel(const QString& floorName, const QString& mark) { return QLatin1Char('(') % floorName % QLatin1Char(')') % mark; }

QString groundPrefix(double gl) { return gl != 0 ? QStringLiteral("現GL-") : QStringLiteral("GL-"); }

// What every layer of one sheet reads.
struct Layer {
    EarthDrawSheet& s;
    const EarthPlanPrintInput& in;
    double gl;
    float zu;
    bool paper() const { return s.paper(); }
    const qrt95::EarthworkState& state() const { return *in.state; }
    double soko(PlanPoint at) const { return qrt95::Earth_Lead(qrt95::Earth_SouHoriDepth_Get(*in.state, at)); }
    bool inRegion(PlanPoint at) const { return qrt95::Earth_NGRArea_Find(*in.state, at) != 0; }
    // Measuring the labels: their boxes are taken here and nothing is drawn.
    qrt95::EarthLabelLayout* measured = nullptr;
    // The members' and the regions' labels on this sheet, which a region's depth and dimension
    // keep off (none: not moved).
    const qrt95::EarthLabelLayout* taken = nullptr;
    // How far up a region's depth text is moved off the labels within its outline.
    double clearOf(double x, double y, const QString& t, const std::vector<LineArc>& outline) const
    {
        return taken ? taken->shift(s, x, y, t, outline) : 0;
    }

    // The element: on the page in its paper colour and width, on the canvas in its trace colour.
    void element(const LineArc& e, int32_t trace, int32_t page, int16_t style = 0, double width = 1)
    {
        if (measured)
            return;
        if (paper())
            Earth_Shape_Print(s, qrt95::Element_Kind(e.R), e, page, style, width);
        else
            s.element(e, trace, style);
    }
    void line(PlanPoint a, PlanPoint b, int32_t trace, int32_t page, double width = 1)
    {
        element({a.x, a.y, 0, b.x, b.y}, trace, page, 0, width);
    }
    // A label with its top left at (x, y): on the page on its white box.
    void text(double x, double y, const QString& t, int32_t trace, int32_t page)
    {
        if (t.isEmpty())
            return;
        if (measured) {
            measured->takeText(s, x, y, t);
            return;
        }
        if (paper())
            Earth_Text_Print(s, x, y, t, page);
        else
            s.text(x, y, t, trace);
    }
    // The label centred on x with its top at y.
    void centred(double x, double y, const QString& t, int32_t trace, int32_t page)
    {
        text(x - s.textWidth(t) / 2, y, t, trace, page);
    }
    double h(const QString& t) const { return s.textHeight(t.isEmpty() ? QStringLiteral("*") : t); }
    // The labels' font: on the page the size in points, on the canvas as the view shows it.
    void font(double pageSize, double traceSize)
    {
        s.font(qrt95::kDokojiFontName, paper() ? pageSize : traceSize * s.viewRitu());
    }
    // A footing's or strip's labels in the members' font: its name above the point, its depth below.
    void memberLabels(PlanPoint at, const QString& name, const QString& depth, int32_t page)
    {
        font(EarthPrint_MemberSize(zu), 375.0 / zu);
        centred(at.x, at.y + h(name), name, kBlack, page);
        centred(at.x, at.y - h({}) / 2, depth, kBlack, page);
    }
    // A dimension; a region's (its outline given) clear of the labels taken.
    void dimension(float xs, float ys, float xe, float ye, double size, int32_t colour,
                   const std::vector<LineArc>* outline = nullptr)
    {
        if (!qrt95::Earth_Snpo_IsSet(xs, ys, xe, ye) || measured)
            return;
        const QString length = qrt95::PlainText(float(std::hypot(double(xe) - xs, double(ye) - ys))).left(10);
        if (outline && taken)
            taken->dimensionClear(s, length, size, xs, ys, xe, ye, *outline);
        qrt95::Earth_Snpo_Draw(s, length, size, colour, xs, ys, xe, ye);
    }
};

void tick(EarthPlanPrintRun& run)
{
    if (run.tick)
        run.tick();
}

void progress(EarthPlanPrintRun& run, int value)
{
    if (run.progress)
        run.progress(value);
}

// Each layer on the trace, then on the page.
template <typename F>
void both(EarthPlanPrintRun& run, const EarthPlanPrintInput& in, F f)
{
    const double gl = in.state->genjyoGLValue();
    for (EarthDrawSheet* s : {run.trace, run.page}) {
        if (!s)
            continue;
        Layer l{*s, in, gl, s->zuScale() > 0 ? s->zuScale() : 150, nullptr, nullptr};
        f(l);
    }
}

// An offset outline: on the page every edge, on the canvas those the offset drawing shows.
void offsetLines(Layer& l, const std::vector<LineArc>& edges, float distance, int32_t trace, int32_t page,
                 int16_t style)
{
    for (const LineArc& e : qrt95::Earth_Outline_Offset(edges, distance))
        if (l.paper() || qrt95::Earth_OffsetEdge_Shown(e))
            l.element(e, trace, page, style);
}

qrt95::PlanPoint innerPoint(const std::vector<LineArc>& edges)
{
    try {
        return qrt95::Outline_InnerPoint(edges);
    } catch (const vb::Error&) {
        return qrt95::Element_MidPoint(edges.front());
    }
}

void hatch(const std::vector<LineArc>& edges, int32_t colour)
{
    if (edges.empty() || edges.size() > 256)
        return;
    const qrt95::OutlineRow row(edges);
    qrt95::Polygon_Hatch_Print(1, row.n, QStringLiteral("H"), colour, row.X1, row.Y1, row.R, row.X2, row.Y2);
}

// ---- layers of both plans ----

void beams(Layer& l, bool labels, int top, bool shaded)
{
    for (const qrt95::KisoBeamRec& b : l.in.plan->KisoBeam) {
        const qrt95::PlanEnds a = qrt95::ArcEnds_FromCentre(b.Men1), c = qrt95::ArcEnds_FromCentre(b.Men2);
        const int f = qrt95::EarthKey_Floor(b.Name);
        const int32_t trace = shaded ? qrt95::Earth_FloorShade(f, top) : kBlack;
        l.element(b.Men1, trace, kBlack);
        l.element(b.Men2, trace, kBlack);
        l.line(a.start, c.start, trace, kBlack);
        l.line(a.end, c.end, trace, kBlack);
        if (!labels)
            continue;
        const PlanPoint m = qrt95::Element_MidPoint(b.Cen);
        if (l.inRegion(m))
            continue;
        const QString mark = qrt95::EarthKey_BeamMark(b.Name);
        l.font(EarthPrint_MemberSize(l.zu), 375.0 / l.zu);
        l.centred(m.x, m.y + l.h(mark), floorLabel(qrt95::KaiName_At(f), mark), kBlack, kBlack);
        // a beam's depth is printed only inside an overall excavation
        if (const double soko = l.soko(m); soko > 0)
            l.centred(m.x, m.y - l.h({}) / 2, QStringLiteral("総底-") % b.DepthText, kBlack, kBlack);
    }
}

void footings(Layer& l, EarthPlanPrintRun& run, bool labels, int top, bool shaded)
{
    for (const qrt95::DokuKisoRec& k : l.in.plan->DokuKiso) {
        if (k.Edges.empty())
            continue;
        tick(run);
        const int f = qrt95::EarthKey_Floor(k.Name);
        const int32_t trace = shaded ? qrt95::Earth_FloorShade(f, top) : kBlack;
        for (const LineArc& e : k.Edges)
            l.line({e.x1, e.y1}, {e.x2, e.y2}, trace, kBlack, 2);
        if (!labels)
            continue;
        const PlanPoint p = innerPoint(k.Edges);
        if (l.inRegion(p))
            continue;
        l.memberLabels(p, floorLabel(qrt95::KaiName_At(f), qrt95::EarthKey_FootingMark(k.Name)),
                       EarthPrint_MemberDepth(l.gl, l.soko(p), k.DepthText), kBlack);
    }
}

void strips(Layer& l, EarthPlanPrintRun& run, bool labels, int top, bool shaded)
{
    for (const qrt95::NunoKisoRec& st : l.in.plan->NunoKiso) {
        tick(run);
        const int f = qrt95::EarthKey_Floor(st.Name);
        if (!l.measured)
            qrt95::Earth_StripFooting_Draw(l.s, st, shaded ? qrt95::Earth_FloorShade(f, top) : kBlack);
        if (!labels)
            continue;
        const PlanPoint m = qrt95::Element_MidPoint(st.Cen);
        if (l.inRegion(m))
            continue;
        l.memberLabels(m, floorLabel(qrt95::KaiName_At(f), qrt95::EarthKey_StripMark(st.Name)),
                       EarthPrint_MemberDepth(l.gl, l.soko(m), st.DepthText), kCyan);
    }
}

void mats(Layer& l, EarthPlanPrintRun& run)
{
    for (const qrt95::BetaAreaRec& m : l.in.plan->BetaArea) {
        tick(run);
        if (!l.paper()) {
            offsetLines(l, m.Edges, 25, kBlack, kBlack, 2);
            offsetLines(l, m.Edges, 50, kBlack, kBlack, 0);
        }
        const PlanPoint p{m.LabelX, m.LabelY};
        if (l.inRegion(p))
            continue;
        l.font(EarthPrint_MemberSize(l.zu), 375.0 / l.zu);
        const int f = qrt95::EarthKey_Floor(m.Name);
        const QString name = floorLabel(qrt95::KaiName_At(f), qrt95::EarthKey_BeamMark(m.Name));
        l.centred(p.x, p.y + l.h(name) / 2, name, kBlack, kBlack);
        l.centred(p.x, p.y - l.h({}) / 2, EarthPrint_MemberDepth(l.gl, l.soko(p), m.DepthText), kBlack, kBlack);
    }
}

// The slabs on grade to be stripped: outlines on the canvas, labels on the page.
void slabs(Layer& l, EarthPlanPrintRun& run)
{
    for (const qrt95::EarthSlab& a : l.in.slabs) {
        if (a.edges.empty())
            continue;
        tick(run);
        const PlanPoint p = innerPoint(a.edges);
        if (!l.paper()) {
            for (const LineArc& e : a.edges)
                l.element(e, kPaleBlue, kPaleBlue);
            continue;
        }
        if (l.inRegion(p))
            continue;
        // the slab's level is taken from the current ground already
        const double d = -qrt95::EarthSlab_Level(a) - l.soko(p);
        const QString depth = (d > 0 ? groundPrefix(l.gl) : QStringLiteral("現GL+")) % qrt95::Strip_NumberText(d);
        l.font(EarthPrint_MemberSize(l.zu), 375.0 / l.zu);
        const QString name =
            QLatin1Char('(') % qrt95::KaiName_At(l.in.kai) % QStringLiteral("階)") % a.name;
        l.centred(p.x, p.y + l.h(name) / 2, name, kBlack, kBlack);
        l.centred(p.x, p.y - l.h(depth) / 2, depth, kBlack, kBlack);
    }
}

// A site line's dimension laid out through its middle: traced in QBColor(6), printed in the
// layout colour at text size 3 (on the page pass, the printer being the page).
void siteLayout(Layer& l, const qrt95::EarthDimLine& d, int32_t layoutColour)
{
    if (!l.paper() || !qrt95::Earth_Snpo_IsSet(d.SnpoXs, d.SnpoYs, d.SnpoXe, d.SnpoYe))
        return;
    qrt95::GridDimension dim;
    qrt95::Snpo_Layout_Draw({d.SnpoXs, d.SnpoYs, 0, d.SnpoXe, d.SnpoYe}, float((double(d.SnpoXs) + d.SnpoXe) / 2),
                            float((double(d.SnpoYs) + d.SnpoYe) / 2), dim, kBrown);
    qrt95::Dim_Print(qrt95::kKindLine, dim, 3, layoutColour);
}

// The site lines with their dimensions and four dotted offsets outwards.
void site(Layer& l, int32_t page, int32_t pageOffset, int32_t layoutColour)
{
    const std::vector<qrt95::EarthDimLine>& lines = l.state().SekouLine;
    if (lines.empty())
        return;
    std::vector<LineArc> figure;
    for (const qrt95::EarthDimLine& d : lines) {
        if (figure.size() < 256)
            figure.push_back(d.line);
        l.element(d.line, kYellow, page);
        siteLayout(l, d, layoutColour);
        l.dimension(d.SnpoXs, d.SnpoYs, d.SnpoXe, d.SnpoYe, 3, kRed);
    }
    for (int k = 1; k <= 4; ++k)
        offsetLines(l, figure, float(-100 * k), kWhite, pageOffset, 2);
}

// The overall excavations: wave edges, dimensions, the depth at the label point.
void overall(Layer& l)
{
    for (const qrt95::SouHoriAreaRec& a : l.state().SouHoriArea) {
        for (const qrt95::EarthDimLine& e : a.edges) {
            for (const LineArc& w : qrt95::Earth_WaveLine_Arcs(e.line))   // (c) Earth_Slope_Draw
                l.s.shape(qrt95::kKindArc, w, l.paper() ? kBlack : kYellow, 0, 2);
            l.dimension(e.SnpoXs, e.SnpoYs, e.SnpoXe, e.SnpoYe, 3, kRed);
        }
        if (!(qrt95::Earth_Lead(a.Fukasa) > 0))
            continue;
        const QString text = groundPrefix(l.gl) % a.Fukasa;
        std::vector<LineArc> outline;
        for (const qrt95::EarthDimLine& e : a.edges)
            outline.push_back(e.line);
        if (l.paper()) {
            l.s.font(qrt95::kDokojiFontName, 10);
            l.text(a.LabelX, a.LabelY + l.clearOf(a.LabelX, a.LabelY, text, outline), text, kBlue, kBlue);
        } else {
            l.s.font(qrt95::kDokojiFontName, 18 * l.s.viewRitu());
            const double w = l.s.textWidth(text);
            qrt95::Earth_CenterText_Draw(l.s, a.LabelX, a.LabelY + l.clearOf(a.LabelX - w / 2, a.LabelY, text, outline),
                                         text, 18, kBlue);
        }
    }
}

// The grid, then (unless the buried-wall outline is being drawn) the ground beams, isolated and
// strip footings: black with their labels on the excavation plan, shaded by floor without labels
// on the fill plan. False when the members were left out.
bool gridAndMembers(EarthPlanPrintRun& run, const EarthPlanPrintInput& in, bool labels)
{
    if (run.grid)
        run.grid();
    progress(run, 50);
    if (in.command == qrt95::kCmdMysetuGaiheki)
        return false;
    const int top = qrt95::Earth_MaxKai_Get(*in.plan);
    const bool shaded = !labels;
    both(run, in, [&](Layer& l) { beams(l, labels, top, shaded); });
    progress(run, 60);
    both(run, in, [&](Layer& l) { footings(l, run, labels, top, shaded); });
    progress(run, 70);
    both(run, in, [&](Layer& l) { strips(l, run, labels, top, shaded); });
    progress(run, 80);
    return true;
}

// Layer 13: each excavation region's drawing number, name and depth around its inner point.
void regionLabels(Layer& l)
{
    const qrt95::EarthworkState& st = l.state();
    const float T = EarthPrint_RegionSize(l.zu);
    l.s.font(qrt95::kDokojiFontName, l.paper() ? T : T * l.s.viewRitu());
    const double H = l.s.textHeight(QStringLiteral("*"));
    for (size_t j = 0; j < st.NGRArea.size(); ++j) {
        const qrt95::NGRAreaRec& r = st.NGRArea[j];
        if (r.edges.empty())
            continue;
        const PlanPoint p = innerPoint(r.edges);
        const QString number = QString::number(j < l.in.zuNb.size() ? std::abs(int(l.in.zuNb[j])) : 0);
        const QString name = EarthPrint_RegionName(r.Name);
        const QString depth = EarthPrint_RegionDepth(l.gl, l.soko(p), r.Fukasa);
        if (l.paper()) {
            const QString no = QStringLiteral("№") % number;
            l.text(p.x - l.s.textWidth(no), p.y + 1.5 * H, QLatin1Char(' ') % no, kRed, kRed);
            l.centred(p.x, p.y + H / 2, name, kBlack, kBlack);
            l.centred(p.x, p.y - H / 2, depth, kBlack, kBlack);
        } else {
            const QString no = QLatin1Char('[') % number % QLatin1Char(']');
            l.text(p.x, p.y + H / 2, no, kRed, kRed);
            l.text(p.x + l.s.textWidth(no), p.y + H / 2, name, kBlack, kBlack);
            l.text(p.x, p.y - H / 2, depth, kBlack, kBlack);
        }
    }
}

using LabelLayouts = std::map<const EarthDrawSheet*, qrt95::EarthLabelLayout>;

// The labels of the excavation plan that stay where they are written, measured on each sheet and
// not drawn: the members' and the slabs' (none while the buried-wall outline is drawn) and the
// regions'. The region depths and dimensions written on the plan keep off them.
LabelLayouts fixedLabels(EarthPlanPrintRun& run, const EarthPlanPrintInput& in)
{
    LabelLayouts layouts;
    const bool members = in.command != qrt95::kCmdMysetuGaiheki;
    const int top = qrt95::Earth_MaxKai_Get(*in.plan);
    both(run, in, [&](Layer& l) {
        l.measured = &layouts[&l.s];
        if (members) {
            beams(l, true, top, false);
            footings(l, run, true, top, false);
            strips(l, run, true, top, false);
            mats(l, run);
            slabs(l, run);
        }
        regionLabels(l);
    });
    return layouts;
}

} // namespace

// ---- primitives ----

void Earth_Shape_Print(EarthDrawSheet& page, int16_t kind, const LineArc& e, int32_t colour, int16_t style,
                       double width)
{
    if (kind < 1 || kind > 3)
        return;
    page.shape(kind, e, colour, style, width);
}

void Earth_Text_Print(EarthDrawSheet& page, double x, double y, const QString& text, int32_t colour)
{
    if (text.isEmpty() || !std::isfinite(x) || !std::isfinite(y))
        return;
    vbui::Surface& s = page.surface();
    const double w = page.textWidth(text), h = page.textHeight(text);
    // the cell the text takes, y up: from its top down by its height
    s.Line(x, y, x + w, y - h, kWhite, vbui::LineBox::BF);
    page.text(x, y, text, colour);
}

void Earth_Grid_Print(vbui::Form& window, qrt95::PlanSheet& run) { qrt95::PlanPrint_Grid(window, run, kRed); }

// ---- values ----

QString EarthPlan_PrintTitle(const QString& kaiName, const QString& plan)
{
    return kaiName % QStringLiteral("階 ") % plan;
}

float EarthPrint_MemberSize(float zuScale) { return zuScale < 300 ? 5.0f : zuScale < 500 ? 3.0f : 1.5f; }
float EarthPrint_RegionSize(float zuScale) { return zuScale < 300 ? 5.0f : zuScale < 400 ? 4.0f : 3.0f; }

QString EarthPrint_RegionName(const QString& key)
{
    const qsizetype dash = key.indexOf(QLatin1Char('-'));
    return dash < 0 ? key : key.mid(dash + 1, 10);
}

QString EarthPrint_RegionDepth(double gl, double soko, const QString& depth)
{
    if (soko > 0)
        return QStringLiteral("総底-") % depth;
    return (qrt95::Earth_Lead(depth) > 0 ? groundPrefix(gl) : QStringLiteral("現GL+")) % depth;
}

QString EarthPrint_MemberDepth(double gl, double soko, const QString& depth)
{
    if (!(qrt95::Earth_Lead(depth) > 0))
        return {};
    return (soko > 0 ? QStringLiteral("総底-") : groundPrefix(gl)) % depth;
}

std::vector<int32_t> EarthPrint_FillColours(const std::vector<qrt95::MoridoAreaRec>& regions)
{
    static constexpr int32_t palette[36] = {
        0xFF00FF, 0x80FF,   0xFF8080, 0xFFFF,   0xFF00,   0xFFFF00, 0xC0C0,   0xC000,   0xC0C000,
        0x8080,   0x8000,   0xFF8080, 0x80C0FF, 0xFF0000, 0x40C0,   0xC0C0C0, 0xFF00FF, 0x808080,
        0x4080,   0xFF00FF, 0x80FF,   0xFF8080, 0xFFFF,   0xFF00,   0xFFFF00, 0xC0C0,   0xC000,
        0xC0C000, 0x8080,   0x8000,   0xFF8080, 0x80C0FF, 0xFF0000, 0x40C0,   0xC0C0C0, 0xFFFFFF};
    std::vector<int32_t> out(regions.size(), 0);
    bool used[36] = {};
    for (size_t c = 0; c < regions.size(); ++c) {
        bool same = false;
        for (size_t e = 0; e < c; ++e)
            if (regions[e].Atusa == regions[c].Atusa) {
                out[c] = out[e];
                same = true;
                break;
            }
        if (same)
            continue;
        for (int k = 0; k < 36; ++k)
            if (!used[k]) {
                used[k] = true;
                out[c] = palette[k];
                break;
            }
    }
    return out;
}

QString EarthPrint_FillLabel(int n, const QString& name)
{
    const qsizetype plus = name.indexOf(QLatin1Char('+'));
    return QStringLiteral("[№") % QString::number(n) % QLatin1Char(']') % name.mid(plus + 1, 10);
}

// ---- the excavation plan ----

void Earth_NGRPlan_Layers(EarthPlanPrintRun& run, const EarthPlanPrintInput& in)
{
    const qrt95::EarthworkState& st = *in.state;
    // the current-GL note at the frame's upper right
    if (run.page) {
        EarthDrawSheet& p = *run.page;
        p.font(qrt95::kDokojiFontName, 10);
        const QString note = qrt95::Earth_GenjyoGL_Caption(st.genjyoGLValue());
        const double zu = p.zuScale();
        p.text(260 * zu - p.textWidth(note) - 100, 195 * zu - 100, note, kRed);
    }

    const LabelLayouts fixed = fixedLabels(run, in);
    auto fixedOn = [&](const EarthDrawSheet& s) -> const qrt95::EarthLabelLayout* {
        const auto it = fixed.find(&s);
        return it == fixed.end() ? nullptr : &it->second;
    };

    // 1: buried-structure walls with their five offsets and depth
    for (const qrt95::MysetuAreaRec& a : st.MysetuArea) {
        tick(run);
        both(run, in, [&](Layer& l) {
            l.taken = fixedOn(l.s);
            for (const LineArc& e : a.edges)
                l.element(e, kYellow, kRed, 0, 4);
            for (int k = 1; k <= 5; ++k)
                offsetLines(l, a.edges, float(100 * k), kLightGrey, kRed, 0);
            if (l.paper()) {
                l.s.font(qrt95::kDokojiFontName, 6);
                const double x = a.LabelX - l.s.textWidth(a.Fukasa) / 2, y = a.LabelY + l.s.textHeight(a.Fukasa) / 2;
                l.s.text(x, y + l.clearOf(x, y, a.Fukasa, a.edges), a.Fukasa, kRed);
            } else {
                l.s.font(qrt95::kDokojiFontName, 18 * l.s.viewRitu());
                const double w = l.s.textWidth(a.Fukasa);
                qrt95::Earth_CenterText_Draw(l.s, a.LabelX,
                                             a.LabelY + l.clearOf(a.LabelX - w / 2, a.LabelY, a.Fukasa, a.edges),
                                             a.Fukasa, 18, kYellow);
            }
        });
    }
    progress(run, 10);

    // 2: excavation regions: hatch (once painted), outline, dimension
    for (const qrt95::NGRAreaRec& r : st.NGRArea) {
        tick(run);
        both(run, in, [&](Layer& l) {
            l.taken = fixedOn(l.s);
            if (l.paper() && in.hatch)
                hatch(r.edges, r.Col);
            for (const LineArc& e : r.edges)
                l.element(e, kBlue, kBlue);
            l.dimension(r.SnpoXs, r.SnpoYs, r.SnpoXe, r.SnpoYe, l.paper() ? EarthPrint_MemberSize(l.zu) : 3, kRed,
                        &r.edges);
        });
    }
    progress(run, 30);

    // 3: the grid; 4 to 8: members and slabs on grade, left out while the buried-wall outline is drawn
    if (gridAndMembers(run, in, true)) {
        both(run, in, [&](Layer& l) { mats(l, run); });
        both(run, in, [&](Layer& l) { slabs(l, run); });
    }
    progress(run, 90);

    // 9 to 11: site, overall excavations, the buried walls again over the rest
    both(run, in, [&](Layer& l) { site(l, kDarkBlue, kBlack, kDarkBlue); });
    both(run, in, [&](Layer& l) {
        l.taken = fixedOn(l.s);
        overall(l);
    });
    both(run, in, [&](Layer& l) {
        for (const qrt95::MysetuAreaRec& a : st.MysetuArea) {
            for (const LineArc& e : a.edges)
                l.element(e, kYellow, kGreen);
            if (!l.paper())
                for (int k = 1; k <= 5; ++k)
                    offsetLines(l, a.edges, float(100 * k), kBrown, kBrown, 0);
        }
    });

    // 12, 13: region labels: drawing number, name, depth
    both(run, in, [&](Layer& l) { regionLabels(l); });
    progress(run, 100);
}

// ---- the fill plan ----

void Earth_MoridoPlan_Layers(EarthPlanPrintRun& run, const EarthPlanPrintInput& in)
{
    const qrt95::EarthworkState& st = *in.state;
    // The page step counts for the excavation plan's first two stages, which the fill plan has not.
    progress(run, 10);
    progress(run, 30);
    gridAndMembers(run, in, false);
    progress(run, 90);

    both(run, in, [&](Layer& l) { site(l, kBrown, kBrown, kBlue); });
    both(run, in, [&](Layer& l) { overall(l); });
    // buried walls: on the canvas only
    if (run.trace) {
        both(run, in, [&](Layer& l) {
            if (l.paper())
                return;
            for (const qrt95::MysetuAreaRec& a : st.MysetuArea) {
                for (const LineArc& e : a.edges)
                    l.element(e, kYellow, kYellow);
                for (int k = 1; k <= 5; ++k)
                    offsetLines(l, a.edges, float(100 * k), kBrown, kBrown, 0);
            }
        });
    }

    const std::vector<int32_t> colours = EarthPrint_FillColours(st.MoridoArea);
    for (size_t c = 0; c < st.MoridoArea.size(); ++c) {
        const qrt95::MoridoAreaRec& m = st.MoridoArea[c];
        if (m.edges.empty())
            continue;
        tick(run);
        both(run, in, [&](Layer& l) {
            const PlanPoint p = innerPoint(m.edges);
            if (l.paper()) {
                const std::vector<LineArc> outline = qrt95::Earth_Outline_Offset(m.edges, 100);
                for (const LineArc& e : outline)
                    l.element(e, kCyan, colours[c], 2);
                hatch(outline, colours[c]);
            } else {
                offsetLines(l, m.edges, 100, kCyan, colours[c], 1);
            }
            const float T = EarthPrint_RegionSize(l.zu);
            l.font(T, 2.5 * 150 / l.zu);
            const QString first = EarthPrint_FillLabel(int(c + 1), m.Name);
            const QString second = QStringLiteral("現GL+") % m.Atusa;
            l.centred(p.x, p.y + 1.5 * l.h(first), first, kCyan, kBlack);
            l.centred(p.x, p.y - l.h(second), second, kCyan, kBlack);
        });
    }
    progress(run, 100);
}

} // namespace earthwork
