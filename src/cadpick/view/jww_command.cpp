/*
 * Routes a host window's clicks, pointer moves and keys to the one running command, and sends its
 * prompt to the prompt target or back to the caller. JwwCommand holds the shared state; current()
 * swaps the command only when a start or an event finds that the type has changed. The host starts
 * a command, records a button before a click, and passes pointer moves so that the band can
 * follow.
 */
#include "cadpick/view/jww_command.h"

namespace cadpick {

namespace {

QString deliver(JwwCommand& cmd, const QString& prompt)
{
    // With a target set the caller gets an empty string, even where the target shows nothing.
    if (!cmd.promptTarget)
        return prompt;
    if (cmd.promptTarget->shows())
        cmd.promptTarget->setPrompt(prompt);
    return QString();
}

// The command of the record's type, made at step 0 when the type has changed; the band of the
// command it replaces is taken off first.
JwwEditCommand* current(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd)
{
    if (cmd.running && cmd.running->type() == cmd.type)
        return cmd.running.get();
    if (cmd.running)
        cmd.running->eraseRubber(JwwEditContext{doc, d, cmd});
    // Null for JwwCommandType::None, so callers test the result.
    cmd.running = JwwEditCommand_Make(cmd.type);
    return cmd.running.get();
}

}  // namespace

void JwwEditContext::redraw() const
{
    d.canvas.clear();
    JwwDoc_Draw(d, doc);
}

void JwwCommand_Init(JwwCommand& cmd, JwwPromptTarget* target)
{
    cmd.promptTarget = target;
    cmd.type = JwwCommandType::None;
    cmd.running.reset();
    cmd.penStyle = 1;
    cmd.penColor = 2;
    JwwCommand_Reset(cmd);
}

void JwwCommand_Reset(JwwCommand& cmd)
{
    // A band on the surface is not taken off here; callers erase it first.
    if (cmd.running)
        cmd.running->reset();
    cmd.button = 0;
}

void JwwCommand_SetButton(JwwCommand& cmd, int16_t button) { cmd.button = button; }

QString JwwEdit_Command_Start(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd)
{
    // The band of the command that ran goes first, whatever the type is now.
    JwwEdit_EraseRubber(doc, d, cmd);
    JwwCommand_Reset(cmd);
    JwwEditCommand* const c = current(doc, d, cmd);
    return deliver(cmd, c ? c->runStep(JwwEditContext{doc, d, cmd}, JwwPickPoint{}) : QString());
}

QString JwwEdit_Click(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p)
{
    if (cmd.button == 0)
        return QString();
    // The band is brought to the click itself, so that the entity added by a second point is drawn
    // over it.
    JwwEdit_RubberBand(doc, d, cmd, p);
    JwwEditCommand* const c = current(doc, d, cmd);
    const QString prompt = c ? c->click(JwwEditContext{doc, d, cmd}, p) : QString();
    const QString shown = deliver(cmd, prompt);
    // Spent: the next click needs a button again.
    cmd.button = 0;
    return shown;
}

void JwwEdit_MouseMove(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p)
{
    cmd.lastMouse = p;
    JwwEdit_RubberBand(doc, d, cmd, p);
}

void JwwEdit_KeyDown(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, int16_t key)
{
    if (key == kKeyEscape) {
        JwwEdit_EraseRubber(doc, d, cmd);
        JwwCommand_Reset(cmd);
        JwwEdit_Command_Start(doc, d, cmd);
        JwwEditContext{doc, d, cmd}.redraw();
        return;
    }
    // A full drawing has wiped the band; it is put back at the last pointer position.
    if (d.view.redrawn == -1)
        JwwEdit_RubberBand(doc, d, cmd, cmd.lastMouse);
}

void JwwEdit_RubberBand(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p)
{
    if (JwwEditCommand* const c = current(doc, d, cmd))
        c->rubberBand(JwwEditContext{doc, d, cmd}, p);
}

void JwwEdit_EraseRubber(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd)
{
    if (cmd.running)
        cmd.running->eraseRubber(JwwEditContext{doc, d, cmd});
}

}  // namespace cadpick
