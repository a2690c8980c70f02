/*
 * Makes a snapshot of a floor's plan and tells whether another plan equals it. `of` copies the
 * records, operator== compares two keys, and isOf compares a key with live records without copying
 * them. The edges of all columns lie in one flat list in column order, so the three functions have
 * to walk the columns the same way.
 */
#include "calc/beamcalc/beam_plan_key.h"

#include <bit>
#include <cstdint>

using namespace qrt95;

namespace calc {

namespace {

bool same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool same(const LineArc& a, const LineArc& b)
{
    return same(a.x1, b.x1) && same(a.y1, b.y1) && same(a.R, b.R) && same(a.x2, b.x2) && same(a.y2, b.y2);
}

} // namespace

BeamPlanKey BeamPlanKey::of(const std::vector<BeamRec>& beams, const std::vector<FloorColumn>& columns)
{
    BeamPlanKey k;
    // Tells the key of a floor without beams and columns from a default key, which matches no
    // records at all.
    k.made_ = true;
    // The tolerance in force now becomes part of the key, so after a change of it isOf fails even
    // for an unchanged plan.
    k.tolerance_ = planTolerance();
    k.beams_.reserve(beams.size());
    for (const BeamRec& b : beams)
        k.beams_.push_back({b.BemName, b.BemHaba, b.Sin, b.A, b.B});
    k.columns_.reserve(columns.size());
    for (const FloorColumn& c : columns) {
        k.columns_.push_back({c.rec.Name, c.rec.EnFlag, c.rec.Edges.size()});
        k.edges_.insert(k.edges_.end(), c.rec.Edges.begin(), c.rec.Edges.end());
    }
    return k;
}

bool BeamPlanKey::sameBeam(const Beam& k, const QString& name, int16_t width, const LineArc& centre, const LineArc& a,
                           const LineArc& b)
{
    return k.width == width && same(k.centre, centre) && same(k.a, a) && same(k.b, b) && k.name == name;
}

bool BeamPlanKey::sameTolerance(const PlanTolerance& t) const
{
    return same(tolerance_.scale, t.scale) && same(tolerance_.zoom, t.zoom) && tolerance_.zoomKnown == t.zoomKnown;
}

bool BeamPlanKey::operator==(const BeamPlanKey& o) const
{
    if (made_ != o.made_ || !sameTolerance(o.tolerance_) || beams_.size() != o.beams_.size() ||
        columns_.size() != o.columns_.size() || edges_.size() != o.edges_.size())
        return false;
    for (size_t i = 0; i < beams_.size(); ++i) {
        const Beam& b = o.beams_[i];
        if (!sameBeam(beams_[i], b.name, b.width, b.centre, b.a, b.b))
            return false;
    }
    // Equal totals of edges are not enough: columns of 4 and 3 edges and columns of 3 and 4 both
    // total 7, and only the counts per column tell them apart.
    for (size_t i = 0; i < columns_.size(); ++i) {
        const Column &a = columns_[i], &b = o.columns_[i];
        if (a.enFlag != b.enFlag || a.edges != b.edges || a.name != b.name)
            return false;
    }
    for (size_t i = 0; i < edges_.size(); ++i)
        if (!same(edges_[i], o.edges_[i]))
            return false;
    return true;
}

bool BeamPlanKey::isOf(const std::vector<BeamRec>& beams, const std::vector<FloorColumn>& columns) const
{
    if (!made_ || !sameTolerance(planTolerance()) || beams_.size() != beams.size() || columns_.size() != columns.size())
        return false;
    for (size_t i = 0; i < beams.size(); ++i) {
        const BeamRec& b = beams[i];
        if (!sameBeam(beams_[i], b.BemName, b.BemHaba, b.Sin, b.A, b.B))
            return false;
    }
    // Runs on across the columns: after a first column of 4 edges the second starts at index 4. It
    // stays within edges_ because each column's count is compared before its edges are read.
    size_t edge = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column& a = columns_[i];
        const ColumnRec& b = columns[i].rec;
        if (a.enFlag != b.EnFlag || a.edges != b.Edges.size() || a.name != b.Name)
            return false;
        for (const LineArc& e : b.Edges)
            if (!same(edges_[edge++], e))
                return false;
    }
    return true;
}

} // namespace calc
