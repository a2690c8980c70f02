#pragma once
// The update history shown on the start window.
#include <QString>
#include <QVector>

namespace start {

struct HistoryEntry {
    QString date;   // "17/02/08"
    QString text;
};

constexpr int kBuiltinHistoryCount = 103;
constexpr int kHistoryScrollEntry = 85;   // built-in entry the grid scrolls to
constexpr int kHistoryRows = 512;         // grid rows including the head row

// The 103 built-in entries in ascending date order.
QVector<HistoryEntry> builtinHistory();

// Records of "kousinrireki.d8e" (two quoted texts per line) with both fields
// non-empty, in file order; a missing or unreadable file gives none.
// At most `limit` records are taken.
QVector<HistoryEntry> readHistoryFile(const QString& winPath, int limit);

} // namespace start
