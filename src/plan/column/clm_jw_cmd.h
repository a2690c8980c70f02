#pragma once
// The drafting-program lines in the column window: the import through the companion program,
// the placed lines of the floor and their file, and the columns made from them (JW柱作図) by a
// click inside a region or by picking lines one by one.
#include "plan/column/clm_commands.h"
#include "plan/column/clm_jw.h"
#include "platform/core/palette.h"
#include "shared/ui/plancmd/jw_lines.h"
#include "shared/ui/plancmd/picked_sides.h"

#include <vector>

namespace plan {

class frmCLM;

inline const QString kClmJwIdlePrompt = QStringLiteral("柱１線を指示(領域ｸﾘｯｸで決定？)");
inline const QString kClmJwPlacedPrompt = QStringLiteral("柱の線を(順に)選んで下さい(または柱領域ｸﾘｯｸ)");
inline const QString kClmJwUndoLabel = QStringLiteral("ダメなら右クリック！！！");
inline const QString kClmJwDeleteLabel = QStringLiteral("不要なJW線を右クリックで削除できます");

// JW柱作図, and the imported lines waiting to be placed (they take the clicks before any command).
class ClmJwCmd final : public ClmCommand {
public:
    enum class Step {
        PickLineOrRegion,   // a line of the outline, or a click inside a region
        PickNextLine,       // the next line of the outline picked line by line
    };
    explicit ClmJwCmd(qrt95::PlanCommandForm& window);

    QString name() const override;
    QString prompt() const override { return prompt_; }
    void start() override { say(Ask::LineOrRegion, false); }
    void click(qrt95::PlanPoint& p) override { JwCLMsakuzu(p.x, p.y); }
    // The right button takes back the last pick or region part, or deletes a placed line.
    bool stepBack(const qrt95::PlanPoint& at) override;
    void endList() override { SijiEndCom_Click(); }

    Step step() const { return Picks.count() > 0 ? Step::PickNextLine : Step::PickLineOrRegion; }
    // The prompt asks for a line or a click inside a region (the help explains both ways).
    bool asksRegion() const { return ask_ == Ask::LineOrRegion || ask_ == Ask::PlacedLines; }

    // The placed lines of the floor shown, and the lines waiting for their placement (a cancel
    // leaves them waiting).
    qrt95::JwLines Lines{qrt95::JwWaitingLines::Options{vb::palette::kRed, true, false}};
    // The outline picked line by line.
    qrt95::PickedSides Picks;

    void mnuOpenJW_Click();
    void mnuGetNewJW_Click();
    void mnuUseJWdata_Click();
    void JwCLMsakuzu(float x, float y);
    void rightClick(float x, float y);
    void SijiEndCom_Click();
    // After the canvas was cleared: the placed lines (in the Jw mode) drawn again.
    void drawPlaced() const;
    // After the canvas was cleared: the picked lines and their corner marks drawn again.
    void KariCLMDraw();
    // A new floor is loaded: its lines are read when the mode is entered again.
    void forget();

private:
    // What the prompt asks for.
    enum class Ask {
        LineOrRegion,   // kClmJwIdlePrompt
        PlacedLines,    // kClmJwPlacedPrompt: after a part was closed
        NextLine,       // 柱の第n線を指示。
    };
    bool regionRunning_ = false;
    Ask ask_ = Ask::LineOrRegion;
    QString prompt_ = kClmJwIdlePrompt;

    // The prompt of `ask`, shown unless `show` is false.
    void say(Ask ask, bool show = true);
    // The waiting lines were placed: the floor's lines, saved and shown.
    void placed();

    QString floorFile(const QString& suffix) const;
    bool saveFloorFile();
    void enterMode();
    void leaveMode();
    void regionClick(float x, float y);
    // Draws a new part with its dimensions (through the point) and writes the floor.
    void newPartDrawn(int part, float x, float y);
};

} // namespace plan
