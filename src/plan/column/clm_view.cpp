// The column window's view buttons: redraw, pan, zoom box, base view, zoom out and undo, and
// the size of the dimension texts. They run inside the active command without ending it.
#include "plan/column/frm_clm.h"

#include "shared/model/state/plan_view_box.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_pick.h"

namespace plan {

using qrt95::planPick;
using qrt95::planView;

namespace {

const QString kPan = QStringLiteral("画面移動");
const QString kZoom = QStringLiteral("画面拡大");
const QString kPanSecond = QStringLiteral(" 移動先を指示して下さい。");
const QString kZoomSecond = QStringLiteral("拡大矩形領域の第２点を指示して下さい");
const QString kJwLinePrompt = QStringLiteral("柱１線を指示(領域ｸﾘｯｸで決定？)");
const QString kJwLineLabel = QStringLiteral("不要なJW線を右クリックで削除できます");

qrt95::XorFigure panArrow(float x, float y)
{
    return qrt95::XorFigure::arrow(x, y, planPick().WcX2, planPick().WcY2, 20, 5);
}

qrt95::XorFigure zoomBox(float x, float y)
{
    return qrt95::XorFigure{qrt95::kKindBox, planPick().WcX2, planPick().WcY2, 0, x, y, kClmRed};
}

} // namespace

// Pan and zoom share viewBandMove, which tells them apart by Cmd.WcCmd. The click handlers get the
// point by reference, so the snap in WcIdo can change it.
void frmCLM::registerViewCommands()
{
    qrt95::PlanInterrupt pan;
    pan.name = kPan;
    pan.onClick = [this](float& x, float& y) { WcIdo(x, y); };
    pan.onMove = [this](float x, float y) { return viewBandMove(x, y); };
    Interrupt_Register(pan);
    qrt95::PlanInterrupt zoom;
    zoom.name = kZoom;
    zoom.onClick = [this](float& x, float& y) { WcKakudai(x, y); };
    zoom.onMove = [this](float x, float y) { return viewBandMove(x, y); };
    Interrupt_Register(zoom);
}

void frmCLM::viewLabel(const QString& text)
{
    qrt95::formState().WcLabelText = text;
    qrt95::WCLabel_Show();
}

void frmCLM::viewRedraw()
{
    qrt95::PlanBusy busy(*this);
    Plan_Redraw();
}

// Draws the rubber band only between the first and second point of a pan or zoom, and returns
// false otherwise. The last pointer position is kept so that CmSpMJ_Click can show the band again
// after its redraw.
bool frmCLM::viewBandMove(float x, float y)
{
    if (Cmd.WcCmd == kPan && Cmd.WcIdoStep == 1)
        viewBand_.show(panArrow(x, y));
    else if (Cmd.WcCmd == kZoom && Cmd.WcKakuStep == 1)
        viewBand_.show(zoomBox(x, y));
    else
        return false;
    Cmd.WcX1 = x;
    Cmd.WcY1 = y;
    return true;
}

void frmCLM::WariCom_Click(int index)
{
    if (Busy())
        return;
    // Any half-finished pan or zoom is dropped before the new button acts; otherwise its next
    // click would be taken as a second point.
    Cmd.WcIdoStep = Cmd.WcKakuStep = 0;
    viewBand_.erase();
    Cmd.WcX1 = Cmd.WcY1 = 0;
    qrt95::resetPlanPick();
    NoNameMarks.clear();
    qrt95::PlanViewState& v = planView();
    switch (index) {
    case 0:
        Cmd.WcCmd = QStringLiteral("画面清書");
        viewRedraw();
        viewLabel(QString());
        break;
    case 1:
        Cmd.WcCmd = kPan;
        viewLabel(QStringLiteral("移動起点を指示して下さい"));
        break;
    case 2:
        Cmd.WcCmd = kZoom;
        viewLabel(QStringLiteral("拡大矩形領域の第１点を指示して下さい"));
        break;
    case 3:
        Cmd.WcCmd = QStringLiteral("基準画面");
        viewLabel(QString());
        qrt95::PlanView_Base(v);
        viewRedraw();
        break;
    case 4: {
        qrt95::PlanBusy busy(*this);
        Cmd.WcCmd = QStringLiteral("画面縮小");
        qrt95::View_ZoomOut();
        Plan_Redraw();
    }
        viewLabel(QString());
        break;
    case 5:
        Cmd.WcCmd = QStringLiteral("UNDO");
        CLMdataRikabari();
        // The nested call redraws the exchanged floor and leaves the redraw as the current view
        // command. It passes the Busy() test again, so no PlanBusy may be held around it.
        WariCom_Click(0);
        viewLabel(QString());
        break;
    default:
        break;
    }
    // Comes after the switch because it replaces the label set there while the JW line prompt is
    // active.
    if (qrt95::formState().CmdIfmText == kJwLinePrompt)
        viewLabel(kJwLineLabel);
}

// Called once for each of the two points, with Cmd.WcIdoStep telling which. Both points are
// snapped, so a grid crossing can be moved exactly onto another place.
void frmCLM::WcIdo(float& x, float& y)
{
    int16_t snapped = 0;
    qrt95::LineA_Snap(x, y, snapped);
    qrt95::PlanPickState& p = planPick();
    if (Cmd.WcIdoStep == 0) {
        Cmd.WcIdoStep = 1;
        p.WcX2 = x;
        p.WcY2 = y;
        viewLabel(kPanSecond);
        WcMaeSyori();
        return;
    }
    p.WcX3 = x;
    p.WcY3 = y;
    viewBand_.erase();
    viewLabel(QString());
    qrt95::PlanViewState& v = planView();
    // The offset is first point minus second: from x = 1000 to x = 3000 gives PanX = -2000. It
    // must be worked out before resetPlanPick(), since p refers to the state cleared there.
    v.PanX = p.WcX2 - p.WcX3;
    v.PanY = p.WcY2 - p.WcY3;
    Cmd.WcIdoStep = 0;
    Cmd.WcX1 = Cmd.WcY1 = 0;
    qrt95::resetPlanPick();
    viewRedraw();
    WcAtoSyori();
    // The offset has to last through the redraw and is then zeroed, so that a later redraw does
    // not find it still set.
    v.PanX = v.PanY = 0;
    Cmd.WcCmd.clear();
}

// Takes the two corners in two calls, without snapping them. When PlanView_ZoomBox returns false
// there is no redraw, but the command still ends.
void frmCLM::WcKakudai(float& x, float& y)
{
    qrt95::PlanPickState& p = planPick();
    if (Cmd.WcKakuStep == 0) {
        WcMaeSyori();
        Cmd.WcKakuStep = 1;
        p.WcX2 = x;
        p.WcY2 = y;
        viewLabel(kZoomSecond);
        return;
    }
    p.WcX3 = x;
    p.WcY3 = y;
    viewBand_.erase();
    viewLabel(QString());
    qrt95::PlanViewState& v = planView();
    // A full copy, because PlanView_ZoomBox works on the live view state and a failed drawing
    // needs all of it back.
    const qrt95::PlanViewState before = v;
    if (qrt95::PlanView_ZoomBox(v, p.WcX2, p.WcY2, p.WcX3, p.WcY3)) {
        const int16_t marks = qrt95::SnapFlag().count;
        // Cleared first so that an older error is not taken for one from this redraw. The value 6
        // tested below is Visual Basic's overflow error.
        qrt95::ErrNo() = 0;
        viewRedraw();
        if (qrt95::ErrNo() == 6) {
            // The zoomed view could not be drawn: the view shown before comes back.
            qrt95::ErrNo() = 0;
            v = before;
            viewRedraw();
        }
        // The mark count from before the redraws is put back so that Marks_Erase() works with that
        // count.
        qrt95::SnapFlag().count = marks;
        qrt95::Marks_Erase();
    }
    Cmd.WcKakuStep = 0;
    Cmd.WcX1 = Cmd.WcY1 = 0;
    qrt95::resetPlanPick();
    WcAtoSyori();
    Cmd.WcCmd.clear();
    // Has to follow WcAtoSyori(), which empties the label.
    if (qrt95::formState().CmdIfmText == kJwLinePrompt)
        viewLabel(kJwLineLabel);
}

void frmCLM::WcMaeSyori() {}

void frmCLM::WcAtoSyori() { viewLabel(QString()); }

// Switches between sizes 1 and 2; the caption names the size the next click gives. With any other
// value nothing changes and nothing is redrawn.
void frmCLM::CmSpMJ_Click()
{
    qrt95::PlanViewState& v = planView();
    if (v.SnpoMojiSize == 1) {
        v.SnpoMojiSize = 2;
        CmSpMJ->setCaption(QStringLiteral("寸法文字→小"));
    } else if (v.SnpoMojiSize == 2) {
        v.SnpoMojiSize = 1;
        CmSpMJ->setCaption(QStringLiteral("寸法文字→大"));
    } else {
        return;
    }
    // A pan or box waiting for its second point survives the redraw.
    const QString WcCmdSave = Cmd.WcCmd;
    // WariCom_Click(0) resets the steps, the last pointer position and the picked point, so copies
    // are taken before it runs.
    const int16_t idoStep = Cmd.WcIdoStep, kakuStep = Cmd.WcKakuStep;
    const float x1 = Cmd.WcX1, y1 = Cmd.WcY1;
    const qrt95::PlanPickState pick = planPick();
    viewBand_.forget();
    WariCom_Click(0);
    const bool pan = WcCmdSave == kPan && idoStep == 1;
    const bool zoom = WcCmdSave == kZoom && kakuStep == 1;
    if (!pan && !zoom)
        return;
    // Command, step and picked point must all be back before viewBandMove, which reads them to
    // choose and draw the band.
    Cmd.WcCmd = WcCmdSave;
    Cmd.WcIdoStep = idoStep;
    Cmd.WcKakuStep = kakuStep;
    planPick() = pick;
    viewLabel(pan ? kPanSecond : kZoomSecond);
    // Both zero means that no pointer move has been recorded since the first point; the band then
    // appears with the next move.
    if (x1 != 0 || y1 != 0)
        viewBandMove(x1, y1);
}

} // namespace plan
