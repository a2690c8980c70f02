#pragma once
// Construction points: a single point, a point at offsets from a base point, the points dividing
// a piece of a line or arc, and points at an interval along a line or arc.
#include "plan/grid/kjs_figure_cmd.h"

#include "shared/model/geom/plan_point.h"
#include <QVector>

namespace plan {

// 単独点: a point at each click that does not land on a defined point.
class SinglePointCommand final : public KjsFigureCommand {
public:
    enum class Step { PickPoint };
    using KjsFigureCommand::KjsFigureCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { TanDokuTen(p); }
    void TanDokuTen(qrt95::PlanPoint& p);

    Step step() const { return Step::PickPoint; }
};

// 相対点: a base point, then the X,Y offsets of the point typed on the calculator.
class RelativePointCommand final : public KjsFigureCommand {
public:
    enum class Step { PickBase, TypeOffsets };
    using KjsFigureCommand::KjsFigureCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { SoutaiTen(p); }
    void SoutaiTen(qrt95::PlanPoint& p);
    qrt95::Entry typed(const QString& entry) override;

    Step step() const { return step_; }

private:
    void SoutaiKettei(QString& answer);
    void reset() override;

    Step step_ = Step::PickBase;
    qrt95::PlanPoint base_{};
    bool baseSnapped_ = false;   // the base was a defined point: it is not stored again
};

// A point command on a picked line or arc: the element, then a defined point on it, a third
// click, and the calculator entry.
class ElementPointCommand : public KjsFigureCommand {
public:
    using KjsFigureCommand::KjsFigureCommand;

    // The picked element highlighted again.
    void redrawn() override;

protected:
    // The element under the click; false when there is none.
    bool pickElement(const qrt95::PlanPoint& p);
    // A click snapped onto a defined point of the picked element; true when it did (p is then
    // the point).
    bool definedPointOnElement(qrt95::PlanPoint& p) const;
    // The highlight taken off, the points appended after one undo copy, the calculator closed and
    // the command ready for the next element.
    void storePoints(const QVector<qrt95::PlanPointD>& points);
    void resetElement();

    qrt95::PickedElement element_{};   // found from the second step on
    qrt95::PlanPoint pickedAt_{};    // the click that picked the element
    qrt95::PlanPoint first_{};       // the start (division) or base point (interval)
    qrt95::PlanPoint second_{};      // the end (division) or direction point (interval)
};

// 分割点: the points dividing the piece of a line or arc between two defined points.
class DividePointCommand final : public ElementPointCommand {
public:
    enum class Step { PickElement, PickStart, PickEnd, TypeCount };
    using ElementPointCommand::ElementPointCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { DivideTen(p); }
    void DivideTen(qrt95::PlanPoint& p);
    qrt95::Entry typed(const QString& entry) override;

    Step step() const { return step_; }

private:
    void reset() override;

    Step step_ = Step::PickElement;
};

// 線上点: points at a typed interval along a line or arc from a defined point on it.
class OnLinePointCommand final : public ElementPointCommand {
public:
    enum class Step { PickElement, PickBase, PickDirection, TypeInterval };
    using ElementPointCommand::ElementPointCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { SenjyoTen(p); }
    void SenjyoTen(qrt95::PlanPoint& p);
    qrt95::Entry typed(const QString& entry) override;

    Step step() const { return step_; }

private:
    void pickDirection(qrt95::PlanPoint& p);
    void reset() override;

    Step step_ = Step::PickElement;
};

} // namespace plan
