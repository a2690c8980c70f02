#pragma once
// The import of lines from the drafting program: the lines wait for a click that places them
// with their reference point there, and they then replace the working grid-line file.
#include "plan/grid/kjs_part.h"

#include <QVector>

namespace plan {

class KjsJw : public KjsPart {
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
    void drop();

private:
    void eraseGuide();
    void leaveImport();
};

} // namespace plan
