#pragma once
// The values of a list's marks stored in a form no entry writes (StoredNumber_Damaged: an
// exponent, a hexadecimal form, more whole digits than the entry takes, a count of more digits than
// a count cell holds): what the list window names when it opens its file. The calculations count
// such a value as 0 (no bar); the file keeps it as it stands.
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/stair_list_file.h"

#include <QString>
#include <vector>

namespace qrt95 {

struct ListDamagedValue {
    QString mark;    // the mark's name as the list shows it ("K1", "AW001")
    QString field;   // the field's name ("段筋本数")
    QString value;   // the value as stored
    bool operator==(const ListDamagedValue&) const = default;
};

// The stair list's and the openings list's values in such a form, mark by mark in list order.
std::vector<ListDamagedValue> KdnList_DamagedValues(const std::vector<KdnListRec>& marks);
std::vector<ListDamagedValue> DoorList_DamagedValues(const std::vector<DoorMark>& marks);

// The note a list window shows when it opens: `list` names the list ("階段リスト"), one line a value
// ("<K1> 段筋本数 1e999"); "" for none.
QString ListDamagedValues_Note(const QString& list, const std::vector<ListDamagedValue>& values);

} // namespace qrt95
