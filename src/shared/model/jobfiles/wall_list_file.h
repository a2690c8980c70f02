#pragma once
// The wall list of the job, "Walllist.d8e" in the job folder: a count line, then one line a wall
// mark of eight texts (the mark key and the bar layout with the bars). The record, its file
// name, its reader and its writer.
#include "shared/model/jobfiles/list_lines.h"
#include "shared/model/jobfiles/list_read.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace qrt95 {

// Marks the list, its file and every reader of it hold.
inline constexpr int kWallListMaxMarks = 256;

// One wall mark. Texts as entered ("" not entered).
struct WallListRecord {
    QString Key;      // floor, letter code, four-digit number, ".", height ("03870150.2400")
    QString Haikin;   // bar layout: "1" single, "2" double
    QString VKei;     // vertical bar diameter code ("13"; mixed "1013")
    QString VKan;     // vertical bar spacing
    QString HKei;     // horizontal bar diameter code
    QString HKan;     // horizontal bar spacing
    QString TanHon;   // end bars of an upstand wall: count
    QString TanKei;   // end bars: diameter code

    bool operator==(const WallListRecord&) const = default;
};

using WallText = QString WallListRecord::*;

// The texts of a record in file order.
inline constexpr std::array<WallText, 8> kWallListFields{
    &WallListRecord::Key,  &WallListRecord::Haikin, &WallListRecord::VKei,   &WallListRecord::VKan,
    &WallListRecord::HKei, &WallListRecord::HKan,   &WallListRecord::TanHon, &WallListRecord::TanKei,
};

// "Walllist.d8e".
QString WallListFileName();

// The older forms of a key widened: "ABCD1234" -> "ABCD01234", "ABCDEFG.5" -> "ABCD0EFG.5".
QString WallListMark_Upgrade(const QString& key);

// What a reading found: the marks as far as they could be read, their keys widened. A text that
// cannot be read leaves that value empty and its mark damaged (numbered in `damaged`); the other
// marks are read as ever. Marks past kWallListMaxMarks are named in leftOutNames.
struct WallListRead : ListReadReport {
    std::vector<WallListRecord> marks;
    ListKept<WallListRecord> kept;   // the damaged marks among them, as the file holds them

    // "" when whole; otherwise what was read and what was not.
    QString message() const;
};

WallListRead WallList_ReadFile(const QString& winPath);
WallListRead WallList_Read();

using WallListWriteStatus = ListFileWriteStatus;
struct WallListWriteResult {
    WallListWriteStatus status = WallListWriteStatus::Written;
    QString key;   // Unreadable: the mark holding the text
    bool ok() const { return status == WallListWriteStatus::Written; }
};

// The whole file replaced, or left as it was when a mark would not read back as written. A mark
// that is one of `kept` unchanged is written back as the file held it; a file that holds marks
// not read is left as it was.
WallListWriteResult WallList_WriteFile(const QString& winPath, const std::vector<WallListRecord>& marks,
                                       const ListKept<WallListRecord>& kept);
WallListWriteResult WallList_Write(const std::vector<WallListRecord>& marks, const ListKept<WallListRecord>& kept);
QString WallListWrite_Message(const WallListWriteResult& r);

} // namespace qrt95
