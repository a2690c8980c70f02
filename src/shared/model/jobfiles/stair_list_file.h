#pragma once
// The stair list of the job, "KDNlist.d8e" in the job folder: a count line, then one line a stair
// of 13 quoted texts. The record, its file order, its reader and its writer.
#include "shared/model/jobfiles/list_read.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace qrt95 {

// Stairs the list and its file hold.
inline constexpr int kMaxKdnListMarks = 192;
inline constexpr int kKdnListItems = 13;

// One stair. Texts as entered ("" not entered); a mixed diameter is two joined by "+" (10+13).
struct KdnListRec {
    QString KdnName;          // the stair area's name, the key
    QString KdnSyaAT;         // 斜版厚さ, mm as typed
    QString KdnBaseCode;      // base layers of a ground stair: "Sc"a"f"b"p"c"s"d, a part "nl" not entered
    QString KdnGRisi;         // 砂利厚さ, mm
    QString KdnDanHon;        // 段筋本数
    QString KdnDanKei;        // 段筋径
    QString KdnInaZumaKei;    // 稲妻筋径
    QString KdnInaZumaKan;    // 稲妻筋間隔
    QString KdnDanDneKei;     // 段下筋径
    QString KdnSyaTyoUpKei;   // 斜長上筋径, "0" none
    QString KdnSyaTyoUpKan;   // 斜長上筋間隔
    QString KdnSyaTyoDnKei;   // 斜長下筋径
    QString KdnSyaTyoDnKan;   // 斜長下筋間隔

    // Value n (1 the name) in file order.
    QString& item(int n);
    const QString& item(int n) const;
    bool operator==(const KdnListRec&) const = default;
};

using KdnText = QString KdnListRec::*;
// The record's texts in file order.
extern const std::array<KdnText, kKdnListItems> kKdnFileOrder;

QString KdnListFileName();   // "KDNlist.d8e"

// What a reading found: the stairs as far as they could be read. A text that cannot be read
// leaves that value empty and its stair damaged (numbered in `damaged`); the other stairs are read
// as ever. Stairs past kMaxKdnListMarks are counted in leftOutUnnamed, not read.
struct KdnListRead : ListReadReport {
    std::vector<KdnListRec> marks;
    ListKept<KdnListRec> kept;   // the damaged stairs among them, as the file holds them
    // "" when whole; otherwise what was read and what was not.
    QString message() const;
};

// The job's list; a missing file gives no stairs and found false. A stair cut short by the end
// of the file keeps the values read before it.
KdnListRead KdnList_Read();
std::vector<KdnListRec> KdnListFile_Read(int limit = kMaxKdnListMarks);

// TooMany: more stairs than the list holds; NotReadWhole: the file holds stairs that were not read.
using KdnListWriteStatus = ListFileWriteStatus;
struct KdnListWriteResult {
    KdnListWriteStatus status = KdnListWriteStatus::Written;
    QString markName;   // Unreadable: the stair holding the text
    bool ok() const { return status == KdnListWriteStatus::Written; }
    QString message() const;   // "" when written
};

// Writes the stairs whole through the atomic rewrite, or nothing. A stair that is one of `kept`
// unchanged is written back as the file held it.
KdnListWriteResult KdnList_Write(const std::vector<KdnListRec>& marks,
                                 const ListKept<KdnListRec>& kept);

} // namespace qrt95
