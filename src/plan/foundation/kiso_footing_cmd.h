#pragma once
// The foundation window's isolated footing by construction lines (作図基礎): a base point (grid
// point or column), a reference grid line, construction lines at typed distances turned in
// 15-degree steps, then the outline picked on their crossings; the footing is named on the
// keyboard panel (独立基礎名称) and written at once. FootingNaming is the naming step every way of
// making a footing ends with.
#include "plan/foundation/kiso_command_names.h"
#include "plan/foundation/model/kiso_floor.h"
#include "shared/ui/plancmd/pivot_turn.h"
#include "shared/ui/plancmd/plan_command.h"

#include <QString>
#include <vector>

namespace plan {

class frmKISO;

inline const QString kFootingNamePrompt = QStringLiteral("基礎名称を入力(例→F1[Ret] F2[Ret] F3A[Ret])");

// The newest footing waiting for its name.
class FootingNaming {
public:
    explicit FootingNaming(frmKISO& window) : w(window) {}
    // FootingName_KeyShow: "?" where the name goes, the keyboard panel with "F" or the name of the
    // footing before when this one has its area and perimeter.
    void FootingName_KeyShow();
    // FootingName_Commit: the name checked; refused, the message and the panel restarting at "F"
    // (false); accepted, the name stored and the footing file written (true).
    bool FootingName_Commit(const QString& typed);
    // The footing waiting for its name is dropped and the panel closed.
    void drop();
    bool active() const { return active_; }

private:
    frmKISO& w;
    bool active_ = false;
    QString caption_;   // the command label before the naming
};

class FootingDrawCommand final : public qrt95::PlanCommand {
public:
    enum class Step { PickBase, PickReference, PickSlope, TypeDistance, PickOutline, Name };
    explicit FootingDrawCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdSakuzuKiso; }
    QString prompt() const override;
    QString stepName() const override { return step_ == Step::Name ? kCmdKisoName : QString(); }
    void start() override;
    void click(qrt95::PlanPoint& p) override { FootingDraw_Click(p); }
    void FootingDraw_Click(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override { KariSen_Guide(p); }
    void KariSen_Guide(const qrt95::PlanPoint& p);
    qrt95::Entry typed(const QString& entry) override { return KariSen_Add(entry); }
    qrt95::Entry KariSen_Add(const QString& entry);
    qrt95::Entry keyed(const QString& text) override;
    qrt95::PlanNameQuote nameQuote() const override
    {
        return step_ == Step::Name ? qrt95::PlanName_Quote(QStringLiteral("基礎名称")) : qrt95::PlanNameQuote{};
    }
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    void endList() override { KariEndCom_Click(); }
    void KariEndCom_Click();
    bool takesKeyClicks() const override { return step_ == Step::PickSlope; }
    void redrawn() override { figures(true); }
    // The plan was drawn afresh: the figures of the step are put on it again.
    void canvasCleared();

    Step step() const { return step_; }
    // The footing waiting for its name is dropped (the undo button does it first).
    void Naming_End();

    qrt95::PlanPoint KisoCenter{};            // base point
    std::vector<LineArc> KariSen;             // construction lines
    std::vector<qrt95::PlanPoint> KariTen;    // their crossings
    std::vector<qrt95::PlanPoint> JituTen;    // outline points picked
    qrt95::PlanPoint KatamukiTen{};           // the slope click of the line being made

private:
    void basePick(qrt95::PlanPoint& p);
    void referencePick(const qrt95::PlanPoint& p);
    void slopeClick(const qrt95::PlanPoint& p);
    void outlineClick(qrt95::PlanPoint& p);
    void finish(const std::vector<LineArc>& edges);
    void reset();
    // The exclusive-or figures of the command (base circle, construction lines, crossing marks,
    // outline edges): on puts them on the canvas, off takes them off.
    void figures(bool on);
    void xorFigures() const;
    void distanceAsk();
    void slopeAsk();
    bool dropLastLine();

    frmKISO& w;
    Step step_ = Step::PickBase;
    LineArc reference_{};
    qrt95::PivotTurn turn_;
    FootingNaming naming_;
    bool figuresShown_ = false;
};

} // namespace plan
