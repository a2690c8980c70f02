#pragma once
// The page of one plan drawing: every element goes once through here, onto the printer page in
// its paper colour and, where it has a preview colour, onto the window's canvas. Texts go on
// paper (and on the canvas where asked); notes name what the drawing could not show.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace insatu {

inline constexpr int32_t kBlue = 0xFF0000;        // RGB(0, 0, 255)
inline constexpr int32_t kBlack = 0;
inline constexpr int32_t kRed = 0x0000FF;
inline constexpr int32_t kWhite = 0xFFFFFF;
inline constexpr int32_t kLightGrey = 0xC0C0C0;
inline constexpr int32_t kOlive = 0x008080;       // RGB(128, 128, 0)
inline constexpr int32_t kSlabHatch = 0x80C0FF;   // RGB(255, 192, 128)
inline constexpr int32_t kLevelHatch = 0xFFFF80;  // RGB(128, 255, 255)
inline constexpr int32_t kNoPreview = -1;

// Raised by the element hook when the user stopped the run.
struct PrintStopped {};

class PlanSheet {
public:
    // fontSize: PrtGridFontSize. preview: whether the canvas mirrors the page.
    PlanSheet(float fontSize, bool preview);

    float fontSize() const { return fontSize_; }
    bool previewOn() const { return preview_; }
    // Called before every element; may yield to window events and raise PrintStopped.
    std::function<void()> onElement;

    // A line or arc (by the sign of R) in blue; one that could not be drawn without reaching
    // the origin (not a number, a negative radius) is left out, as the plan windows leave it.
    void element(const qrt95::LineArc& e, double width, int32_t preview = kNoPreview, int16_t style = 0,
                 int32_t colour = kBlue);
    void line(qrt95::PlanPoint a, qrt95::PlanPoint b, double width, int32_t preview = kNoPreview, int16_t style = 0);
    void circle(qrt95::PlanPoint c, float r, double width, int32_t preview = kNoPreview, int16_t style = 0);
    // A wall's, beam's or strip's outline: both side lines and the straight lines joining their
    // starts and their ends.
    void member(const qrt95::LineArc& side1, const qrt95::LineArc& side2, double width, int32_t preview);

    // A text on paper with its top left at p + (fx w, fy h), w and h its size at `size` (the
    // sheet's font size when 0); black unless a colour is given.
    void text(const QString& t, qrt95::PlanPoint p, double fx, double fy, float size = 0, int32_t colour = kBlack);
    // The same on the canvas at a canvas font size.
    void previewText(const QString& t, qrt95::PlanPoint p, double fx, double fy, double size);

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

} // namespace insatu
