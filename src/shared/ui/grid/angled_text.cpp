#include "shared/ui/grid/angled_text.h"

#include "platform/ui/surface.h"

#include <cmath>

namespace qrt95 {

namespace {

// Largest point size a font takes; bigger requests are drawn at this size.
constexpr double kMaxFontPoints = 2160;

// Saves the target's font on entry and puts it back on exit, also when printing fails.
class FontKeeper {
public:
    explicit FontKeeper(vbui::Surface& s)
        : s_(s), name_(s.FontName()), size_(s.FontSize()), bold_(s.FontBold()), italic_(s.FontItalic()),
          underline_(s.FontUnderline()), escapement_(s.FontEscapement())
    {
    }
    ~FontKeeper()
    {
        s_.setFontName(name_);
        s_.setFontSize(size_);
        s_.setFontBold(bold_);
        s_.setFontItalic(italic_);
        s_.setFontUnderline(underline_);
        s_.setFontEscapement(escapement_);
    }

private:
    vbui::Surface& s_;
    QString name_;
    double size_;
    bool bold_, italic_, underline_;
    int escapement_;
};

} // namespace

void Print_Font_Set(const QString& text, vbui::Surface& target, double x, double y, double height, double angle)
{
    const double px = std::nearbyint(height);
    const double tenths = std::nearbyint(angle);
    if (!std::isfinite(px) || px <= 0 || !std::isfinite(tenths) || !std::isfinite(x) || !std::isfinite(y))
        return;
    FontKeeper keep(target);
    // device pixels to points at the target's resolution
    const double points = px * target.TwipsPerPixelY() / 20.0;
    target.setFontSize(std::min(points, kMaxFontPoints));
    target.setFontEscapement(int(std::fmod(tenths, 3600.0)));
    target.setCurrentX(x);
    target.setCurrentY(y);
    target.Print(text);
}

} // namespace qrt95
