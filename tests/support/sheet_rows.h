#pragma once
// A column row of a calculation sheet as the calculation writes it, for the sheet tests.
#include "shared/model/jobfiles/job_sheets.h"

namespace testsupport {

// Column `name`, 600 x 600 on a 3.2 m floor: its concrete (fields 2 to 5) and main bars
// (fields 12 to 20), `length` the bars' length formula.
inline qrt95::SheetRow columnRow(const QString& name, const QString& length = QStringLiteral("3.2+40d"))
{
    qrt95::SheetRow r;
    r.F1 = name;
    r.F2 = QStringLiteral("0.6*0.6*3.2");
    r.F3 = vb::Currency::fromDouble(1.15);
    r.F4 = 2;
    r.F5 = vb::Currency::fromDouble(2.3);
    r.F12 = QStringLiteral("主筋");
    r.F13 = 22;
    r.F14 = length;
    r.F15 = vb::Currency::fromDouble(4.08);
    r.F17 = QStringLiteral("12");
    r.F18 = vb::Currency::fromDouble(12);
    r.F19 = 2;
    r.F20 = vb::Currency::fromDouble(97.92);
    return r;
}

// The formwork of that column (fields 6 to 9).
inline void addColumnFormwork(qrt95::SheetRow& r)
{
    r.F6 = QStringLiteral("2.4*3.2");
    r.F7 = vb::Currency::fromDouble(7.68);
    r.F8 = 2;
    r.F9 = vb::Currency::fromDouble(15.36);
}

} // namespace testsupport
