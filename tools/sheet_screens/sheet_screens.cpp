// Pictures of the sheet chooser and the sheet editor, to be looked at by eye: a job holding the
// column sheet of floor 1 on a temporary drive, the windows opened and worked as a user would,
// each window grabbed, and the whole screen too when ImageMagick's import is there.
//
//   frameqs_sheet_screens OUT_DIR        (tools/screenshots.sh runs it on its virtual screen)
#include "platform/core/vbpath.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "sheets/frm_ifm_qrt_edit.h"
#include "sheets/frm_qrt_edit.h"

#include <QCursor>
#include <QDir>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

using namespace qrt95;

namespace {

// Made absolute in main before the first picture is taken; shot adds a slash and the picture's
// name to it.
QString outDir;

// Runs the event loop by hand, since main never calls exec: pending events first, then a pause for
// the window system to answer, then whatever arrived during the pause. Nothing repaints while the
// thread sleeps.
void settle()
{
    // Handling one event can post others, such as a layout request followed by a paint, hence the
    // repeated passes.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QThread::msleep(300);
    QCoreApplication::processEvents();
}

// Needs a live window, as w is used at once. The grab renders the widget itself, even if it is
// partly covered; raising it matters for the whole-screen picture, which shows the real stacking.
void shot(QWidget* w, const QString& name)
{
    w->raise();
    w->activateWindow();
    settle();
    w->grab().save(outDir + QLatin1Char('/') + name + QStringLiteral(".png"));
    // The call waits for import to finish, so the next step cannot change the screen while it is
    // being captured.
    if (!QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty() && !qEnvironmentVariableIsEmpty("DISPLAY"))
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     outDir + QStringLiteral("/screen-") + name + QStringLiteral(".png")});
    std::printf("  %s.png\n", qPrintable(name));
}

// The job "見本" at the sheet step, with two floors and the column sheet of floor 1.
void makeJob()
{
    vb::CreateDrive(QLatin1Char('C'));
    vb::CreateDrive(QLatin1Char('D'));
    // Parents come before children: D:\data has to exist before D:\data\job1.
    vb::MkDir(QStringLiteral("C:\\ZURodiDoderuz"));
    vb::MkDir(QStringLiteral("D:\\data"));
    vb::MkDir(QStringLiteral("D:\\data\\job1"));
    RunState& rs = runState();
    rs.PrgDrive = QStringLiteral("C:");
    rs.PrgWorkFolder = QStringLiteral("C:\\ZURodiDoderuz\\");
    rs.ZatuWarnFlag = 1;
    JobContext& c = jobContext();
    c.DriveInUse = QStringLiteral("D:");
    c.DataFolder = QStringLiteral("\\data");
    c.KojiNo = QStringLiteral("001");
    c.KojiMei = QStringLiteral("見本");
    // Together with DriveInUse this names D:\data\job1\, the folder made above; change them
    // together.
    c.KojiFolder = QStringLiteral("\\data\\job1\\");
    c.SekiDay = QStringLiteral("2026_12_18");
    c.SinkouStep = 25;
    JobSettings& s = jobSettings();
    s.TijoSu = QStringLiteral("2");
    s.KaiSu = 2;
    s.KaiName(1) = QStringLiteral("1");
    s.KaiName(2) = QStringLiteral("2");

    QVector<SheetRow> rows;
    // Only the names vary with k, from C1 to C6; formulas and counts are the same in every row, so
    // a later edit stands out.
    for (int k = 1; k <= 6; ++k) {
        SheetRow r;
        r.C_MeiSyo = QStringLiteral("C%1 600x600").arg(k);
        r.C_ConcSiki = QStringLiteral("0.6*0.6*3.2");
        r.C_ConcKasyo = 2;
        r.C_KataSiki = QStringLiteral("2.4*3.2");
        r.C_KataKasyo = 2;
        r.T_MeiSyo = QStringLiteral("主筋");
        r.T_Kei = 22;
        r.T_NagaSiki = QStringLiteral("3.2+40d");
        r.T_HonSiki = QStringLiteral("12");
        r.T_Kasyo = 2;
        r.StGr_MeiSyo = QStringLiteral("C%1").arg(k);
        r.StGr_Siki = QStringLiteral("1.2*1.2");
        r.StGr_Kasyo = 2;
        rows << r;
    }
    SheetFile_Write(JobFilePath(SheetFile_Name(COLM, 1, false)), rows);
    SheetFile_Write(JobFilePath(SheetFile_Name(COLM, 1, true)), rows);
}

// Writes into whichever page is showing, so the caller must click that page's button first. The
// key handlers are called directly: 113 is F2, which starts the edit, and 13 is Enter, which ends
// it.
void type(sheets::frmQRTedit& e, int row, int col, const QString& text)
{
    vbui::FlexGrid* g = e.pageGrid();
    g->setRow(row);
    g->setCol(col);
    int f2 = 113;
    e.PageGrid_KeyDown(f2, 0);
    e.InputText->setText(text);
    int enter = 13;
    e.InputText_KeyPress(enter);
}

// Takes a screen position and maps it into w. The event is sent, not posted, so its handlers have
// run by the time this returns.
void mouse(QWidget* w, QEvent::Type type, QPoint global)
{
    // Qt reports the held buttons as they are after the event: left for a press, none for a
    // release. A move has none either, so it is a plain hover and not a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent ev(type, QPointF(w->mapFromGlobal(global)), QPointF(global),
                   type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ev);
}

} // namespace

// Returns 2 when the folder argument is missing, 1 when the chooser or the editor did not open,
// and 0 at the end of the sequence.
int main(int argc, char** argv)
{
    vbui::Application app(argc, argv);
    vbui::StartUp();
    if (argc < 2) {
        std::fprintf(stderr, "usage: frameqs_sheet_screens OUT_DIR\n");
        return 2;
    }
    outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(outDir);
    // Removes its folder when main returns, early returns included, so it must outlive every use
    // of the job.
    QTemporaryDir drives;
    vb::setDriveRoot(drives.path());
    makeJob();
    sheets::registerSheetWindows();

    if (!openStepWindow(WorkStep::SheetEdit)) {
        std::fprintf(stderr, "sheet_screens: the sheet chooser did not open\n");
        return 1;
    }
    auto* c = dynamic_cast<sheets::frmIFMqrtEdit*>(vbui::Forms::find(sheets::frmIFMqrtEdit::kName));
    shot(c, QStringLiteral("sheets-1-chooser"));
    // Row and column are both in place before the change handler and then Enter are called, as
    // those act on the current cell.
    c->EditIFMgrid->setRow(sheets::Chooser_Row(c->EditIFMgrid->Rows(), 1));
    c->EditIFMgrid->setCol(COLM + 2);
    c->EditIFMgrid_RowColChange();
    int enter = 13;
    c->EditIFMgrid_KeyPress(enter);
    auto* e = dynamic_cast<sheets::frmQRTedit*>(vbui::Forms::find(sheets::frmQRTedit::kName));
    if (!e) {
        std::fprintf(stderr, "sheet_screens: the sheet editor did not open\n");
        return 1;
    }
    shot(e, QStringLiteral("sheets-2-concrete"));
    // Buttons 5, 6 and 7 bring up the concrete, rebar and subbase pages.
    e->comF[6]->click();
    shot(e, QStringLiteral("sheets-3-rebar"));
    e->comF[7]->click();
    shot(e, QStringLiteral("sheets-4-subbase"));
    e->gridStGr->setLeftCol(14);
    shot(e, QStringLiteral("sheets-5-subbase-scrolled"));
    e->gridStGr->setLeftCol(1);
    // large characters: columns as wide as their figures, the page scrolling sideways
    e->comF[5]->click();
    e->comHyoji->click();
    shot(e, QStringLiteral("sheets-5a-concrete-large"));
    e->comF[6]->click();
    shot(e, QStringLiteral("sheets-5b-rebar-large"));
    e->comHyoji->click();

    e->comF[5]->click();
    // makeJob gave every row 0.6*0.6*3.2 and counts of 2, so both entries are real changes for the
    // history to show.
    type(*e, 1, 2, QStringLiteral("0.6*0.6*3.5"));
    type(*e, 2, 4, QStringLiteral("3"));
    e->ComKosin->click();
    shot(e, QStringLiteral("sheets-6-history"));
    // history values carried from the paste button over row 8 of the page: a click on the
    // history first, which makes the button available
    vbui::FlexGrid* h = e->gridKosin;
    const QPoint entry = h->viewport()->mapToGlobal(h->visualRect(h->model()->index(1, 2)).center());
    mouse(h->viewport(), QEvent::MouseButtonPress, entry);
    mouse(h->viewport(), QEvent::MouseButtonRelease, entry);
    // Selects rows 1 to 2 across to the last column, after the click because a click can itself
    // move the selection.
    e->gridKosin->setRow(1);
    e->gridKosin->setRowSel(2);
    e->gridKosin->setColSel(e->gridKosin->Cols() - 1);
    const QPoint button = e->ComPaste->mapToGlobal(e->ComPaste->rect().center());
    mouse(e->ComPaste, QEvent::MouseButtonPress, button);
    mouse(e->ComPaste, QEvent::MouseButtonRelease, button);
    vbui::FlexGrid* g = e->gridConc;
    const QPoint row8 = g->viewport()->mapToGlobal(g->visualRect(g->model()->index(8, 2)).center());
    // A sent move event leaves the real pointer where it was, so the pointer is moved as well.
    QCursor::setPos(row8);
    mouse(g->viewport(), QEvent::MouseMove, row8);
    shot(e, QStringLiteral("sheets-7-history-carried"));
    // The press alone drops the carried values; no release follows.
    mouse(g->viewport(), QEvent::MouseButtonPress, row8);
    shot(e, QStringLiteral("sheets-8-history-dropped"));
    // the rebar history: a length and a count formula typed as bare numbers
    e->ComKosinClose->click();
    // The rebar page has to be current before type is called, or the values would land in the
    // concrete grid.
    e->comF[6]->click();
    type(*e, 1, 3, QStringLiteral("2.5"));
    type(*e, 1, 6, QStringLiteral("4"));
    e->ComKosin->click();
    shot(e, QStringLiteral("sheets-9-rebar-history"));
    return 0;
}
