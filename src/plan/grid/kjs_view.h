#pragma once
// The view commands of the grid-line window: redraw, pan, zoom box, base view, zoom out and
// undo on the view buttons, the two magnifier windows, the drawing scale and the size of the
// dimension texts. They run inside the active command without ending it.
#include "plan/grid/kjs_part.h"
#include "shared/model/state/plan_view_state.h"

namespace plan {

class KjsView : public KjsPart {
public:
    using KjsPart::KjsPart;
    void registerCommands() override;

    // The view of the last completed zoom box (kept for a zoom that fails).
    qrt95::PlanViewState ZoomMemory;
    bool ZoomMemorySet = false;

    void WariCom_Click(int index);
    void WcIdoSiji(float& x, float& y);
    void WcKakuSiji(float& x, float& y);
    void WinIdoSiji(int k, float x, float y);
    void ComMakeWindow_Click();
    void ComKillWindow_Click();
    void PicWindow_MouseDown(int k, int button, float x, float y);
    void PicWindow_MouseMove(int k, float x, float y);
    void CmSpMJ_Click();
    void WcMaeSyori();
    void WcAtoSyori();
    // The interrupt band at the pointer; true when it drew one.
    bool interruptMove(float x, float y);
    // Enables W+, W- (and the zoom box) by the open magnifier windows.
    void windowButtons(bool zoomBoxToo);

private:
    void label(const QString& text);
    void redraw();
    void resetInterrupt();
    void zoomDone();
    bool windowOpen(int k) const;
};

} // namespace plan
