/*
 * Converts singles for the job files: for what is not finite SingleField gives 0 while
 * StoredSingle passes it through, and StoredLineArc applies StoredSingle to each of the five
 * values.
 */
#include "shared/model/jobfiles/record_fields.h"

#include "platform/core/vb_single.h"

#include <cmath>

namespace qrt95 {

vb::Field SingleField(float v) { return vb::Field(std::isfinite(v) ? v : 0.0f); }

float StoredSingle(float v)
{
    if (!std::isfinite(v))
        return v;
    return vb::SingleReadBack(v);
}

LineArc StoredLineArc(const LineArc& e)
{
    return LineArc{StoredSingle(e.x1), StoredSingle(e.y1), StoredSingle(e.R), StoredSingle(e.x2), StoredSingle(e.y2)};
}

} // namespace qrt95
