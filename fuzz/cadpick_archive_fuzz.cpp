// The data part of the JWW archive (entity list and block definitions), read as version 351 and
// as 420 from a bounded view of exactly the input; what was read, written and read again, gives
// the same entities and definitions without a message. (Not the same bytes: a text whose last
// byte the reader drops may end in another such byte.)
#include "cadpick/files/jww_archive.h"
#include "cadpick/files/jww_writer.h"

#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace cadpick;
    const std::unique_ptr<char[]> copy(new char[size + 1]);
    std::memcpy(copy.get(), data, size);
    for (int32_t version : {351, 420}) {
        JwwDocument doc;
        JwwDoc_Init(doc);
        doc.header.version = version;
        JwwBytes in(copy.get(), size);
        JwwData_Read(in, doc);
        if (in.pos() > size)
            std::abort();
        // The order names only entities that are there.
        for (const JwwOrderEntry& e : doc.data.entities.drawOrder)
            if (e.index < 1 || size_t(e.index) > doc.data.entities.count(e.kind))
                std::abort();
        JwwOut first;
        JwwData_Write(first, doc.data, version);
        JwwDocument again;
        JwwDoc_Init(again);
        again.header.version = version;
        JwwBytes in2(first.bytes);
        if (!JwwData_Read(in2, again).isEmpty())
            std::abort();
        if (in2.left() != 0 || again.data.blocks.size() != doc.data.blocks.size() ||
            again.data.entities.drawOrder.size() != doc.data.entities.drawOrder.size())
            std::abort();
        for (size_t i = 0; i < doc.data.entities.drawOrder.size(); ++i)
            if (again.data.entities.drawOrder[i].kind != doc.data.entities.drawOrder[i].kind)
                std::abort();
        for (size_t i = 0; i < doc.data.blocks.size(); ++i)
            if (again.data.blocks[i].entities.drawOrder.size() != doc.data.blocks[i].entities.drawOrder.size())
                std::abort();
    }
    return 0;
}
