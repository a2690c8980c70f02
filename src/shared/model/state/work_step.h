#pragma once
// The work steps of a job: the 27 steps of the work-progress board and the two windows beside
// them, with one table of each step's window, board name, first-pass successor, the progress
// its completion writes, its resume code and its grid-line return code.
//
// A step's value is its board number, the number that BoardWork, EntryWork and the resume
// code hold. The progress (SinkouStep) equals it up to the lists and is one less from the
// calculations on (all calculations have no progress of their own): compare progress only
// through stepProgress and progressReached.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qrt95 {

enum class WorkStep : int16_t {
    None = 0,
    Settings = 1,           // 初期設定
    GridPlan = 2,           // 通り芯図作成
    ColumnPlan = 3,         // 柱伏図作成
    WallPlan = 4,           // 壁伏図作成
    AreaPlan = 5,           // 領域境界線・属性
    OpeningPlan = 6,        // 建具伏図作成
    BeamPlan = 7,           // 梁伏図作成
    FoundationPlan = 8,     // 基礎伏図作成
    SlabPlan = 9,           // スラブ伏図作成
    FootingList = 10,       // 基礎リスト入力
    StripFootingList = 11,  // 布基礎リスト入力
    ColumnList = 12,        // 柱リスト入力
    BeamList = 13,          // 梁リスト入力
    SlabList = 14,          // スラブリスト入力
    WallList = 15,          // 壁リスト入力
    StairList = 16,         // 階段リスト入力
    OpeningList = 17,       // 建具リスト入力
    AllCalc = 18,           // 全計算
    FoundationCalc = 19,    // 基礎計算
    ColumnCalc = 20,        // 柱計算
    BeamCalc = 21,          // 梁計算
    SlabCalc = 22,          // 床計算
    WallCalc = 23,          // 壁計算
    StairCalc = 24,         // 階段計算
    SheetEdit = 25,         // 計算書編集及印刷
    Tally = 26,             // 集計表出力
    DrawingPrint = 27,      // 図面出力
    Earthwork = 100,        // 土工事処理
    SemiFrame = 101,        // 準躯体壁伏図
};

// What the resume code of a step carries besides the step ("ss*ff+nnn").
enum class ResumeForm {
    None,          // the step cannot be suspended
    Plain,         // "ss*00+000"
    Floor,         // "ss*ff+000"
    Number,        // "ss*00+nnn": card or page number
    FloorNumber,   // "ss*ff+nnn": floor and mark number
};

struct WorkStepInfo {
    WorkStep step = WorkStep::None;
    const char* window = "";      // registered name of the step's window
    const char* title = "";       // the step as the board names it
    WorkStep next = WorkStep::None;   // first-pass successor; None: the start window
    int16_t progress = -1;        // SinkouStep its completion writes; -1 none
    ResumeForm resume = ResumeForm::None;
    int16_t gridReturn = 0;       // ReturnWork of its grid-line edit; 0 none
};

// The row of a step; the row of None (all fields empty) for a number that is no step.
const WorkStepInfo& workStepInfo(WorkStep step);
const WorkStepInfo& workStepInfo(int code);

// The step of a stored number (BoardWork, EntryWork, a resume code); None when it is no step.
WorkStep workStepOf(int code);
constexpr int16_t stepCode(WorkStep step) { return static_cast<int16_t>(step); }

// A stored step number (EntryWork, BoardWork) against a step.
constexpr bool operator==(int code, WorkStep step) { return code == static_cast<int>(step); }

// The progress written when the step is finished; -1 for a step that writes none.
int16_t stepProgress(WorkStep step);
// True when the progress has reached the finished step.
bool progressReached(int progress, WorkStep step);
// The step that follows in the first pass; None: back to the start window.
WorkStep firstPassNext(WorkStep step);

// A re-edit that passes on when a step ends: the step `from`, entered from the board at `entry`
// (None: any re-edit), goes on to `next` once the progress has reached `next`; the first row of
// `from` whose entry matches decides. These rows and the first-pass successors are the chains:
// column plan -> footing list -> strip footing list -> column list; wall plan -> openings plan ->
// wall list -> openings list; beam plan -> beam list; foundation plan -> footing list -> strip
// footing list -> slab list; slab plan -> slab list.
struct ReEditPass {
    WorkStep from = WorkStep::None;
    WorkStep entry = WorkStep::None;
    WorkStep next = WorkStep::None;
    bool rewritesTitle = false;   // the title file is written first
};
// Every row, by the step that ends, in the order they are tried.
std::span<const ReEditPass> reEditPasses();

// Where a finished step goes: in the first pass (entryWork 0) its progress, the title file and
// its successor; in a re-edit the first matching pass that the progress has reached, else the
// start window (next None) with the progress unchanged.
struct StepEndRoute {
    int16_t progress = -1;            // the progress to write, -1 unchanged
    bool writesTitle = false;
    WorkStep next = WorkStep::None;   // None: the start window
    bool operator==(const StepEndRoute&) const = default;
};
StepEndRoute stepEndRoute(WorkStep step, int entryWork, int progress);
// The same over passes of the caller's own (a window's test chain); empty: the table's.
StepEndRoute stepEndRoute(WorkStep step, int entryWork, int progress, std::span<const ReEditPass> passes);

// The calculation chain, in its order: each calculation step, the sheet kinds it writes (the
// calculation start panel deletes their working copies for the chosen calculation and for every
// later one), the calculation after it, and the shortcut of a re-edit entered at it (a re-edit
// that starts at the foundations goes on to the slabs). The first-pass successors of the step
// table are the `next` of these rows.
struct CalcChainStep {
    WorkStep step = WorkStep::None;
    std::array<const char*, 6> kinds{};   // file keys of BuiKind; nullptr past the last
    WorkStep next = WorkStep::None;       // None: the start window
    WorkStep enteredNext = WorkStep::None;   // after it when the re-edit was entered here; None: next
};
std::span<const CalcChainStep> calcChain();
// The row of a calculation step; nullptr for any other step.
const CalcChainStep* calcChainStep(WorkStep step);
// The calculation a board step starts: the foundations for all calculations, None for a step
// that is no calculation.
WorkStep calcChainFirst(int board);
// The calculation after `step` in a run entered at `entryWork` (0: the first pass); None: the
// start window.
WorkStep calcChainNext(WorkStep step, int entryWork);
// Every calculation a run from `first` passes, in order.
std::vector<WorkStep> calcChainSteps(WorkStep first, int entryWork);

// True when a suspend of the step can be resumed (its resume form is not None).
bool isResumeStep(int step);

// ReturnWork of the step's grid-line edit (0 none), and the step a ReturnWork brings back.
int16_t gridReturnCode(WorkStep step);
WorkStep stepOfGridReturn(int returnWork);

} // namespace qrt95
