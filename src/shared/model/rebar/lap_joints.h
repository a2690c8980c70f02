#pragma once
// Small rules shared by the rebar formula builders: lap joints by stock length,
// the small-beam test, the 40d anchorage floor, the SD390 additions, joining terms
// and the continuation terms of beam support codes.
#include "shared/model/formula/number_reading.h"

#include <QString>

#include <cstdint>

namespace qrt95 {

// The leading number of a bar length formula evaluated with every "d" replaced by the
// diameter. The rows of a floor repeat the same few formulas, so valid ones are kept; an
// invalid one is evaluated, and recorded, every time.
double BarFormula_Value(const QString& diameter, const QString& lengthFormula);
inline double BarFormula_Value(const QString& diameter, const SheetFormula& lengthFormula)
{
    return BarFormula_Value(diameter, lengthFormula.text());
}

// Joint count of one bar (" 0", " 1" ...): the evaluated length formula (every "d"
// replaced by the diameter) over the stock length, 7 m above 13 mm, else 6 m, truncated.
void Joint_Count_Text(const QString& diameter, const QString& lengthFormula, QString& jointCount);
inline void Joint_Count_Text(const QString& diameter, const SheetFormula& lengthFormula, QString& jointCount)
{
    Joint_Count_Text(diameter, lengthFormula.text(), jointCount);
}

// Joint count of one slab bar: the stock-length rule when both end terms are empty,
// or every non-empty one holds "d"; otherwise half a joint per started 4.5 m of the bar.
void SlabJoint_Count_Text(float barLength, const QString& diameter, const QString& lengthFormula,
                          const QString& firstEnd, const QString& secondEnd, QString& jointCount);
inline void SlabJoint_Count_Text(float barLength, const QString& diameter, const SheetFormula& lengthFormula,
                                 const SheetFormula& firstEnd, const SheetFormula& secondEnd, QString& jointCount)
{
    SlabJoint_Count_Text(barLength, diameter, lengthFormula.text(), firstEnd.text(), secondEnd.text(), jointCount);
}

// 1 when the beam name begins with one of the small-beam codes ("b", "fg", "Cb" ...), else 0.
int16_t IsSmallBeamName(const QString& beamName);
inline void IsSmallBeamName(const QString& beamName, int16_t& result) { result = IsSmallBeamName(beamName); }

// A beam other than a small beam never anchors with less than 40d.
void Anchor_Min40d(SheetFormula& anchorTerm, const QString& beamName, const SheetDimension& lengthInD);

// L1 and L2 (in d) raised by 5 for bars of the SD390 grade (SD390Dia of the job
// settings above 0 and not above the diameter).
void SD390_AnchorLap_Adjust(const QString& diameter, const SheetDimension& L1, const SheetDimension& L2,
                            SheetDimension& L1out, SheetDimension& L2out);
// The same for one length of the kinds "地中梁", "柱" and "梁".
void SD390_Lap_Adjust(const QString& kindName, const QString& diameter, QString& lengthInD);

// a+m+c, a+m or m+c by which outer terms are present; with neither, result is left as it was.
void Str_JoinPlus3(const SheetFormula& a, const SheetFormula& m, const SheetFormula& c, SheetFormula& result);

// Continuation terms of the two support codes of a beam: a pass code gives its half
// support width ("0.60/2", the width as the calculation counts it), a positive number its
// two-decimal text, anything else "".
// The term a support code gives before its "№" ("0.60/2"): the width as the calculation
// counts it (CalcField_AsEntered), a halving "/2" after it as written.
SheetFormula SupportWidth_Term(const QString& term);

void LenPair_Fmt(const QString& firstCode, const QString& secondCode, SheetFormula& firstTerm, SheetFormula& secondTerm);

} // namespace qrt95
