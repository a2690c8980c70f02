// The working copy of a sheet as the editor opens it (anchorage counts split off the rebar
// formula): its rows read back the same after saving, and the chooser marks a saved sheet that
// holds rows; a refused save leaves the file.
#include "fuzz_job.h"
#include "fuzz_sheet.h"

#include "sheets/model/open_sheet.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <memory>

namespace {

using namespace qrt95;

struct Sheet {
    std::shared_ptr<OpenSheet> s = std::make_shared<OpenSheet>();
    bool holdsRow = false;   // what the sheet chooser marks
    // The sheet read back (this) against the sheet first read.
    bool operator==(const Sheet& o) const
    {
        const int last = OpenSheet_LastUsedRow(*s);
        if (last != OpenSheet_LastUsedRow(*o.s) || (last > 0 && !holdsRow))
            return false;
        for (int i = 1; i <= last; ++i)
            if (fuzzjob::rowText(s->row(i)) != fuzzjob::rowText(o.s->row(i)) || s->KikaiAnc(i) != o.s->KikaiAnc(i))
                return false;
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::jobFileInPlace(
        SheetFile_Name(BEAM, 1, true), data, size,
        [] {
            Sheet s;
            OpenSheet_Load(*s.s, BEAM, 1);
            s.holdsRow = SheetFile_HoldsRow(BEAM, 1);
            return s;
        },
        [](const Sheet& s) { return OpenSheet_Save(*s.s); });
}
