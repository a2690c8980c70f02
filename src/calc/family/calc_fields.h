#pragma once
// The numbers the calculations read from list and job fields whose rule is that a field holding
// no number counts as 0: a number too large to hold and one in a form its entry could never have
// written ("1e999", "&HFFFFFFFF", twenty digits: qrt95::CalcField_Entered) are no number either,
// so they neither stop the floor nor reach a row as another number.
#include "shared/model/formula/number_reading.h"

#include <QString>
#include <QStringView>

#include <cmath>
#include <limits>

namespace calc {

// The field's number; 0 where it holds none or one too large to hold.
inline double Field_Value(QStringView field) { return qrt95::CalcField_Entered(field).orZero(); }
inline double Field_Value(const QString& field) { return Field_Value(QStringView(field)); }
// A dimension's number as it was counted when read.
inline double Field_Value(const qrt95::SheetDimension& d) { return d.value(); }

// A floor's storey height in mm (KaiHeight of the job settings) as its entry takes it (plain
// digits, five whole ones); 0 where it is damaged.
inline double Field_StoreyHeight(const QString& field) { return qrt95::StoreyHeight_Entered(field).orZero(); }
// A floor's CL-GL step in mm (KisoSyoki of the job settings) as its entry takes it (a plain
// number); 0 where it is damaged.
inline double Field_LevelStep(const QString& field) { return qrt95::LevelStep_Entered(field).orZero(); }

// A dimension field (a lap length, a rise) written into a row's formula as the calculation counts
// it: the text itself where it is a plain number, the number counted where the sheet would read
// it otherwise, "0" where it is damaged (qrt95::CalcField_AsEntered). A spacing goes through
// qrt95::CalcField_SpacingAsEntered, which gives the SheetCount a count formula takes.
inline qrt95::SheetDimension Field_AsEntered(const QString& field) { return qrt95::CalcField_AsEntered(field); }

// Where a mixed count of two bar sizes joins its two counts (qrt95::MixedCount_Join): the index of
// its first plus sign, -1 for a count of one size.
inline qsizetype MixedCount_Plus(QStringView count) { return qrt95::MixedCount_Join(count); }

// A wall column's sub bars or hoops of two diameters ("10+13") alternate: the first diameter takes
// the whole count halved toward zero, the second the rest of the count.
struct AlternateCounts {
    double first = 0;
    double second = 0;
};
inline AlternateCounts Alternate_Counts(const QString& count)
{
    const double n = qrt95::CalcField_Count(count);
    const int half = int(std::nearbyint(n)) / 2;
    return {double(half), n - half};
}

// A value kept in single precision, 0 where it lies beyond what a Single holds.
inline float Field_Single(double v) { return std::fabs(v) <= double(std::numeric_limits<float>::max()) ? float(v) : 0.0f; }

} // namespace calc
