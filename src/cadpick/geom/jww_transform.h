#pragma once
// Moving, scaling, rotating and mirroring entities: p -> R(angle) S (p - base) + base + S offset.
// Each entity transform returns a new record; only coordinates, sizes and angles change. Under a
// move (scales 1, no turn) arcs and texts keep their sizes and angles: only their places move.
#include "cadpick/doc/jww_document.h"

namespace cadpick {

struct JwwTransform {
    double baseX = 0, baseY = 0;
    double offsetX = 0, offsetY = 0;
    double scaleX = 1, scaleY = 1;
    double angle = 0;
};

inline JwwTransform JwwTransform_Move(double dx, double dy) { return JwwTransform{0, 0, dx, dy, 1, 1, 0}; }

JwwPickPoint Jww_TransformPoint(double x, double y, const JwwTransform& t, int16_t code = 0);
CDataSen JwwSen_Transform(const CDataSen& e, const JwwTransform& t);

// A transform made ready for many points, its turn worked out once: the very results of
// Jww_TransformPoint and JwwSen_Transform.
struct JwwPointMap {
    double baseX, baseY, scaleX, scaleY, c = 1, s = 0, shiftX, shiftY;
    bool turned;

    explicit JwwPointMap(const JwwTransform& t);
    void apply(double& x, double& y) const
    {
        const double e = (x - baseX) * scaleX;
        const double f = (y - baseY) * scaleY;
        if (turned) {
            x = e * c - f * s + baseX + shiftX;
            y = e * s + f * c + baseY + shiftY;
        } else {
            x = e + baseX + shiftX;
            y = f + baseY + shiftY;
        }
    }
    void apply(CDataSen& e) const
    {
        apply(e.startX, e.startY);
        apply(e.endX, e.endY);
    }
};
CDataEnko JwwEnko_Transform(const CDataEnko& e, const JwwTransform& t);
CDataTen JwwTen_Transform(const CDataTen& e, const JwwTransform& t);
CDataBlock JwwBlock_Transform(const CDataBlock& e, const JwwTransform& t);
CDataSolid JwwSolid_Transform(const CDataSolid& e, const JwwTransform& t);
CDataMoji JwwMoji_Transform(const CDataMoji& e, const JwwTransform& t);
// The dimension's line, text and SXF parts. With `remeasure` its text takes the new length of
// its line (times the scale of the dimension's layer group) in the text's format bits, keeping
// its alignment; without, it keeps its string.
CDataSunpou JwwSunpou_Transform(const CDataSunpou& e, const JwwHeader& header, const JwwTransform& t,
                                bool remeasure);

// A copy in sheet millimetres: every top-level entity of a layer group whose scale s is not 1
// scaled by 1/s about the origin (dimensions measured and labelled anew); block definitions and
// groups of scale 1 as they are. A scale that is 0 or not finite leaves its group as it is.
JwwDocument JwwDoc_RealToPaper(const JwwDocument& doc);

struct JwwExpandFaults;
// Every entity of the lists transformed; a rotated insert under scaling is replaced by its
// expansion (its faults counted in `faults` when given). Dimensions keep their texts: a block's
// dimension shows what it showed in the block, and a move changes no length.
JwwEntityLists JwwLists_Transform(const JwwEntityLists& lists, const JwwDocument& doc, const JwwTransform& t,
                                  JwwExpandFaults* faults = nullptr);

}  // namespace cadpick
