#include "shared/model/sheets/sheet_file.h"

#include "platform/core/seqfile.h"
#include "shared/model/formula/decimal_digits.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <string>

namespace qrt95 {

namespace {

const QString kMark = QStringLiteral("***");

void addText(QString& line, const QString& s)
{
    line += QLatin1Char('"');
    line += s;
    line += QLatin1Char('"');
    line += QLatin1Char(',');
}

// The text and the layout mark at its end; a text that already ends with the mark (as the
// calculation leaves it) gets no second one.
void addMarked(QString& line, const QString& s)
{
    line += QLatin1Char('"');
    line += s;
    if (!s.endsWith(kMark))
        line += kMark;
    line += QLatin1Char('"');
    line += QLatin1Char(',');
}

void addInt(QString& line, int16_t v)
{
    line += QString::number(v);
    line += QLatin1Char(',');
}

// As Write # writes a currency amount: "12.5", "-.5", "0".
void addCur(QString& line, vb::Currency v)
{
    const dec::Digits d = dec::ofRaw(v.raw(), 4);
    if (d.zero()) {
        line += QLatin1String("0,");
        return;
    }
    dec::SmallText s;
    if (d.neg)
        s += '-';
    dec::appendInt(s, d, true);
    if (dec::fracLength(d) > 0) {
        s += '.';
        dec::appendFrac(s, d);
    }
    s += ',';
    s.appendTo(line);
}

void addSng(QString& line, float v)
{
    // most quantities of a row are empty
    if (v == 0)
        line += QLatin1Char('0');
    else
        line += WrittenNumberText(v);
    line += QLatin1Char(',');
}

// Appends the row's line, without its line end.
void appendLine(QString& line, const SheetRow& r)
{
    addText(line, r.F1);
    addText(line, r.F2);
    addCur(line, r.F3);
    addInt(line, r.F4);
    addCur(line, r.F5);
    addMarked(line, r.F6);
    addCur(line, r.F7);
    addInt(line, r.F8);
    addCur(line, r.F9);
    addCur(line, r.F10);
    addCur(line, r.F11);
    addText(line, r.F12);
    addInt(line, r.F13);
    addText(line, r.F14);
    addCur(line, r.F15);
    addSng(line, r.F16);
    addText(line, r.F17);
    addCur(line, r.F18);
    addInt(line, r.F19);
    addCur(line, r.F20);
    addCur(line, r.F21);
    addMarked(line, r.F22);
    addText(line, r.F23);
    addSng(line, r.F24);
    addInt(line, r.F25);
    addCur(line, r.F26);
    for (int f = 27; f <= 52; ++f)
        addSng(line, r.F(f));
    line.chop(1);
}

template <typename RowAt>
QString sheetText(int count, RowAt rowAt)
{
    QString text;
    text.reserve(qsizetype(count) * 400);
    for (int i = 0; i < count; ++i) {
        appendLine(text, rowAt(i));
        text += QLatin1String("\r\n");
    }
    return text;
}

template <typename RowAt>
bool writeRows(const QString& winPath, int count, RowAt rowAt, QString* error)
{
    return SheetFile_WriteText(winPath, sheetText(count, rowAt), error);
}

} // namespace

QString SheetRow_Line(const SheetRow& r)
{
    QString line;
    line.reserve(400);
    appendLine(line, r);
    return line;
}

QString SheetFile_Text(const QVector<SheetRow>& rows)
{
    return sheetText(int(rows.size()), [&](int i) -> const SheetRow& { return rows[i]; });
}

bool SheetFile_WriteText(const QString& winPath, const QString& text, QString* error)
{
    try {
        vb::OutputFile out(winPath);
        out.printPart(text);
        out.close();
        return true;
    } catch (const vb::Error& e) {
        if (error)
            *error = e.text;
        return false;
    }
}

bool SheetFile_Write(const QString& winPath, const QVector<SheetRow>& rows, QString* error)
{
    return SheetFile_WriteText(winPath, SheetFile_Text(rows), error);
}

bool SheetCategory_Write(int16_t kind, int16_t kaiNo, int16_t count, const vb::Array1<SheetRow>& rows,
                         bool workingCopy, QString* error)
{
    const QString name = SheetFile_Name(kind, kaiNo, workingCopy);
    if (name.isEmpty()) {
        if (error)
            *error = QStringLiteral("no sheet of kind %1 and floor index %2").arg(kind).arg(kaiNo);
        return false;
    }
    int n = count;
    if (n > kSheetMaxRows)
        n = kSheetMaxRows;
    if (n > rows.UBound())
        n = rows.UBound();
    if (n < 0)
        n = 0;
    return writeRows(JobFilePath(name), n, [&](int i) -> const SheetRow& { return rows(i + 1); }, error);
}

bool SheetFile_HoldsRow(int kind, int kaiNo)
{
    const QString name = SheetFile_Name(kind, kaiNo, true);
    if (name.isEmpty())
        return false;
    JobFileReader in(JobFilePath(name), JobFileReader::StopAtFailure);
    if (!in.opened() || in.atEof())
        return false;
    QString t;
    bool ok = true;
    for (int i = 0; i < 19 && ok; ++i)
        ok = in.get(t);
    return ok;
}

} // namespace qrt95
