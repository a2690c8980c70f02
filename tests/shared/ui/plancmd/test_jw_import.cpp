// The companion program as the importing windows start it: in the program folder, its exit code
// read, a failure and a block read in part told, the lines beyond the window's limit counted.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/vbpath.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/plancmd/jw_import.h"
#include "support/test_support.h"
#include "support/want_texts.h"

namespace {

// A stand-in companion that checks it runs in the program folder, writes the lines into
// "CADZFile.txt" there and ends with the given exit code.
void standIn(const QStringList& lines, int exitCode)
{
    qrt95::runState().PrgDrive = QStringLiteral("C:");
    vb::CreateDrive(QLatin1Char('C'));
    const QString path = testsupport::localPath(QStringLiteral("C:\\ZURodiDoderuz\\CadPick.exe"));
    QString script = QStringLiteral("#!/bin/sh\n[ \"$(pwd -P)\" = \"$(cd \"$(dirname \"$0\")\" && pwd -P)\" ] || exit 9\n"
                                    "rm -f CADZFile.txt\n");
    for (const QString& l : lines)
        script += QStringLiteral("printf '%1\\r\\n' >> CADZFile.txt\n").arg(l);
    script += QStringLiteral("exit %1\n").arg(exitCode);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(script.toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

TEST(JwImport, ExitCodesAndTheLimitAreTold)
{
    const QStringList three = {QStringLiteral("2,0,0,0,1,0,0"), QStringLiteral("2,0,0,0,2,0,0"),
                               QStringLiteral("3,0,0,5,0,90,0")};
    // Each run waits for the companion's end a second at least (the poll's pause), so the cases
    // are few: one taken with both messages, one refused, one whose wait for the drafting program
    // ran out.
    const struct {
        int exitCode;
        int limit;
        bool taken;
        int lines;
        QStringList messages;
    } cases[] = {
        {2, 2, true, 2,
         {QStringLiteral("JWのデータの一部を読み取れませんでした。読み取れた 2 本を取り込みます。"),
          QStringLiteral("取り込める線は 2 本までです。残りの 1 本は取り込みませんでした。")}},
        {1, 5, false, 0, {QStringLiteral("取込プログラム「CadPick」が座標ファイルを作れませんでした（終了コード 1）。")}},
        {3, 5, false, 0, {want::kJwNoAnswerText}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exitCode);
        standIn(three, c.exitCode);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(qrt95::JwImport_Available());
        testsupport::dialogs().reset();
        for (int i = 0; i < c.messages.size(); ++i)
            testsupport::dialogs().answer(vbui::vbOK);
        QVector<qrt95::LineArc> lines;
        EXPECT_EQ(qrt95::JwImport_Run(lines, QStringLiteral("help"), c.limit), c.taken);
        EXPECT_EQ(lines.size(), c.lines);
        QStringList shown;
        for (const auto& r : testsupport::dialogs().records())
            shown << r.text;
        EXPECT_EQ(shown, c.messages);
    }
}
