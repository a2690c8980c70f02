/*
 * Moves data between the TallyData record and the job's files: three reads fill the rates, areas
 * and structure remark, and one write hands them back together. A missing area or remark file
 * leaves the record's values in place. The remark read looks at SprUmu and UrbUmu, so the rebar
 * rows have to be summed before it.
 */
#include "shared/model/tally/tally_job_files.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/tally/tally_weights.h"

namespace qrt95 {

void Tally_RatesRead(TallyData& t)
{
    const TallyRatesFile f = TallyRatesFile_Read(float(Tally_JobRate()));
    t.TknRitu = f.rates;
    if (f.damaged)
        t.DamagedFiles << TknRituFileName();
}

void Tally_AreasRead(TallyData& t)
{
    if (const std::optional<TallyAreas> a = TallyAreasFile_Read()) {
        t.FlrMenseki = a->FlrMenseki;
        t.KntkMenseki = a->KntkMenseki;
    }
}

QString Tally_KozoBikoDefault(bool withSpiralOrUrubon)
{
    return withSpiralOrUrubon
        ? QStringLiteral("備考：本表の鉄筋重量は、｢普通鉄筋｣｢スパイラル筋｣｢ウルボン筋｣の合計値です。")
        : QStringLiteral("備考：");
}

void Tally_KozoBikoRead(TallyData& t)
{
    if (const std::optional<QString> s = TallyKozoBikoFile_Read())
        t.KozoBikoStr = *s;
    // Both default texts are compared below, so a stored default changes form when spiral or ウルボン
    // bars come or go.
    const QString D = Tally_KozoBikoDefault(t.SprUmu > 0 || t.UrbUmu > 0);
    const QString& s = t.KozoBikoStr;
    if (s.isEmpty() || s == Tally_KozoBikoDefault(false) || s == Tally_KozoBikoDefault(true)
        || s.contains(QStringLiteral("全重量")))
        t.KozoBikoStr = D;
}

QStringList Tally_JobFilesWrite(const TallyData& t, const TallyRemarks& remarks)
{
    return TallyFiles_Write(remarks, t.TknRitu, {t.FlrMenseki, t.KntkMenseki}, t.KozoBikoStr);
}

} // namespace qrt95
