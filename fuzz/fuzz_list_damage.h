#pragma once
// The contract of a list file read mark by mark: a valid file built from the input, one field of
// one mark damaged (a line break inside the text, its closing quote lost in mid-line or left open
// at the line's end, a quote after it, or the count line no number, empty or too small), read
// again. Every other mark must read as in the undamaged file, at its place; the damaged mark,
// where read, at its own; a write of what was read must put every line back as it was.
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

template <class Rec, class Read, class Write>
int listMarkDamage(const QString& fileName, const uint8_t* data, size_t size, Read read, Write writeWith)
{
    static const char kChars[] = "0123456789+-*.@ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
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
    if (!writeWith(marks, nullptr))
        return 0;
    const QByteArray valid = fileBytes(local);
    const auto whole = read();
    if (!whole.report.whole() || whole.marks != marks) {
        std::fprintf(stderr, "a valid file did not read whole\n%s\n", valid.constData());
        std::abort();
    }

    // the lines of the valid file: the count line, then one a mark
    QList<QByteArray> lines = valid.split('\n');
    lines.removeLast();   // after the last line end
    for (QByteArray& l : lines)
        l.chop(1);        // its CR
    const int items = int(marks[0].Items.size());
    const size_t damagedMark = in.next() % size_t(markCount);
    const int field = in.next() % items;   // 0-based
    const int kind = in.next() % 5;
    QByteArray& line = lines[qsizetype(damagedMark) + 1];
    // the quotes of the field: 2 * field and 2 * field + 1 among the line's quotes
    auto quoteAt = [&](int which) {
        qsizetype at = -1;
        for (int q = 0; q <= which; ++q)
            at = line.indexOf('"', at + 1);
        return at;
    };
    bool countOnly = false;
    switch (kind) {
    case 0: {   // a line break inside the text
        const qsizetype open = quoteAt(2 * field);
        line.insert(open + 1 + (quoteAt(2 * field + 1) - open - 1) / 2, "\r\n");
        break;
    }
    case 1:   // the closing quote lost (in mid-line, or left open at the line's end for the last field)
        line.remove(quoteAt(2 * field + 1), 1);
        break;
    case 2:   // the quote left open at the line's end
        line.chop(1);
        break;
    case 3:   // a quote after the text's closing one
        line.insert(quoteAt(2 * field + 1), '"');
        break;
    default: {   // the count line no number, empty or too small
        static const char* const counts[] = {"x", "", "-1", "0", "3.5"};
        lines[0] = counts[in.next() % 5];
        countOnly = true;
        break;
    }
    }
    const QByteArray damaged = lines.join("\r\n") + "\r\n";
    putFile(local, damaged);
    const auto r = read();
    auto stop = [&](const char* why) {
        std::fprintf(stderr, "%s\n--- valid\n%s\n--- damaged\n%s\n", why, valid.constData(), damaged.constData());
        std::abort();
    };
    if (r.marks.size() != r.places.size())
        stop("marks and places differ in number");
    size_t found = 0;
    for (size_t i = 0; i < r.marks.size(); ++i) {
        const int place = r.places[i];
        if (place < 1 || place > markCount)
            stop("a mark at no place of the file");
        if (size_t(place - 1) == damagedMark && !countOnly)
            continue;
        if (!(r.marks[i] == marks[size_t(place - 1)]))
            stop("a mark the damage does not touch reads otherwise");
        ++found;
    }
    if (found != size_t(markCount) - (countOnly ? 0 : 1))
        stop("a mark the damage does not touch was not read");
    if (r.report.whole())
        stop("the damage was not told");
    // a write of what was read puts every line back (the count line mended)
    if (!writeWith(r.marks, &r))
        return 0;
    lines[0] = QByteArray::number(qsizetype(r.marks.size()));
    if (fileBytes(local) != lines.join("\r\n") + "\r\n" && r.lostBy(r.marks).isEmpty())
        stop("a write of what was read changed a line");
    return 0;
}

} // namespace fuzzjob
