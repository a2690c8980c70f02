#pragma once
// A list a calculation cannot take as it stands, and the one message that names it: the floor the
// calculation met it at, the list and its file, the mark (its name where the reading gives one,
// else its place) and the field where the reading says which. Every calculation stops so, and the
// run then leaves every file it wrote as it was before (CalcRun).
#include "calc/family/calc_run.h"
#include "shared/model/jobfiles/list_read.h"
#include "shared/model/jobfiles/read_report.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace calc {

struct CalcListDamage {
    enum class What { Mark, Count, Cut, RanOn, Extra, Fewer, LeftOut };
    What what = What::Mark;
    int16_t floor = 0;
    QString list;       // "階段リスト"
    QString file;       // "KDNlist.d8e"
    QString unit;       // what the reading numbers: "符号" (a mark) or "行" (a line of the file)
    int place = 0;      // the mark or line (1-based) as the reading numbers it
    QString mark;       // its name, "" where the reading gives none
    QString field;      // the field that could not be read, "" where the reading does not say
    int count = 0;      // marks left out past the limit; the count line's marks of a cut file or
                        // of one holding fewer marks
    int inFile = 0;     // the marks the file holds, of one holding fewer than its count line gives
};

// The first thing the reading of a list could not read, or nothing for a list read whole (or not
// there). `nameAt` gives the name of the mark at a place the reading numbers, "" where unknown.
std::optional<CalcListDamage> CalcListDamage_Of(const qrt95::ListReadReport& report, int16_t floor, const QString& list,
                                                const QString& file, const QString& unit,
                                                const std::function<QString(int place)>& nameAt);

// "2階の梁リスト(BEMlist02.d8e)の符号<G1>の値を読めません: ｽﾀﾗｯﾌﾟ間隔" and its like.
QString CalcListDamage_Text(const CalcListDamage& d);

// The stop of a calculation at a damaged list: its title, the damage's text and the line that the
// calculation stopped with its files as they were, naming the file and the mark.
CalcFailure CalcFailure_List(const QString& title, const CalcListDamage& d);

// The text of that stop (CalcFailure_List's), "" for a list read whole.
QString CalcListDamage_StopText(const qrt95::ListReadReport& report, int16_t floor, const QString& list,
                                const QString& file, const QString& unit,
                                const std::function<QString(int place)>& nameAt);

// The stop for the first damage of a list a floor uses, or nothing for one read whole.
std::optional<CalcFailure> CalcFailure_ListOf(const QString& title, const qrt95::ListReadReport& report, int16_t floor,
                                              const QString& list, const QString& file, const QString& unit,
                                              const std::function<QString(int place)>& nameAt);

// The line every such stop ends with.
QString CalcFailure_StoppedLine();

// The names of a list's marks by their place (1-based), as the reading numbers them.
template <class Rec> std::function<QString(int)> CalcList_NameAt(const std::vector<Rec>& marks, QString Rec::*name)
{
    return [&marks, name](int place) {
        return place >= 1 && size_t(place) <= marks.size() ? marks[size_t(place - 1)].*name : QString();
    };
}

} // namespace calc
