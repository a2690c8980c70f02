#pragma once
// The screen-fit font sizes the list-page benchmarks give their pages.
#include <algorithm>
#include <iterator>

namespace benchjob {

inline void setPageFit(float (&fit)[13])
{
    const float sizes[13] = {0, 4.5f, 6, 7.5f, 9, 10.5f, 12, 13.5f, 15, 18, 21, 24, 27};
    std::copy(std::begin(sizes), std::end(sizes), fit);
}

} // namespace benchjob
