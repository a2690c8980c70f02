#pragma once
// The box of a window's box commands (矩囲削除, 平行コピー, 対称コピー): two corners with the box
// following the pointer, then the clicks after it. Base is the window's command base (it gives
// band()), Box the window's box of two corners.
#include "shared/model/geom/linearc.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/grid/grid_pick.h"
#include "shared/ui/plancmd/plan_command.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/xor_band.h"

#include <QString>
#include <cmath>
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
    // (c) ClmWaku_Siji, KyoSenRect_DeleteClick; with BoxCopyCommand ClmCopy_Siji, KyoSenCopy_Click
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

// 平行コピー and 対称コピー over a window's box command (BoxBase derives from BoxCommand): the
// elements of the box, clicks adding or taking out elements until 指示終了, then two snapped base
// points (copied by the move between them) or a straight grid line to mirror about.
template <class BoxBase>
class BoxCopyCommand : public BoxBase {
public:
    using Step = typename BoxBase::Step;
    BoxCopyCommand(PlanCommandForm& window, bool mirror) : BoxBase(window), mirror_(mirror) {}

    QString prompt() const override
    {
        switch (this->step_) {
        case Step::PickSecondCorner:
            return this->boxPrompt(QString());
        case Step::EditSelection:
            return QStringLiteral(" 追加・削除があれば指示して下さい。");
        case Step::PickBase1:
            return QStringLiteral(" 基準点１を指示して下さい。");
        case Step::PickBase2:
            return QStringLiteral(" 基準点２を指示して下さい。");
        case Step::PickMirror:
            return QStringLiteral(" 対称コピー基準直線を指示して下さい。");
        case Step::PickFirstCorner:
            break;
        }
        return mirror_ ? QStringLiteral(" 対称コピー領域の第1点を指示。") : QStringLiteral(" 平行コピー領域の第1点を指示。");
    }
    void start() override
    {
        BoxBase::start();
        base1_ = {};
    }
    void endList() override
    {
        if (this->step_ != Step::EditSelection)
            return;
        setShown(*this->window().SijiEndCom, false);
        this->step_ = mirror_ ? Step::PickMirror : Step::PickBase1;
    }
    void move(const PlanPoint& p) override
    {
        BoxBase::move(p);
        if (this->step_ == Step::PickBase2)
            this->band(kArrowBand).show(baseArrow(p, base1_));
    }

protected:
    using BoxBase::kArrowBand;

    // The box's elements are chosen and shown: they are edited until 指示終了 (placed away from
    // `last`).
    void selectionShown(const PlanPoint& last)
    {
        this->step_ = Step::EditSelection;
        this->window().EndButton_Show(*this->window().SijiEndCom, last);
    }
    // A click while the selection is edited.
    virtual void selectionClick(const PlanPoint& p) = 0;
    // Copies the chosen elements moved by (dx, dy) = base2_ - base1_, at least 1 mm in x or y.
    virtual void copyMoved(float dx, float dy) = 0;
    // Copies them mirrored about the straight grid line m (drawn dash-dot in the box's colour).
    virtual void copyMirrored(const LineArc& m) = 0;
    // Base point 2 less than 1 mm from base point 1 in x and y: by default it is asked again.
    virtual void noMove() {}
    // A base point click that snapped to no grid point (the point is asked again).
    virtual void baseUnsnapped() {}
    // Base point 1 from a click: by default a grid point (LineA_Snap); false asks again.
    virtual bool basePoint(PlanPoint& p)
    {
        int16_t snapped = 0;
        LineA_Snap(p.x, p.y, snapped);
        if (snapped == 0)
            baseUnsnapped();
        return snapped != 0;
    }
    // Base point 2 (the destination) from a click: by default a grid point; false asks again.
    virtual bool destinationPoint(PlanPoint& p)
    {
        int16_t snapped = 0;
        LineA_Snap(p.x, p.y, snapped);
        return snapped != 0;
    }
    // The arrow from the pointer back to base point 1.
    virtual XorFigure baseArrow(const PlanPoint& p, const PlanPoint& base1) const
    {
        return XorFigure::arrow(p.x, p.y, base1.x, base1.y);
    }
    // After a copy: the next box.
    void copyDone()
    {
        this->step_ = Step::PickFirstCorner;
        this->again_ = false;
        base1_ = {};
    }

    void afterBox(PlanPoint& p) override
    {
        switch (this->step_) {
        case Step::EditSelection:
            selectionClick(p);
            return;
        case Step::PickBase1:
            if (!basePoint(p))
                return;
            base1_ = p;
            this->step_ = Step::PickBase2;
            return;
        case Step::PickBase2: {
            if (!destinationPoint(p))
                return;
            const float dx = p.x - base1_.x, dy = p.y - base1_.y;
            // Base points under 1 mm apart copy nothing.
            if (std::trunc(dx) == 0 && std::trunc(dy) == 0) {
                noMove();
                return;
            }
            base2_ = p;
            this->band(kArrowBand).erase();
            Marks_Erase();
            copyMoved(dx, dy);
            return;
        }
        case Step::PickMirror: {
            int16_t kind = 0, found = 0;
            LineArc m;
            LineA_Pick(p.x, p.y, kind, m.x1, m.y1, m.R, m.x2, m.y2, found);
            if (found == 0 || m.R != 0)
                return;
            Marks_Erase();
            Shape_Draw(kKindLine, m.x1, m.y1, 0, m.x2, m.y2, 0, 0);
            Shape_Draw(kKindLine, m.x1, m.y1, 0, m.x2, m.y2, this->boxColour(), 3);
            copyMirrored(m);
            return;
        }
        case Step::PickFirstCorner:
        case Step::PickSecondCorner:
            return;
        }
    }

    bool mirror_ = false;
    PlanPoint base1_{}, base2_{};   // the snapped base points
};

} // namespace qrt95
