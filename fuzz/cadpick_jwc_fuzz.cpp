// A JWC drawing file (first byte 0: single-precision scales, 1: word scales) or a symbol file
// (first byte 2), the rest of the input from the memo on. What is read is written again and read
// back with the same entities. Nothing may be read past the file.
#include "cadpick/files/jwc_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace cadpick;
    if (size == 0)
        return 0;
    const int kind = data[0] % 3;
    QByteArray file = kind == 0 ? kJwcSignatureSingle : kind == 1 ? kJwcSignatureWord : kJwsSignature;
    file.append(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    JwwDocument doc;
    JwwDoc_Init(doc);
    doc.header.paperSize = 3;
    JWCReadState st;
    const QString read = kind == 2 ? JWSFile_Read(file, doc, QString(), st) : JWCFile_Read(file, doc, QString(), st);
    const JwwEntityLists& e = doc.data.entities;
    for (const JwwOrderEntry& o : e.drawOrder)
        if (o.index < 1 || size_t(o.index) > e.count(o.kind))
            std::abort();
    QByteArray again;
    if (!JWCFile_Write(doc, again).isEmpty())
        return 0;
    JwwDocument back;
    JwwDoc_Init(back);
    JWCReadState st2;
    if (!JWCFile_Read(again, back, QString(), st2).isEmpty())
        std::abort();
    const JwwEntityLists& b = back.data.entities;
    if (b.lines.size() != e.lines.size() || b.arcs.size() != e.arcs.size() || b.texts.size() != e.texts.size() ||
        b.points.size() != e.points.size())
        std::abort();
    return 0;
}
