// The archive reader on byte views: texts, class tags and running numbers, the record lengths
// that depend on a field or the version, block definitions, and cut and hostile data.
#include <gtest/gtest.h>

#include "archive_bytes.h"
#include "cadpick/files/jww_archive.h"
#include "cadpick/files/jww_clip.h"
#include "support/want_texts.h"

using namespace cadpick;
using cadpicktest::Bytes;

namespace {

QString readText(const Bytes& b)
{
    JwwBytes in(b.b);
    return JwwString_Read(in);
}

JwwDocument freshDoc(int32_t version = 420)
{
    JwwDocument d;
    JwwDoc_Init(d);
    d.header.version = version;
    return d;
}

// A top-level list of every class, then one block definition (number 7) holding a line.
Bytes everyClass()
{
    Bytes b;
    b.u16(7);
    b.newClass("CDataSen").sen(0, 0, 10, 0);
    b.newClass("CDataEnko").enko(5, 5, 2, 0, 1);
    b.newClass("CDataTen").ten(1, 1, 100);
    b.newClass("CDataMoji").moji("AB");
    b.newClass("CDataSolid").base(1, 10).f64(0).f64(0).f64(1).f64(0).f64(1).f64(1).f64(0).f64(1).u32(0x123456);
    b.newClass("CDataSunpou").base().sen(0, 0, 5, 0).moji("5").u16(1).sen(0, 0, 0, 1).sen(5, 0, 5, 1);
    for (int i = 0; i < 4; ++i)
        b.ten(i, 0);
    b.newClass("CDataBlock").block(100, 0, 1, 1, 0, 7);
    b.u16(1).u16(0xFFFF).u16(1).u16(9).raw("CDataList").base().u32(7).u32(1).u32(0).text("B7");
    b.u16(1).u16(0x8001).sen(0, 0, 1, 1);   // the definition's own class tag numbering goes on
    return b;
}

}  // namespace

TEST(JwwArchive, TextPrefixesAndTheirLastByte)
{
    const QByteArray a254(254, 'a'), a300(300, 'b');
    EXPECT_EQ(Bytes().text(a254).b.at(0), char(0xFE));
    EXPECT_EQ(readText(Bytes().text(a254)), QString(a254));
    EXPECT_EQ(Bytes().text(a300).b.left(3), QByteArray("\xFF\x2C\x01", 3));
    EXPECT_EQ(readText(Bytes().text(a300)), QString(a300));
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("AB\x82", 3), QStringLiteral("AB")},          // a lone lead byte at the end
        {QByteArray("AB\r", 3), QStringLiteral("AB")},            // a control character at the end
        {QByteArray("A\rB", 3), QStringLiteral("A\rB")},          // one inside stays
        {QByteArray("\x82\xA0", 2), QStringLiteral("あ")},
        {QByteArray("\xB1", 1), QStringLiteral("ｱ")},             // half-width katakana alone
        {QByteArray(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readText(Bytes().text(c.bytes)), c.text) << c.bytes.toHex().constData();

    // A WORD length of 0x8000 or more is a length like any other; past the end it is a cut.
    const QByteArray big(0x8000, 'x');
    EXPECT_EQ(readText(Bytes().text(big)).size(), 0x8000);
    Bytes cut;
    cut.u8(0xFF).u16(0xFFF0).raw("short");
    JwwBytes in(cut.b);
    EXPECT_THROW(JwwString_Read(in), JwwBytesEnd);
    Bytes dword;
    dword.u8(0xFF).u16(0xFFFF).u32(3).raw("xyz");
    EXPECT_EQ(readText(dword), QStringLiteral("xyz"));
}

TEST(JwwArchive, ClassTagsFollowTheRunningNumbers)
{
    Bytes b;
    b.u16(3).newClass("CDataSen").sen(0, 0, 1, 0).u16(0x8001).sen(0, 0, 2, 0).newClass("CDataEnko").enko(0, 0, 1, 0, 1);
    JwwArchiveState st;
    JwwEntityLists lists;
    JwwBytes in(b.b);
    EXPECT_EQ(JwwList_Read(in, st, 420, lists), QString());
    EXPECT_EQ(st.table[0].tag, 0x8001);   // line class
    EXPECT_EQ(st.table[1].tag, 0x8004);   // arc class: after objects 2 and 3
    ASSERT_EQ(lists.lines.size(), 2u);
    EXPECT_EQ(lists.lines[1].endX, 2);
    ASSERT_EQ(lists.drawOrder.size(), 3u);
    EXPECT_EQ(lists.drawOrder[2].kind, kKindEnko);

    // A tag that names no class read so far, and number 0, which stands for nothing.
    for (uint16_t tag : {uint16_t(0x8002), uint16_t(0x8000)}) {
        Bytes bad;
        bad.u16(2).newClass("CDataSen").sen(0, 0, 1, 0).u16(tag).sen(0, 0, 2, 0);
        JwwArchiveState s2;
        JwwBytes in2(bad.b);
        EXPECT_EQ(JwwList_Read(in2, s2, 420, lists), want::kJwwBadTag);
        EXPECT_EQ(lists.lines.size(), 1u) << "the line before the fault stays";
    }
    Bytes unknown;
    unknown.u16(1).newClass("CDataFoo").sen(0, 0, 1, 0);
    JwwArchiveState s3;
    JwwBytes in3(unknown.b);
    EXPECT_EQ(JwwList_Read(in3, s3, 420, lists), want::kJwwBadClass);
}

TEST(JwwArchive, BigTagsFromRunningNumber0x7FFFOn)
{
    Bytes b;
    b.u16(3).newClass("CDataSen").sen(0, 0, 1, 0).u16(0x7FFF).u32(0x80007FFF).sen(0, 0, 2, 0);
    b.u16(0x7FFF).u32(0x80007FFE).sen(0, 0, 3, 0);   // a big tag of no class
    JwwArchiveState st;
    st.counter = JwwClassTag{0xFFFE, 0x80007FFE};   // the list steps it to (0x7FFF, 0x80007FFF)
    JwwEntityLists lists;
    JwwBytes in(b.b);
    EXPECT_EQ(JwwList_Read(in, st, 420, lists), want::kJwwBadTag);
    EXPECT_EQ(st.table[0], (JwwClassTag{0x7FFF, 0x80007FFF}));
    EXPECT_EQ(lists.lines.size(), 2u);
}

TEST(JwwArchive, RecordLengthsThatDependOnAFieldOrTheVersion)
{
    // Points of 35 and 55 bytes, a solid with its own colour: the line after them reads right.
    Bytes b;
    b.u16(4).newClass("CDataTen").ten(1, 2).u16(0x8001).ten(3, 4, 100);
    b.newClass("CDataSolid").base(1, 10).f64(0).f64(0).f64(1).f64(0).f64(1).f64(1).f64(0).f64(1).u32(0xABCDEF);
    b.newClass("CDataSen").sen(7, 8, 9, 10);
    EXPECT_EQ(Bytes().ten(0, 0).size(), 35);
    EXPECT_EQ(Bytes().ten(0, 0, 100).size(), 55);
    JwwArchiveState st;
    JwwEntityLists lists;
    JwwBytes in(b.b);
    ASSERT_EQ(JwwList_Read(in, st, 420, lists), QString());
    ASSERT_EQ(lists.points.size(), 2u);
    EXPECT_EQ(lists.points[1].code, 3);
    EXPECT_EQ(lists.points[1].scale, 2);
    EXPECT_EQ(lists.solids[0].color, 0xABCDEF);
    ASSERT_EQ(lists.lines.size(), 1u);
    EXPECT_EQ(lists.lines[0].endY, 10);
    EXPECT_EQ(in.left(), 0u);

    // A dimension has its SXF part from version 420 on; read as 351 the rest is misread.
    Bytes dim;
    dim.u16(2).newClass("CDataSunpou").base().sen(0, 0, 5, 0).moji("5").u16(1).sen(0, 0, 0, 1).sen(5, 0, 5, 1);
    for (int i = 0; i < 4; ++i)
        dim.ten(i, 0);
    dim.newClass("CDataSen").sen(0, 0, 1, 1);
    JwwArchiveState s420, s351;
    JwwEntityLists l420, l351;
    JwwBytes i420(dim.b), i351(dim.b);
    EXPECT_EQ(JwwList_Read(i420, s420, 420, l420), QString());
    EXPECT_EQ(l420.dimensions[0].sxfMode, 1);
    EXPECT_EQ(l420.dimensions[0].line3.startX, 5);
    EXPECT_EQ(l420.lines.size(), 1u);
    EXPECT_NE(JwwList_Read(i351, s351, 351, l351), QString());
    EXPECT_EQ(l351.dimensions[0].sxfMode, 0);
    EXPECT_TRUE(l351.lines.empty());
}

TEST(JwwArchive, BlockDefinitionsAndTheirIndex)
{
    JwwDocument doc = freshDoc();
    const QByteArray archive = everyClass().b;
    JwwBytes in(archive);
    EXPECT_EQ(JwwData_Read(in, doc), QString());
    EXPECT_EQ(doc.data.entities.drawOrder.size(), 7u);
    ASSERT_EQ(doc.data.blocks.size(), 1u);
    EXPECT_EQ(doc.data.blocks[0].name, QStringLiteral("B7"));
    EXPECT_EQ(doc.data.blocks[0].entities.lines.size(), 1u);
    EXPECT_EQ(doc.data.blockIndex, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(JwwBlockDefs_Find(doc.data, 7), &doc.data.blocks[0]);
    EXPECT_EQ(JwwBlockDefs_Find(doc.data, 6), nullptr);
    EXPECT_EQ(JwwBlockDefs_Find(doc.data, 8), nullptr);
    EXPECT_EQ(JwwBlockDefs_Find(doc.data, -1), nullptr);

    Bytes none;
    none.u16(0).u16(0);
    JwwDocument empty = freshDoc();
    JwwBytes in0(none.b);
    EXPECT_EQ(JwwData_Read(in0, empty), QString());
    EXPECT_EQ(in0.left(), 0u);

    // A second definition without the class's tag; a negative and a huge number are not indexed.
    Bytes defs;
    defs.u16(0).u16(3).u16(0xFFFF).u16(1).u16(9).raw("CDataList").base().u32(uint32_t(-4)).u32(0).u32(0).text("N").u16(0);
    defs.u16(0x8001).base().u32(0x7FFFFFFF).u32(0).u32(0).text("H").u16(0);
    defs.u16(0x8005).base().u32(2).u32(0).u32(0).text("X").u16(0);
    JwwDocument d2 = freshDoc();
    JwwBytes in2(defs.b);
    EXPECT_EQ(JwwData_Read(in2, d2), want::kJwwBadListTag);
    EXPECT_EQ(d2.data.blocks.size(), 2u);
    EXPECT_TRUE(d2.data.blockIndex.empty());

    Bytes wrongClass;
    wrongClass.u16(0).u16(1).u16(0xFFFF).u16(1).u16(8).raw("CDataSen");
    JwwDocument d3 = freshDoc();
    JwwBytes in3(wrongClass.b);
    EXPECT_EQ(JwwData_Read(in3, d3), want::kJwwBadListClass);
}

TEST(JwwArchive, EveryCutKeepsWhatWasReadAndNeverReadsPast)
{
    const QByteArray whole = everyClass().b;
    size_t before = 0;
    for (int n = 0; n < whole.size(); ++n) {
        // A copy of exactly n bytes, so that a read past it is a read past the buffer.
        const std::unique_ptr<char[]> copy(new char[size_t(n) + 1]);
        std::memcpy(copy.get(), whole.constData(), size_t(n));
        JwwDocument doc = freshDoc();
        JwwBytes in(copy.get(), size_t(n));
        EXPECT_EQ(JwwData_Read(in, doc), want::kJwwCut) << n;
        const size_t read = doc.data.entities.drawOrder.size();
        EXPECT_GE(read, before) << n;
        before = read;
    }
    EXPECT_EQ(before, 7u);
}

TEST(JwwArchive, HostileCountsAllocateOnlyWhatTheBytesCanHold)
{
    Bytes b;
    b.u16(0xFFFF).u32(50000000).newClass("CDataSen").sen(0, 0, 1, 0);
    JwwArchiveState st;
    JwwEntityLists lists;
    JwwBytes in(b.b);
    EXPECT_EQ(JwwList_Read(in, st, 420, lists), want::kJwwCut);
    EXPECT_EQ(lists.lines.size(), 1u);
    EXPECT_LT(lists.drawOrder.capacity(), 16u);

    Bytes defs;
    defs.u16(0).u16(0xFFFF).u32(0xFFFFFFFF).u16(0xFFFF).u16(1).u16(9).raw("CDataList");
    JwwDocument doc = freshDoc();
    JwwBytes in2(defs.b);
    EXPECT_EQ(JwwData_Read(in2, doc), want::kJwwCut);
    EXPECT_LT(doc.data.blocks.capacity(), 16u);
}

TEST(JwwClip, TheBlockIsMovedByItsReferencePointAndKeepsItsScales)
{
    Bytes block = cadpicktest::clipHead(1000, 500, 50);
    block.u16(1).newClass("CDataSen").sen(1000, 500, 2000, 500).u16(0).u16(0);
    JwwDocument doc = freshDoc();
    EXPECT_EQ(ClipJw_ReadBlock(block.b, doc), QString());
    ASSERT_EQ(doc.data.entities.lines.size(), 1u);
    const CDataSen& l = doc.data.entities.lines[0];
    EXPECT_EQ(l.startX, 0);
    EXPECT_EQ(l.startY, 0);
    EXPECT_EQ(l.endX, 1000);
    EXPECT_EQ(l.endY, 0);
    EXPECT_EQ(doc.header.groupScale[0], 50);

    JwwDocument shortOne = freshDoc();
    EXPECT_EQ(ClipJw_ReadBlock(block.b.left(143), shortOne), want::kJwwCut);
    EXPECT_EQ(shortOne.header.groupScale[0], 1) << "a block under its head changes nothing";
}
