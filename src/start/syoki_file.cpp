#include "start/syoki_file.h"

#include "platform/core/seqfile.h"
#include "shared/model/state/job_context.h"
#include "shared/model/jobfiles/job_settings.h"
#include "start/syoki_logic.h"

#include <cmath>

namespace syoki {

namespace {

// An item of the file cannot hold a double quote: the reader would end the item there.
void noQuotes(QString& t) { t.remove(QLatin1Char('"')); }

// A storey height stands before the "-" of its floor item and before the "+" of L2;
// a sign in it would move L1 and L2, so such a height is written as its leading number.
void heightForFile(QString& h)
{
    if (!h.contains(QLatin1Char('-')) && !h.contains(QLatin1Char('+')))
        return;
    const double v = LeadNum(h);
    h = v > 0 ? QString::number(v, 'g', 15) : QString();
}

// A length is read back as exactly two characters. Another non-empty text becomes the
// two digits of its whole value 1 to 99 when it has one; otherwise `fallback`.
void lengthForFile(QString& t, const QString& fallback, bool noPlus)
{
    if (t.isEmpty() || (t.size() == 2 && !(noPlus && t.contains(QLatin1Char('+')))))
        return;
    const double v = LeadNum(t);
    if (v >= 1 && v <= 99 && v == std::floor(v))
        t = QStringLiteral("%1").arg(static_cast<int>(v), 2, 10, QLatin1Char('0'));
    else
        t = fallback;
}

// Puts the record into the form in which the file holds it, so that it reads back unchanged.
void prepareForFile(qrt95::JobSettings& s)
{
    for (QString* f : {&s.KataSasihiki, &s.TekkinInpSw, &s.SD390Dia, &s.TekkinRitu, &s.Syoki_dmL1,
                       &s.Syoki_dmL2, &s.Syoki_dmL3, &s.Syoki_L1, &s.Syoki_L2, &s.Syoki_L3,
                       &s.AssetuSpec, &s.Syoki2_2, &s.TikaSu, &s.TijoSu, &s.ToyaSu, &s.ClmHoopRitu,
                       &s.WallBeamSw, &s.BeamHukuSpec, &s.PassSlabSpec, &s.cSlabBotKei,
                       &s.cSlabBotHon, &s.cSlabTopKei, &s.cSlabTopHon})
        noQuotes(*f);
    for (int i = 1; i <= 25; ++i) {
        noQuotes(s.KaiName[i]);
        noQuotes(s.KaiHeight[i]);
        noQuotes(s.KaiL1[i]);
        noQuotes(s.KaiL2[i]);
        heightForFile(s.KaiHeight[i]);
        // an empty length reads back as the foundation length
        lengthForFile(s.KaiL1[i], QString(), true);
        lengthForFile(s.KaiL2[i], QString(), false);
    }
    for (int k = 1; k <= 5; ++k)
        noQuotes(s.KisoSyoki[k]);
    // the ground-slab lengths share one item, two characters each
    lengthForFile(s.Syoki_dmL1, QStringLiteral("40"), false);
    lengthForFile(s.Syoki_dmL2, QStringLiteral("35"), false);
    lengthForFile(s.Syoki_dmL3, QStringLiteral("20"), false);
    for (auto [f, d] : {std::pair{&s.Syoki_dmL1, "40"}, {&s.Syoki_dmL2, "35"}, {&s.Syoki_dmL3, "20"}})
        if (f->isEmpty())
            *f = QString::fromLatin1(d);
    // a one-character SD390 item reads as no SD390
    if (LeadNum(s.SD390Dia) == 0)
        s.SD390Dia = QStringLiteral("0");
    else if (s.SD390Dia.size() == 1)
        s.SD390Dia.prepend(QLatin1Char('0'));
}

} // namespace

QString SyokiFilePath()
{
    const auto& ctx = qrt95::jobContext();
    return ctx.DriveInUse + ctx.KojiFolder + QStringLiteral("VuvSyoki.d8e");
}

void VuvSyoki_Write(qrt95::JobSettings& s, bool conHaba100, bool clmTopHookAlways)
{
    s.KBemSuteHaba = conHaba100 ? QStringLiteral("100") : QStringLiteral("50");
    s.ClmTopHook = clmTopHookAlways ? QStringLiteral("0") : QStringLiteral("1");
    prepareForFile(s);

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
