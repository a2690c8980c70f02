#pragma once
// The import of lines from the drafting program through the companion program: the steps every
// importing plan window shares up to the pending lines. The companion program is started without
// arguments and waited for; its coordinate file in the program folder is then read.
#include "shared/model/geom/linearc.h"
#include "shared/model/jwimport/cadz_file.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <vector>

namespace qrt95 {

// PrgDrive & "\ZURodiDoderuz\" & name.
QString JwImport_ProgramFile(const QString& name);

// Whether the companion program stands in the program folder (the import is offered then).
bool JwImport_Available();

inline const QString kJwNoDataText =
    QStringLiteral("JWからのデータがありません！、JW画面で、データ抽出、基準点変更、コピー、の操作を行ってください。");

// Starts the companion program, waits for it to end and reads the coordinate file into lines.
// A missing file shows the no-data message followed by the window's explanation and returns
// false; so does a companion program that cannot be started (with a message of its own). At most
// `limit` elements are taken.
bool JwImport_Run(QVector<LineArc>& lines, const QString& explanation, int limit = kJwLineMax);

// Imported lines waiting for their reference point: they follow the pointer, drawn by
// exclusive-or in the colour, until a click snaps to a grid point or grid-line end.
class JwWaitingLines {
public:
    explicit JwWaitingLines(int32_t colour) : colour_(colour) {}
    bool empty() const { return lines.empty(); }
    // The lines relative to their reference point.
    void set(std::vector<LineArc> relative);
    // Takes the lines off where they were drawn and draws them at the pointer.
    void follow(float x, float y);
    // A click: when it snaps, the lines placed at the snapped point (x, y moved there), taken off
    // the canvas and no longer waiting; false, nothing changed, when it does not.
    bool place(float& x, float& y, std::vector<LineArc>& placed);
    // Takes them off the canvas and forgets them.
    void drop();
    // The canvas was cleared: they are no longer drawn.
    void canvasCleared() { drawn.clear(); }

    std::vector<LineArc> lines;   // relative to the reference point
    std::vector<LineArc> drawn;   // where they were last drawn

private:
    void takeOff();
    int32_t colour_;
};

} // namespace qrt95
