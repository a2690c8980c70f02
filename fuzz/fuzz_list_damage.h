#pragma once
// The contract of a list file of mark texts read mark by mark (the footing lists): a valid file
// built from the input, then one damage done to one text of the first, a middle or the last mark
// (a line break inside the text or on either side of the comma after it, its closing quote lost
// in mid-line or left open at the line's end, a quote added inside or after it, a quote in it and
// then a line break, a value too many or too few, a lone CR), or to the count line (no number,
// empty, too small, too large), or the file cut within its last mark. Every other mark must read
// as in the undamaged file, at its place; a write of what was read must leave the file as it was
// or write every line as the file held it (the count line mended); a file not read whole is
// written over only once agreed, and then with the untouched marks' lines as they were.
#include "fuzz_job.h"

#include "shared/model/jobfiles/list_files.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace fuzzjob {

// The input taken a byte at a time, 0 once it is used up.
class InputBytes {
public:
    InputBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Where text f (0-based) of a writer's line stands: its opening and closing quotes.
inline std::pair<qsizetype, qsizetype> writerTextAt(const QByteArray& l, int f)
{
    qsizetype open = l.indexOf('"');
    for (int k = 0; k < f; ++k)
        open = l.indexOf('"', l.indexOf('"', open + 1) + 1);
    return {open, l.indexOf('"', open + 1)};
}

// Damage `kind` done to text f of a writer's line of `items` texts; false where it does not apply.
inline bool damageText(QByteArray& l, int f, int items, int kind)
{
    const auto [o, c] = writerTextAt(l, f);
    const bool last = f == items - 1;
    switch (kind) {
    case 0:   // a line break inside the text
        l.insert(o + 1 + (c - o) / 2, "\r\n");
        return true;
    case 1:   // a line break after it, before its comma
        if (last)
            return false;
        l.insert(c + 1, "\r\n");
        return true;
    case 2:   // a line break after the comma before it
        if (f == 0)
            return false;
        l.insert(o, "\r\n");
        return true;
    case 3:   // its closing quote lost (at the line's end: left open)
        l.remove(c, 1);
        return true;
    case 4:   // a quote added inside it
        l.insert(o + 1 + (c - o) / 2, '"');
        return true;
    case 5:   // a quote added after it
        l.insert(c, '"');
        return true;
    case 6:   // a quote in it, then a line break before its closing quote
        l.insert(c, "\r\n").insert(o + 1 + (c - o) / 2, "\"x");
        return true;
    case 7:   // one value too many
        l.insert(o, "\"x\",");
        return true;
    case 8:   // one value too few
        if (items < 2)
            return false;
        l.remove(f == 0 ? o : o - 1, c - o + 2);
        return true;
    case 9:   // a lone CR inside it
        l.insert(o + 1 + (c - o) / 2, '\r');
        return true;
    default:   // a lone CR between it and the value before it
        if (f == 0)
            return false;
        l.insert(o, '\r');
        return true;
    }
}

template <class Rec, class Read, class Write>
int listMarkDamage(const QString& fileName, const uint8_t* data, size_t size, Read read, Write writeWith)
{
    // texts of the writer's characters; the damage brings the quotes and line breaks
    // (a comma too: a mark named "," begins as the rest of a text cut before its comma would)
    static const char kChars[] = "0123456789+-*.@ ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz,";
    InputBytes in(data, size);
    const int markCount = 1 + in.next() % 6;
    std::vector<Rec> marks(static_cast<size_t>(markCount));
    for (Rec& m : marks)
        for (QString& t : m.Items) {
            const int len = in.next() % 5;
            for (int c = 0; c < len; ++c)
                t += QLatin1Char(kChars[in.next() % (sizeof kChars - 1)]);
        }
    const QString local = jobDir() + fileName;
    QFile::remove(local);
    if (!writeWith(marks, qrt95::ListKept<Rec>::afresh()).ok())
        return 0;
    const QByteArray valid = fileBytes(local);
    const auto whole = read();
    if (!whole.whole() || whole.marks != marks) {
        std::fprintf(stderr, "a valid file did not read whole\n%s\n", valid.constData());
        std::abort();
    }

    // the lines of the valid file: the count line, then one a mark
    QByteArrayList lines = valid.split('\n');
    lines.removeLast();   // after the last line end
    for (QByteArray& l : lines)
        l.chop(1);        // its CR
    const int items = int(marks[0].Items.size());
    // the first, a middle or the last mark
    const int where = in.next() % 3;
    const size_t damagedMark = where == 0 ? 0 : where == 2 ? size_t(markCount - 1) : size_t(markCount / 2);
    const int field = in.next() % items;
    const int kind = in.next() % 14;
    // the bytes with their CRs and LFs shown
    auto shown = [](const QByteArray& b) {
        return QByteArray(b).replace("\r", "<CR>").replace("\n", "<LF>\n");
    };
    auto stop = [&](const char* why, const QByteArray& damaged) {
        std::fprintf(stderr, "%s\n--- valid\n%s\n--- damaged\n%s\n--- the file now\n%s\n", why, shown(valid).constData(),
                     shown(damaged).constData(), shown(fileBytes(local)).constData());
        std::abort();
    };
    auto untouchedStand = [&](const auto& r, size_t except, const QByteArray& damaged) {
        for (size_t k = 0; k < marks.size(); ++k)
            if (k != except && !(r.marks[k] == marks[k]))
                stop("a mark the damage does not touch reads otherwise", damaged);
    };

    if (kind == 12) {   // the file cut within its last mark
        const qsizetype lastStart = valid.size() - lines.last().size() - 2;
        const qsizetype end = lastStart + 1 + in.next() % (lines.last().size() - 1);   // not its line end only
        const QByteArray cut = valid.left(end);
        putFile(local, cut);
        const auto r = read();
        if (r.marks.size() != marks.size())
            stop("a file cut within its last mark lost a mark", cut);
        untouchedStand(r, marks.size() - 1, cut);
        if (r.whole() || r.mayRewrite() == qrt95::MayRewrite::Yes)
            stop("a file cut within its last mark read whole", cut);
        if (writeWith(r.marks, r.kept).ok() || fileBytes(local) != cut)
            stop("a cut file was written over unasked", cut);
        if (qrt95::ListTexts_LostBy(r, r.marks).isEmpty())
            stop("a cut file was written over without a question", cut);
        if (!writeWith(r.marks, r.kept.agreed()).ok() || !fileBytes(local).startsWith(valid.left(lastStart)))
            stop("an agreed write of a cut file changed the lines before the cut", cut);
        return 0;
    }

    bool countOnly = false;
    if (kind == 11) {   // the count line no number, empty, too small or too large
        static const char* const counts[] = {"x", "", "-1", "0", "3.5", "99"};
        lines[0] = counts[in.next() % 6];
        countOnly = true;
    } else if (kind == 13) {
        // the mark's line cut within its first text, the rest of the line lost, the count one too
        // small or no count: every whole line after it stays its own mark, never that text's rest
        // (a line with no name may be that rest: no entry writes a mark without one)
        if (damagedMark + 1 < marks.size() && marks[damagedMark + 1].Items[0].isEmpty())
            return 0;
        QByteArray& l = lines[qsizetype(damagedMark) + 1];
        l = l.left(std::min<qsizetype>(2, l.indexOf('"', 1)));
        lines[0] = in.next() % 2 ? QByteArray("x") : QByteArray::number(markCount - 1);
    } else if (!damageText(lines[qsizetype(damagedMark) + 1], field, items, kind)) {
        return 0;
    }
    const QByteArray damaged = lines.join("\r\n") + "\r\n";
    putFile(local, damaged);
    const auto r = read();
    if (r.marks.size() != marks.size())
        stop("a damage changed the number of marks", damaged);
    untouchedStand(r, countOnly ? marks.size() : damagedMark, damaged);
    if (countOnly || r.damaged.isEmpty()) {
        if (!(r.marks[damagedMark] == marks[damagedMark]))
            stop("a mark read as whole reads otherwise", damaged);
    } else if (r.damaged != QList<int>{int(damagedMark) + 1}) {
        stop("another mark than the damaged one is told as damaged", damaged);
    }
    if (r.whole() && (countOnly || !r.damaged.isEmpty()))
        stop("the damage was not told", damaged);
    // a write of what was read: left as it was, or every line as the file held it, the count mended
    const auto w = writeWith(r.marks, r.kept);
    if (!w.ok()) {
        if (fileBytes(local) != damaged)
            stop("a refused write changed the file", damaged);
        return 0;
    }
    if (!qrt95::ListTexts_LostBy(r, r.marks).isEmpty())
        stop("a write of what was read loses something", damaged);
    lines[0] = QByteArray::number(qsizetype(r.marks.size()));
    if (fileBytes(local) != lines.join("\r\n") + "\r\n")
        stop("a write of what was read changed a line", damaged);
    return 0;
}

} // namespace fuzzjob
