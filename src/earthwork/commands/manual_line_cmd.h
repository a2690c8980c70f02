#pragma once
// The manual excavation lines (手動根切り線): a command that first takes a target (a pit member, a
// slab on grade), lays guides round it and then has the region's outline drawn by hand on them,
// segment by segment from auxiliary point to auxiliary point, straight or along an auxiliary arc.
// The figure closed on its first point becomes the target's excavation region, the data are
// saved and the command waits for its next target. The owner of the lines is the command itself:
// while the lines are drawn its step is "手動根切り線" and its caption stays its own.
#include "earthwork/commands/earth_outline_cmd.h"
#include "earthwork/model/pit_point.h"

namespace earthwork {

inline const QString kStepManualLine = QStringLiteral("手動根切り線");

class ManualLineCommand : public EarthOutlineCommand {
public:
    enum class ManualStep { Target, FirstPoint, NextPoint };
    using EarthOutlineCommand::EarthOutlineCommand;

    QString prompt() const override;
    QString stepName() const override { return lines_ ? kStepManualLine : QString(); }
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    void move(const qrt95::PlanPoint& p) override;
    // Drawing: the last line taken back, with the only one taken back the figure goes on from its
    // first point; with none the command ends (its owner with it).
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    void redrawn() override;

    ManualStep manualStep() const;
    // `Earth_NGRLine_Input`: a click while the lines are drawn.
    void Earth_NGRLine_Input(qrt95::PlanPoint& p) { EarthOutlineCommand::click(p); }

protected:
    // The owner's part: its menu start, its click on a target, its prompt while waiting for one,
    // and the region the closed figure makes and saves (false: the command ends, the files could
    // not be written).
    virtual void ownerStart() = 0;
    virtual void targetClick(qrt95::PlanPoint& p) = 0;
    virtual QString targetPrompt() const = 0;
    virtual bool figureEnter(const std::vector<qrt95::LineArc>& figure) = 0;
    // After each figure: the owner waits for its next target.
    virtual void targetDone() {}

    // Two texts centred on the click, the first above it, the second below (a target's name and
    // depth moved there).
    static void clickTexts(qrt95::PlanPoint at, const QString& first, const QString& second, int32_t colour);
    // The guides laid: drawn (the outline solid in its colour, the lines and points as auxiliary
    // marks), then the lines drawn on them from now on, the figure empty.
    void linesStart(const std::vector<qrt95::LineArc>& outline, int32_t colour, const qrt95::GuidesLaid& laid);
    // The guides off the canvas and out of their lists, the figure dropped.
    void guidesOff();

private:
    QString sayText(Say s) const override;
    void listsStart() override;
    std::optional<qrt95::PlanPoint> cornerSnap(qrt95::PlanPoint p) const override;
    bool arcStaysOnMiss() const override { return true; }
    bool arcTakesEndsOffIt() const override { return true; }
    bool restartsWhenEmpty() const override { return false; }
    std::vector<qrt95::LineArc> edges() const override;
    qrt95::EarthListAdd edgeAdd(const qrt95::LineArc& e) override;
    void edgePop() override;
    void edgesDrop() override;
    qrt95::EarthList edgeList() const override { return qrt95::EarthList::NGRLine; }
    int edgeLimit() const override;
    int cornerLimit() const override;
    // A segment may not go on along the line or circle of the previous one.
    bool refused(const qrt95::LineArc& e) const override;
    void closed() override;

    bool lines_ = false;   // drawing the lines (else waiting for a target)
    std::vector<qrt95::LineArc> outline_;   // the target's grown outline, drawn in its colour
    int32_t outlineColour_ = 0;
};

} // namespace earthwork
