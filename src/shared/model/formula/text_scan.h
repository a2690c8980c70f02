#pragma once
// Plain searches for short ASCII marks in formula texts; the evaluator makes many of
// them on short texts, where a simple loop beats the general string search.
#include <QStringView>

namespace qrt95::scan {

// Position of the first occurrence of the ASCII needle, -1 when none.
template <size_t N>
inline qsizetype find(QStringView hay, const char (&needle)[N])
{
    constexpr qsizetype m = qsizetype(N) - 1;
    const qsizetype n = hay.size();
    const char16_t* h = hay.utf16();
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (h[i] != char16_t(needle[0]))
            continue;
        qsizetype k = 1;
        while (k < m && h[i + k] == char16_t(needle[k]))
            ++k;
        if (k == m)
            return i;
    }
    return -1;
}

template <size_t N>
inline bool has(QStringView hay, const char (&needle)[N])
{
    return find(hay, needle) >= 0;
}

} // namespace qrt95::scan
