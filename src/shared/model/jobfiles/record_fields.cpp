#include "shared/model/jobfiles/record_fields.h"

#include "platform/core/vb_runtime.h"

namespace qrt95 {

vb::Field SingleField(float v)
{
    if (float(vb::Val(vb::NumText(v))) == v)
        return vb::Field(v);
    return vb::Field(double(v));
}

} // namespace qrt95
