#pragma once
// The steps of a member drawn along a grid line (作図梁, 作図壁) over a window's command base
// (it gives band()): the grid line, the direction (along it, or turned about a grid point on
// it), the first face (on a parallel line of the plan, or at a typed distance), the side of the
// second face and the width. The window gives what differs: the lines of its plan, the face at a
// distance, the member made from the width, and its buttons and menus.
#include "platform/core/vb_runtime.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/plancmd/drawn_reference.h"
#include "shared/ui/plancmd/plan_command.h"
#include "shared/model/formula/number_reading.h"

#include <QString>
#include <array>
#include <cstdint>

namespace qrt95 {

template <class Base>
class DrawnMemberCommand : public Base {
public:
    enum class Step { PickReference, PickDirection, TurnDirection, TypeDistance, PickWidthSide, TypeWidth };
    using Prompts = std::array<QString, 6>;   // by Step

    DrawnMemberCommand(PlanCommandForm& window, const Prompts& prompts, int arrowSlot, int turnSlot, int32_t red,
                       int32_t faceColour)
        : Base(window), ref_(window, arrowSlot, turnSlot, red, faceColour), prompts_(prompts), arrowSlot_(arrowSlot)
    {
    }

    QString prompt() const override { return prompts_[size_t(step_)]; }
    void start() override
    {
        step_ = Step::PickReference;
        ref_.clear();
        pick_ = side_ = widthSide_ = PlanPoint{};
    }
    // (c) SakuzuWall_Pick, SakuzuHari_Pick
    void click(PlanPoint& p) override
    {
        switch (step_) {
        case Step::PickReference:
            if (ref_.pick(p)) {
                pick_ = p;
                step_ = Step::PickDirection;
                referencePicked();
            } else if (const LineArc e = faceWithoutReference(p); e != LineArc{}) {
                ref_.faceOn(e);
                step_ = Step::PickWidthSide;
            }
            return;
        case Step::PickDirection:
            if (const DrawnReference::Direction d = ref_.direct(p); d != DrawnReference::Direction::Along) {
                if (d == DrawnReference::Direction::Turning)
                    step_ = Step::TurnDirection;
                return;
            }
            sideClick(p);
            return;
        case Step::TurnDirection:
            sideClick(p);
            return;
        case Step::PickWidthSide:
            widthSide_ = p;
            this->band(arrowSlot_).erase();
            step_ = Step::TypeWidth;
            ref_.openEntry(p, maeWidth_);
            entryOpened();
            return;
        case Step::TypeDistance:
        case Step::TypeWidth:
            return;
        }
    }
    // (c) SakuzuWall_Rubber, SakuzuHari_Rubber
    void move(const PlanPoint& p) override { ref_.follow(p); }
    // Enter or a keypad key at the pointer gives the side (in a turn, of the turned line).
    bool takesKeyClicks() const override
    {
        return step_ == Step::PickDirection || step_ == Step::TurnDirection || step_ == Step::PickWidthSide;
    }
    Entry typed(const QString& entry) override
    {
        QString t = this->entryValue(entry);
        // (c) SakuzuWall_KyoriKettei, SakuzuHari_KyoriKettei
        if (step_ == Step::TypeDistance) {
            if (t.isEmpty() && qrt95::Entry_Number(maeKyori_) != 0)
                t = maeKyori_;
            distanceTaken(t);
            ref_.setFace(faceAtDistance(ref_.memberLine(), side_, qrt95::Entry_Number(t)));
            maeKyori_ = t;
            this->window().CalcText_Clear();
            step_ = Step::PickWidthSide;
            return Entry::Taken;
        }
        // (c) SakuzuWall_AtuKettei, SakuzuHari_HabaKettei
        if (step_ == Step::TypeWidth && widthTaken(t)) {
            maeWidth_ = t;
            this->window().CalcText_Clear();
            endButtonShow(pick_);
            toStart();
            memberMade();
        }
        return Entry::Taken;
    }
    bool stepBack(const PlanPoint&) override
    {
        this->band(arrowSlot_).erase();
        switch (step_) {
        case Step::PickReference:
            return lastMemberTakenBack();
        case Step::PickDirection:
        case Step::TypeDistance:
            ref_.drop();
            toStart();
            backAtStart();
            return true;
        case Step::TurnDirection:
        case Step::PickWidthSide:
        case Step::TypeWidth:
            // Back to the direction, the grid line as just picked (none when the face came alone).
            step_ = ref_.backToDirection() ? Step::PickDirection : Step::PickReference;
            if (step_ == Step::PickDirection)
                WariCom_Hide();
            return true;
        }
        return false;
    }
    void cancel() override
    {
        ref_.end();
        step_ = Step::PickReference;
    }

    Step step() const { return step_; }
    // The end button (KariEndCom) placed away from `from` and shown: after each member, and when
    // the command is back with its members; a window adds its own buttons beside it.
    virtual void endButtonShow(const PlanPoint& from) { this->window().EndButton_Show(*this->window().KariEndCom, from); }
    // The click that picked the grid line ((0, 0) before one, and after each member).
    const PlanPoint& referencePick() const { return pick_; }
    // The grid line, the member line (turned in a turn) and the first face.
    const DrawnReference& reference() const { return ref_; }
    // The width offered at the next width step.
    void setMaeWidth(const QString& t) { maeWidth_ = t; }
    // The distance offered at the next distance step (empty: none).
    const QString& maeKyori() const { return maeKyori_; }
    void forgetMaeKyori() { maeKyori_.clear(); }

protected:
    // The grid line was picked (the window's floating buttons hidden).
    virtual void referencePicked() {}
    // A click that found no grid line: a line of the plan taken as the first face (zero: none).
    virtual LineArc faceWithoutReference(const PlanPoint& p) { (void)p; return LineArc{}; }
    // The plan line under a side click (zero when none).
    virtual LineArc lineAt(const PlanPoint& p) = 0;
    // The calculator opened for the distance or the width.
    virtual void entryOpened() {}
    // The first face at distance d from the member line, on the side of `side`.
    virtual LineArc faceAtDistance(const LineArc& line, const PlanPoint& side, double d) = 0;
    // The distance entry `t` (after the default) before the face is drawn.
    virtual void distanceTaken(const QString& t) { (void)t; }
    // The width entry `t` (after the default) on the first face and the side `widthSide()`: the
    // member stored; false keeps the calculator open (refused).
    virtual bool widthTaken(QString& t) = 0;
    // After a member was stored and the command is back at its first step.
    virtual void memberMade() {}
    // Right button at the first step: the last member taken back; false when there is none.
    virtual bool lastMemberTakenBack() = 0;
    // After the right button led back to the first step.
    virtual void backAtStart() {}

    const PlanPoint& widthSide() const { return widthSide_; }
    const QString& maeWidth() const { return maeWidth_; }
    // Back to the first step: nothing picked, the view buttons shown.
    void toStart()
    {
        ref_.end();
        ref_.clear();
        step_ = Step::PickReference;
        pick_ = side_ = widthSide_ = PlanPoint{};
        WariCom_Show();
    }

    DrawnReference ref_;

private:
    void sideClick(const PlanPoint& p)
    {
        if (ref_.sideClick(lineAt(p))) {
            step_ = Step::PickWidthSide;
            return;
        }
        side_ = p;
        step_ = Step::TypeDistance;
        ref_.openEntry(p, maeKyori_);
        entryOpened();
    }

    Prompts prompts_;
    int arrowSlot_;
    Step step_ = Step::PickReference;
    PlanPoint pick_{}, side_{}, widthSide_{};
    QString maeKyori_, maeWidth_;
};

} // namespace qrt95
