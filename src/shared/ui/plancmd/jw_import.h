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

class PlanCommandForm;

// PrgDrive & "\ZURodiDoderuz\" & name.
QString JwImport_ProgramFile(const QString& name);

// The companion program to start: a "CadPick.exe" in the program folder (a copied Windows
// folder, a test's stand-in), else the CadPick built beside this program; "" when there is none
// (a path on this machine).
QString JwImport_Program();
// Whether the companion program is there (the import is offered then).
bool JwImport_Available();

inline const QString kJwNoDataText =
    QStringLiteral("JWからのデータがありません！、JW画面で、データ抽出、基準点変更、コピー、の操作を行ってください。");

// The drafting program held the clipboard but did not hand its block over in time.
inline const QString kJwNoAnswerText =
    QStringLiteral("JWからのデータを待ちましたが、時間内に届きませんでした。JWの処理が終わってから、もう一度取り込んでください。");

// The no-data message followed by the window's explanation (a coordinate file missing or
// holding no line).
void JwImport_NoData(const QString& explanation);

// Starts the companion program without arguments in the program folder, waits for it to end and
// reads the coordinate file into lines. A missing file shows the no-data message followed by the
// window's explanation and returns false; so do a companion program that cannot be started, one
// whose wait for the drafting program ran out, and one that ends with another failure (with
// messages of their own). A block read only in part is taken
// with a message. At most `limit` elements are taken; how many were left out is told.
bool JwImport_Run(QVector<LineArc>& lines, const QString& explanation, int limit = kJwLineMax);

// The import steps of a plan window's new-lines menu: the window in its import mode and colour, the
// prompt line showing the busy text while the companion program runs (the wait pointer over it), the
// companion program run with the shared explanation or the window's own. The busy text stays until
// the window shows its next prompt, leaves the import (JwImport_Leave) or brings its prompt back
// (JwImport_Taken).
struct JwImportRead {
    bool fileThere = false;   // the coordinate file was left (it may hold no line)
    QVector<LineArc> lines;
    QString help;             // the explanation shown with the no-data message
};
JwImportRead JwImport_Open(PlanCommandForm& w, int32_t modeBack, int limit = kJwLineMax);
JwImportRead JwImport_Open(PlanCommandForm& w, int32_t modeBack, const QString& help, int limit = kJwLineMax);
// The import left without lines to place: the window out of the mode, its prompt line back.
void JwImport_Leave(PlanCommandForm& w);
// Lines taken, the window still in its import mode: the prompt from before the wait back.
void JwImport_Taken();

} // namespace qrt95
