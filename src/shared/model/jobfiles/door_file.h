#pragma once
// The openings file of a floor, "Door"NN".d8e" in the job folder: a count line, then one opening a
// line (four singles, three texts). The record, its file name, its reader and its writer.
#include "platform/core/vbarray.h"
#include "shared/model/jobfiles/plan_fields_unread.h"
#include "shared/model/jobfiles/read_report.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxDoors = 500;   // openings a floor

// One opening: its point on its wall, the centre of its symbol circle, symbol, number and the
// name of the wall it stands on.
struct DoorRec {
    float WallX = 0, WallY = 0;   // point on the wall, mm
    float KigoX = 0, KigoY = 0;   // centre of the symbol circle, mm
    QString Kigo;                 // symbol ("AW")
    QString Bango;                // number ("1", "12A")
    QString WallName;             // name of the wall; "" for a wall without one
    PlanFieldsUnread unread = {};   // the values its file's reader could not read, each kept as 0
    bool operator==(const DoorRec&) const = default;
    // The opening as its file line reads back: each point in the Single form.
    DoorRec stored() const;
};

// "Door" & two-digit floor & ".d8e".
QString DoorFileName(int floor);

// The openings of a file at a Windows path, in file order, at most `limit`. A missing file gives
// none; a count line above the lines present keeps the openings that are there; a damaged value
// keeps what the opening held (0 for a point, kept in its `unread` with its caption and text)
// and reading goes on with the next value.
std::vector<DoorRec> DoorFile_ReadPath(const QString& winPath, int limit = kMaxDoors, ReadReport* report = nullptr);
// The floor's openings file in the job folder.
std::vector<DoorRec> DoorFile_Read(int floor, int limit = kMaxDoors, ReadReport* report = nullptr);

// Writes the count line and every opening, whole through the one guard (JobFile_GuardedRewrite;
// `rewrite` the answer of the file's reading). False, leaving the file as it was, when it cannot
// be written or may not be written over.
bool DoorFile_WritePath(const QString& winPath, const std::vector<DoorRec>& doors, MayRewrite rewrite);
bool DoorFile_Write(int floor, const std::vector<DoorRec>& doors, MayRewrite rewrite);

// The openings as parallel arrays, for the readers that index them so (wall calculation, slits):
// the fields of DoorRec; Symbol, Number and Type are Kigo, Bango and WallName.
struct DoorArrays {
    vb::Array1<float> WallX, WallY, KigoX, KigoY;
    vb::Array1<QString> Symbol, Number, Type;
    vb::Array1<PlanFieldsUnread> Unread;
    void ReDim(int n);
};

// Sets FloorNo and reads the floor's openings into the arrays from index 1, as far as they reach;
// count is the openings stored (0 for a missing file).
void Door_Read(double floor, int16_t& count, DoorArrays& a);

} // namespace qrt95
