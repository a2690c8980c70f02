#include "calc/beamcalc/beam_calc_input.h"

#include "shared/model/elements/joint_codes.h"
#include "shared/model/jobfiles/job_readers_walls.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

ColumnPlan BeamCalc_ColumnPlan(const std::vector<FloorColumn>& columns)
{
    int edges = 1;
    for (const FloorColumn& c : columns)
        edges = std::max(edges, int(c.rec.Edges.size()));
    ColumnPlan plan(std::max<int>(1, int(columns.size())), edges);
    for (const FloorColumn& c : columns) {
        const int k = ++plan.Count;
        plan.Outlines.Name(k) = c.rec.Name;
        plan.Outlines.EdgeCount(k) = int16_t(c.rec.Edges.size());
        int e = 0;
        for (const LineArc& l : c.rec.Edges) {
            ++e;
            plan.Outlines.X1(k, e) = l.x1;
            plan.Outlines.Y1(k, e) = l.y1;
            plan.Outlines.X2(k, e) = l.x2;
            plan.Outlines.Y2(k, e) = l.y2;
        }
    }
    return plan;
}

void BeamSupports_Recompute(std::vector<BeamRec>& beams, const std::vector<FloorColumn>& columns)
{
    const ColumnPlan plan = BeamCalc_ColumnPlan(columns);
    vb::Array1<int16_t> kind(std::max<int>(1, int(columns.size())));
    for (size_t i = 0; i < columns.size(); ++i)
        kind(int(i) + 1) = columns[i].rec.EnFlag > 0 ? columns[i].rec.EnFlag : int16_t(0);
    const ColumnEdgesRef ref{plan.Count,          kind, plan.Outlines.EdgeCount, plan.Outlines.X1,
                             plan.Outlines.Y1,    plan.Outlines.X2, plan.Outlines.Y2};
    const std::vector<MemberPiece> pieces = MemberPieces(beams);
    const QString anc = QStringLiteral("ANC");
    std::vector<JointCodes> found;
    found.reserve(beams.size());
    for (const BeamRec& b : beams)
        found.push_back(Joint_Codes_Find(b.piece(), ref, int16_t(pieces.size()), pieces));
    for (size_t i = 0; i < beams.size(); ++i) {
        JointCodes c = found[i];
        if (beams[i].BemTanS.contains(anc))
            c.start += anc;
        if (beams[i].BemTanE.contains(anc))
            c.end += anc;
        beams[i].BemTanS = c.start;
        beams[i].BemTanE = c.end;
    }
}

void BeamCalcInput_Prepare(BeamCalcInput& in)
{
    in.columnPlan = BeamCalc_ColumnPlan(in.columns);
    int edges = 1, voids = 1;
    for (const SlabRec& s : in.slabs) {
        edges = std::max(edges, int(s.SlabEdges.size()));
        voids = std::max(voids, int(s.SlabVoidEdge.size()));
    }
    in.slabOutlines.ReDim(std::max<int>(1, int(in.slabs.size())), std::max(edges, voids));
    in.slabCount = SlabArrays_Put(in.slabs, in.slabOutlines);
}

BeamCalcInput BeamCalcInput_Read(int16_t f, QString& damaged, QString& damagedFile)
{
    BeamCalcInput in;
    in.floor = f;
    damaged.clear();
    damagedFile.clear();
    AllArea_Read(f, in.areaCount, in.areas);
    if (f > 1)
        in.wallsBelow = Wall_Read(f - 1);
    in.beams = Beam_Read(f);
    in.columns = Clum_TwoFloor_Read(f);
    BeamSupports_Recompute(in.beams, in.columns);
    in.togoColumns = TogoClum_Read(f);
    in.slabs = SlabFile_Read(f);
    const BemListRead list = BemList_Read(f);
    in.marks = list.marks;
    if (!list.whole()) {
        damagedFile = BemListFileName(f);
        damaged = list.message(damagedFile);
    }
    const SlbListRead slabList = SlbList_Read();
    in.slabMarks = slabList.marks;
    if (damaged.isEmpty() && !slabList.whole()) {
        damagedFile = SlbListFileName();
        damaged = slabList.message();
    }
    BeamCalcInput_Prepare(in);
    return in;
}

} // namespace calc
