#pragma once
// One earthwork file being read (the plan files and the calculation sheets): the reader stops at
// the first value that cannot be read, and what was not read goes into the status.
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/read_report.h"

#include <algorithm>
#include <vector>

namespace qrt95 {

struct EarthReading {
    JobFileReader in;
    ReadReport& status;

    EarthReading(const QString& winPath, const QString& file, ReadReport& st)
        : in(winPath, JobFileReader::StopAtFailure), status(st)
    {
        in.requireWholeNumbers();
        in.refuseUnwritableTexts();   // a text the writer would refuse ends the reading
        status.file = file;
        status.found = in.opened();
    }

    // A count line; false when it cannot be read. A negative count reads as none.
    bool count(const QString& what, int& n, bool emptyTextAfter)
    {
        int16_t v = 0;
        QString scratch;
        if (!in.get(v) || (emptyTextAfter && !in.get(scratch))) {
            status.problem(QStringLiteral("%1の数が読めません。").arg(what));
            return false;
        }
        if (v < 0)
            status.problem(QStringLiteral("%1の数 %2 は数えられません。").arg(what).arg(v));
        n = std::max<int>(v, 0);
        return true;
    }

    // The outline of entry i after its header's edge count: at most `limit` edges kept.
    template <class Edge, class ReadOne>
    bool edges(const QString& what, int i, int henSu, int limit, std::vector<Edge>& out, ReadOne readOne)
    {
        if (henSu < 0)
            status.problem(QStringLiteral("%1 %2 の辺の数 %3 は数えられません。").arg(what).arg(i).arg(henSu));
        for (int k = 1; k <= henSu; ++k) {
            Edge e{};
            if (!readOne(in, e))
                return false;
            if (k <= limit)
                out.push_back(e);
        }
        if (henSu > limit)
            status.problem(QStringLiteral("%1 %2 の辺は%3本までです。後の%4本は除きました。")
                               .arg(what)
                               .arg(i)
                               .arg(limit)
                               .arg(henSu - limit));
        return true;
    }

    // A counted list: entry i through readOne(rec, i), at most `limit` kept. False when reading
    // stopped; an entry cut short is dropped.
    template <class Rec, class ReadOne>
    bool list(const QString& what, int limit, std::vector<Rec>& out, ReadOne readOne, int* claimed = nullptr,
              bool emptyTextAfterCount = false)
    {
        int n = 0;
        if (!count(what, n, emptyTextAfterCount))
            return false;
        if (claimed)
            *claimed = n;
        for (int i = 1; i <= n; ++i) {
            Rec rec{};
            if (!readOne(rec, i)) {
                status.problem(QStringLiteral("%1は%2件のうち%3件まで読めました。").arg(what).arg(n).arg(i - 1));
                return false;
            }
            if (i <= limit)
                out.push_back(std::move(rec));
        }
        if (n > limit)
            status.problem(
                QStringLiteral("%1は%2件までです。後の%3件は除きました。").arg(what).arg(limit).arg(n - limit));
        return true;
    }

    // The rows 1 .. n of a calculation sheet into rowAt(i) (at most `room`); the count of rows
    // that hold what was read. A row cut short keeps the values before the failure, a row of
    // which nothing was there is reset.
    template <class ReadOne, class Reset> int16_t rows(int n, int room, ReadOne readOne, Reset reset)
    {
        if (n < 0) {
            status.problem(QStringLiteral("行数 %1 は数えられません。").arg(n));
            return 0;
        }
        int16_t kept = 0;
        for (int i = 1; i <= std::min(n, room); ++i) {
            const long before = in.fieldsRead();
            const bool whole = readOne(i);
            if (in.fieldsRead() > before)
                kept = int16_t(i);
            else
                reset(i);
            if (!whole) {
                status.problem(QStringLiteral("%1行のうち%2行目までしか読めません。").arg(n).arg(i));
                return kept;
            }
        }
        if (n > room)
            status.problem(QStringLiteral("計算書は%1行までです。後の%2行は除きました。").arg(room).arg(n - room));
        else if (!in.atEof())
            status.problem(QStringLiteral("終わりの後に読まないデータがあります。"));
        return kept;
    }

    // Values after the last one the file holds.
    void end()
    {
        if (!in.ended() && !in.atEof())
            status.problem(QStringLiteral("終わりの後に読まないデータがあります。"));
    }
};

} // namespace qrt95
