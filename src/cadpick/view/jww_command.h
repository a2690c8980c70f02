#pragma once
// The interactive drawing commands on a view: the host's command record, the base every command
// derives from, and the calls a host window makes for its surface's clicks, pointer moves and
// keys. Each step returns the prompt for the next input, or shows it on the record's prompt
// target. The commands themselves (line, circle, delete, highlight) are in jww_edit_commands.h.
#include "cadpick/view/jww_input.h"
#include "cadpick/view/jww_walk.h"

#include <memory>

namespace cadpick {

enum class JwwCommandType : int16_t { None = 0, Line = 2, Circle = 3, Delete = 14, Highlight = 15 };

// Where an interactive command shows its prompts: a label's caption or a status-bar panel's
// text. `shows` is false for an object that shows none.
class JwwPromptTarget {
public:
    virtual ~JwwPromptTarget() = default;
    virtual bool shows() const { return true; }
    virtual void setPrompt(const QString& prompt) = 0;
};

struct JwwCommand;

// What a command works on: the document, its view and the host's record (pen and button).
struct JwwEditContext {
    JwwDocument& doc;
    JwwDrawing& d;
    const JwwCommand& host;
    // The surface cleared and the whole document drawn again.
    void redraw() const;
};

// One command. It keeps its own step and points; the host's record keeps what they share.
class JwwEditCommand {
public:
    explicit JwwEditCommand(JwwCommandType type) : type_(type) {}
    virtual ~JwwEditCommand() = default;
    JwwEditCommand(const JwwEditCommand&) = delete;
    JwwEditCommand& operator=(const JwwEditCommand&) = delete;

    JwwCommandType type() const { return type_; }
    // Back to before its first prompt, its points forgotten.
    virtual void reset() = 0;
    // The step with a point (one that is not valid at a start): the prompt for the next input.
    virtual QString runStep(const JwwEditContext& c, const JwwPickPoint& p) = 0;
    // A click with a button recorded: by default the step with the point.
    virtual QString click(const JwwEditContext& c, const JwwPickPoint& p) { return runStep(c, p); }
    // The rubber band moved to p, where the step shows one.
    virtual void rubberBand(const JwwEditContext& c, const JwwPickPoint& p)
    {
        (void)c;
        (void)p;
    }
    // The band taken off the surface, the draw mode back to copy pen.
    virtual void eraseRubber(const JwwEditContext& c) { (void)c; }

private:
    JwwCommandType type_;
};

// The command of a type at its step 0 (none for JwwCommandType::None).
std::unique_ptr<JwwEditCommand> JwwEditCommand_Make(JwwCommandType type);

// The host's record: the command of `type`, the pen that new entities take, the button of the
// next click, where the prompts go and the last pointer position given.
struct JwwCommand {
    JwwCommandType type = JwwCommandType::None;
    int16_t button = 0;
    uint8_t penStyle = 0;
    int16_t penColor = 0;
    JwwPromptTarget* promptTarget = nullptr;
    JwwPickPoint lastMouse;
    // The command that runs: made anew at step 0 when `type` has changed since, the band of the
    // one it replaces taken off first.
    std::unique_ptr<JwwEditCommand> running;
};

void JwwCommand_Init(JwwCommand& cmd, JwwPromptTarget* target = nullptr);
void JwwCommand_Reset(JwwCommand& cmd);
void JwwCommand_SetButton(JwwCommand& cmd, int16_t button);

QString JwwEdit_Command_Start(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd);
QString JwwEdit_Click(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p);
void JwwEdit_MouseMove(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p);
void JwwEdit_KeyDown(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, int16_t key);

void JwwEdit_RubberBand(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p);
void JwwEdit_EraseRubber(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd);

}  // namespace cadpick
