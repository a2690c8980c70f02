// "VuvSyoki.d8e": the settings read from the input read back as the writer left them,
// and the writer changes only what it derives or cannot hold.
#include "fuzz_job.h"
#include "fuzz_reread.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_settings.h"

#include <cmath>

namespace {

using fuzzjob::checkSame;
using qrt95::JobSettings;
using qrt95::kLevelCount;
using qrt95::kMaxFloors;

// Items the writer derives from other items or from its options.
bool derived(qrt95::SettingsText f)
{
    return f == &JobSettings::KBemSuteHaba || f == &JobSettings::ClmTopHook || f == &JobSettings::ConcClass
        || f == &JobSettings::Syoki3;
}

// A floor count's value as the reader adds it; NaN when it cannot be formed.
double countValue(const QString& t)
{
    try {
        const double v = vb::Val(t);
        return std::isfinite(v) ? v : std::nan("");
    } catch (const vb::Error&) {
        return std::nan("");
    }
}

// The quotes an item cannot hold go, or the item ends before them where their going would
// change its leading number, or a floor count's value.
QString withoutQuotes(const QString& t, bool floorCount = false)
{
    QString without = t;
    without.remove(QLatin1Char('"'));
    const double a = countValue(without), b = countValue(t);
    const bool sameCount = !floorCount || a == b || (std::isnan(a) && std::isnan(b));
    return qrt95::LeadDecimal(without) == qrt95::LeadDecimal(t) && sameCount ? without
                                                                       : t.left(t.indexOf(QLatin1Char('"')));
}

// The record as the writer left it and as it reads back. A length the file holds as empty
// reads back as the foundation length.
void checkReadBack(const JobSettings& written, const JobSettings& back)
{
    for (const qrt95::SettingsItem& it : qrt95::settingsItems())
        checkSame(written.*it.field, back.*it.field, it.name);
    checkSame(QString::number(written.KaiSu), QString::number(back.KaiSu), "KaiSu");
    for (const auto f : {&JobSettings::Syoki_dmL1, &JobSettings::Syoki_dmL2, &JobSettings::Syoki_dmL3,
                         &JobSettings::SD390Dia})
        checkSame(written.*f, back.*f, "derived item");
    for (int i = 1; i <= kMaxFloors; ++i) {
        checkSame(written.KaiName(i), back.KaiName(i), "KaiName");
        checkSame(written.KaiHeight(i), back.KaiHeight(i), "KaiHeight");
        checkSame(written.KaiL1(i).isEmpty() ? written.Syoki_L1 : written.KaiL1(i), back.KaiL1(i), "KaiL1");
        checkSame(written.KaiL2(i).isEmpty() ? written.Syoki_L2 : written.KaiL2(i), back.KaiL2(i), "KaiL2");
    }
    for (int k = 1; k <= kLevelCount; ++k)
        checkSame(written.KisoSyoki(k), back.KisoSyoki(k), "KisoSyoki");
}

// What the first read gave and the writer keeps: every item it neither derives nor puts
// into another form, less the double quotes an item cannot hold.
void checkKept(const JobSettings& first, const JobSettings& back)
{
    for (const qrt95::SettingsItem& it : qrt95::settingsItems())
        if (!derived(it.field))
            checkSame(withoutQuotes(first.*it.field, it.floorCount), back.*it.field, it.name);
    checkSame(QString::number(first.KaiSu), QString::number(back.KaiSu), "KaiSu");
    for (int i = 1; i <= kMaxFloors; ++i)
        checkSame(withoutQuotes(first.KaiName(i)), back.KaiName(i), "KaiName");
    for (int k = 1; k <= kLevelCount; ++k)
        checkSame(withoutQuotes(first.KisoSyoki(k)), back.KisoSyoki(k), "KisoSyoki");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzzjob::decodable(data, size))
        return 0;
    fuzzjob::putJobFile(QStringLiteral("VuvSyoki.d8e"), data, size);
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    const JobSettings first = qrt95::jobSettings();
    JobSettings written = first;
    try {
        qrt95::VuvSyoki_Write(written, first.KBemSuteHaba == QStringLiteral("100"),
                              first.ClmTopHook == QStringLiteral("0"));
    } catch (const vb::Error&) {
        std::abort();   // the job folder is writable
    }
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    const JobSettings back = qrt95::jobSettings();
    checkReadBack(written, back);
    checkKept(first, back);
    return 0;
}
