// View buttons, pan and zoom box, magnifier windows, the drawing scale and the text size.
#include "plan/grid/kjs_view.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_parts.h"
#include "shared/model/state/plan_view_box.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/picturebox.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

using qrt95::planPick;
using qrt95::planView;

namespace {

const QString kPan = QStringLiteral("画面移動");
const QString kZoom = QStringLiteral("画面拡大");
const QString kCut = QStringLiteral("Window作成");
const QString kPaste = QStringLiteral("Window貼付");
const QString kClose = QStringLiteral("Window閉鎖");
const QString kScale = QStringLiteral("縮尺設定");
const QString kCutFirst = QStringLiteral("切り取る領域の第１点を指示して下さい");
const QString kPanSecond = QStringLiteral(" 移動先を指示して下さい。");
const QString kZoomSecond = QStringLiteral("拡大矩形領域の第２点を指示して下さい");
const QString kCutSecond = QStringLiteral("切り取る領域の第２点を指示して下さい");
constexpr int kWcBand = 90;      // pan arrow, zoom box, cut region
constexpr int kPasteBand = 91;   // paste region

} // namespace

void KjsView::registerCommands()
{
    for (const QString& name : {kPan, kZoom, kCut, kPaste}) {
        qrt95::PlanInterrupt i;
        i.name = name;
        if (name == kPan)
            i.onClick = [this](float& x, float& y) { guard(w, [&] { WcIdoSiji(x, y); }); };
        else
            i.onClick = [this](float& x, float& y) { guard(w, [&] { WcKakuSiji(x, y); }); };
        i.onMove = [this](float x, float y) { return interruptMove(x, y); };
        w.Interrupt_Register(i);
    }

    qrt95::PlanCommandHooks s;
    s.name = kScale;
    s.firstPrompt = QStringLiteral("10 ～ 800 までの値を入力 ");
    s.onStart = [this] {
        resetInterrupt();
        w.Cmd.CalcAnswer.clear();
    };
    s.onComplete = [this](const QString& entry, QString& answer) { w.KjsCalc_Complete(entry, answer); };
    add(s);
    w.Kettei_Register(kScale, [this](QString& value) {
        qrt95::PlanViewState& v = planView();
        v.ZuScale = float(vb::Val(value));
        qrt95::PlanView_Base(v);
        qrt95::PlanBusy busy(w);
        w.Plan_Redraw();
    });
    // The scale entry opens at once, away from a point right of the sheet's origin.
    w.file1->onClick = [this] {
        w.Command_Start(kScale);
        w.Calc_Open(30000, 0);
    };

    w.CmSpMJ->onClick = [this] { CmSpMJ_Click(); };
    auto drop = w.Picture1->onDragDrop;
    w.Picture1->onDragDrop = [this, drop](vbui::Control* source, double x, double y) {
        qrt95::PlanViewState& v = planView();
        const bool panel = w.CalcPicture->isVisible() || (w.KeyPicture && w.KeyPicture->isVisible());
        if (!panel && v.WinNo > 0 && w.PicWindow.exists(v.WinNo) && w.PicWindow(v.WinNo).isVisible()) {
            w.PicWindow(v.WinNo).setLeft(x - w.Cmd.DragX);
            w.PicWindow(v.WinNo).setTop(y - w.Cmd.DragY);
            v.WinNo = 0;
            return;
        }
        if (drop)
            drop(source, x, y);
    };
}

void KjsView::label(const QString& text)
{
    qrt95::formState().WcLabelText = text;
    qrt95::WCLabel_Show();
}

void KjsView::redraw()
{
    qrt95::PlanBusy busy(w);
    w.Plan_Redraw();
}

void KjsView::resetInterrupt()
{
    w.Cmd.WcIdoStep = w.Cmd.WcKakuStep = 0;
    w.Cmd.WcX1 = w.Cmd.WcY1 = 0;
    qrt95::resetPlanPick();
    w.Band(kWcBand).erase();
    w.Band(kPasteBand).erase();
}

bool KjsView::windowOpen(int k) const { return w.PicWindow.exists(k) && w.PicWindow(k).isVisible(); }

void KjsView::windowButtons(bool zoomBoxToo)
{
    const bool w1 = windowOpen(1), w2 = windowOpen(2);
    auto enable = [](vbui::Control* c, bool e) {
        if (c)
            c->setEnabled(e);
    };
    enable(w.ComMakeWindow, !(w1 && w2));
    enable(w.ComKillWindow, w1 || w2);
    if (zoomBoxToo)
        enable(&w.WariCom(2), !(w1 || w2));
}

// ---------------------------------------------------------------- view buttons

void KjsView::WariCom_Click(int index)
{
    if (w.Busy())
        return;
    resetInterrupt();
    qrt95::PlanViewState& v = planView();
    switch (index) {
    case 0:
        w.Cmd.WcCmd = QStringLiteral("画面清書");
        redraw();
        label(QString());
        break;
    case 1:
        w.Cmd.WcCmd = kPan;
        label(QStringLiteral("移動起点を指示して下さい"));
        break;
    case 2:
        w.Cmd.WcCmd = kZoom;
        label(QStringLiteral("拡大矩形領域の第１点を指示して下さい"));
        break;
    case 3:
        w.Cmd.WcCmd = QStringLiteral("基準画面");
        label(QString());
        qrt95::PlanView_Base(v);
        redraw();
        break;
    case 4:
        w.Cmd.WcCmd = QStringLiteral("画面縮小");
        {
            qrt95::PlanBusy busy(w);
            qrt95::View_ZoomOut();
            w.Plan_Redraw();
        }
        label(QString());
        break;
    case 5:
        w.Cmd.WcCmd = QStringLiteral("UNDO");
        {
            qrt95::PlanBusy busy(w);
            w.Undo_Run();
        }
        label(QString());
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- pan and zoom box

void KjsView::WcIdoSiji(float& x, float& y)
{
    snap(x, y);
    qrt95::PlanPickState& p = planPick();
    if (w.Cmd.WcIdoStep == 0) {
        w.Cmd.WcIdoStep = 1;
        p.WcX2 = x;
        p.WcY2 = y;
        label(kPanSecond);
        WcMaeSyori();
        return;
    }
    p.WcX3 = x;
    p.WcY3 = y;
    w.Band(kWcBand).erase();
    label(QString());
    qrt95::PlanViewState& v = planView();
    v.PanX = p.WcX2 - p.WcX3;
    v.PanY = p.WcY2 - p.WcY3;
    resetInterrupt();
    redraw();
    WcAtoSyori();
    v.PanX = v.PanY = 0;
    w.Cmd.WcCmd.clear();
}

void KjsView::WcKakuSiji(float& x, float& y)
{
    qrt95::PlanPickState& p = planPick();
    qrt95::PlanCommand_State& s = w.Cmd;
    if (s.WcCmd == kZoom || s.WcCmd == kCut) {
        if (s.WcKakuStep == 0) {
            WcMaeSyori();
            s.WcKakuStep = 1;
            p.WcX2 = x;
            p.WcY2 = y;
            label(s.WcCmd == kZoom ? kZoomSecond : kCutSecond);
            return;
        }
        p.WcX3 = x;
        p.WcY3 = y;
        if (s.WcCmd == kCut) {
            // the cut region stays shown while the paste region is given
            s.WcCmd = kPaste;
            s.WcKakuStep = 2;
            s.WcX1 = s.WcY1 = 0;
            label(QStringLiteral("貼り付ける領域の第１点を指示して下さい"));
            return;
        }
        w.Band(kWcBand).erase();
        label(QString());
        zoomDone();
        return;
    }
    if (s.WcCmd != kPaste)
        return;
    if (s.WcKakuStep == 2) {
        p.WcPixRect[0] = x;
        p.WcPixRect[1] = y;
        s.WcKakuStep = 3;
        label(QStringLiteral("貼り付ける領域の第２点を指示して下さい"));
        return;
    }
    p.WcPixRect[2] = x;
    p.WcPixRect[3] = y;
    w.Band(kWcBand).erase();
    w.Band(kPasteBand).erase();
    qrt95::PicWindow_Fit(p.WcX2, p.WcY2, p.WcX3, p.WcY3, p.WcPixRect[0], p.WcPixRect[1], p.WcPixRect[2],
                         p.WcPixRect[3]);
    resetInterrupt();
    ZoomMemorySet = false;
    redraw();
    if (windowOpen(1) && windowOpen(2)) {
        s.WcCmd.clear();
        label(QString());
        qrt95::Canvas_HideWcLabel();
    } else {
        s.WcCmd = kCut;
        label(kCutFirst);
    }
    windowButtons(true);
}

void KjsView::zoomDone()
{
    qrt95::PlanPickState& p = planPick();
    qrt95::PlanViewState& v = planView();
    const qrt95::PlanViewState before = v;
    const bool zoomed = qrt95::PlanView_ZoomBox(v, p.WcX2, p.WcY2, p.WcX3, p.WcY3);
    qrt95::ErrNo() = 0;
    redraw();
    if (!zoomed || qrt95::ErrNo() == 6) {
        // the view that was shown stays
        v = before;
        if (ZoomMemorySet) {
            v.ViewWidth = ZoomMemory.ViewWidth;
            v.ViewHeight = ZoomMemory.ViewHeight;
            v.ViewLeft = ZoomMemory.ViewLeft;
            v.ViewTop = ZoomMemory.ViewTop;
            v.ViewRitu = ZoomMemory.ViewRitu;
        }
        v.PanX = v.PanY = 0;
        redraw();
    } else {
        ZoomMemory = v;
        ZoomMemorySet = true;
    }
    resetInterrupt();
    WcAtoSyori();
    w.Cmd.WcCmd.clear();
}

void KjsView::WinIdoSiji(int k, float x, float y)
{
    w.Band(kWcBand).erase();
    label(QString());
    vbui::PictureBox& win = w.PicWindow(k);
    const qrt95::PlanPickState& p = planPick();
    win.setScaleLeft(p.WcX2 - (x - win.ScaleLeft()));
    win.setScaleTop(p.WcY2 - (y - win.ScaleTop()));
    resetInterrupt();
    redraw();
    WcAtoSyori();
    planView().PanX = planView().PanY = 0;
    w.Cmd.WcCmd.clear();
}

bool KjsView::interruptMove(float x, float y)
{
    qrt95::PlanCommand_State& s = w.Cmd;
    const qrt95::PlanPickState& p = planPick();
    bool drawn = false;
    if (s.WcCmd == kPan && s.WcIdoStep == 1) {
        w.Band(kWcBand).show(qrt95::XorFigure::arrow(x, y, p.WcX2, p.WcY2));
        drawn = true;
    } else if ((s.WcCmd == kZoom || s.WcCmd == kCut) && s.WcKakuStep == 1) {
        w.Band(kWcBand).show(qrt95::XorFigure{qrt95::kKindBox, p.WcX2, p.WcY2, 0, x, y, kKjsRed});
        drawn = true;
    } else if (s.WcCmd == kPaste && s.WcKakuStep == 3) {
        w.Band(kPasteBand).show(qrt95::XorFigure{qrt95::kKindBox, p.WcPixRect[0], p.WcPixRect[1], 0, x, y, kKjsRed});
        drawn = true;
    }
    if (drawn) {
        s.WcX1 = x;
        s.WcY1 = y;
    }
    return drawn;
}

// ---------------------------------------------------------------- magnifier windows

void KjsView::ComMakeWindow_Click()
{
    if (w.Busy() || (windowOpen(1) && windowOpen(2)))
        return;
    resetInterrupt();
    w.Cmd.WcCmd = kCut;
    label(kCutFirst);
}

void KjsView::ComKillWindow_Click()
{
    resetInterrupt();
    w.Cmd.WcCmd = kClose;
    label(QStringLiteral("閉じるウィンドウを指示して下さい"));
}

void KjsView::PicWindow_MouseDown(int k, int button, float x, float y)
{
    if (w.Busy())
        return;
    if (w.Calc_Shown()) {
        if (button == 2)
            WariCom_Click(0);
        w.Return_Menu();
        return;
    }
    qrt95::PlanViewState& v = planView();
    if (w.Cmd.WcCmd == kClose) {
        qrt95::setShown(w.PicWindow(k), false);
        v.WinRitu[k] = 0;
        if (!windowOpen(1) && !windowOpen(2)) {
            label(QString());
            qrt95::Canvas_HideWcLabel();
            w.Return_Menu();
        }
        windowButtons(true);
        return;
    }
    if (button == 2) {
        w.Return_Menu();
        return;
    }
    if (button != 1)
        return;
    v.PickWinNo = int16_t(k);
    if (w.Cmd.WcCmd == kPan && w.Cmd.WcIdoStep == 1) {
        WinIdoSiji(k, x, y);
        return;
    }
    qrt95::PlanCommand* c = w.Command_Active();
    if (!c && (w.Cmd.WcCmd.isEmpty() || !w.Interrupt_Active())) {
        vbui::PictureBox& win = w.PicWindow(k);
        w.Cmd.DragX = float((x - win.ScaleLeft()) * win.Width() / win.ScaleWidth());
        w.Cmd.DragY = float((win.ScaleTop() - y) * win.Height() / win.ScaleHeight());
        v.WinNo = int16_t(k);
        win.Drag(1);
    }
    if (c) {
        qrt95::PlanPoint p{x, y};
        c->click(p);
    }
}

void KjsView::PicWindow_MouseMove(int, float x, float y)
{
    w.Cmd.MouseX = x;
    w.Cmd.MouseY = y;
    if (w.Busy() || w.Calc_Shown())
        return;
    windowButtons(false);
    if (interruptMove(x, y) || w.CmdStep <= 0)
        return;
    if (qrt95::PlanCommand* c = w.Command_Active())
        c->move(qrt95::PlanPoint{x, y});
}

// ---------------------------------------------------------------- text size, guides

void KjsView::CmSpMJ_Click()
{
    qrt95::PlanViewState& v = planView();
    v.SnpoMojiSize = v.SnpoMojiSize == 2 ? 1 : 2;
    w.CmSpMJ->setCaption(v.SnpoMojiSize == 2 ? QStringLiteral("寸法文字→小") : QStringLiteral("寸法文字→大"));
    // A pan or box waiting for its second point survives the redraw.
    const QString WcCmdSave = w.Cmd.WcCmd;
    const int16_t idoStep = w.Cmd.WcIdoStep, kakuStep = w.Cmd.WcKakuStep;
    const float x1 = w.Cmd.WcX1, y1 = w.Cmd.WcY1;
    const qrt95::PlanPickState pick = planPick();
    w.Band(kWcBand).forget();
    w.Band(kPasteBand).forget();
    WariCom_Click(0);
    const bool waiting = (WcCmdSave == kPan && idoStep == 1) || ((WcCmdSave == kZoom || WcCmdSave == kCut) && kakuStep == 1);
    if (!waiting)
        return;
    w.Cmd.WcCmd = WcCmdSave;
    w.Cmd.WcIdoStep = idoStep;
    w.Cmd.WcKakuStep = kakuStep;
    planPick() = pick;
    label(WcCmdSave == kPan ? kPanSecond : (WcCmdSave == kZoom ? kZoomSecond : kCutSecond));
    if (x1 != 0 || y1 != 0)
        interruptMove(x1, y1);
}

void KjsView::WcMaeSyori()
{
    // The command's rubber bands go; the next pointer move draws them afresh.
    w.Bands_Erase();
    w.DirectionArrow_Erase();
    w.Cmd.KariX = w.Cmd.KariY = 0;
}

void KjsView::WcAtoSyori()
{
    label(QString());
    w.Parts().afterView();
}

} // namespace plan
