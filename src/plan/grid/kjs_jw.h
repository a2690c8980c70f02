#pragma once
// The import of lines from the drafting program: the lines wait for a click that places them
// with their reference point there, and they then replace the working grid-line file.
#include "plan/grid/kjs_part.h"

#include <QVector>

namespace plan {

class KjsJw : public KjsPart, public qrt95::PlanPending {
public:
    using KjsPart::KjsPart;
    void registerCommands() override;

    // The pending lines (relative to their reference point) and where their guide was drawn.
    QVector<qrt95::LineArc> Pending;
    QVector<qrt95::LineArc> Drawn;

    bool pending() const { return !Pending.isEmpty(); }
    void comJwcGet_Click();
    // The guide follows the pointer.
    void guide(float x, float y);
    // A left click places the pending lines; true when there were any.
    bool place(float x, float y);
    // A cancel drops them.
    void drop() override;
    // The waiting lines as the framework routes to them.
    bool place(qrt95::PlanPoint& p) override { return place(p.x, p.y); }
    void follow(const qrt95::PlanPoint& p) override { guide(p.x, p.y); }

private:
    void eraseGuide();
    void leaveImport();
};

} // namespace plan
