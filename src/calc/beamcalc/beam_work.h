#pragma once
// The beam being calculated, as the row builders of the beam calculation share it.
#include "calc/family/plan_box_grid.h"
#include "calc/beamcalc/beam_floor.h"
#include "calc/beamcalc/beam_main_bars_memo.h"
#include "shared/model/rebar/beam_main_bars.h"
#include "shared/model/rebar/beam_pass_counts.h"
#include "shared/model/rebar/beam_supports.h"

#include <QVarLengthArray>
#include <array>


namespace calc {

// Shared per floor: the beams as the shared routines index them and the list's main bars.
struct BeamFloorWork {
    qrt95::BeamPlan plan{0};         // every beam of the beam file (enterPlan)
    const qrt95::BeamMarkBars* markBars = nullptr;   // by list mark (enterPlan; kept's)
    // the centre bars' row by name, diameter, count and span (its bits)
    struct CentreKey {
        QString name, dia;
        int16_t count;
        uint32_t span;
        bool operator==(const CentreKey&) const = default;
        friend size_t qHash(const CentreKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.name, k.dia, k.count, k.span);
        }
    };
    mutable qrt95::BarRowsMemo<CentreKey> centreRows;
    // an extra bar's rows by what its builder reads: the end's code by its kind, the two
    // continuation terms, the end's passing count and term; with the count and term it leaves
    struct ExtraKey {
        int builder;
        int mark;   // the beam's name
        int16_t count;
        int8_t codeKind;
        uint32_t span;   // its bits
        QString dia, name;
        qrt95::SheetFormula startTerm, endTerm;
        qrt95::SheetCount passing;
        qrt95::SheetFormula term;
        QString L2;
        bool operator==(const ExtraKey&) const = default;
        friend size_t qHash(const ExtraKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.builder, k.mark, k.count, k.codeKind, k.span, k.dia, k.name, k.startTerm,
                              k.endTerm, k.passing, k.term, k.L2);
        }
    };
    struct ExtraLeft {
        qrt95::SheetCount passing;
        qrt95::SheetFormula term;
    };
    mutable qrt95::BarRowsMemo<ExtraKey, ExtraLeft> extraRows;
    mutable BeamRunKept floorKept;     // the main-bar and stirrup rows of plain beams kept for the floor
    BeamRunKept* runKept = nullptr;    // or for the run
    // Where the rows are kept: for the run when one is given, else for the floor.
    BeamRunKept& kept() const { return runKept ? *runKept : floorKept; }
    BeamPlanAnswers* answers = nullptr;   // of the floor's plan (enterPlan)
    mutable BeamEndAnswers endAnswers;    // of the beam being calculated (BeamWork)
    mutable int floorTexts = 0;           // the floor's number of BeamRunKept::floorTextsNumber, 0 until asked

    // The searches below read the input's beams and column plan, and plan, with their tables
    // made at the first search (valid while the input lives).
    void prepare(const BeamCalcInput& in);
    float widestColumn() const;   // mm, the largest side of a column's box
    // Takes the answers and the plan kept for the input's plan, and the marks' main bars
    // (after runKept is set).
    void enterPlan(const BeamCalcInput& in);
    BeamPlanAnswers::Beam& answersOf(int origNo) const { return answers->beams[size_t(origNo - 1)]; }
    // The end searches' index of plan and the input's column plan (valid while this lives).
    qrt95::SupportNear supportNear() const;
    // The beams (columns) whose boxes may lie within `margin` of the point, in floor order.
    std::vector<int> beamsNear(std::initializer_list<qrt95::PlanPoint> points, float margin) const;
    std::vector<int> columnsNear(std::initializer_list<qrt95::PlanPoint> points, float margin) const;

private:
    const BeamFloorWork& built() const;
    const BeamCalcInput* in_ = nullptr;
    mutable bool built_ = false;
    mutable PlanBoxGrid beamBoxes_, columnBoxes_;   // numbered by position
    mutable float widestColumn_ = 0;
    mutable BeamPlanGrid beamGrid_;                 // of plan
    mutable ColumnPlanGrid columnGrid_;             // of the input's column plan
};

// The beams and columns about the ends of one beam, the beam itself first: what the shared
// end tests need to see, so that they need not pass over the whole floor. Their names are views
// of the floor's plan and the column plan (PlanName_View): to keep one, copy its characters.
struct BeamSurroundings {
    qrt95::BeamPlan beams{0};
    qrt95::ColumnPlan columns{0};
    int16_t self = 1;
};
inline constexpr float kNearEnd = 100;   // mm about a beam's end: what rests on it
// Fills s, whose arrays are kept from beam to beam (grown when too short; the searches read
// only the beams and columns counted and the edges a column has).
void BeamSurroundings_Fill(BeamSurroundings& s, const BeamFloorWork& f, const qrt95::ColumnPlan& columns, int origNo,
                           qrt95::PlanPoint start, qrt95::PlanPoint end, float margin = kNearEnd);

struct BeamWork {
    // `buffer` is emptied for the beam.
    BeamWork(const BeamCalcInput& i, const qrt95::JobSettings& js, const BeamFloorWork& f, FloorBeam& beam,
             const qrt95::BeamMarkRecord& mark, const BeamAnchorLengths& lengths, BeamRowBuffer& buffer)
        : in(i), s(js), floor(f), b(beam), m(mark), len(lengths), rows(buffer), endAnswers(f.endAnswers)
    {
        rows.clear();
        endAnswers.known.clear();
        endAnswers.asked = nullptr;
    }
    const BeamCalcInput& in;
    const qrt95::JobSettings& s;
    const BeamFloorWork& floor;
    FloorBeam& b;
    const qrt95::BeamMarkRecord& m;
    int n = 0;                 // position in FloorBeam, 1-based
    qrt95::PlanPoint start, end, mid;
    float B = 0, D = 0;        // width, depth (m)
    float span = 0;            // BmSlopeVal
    qrt95::SheetFormula W, Dt, S, L;   // width, depth, span texts and the length formula
    QString voidMark;          // the slab list mark of a void-slab step beam
    QString firstSpanText;     // the span text of the first bar row ("" until it is set)
    const BeamAnchorLengths& len;   // the floor's
    BeamRowBuffer& rows;
    // what the last main-bar row left (the haunched path's end bars read it)
    qrt95::BeamEndTerms lastEnds;
    float mechStart = 0, mechEnd = 0;   // mechanical-anchorage lengths (m)
    BeamEndAnswers& endAnswers;   // of the main-bar rows' look-ups at the ends (the floor's, emptied)
    // The kept row sets (their serials, in order) the bar rows were appended from, and the
    // rows those gave: all the bar rows when `keptRows` is rows.bars.Rows.
    std::array<quint64, 2> keptSets{};
    int keptSetCount = 0, keptRows = 0;
    bool keptKnown = true;
    // Records the rows a builder appended since `before`, kept as `serial` (0 not kept).
    void keptSet(quint64 serial, int before);
    // The beams and columns about the beam's ends, filled into `nearBuffer` when first asked.
    BeamSurroundings* nearBuffer = nullptr;
    const BeamSurroundings& surroundings();

private:
    bool nearFilled_ = false;
};


// The main-bar end codes of beam `origNo` (BeamEnd_SupportCodes over the floor; `columns` is
// the input's column plan, the one f's column grid was made of).
void BeamEnd_MainBarCodes(const BeamFloorWork& f, const qrt95::ColumnPlan& columns, int origNo, QString& code1,
                          QString& code2);

// Downturn depth of a mark ("G1H-150" gives 0.15); 0 when it has none.
float Beam_Downturn(const QString& name);
// The width text: two decimals, three when the width has a third decimal.
QString Beam_WidthText(float metres);
// The first bar row's name, or the name right-aligned in 30 byte columns.
QString BeamBar_RowName(BeamWork& w, const QString& barName);
// Joint counts in the one form, and a row whose formula was extended counted again.
void BeamRows_NormaliseJoints(qrt95::BarRows& bars);
// The counts met and their one form, kept from beam to beam.
struct BeamJointForms {
    struct Seen {
        QString from, to;
    };
    QVarLengthArray<Seen, 8> seen;
};
void BeamRows_NormaliseJoints(qrt95::BarRows& bars, BeamJointForms& forms);

// Main bars of a plain beam, and the row step and centre-bar row the haunched bars share.
void BeamMainBars_Rows(BeamWork& w);
void BeamMainBar_Row(BeamWork& w, const QString& barName, int16_t count, const QString& dia,
                     qrt95::BeamEndTerms& ends, bool write);
void BeamCentreBar_Row(BeamWork& w, const QString& barName, int16_t count, const QString& dia);
// The layers of the beam's list entry's main bars by diameter, split once a floor; what the
// split's readings counted as 0 is told of the beam's mark.
const qrt95::MixedSplit& BeamMainBars_SplitOf(const BeamWork& w);

// Stirrups, web bars, width-keeping bars and the downturn extras.
void BeamStirrups_Rows(BeamWork& w);
struct BeamHaunchTexts {
    qrt95::SheetFormula WsT, DsT, LsT, WeT, DeT, LeT, LcT;
    float Ws = 0, Wc = 0, We = 0, Ds = 0, Dc = 0, De = 0, Ls = 0, Le = 0;
};
void BeamStirrups_HaunchRows(BeamWork& w, const BeamHaunchTexts& h);
// Main bars of a haunched beam.
void BeamHaunchBars_Rows(BeamWork& w, const BeamHaunchTexts& h);

} // namespace calc
