// The JWW file header: its fields written and read back at both versions, the whole file read,
// and the messages for what is not a JWW file, a version not taken and a cut header.
#include <gtest/gtest.h>

#include "archive_bytes.h"
#include "cadpick/files/jww_archive.h"
#include "cadpick/files/jww_header.h"
#include "support/want_texts.h"

using namespace cadpick;

namespace {

// Starts from the defaults of JwwDoc_Init and sets entries deep inside the arrays, so that an
// array read too short or from a shifted place shows up as a wrong value. The version goes into
// the header too, and file() takes it from there.
JwwHeader changedDefaults(int32_t version)
{
    JwwDocument d;
    JwwDoc_Init(d);
    JwwHeader h = d.header;
    h.version = version;
    h.memo = QStringLiteral("図面メモ");
    h.groupScale[5] = 50;
    h.layerState[3][7] = 0;
    h.layerName[15][15] = QStringLiteral("通り芯");
    h.groupName[2] = QStringLiteral("2F");
    h.penColor[356] = 0x123456;
    h.colorName[256] = QStringLiteral("last");
    h.userLineTypePitch[32][10] = 9.5;
    h.textBaseShiftY[2] = -2.5;
    h.markJumpGroup[8] = 4;
    h.solidColor = 0x010203;
    return h;
}

// Header first, then the data straight after it with nothing between, so an empty data array gives
// a file that ends with its header.
QByteArray file(const JwwHeader& h, const QByteArray& data)
{
    JwwOut out;
    JwwHeader_Write(out, h, h.version);
    out.raw(data);
    return out.bytes;
}

// The smallest data part with something in it: an entity list of one line, then a count of zero
// block definitions.
QByteArray oneLine()
{
    cadpicktest::Bytes b;
    b.u16(1).newClass("CDataSen").sen(1, 2, 3, 4).u16(0);
    return b.b;
}

}  // namespace

TEST(JwwHeader, WrittenAndReadBackAtBothVersions)
{
    for (int32_t version : {351, 420}) {
        SCOPED_TRACE(version);
        const JwwHeader h = changedDefaults(version);
        const QByteArray bytes = file(h, QByteArray());
        JwwHeader r;   // all zero: what a 351 file lacks stays zero
        JwwBytes in(bytes);
        // Must come before JwwHeader_Read on the same reader: it consumes the signature, version
        // and memo, and the rest is read on from there.
        EXPECT_EQ(JwwHeader_ReadSignature(in, r), version);
        EXPECT_EQ(r.memo, h.memo);
        EXPECT_EQ(JwwHeader_Read(in, r), 0u);
        EXPECT_EQ(in.left(), 0u) << "every field read where it was written";
        EXPECT_EQ(r.groupScale, h.groupScale);
        EXPECT_EQ(r.layerState, h.layerState);
        EXPECT_EQ(r.layerName, h.layerName);
        EXPECT_EQ(r.groupName, h.groupName);
        EXPECT_EQ(r.penColor[9], h.penColor[9]);
        EXPECT_EQ(r.lineTypePattern[19], h.lineTypePattern[19]);
        // Not set in changedDefaults: the 2 comes from JwwDoc_Init and, as r began as zero, must
        // have passed through the bytes.
        EXPECT_EQ(r.randomLinePrintWidth[15], 2);
        EXPECT_EQ(r.markJumpGroup[8], 4);
        EXPECT_EQ(r.eyeAngleV3, h.eyeAngleV3);
        EXPECT_EQ(r.solidColor, 0x010203);
        EXPECT_EQ(r.textKindColor[10], 5);
        EXPECT_EQ(r.textBaseShiftY[2], -2.5);
        // h holds these last four values at both versions, but they are in the bytes only at 420.
        EXPECT_EQ(r.penColor[356], version == 420 ? 0x123456 : 0);
        EXPECT_EQ(r.colorName[256], version == 420 ? QStringLiteral("last") : QString());
        EXPECT_EQ(r.userLineTypePitch[32][10], version == 420 ? 9.5 : 0);
        EXPECT_EQ(r.lineTypePrintPitch[45], version == 420 ? 20 : 0);
    }
}

TEST(JwwHeader, TheWholeFileAndItsMessages)
{
    const QByteArray good = file(changedDefaults(420), oneLine());
    JwwDocument doc;
    JwwDoc_Init(doc);
    EXPECT_EQ(JwwFile_Read(good, doc), QString());
    ASSERT_EQ(doc.data.entities.lines.size(), 1u);
    EXPECT_EQ(doc.data.entities.lines[0].endY, 4);
    EXPECT_EQ(doc.header.groupScale[5], 50);

    QByteArray notJww = good;
    // Replaces the full stop that ends the eight-byte signature.
    notJww[7] = ',';
    QByteArray v400 = good;
    // The version follows the signature as a little-endian number; 400 is 0x190, so the bytes
    // become 90 01.
    v400[8] = char(400 & 0xFF);
    v400[9] = char(400 >> 8);
    // Takes off all the data and the header's last nine bytes.
    const QByteArray shortHead = good.left(good.size() - oneLine().size() - 9);
    // A later version's memo begins FF FE FF: a length of 65,534 that the file does not hold.
    const auto laterMemo = [&](int32_t version) {
        JwwOut out;
        out.raw(QByteArrayLiteral("JwwData."));
        out.u32(uint32_t(version));
        out.raw(QByteArray::fromHex("FFFEFF") + QByteArray(6000, 'x'));
        return out.bytes;
    };
    // Loses the two-byte definition count and the last eight bytes of the line record. The header
    // is whole, so the message is the data reader's, here with a line break added.
    const QByteArray cutData = good.left(good.size() - 10);
    const struct {
        QByteArray bytes;
        QString message;
    } cases[] = {
        {notJww, want::kJwwNotJww},
        {good.left(5), want::kJwwNotJww},
        {v400, want::kJwwBadVersion},
        {laterMemo(600), want::kJwwBadVersion},
        {laterMemo(700), want::kJwwBadVersion},
        {laterMemo(420), want::kJwwBadHead},
        {good.left(14), want::kJwwBadHead},
        {shortHead, want::kJwwBadHead},
        {cutData, want::kJwwCut + QStringLiteral("\r\n")},
    };
    for (const auto& c : cases) {
        JwwDocument d;
        JwwDoc_Init(d);
        d.data.entities.lines.push_back(CDataSen{});
        EXPECT_EQ(JwwFile_Read(c.bytes, d), c.message) << c.message.toStdString();
    }
}
