#pragma once
// What the reread fuzz targets share: the check that a value read from the input equals
// the value read back after writing it, and the text a float is held in by the files.
#include "platform/core/cp932.h"
#include "platform/core/currency.h"
#include "shared/model/formula/number_text.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

#include <cstdio>
#include <cstdlib>

namespace fuzzjob {

// Bytes that are no Windows-31J text read as U+FFFD, which no file can hold: such an input
// is not compared.
inline bool decodable(const uint8_t* data, size_t size)
{
    return !vb::fromCp932(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)))
                .contains(QChar::ReplacementCharacter);
}

// Stops the run when what was read first and what reads back after writing differ.
inline void checkSame(const QString& first, const QString& reread, const char* what)
{
    if (first == reread)
        return;
    std::fprintf(stderr, "%s: read back differs\n--- first\n%s\n--- read back\n%s\n", what,
                 first.toUtf8().constData(), reread.toUtf8().constData());
    std::abort();
}

inline QString text(int v) { return QString::number(v); }
inline QString text(const vb::Currency& v) { return QString::number(v.raw()); }
// A float as a file holds it: seven significant digits.
inline QString text(float v) { return qrt95::WrittenNumberText(v); }

template <class T>
void checkSameValue(const T& first, const T& reread, const char* what)
{
    checkSame(text(first), text(reread), what);
}

} // namespace fuzzjob
