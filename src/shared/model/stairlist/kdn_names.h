#pragma once
// The stairs of the job gathered from the area data: every area of attribute "階段" on every floor
// is a stair, its name the key; each name once, in stair order, with its stored fields.
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/stair_list_file.h"

#include <QStringList>
#include <cstdint>
#include <vector>

namespace qrt95 {

// The stair sort key in ten-thousandths: names holding "KD" are 01 and the number in characters
// 3 to 5, other names beginning with "K" are 02 and the number in characters 2 to 4; any other
// name 0. KD1 1001 (10010000), K10 2010, KD1234 1123, XKD7 1000, kd1 0.
int64_t KdnSort_Key(const QString& name);

struct KdnCollected {
    std::vector<KdnListRec> marks;   // in stair order, fields 2 to 13 from the stored record
    QStringList leftOut;             // names past the capacity, in gathered order
};

// The stair areas of floors 1 .. floors.size() in floor and file order, and the stored records
// (the last record of a name wins). A stored record whose name is no stair area is dropped.
KdnCollected KdnNames_Collect(const std::vector<std::vector<AreaRec>>& floors, const std::vector<KdnListRec>& stored,
                              int capacity = kMaxKdnListMarks);

// The area files of floors 1 to kaiSu + 1 (a missing file is a floor without areas).
std::vector<std::vector<AreaRec>> KdnAreas_Read(int kaiSu);

// The names a capacity left out, for a message ("" none).
QString KdnLeftOut_Text(const QStringList& names, int capacity = kMaxKdnListMarks);

} // namespace qrt95
