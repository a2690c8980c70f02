#pragma once
// The numbers the calculations read from list and job fields whose rule is that a field holding
// no number counts as 0: a number too large to hold ("1e999") is no number either, so it neither
// stops the floor nor reaches a row as another number.
#include "shared/model/formula/number_reading.h"

#include <QString>
#include <QStringView>

#include <cmath>
#include <limits>

namespace calc {

// The field's number; 0 where it holds none or one too large to hold.
inline double Field_Value(QStringView field) { return qrt95::CalcField_Read(field).orZero(); }
inline double Field_Value(const QString& field) { return Field_Value(QStringView(field)); }

// A dimension field (a spacing) written into a row's formula as entered: the text itself, but "0"
// where it holds a number too large to hold (qrt95::CalcField_AsEntered).
inline QString Field_AsEntered(const QString& field) { return qrt95::CalcField_AsEntered(field); }

// A value kept in single precision, 0 where it lies beyond what a Single holds.
inline float Field_Single(double v) { return std::fabs(v) <= double(std::numeric_limits<float>::max()) ? float(v) : 0.0f; }

} // namespace calc
