#pragma once
// The mat slabs of a floor: each mat matched to its slab-list mark, its concrete row (the
// outline less the notches where footings take its place), its sub-base row and its bar rows
// (the slab bar builders, short direction then long), grouped into the floor's table of mat
// types; and the formwork deduction rows where the mat's edges run along ground beams, strip
// footings and footings, for the footing and ground-beam sheets of the floor.
#include "calc/family/calc_run.h"
#include "calc/kisocalc/kiso_floor.h"
#include "calc/kisocalc/kiso_rows.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/sheets/left_out.h"
#include "shared/model/sheets/sheet_file.h"

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <vector>

namespace calc {

constexpr qrt95::CalcRowLimits kMatSlabGroups{256, 32, 150};

inline const QString kMatNameErrorTitle = QStringLiteral("ベタ基礎名称エラー");

// "処理できないベタ基礎<" & name & ">があります。", a full-width blank between two carriage
// returns, and the advice to draw the mat again in the foundation plan.
QString MatSlabName_ErrorText(const QString& name);

// A mat with more rows, or more of its kind, than the floor's table holds: no drawing fault.
inline const QString kMatTableFullTitle = QStringLiteral("基礎計算");
QString MatSlabTableFull_Text(const QString& name);

// A mat the calculation could not take into the table.
struct MatSlabProblem {
    enum Kind {
        NoMark,     // no slab-list mark of its name
        Outline,    // an outline the measures cannot take
        TableFull,  // more rows, or more identical mats, than the table holds
    };
    Kind kind = NoMark;
    int16_t mat = 0;   // its number on the floor
    QString name;
    QString title;
    QString text;
    bool operator==(const MatSlabProblem&) const = default;
};
CalcFailure MatSlabProblem_Failure(const MatSlabProblem& problem, int floor);

// The sub-base entry of a slab-list mark ("Sc50f25p1s60"), thicknesses in mm; an entry without
// "Sc" as SlbSubBase_Counted reads it. Letters are case-sensitive; a missing letter gives 0.
struct MatSubBase {
    double blinding = 0;     // 捨ｺﾝ
    double insulation = 0;   // 断熱
    double dampProof = 0;    // 防湿 flag
    double sandBed = 0;      // 砂敷
};
MatSubBase MatSlab_SubBaseSpec(const QString& entry);

// The slab thickness in m from the mark's mm: three decimals where the value has a third
// ("0.125"), else two ("0.15", "1.00").
QString MatSlab_Thickness(const QString& mm);
// The same in its two steps: the mark's mm read as metres, and those metres written.
float MatSlab_ThicknessMetres(const QString& mm);
QString MatSlab_ThicknessText(float m);

// Four straight edges whose diagonals are equal to 0.01 m.
bool MatSlab_IsRectangle(const std::vector<qrt95::LineArc>& outline);

// The closed polygon through the points in the order of their angle round the centre of
// their bounding box, as straight edges.
std::vector<qrt95::LineArc> Kiso_Angle_Calc(std::vector<qrt95::PlanPoint> points);

// The mat's net-outline edges along ground beams and along footings (strip footings included),
// straight and curved apart: each a "+"-joined list of lengths (m) and their sum.
struct MatContact {
    qrt95::SheetFormula text;   // the lengths joined by "+"
    float sum = 0;
    void add(const qrt95::LineArc& edge);
};
struct MatContacts {
    MatContact beamLine, beamArc, footingLine, footingArc;
};
MatContacts MatSlab_Contacts(const qrt95::BetaKisoRec& mat, const KisoFloor& floor);

// The rows already on the floor's sheets that the deductions go to.
struct MatSlabSheetsBefore {
    int footingRows = 0;       // isolated and strip footings, "KISO"
    int groundBeamRows = 0;    // "KBEM"
};

// The deduction rows of one mat: for the footing sheet and for the ground-beam sheet, each only
// when that sheet has rows.
struct MatDeductions {
    QVector<qrt95::SheetRow> footing, groundBeam;
};
MatDeductions MatSlab_DeductionRows(int16_t floor, const QString& name, const qrt95::SheetFormula& thickness,
                                    const MatContacts& contacts, const MatSlabSheetsBefore& before);

// What the bar rows of one mat are built from.
struct MatRebarInput {
    float span1 = 0, span2 = 0;   // m
    qrt95::SheetFormula span1Text, span2Text;
    qrt95::SheetFormula thickness;   // m
    qrt95::SheetFormula anchorage;   // Syoki_L2 & "d", all four edges
    int16_t markNo = 0;           // slab-list mark number
    const qrt95::SlbListRec* mark = nullptr;
    QString name;                 // the mat's name
};
// The bar rows of the mat after the rows it has: the longer span first, the short direction's
// type then the long direction's, each by its slab bar builder.
void MatSlab_Rebar(const MatRebarInput& in, KisoRows& rows);

// A mat on the plan: its outline 50 mm inside (solid in colour 0, dotted in any other, none in a
// negative one) and its net outline 100 mm inside, solid.
void MatFoundation_Draw(const qrt95::BetaKisoRec& mat, int32_t colour, qrt95::CalcMarks& marks);
// Every mat of the table once numbered, in light green.
void MatSlab_DrawTypes(const KisoFloor& floor, const qrt95::CalcRowGroups& groups, qrt95::CalcMarks& marks);

struct MatSlabResult {
    qrt95::CalcRowGroups groups{kMatSlabGroups};
    QVector<qrt95::SheetRow> footingDeductions, groundBeamDeductions;
    QVector<MatSlabProblem> problems;
    QVector<qrt95::LeftOutPart> leftOut;   // mats or layers below 0, named where the run ends
};

// The mats of the floor with the job's slab list ("SLBlist"). A mat that cannot be calculated is
// left out and named in the problems; the others are still calculated.
MatSlabResult MatSlab_Calc(const KisoFloor& floor, const std::vector<qrt95::SlbListRec>& slabs,
                           const qrt95::JobSettings& settings, const MatSlabSheetsBefore& before,
                           qrt95::CalcMarks& marks = qrt95::noCalcMarks());

// The floor's mat-slab sheet "KSLB" (bar fields only when TekkinInpSw is "1"), its plan numbers
// and its drawing-number file "BtksZuNb" of the floor itself; a floor without mats gets an
// empty sheet and a file of no types.
void MatSlab_SheetOut(CalcFloorOutput& out, int16_t floor, const qrt95::CalcRowGroups& groups,
                      const qrt95::JobSettings& settings);

} // namespace calc
