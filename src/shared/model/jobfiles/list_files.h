#pragma once
// The job-wide section-list files in the job folder: "DKSlist" and "CFTlist" & ".d8e" (the slab
// list's "SLBlist" is slab_list_file.h, the wall list's "Walllist" wall_list_file.h, the stair
// list's "KDNlist" stair_list_file.h, the openings list's "Doorlist" door_list_file.h). Each is a
// count line, then one line a mark of its texts in file order. Their records, file names, readers
// and writers.
#include "shared/model/jobfiles/list_read.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace qrt95 {

// Marks a list, its file and every reader of it hold.
inline constexpr int kMaxDksListMarks = 128;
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

// What a reading of a list file of mark texts found (ListMarks_Read, list_read.h): each mark
// read from its own line as its writer lays it out; the count line only checks the marks read to
// the end of the file. A damaged mark keeps the texts that read (the others empty) and its lines
// as the file holds them (kept); marks past the limit are named and not read. A file not read
// whole is written over once the user agrees (rule AskFirst).
template <class Rec> struct ListTextsRead : ListReadReport {
    std::vector<Rec> marks;   // file order
    ListKept<Rec> kept;       // the damaged marks among them, as the file holds them
    // "" when whole; otherwise what was read and what was not.
    QString message() const;
};
using DksListRead = ListTextsRead<DksListRec>;
using CftListRead = ListTextsRead<CftListRec>;

// DksList_Read and CftList_Read: the job's file, at most kMaxDksListMarks / kMaxCftListMarks
// marks. A missing file gives none, found false.
DksListRead DksList_Read();
CftListRead CftList_Read();
// Their marks alone.
std::vector<DksListRec> DksListFile_Read();
std::vector<CftListRec> CftListFile_Read();

// Writers: the whole file through the atomic rewrite, or nothing: more marks than the list holds,
// a text that would not read back, a file `kept` may not write over (its reading's answer,
// ListKept::agreed() once the user said yes) or one that cannot be written is left as it was. A
// mark that is one of `kept` unchanged is written back as the file held it.
ListFileWriteResult DksListFile_Write(const std::vector<DksListRec>& marks, const ListKept<DksListRec>& kept);
ListFileWriteResult CftListFile_Write(const std::vector<CftListRec>& marks, const ListKept<CftListRec>& kept);

// What a write of `written` over the file that `read` read would drop of what was not read: the
// marks past the limit or past the count (by name, else by place) when the file was not read
// whole, and each damaged mark whose lines do not go back (its name, else its place) unless the
// written mark of its name (the first) holds every value it did not read, entered since.
template <class Rec> QStringList ListTexts_LostBy(const ListTextsRead<Rec>& read, const std::vector<Rec>& written);

} // namespace qrt95
