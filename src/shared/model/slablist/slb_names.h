#pragma once
// Slab mark names: void slabs and their stirrup suffix, the plan's name of a stored mark, the
// void of a void slab, and the kind letter that decides which sub-base items a mark needs.
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/slb_sub_base.h"

#include <QString>
#include <vector>

namespace qrt95 {

// A name holding "VS" and "@" (case-sensitive).
bool SlbName_IsVoid(const QString& name);

// A void slab's name split into the plan's name and its stirrup suffix "T" type "K" diameter
// "A" spacing. Missing parts take the defaults "1", "10", "200" (and say so).
struct SlbVoidName {
    QString Base;       // the plan's name
    QString StrpType;   // "0" none, "1" hook, "2" Z, "3" C
    QString StrpKei;    // "10"; "0" with type "0"
    QString StrpKan;    // "200"; "0" with type "0"
    bool hasSuffix = false;      // the name ends in a whole suffix
    bool keiDefaulted = false;   // StrpKei is the default
    bool kanDefaulted = false;   // StrpKan is the default
};
SlbVoidName SlbName_Split(const QString& name);
// Base & "T" & type & "K" & diameter & "A" & spacing.
QString SlbVoidName_Join(const QString& base, const QString& type, const QString& kei, const QString& kan);
inline const QString kSlbDefaultStrpSuffix = QStringLiteral("T1K10A200");

// The name the plans give a stored mark: a void slab's without its stirrup suffix, any other
// name whole.
QString SlbName_PlanName(const QString& storedName);

// The name by which the list holds a plan slab: the slab's name before its first "*"
// ("S1*2" -> "S1"), as the list gathers the plan's names.
QString SlbName_ListKey(const QString& planSlabName);
// The first mark (1-based) whose plan name is the plan slab's list key; 0 when none.
int SlbListMark_Find(const std::vector<SlbListRec>& marks, const QString& planSlabName);

// The voids of a mark by its name: pipe voids (a "-", the diameter after it), cushion voids
// (a "+", diameter 150), none for other names; the pitch is the number after "@".
struct SlbVoid {
    enum Kind : int { None = 0, Pipe = 1, Cushion = 2 };
    int kind = None;
    float dia = 0;
    float pitch = 0;
    bool isVoid() const { return dia > 0; }
};
SlbVoid SlbVoid_Of(const QString& name);

// The kind letter of a name: its first character; "d" for "SD"; "S" for a roof (R, r),
// penthouse roof (P, p) or cantilever (C, c) slab; "P" for a deck slab "DPL".
QString SlbName_KindLetter(const QString& name);
// Kind letter F, D, f or d: the mark needs its gravel and sub-base code.
bool SlbName_OnGround(const QString& name);

} // namespace qrt95
