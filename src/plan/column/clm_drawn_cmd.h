#pragma once
// The drawn column command (作図柱) of the column window: temporary lines offset from grid
// lines or from lines turned about grid points, their closing into parts (柱仮線終了) and the
// vertex pick among their crossings.
#include "plan/column/clm_close.h"
#include "plan/column/clm_commands.h"
#include "plan/column/clm_drawn.h"

namespace plan {

class ClmDrawnCmd final : public ClmCommand {
public:
    enum class Step {
        PickGridLine,     // the grid line the temporary line is offset from
        PickSide,         // the side of the line (or a grid crossing on it to turn about)
        PickTurnedSide,   // the side of the line turned about the crossing
        TypeDistance,     // the distance on the calculator
        PickVertices,     // the vertices among the crossings of the temporary lines
    };
    using ClmCommand::ClmCommand;

    QString name() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { SakuzuCLM(p); }
    void SakuzuCLM(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override;
    // The pointer bands: from the last vertex (SakuzuCLMGuide), the side arrow and the turned
    // direction (SakuzuCLMHoukou).
    void SakuzuCLMGuide(float x, float y);
    void SakuzuCLMHoukou(const qrt95::PlanPoint& p);
    qrt95::Entry typed(const QString& entry) override;
    bool stepBack(const qrt95::PlanPoint& at) override;
    void endList() override { KariEndCom_Click(); }
    bool takesKeyClicks() const override { return step_ == Step::PickSide; }

    Step step() const { return step_; }

    ClmKariSet Kari;              // the temporary lines and the distances offered
    ClmVertexPick Pick;           // crossings offered and vertices picked (step 4)
    qrt95::PickedElement TaiSyo;  // the grid element picked for the line being made
    float Ten1X = 0, Ten1Y = 0;   // side point of the last line
    bool HasCentre = false;       // the line is turned about a grid point
    float KaitenX = 0, KaitenY = 0;
    float KaitenP1X = 0, KaitenP1Y = 0, KaitenP2X = 0, KaitenP2Y = 0;
    float SuisenX = 0, SuisenY = 0, SuisenKaku = 0;
    qrt95::LineArc Moto;          // base line of the line being made

    void KariSenKettei(const QString& entry);
    void KariEndCom_Click();
    // Draws the temporary lines (and the vertex pick) again after the canvas was cleared.
    void KariCLMDraw();

private:
    Step step_ = Step::PickGridLine;
    bool distanceAgain_ = false;   // the distance is asked again after a refused one

    // What a right click takes off besides the step: the panels and the end button.
    void stepBackPanels();
    void stepBackToGridLine();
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
