#include "cadpick/app/clip_jw.h"

#include "cadpick/files/jww_clip.h"
#include "platform/ui/system.h"

namespace cadpick {

ClipJwRead ClipJw_Read(JwwDocument& doc)
{
    ClipJwRead r;
    if (!vbui::ClipboardHasFormat(kJwFormat))
        return r;
    r.found = true;
    r.message = ClipJw_ReadBlock(vbui::GetClipboardData(kJwFormat), doc);
    return r;
}

void ClipJw_Write(const JwwDocument& doc, double refX, double refY, int32_t version)
{
    vbui::SetClipboardData(kJwFormat, ClipJw_WriteBlock(doc, refX, refY, version));
}

}  // namespace cadpick
