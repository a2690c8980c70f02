#pragma once
// Colours, prompts and small helpers that the files of the start window share.
#include "platform/ui/control.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "platform/core/palette.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace start::detail {

constexpr int rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

constexpr int kGrey = rgb(128, 128, 128);
constexpr int kWhite = rgb(255, 255, 255);
constexpr int kSilver = rgb(192, 192, 192);
constexpr int kCyan = rgb(0, 255, 255);
constexpr int kBlack = vb::palette::kBlack;
constexpr int32_t kBoxCyan = vb::palette::kCyan;   // &HFFFF00
constexpr int kButtonText = static_cast<int>(0x80000012);

inline const QString kCopyPrompt = QStringLiteral("コピー先を指示して下さい｡");
inline const QString kBoardPrompt = QStringLiteral("← →キー＋[Ret]で処理を選んで下さい");
inline const QString kTitleCaption = QStringLiteral("zize「Frameqs」");

inline qrt95::JobContext& ctx() { return qrt95::jobContext(); }
inline qrt95::RunState& st() { return qrt95::runState(); }

// Control::setVisible / setEnabled, not the widget's own.
inline void ctlVisible(vbui::Control* c, bool v) { c->setVisible(v); }
inline void ctlEnabled(vbui::Control* c, bool e) { c->setEnabled(e); }

// The clock the window reads (a seam for the tests).
std::function<QDateTime()>& clockFn();

} // namespace start::detail
