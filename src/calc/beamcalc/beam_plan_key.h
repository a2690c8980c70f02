#pragma once
// A floor's plan as the beam calculation's geometric searches read it: the beams' names, widths
// and lines, the columns' names, kinds and edges, and the plan tolerance. What those searches
// find on one floor holds for a floor of an equal plan (the typical floors of a building).
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/column_files.h"

#include <QString>
#include <vector>

namespace calc {

class BeamPlanKey {
public:
    BeamPlanKey() = default;
    static BeamPlanKey of(const std::vector<qrt95::BeamRec>& beams, const std::vector<qrt95::FloorColumn>& columns);
    // Equal numbers by their bits (a NaN equals only the same NaN, 0 is not -0).
    bool operator==(const BeamPlanKey& o) const;
    bool empty() const { return !made_; }
    // Whether this is the key `of` the records gives, without making it.
    bool isOf(const std::vector<qrt95::BeamRec>& beams, const std::vector<qrt95::FloorColumn>& columns) const;

private:
    struct Beam {
        QString name;
        int16_t width;
        qrt95::LineArc centre, a, b;
    };
    struct Column {
        QString name;
        int16_t enFlag;
        size_t edges;   // its edges in edges_, after those of the columns before
    };
    static bool sameBeam(const Beam& k, const QString& name, int16_t width, const qrt95::LineArc& centre,
                         const qrt95::LineArc& a, const qrt95::LineArc& b);
    bool sameTolerance(const qrt95::PlanTolerance& t) const;
    bool made_ = false;
    qrt95::PlanTolerance tolerance_;
    std::vector<Beam> beams_;
    std::vector<Column> columns_;
    std::vector<qrt95::LineArc> edges_;
};

} // namespace calc
