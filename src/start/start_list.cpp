// The job list and its buttons: showing the list, opening a job, ending the
// program, copying and deleting jobs, changing the data folder.
#include "start/start_form.h"

#include "start/start_form_parts.h"

#include "platform/core/vb_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/system.h"
#include "shared/ui/forms/form_system.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/nav/step_resume.h"

#include <cmath>

namespace start {

using namespace detail;

// ---------------------------------------------------------------- the list

void QRT95StartFrm::showListButtons(bool show)
{
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{KojiOkCom, DataDrvCHNGcom, DataDELCom,
                                                                  copyfilecom, KojiEndCom})
        ctlVisible(c, show);
}

void QRT95StartFrm::fillJobRow(int i)
{
    GridKojiList->setTextMatrix(i, 0, QStringLiteral(" №") + jobNumberText(i) + QStringLiteral("  "));
    // A cell that never had a text stays without an item: it shows and reads the same.
    const auto put = [this, i](int col, const QString& text) {
        // An empty text still has to be written over a cell that holds one, or the name of a
        // deleted or moved job would stay on the row.
        if (!text.isEmpty() || GridKojiList->item(i, col))
            GridKojiList->setTextMatrix(i, col, text);
    };
    put(1, st().KojiMeiList.value(i));
    put(2, st().SekiDayList.value(i));
}

void QRT95StartFrm::KojiList_Dsp()
{
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{KojiInpPic, KojiSelectIfmLabel, GridKojiList,
                                                                  WorkFrame})
        ctlVisible(c, false);
    showListButtons(false);
    for (int i = 0; i <= 5; ++i)
        ctlVisible(&FuncCom(i), false);

    DSp_KojiSelectIfmLabel();
    GridKojiList->Clear();
    Dsp_KojiDirList();
    // On a floppy the list has a single job row; otherwise it has one row for each possible job
    // number.
    const int last = st().DriveInUseType == QLatin1String("FLPdisk") ? 1 : qrt95::kMaxJobs;
    // Before the window paints itself, only the rows in view; the others once it has (eventFilter).
    const bool keptRow = st().KojiListRow != 0;
    // The saved top row may still be 0 when nothing was stored yet, so it is brought into the job
    // range before it is used to work out the view.
    const int keptTop = std::clamp<int>(st().KojiListTopRow, 1, qrt95::kMaxJobs);
    const int top = keptRow ? keptTop : 1;
    // Rows at the start of the list count as in view wherever the list stands. With a kept top row
    // of 40, rows 39 to 40 + kRowsInView count as well, one row of margin on the upper side.
    const auto inView = [top](int i) { return i <= kRowsInView || (i >= top - 1 && i <= top + kRowsInView); };
    const bool later = printerPagePending_;
    // Work left over from an earlier showing is dropped first, since its row limits belong to the
    // old list.
    pendingRows_ = nullptr;
    for (int i = 1; i <= last; ++i)
        if (!later || inView(i))
            fillJobRow(i);
    // The closure runs after this method has returned, so it holds last and inView (with its top)
    // by value. It fills exactly the rows that the loop above left out.
    if (later)
        pendingRows_ = [this, last, inView] {
            for (int i = 1; i <= last; ++i)
                if (!inView(i))
                    fillJobRow(i);
        };
    ctlVisible(GridKojiList, true);
    if (keptRow) {
        GridKojiList->setTopRow(keptTop <= 1 ? 0 : st().KojiListTopRow);
        GridKojiList->setRow(std::clamp<int>(st().KojiListRow, 1, qrt95::kMaxJobs));
    } else {
        GridKojiList->setTopRow(0);
        GridKojiList->setRow(1);
    }
    // The selection is narrowed to the number column here. When the grid takes the focus,
    // GridKojiList_GotFocus sets the row again from KojiListRow and widens the selection to column
    // 2.
    GridKojiList->setColSel(0);
    GridKojiList->SetFocus();
}

void QRT95StartFrm::setFocusListRow(int row)
{
    // Row 0 is the head row, so a caller passing 0 gets row 1, and one passing too much gets the
    // last job row.
    row = std::clamp(row, 1, qrt95::kMaxJobs);
    // Stored before SetFocus because GridKojiList_GotFocus selects whatever row KojiListRow names.
    // Stored later, the selection would jump back to the former row.
    st().KojiListRow = static_cast<int16_t>(row);
    GridKojiList->setRow(row);
    GridKojiList->setCol(0);
    GridKojiList->setColSel(2);
    GridKojiList->SetFocus();
}

void QRT95StartFrm::GridKojiList_Click()
{
    ctlEnabled(KojiOkCom, true);
    ctlEnabled(DataDELCom, true);
    ctlEnabled(copyfilecom, true);
    // Opening and deleting are turned off again on a CD-ROM, while copying stays possible because
    // it reads the source and writes to the data folder chosen later. The order matters: the
    // general enabling above would undo this.
    if (ChngDrvKind == QLatin1String("CDROM")) {
        ctlEnabled(KojiOkCom, false);
        ctlEnabled(DataDELCom, false);
    }
}

void QRT95StartFrm::GridKojiList_GotFocus()
{
    // 0 stands for no remembered row. KojiList_Dsp tests for the same value, so from here on the
    // list comes back at a kept row.
    if (st().KojiListRow == 0)
        st().KojiListRow = 1;
    GridKojiList->setRow(st().KojiListRow);
    GridKojiList->setCol(0);
    GridKojiList->setColSel(2);
    GridKojiList_Click();
}

void QRT95StartFrm::GridKojiList_DblClick() { KojiOkCom_Click(); }

void QRT95StartFrm::GridKojiList_KeyPress(int& keyAscii)
{
    prepareJobRows();
    // 13 is the Enter key, which opens the job just as a double click does.
    if (keyAscii == 13)
        KojiOkCom_Click();
}

// ---------------------------------------------------------------- opening and ending

void QRT95StartFrm::KojiOkCom_Click()
{
    if (calcPanelShown())
        return;
    // The top row goes along so that openJobRow can store it with the row, and KojiList_Dsp can
    // later show the list scrolled as it was.
    switch (openJobRow(GridKojiList->Row(), GridKojiList->TopRow())) {
    case OpenResult::Resume:
        StrStop_Resume();
        break;
    case OpenResult::Board:
        WorkBoard_Dsp();
        KojiMeiText->SetFocus();
        break;
    case OpenResult::Failed:
        break;
    }
}

void QRT95StartFrm::StrStop_Resume()
{
    if (qrt95::resumeSuspendedStep(this))
        return;
    // Nothing could take the job over: its board instead, the marker stays.
    WorkBoard_Dsp();
}

void QRT95StartFrm::KojiEndCom_Click()
{
    if (calcPanelShown())
        return;
    programEnd();
}

void QRT95StartFrm::programEnd() { qrt95::endProgram(); }

// ---------------------------------------------------------------- copy

void QRT95StartFrm::clearCopy()
{
    CopyList.clear();
    CopySrcDrive.clear();
    CopySrcFolder.clear();
}

// Copying takes two steps. This one collects the selected jobs, remembers where they come from and
// shows the box; the second is a press on a target row, which reaches doCopy while copyPending()
// holds.
void QRT95StartFrm::copyfilecom_Click()
{
    if (calcPanelShown())
        return;
    clearCopy();
    int first = GridKojiList->Row();
    int last = GridKojiList->RowSel();
    // RowSel lies above Row when the selection was drawn upwards: Row 7 with RowSel 3 becomes 3 to
    // 7, which is five jobs.
    if (last < first)
        std::swap(first, last);
    first = std::max(first, 1);
    if (last - first + 1 > qrt95::kMaxCopyJobs) {
        vbui::MsgBox(QStringLiteral("一度にコピーできるのは%1件までです。").arg(qrt95::kMaxCopyJobs), vbui::vbExclamation,
                     QStringLiteral("コピー不可"));
        return;
    }
    CopyList = copyEntries(first, last);
    if (CopyList.isEmpty()) {
        // A row of the selection holds no job: nothing to copy.
        setPrompt(listPrompt());
        return;
    }
    setPrompt(kCopyPrompt);
    // The source is fixed at this moment, whereas copyJobsTo takes its target from the data folder
    // in force when it runs. The two may therefore differ.
    CopySrcDrive = st().DataDrive;
    CopySrcFolder = ctx().DataFolder;
    // copyEntries gives either one entry per row or none, so here the row count equals the size of
    // CopyList.
    showCopyBox(last - first + 1);
}

void QRT95StartFrm::showCopyBox(int rows)
{
    vbui::FlexGrid* g = GridKojiList;
    const double cellH = g->RowHeight(1);
    DragPicture->setWidth(g->ColWidth(1) + g->ColWidth(2));
    // The box is as tall as the rows it will fill, so the user sees how far the copy reaches.
    DragPicture->setHeight(cellH * rows);
    DragPicture->setFontName(QStringLiteral("ＭＳ ゴシック"));
    DragPicture->setFontSize(fit(6));
    DragPicture->Cls();
    // Each entry is printed as two texts at set positions, the name and the date, lined up with
    // grid columns 1 and 2. The third entry starts at 2 * cellH.
    for (int j = 1; j <= CopyList.size(); ++j) {
        const CopyEntry& e = CopyList[j - 1];
        DragPicture->setCurrentX(100);
        DragPicture->setCurrentY(cellH * (j - 1));
        DragPicture->Print(e.jobName(), false);
        DragPicture->setCurrentX(g->ColWidth(1) + 100);
        DragPicture->setCurrentY(cellH * (j - 1));
        DragPicture->Print(e.date, false);
    }
    placeCopyBox(rowTopAt(g->Row()));
    ctlVisible(DragPicture, true);
    // Raised above the grid, which would otherwise cover the box.
    DragPicture->raise();
}

// Top of a job row in the start picture (twips); 0 for a row scrolled out of view.
double QRT95StartFrm::rowTopAt(int row) const
{
    // The grid answers in pixels from its viewport, and the form's controls are placed in twips.
    // With 15 twips to a pixel, a row at 40 pixels lies 600 twips below listRowsTop().
    const int px = GridKojiList->rowViewportPosition(row);
    return px < 0 ? 0 : listRowsTop() + px * TwipsPerPixelY();
}

// The box covers the row under the pointer (y in the start picture) and those after it:
// the rows a press there copies to.
void QRT95StartFrm::placeCopyBox(double pointerY)
{
    // Over a job row the box snaps to that row's top edge; elsewhere it follows the pointer
    // freely.
    const int row = listRowAt(pointerY);
    DragPicture->setLeft(GridKojiList->Left() + GridKojiList->ColWidth(0) + 50);
    DragPicture->setTop(row >= 1 ? rowTopAt(row) : pointerY);
}

bool QRT95StartFrm::copyPending() const
{
    // Both signs are required, and doCopy takes both away before it starts. A press that arrives
    // during the copying or its message boxes therefore cannot start a second copy.
    return DragPicture->isVisibleTo(QRT95StartPic1) && KojiSelectIfmLabel->Caption() == kCopyPrompt;
}

double QRT95StartFrm::listRowsTop() const
{
    // The head row and the frame stand above the rows that the grid's own
    // mouse events measure from.
    const vbui::FlexGrid* g = GridKojiList;
    return g->Top() + g->viewport()->mapTo(g, QPoint(0, 0)).y() * TwipsPerPixelY();
}

int QRT95StartFrm::listRowAt(double pictureY) const
{
    // This undoes the sum in rowTopAt. Division may turn 40 pixels into 39.9999999, which floor
    // would put in the row above, hence the small addend. floor also keeps a point half a pixel
    // above the rows at -1, where a plain cast would give 0 and so the first row.
    const int px = static_cast<int>(std::floor((pictureY - listRowsTop()) / TwipsPerPixelY() + 1e-6));
    const int row = GridKojiList->rowAt(px);
    // 0 means no job row; it covers the head row, the space past the end and whatever the grid
    // finds no row for.
    return row >= 1 && row <= qrt95::kMaxJobs ? row : 0;
}

void QRT95StartFrm::GridKojiList_MouseDown(int button, int shift, double x, double y)
{
    prepareJobRows();
    (void)button;
    (void)shift;
    (void)x;
    (void)y;
    if (copyPending()) {
        // A press outside the job rows falls back on the current row as the target.
        const int t = GridKojiList->MouseRow() > 0 ? GridKojiList->MouseRow() : GridKojiList->Row();
        doCopy(t);
    }
}

void QRT95StartFrm::GridKojiList_MouseMove(int button, int shift, double x, double y)
{
    (void)button;
    (void)shift;
    (void)x;
    if (DragPicture->isVisibleTo(QRT95StartPic1))
        placeCopyBox(listRowsTop() + y);
}

void QRT95StartFrm::DragPicture_MouseDown(int button, int shift, double x, double y)
{
    (void)button;
    (void)shift;
    (void)x;
    // A press that lands on the box is meant for the row under it.
    const int t = listRowAt(DragPicture->Top() + y);
    // The box hides the grid from the mouse, so it has to find the row itself: with its top at
    // 3000, a press at y 400 is looked up at 3400. If no row lies there, the copy stays pending.
    if (copyPending() && t >= 1)
        doCopy(t);
}

void QRT95StartFrm::DragPicture_MouseMove(int button, int shift, double x, double y)
{
    (void)button;
    (void)shift;
    (void)x;
    // While the pointer is over the box the grid gets no mouse moves, so the box has to carry
    // itself along.
    placeCopyBox(DragPicture->Top() + y);
}

void QRT95StartFrm::GridKojiList_DragDrop(double x, double y)
{
    (void)x;
    if (!DragPicture->isVisibleTo(QRT95StartPic1))
        return;
    DragPicture->setLeft(GridKojiList->Left() + GridKojiList->ColWidth(0));
    DragPicture->setTop(GridKojiList->Top() + y);
    DragPicture->Drag(0);
}

void QRT95StartFrm::doCopy(int t)
{
    // Hiding the box and changing the caption come first, because they end the pending state that
    // copyPending() tests.
    ctlVisible(DragPicture, false);
    KojiSelectIfmLabel->setCaption(QStringLiteral("コピー中"));
    DSp_KojiSelectIfmLabel();
    CopyHooks hooks;
    // Neither answer overwrites the row. OK leaves it as it is, passes over the job meant for it
    // and goes on with the next; Cancel ends the run.
    hooks.taken = [](int n) {
        return vbui::MsgBox(QStringLiteral("№") + jobNumberText(n) + QStringLiteral("行には既にデータがあります。"),
                            vbui::vbOKCancel + vbui::vbExclamation, QStringLiteral("コピー不可"))
            != vbui::vbCancel;
    };
    hooks.pastEnd = [](int n) {
        vbui::MsgBox(QStringLiteral("№%1 以降はありません。工事№は%2までです。").arg(n).arg(qrt95::kMaxJobs),
                     vbui::vbExclamation, QStringLiteral("コピー不可"));
    };
    hooks.failed = [](int n, const QString& error) {
        vbui::MsgBox(QStringLiteral("№") + jobNumberText(n) + QStringLiteral("へのコピーが途中で失敗しました。")
                         + QStringLiteral("コピー元はそのままです。\r") + error,
                     vbui::vbExclamation, QStringLiteral("コピー不可"));
    };
    hooks.progress = [this](int k, int count) {
        KojiSelectIfmLabel->setCaption(QStringLiteral("コピー中") + QString(copyProgressDots(k, count), QLatin1Char('.')));
        DSp_KojiSelectIfmLabel();
    };
    copyJobsTo(t, CopyList, CopySrcDrive, CopySrcFolder, hooks);
    // Three jobs copied to row 5 put the selection on row 7; a run past the end puts it on the
    // last row.
    listAgainAfterCopy(std::min(t + int(CopyList.size()) - 1, qrt95::kMaxJobs));
}

void QRT95StartFrm::listAgainAfterCopy(int lastRow)
{
    KojiSelectIfmLabel->setCaption(listPrompt());
    DSp_KojiSelectIfmLabel();
    GridKojiList->Clear();
    Dsp_KojiDirList();
    // The names and dates are read anew before the rows are filled, because fillJobRow takes its
    // texts from those lists.
    readJobList(st().DataDrive, ctx().DataFolder);
    for (int i = 1; i <= qrt95::kMaxJobs; ++i)
        fillJobRow(i);
    vbui::DoEvents();
    ctlVisible(GridKojiList, true);
    setFocusListRow(lastRow);
}

// ---------------------------------------------------------------- delete

void QRT95StartFrm::DataDELCom_Click()
{
    if (calcPanelShown())
        return;
    int first = GridKojiList->Row();
    int last = GridKojiList->RowSel();
    if (last < first)
        std::swap(first, last);
    first = std::clamp(first, 1, qrt95::kMaxJobs);
    last = std::clamp(last, 1, qrt95::kMaxJobs);
    // The folder names are looked up once, so the question and the deletion speak of the same
    // folders.
    const QMap<int, QString> folders = jobFolderIndex(st().DataDrive, ctx().DataFolder);
    // A single empty row is passed over without a question. A range is asked about even if some or
    // all of its rows are empty, and for those deleteJobRow just clears the list entries.
    const bool nothing = first == last && folders.value(first).isEmpty();
    const QString what = deleteQuestion(first, last, folders);
    // The conditions run from left to right: the second, sterner question appears after OK to the
    // first, and a refusal of either leaves everything in place.
    if (!nothing
        && vbui::MsgBox(what, vbui::vbOKCancel + vbui::vbExclamation, QStringLiteral("zizeデータ削除")) == vbui::vbOK
        && vbui::MsgBox(QStringLiteral("もう一度確認します。") + what, vbui::vbOKCancel + vbui::vbCritical,
                        QStringLiteral("データ削除確認！！"))
            == vbui::vbOK) {
        for (int i = first; i <= last; ++i) {
            const RowDelete r = deleteJobRow(i, folders.value(i));
            // A failure is reported even when the job's folder is gone; the row is then emptied
            // below and the loop goes on.
            if (!r.ok)
                vbui::MsgBox(deleteFailureText(i, folders.value(i), r), vbui::vbExclamation,
                             QStringLiteral("zizeデータ削除"));
            if (r.stillThere)
                break;   // a job that could not be deleted stops the rest
            // deleteJobRow clears the stored lists but does not touch the grid, so the cells are
            // emptied here.
            GridKojiList->setTextMatrix(i, 1, QString());
            GridKojiList->setTextMatrix(i, 2, QString());
        }
    }
    setFocusListRow(last);
}

// ---------------------------------------------------------------- data folder

void QRT95StartFrm::DataDrvCHNGcom_Click()
{
    if (calcPanelShown())
        return;
    DataDrv_Change();
}

QString QRT95StartFrm::DataFolder_Browse(const QString& current)
{
    // The caption is put back afterwards since copyPending() and the user both read their state
    // from it.
    const QString kept = KojiSelectIfmLabel->Caption();
    KojiSelectIfmLabel->setCaption(QStringLiteral("Frameqs躯体データのドライブ/フォルダを選んで下さい"));
    DSp_KojiSelectIfmLabel();
    const QString chosen = qrt95::Browse_Folder(current, 0, 0, 1, QStringLiteral("c:\\temp"));
    KojiSelectIfmLabel->setCaption(kept);
    return chosen;
}

void QRT95StartFrm::DataDrv_Change()
{
    ctlVisible(KojiSelectIfmLabel, false);
    ctlVisible(GridKojiList, false);
    showListButtons(false);
    const QString p = DataFolder_Browse(st().DataDrive + ctx().DataFolder);
    // Kept for both ways out: a cancelled choice selects this row again, and KojiList_Dsp returns
    // to it in the new folder.
    st().KojiListRow = static_cast<int16_t>(GridKojiList->Row());
    st().KojiListTopRow = static_cast<int16_t>(GridKojiList->TopRow());
    auto showAgain = [this] {
        ctlVisible(KojiSelectIfmLabel, true);
        ctlVisible(GridKojiList, true);
        showListButtons(true);
    };
    if (p.isEmpty()) {
        showAgain();
        setFocusListRow(st().KojiListRow);
        return;
    }
    const DataRootChoice root = dataRootOf(p);
    if (root.driveRoot) {
        vbui::MsgBox(QStringLiteral("ドライブのルートは指示できません\rフォルダを指定して下さい"), vbui::vbExclamation,
                     QStringLiteral("zize フォルダ指定不適"));
        showAgain();
        return;
    }
    st().DataDrive = root.drive;
    ctx().DataFolder = root.folder;
    // The drive letter becomes an index: D gives 3. A path starting with a backslash gives -5,
    // which is out of range and leaves the kind empty, so it is not treated as a CD-ROM.
    const int letter = p.at(0).toLower().unicode() - 'a';
    ChngDrvKind = letter >= 0 && letter < DriveLetterType.size() ? DriveLetterType[letter] : QString();
    // A failed save is reported and no more; the new folder is still used for this run.
    try {
        VuvDrvFrd_Write();
    } catch (const vb::Error& e) {
        vbui::MsgBox(QStringLiteral("データフォルダの設定を保存できませんでした。\r") + e.text, vbui::vbExclamation,
                     QStringLiteral("zize フォルダ指定"));
    }
    // Old folders are renamed before the scan below, so that the scan sees the new names.
    OldKojiFolder_Rename(st().DataDrive);
    const bool cd = ChngDrvKind == QLatin1String("CDROM");
    ctlEnabled(KojiOkCom, !cd);
    ctlEnabled(DataDELCom, !cd);
    // openJobRow builds its paths from DriveInUse, so it has to follow the data drive before a job
    // can be opened.
    ctx().DriveInUse = st().DataDrive;
    const ScanResult scan = SijiDrvVuvFile_Open(ctx().DriveInUse);
    if (!scan.ok) {
        vbui::MsgBox(strayFileMessage(ctx().DriveInUse + ctx().DataFolder, scan.strayFile), vbui::vbExclamation);
        programEnd();
        // Returning here keeps the list from being drawn for a folder whose scan failed.
        return;
    }
    KojiList_Dsp();
}

} // namespace start
