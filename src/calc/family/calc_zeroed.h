#pragma once
// The stored values a calculation counts as 0 because no entry could have written them (a list
// mark's field or a setting in a form StoredNumber_Damaged names: "1e999", "3D3", "&H10", more
// whole digits than the entry takes). Every calculation counts such a value as 0 and names it
// where its run ends: it gives the lists and settings each floor reads (Calculation::zeroed), the
// run gathers their values so read, each once (CalcRunResult::zeroed), and the window shows them
// in one message (CalcZeroed_Message) once the run has completed.
#include "calc/family/calc_run.h"
#include "shared/model/jobfiles/beam_list_file.h"

#include <QString>
#include <QVector>

#include <cstdint>
#include <initializer_list>

namespace calc {

// The settings a calculation reads of a floor.
enum CalcSettingsRead : unsigned {
    kReadsStoreyHeight = 1,   // the floor's storey height (階高)
    kReadsLevels = 2,         // the CL-GL levels (CL-GL(1) .. CL-GL(5))
    kReadsLaps = 4,           // the floor's and the job's lap lengths (L1, L2, L3)
};
// The damaged settings of those kinds that floor `floor` reads.
void CalcZeroed_Settings(QVector<CalcZeroedValue>& out, int16_t floor, unsigned reads);

// The values counted as 0 of a list a calculation reads (Zeroed_ListValues: a value counted as
// another number is not one); of the fields `fields` names by their list names ("中梁高") where
// a calculation reads only those, every field where none is named.
// A floor's column list and beam list; the beam list's every field is every one but the plan
// width ("平面の梁幅") and the joint stirrups' anchorage ("補強ｽﾀﾗｯﾌﾟ定着"), which only the slab
// joints count (and name).
void CalcZeroed_ColumnList(QVector<CalcZeroedValue>& out, int16_t floor);
void CalcZeroed_BeamList(QVector<CalcZeroedValue>& out, int16_t floor, std::initializer_list<const char*> fields = {});
// The lists of the whole job.
void CalcZeroed_WallList(QVector<CalcZeroedValue>& out);
void CalcZeroed_DoorList(QVector<CalcZeroedValue>& out);
void CalcZeroed_SlabList(QVector<CalcZeroedValue>& out, std::initializer_list<const char*> fields = {});
void CalcZeroed_StairList(QVector<CalcZeroedValue>& out);
void CalcZeroed_FootingLists(QVector<CalcZeroedValue>& out);

// "2階の柱リスト(CLMlist02.d8e)の符号<C1>の主筋径 1e999": the value, its place and its field.
QString CalcZeroedValue_Text(const CalcZeroedValue& v);
// What the window says once a run has completed that counted such values as 0; "" for none.
QString CalcZeroed_Message(const QVector<CalcZeroedValue>& values);

} // namespace calc
