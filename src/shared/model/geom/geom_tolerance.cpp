/*
 * Keeps the live tolerance scopes as a linked chain: a constructor links its scope in front of the
 * current one and the destructor puts the outer one back, so scopes must end in reverse order of
 * creation.
 */
#include "shared/model/geom/geom_tolerance.h"

namespace qrt95 {

namespace {
const PlanToleranceScope*& innermost()
{
    static const PlanToleranceScope* s = nullptr;
    return s;
}

std::function<PlanTolerance()>& source()
{
    static std::function<PlanTolerance()> s;
    return s;
}
} // namespace

PlanTolerance planTolerance()
{
    if (const PlanToleranceScope* s = innermost())
        return s->tolerance_;
    // Calling an empty std::function throws, hence the test before the call.
    if (source())
        return source()();
    return PlanTolerance{};
}

void setPlanToleranceSource(std::function<PlanTolerance()> s) { source() = std::move(s); }

PlanToleranceScope::PlanToleranceScope(const PlanTolerance& tolerance)
    : tolerance_(tolerance), outer_(innermost())
{
    innermost() = this;
}

PlanToleranceScope::~PlanToleranceScope() { innermost() = outer_; }

} // namespace qrt95
