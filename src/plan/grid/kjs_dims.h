#pragma once
// Dimensions: along one element (要素寸法), as a chain between points (点間寸法), as a chain
// across parallel lines or concentric arcs (線間寸法), and the angle between two lines (角度寸法).
#include "plan/grid/kjs_dim_geom.h"
#include "plan/grid/kjs_element_cmd.h"

namespace plan {

// What the dimension commands share: the finished dimension drawn and appended.
class KjsDimCommand : public KjsElementCommand {
public:
    using KjsElementCommand::KjsElementCommand;

    // At most this many points or elements in one chain.
    static constexpr int kMaxChain = 64;

protected:
    // Places the span texts of a built chain, draws it and appends it.
    void storeChain(DimChain& c);
    // Draws the dimension and appends it (the undo copies taken first).
    void store(qrt95::GridDimension& d);
};

// 要素寸法: an element, then the position of its dimension line.
class ElementDimCommand final : public KjsDimCommand {
public:
    enum class Step { PickElement, PickPosition };
    using KjsDimCommand::KjsDimCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { YosoSNPO(p); }
    void YosoSNPO(qrt95::PlanPoint& p);
    void redrawn() override;

    Step step() const { return step_; }

private:
    // The position click laid onto an existing dimension under it.
    void SnpoPoint(float& x, float& y);
    // The head of the first dimension of the working file under (x, y); false when none.
    bool Catch_Snpo(float x, float y, qrt95::LineArc& head);
    void clearValues() override;

    Step step_ = Step::PickElement;
};

// 点間寸法: defined points, or an element and points on it, ended by 指示終了; then the position.
class PointDimCommand final : public KjsDimCommand {
public:
    enum class Step { PickPoint, PickPointOnElement, PickPosition };
    using KjsDimCommand::KjsDimCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { TenKanSNPO(p); }
    void TenKanSNPO(qrt95::PlanPoint& p);
    void endList() override;
    void redrawn() override;

    Step step() const { return step_; }
    const QVector<qrt95::PlanPointD>& points() const { return points_; }

private:
    void clearValues() override;

    Step step_ = Step::PickPoint;
    int16_t mode_ = 0;        // 1 free points, 2 points on a line, 3 points on an arc
    QVector<qrt95::PlanPointD> points_;
};

// 線間寸法: parallel lines or concentric arcs, ended by 指示終了; then the position.
class LineDimCommand final : public KjsDimCommand {
public:
    enum class Step { PickLine, PickPosition };
    using KjsDimCommand::KjsDimCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { SenKanSNPO(p); }
    void SenKanSNPO(qrt95::PlanPoint& p);
    void endList() override;

    Step step() const { return step_; }
    const QVector<qrt95::LineArc>& lines() const { return lines_; }

private:
    // Whether a further picked element joins the chain (parallel to, or concentric with, all).
    bool fits(const qrt95::PickedElement& p) const;
    void clearValues() override;

    Step step_ = Step::PickLine;
    QVector<qrt95::LineArc> lines_;   // the first is the picked element
};

// 角度寸法: two lines that cross, then the position of the arc.
class AngleDimCommand final : public KjsDimCommand {
public:
    enum class Step { PickLine1, PickLine2, PickPosition };
    using KjsDimCommand::KjsDimCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { KakudoSNPO(p); }
    void KakudoSNPO(qrt95::PlanPoint& p);
    void redrawn() override;

    Step step() const { return step_; }

private:
    void clearValues() override;

    Step step_ = Step::PickLine1;
    qrt95::PickedElement line2_{};
    qrt95::PlanPoint line2At_{};
};

// Adds the four commands to the window.
void addDimensionCommands(qrt95::PlanCommandForm& w);

} // namespace plan
