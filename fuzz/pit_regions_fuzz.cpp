// The excavation-region builders on the outlines of a damaged or odd "Dokoji.d8e": each region
// read in turn is grown and cut against the others as a footing, a mat and a slab would be, and
// the overall excavations get their bands. Nothing may crash, hang or read past a list.
#include "fuzz_job.h"

#include "earthwork/model/pit_bands.h"
#include "earthwork/model/pit_loops.h"
#include "earthwork/model/pit_offset.h"
#include "shared/model/jobfiles/earth_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = DokojiFileName();
    fuzzjob::putJobFile(name, data, size);
    const DokojiRead read = DokojiFile_ReadPath(JobFilePath(name));
    const auto& regions = read.rec.NGRArea;
    // a few members against a few regions keep one input quick
    const size_t members = std::min<size_t>(regions.size(), 4);
    for (size_t m = 0; m < members; ++m) {
        std::vector<LineArc> member = regions[m].edges;
        if (!PitOutline_Problem(member).isEmpty() || member.size() > 64)
            continue;
        const std::vector<LineArc> grown = DokojiAreaOffSetDraw(member, -725, 0, 0, "J", "");
        if (PitOutline_HasZero(grown))
            continue;
        PitWorkLists w;
        for (size_t k = 0; k < regions.size() && k < 8; ++k)
            if (k != m && regions[k].edges.size() <= 64)
                w.WorkArea.push_back({QString(), regions[k].edges});
        Earth_AreaLoop_Make(grown, w);
        Earth_RegionLoop_Make(member, grown, w);
        Earth_DomaLoop_Make(member, grown, w);
    }
    EarthworkState s;
    for (const SouHoriAreaRec& a : read.rec.SouHoriArea)
        if (a.edges.size() <= 64)
            s.SouHoriArea.push_back(a);
    if (s.SouHoriArea.size() > 4)
        s.SouHoriArea.resize(4);
    PitWorkLists w;
    Earth_SouHoriAuto_Make(s, w);
    Earth_NGRArea_Compact(s);
    return 0;
}
