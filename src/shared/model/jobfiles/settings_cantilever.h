#pragma once
// The cantilever slabs' end bars of the settings as the slab calculation reads them, and which of
// their values that reading counts as 0: what the calculation writes and names, and what the
// settings window names when it opens the file.
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/job_settings.h"

#include <array>

namespace qrt95 {

// One end's fields (the root end 元端, the tip end 先端): a diameter or a mixed pair ("10+13"),
// and its count or a count for each ("2+1"), with their names as a run and the window name them.
struct CantileverEndFields {
    QString JobSettings::*dia;
    QString JobSettings::*count;
    const char* diaName;
    const char* countName;
};
inline const std::array<CantileverEndFields, 2> kCantileverEnds{{
    {&JobSettings::cSlabBotKei, &JobSettings::cSlabBotHon, "片持ちスラブ元端筋径", "片持ちスラブ元端筋本数"},
    {&JobSettings::cSlabTopKei, &JobSettings::cSlabTopHon, "片持ちスラブ先端筋径", "片持ちスラブ先端筋本数"},
}};

// One end's bars: none (a diameter field of no bar, or a count of none), one row of a diameter, or
// two of a mixed pair. The diameter field is read as every pair field of bars is (BarDias_Read,
// BarDiaField::Pair); the count as counts are, a count of no number ("x") as 0 bars; a pair's
// second count is the text after "+" of either width (its first two characters where it is
// sound), or the first two characters of a count without "+". Each reading that counts a value as 0 tells the run's
// recorder.
struct CantileverEndBars {
    BarDias dias;              // the rows' diameters; none: no row
    SheetCount first, second;  // each row's count (second: of a pair)
};
CantileverEndBars CantileverEnd_Read(const QString& dia, const QString& count);

// Which of an end's two values the reading counts as 0, for the window to name.
struct CantileverEndZeroed {
    bool dia = false, count = false;
};
CantileverEndZeroed CantileverEnd_Zeroed(const QString& dia, const QString& count);

} // namespace qrt95
