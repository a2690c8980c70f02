#include "cadpick/files/jww_out.h"

#include "platform/core/cp932.h"

namespace cadpick {

void JwwOut::text(const QString& s)
{
    const QByteArray b = vb::toCp932(s);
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
