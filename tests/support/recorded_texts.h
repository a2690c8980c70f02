#pragma once
// The texts a recording surface received as boxes in its user scale (y up), measured in the
// font each was written in.
#include "platform/ui/recording_surface.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace testsupport {

struct RecordedText {
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0;   // y up
    // Overlapping by more than the slack either way (lines that touch are apart).
    bool overlaps(const RecordedText& o, double slack = 0.5) const
    {
        return left < o.right - slack && o.left < right - slack && bottom < o.top - slack && o.bottom < top - slack;
    }
    // Whether the segment passes through the box.
    bool crossedBy(double x1, double y1, double x2, double y2) const
    {
        const int n = 200;
        for (int i = 0; i <= n; ++i) {
            const double x = x1 + (x2 - x1) * i / n, y = y1 + (y2 - y1) * i / n;
            if (x > left && x < right && y > bottom && y < top)
                return true;
        }
        return false;
    }
};

inline std::vector<RecordedText> recordedTexts(vbui::RecordingSurface& s)
{
    std::vector<RecordedText> out;
    for (const vbui::Primitive& t : s.ofKind(vbui::Primitive::Text)) {
        s.setFontName(t.fontName);
        s.setFontSize(t.fontSize);
        const double w = std::fabs(s.TextWidth(t.text)), h = std::fabs(s.TextHeight(t.text));
        out.push_back({t.text, t.v[0], t.v[1], t.v[0] + w, t.v[1] - h});
    }
    return out;
}

// The filled boxes a recording surface received, as boxes (y up).
inline std::vector<RecordedText> recordedFilledBoxes(const vbui::RecordingSurface& s)
{
    std::vector<RecordedText> out;
    for (const vbui::Primitive& b : s.ofKind(vbui::Primitive::FilledBox))
        out.push_back({QString(), std::min(b.v[0], b.v[2]), std::max(b.v[1], b.v[3]), std::max(b.v[0], b.v[2]),
                       std::min(b.v[1], b.v[3])});
    return out;
}

} // namespace testsupport
