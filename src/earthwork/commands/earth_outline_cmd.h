#pragma once
// The outlines drawn point to point on the earthwork plan: the site figure (敷地境界ライン), the
// overall excavations (総掘り) and the buried-structure walls (埋設躯体外壁ライン), with their
// deletions. One set of click steps for all three: a first point, edges to further points
// (straight, or along a circle picked under a click), a figure closed on its first point; the
// overall excavations and buried walls then take a depth, and only then enter their list.
#include "earthwork/commands/earth_command.h"
#include "earthwork/model/earth_outline.h"

#include <optional>
#include <vector>

namespace earthwork {

class EarthOutlineCommand : public EarthCommand {
public:
    enum class Step { FirstPoint, NextPoint, TypeDepth };
    using EarthCommand::EarthCommand;

    QString prompt() const override { return prompt_; }
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    void move(const qrt95::PlanPoint& p) override;
    qrt95::Entry typed(const QString& entry) override;
    bool stepBack(const qrt95::PlanPoint& at) override;
    // An open figure is dropped, a closed one waiting for its depth too.
    void cancel() override;
    void redrawn() override;

    Step step() const { return step_; }
    const std::vector<qrt95::PlanPoint>& corners() const { return corners_; }
    qrt95::PlanPoint first() const { return first_; }

protected:
    enum class Say { Start, End, Next, Arc, ArcMiss };
    virtual QString sayText(Say s) const;
    // The working lists emptied (a new figure).
    virtual void listsStart() = 0;
    virtual std::optional<qrt95::PlanPoint> cornerSnap(qrt95::PlanPoint p) const;
    virtual std::optional<qrt95::LineArc> lineFind(qrt95::PlanPoint p) const;
    // A click off the points keeps a picked circle (the site and the overall excavation).
    virtual bool arcStaysOnMiss() const { return true; }
    // With a circle picked, an end point off it still gives an arc: to the point of the circle
    // in the end point's direction from the centre. False: such an end gives a straight edge.
    virtual bool arcTakesEndsOffIt() const { return false; }
    // The right button taking back the only edge starts the command afresh; false: the figure
    // goes on from its first point.
    virtual bool restartsWhenEmpty() const { return true; }
    virtual std::vector<qrt95::LineArc> edges() const = 0;
    virtual qrt95::EarthListAdd edgeAdd(const qrt95::LineArc& e) = 0;
    virtual void edgePop() = 0;
    virtual void edgesDrop() = 0;
    virtual qrt95::EarthList edgeList() const = 0;
    virtual int edgeLimit() const = 0;
    virtual int cornerLimit() const = 0;
    // True when the edge may not be drawn (the site across the structure); the refusal said.
    virtual bool refused(const qrt95::LineArc& e) const { (void)e; return false; }
    virtual int32_t edgeColour() const { return kEarthRed; }
    virtual void edgeErase(const qrt95::LineArc& e) const;
    // The figure closed on its first point.
    virtual void closed() = 0;
    // The depth of a closed figure taken (its value): the region enters its list.
    virtual void depthTaken(const QString& value) { (void)value; }

    // The closed figure waits for its depth: drawn, the calculator opened with the floors' depths.
    void depthAsk(const std::vector<qrt95::LineArc>& outline, int32_t colour, const QString& askText);
    // The auxiliary lines off the canvas and out of their list.
    void hojoSenOff();
    // The command ends once its figure is done, and the plan is drawn without it.
    void finish();

    QString prompt_;
    Step step_ = Step::FirstPoint;
    qrt95::PlanPoint first_{}, start_{};
    std::vector<qrt95::PlanPoint> corners_;
    qrt95::PlanPoint label_{};
    std::vector<qrt95::LineArc> pendingOutline_;
    int32_t pendingColour_ = 0;

private:
    void firstCircle();
    void bandOff();
    void calcDepth();
    qrt95::LineArc arc_{};    // the circle of an arc edge (R > 0: arc mode)
    float sweep_ = 0;         // the sense of the arc shown last
    bool circle_ = false;     // the first-point circle is shown
};

// 敷地ライン作図: one site figure; no edge may cross the structure.
class SekouLineCommand final : public EarthOutlineCommand {
public:
    using EarthOutlineCommand::EarthOutlineCommand;
    QString name() const override { return kCmdSekouLine; }
    // Enough auxiliary points or lines to draw on; said when not.
    bool mayStart() override;
    void click(qrt95::PlanPoint& p) override { Earth_SekouLine_Input(p); }
    void Earth_SekouLine_Input(qrt95::PlanPoint& p) { EarthOutlineCommand::click(p); }

private:
    void listsStart() override;
    std::vector<qrt95::LineArc> edges() const override;
    qrt95::EarthListAdd edgeAdd(const qrt95::LineArc& e) override;
    void edgePop() override;
    void edgesDrop() override;
    qrt95::EarthList edgeList() const override { return qrt95::EarthList::SekouLine; }
    int edgeLimit() const override { return qrt95::kMaxSekouLines; }
    int cornerLimit() const override { return 192; }
    bool refused(const qrt95::LineArc& e) const override;
    void closed() override;
};

// An outline that closes into a region of a list (the overall excavations, the buried walls): drawn
// on a working list of the state; the closed region waits for its depth and enters its list only
// with it.
template <class Area> class RegionOutlineCommand : public EarthOutlineCommand {
public:
    struct Lists {
        std::vector<qrt95::LineArc> qrt95::EarthworkState::*lines;   // the outline being drawn
        std::vector<Area> qrt95::EarthworkState::*areas;            // the regions
        qrt95::EarthListAdd (*memory)(qrt95::EarthworkState&, const qrt95::LineArc&);
        qrt95::EarthList list;
        int areaLimit;
        QString areaName;   // in the refusal of a full list
    };
    RegionOutlineCommand(qrt95::PlanCommandForm& w, Lists lists) : EarthOutlineCommand(w), lists_(std::move(lists)) {}

protected:
    void listsStart() override;
    std::vector<qrt95::LineArc> edges() const override { return state().*lists_.lines; }
    qrt95::EarthListAdd edgeAdd(const qrt95::LineArc& e) override { return lists_.memory(state(), e); }
    void edgePop() override { (state().*lists_.lines).pop_back(); }
    void edgesDrop() override { (state().*lists_.lines).clear(); }
    qrt95::EarthList edgeList() const override { return lists_.list; }
    // The closed outline becomes the pending region (its edges given), drawn in the colour with
    // its "?", and the depth is asked.
    void regionClose(decltype(Area::edges) edges, int32_t colour, const QString& askText);
    // The pending region enters its list with the depth; saved, drawn, the command ends.
    void regionStore(const QString& value);
    // A full region list said.
    void regionsFullSay() const;
    Area pending_;

private:
    Lists lists_;
};

// 総掘りライン作図: a region of the overall excavation, then its depth.
class SouHoriLineCommand final : public RegionOutlineCommand<qrt95::SouHoriAreaRec> {
public:
    explicit SouHoriLineCommand(qrt95::PlanCommandForm& w);
    QString name() const override { return kCmdSouHoriLine; }
    QString stepName() const override { return step_ == Step::TypeDepth ? kStepSouHoriDepth : QString(); }
    // Room in the region list and auxiliary points or lines to draw on; said when not.
    bool mayStart() override;
    void click(qrt95::PlanPoint& p) override { Earth_SouHoriLine_Input(p); }
    void Earth_SouHoriLine_Input(qrt95::PlanPoint& p) { EarthOutlineCommand::click(p); }
    // The depth stored with the new region.
    void Earth_SouHoriDepth_Set(const QString& value) { regionStore(value); }

private:
    int edgeLimit() const override { return qrt95::kMaxSouHoriEdges; }
    int cornerLimit() const override { return 128; }
    void closed() override;
    void depthTaken(const QString& value) override { Earth_SouHoriDepth_Set(value); }
};

// 埋設躯体外壁ライン: traced on the columns and walls of the floors below, then its depth.
class MysetuLineCommand final : public RegionOutlineCommand<qrt95::MysetuAreaRec> {
public:
    explicit MysetuLineCommand(qrt95::PlanCommandForm& w);
    QString name() const override { return kCmdMysetuLine; }
    QString stepName() const override { return step_ == Step::TypeDepth ? kStepMysetuDepth : QString(); }
    // Floors below and an overall excavation to trace in; said when not.
    bool mayStart() override;
    void start() override;
    void redrawn() override;
    void click(qrt95::PlanPoint& p) override { Earth_MysetuLine_Input(p); }
    void Earth_MysetuLine_Input(qrt95::PlanPoint& p) { EarthOutlineCommand::click(p); }
    void Earth_MysetuDepth_Set(const QString& value) { regionStore(value); }
    const std::vector<qrt95::MysetuWallRec>& walls() const { return walls_; }

private:
    QString sayText(Say s) const override;
    void listsStart() override;
    std::optional<qrt95::PlanPoint> cornerSnap(qrt95::PlanPoint p) const override;
    std::optional<qrt95::LineArc> lineFind(qrt95::PlanPoint p) const override;
    bool arcStaysOnMiss() const override { return false; }
    int edgeLimit() const override { return qrt95::kMaxMysetuEdges; }
    int cornerLimit() const override { return qrt95::kMaxMysetuKutaiTen; }
    int32_t edgeColour() const override { return kEarthYellow; }
    void edgeErase(const qrt95::LineArc& e) const override;
    void closed() override;
    void depthTaken(const QString& value) override { Earth_MysetuDepth_Set(value); }
    // The columns and walls of the floors below gathered, their lines drawn.
    void Mysetu_Gather();
    std::vector<qrt95::MysetuWallRec> walls_;
};

// 敷地ライン削除: a click on a site line deletes the whole figure.
class SekouDeleteCommand final : public EarthCommand {
public:
    using EarthCommand::EarthCommand;
    QString name() const override { return kCmdSekouDelete; }
    QString prompt() const override { return QStringLiteral("削除する敷地ラインを指示"); }
    void start() override;
    void click(qrt95::PlanPoint& p) override { Earth_SekouLine_Delete(p); }
    void Earth_SekouLine_Delete(const qrt95::PlanPoint& p);
};

// 総掘り領域削除 and 埋設外壁ライン削除: every region containing the click goes; the command ends
// with the last region.
class AreaDeleteCommand final : public EarthCommand {
public:
    AreaDeleteCommand(qrt95::PlanCommandForm& w, bool buried) : EarthCommand(w), buried_(buried) {}
    QString name() const override { return buried_ ? kCmdMysetuDelete : kCmdSouHoriDelete; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    void Earth_SouHoriArea_Delete(const qrt95::PlanPoint& p);
    void Earth_MysetuArea_Delete(const qrt95::PlanPoint& p);

private:
    void deleted(int removed, bool empty);
    const bool buried_;
};

} // namespace earthwork
