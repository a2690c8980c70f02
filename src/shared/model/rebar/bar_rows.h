#pragma once
// A calculation window's working table of the bar rows of the element it is building:
// a row counter and five parallel text columns (name, diameter, bar count, length
// formula, joint count), rows 1 to the capacity.
#include "platform/core/vbarray.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

constexpr int kBeamBarRows = 64;         // rows of one beam
constexpr int kGroundBeamBarRows = 32;   // rows of one ground beam

struct BarRows {
    int16_t Rows = 0;   // last row written
    vb::Array1<QString> Name, Dia, Count, Formula, Joint;

    explicit BarRows(int capacity = kBeamBarRows);
    int capacity() const { return Name.UBound(); }
    // Empties all five columns and sets the counter to 0.
    void clear();
};

// Adds 1 to the counter and writes the new row's name, right-aligned in 30 byte
// columns by the given byte width of the name, and its diameter. A full table takes
// no row: the counter and columns stay as they are and the result is false.
bool BarRow_Append(BarRows& rows, const QString& name, int16_t nameWidth, const QString& dia);

// The name after 30 - width blanks (no blanks for a name of 30 columns or more).
QString BarRow_PaddedName(const QString& name, int16_t nameWidth);

// The rows a text builder appended, kept by a key of everything they depend on to be
// appended again for equal inputs. Rows are kept only when the builder took them all (no
// row refused by a full table) without meeting an invalid formula (each is reported), and
// appended again only where they all fit.
class BarRowsMemo {
public:
    // Appends the rows kept for `key` and returns true; false when there are none or they
    // do not fit.
    bool replay(const QString& key, BarRows& rows) const;
    // Runs `build` on `rows` and keeps what it appended under `key` as above.
    template <class Build>
    void build(const QString& key, BarRows& rows, Build&& build)
    {
        if (replay(key, rows))
            return;
        const Mark mark = start(rows);
        build();
        keep(key, rows, mark);
    }
    void clear() { kept_.clear(); }

private:
    struct Row {
        QString name, dia, count, formula, joint;
    };
    struct Mark {
        int rows;
        quint64 invalid;
    };
    static Mark start(const BarRows& rows);
    void keep(const QString& key, const BarRows& rows, Mark mark);
    QHash<QString, std::vector<Row>> kept_;
};

// A count or diameter as its number text without the sign position, at most 4 characters.
QString BarCount_Text(double v);

} // namespace qrt95
