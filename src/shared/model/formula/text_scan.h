#pragma once
// Plain searches for short ASCII marks in formula texts; the evaluator makes many of
// them on short texts, where a simple loop beats the general string search.
#include <QStringView>

namespace qrt95::scan {

// Position of the first occurrence of the needle (ASCII, or UTF-16 for the marks beyond
// it) at or after `from`, -1 when none.
template <typename C, size_t N>
inline qsizetype find(QStringView hay, const C (&needle)[N], qsizetype from = 0)
{
    constexpr qsizetype m = qsizetype(N) - 1;
    const qsizetype n = hay.size();
    const char16_t* h = hay.utf16();
    for (qsizetype i = from; i + m <= n; ++i) {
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

template <typename C, size_t N>
inline bool has(QStringView hay, const C (&needle)[N])
{
    return find(hay, needle) >= 0;
}

// Position of the first `c` at or after `from`, -1 when none.
inline qsizetype findChar(QStringView hay, char16_t c, qsizetype from = 0)
{
    const char16_t* h = hay.utf16();
    for (qsizetype i = from; i < hay.size(); ++i)
        if (h[i] == c)
            return i;
    return -1;
}

} // namespace qrt95::scan
