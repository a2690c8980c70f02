// The card lists' copy of a mark: its values taken, onto a mark of this floor or another, and the
// copy from the previous floor's list.
#include "lists/common/card_list_form.h"
#include "lists/common/card_list_sheet.h"

#include "lists/common/list_figure.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"
#include "shared/ui/nav/step_resume.h"

namespace lists {

std::vector<QString> CardListForm::valuesOf(int mark)
{
    std::vector<QString> values;
    for (int n = List_FirstField(); n <= List_LastField(); ++n)
        values.push_back(List_Value(mark, n));
    return values;
}

void CardListForm::List_CopyValues(const std::vector<QString>& values, int target)
{
    for (int n = List_FirstField(); n <= List_LastField(); ++n)
        List_Value(target, n) = values[size_t(n - List_FirstField())];
}

// A copy whose source lies on another floor: the source's values are kept, the floor shown is
// written and left for the floor of the copy, whose mark takes them and opens.
void CardListForm::copyFromFloor(int source)
{
    const std::vector<QString> values = valuesOf(source);
    ListFloor_Leave();
    if (!ListFile_Write())
        return;
    ListFromFloor() = ListFloor();
    ListFloor() = CopyToFloor;
    ListFloor_Open();
    const int target = CopyToMark;
    CopyToMark = 0;
    if (target > List_Count()) {   // the floor changed under the copy: nothing to copy into
        ListPrompt_Show(List_PagePrompt(), List_BackPromptColour());
        return;
    }
    ListMark_Edited(target);
    List_CopyValues(values, target);
    PageNo = CopyToPage;
    sheetOpen(target);
}

void CardListForm::ComMaeListCopy_Click()
{
    if (ListBusy() || OpenMark < 1 || PrevFloorMark < 1)
        return;
    qrt95::setShown(*CalcPicture, false);
    ListMark_Edited(OpenMark);
    List_PrevFloorCopy(OpenMark, PrevFloorMark);
    PrevFloorMark = 0;
    qrt95::setShown(*ComMaeListCopy, false);
    sheetOpen(OpenMark, false);
}

void CardListForm::ComListCopy_Click()
{
    if (ListBusy() || OpenMark < 1)
        return;
    CopyToMark = OpenMark;
    CopyToPage = PageNo;
    CopyToFloor = member().perFloor ? ListFloor() : 0;
    const bool help = ComHelpBotn->Visible();   // the help stays while the copy is pending
    sheetClose();
    qrt95::setShown(*ComHelpBotn, help);
    ListPrompt_Show(kListCopyPrompt, List_BackPromptColour());
}

} // namespace lists
