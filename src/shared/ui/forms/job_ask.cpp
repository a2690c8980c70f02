/*
 * Shows an OK/Cancel box and turns the button pressed into the 1 or 0 answer.
 */
#include "shared/ui/forms/job_ask.h"

#include "platform/ui/dialogs.h"

namespace qrt95 {

void Ask_Chudan(int16_t& answer)
{
    const int r = vbui::MsgBox(QStringLiteral("中断します。次にこのファイルを選ぶと、ここから再開します。"), vbui::vbOKCancel,
                               QStringLiteral("中断します。"));
    answer = r == vbui::vbOK ? 1 : 0;
}

} // namespace qrt95
