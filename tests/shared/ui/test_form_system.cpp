// System services: folder browser, printer orientation, waits, text and grid helpers.
#include "test_form_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include "platform/core/vbpath.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "platform/ui/system.h"
#include "shared/ui/forms/form_system.h"

using namespace qrt95;

namespace {

class FormSystemTest : public formtest::ShellTest {};

} // namespace

TEST_F(FormSystemTest, RemoveOneCharacter)
{
    // Exactly one character goes, at the first match: "ABAB" without "B" is "AAB", and the
    // two-character search "A1" takes only the "A" from "A12". An empty search matches at the
    // start, so "123" becomes "23".
    const struct {
        const char* text;
        const char* search;
        const char* result;
    } cases[] = {{"A123", "A", "123"}, {"12A3", "A", "123"}, {"123A", "A", "123"}, {"123", "A", "123"},
                 {"123", "", "23"},    {"ABAB", "B", "AAB"}, {"A12", "A1", "12"}, {"", "A", ""}, {"A", "A", ""}};
    for (const auto& c : cases) {
        // The old content must be replaced in every case, including those where nothing is found
        // or the result is empty.
        QString r = QStringLiteral("old");
        Str_RemoveChar(QString::fromLatin1(c.text), QString::fromLatin1(c.search), r);
        EXPECT_EQ(r, QString::fromLatin1(c.result)) << c.text << " / " << c.search;
    }
}

TEST_F(FormSystemTest, GridCellIndex)
{
    vbui::FlexGrid grid(nullptr, 4, 5);
    EXPECT_EQ(Grid_CellIndex(grid, 0, 0), 0);
    // Cells are numbered row by row from 0: row 2 of a grid with 5 columns gives 2 × 5 + 3 = 13.
    EXPECT_EQ(Grid_CellIndex(grid, 2, 3), 13);
    // Writing by index and reading by row and column shows that both address the same cell.
    grid.setTextArray(Grid_CellIndex(grid, 2, 3), QStringLiteral("x"));
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("x"));
}

TEST_F(FormSystemTest, BrowseFolderGivesTheChosenFolderAsAWindowsPath)
{
    // The drives must exist before mapPath can give host folders for them. The dialog works with
    // host paths, and Browse_Folder translates in both directions.
    vb::CreateDrive(QLatin1Char('C'));
    vb::CreateDrive(QLatin1Char('D'));
    vb::MkDir(QStringLiteral("C:\\temp"));
    vb::MkDir(QStringLiteral("D:\\データ"));
    auto& d = testsupport::dialogs();
    d.answerFolder(vb::mapPath(QStringLiteral("D:\\データ")));
    EXPECT_EQ(Browse_Folder(QStringLiteral("データフォルダの選択"), 0, 0, 1, QStringLiteral("c:\\temp")),
              QStringLiteral("D:\\データ"));
    EXPECT_EQ(d.last().title, QStringLiteral("データフォルダの選択"));
    // The initial folder reaches the dialog as a host path. Both sides are cleaned so that a
    // trailing or doubled separator makes no difference.
    EXPECT_EQ(QDir::cleanPath(d.last().text), QDir::cleanPath(vb::mapPath(QStringLiteral("C:\\temp"))));

    d.answerFolder(QString());   // cancelled
    EXPECT_EQ(Browse_Folder(QStringLiteral("t"), 0, 0, 1, QString()), QString());
    EXPECT_EQ(d.last().text, QString());   // no initial folder: the dialog's default

    // Two answers are queued, one for the folder dialog and one for the message that follows, so
    // last() is then the message box.
    d.answerFolder(QDir::tempPath()).answer(vbui::vbOK);   // a folder on no drive of the program: told so
    EXPECT_EQ(Browse_Folder(QStringLiteral("t"), 0, 0, 1, QString()), QString());
    EXPECT_EQ(d.last().text, vbui::OutsideDrivesMessage(QDir::tempPath()));

    d.answerFolder(vb::mapPath(QStringLiteral("D:\\")));   // a whole drive
    // An initial folder on a drive that was not created does not stop the choice, and a drive's
    // root keeps its backslash.
    EXPECT_EQ(Browse_Folder(QStringLiteral("t"), 0, 0, 1, QStringLiteral("Q:\\nowhere")), QStringLiteral("D:\\"));
}

TEST_F(FormSystemTest, PrinterReturnsToTheLandscapeScaleRecordedAtStart)
{
    vbui::RecordingSurface prn(QSize(1123, 794));
    vbui::setPrinter(&prn);
    Printer_SetLandscape();   // before any recording: only turned, nothing broken
    EXPECT_EQ(prn.Orientation(), 2);
    // The size in landscape is the reference for the checks after the print job.
    const double w = prn.ScaleWidth(), h = prn.ScaleHeight();

    prn.setOrientation(1);
    // Turns the printer and records its scale; Printer_SetLandscape can restore only what was
    // recorded here.
    Printer_Landscape_Init();
    EXPECT_EQ(prn.Orientation(), 2);
    prn.Scale(-100, 500, 2000, -300);   // a print job's own scale
    prn.setOrientation(1);
    Printer_SetLandscape();
    EXPECT_EQ(prn.Orientation(), 2);
    EXPECT_NEAR(prn.ScaleWidth(), w, 1e-3);
    EXPECT_NEAR(prn.ScaleHeight(), h, 1e-3);
    EXPECT_NEAR(prn.ScaleLeft(), 0, 1e-3);
    EXPECT_NEAR(prn.ScaleTop(), 0, 1e-3);
    // The printer is a global pointer to a local surface, so it must be cleared before the surface
    // goes out of scope.
    vbui::setPrinter(nullptr);
}

TEST_F(FormSystemTest, WaitSecondsHandlesWindowEventsMeanwhile)
{
    bool fired = false;
    // A zero timer fires only when the event loop runs, so the flag proves that the wait handles
    // events.
    QTimer::singleShot(0, [&] { fired = true; });
    QElapsedTimer t;
    t.start();
    Wait_Seconds(0.05);
    EXPECT_TRUE(fired);
    // Five milliseconds of leeway for timer resolution.
    EXPECT_GE(t.elapsed(), 45);
    Wait_Seconds(0);   // returns at once
}

TEST_F(FormSystemTest, ProcessWaitReturnsAfterTheProgramEnded)
{
    const qint64 pid = vbui::StartProgram(QStringLiteral("/bin/true"));
    ASSERT_NE(pid, 0);
    QElapsedTimer t;
    t.start();
    Process_WaitExit(pid);
    EXPECT_GE(t.elapsed(), 990);   // one pause follows every poll, the last one too
    EXPECT_NE(vbui::GetExitCodeProcess(pid), vbui::STILL_ACTIVE);
}
