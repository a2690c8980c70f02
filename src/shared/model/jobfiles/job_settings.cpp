#include "shared/model/jobfiles/job_settings.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"

#include <cmath>

namespace qrt95 {

JobSettings& jobSettings()
{
    static JobSettings s;
    return s;
}

void resetJobSettings() { jobSettings() = JobSettings{}; }

void clearStartSettings()
{
    JobSettings& s = jobSettings();
    for (QString* f : {&s.KataSasihiki, &s.TekkinInpSw, &s.Syoki3, &s.TekkinRitu, &s.ConcClass,
                       &s.Syoki_L1, &s.Syoki_L2, &s.Syoki_L3, &s.AssetuSpec, &s.Syoki2_2,
                       &s.TikaSu, &s.TijoSu, &s.ToyaSu})
        f->clear();
    for (int i = 0; i <= kFloorSlots; ++i) {
        s.KaiName(i).clear();
        s.KaiHeight(i).clear();
    }
    for (int k = 1; k <= kLevelCount; ++k)
        s.KisoSyoki(k).clear();
    s.KaiSu = 0;
}

namespace {

// Floor count from the three counts; a damaged file cannot push it past the
// per-floor arrays.
void deriveFloorCount(JobSettings& s)
{
    const double sum = vb::Val(s.TikaSu) + vb::Val(s.TijoSu) + vb::Val(s.ToyaSu);
    if (std::isnan(sum))
        return;
    s.KaiSu = sum <= 0 ? int16_t(0) : (sum >= kMaxFloors ? int16_t(kMaxFloors) : vb::CInt(sum));
}

void splitFloorText(JobSettings& s, int i, const QString& t)
{
    const int minus = vb::InStr(1, t, QStringLiteral("-"));
    if (minus == 0) {
        s.KaiHeight(i) = t;
        s.KaiL1(i) = s.Syoki_L1;
        s.KaiL2(i) = s.Syoki_L2;
        return;
    }
    s.KaiHeight(i) = vb::Left(t, minus - 1);
    const QString l1 = vb::Mid(t, minus + 1, 2);
    const int plus = vb::InStr(1, t, QStringLiteral("+"));
    const QString l2 = plus > 0 ? vb::Mid(t, plus + 1, 2) : QString();
    s.KaiL1(i) = vb::Val(l1) == 0 ? s.Syoki_L1 : l1;
    s.KaiL2(i) = vb::Val(l2) == 0 ? s.Syoki_L2 : l2;
}

} // namespace

void VuvSyoki_Open()
{
    JobSettings& s = jobSettings();
    JobFileReader in(JobFilePath(QStringLiteral("VuvSyoki.d8e")), JobFileReader::SkipFailures);

    for (QString* f : {&s.KataSasihiki, &s.TekkinInpSw, &s.Syoki3, &s.TekkinRitu, &s.ConcClass,
                       &s.Syoki_L1, &s.Syoki_L2, &s.Syoki_L3})
        in.get(*f);
    for (QString* f : {&s.AssetuSpec, &s.Syoki2_2, &s.TikaSu, &s.TijoSu, &s.ToyaSu})
        in.get(*f);

    deriveFloorCount(s);

    if (vb::InStr(1, s.ConcClass, QStringLiteral("*")) > 0) {
        s.Syoki_dmL1 = vb::Mid(s.ConcClass, 1, 2);
        s.Syoki_dmL2 = vb::Mid(s.ConcClass, 4, 2);
        s.Syoki_dmL3 = vb::Mid(s.ConcClass, 7, 2);
    } else {
        s.Syoki_dmL1 = QStringLiteral("40");
        s.Syoki_dmL2 = QStringLiteral("35");
        s.Syoki_dmL3 = QStringLiteral("20");
    }

    s.SD390Dia = s.Syoki3.size() >= 2 ? s.Syoki3 : QStringLiteral("0");

    for (int i = 1; i <= kMaxFloors; ++i) {
        QString work;
        in.get(s.KaiName(i));
        in.get(work);
        splitFloorText(s, i, work);
    }

    for (int k = 1; k <= kLevelCount; ++k)
        in.get(s.KisoSyoki(k));

    for (QString* f : {&s.ClmHoopRitu, &s.WallBeamSw, &s.BeamHukuSpec, &s.PassSlabSpec,
                       &s.cSlabBotKei, &s.cSlabBotHon, &s.cSlabTopKei, &s.cSlabTopHon})
        in.get(*f);
    in.get(s.KBemSuteHaba);
    if (s.KBemSuteHaba.isEmpty())
        s.KBemSuteHaba = QStringLiteral("100");
    in.get(s.ClmTopHook);
    in.close();
}

} // namespace qrt95
