#pragma once
// The trace of a closed outline by clicking lines and arcs one after the other: each accepted
// click joins the picked element to the last side at their crossing, trims that side to the
// joint and leaves the new side open. The window owns the pick list; this works on it and says
// what the canvas, the prompt line and the end button are to show.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "platform/core/palette.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace qrt95 {

inline constexpr float kPickOpenLength = 100000;   // an open line runs this far past its joint
inline constexpr float kPickOpenSweep = 300;       // an open arc sweeps this far
inline constexpr float kPickJointRadius = 50;
inline constexpr int32_t kPickJointColour = vb::palette::kWhite;

// One exclusive-or drawing: kind 2 line, 3 arc (or the joint mark circle).
struct RubberOp {
    int16_t kind = 2;
    LineArc e;
    int32_t colour = 0;
};

struct LinePickOutcome {
    bool accepted = false;          // false: the click changed nothing
    QVector<RubberOp> draws;        // in order; drawing an element again erases it
    QString prompt;                 // the next prompt, when accepted
    bool showEndButton = false;     // the outline can be closed now
};

// One click of the trace: name is the outline's name for the prompt, (X, Y) the click, e the
// picked element, N and the five arrays the pick list (elements 1..N; element N + 1 is written).
LinePickOutcome LinePick_Apply(const QString& name, float X, float Y, const LineArc& e, int16_t& N,
                               vb::Array1<float>& X1, vb::Array1<float>& Y1, vb::Array1<float>& R,
                               vb::Array1<float>& X2, vb::Array1<float>& Y2, int32_t colour);

// " " & name & "の第" & Str(k) & " 線を指示。"
QString LinePick_Prompt(const QString& name, int k);

} // namespace qrt95
