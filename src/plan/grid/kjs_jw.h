#pragma once
// The import of lines from the drafting program: the lines wait for a click that places them
// with their reference point there, and they then replace the working grid-line file.
#include "plan/grid/kjs_part.h"
#include "shared/ui/plancmd/jw_lines.h"

namespace plan {

class KjsJw : public KjsPart {
public:
    explicit KjsJw(frmKJS& w);
    void registerCommands() override;

    // The pending lines (relative to their reference point), placed where the click is.
    qrt95::JwWaitingLines Waiting{qrt95::JwWaitingLines::Options{kKjsRed, false, true}};

    bool pending() const { return !Waiting.empty(); }
    void comJwcGet_Click();

private:
    // The placed lines replace the working grid-line file.
    void placed(const std::vector<qrt95::LineArc>& lines);
    // After the pending lines were placed or dropped.
    void leaveImport();
};

} // namespace plan
