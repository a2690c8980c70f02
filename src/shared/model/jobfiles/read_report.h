#pragma once
// What reading a job file found besides its records: whether the file was there, what of it could
// not be read and what was passed over, and the rule for writing over a file not read whole.
#include <QString>
#include <QStringList>

namespace qrt95 {

// Whether a write may replace a file that was read before it: yes; once the user agrees; never
// (the file is left as it was).
enum class MayRewrite { Yes, AskFirst, No };
// What a file not read whole gets: written over once the user agrees, or never.
enum class RewriteRule { AskFirst, Refuse };
// The one rule of every reading: Yes for a file missing or holding nothing the reading passed
// over, else the file's rule.
MayRewrite MayRewrite_Of(bool found, bool nothingPassedOver, RewriteRule rule);

struct ReadReport {
    QString file;                    // the file's name
    bool found = false;              // the file exists
    RewriteRule rule = RewriteRule::Refuse;
    QString dataName;                // named before the file in the message's first line; none, no such line
    bool countDamaged = false;       // a count line is no count; nothing after it was read
    bool cut = false;                // the file ends before the lines a count gives
    int damagedLines = 0;            // lines with a value that could not be read or too few or many values
    int leftOut = 0;                 // records past a limit, not read
    QStringList problems;            // anything else not read, one line each
    QStringList notes;               // passed over without leaving the reading partial, one line each

    ReadReport() = default;
    ReadReport(RewriteRule rule, const QString& dataName = QString()) : rule(rule), dataName(dataName) {}

    bool whole() const
    {
        return !countDamaged && !cut && damagedLines == 0 && leftOut == 0 && problems.isEmpty();
    }
    void problem(const QString& text) { problems << text; }
    // The file was not all read (a field that could not be read, or what follows the records).
    void partlyRead() { problem(QStringLiteral("%1 の一部を読めませんでした。").arg(file)); }
    void note(const QString& text) { notes << text; }
    // The line on the lines with a value that could not be read ("Kiso01.d8e の1行が読めません。");
    // "" for none.
    QString damagedLinesText() const;
    // Yes for a file read whole or missing; otherwise the rule's answer (MayRewrite_Of).
    MayRewrite mayRewrite() const { return MayRewrite_Of(found, whole(), rule); }
    // "" when nothing was passed over; otherwise the file, what was not read and that the window
    // opens with what was (and under Refuse that the file is not written over).
    QString message() const;
};

// The file name of a Windows path: what follows its last backslash.
QString ReadReport_FileName(const QString& winPath);

} // namespace qrt95
