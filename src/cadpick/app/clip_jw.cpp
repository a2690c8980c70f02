/*
 * Moves a document between memory and the clipboard, leaving the block's layout to
 * ClipJw_ReadBlock and ClipJw_WriteBlock and sorting the clipboard's answer into the fields of the
 * result.
 */
#include "cadpick/app/clip_jw.h"

#include "cadpick/files/jww_clip.h"
#include "platform/ui/system.h"

namespace cadpick {

ClipJwRead ClipJw_Read(JwwDocument& doc)
{
    ClipJwRead r;
    const vbui::ClipboardRead data = vbui::ReadClipboardData(kJwFormat, kClipWaitSeconds * 1000);
    // A block whose owner did not answer still counts as found, so found and noAnswer can both be
    // true.
    r.found = data.result != vbui::ClipboardRead::NoFormat;
    r.noAnswer = data.result == vbui::ClipboardRead::NoAnswer;
    if (data.result == vbui::ClipboardRead::Read)
        r.message = ClipJw_ReadBlock(data.data, doc);
    return r;
}

void ClipJw_Write(const JwwDocument& doc, double refX, double refY, int32_t version)
{
    vbui::SetClipboardData(kJwFormat, ClipJw_WriteBlock(doc, refX, refY, version));
}

}  // namespace cadpick
