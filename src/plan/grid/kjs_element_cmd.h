#pragma once
// The base of the grid-line window's commands that start on a picked line or arc (the edits, the
// dimensions and the grid names): the window, the picked element and the click that picked it.
#include "plan/grid/kjs_part.h"
#include "shared/ui/plancmd/plan_command.h"

namespace plan {

class frmKJS;

class KjsElementCommand : public qrt95::PlanCommand {
public:
    // `window` is the grid-line window (frmKJS) the command is added to.
    explicit KjsElementCommand(qrt95::PlanCommandForm& window);

    // The menu starts it afresh (its first prompt); a cancel clears it.
    void start() override;
    void cancel() override;
    // A calculator left open by an earlier command: the entry is only read into the history.
    qrt95::Entry typed(const QString& entry) override;

    const qrt95::PickedElement& picked() const { return picked_; }

protected:
    // Back to the first step with nothing picked: the command's own values cleared (clearValues),
    // and the prompts after the first.
    void restart();
    virtual void clearValues() = 0;
    // The line or arc under p (highlighted) becomes the picked element, p its click; false, and
    // nothing kept, when there is none.
    bool pickAt(const qrt95::PlanPoint& p);
    // The picked element drawn grey again (after a view change).
    void markPicked() const { draw(picked_, kKjsLightGrey); }
    void forgetPicked();

    frmKJS& w;
    bool fresh_ = false;   // started from the menu, nothing done yet
    qrt95::PickedElement picked_{};
    qrt95::PlanPoint pickedAt_{};
};

} // namespace plan
