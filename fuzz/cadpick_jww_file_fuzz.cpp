// A whole JWW file: signature and version made from the first byte (351 or 420), the rest of the
// input as the memo, the header's settings and the data. Nothing may be read past the file, a
// file with the signature is never called one of another kind, and a file read whole is written
// and read back with the same names and data.
#include "cadpick/files/jww_header.h"
#include "cadpick/files/jww_writer.h"

#include "fuzz_jww_same.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace cadpick;
    if (size == 0)
        return 0;
    const int32_t version = (data[0] & 1) ? 420 : 351;
    JwwOut head;
    head.raw(QByteArrayLiteral("JwwData."));
    head.u32(uint32_t(version));
    QByteArray file = head.bytes;
    file.append(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    JwwDocument doc;
    JwwDoc_Init(doc);
    const QString read = JwwFile_Read(file, doc);
    if (read == kJwwNotJww)
        std::abort();
    for (const JwwOrderEntry& e : doc.data.entities.drawOrder)
        if (e.index < 1 || size_t(e.index) > doc.data.entities.count(e.kind))
            std::abort();
    if (!read.isEmpty())
        return 0;

    JwwDocument back;
    JwwDoc_Init(back);
    if (!JwwFile_Read(JwwFile_Write(doc, version), back).isEmpty())
        std::abort();
    const JwwHeader& a = doc.header;
    const JwwHeader& b = back.header;
    using fuzzjww::sameText;
    fuzzjww::check(sameText(a.memo, b.memo), "memo");
    for (int g = 0; g < kGroups; ++g) {
        fuzzjww::check(sameText(a.groupName[g], b.groupName[g]), "layer group name");
        for (int l = 0; l < kLayers; ++l)
            fuzzjww::check(sameText(a.layerName[g][l], b.layerName[g][l]), "layer name");
    }
    for (size_t n = 0; version > 419 && n < a.colorName.size(); ++n)
        fuzzjww::check(sameText(a.colorName[n], b.colorName[n]), "colour name");
    for (size_t n = 0; version > 419 && n < a.userLineTypeName.size(); ++n)
        fuzzjww::check(sameText(a.userLineTypeName[n], b.userLineTypeName[n]), "line type name");
    fuzzjww::data(version == 351 ? JwwDoc_To351Colors(doc).data : doc.data, back.data);
    return 0;
}
