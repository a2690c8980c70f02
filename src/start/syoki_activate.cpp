// Activation of the settings window: a clean record, the settings file, defaults, and the
// controls set from them.
#include "start/syoki_set_frm.h"

#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "start/syoki_env.h"
#include "start/syoki_logic.h"
#include "shared/model/jobfiles/job_files.h"

#include <cmath>

namespace syoki {

namespace {

void setChecked(QRadioButton* b, bool on)
{
    const QSignalBlocker block(b);
    b->setChecked(on);
}

double num(const QString& s) { return LeadDecimal(s); }

QString twoDigits(double v)
{
    return QStringLiteral("%1").arg(static_cast<long long>(v), 2, 10, QLatin1Char('0'));
}

// Counts that a damaged file gives outside 0..25 floors are not taken: a count no box can show
// (not whole, below 0, past 9 basement or penthouse floors, past 25 floors, or one the boxes read
// otherwise than the job counts its floors: "1e1", 10 floors to the job) opens its box again and
// the others stand as stored; counts that together pass 25 floors open all three.
void dropImpossibleCounts(qrt95::JobSettings& s)
{
    QString* counts[] = {&s.TikaSu, &s.TijoSu, &s.ToyaSu};
    const double most[] = {9, qrt95::kMaxFloors, 9};
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        const double v = num(*counts[k]);
        if (v != std::floor(v) || v < 0 || v > most[k] || v != qrt95::Settings_FloorCount(*counts[k]))
            counts[k]->clear();
        else
            sum += v;
    }
    if (sum > qrt95::kMaxFloors)
        for (QString* c : counts)
            c->clear();
}

// The defaults of the items the reader fills when it reads a file (a job without one starts from
// them too); the SD390 choice and the ground-slab lengths have their own.
void applyDefaults(qrt95::JobSettings& s)
{
    qrt95::Settings_FillEmptyItems(s, 1, qrt95::kSettingsLines);
    // A first line not read holds nothing, and the window gives it values of its own all the same
    // (the SD390 choice, the lengths): each of its items shows the default a job without the file
    // starts from, so that the line written afresh on the user's word is what the window showed.
    if (qrt95::Settings_LineUnread(s, 1))
        for (const qrt95::SettingsItem& it : qrt95::settingsItems())
            if (it.line == 1 && it.emptyAs && (s.*it.field).isEmpty())
                s.*it.field = QString::fromUtf8(it.emptyAs);
    if (s.Syoki3.isEmpty()) s.Syoki3 = QStringLiteral("1");
    if (s.ConcClass.isEmpty()) s.ConcClass = QStringLiteral("1");
}

} // namespace

void SyokiSetFrm::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode == vbui::vbFormControlMenu)
        cancel = 1;   // the title bar's close is refused
}

void SyokiSetFrm::Form_Activate()
{
    auto& s = S();
    qrt95::clearSettingsItems(s, qrt95::kSettingsLines);
    for (auto* o : SasihikiOpt) setChecked(o, false);
    for (auto* o : tekkinYnOpt) setChecked(o, false);
    for (auto* o : KuiYnOpt) setChecked(o, false);
    SyokiDat_Open();
    // reopening a suspended settings step consumes its marker
    if (!Ctx().ResumeCode.isEmpty()) {
        KillJobFile(qrt95::StrStopFileName());
        Ctx().ResumeCode.clear();
    }
    const bool rebar = num(s.TekkinInpSw) > 0;
    setRebarEnabled(rebar);
    // the SD390 options below show what the stored diameter selects; one that selects none
    // ("0", "３５", "x") stays as stored until an option is chosen
    const QString storedSD390 = s.SD390Dia;
    if (rebar) {
        dmCombo[1]->setEditText(s.Syoki_dmL1);
        dmCombo[2]->setEditText(s.Syoki_dmL2);
        dmCombo[3]->setEditText(s.Syoki_dmL3);
    }
    if (num(s.SD390Dia) != 0) {
        setChecked(KuiYnOpt[0], false);
        KuiYnOpt_Click(1);
        ComboSD390->setEditText(s.SD390Dia + QStringLiteral("φ以上"));
        ComboSD390->show();
    } else {
        KuiYnOpt_Click(0);
        setChecked(KuiYnOpt[1], false);
        ComboSD390->hide();
    }
    if (KaisuOpenFlag == 0)
        for (auto* c : CountCombo)
            enable(c, false);
    for (int k = 0; k < 3; ++k)
        if (s.KataSasihiki == QString::number(k))
            SasihikiOpt_Click(k);
    if (s.TekkinInpSw == QLatin1String("0"))
        tekkinYnOpt_Click(0);
    else if (s.TekkinInpSw == QLatin1String("1"))
        tekkinYnOpt_Click(1);
    // the SD390 handling above has set Syoki3 to the selected index
    if (s.Syoki3 == QLatin1String("0"))
        KuiYnOpt_Click(0);
    else if (s.Syoki3 == QLatin1String("1"))
        KuiYnOpt_Click(1);
    if (num(storedSD390) == 0 && !storedSD390.isEmpty())
        s.SD390Dia = storedSD390;
    TekkinRituCombo->setEditText(s.TekkinRitu);
    // an empty length takes its default; a stored one stays as stored
    if (s.Syoki_L1.isEmpty()) s.Syoki_L1 = QStringLiteral("40");
    if (s.Syoki_L2.isEmpty()) s.Syoki_L2 = QStringLiteral("35");
    if (s.Syoki_L3.isEmpty()) s.Syoki_L3 = QStringLiteral("20");
    for (int i = 1; i <= 3; ++i)
        LCombo[i]->setEditText(i == 1 ? s.Syoki_L1 : i == 2 ? s.Syoki_L2 : s.Syoki_L3);
    // the options as the stored items select them; the items stay as stored until one is changed
    selectOnly(fBeamConHaba.data(), 1, 2, qrt95::Settings_LeanConcrete100(s) ? 1 : 2);
    selectOnly(OptBtnClmTopHukk.data(), 1, 2, qrt95::Settings_ColumnTopHookAlways(s) ? 1 : 2);
    if (num(s.TekkinInpSw) == 1)
        SetFocusTo(TekkinRituCombo);
    if (!s.TikaSu.isEmpty() && !s.TijoSu.isEmpty() && !s.ToyaSu.isEmpty())
        KozoZu_Dsp();
}

void SyokiSetFrm::SyokiDat_Open()
{
    auto& s = S();
    KaisuOpenFlag = 0;
    ReadSettings();
    // values no entry could have written are named; the file keeps them as they are
    const QString damaged = qrt95::Settings_DamagedMessage(s);
    if (!damaged.isEmpty())
        InfoBox(damaged, QStringLiteral("初期設定"));
    dropImpossibleCounts(s);
    KaiCount = static_cast<int16_t>(CountSum(s.TikaSu, s.TijoSu, s.ToyaSu));
    SyokiOkFlag = 1;
    applyDefaults(s);
    // the rate in force when the window opened, stored or default
    TekkinRituMae = s.TekkinRitu;

    // pressure welding: an option that does not exist shows as lap joints; the items stay as
    // stored until an option is chosen
    const QString storedSpec = s.AssetuSpec, storedDia = s.Syoki2_2;
    const int n = WeldingOption(s.AssetuSpec);
    AssetuOpt_Click(n);
    if (n > 0) {
        placeAssetuCombo(n);
        AssetuCombo->show();
        AssetuCombo->setEditText(s.Syoki2_2);
    }
    if (!storedSpec.isEmpty()) {
        s.AssetuSpec = storedSpec;
        s.Syoki2_2 = storedDia;
    }

    TikaCombo()->setEditText(s.TikaSu.isEmpty() ? QString()
                                                : QString::number(static_cast<long long>(num(s.TikaSu)) % 10));
    TijoCombo()->setEditText(s.TijoSu.isEmpty() ? QString() : twoDigits(num(s.TijoSu)));
    ToyaCombo()->setEditText(s.ToyaSu.isEmpty() ? QString()
                                                : QString::number(static_cast<long long>(num(s.ToyaSu))));
    if (s.TikaSu.isEmpty() && s.TijoSu.isEmpty() && s.ToyaSu.isEmpty())
        SyokiOkFlag = 0;
    if (s.TikaSu.isEmpty() || s.TijoSu.isEmpty() || s.ToyaSu.isEmpty())
        KaisuOpenFlag = 1;
    // A height is read as the calculations count it: one they count as 0 ("3,500", "1e+15") is
    // no height to finish with; the record keeps it as stored, and its box shows it.
    if (floorWithoutHeight() > 0)
        SyokiOkFlag = 0;
    for (int i = 1; i <= KaiCount; ++i)
        if (num(s.KaiL1[i]) == 0 || num(s.KaiL2[i]) == 0)
            SyokiOkFlag = 0;
    enable(SyokiEndCom, SyokiOkFlag == 1);
    enable(ComOption, SyokiOkFlag == 1);
    loadOptionsPanel();
}

// Selecting from code runs the option's own handling, as a click does.
void SyokiSetFrm::loadOptionsPanel()
{
    auto& s = S();
    if (s.ClmHoopRitu.isEmpty() || s.ClmHoopRitu == QLatin1String("1.5"))
        selectFromCode(ClmHoopBTN[1]);
    else if (s.ClmHoopRitu == QLatin1String("1.0"))
        selectFromCode(ClmHoopBTN[2]);

    if (s.WallBeamSw.isEmpty() || s.WallBeamSw == QStringLiteral("上伸長下ｱﾝｶｰ"))
        selectFromCode(WallBeamBTN[1]);
    else if (s.WallBeamSw == QStringLiteral("上伸長下伸長"))
        selectFromCode(WallBeamBTN[2]);
    else if (s.WallBeamSw == QStringLiteral("上ｱﾝｶｰ下ｱﾝｶｰ"))
        selectFromCode(WallBeamBTN[3]);

    if (s.BeamHukuSpec.isEmpty())
        selectFromCode(BeamHukuBTN[0]);
    if (s.PassSlabSpec.isEmpty() || s.PassSlabSpec == QLatin1String("1/2"))
        selectFromCode(PassSlabBTN[0]);
    else if (s.PassSlabSpec == QLatin1String("10d150"))
        selectFromCode(PassSlabBTN[1]);

    const double v = num(s.BeamHukuSpec);
    if (v > 0 && v <= 50) {
        selectFromCode(BeamHukuBTN[1]);
        enable(BeamHukuBTNCombo, true);
        if (v > 1)
            BeamHukuBTNCombo->setEditText((QStringLiteral("00") + s.BeamHukuSpec).right(2) + QStringLiteral("d"));
        else if (v < 1)
            BeamHukuBTNCombo->setEditText(s.BeamHukuSpec);
    }

    if (num(s.cSlabBotKei) == 0 && num(s.cSlabBotHon) == 0)
        for (auto* c : cSlabCombo)
            c->setEditText(QString());
    if (num(s.cSlabBotKei) > 9 && num(s.cSlabBotHon) > 0) {
        cSlabCombo[0]->setEditText(s.cSlabBotKei);
        cSlabCombo[1]->setEditText(s.cSlabBotHon);
    }
    if (num(s.cSlabTopKei) > 9 && num(s.cSlabTopHon) > 0) {
        cSlabCombo[2]->setEditText(s.cSlabTopKei);
        cSlabCombo[3]->setEditText(s.cSlabTopHon);
    }
}

} // namespace syoki
