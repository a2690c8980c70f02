#pragma once
// The stored values a calculation counts as 0 because no entry could have written them (a list
// mark's field or a setting in a form StoredNumber_Damaged names: "1e999", "3D3", "&H10", more
// whole digits than the entry takes; a count beyond a count cell; a diameter field that gives no
// bar). Every calculation counts such a value as 0 and names it where its run ends: the run holds
// the values its floors may read (the settings, and each list as a floor reads it, below) and
// each reading that counts one as 0 tells it (ZeroedReadings), so that a run names what its
// readings counted, each once (CalcRunResult::zeroed), and nothing it did not read. The window
// shows them in one message (CalcZeroed_Message) once the run has completed.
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
#include <memory>
#include <span>
#include <vector>

namespace qrt95 {
class ZeroedReadings;
class ZeroedReadingsScope;
} // namespace qrt95

namespace calc {

// A list's marks as a floor read them, held for the run's readings (a no-op outside a run),
// placed as the calculations place them: the list ("梁リスト") with its file and the mark
// ("2階の梁リスト(BEMlist02.d8e)の符号<G1>"). Hold a list before its values are read; the marks'
// texts may then move (a set taking them over), not be changed. A value the recorder may name
// is given a text of its own (the same characters), as the file reading shares equal short
// texts: so that a reading tells its field, and no other field holding the same text.
void CalcReadings_ColumnList(int16_t floor, std::vector<qrt95::ClmListRec>& marks);
void CalcReadings_BeamList(int16_t floor, std::vector<qrt95::BeamMarkRecord>& marks);
// The same of marks read with the texts of `read` alone (BemList_ReadTexts), the other fields empty.
void CalcReadings_BeamList(int16_t floor, std::vector<qrt95::BeamMarkRecord>& marks,
                           std::span<const qrt95::BemText> read);
void CalcReadings_WallList(std::vector<qrt95::WallListRecord>& marks);
void CalcReadings_DoorList(std::vector<qrt95::DoorMark>& marks);
void CalcReadings_SlabList(std::vector<qrt95::SlbListRec>& marks);
void CalcReadings_StairList(std::vector<qrt95::KdnListRec>& marks);
void CalcReadings_FootingLists(std::vector<qrt95::DksListRec>& footings,
                               std::vector<qrt95::CftListRec>& strips);

// A mark of a list whose conversion at reading kept its values counted as 0 back
// (qrt95::ZeroedReadingsKeptBack: the column list's hoops, the wall, openings and slab lists'
// diameters) is taken for an element: those values are named. Next to nothing where none was kept
// back.
void CalcReadings_ColumnMarkTaken(int16_t floor, const QString& mark);
void CalcReadings_WallMarkTaken(const QString& key);
void CalcReadings_DoorMarkTaken(const QString& name);
void CalcReadings_SlabMarkTaken(const QString& name);

// While it lives, what the readings count as 0 is named by no run: the readings of a part the
// calculation makes and then leaves out (an opening in a wall of no height), which count nothing.
// Next to nothing outside a run.
class CalcReadings_Unnamed {
public:
    CalcReadings_Unnamed();
    ~CalcReadings_Unnamed();
    CalcReadings_Unnamed(const CalcReadings_Unnamed&) = delete;
    CalcReadings_Unnamed& operator=(const CalcReadings_Unnamed&) = delete;

private:
    std::unique_ptr<qrt95::ZeroedReadings> readings_;
    std::unique_ptr<qrt95::ZeroedReadingsScope> scope_;
};

// "2階の柱リスト(CLMlist02.d8e)の符号<C1>の主筋径 1e999": the value, its place and its field.
QString CalcZeroedValue_Text(const CalcZeroedValue& v);
// What the window says once a run has completed that counted such values as 0; "" for none.
QString CalcZeroed_Message(const QVector<CalcZeroedValue>& values);

} // namespace calc
