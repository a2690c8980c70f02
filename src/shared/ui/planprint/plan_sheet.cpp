/*
 * Prints a plan on the shared printer and mirrors parts of it on the window's canvas.
 * PlanPrint_Run draws the frame and usually the grid, calls the body, which draws through the
 * PlanSheet, and then ends or kills the document. The sheet's tick() runs ahead of the output, so
 * the hook can stop the run by throwing PrintStopped. Notes gather on the sheet and reach the
 * paper only if finish() is called while the document is still open.
 */
#include "shared/ui/planprint/plan_sheet.h"
#include "platform/core/palette.h"

#include "platform/core/vb_error.h"
#include "platform/ui/printer.h"
#include "platform/ui/surface.h"
#include "shared/model/elements/element_marks.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/grid/grid_print.h"

#include <cmath>

namespace qrt95 {

PlanSheet::PlanSheet(float fontSize, bool preview) : fontSize_(fontSize), preview_(preview) {}

void PlanSheet::tick()
{
    if (onElement)
        onElement();
}

void PlanSheet::element(const LineArc& e, double width, int32_t preview, int16_t style, int32_t colour)
{
    if (!LineArc_IsDrawable(e))
        return;
    // The hook runs before either surface is touched, so a stop leaves no element on the page but
    // missing from the canvas.
    tick();
    const int16_t kind = Element_Kind(e.R);
    Shape_Print(kind, e.x1, e.y1, e.R, e.x2, e.y2, colour, style, width);
    if (preview_ && preview != kNoPreview)
        Shape_Draw(kind, e.x1, e.y1, e.R, e.x2, e.y2, preview, 0);
}

void PlanSheet::line(PlanPoint a, PlanPoint b, double width, int32_t preview, int16_t style, int32_t colour)
{
    element({a.x, a.y, 0, b.x, b.y}, width, preview, style, colour);
}

void PlanSheet::circle(PlanPoint c, float r, double width, int32_t preview, int16_t style)
{
    element({c.x, c.y, r, 0, 360}, width, preview, style);
}

void PlanSheet::member(const LineArc& side1, const LineArc& side2, double width, int32_t preview, int32_t colour)
{
    // Both sides are tested first; otherwise one bad side would leave a lone line and joins to
    // meaningless ends.
    if (!LineArc_IsDrawable(side1) || !LineArc_IsDrawable(side2))
        return;
    const PlanEnds a = LineArc_Ends(side1), b = LineArc_Ends(side2);
    element(side1, width, preview, 0, colour);
    element(side2, width, preview, 0, colour);
    line(a.start, b.start, width, preview, 0, colour);
    line(a.end, b.end, width, preview, 0, colour);
}

namespace {

constexpr int32_t kBlack = vb::palette::kBlack;

void place(vbui::Surface& s, const QString& t, PlanPoint p, double fx, double fy)
{
    // Absolute sizes keep the offsets the same whichever sign the surface's axes give its
    // measurements. With w = 200 and fx = -0.45 the text starts 90 to the left of p.
    const double w = std::fabs(s.TextWidth(t)), h = std::fabs(s.TextHeight(t));
    s.setCurrentX(p.x + fx * w);
    s.setCurrentY(p.y + fy * h);
    s.Print(t);
}

} // namespace

void PlanSheet::text(const QString& t, PlanPoint p, double fx, double fy, float size, int32_t colour)
{
    if (t.isEmpty() || !std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    tick();
    vbui::Surface& pr = Canvas_Printer();
    pr.setFontSize(size > 0 ? size : fontSize_);
    pr.setForeColor(colour);
    place(pr, t, p, fx, fy);
    // Black is restored so that a coloured text does not tint what is printed next on the shared
    // printer.
    pr.setForeColor(kBlack);
}

void PlanSheet::previewText(const QString& t, PlanPoint p, double fx, double fy, double size)
{
    if (!preview_ || t.isEmpty() || !std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    vbui::Surface& pic = Canvas_Picture1();
    pic.setFontSize(size);
    place(pic, t, p, fx, fy);
}

void PlanSheet::note(const QString& text)
{
    // Many elements can report the same problem; it is listed once.
    if (!notes_.contains(text))
        notes_ << text;
}

void PlanSheet::finish()
{
    if (notes_.isEmpty())
        return;
    // Inside the frame along its top edge, one line a note.
    const float n = planView().ZuScale;
    vbui::Surface& pr = Canvas_Printer();
    pr.setFontSize(fontSize_);
    pr.setForeColor(kBlack);
    // Y is set only for the first note, since each Print moves down a line, while X is set again
    // for each. At scale 100 the first note starts at (200, 19400).
    pr.setCurrentY(195 * n - 1 * n);
    for (const QString& t : notes_) {
        pr.setCurrentX(2 * n);
        pr.Print(t);
    }
}

// ---- columns ----

void Columns_Print(PlanSheet& sheet, const std::vector<PlanColumn>& columns, const ColumnMarks& m)
{
    for (const PlanColumn& col : columns) {
        const ColumnRec& c = col.rec;
        PlanPoint at{c.X, c.Y};
        const bool round = c.EnFlag == 1;
        if (!round && c.EnFlag != 0) {
            // No outline for another shape; the name stands at the label point.
        } else if (!round || m.roundEdges) {
            for (const LineArc& e : c.Edges)
                sheet.line({e.x1, e.y1}, {e.x2, e.y2}, m.edgeWidth, kPlanSheetWhite);
        }
        if (round) {
            const OutlineRow row(c.Edges);
            // The circle is worked out from four edges, so a shorter outline gets none and the
            // name stays at the label point.
            if (row.n >= 4) {
                if (auto q = ColumnQuad_Circle(1, row.X1, row.Y1, row.X2, row.Y2, false)) {
                    sheet.circle(q->centre, q->r, m.circleWidth, kNoPreview, m.circleStyle);
                    // The circle above went to paper only; this call draws the canvas version, so
                    // passing a preview colour above as well would draw the circle twice.
                    if (sheet.previewOn()) {
                        float cx = 0, cy = 0, r = 0;
                        ColumnQuad_Draw(1, row.X1, row.Y1, row.X2, row.Y2, kPlanSheetWhite, cx, cy, r);
                    }
                    if (m.nameAtCentre)
                        at = q->centre;
                }
            }
        }
        if (!m.names)
            continue;
        sheet.text(c.Name, at, m.fx, m.fy);
        if (m.previewSize > 0)
            sheet.previewText(c.Name, at, m.pfx, m.pfy, m.previewSize);
    }
}

// ---- the run ----

bool PrintDocument_Failed()
{
    // A printer that is not a PrinterSurface has no such state to ask for and counts as not
    // failed.
    auto* printer = dynamic_cast<vbui::PrinterSurface*>(&vbui::Printer());
    return printer && !printer->documentOpen();
}

// Canvas and page have separate try blocks, so a grid that fails on the canvas is still attempted
// on paper. PrintStopped is no vb::Error and passes through to PlanPrint_Run.
void PlanPrint_Grid(vbui::Form& window, PlanSheet& sheet, int32_t dimColour)
{
    try {
        Grid_Load_Draw(window);
    } catch (const vb::Error&) {
        // Only the canvas lacks the grid; the page's grid is named below if it fails too.
    }
    sheet.tick();
    try {
        Grid_Load_Print(dimColour);
    } catch (const vb::Error&) {
        sheet.note(QStringLiteral("通り芯（通り芯ファイルが読めません）"));
    }
}

PlanPrintEnd PlanPrint_Run(vbui::Form& window, PlanSheet& sheet, const QString& title,
                           const std::function<void()>& body, bool gridFirst)
{
    vbui::Surface& pr = vbui::Printer();
    // This note is added after the document is killed, so it can only be read through notes().
    auto failed = [&] {
        pr.KillDoc();
        sheet.note(QStringLiteral("この図面（プリンタに出力できませんでした）"));
        return PlanPrintEnd::Failed;
    };
    try {
        Frame_Draw(window);
        sheet.tick();
        Frame_Print(title);
        if (gridFirst)
            PlanPrint_Grid(window, sheet);
        // Checked before the body, to spare drawing a whole plan for a document that did not open,
        // and again before EndDoc, so that Printed is not returned for it.
        if (PrintDocument_Failed())
            return failed();
        sheet.tick();
        body();
        if (PrintDocument_Failed())
            return failed();
        pr.EndDoc();
        return PlanPrintEnd::Printed;
    } catch (const PrintStopped&) {
        // A stop by the user adds no note, unlike the failures.
        pr.KillDoc();
        return PlanPrintEnd::Stopped;
    } catch (const vb::Error& e) {
        pr.KillDoc();
        sheet.note(QStringLiteral("この図面（印刷できませんでした: %1）").arg(e.text));
        return PlanPrintEnd::Failed;
    }
}

} // namespace qrt95
