#pragma once
// The section-list windows (work steps 10 to 17): their captions, cards a page, the warning
// of an incomplete list, and where a finished list hands over.
#include <QString>

namespace lists {

struct ListMember {
    int step = 0;
    QString window;        // registered window name
    QString caption;       // "柱リスト"
    int cardsPerPage = 0;
    bool perFloor = false;
    QString warnText;      // first line of the incomplete-list warning
    QString warnTitle;
};

inline constexpr int kFirstListStep = 10;
inline constexpr int kLastListStep = 17;

// The member of a step 10 .. 17; vb::Error 5 for any other.
const ListMember& listMember(int step);

// The warning of an incomplete list: its first line, a carriage return and the return note.
QString ListIncomplete_Text(const ListMember& member);

// Where a complete list goes when its step ends.
struct ListEndRoute {
    int progress = -1;     // new progress (first pass), -1 unchanged
    bool writeTitle = false;
    int nextStep = 0;      // window of this step next, 0 the start window
};
ListEndRoute ListEnd_Complete(int step, int entryWork, int progress);

// The progress an incomplete list confirmed with OK leaves: the step before the list's own.
inline int ListEnd_IncompleteProgress(int step) { return step - 1; }

} // namespace lists
