#include "start/syoki_file.h"

#include "platform/core/seqfile.h"
#include "shared/job_context.h"
#include "shared/job_settings.h"

namespace syoki {

QString SyokiFilePath()
{
    const auto& ctx = qrt95::jobContext();
    return ctx.DriveInUse + ctx.KojiFolder + QStringLiteral("VuvSyoki.d8e");
}

void VuvSyoki_Write(qrt95::JobSettings& s, bool conHaba100, bool clmTopHookAlways)
{
    s.KBemSuteHaba = conHaba100 ? QStringLiteral("100") : QStringLiteral("50");
    s.ClmTopHook = clmTopHookAlways ? QStringLiteral("0") : QStringLiteral("1");

    vb::OutputFile f(SyokiFilePath());
    s.ConcClass = s.Syoki_dmL1 + QLatin1Char('*') + s.Syoki_dmL2 + QLatin1Char('*') + s.Syoki_dmL3;
    s.Syoki3 = s.SD390Dia;

    f.write({s.KataSasihiki, s.TekkinInpSw, s.Syoki3, s.TekkinRitu, s.ConcClass, s.Syoki_L1,
             s.Syoki_L2, s.Syoki_L3});
    f.write({s.AssetuSpec, s.Syoki2_2, s.TikaSu, s.TijoSu, s.ToyaSu});
    for (int i = 1; i <= 25; ++i) {
        f.write({s.KaiName[i], s.KaiHeight[i] + QLatin1Char('-') + s.KaiL1[i] + QLatin1Char('+')
                                   + s.KaiL2[i]});
    }
    for (int k = 1; k <= 5; ++k)
        f.write({s.KisoSyoki[k]});
    f.write({s.ClmHoopRitu, s.WallBeamSw, s.BeamHukuSpec, s.PassSlabSpec, s.cSlabBotKei,
             s.cSlabBotHon, s.cSlabTopKei, s.cSlabTopHon});
    f.write({s.KBemSuteHaba});
    f.write({s.ClmTopHook});
    f.close();
}

void SyokiStrStop_Write(const QString& code, int sinkouStep, int entryWork)
{
    const auto& ctx = qrt95::jobContext();
    vb::OutputFile f(ctx.DriveInUse + ctx.KojiFolder + QStringLiteral("StrStop.d8e"));
    f.write({code, static_cast<int16_t>(sinkouStep), static_cast<int16_t>(entryWork)});
    f.close();
}

} // namespace syoki
