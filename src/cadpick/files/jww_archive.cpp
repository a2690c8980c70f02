/*
 * Reads the archived part of a drawing: a list of entities, then block definitions that hold lists
 * of their own. JwwData_Read drives it, and JwwList_Read picks a record reader for each object by
 * its class tag. One JwwArchiveState runs through the drawing's list and the nested ones, because
 * classes and objects share one running number and a class named in an early list can be referred
 * to later by that number. The lists must therefore be read in file order. Faults come back as
 * messages, and what was read before them stays.
 */
#include "cadpick/files/jww_archive.h"

#include "platform/core/cp932.h"

#include <algorithm>

namespace cadpick {

namespace {

// The position of a name is its slot in the class table, so the order must stay in step with
// kEntryKind.
constexpr const char* kClassNames[7] = {"CDataSen", "CDataEnko", "CDataTen", "CDataMoji", "CDataSolid", "CDataSunpou",
                                        "CDataBlock"};
// The kind of each class table entry (the table lists points before texts, as the kinds do).
constexpr int16_t kEntryKind[7] = {kKindSen, kKindEnko, kKindTen, kKindMoji, kKindSolid, kKindSunpou, kKindBlock};
// The fewest bytes an archived object takes (its tag and the shortest record, a point).
constexpr size_t kObjectMinBytes = 2 + 35;
// The same floor for a block definition: tag, 15-byte base, three 32-bit values, an empty name's
// length byte and an empty list's count, 32 bytes in all.
constexpr size_t kListMinBytes = 2 + 15 + 12 + 1 + 2;

// The 15 bytes that open each record, those nested in a dimension included. Fields have no
// markers, so the order and widths of the reads are the format.
void readBase(JwwBytes& in, JwwEntityBase& b)
{
    b.group = in.u32();
    b.penStyle = in.u8();
    b.penColor = in.i16();
    b.penWidth = in.i16();
    b.layer = in.i16();
    b.layerGroup = in.i16();
    b.flags = in.i16();
}

// A count is 16 bits wide unless those are 0xFFFF, which announces a 32-bit one: 300 takes two
// bytes, 70000 takes six.
uint32_t readCount(JwwBytes& in)
{
    const uint16_t c = in.u16();
    return c == 0xFFFF ? in.u32() : c;
}

}  // namespace

// A tag of 0x7FFF says the number did not fit in 16 bits, so bigTag decides; for other tags bigTag
// is ignored. The result is 0 when no introduced class matches, which JwwList_Read turns into
// kJwwBadTag.
int JwwClass_Kind(const JwwClassTable& table, uint16_t tag, uint32_t bigTag)
{
    const JwwClassTag none = JwwTag_Initial();
    for (int i = 0; i < 7; ++i) {
        const JwwClassTag& e = table[size_t(i)];
        if (e == none)
            continue;   // a class not introduced matches nothing
        if (tag != 0x7FFF ? e.tag == tag : (e.tag == 0x7FFF && e.bigTag == bigTag))
            return kEntryKind[i];
    }
    return 0;
}

// The length grows in steps: one byte, two after 0xFF, four after a further 0xFFFF. It counts
// CP932 bytes, not characters.
QString JwwString_Read(JwwBytes& in)
{
    size_t n = in.u8();
    if (n == 0xFF) {
        n = in.u16();
        if (n == 0xFFFF)
            n = in.u32();
    }
    const uint8_t* b = in.take(n);
    QByteArray text;
    text.reserve(qsizetype(n));
    size_t i = 0;
    // Stops with one byte or none left, so a double-byte pair is not taken past the end. With n =
    // 3 and a lead byte first, the pair is copied and the third byte goes to the test below.
    while (n - i > 1) {
        const size_t len = JwwLeadByte(b[i]) ? 2 : 1;
        text.append(reinterpret_cast<const char*>(b + i), qsizetype(len));
        i += len;
    }
    // A control character or a lone lead byte at the end is dropped.
    if (n - i == 1 && JwwPrintableSingle(b[i]))
        text.append(char(b[i]));
    return vb::fromCp932(text);
}

QByteArray JwwClassName_Read(JwwBytes& in)
{
    const size_t n = in.u16();
    return QByteArray(reinterpret_cast<const char*>(in.take(n)), qsizetype(n));
}

CDataSen JwwSen_Read(JwwBytes& in)
{
    CDataSen e;
    readBase(in, e);
    e.startX = in.f64();
    e.startY = in.f64();
    e.endX = in.f64();
    e.endY = in.f64();
    return e;
}

CDataEnko JwwEnko_Read(JwwBytes& in)
{
    CDataEnko e;
    readBase(in, e);
    e.centerX = in.f64();
    e.centerY = in.f64();
    e.radius = in.f64();
    e.startAngle = in.f64();
    e.arcAngle = in.f64();
    e.tiltAngle = in.f64();
    e.flatness = in.f64();
    e.fullCircle = in.i32();
    return e;
}

CDataTen JwwTen_Read(JwwBytes& in)
{
    CDataTen e;
    readBase(in, e);
    e.x = in.f64();
    e.y = in.f64();
    e.isTemporary = in.i32();
    // Only pen style 100 carries these 20 further bytes; reading them for another point would
    // shift everything after it.
    if (e.penStyle == 100) {
        e.code = in.i32();
        e.angle = in.f64();
        e.scale = in.f64();
    }
    return e;
}

CDataMoji JwwMoji_Read(JwwBytes& in)
{
    CDataMoji e;
    readBase(in, e);
    e.startX = in.f64();
    e.startY = in.f64();
    e.endX = in.f64();
    e.endY = in.f64();
    e.textKind = in.i32();
    e.sizeX = in.f64();
    e.sizeY = in.f64();
    e.spacing = in.f64();
    e.angle = in.f64();
    e.fontName = JwwString_Read(in);
    e.text = JwwString_Read(in);
    return e;
}

CDataSolid JwwSolid_Read(JwwBytes& in)
{
    CDataSolid e;
    readBase(in, e);
    for (double* v : {&e.x1, &e.y1, &e.x2, &e.y2, &e.x3, &e.y3, &e.x4, &e.y4})
        *v = in.f64();
    // The colour is stored only for pen colour 10; otherwise e.color keeps its initial value.
    if (e.penColor == 10)
        e.color = in.i32();
    return e;
}

// The parts are bare records without class tags, each with its own base. From version 420 on, a
// mode, two lines and four points follow, so a wrong version puts the reader out of step with the
// next object.
CDataSunpou JwwSunpou_Read(JwwBytes& in, int32_t version)
{
    CDataSunpou e;
    readBase(in, e);
    e.line = JwwSen_Read(in);
    e.text = JwwMoji_Read(in);
    if (version >= 420) {
        e.sxfMode = in.i16();
        e.line2 = JwwSen_Read(in);
        e.line3 = JwwSen_Read(in);
        e.point1 = JwwTen_Read(in);
        e.point2 = JwwTen_Read(in);
        e.point3 = JwwTen_Read(in);
        e.point4 = JwwTen_Read(in);
    }
    return e;
}

CDataBlock JwwBlock_Read(JwwBytes& in)
{
    CDataBlock e;
    readBase(in, e);
    e.x = in.f64();
    e.y = in.f64();
    e.scaleX = in.f64();
    e.scaleY = in.f64();
    e.angle = in.f64();
    e.blockNumber = in.i32();
    return e;
}

// Replaces what lists held. The return is empty on success; on a fault the entities already added
// remain, and an object cut midway is not added because its reader throws first.
QString JwwList_Read(JwwBytes& in, JwwArchiveState& st, int32_t version, JwwEntityLists& lists)
{
    JwwLists_Clear(lists);
    try {
        const uint32_t count = readCount(in);
        // The list itself takes one number, even when empty. If a new class then gets k, its first
        // object is k+1 and a second k+2, so the next new class gets k+3.
        st.counter = JwwTag_Next(st.counter);
        // The order holds the entries read; a count past what the bytes left can hold is not
        // allocated.
        lists.drawOrder.reserve(std::min<size_t>(count, in.left() / kObjectMinBytes));
        for (uint32_t i = 0; i < count; ++i) {
            const uint16_t tag = in.u16();
            JwwClassTag used{tag, 0x80007FFE};
            if (tag == 0xFFFF) {
                in.skip(2);
                const QByteArray name = JwwClassName_Read(in);
                const auto known = std::find_if(std::begin(kClassNames), std::end(kClassNames),
                                                [&](const char* n) { return name == n; });
                // Records carry no length, so an unknown class cannot be stepped over and the list
                // ends here.
                if (known == std::end(kClassNames))
                    return kJwwBadClass;
                const size_t entry = size_t(known - std::begin(kClassNames));
                st.table[entry] = st.counter;
                // Looked up under the number just stored, so a new class and a known one share the
                // switch below.
                used = st.counter;
                st.counter = JwwTag_Next(st.counter);
            } else if (tag == 0x7FFF) {
                used.bigTag = in.u32();
            }
            switch (JwwClass_Kind(st.table, used.tag, used.bigTag)) {
            case kKindSen: JwwLists_AddSen(lists, JwwSen_Read(in)); break;
            case kKindEnko: JwwLists_AddEnko(lists, JwwEnko_Read(in)); break;
            case kKindTen: JwwLists_AddTen(lists, JwwTen_Read(in)); break;
            case kKindMoji: JwwLists_AddMoji(lists, JwwMoji_Read(in)); break;
            case kKindSolid: JwwLists_AddSolid(lists, JwwSolid_Read(in)); break;
            case kKindSunpou: JwwLists_AddSunpou(lists, JwwSunpou_Read(in, version)); break;
            case kKindBlock: JwwLists_AddBlock(lists, JwwBlock_Read(in)); break;
            default: return kJwwBadTag;
            }
            st.counter = JwwTag_Next(st.counter);
        }
    } catch (const JwwBytesEnd&) {
        return kJwwCut;
    }
    return QString();
}

// Needs doc.header.version set beforehand. The entities are replaced, while definitions are
// appended to doc.data.blocks.
QString JwwData_Read(JwwBytes& in, JwwDocument& doc)
{
    JwwArchiveState st;
    JwwDataSet& data = doc.data;
    QString message = JwwList_Read(in, st, doc.header.version, data.entities);
    try {
        const uint32_t count = readCount(in);
        if (count == 0)
            return message;
        data.blocks.reserve(std::min<size_t>(count, in.left() / kListMinBytes));
        // The definition class takes its number from the same counter, after the classes and
        // objects of the drawing's list.
        st.table[kClassList] = st.counter;
        st.counter = JwwTag_Next(st.counter);
        in.skip(4);
        if (JwwClassName_Read(in) != "CDataList")
            return kJwwBadListClass;
        for (uint32_t i = 0; i < count; ++i) {
            // The first definition follows the class name directly; later ones open with a tag
            // that must repeat the class's number.
            if (i > 0) {
                const uint16_t tag = in.u16();
                const JwwClassTag& list = st.table[kClassList];
                // The 32-bit number is read only if the class has one; otherwise the tags differ
                // and the loop ends anyway.
                const bool same = tag == 0x7FFF ? (list.tag == 0x7FFF && in.u32() == list.bigTag) : tag == list.tag;
                if (!same) {
                    message = kJwwBadListTag;
                    break;
                }
            }
            CDataList def;
            readBase(in, def);
            def.number = in.i32();
            def.isReferenced = in.i32();
            def.time = in.i32();
            def.name = JwwString_Read(in);
            const QString inner = JwwList_Read(in, st, doc.header.version, def.entities);
            // Stored before inner is examined, so a definition whose list broke off keeps the
            // entities it got.
            data.blocks.push_back(std::move(def));
            const int32_t number = data.blocks.back().number;
            if (number >= 0 && number <= kBlockNumberMax) {
                if (data.blockIndex.size() <= size_t(number))
                    data.blockIndex.resize(size_t(number) + 1, 0);
                // Holds the position plus one, leaving 0 for numbers without a definition. If the
                // first definition is number 5, the index grows to six entries and entry 5 becomes
                // 1. A repeated number points to the later definition; one out of range is kept in
                // blocks but not indexed.
                data.blockIndex[size_t(number)] = int32_t(data.blocks.size());
            }
            if (inner == kJwwCut)
                return kJwwCut;   // nothing follows a cut
        }
    } catch (const JwwBytesEnd&) {
        return kJwwCut;
    }
    return message;
}

}  // namespace cadpick
