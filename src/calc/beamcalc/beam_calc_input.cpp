#include "calc/beamcalc/beam_calc_input.h"

#include "calc/family/plan_box_grid.h"

#include "shared/model/elements/joint_codes.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_readers_walls.h"
#include "shared/model/jobfiles/kept_reads.h"
#include "shared/model/state/job_context.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/plan_point.h"
#include "calc/family/calc_list_damage.h"
#include "calc/family/calc_zeroed.h"

#include <algorithm>
#include <array>

using namespace qrt95;

namespace calc {

namespace {

// Lays the columns of the given numbers (1-based) into plan in that order. Its arrays grow to
// hold them (at least one column and one edge) and are otherwise kept: only the columns counted
// and the edges each has are read.
void putColumns(ColumnPlan& plan, const std::vector<FloorColumn>& columns, const std::vector<int>& numbers)
{
    int edges = 1;
    for (int n : numbers)
        edges = std::max(edges, int(columns[size_t(n - 1)].rec.Edges.size()));
    ClumOutlines& o = plan.Outlines;
    const int count = std::max<int>(1, int(numbers.size()));
    if (count > o.Name.UBound() || edges > o.X1.UBound(2))
        o.ReDim(std::max(count, o.Name.UBound()), std::max(edges, o.X1.UBound(2)));
    plan.Count = 0;
    for (int n : numbers) {
        const ColumnRec& c = columns[size_t(n - 1)].rec;
        const int k = ++plan.Count;
        o.Name(k) = c.Name;
        o.EdgeCount(k) = int16_t(c.Edges.size());
        int e = 0;
        for (const LineArc& l : c.Edges) {
            ++e;
            o.X1(k, e) = l.x1;
            o.Y1(k, e) = l.y1;
            o.X2(k, e) = l.x2;
            o.Y2(k, e) = l.y2;
        }
    }
}

} // namespace

bool Beam_IsFoundation(const QString& name) { return qrt95::BeamName_IsFoundation(name); }

bool Beam_IsVoidStep(const QString& name) { return name.startsWith(QLatin1Char('V')) && !Beam_IsFoundation(name); }

ColumnPlan BeamCalc_ColumnPlan(const std::vector<FloorColumn>& columns)
{
    std::vector<int> all(columns.size());
    for (size_t k = 0; k < all.size(); ++k)
        all[k] = int(k) + 1;
    ColumnPlan plan(0, 1);
    putColumns(plan, columns, all);
    return plan;
}

namespace {

// The codes of every beam found anew.
std::vector<JointCodes> supportsFound(const std::vector<BeamRec>& beams, const std::vector<FloorColumn>& columns)
{
    PlanBoxGrid columnBoxes, memberBoxes;
    for (const FloorColumn& c : columns) {
        PlanBox b;
        for (const LineArc& e : c.rec.Edges)
            b.add(e);
        columnBoxes.add(b);
    }
    const std::vector<MemberPiece> pieces = MemberPieces(beams);
    for (const MemberPiece& m : pieces)
        memberBoxes.add(PlanBox_Of({m.sideA, m.sideB}));
    constexpr float margin = 100;   // mm: beyond the corner and on-edge tolerances
    std::vector<JointCodes> found;
    found.reserve(beams.size());
    // kept from member to member
    std::vector<MemberPiece> nearMembers;
    ColumnPlan plan(0, 1);
    vb::Array1<int16_t> kind(1);
    for (const MemberPiece& m : pieces) {
        // only what lies about the beam's ends can meet them, found in the floor's order
        const std::array<PlanPoint, 6> ends{LineArc_Start(m.centre), LineArc_End(m.centre), LineArc_Start(m.sideA),
                                            LineArc_End(m.sideA),    LineArc_Start(m.sideB), LineArc_End(m.sideB)};
        const std::vector<int> colNo =
            columnBoxes.near({ends[0], ends[1], ends[2], ends[3], ends[4], ends[5]}, margin);
        const std::vector<int> memberNo = memberBoxes.near({ends[0], ends[1]}, margin);
        nearMembers.clear();
        for (int k : memberNo)
            nearMembers.push_back(pieces[size_t(k - 1)]);
        putColumns(plan, columns, colNo);
        if (kind.UBound() < int(colNo.size()))
            kind.ReDim(int(colNo.size()));
        for (size_t i = 0; i < colNo.size(); ++i) {
            const int16_t flag = columns[size_t(colNo[i] - 1)].rec.EnFlag;
            kind(int(i) + 1) = flag > 0 ? flag : int16_t(0);
        }
        const ColumnEdgesRef ref{plan.Count,       kind, plan.Outlines.EdgeCount, plan.Outlines.X1,
                                 plan.Outlines.Y1, plan.Outlines.X2, plan.Outlines.Y2};
        // the codes name the columns and members by their numbers on the floor
        found.push_back(Joint_Codes_Find(m, ref, int16_t(nearMembers.size()), nearMembers, colNo, memberNo));
    }
    return found;
}

} // namespace

bool BeamSupport_HasAnc(const QString& support)
{
    const QChar* p = support.constData();
    for (qsizetype i = 0, n = support.size(); i + 3 <= n; ++i)
        if (p[i] == u'A' && p[i + 1] == u'N' && p[i + 2] == u'C')
            return true;
    return false;
}

void BeamSupports_Recompute(std::vector<BeamRec>& beams, const std::vector<FloorColumn>& columns, BeamInputKept* kept)
{
    std::vector<JointCodes> found;
    if (kept) {
        if (!kept->plan.isOf(beams, columns)) {
            kept->plan = BeamPlanKey::of(beams, columns);
            kept->supports = supportsFound(beams, columns);
        }
        found = kept->supports;
    } else {
        found = supportsFound(beams, columns);
    }
    const QString anc = QStringLiteral("ANC");
    for (size_t i = 0; i < beams.size(); ++i) {
        JointCodes& c = found[i];
        if (BeamSupport_HasAnc(beams[i].BemTanS))
            c.start += anc;
        if (BeamSupport_HasAnc(beams[i].BemTanE))
            c.end += anc;
        beams[i].BemTanS = std::move(c.start);
        beams[i].BemTanE = std::move(c.end);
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

const std::vector<ColumnRec>& BeamCalcInput::togo() const
{
    static const std::vector<ColumnRec> none;
    return togoColumns ? *togoColumns : none;
}

BeamCalcInput BeamCalcInput_Load(int16_t f, QString& damaged, QString& damagedFile)
{
    BeamCalcInput in;
    in.floor = f;
    damaged.clear();
    damagedFile.clear();
    {
        // read once a run: nothing to keep for a later floor
        const KeptReadsPause once;
        AllArea_Read(f, in.areaCount, in.areas);
        if (f > 1)
            in.wallsBelow = Wall_Read(f - 1);
        in.beams = Beam_Read(f);
    }
    // one read of a floor's columns file gives both lists; a run's floor above reads it again
    // from the run's kept reads
    jobContext().FloorNo = FloorSuffix(f);
    const std::shared_ptr<const TogoClumRead> own = TogoClum_ReadWholeShared(JobFilePath(ClmTogoFileName(f)));
    const std::shared_ptr<const TogoClumRead> lower =
        f > 1 ? TogoClum_ReadWholeShared(JobFilePath(ClmTogoFileName(f - 1))) : nullptr;
    in.columns = Clum_TwoFloor_Of(f, own->wholeView(), lower ? lower->wholeView() : std::span<const ColumnRec>());
    in.togoColumns = std::shared_ptr<const std::vector<ColumnRec>>(own, &own->columns);
    {
        const KeptReadsPause once;
        in.slabs = SlabFile_Read(f);
        BemListRead list = BemList_Read(f);
        if (!list.whole()) {
            damagedFile = BemListFileName(f);
            damaged = CalcListDamage_StopText(list, f, QStringLiteral("梁リスト"), damagedFile, QStringLiteral("符号"), {});
        }
        // held for the run's readings, which name what they count as 0
        CalcReadings_BeamList(f, list.marks);
        in.marks = std::move(list.marks);
    }
    // the job's one slab list: read once a run
    SlbListRead slabList = SlbList_Read();
    // only the void-slab step beams calculated read the slab list
    const bool voidBeams =
        std::any_of(in.beams.begin(), in.beams.end(), [](const BeamRec& b) { return Beam_IsVoidStep(b.BemName); });
    if (damaged.isEmpty() && voidBeams && !slabList.whole()) {
        damagedFile = SlbListFileName();
        damaged = CalcListDamage_StopText(slabList, f, QStringLiteral("床版リスト"), damagedFile, QStringLiteral("符号"), {});
    }
    CalcReadings_SlabList(slabList.marks);
    in.slabMarks = std::move(slabList.marks);
    return in;
}

BeamCalcInput BeamCalcInput_Read(int16_t f, QString& damaged, QString& damagedFile, BeamInputKept* kept)
{
    BeamCalcInput in = BeamCalcInput_Load(f, damaged, damagedFile);
    BeamSupports_Recompute(in.beams, in.columns, kept);
    BeamCalcInput_Prepare(in);
    return in;
}

} // namespace calc
