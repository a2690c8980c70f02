#pragma once
// The help button of the foundation window: the explanation of the work at hand, chosen by the
// window's state (the imported-line mode, else the menu prompt, else the command in progress, its
// naming and length steps included).
#include <QString>

namespace plan {

struct KisoHelp {
    QString title, text;   // no title: the button shows nothing
    bool shown() const { return !title.isEmpty(); }
};

// command: "" while the menu prompt is shown (Prompt_Idle), else the window's command state
// (PlanCommand_State: the command constant, "べた基礎名称" while a mat is named, "布基礎延長" while
// a strip end's length is typed …); importMode: the window's ImportMode(), the imported-line
// footing mode.
KisoHelp KisoHelp_For(const QString& command, bool importMode);

} // namespace plan
