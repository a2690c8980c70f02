#pragma once
// The drawing numbers of the excavation regions, "NegiriZuNb.d8e" in the job folder, one a job:
// a line of the region count, then per region, in the order of the excavation regions, the
// number of the earthwork sheet's group that holds it. A number belongs to a region by its
// position alone.
#include "shared/model/jobfiles/read_report.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace vb {
class OutputFile;
}

namespace qrt95 {

QString NegiriZuNbFileName();   // "NegiriZuNb.d8e"

// The numbers of regions 1 to regionCount (element k - 1 for region k); a region with no line, or
// a line that is no whole number in the 16-bit range, gets 0 (no number). A missing file gives
// every region 0. The count line is not used. `report`, when given, says whether the file was
// found and read whole (the count line and every region's line a number, no line after them).
std::vector<int16_t> NegiriZuNbFile_ReadPath(const QString& winPath, int regionCount, ReadReport* report = nullptr);
std::vector<int16_t> NegiriZuNb_Read(int regionCount);

// The count line and one number a line, region by region; the whole file through the one guard
// (JobFile_GuardedRewrite; `rewrite` the answer of the file's reading).
void NegiriZuNbFile_Write(vb::OutputFile& out, const std::vector<int16_t>& numbers);
bool NegiriZuNbFile_WritePath(const QString& winPath, const std::vector<int16_t>& numbers, MayRewrite rewrite);

} // namespace qrt95
