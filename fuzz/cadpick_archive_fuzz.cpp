// The data part of the JWW archive (entity list and block definitions), read as version 351 and
// as 420 from a bounded view of exactly the input; what was read, written and read again, gives
// the same entities and definitions, field for field, without a message.
#include "cadpick/files/jww_archive.h"
#include "cadpick/files/jww_writer.h"

#include "fuzz_jww_same.h"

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
        if (in2.left() != 0)
            std::abort();
        fuzzjww::data(doc.data, again.data);
    }
    return 0;
}
