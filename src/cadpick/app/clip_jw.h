#pragma once
// The "Jw_win" block taken from the clipboard by its format name, in memory.
#include "cadpick/doc/jww_document.h"

#include <QString>

namespace cadpick {

inline const QString kJwFormat = QStringLiteral("Jw_win");

// How long the clipboard's owner may take to hand the block over (a large selection in a busy
// drafting program), and again for each further piece of it.
inline constexpr int kClipWaitSeconds = 60;

struct ClipJwRead {
    bool found = false;      // the clipboard held a "Jw_win" block
    bool noAnswer = false;   // its owner did not hand it over within the wait
    QString message;         // "" or the fault of the block
};

// Reads the clipboard's "Jw_win" block into the document (ClipJw_ReadBlock); a clipboard without
// one, or whose owner does not answer, leaves the document untouched.
ClipJwRead ClipJw_Read(JwwDocument& doc);
// Puts the document on the clipboard as a "Jw_win" block (ClipJw_WriteBlock), in memory.
void ClipJw_Write(const JwwDocument& doc, double refX, double refY, int32_t version);

}  // namespace cadpick
