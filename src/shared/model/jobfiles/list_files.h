#pragma once
// The job-wide section-list files in the job folder: "DKSlist" and "CFTlist" & ".d8e" (the slab
// list's "SLBlist" is slab_list_file.h, the wall list's "Walllist" wall_list_file.h, the stair
// list's "KDNlist" stair_list_file.h, the openings list's "Doorlist" door_list_file.h). Each is a
// count line, then one line a mark of its texts in file order. Their records, file names, readers
// and writers.
#include "shared/model/jobfiles/read_report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace qrt95 {

// Marks a list holds.
inline constexpr int kMaxDksListMarks = 256;
inline constexpr int kMaxCftListMarks = 128;

// Values a mark.
inline constexpr int kDksListItems = 16;
inline constexpr int kCftListItems = 26;

// The texts of one mark, value 1 (the mark) to N in file order.
template <int N> struct ListMarkTexts {
    std::array<QString, N> Items{};
    QString& item(int n) { return Items[size_t(n - 1)]; }
    const QString& item(int n) const { return Items[size_t(n - 1)]; }
    bool operator==(const ListMarkTexts&) const = default;
};

// Value n of an isolated-footing mark in file order (1 the mark key): 柱脚長, 法面高 (haunch
// height), ベース高, 捨ｺﾝ高, 砂利高, vertical, horizontal and diagonal bar counts and diameters,
// ﾊｶﾏ筋縦, ﾊｶﾏ筋横, 端筋径, ﾍﾞｰｽ立上.
enum DksItem : int {
    DKSkb = 2, DKSnr, DKSbs, DKSsc, DKSgr, DKSVhon, DKSVkei, DKSHhon, DKSHkei, DKSBhon, DKSBkei,
    DKSHakKei, DKSHakKan, DKSTanKei, DKSTatiag,
};
struct DksListRec : ListMarkTexts<kDksListItems> {
    QString& MarkName() { return item(1); }
    const QString& MarkName() const { return item(1); }
    QString& v(DksItem i) { return item(int(i)); }
    const QString& v(DksItem i) const { return item(int(i)); }
};
struct CftListRec : ListMarkTexts<kCftListItems> {};

// Value n of a strip-footing mark in file order (1 the mark name): wall thickness and height,
// haunch height, base height, blinding and gravel thickness, then the bar entries (edge bars,
// short-side main bars and their pitch, long-side bars, the wall's top, bottom, vertical and
// horizontal bars, the haunch bars, their pitch, end and remaining bars).
enum CftItem : int {
    CFTHb = 2, CFTkb, CFTnr, CFTbs, CFTsc, CFTgr, CFTEdgKei, CFTtankei, CFTtanKan, CFTtyoHon, CFTtyoKei,
    CFTtopHon, CFTtopKei, CFTbotHon, CFTbotKei, CFTVkei, CFTVkan, CFTHhon, CFTHkei, CFTHakKei, CFTHakKan,
    CFTHakEdgHon, CFTHakEdgKei, CFTHaktyoHon, CFTHaktyoKei,
};

// Stem & ".d8e".
QString DksListFileName();
QString CftListFileName();

// The name of value n (1 the mark) of each list in its messages: the entry's item names.
QString DksListItem_Name(int n);
QString CftListItem_Name(int n);

// What a reading of a list file of mark texts found. Each mark is read from its own line, as its
// writer lays it out, or from the lines over which a text with a line break in it runs; a line
// that does not hold its mark's texts damages that mark alone and every other mark reads as it
// stands. The count line only checks the marks found. A damaged mark whose name reads is kept
// with the texts that read (the others empty) and its lines as the file holds them; one whose
// name does not read is no mark. Marks past the limit are not read.
template <class Rec> struct ListTextsRead {
    std::vector<Rec> marks;              // file order
    std::vector<int> places;             // each mark's place among the file's marks, 1-based
    std::vector<QByteArray> keptLines;   // each mark's lines as the file holds them when damaged, else empty
    std::vector<std::vector<int>> unreadItems;   // each mark's values (1-based) not read, empty as read
    QStringList unread;                  // what was not read: damaged marks without a name, marks past the limit
    ReadReport report;

    // The damaged marks' lines a write puts back: `written` mark i's lines when the first mark of
    // its name read (the one whose texts a gathering takes) is damaged and `written` holds its
    // texts unchanged; null otherwise. Each kept line goes back once, to its own mark.
    std::vector<const QByteArray*> linesBack(const std::vector<Rec>& written) const;
    // What a write of `written` would lose that was not read: every entry of `unread`, and each
    // damaged mark whose lines do not go back (its name) unless the written mark of its name
    // (the first) holds every value it did not read, entered since.
    QStringList lostBy(const std::vector<Rec>& written) const;
};
using DksListRead = ListTextsRead<DksListRec>;
using CftListRead = ListTextsRead<CftListRec>;

// DksList_Read and CftList_Read: the job's file, at most `limit` marks. A missing file gives
// none, found false.
DksListRead DksList_Read(int limit = kMaxDksListMarks);
CftListRead CftList_Read(int limit = kMaxCftListMarks);
// Their marks alone.
std::vector<DksListRec> DksListFile_Read(int limit = kMaxDksListMarks);
std::vector<CftListRec> CftListFile_Read(int limit = kMaxCftListMarks);

// Writers: the whole file through the atomic rewrite. False, leaving the file as it was, for more
// marks than the list holds, or when the file cannot be written. Given the reading of the file, a
// damaged mark still unchanged is written back as the file held it (linesBack).
bool DksListFile_Write(const std::vector<DksListRec>& marks);
bool CftListFile_Write(const std::vector<CftListRec>& marks);
bool DksListFile_Write(const std::vector<DksListRec>& marks, const DksListRead& read);
bool CftListFile_Write(const std::vector<CftListRec>& marks, const CftListRead& read);

} // namespace qrt95
