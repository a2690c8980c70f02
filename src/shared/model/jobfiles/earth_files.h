#pragma once
// The earthwork files of a job, one each a job in the job folder: "Dokoji.d8e" (the floor of the
// earthwork, the current ground level, the site lines, the overall-excavation, buried-wall and
// excavation regions), "Doma_Hydo.d8e" (a stripping outline per excavation region, by position),
// "DoKJmorido.d8e" (the fill regions) and "SkMrFlg.d8e" (stripping and fill run). Their records,
// the file order of every header in one table each, readers and writers side by side.
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/read_report.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace vb {
class OutputFile;
}

namespace qrt95 {

inline constexpr int kMaxSekouLines = 256;      // site lines
inline constexpr int kMaxSouHoriAreas = 32;     // overall-excavation regions
inline constexpr int kMaxSouHoriEdges = 256;
inline constexpr int kMaxMysetuAreas = 32;      // buried-structure wall regions
inline constexpr int kMaxMysetuEdges = 128;
inline constexpr int kMaxNGRAreas = 1400;       // excavation regions, and their stripping outlines
inline constexpr int kMaxNGREdges = 192;
inline constexpr int kMaxMoridoAreas = 600;     // fill regions
inline constexpr int kMaxMoridoEdges = 64;

// A line with the dimension segment kept with it; SnpoR is not in the file.
struct EarthDimLine {
    LineArc line;
    float SnpoXs = 0, SnpoYs = 0, SnpoR = 0, SnpoXe = 0, SnpoYe = 0;
    bool operator==(const EarthDimLine&) const = default;
};

// An overall-excavation region (総掘り): each edge with its dimension.
struct SouHoriAreaRec {
    QString Fukasa;                   // depth as entered
    float LabelX = 0, LabelY = 0;     // inner point, where the depth is written
    std::vector<EarthDimLine> edges;  // HenSu edges round the outline
    bool operator==(const SouHoriAreaRec&) const = default;
};

// A buried-structure wall region (埋設躯体外壁).
struct MysetuAreaRec {
    QString Fukasa;
    float LabelX = 0, LabelY = 0;
    std::vector<LineArc> edges;
    bool operator==(const MysetuAreaRec&) const = default;
};

// An excavation region (根切り領域).
struct NGRAreaRec {
    QString Name;
    QString Fukasa;                   // depth as a number text
    int32_t Col = 0;                  // hatch colour, RGB
    float SnpoXs = 0, SnpoYs = 0, SnpoXe = 0, SnpoYe = 0;
    std::vector<LineArc> edges;
    bool operator==(const NGRAreaRec&) const = default;
};

// "Dokoji.d8e".
struct DokojiRec {
    int16_t EarthKai = 0;             // floor of the excavation, 0 none
    QString GenjyoGL;                 // current ground level, mm from the design GL, "" not set
    std::vector<EarthDimLine> SekouLine;
    std::vector<SouHoriAreaRec> SouHoriArea;
    std::vector<MysetuAreaRec> MysetuArea;
    std::vector<NGRAreaRec> NGRArea;
    bool operator==(const DokojiRec&) const = default;
    // As it reads back: singles in their stored form, SnpoR 0.
    DokojiRec stored() const;
};

// A stripping outline (土間鋤取り) of "Doma_Hydo.d8e", at the index of its excavation region.
struct DomaHydoRec {
    QString Name;
    QString Fukasa;
    std::vector<LineArc> edges;
    bool operator==(const DomaHydoRec&) const = default;
};

// A fill region (盛土) of "DoKJmorido.d8e"; the label point and slab name are not in the file.
struct MoridoAreaRec {
    QString Name;
    QString Atusa;                    // fill height as a number text
    std::vector<LineArc> edges;
    float LabelX = 0, LabelY = 0;
    QString SlabName;
    bool operator==(const MoridoAreaRec&) const = default;
};

QString DokojiFileName();      // "Dokoji.d8e"
QString DomaHydoFileName();    // "Doma_Hydo.d8e"
QString DoKJmoridoFileName();  // "DoKJmorido.d8e"
QString SkMrFlgFileName();     // "SkMrFlg.d8e"

// What a reading found. A file is read up to the first value that cannot be read (a region cut
// short there is dropped); counts past a list's limit are read and the rest dropped. A file not
// read whole is written over once the user agrees.
inline ReadReport EarthFile_Report()
{
    return ReadReport(RewriteRule::AskFirst, QStringLiteral("土工事データ"));
}

struct DokojiRead {
    DokojiRec rec;
    ReadReport status = EarthFile_Report();
};
struct DomaHydoRead {
    std::vector<DomaHydoRec> outlines;   // as many as the count line gives and could be read
    int claimed = 0;                     // the count line
    ReadReport status = EarthFile_Report();
};
struct MoridoRead {
    std::vector<MoridoAreaRec> areas;
    ReadReport status = EarthFile_Report();
};

DokojiRead DokojiFile_ReadPath(const QString& winPath);
DomaHydoRead DomaHydoFile_ReadPath(const QString& winPath);
MoridoRead MoridoFile_ReadPath(const QString& winPath);
DokojiRead DokojiFile_Read();
DomaHydoRead DomaHydoFile_Read();
MoridoRead MoridoFile_Read();

// Whether the records read back as they are: counts and edge counts within the limits, texts
// that a quoted field keeps. "" when they do; otherwise what does not, naming the file.
QString DokojiFile_Unwritable(const DokojiRec& rec);
QString DomaHydoFile_Unwritable(const std::vector<DomaHydoRec>& outlines);
QString MoridoFile_Unwritable(const std::vector<MoridoAreaRec>& areas);

// The records' lines into an open file (the caller has checked them writable).
void DokojiFile_Write(vb::OutputFile& out, const DokojiRec& rec);
void DomaHydoFile_Write(vb::OutputFile& out, const std::vector<DomaHydoRec>& outlines);
void MoridoFile_Write(vb::OutputFile& out, const std::vector<MoridoAreaRec>& areas);

// One file alone through the one guard (JobFile_GuardedRewrite; `rewrite` the answer of the
// file's reading); false, the file as it was, when the records are not writable, the file may not
// be written over or cannot be written.
bool DokojiFile_WritePath(const QString& winPath, const DokojiRec& rec, MayRewrite rewrite);
bool DomaHydoFile_WritePath(const QString& winPath, const std::vector<DomaHydoRec>& outlines, MayRewrite rewrite);
bool MoridoFile_WritePath(const QString& winPath, const std::vector<MoridoAreaRec>& areas, MayRewrite rewrite);

// "SkMrFlg.d8e": 1 when stripping and fill have been run. A missing file reads as 0; so does a
// file whose value is no whole number (whole false then). The writer takes the whole file through
// the one guard (JobFile_GuardedRewrite; `rewrite` the answer of the file's reading, Yes once the
// user agreed); false, the file as it was, when it may not be written over or cannot be written.
struct SkMrFlgRead {
    int16_t flag = 0;
    ReadReport status = EarthFile_Report();
};
SkMrFlgRead SkMrFlgFile_ReadPath(const QString& winPath);
SkMrFlgRead SkMrFlg_Read();
void SkMrFlgFile_Write(vb::OutputFile& out, int16_t flag);
bool SkMrFlg_Write(int16_t flag, MayRewrite rewrite);

} // namespace qrt95
