#pragma once
// The box of a window's box commands (矩囲削除, 平行コピー, 対称コピー): two corners with the box
// following the pointer, then the clicks after it. Base is the window's command base (it gives
// band()), Box the window's box of two corners.
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/plancmd/plan_command.h"
#include "shared/ui/plancmd/xor_band.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

template <class Base, class Box>
class BoxCommand : public Base {
public:
    enum class Step { PickFirstCorner, PickSecondCorner, EditSelection, PickBase1, PickBase2, PickMirror };
    using Base::Base;

    void start() override
    {
        step_ = Step::PickFirstCorner;
        corner_ = {};
        again_ = false;
    }
    void click(PlanPoint& p) override
    {
        if (step_ == Step::PickFirstCorner) {
            corner_ = p;
            step_ = Step::PickSecondCorner;
            return;
        }
        if (step_ == Step::PickSecondCorner) {
            this->band(kBoxBand).erase();
            boxDone(Box{corner_.x, corner_.y, p.x, p.y}, p);
            return;
        }
        afterBox(p);
    }
    void move(const PlanPoint& p) override
    {
        if (step_ == Step::PickSecondCorner)
            this->band(kBoxBand).show(XorFigure{kKindBox, corner_.x, corner_.y, 0, p.x, p.y, boxColour()});
    }
    void cancel() override
    {
        this->band(kBoxBand).erase();
        this->band(kArrowBand).erase();
        step_ = Step::PickFirstCorner;
    }
    Step step() const { return step_; }

protected:
    // Band slots: the box, and the arrow of what follows it.
    static constexpr int kBoxBand = 5, kArrowBand = 6;

    virtual int32_t boxColour() const = 0;
    // The box is complete; `last` its second corner.
    virtual void boxDone(const Box& box, const PlanPoint& last) = 0;
    // A click after the box.
    virtual void afterBox(PlanPoint& p) { (void)p; }
    QString boxPrompt(const QString& first) const
    {
        if (step_ == Step::PickSecondCorner)
            return QStringLiteral(" 矩形の第２点を指示して下さい。");
        return again_ ? QStringLiteral(" 矩形の第１点を指示して下さい。") : first;
    }

    Step step_ = Step::PickFirstCorner;
    PlanPoint corner_{};
    bool again_ = false;   // a box was handled already
};

} // namespace qrt95
