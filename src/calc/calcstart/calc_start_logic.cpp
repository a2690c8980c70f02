/*
 * Looks after the job folder's working copies while a chain of calculations runs. Before a start,
 * the copies of the chosen step and the later ones are deleted and their bytes held in memory by
 * file name. As steps complete, names that exist again are dropped from the report's kept copies;
 * when the chain stops, the remaining ones are written back. The report also yields the lines that
 * tell how far the chain came.
 */
#include "calc/calcstart/calc_start_logic.h"

#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/work_step.h"

#include <QRegularExpression>

#include <iterator>
#include <vector>

namespace calc {

namespace {
constexpr int kLastFloorIndex = 26;
} // namespace

QStringList CalcStart_KindKeys(int16_t entryWork)
{
    using qrt95::WorkStep;
    const auto chain = qrt95::calcChain();
    // The end of the chain stands for no match, so an entry mode beyond the last step, such as 25,
    // gives an empty list.
    size_t first = chain.size();
    if (entryWork <= qrt95::stepCode(WorkStep::FoundationCalc))
        first = 0;
    for (size_t k = 0; k < chain.size(); ++k)
        if (entryWork == chain[k].step)
            first = k;
    QStringList keys;
    for (size_t k = first; k < chain.size(); ++k)
        for (const char* key : chain[k].kinds)
            if (key)
                keys << QString::fromLatin1(key);
    return keys;
}

qrt95::CalcChainReport CalcStart_NewReport(int16_t board, int16_t entryWork)
{
    qrt95::CalcChainReport r;
    for (qrt95::WorkStep s : qrt95::calcChainSteps(qrt95::calcChainFirst(board), entryWork))
        r.steps.append(qrt95::stepCode(s));
    return r;
}

QStringList CalcStart_ReportLines(const qrt95::CalcChainReport& report)
{
    QStringList lines;
    if (report.failed == 0)
        return lines;
    for (int16_t step : report.steps) {
        const QString title = QString::fromUtf8(qrt95::workStepInfo(step).title);
        if (report.ran.contains(step)) {
            lines << title + QStringLiteral("：完了");
        } else if (step == report.failed) {
            // A failure text may run over several lines, broken by either character; "a\rb" gives
            // "a".
            const QString first = report.failure.section(QRegularExpression(QStringLiteral("[\\r\\n]")), 0, 0);
            lines << title + QStringLiteral("：中止（") + first + QStringLiteral("）");
        } else {
            lines << title + QStringLiteral("：未実行");
        }
    }
    return lines;
}

int CalcStart_DeleteWorkingCopies(int16_t entryWork, QMap<QString, QByteArray>& kept)
{
    int deleted = 0;
    for (const QString& key : CalcStart_KindKeys(entryWork)) {
        int kind = 0;
        // Turns the key into its kind number. The key must be one BuiKind_Key knows, as a match is
        // the only way out of the loop.
        while (qrt95::BuiKind_Key(kind) != key)
            ++kind;
        for (int f = 0; f <= kLastFloorIndex; ++f) {
            const QString name = qrt95::SheetFile_Name(kind, f, true);
            const QString path = qrt95::JobFilePath(name);
            try {
                // only a copy whose bytes are kept goes: a stopped chain puts it back (a deletion
                // takes every name alike but for its case, and the bytes kept are one file's)
                QByteArray bytes;
                if (!vb::FileExists(path) || vb::Dir(path).size() != 1 || !vb::FileBytes_Read(path, bytes))
                    continue;
                // Deleting comes before keeping: when it throws, the file still stands and must be
                // neither kept nor counted.
                vb::Kill(path);
                kept.insert(name, bytes);
                ++deleted;
            } catch (const vb::Error&) {
                // a file that cannot be deleted is passed over
            }
        }
    }
    return deleted;
}

void CalcStart_CopiesRewritten(qrt95::CalcChainReport& report)
{
    // erase gives the following entry, so the iterator is advanced by hand just on the branch that
    // keeps the copy.
    for (auto it = report.keptCopies.begin(); it != report.keptCopies.end();)
        it = qrt95::JobFileExists(it.key()) ? report.keptCopies.erase(it) : std::next(it);
}

QStringList CalcStart_PutBackCopies(qrt95::CalcChainReport& report)
{
    // each on its own: one that cannot be written keeps none of the others from coming back
    QStringList failed;
    for (auto it = report.keptCopies.cbegin(); it != report.keptCopies.cend(); ++it) {
        // A file already standing under the name wins over the kept bytes and is not reported as
        // failed.
        if (qrt95::JobFileExists(it.key()))
            continue;
        const QByteArray bytes = it.value();
        if (!qrt95::JobFiles_RewriteAll({{qrt95::JobFilePath(it.key()), [bytes](vb::OutputFile& out) { out.printBytes(bytes); }}}))
            failed << it.key();
    }
    // Names that failed are dropped too, so the returned list is the one place that still tells of
    // them.
    report.keptCopies.clear();
    return failed;
}

bool CalcStart_HistoryPresent() { return qrt95::KosinFiles_Exist(); }

bool CalcStart_DeleteHistory() { return qrt95::KosinFiles_DeleteAll(); }

} // namespace calc
