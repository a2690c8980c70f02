#pragma once
// The openings list of the job, "Doorlist.d8e" in the job folder: a count line, then two lines
// a mark: line A the seven identity values (the fourth, Places, a number) and value fields 1 to
// 30, line B value fields 31 to 46. The record, its value tables, the file name, reader and
// writer.
#include "shared/model/jobfiles/list_read.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace qrt95 {

// Marks the list, the saved copy and each floor's openings and walls hold.
inline constexpr int kMaxDoorListMarks = 512;
inline constexpr int kDoorValueFields = 46;
inline constexpr int kDoorBarPositions = 20;
// Values a mark in the file: seven identity values and the 46 value fields.
inline constexpr int kDoorListFileValues = 7 + kDoorValueFields;

// One mark of the openings list. Texts as entered ("" not entered; "0" is a value).
struct DoorMark {
    // identity, set by gathering (OpeningType by the type picker)
    QString Symbol;        // one to three letters
    QString Number;        // three digits, "001"
    QString OpeningType;   // "1", "2", "3"; "" not chosen
    int16_t Places = 0;    // openings with this mark key on all floors
    QString SymbolKey;     // six digits from the symbol padded to three characters
    QString NumberKey;     // six digits from Number
    QString WallKey;       // first 15 characters of the wall-name key; "" in no wall

    // sizes, mm
    QString maxW, maxH;   // largest width, height
    QString hR, wR;   // right notch height, width
    QString hL, wL;     // left notch height, width
    // bar positions 1 to 20: count (本) and diameter (径)
    QString LVhon, LVkei;         // 1 left vertical
    QString HUhon, HUkei;         // 2 top horizontal
    QString RVhon, RVkei;         // 3 right vertical
    QString HDhon, HDkei;         // 4 bottom horizontal
    QString LV1hon, LV1kei;       // 5 upper-left vertical
    QString LV2hon, LV2kei;       // 6 lower-left vertical
    QString RV1hon, RV1kei;       // 7 upper-right vertical
    QString RV2hon, RV2kei;       // 8 lower-right vertical
    QString RH1hon, RH1kei;       // 9 right intermediate horizontal (type 2)
    QString LH1hon, LH1kei;       // 10 left intermediate horizontal (type 3)
    QString RH2hon, RH2kei;       // 11 bottom of type 2
    QString RH3hon, RH3kei;       // 12 bottom of type 3
    QString BYLDhon, BYLDkei;     // 13 lower-left diagonal
    QString BYLUhon, BYLUkei;     // 14 upper-left diagonal
    QString BYRUhon, BYRUkei;     // 15 upper-right diagonal
    QString BYRDhon, BYRDkei;     // 16 lower-right diagonal
    QString BYR1hon, BYR1kei;     // 17 right middle diagonal (type 2)
    QString BYL1hon, BYL1kei;     // 18 left middle diagonal (type 3)
    QString BYRD3hon, BYRD3kei;   // 19 lower-right end diagonal (types 2, 3)
    QString BYLD3hon, BYLD3kei;   // 20 lower-left end diagonal (type 3)

    // Symbol & Number & WallKey: how the list and its readers find an entry.
    QString markKey() const { return Symbol + Number + WallKey; }
    bool operator==(const DoorMark&) const = default;
};

using DoorText = QString DoorMark::*;

enum class DoorItemKind { Size, Count, Diameter };

// One value field: its item name (as the open cell names it), its cell label, the field.
struct DoorItem {
    const char* name;    // "最大横幅"
    const char* label;   // "LblmaxW"
    DoorText field;
    DoorItemKind kind;
    int position;        // bar position 1 to 20; 0 for a size
};

// The 46 value fields in record (and file) order.
extern const std::array<DoorItem, kDoorValueFields> kDoorItems;

// A bar position's count and diameter.
struct DoorBar {
    DoorText count, dia;
};
// Positions 1 to 20: kDoorBars[p - 1].
extern const std::array<DoorBar, kDoorBarPositions> kDoorBars;

// The item of that name, or of that cell label; nullptr when none.
const DoorItem* DoorItem_ByName(const QString& name);
const DoorItem* DoorItem_ByLabel(const QString& label);

// "Doorlist.d8e".
QString DoorListFileName();

// What a reading found: the entries as far as they could be read. `damaged` numbers the entries
// (1-based) with a value that could not be read, kept as the file holds them; leftOutNames names
// the entries past the limit.
struct DoorListRead : ListReadReport {
    std::vector<DoorMark> marks;
    ListKept<DoorMark> kept;   // the damaged entries among them, as the file holds them
    int limit = kMaxDoorListMarks;
    // "" when whole; otherwise what was read and what was not.
    QString message() const;
};

// The list at a Windows path, at most `limit` entries kept (the rest counted in leftOutUnnamed); a
// missing file gives no entries and found false.
DoorListRead DoorList_ReadFile(const QString& winPath, int limit = kMaxDoorListMarks);
// "Doorlist.d8e" of the job folder.
DoorListRead DoorList_Read(int limit = kMaxDoorListMarks);

// TooMany: more than kMaxDoorListMarks; NotReadWhole: the file holds marks that were not read.
using DoorListWriteStatus = ListFileWriteStatus;
struct DoorListWriteResult {
    DoorListWriteStatus status = DoorListWriteStatus::Written;
    int mark = 0;   // Unreadable: the entry (1-based) holding the text
    bool ok() const { return status == DoorListWriteStatus::Written; }
    QString message() const;
};

// An entry that is one of `kept` unchanged is written back as the file held it; a file the
// reading may not write over (kept.rewrite) is left as it was.
DoorListWriteResult DoorList_WriteFile(const QString& winPath, const std::vector<DoorMark>& marks,
                                       const ListKept<DoorMark>& kept);
DoorListWriteResult DoorList_Write(const std::vector<DoorMark>& marks, const ListKept<DoorMark>& kept);

} // namespace qrt95
