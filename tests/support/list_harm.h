#pragma once
// Every kind of damage a hand edit, another program or a full disk leaves in one value of a line
// of a list file, for the list tables and the list fuzz targets.
#include <QByteArray>
#include <QList>

#include <algorithm>

namespace testsupport {

enum class Harm {
    BreakInText,        // "150" -> "1 CR LF 50"
    BreakForComma,      // "13","200" -> "13" CR LF "200"
    BreakBeforeComma,   // "13","200" -> "13" CR LF ,"200"
    CloseLostMidLine,   // "13","200" -> "13,"200"
    QuoteAdded,         // "150" -> "1"50"
    OpenAtLineEnd,      // the line's last quote lost, or one opened before its last value
    QuoteHeldThenCut,   // "150" -> "150"x CR LF "
    ValueTooMany,
    ValueTooFew,
    LoneCr,             // "150" -> "1 CR 50"
};
inline constexpr Harm kHarms[] = {Harm::BreakInText,      Harm::BreakForComma, Harm::BreakBeforeComma,
                                  Harm::CloseLostMidLine, Harm::QuoteAdded,    Harm::OpenAtLineEnd,
                                  Harm::QuoteHeldThenCut, Harm::ValueTooMany,  Harm::ValueTooFew,
                                  Harm::LoneCr};

// The line of these values (as the file holds them, joined by commas) with value v damaged so;
// "" where the value does not take that damage.
inline QByteArray harmed(QList<QByteArray> values, Harm h, qsizetype v)
{
    QByteArray& value = values[v];
    const bool quoted = value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
    const bool last = v + 1 == values.size();
    // a text broken within after a quote of its own: what stands before the break reads as a
    // closed text (and more), and no reading can tell where the text ends
    auto quoteBefore = [&](qsizetype at) { return quoted && value.left(at).indexOf('"', 1) >= 0; };
    switch (h) {
    case Harm::BreakInText:
        if (!quoted || value.size() < 4 || quoteBefore(2))
            return {};
        value.insert(2, "\r\n");
        break;
    case Harm::BreakForComma:
    case Harm::BreakBeforeComma: {
        const qsizetype at = last ? v - 1 : v;   // the comma after this value
        if (at < 0)
            return {};
        QByteArray out;
        for (qsizetype k = 0; k < values.size(); ++k) {
            out += values[k];
            if (k == at)
                out += h == Harm::BreakForComma ? "\r\n" : "\r\n,";
            else if (k + 1 < values.size())
                out += ',';
        }
        return out;
    }
    case Harm::CloseLostMidLine:
        if (!quoted || last)
            return {};
        value.chop(1);
        break;
    case Harm::QuoteAdded:
        if (value.size() < 2)
            return {};
        value.insert(quoted ? 2 : 1, '"');
        break;
    case Harm::OpenAtLineEnd:
        if (values.last().endsWith('"'))
            values.last().chop(1);
        else
            values.last().prepend('"');
        break;
    case Harm::QuoteHeldThenCut:
        if (!quoted)
            return {};
        value += "x\r\n\"";
        break;
    case Harm::ValueTooMany:
        value += ",\"9\"";
        break;
    case Harm::ValueTooFew:
        values.removeAt(v);
        break;
    case Harm::LoneCr: {
        const qsizetype at = std::max<qsizetype>(1, value.size() / 2);
        if (quoteBefore(at))
            return {};
        value.insert(at, '\r');
        break;
    }
    }
    return values.join(',');
}

} // namespace testsupport
