#pragma once
// The sides of an outline picked one after another (the 境界 variants of the region commands, the
// mat from boundary lines, the column and footing outlines from drafting-program lines): each picked
// element joins the chain end to end through Line_Pick_Command, which draws it in exclusive-or,
// asks for the next side and offers 指示終了 from the third side on. The chain keeps the click of
// each side, is drawn again after a redraw and gives sides back one by one.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

class PickedSides {
public:
    // plainNumber: the prompt after a take-back numbers the side as plain digits ("境界の第4線を
    // 指示。"), else as the number prints with its sign place ("境界の第 4線を指示。").
    PickedSides(int limit, int32_t colour, bool plainNumber = false);

    // Adds the element picked at the click under the label of the prompt ("領域境界"); false when
    // the chain did not grow (full, or the element did not join).
    bool pick(const QString& label, const PlanPoint& click, const LineArc& e);
    // The newest side taken off the canvas and out of the chain; the prompt of the side asked next.
    QString takeBack();
    // The newest side taken back the way the drafting-program outlines take it: it goes off the
    // canvas with the side before it, which comes back open past its joint (a line lengthened at
    // its free end, the first one at both ends; an arc as it was cut) and loses its joint mark.
    void reopen();
    // Every side drawn once more in exclusive-or: on a canvas that shows them they go, on a
    // cleared one they come back.
    void draw() const;
    // The same with the joint marks between the sides.
    void drawWithJoints() const;
    void clear();

    int count() const { return n_; }
    bool full() const { return n_ >= limit_; }
    LineArc side(int k) const;   // 1..count()
    std::vector<LineArc> sides() const;
    PlanPoint click(int k) const { return clicks_[size_t(k - 1)]; }
    // The prompt the last pick showed.
    const QString& prompt() const { return prompt_; }

private:
    int limit_;
    int32_t colour_;
    bool plainNumber_;
    int16_t n_ = 0;
    vb::Array1<float> X1, Y1, R, X2, Y2;
    std::vector<PlanPoint> clicks_;
    QString prompt_;
};

} // namespace qrt95
