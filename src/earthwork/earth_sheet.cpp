/*
 * Puts lines, arcs, marks and text on the canvas or a page, given in model coordinates. Single
 * elements end up in `shape`, which sets the pen for paper or screen, draws and leaves the style
 * solid; batches on the screen go around it for speed. Screen shapes are repeated on the mirror
 * windows, whereas text goes to the main surface alone. A sheet in mode None draws nothing.
 */
#include "earthwork/earth_sheet.h"

#include "platform/ui/surface.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"

#include <QLine>
#include <cmath>

namespace qrt95 {

namespace {

bool finite(const LineArc& e) { return LineArc_IsFinite(e); }

// Uses the pen the caller has set. A mark is a cross of two diagonals: at (1000, 2000) with half
// size 45 it spans 955 to 1045 by 1955 to 2045. An unknown kind draws nothing.
void drawOn(vbui::Surface& s, int16_t kind, const LineArc& e, double markHalf)
{
    switch (kind) {
    case kKindMark:
        s.Line(e.x1 - markHalf, e.y1 - markHalf, e.x1 + markHalf, e.y1 + markHalf);
        s.Line(e.x1 - markHalf, e.y1 + markHalf, e.x1 + markHalf, e.y1 - markHalf);
        break;
    case kKindLine:
        s.Line(e.x1, e.y1, e.x2, e.y2);
        break;
    case kKindArc:
        Arc_DrawOn(s, e.x1, e.y1, e.R, e.x2, e.y2, -1);
        break;
    default:
        break;
    }
}

} // namespace

// The match is exact, so a lower-case or empty mode also gives None.
EarthMode EarthMode_Of(const QString& mode)
{
    if (mode == QLatin1String("D"))
        return EarthMode::Screen;
    if (mode == QLatin1String("P"))
        return EarthMode::Paper;
    return EarthMode::None;
}

// Surfaces are kept as pointers and must outlive the sheet. Text is measured on the drawing
// surface to begin with.
EarthDrawSheet::EarthDrawSheet(vbui::Surface& surface, EarthMode mode, float zuScale, float viewRitu)
    : surface_(&surface), measure_(&surface), mode_(mode), zuScale_(zuScale), viewRitu_(viewRitu)
{
}

void EarthDrawSheet::mirror(vbui::Surface& window) { mirrors_.push_back(&window); }

void EarthDrawSheet::shape(int16_t kind, const LineArc& e, int32_t colour, int16_t style, double width)
{
    if (mode_ == EarthMode::None || !finite(e))
        return;
    // A positive radius decides the kind, whatever the caller passed.
    if (e.R > 0)
        kind = kKindArc;
    if (paper()) {
        vbui::Surface& p = *surface_;
        // Pen width in dots, rounded. A width of 0, or a quotient that is not finite, falls back
        // to 1, and the cap keeps the conversion to int in range. Screen drawing ignores the
        // width.
        const double px = std::nearbyint(4.0 * width / twips_);
        p.setForeColor(colour);
        p.setDrawWidth(std::isfinite(px) && px >= 1 ? int(std::min(px, 10000.0)) : 1);
        p.setDrawStyle(kind == kKindMark ? int(vbui::vbSolid) : int(style));
        drawOn(p, kind, e, 0.5 * zuScale_);
        p.setDrawWidth(1);
        p.setDrawStyle(vbui::vbSolid);
        return;
    }
    auto one = [&](vbui::Surface& s, double markHalf) {
        s.setForeColor(colour);
        s.setDrawStyle(kind == kKindMark ? int(vbui::vbSolid) : int(style));
        drawOn(s, kind, e, markHalf);
        s.setDrawStyle(vbui::vbSolid);
    };
    // Marks are larger on the mirror windows: at scale 150 the half size is 45 here and 75 there.
    one(*surface_, 0.3 * zuScale_);
    for (vbui::Surface* w : mirrors_)
        one(*w, 0.5 * zuScale_);
}

void EarthDrawSheet::element(const LineArc& e, int32_t colour, int16_t style, double width)
{
    shape(Element_Kind(e.R), e, colour, style, width);
}

void EarthDrawSheet::line(PlanPoint a, PlanPoint b, int32_t colour, int16_t style, double width)
{
    shape(kKindLine, {a.x, a.y, 0, b.x, b.y}, colour, style, width);
}

void EarthDrawSheet::xorShape(int16_t kind, const LineArc& e, int32_t colour)
{
    if (paper()) {
        shape(kind, e, colour);
        return;
    }
    surface_->setDrawMode(vbui::vbXorPen);
    for (vbui::Surface* w : mirrors_)
        w->setDrawMode(vbui::vbXorPen);
    shape(kind, e, colour);
    // Copy mode must come back on every surface, or later drawing would invert too.
    surface_->setDrawMode(vbui::vbCopyPen);
    for (vbui::Surface* w : mirrors_)
        w->setDrawMode(vbui::vbCopyPen);
}

void EarthDrawSheet::lines(const std::vector<EarthColouredLine>& batch)
{
    // The empty case must leave here, since the run below starts from the first line's colour.
    if (batch.empty() || mode_ == EarthMode::None)
        return;
    if (paper()) {
        for (const EarthColouredLine& l : batch)
            line(l.a, l.b, l.colour);
        return;
    }
    auto on = [&batch](vbui::Surface& s) {
        QVector<QLine> run;
        int32_t colour = batch.front().colour;
        auto flush = [&] {
            if (run.isEmpty())
                return;
            s.setForeColor(colour);
            s.setDrawStyle(vbui::vbSolid);
            s.LinesPx(run);
            run.clear();
        };
        // Neighbouring lines of one colour go out in one call, and order is kept: red, red, blue,
        // red makes three calls. The flush after the loop sends the last run.
        for (const EarthColouredLine& l : batch) {
            if (l.colour != colour) {
                flush();
                colour = l.colour;
            }
            run.push_back(s.toPixelLine(l.a.x, l.a.y, l.b.x, l.b.y));
        }
        flush();
    };
    on(*surface_);
    for (vbui::Surface* w : mirrors_)
        on(*w);
}

void EarthDrawSheet::font(const QString& name, double size)
{
    surface_->setFontName(name);
    surface_->setFontSize(size);
    // A separate measuring surface needs the same font, or widths would not match the text drawn.
    if (measure_ != surface_) {
        measure_->setFontName(name);
        measure_->setFontSize(size);
    }
}

// Callers use these as plain sizes, so any sign from a reversed axis is dropped.
double EarthDrawSheet::textWidth(const QString& text) const { return std::fabs(measure_->TextWidth(text)); }
double EarthDrawSheet::textHeight(const QString& text) const { return std::fabs(measure_->TextHeight(text)); }

void EarthDrawSheet::text(double x, double y, const QString& text, int32_t colour)
{
    if (mode_ == EarthMode::None)
        return;
    // Printed in the font set beforehand through `font`, with x and y as the start of the text.
    surface_->setForeColor(colour);
    surface_->setCurrentX(x);
    surface_->setCurrentY(y);
    surface_->Print(text, false);
}

EarthDrawSheet EarthDrawSheet_Screen()
{
    // Scale and ratio are copied into the sheet, so take a new one after the view changes.
    const PlanViewState& v = planView();
    EarthDrawSheet sheet(Canvas_Picture1(), EarthMode::Screen, v.ZuScale, v.ViewRitu);
    sheet.setSnpoMojiSize(v.SnpoMojiSize);
    for (int k = 1; k <= 2; ++k)
        if (Canvas_WindowOpen(k))
            if (CanvasWindow* w = Canvas_PicWindow(k))
                sheet.mirror(w->surface());
    return sheet;
}

} // namespace qrt95
