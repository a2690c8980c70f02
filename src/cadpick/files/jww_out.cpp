#include "cadpick/files/jww_out.h"

#include "cadpick/files/jww_bytes.h"
#include "platform/core/cp932.h"

namespace cadpick {

namespace {

// Whether the reader drops the last byte: one left alone after the characters before it, not
// printable on its own.
bool lastByteDropped(const QByteArray& b)
{
    const size_t n = size_t(b.size());
    size_t i = 0;
    while (n - i > 1)
        i += JwwLeadByte(uint8_t(b[qsizetype(i)])) ? 2 : 1;
    return n - i == 1 && !JwwPrintableSingle(uint8_t(b[qsizetype(i)]));
}

}  // namespace

void JwwOut::text(const QString& s)
{
    QByteArray b = vb::toCp932(s);
    // A text ending in a control character gets a NUL after it for the reader to drop, so that
    // it reads back as it was written.
    if (lastByteDropped(b) && !JwwLeadByte(uint8_t(b.back())))
        b.append('\0');
    const size_t n = size_t(b.size());
    if (n < 0xFF) {
        u8(uint8_t(n));
    } else if (n < 0xFFFF) {
        u8(0xFF);
        u16(uint16_t(n));
    } else {
        u8(0xFF);
        u16(0xFFFF);
        u32(uint32_t(n));
    }
    raw(b);
}

}  // namespace cadpick
