/*
 * Sums the slab edges that rest on beam faces and writes them as negative formwork rows for the
 * floor. Each edge goes whole to one beam, and four sums are kept: ground or ordinary beam,
 * straight or curved. Rows are made only after the last edge, so one slab adds at most two rows to
 * either list.
 */
#include "calc/slabcalc/slab_joints.h"

#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"

#include <cmath>

using namespace qrt95;

namespace calc {

// Case matters letter by letter: "FG1" and "2fb" count, "Fg1" does not.
bool BeamName_IsGroundBeam(const QString& name)
{
    for (const char* key : {"fg", "FG", "fb", "FB"})
        if (name.contains(QLatin1String(key)))
            return true;
    return false;
}

void Slab_JointDeductions(const SlabRec& slab, const SlabIdentity& id, const std::vector<BeamRec>& beams,
                          std::optional<float> jointHeight, SlabFloorJoints& out,
                          const SlabSupports* supports)
{
    float groundLine = 0, groundArc = 0, beamLine = 0, beamArc = 0;
    const float H = jointHeight.value_or(0);
    for (const SlabEdgeRec& e : slab.SlabEdges) {
        if (e.SlabEdgeKind != QLatin1String("A") && e.SlabEdgeKind != QLatin1String("P"))
            continue;
        // The middle of the edge alone decides, so an edge that runs over several beams is
        // credited to the one under its middle.
        const PlanPoint m = Element_MidPoint(e.SlabEdge);
        const PlanPointD M{m.x, m.y};
        const BeamRec* on = nullptr;
        bool ground = false;
        const auto onFace = [&](const BeamRec& b) { return Point_OnElement_Check(M, b.A) || Point_OnElement_Check(M, b.B); };
        if (supports) {
            // The indexes returned here are used on beams, so supports must have been built from
            // that same list in the same order.
            for (int k : supports->beamsNear(m))
                if (onFace(beams[size_t(k)])) {
                    on = &beams[size_t(k)];
                    ground = supports->groundBeam(k);
                    break;
                }
        } else {
            for (const BeamRec& b : beams)
                if (onFace(b)) {
                    on = &b;
                    ground = BeamName_IsGroundBeam(b.BemName);
                    break;
                }
        }
        if (!on)
            continue;
        const float len = Element_Length(e.SlabEdge).metres;
        // An edge on a ground beam counts only where the slab is thicker than the joint: at H 0.15
        // and thickness 0.20 it does, at H 0.20 it does not.
        if (!ground)
            (on->Sin.R > 0 ? beamArc : beamLine) += len;
        else if (H - id.thick < 0)
            (on->Sin.R > 0 ? groundArc : groundLine) += len;
    }
    // the label and the height text only for a slab that deducts
    std::optional<QString> label;
    std::optional<SheetFormula> heightText;
    const auto add = [&](QVector<DeductionLine>& list, float sum, bool onGround, bool curved) {
        // Rounding comes before the test, so a sum that rounds to 0.00 leaves no row.
        Round_ToUnit(0.01f, sum);
        if (!(sum > 0))
            return;
        if (!label)
            label = Str_PadLeftBytes(id.keyName + QStringLiteral(".ｽﾗﾌﾞ取継差引"));
        if (onGround && !heightText)
            heightText = SheetFormula::Counted(std::fabs(H - id.thick), &Fmt3dec<float>);
        const SheetFormula& times = onGround ? *heightText : id.thickText;
        // With edges of 3.50 and 2.50 m, H 0.15 and thickness 0.20, the ground row reads
        // "-1*6.00*0.050"; a curved beam adds "B" at the end.
        const SheetFormula formula =
            SheetFormula::Joined("-1*", SheetFormula::Counted(sum, &Fmt2dec<float>), QLatin1Char('*'), times);
        list.append({*label, curved ? (formula + QLatin1Char('B')).text() : formula.text()});
    };
    add(out.KbemJointRows, groundLine, true, false);
    add(out.KbemJointRows, groundArc, true, true);
    add(out.BeamJointRows, beamLine, false, false);
    add(out.BeamJointRows, beamArc, false, true);
}

} // namespace calc
