#pragma once
// The ground beams (地中梁) of one foundation floor: every beam of the beam plan whose name marks
// it as a ground beam is matched to its mark in the floor's beam list, measured (plain, haunched,
// in a void slab, standing on a strip footing) and given its concrete, formwork, sub-base and
// deduction rows, and its bar rows when bars are entered; identical beams are grouped into the
// floor's table of ground-beam types for the "KBEM" sheets. A beam that cannot be calculated is
// named in the problems, never calculated with zeros.
#include "calc/kisocalc/footing_outlines.h"
#include "calc/kisocalc/kiso_floor.h"
#include "calc/kisocalc/kiso_rows.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/sheets/left_out.h"
#include "platform/core/palette.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

namespace calc {

// The type table of a floor's ground beams.
constexpr qrt95::CalcRowLimits kGroundBeamGroups{777, 32, 256};

inline const QString kGroundBeamHeading = QStringLiteral("階基礎･地中梁計算 ");
inline const QString kGroundBeamPrompt = QStringLiteral("地中梁を計算しています");
inline const QString kGroundBeamNameErrorTitle = QStringLiteral("地中梁名称エラー");
inline const QString kGroundBeamMarkErrorTitle = QStringLiteral("地中梁符号エラー");

// Canvas colours: the footings drawn behind the beams, the centre line of the deduction search,
// the outline of a numbered beam.
inline constexpr int32_t kGroundBeamFootingColour = vb::palette::kDarkBlue;
inline constexpr int32_t kGroundBeamAxisColour = vb::palette::kMagenta;
inline constexpr int32_t kGroundBeamOutlineColour = vb::palette::kDarkYellow;

// What the ground beams are calculated from: the floor's plan records and the lists.
struct GroundBeamInput {
    const KisoFloor& floor;
    const std::vector<qrt95::BeamMarkRecord>& beamList;   // "BEMlist" of the floor
    const std::vector<qrt95::SlbListRec>& slabList;       // "SLBlist"
    const std::vector<qrt95::DksListRec>& footingList;    // "DKSlist"
    const std::vector<qrt95::CftListRec>& stripList;      // "CFTlist"
    // the outlines of the floor's footings when made before (else made for the beams)
    std::shared_ptr<const FootingOutlines> footingOutlines = nullptr;
};

// A beam the floor cannot be calculated with.
struct GroundBeamProblem {
    enum Kind {
        NoMark,      // no beam-list mark carries its name
        BadValue,    // a value of its mark does not read as the number it must be
        RowsFull,    // more rows than a beam holds
        TableFull,   // more types, or more identical beams, than the table holds
    };
    Kind kind = NoMark;
    int16_t beam = 0;   // its ground-beam number
    QString name;       // the beam's (and its mark's) name
    QString item;       // BadValue: the list item refused
    QString title, text;
    bool operator==(const GroundBeamProblem&) const = default;
};

// "処理できない地中梁<" & name & ">があります。", a full-width blank between two carriage returns,
// and the advice to rename the beam in the beam plan.
QString GroundBeamName_ErrorText(const QString& name);

// One ground beam of the floor.
struct GroundBeamEntry {
    int16_t planIndex = 0;   // 1-based index among the floor's beams
    const qrt95::BeamRec* beam = nullptr;
    float length = 0;        // m, to 0.01
    qrt95::SheetFormula lengthText;   // as measured
};

// The ground beams of the floor in plan order.
std::vector<GroundBeamEntry> GroundBeam_Select(const KisoFloor& floor);

// The first mark (1-based) whose name is the beam's name; 0 none.
int GroundBeamMark_Find(const QString& name, const std::vector<qrt95::BeamMarkRecord>& list);

// The section values of the beam in hand (metres) and their texts.
struct GroundBeamSection {
    bool haunched = false;
    float L = 0, W = 0, H = 0;
    qrt95::SheetFormula Lt, Wt, Ht;
    qrt95::SheetFormula stirrupDepth;   // Ht before the strip-footing height replaces it
    QString voidMark;       // the void slab's list mark ("" none)
    bool onStrip = false;   // the beam stands on a strip footing of its name
    // haunched beams
    float h1 = 0, h2 = 0, Lm = 0, B1 = 0, B2 = 0, Hm = 0, H1 = 0, H2 = 0, A1 = 0, Am = 0, A2 = 0;
    qrt95::SheetFormula h1t, h2t, Lmt, B1t, B2t, Hmt, H1t, H2t, A1t, Amt, A2t;
};

// A width in metres: three decimals when its decimal text has a third one, else two.
QString GroundBeam_WidthText(float w);
// An area: its shortest decimal text without a zero before the point, at most 10 characters.
QString GroundBeam_AreaText(float a);

struct GroundBeamResult {
    qrt95::CalcRowGroups groups{kGroundBeamGroups};   // types in order of first meeting
    QVector<GroundBeamProblem> problems;              // in plan order
    std::vector<GroundBeamEntry> beams;               // the ground-beam table
    QVector<qrt95::LeftOutPart> leftOut;              // layers below 0, named where the run ends
};

// The floor's ground beams: bar rows only when settings.TekkinInpSw is "1". The element number of
// a place is the beam's ground-beam number, its point the middle of the centre line.
GroundBeamResult GroundBeam_Calc(const GroundBeamInput& in, const qrt95::JobSettings& settings,
                                 qrt95::CalcMarks& marks = qrt95::noCalcMarks());

// Each grouped beam's outline in dark yellow (its type number goes beside it as a label).
void GroundBeam_DrawTypes(const GroundBeamResult& r, qrt95::CalcMarks& marks);

} // namespace calc
