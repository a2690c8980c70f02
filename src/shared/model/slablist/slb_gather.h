#pragma once
// The slab marks of the job gathered from its mat-foundation and slab plans, sorted, with the
// stored list's values taken over.
#include "shared/model/jobfiles/slab_list_file.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qrt95 {

// Floor key (two digits, "99" without floor digits), kind rank (two digits, "99" for none),
// then the working name: "12S1" -> "1211S1", "S1" -> "9911S1".
QString SlbSortKey(const QString& name);

struct SlbGatherResult {
    std::vector<SlbListRec> marks;   // in list order, at most kMaxSlbListMarks
    QStringList leftOut;             // names past the capacity, in list order
    // "" when every name has its mark; otherwise the names left out.
    QString leftOutText() const;
};

// The plans' names in the order met (mat foundations floor by floor, then slabs; a slab name
// cut before "*"), each distinct name once, sorted by SlbSortKey with the list's exchange sort.
// Each mark takes every item of the first stored mark whose plan name is its name (the stored
// name with its stirrup suffix included); the older sub-base code is widened on the way.
SlbGatherResult SlbMarks_Gather(const QStringList& planNames, const std::vector<SlbListRec>& stored);

// What the list opens with: the stored list read, the marks gathered from the job's plans (a
// stored mark past the file's capacity still gives its values to a plan's name).
struct SlbListOpen {
    SlbListRead file;
    SlbGatherResult gathered;
    // "" when the file was read whole and every name has its mark.
    QString message() const;
};
SlbListOpen SlbList_Open();

// Writes the list: a void slab's name without its stirrup suffix first gets the default one, in
// the marks themselves (also when the write is refused).
SlbListWriteResult SlbList_WriteFile(const QString& winPath, std::vector<SlbListRec>& marks,
                                     const ListKept<SlbListRec>& kept);
SlbListWriteResult SlbList_Write(std::vector<SlbListRec>& marks, const ListKept<SlbListRec>& kept);

// The names of the job's plans in the order met: mat foundations of floors 1 to 5, then slabs
// of floors 1 to KaiSu + 1.
QStringList SlbPlanNames_Read();

} // namespace qrt95
