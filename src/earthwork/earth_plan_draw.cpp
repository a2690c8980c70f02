/*
 * Paints the earthwork plan in layers: foundation members, auxiliary and site lines, overall
 * excavations and buried figures, region labels, region outlines and fill regions. The member
 * steps share one `Pass`, whose layout collects the places of member and region labels. Region
 * labels enter that layout before the overall and buried depths are written, so the depths can
 * move aside, though the labels themselves are painted later. Ground beams and footings keep their
 * placed labels in the plan from one drawing to the next; strip footings and mats are labelled
 * afresh each time.
 */
#include "earthwork/earth_plan_draw.h"
#include "platform/core/palette.h"

#include "earthwork/earth_snpo_draw.h"
#include "earthwork/earth_strip_draw.h"
#include "earthwork/model/earth_plan_values.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/surface.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"
#include "shared/model/regions/earth_geom.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_fill.h"

#include <QStringBuilder>
#include <cmath>

namespace qrt95 {

namespace {

using vb::palette::kGreen;
using vb::palette::kGrey;
using vb::palette::kLightGrey;
using vb::palette::kYellow;
using vb::palette::kWhite;
using vb::palette::kBlue;
using vb::palette::kRed;
using vb::palette::kDarkBlue;
using vb::palette::kCyan;

// The visible canvas inset by 100 mm.
struct ViewFrame {
    double left, bottom, right, top;
    bool holds(PlanPoint p) const { return p.x > left && p.x < right && p.y > bottom && p.y < top; }
    // The element crosses a side of the frame.
    bool sideHit(const LineArc& e) const
    {
        // The sides become straight elements (R 0) so the element test can be used on them. An
        // element wholly inside the frame crosses no side, so callers pair this test with `holds`.
        const float l = float(left), b = float(bottom), r = float(right), t = float(top);
        const LineArc sides[4] = {{l, b, 0, r, b}, {r, b, 0, r, t}, {r, t, 0, l, t}, {l, t, 0, l, b}};
        for (const LineArc& s : sides)
            if (Element_Crossing(0, 0, 1, s, e))
                return true;
        return false;
    }
};

ViewFrame viewFrame(const vbui::Surface& s)
{
    // The scale height is negative when y runs upwards, so the sides are sorted before the inset:
    // top 5000 and height -4000 give B = 1000, hence a frame from 1100 to 4900.
    const double L = s.ScaleLeft(), T = s.ScaleTop(), R = L + s.ScaleWidth(), B = T + s.ScaleHeight();
    return {std::min(L, R) + 100, std::min(T, B) + 100, std::max(L, R) - 100, std::max(T, B) - 100};
}

// What every member step shares.
struct Pass {
    // The sheet, plan and state are held by reference and must outlive the pass. The pass is built
    // by position in `Earth_Plan_Draw`, so a field added or moved here changes that initializer
    // too.
    EarthDrawSheet& sheet;
    EarthPlan& plan;
    const EarthworkState& state;
    double gl;
    int32_t textColour;
    int top;
    ViewFrame frame;
    double S;   // label size
    bool zoomed;

    double kaiDepth(int f) const
    {
        // Floors count from 1; a floor below 1 or beyond the table adds no level instead of
        // reading outside it.
        return f >= 1 && size_t(f) < plan.KaiFukasa.size() ? Earth_Lead(plan.KaiFukasa[size_t(f)]) : 0.0;
    }
    // The overall excavation's depth at the point; `regionTexts` takes a value above 0 to mean
    // that the depth counts from the overall bottom.
    double soko(PlanPoint at) const { return Earth_Lead(Earth_SouHoriDepth_Get(state, at)); }
    // Measured in the font the sheet has at the moment, so set the font before relying on it.
    double h() const { return sheet.textHeight(QStringLiteral("*")); }
    void label(const PlanPoint& at, const QString& text) { memberText(at, text, textColour); }
    void labels(const EarthMemberLabels& l)
    {
        if (!l.name.isEmpty())
            memberText(l.nameAt, l.name, l.nameColour);
        if (!l.depth.isEmpty())
            memberText(l.depthAt, l.depth, l.depthColour);
    }
    // The members' and the regions' labels as drawn: the region depths written later and the
    // regions' dimensions keep off them.
    EarthLabelLayout layout;
    void memberText(const PlanPoint& at, const QString& text, int32_t colour)
    {
        Earth_CenterText_Draw(sheet, at.x, at.y, text, S, colour);
        // The layout wants the left edge while the text is centred on x, hence half the width
        // taken off.
        layout.takeText(sheet, at.x - sheet.textWidth(text) / 2, at.y, text);
    }
    // A region's depth, size 18, centred on x with its top at y, moved up or down off the
    // labels within the region's outline.
    void regionDepth(double x, double y, const QString& text, int32_t colour, const std::vector<LineArc>& outline)
    {
        // The font goes first because both the width and the shift are measured in it.
        sheet.font(kDokojiFontName, sheet.viewRitu() * 18);
        const double dy = layout.shift(sheet, x - sheet.textWidth(text) / 2, y, text, outline);
        Earth_CenterText_Draw(sheet, x, y + dy, text, 18, colour);
    }
};

// One member's depth and depth label.
struct MemberDepth {
    double depth;
    double soko;
    QString text;
    QString label;
};
MemberDepth memberDepth(const Pass& p, int f, double own, PlanPoint at, bool mat = false)
{
    // The overall depth at the point is looked up first, as both the member's depth and the
    // wording of its label depend on it. `text` is kept for the member's DepthText, `label` is
    // what the plan shows.
    MemberDepth d;
    d.soko = p.soko(at);
    d.depth = Earth_MemberDepth(p.gl, p.kaiDepth(f), own, d.soko);
    d.text = Earth_DepthText(d.depth, mat);
    d.label = Earth_DepthLabel(p.gl, d.soko, d.depth, d.text);
    return d;
}

void groundBeams(Pass& p)
{
    std::vector<EarthColouredLine> batch;
    // Indices of the beams to label. Their labels wait until the batched lines are drawn, so that
    // the lines do not run over the text.
    std::vector<size_t> shown;
    for (size_t n = 0; n < p.plan.KisoBeam.size(); ++n) {
        KisoBeamRec& b = p.plan.KisoBeam[n];
        const PlanEnds c = ArcEnds_FromCentre(b.Cen);
        // When zoomed, a beam is passed over if its centre line neither crosses the frame nor has
        // an end inside it. It then keeps the anchor and depth text it had.
        if (p.zoomed && !p.frame.sideHit(b.Cen) && !p.frame.holds(c.start) && !p.frame.holds(c.end))
            continue;
        const PlanEnds a = ArcEnds_FromCentre(b.Men1), bb = ArcEnds_FromCentre(b.Men2);
        const PlanPoint m = Element_MidPoint(b.Cen);
        b.MemberAnchor = m;
        const int f = EarthKey_Floor(b.Name);
        const int32_t colour = Earth_FloorShade(f, p.top);
        // The batch holds straight lines, so curved faces are drawn at once; the two end caps are
        // straight in either case and join the batch.
        if (b.Men1.R > 0) {
            p.sheet.element(b.Men1, colour);
            p.sheet.element(b.Men2, colour);
        } else {
            batch.push_back({a.start, a.end, colour});
            batch.push_back({bb.start, bb.end, colour});
        }
        batch.push_back({a.start, bb.start, colour});
        batch.push_back({a.end, bb.end, colour});
        // a member in an excavation region leaves its labels to the region
        const bool inRegion = Earth_NGRArea_Find(p.state, m) != 0;
        // A beam whose labels are already placed reuses their text, position and colour and skips
        // the depth calculation. One inside an excavation region gets no label but is still worked
        // out below while unplaced, since its DepthText is set there.
        if (b.Labels.placed()) {
            if (!inRegion)
                shown.push_back(n);
            continue;
        }
        // The beam's own depth below its floor level: MidHeight less GLCL, plus the two layers.
        // With 1200, 300, 50 and 100 it is 1200 - 300 + 50 + 100 = 1050.
        const double own = Earth_Lead(b.MidHeight) - Earth_Lead(b.GLCL) + Earth_Lead(b.StCon) + Earth_Lead(b.Guri);
        const MemberDepth d = memberDepth(p, f, own, m);
        b.DepthText = d.text;
        if (inRegion)
            continue;
        shown.push_back(n);
        const QString mark = EarthKey_BeamMark(b.Name);
        b.Labels.name = Earth_FloorLabel(KaiName_At(f), mark);
        // Text hangs down from its y, so the name fills the height above the midpoint and the
        // depth the height below it, leaving the centre line between them.
        b.Labels.nameAt = {m.x, float(m.y + p.sheet.textHeight(mark))};
        b.Labels.nameColour = p.textColour;
        b.Labels.depth = d.label;
        b.Labels.depthAt = m;
        b.Labels.depthColour = p.textColour;
    }
    p.sheet.lines(batch);
    for (size_t n : shown)
        p.labels(p.plan.KisoBeam[n].Labels);
}

double ownOf(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e)
{
    return Earth_Lead(a) + Earth_Lead(b) + Earth_Lead(c) + Earth_Lead(d) + Earth_Lead(e);
}

void footings(Pass& p)
{
    std::vector<EarthColouredLine> batch;
    std::vector<size_t> shown;
    for (size_t n = 0; n < p.plan.DokuKiso.size(); ++n) {
        DokuKisoRec& k = p.plan.DokuKiso[n];
        // Without edges there is no inner point to anchor or label.
        if (k.Edges.empty())
            continue;
        const int f = EarthKey_Floor(k.Name);
        const int32_t colour = Earth_FloorShade(f, p.top);
        const PlanPoint at = Outline_InnerPoint(k.Edges);
        // Set ahead of the view test, so a footing outside the frame gets its anchor as well.
        k.MemberAnchor = at;
        if (p.zoomed && !p.frame.holds(at))
            continue;
        // Edges are taken as straight from end to end; R is not consulted.
        for (const LineArc& e : k.Edges)
            batch.push_back({{e.x1, e.y1}, {e.x2, e.y2}, colour});
        const bool inRegion = Earth_NGRArea_Find(p.state, at) != 0;
        if (k.Labels.placed()) {
            if (!inRegion)
                shown.push_back(n);
            continue;
        }
        // Five thicknesses and levels make up the footing's own depth; the floor level and the
        // overall excavation come in through `memberDepth`.
        const MemberDepth d = memberDepth(p, f, ownOf(k.kb, k.nr, k.bs, k.StCon, k.Guri), at);
        k.DepthText = d.text;
        if (inRegion)
            continue;
        shown.push_back(n);
        const double h = p.h();
        k.Labels.name = Earth_FloorLabel(KaiName_At(f), EarthKey_FootingMark(k.Name));
        // The name straddles the point and the depth starts a whole height below it. With h = 200
        // the name runs from +100 to -100 and the depth from -200 to -400, a gap of 100.
        k.Labels.nameAt = {at.x, float(at.y + h / 2)};
        k.Labels.nameColour = p.textColour;
        k.Labels.depth = d.label;
        k.Labels.depthAt = {at.x, float(at.y - h)};
        k.Labels.depthColour = p.textColour;
    }
    p.sheet.lines(batch);
    for (size_t n : shown)
        p.labels(p.plan.DokuKiso[n].Labels);
}

void strips(Pass& p)
{
    // Strip footings are neither tested against the view nor given kept labels: each drawing works
    // out depth and label again.
    for (NunoKisoRec& s : p.plan.NunoKiso) {
        const int f = EarthKey_Floor(s.Name);
        Earth_StripFooting_Draw(p.sheet, s, Earth_FloorShade(f, p.top));
        const PlanPoint m = Element_MidPoint(s.Cen);
        s.MemberAnchor = m;
        const MemberDepth d = memberDepth(p, f, ownOf(s.kb, s.nr, s.bs, s.StCon, s.Guri), m);
        s.DepthText = d.text;
        if (Earth_NGRArea_Find(p.state, m) != 0)
            continue;
        const double h = p.h();
        p.label({m.x, float(m.y + h / 2)}, Earth_FloorLabel(KaiName_At(f), EarthKey_StripMark(s.Name)));
        p.label({m.x, float(m.y - h / 2)}, d.label);
    }
}

// An outline offset by the distance (positive inwards), drawn in the colour and style.
void offsetDraw(EarthDrawSheet& sheet, const std::vector<LineArc>& edges, float distance, int32_t colour, int16_t style)
{
    // An outline that cannot be offset comes back empty, so nothing is drawn for it.
    for (const LineArc& e : Earth_Outline_Offset(edges, distance))
        if (Earth_OffsetEdge_Shown(e))
            sheet.element(e, colour, style);
}

void mats(Pass& p)
{
    for (BetaAreaRec& m : p.plan.BetaArea) {
        const int f = EarthKey_Floor(m.Name);
        offsetDraw(p.sheet, m.Edges, 25, Earth_FloorShade(f, p.top), 2);
        const PlanPoint at{m.LabelX, m.LabelY};
        m.MemberAnchor = at;
        // The level is the text after the first dash, or the start of the text when there is none:
        // "GL-350" gives "350", and so does "-350", so the sign is not carried into the sum.
        const qsizetype dash = m.TenbaFukasa.indexOf(QLatin1Char('-'));
        const double level = Earth_Lead(dash < 0 ? m.TenbaFukasa.left(10) : m.TenbaFukasa.mid(dash + 1, 10));
        // A mat's level is added to its layers like any other thickness, so it must be a positive
        // distance downwards. The last argument selects the mat's wording of the depth text.
        const MemberDepth d = memberDepth(p, f, level + ownOf(m.SlbAtu, m.Stylo, m.Suna, m.Guri, m.StCon), at, true);
        m.DepthText = d.text;
        const double h = p.h();
        p.label({at.x, float(at.y + h / 2)}, Earth_FloorLabel(KaiName_At(f), EarthKey_BeamMark(m.Name)));
        p.label({at.x, float(at.y - h / 3)}, d.label);
    }
}

QString lengthText(float xs, float ys, float xe, float ye)
{
    // The differences are taken in double and the result cut back to float, so the text shows
    // single-precision digits.
    return PlainText(float(std::hypot(double(xe) - xs, double(ye) - ys)));
}

double dimensionSize(const EarthDrawSheet& sheet) { return 3.0 * sheet.snpoMojiSize(); }

void dimension(EarthDrawSheet& sheet, float xs, float ys, float xe, float ye, int32_t colour)
{
    // A dimension that has not been set is passed over, so callers need not test for it.
    if (!Earth_Snpo_IsSet(xs, ys, xe, ye))
        return;
    Earth_Snpo_Draw(sheet, lengthText(xs, ys, xe, ye), dimensionSize(sheet), colour, xs, ys, xe, ye);
}

QString groundDepth(double gl, const QString& depth)
{
    // With the current ground at design level the plain GL prefix is enough; otherwise the label
    // says that the depth counts from the current ground.
    return (gl == 0 ? QStringLiteral("GL-") : QStringLiteral("現GL-")) % depth;
}

// An excavation region's labels in the label size: its drawing number in red above its name,
// its depth below; each centred on x with its top at y.
struct RegionText {
    double x, y;
    QString text;
    int32_t colour;
};
std::vector<RegionText> regionTexts(const Pass& p, const NGRAreaRec& r, PlanPoint at, int16_t zu, int32_t colour)
{
    // measured in the font they are written in: the lines stand one text height apart
    p.sheet.font(kDokojiFontName, p.S * p.sheet.viewRitu());
    const qsizetype dash = r.Name.indexOf(QLatin1Char('-'));
    const QString name = dash < 0 ? r.Name : r.Name.mid(dash + 1, 10);
    // Padded to three digits by keeping the last three characters: 7 gives "007" and 42 gives
    // "042".
    const QString number = (QStringLiteral("00") + QString::number(zu).left(4)).right(3);
    const double h = p.h();
    const double y0 = at.y + h / 2;
    std::vector<RegionText> t;
    // A region without a drawing number (0) gets no bracketed line, while its name and depth keep
    // their places.
    if (zu > 0)
        t.push_back({at.x, y0 + h, QLatin1Char('[') % number % QLatin1Char(']'), kRed});
    t.push_back({at.x, y0, name, colour});
    const QString depth = p.soko(at) > 0 ? QStringLiteral("総底-") % r.Fukasa : groundDepth(p.gl, r.Fukasa);
    t.push_back({at.x, at.y - p.sheet.textHeight(QStringLiteral("SRGstr$")) / 2, depth, colour});
    return t;
}

void buriedFigures(Pass& p)
{
    for (const MysetuAreaRec& a : p.state.MysetuArea) {
        for (const LineArc& e : a.edges)
            p.sheet.element(e, kYellow);
        // Five outlines stepping inwards by 100 up to 500; steps that no longer fit the figure may
        // leave nothing to draw.
        for (int k = 1; k <= 5; ++k)
            offsetDraw(p.sheet, a.edges, float(100 * k), kLightGrey, 0);
        p.sheet.font(kDokojiFontName, p.sheet.viewRitu() * 18);
        const double h = p.sheet.textHeight(a.Fukasa);
        p.regionDepth(a.LabelX, a.LabelY + h / 2, a.Fukasa, kYellow, a.edges);
    }
}

} // namespace

void Earth_MysetuTrace_Draw(EarthDrawSheet& sheet, const EarthworkState& state)
{
    for (const SouHoriAreaRec& a : state.SouHoriArea) {
        // The offset works on plain elements, so the lines are collected from the dimensioned
        // edges while these are drawn.
        std::vector<LineArc> edges;
        for (const EarthDimLine& e : a.edges) {
            edges.push_back(e.line);
            sheet.element(e.line, kBlue);
        }
        for (int k = 1; k <= 5; ++k)
            offsetDraw(sheet, edges, float(100 * k), kDarkBlue, 0);
        sheet.font(kDokojiFontName, sheet.viewRitu() * 18);
        const double h = sheet.textHeight(a.Fukasa);
        Earth_CenterText_Draw(sheet, a.LabelX, a.LabelY + h / 2, a.Fukasa, 18, kYellow);
    }
}

std::vector<LineArc> Earth_Outline_Offset(const std::vector<LineArc>& edges, float distance)
{
    if (edges.empty() || edges.size() > 256)
        return {};
    OutlineRow row(edges);
    // An arc that cannot take the offset raises a runtime error; caught here, it costs one outline
    // and not the whole drawing.
    try {
        return Polygon_Offset(1, row.n, distance, 999, 0, row.X1, row.Y1, row.R, row.X2, row.Y2);
    } catch (const vb::Error&) {
        return {};
    }
}

// The comparison is exact: an edge from (0, 100) to (500, 100) is left out because its x1 is 0.
bool Earth_OffsetEdge_Shown(const LineArc& e) { return e.x1 != 0 && e.y1 != 0 && e.x2 != 0 && e.y2 != 0; }

QString Earth_GenjyoGL_Caption(double gl)
{
    // The value carries its own sign or blank: -200 gives "現GLは、設計GL-200".
    if (gl == 0)
        return QStringLiteral("現GLは、設計GLと同じ");
    return QStringLiteral("現GLは、設計GL") + vb::Str(gl);
}

QString Earth_UsualFloor_Text(const QString& floorName)
{
    // Blank lines between the sentences hold one full-width space, and lines end with CR alone.
    const QString gap = QStringLiteral("　");
    const QChar cr = QLatin1Char('\r');
    return QStringLiteral("現在、") % floorName % QStringLiteral("階です。") % cr % gap % cr %
           QStringLiteral("通常、根切り計画を行う階は、地上１階のはずです。") % cr % gap % cr %
           QStringLiteral("上階に移動してもよろしいでしょうか？") % cr % gap % cr;
}

EarthPlanDrawn Earth_Plan_Draw(EarthDrawSheet& sheet, EarthPlan& plan, const EarthworkState& state,
                               const EarthPlanCommand& command)
{
    EarthPlanDrawn out;
    const double gl = state.genjyoGLValue();
    out.genjyoGLCaption = Earth_GenjyoGL_Caption(gl);
    out.textColour = state.NGRArea.empty() ? kEarthLabelWhite : kEarthLabelMagenta;
    out.regions = !state.NGRArea.empty();
    out.overall = !state.SouHoriArea.empty();
    // Index 0 is spare, so three floors need four entries. The table is made again when its size
    // does not fit, and this must come before the members, whose depths read it.
    if (plan.KaiFukasa.size() != size_t(std::max<int>(plan.Kai, 0) + 1))
        plan.KaiFukasa = Earth_KaiFukasa_Make(plan.Kai);
    // A missing scale falls back to 150, which also keeps the label size from dividing by zero:
    // 750 / 150 = 5.
    const float zu = sheet.zuScale() > 0 ? sheet.zuScale() : 150;
    Pass p{sheet, plan, state, gl, out.textColour, Earth_MaxKai_Get(plan), viewFrame(sheet.surface()), 750.0 / zu,
           sheet.viewRitu() > 1, {}};
    sheet.font(kDokojiFontName, p.S * sheet.viewRitu());

    // While the buried outer walls are traced the members are left out, so their labels take no
    // place in the layout either.
    if (command.name != kCmdMysetuGaiheki) {
        groundBeams(p);
        footings(p);
        strips(p);
        mats(p);
    }

    // auxiliary points and lines
    for (const PlanPoint& t : state.HojoTen)
        sheet.shape(kKindMark, {t.x, t.y, 0, 0, 0}, kGreen);
    // Drawn by inverting on the canvas, so drawing the same line again in the same colour takes it
    // off; on paper it is an ordinary line.
    for (const LineArc& e : state.HojoSen)
        sheet.xorShape(Element_Kind(e.R), e, kGrey);

    // site lines and the site figure's offsets
    if (!state.SekouLine.empty()) {
        std::vector<LineArc> figure;
        for (const EarthDimLine& s : state.SekouLine) {
            figure.push_back(s.line);
            sheet.element(s.line, kYellow);
            dimension(sheet, s.SnpoXs, s.SnpoYs, s.SnpoXe, s.SnpoYe, kYellow);
        }
        // Negative distances go outwards: four outlines at 100 to 400 outside the site figure.
        for (int k = 1; k <= 4; ++k)
            offsetDraw(sheet, figure, float(-100 * k), kWhite, 2);
    }

    // excavation regions in view, their numbers and labels: the overall and buried depths
    // written before them keep off the labels
    const size_t regions = state.NGRArea.size();
    // Sized to the regions up front, so the flags and the inner points share the index of
    // `NGRArea`.
    out.NGRVisible.assign(regions, 0);
    std::vector<PlanPoint> inner(regions);
    for (size_t n = 0; n < regions; ++n) {
        const NGRAreaRec& r = state.NGRArea[n];
        inner[n] = r.edges.empty() ? PlanPoint{} : Outline_InnerPoint(r.edges);
        // Unzoomed, every region counts as in view and no crossing is tested.
        if (!p.zoomed) {
            out.NGRVisible[n] = 1;
            continue;
        }
        bool in = false;
        for (const LineArc& e : r.edges)
            if (p.frame.sideHit(e)) {
                in = true;
                break;
            }
        // The inner point catches a region lying wholly within the frame, which crosses none of
        // its sides.
        out.NGRVisible[n] = in || (!r.edges.empty() && p.frame.holds(inner[n])) ? 1 : 0;
    }
    out.NGRZuNb = NegiriZuNb_Read(int(regions));
    std::vector<RegionText> regionLabels;
    for (size_t n = 0; n < regions; ++n) {
        const NGRAreaRec& r = state.NGRArea[n];
        if (out.NGRVisible[n] <= 0 || !(Earth_Lead(r.Fukasa) > 0) || r.edges.empty())
            continue;
        // The list of numbers may be shorter than the regions; a region beyond its end counts as
        // unnumbered.
        const int16_t zu = n < out.NGRZuNb.size() ? out.NGRZuNb[n] : 0;
        for (RegionText& t : regionTexts(p, r, inner[n], zu, out.textColour)) {
            // Only the place is reserved here. The text is moved into `regionLabels` afterwards,
            // so it must be measured first.
            p.layout.takeText(sheet, t.x - sheet.textWidth(t.text) / 2, t.y, t.text);
            regionLabels.push_back(std::move(t));
        }
    }

    // overall excavations
    for (const SouHoriAreaRec& a : state.SouHoriArea) {
        if (a.edges.empty())
            continue;
        for (const EarthDimLine& e : a.edges) {
            // The edge is drawn as a row of small arcs in place of the plain line; on paper they
            // are black.
            for (const LineArc& w : Earth_WaveLine_Arcs(e.line))
                sheet.shape(kKindArc, w, sheet.paper() ? 0 : kYellow, 0, 2);
            dimension(sheet, e.SnpoXs, e.SnpoYs, e.SnpoXe, e.SnpoYe, kYellow);
        }
        // A depth of 0 or less is shown as a full-width question mark.
        const QString text = Earth_Lead(a.Fukasa) > 0 ? groundDepth(p.gl, a.Fukasa) : QStringLiteral("？");
        std::vector<LineArc> outline;
        for (const EarthDimLine& e : a.edges)
            outline.push_back(e.line);
        p.regionDepth(a.LabelX, a.LabelY, text, kBlue, outline);
    }

    // Drawn after the overall excavations, with depths that avoid the labels reserved above.
    buriedFigures(p);

    // The slabs to strip go under the region labels, which are painted next.
    if (command.name == kCmdDomaSukiArea || command.name == kCmdDomaSukiPoint)
        if (command.domaAreas)
            command.domaAreas(sheet);

    for (const RegionText& t : regionLabels)
        Earth_CenterText_Draw(sheet, t.x, t.y, t.text, p.S, t.colour);

    // Painted a second time so that the buried figures lie over the stripping areas and the region
    // labels. No label has been added to the layout in between.
    buriedFigures(p);

    // Candidates come first in red, then the lines already in the state in yellow, so a line in
    // both ends up yellow.
    if (command.name == kCmdMysetuGaiheki) {
        if (command.mysetuCandidates)
            for (const LineArc& e : *command.mysetuCandidates)
                sheet.element(e, kRed);
        for (const LineArc& e : state.MysetuLine)
            sheet.element(e, kYellow);
    }

    for (size_t n = 0; n < regions; ++n) {
        const NGRAreaRec& r = state.NGRArea[n];
        if (out.NGRVisible[n] <= 0 || !(Earth_Lead(r.Fukasa) > 0))
            continue;
        for (const LineArc& e : r.edges)
            sheet.element(e, r.Col);
        // Region dimensions appear when zoomed in. The ends are copied because the clearing step
        // may move them off the labels, while the region itself stays as stored.
        if (p.zoomed) {
            float xs = r.SnpoXs, ys = r.SnpoYs, xe = r.SnpoXe, ye = r.SnpoYe;
            p.layout.dimensionClear(sheet, lengthText(xs, ys, xe, ye), dimensionSize(sheet), xs, ys, xe, ye, r.edges);
            dimension(sheet, xs, ys, xe, ye, kRed);
        }
    }

    // fill regions
    for (size_t n = 0; n < state.MoridoArea.size(); ++n) {
        const MoridoAreaRec& m = state.MoridoArea[n];
        if (m.edges.empty())
            continue;
        const PlanPoint at = Outline_InnerPoint(m.edges);
        for (const LineArc& e : m.edges)
            sheet.element(e, kDarkBlue);
        // Hatching needs the canvas at its unzoomed ratio. The fill spreads from the inner point
        // until it meets dark blue, so the edges above must be drawn first, and the labels follow
        // so that they stay readable.
        if (!sheet.paper() && sheet.viewRitu() == 1) {
            vbui::Surface& s = sheet.surface();
            int px = 0, py = 0;
            if (Surface_ModelToPixel(s, at.x, at.y, px, py)) {
                // The fill style belongs to the surface and is put back for whatever is drawn
                // next.
                const int style = s.FillStyle();
                s.setFillStyle(vbui::vbDiagonalCross);
                s.setFillColor(kDarkBlue);
                s.FloodFill(px, py, kDarkBlue);
                s.setFillStyle(style);
            }
        }
        // The name is what follows the plus sign, at most ten characters. Without one `plus` is -1
        // and the text is taken from its start. The number is the region's place in the list, from
        // 1.
        const qsizetype plus = m.Name.indexOf(QLatin1Char('+'));
        const QString first = QStringLiteral("[№") % QString::number(n + 1) % QLatin1Char(']') % m.Name.mid(plus + 1, 10);
        const QString second = QStringLiteral("現GL+") % m.Atusa;
        sheet.font(kDokojiFontName, p.S * sheet.viewRitu());
        const double h1 = sheet.textHeight(first), h2 = sheet.textHeight(second);
        Earth_CenterText_Draw(sheet, at.x, at.y + h1 / 2, first, p.S, kCyan);
        Earth_CenterText_Draw(sheet, at.x, at.y - h2, second, p.S, kCyan);
    }
    return out;
}

} // namespace qrt95
