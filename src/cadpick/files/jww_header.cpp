/*
 * Reads and writes the JWW header through one walk over its fields, so that both directions keep
 * the same order and widths. Reader and Writer offer the same calls and headerItems runs over
 * either; it takes the version from the header itself, which must be set before the walk. A file
 * is read as signature, version, memo, settings, data, each step starting where the last one left
 * the shared JwwBytes. Running out of bytes surfaces as JwwBytesEnd, which the two header readers
 * turn into return values.
 */
#include "cadpick/files/jww_header.h"

#include "cadpick/files/jww_archive.h"

#include <QFile>

#include <utility>

namespace cadpick {

namespace {

struct Reader {
    JwwBytes& in;
    void dw(int32_t& v) { v = in.i32(); }
    void dw(uint32_t& v) { v = in.u32(); }
    void f(double& v) { v = in.f64(); }
    void text(QString& v) { v = JwwString_Read(in); }
    void skip(size_t n) { in.skip(n); }
};

// skip writes zeros here where Reader drops the bytes, so whatever a file held in the skipped
// places is lost by reading it and writing it back.
struct Writer {
    JwwOut& out;
    void dw(const int32_t& v) { out.u32(uint32_t(v)); }
    void dw(const uint32_t& v) { out.u32(v); }
    void f(const double& v) { out.f64(v); }
    void text(const QString& v) { out.text(v); }
    void skip(size_t n) { out.raw(QByteArray(qsizetype(n), '\0')); }
};

// Items 4 to 43 of the header in file order; H is JwwHeader or const JwwHeader.
template <class IO, class H>
void headerItems(IO& io, H& h)
{
    io.dw(h.paperSize);
    io.dw(h.writeLayerGroup);
    for (int g = 0; g < kGroups; ++g) {
        io.dw(h.groupState[g]);
        io.dw(h.groupWriteLayer[g]);
        io.f(h.groupScale[g]);
        io.dw(h.groupProtect[g]);
        for (int l = 0; l < kLayers; ++l) {
            io.dw(h.layerState[g][l]);
            io.dw(h.layerProtect[g][l]);
        }
    }
    io.skip(14 * 4);
    for (auto& v : h.dimensionSetting)
        io.dw(v);
    io.skip(4);
    io.dw(h.maxDrawWidth);
    io.f(h.printOriginX), io.f(h.printOriginY), io.f(h.printScale);
    io.dw(h.printRotate), io.dw(h.gridMode);
    io.f(h.gridMinSpacing), io.f(h.gridSpacingX), io.f(h.gridSpacingY), io.f(h.gridOriginX), io.f(h.gridOriginY);
    for (int g = 0; g < kGroups; ++g)
        for (int l = 0; l < kLayers; ++l)
            io.text(h.layerName[g][l]);
    for (auto& v : h.groupName)
        io.text(v);
    io.f(h.shadowLevel), io.f(h.shadowLatitude);
    io.dw(h.shadow9to15);
    io.f(h.wallShadowLevel), io.f(h.skyMapLevel), io.f(h.skyMapDiameter);
    io.dw(h.mmUnits25D);
    io.f(h.viewScale), io.f(h.viewOriginX), io.f(h.viewOriginY);
    io.f(h.rangeScale), io.f(h.rangeOriginX), io.f(h.rangeOriginY);
    for (int j = 1; j <= 8; ++j) {
        io.f(h.markJumpScale[j]), io.f(h.markJumpX[j]), io.f(h.markJumpY[j]);
        io.dw(h.markJumpGroup[j]);
    }
    io.skip(3 * 8 + 4 + 2 * 8);
    io.f(h.textBackgroundMargin);
    io.dw(h.textBackground);
    for (auto& v : h.parallelSpacing)
        io.f(v);
    io.f(h.parallelEndOffset);
    for (int n = 0; n <= 9; ++n)
        io.dw(h.penColor[n]), io.dw(h.penWidth[n]);
    for (int n = 0; n <= 9; ++n) {
        io.dw(h.printPenColor[n]), io.dw(h.printPenWidth[n]);
        io.f(h.printPointRadius[n]);
    }
    const auto lineType = [&](int n) {
        io.dw(h.lineTypePattern[n]), io.dw(h.lineTypeUnit[n]), io.dw(h.lineTypePitch[n]), io.dw(h.lineTypePrintPitch[n]);
    };
    for (int n = 2; n <= 9; ++n)
        lineType(n);
    // These five carry five numbers instead of four: the two random widths are interleaved with
    // the pitches and there is no unit, so lineType cannot serve them.
    for (int n = 11; n <= 15; ++n) {
        io.dw(h.lineTypePattern[n]), io.dw(h.randomLineWidth[n]), io.dw(h.lineTypePitch[n]);
        io.dw(h.randomLinePrintWidth[n]), io.dw(h.lineTypePrintPitch[n]);
    }
    for (int n = 16; n <= 19; ++n)
        lineType(n);
    for (auto& v : h.drawOptions)
        io.dw(v);
    for (auto& v : h.eyeAngleH)
        io.dw(v);
    io.f(h.eyeHeight1), io.f(h.eyeDistance1), io.f(h.eyeHeight2), io.f(h.eyeDistance2), io.f(h.eyeAngleV3);
    io.f(h.lastLineLength), io.f(h.lastBoxX), io.f(h.lastBoxY), io.f(h.lastCircleRadius);
    io.dw(h.solidAnyColor), io.dw(h.solidColor);
    // Both directions must agree on this test, or everything after it shifts. With 351 the block
    // is passed over: reading leaves these fields as they were, writing omits them.
    if (h.version > 419) {
        for (int n = 100; n < kPens; ++n)
            io.dw(h.penColor[n]), io.dw(h.penWidth[n]);
        for (int n = 100; n < kPens; ++n) {
            io.text(h.colorName[n - 100]);
            io.dw(h.printPenColor[n]), io.dw(h.printPenWidth[n]);
            io.f(h.printPointRadius[n]);
        }
        for (int n = 30; n <= 62; ++n)
            lineType(n);
        for (int n = 0; n <= 32; ++n) {
            io.text(h.userLineTypeName[n]);
            io.dw(h.userLineTypeSegments[n]);
            for (int i = 1; i <= 10; ++i)
                io.f(h.userLineTypePitch[n][i]);
        }
    }
    for (int k = 1; k <= 10; ++k) {
        io.f(h.textKindSizeX[k]), io.f(h.textKindSizeY[k]), io.f(h.textKindSpacing[k]);
        io.dw(h.textKindColor[k]);
    }
    io.f(h.textSizeX), io.f(h.textSizeY), io.f(h.textSpacing);
    io.dw(h.textColor), io.dw(h.textKind);
    io.f(h.textArrangePitch), io.f(h.textArrangeCount);
    io.dw(h.textBaseShiftOn);
    for (auto& v : h.textBaseShiftX)
        io.f(v);
    for (auto& v : h.textBaseShiftY)
        io.f(v);
}

}  // namespace

// The signature field is overwritten even when it does not match. Fewer than 12 bytes give 0, as
// does a stored version of 0.
int32_t JwwHeader_ReadSignature(JwwBytes& in, JwwHeader& h)
{
    try {
        h.signature = QString::fromLatin1(reinterpret_cast<const char*>(in.take(8)), 8);
        if (h.signature != QLatin1String("JwwData."))
            return 0;
        h.version = in.i32();
    } catch (const JwwBytesEnd&) {
        return 0;
    }
    // The version decides before the memo: a memo that runs out leaves nothing to read after it.
    try {
        h.memo = JwwString_Read(in);
    } catch (const JwwBytesEnd&) {
        // left() is exactly what remains, so this skip cannot throw; the settings read that
        // follows then fails at once.
        in.skip(in.left());
    }
    return h.version;
}

size_t JwwHeader_Read(JwwBytes& in, JwwHeader& h)
{
    try {
        Reader r{in};
        headerItems(r, h);
        return 0;
    } catch (const JwwBytesEnd&) {
        // 0 means success, so a reader that fails at position 0 must still return something else.
        return std::max<size_t>(in.pos(), 1);
    }
}

void JwwHeader_Write(JwwOut& out, const JwwHeader& header, int32_t version)
{
    // headerItems goes by h.version, so the target version is put into a copy and the caller's
    // header stays as it is.
    JwwHeader h = header;
    h.version = version;
    // The reader takes exactly eight bytes, so a shorter signature is padded and a longer one cut.
    out.raw(h.signature.toLatin1().leftJustified(8, ' ', true));
    out.u32(uint32_t(version));
    out.text(h.memo);
    Writer w{out};
    headerItems(w, std::as_const(h));
}

QString JwwFile_Read(const QByteArray& file, JwwDocument& doc)
{
    JwwBytes in(file);
    const int32_t v = JwwHeader_ReadSignature(in, doc.header);
    if (v == 0)
        return kJwwNotJww;
    if (v != 351 && v != 420)
        return kJwwBadVersion;
    const size_t r = JwwHeader_Read(in, doc.header);
    // Cleared before the result is looked at, so that a broken header does not leave the former
    // drawing's entities under the new settings.
    JwwDataSet_Clear(doc.data);
    if (r != 0)
        return kJwwBadHead;
    const QString m = JwwData_Read(in, doc);
    return m.isEmpty() ? m : m + QStringLiteral("\r\n");
}

QString JwwFile_Read(const QString& path, JwwDocument& doc)
{
    doc.fileName = path;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    // The temporary from readAll() lives until this call returns, which is as long as the JwwBytes
    // over it needs.
    return JwwFile_Read(f.readAll(), doc);
}

}  // namespace cadpick
