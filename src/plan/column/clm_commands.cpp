// The column window's command table: every command group registers its commands here.
#include "plan/column/frm_clm.h"

namespace plan {

void frmCLM::registerCommands()
{
    registerScaleCommand();
    registerViewCommands();
    // Command groups of other files: one call each.
    registerPlaceCommands();
    registerDimsCommands();
    registerNamingCommands();
    registerDeleteCommands();
    registerDrawnCommands();
    registerCopyCommands();
    registerJwCommands();
}

} // namespace plan
