#pragma once
// The section figures of a footing card, as models in list millimetres about the anchor (0, 0):
// the footing section with its levels (DksSection_Figure) and the skirt, end and rise bars in
// section (DksHakama_Figure). DksFigure_Draw puts one on a screen or printer surface.
#include "lists/footing/dks_list_model.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace vbui {
class Surface;
}

namespace lists {

enum class DksPen { Outline, Ground, FloorLevel, Dimension, Bar, DottedBar };

struct DksFigLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    DksPen pen = DksPen::Outline;
};
// A text at y: its left edge at x (align 0), centred on x (1) or its right edge at x (2); standing
// on y, centred on it, or hanging from it row text heights lower.
struct DksFigText {
    enum VAlign { Stand, Middle, Hang };
    QString text;
    double x = 0, y = 0;
    int align = 0;
    VAlign valign = Stand;
    int row = 0;
};
struct DksFigure {
    std::vector<DksFigLine> lines;
    std::vector<QPointF> circles;   // bars crossing the section
    std::vector<DksFigText> texts;
};

// The five heights (pedestal, slope, base, lean concrete, gravel) with their defaults when empty;
// the base's default differs between the two figures (300 and 500).
struct DksHeights {
    double kb = 0, nr = 0, bs = 0, sc = 0, gr = 0;
    double H() const { return kb + nr + bs + sc + gr; }
};
DksHeights DksHeights_Of(const DksMark& m, double baseDefault);

// The section through the footing along x. full adds the height chain and its texts (the sheet
// and the printed page). step is the floor's step between ground and floor level.
DksFigure DksSection_Figure(const DksMark& m, const QString& floorName, double step, bool full);

// The skirt, end and rise bars in section; without full only the ground line and the outline.
DksFigure DksHakama_Figure(const DksMark& m, double step, bool full);

// Draws the figure fitted into the box, lines and texts in colour (0 on paper).
void DksFigure_Draw(vbui::Surface& s, const DksFigure& f, const QRectF& box, int colour);

} // namespace lists
