/*
 * Checks the text typed into a wall-list cell and stores the accepted form in the record.
 * WallCell_Commit finds the cell's two members through cellOf, one in the record and one in the
 * last values, then applies the rule for that cell: a diameter or pair, a bounded number, or the
 * end bar diameter. Stored values are also remembered, and an empty entry recalls them. The
 * returned WallCommit tells the caller which outcome applied.
 */
#include "shared/model/walllist/wal_entry.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"

#include <cmath>

namespace qrt95 {

namespace {

struct Cell {
    QString WallListRecord::*value;
    QString WallLastValues::*last;
};

bool cellOf(WallCell cell, Cell& c)
{
    using R = WallListRecord;
    using L = WallLastValues;
    switch (cell) {
    case WallCell::VKei: c = {&R::VKei, &L::VKei}; return true;
    case WallCell::VKan: c = {&R::VKan, &L::VKan}; return true;
    case WallCell::HKei: c = {&R::HKei, &L::HKei}; return true;
    case WallCell::HKan: c = {&R::HKan, &L::HKan}; return true;
    case WallCell::TanHon: c = {&R::TanHon, &L::TanHon}; return true;
    case WallCell::TanKei: c = {&R::TanKei, &L::TanKei}; return true;
    case WallCell::None:
    case WallCell::Layout: break;
    }
    return false;
}

// A diameter entry: one code, or two joined by a "+" at the third character or later.
bool diameter(const QString& e, QString& value)
{
    // "10+13" is stored without the sign as "1013", each half checked by itself. A single code
    // must be exactly two characters as typed, so "10 " is rejected.
    const int plus = vb::InStr(3, e, QStringLiteral("+"));
    if (plus == 0) {
        value = WallNumber_Text(e, 10);
        return e.size() == 2 && WallDiameter_IsCode(value);
    }
    const QString a = WallNumber_Text(e, 10), b = WallNumber_Text(vb::Mid(e, plus + 1, 10), 10);
    value = a + b;
    return WallDiameter_IsCode(a) && WallDiameter_IsCode(b);
}

// A number strictly between the bounds.
WallCommit bounded(const QString& e, double low, double high, QString& value, QString& last)
{
    value = WallNumber_Text(e, 5);
    // The check runs on the shortened text that will be stored, and the bounds themselves are
    // refused: 50 and 500 empty a spacing.
    const double v = LeadNum(value);
    if (v > low && v < high) {
        last = value;
        return WallCommit::Stored;
    }
    value.clear();
    return WallCommit::Emptied;
}

} // namespace

bool WallDiameter_InCodeList(const QString& t)
{
    static const QString kCodes = QStringLiteral("101316192225293235");
    // The codes lie two characters apart, so only an even position is a real match: "13" is found
    // at 2, while "31" at 3 straddles two codes. "1" also passes, which is why WallDiameter_IsCode
    // tests the length.
    const qsizetype at = kCodes.indexOf(t);
    return !t.isEmpty() && at >= 0 && at % 2 == 0;
}

bool WallDiameter_IsCode(const QString& t) { return t.size() == 2 && WallDiameter_InCodeList(t); }

QString WallNumber_Text(const QString& t, int width)
{
    // The sign is dropped, and a value that is not finite becomes 0.
    const double v = std::fabs(LeadNum(t));
    QString s = vb::Str(std::isfinite(v) ? v : 0.0).trimmed();
    if (s.startsWith(QLatin1String("0.")))
        s = s.mid(1);
    return s.left(width);
}

WallCommit WallCell_Commit(WallCell cell, QString& entry, WallListRecord& m, WallLastValues& last)
{
    Cell c;
    if (!cellOf(cell, c))
        return WallCommit::NoItem;
    QString& value = m.*c.value;
    QString& lastValue = last.*c.last;
    // Written back into the caller's text, so the recalled value goes through the same checks as a
    // typed one.
    if (entry.isEmpty() && !lastValue.isEmpty())
        entry = lastValue;
    const QString e = entry;
    if (cell == WallCell::VKei || cell == WallCell::HKei) {
        // Zero or less leaves both the stored and the remembered value as they were.
        if (LeadNum(e) <= 0)
            return WallCommit::Closed;
        QString v;
        if (!diameter(e, v))
            return WallCommit::Rejected;
        value = v;
        lastValue = v;
        return WallCommit::Stored;
    }
    if (cell == WallCell::VKan || cell == WallCell::HKan)
        return bounded(e, 50, 500, value, lastValue);
    if (cell == WallCell::TanHon)
        return bounded(e, 0, 10, value, lastValue);
    // the end bar diameter: found in the code list, and two characters long ("1" empties it)
    if (!WallDiameter_InCodeList(WallNumber_Text(e, 10)))
        return WallCommit::Rejected;
    value = WallNumber_Text(e, 5);
    if (value.size() == 2) {
        lastValue = value;
        return WallCommit::Stored;
    }
    // Only the record is cleared; the remembered value stays, so a later empty entry brings it
    // back.
    value.clear();
    return WallCommit::Emptied;
}

} // namespace qrt95
