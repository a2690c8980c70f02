// The fill sheet built from the fill regions of a damaged or odd "DoKJmorido.d8e": no area,
// thickness or volume of a row is below 0, and each region whose stored thickness is below 0, or
// no plain decimal or too long to hold, is named once as such, no other region. An outline whose area a single cannot hold ends the build with the
// overflow error, which the window's event guard shows.
#include "fuzz_job.h"

#include "earthwork/model/earth_sheet_fill.h"
#include "earthwork/model/earth_sheet_members.h"
#include "platform/core/vb_error.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/earth_files.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void stop(const char* what, int row, float value)
{
    std::fprintf(stderr, "fill sheet: %s (row %d, %g)\n", what, row, double(value));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = DoKJmoridoFileName();
    fuzzjob::putJobFile(name, data, size);
    std::vector<MoridoAreaRec> regions = MoridoFile_ReadPath(JobFilePath(name)).areas;
    if (regions.size() > 8)   // a few regions keep one input quick
        regions.resize(8);
    FillSheetMade made;
    try {
        made = MoridoKsanSyo_Rows(regions);
    } catch (const vb::Error&) {
        return 0;   // an outline whose area a single cannot hold
    }
    for (int i = 1; i <= made.sheet.MoridoGyoNb; ++i) {
        const FillSheetRow& r = made.sheet.row(i);
        for (float v : {r.MDm2_ANS, r.MD_AT, r.MDm3_ANS})
            if (!(v >= 0) || std::signbit(v))
                stop("a figure below 0", i, v);
    }
    // a region named by its number, once, where its thickness is below 0 or unreadable and it
    // gives rows; an unreadable one gives no thickness
    QStringList named, why;
    for (size_t k = 0; k < regions.size(); ++k) {
        if (Earth_OutlineFormula(regions[k].edges).texts.isEmpty())
            continue;
        const QString& t = regions[k].Atusa;
        const FieldNumber f = CalcField_PlainEntered(t);
        const char* said = SheetText_Lead(t) < 0                                          ? "は0未満のため 0 とします。"
                           : f.damaged() || f.tooLarge() || !std::isfinite(SheetText_Lead(t)) ? "は入力できない値のため 0 とします。"
                                                                                             : nullptr;
        if (!said)
            continue;
        named << QStringLiteral("盛土[№%1]").arg(k + 1);
        why << QString::fromUtf8(said);
    }
    if (made.messages.size() != named.size())
        stop("the regions below 0 or unreadable not named once each", 0, float(made.messages.size()));
    for (qsizetype m = 0; m < named.size(); ++m)
        if (!made.messages[m].startsWith(named[m]) || !made.messages[m].endsWith(why[m]))
            stop("a message naming another region or another reason", int(m), 0);
    return 0;
}
