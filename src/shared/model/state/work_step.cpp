/*
 * Decides which work step follows another, from three constant tables: the steps themselves, the
 * calculation chain and the re-edit passes. Lookups by step or code go through workStepInfo, and
 * the calcChain functions walk the chain from a chosen start. When a step ends, stepEndRoute takes
 * the successor from the step table on the first pass (entryWork 0) and from the passes when a
 * step was entered again. Nothing here keeps state, so callers hand in the progress and the
 * entered step.
 */
#include "shared/model/state/work_step.h"

#include <array>

namespace qrt95 {

namespace {

using W = WorkStep;
using R = ResumeForm;

// Board order; the two windows beside the board last.
constexpr std::array<WorkStepInfo, 29> kSteps = {{
    {W::Settings, "SyokiSetFrm", "初期設定", W::GridPlan, 1, R::Plain, 0},
    {W::GridPlan, "frmKJS", "通り芯図作成", W::ColumnPlan, 2, R::Plain, 0},
    {W::ColumnPlan, "frmCLM", "柱伏図作成", W::WallPlan, 3, R::Floor, 3},
    {W::WallPlan, "frmWALL", "壁伏図作成", W::AreaPlan, 4, R::Floor, 4},
    {W::AreaPlan, "frmKyokai", "領域境界線・属性", W::OpeningPlan, 5, R::Floor, 8},
    {W::OpeningPlan, "frmDoor", "建具伏図作成", W::BeamPlan, 6, R::Floor, 0},
    {W::BeamPlan, "FrmBeam", "梁伏図作成", W::FoundationPlan, 7, R::Floor, 6},
    {W::FoundationPlan, "frmKISO", "基礎伏図作成", W::SlabPlan, 8, R::Floor, 7},
    {W::SlabPlan, "FrmSlab", "スラブ伏図作成", W::FootingList, 9, R::Floor, 0},
    {W::FootingList, "FrmKisoList", "基礎リスト入力", W::StripFootingList, 10, R::Number, 0},
    {W::StripFootingList, "FrmCFTlist", "布基礎リスト入力", W::ColumnList, 11, R::Number, 0},
    {W::ColumnList, "FrmCLMlist", "柱リスト入力", W::BeamList, 12, R::FloorNumber, 0},
    {W::BeamList, "FrmBEMlist", "梁リスト入力", W::SlabList, 13, R::FloorNumber, 0},
    {W::SlabList, "FrmSLBList", "スラブリスト入力", W::WallList, 14, R::Number, 0},
    {W::WallList, "FrmWAllList", "壁リスト入力", W::StairList, 15, R::Number, 0},
    {W::StairList, "FrmKDNList", "階段リスト入力", W::OpeningList, 16, R::Number, 0},
    // The first pass ends with the lists at the start window; the calculations start from the board.
    {W::OpeningList, "FrmDoorList", "建具リスト入力", W::None, 17, R::Number, 0},
    // The calculation steps open the calculation start panel; the chain runs 19 .. 24.
    {W::AllCalc, "FrmKeisanIFM", "全計算", W::FoundationCalc, -1, R::None, 0},
    {W::FoundationCalc, "FrmKeisanIFM", "基礎計算", W::ColumnCalc, 18, R::None, 0},
    {W::ColumnCalc, "FrmKeisanIFM", "柱計算", W::BeamCalc, 19, R::None, 0},
    {W::BeamCalc, "FrmKeisanIFM", "梁計算", W::SlabCalc, 20, R::None, 0},
    {W::SlabCalc, "FrmKeisanIFM", "床計算", W::WallCalc, 21, R::None, 0},
    {W::WallCalc, "FrmKeisanIFM", "壁計算", W::StairCalc, 22, R::None, 0},
    {W::StairCalc, "FrmKeisanIFM", "階段計算", W::None, 23, R::None, 0},
    {W::SheetEdit, "frmIFMqrtEdit", "計算書編集及印刷", W::None, -1, R::Plain, 0},
    {W::Tally, "frmSyukeiHyo", "集計表出力", W::None, -1, R::None, 0},
    {W::DrawingPrint, "FrmINSATU", "図面出力", W::None, -1, R::None, 0},
    {W::Earthwork, "FrmDokoji", "土工事処理", W::None, -1, R::None, 0},
    {W::SemiFrame, "frmJnVuvWall", "準躯体壁伏図", W::None, -1, R::None, 0},
}};

// Returned for a code the table does not hold, so that workStepInfo has a reference to give in
// every case.
constexpr WorkStepInfo kNoStep{};

// The calculation chain and its re-edit shortcut.
constexpr std::array<CalcChainStep, 6> kCalcChain = {{
    {W::FoundationCalc, {"KISO", "KBEM", "KSLB", "DOMA", "KWAL", "KCLM"}, W::ColumnCalc, W::SlabCalc},
    {W::ColumnCalc, {"COLM"}, W::BeamCalc, W::None},
    {W::BeamCalc, {"BEAM"}, W::SlabCalc, W::None},
    {W::SlabCalc, {"SLAB"}, W::WallCalc, W::None},
    {W::WallCalc, {"WALL"}, W::StairCalc, W::None},
    {W::StairCalc, {"STEP"}, W::None, W::None},
}};

// Evaluated at compile time: a chain step absent from kSteps, or with a different successor there,
// stops the build. A successor therefore has to be changed in both tables. enteredNext has no
// counterpart in kSteps and is not compared.
constexpr bool chainMatchesSteps()
{
    for (const CalcChainStep& c : kCalcChain) {
        bool found = false;
        for (const WorkStepInfo& s : kSteps)
            if (s.step == c.step)
                found = s.next == c.next;
        if (!found)
            return false;
    }
    return true;
}
static_assert(chainMatchesSteps(), "the chain's successors are the step table's");

// The re-edit passes, by the step that ends.
constexpr std::array<ReEditPass, 13> kPasses = {{
    {W::ColumnPlan, W::None, W::FootingList, false},
    {W::WallPlan, W::WallPlan, W::OpeningPlan, true},
    {W::AreaPlan, W::None, W::StairList, false},
    {W::OpeningPlan, W::WallPlan, W::WallList, true},
    {W::OpeningPlan, W::OpeningPlan, W::OpeningList, false},
    {W::BeamPlan, W::BeamPlan, W::BeamList, false},
    {W::FoundationPlan, W::FoundationPlan, W::FootingList, false},
    {W::SlabPlan, W::SlabPlan, W::SlabList, false},
    {W::FootingList, W::ColumnPlan, W::StripFootingList, false},
    {W::FootingList, W::FoundationPlan, W::StripFootingList, false},
    {W::StripFootingList, W::ColumnPlan, W::ColumnList, false},
    {W::StripFootingList, W::FoundationPlan, W::SlabList, false},
    {W::WallList, W::WallPlan, W::OpeningList, true},
}};

} // namespace

const WorkStepInfo& workStepInfo(int code)
{
    for (const WorkStepInfo& s : kSteps)
        if (code == s.step)
            return s;
    return kNoStep;
}

const WorkStepInfo& workStepInfo(WorkStep step) { return workStepInfo(int(stepCode(step))); }

WorkStep workStepOf(int code) { return workStepInfo(code).step; }

int16_t stepProgress(WorkStep step) { return workStepInfo(step).progress; }

bool progressReached(int progress, WorkStep step)
{
    const int16_t p = stepProgress(step);
    // Steps with progress -1, such as AllCalc, count as never reached; without the first test
    // every progress from 0 up would pass them. OpeningList has 17, so 17 reaches it and 16 does
    // not.
    return p >= 0 && progress >= p;
}

WorkStep firstPassNext(WorkStep step) { return workStepInfo(step).next; }

bool isResumeStep(int step) { return workStepInfo(step).resume != ResumeForm::None; }

int16_t gridReturnCode(WorkStep step) { return workStepInfo(step).gridReturn; }

WorkStep stepOfGridReturn(int returnWork)
{
    // Most rows hold gridReturn 0, so a 0 let through would match the first of them, Settings. Of
    // the codes above 0, 8 gives AreaPlan, while 5 stands in no row and gives None.
    if (returnWork <= 0)
        return WorkStep::None;
    for (const WorkStepInfo& s : kSteps)
        if (s.gridReturn == returnWork)
            return s.step;
    return WorkStep::None;
}

std::span<const ReEditPass> reEditPasses() { return kPasses; }

std::span<const CalcChainStep> calcChain() { return kCalcChain; }

const CalcChainStep* calcChainStep(WorkStep step)
{
    for (const CalcChainStep& c : kCalcChain)
        if (c.step == step)
            return &c;
    return nullptr;
}

WorkStep calcChainFirst(int board)
{
    // AllCalc is no link of the chain itself and stands for its first one. Any other calculation
    // starts at itself, and a board step outside the chain gives None.
    if (board == W::AllCalc)
        return kCalcChain.front().step;
    const CalcChainStep* c = calcChainStep(workStepOf(board));
    return c ? c->step : W::None;
}

WorkStep calcChainNext(WorkStep step, int entryWork)
{
    const CalcChainStep* c = calcChainStep(step);
    if (!c)
        return W::None;
    // The shortcut holds only for the step that was itself entered, and only FoundationCalc has
    // one: entered alone it goes on to SlabCalc, leaving out ColumnCalc and BeamCalc.
    if (entryWork != 0 && entryWork == step && c->enteredNext != W::None)
        return c->enteredNext;
    return c->next;
}

std::vector<WorkStep> calcChainSteps(WorkStep first, int entryWork)
{
    std::vector<WorkStep> steps;
    // Ends at the first step that is no link, so a start outside the chain gives an empty list.
    // The size limit keeps the walk finite should the links ever form a circle. From
    // FoundationCalc, entryWork 0 gives all six steps; entryWork FoundationCalc gives foundation,
    // slab, wall and stair.
    for (WorkStep s = first; calcChainStep(s) && steps.size() < kCalcChain.size(); s = calcChainNext(s, entryWork))
        steps.push_back(s);
    return steps;
}

// On a re-edit, entryWork must remain the step first entered while the route passes through later
// ones. Entering at FoundationPlan leads to FootingList, StripFootingList and SlabList, where no
// row continues; entering at ColumnPlan leads from the same StripFootingList to ColumnList
// instead.
StepEndRoute stepEndRoute(WorkStep step, int entryWork, int progress, std::span<const ReEditPass> passes)
{
    StepEndRoute r;
    if (entryWork == 0) {
        r.progress = stepProgress(step);
        r.writesTitle = true;
        r.next = firstPassNext(step);
        return r;
    }
    // An empty list means the built-in passes, so a caller cannot use one to ask for no passes at
    // all.
    if (passes.empty())
        passes = kPasses;
    for (const ReEditPass& p : passes) {
        // A row with entry None serves whichever step was entered; other rows need that very step.
        if (p.from != step || (p.entry != W::None && !(entryWork == p.entry)))
            continue;
        // The route goes on only to a step the job has already reached: WallPlan entered again
        // leads to OpeningPlan from progress 6 up. Below that r keeps its initial values, as it
        // does when no row matches.
        if (progressReached(progress, p.next)) {
            r.writesTitle = p.rewritesTitle;
            r.next = p.next;
        }
        // The first matching row settles the route even when its target is not reached yet, so the
        // order of rows counts wherever two could match.
        break;
    }
    return r;
}

// The empty span makes the longer form fall back on kPasses.
StepEndRoute stepEndRoute(WorkStep step, int entryWork, int progress) { return stepEndRoute(step, entryWork, progress, {}); }

} // namespace qrt95
