// The whole calculation chain (foundations, columns, beams, slabs, walls, stairs through CalcRun)
// on a job of every element kind (fuzz/calc_chain_job/: columns, footings, a ground beam, a strip,
// a mat, walls with an opening, beams, slabs, a void slab, a slab on grade and stairs over two
// storeys and the roof), its settings and lists changed by the input: one line a value, in the
// order of kValues (storey heights, the CL-GL step, beam depths and levels, slab thicknesses, wall,
// footing, strip and stair list values, an opening's size, then a bar-diameter field of each
// reading, bar diameters of the beam, column and opening lists, the footing's, strip's and
// sub-bases' dimensions left before, plan values: floor 2's level regions and the mat's depth,
// then one haunch length alone); a line not given, or "=", keeps the job's value. Every sheet the chain writes and what each run
// names is held to each of kContracts, the cells read by the sheet's own evaluator. A contract is
// a function of the run and a row of kContracts.
#include "fuzz_job.h"

#include "calc/beamcalc/beam_run.h"
#include "calc/colcalc/column_run.h"
#include "calc/family/calc_run.h"
#include "calc/family/calc_zeroed.h"
#include "calc/kisocalc/kiso_calculation.h"
#include "calc/slabcalc/slab_calculation.h"
#include "calc/staircalc/stair_calculation.h"
#include "calc/wallcalc/wall_calculation.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/sheets/left_out.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#ifndef FRAMEQS_FUZZ_DIR
#define FRAMEQS_FUZZ_DIR "fuzz"
#endif

namespace {

// ---- the job and what the input changes in it ----
// Each change writes the value into its file and gives back the text the file holds then, read
// again as the calculations read it ("" where no mark holds it).

QString setSetting(std::function<QString&(qrt95::JobSettings&)> field, const QString& v)
{
    qrt95::JobSettings& s = qrt95::jobSettings();
    field(s) = v;
    qrt95::VuvSyoki_Write(s, true, true);   // the record too takes the form that reads back
    return field(s);
}

// The field of the first of the marks that `of` takes.
template <class Rec, class Of, class Field>
QString heldBy(const std::vector<Rec>& marks, Of&& of, Field&& field)
{
    for (const Rec& m : marks)
        if (of(m))
            return field(m);
    return {};
}

QString setBeam(int floor, const char* mark, std::initializer_list<QString qrt95::BeamMarkRecord::*> fields, const QString& v)
{
    std::vector<qrt95::BeamMarkRecord> marks = qrt95::BemList_Read(floor).marks;
    const auto of = [&](const qrt95::BeamMarkRecord& m) { return m.MarkName == QString::fromLatin1(mark); };
    for (qrt95::BeamMarkRecord& m : marks)
        if (of(m))
            for (QString qrt95::BeamMarkRecord::*f : fields)
                m.*f = v;
    qrt95::BemList_Write(floor, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh());
    return heldBy(qrt95::BemList_Read(floor).marks, of, [&](const qrt95::BeamMarkRecord& m) { return m.*(*fields.begin()); });
}

QString setSlab(const char* mark, QString qrt95::SlbListRec::*field, const QString& v)
{
    std::vector<qrt95::SlbListRec> marks = qrt95::SlbList_Read().marks;
    const auto of = [&](const qrt95::SlbListRec& m) { return m.SlbName == QString::fromUtf8(mark); };
    for (qrt95::SlbListRec& m : marks)
        if (of(m))
            m.*field = v;
    qrt95::SlbListFile_Write(marks, qrt95::ListKept<qrt95::SlbListRec>::afresh());
    return heldBy(qrt95::SlbList_Read().marks, of, [&](const qrt95::SlbListRec& m) { return m.*field; });
}

constexpr auto kAny = [](const auto&) { return true; };

QString setWall(QString qrt95::WallListRecord::*field, const QString& v)
{
    std::vector<qrt95::WallListRecord> marks = qrt95::WallList_Read().marks;
    for (qrt95::WallListRecord& m : marks)
        m.*field = v;
    qrt95::WallList_Write(marks, qrt95::ListKept<qrt95::WallListRecord>::afresh());
    return heldBy(qrt95::WallList_Read().marks, kAny, [&](const qrt95::WallListRecord& m) { return m.*field; });
}

// The column list's hoops of C1 on floor 1.
QString setColumnHoops(const QString& v)
{
    std::vector<qrt95::ClmListRec> marks = qrt95::ClmList_Read(1);
    for (qrt95::ClmListRec& m : marks)
        m.HoopDia = v;
    qrt95::ClmList_WriteFile(qrt95::JobFilePath(qrt95::ClmListFileName(1)), marks,
                             qrt95::ListKept<qrt95::ClmListRec>::afresh());
    return heldBy(qrt95::ClmList_Read(1), kAny, [](const qrt95::ClmListRec& m) { return m.HoopDia; });
}

QString setFooting(qrt95::DksItem item, const QString& v)
{
    std::vector<qrt95::DksListRec> marks = qrt95::DksList_Read().marks;
    for (qrt95::DksListRec& m : marks)
        m.v(item) = v;
    qrt95::DksListFile_Write(marks, qrt95::ListKept<qrt95::DksListRec>::afresh());
    return heldBy(qrt95::DksList_Read().marks, kAny, [&](const qrt95::DksListRec& m) { return m.v(item); });
}

QString setStrip(qrt95::CftItem item, const QString& v)
{
    std::vector<qrt95::CftListRec> marks = qrt95::CftList_Read().marks;
    for (qrt95::CftListRec& m : marks)
        m.item(int(item)) = v;
    qrt95::CftListFile_Write(marks, qrt95::ListKept<qrt95::CftListRec>::afresh());
    return heldBy(qrt95::CftList_Read().marks, kAny, [&](const qrt95::CftListRec& m) { return m.item(int(item)); });
}

QString setStair(QString qrt95::KdnListRec::*field, const QString& v)
{
    std::vector<qrt95::KdnListRec> marks = qrt95::KdnList_Read().marks;
    for (qrt95::KdnListRec& m : marks)
        m.*field = v;
    qrt95::KdnList_Write(marks, qrt95::ListKept<qrt95::KdnListRec>::afresh());
    return heldBy(qrt95::KdnList_Read().marks, kAny, [&](const qrt95::KdnListRec& m) { return m.*field; });
}

QString setOpening(QString qrt95::DoorMark::*field, const QString& v)
{
    std::vector<qrt95::DoorMark> marks = qrt95::DoorList_Read().marks;
    for (qrt95::DoorMark& m : marks)
        m.*field = v;
    qrt95::DoorList_Write(marks, qrt95::ListKept<qrt95::DoorMark>::afresh());
    return heldBy(qrt95::DoorList_Read().marks, kAny, [&](const qrt95::DoorMark& m) { return m.*field; });
}

// Floor 2's level regions: two of the level around its columns (the wall between them standing in
// the second), beside the floor's stair as the job has it.
QString setLevelRegions(const QString& v)
{
    std::vector<qrt95::AreaRec> areas;
    for (const qrt95::AreaRec& a : qrt95::AllAreaFile_Read(2))
        if (a.AreaKind != qrt95::kAreaLevel)
            areas.push_back(a);
    for (const auto& [x1, x2] : {std::pair{500.0f, 1500.0f}, std::pair{3000.0f, 8100.0f}}) {
        qrt95::AreaRec a;
        a.AreaKind = qrt95::kAreaLevel;
        a.AreaName = v;
        a.AreaHen = {{x1, 4500, 0, x2, 4500}, {x2, 4500, 0, x2, 5500}, {x2, 5500, 0, x1, 5500}, {x1, 5500, 0, x1, 4500}};
        a.AreaX = (x1 + x2) / 2;
        a.AreaY = 5000;
        areas.push_back(a);
    }
    qrt95::AllAreaFile_Write(2, areas, qrt95::MayRewrite::Yes);
    for (const qrt95::AreaRec& a : qrt95::AllAreaFile_Read(2))
        if (a.AreaKind == qrt95::kAreaLevel)
            return a.AreaName;
    return {};
}

// The mat's depth ("GL-1500"), which its foundation wall stands on.
QString setMatDepth(const QString& v)
{
    std::vector<qrt95::BetaKisoRec> mats = qrt95::BetaKisoFile_Read(1);
    for (qrt95::BetaKisoRec& m : mats)
        m.BetaDepth = v;
    qrt95::BetaKisoFile_Write(1, mats, qrt95::MayRewrite::Yes);
    mats = qrt95::BetaKisoFile_Read(1);
    return mats.empty() ? QString() : mats.front().BetaDepth;
}

using B = qrt95::BeamMarkRecord;
using S = qrt95::SlbListRec;
using W = qrt95::WallListRecord;
using K = qrt95::KdnListRec;
using D = qrt95::DoorMark;

// How a calculation reads a value the input changes: whether it counts the text as 0 because no
// entry could have written it (the value a run names where it ends).
using Zeroed = bool (*)(const QString&);
bool storeyHeightZeroed(const QString& v) { return qrt95::StoreyHeight_Damaged(v); }
bool levelStepZeroed(const QString& v)
{
    const qrt95::FieldNumber n = qrt95::LevelStep_Entered(v);
    return n.kind == qrt95::FieldNumber::Kind::Damaged || n.kind == qrt95::FieldNumber::Kind::TooLarge;
}
template <qrt95::ListValueForm Form> bool listZeroed(const QString& v) { return qrt95::ListValue_Zeroed(v, Form); }
// A plan value read as an entry writes it (a level); a mat's depth by its number after the "-".
bool planZeroed(const QString& v) { return qrt95::CalcField_Entered(v).damaged(); }
// The foundation wall reads the five characters after the "-" (from the start without one), the
// column base all of them (none without one).
bool depthZeroed(const QString& v, qsizetype digits)
{
    const qsizetype dash = v.indexOf(QLatin1Char('-'));
    if (digits < 0)
        return dash >= 0 && planZeroed(v.mid(dash + 1));
    return planZeroed(v.mid(dash + 1, digits));
}
bool depthZeroedByAny(const QString& v) { return depthZeroed(v, 5) || depthZeroed(v, -1); }
constexpr auto kValue = listZeroed<qrt95::ListValueForm::Value>;
constexpr auto kCount = listZeroed<qrt95::ListValueForm::Count>;

// A bar-diameter field the input changes: its reading, and the label of the sheet rows it gives.
struct DiaField {
    qrt95::BarDiaField field;
    const char* rowLabel;   // a row whose bar name holds it takes the field's bars
};

struct ChainValue {
    std::function<QString(const QString&)> set;   // the text the file holds after
    Zeroed zeroed;
    std::optional<DiaField> dia = std::nullopt;
    // whether the job's calculations read the value, told once the input is set, for a value read
    // only where other values make the rows that take it; nullptr for one every chain reads
    bool (*read)() = nullptr;
    // the row of an earlier line that sets the same field, whose value this line's replaces; -1
    // for none
    int replaces = -1;
};

// A floor-2 beam's widths are read for its haunches alone (the beam's own width is the plan's).
bool beamG1Haunched()
{
    for (const qrt95::BeamMarkRecord& m : qrt95::BemList_Read(2).marks)
        if (m.MarkName == QStringLiteral("G1") &&
            (qrt95::CalcField_Entered(m.Lhanti).orZero() > 0 || qrt95::CalcField_Entered(m.Rhanti).orZero() > 0))
            return true;
    return false;
}

// The strip footings' wall bars are read by the rows of a strip with its wall alone (a plan mark
// joined with "+"): the job's strips carry none.
bool stripWallRowsMade() { return false; }

// An element whose stored dimension is below 0 is left out before the rest of its values are
// read: whether no mark of a list holds such a dimension (as the calculations read it).
template <class Rec, class Field>
bool noneBelowZero(const std::vector<Rec>& marks, std::initializer_list<Field> fields)
{
    for (const Rec& m : marks)
        for (const Field& f : fields)
            if (qrt95::CalcField_Entered(f(m)).orZero() < 0)
                return false;
    return true;
}
bool footingCalculated()
{
    return noneBelowZero(qrt95::DksList_Read().marks, {+[](const qrt95::DksListRec& m) { return m.v(qrt95::DKSbs); }});
}
bool stripCalculated()
{
    return noneBelowZero(qrt95::CftList_Read().marks,
                         {+[](const qrt95::CftListRec& m) { return m.item(int(qrt95::CftItem::CFTbs)); }});
}
bool stairCalculated()
{
    return noneBelowZero(qrt95::KdnList_Read().marks, {+[](const qrt95::KdnListRec& m) { return m.KdnSyaAT; }});
}
bool openingCalculated()
{
    using M = qrt95::DoorMark;
    return noneBelowZero(qrt95::DoorList_Read().marks,
                         {+[](const M& m) { return m.maxW; }, +[](const M& m) { return m.maxH; },
                          +[](const M& m) { return m.hR; }, +[](const M& m) { return m.wR; },
                          +[](const M& m) { return m.hL; }, +[](const M& m) { return m.wL; }});
}
bool slabCalculated(const char* name)
{
    std::vector<qrt95::SlbListRec> marks;
    for (const qrt95::SlbListRec& m : qrt95::SlbList_Read().marks)
        if (m.SlbName == QString::fromLatin1(name))
            marks.push_back(m);
    return noneBelowZero(marks, {+[](const qrt95::SlbListRec& m) { return m.SlbAtu; }});
}
bool groundSlabCalculated() { return slabCalculated("DS1"); }
bool matCalculated() { return slabCalculated("B1"); }

// Whether the automatic sheet of `kind` and floor index `nn` holds a row naming `name` as its
// element, or (`bars`) also by its bars alone.
bool sheetNames(int kind, int nn, const QString& name, bool bars)
{
    const QString file = qrt95::SheetFile_Name(kind, nn, false);
    if (file.isEmpty() || !QDir(fuzzjob::jobDir()).exists(file))
        return false;
    for (const qrt95::SheetRow& r : qrt95::SheetFile_ReadPath(qrt95::JobFilePath(file), kind))
        if (r.C_MeiSyo.contains(name) || (bars && r.T_MeiSyo.contains(name)))
            return true;
    return false;
}

// Floor 2's G1 makes its rows of its list values: where the floor's beam sheet holds its rows,
// its bar rows alone among them, which name the beam also where it writes no concrete (ends that
// fit no haunch shape leave none, the bars still taking the list's values). A haunch length below
// 0 leaves it out, and so do haunches longer than the span and an end section below 0 that the
// haunch's shape takes; the end sections of a beam without a haunch are not read.
bool beamG1BarRowsMade() { return sheetNames(qrt95::BEAM, 1, QStringLiteral("(G1)"), true); }

// Floor 1's C1 takes its list mark, whose hoops are then read, where the job takes bars and the
// floor's column or its column base is calculated: where the floor's column sheet holds C1's rows
// (a column the storey leaves no height writes none) or the column-base sheet holds its base (a
// base left no height, its bars none either, writes none).
bool columnC1MarkTaken()
{
    if (qrt95::jobSettings().TekkinInpSw != QLatin1String("1"))
        return false;
    return sheetNames(qrt95::COLM, 1, QStringLiteral("(C1)"), false) ||
           sheetNames(qrt95::KCLM, 0, QStringLiteral("柱脚C1-"), true);
}

// The wall list's diameters and spacings are counted where a wall or a foundation wall that the
// storey or its base leaves a height makes its bar rows: where a sheet holds a wall's horizontal
// bars (an opening in a wall of no height writes no row, its deduction "▲横筋" none either).
bool wallBarRowsMade()
{
    if (qrt95::jobSettings().TekkinInpSw != QLatin1String("1"))
        return false;
    const QDir job(fuzzjob::jobDir());
    for (int kind : {qrt95::WALL, qrt95::KISO, qrt95::KWAL})
        for (int nn = 0; nn < qrt95::kSheetFloors; ++nn) {
            const QString name = qrt95::SheetFile_Name(kind, nn, false);
            if (name.isEmpty() || !job.exists(name))
                continue;
            for (const qrt95::SheetRow& r : qrt95::SheetFile_ReadPath(qrt95::JobFilePath(name), kind))
                if (r.T_MeiSyo.contains(QStringLiteral("横筋")) && !r.T_MeiSyo.contains(QStringLiteral("▲")))
                    return true;
        }
    return false;
}

// The opening's bar values are counted where its wall has a height: where a wall sheet holds the
// opening's rows (in a wall of no height it deducts nothing and writes no bar).
bool openingRowsMade()
{
    if (!openingCalculated())
        return false;
    const QDir job(fuzzjob::jobDir());
    for (int nn = 0; nn < qrt95::kSheetFloors; ++nn) {
        const QString name = qrt95::SheetFile_Name(qrt95::WALL, nn, false);
        if (name.isEmpty() || !job.exists(name))
            continue;
        for (const qrt95::SheetRow& r : qrt95::SheetFile_ReadPath(qrt95::JobFilePath(name), qrt95::WALL))
            if (r.C_MeiSyo.contains(QStringLiteral("AW1")) || r.T_MeiSyo.contains(QStringLiteral("AW1")))
                return true;
    }
    return false;
}

// The footing's rise is read by its base bars alone: where a base bar diameter gives a bar.
bool footingBaseBarsMade()
{
    if (!footingCalculated())
        return false;
    for (const qrt95::DksListRec& m : qrt95::DksList_Read().marks)
        for (qrt95::DksItem dia : {qrt95::DKSVkei, qrt95::DKSHkei})
            if (!qrt95::BarDias_Read(m.v(dia), qrt95::BarDiaField::Pair).none())
                return true;
    return false;
}

// The mat's depth as its foundation wall reads it counts as 0 (the column base reads it only for
// a column whose base reaches the mat: the job has none).
bool matDepthReadAsZero()
{
    const std::vector<qrt95::BetaKisoRec> mats = qrt95::BetaKisoFile_Read(1);
    return !mats.empty() && depthZeroed(mats.front().BetaDepth, 5);
}

using F = qrt95::ListValueForm;
using BD = qrt95::BarDiaField;

// The values the input changes, in the order of its lines.
const std::vector<ChainValue> kValues = {
    {[](const QString& v) { return setSetting([](qrt95::JobSettings& s) -> QString& { return s.KaiHeight(1); }, v); }, storeyHeightZeroed},
    {[](const QString& v) { return setSetting([](qrt95::JobSettings& s) -> QString& { return s.KaiHeight(2); }, v); }, storeyHeightZeroed},
    {[](const QString& v) { return setSetting([](qrt95::JobSettings& s) -> QString& { return s.KaiHeight(3); }, v); }, storeyHeightZeroed},
    {[](const QString& v) { return setSetting([](qrt95::JobSettings& s) -> QString& { return s.KisoSyoki(1); }, v); }, levelStepZeroed},
    {[](const QString& v) { return setBeam(2, "G1", {&B::Lheigt, &B::Mheigt, &B::Rheigt}, v); }, kValue},
    {[](const QString& v) { return setBeam(3, "G1", {&B::Lheigt, &B::Mheigt, &B::Rheigt}, v); }, kValue},
    {[](const QString& v) { return setBeam(1, "FG1", {&B::Mheigt}, v); }, kValue},
    {[](const QString& v) { return setBeam(1, "FG1", {&B::GLCL}, v); }, kValue},
    {[](const QString& v) { return setBeam(2, "G1", {&B::Lwide, &B::Mwide, &B::Rwide}, v); }, kValue, std::nullopt,
     beamG1Haunched},
    {[](const QString& v) { return setSlab("S1", &S::SlbAtu, v); }, kValue},
    {[](const QString& v) { return setSlab("DS1", &S::SlbAtu, v); }, kValue},
    {[](const QString& v) { return setSlab("B1", &S::SlbAtu, v); }, kValue},
    {[](const QString& v) { return setSlab("VS1-150@500", &S::SlbAtu, v); }, kValue},
    {[](const QString& v) { return setWall(&W::VKan, v); }, kValue, std::nullopt, wallBarRowsMade},
    {[](const QString& v) { return setWall(&W::HKan, v); }, kValue, std::nullopt, wallBarRowsMade},
    {[](const QString& v) { return setWall(&W::VKei, v); }, listZeroed<F::AdjoinedDias>, std::nullopt, wallBarRowsMade},
    {[](const QString& v) { return setFooting(qrt95::DKSkb, v); }, kValue},
    {[](const QString& v) { return setFooting(qrt95::DKSbs, v); }, kValue},
    {[](const QString& v) { return setFooting(qrt95::DKSTatiag, v); }, listZeroed<F::Bars>, std::nullopt, footingBaseBarsMade},
    {[](const QString& v) { return setStrip(qrt95::CFTHb, v); }, kValue, std::nullopt, stripCalculated},
    {[](const QString& v) { return setStrip(qrt95::CFTbs, v); }, kValue},
    {[](const QString& v) { return setStrip(qrt95::CFTtanKan, v); }, kValue, std::nullopt, stripCalculated},
    {[](const QString& v) { return setStair(&K::KdnSyaAT, v); }, kValue},
    {[](const QString& v) { return setStair(&K::KdnDanHon, v); }, kCount, std::nullopt, stairCalculated},
    {[](const QString& v) { return setStair(&K::KdnInaZumaKan, v); }, kValue, std::nullopt, stairCalculated},
    {[](const QString& v) { return setOpening(&D::maxW, v); }, kValue, std::nullopt, openingRowsMade},
    {[](const QString& v) { return setOpening(&D::maxH, v); }, kValue, std::nullopt, openingRowsMade},
    // the bar diameters: one field of each reading, the rows it gives by their label
    {[](const QString& v) { return setFooting(qrt95::DKSVkei, v); }, listZeroed<F::Dias>, DiaField{BD::Pair, "ﾍﾞｰｽ縦筋"},
     footingCalculated},
    {[](const QString& v) { return setStrip(qrt95::CFTtankei, v); }, listZeroed<F::Dias>, DiaField{BD::Pair, "ﾍﾞｰｽ短主筋"},
     stripCalculated},
    {[](const QString& v) { return setStrip(qrt95::CFTVkei, v); }, listZeroed<F::Dia>, DiaField{BD::One, "立上壁･縦筋"},
     stripWallRowsMade},
    {[](const QString& v) { return setStair(&K::KdnInaZumaKei, v); }, listZeroed<F::Dias>, DiaField{BD::Pair, "稲妻筋"},
     stairCalculated},
    {[](const QString& v) { return setStair(&K::KdnDanKei, v); }, listZeroed<F::Dia>, DiaField{BD::One, "段筋"},
     stairCalculated},
    {[](const QString& v) { return setBeam(2, "G1", {&B::UpLkei, &B::UpMkei, &B::UpRkei}, v); }, listZeroed<F::JoinedDias>,
     std::nullopt, beamG1BarRowsMade},
    // bar diameters, each with what makes its bars: G1's stirrups and web bars (read where G1
    // makes its bar rows, its concrete rows or not), C1's hoops, the opening's vertical bars
    {[](const QString& v) {
         setBeam(2, "G1", {&B::LstrpType, &B::MstrpType, &B::RstrpType}, QStringLiteral("2"));
         setBeam(2, "G1", {&B::LstrpKan, &B::MstrpKan, &B::RstrpKan}, QStringLiteral("200"));
         return setBeam(2, "G1", {&B::LstrpKei, &B::MstrpKei, &B::RstrpKei}, v);
     },
     listZeroed<F::Dias>, std::nullopt, beamG1BarRowsMade},
    {[](const QString& v) {
         setBeam(2, "G1", {&B::BodyHon}, QStringLiteral("2"));
         return setBeam(2, "G1", {&B::BodyKei}, v);
     },
     listZeroed<F::Dia>, std::nullopt, beamG1BarRowsMade},
    {[](const QString& v) { return setColumnHoops(v); }, listZeroed<F::HoopDias>, std::nullopt, columnC1MarkTaken},
    {[](const QString& v) {
         setOpening(&D::LVhon, QStringLiteral("2"));
         return setOpening(&D::LVkei, v);
     },
     listZeroed<F::Dia>, std::nullopt, openingRowsMade},
    // the dimensions the lines above leave: the footing's, the strip's, the sub-bases of the slab
    // on grade, the mat, the stair and the ground beam, the beams' haunch lengths
    {[](const QString& v) { return setFooting(qrt95::DKSkb, v); }, kValue, std::nullopt, nullptr, 16},
    {[](const QString& v) { return setFooting(qrt95::DKSnr, v); }, kValue},
    {[](const QString& v) { return setFooting(qrt95::DKSsc, v); }, kValue, std::nullopt, footingCalculated},
    {[](const QString& v) { return setFooting(qrt95::DKSgr, v); }, kValue, std::nullopt, footingCalculated},
    {[](const QString& v) { return setStrip(qrt95::CFTnr, v); }, kValue, std::nullopt, stripCalculated},
    {[](const QString& v) { return setStrip(qrt95::CFTsc, v); }, kValue, std::nullopt, stripCalculated},
    {[](const QString& v) { return setStrip(qrt95::CFTgr, v); }, kValue, std::nullopt, stripCalculated},
    {[](const QString& v) { return setSlab("DS1", &S::SlbGuri, v); }, kValue, std::nullopt, groundSlabCalculated},
    {[](const QString& v) { return setSlab("DS1", &S::SlbSubBase, v); }, listZeroed<F::SubBase>, std::nullopt, groundSlabCalculated},
    {[](const QString& v) { return setSlab("B1", &S::SlbGuri, v); }, kValue, std::nullopt, matCalculated},
    {[](const QString& v) { return setSlab("B1", &S::SlbSubBase, v); }, listZeroed<F::SubBase>, std::nullopt, matCalculated},
    {[](const QString& v) { return setStair(&K::KdnGRisi, v); }, kValue, std::nullopt, stairCalculated},
    {[](const QString& v) { return setStair(&K::KdnBaseCode, v); }, listZeroed<F::SubBase>, std::nullopt, stairCalculated},
    {[](const QString& v) { return setBeam(1, "FG1", {&B::StCon}, v); }, kValue},
    {[](const QString& v) { return setBeam(1, "FG1", {&B::Guri}, v); }, kValue},
    {[](const QString& v) { return setBeam(1, "FG1", {&B::Lhanti, &B::Rhanti}, v); }, kValue},
    {[](const QString& v) { return setBeam(2, "G1", {&B::Lhanti, &B::Rhanti}, v); }, kValue},
    // plan values: floor 2's level regions, the mat's depth
    {setLevelRegions, planZeroed},
    {setMatDepth, depthZeroedByAny, std::nullopt, matDepthReadAsZero},
    // one haunch length alone, the other end's kept
    {[](const QString& v) { return setBeam(1, "FG1", {&B::Lhanti}, v); }, kValue},
    {[](const QString& v) { return setBeam(2, "G1", {&B::Lhanti}, v); }, kValue},
};

// A line that keeps the job's value, so that a later line can change one value alone.
const QString kKeep = QStringLiteral("=");

// The job's files put in the job folder afresh, the settings read from them.
void putJob()
{
    const QString dir = fuzzjob::jobDir();
    QDir job(dir);
    for (const QString& f : job.entryList(QDir::Files))
        job.remove(f);
    const QDir from(QStringLiteral(FRAMEQS_FUZZ_DIR "/calc_chain_job"));
    const QStringList files = from.entryList(QDir::Files);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no job in %s\n", qPrintable(from.path()));
        std::abort();
    }
    for (const QString& f : files)
        QFile::copy(from.filePath(f), dir + f);
    qrt95::jobContext().KojiMei = QStringLiteral("fuzz");
    qrt95::jobContext().EntryWork = 19;   // a re-run: the title file is not written
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
}

// ---- the run and its contracts ----

struct SheetSeen {
    QString file;
    int kind = 0;
    QVector<qrt95::SheetRow> rows;
};

struct ChainRun {
    std::vector<std::pair<size_t, QString>> values;              // the values changed: kValues' row, text
    std::vector<std::pair<QString, calc::CalcRunResult>> runs;   // by the calculation's title
    std::vector<SheetSeen> sheets;                               // every sheet the job folder holds after it
};

// A cell as the sheet's evaluator reads it.
double cellValue(const QString& formula)
{
    if (formula.isEmpty())
        return 0;
    return qrt95::LeadDecimal(qrt95::Formula_Eval(formula));
}

// A deduction's figure above 0, any other's below 0.
bool wrongSign(bool deduction, double value) { return deduction ? value > 0.004 : value < -0.004; }

void fault(std::vector<std::string>& faults, const SheetSeen& s, const qrt95::SheetRow& r, const char* what,
           const QString& formula)
{
    faults.push_back((s.file + QStringLiteral(" row %1 (%2): %3 %4").arg(r.RowNo).arg(r.C_MeiSyo.simplified(),
                                                                                    QString::fromLatin1(what), formula))
                         .toStdString());
}

// No count, length, area or volume below 0, nor a deduction above 0: the formulas as the sheet's
// evaluator reads them, and the figures the sheet holds. A part is a deduction where the
// calculation marked it one (the rows as the run checked them, before they were written), never
// by its formula's sign alone: a stored negative at a formula's start is no deduction.
void noFigureBelowZero(const ChainRun& run, std::vector<std::string>& faults)
{
    for (const SheetSeen& s : run.sheets)
        for (const qrt95::SheetRow& r : s.rows) {
            const unsigned deducted = qrt95::SheetRow_DeductedParts(r);
            if (wrongSign(deducted & qrt95::kRowConcrete, cellValue(r.C_ConcSiki)))
                fault(faults, s, r, "concrete", r.C_ConcSiki);
            if (wrongSign(deducted & qrt95::kRowFormwork, cellValue(r.C_KataSiki)))
                fault(faults, s, r, "formwork", r.C_KataSiki);
            if (wrongSign(deducted & qrt95::kRowSubBase, cellValue(r.StGr_Siki)))
                fault(faults, s, r, "sub-base", r.StGr_Siki);
            if (r.T_Kei != 0) {
                // a deducted bar row: a length below 0 by a count above 0 (its total not above 0)
                const double count = cellValue(r.T_HonSiki);
                const double length = cellValue(qrt95::Formula_dToDia(QString::number(r.T_Kei), r.T_NagaSiki));
                if (deducted & qrt95::kRowBars) {
                    if (wrongSign(true, count * length))
                        fault(faults, s, r, "bar deduction", r.T_NagaSiki + QStringLiteral(" x ") + r.T_HonSiki);
                } else {
                    if (wrongSign(false, count))
                        fault(faults, s, r, "bar count", r.T_HonSiki);
                    if (wrongSign(false, length))
                        fault(faults, s, r, "bar length", r.T_NagaSiki);
                }
            }
            if (qrt95::SheetRow_UnsoundParts(r) != 0)
                fault(faults, s, r, "figures", QString::number(qrt95::SheetRow_UnsoundParts(r)));
        }
}

using Contract = void (*)(const ChainRun&, std::vector<std::string>&);
// The calculations of the chain, in its order.
constexpr size_t kChainRuns = 6;
// Every part a calculation left out it decided on itself, with why: none is a figure of the wrong
// sign that only the run's last check (SheetRows_LeaveOutUnsound) caught.
void everyPartLeftOutIsDecided(const ChainRun& run, std::vector<std::string>& faults)
{
    for (const auto& [title, r] : run.runs)
        for (const calc::CalcLeftOut& p : r.leftOut)
            if (p.reason == qrt95::LeftOut_BelowZero())
                faults.push_back((title + QStringLiteral(": ") + qrt95::LeftOutPart_Text(p)).toStdString());
}

// Every bar row's diameter is a whole diameter as the one reading of a diameter field gives it
// (BarDias_Read: 1 to 99 mm), and the rows of a diameter field the input changed take that field's
// bars: one of the diameters it reads as, no row where it reads as no bar.
void everyDiameterIsOfTheReading(const ChainRun& run, std::vector<std::string>& faults)
{
    std::vector<std::pair<const DiaField*, qrt95::BarDias>> changed;
    for (const auto& [k, v] : run.values)
        if (const std::optional<DiaField>& d = kValues[k].dia)
            changed.emplace_back(&*d, qrt95::BarDias_Read(v, d->field));
    for (const SheetSeen& s : run.sheets)
        for (const qrt95::SheetRow& r : s.rows) {
            const bool bars = !r.T_NagaSiki.trimmed().isEmpty() || !r.T_HonSiki.trimmed().isEmpty() || r.T_ZenNaga.raw() != 0;
            if (!bars)
                continue;
            if (r.T_Kei < 1 || r.T_Kei > 99) {
                fault(faults, s, r, "diameter", QString::number(r.T_Kei));
                continue;
            }
            const QString name = r.T_MeiSyo.simplified();
            for (const auto& [field, b] : changed)
                if (name.endsWith(QString::fromUtf8(field->rowLabel)) &&
                    (b.none() || (r.T_Kei != b.dia[0] && (b.count < 2 || r.T_Kei != b.dia[1]))))
                    fault(faults, s, r, "diameter of the field", QString::number(r.T_Kei));
        }
}

// Every value the input changed that its reading counts as 0 (a form no entry writes) is named
// where the runs end, each once by a run, where the chain reads it, and not where it does not
// (a value the rows that would take it are not made for); no run names another value so: the
// job's own values are all as entries write them.
void everyZeroedValueIsNamedOnce(const ChainRun& run, std::vector<std::string>& faults)
{
    QSet<QString> zeroed, read, unread;   // read: those the chain reads, each to be named
    for (const auto& [k, v] : run.values)
        if (kValues[k].zeroed(v)) {
            zeroed.insert(v);
            if (!kValues[k].read || kValues[k].read())
                read.insert(v);
            else
                unread.insert(v);
        }
    unread.subtract(read);   // a text also held where the chain reads it may be named for that
    QSet<QString> named;
    bool whole = run.runs.size() == kChainRuns;
    for (const auto& [title, r] : run.runs) {
        whole = whole && r.completed;
        QSet<calc::CalcZeroedValue> seen;
        for (const calc::CalcZeroedValue& z : r.zeroed) {
            const std::string said = (title + QStringLiteral(": ") + calc::CalcZeroedValue_Text(z)).toStdString();
            if (seen.contains(z))
                faults.push_back(said + " named twice");
            seen.insert(z);
            if (!zeroed.contains(z.value))
                faults.push_back(said + " named, though its reading does not count it as 0");
            else if (unread.contains(z.value))
                faults.push_back(said + " named, though no reading of the chain counts it");
            named.insert(z.value);
        }
    }
    if (whole)
        for (const QString& v : read)
            if (!named.contains(v))
                faults.push_back(("\"" + v + QStringLiteral("\" counted as 0 and named by no run")).toStdString());
}

// Whether `text` stands in `formula` as a whole term: not within a longer number.
bool holdsTerm(const QString& formula, const QString& text)
{
    const auto partOfNumber = [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); };
    for (qsizetype at = formula.indexOf(text); at >= 0; at = formula.indexOf(text, at + 1)) {
        const qsizetype end = at + text.size();
        if ((at == 0 || !partOfNumber(formula[at - 1])) && (end >= formula.size() || !partOfNumber(formula[end])))
            return true;
    }
    return false;
}

// Whether a stored text the calculation writes otherwise could stand in a formula only as stored:
// it holds a character no formula of the calculation's own holds ("3,500", "1e3", "２＋２"), or is
// two numbers of four digits or more joined by an operation ("3*5000", "10-13"). A text of the
// formulas' own characters alone ("(", "2)") may stand in one by chance.
bool standsOnlyAsStored(const QString& v)
{
    static const QRegularExpression joined(QStringLiteral("^[0-9]+[-+*/][0-9]+$"));
    const auto own = [](QChar c) { return QStringLiteral("0123456789.+-*/()@d ").contains(c); };
    if (!std::all_of(v.begin(), v.end(), own))
        return true;
    return joined.match(v).hasMatch() && std::count_if(v.begin(), v.end(), [](QChar c) { return c.isDigit(); }) >= 4;
}

// Every value the input changed reaches a sheet's formula only as the calculation counted it: a
// text the sheet would read otherwise than the calculation ("3*5000", "3,500", "10-13", "1e3")
// stands in no concrete, formwork, sub-base, length or count formula as it is stored.
void everyValueIsWrittenAsCounted(const ChainRun& run, std::vector<std::string>& faults)
{
    QSet<QString> stored;
    for (const auto& [k, v] : run.values)
        if (qrt95::CalcField_AsEntered(v).text() != v && standsOnlyAsStored(v))
            stored.insert(v);
    for (const SheetSeen& s : run.sheets)
        for (const qrt95::SheetRow& r : s.rows)
            for (const QString* formula : {&r.C_ConcSiki, &r.C_KataSiki, &r.StGr_Siki, &r.T_NagaSiki, &r.T_HonSiki})
                for (const QString& v : stored)
                    if (holdsTerm(*formula, v))
                        fault(faults, s, r, "a value as stored", *formula);
}

const Contract kContracts[] = {noFigureBelowZero, everyPartLeftOutIsDecided, everyDiameterIsOfTheReading,
                               everyZeroedValueIsNamedOnce, everyValueIsWrittenAsCounted};

// The sheets of every kind and floor index the job folder holds, automatic and working copies.
std::vector<SheetSeen> sheetsOfTheJob()
{
    std::vector<SheetSeen> out;
    const QDir job(fuzzjob::jobDir());
    for (int kind = qrt95::KISO; kind < qrt95::kBuiKindCount; ++kind)
        for (int nn = 0; nn < qrt95::kSheetFloors; ++nn)
            for (bool working : {false, true}) {
                const QString name = qrt95::SheetFile_Name(kind, nn, working);
                if (name.isEmpty() || !job.exists(name))
                    continue;
                out.push_back({name, kind, qrt95::SheetFile_ReadPath(qrt95::JobFilePath(name), kind)});
            }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    putJob();
    ChainRun run;
    QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();   // the line end of the last value
    for (qsizetype k = 0; k < lines.size() && size_t(k) < kValues.size(); ++k) {
        if (lines[k] == kKeep)
            continue;
        const ChainValue& value = kValues[size_t(k)];
        if (value.replaces >= 0)   // the earlier line's value no longer stands
            std::erase_if(run.values, [&](const auto& v) { return v.first == size_t(value.replaces); });
        run.values.emplace_back(size_t(k), value.set(lines[k]));
    }

    const qrt95::FormulaQuietScope quiet;
    const std::pair<const char*, std::function<calc::Calculation()>> chain[] = {
        {"基礎計算", [] { return calc::KisoCalculation(); }}, {"柱計算", [] { return calc::ColumnCalculation(); }},
        {"梁計算", [] { return calc::BeamCalculation(); }},   {"スラブ計算", [] { return calc::SlabCalculation(); }},
        {"壁計算", [] { return calc::WallCalculation(); }},   {"階段計算", [] { return calc::StairCalculation(); }},
    };
    static_assert(std::size(chain) == kChainRuns);
    // every sheet's rows as the run checked them, by file, with the marks of their deductions
    QHash<QString, QVector<qrt95::SheetRow>> checked;
    calc::CalcProgress progress;
    progress.floorChecked = [&](int16_t, const calc::CalcFloorOutput& out) {
        for (const calc::CalcSheetOut& s : out.sheets)
            for (bool working : {false, true})
                if (working ? s.working : s.automatic)
                    checked.insert(qrt95::SheetFile_Name(s.kind, s.kaiNo, working), s.rows);
    };
    for (const auto& [title, calculation] : chain) {
        calc::CalcRunResult r = calc::CalcRun(calculation(), progress, 150);
        const bool completed = r.completed;
        run.runs.emplace_back(QString::fromUtf8(title), std::move(r));
        if (!completed)
            break;   // the chain stops where a calculation stops
    }
    run.sheets = sheetsOfTheJob();
    for (SheetSeen& s : run.sheets)   // the same rows the file holds, with their marks
        if (const auto it = checked.constFind(s.file); it != checked.cend() && it->size() == s.rows.size())
            s.rows = *it;
    if (qEnvironmentVariableIsSet("FRAMEQS_CHAIN_SAY")) {   // what the run did, for a look at one input
        for (const auto& [title, r] : run.runs) {
            std::fprintf(stderr, "%s: %s %s\n", qPrintable(title), r.completed ? "completed" : "stopped",
                         qPrintable(r.failure.text.left(120)));
            for (const calc::CalcLeftOut& p : r.leftOut)
                std::fprintf(stderr, "  left out: %s\n", qPrintable(qrt95::LeftOutPart_Text(p)));
            for (const calc::CalcZeroedValue& z : r.zeroed)
                std::fprintf(stderr, "  counted as 0: %s\n", qPrintable(calc::CalcZeroedValue_Text(z)));
        }
        std::fprintf(stderr, "%zu sheets\n", run.sheets.size());
        if (qEnvironmentVariableIsSet("FRAMEQS_CHAIN_DUMP"))   // and every row's formulas
            for (const SheetSeen& s : run.sheets)
                for (const qrt95::SheetRow& r : s.rows)
                    std::fprintf(stderr, "R %s|%s|%s|%s|%s|%s|%d|%s|%s|%s\n", qPrintable(s.file), qPrintable(r.C_MeiSyo.simplified()),
                                 qPrintable(r.C_ConcSiki), qPrintable(r.C_KataSiki), qPrintable(r.StGr_Siki),
                                 qPrintable(r.T_MeiSyo.simplified()), int(r.T_Kei), qPrintable(r.T_NagaSiki),
                                 qPrintable(r.T_HonSiki), qPrintable(QString::number(r.T_ZenNaga.toDouble())));
    }
    std::vector<std::string> faults;
    for (Contract c : kContracts)
        c(run, faults);
    if (faults.empty())
        return 0;
    std::fprintf(stderr, "calc_chain: %zu faults\n", faults.size());
    for (const std::string& f : faults)
        std::fprintf(stderr, "  %s\n", f.c_str());
    std::abort();
}
