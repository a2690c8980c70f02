/*
 * Serialises a document's entities and block definitions and saves the bytes. One Writing object
 * lives through a whole data part: its counter and class table run on from the entity list into
 * the lists inside the block definitions, so lists must be written in file order and a class is
 * named in full just once. For version 351 the colours are mapped in a copy first, then the same
 * writing code runs. Saving goes through QSaveFile, so the target is replaced at commit.
 */
#include "cadpick/files/jww_writer.h"

#include <QSaveFile>

#include "cadpick/doc/jww_lists.h"
#include "cadpick/files/jww_header.h"

#include <cstdlib>

namespace cadpick {

namespace {

constexpr const char* kClassNames[8] = {"CDataSen",   "CDataEnko",   "CDataTen",   "CDataMoji",
                                        "CDataSolid", "CDataSunpou", "CDataBlock", "CDataList"};

// The class table entry of a kind (the table lists points before texts).
int entryOf(int kind)
{
    switch (kind) {
    case kKindSen: return 0;
    case kKindEnko: return 1;
    case kKindTen: return 2;
    case kKindMoji: return 3;
    case kKindSolid: return 4;
    case kKindSunpou: return 5;
    case kKindBlock: return 6;
    default: return -1;
    }
}

struct Writing {
    JwwOut& out;
    const JwwDataSet& top;
    int32_t version;
    JwwClassTag counter = JwwTag_Initial();
    JwwClassTable table = JwwClassTable_Init();

    // 65534 goes out as one word; 65535 goes out as 0xFFFF and then the DWORD 65535, since 0xFFFF
    // itself announces the DWORD.
    void count(uint32_t n)
    {
        out.u16(JwwCount_Word(n));
        if (n >= 0xFFFF)
            out.u32(n);
    }
    void tag(const JwwClassTag& t)
    {
        out.u16(t.tag);
        if (t.tag == 0x7FFF)
            out.u32(t.bigTag);
    }
    // CDataSen in version 420 becomes the words 0xFFFF, 420 and 8, then the eight letters without
    // a terminator.
    void newClass(int entry)
    {
        const QByteArray name(kClassNames[entry]);
        out.u16(0xFFFF);
        out.u16(uint16_t(version));
        out.u16(uint16_t(name.size()));
        out.raw(name);
    }
    // The block number as written: the position of its definition less one, -1 for none.
    int32_t blockNumber(int32_t n) const
    {
        if (n < 0 || size_t(n) >= top.blockIndex.size())
            return -1;
        return top.blockIndex[size_t(n)] - 1;
    }
    void base(const JwwEntityBase& b)
    {
        out.u32(b.group);
        out.u8(b.penStyle);
        out.u16(uint16_t(b.penColor));
        out.u16(uint16_t(b.penWidth));
        out.u16(uint16_t(b.layer));
        out.u16(uint16_t(b.layerGroup));
        out.u16(uint16_t(b.flags));
    }
    void sen(const CDataSen& e)
    {
        base(e);
        for (double v : {e.startX, e.startY, e.endX, e.endY})
            out.f64(v);
    }
    void enko(const CDataEnko& e)
    {
        base(e);
        for (double v : {e.centerX, e.centerY, e.radius, e.startAngle, e.arcAngle, e.tiltAngle, e.flatness})
            out.f64(v);
        out.u32(uint32_t(e.fullCircle));
    }
    void ten(const CDataTen& e)
    {
        base(e);
        out.f64(e.x);
        out.f64(e.y);
        out.u32(uint32_t(e.isTemporary));
        // These three items exist only with this penStyle; base() has written it by now, so a
        // reader can tell whether they follow.
        if (e.penStyle == 100) {
            out.u32(uint32_t(e.code));
            out.f64(e.angle);
            out.f64(e.scale);
        }
    }
    void moji(const CDataMoji& e)
    {
        base(e);
        for (double v : {e.startX, e.startY, e.endX, e.endY})
            out.f64(v);
        out.u32(uint32_t(e.textKind));
        for (double v : {e.sizeX, e.sizeY, e.spacing, e.angle})
            out.f64(v);
        out.text(e.fontName);
        out.text(e.text);
    }
    void solid(const CDataSolid& e)
    {
        base(e);
        for (double v : {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4})
            out.f64(v);
        if (e.penColor == 10)
            out.u32(uint32_t(e.color));
    }
    // The parts are written as plain fields: each has its own base, but no class tag and no
    // running number, so counter stays put.
    void sunpou(const CDataSunpou& e)
    {
        base(e);
        sen(e.line);
        moji(e.text);
        if (version >= 420) {
            out.u16(uint16_t(e.sxfMode));
            sen(e.line2);
            sen(e.line3);
            for (const CDataTen* p : {&e.point1, &e.point2, &e.point3, &e.point4})
                ten(*p);
        }
    }
    void block(const CDataBlock& e)
    {
        base(e);
        for (double v : {e.x, e.y, e.scaleX, e.scaleY, e.angle})
            out.f64(v);
        out.u32(uint32_t(blockNumber(e.blockNumber)));
    }

    void list(const JwwEntityLists& l)
    {
        // The order entries that name an entity (the others would be objects of no class).
        std::vector<JwwOrderEntry> order;
        // Filtering comes before count(), as the number written must equal the objects that
        // follow. Indexes start at 1, so 0 and anything beyond the list's size are dropped.
        for (const JwwOrderEntry& o : l.drawOrder)
            if (entryOf(o.kind) >= 0 && o.index >= 1 && size_t(o.index) <= l.count(o.kind))
                order.push_back(o);
        count(uint32_t(order.size()));
        // Inside a block definition this step uses up the number of the definition object itself,
        // so JwwData_Write must not count it again. It also moves the counter off the initial tag,
        // which in the table means that a class is not yet written.
        counter = JwwTag_Next(counter);
        for (const JwwOrderEntry& o : order) {
            const int entry = entryOf(o.kind);
            // The first line written takes two numbers, one for the class and one for the object;
            // the next line refers back to the class's number and takes one.
            if (table[size_t(entry)] == JwwTag_Initial()) {
                newClass(entry);
                table[size_t(entry)] = counter;
                counter = JwwTag_Next(counter);
            } else {
                tag(table[size_t(entry)]);
            }
            const size_t i = size_t(o.index - 1);
            switch (o.kind) {
            case kKindSen: sen(l.lines[i]); break;
            case kKindEnko: enko(l.arcs[i]); break;
            case kKindTen: ten(l.points[i]); break;
            case kKindMoji: moji(l.texts[i]); break;
            case kKindSolid: solid(l.solids[i]); break;
            case kKindSunpou: sunpou(l.dimensions[i]); break;
            case kKindBlock: block(l.blockInserts[i]); break;
            default: break;
            }
            counter = JwwTag_Next(counter);
        }
    }
};

// Sum of the differences of the three low bytes: 0x0000FF against 0x00FF00 gives 255 + 255 = 510.
// The top byte is ignored.
int colorDistance(int32_t a, int32_t b)
{
    int d = 0;
    for (int shift : {0, 8, 16})
        d += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
    return d;
}

template <class T>
void nearest(std::vector<T>& list, const JwwHeader& h)
{
    for (T& e : list)
        e.penColor = JwwColor_Nearest8(h, e.penColor);
}

// Solids are left out: solid() writes a solid's own colour just for penColor 10, and a mapped
// number would drop it.
void nearestAll(JwwEntityLists& l, const JwwHeader& h)
{
    nearest(l.lines, h);
    nearest(l.arcs, h);
    nearest(l.points, h);
    nearest(l.texts, h);
    nearest(l.dimensions, h);
    nearest(l.blockInserts, h);
}

}  // namespace

uint16_t JwwCount_Word(uint32_t count) { return count < 0xFFFF ? uint16_t(count) : uint16_t(0xFFFF); }

void JwwData_Write(JwwOut& out, const JwwDataSet& data, int32_t version)
{
    Writing w{out, data, version};
    w.list(data.entities);
    if (data.blocks.empty()) {
        out.u16(0);
        return;
    }
    w.count(uint32_t(data.blocks.size()));
    w.newClass(kClassList);
    w.table[kClassList] = w.counter;
    w.counter = JwwTag_Next(w.counter);
    for (size_t i = 0; i < data.blocks.size(); ++i) {
        const CDataList& d = data.blocks[i];
        if (i > 0)
            w.tag(w.table[kClassList]);
        w.base(d);
        // The definition's number goes through the same lookup as the inserts' numbers, which
        // keeps the two matching after renumbering.
        out.u32(uint32_t(w.blockNumber(d.number)));
        out.u32(uint32_t(d.isReferenced));
        out.u32(uint32_t(d.time));
        out.text(d.name);
        w.list(d.entities);
    }
}

int16_t JwwColor_Nearest8(const JwwHeader& h, int16_t n)
{
    if (n < 0 || n >= kPens)
        return n;   // no colour of that number to compare
    // The strict comparison below lets the lower number win a tie: if colours 3 and 5 alone are
    // alike, 5 becomes 3.
    int16_t best = 1;
    int bestDistance = colorDistance(h.penColor[size_t(n)], h.penColor[1]);
    for (int16_t c = 2; c <= 8; ++c) {
        const int d = colorDistance(h.penColor[size_t(n)], h.penColor[size_t(c)]);
        if (d < bestDistance)
            best = c, bestDistance = d;
    }
    return best;
}

JwwDocument JwwDoc_To351Colors(const JwwDocument& doc)
{
    JwwDocument r = doc;
    nearestAll(r.data.entities, r.header);
    for (CDataList& d : r.data.blocks) {
        d.penColor = JwwColor_Nearest8(r.header, d.penColor);
        nearestAll(d.entities, r.header);
    }
    return r;
}

QByteArray JwwFile_Write(const JwwDocument& doc, int32_t version)
{
    JwwOut out;
    JwwHeader_Write(out, doc.header, version);
    if (version == 351)
        JwwData_Write(out, JwwDoc_To351Colors(doc).data, version);
    else
        JwwData_Write(out, doc.data, version);
    return out.bytes;
}

QString Jww_SaveBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return f.errorString();
    // A partial write counts as a failure just like -1; without commit() the target file stays
    // untouched.
    if (f.write(bytes) != bytes.size()) {
        const QString reason = f.errorString();
        f.cancelWriting();
        return reason;
    }
    if (!f.commit())
        return f.errorString();
    return QString();
}

QString JwwFile_Write(const QString& path, JwwDocument& doc, int32_t version)
{
    doc.fileName = path;
    return Jww_SaveBytes(path, JwwFile_Write(doc, version));
}

}  // namespace cadpick
