// The grid-line window's command table, its clicks' after-work, the ways out of the window,
// the help button and the operations on the grid files.
#include "plan/grid/frm_kjs.h"

#include "plan/grid/kjs_calc.h"
#include "plan/grid/kjs_parts.h"
#include "shared/model/grid/grid_files.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/grid/grid_pick.h"
#include "plan/grid/kjs_help.h"
#include "platform/ui/color.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/surface.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/job_ask.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"


namespace plan {

// ------------------------------------------------------------------ commands

void frmKJS::registerCommands()
{
    registerLineCommands();
    registerSelectionCommands();
    registerParallelCommands();
    registerPointCommands();
    registerArcCommands();
    registerFurtherCommands();
}

// ------------------------------------------------------------------ document

void frmKJS::draw() { qrt95::Grid_Load_Draw2(*this); }

// Writes only when something was recorded as changed; the end and return buttons call KJSdataOut
// directly and so save in any case.
void frmKJS::saveChanges()
{
    if (DataChngFlag == 1)
        KJSdataOut();
}

// ------------------------------------------------------------------ calculator

void frmKJS::KjsCalc_Complete(const QString& entry, QString& answer, const Kettei& kettei, double halfChord)
{
    const QString cmd = Command_Name();
    const KjsEntry e = Kjs_EntryFor(cmd, entry, halfChord);
    // Turned down before Calc_History, so such an entry never reaches the history. A refused
    // expression does reach it and is turned down further below, after the scale command has had
    // its turn.
    if (e.refused && !e.expression) {
        answer = qrt95::kCalcRefused;
        return;
    }
    Calc_History(entry);
    answer = e.answer;
    if (cmd == kCmdScaleSetting) {
        // The scale is set from the one number, then the entry goes the expression way.
        QString value = e.answer;
        // Works on a copy, so what kettei does to the value does not touch answer; that comes from
        // SikiKeisan.
        kettei(e, value);
        SikiKeisan(entry, answer);
        return;
    }
    if (e.expression && e.refused) {
        answer = qrt95::kCalcRefused;
        return;
    }
    // Here kettei is given answer itself and can still change what the caller shows.
    kettei(e, answer);
}

// ------------------------------------------------------------------ grid files

void frmKJS::LINEmemory(int16_t lvr, double xs, double ys, double r, double xe, double ye)
{
    // The line goes into the working file at once; the flag is what makes a later saveChanges
    // carry it to the job files.
    GridLine_Append(lvr, xs, ys, r, xe, ye);
    DataChngFlag = 1;
    qrt95::WariCom_Show();
}

void frmKJS::SnpoMemory(const GridDimension& rec)
{
    GridDim_Append(rec);
    DataChngFlag = 1;
}

void frmKJS::BallMemory(const GridBall& rec)
{
    GridBall_Append(rec);
    DataChngFlag = 1;
}

void frmKJS::Line1Chng(float mxs, float mys, float mr, float mxe, float mye, float nxs, float nys, float nxe,
                       float nye)
{
    GridLines_Change(mxs, mys, mr, mxe, mye, nxs, nys, nxe, nye);
}

void frmKJS::KJSrikabari()
{
    // Undo() may give null, and then nothing happens.
    if (qrt95::WorkFileUndo* u = Undo())
        u->swap();
}

void frmKJS::KJSdataOut()
{
    DataChngFlag = 0;
    const qrt95::JobContext& c = qrt95::jobContext();
    try {
        // Settled for the three files before the save, because the same answers are needed again
        // afterwards to bring the read reports up to date.
        const GridRewrites agreed{unread_.Rewrites(kjsWorkPath(kLineA)), unread_.Rewrites(kjsWorkPath(kSnpoA)),
                                  unread_.Rewrites(kjsWorkPath(kBallA))};
        // The files named in left were not written over, so they keep their read reports in the
        // loop below.
        const QStringList left = Grid_SaveJobFiles(c.EntryWork == 0 && c.ReturnWork == 0, jobReads_, agreed);
        // a file written over now holds what the window wrote: later saves write it too
        for (const auto& [r, yes] : {std::pair{&jobReads_.lines, agreed.lines}, std::pair{&jobReads_.dims, agreed.dims},
                                     std::pair{&jobReads_.balls, agreed.balls}})
            if (yes && !left.contains(r->file)) {
                // A fresh report that takes over just the rule and the file name; whatever else
                // the earlier reading had noted is dropped.
                qrt95::ReadReport written(r->rule);
                written.file = r->file;
                *r = written;
            }
    } catch (const vb::Error& e) {
        vbui::MsgBox(QStringLiteral("基準線ファイルを保存できませんでした。\r") + e.text, vbui::vbExclamation,
                     kCaption);
    }
}

void frmKJS::Erase1CatTen(float, float, int16_t cat)
{
    // The position passed in is not used: the mark taken off is the latest in the list. The list
    // counts from 1, so x[count] is the last entry and a count of 0 means there is none.
    qrt95::SnapMarkList& marks = qrt95::SnapFlag();
    if (marks.count < 1)
        return;
    const float mx = marks.x[marks.count], my = marks.y[marks.count];
    // The half size is in drawing units and shrinks as ViewRitu grows: with ZuScale 100 and
    // ViewRitu 2 it is 100, with ViewRitu 4 it is 50.
    const double a = 2.0 * qrt95::planView().ZuScale / qrt95::planView().ViewRitu;
    vbui::Surface& p = qrt95::Canvas_Picture1();
    // With the XOR pen, drawing the same figure a second time brings back the pixels below. This
    // works only if size, shape and colour match those of the mark on the canvas.
    p.setDrawMode(vbui::vbXorPen);
    if (cat == 0) {
        p.Line(mx - a, my, mx + a, my, 0xFF);
        p.Line(mx, my - a, mx, my + a, 0xFF);
    } else if (cat > 0) {
        p.Circle(mx, my, a, 0xFF);
    }
    // Back to the copy pen, or whatever is drawn next on this surface would be combined with the
    // picture below it.
    p.setDrawMode(vbui::vbCopyPen);
    if (marks.count > 1)
        --marks.count;
}

// ------------------------------------------------------------------ ways out

void frmKJS::KJSend_Click()
{
    qrt95::JobContext& c = qrt95::jobContext();
    // Asked only while EntryWork is 0. Any answer but OK leaves before the save, so nothing is
    // written and the window stays open.
    if (c.EntryWork == 0) {
        const QString text = QStringLiteral("これで基準線のレイアウトが決まります。再度この画面に\r"
                                            "戻った時に、ﾒﾆｭｰの【移動】ｺﾏﾝﾄﾞは使えなくなります。\r"
                                            "必要であれば[ｷｬﾝｾﾙ]でレイアウトを変更して下さい。　");
        if (vbui::MsgBox(text, vbui::vbOKCancel | vbui::vbExclamation, QStringLiteral("基準線終了警告")) != vbui::vbOK)
            return;
    }
    KJSdataOut();
    // With EntryWork set, the grid files are saved, but the progress step and the title file stay
    // untouched.
    if (c.EntryWork != 0) {
        qrt95::returnToStartWindow(this);
        return;
    }
    c.SinkouStep = qrt95::stepProgress(kStep);
    qrt95::titleFile_Rewrite(kCaption, qrt95::planView().ZuScale);
    // When the next step cannot take over, the start window does, so the user is not left in this
    // one.
    if (!qrt95::handOverToStep(qrt95::firstPassNext(kStep), this))
        qrt95::returnToStartWindow(this);
}

void frmKJS::ToReturn_Click()
{
    const qrt95::JobContext& c = qrt95::jobContext();
    // Saved without asking and without looking at DataChngFlag. ReturnWork then names the step to
    // go back to, with the start window as the fallback.
    KJSdataOut();
    if (!qrt95::handOverToStep(qrt95::stepOfGridReturn(c.ReturnWork), this))
        qrt95::returnToStartWindow(this);
}

void frmKJS::fileStop_Click()
{
    int16_t answer = 0;
    qrt95::Ask_Chudan(answer);
    // Only the answer 1 goes on; any other returns to the window with nothing saved.
    if (answer != 1)
        return;
    // What was entered since the last save is kept: the work resumes from here.
    saveChanges();
    // The callback captures nothing and reads the job context and the scale when it runs. The
    // resume code is made from this window's step.
    qrt95::suspendAndEnd(*this, [] {
        qrt95::JobContext& c = qrt95::jobContext();
        qrt95::Tytle_Write(c.KojiMei, c.SekiDay, c.SinkouStep, qrt95::planView().ZuScale);
        qrt95::StrStop_Write(qrt95::makeResumeCode(kStep, 0, 0));
    });
}

// ------------------------------------------------------------------ help

void frmKJS::ComHelpBotn_MouseDown(int)
{
    QString title, text;
    if (KjsHelp_Text(Command_Name(), Prompt_Idle(), ImportMode(), title, text))
        vbui::MsgBox(text, vbui::vbOKOnly, title);
}

} // namespace plan
