#pragma once
// The section-list windows (work steps FootingList to OpeningList): their captions, cards a
// page, the warning of an incomplete list, and where a finished list hands over.
#include "shared/model/state/work_step.h"

#include <QString>

namespace lists {

struct ListMember {
    qrt95::WorkStep step = qrt95::WorkStep::None;
    QString window;        // registered window name
    QString caption;       // "柱リスト"
    int cardsPerPage = 0;
    bool perFloor = false;
    QString warnText;      // first line of the incomplete-list warning
    QString warnTitle;
};

inline constexpr qrt95::WorkStep kFirstListStep = qrt95::WorkStep::FootingList;
inline constexpr qrt95::WorkStep kLastListStep = qrt95::WorkStep::OpeningList;

// The member of a list step; vb::Error 5 for any other.
const ListMember& listMember(qrt95::WorkStep step);

// The warning of an incomplete list: its first line, a carriage return and the return note; then,
// when given, the first incomplete entry ("未完了の符号：2階 C3").
QString ListIncomplete_Text(const ListMember& member, const QString& firstIncomplete = QString());

// Where a complete list goes when its step ends is the work-step table's (qrt95::stepEndRoute):
// its first-pass successor and the re-edit passes of the lists.

// The progress an incomplete list confirmed with OK leaves: the step before the list's own.
inline int16_t ListEnd_IncompleteProgress(qrt95::WorkStep step) { return int16_t(qrt95::stepProgress(step) - 1); }

} // namespace lists
