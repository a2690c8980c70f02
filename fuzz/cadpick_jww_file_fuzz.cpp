// A whole JWW file: signature and version made from the first byte (351 or 420), the rest of the
// input as the memo, the header's settings and the data. Nothing may be read past the file, and
// a file with the signature is never called one of another kind.
#include "cadpick/files/jww_header.h"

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
    if (JwwFile_Read(file, doc) == kJwwNotJww)
        std::abort();
    for (const JwwOrderEntry& e : doc.data.entities.drawOrder)
        if (e.index < 1 || size_t(e.index) > doc.data.entities.count(e.kind))
            std::abort();
    return 0;
}
