#pragma once
// The four interactive commands: line and circle (a first point, then the second that makes the
// entity, a rubber band between them in invert mode that is never handed over), delete and
// highlight (the entity under the pointer).
#include "cadpick/view/jww_command.h"
#include "platform/core/palette.h"

namespace cadpick {

inline const QString kPromptLineStart = QStringLiteral("始点を指定してください");
inline const QString kPromptLineEnd = QStringLiteral("終点を指定してください");
inline const QString kPromptCircleCentre = QStringLiteral("中心点を指定してください");
inline const QString kPromptCirclePoint = QStringLiteral("円位置を指定してください");
inline const QString kPromptChoose = QStringLiteral("データを選択して下さい");

inline constexpr int32_t kHighlightColor = vb::palette::kRed;

// Line and circle: the points and the band they share.
class JwwTwoPointCommand : public JwwEditCommand {
public:
    enum class Step { Reset, FirstPoint, SecondPoint };
    using JwwEditCommand::JwwEditCommand;

    Step step() const { return step_; }
    void reset() override;
    void eraseRubber(const JwwEditContext& c) override;   // JwwEdit_EraseRubber

protected:
    bool bandShown() const { return step_ == Step::SecondPoint; }
    // The step of either command with its two prompts.
    QString pointStep(const JwwEditContext& c, const JwwPickPoint& p, const QString& first, const QString& second);
    // The old band off (unless a full drawing has taken it), the band to p on.
    void moveBand(const JwwEditContext& c, const JwwPickPoint& p);
    // The entity from the first point to p, with the host's pen on the write layer.
    virtual void add(const JwwEditContext& c, const JwwPickPoint& p) = 0;
    // The band from the first point to q, in invert mode.
    virtual void drawBand(const JwwEditContext& c, const JwwPickPoint& q) = 0;

    JwwPickPoint first_;     // the first point given
    JwwPickPoint bandEnd_;   // where the band on the surface ends

private:
    void band(const JwwEditContext& c, const JwwPickPoint& q);

    Step step_ = Step::Reset;
};

// FirstPoint waits for the start point, SecondPoint for the end point.
class JwwLineCommand final : public JwwTwoPointCommand {
public:
    JwwLineCommand() : JwwTwoPointCommand(JwwCommandType::Line) {}
    QString runStep(const JwwEditContext& c, const JwwPickPoint& p) override { return JwwEdit_LineStep(c, p); }
    void rubberBand(const JwwEditContext& c, const JwwPickPoint& p) override
    {
        if (bandShown())
            JwwEdit_RubberLine(c, p);
    }
    QString JwwEdit_LineStep(const JwwEditContext& c, const JwwPickPoint& p);
    void JwwEdit_RubberLine(const JwwEditContext& c, const JwwPickPoint& p) { moveBand(c, p); }

private:
    void add(const JwwEditContext& c, const JwwPickPoint& p) override;
    void drawBand(const JwwEditContext& c, const JwwPickPoint& q) override;
};

// FirstPoint waits for the centre, SecondPoint for a point on the circle.
class JwwCircleCommand final : public JwwTwoPointCommand {
public:
    JwwCircleCommand() : JwwTwoPointCommand(JwwCommandType::Circle) {}
    QString runStep(const JwwEditContext& c, const JwwPickPoint& p) override { return JwwEdit_CircleStep(c, p); }
    void rubberBand(const JwwEditContext& c, const JwwPickPoint& p) override
    {
        if (bandShown())
            JwwEdit_RubberCircle(c, p);
    }
    QString JwwEdit_CircleStep(const JwwEditContext& c, const JwwPickPoint& p);
    void JwwEdit_RubberCircle(const JwwEditContext& c, const JwwPickPoint& p) { moveBand(c, p); }

private:
    void add(const JwwEditContext& c, const JwwPickPoint& p) override;
    void drawBand(const JwwEditContext& c, const JwwPickPoint& q) override;
};

// Delete and highlight: every click is a pick. The left button finds lines, then arcs, then
// points; the others texts, then dimensions.
class JwwPickCommand : public JwwEditCommand {
public:
    enum class Step { Reset, PickEntity };
    using JwwEditCommand::JwwEditCommand;

    Step step() const { return step_; }
    void reset() override { step_ = Step::Reset; }
    QString click(const JwwEditContext& c, const JwwPickPoint& p) override
    {
        step_ = Step::PickEntity;
        return runStep(c, p);
    }

protected:
    Step step_ = Step::Reset;
};

// The first entity found is deleted and the document drawn again.
class JwwDeleteCommand final : public JwwPickCommand {
public:
    JwwDeleteCommand() : JwwPickCommand(JwwCommandType::Delete) {}
    QString runStep(const JwwEditContext& c, const JwwPickPoint& p) override { return JwwEdit_DeleteStep(c, p); }
    QString JwwEdit_DeleteStep(const JwwEditContext& c, const JwwPickPoint& p);
};

// Every entity found of the first kind that has any is drawn again in red, nothing changed.
class JwwHighlightCommand final : public JwwPickCommand {
public:
    JwwHighlightCommand() : JwwPickCommand(JwwCommandType::Highlight) {}
    QString runStep(const JwwEditContext& c, const JwwPickPoint& p) override { return JwwEdit_HighlightStep(c, p); }
    QString JwwEdit_HighlightStep(const JwwEditContext& c, const JwwPickPoint& p);
};

}  // namespace cadpick
