/*
 * Runs the foundation calculation floor by floor. The callback made by KisoCalculation reads the
 * job's lists once, loads a floor with KisoFloor_Read and hands both to KisoFloor_Calc. That
 * function runs the steps of KisoStep in a fixed order over one shared output, because the mat
 * slab step appends deduction rows to sheets written by the footing and ground-beam steps. A step
 * that returns a failure ends the floor, and the output gathered so far is emptied. The
 * KisoFormwork functions stand apart: they work out from column counts whether a question about
 * the formwork setting is due, and store the answer.
 */
#include "calc/kisocalc/kiso_calculation.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include "calc/family/calc_fields.h"
#include "calc/kisocalc/column_base_calc.h"
#include "calc/kisocalc/footing_calc.h"
#include "calc/kisocalc/foundation_wall.h"
#include "calc/kisocalc/ground_beam_calc.h"
#include "calc/kisocalc/kiso_sheet.h"
#include "calc/kisocalc/mat_slab_calc.h"
#include "calc/kisocalc/strip_footing_calc.h"
#include "platform/core/vb_error.h"
#include "shared/model/elements/wall_column_key.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "calc/family/calc_list_damage.h"
#include "calc/family/calc_zeroed.h"

#include <memory>

using namespace qrt95;

namespace calc {

namespace {

// The five tags are matched by position: concrete, formwork, bar length, bar count, sub-base area.
// The sheet settings below keep the same order.
const KisoSheetSettings kFootingSheet{KisoSheetStyle::Footing,
                                      {QStringLiteral("階･独基礎ｺﾝｸﾘｰﾄ"), QStringLiteral("階･独基礎型枠"),
                                       QStringLiteral("階･独基礎鉄筋長"), QStringLiteral("階･独基礎鉄筋本数"),
                                       QStringLiteral("階･独基礎捨砂利面積")}};
const KisoSheetSettings kStripSheet{KisoSheetStyle::Strip,
                                    {kStripTagConcrete, kStripTagFormwork, kStripTagBarLength, kStripTagBarCount,
                                     kStripTagSubBase}};
const KisoSheetSettings kGroundBeamSheet{KisoSheetStyle::GroundBeam,
                                         {QStringLiteral("階･基礎梁ｺﾝｸﾘｰﾄ"), QStringLiteral("階･基礎梁型枠"),
                                          QStringLiteral("階･基礎梁鉄筋長"), QStringLiteral("階･基礎梁鉄筋本数"),
                                          QStringLiteral("階･基礎梁捨砂利面積")}};
const KisoSheetSettings kWallSheet{KisoSheetStyle::Wall,
                                   {QStringLiteral("階･基礎壁ｺﾝｸﾘｰﾄ"), QStringLiteral("階･基礎壁型枠"),
                                    QStringLiteral("階･基礎壁 鉄筋長さ"), QStringLiteral("階･基礎壁 鉄筋本数"), QString()}};

const CalcStepShown kFootingStep{QStringLiteral("階･独立基礎計算 "), QStringLiteral("独立基礎を計算しています")};
const CalcStepShown kStripStep{kStripHeading, kStripPrompt};
const CalcStepShown kGroundBeamStep{kGroundBeamHeading, kGroundBeamPrompt, true, false};
const CalcStepShown kWallStep{kFoundationWallHeading, kFoundationWallPrompt, true, false};
const CalcStepShown kMatSlabStep{QStringLiteral("階基礎･耐圧版計算 "), QStringLiteral("耐圧版を計算しています"), true,
                                 true};
const CalcStepShown kColumnBaseStep{QStringLiteral("階 基礎 柱脚計算 "), QStringLiteral("柱脚を計算しています"), true,
                                    false};

// The element word replaces %1, so "柱脚" gives "柱脚の種類が多すぎて計算書に書き込めません。". Only title, text and file
// are set; the failure names no mark.
CalcFailure tableFull(const QString& element, const QString& file)
{
    CalcFailure f;
    f.title = KisoCalc_Title();
    f.text = QStringLiteral("%1の種類が多すぎて計算書に書き込めません。").arg(element);
    f.file = file;
    return f;
}

// One function per element kind, in the driver's order; each adds its sheets and files to the
// floor's output or says why the floor cannot be calculated.
struct KisoStep {
    // The struct holds references only, so a KisoStep must not outlive the arguments of
    // KisoFloor_Calc or the result whose output it fills.
    const KisoFloor& floor;
    const KisoLists& lists;
    const JobSettings& settings;
    CalcMarks& marks;
    CalcFloorOutput& out;
    const CalcProgress* progress = nullptr;

    // The floor number less one, so floor 1 gives 0. Sheets are looked up by this number, while
    // KisoSheet_Write is given the floor number itself. The cast is needed because the subtraction
    // is done in int.
    int16_t kaiNo() const { return int16_t(floor.floor - 1); }

    // The outlines of the floor's footings, made once for the steps that look them up.
    std::shared_ptr<const FootingOutlines> footingOutlines = nullptr;
    // Made at the first request and kept, so the ground-beam and column base steps share one set.
    // This holds because floor.footings is const throughout the steps. A caller that copies the
    // pointer shares ownership of the outlines.
    const std::shared_ptr<const FootingOutlines>& outlines()
    {
        if (!footingOutlines)
            footingOutlines = std::make_shared<const FootingOutlines>(floor.footings);
        return footingOutlines;
    }

    // Progress is optional on two levels: the pointer may be null, and the callback in it may be
    // unset. Either way the step runs unannounced.
    void show(const CalcStepShown& step) const
    {
        if (progress && progress->stepStart)
            progress->stepStart(floor.floor, step);
    }

    // An empty optional means success, as in the other steps. Only the first problem is reported,
    // since one is enough to stop the floor, and it is tested before anything is added to the
    // output.
    std::optional<CalcFailure> footings()
    {
        show(kFootingStep);
        const FootingCalcResult r = Footing_Calc(floor, lists.footings, settings, marks);
        if (!r.problems.isEmpty())
            return FootingProblem_Failure(r.problems.front(), floor.floor);
        KisoSheet_Write(out, KISO, floor.floor, r.groups, kFootingSheet);
        LeftOut_Add(out.leftOut, r.leftOut);
        // Filed under kaiNo(), as for the strips, whereas ground beams and walls are filed under
        // the floor number: on floor 3 that is 2 here and 3 there.
        out.drawingNumbers.append({ZuNbFile::DokKiso, kaiNo(), CalcOutput_DrawingNumbers(r.groups), {}});
        return std::nullopt;
    }

    std::optional<CalcFailure> strips()
    {
        show(kStripStep);
        const StripFootingInput in{floor.floor, floor.strips, lists.strips, floor.columns, floor.beams};
        const StripFootingFloorResult r = StripFooting_Calc(in, settings, marks);
        if (!r.ok()) {
            const StripFootingProblem& p = r.problems.front();
            // Filled by position as title, text, file, name. The file stays empty because the
            // problem is tied to a named strip and not to a list file.
            CalcFailure f{p.title, p.text, QString(), p.name};
            f.nameError = p.nameError;
            return f;
        }
        KisoSheet_Write(out, KISO, floor.floor, r.types, kStripSheet);
        LeftOut_Add(out.leftOut, r.leftOut);
        out.drawingNumbers.append({ZuNbFile::CftKiso, kaiNo(), CalcOutput_DrawingNumbers(r.types), {}});
        return std::nullopt;
    }

    std::optional<CalcFailure> groundBeams()
    {
        show(kGroundBeamStep);
        const GroundBeamInput in{floor, floor.beamList.marks, lists.slabs, lists.footings, lists.strips, outlines()};
        const GroundBeamResult r = GroundBeam_Calc(in, settings, marks);
        // Tested after the calculation because only then is it known whether the floor has beams
        // to count: a damaged beam list does not stop a floor without them. It comes before the
        // problems so that damage to the list is reported ahead of a problem that may follow from
        // it.
        if (!r.beams.empty() && !floor.beamList.whole())
            return CalcFailure_ListOf(KisoCalc_Title(), floor.beamList, floor.floor, QStringLiteral("梁リスト"),
                                      BemListFileName(floor.floor), QStringLiteral("符号"), {});
        if (!r.problems.isEmpty()) {
            const GroundBeamProblem& p = r.problems.front();
            CalcFailure f{p.title, p.text, QString(), p.name};
            f.nameError = p.kind == GroundBeamProblem::NoMark;
            // Only a bad value points to the beam list file; other kinds of problem leave the file
            // empty.
            if (p.kind == GroundBeamProblem::BadValue)
                f.file = BemListFileName(floor.floor);
            return f;
        }
        KisoSheet_Write(out, KBEM, floor.floor, r.groups, kGroundBeamSheet);
        LeftOut_Add(out.leftOut, r.leftOut);
        out.drawingNumbers.append({ZuNbFile::KSbeam, floor.floor, CalcOutput_DrawingNumbers(r.groups), {}});
        GroundBeam_DrawTypes(r, marks);
        return std::nullopt;
    }
    // Finds this floor's sheet of the given kind, or null if no step has written one. The pointer
    // leads into out.sheets, so it must not be used after a sheet has been added there.
    CalcSheetOut* sheet(int16_t kind)
    {
        for (CalcSheetOut& s : out.sheets)
            if (s.kind == kind && s.kaiNo == kaiNo())
                return &s;
        return nullptr;
    }

    // The mats' deductions go to the footing and ground-beam sheets written before them.
    std::optional<CalcFailure> matSlabs()
    {
        show(kMatSlabStep);
        CalcSheetOut* footingSheet = sheet(KISO);
        CalcSheetOut* beamSheet = sheet(KBEM);
        // Row counts taken before any deduction is appended, 0 for an absent sheet. With 40
        // footing rows already written, the first footing deduction becomes row 41.
        const MatSlabSheetsBefore before{footingSheet ? int(footingSheet->rows.size()) : 0,
                                         beamSheet ? int(beamSheet->rows.size()) : 0};
        const MatSlabResult r = MatSlab_Calc(floor, lists.slabs, settings, before, marks);
        if (!r.problems.isEmpty())
            return MatSlabProblem_Failure(r.problems.front(), floor.floor);
        // Both appends come before MatSlab_SheetOut, which is given the whole output: a sheet
        // added there could move the others and leave these two pointers dangling.
        if (footingSheet)
            footingSheet->rows += r.footingDeductions;
        if (beamSheet)
            beamSheet->rows += r.groundBeamDeductions;
        MatSlab_SheetOut(out, floor.floor, r.groups, settings);
        LeftOut_Add(out.leftOut, r.leftOut);
        MatSlab_DrawTypes(floor, r.groups, marks);
        return std::nullopt;
    }
    std::optional<CalcFailure> columnBases()
    {
        show(kColumnBaseStep);
        // The damage text was prepared when the floor was read, but it stops the calculation only
        // here, and only if the floor has columns that depend on the list.
        if (floor.columns.clmSu() > 0 && !floor.columnListDamage.isEmpty()) {
            const QString file = ClmListFileName(floor.floor);
            return CalcFailure{KisoCalc_Title(), floor.columnListDamage, file, QString()};
        }
        const ColumnBaseResult r =
            ColumnBase_Calc(floor, {lists.slabs, lists.footings, lists.strips, outlines()}, settings, marks);
        // Whatever the problem holds, it is reported as too many kinds for the column base sheet;
        // its content is not read.
        if (!r.problems.isEmpty())
            return tableFull(QStringLiteral("柱脚"), SheetFile_Name(KCLM, kaiNo(), false));
        ColumnBase_SheetOut(out, floor.floor, r.groups, settings);
        LeftOut_Add(out.leftOut, r.leftOut);
        ColumnBase_DrawTypes(floor, r.groups, marks);
        return std::nullopt;
    }

    std::optional<CalcFailure> walls()
    {
        show(kWallStep);
        const FoundationWallResult r = FoundationWall_Calc(floor, lists.footings, lists.walls, settings, marks);
        if (r.full)
            return tableFull(QStringLiteral("基礎壁"), SheetFile_Name(KWAL, kaiNo(), false));
        KisoSheet_Write(out, KWAL, floor.floor, r.types, kWallSheet);
        LeftOut_Add(out.leftOut, r.leftOut);
        // Filled field by field because walls use their own member for the numbers, built from
        // both the calculated types and the floor's walls.
        CalcDrawingNumbersOut& d = out.drawingNumbers.emplace_back();
        d.file = ZuNbFile::KSwall;
        d.floor = floor.floor;
        d.walls = FoundationWall_DrawingNumbers(r.types, floor.walls);
        return std::nullopt;
    }
};

} // namespace

QString KisoCalc_Title() { return QStringLiteral("基礎計算"); }

// Reads the four job lists and reports the first damaged one, in the order walls, slabs, footings,
// strips. Reading goes on after damage, so the lists are returned even then and the caller must
// look at the failure first. With a null `failure` the damage is not looked at.
KisoLists KisoLists_Read(std::optional<CalcFailure>* failure, int16_t floor)
{
    // each list held for the run's readings as it is read, before any of it is counted
    WallListRead walls = WallList_Read();
    CalcReadings_WallList(walls.marks);
    {
        // named once a foundation wall takes the mark for its bars
        const ZeroedReadingsKeptBack keptBack;
        // The guard must live across this call, and the braces end it before the slab list is
        // read. The call has to follow CalcReadings_WallList, which is to receive the values as
        // they were read.
        WallList_DiametersAsCounted(walls.marks);
    }
    // This first assignment is unconditional and replaces whatever the caller's optional held. The
    // later ones test it, so that the earliest damage is kept.
    if (failure)
        *failure = CalcFailure_ListOf(KisoCalc_Title(), walls, floor, QStringLiteral("壁リスト"), WallListFileName(),
                                      QStringLiteral("符号"), CalcList_NameAt(walls.marks, &WallListRecord::Key));
    SlbListRead slabs = SlbList_Read();
    if (failure && !*failure)
        *failure = CalcFailure_ListOf(KisoCalc_Title(), slabs, floor, QStringLiteral("床版リスト"), SlbListFileName(),
                                      QStringLiteral("符号"), {});
    DksListRead footings = DksList_Read();
    if (failure && !*failure)
        *failure = CalcFailure_ListOf(KisoCalc_Title(), footings, floor, QStringLiteral("独立基礎リスト"),
                                      DksListFileName(), QStringLiteral("符号"), {});
    CftListRead strips = CftList_Read();
    if (failure && !*failure)
        *failure = CalcFailure_ListOf(KisoCalc_Title(), strips, floor, QStringLiteral("布基礎リスト"),
                                      CftListFileName(), QStringLiteral("符号"), {});
    CalcReadings_SlabList(slabs.marks);
    // the mats' bar cells as the calculation reads them, once held for the run's readings
    {
        // a cell counted as 0 is named once a mat takes its mark
        const ZeroedReadingsKeptBack keptBack;
        SlbList_CellsAsCounted(slabs.marks);
    }
    CalcReadings_FootingLists(footings.marks, strips.marks);
    // Filled by position as footings, strips, walls, slabs, which is not the order of reading. The
    // lists are moved out, so nothing may use them after this.
    return {std::move(footings.marks), std::move(strips.marks), std::move(walls.marks), std::move(slabs.marks)};
}

// Loads all that the steps need of one floor. Damage does not stop the reading: it is kept in the
// result, for KisoFloor_Calc or the step concerned to act on.
KisoFloor KisoFloor_Read(int16_t floor)
{
    KisoFloor f;
    f.floor = floor;
    // Floor 1 has no floor below it, so its lower columns stay empty.
    if (floor > 1)
        f.columnsBelow = TogoClum_ReadLower(floor);
    f.columns = PartTogoClum_Read(floor);
    WallColumnKey_Apply(f.columns.columns);
    f.beams = BeamFile_Read(floor);
    f.walls = WallFile_Read(floor);
    ReadReport footings, strips;
    f.footings = KisoFile_Read(floor, kMaxFootings, &footings);
    f.strips = CfKisoFile_Read(floor, kMaxStripFootings, &strips);
    // Texts from both files are joined by carriage returns, but only one file can be named. If
    // both are damaged, the text covers both and the file is that of the footings.
    f.planDamage = (footings.problems + strips.problems).join(QLatin1Char('\r'));
    if (!f.planDamage.isEmpty())
        f.planDamageFile = !footings.problems.isEmpty() ? footings.file : strips.file;
    f.slabs = SlabFile_Read(floor);
    f.mats = BetaKisoFile_Read(floor);
    ClmListRead columnList = ClmList_ReadChecked(floor);
    // Must come before the marks are moved into the floor below, since the stop text looks up
    // names in them.
    f.columnListDamage = CalcListDamage_StopText(columnList, floor, QStringLiteral("柱リスト"), ClmListFileName(floor),
                                                 QStringLiteral("符号"), CalcList_NameAt(columnList.marks, &ClmListRec::ClmName));
    f.columnList = std::move(columnList.marks);
    f.beamList = BemList_Read(floor);
    CalcReadings_ColumnList(floor, f.columnList);
    CalcReadings_BeamList(floor, f.beamList.marks);
    return f;
}

// Splits the floor's columns by name into wall columns and others; the conditional picks the
// counter that is then incremented.
KisoColumnCounts KisoFloor_ColumnCounts(const ClmFloorData& columns)
{
    KisoColumnCounts n;
    for (const ColumnRec& c : columns.columns)
        ++(Name_IsWallColumn(c.Name) ? n.wallColumns : n.others);
    return n;
}

// Wall columns must be a strict majority: 3 against 2 asks, 3 against 3 does not, nor does a floor
// without columns. A setting of 2 or more, as KisoFormwork_DeductAll stores, means the question no
// longer arises.
bool KisoFormwork_QuestionDue(const KisoColumnCounts& counts, const JobSettings& settings)
{
    return counts.wallColumns > counts.others && Field_Value(settings.KataSasihiki) < 2;
}

QString KisoFormwork_QuestionTitle() { return QStringLiteral("型枠取継部差引変更"); }

QString KisoFormwork_QuestionText()
{
    const QChar cr(13);
    return QStringLiteral("現在、型枠取継ぎ部の差引きは「建築数量積算基準による」になっています。") + cr +
           QStringLiteral("壁構造は本来、壁と床版で構成されており、本ｼｽﾃﾑで入力する『壁柱』や『梁』") + cr +
           QStringLiteral("も型枠から考えると元々は「壁」だから「１㎡以下は差引かない」の積算基準を") + cr +
           QStringLiteral("そのまま適用することは不適当と思われます。") + cr +
           QStringLiteral("型枠取継部差引を「部材取継部は全て差引く」として計算してよろしいですか？");
}

// Looks one floor past KaiSu, up to kKisoLastFloor: with KaiSu 3 and no lower limit, floors 1 to
// 4. The column file of each is read for this, whether or not the question turns out to be due.
std::vector<int16_t> KisoFormwork_QuestionFloors(const JobSettings& settings)
{
    std::vector<int16_t> floors;
    const int16_t last = int16_t(std::min<int>(settings.KaiSu + 1, kKisoLastFloor));
    for (int16_t f = 1; f <= last; ++f)
        if (KisoFormwork_QuestionDue(KisoFloor_ColumnCounts(PartTogoClum_Read(f)), settings))
            floors.push_back(f);
    return floors;
}

void KisoFormwork_DeductAll(JobSettings& settings)
{
    // Set before the rewrite so that the new value is the one handed on. The caller's settings
    // change too, so a calculation using the same object sees it at once.
    settings.KataSasihiki = QStringLiteral("2");
    VuvSyoki_Rewrite(settings);
}

bool GroundBeam_IsSelected(const QString& name)
{
    const qsizetype F = name.indexOf(QLatin1Char('F')), f = name.indexOf(QLatin1Char('f'));
    if (F < 0 && f < 0)
        return false;
    return !(F >= 2 && f >= 2);
}

// Gives either the complete output of the floor or a failure with an empty output, never a part of
// the sheets. Marks already drawn stay in the caller's object, since only the output is reset.
CalcFloorResult KisoFloor_Calc(const KisoFloor& floor, const KisoLists& lists, const JobSettings& settings,
                               CalcMarks& marks, const CalcProgress* progress)
{
    CalcFloorResult r;
    if (!floor.planDamage.isEmpty()) {   // footings past the damage would be left out of the sheets
        r.failure = CalcFailure{KisoCalc_Title(), floor.planDamage + QLatin1Char('\r') + CalcFailure_StoppedLine(),
                                floor.planDamageFile, QString()};
        return r;
    }
    KisoStep step{floor, lists, settings, marks, r.output, progress};
    using Element = std::optional<CalcFailure> (KisoStep::*)();
    // Mat slabs must stay after footings and ground beams, whose sheets they look up and extend.
    // An element moved ahead of them would also change the order in which sheets are added.
    static constexpr Element order[] = {&KisoStep::footings, &KisoStep::strips,      &KisoStep::groundBeams,
                                        &KisoStep::matSlabs, &KisoStep::columnBases, &KisoStep::walls};
    try {
        for (Element e : order)
            if (std::optional<CalcFailure> failed = (step.*e)()) {
                r.failure = std::move(failed);
                r.output = {};
                return r;
            }
    } catch (const KisoRowsFull&) {
        // Thrown from within a step when rows run out. The exception is not read here, so the
        // message speaks of foundations in general.
        r.failure = tableFull(QStringLiteral("基礎"), SheetFile_Name(KISO, floor.floor - 1, false));
        r.output = {};
    } catch (const vb::Error& e) {
        r.failure = CalcFailure_Floor(KisoCalc_Title(), floor.floor, QStringLiteral("基礎"), e.text);
        r.output = {};
    }
    return r;
}

Calculation KisoCalculation(CalcMarks* marks)
{
    Calculation c = Calculation_EveryFloor(WorkStep::FoundationCalc, KisoCalc_Title());
    // Lowers the last floor where the job goes beyond what the foundation calculation covers; a
    // smaller job keeps its own.
    c.lastFloor = std::min<int16_t>(c.lastFloor, kKisoLastFloor);
    auto lists = std::make_shared<std::optional<KisoLists>>();
    // The lists sit behind a shared pointer so that copies of the callback use the same ones.
    // `marks` is captured as a plain pointer, so a non-null one must outlive the returned
    // calculation.
    c.floor = [lists, marks](int16_t f, const CalcProgress& progress) {
        // the lists of the job are read once a run, by its first floor
        if (!*lists) {
            std::optional<CalcFailure> failed;
            *lists = KisoLists_Read(&failed, f);
            if (failed) {
                // Without the reset, the next call would find the lists present and calculate with
                // the damaged ones.
                lists->reset();   // read again by a later run
                CalcFloorResult r;
                r.failure = std::move(failed);
                return r;
            }
        }
        const KisoFloor floor = KisoFloor_Read(f);
        if (progress.floorLoaded)
            progress.floorLoaded(f);
        // The settings are fetched anew for each floor and not captured. A null `marks` is
        // replaced by noCalcMarks().
        return KisoFloor_Calc(floor, **lists, jobSettings(), marks ? *marks : noCalcMarks(), &progress);
    };
    return c;
}

} // namespace calc
