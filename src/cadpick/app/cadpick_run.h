#pragma once
// The run of CadPick: the "Jw_win" block on the clipboard turned into "CADZFile.txt" in the
// working folder (docs/CADZFILE.md). Returns the exit code; the reason of a failure goes to
// standard error.
#include <QString>

namespace cadpick {

inline constexpr int kExitDone = 0;
inline constexpr int kExitNotWritten = 1;
inline constexpr int kExitPartly = 2;
inline constexpr int kExitNoAnswer = 3;

inline const QString kCadzFileName = QStringLiteral("CADZFile.txt");

// The whole run in `folder`.
int CadPick_Main(const QString& folder);

}  // namespace cadpick
