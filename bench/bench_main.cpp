// Entry point of frameqs_bench; the benchmarks live in the other files of this folder. The
// canvas benchmarks draw on picture boxes, which need an application object (offscreen).
// A box no benchmark answers itself ends the run at once, as a failure: it would wait for a
// click that never comes.
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

class UnexpectedDialogs : public vbui::DialogService {
public:
    int msgBox(const vbui::MsgBoxRequest& r) override { fail("message box", r.title + QStringLiteral(": ") + r.text); }
    std::optional<QString> inputBox(const vbui::InputBoxRequest& r) override { fail("input box", r.prompt); }
    QString browseFolder(const vbui::FolderRequest& r) override { fail("folder browser", r.title); }
    QString chooseFile(const vbui::FileRequest& r) override { fail("file dialog", r.title); }

private:
    [[noreturn]] static void fail(const char* what, const QString& text)
    {
        std::fprintf(stderr, "a benchmark opened a %s it does not answer: %s\n", what, text.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UnexpectedDialogs dialogs;
    vbui::setDialogService(&dialogs);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
