// The JWW writer: the archive read back equal at 420 (but for the block numbers, renumbered in the
// order of the definitions), at 351 without the SXF parts and with the colours mapped; class
// introductions and tags as the reader counts them; the count words; the file written to a path;
// the "Jw_win" block written and read back, and a document turned into sheet millimetres.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include "cadpick/app/clip_jw.h"
#include "cadpick/doc/jww_lists.h"
#include "cadpick/files/jww_archive.h"
#include "cadpick/files/jww_clip.h"
#include "cadpick/files/jww_header.h"
#include "cadpick/files/jww_writer.h"
#include "cadpick/geom/jww_transform.h"
#include "cadpick/view/jww_walk.h"
#include "jww_make.h"

using namespace cadpick;

namespace {

// Collects each handed-over line in call order, so two documents can be compared by what drawing
// them hands over rather than by their fields.
struct WriterLines : JwwHandOver {
    QList<QByteArray> lines;
    void append(const QByteArray& l) override { lines << l; }
};

// Stands in for a real surface: the pure queries return fixed values and the drawing calls do
// nothing, because the tests here look only at what reaches the hand-over list.
struct WriterCanvas : JwwCanvas {
    double width() const override { return 2775; }
    double height() const override { return -1095; }
    int32_t background() const override { return 0xFFFFFF; }
    void setUserScale(float, float, float, float) override {}
    void setDrawMode(int) override {}
    void setPen(int32_t, JwwLineStyle, int) override {}
    void line(double, double, double, double) override {}
    void circle(double, double, double) override {}
    void arc(double, double, double, double, double) override {}
    void point(double, double) override {}
};

// Draws the document once and returns the lines it handed over. Block inserts are resolved on the
// way, so two documents whose blocks are numbered differently still compare equal if their
// geometry lands in the same places.
QList<QByteArray> writerHandOver(const JwwDocument& doc)
{
    JwwView view;
    WriterCanvas canvas;
    WriterLines c;
    // The drawing refers to the view, canvas and collector declared above, so they must outlive
    // it. The last member is left out of the braces and becomes zero.
    JwwDrawing d{view, canvas, &c, {}, 0};
    JwwDoc_Draw(d, doc);
    return c.lines;
}

// A document of every class: definitions numbered 5 and 9, block 9 holding an insert of block 5.
JwwDocument everyClassDoc()
{
    JwwDocument d;
    JwwDoc_Init(d);
    JwwEntityLists& e = d.data.entities;
    JwwLists_AddSen(e, cadpicktest::sen(0, 0, 10, 5, 1));
    CDataEnko arc = cadpicktest::enko(3, 4, 5, 0.5, 1.25);
    // Lies outside the eight basic colours, so a write at 351 has to map it while a write at 420
    // keeps it.
    arc.penColor = 150;
    JwwLists_AddEnko(e, arc);
    CDataTen marker;
    marker.penStyle = 100;
    marker.code = 8;
    marker.angle = 0.5;
    marker.scale = 2;
    JwwLists_AddTen(e, marker);
    CDataMoji text;
    text.text = QStringLiteral("通り芯Ａ");
    text.fontName = QStringLiteral("ＭＳ ゴシック");
    text.sizeX = 3;
    JwwLists_AddMoji(e, text);
    CDataSolid solid;
    solid.penColor = 10;
    solid.color = 0x123456;
    solid.x3 = 7;
    JwwLists_AddSolid(e, solid);
    CDataSunpou dim;
    dim.line = cadpicktest::sen(0, 0, 100, 0);
    dim.text.text = QStringLiteral("100");
    // Marks the dimension as carrying its SXF part, that is line2, line3 and the extra points set
    // below. The 420 test expects them back, and the 351 test expects the mode to return as 0.
    dim.sxfMode = 1;
    dim.line2 = cadpicktest::sen(0, 0, 0, 5);
    dim.line3 = cadpicktest::sen(100, 0, 100, 5);
    dim.point4.x = 9;
    JwwLists_AddSunpou(e, dim);
    CDataList five, nine;
    five.number = 5;
    // The name is what identifies this definition after a round trip, since its number changes.
    five.name = QStringLiteral("五");
    JwwLists_AddSen(five.entities, cadpicktest::sen(0, 0, 1, 0));
    nine.number = 9;
    CDataBlock inner;
    inner.blockNumber = 5;
    inner.x = 2;
    inner.scaleX = inner.scaleY = 1;
    inner.penStyle = 0x40;
    // This insert sits inside definition 9 and points at definition 5, so renumbering must reach
    // inserts within definitions as well as those at the top level.
    JwwLists_AddBlock(nine.entities, inner);
    JwwLists_AddEnko(nine.entities, cadpicktest::enko(0, 0, 1, 0, 0, 0, 1));
    d.data.blocks = {five, nine};
    // Indexed by block number and holding the position in blocks plus one, with 0 for a number
    // that has no definition. Number 5 gives 1, the first definition, and number 9 gives 2. It
    // must be kept in step with blocks by hand here.
    d.data.blockIndex = {0, 0, 0, 0, 0, 1, 0, 0, 0, 2};
    CDataBlock outer;
    outer.blockNumber = 9;
    outer.x = 50;
    outer.scaleX = outer.scaleY = 2;
    outer.angle = 0.25;
    JwwLists_AddBlock(e, outer);
    // Comes after the dimension and the insert in draw order, so it reads back right only if the
    // records before it had the length the reader expected.
    JwwLists_AddSen(e, cadpicktest::sen(1, 1, 2, 2));
    return d;
}

// Reads a file image into a freshly initialised document. An empty string from the reader means
// success. The check is an EXPECT because ASSERT macros return without a value and cannot be used
// in a function that returns one.
JwwDocument readJww(const QByteArray& file)
{
    JwwDocument d;
    JwwDoc_Init(d);
    EXPECT_EQ(JwwFile_Read(file, d), QString());
    return d;
}

}  // namespace

TEST(JwwWriter, EveryClassReadsBackAt420)
{
    const JwwDocument doc = everyClassDoc();
    const JwwDocument r = readJww(JwwFile_Write(doc, 420));
    const JwwEntityLists& e = r.data.entities;
    // Stops the test here on a mismatch, as the loop below indexes both lists with one counter.
    ASSERT_EQ(e.drawOrder.size(), doc.data.entities.drawOrder.size());
    for (size_t i = 0; i < e.drawOrder.size(); ++i) {
        // Kind and index together show that the entities keep their interleaving across classes,
        // not just their order within one class.
        EXPECT_EQ(e.drawOrder[i].kind, doc.data.entities.drawOrder[i].kind) << i;
        EXPECT_EQ(e.drawOrder[i].index, doc.data.entities.drawOrder[i].index) << i;
    }
    EXPECT_EQ(e.lines[0].layerGroup, 1);
    EXPECT_EQ(e.arcs[0].arcAngle, 1.25);
    EXPECT_EQ(e.arcs[0].penColor, 150);
    EXPECT_EQ(e.points[0].code, 8);
    EXPECT_EQ(e.points[0].scale, 2);
    EXPECT_EQ(e.texts[0].text, QStringLiteral("通り芯Ａ"));
    EXPECT_EQ(e.texts[0].fontName, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(e.solids[0].color, 0x123456);
    EXPECT_EQ(e.dimensions[0].sxfMode, 1);
    EXPECT_EQ(e.dimensions[0].line3.startX, 100);
    EXPECT_EQ(e.dimensions[0].point4.x, 9);
    // Definitions 5 and 9 become 0 and 1, and every insert follows.
    ASSERT_EQ(r.data.blocks.size(), 2u);
    EXPECT_EQ(r.data.blocks[0].number, 0);
    EXPECT_EQ(r.data.blocks[0].name, QStringLiteral("五"));
    EXPECT_EQ(r.data.blocks[1].number, 1);
    // The outer insert named 9, now the second definition, so it reads 1. The inner one named 5,
    // now the first, so it reads 0.
    EXPECT_EQ(e.blockInserts[0].blockNumber, 1);
    EXPECT_EQ(r.data.blocks[1].entities.blockInserts[0].blockNumber, 0);
    // With numbers 0 and 1 the index has no gaps left: number 0 maps to position 1 and number 1 to
    // position 2.
    EXPECT_EQ(r.data.blockIndex, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(writerHandOver(r), writerHandOver(doc)) << "nested inserts place the same lines";
    // Starts from r, whose blocks are already renumbered, so another write and read must change
    // nothing, byte for byte.
    EXPECT_EQ(JwwFile_Write(r, 420), JwwFile_Write(readJww(JwwFile_Write(r, 420)), 420));
}

TEST(JwwWriter, Version351LeavesOutTheSxfPartAndMapsTheColours)
{
    const JwwDocument doc = everyClassDoc();
    // The document goes in as const, so the colour mapping must work on what is written and leave
    // the caller's entities alone.
    const JwwDocument r = readJww(JwwFile_Write(doc, 351));
    EXPECT_EQ(r.header.version, 351);
    EXPECT_EQ(r.data.entities.dimensions[0].sxfMode, 0);
    EXPECT_EQ(r.data.entities.dimensions[0].line.endX, 100);
    EXPECT_EQ(r.data.entities.lines[1].endX, 2) << "the records after the dimension read right";
    // Colour 150 (black) is nearest to colour 2 (black); the document keeps its own colour.
    EXPECT_EQ(r.data.entities.arcs[0].penColor, 2);
    EXPECT_EQ(doc.data.entities.arcs[0].penColor, 150);
    EXPECT_EQ(r.data.entities.solids[0].penColor, 10) << "solids keep their colour";
    EXPECT_EQ(JwwColor_Nearest8(doc.header, 9), 1) << "light grey is nearest to colour 1";
}

TEST(JwwWriter, ClassIntroductionsTagsAndCounts)
{
    JwwDataSet data;
    JwwLists_AddSen(data.entities, cadpicktest::sen(0, 0, 1, 0));
    JwwLists_AddSen(data.entities, cadpicktest::sen(0, 0, 2, 0));
    JwwLists_AddEnko(data.entities, cadpicktest::enko(0, 0, 1, 0, 1));
    JwwLists_AddSen(data.entities, cadpicktest::sen(0, 0, 3, 0));
    JwwLists_AddEnko(data.entities, cadpicktest::enko(0, 0, 2, 0, 1));
    // Five entities in the order line, line, arc, line, arc. This covers a class met for the first
    // time, one repeated at once, and one repeated after another class came between.
    JwwOut out;
    JwwData_Write(out, data, 420);
    const QByteArray& b = out.bytes;
    // Reads a little-endian word. The casts to uint8_t matter because a plain char of 0x80 or more
    // may be negative and would fill the upper bits.
    const auto word = [&](int at) { return int(uint8_t(b[at])) | int(uint8_t(b[at + 1])) << 8; };
    EXPECT_EQ(word(0), 5);
    // A class met for the first time is introduced by 0xFFFF, the version, the length of its name
    // and the name itself. Its record follows directly.
    EXPECT_EQ(word(2), 0xFFFF);
    EXPECT_EQ(word(4), 420);
    EXPECT_EQ(word(6), 8);
    EXPECT_EQ(b.mid(8, 8), QByteArray("CDataSen"));
    // The count takes 2 bytes, the introduction 6 and the name 8, which makes 16. A line record is
    // 47 bytes, so the second entity starts at 63.
    const int second = 16 + 47;
    // A known class is written as 0x8000 plus its number, without its name.
    EXPECT_EQ(word(second), 0x8001);
    const int arc = second + 2 + 47;
    EXPECT_EQ(word(arc), 0xFFFF);
    EXPECT_EQ(word(arc + 4), 9);
    const int third = arc + 6 + 9 + 75;
    EXPECT_EQ(word(third), 0x8001);
    // Classes and objects share one running number: the line class is 1, the two lines are 2 and
    // 3, so the arc class is 4 and its tag 0x8004.
    EXPECT_EQ(word(third + 2 + 47), 0x8004);
    EXPECT_EQ(word(third + 2 + 47 + 2 + 75), 0) << "no block definitions";
    EXPECT_EQ(b.size(), third + 2 + 47 + 2 + 75 + 2);

    JwwOut empty;
    JwwData_Write(empty, JwwDataSet{}, 420);
    // Two zero words: no entities and no block definitions.
    EXPECT_EQ(empty.bytes, QByteArray(4, '\0'));
    // Counts above 32767 must stay positive; taken as a signed word, 40000 would come out as
    // -25536.
    EXPECT_EQ(JwwCount_Word(40000), 40000);
    EXPECT_EQ(JwwCount_Word(65534), 65534);
    EXPECT_EQ(JwwCount_Word(65535), 0xFFFF);

    JwwOut t254, t255;
    t254.text(QString(254, QLatin1Char('a')));
    t255.text(QString(255, QLatin1Char('a')));
    // Up to 254 bytes the length fits in one byte. From 255 on, a 0xFF byte comes first and the
    // length follows as a little-endian word, here FF 00. The expected bytes need an explicit size
    // because they contain a NUL.
    EXPECT_EQ(uint8_t(t254.bytes[0]), 254);
    EXPECT_EQ(t255.bytes.left(3), QByteArray("\xFF\xFF\x00", 3));
}

TEST(JwwWriter, TextsEndingInAControlCharacterReadBackAsWritten)
{
    // The reader drops a last byte that is a control character: the writer puts a NUL after it.
    const struct {
        QString text;
        // The first byte is the length in encoded bytes, not characters, and it counts the added
        // NUL: "AB\r" is 3 bytes plus 1, so 4. Two trailing control characters still get a single
        // NUL, as only the last byte is dropped. The literals are split after the length so that
        // the hex escape does not swallow the letters A and B.
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("AB\r"), QByteArray("\x04" "AB\r", 4) + QByteArray(1, '\0')},
        {QStringLiteral("B1\x01\x01"), QByteArray("\x05" "B1\x01\x01", 5) + QByteArray(1, '\0')},
        {QStringLiteral("柱\t"), QByteArray("\x04\x92\x8C\t", 4) + QByteArray(1, '\0')},
        {QStringLiteral("AB"), QByteArray("\x02" "AB")},
        {QStringLiteral("ｱ"), QByteArray("\x01\xB1")},
        {QStringLiteral("柱"), QByteArray("\x02\x92\x8C")},
        {QString(), QByteArray(1, '\0')},
    };
    for (const auto& c : cases) {
        JwwOut out;
        out.text(c.text);
        // Compared as hex so that a failure prints readable bytes even for control characters.
        EXPECT_EQ(out.bytes.toHex(), c.bytes.toHex());
        JwwBytes in(out.bytes);
        EXPECT_EQ(JwwString_Read(in), c.text);
    }

    // A layer name, a block name and a text saved twice keep their control characters.
    JwwDocument doc = everyClassDoc();
    doc.header.version = 420;
    doc.header.layerName[0][1] = QStringLiteral("通り芯\r\r");
    doc.data.blocks[0].name = QStringLiteral("B\x01\x01");
    doc.data.entities.texts[0].text = QStringLiteral("文字\n");
    // The second round saves what the first one read, so a character lost or a NUL gained on each
    // save would show up there.
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        JwwDocument r;
        JwwDoc_Init(r);
        // An ASSERT, since the checks below index into blocks and texts, which would be empty
        // after a failed read.
        ASSERT_EQ(JwwFile_Read(JwwFile_Write(doc, 420), r), QString());
        EXPECT_EQ(r.header.layerName[0][1], QStringLiteral("通り芯\r\r"));
        EXPECT_EQ(r.data.blocks[0].name, QStringLiteral("B\x01\x01"));
        EXPECT_EQ(r.data.entities.texts[0].text, QStringLiteral("文字\n"));
        doc = r;
    }
}

TEST(JwwWriter, ToAPathWholeOrNotAtAll)
{
    QTemporaryDir dir;
    JwwDocument doc = everyClassDoc();
    const QString path = dir.filePath(QStringLiteral("a.jww"));
    EXPECT_EQ(JwwFile_Write(path, doc, 420), QString());
    // Writing to a path also records that path in the document, which is why doc is not const
    // here.
    EXPECT_EQ(doc.fileName, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), JwwFile_Write(doc, 420));
    f.close();
    JwwDocument back;
    JwwDoc_Init(back);
    EXPECT_EQ(JwwFile_Read(path, back), QString());
    EXPECT_EQ(back.fileName, path);
    EXPECT_EQ(back.data.entities.drawOrder.size(), doc.data.entities.drawOrder.size());
    EXPECT_NE(JwwFile_Read(dir.filePath(QStringLiteral("none.jww")), back), QString());
    // A folder that is not there: a reason, and nothing written.
    const QString nowhere = dir.filePath(QStringLiteral("none/b.jww"));
    EXPECT_NE(JwwFile_Write(nowhere, doc, 420), QString());
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST(JwwClipWriter, TheBlockReadsBackMovedByItsReferencePoint)
{
    JwwDocument doc = everyClassDoc();
    doc.header.groupScale[1] = 50;
    const QByteArray block = ClipJw_WriteBlock(doc, 10, 20, 420);
    JwwOut data;
    JwwData_Write(data, doc.data, 420);
    // The block is a fixed-size head, the same data section as in a file, and two closing zero
    // bytes. Only the sizes are compared, since moving coordinates does not change the length of a
    // record.
    EXPECT_EQ(block.size(), qsizetype(kClipHeadBytes) + data.bytes.size() + 2);
    EXPECT_TRUE(block.endsWith(QByteArray(2, '\0')));

    ClipJw_Write(doc, 10, 20, 420);
    JwwDocument r;
    JwwDoc_Init(r);
    r.header.version = 420;
    // The reader is handed only r, so the block must have been put in place by the write above.
    const ClipJwRead read = ClipJw_Read(r);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.message, QString());
    // r started from the defaults, so the scale of 50 can only have come in with the block.
    EXPECT_EQ(r.header.groupScale[1], 50);
    const JwwEntityLists& a = doc.data.entities;
    const JwwEntityLists& b = r.data.entities;
    ASSERT_EQ(b.drawOrder.size(), a.drawOrder.size());
    // With the reference point (10, 20), the line from (0, 0) to (10, 5) comes back running from
    // (-10, -20) to (0, -15).
    EXPECT_EQ(b.lines[0].startX, a.lines[0].startX - 10);
    EXPECT_EQ(b.lines[0].endY, a.lines[0].endY - 20);
    EXPECT_EQ(b.arcs[0].centerX, a.arcs[0].centerX - 10);
    EXPECT_EQ(b.texts[0].text, a.texts[0].text);
    EXPECT_EQ(b.blockInserts[0].x, a.blockInserts[0].x - 10);
    EXPECT_EQ(b.dimensions[0].line.endX, a.dimensions[0].line.endX - 10) << "a dimension moves like a line";
    EXPECT_EQ(b.dimensions[0].line3.startY, a.dimensions[0].line3.startY - 20);
    EXPECT_EQ(r.data.blocks.size(), 2u);
}

TEST(JwwClipWriter, RealMillimetresToSheetMillimetres)
{
    JwwDocument doc;
    JwwDoc_Init(doc);
    doc.header.groupScale[1] = 100;
    JwwLists_AddSen(doc.data.entities, cadpicktest::sen(0, 0, 1000, 500, 1));
    JwwLists_AddSen(doc.data.entities, cadpicktest::sen(0, 0, 1000, 500, 0));
    CDataSunpou dim;
    dim.layerGroup = 1;
    dim.line = cadpicktest::sen(0, 0, 2000, 0, 1);
    dim.text.text = QStringLiteral("2000");
    dim.text.endX = 400;
    dim.text.sizeX = dim.text.sizeY = 100;
    JwwLists_AddSunpou(doc.data.entities, dim);
    const JwwDocument paper = JwwDoc_RealToPaper(doc);
    const JwwEntityLists& e = paper.data.entities;
    // Group 1 has scale 100, so 1000 becomes 10 and 500 becomes 5.
    EXPECT_DOUBLE_EQ(e.lines[0].endX, 10);
    EXPECT_DOUBLE_EQ(e.lines[0].endY, 5);
    EXPECT_DOUBLE_EQ(e.lines[1].endX, 1000) << "a group of scale 1 stays";
    EXPECT_DOUBLE_EQ(e.dimensions[0].line.endX, 20);
    // The line is now 20 long on the sheet, yet the text must still state the real length, 20
    // times 100.
    EXPECT_EQ(e.dimensions[0].text.text, QStringLiteral("2000")) << "measured anew in real millimetres";
    EXPECT_DOUBLE_EQ(doc.data.entities.lines[0].endX, 1000) << "the document is not changed";

    // A group scale of 0 or no number divides nothing: the group stays as it is.
    JwwDocument odd;
    JwwDoc_Init(odd);
    // Dividing by 0 would give infinite coordinates, and dividing by a NaN would turn every
    // coordinate of the group into NaN.
    odd.header.groupScale[2] = 0;
    odd.header.groupScale[3] = std::nan("");
    JwwLists_AddSen(odd.data.entities, cadpicktest::sen(0, 0, 1000, 500, 2));
    JwwLists_AddSen(odd.data.entities, cadpicktest::sen(0, 0, 1000, 500, 3));
    // Binding the reference to a member of the returned temporary keeps the whole temporary alive
    // until the end of the test.
    const JwwEntityLists& o = JwwDoc_RealToPaper(odd).data.entities;
    EXPECT_DOUBLE_EQ(o.lines[0].endX, 1000);
    EXPECT_DOUBLE_EQ(o.lines[1].endY, 500);
}
