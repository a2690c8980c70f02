/*
 * Splits a mark's raw bytes into its leading comma-separated values before decoding each, which
 * works because no CP932 trail byte equals a quote, comma or line break.
 */
#include "lists/common/list_held.h"

#include "platform/core/cp932.h"

namespace lists {

QStringList ListLines_LeadTexts(const QByteArray& lines, int count)
{
    QStringList values;
    qsizetype i = 0;
    auto isBreak = [&](qsizetype at) { return lines[at] == '\r' || lines[at] == '\n'; };
    while (values.size() < count && i < lines.size()) {
        QByteArray value;
        if (lines[i] == '"') {
            for (++i; i < lines.size() && lines[i] != '"'; ++i)
                if (!isBreak(i))
                    value += lines[i];
            if (i >= lines.size())
                break;   // left open: no value of its own
            ++i;
            // Breaks after a closing quote are skipped, so a comma on the next line still
            // continues the values; a break after an unquoted value ends the scan.
            while (i < lines.size() && isBreak(i))
                ++i;
        } else {
            for (; i < lines.size() && lines[i] != ',' && !isBreak(i); ++i)
                value += lines[i];
        }
        values << vb::fromCp932(value);
        if (i >= lines.size() || lines[i] != ',')
            break;
        ++i;
    }
    return values;
}

} // namespace lists
