#pragma once
// Dimensions: along one element, as a chain between points, as a chain across parallel lines
// or concentric arcs, and the angle between two lines.
#include "plan/grid/kjs_dim_geom.h"
#include "plan/grid/kjs_part.h"

namespace plan {

class KjsDims : public KjsPart {
public:
    using KjsPart::KjsPart;
    void registerCommands() override;
    void clear() override;
    void afterView() override;

    // At most this many points or elements in one chain.
    static constexpr int kMaxChain = 64;

    // 点間寸法: the mode (1 free points, 2 points on a line, 3 points on an arc) and the points.
    int16_t PointMode = 0;
    QVector<QPointF> SnpoTen;
    // 線間寸法: the picked elements.
    QVector<qrt95::LineArc> SnpoSen;

    void YosoSNPO(float& x, float& y);
    // The position click laid onto an existing dimension under it.
    void SnpoPoint(float& x, float& y);
    void TenKanSNPO(float& x, float& y);
    void SenKanSNPO(float& x, float& y);
    void KakudoSNPO(float& x, float& y);

private:
    // Places the span texts of a built chain, draws it and appends it.
    void storeChain(DimChain& c);
    void store(qrt95::GridDimension& d);
    void endList();
};

} // namespace plan
