#pragma once
// What reading a section-list file found besides its marks, and the one message that tells it.
#include "shared/model/jobfiles/read_report.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qrt95 {

// The reading of a list file: found, countDamaged, cut, damagedLines (the marks or lines not read
// whole) and leftOut (the marks past the limit) as any job file's, with the marks the count line
// gives and whether values follow the last of them. Each list's reading adds its marks and which
// marks or lines were damaged or left out.
struct ListReadReport : ReadReport {
    int claimed = 0;             // marks the count line gives
    bool extra = false;          // values after the last mark the count gives

    // A damaged mark or line (1-based) kept in the list's numbers and counted.
    void damagedAt(QList<int>& numbers, int at)
    {
        numbers << at;
        damagedLines = int(numbers.size());
    }
    // A mark past the limit kept in the list's names and counted.
    void leftOutNamed(QStringList& names, const QString& name)
    {
        names << name;
        leftOut = int(names.size());
    }

    // Whether nothing was passed over: whole as a job file's reading, with no values after the
    // last mark and none of the list's damaged or left-out marks.
    bool wholeWith(const QList<int>& damaged, qsizetype leftOutMarks) const
    {
        return ReadReport::whole() && !extra && damaged.isEmpty() && leftOutMarks == 0;
    }
};

// The words of one list in its message.
struct ListReadWords {
    QString list;        // "柱リスト"
    QString unit;        // what the count counts: "符号", "階段"
    QString damaged;     // after the damaged numbers: "番目の符号が正しく読めませんでした。"
    QString extraWhat;   // what follows the last mark: "行", "データ"
    QString holder;      // what holds at most the limit: "この階の柱リスト"
};

// The list's own part of its message.
struct ListReadOwn {
    qsizetype read = 0;      // marks read, told of a cut file
    QList<int> damaged;      // marks or lines (1-based) not read whole
    qsizetype leftOut = 0;   // marks past the limit, not read
    int limit = 0;           // the marks told as the limit
    std::optional<QString> leftOutNames;   // their names, where the list names them
};

// "" when whole; otherwise what was read and what was not, one line each, and that the window
// opens with what was read.
QString ListRead_Message(const ListReadReport& r, const ListReadWords& w, const QString& file, const ListReadOwn& own);

} // namespace qrt95
