#pragma once
// Where the earthwork plan is drawn: the plan canvas with its open magnifier windows ("D"), or a
// printed page ("P"). One drawing routine serves both; the sheet knows the mode, the scale, the
// zoom and how a pen width and a colour go onto paper.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace vbui { class Surface; }

namespace qrt95 {

enum class EarthMode { Screen, Paper, None };
// "D" the canvas, "P" the page, anything else nothing.
EarthMode EarthMode_Of(const QString& mode);

// A straight line of a batch in its colour.
struct EarthColouredLine {
    PlanPoint a, b;
    int32_t colour = 0;
};

class EarthDrawSheet {
public:
    // The canvas (screen) or the page (paper) in plan millimetres, y up.
    EarthDrawSheet(vbui::Surface& surface, EarthMode mode, float zuScale, float viewRitu);
    // A magnifier window shown beside the canvas: elements go onto it too, texts do not.
    void mirror(vbui::Surface& window);
    // The surface labels are measured on (paper: the canvas the page was laid out on).
    void measureOn(vbui::Surface& canvas) { measure_ = &canvas; }
    // Where dimension labels are laid out, at that surface's zoom (a page: the canvas it is traced
    // on, so that a label stands off its line as on the screen). Unset: the measure surface.
    void placeOn(vbui::Surface& canvas, float viewRitu)
    {
        place_ = &canvas;
        placeRitu_ = viewRitu;
    }
    vbui::Surface& place() { return place_ ? *place_ : *measure_; }
    float placeRitu() const { return place_ ? placeRitu_ : viewRitu_; }
    // Printer twips per pixel, for the pen widths on paper.
    void setTwipsPerPixel(double t) { twips_ = t; }

    EarthMode mode() const { return mode_; }
    bool paper() const { return mode_ == EarthMode::Paper; }
    float zuScale() const { return zuScale_; }
    float viewRitu() const { return viewRitu_; }
    // The size of the dimension texts (寸法文字): 1 normal, 2 large.
    int16_t snpoMojiSize() const { return snpoMojiSize_; }
    void setSnpoMojiSize(int16_t size) { snpoMojiSize_ = size == 2 ? 2 : 1; }
    vbui::Surface& surface() { return *surface_; }
    const vbui::Surface& surface() const { return *surface_; }
    vbui::Surface& measure() { return *measure_; }

    // One element: kind 1 a point mark, 2 a line, 3 a circle or arc (a positive radius always
    // draws an arc), in the colour and line style; on paper with the pen width factor.
    void shape(int16_t kind, const LineArc& e, int32_t colour, int16_t style = 0, double width = 1);
    // The element by its radius (Sgn(R) + 2).
    void element(const LineArc& e, int32_t colour, int16_t style = 0, double width = 1);
    void line(PlanPoint a, PlanPoint b, int32_t colour, int16_t style = 0, double width = 1);
    // Exclusive-or on the screen, so that drawing it again takes it away; plain on paper.
    void xorShape(int16_t kind, const LineArc& e, int32_t colour);
    // Straight lines in one pass a surface.
    void lines(const std::vector<EarthColouredLine>& batch);

    // Texts on the canvas (paper: the page) in the font and size (points) given.
    void font(const QString& name, double size);
    double textWidth(const QString& text) const;    // plan mm
    double textHeight(const QString& text) const;   // plan mm, positive
    // The text with its top left at (x, y).
    void text(double x, double y, const QString& text, int32_t colour);

private:
    vbui::Surface* surface_;
    vbui::Surface* measure_;
    vbui::Surface* place_ = nullptr;
    float placeRitu_ = 1;
    std::vector<vbui::Surface*> mirrors_;
    EarthMode mode_;
    float zuScale_, viewRitu_;
    double twips_ = 15;
    int16_t snpoMojiSize_ = 1;
};

// The current window's canvas and its open magnifier windows as a screen sheet in the current view.
EarthDrawSheet EarthDrawSheet_Screen();

} // namespace qrt95
