/*
 * Converts between a drawing document and the fixed binary layout of JWC files, and merges JWS
 * files into an open document. A JWC file is a 200-byte signature and memo block, three 200-byte
 * blocks of comma-separated values, binary tables, and then the entity records. The value blocks
 * are read and written through the same slot tables, so both directions share one column order.
 * The first value block sets the paper and scale that later coordinates need. Errors come back as
 * messages, an empty string meaning success; running out of bytes raises JwwBytesEnd, which the
 * read functions turn into a message. The writer works on an expanded copy and hands over bytes
 * only if no value broke a limit.
 */
#include "cadpick/files/jwc_file.h"

#include "cadpick/doc/jww_lists.h"
#include "cadpick/files/jww_archive.h"
#include "cadpick/files/jww_writer.h"
#include "cadpick/geom/jww_expand.h"
#include "cadpick/geom/jww_geometry.h"
#include "cadpick/geom/jww_transform.h"
#include "platform/core/cp932.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace cadpick {

namespace {

constexpr size_t kBlock = 200;
constexpr qsizetype kValueLine = qsizetype(kBlock) - 1;   // a value block's values, its newline after them
constexpr qsizetype kSignatureBytes = 40;
constexpr qsizetype kMemoBytes = 64;
constexpr int kMaxTempPoints = 100;
constexpr int kSheetUnitsAcross = 518;   // the drawing's width in sheet units
// The same address as "4000:0000" in the third value block once hexAddress has dropped the colon.
constexpr uint32_t kTextArea = 0x40000000;

int64_t roundedCount(double v)
{
    // The negated comparison also sends NaN to 0. Below the limit the cast to int64_t cannot
    // overflow.
    if (!(std::fabs(v) < 9.0e15))
        return 0;
    return int64_t(std::nearbyint(v));
}

// A dimension setting's value rounded; one beyond the counts' range is held at its edge, so
// that it saturates like any other too large for its digits.
int64_t roundedSetting(double v)
{
    // The clamp edge lies inside roundedCount's limit; beyond that limit the value would drop to 0
    // instead of saturating.
    return std::isnan(v) ? 0 : roundedCount(std::clamp(v, -8.0e15, 8.0e15));
}

int32_t saturated(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// v x p for a digit weight p of at most 10^8, v first held where the product cannot overflow
// and still lies outside the 32-bit range whenever v x p would.
int64_t weighted(int64_t v, int64_t p)
{
    // 2^34 x 10^8 is about 1.7 x 10^18, which fits int64_t, and 2^34 alone is already past the
    // 32-bit range for p = 1.
    constexpr int64_t kHeld = int64_t(1) << 34;
    return std::clamp<int64_t>(v, -kHeld, kHeld) * p;
}

// Rounds towards minus infinity, where C++ division rounds towards zero: -7 / 2 gives -4, not -3.
// b must not be 0.
int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The digit of weight 10^k replaced by v.
int32_t withDigit(int32_t value, int k, int64_t v)
{
    int64_t p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    const int64_t x = value;
    // For 12345, k 2 and v 7, the digit 3 is taken out as 300 and 700 put in, giving 12745. A v
    // above 9 carries into the higher digits: 12 gives 13245.
    return saturated(x - p * floorDiv(x % (p * 10), p) + weighted(v, p));
}

// The values of one 200-byte block, in order.
struct Values {
    // Shrinks with each value taken. Once it is empty further values come out as empty text, so
    // the numbers missing from a short block read as 0.
    QString rest;
    double next() { return JWCValue_Number(JWCValue_Next(rest)); }
    int64_t count() { return roundedCount(next()); }
    int64_t setting() { return roundedSetting(next()); }
    QString text() { return JWCValue_Next(rest); }
};

// Latin-1 turns each byte into one character, so any byte content can be split at the commas.
Values block(JwwBytes& in) { return Values{QString::fromLatin1(reinterpret_cast<const char*>(in.take(kBlock)), kBlock)}; }

// "4000:012c" becomes 0x4000012C: separators and blanks are dropped and at most eight digits are
// used. Text that is not hexadecimal gives 0.
uint32_t hexAddress(const QString& v)
{
    QString digits;
    for (QChar c : v)
        if (c.isLetterOrNumber())
            digits += c;
    bool ok = false;
    const uint32_t a = digits.left(8).toUInt(&ok, 16);
    return ok ? a : 0;
}

float f32(JwwBytes& in)
{
    const uint32_t v = in.u32();
    float f;
    std::memcpy(&f, &v, sizeof f);
    return f;
}

// Maps sheet units, counted from the paper's corner, to millimetres from its centre. With W 297
// and 518 units across, S is about 0.573, so 0 gives -148.5, 259 gives 0 and 518 gives 148.5. S, W
// and H must be set before any record is read.
struct Sheet {
    double S = 0, W = 0, H = 0;
    double x(float v) const { return double(v) * S - W / 2; }
    double y(float v) const { return double(v) * S - H / 2; }
};

// The high half of the byte is the group and the low half the layer: 0x2A is group 2, layer 10.
void setLayer(JwwEntityBase& e, uint8_t b)
{
    e.layerGroup = int16_t(b >> 4);
    e.layer = int16_t(b & 15);
}

// Takes exactly 22 bytes, the size the callers pass to fits; a change here must be made there and
// in the writer's line loop too.
CDataSen readSen(JwwBytes& in, const Sheet& s)
{
    CDataSen l;
    l.startX = s.x(f32(in));
    l.startY = s.y(f32(in));
    l.endX = s.x(f32(in));
    l.endY = s.y(f32(in));
    l.penStyle = in.u8();
    l.penColor = in.u8();
    setLayer(l, in.u8());
    in.skip(1);
    const uint8_t a = in.u8(), b = in.u8();
    // The three bits of b land eight places higher in flags, for example 0x08 as 0x800; other bits
    // of b are dropped.
    l.flags = int16_t((a & 0x20) | ((b & 0x08) ? 0x800 : 0) | ((b & 0x10) ? 0x1000 : 0) | ((b & 0x20) ? 0x2000 : 0));
    return l;
}

CDataEnko readEnko(JwwBytes& in, const Sheet& s)
{
    CDataEnko a;
    a.centerX = s.x(f32(in));
    a.centerY = s.y(f32(in));
    a.radius = double(f32(in)) * s.S;
    a.flatness = in.i16() / 10000.0;
    // Declarators are initialised from left to right, so the three reads follow the byte order.
    // Moving them into the arguments of one call would lose that guarantee.
    const double start = in.i32(), end = in.i32(), tilt = in.i32();
    // The file counts angles in 1/65536 degree: 5898240 is 90 degrees.
    a.startAngle = start / 65536 * kDegree;
    // The file holds the end angle, the record the sweep. From 270 to 90 degrees gives -180, which
    // the next step turns into 180.
    a.arcAngle = end / 65536 * kDegree - a.startAngle;
    if (a.arcAngle <= 0)
        a.arcAngle += kTwoPi;
    // Equal start and end angles give a difference of exactly 0 and so exactly kTwoPi, which makes
    // the exact comparison work for them.
    if (a.arcAngle == kTwoPi)
        a.fullCircle = 1;
    a.tiltAngle = tilt / 65536 * kDegree;
    a.penStyle = in.u8();
    a.penColor = in.u8();
    setLayer(a, in.u8());
    in.skip(1);
    a.flags = int16_t(in.u8() & 0xF0);
    in.skip(1);
    return a;
}

// Takes 12 bytes. Here the layer byte comes before the colour, the reverse of the line and arc
// records.
CDataTen readTen(JwwBytes& in, const Sheet& s)
{
    CDataTen p;
    p.x = s.x(f32(in));
    p.y = s.y(f32(in));
    setLayer(p, in.u8());
    p.penColor = in.u8();
    p.flags = int16_t(in.u8() & 0xF0);
    in.skip(1);
    return p;
}

// A text entity still without its string. The strings follow after all records, and the address
// serves to measure them.
struct TextRecord {
    CDataMoji text;
    uint32_t address = 0;
};

TextRecord readMojiRecord(JwwBytes& in, const Sheet& s)
{
    TextRecord r;
    CDataMoji& t = r.text;
    t.startX = s.x(f32(in));
    t.startY = s.y(f32(in));
    t.endX = s.x(f32(in));
    t.endY = s.y(f32(in));
    r.address = in.u32();
    t.textKind = in.u8();
    setLayer(t, in.u8());
    const uint8_t a = in.u8(), b = in.u8();
    // b becomes the high byte of flags, so a b of 0x80 or more makes flags negative; the writer's
    // shift and mask give the same byte back.
    t.flags = int16_t((a & 0xF0) | (b << 8));
    return r;
}

// The texts of the records, their lengths from the addresses, sized by the text kinds.
QString readTexts(JwwBytes& in, std::vector<TextRecord>& records, uint32_t end, const JwwHeader& h,
                  const QString& fontName, JwwEntityLists& lists)
{
    for (size_t i = 0; i < records.size(); ++i) {
        CDataMoji& t = records[i].text;
        // Each string ends one byte before the next record's address, the last one before the
        // area's end. Addresses 0x40000000 and 0x40000006 mean five bytes of text and a
        // terminator. The signed difference turns addresses that do not increase into an empty
        // text.
        const int64_t next = i + 1 < records.size() ? records[i + 1].address : end;
        const int64_t length = next - int64_t(records[i].address) - 1;
        t.text = length > 0 ? JWCFixText_Read(in, size_t(length)) : QString();
        // Steps over the terminator, which is there even for an empty text.
        in.skip(1);
        // The kind indexes the eleven-entry text kind tables below, so a larger byte from the file
        // has to stop the read here. Texts added before it stay in the lists.
        if (t.textKind < 0 || t.textKind > 10)
            return kJwcBadData;
        const size_t k = size_t(t.textKind);
        t.fontName = fontName;
        t.sizeX = h.textKindSizeX[k];
        t.sizeY = h.textKindSizeY[k];
        t.spacing = h.textKindSpacing[k];
        t.penColor = int16_t(h.textKindColor[k]);
        const double a = Geo_Angle(t.startX, t.startY, t.endX, t.endY);
        t.angle = a < 0 ? 0 : a / kDegree;   // a text of no length lies level
        JwwLists_AddMoji(lists, t);
    }
    return QString();
}

// Counts no larger than the bytes left can hold at `size` bytes each.
bool fits(const JwwBytes& in, int64_t count, size_t size) { return count >= 0 && uint64_t(count) <= in.left() / size; }

// Narrows to float and writes up to seven significant digits without an exponent. 0.00001 comes
// out of the first format as 1e-05, is redone as 0.0000100000 and trimmed to 0.00001; 12345678 is
// redone the same way and keeps all its digits.
QString single(double v)
{
    const float f = float(v);
    QString t = QString::number(double(f), 'g', 7);
    if (t.contains(QLatin1Char('e'))) {
        t = QString::number(double(f), 'f', 10);
        if (t.contains(QLatin1Char('.'))) {
            while (t.endsWith(QLatin1Char('0')))
                t.chop(1);
            if (t.endsWith(QLatin1Char('.')))
                t.chop(1);
        }
    }
    return t;
}

// Works like single but keeps the double and up to 15 significant digits.
QString plain(double v)
{
    QString t = QString::number(v, 'g', 15);
    if (t.contains(QLatin1Char('e'))) {
        t = QString::number(v, 'f', 15);
        // The test for a point ends the trimming at "10.", so the zeros of a whole number survive.
        while (t.contains(QLatin1Char('.')) && t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

QString oneDecimal(double v) { return QString::number(v, 'f', 1); }

// The value as VB writes it with a fixed number of digits ("00000000"): zero-padded, a minus
// sign in front of a negative value.
QString digits(int32_t v, int width)
{
    // Widening first gives even the smallest int32_t a positive counterpart.
    const QString d = QString::number(std::abs(int64_t(v))).rightJustified(width, QLatin1Char('0'));
    return v < 0 ? QLatin1Char('-') + d : d;
}

// The entity counts at the head of the first value block, in file order.
enum Count { kLineCount, kArcCount, kTextCount, kPointCount, kTempPointCount, kCounts };

// What the value blocks are read into: the header, the read state, the sheet and the counts.
struct BlockRead {
    JwwHeader& h;
    JWCReadState& st;
    Sheet& s;
    int64_t counts[kCounts] = {};
    // The scale comes one value before the group it belongs to, so it has to wait here.
    double writeScale = 0;    // of the write layer group, placed when the group is read
};

// What they are written from.
struct BlockWrite {
    // A reference, so the header must outlive this struct. The area member may still be 0 while
    // the first two blocks are written, as only the third uses it.
    const JwwHeader& h;
    size_t counts[kCounts];
    double W, H, S;
    int64_t area;   // bytes of the text area
    // Zero-padding puts digit n, counted from the right, at position 8 - n: in 12345678, digit 3
    // is mid(5, 1), the 6. The nine-digit strings below use 9 - n.
    QString d1() const { return digits(h.dimensionSetting[0], 8); }
    QString d3() const { return digits(h.dimensionSetting[2], 9); }
    QString d4() const { return digits(h.dimensionSetting[3], 9); }
    bool writeGroupIn() const { return h.writeLayerGroup >= 0 && h.writeLayerGroup < kGroups; }
};

// `count` values of a block, the i-th of them read into the document and written from it; a
// slot without a reader is skipped, one without a writer writes `fixed`.
struct Slot {
    const char* name;   // what its values hold, by the header's names
    int count;
    // A plain function pointer, so the lambdas in the tables cannot capture; whatever they need
    // travels in BlockRead or BlockWrite. The index i counts within the slot, from 0.
    void (*read)(BlockRead&, Values&, int i);
    QString (*write)(const BlockWrite&, int i);
    const char* fixed = nullptr;
};

// A value the drawing does not keep: written as the file always has it.
Slot reserved(const char* text) { return Slot{"reserved", 1, nullptr, nullptr, text}; }

int32_t& ds(BlockRead& r, int k) { return r.h.dimensionSetting[size_t(k)]; }

// The order is the file's order, and some slots rely on earlier ones: the scale precedes its
// group, and the paper size precedes the grid origin and the sheet units. The dimension settings
// are packed decimal digits, and each slot replaces its own digits and keeps the rest. Reading
// digits 2 and 1 puts one value into both by multiplying by 11: 3 turns 12345678 into 12345633.
const Slot kBlock1[] = {
    {"counts", 5, [](BlockRead& r, Values& v, int i) { r.counts[i] = v.count(); },
     [](const BlockWrite& w, int i) { return QString::number(w.counts[i]); }},
    {"textKind", 1, [](BlockRead& r, Values& v, int) { r.h.textKind = saturated(v.count()); },
     [](const BlockWrite& w, int) { return QString::number(w.h.textKind); }},
    {"dimensionSetting[0] digits 8 and 7", 1, [](BlockRead& r, Values& v, int) { ds(r, 0) = saturated(int64_t(ds(r, 0) % 1000000) + weighted(v.setting(), 1000000)); },
     [](const BlockWrite& w, int) { return w.d1().left(2); }},
    {"dimensionSetting[0] digits 2 and 1", 1, [](BlockRead& r, Values& v, int) { ds(r, 0) = saturated(int64_t(ds(r, 0)) - ds(r, 0) % 100 + weighted(v.setting(), 11)); },
     [](const BlockWrite& w, int) { return w.d1().right(1); }},
    {"dimensionSetting[0] digit 3", 1, [](BlockRead& r, Values& v, int) { ds(r, 0) = withDigit(ds(r, 0), 2, v.setting()); },
     [](const BlockWrite& w, int) { return w.d1().mid(5, 1); }},
    {"groupScale of writeLayerGroup", 1, [](BlockRead& r, Values& v, int) { r.writeScale = v.next(); },
     [](const BlockWrite& w, int) { return single(w.writeGroupIn() ? w.h.groupScale[size_t(w.h.writeLayerGroup)] : 1); }},
    {"writeLayerGroup*16 + groupWriteLayer", 1,
     [](BlockRead& r, Values& v, int) {
         // 35 gives group 2; the write layers themselves come later from their own byte table.
         // Flooring makes -1 group -1, which the range test rejects, where plain division would
         // give group 0.
         r.h.writeLayerGroup = saturated(floorDiv(v.count(), 16));
         if (r.h.writeLayerGroup >= 0 && r.h.writeLayerGroup < kGroups)
             r.h.groupScale[size_t(r.h.writeLayerGroup)] = r.writeScale;
     },
     [](const BlockWrite& w, int) {
         const int g = w.h.writeLayerGroup;
         return QString::number(w.writeGroupIn() ? g * 16 + w.h.groupWriteLayer[size_t(g)] : 0);
     }},
    {"paperSize", 1,
     [](BlockRead& r, Values& v, int) {
         // Later slots of this block and all coordinates depend on this size. An unknown code
         // leaves width and height at 0.
         r.h.paperSize = saturated(v.count());
         r.s.W = JWCPaper_Width(r.h.paperSize);
         r.s.H = JWCPaper_Height(r.h.paperSize);
         r.st.halfWidth = float(r.s.W / 2);
         r.st.halfHeight = float(r.s.H / 2);
     },
     [](const BlockWrite& w, int) { return QString::number(w.h.paperSize); }},
    reserved("2"),
    reserved("1"),
    {"printOrigin", 2, [](BlockRead& r, Values& v, int i) { (i == 0 ? r.h.printOriginX : r.h.printOriginY) = v.next(); },
     [](const BlockWrite& w, int i) { return single(i == 0 ? w.h.printOriginX : w.h.printOriginY); }},
    reserved("5"),
    reserved("10"),
    {"drawOptions[11]", 1, [](BlockRead& r, Values& v, int) { r.h.drawOptions[11] = saturated(v.count()); },
     [](const BlockWrite& w, int) { return QString::number(w.h.drawOptions[11]); }},
    {"reserved 1 to 6", 6, nullptr, [](const BlockWrite&, int i) { return QString::number(i + 1); }},
    {"gridSpacing", 2, [](BlockRead& r, Values& v, int i) { (i == 0 ? r.h.gridSpacingX : r.h.gridSpacingY) = v.next(); },
     [](const BlockWrite& w, int i) { return plain(i == 0 ? w.h.gridSpacingX : w.h.gridSpacingY); }},
    {"gridOrigin", 2,
     [](BlockRead& r, Values& v, int i) {
         // Changes the sign and moves the origin from the paper's corner to its centre. The writer
         // applies the same formula, which is its own inverse: with W 297, 10 is stored as -158.5
         // and written as 10 again.
         if (i == 0)
             r.h.gridOriginX = -v.next() - r.s.W / 2;
         else
             r.h.gridOriginY = -v.next() - r.s.H / 2;
     },
     [](const BlockWrite& w, int i) { return single(i == 0 ? -w.h.gridOriginX - w.W / 2 : -w.h.gridOriginY - w.H / 2); }},
    reserved("0"),
    {"sheet units across the paper", 1,
     [](BlockRead& r, Values& v, int) {
         const double across = v.next();   // sheet units across the paper's width
         // The writer puts a fixed 518 here, which must stay equal to kSheetUnitsAcross, by which
         // it scales the coordinates. A zero gives scale 0 instead of a division by zero.
         r.st.scale = across != 0 ? r.s.W / across : 0;
         r.s.S = r.st.scale;
     },
     nullptr, "518"},
    reserved("0"),
};

const Slot kBlock2[] = {
    {"dimensionSetting[1] digits 4 to 1, tenths", 1,
     [](BlockRead& r, Values& v, int) {
         // Tenths are stored as whole numbers, and a negative one is moved up by 1000: -2.5
         // becomes -25 and then 975.
         int64_t a = roundedSetting(v.next() * 10);
         if (a < 0)
             a += 1000;
         // Only the low four digits change: a setting of 120034 and a value of 2.5 give 120025.
         ds(r, 1) = saturated(int64_t(ds(r, 1)) - ds(r, 1) % 10000 + a);
     },
     // The stored digits of the second setting written as they are read back: the low four as
     // tenths, the rest as tenths.
     [](const BlockWrite& w, int) {
         // 123456 splits into 3456, written here as 345.6, and 12, written by the next slot as
         // 1.2.
         const int32_t d = w.h.dimensionSetting[1];
         return oneDecimal(double(int64_t(d) - floorDiv(d, 10000) * 10000) / 10);
     }},
    {"dimensionSetting[1] from digit 5, tenths", 1,
     [](BlockRead& r, Values& v, int) {
         int64_t b = roundedSetting(v.next() * 10);
         if (b < 0)
             b += 1000;
         ds(r, 1) = saturated(int64_t(ds(r, 1) % 10000) + weighted(b, 10000));
     },
     [](const BlockWrite& w, int) { return oneDecimal(double(floorDiv(w.h.dimensionSetting[1], 10000)) / 10); }},
    {"dimensionSetting[2] digits 3 to 1, tenths", 1, [](BlockRead& r, Values& v, int) { ds(r, 2) = saturated(int64_t(ds(r, 2)) - ds(r, 2) % 1000 + roundedSetting(v.next() * 10)); },
     [](const BlockWrite& w, int) { return oneDecimal(w.d3().right(3).toInt() / 10.0); }},
    {"dimensionSetting[2] digits 6 to 4, tenths", 1,
     [](BlockRead& r, Values& v, int) {
         // The three middle digits are cleared and refilled: 123456789 with a value of 2.5 becomes
         // 123000789 and then 123025789.
         const int64_t d = roundedSetting(v.next() * 10);
         ds(r, 2) = saturated(int64_t(ds(r, 2)) - 1000 * floorDiv(ds(r, 2) % 1000000, 1000) + weighted(d, 1000));
     },
     [](const BlockWrite& w, int) { return oneDecimal(w.d3().mid(3, 3).toInt() / 10.0); }},
    {"dimensionSetting[3] digit 7", 1, [](BlockRead& r, Values& v, int) { ds(r, 3) = withDigit(ds(r, 3), 6, v.setting()); },
     [](const BlockWrite& w, int) { return w.d4().mid(2, 1); }},
    {"dimensionSetting[3] digit 8", 1, [](BlockRead& r, Values& v, int) { ds(r, 3) = withDigit(ds(r, 3), 7, v.setting()); },
     [](const BlockWrite& w, int) { return w.d4().mid(1, 1); }},
    {"dimensionSetting[3] digit 9", 1, [](BlockRead& r, Values& v, int) { ds(r, 3) = withDigit(ds(r, 3), 8, v.setting() != 0 ? 1 : 0); },
     [](const BlockWrite& w, int) { return w.d4().left(1); }},
    {"dimensionSetting[0] digits 6 to 4", 3, [](BlockRead& r, Values& v, int i) { ds(r, 0) = withDigit(ds(r, 0), 5 - i, v.setting()); },
     [](const BlockWrite& w, int i) { return w.d1().mid(2 + i, 1); }},
    {"textBaseShift", 6,
     [](BlockRead& r, Values& v, int i) {
         (i < 3 ? r.h.textBaseShiftX[size_t(i)] : r.h.textBaseShiftY[size_t(i - 3)]) = v.next();
     },
     [](const BlockWrite& w, int i) {
         return oneDecimal(double(float(i < 3 ? w.h.textBaseShiftX[size_t(i)] : w.h.textBaseShiftY[size_t(i - 3)])));
     }},
    {"textArrangeCount", 1, [](BlockRead& r, Values& v, int) { r.h.textArrangeCount = v.next(); },
     [](const BlockWrite& w, int) { return single(w.h.textArrangeCount); }},
    reserved("0"),
    reserved("0"),
    reserved("1000.000"),
    reserved("100.000"),
    reserved("200.000"),
    reserved("300.000"),
    reserved("400.000"),
    reserved("500.000"),
    {"viewOrigin", 2, [](BlockRead& r, Values& v, int i) { (i == 0 ? r.h.viewOriginX : r.h.viewOriginY) = v.next(); },
     [](const BlockWrite& w, int i) { return single(i == 0 ? w.h.viewOriginX : w.h.viewOriginY); }},
    {"viewScale", 1, [](BlockRead& r, Values& v, int) { r.h.viewScale = v.next(); },
     [](const BlockWrite& w, int) { return single(w.h.viewScale); }},
};

const Slot kBlock3[] = {
    {"text area start", 1, [](BlockRead& r, Values& v, int) { r.st.textAreaStart = hexAddress(v.text()); }, nullptr, "4000:0000"},
    {"text area end", 1, [](BlockRead& r, Values& v, int) { r.st.textAreaEnd = hexAddress(v.text()); },
     [](const BlockWrite& w, int) {
         // Four hexadecimal digits hold at most 0xFFFF, a limit JWCFile_Write checks before this
         // slot runs. An area of 300 bytes gives 4000:012c.
         return QStringLiteral("4000:") + QString::number(w.area & 0xFFFF, 16).rightJustified(4, QLatin1Char('0'));
     }},
    {"markJump 1 to 5: X, Y, scale", 15,
     [](BlockRead& r, Values& v, int i) {
         // Value 7 belongs to entry 3 and is its Y. Entries 6 to 8 have no place in the file and
         // keep what the header held.
         const size_t j = size_t(i / 3 + 1);
         switch (i % 3) {
         case 0: r.h.markJumpX[j] = v.next() * r.s.S; break;
         case 1: r.h.markJumpY[j] = v.next() * r.s.S; break;
         default: r.h.markJumpScale[j] = v.next(); break;
         }
     },
     [](const BlockWrite& w, int i) {
         const size_t j = size_t(i / 3 + 1);
         switch (i % 3) {
         case 0: return single(w.h.markJumpX[j] / w.S);
         case 1: return single(w.h.markJumpY[j] / w.S);
         default: return single(w.h.markJumpScale[j]);
         }
     }},
    {"shadowLatitude", 1, [](BlockRead& r, Values& v, int) { r.h.shadowLatitude = v.next(); },
     [](const BlockWrite& w, int) { return single(w.h.shadowLatitude); }},
    reserved("-23.45"),
    {"wallShadowLevel", 1, [](BlockRead& r, Values& v, int) { r.h.wallShadowLevel = v.next(); },
     [](const BlockWrite& w, int) { return single(w.h.wallShadowLevel); }},
    reserved("0"),
    reserved("-1"),
    reserved("14"),
    {"textArrangePitch", 1, [](BlockRead& r, Values& v, int) { r.h.textArrangePitch = v.next(); },
     [](const BlockWrite& w, int) { return plain(w.h.textArrangePitch); }},
};

// The three value blocks in file order.
const std::span<const Slot> kValueBlocks[] = {kBlock1, kBlock2, kBlock3};

void readBlock(JwwBytes& in, std::span<const Slot> table, BlockRead& r)
{
    Values v = block(in);
    for (const Slot& slot : table)
        for (int i = 0; i < slot.count; ++i) {
            // A slot without a reader must still use up its value, or all later values would shift
            // by one place.
            if (slot.read)
                slot.read(r, v, i);
            else
                v.next();
        }
}

// Each slot needs a writer or a fixed text; both functions walk the same tables, so a new slot
// added to a table takes its place in reading and writing at once.
QStringList blockValues(std::span<const Slot> table, const BlockWrite& w)
{
    QStringList values;
    for (const Slot& slot : table)
        for (int i = 0; i < slot.count; ++i)
            values << (slot.write ? slot.write(w, i) : QString::fromLatin1(slot.fixed));
    return values;
}

// Expects the 40 signature bytes to be consumed already. The steps follow the byte order of the
// file and cannot be rearranged.
QString readDrawing(JwwBytes& in, JwwDocument& doc, const QString& fontName, JWCReadState& st)
{
    JwwHeader& h = doc.header;
    JwwEntityLists& e = doc.data.entities;
    const QByteArray memo(reinterpret_cast<const char*>(in.take(kMemoBytes)), kMemoBytes);
    // The field is padded with zero bytes, which must not end up in the memo.
    QByteArray kept;
    for (char c : memo)
        if (c != '\0')
            kept += c;
    h.memo = vb::fromCp932(kept);   // the file's own memo, not added to one read before
    // Skips the remaining 200 - 40 - 64 = 96 bytes, so that the value blocks start at byte 200.
    in.skip(kBlock - kSignatureBytes - kMemoBytes);

    Sheet s;
    // Holds references, so the slots fill h, st and s themselves, and s is ready for coordinates
    // once the three blocks are read.
    BlockRead r{h, st, s};
    for (const std::span<const Slot> b : kValueBlocks)
        readBlock(in, b, r);
    const int64_t nLines = r.counts[kLineCount], nArcs = r.counts[kArcCount], nTexts = r.counts[kTextCount],
                  nPoints = r.counts[kPointCount];
    const int64_t T = r.counts[kTempPointCount];

    // Must come before the loop that indexes the fixed arrays with T.
    if (T > kMaxTempPoints || T < 0)
        return kJwcBadData;
    st.tempPointCount = int16_t(T);
    // All 101 entries of each table are in the file whatever T is, so they are read in full to
    // keep the position right. Entry 0 is read and ignored.
    float tx[kMaxTempPoints + 1], ty[kMaxTempPoints + 1];   // entries 1 to 100
    uint8_t tl[kMaxTempPoints + 1];
    for (float& v : tx)
        v = f32(in);
    for (float& v : ty)
        v = f32(in);
    for (uint8_t& v : tl)
        v = in.u8();
    for (int i = 1; i <= T; ++i) {
        CDataTen p;
        p.x = s.x(tx[i]);
        p.y = s.y(ty[i]);
        setLayer(p, tl[i]);
        p.isTemporary = 1;
        JwwLists_AddTen(e, p);
    }

    for (int32_t& v : h.textKindColor)
        v = in.i16();
    // Sizes and spacings are stored in tenths: 25 is 2.5.
    for (double& v : h.textKindSizeX)
        v = in.i16() / 10.0;
    for (double& v : h.textKindSizeY)
        v = in.i16() / 10.0;
    for (double& v : h.textKindSpacing)
        v = in.i16() / 10.0;

    // The signature tells whether the 16 group scales take two bytes each or four. Getting this
    // wrong would displace everything after them.
    const bool words = st.fileSignature == kJwcSignatureWord;
    for (double& g : h.groupScale)
        g = words ? double(in.i16()) : double(f32(in));
    // The file has the editable marks of groups and layers first, then the shown marks. Their sum
    // is the state: 0 for neither, 1 for shown only, 2 for both.
    std::array<uint8_t, kGroups> gEdit{}, gShown{};
    std::array<uint8_t, kGroups * kLayers> lEdit{}, lShown{};
    for (uint8_t& v : gEdit)
        v = in.u8() ? 1 : 0;
    for (uint8_t& v : lEdit)
        v = in.u8() ? 1 : 0;
    for (uint8_t& v : gShown)
        v = in.u8() ? 1 : 0;
    for (uint8_t& v : lShown)
        v = in.u8() ? 1 : 0;
    for (size_t g = 0; g < kGroups; ++g) {
        h.groupState[g] = gEdit[g] + gShown[g];
        for (size_t l = 0; l < kLayers; ++l)
            h.layerState[g][l] = lEdit[g * 16 + l] + lShown[g * 16 + l];
    }
    // State 3 marks the write group and, below, the write layers. It is set after the sums, which
    // would overwrite it.
    if (h.writeLayerGroup >= 0 && h.writeLayerGroup < kGroups)
        h.groupState[size_t(h.writeLayerGroup)] = 3;
    for (size_t g = 0; g < kGroups; ++g) {
        // Only the low half is the layer; the writer puts the group number in the high half.
        const int w = in.u8() & 15;
        h.groupWriteLayer[g] = w;
        h.layerState[g][size_t(w)] = 3;
    }

    // The counts come from text in the file, so each is checked against the bytes left before it
    // drives a loop or a reservation. The number is the record size in bytes.
    if (!fits(in, nLines, 22))
        return kJwwCut;
    for (int64_t i = 0; i < nLines; ++i)
        JwwLists_AddSen(e, readSen(in, s));
    if (!fits(in, nArcs, 32))
        return kJwwCut;
    for (int64_t i = 0; i < nArcs; ++i)
        JwwLists_AddEnko(e, readEnko(in, s));
    if (!fits(in, nTexts, 24))
        return kJwwCut;
    // All records are read before the first string, since a text's length depends on the following
    // record's address and the strings stand behind the last record.
    std::vector<TextRecord> records;
    records.reserve(size_t(nTexts));
    for (int64_t i = 0; i < nTexts; ++i)
        records.push_back(readMojiRecord(in, s));
    const QString texts = readTexts(in, records, st.textAreaEnd, h, fontName, e);
    if (!texts.isEmpty())
        return texts;
    if (!fits(in, nPoints, 12))
        return kJwwCut;
    for (int64_t i = 0; i < nPoints; ++i)
        JwwLists_AddTen(e, readTen(in, s));

    // 256 names of 8 bytes, group by group, each cut at its first zero byte.
    for (size_t b = 0; b < 256; ++b)
        h.layerName[b / 16][b % 16] = JWCFixText_Read(in, 8).section(QChar(0), 0, 0);
    for (QString& n : h.groupName)
        n = JWCFixText_Read(in, 16).section(QChar(0), 0, 0);
    return QString();
}

}  // namespace

// Millimetres across the paper lying on its long side. This and JWCPaper_Height must know the same
// codes; the writer refuses a code that gives 0.
int32_t JWCPaper_Width(int32_t code)
{
    switch (code) {
    case 0: return 1189;
    case 1: return 841;
    case 2: return 594;
    case 3: return 420;
    case 4: return 297;
    case 12: return 10000;
    default: return 0;
    }
}

int32_t JWCPaper_Height(int32_t code)
{
    switch (code) {
    case 0: return 841;
    case 1: return 594;
    case 2: return 420;
    case 3: return 297;
    case 4: return 210;
    case 12: return 7071;
    default: return 0;
    }
}

// Takes the first value off text, so repeated calls walk the list. Only the last value is trimmed;
// blanks around the others are left to the caller.
QString JWCValue_Next(QString& text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) {
        const QString v = text.trimmed();
        text.clear();
        return v;
    }
    const QString v = text.left(comma);
    text.remove(0, comma + 1);
    return v;
}

// Reads the longest number at the start and ignores what follows, such as the zero byte and
// padding after a block's last value. "12.5abc" gives 12.5, and text without a digit gives 0.
double JWCValue_Number(const QString& value)
{
    qsizetype i = 0;
    const qsizetype n = value.size();
    while (i < n && (value[i] == QLatin1Char(' ') || value[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype from = i;
    if (i < n && (value[i] == QLatin1Char('-') || value[i] == QLatin1Char('+')))
        ++i;
    bool digits = false, point = false;
    while (i < n && (value[i].isDigit() || (value[i] == QLatin1Char('.') && !point))) {
        point = point || value[i] == QLatin1Char('.');
        digits = digits || value[i].isDigit();
        ++i;
    }
    if (!digits)
        return 0;
    if (i + 1 < n && (value[i] == QLatin1Char('E') || value[i] == QLatin1Char('e'))) {
        qsizetype j = i + 1;
        if (j < n && (value[j] == QLatin1Char('-') || value[j] == QLatin1Char('+')))
            ++j;
        if (j < n && value[j].isDigit()) {
            while (j < n && value[j].isDigit())
                ++j;
            i = j;
        }
    }
    bool ok = false;
    const double v = value.mid(from, i - from).toDouble(&ok);
    // A number too large for a double, such as 1E999, also becomes 0.
    return ok && std::isfinite(v) ? v : 0;
}

// Consumes exactly n bytes and keeps any zero bytes in them; callers reading padded names cut
// those off.
QString JWCFixText_Read(JwwBytes& in, size_t n)
{
    const uint8_t* p = in.take(n);
    return vb::fromCp932(QByteArrayView(reinterpret_cast<const char*>(p), qsizetype(n)));
}

QString JWCFile_Read(const QByteArray& file, JwwDocument& doc, const QString& fontName, JWCReadState& st)
{
    // Only the entities and blocks are cleared, so header fields the file does not carry keep
    // their values. After a failure the document holds what was read up to then.
    JwwDataSet_Clear(doc.data);
    JwwBytes in(file);
    try {
        st.fileSignature = QByteArray(reinterpret_cast<const char*>(in.take(kSignatureBytes)), kSignatureBytes);
        if (st.fileSignature != kJwcSignatureSingle && st.fileSignature != kJwcSignatureWord)
            return kJwcBadVersion;
        doc.header.signature = QStringLiteral("JwwData.");
        doc.header.version = 351;
        return readDrawing(in, doc, fontName, st);
    } catch (const JwwBytesEnd&) {
        // A file shorter than the signature ends before the assignment, so a fresh st is still
        // empty and the file counts as an unknown format. Ending after a known signature means a
        // cut file.
        return st.fileSignature.size() == kSignatureBytes && (st.fileSignature == kJwcSignatureSingle ||
                                                 st.fileSignature == kJwcSignatureWord)
                   ? kJwwCut
                   : kJwcBadVersion;
    }
}

QString JWCFile_Read(const QString& path, JwwDocument& doc, const QString& fontName)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    // Set once the file is open, even if its content is then refused.
    doc.fileName = path;
    const QByteArray bytes = f.readAll();
    JWCReadState st;
    return JWCFile_Read(bytes, doc, fontName, st);
}

// Adds to the document instead of replacing it. Paper size and text kinds come from the open
// document's header, which must therefore be set up first.
QString JWSFile_Read(const QByteArray& file, JwwDocument& doc, const QString& fontName, JWCReadState& st)
{
    JwwBytes in(file);
    JwwEntityLists added;
    QString message;
    try {
        st.fileSignature = QByteArray(reinterpret_cast<const char*>(in.take(kSignatureBytes)), kSignatureBytes);
        if (st.fileSignature != kJwsSignature)
            return kJwcBadVersion;
        in.skip(kBlock - kSignatureBytes);
        Values b = block(in);
        // Points come before texts here, in the counts and in the records, unlike in JWC files.
        const int64_t nLines = b.count(), nArcs = b.count(), nPoints = b.count(), nTexts = b.count();
        b.next();
        b.next();
        b.next();
        const double area = b.next();
        st.symbolScale = b.next();
        Sheet s;
        s.W = JWCPaper_Width(doc.header.paperSize);
        s.H = JWCPaper_Height(doc.header.paperSize);
        s.S = s.W / 518;
        st.scale = s.S;
        st.halfWidth = float(s.W / 2);
        st.halfHeight = float(s.H / 2);
        st.textAreaStart = kTextArea;
        // The clamp keeps an extreme area from wrapping around in the 32-bit address.
        st.textAreaEnd = uint32_t(std::clamp<int64_t>(int64_t(kTextArea) + roundedCount(area), 0, UINT32_MAX));
        // Throws instead of returning, so that what was read before the cut is still scaled and
        // appended below.
        if (!fits(in, nLines, 22))
            throw JwwBytesEnd{};
        for (int64_t i = 0; i < nLines; ++i)
            JwwLists_AddSen(added, readSen(in, s));
        if (!fits(in, nArcs, 32))
            throw JwwBytesEnd{};
        for (int64_t i = 0; i < nArcs; ++i)
            JwwLists_AddEnko(added, readEnko(in, s));
        if (!fits(in, nPoints, 12))
            throw JwwBytesEnd{};
        for (int64_t i = 0; i < nPoints; ++i)
            JwwLists_AddTen(added, readTen(in, s));
        if (!fits(in, nTexts, 24))
            throw JwwBytesEnd{};
        std::vector<TextRecord> records;
        for (int64_t i = 0; i < nTexts; ++i)
            records.push_back(readMojiRecord(in, s));
        message = readTexts(in, records, st.textAreaEnd, doc.header, fontName, added);
    } catch (const JwwBytesEnd&) {
        message = kJwwCut;
    }
    const double k = st.symbolScale;
    // A scale of 0 or a non-finite one leaves the entities as read.
    if (std::isfinite(k) && k != 0)
        added = JwwLists_Transform(added, doc, JwwTransform{0, 0, 0, 0, k, k, 0});
    JwwLists_Append(doc.data.entities, added);
    return message;
}

// ---- writer ----

namespace {

// Remembers only the first broken limit. Writing goes on with substitute values, and JWCFile_Write
// throws the bytes away at the end.
struct Limits {
    QString fault;
    void check(bool ok, const char* what)
    {
        if (!ok && fault.isEmpty())
            fault = QStringLiteral("JWC形式に書けない値があります（%1）。").arg(QLatin1String(what));
    }
};

struct Out {
    QByteArray b;
    // Emits the bits of the float, low byte first on any machine: 1.0 is 00 00 80 3F.
    void f32(double v)
    {
        const float f = float(v);
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        for (int i = 0; i < 4; ++i)
            b.append(char(u >> (8 * i)));
    }
    void i16(int32_t v)
    {
        b.append(char(v & 0xFF));
        b.append(char((v >> 8) & 0xFF));
    }
    void i32(int64_t v)
    {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    }
    void u8(int v) { b.append(char(v & 0xFF)); }
};

int64_t toInt(double v, Limits& lim, int64_t lo, int64_t hi, const char* what)
{
    const double r = std::nearbyint(v);
    lim.check(std::isfinite(r) && r >= double(lo) && r <= double(hi), what);
    // The inner clamp keeps the cast to int64_t defined for huge values. 40000 against a limit of
    // 32767 notes a fault and returns 32767; NaN and infinity return 0.
    return std::isfinite(r) ? std::clamp<int64_t>(int64_t(std::clamp(r, -9.0e18, 9.0e18)), lo, hi) : 0;
}

int byteOf(int v, Limits& lim, const char* what)
{
    lim.check(v >= 0 && v <= 255, what);
    return v & 0xFF;
}

int layerByte(const JwwEntityBase& e, Limits& lim)
{
    lim.check(e.layerGroup >= 0 && e.layerGroup < 16 && e.layer >= 0 && e.layer < 16, "レイヤ");
    // The inverse of setLayer: group 2, layer 10 gives 42, which is 0x2A.
    return (e.layerGroup & 15) * 16 + (e.layer & 15);
}

QByteArray valueBlock(const QStringList& values, Limits& lim)
{
    QByteArray line = values.join(QLatin1Char(',')).toLatin1();
    // Strictly less, to leave room for the zero byte that ends the values. A 150-character line
    // gets that byte, 48 spaces and the newline, 200 bytes in all.
    lim.check(line.size() < kValueLine, "数値の欄");
    line.append('\0');
    if (line.size() < kValueLine)
        line.append(QByteArray(kValueLine - line.size(), ' '));
    // Keeps the block at its fixed size even when the line was too long and the fault is noted.
    line.truncate(kValueLine);
    line.append('\n');
    return line;
}

}  // namespace

// Encodes character by character so that a two-byte character is not split at the field's end.
// With seven of eight bytes used, such a character is left out and a space fills the last byte.
// Shorter text is padded with zero bytes.
QByteArray JWCFixText_Write(const QString& text, size_t n)
{
    QByteArray out;
    for (QChar c : text) {
        const QByteArray b = vb::toCp932(QString(c));
        if (out.size() + b.size() > qsizetype(n)) {
            if (out.size() < qsizetype(n))
                out.append(' ');
            break;
        }
        out.append(b);
    }
    if (out.size() < qsizetype(n))
        out.append(QByteArray(qsizetype(n) - out.size(), '\0'));
    return out;
}

QString JWCFile_Write(const JwwDocument& doc, QByteArray& result)
{
    JwwDocument copy = doc;
    JwwEntityLists& e = copy.data.entities;
    // Walks the inserts of doc, not of the copy, whose lists grow during the loop.
    for (const CDataBlock& b : doc.data.entities.blockInserts)
        JwwLists_Append(e, JwwBlock_Expand(doc, b));
    // Counted after the inserts are expanded, so that dimensions coming out of blocks are broken
    // up too. The dimensions themselves stay in the copy, but nothing below writes them.
    const size_t dims = e.dimensions.size();
    for (size_t i = 0; i < dims; ++i)
        JwwLists_Append(e, JwwSunpou_ToEntities(e.dimensions[i]));
    const JwwHeader& h = copy.header;
    Limits lim;

    const double W = JWCPaper_Width(h.paperSize), H = JWCPaper_Height(h.paperSize);
    lim.check(W > 0, "用紙");
    // The fallback of 1 only avoids a division by zero, as the unknown paper is already noted as a
    // fault.
    const double S = W > 0 ? W / kSheetUnitsAcross : 1;
    // The inverse of Sheet::x: on paper 297 wide, x 0 becomes 259.
    const auto sx = [&](double x) { return (x + W / 2) / S; };
    const auto sy = [&](double y) { return (y + H / 2) / S; };

    // These pointers lead into e.points, which must not change from here on.
    std::vector<const CDataTen*> temp, regular;
    for (const CDataTen& p : e.points)
        (p.isTemporary != 0 ? temp : regular).push_back(&p);
    lim.check(temp.size() <= size_t(kMaxTempPoints), "仮点の数");

    // This signature announces four-byte group scales, which is how they are written below; the
    // reader picks the width by it.
    QByteArray out = kJwcSignatureSingle;
    out += JWCFixText_Write(h.memo, kMemoBytes);
    out += QByteArray(kValueLine - out.size(), ' ');
    out += '\n';

    lim.check(h.writeLayerGroup >= 0 && h.writeLayerGroup < kGroups, "書込みレイヤグループ");
    // The counts must stand in the order of the Count values.
    BlockWrite bw{h, {e.lines.size(), e.arcs.size(), e.texts.size(), regular.size(), temp.size()}, W, H, S, 0};
    out += valueBlock(blockValues(kBlock1, bw), lim);
    out += valueBlock(blockValues(kBlock2, bw), lim);

    // Encoded before the third block, which states their total size. The lengths are in encoded
    // bytes, not characters, and the same arrays later supply the addresses and the strings.
    std::vector<QByteArray> texts;
    for (const CDataMoji& t : e.texts) {
        texts.push_back(vb::toCp932(t.text));
        bw.area += texts.back().size() + 1;
    }
    lim.check(bw.area <= 0xFFFF, "文字の量");
    out += valueBlock(blockValues(kBlock3, bw), lim);

    Out o;
    std::array<double, kMaxTempPoints + 1> tx{}, ty{};
    std::array<int, kMaxTempPoints + 1> tl{};
    // The second bound keeps the arrays from overrunning when there are too many points and the
    // fault is already noted.
    for (size_t i = 0; i < temp.size() && i < size_t(kMaxTempPoints); ++i) {
        tx[i + 1] = sx(temp[i]->x);
        ty[i + 1] = sy(temp[i]->y);
        tl[i + 1] = layerByte(*temp[i], lim);
    }
    for (double v : tx)
        o.f32(v);
    for (double v : ty)
        o.f32(v);
    for (int v : tl)
        o.u8(v);
    for (int32_t v : h.textKindColor)
        o.i16(int32_t(toInt(v, lim, -32768, 32767, "文字色")));
    for (const auto* table : {&h.textKindSizeX, &h.textKindSizeY, &h.textKindSpacing})
        for (double v : *table)
            o.i16(int32_t(toInt(v * 10, lim, -32768, 32767, "文字の大きさ")));
    for (double g : h.groupScale)
        o.f32(g);
    for (int shownOnly = 0; shownOnly < 2; ++shownOnly) {
        // The first pass writes the editable marks (state above 1), the second the shown marks
        // (state above 0). State 3 therefore reads back as 2 until the write group and write
        // layers raise it again.
        const int least = shownOnly ? 0 : 1;
        for (size_t g = 0; g < kGroups; ++g)
            o.u8(h.groupState[g] > least ? 1 : 0);
        for (size_t g = 0; g < kGroups; ++g)
            for (size_t l = 0; l < kLayers; ++l)
                o.u8(h.layerState[g][l] > least ? 1 : 0);
    }
    for (size_t g = 0; g < kGroups; ++g)
        o.u8(int(g) * 16 + (h.groupWriteLayer[g] & 15));

    for (const CDataSen& l : e.lines) {
        o.f32(sx(l.startX));
        o.f32(sy(l.startY));
        o.f32(sx(l.endX));
        o.f32(sy(l.endY));
        o.u8(l.penStyle);
        o.u8(byteOf(l.penColor, lim, "線色"));
        o.u8(layerByte(l, lim));
        o.u8(0);
        o.u8(l.flags & 0x20);
        o.u8(((l.flags & 0x800) ? 0x08 : 0) | ((l.flags & 0x1000) ? 0x10 : 0) | ((l.flags & 0x2000) ? 0x20 : 0));
    }
    for (const CDataEnko& a : e.arcs) {
        o.f32(sx(a.centerX));
        o.f32(sy(a.centerY));
        o.f32(a.radius / S);
        o.i16(int32_t(toInt(a.flatness * 10000, lim, -32768, 32767, "扁平率")));
        o.i32(toInt(a.startAngle * 65536 / kDegree, lim, INT32_MIN, INT32_MAX, "角度"));
        // The file wants the end angle. A start of 350 degrees with a sweep of 20 is written as
        // 370, and reading takes the difference, 20, again.
        o.i32(toInt((a.startAngle + a.arcAngle) * 65536 / kDegree, lim, INT32_MIN, INT32_MAX, "角度"));
        o.i32(toInt(a.tiltAngle * 65536 / kDegree, lim, INT32_MIN, INT32_MAX, "角度"));
        o.u8(a.penStyle);
        o.u8(byteOf(a.penColor, lim, "線色"));
        o.u8(layerByte(a, lim));
        o.u8(0);
        o.u8(a.flags & 0xF0);
        o.u8(0);
    }
    // Each address moves on by the text's bytes and its terminator: after a two-byte text at
    // 0x40000000 the next starts at 0x40000003. The strings below must follow in the same order.
    uint32_t address = kTextArea;
    for (size_t i = 0; i < e.texts.size(); ++i) {
        const CDataMoji& t = e.texts[i];
        o.f32(sx(t.startX));
        o.f32(sy(t.startY));
        o.f32(sx(t.endX));
        o.f32(sy(t.endY));
        o.i32(address);
        address += uint32_t(texts[i].size() + 1);
        o.u8(byteOf(t.textKind, lim, "文字種"));
        o.u8(layerByte(t, lim));
        o.u8(t.flags & 0xF0);
        o.u8((t.flags >> 8) & 0xFF);
    }
    for (const QByteArray& t : texts) {
        o.b += t;
        o.u8(0);
    }
    // Temporary points are already in their own table, so only the others get records.
    for (const CDataTen* p : regular) {
        o.f32(sx(p->x));
        o.f32(sy(p->y));
        o.u8(layerByte(*p, lim));
        o.u8(byteOf(p->penColor, lim, "点の色"));
        o.u8(p->flags & 0xF0);
        o.u8(0);
    }
    for (size_t b = 0; b < 256; ++b)
        o.b += JWCFixText_Write(h.layerName[b / 16][b % 16], 8);
    for (const QString& name : h.groupName)
        o.b += JWCFixText_Write(name, 16);

    // Tested only now, because any step above can note a fault. The caller's result stays
    // untouched in that case.
    if (!lim.fault.isEmpty())
        return lim.fault;
    result = out + o.b;
    return QString();
}

QString JWCFile_Write(const QString& path, JwwDocument& doc)
{
    QByteArray bytes;
    // The bytes are complete before the file is touched, so a refused drawing leaves the file and
    // doc.fileName as they were.
    const QString fault = JWCFile_Write(doc, bytes);
    if (!fault.isEmpty())
        return fault;
    doc.fileName = path;
    return Jww_SaveBytes(path, bytes);
}

}  // namespace cadpick
