#pragma once
// The job-wide section-list files in the job folder: "DKSlist" and "CFTlist" & ".d8e" (the slab
// list's "SLBlist" is slab_list_file.h, the wall list's "Walllist" wall_list_file.h, the stair
// list's "KDNlist" stair_list_file.h, the openings list's "Doorlist" door_list_file.h). Each is a
// count line, then per mark its texts in file order. Their records, file names, readers and writers.
#include <QString>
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

// Readers: the marks of the job's file, at most `limit`, in file order. A missing file gives
// none. The footing and strip-footing lists pass a value that cannot be read over (it
// stays empty), a text that would not read back as it is (vb::Field_ReadsBack) too. A mark cut short by the end of reading keeps the values read before it, the rest empty.
std::vector<DksListRec> DksListFile_Read(int limit = kMaxDksListMarks);
std::vector<CftListRec> CftListFile_Read(int limit = kMaxCftListMarks);

// Writers: the whole file through the atomic rewrite. False, leaving the file as it was, for more
// marks than the list holds, or when the file cannot be written.
bool DksListFile_Write(const std::vector<DksListRec>& marks);
bool CftListFile_Write(const std::vector<CftListRec>& marks);

} // namespace qrt95
