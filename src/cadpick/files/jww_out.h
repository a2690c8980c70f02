#pragma once
// Little-endian archive bytes appended to a buffer: numbers, and texts with their length prefix
// (one byte; 0xFF and a WORD from 255 bytes on; 0xFF, 0xFFFF and a DWORD from 0xFFFF on).
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>

namespace cadpick {

class JwwOut {
public:
    QByteArray bytes;

    void u8(uint8_t v) { bytes.append(char(v)); }
    void u16(uint16_t v)
    {
        u8(uint8_t(v));
        u8(uint8_t(v >> 8));
    }
    void u32(uint32_t v)
    {
        u16(uint16_t(v));
        u16(uint16_t(v >> 16));
    }
    void f64(double d)
    {
        uint64_t v;
        std::memcpy(&v, &d, sizeof v);
        for (int i = 0; i < 8; ++i)
            u8(uint8_t(v >> (8 * i)));
    }
    void raw(const QByteArray& b) { bytes.append(b); }
    // A text in the Japanese code page; one ending in a control character is followed by a NUL
    // inside its length, which the reader drops.
    void text(const QString& s);
};

}  // namespace cadpick
