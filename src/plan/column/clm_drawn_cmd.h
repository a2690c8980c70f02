#pragma once
// The drawn column command (作図柱) of the column window: temporary lines offset from grid
// lines or from lines turned about grid points, their closing into parts (柱仮線終了) and the
// vertex pick among their crossings.
#include "plan/column/clm_close.h"
#include "plan/column/clm_drawn.h"
#include "shared/ui/plancmd/plan_command.h"

namespace plan {

class frmCLM;
enum class ClmCancel;

class ClmDrawnCmd {
public:
    explicit ClmDrawnCmd(frmCLM& w) : w(w) {}
    ClmDrawnCmd(const ClmDrawnCmd&) = delete;
    ClmDrawnCmd& operator=(const ClmDrawnCmd&) = delete;

    void registerCommands();

    ClmKariSet Kari;              // the temporary lines and the distances offered
    ClmVertexPick Pick;           // crossings offered and vertices picked (step 4)
    qrt95::PickedElement TaiSyo;  // the grid element picked for the line being made
    float Ten1X = 0, Ten1Y = 0;   // side point of the last line
    bool HasCentre = false;       // the line is turned about a grid point
    float KaitenX = 0, KaitenY = 0;
    float KaitenP1X = 0, KaitenP1Y = 0, KaitenP2X = 0, KaitenP2Y = 0;
    float SuisenX = 0, SuisenY = 0, SuisenKaku = 0;
    qrt95::LineArc Moto;          // base line of the line being made

    void SakuzuCLM(float& x, float& y);
    void SakuzuCLMHoukou(float x, float y);
    void KariSenKettei(const QString& entry);
    void KariEndCom_Click();
    // Draws the temporary lines (and the vertex pick) again after the canvas was cleared.
    void KariCLMDraw();

private:
    frmCLM& w;

    void start();
    ClmCancel cancel();
    void sidePoint(float x, float y);
    void vertexClick(float x, float y);
    void restorePicked();
    void clearGuides();
    void finish();
    // Crossing marks of the offered points that are not vertices, and the picked segments.
    void drawPickFigures();
    void drawKari() const;
};

} // namespace plan
