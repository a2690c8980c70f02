#pragma once
// The stored values a calculation counts as 0 because no entry could have written them (a list
// mark's field or a setting in a form StoredNumber_Damaged names: "1e999", "3D3", "&H10", more
// whole digits than the entry takes). Every calculation counts such a value as 0 and names it
// where its run ends: each floor names the values its own reading took and counted so, of the
// records it read (CalcFloorResult::zeroed; no list is read again to name them), the run gathers
// them, each once (CalcRunResult::zeroed), and the window shows them in one message
// (CalcZeroed_Message) once the run has completed.
#include "calc/family/calc_run.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_list_file.h"

#include <QString>
#include <QVector>

#include <cstdint>
#include <span>
#include <vector>

namespace calc {

// The settings a calculation reads of a floor.
enum CalcSettingsRead : unsigned {
    kReadsStoreyHeight = 1,   // the floor's storey height (階高)
    kReadsLevels = 2,         // the CL-GL levels (CL-GL(1) .. CL-GL(5))
    kReadsLaps = 4,           // the floor's and the job's lap lengths (L1, L2, L3)
};
// The damaged settings of those kinds that floor `floor` reads.
void CalcZeroed_Settings(QVector<CalcZeroedValue>& out, int16_t floor, unsigned reads);

// The values counted as 0 (ListValue_Zeroed: a value counted as another number is not one) of a
// list's marks as a floor read them, placed as the calculations place them: the list ("梁リスト")
// with its file and the mark ("梁リスト(BEMlist02.d8e)の符号<G1>").
// A floor's column list: every field of its marks, corners and hoops.
void CalcZeroed_ColumnList(QVector<CalcZeroedValue>& out, int16_t floor, const std::vector<qrt95::ClmListRec>& marks);
// A floor's beam list: the fields `taken` of a reader that takes only those
// (BemList_ReadTexts), or, without them, every field but the plan width and the joint stirrups'
// anchorage, which only the slab joints count (and name).
void CalcZeroed_BeamList(QVector<CalcZeroedValue>& out, int16_t floor, const std::vector<qrt95::BeamMarkRecord>& marks,
                         std::span<const qrt95::BemText> taken = {});
// The lists of the whole job, every field their calculations count; the slab list's fields
// `taken` only where they are given.
void CalcZeroed_WallList(QVector<CalcZeroedValue>& out, const std::vector<qrt95::WallListRecord>& marks);
void CalcZeroed_DoorList(QVector<CalcZeroedValue>& out, const std::vector<qrt95::DoorMark>& marks);
void CalcZeroed_SlabList(QVector<CalcZeroedValue>& out, const std::vector<qrt95::SlbListRec>& marks,
                         std::span<const QString qrt95::SlbListRec::* const> taken = {});
void CalcZeroed_StairList(QVector<CalcZeroedValue>& out, const std::vector<qrt95::KdnListRec>& marks);
void CalcZeroed_FootingLists(QVector<CalcZeroedValue>& out, const std::vector<qrt95::DksListRec>& footings,
                             const std::vector<qrt95::CftListRec>& strips);
// One value a calculation read of a slab mark as it counted it (the slab thickness a void-slab
// step beam takes), where it counts it as 0.
void CalcZeroed_SlabValue(QVector<CalcZeroedValue>& out, const qrt95::SlbListRec& mark, const QString& held);

// "2階の柱リスト(CLMlist02.d8e)の符号<C1>の主筋径 1e999": the value, its place and its field.
QString CalcZeroedValue_Text(const CalcZeroedValue& v);
// What the window says once a run has completed that counted such values as 0; "" for none.
QString CalcZeroed_Message(const QVector<CalcZeroedValue>& values);

} // namespace calc
