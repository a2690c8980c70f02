#pragma once
// The sheet editor opened from the chooser on a job of two floors, and the keys and clicks
// that drive it as a user would.
#include "sheets/frm_ifm_qrt_edit.h"
#include "sheets/frm_qrt_edit.h"
#include "support/sheet_rows.h"
#include "support/window_job_fixture.h"

#include "platform/ui/printer.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

namespace sheets_test {

using namespace sheets;
using namespace qrt95;

inline vb::Currency cur(double v) { return vb::Currency::fromDouble(v); }

// A mouse event of the given type sent to w, at a point of the screen.
inline void mouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress || (type == QEvent::MouseMove && button != Qt::NoButton)
                                      ? Qt::MouseButtons(Qt::LeftButton)
                                      : Qt::MouseButtons(Qt::NoButton);
    QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

inline QPoint centreOf(QWidget* w) { return w->mapToGlobal(w->rect().center()); }

inline QPoint cellCentre(vbui::FlexGrid* g, int row, int col)
{
    return g->viewport()->mapToGlobal(g->visualRect(g->model()->index(row, col)).center());
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        winfix::setUpJob(QStringLiteral("\\data\\job1\\"), QStringLiteral("テスト"), 24);
        JobSettings& s = jobSettings();
        s.TijoSu = QStringLiteral("2");
        s.KaiSu = 2;
        s.KaiName(1) = QStringLiteral("1");
        s.KaiName(2) = QStringLiteral("2");
        clearStepWindows();
        vbui::Forms::registerForm<winfix::StartStub>(kStartWindowName);
        registerSheetWindows();
        runState().ZatuWarnFlag = 1;
    }
    void TearDown() override
    {
        vbui::Forms::reset();
        clearStepWindows();
        vbui::setPrinter(nullptr);
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }

    // The column sheet of floor 1 as the calculation writes it: the result and its working copy.
    static void calculate()
    {
        QVector<SheetRow> rows;
        SheetRow r = testsupport::columnRow(QStringLiteral("C1 600x600"));
        testsupport::addColumnFormwork(r);
        rows << r;
        r = SheetRow{};
        r.StGr_MeiSyo = QStringLiteral("C1");
        r.StGr_Siki = QStringLiteral("1.2*1.2");
        r.StGr_Menseki = 1.44f;
        r.StGr_Kasyo = 2;
        r.StGr_MensekiKei = cur(2.88);
        rows << r;
        ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(COLM, 1, false)), rows));
        ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(COLM, 1, true)), rows));
    }
    static QByteArray bytesOf(const QString& name)
    {
        QFile f(vb::localPath(JobFilePath(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    frmQRTedit& openEditor(int kind, int floor)
    {
        EXPECT_TRUE(openStepWindow(WorkStep::SheetEdit));
        auto* c = dynamic_cast<frmIFMqrtEdit*>(vbui::Forms::find(frmIFMqrtEdit::kName));
        const int rows = c->EditIFMgrid->Rows();
        c->EditIFMgrid->setRow(Chooser_Row(rows, floor));
        c->EditIFMgrid->setCol(kind + 2);
        c->EditIFMgrid_RowColChange();
        int enter = 13;
        c->EditIFMgrid_KeyPress(enter);
        auto* e = dynamic_cast<frmQRTedit*>(vbui::Forms::find(frmQRTedit::kName));
        EXPECT_TRUE(e && e->Visible());
        EXPECT_FALSE(vbui::Forms::find(frmIFMqrtEdit::kName));
        return *e;
    }
    // Types into a cell through the entry box and Enter.
    static void type(frmQRTedit& e, int row, int col, const QString& text)
    {
        vbui::FlexGrid* g = e.pageGrid();
        g->setRow(row);
        g->setCol(col);
        int f2 = 113;
        e.PageGrid_KeyDown(f2, 0);
        if (e.KeiCombo->isVisible()) {
            e.KeiCombo->setText(text);
            int enter = 13;
            e.KeiCombo_KeyDown(enter, 0);
            return;
        }
        ASSERT_TRUE(e.InputText->isVisible());
        e.InputText->setText(text);
        int enter = 13;
        e.InputText_KeyPress(enter);
    }
};



// The column sheet of floor 1 as the working copy.
inline void writeSheet(const QVector<SheetRow>& rows)
{
    ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(COLM, 1, true)), rows));
}

// n rows named "R1" .. "Rn", each with a concrete formula, a count and their volume.
inline QVector<SheetRow> namedRows(int n)
{
    QVector<SheetRow> rows;
    for (int i = 1; i <= n; ++i) {
        SheetRow r;
        r.C_MeiSyo = QStringLiteral("R%1").arg(i);
        r.C_ConcSiki = QStringLiteral("1*2");
        r.C_ConcTi = cur(2);
        r.C_ConcKasyo = 1;
        r.C_ConcVol = cur(2);
        rows << r;
    }
    return rows;
}

inline QPoint cellPoint(vbui::FlexGrid* g, int row, int col)
{
    g->scrollTo(g->model()->index(row, col));
    return g->visualRect(g->model()->index(row, col)).center();
}

inline void clickCell(vbui::FlexGrid* g, int row, int col, Qt::KeyboardModifiers mods = {})
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, cellPoint(g, row, col));
}

// Types into the grid: the first key opens the entry box over the cell, the rest go into it.
inline void typeInto(frmQRTedit& e, vbui::FlexGrid* g, int row, int col, const QString& text)
{
    clickCell(g, row, col);
    for (QChar ch : text)
        QTest::keyClick(e.InputText->isVisible() ? static_cast<QWidget*>(e.InputText) : g, ch.toLatin1());
}

inline void pressEnter(frmQRTedit& e) { QTest::keyClick(e.InputText, Qt::Key_Return); }

// One keyboard change on each history page: "2*3" as the first row's concrete formula, then on
// the rebar page "4" in its sixth column; the rebar page is left shown.
inline void editBothPages(frmQRTedit& e)
{
    typeInto(e, e.gridConc, 1, 2, QStringLiteral("2*3"));
    pressEnter(e);
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    typeInto(e, e.gridTekn, 1, 6, QStringLiteral("4"));
    pressEnter(e);
}

// Real pointer and keys on an X screen under its window manager: only where FRAMEQS_SHOTS names
// the folder for the pictures, the platform is xcb and xdotool is there.
inline bool onXScreen()
{
    return !qEnvironmentVariable("FRAMEQS_SHOTS").isEmpty() && testsupport::xInput();
}

inline void settleX() { testsupport::xSettle(); }

inline void xdo(const QStringList& args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
    settleX();
}

inline void xMoveTo(QPoint p) { xdo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}); }

inline void xClick(QPoint p)
{
    xMoveTo(p);
    xdo({QStringLiteral("click"), QStringLiteral("1")});
}

// The whole screen into FRAMEQS_SHOTS.
inline void xShot(const QString& name)
{
    QTest::qWait(300);
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                  QDir(qEnvironmentVariable("FRAMEQS_SHOTS")).filePath(name + QStringLiteral(".png"))});
}

} // namespace sheets_test
