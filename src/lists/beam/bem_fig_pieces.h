#pragma once
// The pieces of a beam mark's figure: section outlines, height and width dimensions, stirrups,
// break marks, the slab-joint and foundation-beam joint reinforcement, the ground-beam top level
// and the bar labels of the detail sheet. Each adds to a BemFigure for the env's target: the
// detail sheet, the index card or, with the target Paper, the printed card. The printer twins
// (BemSection_Print, BemMidHeight_Print, BemMidWidth_Print, BemEndWidth_Print,
// BemEndHeight_Print, BemStirrup_Print, BemBreakMark_Print, BemJointBars_Print,
// BemFndJointBars_Print, BemGLCL_Print) are these pieces with the target Paper, no functions of
// their own. x, y, w, h are page units; y is the mark's CardY.
#include "lists/beam/bem_fig_mark.h"

namespace lists {

// The reference height of a mark's sections by its section type; h stands in for "元端先端"
// when withH. 0 when the type gives none.
double BemRefHeight(const BeamMarkRecord& m, double h, bool withH);

// The outline of one section with the slab stubs (the level step of an ordinary beam, the raised
// slab's zone filled), a V mark's member, or a foundation beam's blinding and gravel; sets secTopY.
void BemSection_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, double x, double y, double w, double h,
                     int colour);

// The centre height dimension (and the level step's) beside a section, with its height text.
void BemMidHeight_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, double x, double y, double w,
                       double h, const QString& text, int colour);
// The width text under a section; on the sheet the label `label` (the renderers pass LblBvMhanti).
void BemMidWidth_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, const QString& label, double x,
                      double y, double w, double h, int colour);
// An end section's width dimension above it (sheet and paper; nothing on the index card).
void BemEndWidth_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, const QString& label, double x,
                      double y, double w);
// An end section's height dimension at the card's left or right edge (sheet and paper).
void BemEndHeight_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, const QString& label, double x,
                       double w, double h);

// The stirrup legs of a position from the leg count of its type text (a void figure for a V
// mark), exclusive-or on screen, and the type word under it (screen). h above 2000 becomes 2000.
void BemStirrup_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, const QString& type, double x,
                     double y, double w, double& h, int colour);
// The type word of a stirrup type text: after the leg count; "" when none follows.
QString BemStirrup_Word(const QString& type);

// The break mark across a section cut at the drawn height, centred on y.
void BemBreakMark_Draw(BemFigure& f, const BemFigEnv& env, double x, double y, double w, int colour);

// The joint zone under a raised slab (negative level step) with its reinforcing stirrup and bar
// texts; sets secTopY for such a mark.
void BemJointBars_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, double x, double y, double w,
                       double h, int colour);
// The joint block on a foundation beam with its stirrup and bar texts; sets secTopY.
void BemFndJointBars_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, double x, double y, double w,
                          int colour);
// The floor's ground level against the ground-beam top, beside each section. h as the section was
// drawn; taken from the record or cut to 2000 as the type says.
void BemGLCL_Draw(BemFigure& f, const BeamMarkRecord& m, const BemFigEnv& env, double w, double& h, int colour);

// The six bar labels of one position on the detail sheet, meeting at x; y the top bar row.
struct BemBarTexts {
    QString upHon, upKei, dnHon, dnKei, strpKei, strpKan;
};
struct BemBarLabelNames {
    QString upHon, upKei, dnHon, dnKei, strpKei, strpKan;
};
void BemBarLabels_Set(BemFigure& f, const BemFigEnv& env, const BemBarTexts& t, const BemBarLabelNames& names,
                      double x, double y);

} // namespace lists
