// The whole calculation chain (foundations, columns, beams, slabs, walls, stairs through CalcRun)
// on a job of every element kind (fuzz/calc_chain_job/: columns, footings, a ground beam, a strip,
// a mat, walls with an opening, beams, slabs, a void slab, a slab on grade and stairs over two
// storeys and the roof), its settings and lists changed by the input: one line a value, in the
// order of kValues (storey heights, the CL-GL step, beam depths and levels, slab thicknesses, wall,
// footing, strip and stair list values, an opening's size, bar diameters of the beam, column and
// opening lists); a line not given keeps the job's value.
// Every sheet the chain writes is held to each of kContracts, its cells read by the sheet's own
// evaluator. A contract is a function of the run and a row of kContracts.
#include "fuzz_job.h"

#include "calc/beamcalc/beam_run.h"
#include "calc/colcalc/column_run.h"
#include "calc/family/calc_run.h"
#include "calc/kisocalc/kiso_calculation.h"
#include "calc/slabcalc/slab_calculation.h"
#include "calc/staircalc/stair_calculation.h"
#include "calc/wallcalc/wall_calculation.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/job_settings.h"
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

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#ifndef FRAMEQS_FUZZ_DIR
#define FRAMEQS_FUZZ_DIR "fuzz"
#endif

namespace {

// ---- the job and what the input changes in it ----

void setSetting(std::function<QString&(qrt95::JobSettings&)> field, const QString& v)
{
    qrt95::JobSettings& s = qrt95::jobSettings();
    field(s) = v;
    qrt95::VuvSyoki_Write(s, true, true);
}

void setBeam(int floor, const char* mark, std::initializer_list<QString qrt95::BeamMarkRecord::*> fields, const QString& v)
{
    std::vector<qrt95::BeamMarkRecord> marks = qrt95::BemList_Read(floor).marks;
    for (qrt95::BeamMarkRecord& m : marks)
        if (m.MarkName == QString::fromLatin1(mark))
            for (QString qrt95::BeamMarkRecord::*f : fields)
                m.*f = v;
    qrt95::BemList_Write(floor, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh());
}

void setSlab(const char* mark, QString qrt95::SlbListRec::*field, const QString& v)
{
    std::vector<qrt95::SlbListRec> marks = qrt95::SlbList_Read().marks;
    for (qrt95::SlbListRec& m : marks)
        if (m.SlbName == QString::fromUtf8(mark))
            m.*field = v;
    qrt95::SlbListFile_Write(marks, qrt95::ListKept<qrt95::SlbListRec>::afresh());
}

void setWall(QString qrt95::WallListRecord::*field, const QString& v)
{
    std::vector<qrt95::WallListRecord> marks = qrt95::WallList_Read().marks;
    for (qrt95::WallListRecord& m : marks)
        m.*field = v;
    qrt95::WallList_Write(marks, qrt95::ListKept<qrt95::WallListRecord>::afresh());
}

// The column list's hoops of C1 on floor 1.
void setColumnHoops(const QString& v)
{
    std::vector<qrt95::ClmListRec> marks = qrt95::ClmList_Read(1);
    for (qrt95::ClmListRec& m : marks)
        m.HoopDia = v;
    qrt95::ClmList_WriteFile(qrt95::JobFilePath(qrt95::ClmListFileName(1)), marks,
                             qrt95::ListKept<qrt95::ClmListRec>::afresh());
}

void setFooting(qrt95::DksItem item, const QString& v)
{
    std::vector<qrt95::DksListRec> marks = qrt95::DksList_Read().marks;
    for (qrt95::DksListRec& m : marks)
        m.v(item) = v;
    qrt95::DksListFile_Write(marks, qrt95::ListKept<qrt95::DksListRec>::afresh());
}

void setStrip(qrt95::CftItem item, const QString& v)
{
    std::vector<qrt95::CftListRec> marks = qrt95::CftList_Read().marks;
    for (qrt95::CftListRec& m : marks)
        m.item(int(item)) = v;
    qrt95::CftListFile_Write(marks, qrt95::ListKept<qrt95::CftListRec>::afresh());
}

void setStair(QString qrt95::KdnListRec::*field, const QString& v)
{
    std::vector<qrt95::KdnListRec> marks = qrt95::KdnList_Read().marks;
    for (qrt95::KdnListRec& m : marks)
        m.*field = v;
    qrt95::KdnList_Write(marks, qrt95::ListKept<qrt95::KdnListRec>::afresh());
}

void setOpening(QString qrt95::DoorMark::*field, const QString& v)
{
    std::vector<qrt95::DoorMark> marks = qrt95::DoorList_Read().marks;
    for (qrt95::DoorMark& m : marks)
        m.*field = v;
    qrt95::DoorList_Write(marks, qrt95::ListKept<qrt95::DoorMark>::afresh());
}

using B = qrt95::BeamMarkRecord;
using S = qrt95::SlbListRec;
using W = qrt95::WallListRecord;
using K = qrt95::KdnListRec;
using D = qrt95::DoorMark;

// The values the input changes, in the order of its lines.
const std::vector<std::function<void(const QString&)>> kValues = {
    [](const QString& v) { setSetting([](qrt95::JobSettings& s) -> QString& { return s.KaiHeight(1); }, v); },
    [](const QString& v) { setSetting([](qrt95::JobSettings& s) -> QString& { return s.KaiHeight(2); }, v); },
    [](const QString& v) { setSetting([](qrt95::JobSettings& s) -> QString& { return s.KaiHeight(3); }, v); },
    [](const QString& v) { setSetting([](qrt95::JobSettings& s) -> QString& { return s.KisoSyoki(1); }, v); },
    [](const QString& v) { setBeam(2, "G1", {&B::Lheigt, &B::Mheigt, &B::Rheigt}, v); },
    [](const QString& v) { setBeam(3, "G1", {&B::Lheigt, &B::Mheigt, &B::Rheigt}, v); },
    [](const QString& v) { setBeam(1, "FG1", {&B::Mheigt}, v); },
    [](const QString& v) { setBeam(1, "FG1", {&B::GLCL}, v); },
    [](const QString& v) { setBeam(2, "G1", {&B::Lwide, &B::Mwide, &B::Rwide}, v); },
    [](const QString& v) { setSlab("S1", &S::SlbAtu, v); },
    [](const QString& v) { setSlab("DS1", &S::SlbAtu, v); },
    [](const QString& v) { setSlab("B1", &S::SlbAtu, v); },
    [](const QString& v) { setSlab("VS1-150@500", &S::SlbAtu, v); },
    [](const QString& v) { setWall(&W::VKan, v); },
    [](const QString& v) { setWall(&W::HKan, v); },
    [](const QString& v) { setWall(&W::VKei, v); },
    [](const QString& v) { setFooting(qrt95::DKSkb, v); },
    [](const QString& v) { setFooting(qrt95::DKSbs, v); },
    [](const QString& v) { setFooting(qrt95::DKSTatiag, v); },
    [](const QString& v) { setStrip(qrt95::CFTHb, v); },
    [](const QString& v) { setStrip(qrt95::CFTbs, v); },
    [](const QString& v) { setStrip(qrt95::CFTtanKan, v); },
    [](const QString& v) { setStair(&K::KdnSyaAT, v); },
    [](const QString& v) { setStair(&K::KdnDanHon, v); },
    [](const QString& v) { setStair(&K::KdnInaZumaKan, v); },
    [](const QString& v) { setOpening(&D::maxW, v); },
    [](const QString& v) { setOpening(&D::maxH, v); },
    // bar diameters, each with what makes its bars: G1's stirrups and web bars, C1's hoops, the
    // opening's vertical bars
    [](const QString& v) {
        setBeam(2, "G1", {&B::LstrpType, &B::MstrpType, &B::RstrpType}, QStringLiteral("2"));
        setBeam(2, "G1", {&B::LstrpKan, &B::MstrpKan, &B::RstrpKan}, QStringLiteral("200"));
        setBeam(2, "G1", {&B::LstrpKei, &B::MstrpKei, &B::RstrpKei}, v);
    },
    [](const QString& v) {
        setBeam(2, "G1", {&B::BodyHon}, QStringLiteral("2"));
        setBeam(2, "G1", {&B::BodyKei}, v);
    },
    [](const QString& v) { setColumnHoops(v); },
    [](const QString& v) {
        setOpening(&D::LVhon, QStringLiteral("2"));
        setOpening(&D::LVkei, v);
    },
};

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

bool wrongSign(const QString& formula, double value)
{
    return qrt95::Formula_IsDeduction(formula) ? value > 0.004 : value < -0.004;
}

void fault(std::vector<std::string>& faults, const SheetSeen& s, const qrt95::SheetRow& r, const char* what,
           const QString& formula)
{
    faults.push_back((s.file + QStringLiteral(" row %1 (%2): %3 %4").arg(r.RowNo).arg(r.C_MeiSyo.simplified(),
                                                                                    QString::fromLatin1(what), formula))
                         .toStdString());
}

// No count, length, area or volume below 0 (nor a deduction above 0): the formulas as the sheet's
// evaluator reads them, and the figures the sheet holds.
void noFigureBelowZero(const ChainRun& run, std::vector<std::string>& faults)
{
    for (const SheetSeen& s : run.sheets)
        for (const qrt95::SheetRow& r : s.rows) {
            if (wrongSign(r.C_ConcSiki, cellValue(r.C_ConcSiki)))
                fault(faults, s, r, "concrete", r.C_ConcSiki);
            if (wrongSign(r.C_KataSiki, cellValue(r.C_KataSiki)))
                fault(faults, s, r, "formwork", r.C_KataSiki);
            if (wrongSign(r.StGr_Siki, cellValue(r.StGr_Siki)))
                fault(faults, s, r, "sub-base", r.StGr_Siki);
            if (r.T_Kei != 0) {
                if (wrongSign(r.T_HonSiki, cellValue(r.T_HonSiki)))
                    fault(faults, s, r, "bar count", r.T_HonSiki);
                const QString length = qrt95::Formula_dToDia(QString::number(r.T_Kei), r.T_NagaSiki);
                if (wrongSign(r.T_NagaSiki, cellValue(length)))
                    fault(faults, s, r, "bar length", r.T_NagaSiki);
            }
            if (qrt95::SheetRow_UnsoundParts(r) != 0)
                fault(faults, s, r, "figures", QString::number(qrt95::SheetRow_UnsoundParts(r)));
        }
}

using Contract = void (*)(const ChainRun&, std::vector<std::string>&);
// Every part a calculation left out it decided on itself, with why: none is a figure of the wrong
// sign that only the run's last check (SheetRows_LeaveOutUnsound) caught.
void everyPartLeftOutIsDecided(const ChainRun& run, std::vector<std::string>& faults)
{
    for (const auto& [title, r] : run.runs)
        for (const calc::CalcLeftOut& p : r.leftOut)
            if (p.reason == qrt95::LeftOut_BelowZero())
                faults.push_back((title + QStringLiteral(": ") + qrt95::LeftOutPart_Text(p)).toStdString());
}

// Every row that carries bars (a count or a length) carries them of a whole diameter (1 to 99 mm):
// a diameter field whose reading gives no bar writes no row.
void everyBarRowHasAWholeDiameter(const ChainRun& run, std::vector<std::string>& faults)
{
    for (const SheetSeen& s : run.sheets)
        for (const qrt95::SheetRow& r : s.rows)
            if ((!r.T_HonSiki.isEmpty() || !r.T_NagaSiki.isEmpty()) && !(r.T_Kei >= 1 && r.T_Kei <= 99))
                fault(faults, s, r, "bar diameter", QString::number(r.T_Kei));
}

const Contract kContracts[] = {noFigureBelowZero, everyPartLeftOutIsDecided, everyBarRowHasAWholeDiameter};

// The sheets of every kind and floor index the job folder holds, automatic and working copies.
std::vector<SheetSeen> sheetsOfTheJob()
{
    std::vector<SheetSeen> out;
    const QDir job(fuzzjob::jobDir());
    for (int kind = 1; kind <= qrt95::kBuiKindCount; ++kind)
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
    QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();   // the line end of the last value
    for (qsizetype k = 0; k < lines.size() && size_t(k) < kValues.size(); ++k)
        kValues[size_t(k)](lines[k]);

    const qrt95::FormulaQuietScope quiet;
    ChainRun run;
    const std::pair<const char*, std::function<calc::Calculation()>> chain[] = {
        {"基礎計算", [] { return calc::KisoCalculation(); }}, {"柱計算", [] { return calc::ColumnCalculation(); }},
        {"梁計算", [] { return calc::BeamCalculation(); }},   {"スラブ計算", [] { return calc::SlabCalculation(); }},
        {"壁計算", [] { return calc::WallCalculation(); }},   {"階段計算", [] { return calc::StairCalculation(); }},
    };
    for (const auto& [title, calculation] : chain) {
        calc::CalcRunResult r = calc::CalcRun(calculation(), {}, 150);
        const bool completed = r.completed;
        run.runs.emplace_back(QString::fromUtf8(title), std::move(r));
        if (!completed)
            break;   // the chain stops where a calculation stops
    }
    run.sheets = sheetsOfTheJob();
    if (qEnvironmentVariableIsSet("FRAMEQS_CHAIN_SAY")) {   // what the run did, for a look at one input
        for (const auto& [title, r] : run.runs) {
            std::fprintf(stderr, "%s: %s %s\n", qPrintable(title), r.completed ? "completed" : "stopped",
                         qPrintable(r.failure.text.left(120)));
            for (const calc::CalcLeftOut& p : r.leftOut)
                std::fprintf(stderr, "  left out: %s\n", qPrintable(qrt95::LeftOutPart_Text(p)));
        }
        std::fprintf(stderr, "%zu sheets\n", run.sheets.size());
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
