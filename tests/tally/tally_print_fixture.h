#pragma once
// The print scale of an A4 landscape page (twips), as the print setup leaves it, for the tally
// print tests.
#include "shared/ui/forms/form_state.h"

namespace tallyprint {

inline void useA4LandscapeScale()
{
    qrt95::FormServicesState& st = qrt95::formState();
    st.PrtScaleSaved = true;
    st.PrtScaleWidth = 16838;
    st.PrtScaleHeight = 11906;
    st.PrtPageShort = 11906;
    st.PrtTwipsX = 2.4f;
}

} // namespace tallyprint
