#pragma once
// The steps of a member laid between two column points (柱間壁, 柱間梁) over a window's command
// base: the first column point, the second at least 100 mm away, the side of the
// member (a pointer within 100 mm of the line between the points shows the window's two guides),
// then the width on the calculator (or, where the member's kind gives it, at once). The window
// gives what differs: the column point under a click, its guides, how it reads the width, the
// member it makes, and whether the right button steps back through the points.
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom.h"
#include "shared/model/geom/linearc.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/plancmd/plan_command.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/xor_band.h"

#include <QString>
#include <array>
#include <cmath>
#include <cstdint>

namespace qrt95 {

template <class Base>
class ColumnMemberCommand : public Base {
public:
    enum class Step { PickFirst, PickSecond, PickSide, TypeWidth };
    using Prompts = std::array<QString, 4>;   // by Step
    // The second point at least this far from the first; a side point within it of their line
    // shows the guides.
    static constexpr double kNear = 100;

    ColumnMemberCommand(PlanCommandForm& window, const Prompts& prompts, int32_t lineColour, int32_t guideColour)
        : Base(window), prompts_(prompts), lineColour_(lineColour), guideColour_(guideColour)
    {
    }

    QString prompt() const override { return prompts_[size_t(step_)]; }
    void start() override
    {
        step_ = Step::PickFirst;
        p1_ = p2_ = side_ = PlanPoint{};
        guides_ = {};
        sideOnLine_ = false;
    }
    // (c) ClmKanKabe_Pick, ClmKanHari_Pick
    void click(PlanPoint& p) override
    {
        switch (step_) {
        case Step::PickFirst:
            if (!columnPoint(p))
                return;
            p1_ = p;
            step_ = Step::PickSecond;
            return;
        case Step::PickSecond:
            if (std::hypot(double(p.x) - p1_.x, double(p.y) - p1_.y) < kNear)
                return;
            if (!columnPoint(p))
                return;
            p2_ = p;
            this->window().Band(kRubberBand).erase();
            this->window().Band(kLineBand).show(XorFigure{kKindLine, p1_.x, p1_.y, 0, p2_.x, p2_.y, lineColour_});
            step_ = Step::PickSide;
            return;
        case Step::PickSide: {
            side_ = p;
            sideOnLine_ = guidesShown();
            step_ = Step::TypeWidth;
            QString known;
            if (widthKnown(known)) {
                make(known);
                return;
            }
            this->window().Calc_Open(p.x, p.y);
            widthOpened();
            this->window().CalcMae_Offer(true);
            return;
        }
        case Step::TypeWidth:
            return;
        }
    }
    // (c) ClmKanWall_Rubber, ClmKanHari_Rubber
    void move(const PlanPoint& p) override
    {
        if (step_ == Step::PickSecond) {
            this->window().Band(kRubberBand).show(XorFigure{kKindLine, p1_.x, p1_.y, 0, p.x, p.y, lineColour_});
            return;
        }
        if (step_ != Step::PickSide)
            return;
        float fx = 0, fy = 0;
        if (const auto foot = Point_FootOnElement(p, LineArc{p1_.x, p1_.y, 0, p2_.x, p2_.y})) {
            fx = foot->x;
            fy = foot->y;
        }
        if (std::hypot(double(p.x) - fx, double(p.y) - fy) > kNear) {
            guidesShow(false);
            this->window().Band(kRubberBand).show(XorFigure::arrow(p.x, p.y, fx, fy));
            return;
        }
        this->window().Band(kRubberBand).erase();
        guidesShow(true);
    }
    Entry typed(const QString& entry) override
    {
        QString width;
        if (!widthTaken(entry, width))
            return Entry::Taken;
        make(width);
        return Entry::Taken;
    }
    // The right button, where the window steps back: the side to the second point (the line
    // between the points and the guides off), the second point to the first; from the first
    // point and from the width entry the command ends.
    bool stepBack(const PlanPoint& at) override
    {
        (void)at;
        if (!stepsBack())
            return false;
        switch (step_) {
        case Step::PickSide:
            for (int b : {kLineBand, kRubberBand})
                this->window().Band(b).erase();
            guidesShow(false);
            p2_ = PlanPoint{};
            step_ = Step::PickSecond;
            return true;
        case Step::PickSecond:
            this->window().Band(kRubberBand).erase();
            p1_ = PlanPoint{};
            step_ = Step::PickFirst;
            return true;
        case Step::PickFirst:
        case Step::TypeWidth:
            break;
        }
        return false;
    }
    void cancel() override
    {
        for (int b : {kLineBand, kRubberBand, kGuide1Band, kGuide2Band})
            this->window().Band(b).erase();
        step_ = Step::PickFirst;
        guides_ = {};
        sideOnLine_ = false;
    }

    Step step() const { return step_; }
    // The guides are on the canvas (a redraw takes them off).
    bool guidesShown() const { return this->window().Band(kGuide1Band).shown(); }

protected:
    static constexpr int kLineBand = 1, kRubberBand = 2, kGuide1Band = 3, kGuide2Band = 4;

    // The column point under a click (p moved onto it); false when there is none.
    virtual bool columnPoint(PlanPoint& p) = 0;
    // The two guides beside the line p1()–p2().
    virtual std::array<LineArc, 2> guideLines() const = 0;
    // The width the member's kind gives without an entry (the member made at the side click);
    // false opens the calculator.
    virtual bool widthKnown(QString& width) { (void)width; return false; }
    // The right button steps back through the points (stepBack) instead of ending the command.
    virtual bool stepsBack() const { return false; }
    // The calculator opened for the width.
    virtual void widthOpened() {}
    // The width entry: false keeps the width step (the window opened the calculator again).
    virtual bool widthTaken(const QString& entry, QString& width) = 0;
    // The member from the points, the side and the width (the guides as they stood at the side
    // click, zero when not shown); the bands are off.
    virtual void memberMake(const QString& width, const std::array<LineArc, 2>& guides) = 0;
    // Back at the first step after a member.
    virtual void restarted() {}

    const PlanPoint& p1() const { return p1_; }
    const PlanPoint& p2() const { return p2_; }
    const PlanPoint& side() const { return side_; }
    // The side was clicked with the guides shown: the member lies on the line.
    bool sideOnLine() const { return sideOnLine_; }

private:
    void make(const QString& width)
    {
        this->window().Band(kLineBand).erase();
        this->window().Band(kRubberBand).erase();
        const std::array<LineArc, 2> guides = guides_;
        guidesShow(false);
        memberMake(width, guides);
        this->window().CalcText_Clear();
        step_ = Step::PickFirst;
        p1_ = p2_ = side_ = PlanPoint{};
        sideOnLine_ = false;
        restarted();
    }
    void guidesShow(bool shown)
    {
        if (!shown) {
            this->window().Band(kGuide1Band).erase();
            this->window().Band(kGuide2Band).erase();
            guides_ = {};
            return;
        }
        if (guidesShown())
            return;
        guides_ = guideLines();
        const LineArc& a = guides_[0];
        const LineArc& b = guides_[1];
        this->window().Band(kGuide1Band).show(XorFigure{kKindLine, a.x1, a.y1, 0, a.x2, a.y2, guideColour_});
        this->window().Band(kGuide2Band).show(XorFigure{kKindLine, b.x1, b.y1, 0, b.x2, b.y2, guideColour_});
    }

    Prompts prompts_;
    int32_t lineColour_, guideColour_;
    Step step_ = Step::PickFirst;
    PlanPoint p1_{}, p2_{}, side_{};
    std::array<LineArc, 2> guides_{};
    bool sideOnLine_ = false;
};

} // namespace qrt95
