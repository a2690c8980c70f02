// The two ends of the settings step: 入力終了 writes the settings and goes on, 中止 suspends
// (or, on Cancel, stays).
#include "start/syoki_set_frm.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/job_context.h"
#include "start/syoki_env.h"
#include "start/syoki_logic.h"

namespace syoki {

namespace {

double num(const QString& s) { return LeadDecimal(s); }

// Floor names follow the counts even when these were never drawn (taken from the boxes or
// stored by the Left arrow): a file never holds counts without their floor names. Counts left as
// the file held them keep the names it held.
void nameFloors(qrt95::JobSettings& s)
{
    const int B = static_cast<int>(num(s.TikaSu));
    const int G = static_cast<int>(num(s.TijoSu));
    const int T = static_cast<int>(num(s.ToyaSu));
    for (int n = 1; n <= B + G + T + 1 && n <= qrt95::kFloorSlots; ++n)
        s.KaiName[n] = FloorName(n, B, G, T);
    qrt95::Settings_KeepStoredFloorNames(s);
}

} // namespace

void SyokiSetFrm::unloadSelf() { Unload(); }

void SyokiSetFrm::SyokiEndCom_Click()
{
    auto& s = S();
    auto& ctx = Ctx();
    // a diameter shown but never confirmed is taken over
    static const QStringList dias = {"10", "13", "16", "19", "22", "25", "29", "32"};
    if (num(s.Syoki2_2) == 0 && dias.contains(AssetuCombo->currentText()))
        s.Syoki2_2 = AssetuCombo->currentText();
    // counts still empty are taken from their boxes
    QString* counts[3] = {&s.TikaSu, &s.TijoSu, &s.ToyaSu};
    for (int b = 0; b < 3; ++b) {
        if (counts[b]->isEmpty()) {
            *counts[b] = CountCombo[b]->currentText();
            if (counts[b]->isEmpty()) {
                enable(CountCombo[b], true);
                SetFocusTo(CountCombo[b]);
                return;
            }
        }
    }
    // counts over 25 floors are never written
    if (CountSum(s.TikaSu, s.TijoSu, s.ToyaSu) > qrt95::kMaxFloors) {
        enable(TijoCombo(), true);
        SetFocusTo(TijoCombo());
        return;
    }
    // (a diameter only for an option that takes one, as the window shows the stored choice)
    if (WeldingOption(s.AssetuSpec) > 0 && num(s.Syoki2_2) == 0) {
        SetFocusTo(AssetuCombo);
        return;
    }
    const bool firstPass = ctx.EntryWork == 0;
    if (firstPass && !YesNoWarning(FinishConfirmText(), QStringLiteral("初期設定確認"))) {
        // the counts may be changed again
        KaisuOpenFlag = 1;
        for (auto* c : CountCombo)
            enable(c, true);
        SetFocusTo(TikaCombo());
        return;
    }
    nameFloors(s);
    const bool conHaba100 = fBeamConHaba[1]->isChecked();
    const bool hookAlways = OptBtnClmTopHukk[1]->isChecked();
    // a file holding lines not read is written over only on the user's word; without it the
    // window stays and the file is as it was
    const QStringList unread = qrt95::VuvSyoki_WriteRefuses(s, conHaba100, hookAlways);
    if (!unread.isEmpty() && !YesNoWarning(HeldLinesWriteQuestion(unread), QStringLiteral("初期設定")))
        return;
    // a failure leaves the window open and the earlier file as it was
    try {
        qrt95::VuvSyoki_Write(s, conHaba100, hookAlways,
                              unread.isEmpty() ? qrt95::SettingsHeldLines::Refuse : qrt95::SettingsHeldLines::WriteAfresh);
    } catch (const vb::Error& e) {
        ErrorBox(QStringLiteral("初期設定ファイルを書き込めませんでした。\r\r") + e.text, QStringLiteral("初期設定"));
        return;
    }
    unloadSelf();
    if (!firstPass) {
        ShowStartWindow();
        return;
    }
    ctx.SinkouStep = qrt95::stepProgress(qrt95::WorkStep::Settings);
    try {
        WriteTitle();
    } catch (const vb::Error& e) {
        ErrorBox(e.text, QStringLiteral("初期設定"));
    }
    OpenStepOrReturn(qrt95::firstPassNext(qrt95::WorkStep::Settings));
}

void SyokiSetFrm::SyokiEscCom_Click()
{
    // Cancel keeps the window and what was entered in it.
    if (!AskSuspend())
        return;
    try {
        qrt95::StrStop_Write(qrt95::makeResumeCode(qrt95::WorkStep::Settings, 0, 0));
    } catch (const vb::Error& e) {
        ErrorBox(e.text, QStringLiteral("中断します。"));
    }
    ShowStartWindow();
    unloadSelf();
    if (EndProgramHook())
        EndProgramHook()();
}

} // namespace syoki
