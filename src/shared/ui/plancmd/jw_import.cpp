/*
 * Fetches lines from another CAD program by running a companion program, waiting for it to exit
 * and then reading the coordinate file from the program folder. JwImport_Open puts the window into
 * import mode before the run, and JwImport_Leave is its counterpart. Failures are reported in
 * message boxes here, so a caller needs only the returned flag and the lines.
 */
#include "shared/ui/plancmd/jw_import.h"

#include "platform/core/vbpath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/system.h"
#include "shared/model/jwimport/cadz_file.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_system.h"
#include "shared/ui/forms/form_text.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/ui/plancmd/plan_command_form.h"

namespace qrt95 {

QString JwImport_ProgramFile(const QString& name)
{
    return runState().PrgDrive + QStringLiteral("\\ZURodiDoderuz\\") + name;
}

QString JwImport_Program()
{
    // A copy in the program folder wins over the one beside the application. If neither is found
    // the result is empty, which JwImport_Available and JwImport_Run both take as no program.
    const QString copied = JwImport_ProgramFile(kCadPickProgram);
    if (vb::FileExists(copied))
        return vb::mapPath(copied);
#ifdef Q_OS_WIN
    const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/CadPick.exe");
#else
    const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/CadPick");
#endif
    return QFileInfo(built).isExecutable() ? built : QString();
}

bool JwImport_Available() { return !JwImport_Program().isEmpty(); }

namespace {

// Exit codes of the companion program (docs/CADZFILE.md).
constexpr int kCadPickDone = 0;
constexpr int kCadPickPartly = 2;
constexpr int kCadPickNoAnswer = 3;

}  // namespace

void JwImport_NoData(const QString& explanation)
{
    vbui::MsgBox(kJwNoDataText + QStringLiteral("\r　\r") + explanation, vbui::vbOKOnly);
}

bool JwImport_Run(QVector<LineArc>& lines, const QString& explanation, int limit)
{
    lines.clear();
    const QString program = JwImport_Program();
    const QString folder = vb::mapPath(JwImport_ProgramFile(QString()));
    // An empty program path gives pid 0 without a start being tried, so a missing program and a
    // failed start end in the same message.
    const qint64 pid = program.isEmpty() ? 0 : vbui::StartProgram(program, {}, folder);
    if (pid == 0) {
        vbui::MsgBox(QStringLiteral("取込プログラム「CadPick」を起動できませんでした。"), vbui::vbOKOnly);
        return false;
    }
    const int code = Process_WaitExit(pid);
    if (code == kCadPickNoAnswer) {
        vbui::MsgBox(kJwNoAnswerText, vbui::vbOKOnly);
        return false;
    }
    if (code != kCadPickDone && code != kCadPickPartly) {
        vbui::MsgBox(QStringLiteral("取込プログラム「CadPick」が座標ファイルを作れませんでした（終了コード %1）。").arg(code),
                     vbui::vbOKOnly);
        return false;
    }
    int leftOut = 0;
    if (!CadzFile_Read(JwImport_ProgramFile(kCadzFileName), lines, limit, &leftOut)) {
        JwImport_NoData(explanation);
        return false;
    }
    // A partial read still counts as success. Its message gives the number of lines kept, and the
    // limit message may follow it: with a limit of 1000 and 200 lines left out, that one reports
    // 1000 and 200.
    if (code == kCadPickPartly)
        vbui::MsgBox(QStringLiteral("JWのデータの一部を読み取れませんでした。読み取れた %1 本を取り込みます。").arg(lines.size()),
                     vbui::vbOKOnly);
    if (leftOut > 0)
        vbui::MsgBox(QStringLiteral("取り込める線は %1 本までです。残りの %2 本は取り込みませんでした。")
                         .arg(limit)
                         .arg(leftOut),
                     vbui::vbOKOnly);
    return true;
}

JwImportRead JwImport_Open(PlanCommandForm& w, int32_t modeBack, int limit)
{
    QString help;
    JwImport_HelpText(help);
    return JwImport_Open(w, modeBack, help, limit);
}

JwImportRead JwImport_Open(PlanCommandForm& w, int32_t modeBack, const QString& help, int limit)
{
    // Neither the mode nor the wait state is undone here, even when the run fails and fileThere is
    // false; JwImport_Leave ends both.
    w.ImportMode_Enter(modeBack);
    CmdIfm_Wait(w);
    JwImportRead r;
    r.help = help;
    r.fileThere = JwImport_Run(r.lines, r.help, limit);
    return r;
}

void JwImport_Leave(PlanCommandForm& w)
{
    w.ImportMode_Leave();
    JwImport_Taken();
}

void JwImport_Taken() { CmdIfm_Restore(); }

} // namespace qrt95
