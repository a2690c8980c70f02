#pragma once
// Archive bytes written by hand for the reader tests: little-endian numbers, texts with their
// length prefix, entity records and class tags as Jw_cad writes them.
#include <QByteArray>

#include <cstdint>
#include <cstring>

namespace cadpicktest {

struct Bytes {
    QByteArray b;

    Bytes& u8(uint8_t v)
    {
        b.append(char(v));
        return *this;
    }
    Bytes& u16(uint16_t v) { return u8(uint8_t(v)).u8(uint8_t(v >> 8)); }
    Bytes& u32(uint32_t v) { return u16(uint16_t(v)).u16(uint16_t(v >> 16)); }
    Bytes& f64(double d)
    {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        for (int i = 0; i < 8; ++i)
            u8(uint8_t(v >> (8 * i)));
        return *this;
    }
    Bytes& raw(const QByteArray& a)
    {
        b.append(a);
        return *this;
    }
    // A text: BYTE length, or 0xFF and a WORD length.
    Bytes& text(const QByteArray& t)
    {
        if (t.size() < 255)
            u8(uint8_t(t.size()));
        else
            u8(0xFF).u16(uint16_t(t.size()));
        return raw(t);
    }
    // A class introduced by tag 0xFFFF.
    Bytes& newClass(const QByteArray& name) { return u16(0xFFFF).u16(1).u16(uint16_t(name.size())).raw(name); }
    Bytes& base(uint8_t penStyle = 1, int16_t penColor = 2, int16_t layer = 0, int16_t layerGroup = 0, int16_t flags = 0)
    {
        return u32(0).u8(penStyle).u16(uint16_t(penColor)).u16(1).u16(uint16_t(layer)).u16(uint16_t(layerGroup)).u16(
            uint16_t(flags));
    }
    Bytes& sen(double x1, double y1, double x2, double y2, int16_t layerGroup = 0)
    {
        return base(1, 2, 0, layerGroup).f64(x1).f64(y1).f64(x2).f64(y2);
    }
    Bytes& enko(double cx, double cy, double r, double start, double span, double flat = 1, int32_t full = 0)
    {
        return base().f64(cx).f64(cy).f64(r).f64(start).f64(span).f64(0).f64(flat).u32(uint32_t(full));
    }
    Bytes& ten(double x, double y, uint8_t penStyle = 1)
    {
        base(penStyle).f64(x).f64(y).u32(0);
        if (penStyle == 100)
            u32(3).f64(0.5).f64(2);
        return *this;
    }
    Bytes& moji(const QByteArray& t, double x = 0, double y = 0)
    {
        return base().f64(x).f64(y).f64(x + 10).f64(y).u32(3).f64(3).f64(3).f64(0.5).f64(0).text("MS").text(t);
    }
    Bytes& block(double x, double y, double sx, double sy, double angle, int32_t number, uint8_t penStyle = 1)
    {
        return base(penStyle).f64(x).f64(y).f64(sx).f64(sy).f64(angle).u32(uint32_t(number));
    }
    int size() const { return int(b.size()); }
};

// The 144-byte head of a "Jw_win" block: reference point and 16 group scales.
inline Bytes clipHead(double refX, double refY, double scale0 = 1, double scale1 = 1)
{
    Bytes h;
    h.f64(refX).f64(refY).f64(scale0).f64(scale1);
    for (int g = 2; g < 16; ++g)
        h.f64(1);
    return h;
}

}  // namespace cadpicktest
