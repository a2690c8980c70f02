#pragma once
// The earthwork of a job as the earthwork window works on it: the floor of the excavation, the
// current ground level, the saved outlines and regions, and the working lists of the drawing
// commands. Loaded once per window and saved whole, three files all or none.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/earth_files.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxHojoTen = 3900;       // auxiliary points
inline constexpr int kMaxHojoSen = 3900;       // auxiliary lines
inline constexpr int kMaxWorkLines = 256;      // lines of an outline being drawn (site, overall, manual, buried)

// The saved part is the "Dokoji" record itself (the floor of the excavation regions EarthKai,
// the current ground level GenjyoGL, the site lines, the overall-excavation, buried-wall and
// excavation regions); the stripping outlines and fill regions beside it are saved in their own
// files, the rest are working lists.
struct EarthworkState : DokojiRec {
    int16_t HojoSenDspFlag = 0;    // auxiliary lines shown

    std::vector<PlanPoint> HojoTen;          // auxiliary points, not saved
    std::vector<LineArc> HojoSen;            // auxiliary lines, not saved
    std::vector<LineArc> HeikoSnpo;          // dimension records of the parallel lines, not saved
    std::vector<LineArc> SouHoriLine;        // overall-excavation outline being drawn
    std::vector<LineArc> NGRLine;            // manual excavation lines being drawn
    std::vector<LineArc> MysetuLine;         // buried-wall outline being drawn
    std::vector<DomaHydoRec> DomaHydo;       // one per excavation region, same index
    std::vector<MoridoAreaRec> MoridoArea;

    // Files of the last load that were not read whole (their names): a save asks before it
    // writes over them.
    QStringList partlyRead;

    // The number value of GenjyoGL (0 when empty).
    double genjyoGLValue() const;
    // The saved record alone.
    DokojiRec& Dokoji() { return *this; }
    const DokojiRec& Dokoji() const { return *this; }
    // The whole state, working lists included (not the record's comparison alone).
    bool operator==(const EarthworkState&) const = default;
};

// The bottom of an overall excavation, mm from the design GL: its depth is entered below the
// current ground (GenjyoGL), as the pits and the labels "総底-" read it.
double SouHori_BottomLevel(const SouHoriAreaRec& a, const EarthworkState& s);

// What a load found: one message per file that was not read whole ("" for none), and whether
// the stripping outlines disagree in number with the excavation regions.
struct EarthDataLoad {
    QStringList messages;
    QString message() const { return messages.join(QStringLiteral("\r\r")); }
};

// Reads "Dokoji.d8e", "Doma_Hydo.d8e" and "DoKJmorido.d8e" into the state. A missing file leaves
// its lists as they were; a damaged one gives what could be read, and its name goes into
// partlyRead. The stripping outlines are kept in step with the excavation regions (an empty
// outline for a region without one; those past the regions dropped, and said). A run flag
// ("SkMrFlg.d8e") not read whole is named too.
EarthDataLoad Earth_Data_Load(EarthworkState& s);

enum class EarthSaveOver { AskFirst, PartlyRead };
struct EarthDataSave {
    enum Status { Written, NeedsConsent, Unwritable, Failed } status = Written;
    QString file;      // the file concerned (NeedsConsent: the files, joined by "、")
    QString message;   // "" when written
    bool ok() const { return status == Written; }
};

// Writes the three files all or none. With AskFirst, a file of partlyRead is not written over:
// nothing is written and NeedsConsent names it (the window asks, then saves with PartlyRead).
// Unwritable: a list past its limit or a text that would not read back, nothing written.
// Failed: a file could not be written, named; the files as they were.
EarthDataSave Earth_Data_Save(EarthworkState& s, EarthSaveOver over = EarthSaveOver::AskFirst);

// The question before writing over files read partly (`files` their names).
QString EarthSave_ConsentText(const EarthDataSave& r);
QString EarthFiles_ConsentText(const QString& files);

} // namespace qrt95
