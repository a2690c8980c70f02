/*
 * Draws a dimension with its length label and finds room for labels among those already placed.
 * Drawing and box measurement go through the same label placement, so a box describes the text
 * that gets drawn. That placement may exchange the end points handed to it and leaves its font set
 * on the surface it measures on. The layout collects the boxes of the texts taken and tests later
 * texts and dimensions against them, so the order of placing decides which label gives way.
 */
#include "earthwork/earth_snpo_draw.h"

#include "earthwork/model/earth_plan_values.h"
#include "platform/ui/surface.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/grid/dim_text.h"
#include "shared/ui/grid/angled_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace qrt95 {

namespace {

constexpr double kDegToRadEarth = 0.01745329277777778;
constexpr double kEndCircle = 50;
constexpr double kPlaceSize = 3;

int whole(double v) { return int(std::trunc(v)); }

} // namespace

QString Earth_SnpoLabel_Text(const QString& lengthText)
{
    double v = LeadNum(lengthText);
    if (!std::isfinite(v))
        v = 0;
    // 1234.5 gives 1235 and -2.5 gives -3; -0.4 gives minus zero, which equals 0 and so yields no
    // label.
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    return r == 0 ? QString() : QString::number(qint64(r));
}

EarthSnpoPlace Earth_SnpoText_Place(EarthDrawSheet& sheet, const QString& label, double size, float& x1, float& y1,
                                    float& x2, float& y2, double mx, double my)
{
    vbui::Surface& m = sheet.place();
    const double ritu = sheet.placeRitu();
    const double H = std::fabs(m.ScaleY(ritu * size, vbui::vbPixels, vbui::vbUser));
    double angle = std::atan2(double(y2) - y1, double(x2) - x1) / kDegToRadEarth;
    if (angle < 0)
        angle += 360;
    if (angle >= 360 - 0.001)
        angle = 0;
    // 359.996 passes the check above but rounds to 360 here, hence the second wrap to 0.
    angle = std::floor(angle * 100 + 0.5) / 100;
    if (angle == 360)
        angle = 0;
    auto exchange = [&] {
        std::swap(x1, x2);
        std::swap(y1, y2);
    };
    // From here the angle is brought to 0 to 90 or to 271 and above, the ends being exchanged with
    // each half turn so that (x1, y1) is the end the text reads from: 135 becomes 315, 225 becomes
    // 45.
    if (angle > 90 && angle < 180) {
        angle += 180;
        exchange();
    }
    if (angle > 180 && angle < 270) {
        angle -= 180;
        exchange();
    }
    if (whole(angle) == 180) {
        angle = 0;
        exchange();
    }
    // Also takes in what the first turn made of 90.01 to 90.99: 90.5 became 270.5 with its ends
    // exchanged, and here becomes 90 with them exchanged back. A line running straight down, 270,
    // is exchanged once.
    if (whole(angle) == 270) {
        angle = 90;
        exchange();
    }
    sheet.font(kDokojiFontName, sheet.viewRitu() * size);
    // The width below is read from m, so m needs the font as well, at its own zoom.
    if (&m != &sheet.measure()) {
        m.setFontName(kDokojiFontName);
        m.setFontSize(ritu * size);
    }
    const double w = std::fabs(m.TextWidth(label)) / 2;
    EarthSnpoPlace p;
    p.angle = angle;
    // a dimension of no length: the label starts at its middle
    p.tx = mx;
    p.ty = my;
    // Steps half the label's width from the middle towards the reading end. The exchanges have to
    // be done by now, or the text would start on the far side of the middle and run away from it.
    if (const auto at = Point_AtDist({float(mx), float(my)}, {x1, y1}, float(w))) {
        p.tx = at->x;
        p.ty = at->y;
    }
    const double ox = std::fabs(H * std::cos(angle * kDegToRadEarth));
    double oy = std::fabs(H * std::sin(angle * kDegToRadEarth));
    if (angle == 0)
        oy = H;
    if (angle > 0 && angle < 90) {
        p.tx -= ox;
        p.ty += oy;
    }
    if (angle > 270 && angle < 360) {
        p.tx += ox;
        p.ty += oy;
    }
    if (whole(angle) == 0 || whole(angle - 360) == 0 || whole(angle - 180) == 0)
        p.ty += oy;
    if (whole(angle - 90) == 0 || whole(angle - 270) == 0)
        p.tx -= H;
    return p;
}

namespace {

// A dimension's label and where it starts (the ends exchanged where it turns).
struct SnpoLabel {
    QString text;
    EarthSnpoPlace at;
};
// The place is worked out at kPlaceSize whatever size the caller draws at, so a label drawn larger
// or smaller keeps the same start.
SnpoLabel snpoLabel(EarthDrawSheet& sheet, const QString& lengthText, float& x1, float& y1, float& x2, float& y2)
{
    SnpoLabel l{Earth_SnpoLabel_Text(lengthText), {}};
    const double mx = (double(x1) + x2) / 2, my = (double(y1) + y2) / 2;
    l.at = Earth_SnpoText_Place(sheet, l.text, kPlaceSize, x1, y1, x2, y2, mx, my);
    return l;
}

// The label's strokes on paper.
QVector<StrokeSegment> paperStrokes(const EarthDrawSheet& sheet, const SnpoLabel& l, double size)
{
    const double cell = sheet.zuScale() * 1.5 * size / 5;
    QString text = l.text;
    return DimText_Strokes(text, l.at.tx, l.at.ty, cell, 0, l.at.angle, l.at.angle, 1.5, 0);
}

// The label's pixel height on the canvas.
double screenPixels(const EarthDrawSheet& sheet, double size) { return std::nearbyint(sheet.viewRitu() * size); }

} // namespace

void Earth_Snpo_Draw(EarthDrawSheet& sheet, const QString& lengthText, double size, int32_t colour, float& x1, float& y1,
                     float& x2, float& y2)
{
    if (sheet.mode() == EarthMode::None)
        return;
    sheet.line({x1, y1}, {x2, y2}, colour);
    sheet.shape(3, {x1, y1, float(kEndCircle), 0, 360}, colour);
    sheet.shape(3, {x2, y2, float(kEndCircle), 0, 360}, colour);
    const SnpoLabel l = snpoLabel(sheet, lengthText, x1, y1, x2, y2);
    if (l.text.isEmpty())
        return;
    if (sheet.paper()) {
        for (const StrokeSegment& s : paperStrokes(sheet, l, size))
            sheet.line({float(s.x1), float(s.y1)}, {float(s.x2), float(s.y2)}, 0);
        return;
    }
    vbui::Surface& s = sheet.surface();
    s.setForeColor(colour);
    Print_Font_Set(l.text, s, l.at.tx, l.at.ty, screenPixels(sheet, size), l.at.angle * 10);
}

// The ends come in by value, so an exchange made while placing the label stays in here and the
// caller's dimension keeps its direction.
std::optional<EarthTextBox> Earth_SnpoLabel_Box(EarthDrawSheet& sheet, const QString& lengthText, double size,
                                                float x1, float y1, float x2, float y2)
{
    if (sheet.mode() == EarthMode::None)
        return std::nullopt;
    const SnpoLabel l = snpoLabel(sheet, lengthText, x1, y1, x2, y2);
    if (l.text.isEmpty())
        return std::nullopt;
    // The limits start inside out. Where no point is added, as for a label without strokes, left
    // stays above right and the check at the end returns none.
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    auto add = [&](double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    };
    if (sheet.paper()) {
        for (const StrokeSegment& s : paperStrokes(sheet, l, size)) {
            add(s.x1, s.y1);
            add(s.x2, s.y2);
        }
    } else {
        // the text as Print_Font_Set writes it: its top left at the start, turned by the angle
        vbui::Surface& s = sheet.surface();
        const double keep = s.FontSize();
        // Pixels to points at 20 twips a point: 12 pixels of 15 twips are 9 points.
        s.setFontSize(screenPixels(sheet, size) * s.TwipsPerPixelY() / 20.0);
        const double w = std::fabs(s.TextWidth(l.text)), h = std::fabs(s.TextHeight(l.text));
        s.setFontSize(keep);
        const double a = l.at.angle * kDegToRadEarth, c = std::cos(a), n = std::sin(a);
        // The corners, u along the text and v down from its top. At 90 degrees a text 400 wide and
        // 150 high covers tx to tx + 150 and ty to ty + 400.
        for (const auto& [u, v] : {std::pair{0.0, 0.0}, std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}})
            add(l.at.tx + u * c + v * n, l.at.ty + u * n - v * c);
    }
    if (!(left <= right && bottom <= top))
        return std::nullopt;
    return EarthTextBox{left, bottom, right - left, top - bottom};
}

void Earth_CenterText_Draw(EarthDrawSheet& sheet, double x, double y, const QString& text, double size, int32_t colour)
{
    sheet.font(kDokojiFontName, sheet.viewRitu() * size);
    sheet.text(x - sheet.textWidth(text) / 2, y, text, colour);
}

double Earth_TextBox_Clear(const EarthTextBox& box, const std::vector<EarthTextBox>& taken,
                           const std::vector<LineArc>& outline)
{
    auto clear = [&](double dy) {
        // Boxes that merely share an edge do not overlap, so two equal boxes 200 high at the same
        // place are parted by a move of exactly 200.
        EarthTextBox b = box;
        b.bottom += dy;
        for (const EarthTextBox& t : taken)
            if (b.overlaps(t))
                return false;
        return true;
    };
    if (clear(0))
        return 0;
    if (outline.empty() || box.height <= 0)
        return 0;
    const OutlineRow row(outline);
    const double cx = box.left + box.width / 2, cy = box.bottom + box.height / 2;
    // Nearer places come first, and up before down: for a height of 200 the moves are +200, -200,
    // +400, -400 and so on to -1600.
    for (int k = 1; k <= 8; ++k)
        for (double dy : {k * box.height, -k * box.height})
            if (clear(dy) && Point_InOutline({float(cx), float(cy + dy)}, row))
                return dy;
    // an outline with no clear place inside: the nearest clear place beside it
    for (int k = 1; k <= 8; ++k)
        for (double dy : {k * box.height, -k * box.height})
            if (clear(dy))
                return dy;
    // 0 also stands for finding no clear place, so the caller cannot tell it from a box that was
    // clear at the start.
    return 0;
}

void EarthLabelLayout::takeText(const EarthDrawSheet& sheet, double x, double y, const QString& text)
{
    take(Earth_TextBox(x, y, sheet.textWidth(text), sheet.textHeight(text)));
}

double EarthLabelLayout::shift(const EarthDrawSheet& sheet, double x, double y, const QString& text,
                               const std::vector<LineArc>& outline) const
{
    // Nothing is taken here: the caller has to take the text at its shifted y for later labels to
    // keep off it.
    return Earth_TextBox_Clear(Earth_TextBox(x, y, sheet.textWidth(text), sheet.textHeight(text)), taken_, outline);
}

namespace {

// Whether the segment comes within the margin of the box.
bool segmentTouches(double x1, double y1, double x2, double y2, const EarthTextBox& b, double margin)
{
    // The box is grown by the margin on each side, so a margin of the end circle's radius keeps
    // the circles off the text too.
    return Segment_InBox(x1, y1, x2, y2, b.left - margin, b.bottom - margin, b.left + b.width + margin,
                         b.bottom + b.height + margin)
        .has_value();
}

} // namespace

void EarthLabelLayout::dimensionClear(EarthDrawSheet& sheet, const QString& lengthText, double size, float& x1,
                                      float& y1, float& x2, float& y2, const std::vector<LineArc>& outline) const
{
    auto clear = [&](double ax, double ay, double bx, double by) {
        const std::optional<EarthTextBox> label =
            Earth_SnpoLabel_Box(sheet, lengthText, size, float(ax), float(ay), float(bx), float(by));
        for (const EarthTextBox& b : taken_)
            if (segmentTouches(ax, ay, bx, by, b, kEndCircle) || (label && label->overlaps(b)))
                return false;
        return true;
    };
    if (!Earth_Snpo_IsSet(x1, y1, x2, y2) || clear(x1, y1, x2, y2))
        return;
    const double length = std::hypot(double(x2) - x1, double(y2) - y1);
    if (!(length > 0))
        return;
    // the straight edge one end lies on: the dimension slides along it in steps of an end
    // circle's radius, at most so many steps either way
    constexpr int kMostMoves = 1000;
    for (const LineArc& e : outline) {
        if (e.R != 0)
            continue;
        const double ex = double(e.x2) - e.x1, ey = double(e.y2) - e.y1, el = std::hypot(ex, ey);
        if (!(el > 0 && std::isfinite(el)))
            continue;
        const double ux = ex / el, uy = ey / el;
        for (const auto& [px, py] : {std::pair{double(x1), double(y1)}, std::pair{double(x2), double(y2)}}) {
            // s is how far along the edge the end lies, off its distance from the edge; a
            // tolerance of 1 still accepts an end that float rounding has moved slightly.
            const double s = (px - e.x1) * ux + (py - e.y1) * uy;
            const double off = std::fabs((px - e.x1) * uy - (py - e.y1) * ux);
            if (!(off <= 1 && s >= -1 && s <= el + 1))
                continue;
            // An edge of 1000 and a dimension of 300 leave the end 300 to 700. On an edge of 400
            // the limits would cross (300 and 100), so both fall back to the middle, 200.
            const double lo = std::min(length, el / 2), hi = std::max(el - length, el / 2);
            const double reach = std::max(s - lo, hi - s);
            constexpr double step = kEndCircle;
            for (int k = 1; k <= kMostMoves && k * step <= reach; ++k)
                for (double d : {k * step, -k * step}) {
                    if (s + d < lo || s + d > hi)
                        continue;
                    const double mx = d * ux, my = d * uy;
                    if (clear(x1 + mx, y1 + my, x2 + mx, y2 + my)) {
                        x1 = float(x1 + mx);
                        y1 = float(y1 + my);
                        x2 = float(x2 + mx);
                        y2 = float(y2 + my);
                        return;
                    }
                }
            // The first straight edge found to hold an end settles it: with no clear place along
            // it the dimension stays put and later edges are not tried.
            return;
        }
    }
}

} // namespace qrt95
