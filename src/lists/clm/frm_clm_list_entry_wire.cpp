// The cell entry of the detail sheet connects its handlers to the window's controls here.
#include "lists/clm/frm_clm_list.h"

namespace lists {

void FrmCLMlist::Entry_Wire() {}

} // namespace lists
