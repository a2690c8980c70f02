#pragma once
// What the grid-line window's point and arc commands share: the window, the calculator entry read
// through the window's entry table, and the construction point they append.
#include "shared/ui/plancmd/plan_command.h"

#include <QString>
#include <functional>

namespace plan {

class frmKJS;

class KjsFigureCommand : public qrt95::PlanCommand {
public:
    // `window` is the grid-line window (frmKJS) the command is added to.
    explicit KjsFigureCommand(qrt95::PlanCommandForm& window);

    // Both begin at the first step with the command's own values cleared.
    void start() override { reset(); }
    void cancel() override { reset(); }
    // A command without an entry of its own: an entry left open by the scale setting is worked
    // out into the history; a faulty expression cancels.
    qrt95::Entry typed(const QString& entry) override;

protected:
    virtual void reset() {}
    // The entry checked by the window's entry table (halfChord: half the chord of the two-point
    // arc), then handed to done as the answer; Refused when the table or done made it "Error".
    qrt95::Entry entered(const QString& entry, const std::function<void(QString& answer)>& done,
                         double halfChord = 0);
    // A construction point (kind 1) drawn and appended to the working grid-line file.
    void storePoint(double x, double y);

    frmKJS& w;
};

} // namespace plan
