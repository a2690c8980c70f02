#include "calc/family/calc_run.h"

#include "platform/core/file_commits.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/jobfiles/kept_reads.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringBuilder>

#include <map>

#include <charconv>

using namespace qrt95;

namespace calc {

QString CalcFailure_WriteText(const QString& file) { return file + QStringLiteral(" を書き込めませんでした。"); }

QString CalcFailure_UnreadText(const QString& file)
{
    return file + QStringLiteral(" を読めないため、書き換えませんでした。");
}

CalcFailure CalcFailure_Floor(const QString& title, int16_t floor, const QString& elementWord, const QString& error)
{
    return CalcFailure{title,
                       QStringLiteral("%1階の%2を計算できませんでした。\r%3").arg(KaiName_At(floor), elementWord, error),
                       QString(), QString()};
}

Calculation Calculation_EveryFloor(WorkStep step, const QString& title)
{
    Calculation c;
    c.step = step;
    c.title = title;
    c.firstFloor = 1;
    c.lastFloor = int16_t(jobSettings().KaiSu + 1);
    return c;
}

std::vector<ZuNbType> CalcOutput_DrawingNumbers(const CalcRowGroups& groups)
{
    std::vector<ZuNbType> types;
    types.reserve(size_t(groups.typeCount()));
    for (const CalcRowType& type : groups.types) {
        ZuNbType& t = types.emplace_back();
        t.reserve(size_t(type.places.size()));
        for (const CalcPlace& p : type.places)
            t.push_back({p.elementNo, float(p.x), float(p.y)});
    }
    return types;
}

namespace {

// "【12】": a type's number as the plan shows it.
QString typeNumberText(int typeNo)
{
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, typeNo).ptr;
    char16_t text[sizeof digits + 2];
    qsizetype n = 0;
    text[n++] = u'【';
    for (const char* d = digits; d != end; ++d)
        text[n++] = char16_t(*d);
    text[n++] = u'】';
    return QString(reinterpret_cast<const QChar*>(text), n);
}

} // namespace

namespace {

// Where a sheet's parts are named: its floor (for a sheet of index 0, the foundations' and the
// ground's, the floor the run calculates) and its kind ("1階の柱計算書の"). A beam or slab sheet
// of index n holds the beams and slabs of the floor above, as its title says ("01層【 2階床梁"):
// it is named by that floor.
SheetPlace placeOf(const CalcSheetOut& sheet)
{
    const bool floorAbove = sheet.kind == BEAM || sheet.kind == SLAB;
    const int16_t floor = floorAbove ? int16_t(sheet.kaiNo + 1) : sheet.kaiNo;
    return {floor > 0 ? floor : int16_t(0), BuiKind_Name(sheet.kind) + QStringLiteral("計算書の")};
}

} // namespace

void CalcOutput_LeaveOutUnsound(CalcFloorOutput& out, CalcSheetOut& sheet)
{
    SheetRows_LeaveOutUnsound(sheet.rows, out.leftOut, placeOf(sheet));
    SheetRows_KeepTotalsSound(sheet.rows, out.leftOut, placeOf(sheet));
}

void CalcOutput_DeductFromWhatIsHeld(CalcFloorOutput& out, CalcSheetOut& sheet, qsizetype held)
{
    SheetRows_DeductFromWhatIsHeld(sheet.rows, held, out.leftOut, placeOf(sheet));
}

QVector<SheetRow> CalcOutput_AddRows(CalcFloorOutput& out, int16_t kaiNo, const CalcRowGroups& groups)
{
    int dropped = 0;
    QVector<SheetRow> rows = CalcSheet_Rows(kaiNo, groups, &dropped);
    out.droppedRows += dropped;
    qsizetype places = 0;
    for (const CalcRowType& type : groups.types)
        places += type.places.size();
    out.labels.reserve(out.labels.size() + places);
    for (int t = 0; t < groups.typeCount(); ++t) {
        const QString text = typeNumberText(t + 1);
        // a type is marked where its elements stand; an element without a number has no place
        for (const CalcPlace& p : groups.types[t].places)
            if (p.elementNo > 0)
                out.labels.append({p.x, p.y, text});
    }
    return rows;
}

void CalcOutput_AddSheet(CalcFloorOutput& out, int16_t kind, int16_t kaiNo, const CalcRowGroups& groups)
{
    CalcSheetOut sheet;
    sheet.kind = kind;
    sheet.kaiNo = kaiNo;
    sheet.rows = CalcOutput_AddRows(out, kaiNo, groups);
    out.sheets.append(std::move(sheet));
}

void CalcOutput_AddTypes(CalcFloorOutput& out, int16_t kind, int16_t kaiNo, const CalcRowGroups& groups,
                         ZuNbFile drawingNumbers, int16_t floor)
{
    CalcOutput_AddSheet(out, kind, kaiNo, groups);
    out.drawingNumbers.append({drawingNumbers, floor, CalcOutput_DrawingNumbers(groups), {}});
}

std::optional<CalcFailure> CalcOutput_AddWorkingCopy(CalcFloorOutput& out, int16_t kind, int16_t kaiNo,
                                                     const QVector<SheetRow>& appended, const QString& title,
                                                     const QString& elementWord)
{
    const QString autoName = SheetFile_Name(kind, kaiNo, false);
    if (!JobFileExists(autoName))
        return std::nullopt;
    int16_t damaged = 0;
    QVector<SheetRow> rows = SheetFile_ReadPath(JobFilePath(autoName), kind, &damaged);
    if (damaged > 0)
        return CalcFailure{title,
                           autoName + QStringLiteral("の") + QString::number(damaged) + QStringLiteral("行目を読めないため、") +
                               elementWord + QStringLiteral("の作業用計算書を作り直せません。"),
                           autoName, QString()};
    CalcSheetOut copy;
    copy.kind = kind;
    copy.kaiNo = kaiNo;
    copy.automatic = false;
    copy.working = true;
    copy.rows = std::move(rows);
    const qsizetype held = copy.rows.size();
    copy.rows += appended;
    CalcOutput_DeductFromWhatIsHeld(out, copy, held);
    out.sheets.append(std::move(copy));
    return std::nullopt;
}

namespace {

JobFileWrite bytesFile(const QString& name, const QByteArray& bytes)
{
    return {JobFilePath(name), [bytes](vb::OutputFile& out) { out.printBytes(bytes); }};
}

CalcFailure writeFailure(const QString& title, const QString& file)
{
    return CalcFailure{title, CalcFailure_WriteText(file), file, QString()};
}

// The entries the invalid-formula list gained since it held `before`.
QVector<CalcInvalidFormula> invalidSince(int before)
{
    QVector<CalcInvalidFormula> out;
    const CalcErrorList& e = calcErrors();
    for (int k = before + 1; k <= e.SikiErrCount; ++k)
        out.append({e.SikiErrText[k], e.SikiErrRow[k]});
    return out;
}

} // namespace

namespace {

// The files of a floor's output and what goes into them, or why the output step refuses it.
std::optional<CalcFailure> CalcOutput_Files(const CalcFloorOutput& out, const QString& title,
                                            std::vector<JobFileWrite>& files)
{
    for (const CalcSheetOut& s : out.sheets) {
        const QByteArray bytes = SheetFile_Bytes(s.rows);
        for (bool working : {false, true}) {
            if (!(working ? s.working : s.automatic))
                continue;
            const QString name = SheetFile_Name(s.kind, s.kaiNo, working);
            if (name.isEmpty())
                return writeFailure(title, BuiKind_Key(s.kind) + QString::number(s.kaiNo));
            files.push_back(bytesFile(name, bytes));
        }
    }
    for (const CalcDrawingNumbersOut& d : out.drawingNumbers) {
        const QString name = ZuNbFile_Name(d.file, d.floor);
        if (d.file == ZuNbFile::KSwall) {
            if (!ZuNbWallFile_Fits(d.walls))
                return writeFailure(title, name);
            files.push_back({JobFilePath(name), [&d](vb::OutputFile& o) { ZuNbWallFile_Write(o, d.walls); }});
            continue;
        }
        if (!ZuNbFile_Fits(d.types))
            return writeFailure(title, name);
        files.push_back({JobFilePath(name), [&d](vb::OutputFile& o) { ZuNbFile_Write(o, d.types); }});
    }
    for (const DeductionFileRec& rec : out.deductions)
        files.push_back(bytesFile(DeductionFile_Name(rec.file, rec.nn), DeductionFile_Bytes(rec)));
    for (const BemWallPairFileRec& rec : out.beamWallPairs) {
        if (!BemWallPairFile_Fits(rec))
            return writeFailure(title, BemWallPairFile_Name(rec.floor));
        files.push_back({JobFilePath(BemWallPairFile_Name(rec.floor)),
                         [&rec](vb::OutputFile& o) { BemWallPairFile_Write(o, rec); }});
    }
    for (const CalcJobFileOut& f : out.files)
        files.push_back({JobFilePath(f.name), f.write});
    return std::nullopt;
}

// The bytes of every file of a floor's output with their names, or why the output step refuses
// it; nothing written.
std::optional<CalcFailure> CalcOutput_Bytes(const CalcFloorOutput& out, const QString& title,
                                            std::vector<vb::FileBytes>& bytes, QStringList& names)
{
    std::vector<JobFileWrite> files;
    if (std::optional<CalcFailure> refused = CalcOutput_Files(out, title, files))
        return refused;
    QString failed;
    if (!JobFiles_Bytes(files, bytes, &failed))
        return writeFailure(title, failed);
    names.reserve(qsizetype(files.size()));
    for (const JobFileWrite& f : files)
        names.append(f.winPath.section(QLatin1Char('\\'), -1));
    return std::nullopt;
}

} // namespace

std::optional<CalcFailure> CalcOutput_Write(const CalcFloorOutput& out, const QString& title)
{
    std::vector<JobFileWrite> files;
    if (std::optional<CalcFailure> refused = CalcOutput_Files(out, title, files))
        return refused;
    QString failed;
    if (!JobFiles_RewriteAll(files, &failed))
        return writeFailure(title, failed);
    return std::nullopt;
}

namespace {

// A floor whose files were handed over to be committed: what the run held before it, and what
// a run that stopped at its files would leave.
struct HandedFloor {
    CalcRunResult before;     // the run's result without the floor
    CalcErrorList errors;     // the invalid-formula list before the floor's own entries
    QString floorNo;          // jobContext().FloorNo of the floor
    QStringList names;        // its files' names, in the order committed
};

// The files a run replaced or made, as they were before the run: a stopped run puts them back.
class RunFilesBefore {
public:
    // Keeps what each file of a set held before the run, the first time the run writes it (a
    // later set of the run writing it again finds it kept). Returns the first file that stands
    // but could not be read whole, "" none: the run must not write over it, for it could not put
    // it back.
    QString keep(const std::vector<vb::FileBytes>& bytes, const QStringList& names)
    {
        QString unread;
        for (size_t i = 0; i < bytes.size() && qsizetype(i) < names.size(); ++i) {
            const QString& name = names[qsizetype(i)];
            if (before_.count(name))
                continue;
            Held& held = before_[name];
            const QFileInfo info(bytes[i].localPath);
            if (info.isDir()) {
                held.state = Held::Other;   // no file the run can have replaced
            } else if (info.exists()) {
                if (!vb::FileBytes_Read(JobFilePath(name), held.bytes)) {
                    before_.erase(name);   // the run stops before it writes the set
                    if (unread.isEmpty())
                        unread = name;
                    continue;
                }
                held.state = Held::Bytes;
            }
            order_.append(name);
        }
        return unread;
    }
    // Every file back as it was before the run (one that was not there removed); the names of those that could not be put back. Each
    // file is put back on its own, so one that cannot be written keeps none of the others from
    // going back; one that already holds what it held before (a write of the run that failed left
    // it so) is not written again.
    QStringList putBack() const
    {
        QStringList failed;
        for (const QString& name : order_) {
            const Held& held = before_.at(name);
            if (held.state == Held::Bytes) {
                QFile now(vb::mapPath(JobFilePath(name)));
                if (now.open(QIODevice::ReadOnly) && now.readAll() == held.bytes)
                    continue;
                now.close();
                const QByteArray bytes = held.bytes;
                if (!JobFiles_RewriteAll({{JobFilePath(name), [bytes](vb::OutputFile& out) { out.printBytes(bytes); }}}))
                    failed << name;
            }
        }
        for (const QString& name : order_) {
            if (before_.at(name).state != Held::Absent)
                continue;
            JobFile_KillQuietly(name);
            if (JobFileExists(name))
                failed << name;
        }
        return failed;
    }
    bool empty() const { return order_.isEmpty(); }

private:
    struct Held {
        enum State { Absent, Bytes, Other };
        State state = Absent;
        QByteArray bytes;
    };
    std::map<QString, Held> before_;
    QStringList order_;
};

} // namespace

CalcRunResult CalcRun(const Calculation& calculation, const CalcProgress& progress, float drawingScale)
{
    const PlanTolerance tolerance = PlanTolerance::calculation(drawingScale);
    const PlanToleranceScope scope(tolerance);
    // a file read again by a later floor (the floor above or below) is parsed once
    const KeptReadsScope keptReads;
    CalcRunResult result;
    QSet<CalcZeroedValue> zeroedNamed;   // result.zeroed, to name each once
    // what the floors' readings count as 0, of the settings and the lists they hold
    qrt95::ZeroedReadings readings;
    // A floor's files are committed while the next floor is calculated; every look-up of one of
    // them waits for it. The run returns only once all are committed or refused.
    std::vector<HandedFloor> handed;
    // what the run's files held before it, and the invalid-formula list: a stop puts them back
    RunFilesBefore filesBefore;
    const CalcErrorList errorsBefore = calcErrors();
    vb::FileCommitter committer;
    // Where a commit failed, the run as it stood when that floor's output step failed; false
    // when none failed.
    auto commitFailed = [&]() -> bool {
        const std::optional<vb::CommitFailure> failed = committer.failure();
        if (!failed)
            return false;
        const HandedFloor& h = handed[failed->set];
        result = h.before;
        calcErrors() = h.errors;
        jobContext().FloorNo = h.floorNo;
        result.failure = writeFailure(calculation.title, h.names.value(qsizetype(failed->file)));
        return true;
    };
    // The run stops, leaving every file it wrote as it was before the run: a failed commit goes
    // before the later floor's own failure.
    auto putBack = [&]() {
        const CalcFailure failure = result.failure;
        result = CalcRunResult{};
        result.failure = failure;
        calcErrors() = errorsBefore;
        if (filesBefore.empty())
            return;
        const QStringList failed = filesBefore.putBack();
        for (const QString& name : failed)
            result.failure.text += QStringLiteral("\r") + name + QStringLiteral(" を元に戻せませんでした。");
    };
    auto stop = [&](const CalcFailure& failure) {
        committer.wait();
        if (!commitFailed())
            result.failure = failure;
        putBack();
        return result;
    };
    for (int16_t f = calculation.firstFloor; f <= calculation.lastFloor; ++f) {
        if (committer.failure()) {
            committer.wait();
            commitFailed();
            putBack();
            return result;
        }
        jobContext().FloorNo = FloorSuffix(f);
        if (progress.floorStart)
            progress.floorStart(f);
        const int before = calcErrors().SikiErrCount;
        CalcFloorResult floor;
        {
            const qrt95::ZeroedReadingsScope recording(readings);
            readings.holdSettings(qrt95::jobSettings());
            floor = calculation.floor(f, progress);
        }
        floor.zeroed += readings.take();
        qrt95::Zeroed_SettingsUnread(floor.zeroed, f, qrt95::jobSettings());
        if (floor.failure)
            return stop(*floor.failure);
        CalcFloorOutput& out = floor.output;
        // no figure of a sheet below 0 (nor a deduction's above 0) and no total below 0, whatever
        // made the rows
        for (CalcSheetOut& s : out.sheets)
            CalcOutput_LeaveOutUnsound(out, s);
        if (progress.floorChecked)
            progress.floorChecked(f, out);
        // The calculation's own entries (an element it left out) join the evaluator's in the
        // list the start window shows once the floor is written.
        const QVector<CalcInvalidFormula> own = out.invalidFormulas;
        out.invalidFormulas += invalidSince(before);
        if (progress.label)
            for (const CalcLabel& l : out.labels)
                progress.label(l.x, l.y, l.text);
        HandedFloor h{result, calcErrors(), jobContext().FloorNo, {}};
        std::vector<vb::FileBytes> bytes;
        if (const std::optional<CalcFailure> refused = CalcOutput_Bytes(out, calculation.title, bytes, h.names))
            return stop(*refused);
        if (const QString unread = filesBefore.keep(bytes, h.names); !unread.isEmpty())
            return stop(CalcFailure{calculation.title, CalcFailure_UnreadText(unread), unread, QString()});
        handed.push_back(std::move(h));
        committer.commit(std::move(bytes));
        for (const CalcInvalidFormula& e : own)
            calcErrors().add(e.tag, e.row);
        result.droppedRows += out.droppedRows;
        result.invalidFormulas += out.invalidFormulas;
        for (CalcLeftOut p : out.leftOut) {
            if (p.floor == 0)
                p.floor = f;
            LeftOut_Add(result.leftOut, p);
        }
        for (CalcZeroedValue& v : floor.zeroed)
            if (!zeroedNamed.contains(v)) {
                zeroedNamed.insert(v);
                result.zeroed.append(std::move(v));
            }
        ++result.floors;
    }
    committer.wait();
    if (commitFailed()) {
        putBack();
        return result;
    }
    JobContext& job = jobContext();
    if (job.EntryWork == 0) {
        const int16_t progressBefore = job.SinkouStep;
        job.SinkouStep = stepProgress(calculation.step);
        try {
            Tytle_Write(job.KojiMei, job.SekiDay, job.SinkouStep, tolerance.scale);
        } catch (const vb::Error&) {
            // the progress stays with the sheets: both as they were before the run
            job.SinkouStep = progressBefore;
            result.failure = writeFailure(calculation.title, TytleFileName());
            putBack();
            return result;
        }
    }
    result.completed = true;
    return result;
}

QString CalcLeftOut_Message(const CalcRunResult& run) { return LeftOut_Message(run.leftOut); }

} // namespace calc
