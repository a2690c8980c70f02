#include "shared/model/jobfiles/settings_cantilever.h"

namespace qrt95 {

namespace {

// A count of the settings (or the second count cut from it): its entry writes counts alone ("2",
// "2+1"), so a text of no number ("x") is one no entry writes, counted as 0 bars and told as such,
// as a damaged or negative count is by its reading.
void tellCountOfNoNumber(const QString& count)
{
    if (CalcField_Entered(count).none() && !count.trimmed().isEmpty())
        StoredZero_Report(count);
}

// Which of two fields the readings told: the text or a field it was cut from lying in one of them.
class EndRecorder final : public StoredZeroRecorder {
public:
    EndRecorder(const QString& dia, const QString& count) : dia_(dia), count_(count) {}
    bool countedAsZero(QStringView stored) override
    {
        const auto within = [&](const QString& f) {
            return !f.isEmpty() && stored.data() >= f.constData() && stored.data() < f.constData() + f.size();
        };
        if (within(dia_))
            zeroed.dia = true;
        else if (within(count_))
            zeroed.count = true;
        else
            return false;
        return true;
    }
    CantileverEndZeroed zeroed;

private:
    const QString& dia_;
    const QString& count_;
};

} // namespace

CantileverEndBars CantileverEnd_Read(const QString& dia, const QString& count)
{
    CantileverEndBars r;
    r.dias = BarDias_Read(dia, BarDiaField::Pair);
    if (r.dias.none())
        return r;
    if (CalcField_Count(count) <= 0) {
        tellCountOfNoNumber(count);
        r.dias = {};
        return r;
    }
    r.first = CalcField_CountAsEntered(count);
    if (r.dias.count == 1)
        return r;
    // the join of a mixed count of either width ("2+1", "2＋1" as the keyboard types it)
    const qsizetype plus = MixedCount_Join(count);
    const StoredZero_From from(count);   // the second count is cut from the field
    // its first two characters, or all of it where it is damaged as a whole ("2+1e3"), which is 0
    // bars, never the count its first characters make
    const QString after = plus < 0 ? QString() : count.mid(plus + 1);
    const QString cut = StoredNumber_Damaged(after) ? after : plus < 0 ? count.left(2) : after.left(2);
    r.second = CalcField_CountAsEntered(cut);
    tellCountOfNoNumber(cut);
    // a pair of no second count ("2+") is 0 bars of the second diameter, told as the field
    if (plus >= 0 && after.trimmed().isEmpty())
        StoredZero_Report(count);
    return r;
}

CantileverEndZeroed CantileverEnd_Zeroed(const QString& dia, const QString& count)
{
    // the texts of their own, so that a reading tells which (the file reading shares equal texts)
    const QString d(dia.constData(), dia.size()), c(count.constData(), count.size());
    EndRecorder recorder(d, c);
    const StoredZeroRecorderScope scope(&recorder);
    CantileverEnd_Read(d, c);
    return recorder.zeroed;
}

} // namespace qrt95
