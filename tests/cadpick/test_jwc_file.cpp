// JWC drawing files and symbol files: the written layout at the byte, the value blocks and their
// digit rules, a write and read round trip, and cut and hostile files.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cadpick/doc/jww_lists.h"
#include "cadpick/files/jwc_file.h"
#include "cadpick/files/jww_archive.h"
#include "jww_make.h"
#include "platform/core/cp932.h"

#include <cstring>
#include "support/want_texts.h"

using namespace cadpick;
using cadpicktest::sen;

namespace {

// Where the sections begin in a file of single-precision group scales.
constexpr int kTempSection = 800, kKindSection = kTempSection + 909, kLayerSection = kKindSection + 88;
// The temporary points start at 800, after four blocks of 200 bytes: signature with memo, then
// value blocks 1 to 3. The 64 bytes first added here are the sixteen scales as singles. With the
// sums above, the lines begin at 2421, and any change to an earlier section moves them.
constexpr int kLineSection = kLayerSection + 64 + 16 + 256 + 16 + 256 + 16;

// Copied out byte by byte because the offsets need not be aligned; the line section, for one,
// begins at an odd byte.
float floatAt(const QByteArray& b, int at)
{
    float f;
    std::memcpy(&f, b.constData() + at, 4);
    return f;
}

// Splits a value block into its texts. They stay strings, so that "02" and "2" are told apart.
QStringList values(const QByteArray& file, int blockNo)
{
    QByteArray block = file.mid(200 * blockNo, 200);
    // The values end at a NUL; what follows up to the newline is padding and must not join the
    // last value.
    block.truncate(block.indexOf('\0'));
    return QString::fromLatin1(block).split(QLatin1Char(','));
}

JwwDocument sheet()
{
    JwwDocument d;
    JwwDoc_Init(d);
    d.header.paperSize = 3;   // A3: 420 x 297
    return d;
}

// An empty message means success, so any text the writer returns fails the test that called.
QByteArray written(const JwwDocument& d)
{
    QByteArray b;
    EXPECT_EQ(JWCFile_Write(d, b), QString());
    return b;
}

// Reads into a freshly initialised document. A caller that passes `message` judges the outcome
// itself; without it, any message is a test failure. Either way the document comes back with
// whatever was read.
JwwDocument readBack(const QByteArray& file, QString* message = nullptr)
{
    JwwDocument r;
    JwwDoc_Init(r);
    JWCReadState st;
    const QString m = JWCFile_Read(file, r, QStringLiteral("ＭＳ 明朝"), st);
    if (message)
        *message = m;
    else
        EXPECT_EQ(m, QString());
    return r;
}

// The file with value `at` (counted from 1) of value block `blockNo` replaced.
QByteArray withValue(QByteArray file, int blockNo, int at, const QString& value)
{
    QStringList v = values(file, blockNo);
    v[at - 1] = value;
    QByteArray line = v.join(QLatin1Char(',')).toLatin1();
    line.append('\0');
    // The block must stay exactly 200 bytes, or all later sections shift. leftJustified pads but
    // does not cut, so the joined values with their NUL may take at most 199 bytes.
    file.replace(200 * blockNo, 200, line.leftJustified(199, ' ') + '\n');
    return file;
}

// The end point lies 10 to the right and 10 above the start, which makes the text's angle 45
// degrees.
CDataMoji moji(const QString& s, double x)
{
    CDataMoji t;
    t.text = s;
    t.startX = x;
    t.endX = x + 10;
    t.endY = 10;
    return t;
}

}  // namespace

TEST(JwcFile, TheWrittenLayout)
{
    JwwDocument d = sheet();
    JwwEntityLists& e = d.data.entities;
    // The diagonal from corner to corner of the A3 sheet, whose origin is its centre, so that the
    // written coordinates take both ends of their range.
    JwwLists_AddSen(e, sen(-210, -148.5, 210, 148.5));
    JwwLists_AddMoji(e, moji(QStringLiteral("AB"), 0));
    JwwLists_AddMoji(e, moji(QStringLiteral("漢"), 0));
    CDataTen p;
    JwwLists_AddTen(e, p);
    // The same record is changed and added again: a regular point at 0, a temporary one at 1, a
    // regular one at 1. That makes two regular points and one temporary.
    p.isTemporary = 1;
    p.x = 1;
    JwwLists_AddTen(e, p);
    p.isTemporary = 0;
    JwwLists_AddTen(e, p);
    // 63 single bytes and a character of two make 65, one more than the memo's 64.
    d.header.memo = QString(63, QLatin1Char('m')) + QStringLiteral("漢");

    const QByteArray f = written(d);
    EXPECT_TRUE(f.startsWith(kJwcSignatureSingle));
    EXPECT_EQ(f.mid(40, 64), QByteArray(63, 'm') + ' ') << "a double-byte character that does not fit is a space";
    EXPECT_EQ(f[199], '\n');
    EXPECT_EQ(f[399], '\n');
    const QStringList v1 = values(f, 1), v2 = values(f, 2), v3 = values(f, 3);
    ASSERT_EQ(v1.size(), 32);
    ASSERT_EQ(v2.size(), 28);
    ASSERT_EQ(v3.size(), 24);
    // The counts in order: one line, no arc, two texts, two regular points, one temporary point.
    EXPECT_EQ(v1.mid(0, 5), (QStringList{"1", "0", "2", "2", "1"})) << "a regular and a temporary point apart";
    EXPECT_EQ(v1.mid(6, 3), (QStringList{"02", "1", "1"})) << "dimension setting 2002111";
    EXPECT_EQ(v2.mid(7, 3), (QStringList{"0", "0", "2"}));
    EXPECT_EQ(v1[30], "518");
    // Start and end of the stored strings, as segment and offset: "AB" with its NUL takes 3 bytes
    // and the kanji with its NUL 3 more, hence 0006.
    EXPECT_EQ(v3.mid(0, 2), (QStringList{"4000:0000", "4000:0006"}));
    // The line's sheet points: (0, 0) and (518, 297 * 518 / 420 as a single).
    EXPECT_EQ(floatAt(f, kLineSection), 0.0f);
    EXPECT_EQ(floatAt(f, kLineSection + 4), 0.0f);
    EXPECT_EQ(floatAt(f, kLineSection + 8), 518.0f);
    EXPECT_EQ(floatAt(f, kLineSection + 12), float(366.3));
    // The temporary point in entry 1 of its table.
    EXPECT_EQ(floatAt(f, kTempSection + 4), float((1 + 210) / (420.0 / 518)));
    // The text records: addresses 0x40000000 and 0x40000003.
    const int texts = kLineSection + 22;   // one line, no arcs
    // A line takes 22 bytes, four singles and six bytes of attributes. A text record takes 24,
    // with the address of its string at byte 16.
    uint32_t a1, a2;
    std::memcpy(&a1, f.constData() + texts + 16, 4);
    std::memcpy(&a2, f.constData() + texts + 24 + 16, 4);
    EXPECT_EQ(a1, 0x40000000u);
    EXPECT_EQ(a2, 0x40000003u);
    // The strings follow the two text records, 48 bytes on, each closed by a NUL; this is why the
    // second address is 3 above the first.
    EXPECT_EQ(f.mid(texts + 48, 6), QByteArray("AB\0", 3) + vb::toCp932(QStringLiteral("漢")) + QByteArray(1, '\0'));
}

TEST(JwcFile, WrittenAndReadBack)
{
    JwwDocument d = sheet();
    JwwEntityLists& e = d.data.entities;
    CDataSen l = sen(-100, 50.5, 30, -20, 2, 5);
    l.penStyle = 3;
    l.penColor = 6;
    l.flags = 0x2820;
    JwwLists_AddSen(e, l);
    CDataEnko a = cadpicktest::enko(10, 20, 30, 0.5, 2, 0.25);
    a.flatness = 0.5;
    JwwLists_AddEnko(e, a);
    // Starts at 1 radian on purpose: a full circle must come back with its mark and a whole turn.
    JwwLists_AddEnko(e, cadpicktest::enko(0, 0, 5, 1, kTwoPi, 0, 1));
    for (const char* s : {"ABCDE", "123456789", "WXYZ"})
        JwwLists_AddMoji(e, moji(QString::fromLatin1(s), 5));
    // Only this text gets a kind, whose width is set to 5 below. The width read back must come
    // from that table, not from the text.
    e.texts[1].textKind = 3;
    // Added after everything else, yet expected first in the drawing order when read back.
    CDataTen t;
    t.isTemporary = 1;
    t.x = 7;
    JwwLists_AddTen(e, t);
    d.header.memo = QStringLiteral("通り芯");
    d.header.layerName[2][5] = QStringLiteral("柱");
    d.header.groupName[2] = QStringLiteral("構造");
    d.header.groupScale[2] = 100;
    d.header.groupState[4] = 1;
    d.header.layerState[4][7] = 0;
    d.header.writeLayerGroup = 2;
    d.header.groupWriteLayer[2] = 5;
    d.header.gridSpacingX = 910;
    d.header.gridOriginX = 12.5;
    d.header.textKindSizeX[3] = 5;
    // Tens digit 2, units digit 1. The format keeps one digit for both, so 2002121 comes back as
    // 2002111.
    d.header.dimensionSetting[0] = 2002121;

    const JwwDocument r = readBack(written(d));
    const JwwEntityLists& b = r.data.entities;
    ASSERT_EQ(b.lines.size(), 1u);
    // Coordinates are stored as single-precision sheet units, so they return only within a
    // tolerance; layers, pens and flags are integers and must match exactly.
    EXPECT_NEAR(b.lines[0].startX, -100, 1e-4);
    EXPECT_NEAR(b.lines[0].startY, 50.5, 1e-4);
    EXPECT_EQ(b.lines[0].layerGroup, 2);
    EXPECT_EQ(b.lines[0].layer, 5);
    EXPECT_EQ(b.lines[0].penStyle, 3);
    EXPECT_EQ(b.lines[0].penColor, 6);
    EXPECT_EQ(b.lines[0].flags, 0x2820);
    ASSERT_EQ(b.arcs.size(), 2u);
    EXPECT_NEAR(b.arcs[0].radius, 30, 1e-4);
    EXPECT_EQ(b.arcs[0].flatness, 0.5);
    EXPECT_NEAR(b.arcs[0].startAngle, 0.5, 1e-6);
    EXPECT_NEAR(b.arcs[0].arcAngle, 2, 1e-6);
    EXPECT_NEAR(b.arcs[0].tiltAngle, 0.25, 1e-6);
    EXPECT_EQ(b.arcs[1].fullCircle, 1);
    EXPECT_EQ(b.arcs[1].arcAngle, kTwoPi);
    ASSERT_EQ(b.texts.size(), 3u);
    EXPECT_EQ(b.texts[0].text, QStringLiteral("ABCDE"));
    EXPECT_EQ(b.texts[1].text, QStringLiteral("123456789"));
    EXPECT_EQ(b.texts[2].text, QStringLiteral("WXYZ"));
    EXPECT_EQ(b.texts[1].sizeX, 5) << "sized by its text kind";
    EXPECT_NEAR(b.texts[0].angle, 45, 1e-4);
    EXPECT_EQ(b.texts[0].fontName, QStringLiteral("ＭＳ 明朝"));
    ASSERT_EQ(b.points.size(), 1u);
    EXPECT_EQ(b.points[0].isTemporary, 1);
    EXPECT_EQ(b.drawOrder.front().kind, kKindTen) << "temporary points first";
    const JwwHeader& h = r.header;
    EXPECT_EQ(h.memo, QStringLiteral("通り芯"));
    EXPECT_EQ(h.layerName[2][5], QStringLiteral("柱"));
    EXPECT_EQ(h.groupName[2], QStringLiteral("構造"));
    EXPECT_EQ(h.groupScale[2], 100);
    EXPECT_EQ(h.writeLayerGroup, 2);
    // Group 2 is the write group and layer 5 its write layer; both come back as state 3 although
    // only the write numbers were set above.
    EXPECT_EQ(h.groupState[2], 3);
    EXPECT_EQ(h.layerState[2][5], 3) << "the write layer";
    EXPECT_EQ(h.groupState[4], 1) << "shown only";
    EXPECT_EQ(h.layerState[4][7], 0);
    EXPECT_EQ(h.layerState[0][1], 2) << "editable and shown";
    EXPECT_EQ(h.gridSpacingX, 910);
    EXPECT_NEAR(h.gridOriginX, 12.5, 1e-4);
    EXPECT_EQ(h.version, 351);
    EXPECT_EQ(h.dimensionSetting[0], 2002111) << "the units digit stands for the tens too";
    EXPECT_EQ(h.dimensionSetting[1], d.header.dimensionSetting[1]);
    EXPECT_EQ(h.dimensionSetting[2], d.header.dimensionSetting[2]);
    EXPECT_EQ(h.dimensionSetting[3], d.header.dimensionSetting[3]);
}

TEST(JwcFile, InsertsAndDimensionsBrokenUp)
{
    JwwDocument d = sheet();
    CDataList def;
    def.number = 3;
    JwwLists_AddSen(def.entities, sen(0, 0, 10, 0));
    JwwLists_AddSen(def.entities, sen(0, 0, 0, 10));
    JwwBlockDefs_Add(d.data, def);
    // Indexed by block number and counted from 1, with 0 for no block: number 3 is the first
    // definition. Without this entry the insert would not find its lines.
    d.data.blockIndex = {0, 0, 0, 1};
    CDataBlock ins;
    ins.blockNumber = 3;
    ins.scaleX = ins.scaleY = 1;
    ins.x = 50;
    JwwLists_AddBlock(d.data.entities, ins);
    CDataSunpou dim;
    dim.line = sen(0, -50, 100, -50);
    dim.text = moji(QStringLiteral("100"), 40);
    // With the SXF mode on, the dimension brings two more lines and its points.
    dim.sxfMode = 1;
    JwwLists_AddSunpou(d.data.entities, dim);
    // The format has no place for a solid; it is left out without failing the write.
    CDataSolid s;
    JwwLists_AddSolid(d.data.entities, s);

    const JwwDocument r = readBack(written(d));
    const JwwEntityLists& b = r.data.entities;
    EXPECT_EQ(b.lines.size(), 2u + 3u);   // the block's two, the dimension line and its two SXF lines
    // The definition's line starts at 0; the insert at x = 50 has moved it.
    EXPECT_NEAR(b.lines[0].startX, 50, 1e-4);
    EXPECT_EQ(b.texts.size(), 1u);
    // All four belong to the dimension, as the document has no point of its own.
    EXPECT_EQ(b.points.size(), 4u);
    EXPECT_TRUE(b.blockInserts.empty());
    EXPECT_TRUE(b.solids.empty());
    EXPECT_TRUE(b.dimensions.empty());
    EXPECT_TRUE(r.data.blocks.empty());
    EXPECT_EQ(d.data.entities.blockInserts.size(), 1u) << "the document keeps its insert";
}

TEST(JwcFile, WordScalesMemoAndWhatTheFormatCannotHold)
{
    JwwDocument d = sheet();
    d.header.groupScale.fill(50);
    JwwLists_AddSen(d.data.entities, sen(1, 2, 3, 4));
    QByteArray f = written(d);
    // The word form holds the 16 scales in 32 bytes: every later section two bytes a scale earlier.
    QByteArray w = f;
    w.replace(0, 40, kJwcSignatureWord);
    QByteArray scales;
    // Each scale as a 16-bit word, low byte first: 50, 0.
    for (int i = 0; i < 16; ++i)
        scales.append(char(50)).append(char(0));
    // 64 bytes give way to 32, so the file becomes 32 bytes shorter and the reader finds the line
    // only if it takes the word form from the signature.
    w.replace(kLayerSection, 64, scales);
    // Memo A, B, NUL, C.
    w.replace(40, 4, QByteArray("AB\0C", 4));
    const JwwDocument r = readBack(w);
    EXPECT_EQ(r.header.groupScale[15], 50);
    ASSERT_EQ(r.data.entities.lines.size(), 1u);
    EXPECT_NEAR(r.data.entities.lines[0].endY, 4, 1e-4);
    EXPECT_EQ(r.header.memo, QStringLiteral("ABC"));
    // Starts from a document that is already filled, to show that reading replaces the memo.
    JwwDocument again = r;
    JWCReadState st;
    EXPECT_EQ(JWCFile_Read(w, again, QString(), st), QString());
    EXPECT_EQ(again.header.memo, QStringLiteral("ABC")) << "a second read does not add to the memo";

    // Each case spoils one thing in an otherwise writable document.
    struct Case {
        const char* what;
        void (*spoil)(JwwDocument&);
    };
    const Case cases[] = {
        {"a colour number past a byte", [](JwwDocument& x) { x.data.entities.lines[0].penColor = 300; }},
        {"a paper outside the table", [](JwwDocument& x) { x.header.paperSize = 7; }},
        {"a flatness past four digits", [](JwwDocument& x) {
             CDataEnko a = cadpicktest::enko(0, 0, 1, 0, 1);
             a.flatness = 4;
             JwwLists_AddEnko(x.data.entities, a);
         }},
        {"a 101st temporary point", [](JwwDocument& x) {
             CDataTen t;
             t.isTemporary = 1;
             // The same point 101 times over: equal points still count one by one, and the table
             // takes 100.
             for (int i = 0; i < 101; ++i)
                 JwwLists_AddTen(x.data.entities, t);
         }},
    };
    for (const Case& c : cases) {
        // A fresh copy each time, so that one case cannot hide behind the fault of another.
        JwwDocument x = d;
        c.spoil(x);
        QByteArray out;
        EXPECT_NE(JWCFile_Write(x, out), QString()) << c.what;
        // A refused document must leave no half-written bytes with the caller.
        EXPECT_TRUE(out.isEmpty()) << c.what;
    }
    QTemporaryDir dir;
    JwwDocument bad = d;
    bad.header.paperSize = 7;
    EXPECT_NE(JWCFile_Write(dir.filePath(QStringLiteral("x.jwc")), bad), QString());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.jwc"))));
    EXPECT_EQ(JWCFile_Write(dir.filePath(QStringLiteral("y.jwc")), d), QString());
    // A successful write gives the document its new path, which the read below relies on.
    EXPECT_EQ(d.fileName, dir.filePath(QStringLiteral("y.jwc")));
    JwwDocument fromPath;
    JwwDoc_Init(fromPath);
    EXPECT_EQ(JWCFile_Read(d.fileName, fromPath, QString()), QString());
    EXPECT_EQ(fromPath.data.entities.lines.size(), 1u);
}

TEST(JwcFile, CutAndHostileFiles)
{
    JwwDocument d = sheet();
    JwwLists_AddSen(d.data.entities, sen(1, 2, 3, 4));
    JwwLists_AddEnko(d.data.entities, cadpicktest::enko(0, 0, 5, 0, 1));
    JwwLists_AddMoji(d.data.entities, moji(QStringLiteral("文字"), 0));
    CDataTen p;
    JwwLists_AddTen(d.data.entities, p);
    const QByteArray f = written(d);
    // Every cut copy ends with a message and keeps what was read.
    for (int n = 0; n < f.size(); n += (n < 900 ? 37 : 1)) {
        // Cuts go in steps of 37 through the first 900 bytes, then at every byte, so that each
        // record is broken at each of its places. The whole file is never among them.
        QString m;
        const JwwDocument r = readBack(f.left(n), &m);
        EXPECT_FALSE(m.isEmpty()) << n;
        EXPECT_LE(r.data.entities.drawOrder.size(), 4u) << n;
    }
    QString m;
    readBack(QByteArray(f).replace(0, 9, "JwwData.."), &m);
    EXPECT_EQ(m, want::kJwcBadVersion);
    // A count of millions in a small file: cut, nothing allocated for it.
    QByteArray huge = f;
    // Seven characters, "1,1,1,1", are overwritten in place, so the file keeps its size while the
    // first count becomes 9999999.
    huge.replace(200, 7, "9999999");
    readBack(huge, &m);
    EXPECT_EQ(m, want::kJwwCut);
    // More than 100 temporary points.
    QByteArray temps = f;
    // Steps over four commas from the start of value block 1 to reach the fifth value, the number
    // of temporary points.
    const int at = temps.indexOf(',', temps.indexOf(',', temps.indexOf(',', temps.indexOf(',', 200) + 1) + 1) + 1) + 1;
    temps.replace(at, 1, "101");
    readBack(temps, &m);
    EXPECT_EQ(m, want::kJwcBadData);
}

TEST(JwcFile, HugeDimensionSettingsSaturate)
{
    const QByteArray f = written(sheet());
    const QString huge = QStringLiteral("100000000000000"), minus = QLatin1Char('-') + huge;
    // Beyond the range the counts are read in: still held at the bound, not read as 0.
    const QString giant = QStringLiteral("10000000000000000"), minusGiant = QLatin1Char('-') + giant;
    // Each value is the last to set the digits above `unit` of its setting, which hold the
    // saturated value's (below the least, the later digit rules' floors carry one in).
    const struct {
        // `block` and `at` name the value to replace, `at` counted from 1. `above` is what remains
        // of the setting after division by `unit`: held at 2147483647, it gives 2147 for a unit of
        // 1000000 and 21474 for 100000.
        int block, at;
        QString value;
        size_t setting;
        int32_t unit, above;
    } cases[] = {
        {2, 2, huge, 1, 1, INT32_MAX},   // tenths times 10,000
        {2, 2, minus, 1, 1, INT32_MIN},
        {1, 7, huge, 0, 1000000, 2147},   // times 1,000,000
        {1, 7, minus, 0, 1000000, -2146},
        {2, 8, huge, 0, 100000, 21474},   // the digit of 10^5
        {2, 8, minus, 0, 100000, -21473},
        {2, 4, huge, 2, 1, INT32_MAX},   // tenths times 1,000
        {2, 2, giant, 1, 1, INT32_MAX},
        {2, 2, minusGiant, 1, 1, INT32_MIN},
        {1, 7, giant, 0, 1000000, 2147},
        {2, 4, giant, 2, 1, INT32_MAX},
    };
    for (const auto& c : cases) {
        // All cases share one check, so the trace names the block, place and value that failed.
        SCOPED_TRACE(testing::Message() << c.block << "/" << c.at << " " << c.value.toStdString());
        const JwwDocument r = readBack(withValue(f, c.block, c.at, c.value));
        EXPECT_EQ(r.header.dimensionSetting[c.setting] / c.unit, c.above);
    }
    // The digits of 10^6 and 10^7 of the fourth setting: the low six stay those of the saturated value.
    EXPECT_EQ(readBack(withValue(f, 2, 5, huge)).header.dimensionSetting[3] % 1000000, 483647);
    // The remainder keeps the sign of the setting: -2147483648 leaves -483648.
    EXPECT_EQ(readBack(withValue(f, 2, 6, minus)).header.dimensionSetting[3] % 1000000, -483648);
}

TEST(JwcFile, ASymbolFile)
{
    // One line from sheet (0, 0) to (518, 0) against an A3 sheet, at symbol scale 2.
    QByteArray f = kJwsSignature + QByteArray(160, ' ');
    QByteArray v = "1,0,0,0,0,0,0,0,2";
    v.append('\0');
    // Padded to 199 bytes and closed by a newline, the 200 bytes of a value block.
    v.append(QByteArray(199 - v.size(), ' ')).append('\n');
    f += v;
    const auto f32 = [&f](float x) { f.append(reinterpret_cast<const char*>(&x), 4); };
    f32(0);
    f32(0);
    f32(518);
    f32(0);
    // The third attribute byte holds the layer group in its high digit and the layer in its low
    // one: 0x23 is group 2, layer 3.
    f.append(QByteArray("\x01\x02\x23\0\0\0", 6));
    JwwDocument d = sheet();
    JWCReadState st;
    EXPECT_EQ(JWSFile_Read(f, d, QString(), st), QString());
    ASSERT_EQ(d.data.entities.lines.size(), 1u);
    const CDataSen& l = d.data.entities.lines[0];
    // Sheet 0 is the left edge, -210, and 518 the right edge, 210; the symbol scale 2 makes them
    // -420 and 420. Likewise the lower edge, -148.5, becomes -297.
    EXPECT_NEAR(l.startX, -420, 1e-9);
    EXPECT_NEAR(l.endX, 420, 1e-9);
    EXPECT_NEAR(l.startY, -297, 1e-9);
    EXPECT_EQ(l.layerGroup, 2);
    EXPECT_EQ(l.layer, 3);
    // Without its first byte the signature no longer matches, and the file is refused.
    EXPECT_EQ(JWSFile_Read(f.mid(1), d, QString(), st), want::kJwcBadVersion);
}
