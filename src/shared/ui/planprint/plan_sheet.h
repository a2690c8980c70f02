#pragma once
// The page of one plan drawing: every element goes once through here, onto the printer page in
// its paper colour and, where it has a preview colour, onto the window's canvas. Texts go on
// paper (and on the canvas where asked); notes name what the drawing could not show.
// PlanPrint_Run prints one plan as one document: the sheet frame with its title block and the
// grid on the canvas and the page, then the plan's own elements.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/column_files.h"
#include "platform/core/palette.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace vbui { class Form; }

namespace qrt95 {

inline constexpr int32_t kPlanSheetBlue = vb::palette::kBlue;    // RGB(0, 0, 255)
inline constexpr int32_t kPlanSheetWhite = vb::palette::kWhite;
inline constexpr int32_t kNoPreview = -1;

// Raised by the element hook when the user stopped the run.
struct PrintStopped {};

class PlanSheet {
public:
    // fontSize: the size of the drawing's texts. preview: whether the canvas mirrors the page.
    PlanSheet(float fontSize, bool preview);

    float fontSize() const { return fontSize_; }
    bool previewOn() const { return preview_; }
    // Called before every element; may yield to window events and raise PrintStopped.
    std::function<void()> onElement;

    // A line or arc (by the sign of R) in blue; one that could not be drawn without reaching
    // the origin (not a number, a negative radius) is left out, as the plan windows leave it.
    void element(const LineArc& e, double width, int32_t preview = kNoPreview, int16_t style = 0,
                 int32_t colour = kPlanSheetBlue);
    void line(PlanPoint a, PlanPoint b, double width, int32_t preview = kNoPreview, int16_t style = 0,
              int32_t colour = kPlanSheetBlue);
    void circle(PlanPoint c, float r, double width, int32_t preview = kNoPreview, int16_t style = 0);
    // A wall's, beam's or strip's outline: both side lines and the straight lines joining their
    // starts and their ends.
    void member(const LineArc& side1, const LineArc& side2, double width, int32_t preview,
                int32_t colour = kPlanSheetBlue);

    // A text on paper with its top left at p + (fx w, fy h), w and h its size at `size` (the
    // sheet's font size when 0); black unless a colour is given.
    void text(const QString& t, PlanPoint p, double fx, double fy, float size = 0, int32_t colour = 0);
    // The same on the canvas at a canvas font size.
    void previewText(const QString& t, PlanPoint p, double fx, double fy, double size);

    // What the drawing could not show; printed along the frame's top edge by finish().
    void note(const QString& text);
    const QStringList& notes() const { return notes_; }
    void finish();

    // Element hook call for code that prints through the shared printers.
    void tick();

private:
    float fontSize_;
    bool preview_;
    QStringList notes_;
};

// ---- columns ----

struct PlanColumn {
    ColumnRec rec;
};

// How a drawing prints its columns: widths, the round column's circle, where the name stands
// (its top left at the point + (fx w, fy h)) and its size on the canvas (0: not there).
struct ColumnMarks {
    double edgeWidth = 2;
    double circleWidth = 2;
    int16_t circleStyle = 0;
    bool roundEdges = false;     // a round column's four edges printed besides its circle
    bool names = true;           // the column's name printed
    bool nameAtCentre = true;    // a round column's name at its circle's centre
    double fx = -0.45, fy = 0.9;
    double previewSize = 0;
    double pfx = -0.45, pfy = 0.9;
};
// Polygon columns by their edges, round ones (kind 1) by their circle, in blue; on the canvas the
// edges, and a round column's four edges with its circle, in white.
void Columns_Print(PlanSheet& sheet, const std::vector<PlanColumn>& columns, const ColumnMarks& marks);

// ---- the run ----

enum class PlanPrintEnd { Printed, Stopped, Failed };

// The printer could not open the document it was given (no page was drawn).
bool PrintDocument_Failed();

// One plan as one print document: the frame and title block (`title` in its last cell) and the
// grid on the window's canvas and on the printer page at the drawing scale, then `body`, then the
// document ended. A stop (PrintStopped from the element hook) or a run-time error abandons the
// document, as does a printer that could not open it; the sheet's notes say why it failed.
// gridFirst false leaves the grid to the body (PlanPrint_Grid where its layer comes).
PlanPrintEnd PlanPrint_Run(vbui::Form& window, PlanSheet& sheet, const QString& title,
                           const std::function<void()>& body, bool gridFirst = true);
// The job's grid on the window's canvas and on the page, its dimensions in dimColour; a grid file
// that cannot be read is noted on the sheet.
void PlanPrint_Grid(vbui::Form& window, PlanSheet& sheet, int32_t dimColour = 0);

} // namespace qrt95
