#pragma once
// Arcs: a circle from its centre and radius, the arc through two points with a radius, the arc
// through three points, and the fillet of two lines. Each appends the arc and its centre point.
#include "plan/grid/kjs_arc_geom.h"
#include "plan/grid/kjs_part.h"

namespace plan {

class KjsArcs : public KjsPart {
public:
    using KjsPart::KjsPart;
    void registerCommands() override;
    void clear() override;
    void afterView() override;

    // The guide arc last drawn (radius 0: none).
    KjsArc Guide;
    // The fillet: the picks' feet on the two lines and the lines' corner.
    double Foot1X = 0, Foot1Y = 0, Foot2X = 0, Foot2Y = 0, CornerX = 0, CornerY = 0;

    void HankeiEn(float& x, float& y);
    void HankeiKettei(QString& AnsWer);
    void Enko2Ten(float& x, float& y);
    // True when a guide could be drawn for the pointer.
    bool Enko2TenGuide(float x, float y);
    void Enko2tenKettei(QString& AnsWer);
    void Enko3ten(float& x, float& y);
    bool Enko3TenGuide(float x, float y);
    void Enko2Sen(float& x, float& y);
    void Enko2SenKettei(QString& AnsWer);

private:
    // Appends the arc and its centre point and starts the command again.
    void complete(const KjsArc& arc, const QString& nextPrompt);
};

} // namespace plan
