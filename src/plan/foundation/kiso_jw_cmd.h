#pragma once
// The foundation window's footings from drafting-program lines (JW独基礎作図): the lines imported
// through the companion program follow the pointer until a grid point places them, and are kept
// in the program folder's "JwKeepdata.d8e" for a later reuse; a footing is then made by picking
// its lines in order (closed by the instruction end) or by a click inside a region they bound.
#include "plan/foundation/kiso_footing_cmd.h"
#include "shared/ui/plancmd/jw_lines.h"
#include "shared/ui/plancmd/picked_sides.h"
#include "shared/ui/plancmd/plan_command.h"
#include "platform/core/palette.h"

#include <QString>

namespace plan {

class frmKISO;

inline const QString kJwKeepFileName = QStringLiteral("JwKeepdata.d8e");
inline constexpr int kJwKisoMaxLines = 3000;
inline constexpr int32_t kJwKisoModeBack = vb::palette::kBlue;   // blue while the lines are in use

// The keep file's Windows path in the program folder.
QString JwKeep_Path();

class JwFootingCommand final : public qrt95::PlanCommand {
public:
    enum class Step { PlaceLines, PickLineOrRegion, PickNextLine, Name };
    explicit JwFootingCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdJwKiso; }
    QString prompt() const override;
    QString stepName() const override { return step() == Step::Name ? kCmdKisoName : QString(); }
    void click(qrt95::PlanPoint& p) override { JwFooting_Click(p.x, p.y); }
    void JwFooting_Click(float x, float y);
    qrt95::Entry keyed(const QString& text) override;
    qrt95::PlanNameQuote nameQuote() const override
    {
        return step() == Step::Name ? qrt95::PlanName_Quote(QStringLiteral("基礎名称")) : qrt95::PlanNameQuote{};
    }
    // The right button: the last picked line back, or the placed line under the pointer taken away.
    bool stepBack(const qrt95::PlanPoint& at) override;
    void endList() override { JwFooting_Close(); }
    void JwFooting_Close();
    void cancel() override;
    // The plan was drawn afresh: the picked lines are put on it again, the waiting lines follow
    // the pointer anew.
    void canvasCleared();

    Step step() const;
    void Naming_End();

    // The menu <<<JWcad>>> and its two items.
    void mnuOpenJW_Click();
    void mnuGetNewJW_Click();
    void mnuUseJWdata_Click();
    // The placed lines on the plan (the redraw).
    void drawPlaced() const;

    qrt95::JwLines Lines;
    // The outline picked line by line.
    qrt95::PickedSides Picks;

private:
    void enterMode(const QString& prompt);
    void leaveMode();
    void placed();
    void regionClick(float x, float y);
    void made(const std::vector<LineArc>& edges);
    void say(const QString& prompt);

    frmKISO& w;
    FootingNaming naming_;
    QString prompt_;
    bool regionRunning_ = false;
};

} // namespace plan
