#pragma once
// The "Jw_win" block that Jw_cad puts on the clipboard: reference point X and Y, the 16 layer-group
// scales (doubles), then the archived entity list and block definitions, read as the document
// header's version.
#include "cadpick/doc/jww_document.h"

#include <QByteArray>

namespace cadpick {

inline constexpr size_t kClipHeadBytes = 144;

// Reads the block into the document and moves its entities so that the reference point becomes
// the origin. Returns "" or the message of the fault; what was read before it stays. A block
// shorter than its head changes nothing; one of no bytes is empty, not damaged.
QString ClipJw_ReadBlock(const QByteArray& block, JwwDocument& doc);
// The block of the document as Jw_cad pastes it: the reference point, the 16 layer-group scales,
// the archived data in the version given, and two zero bytes.
QByteArray ClipJw_WriteBlock(const JwwDocument& doc, double refX, double refY, int32_t version);

}  // namespace cadpick
