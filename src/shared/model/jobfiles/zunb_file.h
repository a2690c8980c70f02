#pragma once
// A drawing-number file of a calculation, "ClmZuNb"NN".d8e" in the job folder: where each type of
// a floor's calculation stands on the plan. A count line of the types, then per type the count of
// its elements and a line (element number, x, y) an element. The record, its reader and writer.
#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

struct ZuNbPlace {
    int16_t ZuNbNo = 0;          // the element's number on the floor
    float ZuNbX = 0, ZuNbY = 0;  // its point on the plan, mm
    bool operator==(const ZuNbPlace&) const = default;
};
using ZuNbType = std::vector<ZuNbPlace>;

// The types of a file in file order. A missing file gives none; the first value that cannot be
// read ends reading, keeping what was read before it.
std::vector<ZuNbType> ZuNbFile_ReadPath(const QString& winPath);
// Replaces the file with the types, each point written so that it reads back the same; false,
// the file as it was, for more types or places than a count line holds or when it cannot be written.
bool ZuNbFile_WritePath(const QString& winPath, const std::vector<ZuNbType>& types);

} // namespace qrt95
