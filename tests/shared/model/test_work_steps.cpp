// The work-step table against the numbers the windows used to write and compare.
#include "shared/model/jobfiles/resume_marker.h"
#include "shared/model/state/work_step.h"

#include <gtest/gtest.h>

#include <QString>
#include <iterator>
#include <string>
#include <vector>

using namespace qrt95;

namespace {

std::vector<int> chainFrom(WorkStep first)
{
    std::vector<int> codes;
    for (WorkStep s = first; s != WorkStep::None && codes.size() < 40; s = firstPassNext(s))
        codes.push_back(stepCode(s));
    return codes;
}

} // namespace

TEST(WorkSteps, BoardStepsKeepTheirWindowsAndNames)
{
    const char* const expected[][2] = {
        {"SyokiSetFrm", "初期設定"},       {"frmKJS", "通り芯図作成"},         {"frmCLM", "柱伏図作成"},
        {"frmWALL", "壁伏図作成"},         {"frmKyokai", "領域境界線・属性"},  {"frmDoor", "建具伏図作成"},
        {"FrmBeam", "梁伏図作成"},         {"frmKISO", "基礎伏図作成"},        {"FrmSlab", "スラブ伏図作成"},
        {"FrmKisoList", "基礎リスト入力"}, {"FrmCFTlist", "布基礎リスト入力"}, {"FrmCLMlist", "柱リスト入力"},
        {"FrmBEMlist", "梁リスト入力"},    {"FrmSLBList", "スラブリスト入力"}, {"FrmWAllList", "壁リスト入力"},
        {"FrmKDNList", "階段リスト入力"},  {"FrmDoorList", "建具リスト入力"},  {"FrmKeisanIFM", "全計算"},
        {"FrmKeisanIFM", "基礎計算"},      {"FrmKeisanIFM", "柱計算"},         {"FrmKeisanIFM", "梁計算"},
        {"FrmKeisanIFM", "床計算"},        {"FrmKeisanIFM", "壁計算"},         {"FrmKeisanIFM", "階段計算"},
        {"frmIFMqrtEdit", "計算書編集及印刷"}, {"frmSyukeiHyo", "集計表出力"}, {"FrmINSATU", "図面出力"},
    };
    for (int s = 1; s <= 27; ++s) {
        const WorkStepInfo& info = workStepInfo(s);
        EXPECT_EQ(stepCode(info.step), s);
        EXPECT_EQ(QString::fromUtf8(info.window), QString::fromUtf8(expected[s - 1][0])) << s;
        EXPECT_EQ(QString::fromUtf8(info.title), QString::fromUtf8(expected[s - 1][1])) << s;
    }
    EXPECT_EQ(QString::fromUtf8(workStepInfo(WorkStep::Earthwork).window), QStringLiteral("FrmDokoji"));
    EXPECT_EQ(QString::fromUtf8(workStepInfo(WorkStep::SemiFrame).window), QStringLiteral("frmJnVuvWall"));
    for (int code : {-1, 0, 28, 99, 102})
        EXPECT_EQ(workStepOf(code), WorkStep::None) << code;
}

TEST(WorkSteps, FirstPassRunsThroughThePlansAndListsAndThroughTheCalculationChain)
{
    // Settings 1 .. openings list 17, then the start window; all calculations 18 start the
    // chain at the foundations 19 and the stairs 24 end it.
    std::vector<int> plansAndLists;
    for (int s = 1; s <= 17; ++s)
        plansAndLists.push_back(s);
    EXPECT_EQ(chainFrom(WorkStep::Settings), plansAndLists);
    EXPECT_EQ(chainFrom(WorkStep::AllCalc), (std::vector<int>{18, 19, 20, 21, 22, 23, 24}));
    for (WorkStep s : {WorkStep::SheetEdit, WorkStep::Tally, WorkStep::DrawingPrint, WorkStep::Earthwork,
                       WorkStep::SemiFrame, WorkStep::None})
        EXPECT_EQ(firstPassNext(s), WorkStep::None) << stepCode(s);
}

TEST(WorkSteps, ProgressIsTheBoardNumberUpToTheListsAndOneLessFromTheCalculations)
{
    for (int s = 1; s <= 17; ++s)
        EXPECT_EQ(stepProgress(workStepOf(s)), s) << s;
    EXPECT_EQ(stepProgress(WorkStep::AllCalc), -1);
    for (int s = 19; s <= 24; ++s)
        EXPECT_EQ(stepProgress(workStepOf(s)), s - 1) << s;
    for (WorkStep s : {WorkStep::SheetEdit, WorkStep::Tally, WorkStep::DrawingPrint, WorkStep::Earthwork,
                       WorkStep::SemiFrame, WorkStep::None})
        EXPECT_EQ(stepProgress(s), -1) << stepCode(s);
}

TEST(WorkSteps, ProgressComparisonsOfTheWindowsKeepTheirThresholds)
{
    // The progress each window compared with before it named the step.
    const struct {
        WorkStep step;
        int reachedFrom;
    } cases[] = {
        {WorkStep::FootingList, 10},   // columns re-edited: on to the footing list above 9
        {WorkStep::OpeningPlan, 6},    // walls re-edited: on to the openings above 5
        {WorkStep::StairList, 16},     // area boundaries re-edited: on to the stair list from 16
        {WorkStep::WallList, 15},      // openings re-edited from the walls: on to the wall list from 15
        {WorkStep::OpeningList, 17},   // openings list from 17; the slits need it
        {WorkStep::BeamList, 13},      // beams re-edited: on to the beam list from 13
        {WorkStep::StripFootingList, 11}, {WorkStep::ColumnList, 12}, {WorkStep::SlabList, 14},
        {WorkStep::ColumnCalc, 19},
        {WorkStep::StairCalc, 23},     // the semi-frame walls and the earthwork
    };
    for (const auto& c : cases)
        for (int p = -1; p <= 27; ++p)
            EXPECT_EQ(progressReached(p, c.step), p >= c.reachedFrom) << stepCode(c.step) << " at " << p;
    for (int p = -1; p <= 27; ++p)
        EXPECT_FALSE(progressReached(p, WorkStep::AllCalc)) << p;
}

TEST(WorkSteps, ResumeCodesOfTheSuspendableSteps)
{
    for (int s = -1; s <= 130; ++s)
        EXPECT_EQ(isResumeStep(s), (s >= 1 && s <= 17) || s == 25) << s;
    EXPECT_EQ(makeResumeCode(WorkStep::Settings, 0, 0), QStringLiteral("01*00+000"));
    EXPECT_EQ(makeResumeCode(WorkStep::GridPlan, 0, 0), QStringLiteral("02*00+000"));
    EXPECT_EQ(makeResumeCode(WorkStep::AreaPlan, 3, 0), QStringLiteral("05*03+000"));
    EXPECT_EQ(makeResumeCode(WorkStep::ColumnList, 2, 7), QStringLiteral("12*02+007"));
    EXPECT_EQ(resumeCodeStep(makeResumeCode(WorkStep::OpeningList, 0, 4)), stepCode(WorkStep::OpeningList));
    EXPECT_EQ(workStepInfo(WorkStep::BeamPlan).resume, ResumeForm::Floor);
    EXPECT_EQ(workStepInfo(WorkStep::BeamList).resume, ResumeForm::FloorNumber);
    EXPECT_EQ(workStepInfo(WorkStep::SlabList).resume, ResumeForm::Number);
}

TEST(WorkSteps, GridLineReturnCodesBringBackTheCallingPlan)
{
    EXPECT_EQ(gridReturnCode(WorkStep::ColumnPlan), 3);
    EXPECT_EQ(gridReturnCode(WorkStep::WallPlan), 4);
    EXPECT_EQ(gridReturnCode(WorkStep::BeamPlan), 6);
    EXPECT_EQ(gridReturnCode(WorkStep::FoundationPlan), 7);
    EXPECT_EQ(gridReturnCode(WorkStep::AreaPlan), 8);
    EXPECT_EQ(gridReturnCode(WorkStep::GridPlan), 0);
    const WorkStep back[] = {WorkStep::None,        WorkStep::None,     WorkStep::None,
                             WorkStep::ColumnPlan,  WorkStep::WallPlan, WorkStep::None,
                             WorkStep::BeamPlan,    WorkStep::FoundationPlan, WorkStep::AreaPlan,
                             WorkStep::None};
    for (int r = 0; r < int(std::size(back)); ++r)
        EXPECT_EQ(stepOfGridReturn(r), back[r]) << r;
    EXPECT_EQ(stepOfGridReturn(-3), WorkStep::None);
}

TEST(WorkSteps, StoredNumbersCompareWithTheirSteps)
{
    const int16_t entryWork = 4;
    EXPECT_TRUE(entryWork == WorkStep::WallPlan);
    EXPECT_TRUE(WorkStep::WallPlan == entryWork);
    EXPECT_FALSE(entryWork == WorkStep::OpeningPlan);
    EXPECT_TRUE(entryWork != WorkStep::OpeningPlan);
}

// A re-edit entered at a step, with every list reached, walks its chain step by step to the start
// window; with the progress just short of a step the chain stops before it.
TEST(WorkSteps, ReEditChainsPassOnThroughTheStepsTheProgressHasReached)
{
    using W = WorkStep;
    struct Case {
        W entry;
        std::vector<W> chain;   // the steps after the entry step, up to the start window
    } cases[] = {
        {W::ColumnPlan, {W::FootingList, W::StripFootingList, W::ColumnList}},
        {W::WallPlan, {W::OpeningPlan, W::WallList, W::OpeningList}},
        {W::OpeningPlan, {W::OpeningList}},
        {W::BeamPlan, {W::BeamList}},
        {W::FoundationPlan, {W::FootingList, W::StripFootingList, W::SlabList}},
        {W::AreaPlan, {W::StairList}},
        {W::FootingList, {}},
        {W::ColumnList, {}},
        {W::BeamList, {}},
        {W::SlabPlan, {W::SlabList}},
    };
    for (const Case& c : cases) {
        const int entry = stepCode(c.entry);
        std::vector<W> walked;
        for (W s = c.entry; walked.size() < 10;) {
            const StepEndRoute r = stepEndRoute(s, entry, stepProgress(W::OpeningList));
            EXPECT_EQ(r.progress, -1) << entry;
            if (r.next == W::None)
                break;
            walked.push_back(r.next);
            s = r.next;
        }
        EXPECT_EQ(walked, c.chain) << entry;
        // each pass needs its own step reached
        W s = c.entry;
        for (W next : c.chain) {
            EXPECT_EQ(stepEndRoute(s, entry, stepProgress(next) - 1).next, W::None) << entry << " to " << stepCode(next);
            s = next;
        }
    }
    // the passes that write the title file: the wall plan's and the wall list's of a wall re-edit
    EXPECT_TRUE(stepEndRoute(W::WallPlan, 4, 17).writesTitle);
    EXPECT_TRUE(stepEndRoute(W::OpeningPlan, 4, 17).writesTitle);
    EXPECT_TRUE(stepEndRoute(W::WallList, 4, 17).writesTitle);
    EXPECT_FALSE(stepEndRoute(W::FootingList, 3, 17).writesTitle);
    // the first pass: the step's own progress, the title file, the successor (the beam list after
    // the column list, the slab list after the beam list)
    EXPECT_EQ(stepEndRoute(W::ColumnList, 0, 11), (StepEndRoute{12, true, W::BeamList}));
    EXPECT_EQ(stepEndRoute(W::BeamList, 0, 12), (StepEndRoute{13, true, W::SlabList}));
}

TEST(WorkSteps, CalculationChainAndItsReEditShortcut)
{
    using W = WorkStep;
    auto codes = [](const std::vector<WorkStep>& steps) {
        std::vector<int> c;
        for (WorkStep s : steps)
            c.push_back(stepCode(s));
        return c;
    };
    const struct {
        int board, entry;
        std::vector<int> steps;
    } cases[] = {
        {18, 0, {19, 20, 21, 22, 23, 24}},   // all calculations, first pass
        {19, 0, {19, 20, 21, 22, 23, 24}},
        {19, 19, {19, 22, 23, 24}},          // a re-edit entered at the foundations skips to the slabs
        {20, 20, {20, 21, 22, 23, 24}},
        {20, 19, {20, 21, 22, 23, 24}},      // the shortcut belongs to the foundations alone
        {24, 24, {24}},
        {25, 25, {}},
        {12, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codes(calcChainSteps(calcChainFirst(c.board), c.entry)), c.steps) << c.board << " entered at " << c.entry;
    EXPECT_EQ(calcChainNext(W::StairCalc, 0), W::None);
    EXPECT_EQ(calcChainNext(W::SheetEdit, 0), W::None);
    // The first pass of the step table goes the same way.
    for (const CalcChainStep& s : calcChain())
        EXPECT_EQ(firstPassNext(s.step), s.next) << stepCode(s.step);
}

TEST(WorkSteps, EachSheetKindBelongsToOneCalculation)
{
    std::vector<std::string> keys;
    for (const CalcChainStep& s : calcChain())
        for (const char* k : s.kinds)
            if (k)
                keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"KISO", "KBEM", "KSLB", "DOMA", "KWAL", "KCLM", "COLM", "BEAM", "SLAB",
                                              "WALL", "STEP"}));
}
