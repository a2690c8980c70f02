#pragma once
// What reading a section-list file found besides its marks, and the one message that tells it.
#include <QList>
#include <QString>

#include <optional>

namespace qrt95 {

// The reading of a list file as far as its count line goes. Each list's reading adds its marks,
// the marks or lines it could not read whole and those past its limit.
struct ListReadReport {
    bool found = false;          // the file exists
    int claimed = 0;             // marks the count line gives
    bool countDamaged = false;   // the count line is no count; nothing after it was read
    bool cut = false;            // a mark the count gives is missing or cut short
    bool extra = false;          // values after the last mark the count gives

    // Whether nothing was passed over, with the list's damaged marks or lines and those left out.
    bool wholeWith(qsizetype damaged, qsizetype leftOut) const
    {
        return !countDamaged && !cut && !extra && damaged == 0 && leftOut == 0;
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
