#pragma once
// A bounded little-endian reader over bytes it does not own: every read checks the bytes left
// and raises JwwBytesEnd instead of reading past the end.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cadpick {

struct JwwBytesEnd {};

// The byte classes of the Japanese code page an archived text is read by: a lead byte takes the
// next byte with it; a text's last byte standing alone is kept only when printable.
inline bool JwwLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
inline bool JwwPrintableSingle(uint8_t b) { return (b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF); }

class JwwBytes {
public:
    JwwBytes(const char* data, size_t size) : p_(reinterpret_cast<const uint8_t*>(data)), n_(size) {}
    explicit JwwBytes(const QByteArray& b) : JwwBytes(b.constData(), size_t(b.size())) {}
    // The bytes must outlive the reader.
    explicit JwwBytes(QByteArray&&) = delete;

    size_t pos() const { return pos_; }
    size_t left() const { return n_ - pos_; }

    uint8_t u8()
    {
        need(1);
        return p_[pos_++];
    }
    uint16_t u16()
    {
        need(2);
        const uint16_t v = uint16_t(p_[pos_] | (p_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    uint32_t u32()
    {
        need(4);
        const uint32_t v = uint32_t(p_[pos_]) | (uint32_t(p_[pos_ + 1]) << 8) | (uint32_t(p_[pos_ + 2]) << 16) |
                           (uint32_t(p_[pos_ + 3]) << 24);
        pos_ += 4;
        return v;
    }
    int16_t i16() { return int16_t(u16()); }
    int32_t i32() { return int32_t(u32()); }
    double f64()
    {
        need(8);
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i)
            v = (v << 8) | p_[pos_ + size_t(i)];
        pos_ += 8;
        double d;
        std::memcpy(&d, &v, sizeof d);
        return d;
    }
    void skip(size_t count)
    {
        need(count);
        pos_ += count;
    }
    const uint8_t* take(size_t count)
    {
        need(count);
        const uint8_t* at = p_ + pos_;
        pos_ += count;
        return at;
    }

private:
    void need(size_t count) const
    {
        if (count > n_ - pos_)
            throw JwwBytesEnd{};
    }
    const uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
};

}  // namespace cadpick
