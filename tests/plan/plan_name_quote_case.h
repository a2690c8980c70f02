#pragma once
// A plan window in the step that takes a name which becomes a list's mark: no quote gets into it.
// A double quote or an apostrophe typed into the panel's box is dropped with the plan's message,
// and Enter on a box holding one (put there past the keys) is refused with it, nothing stored.
#include "platform/ui/dialogs.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "support/test_support.h"

#include <QString>
#include <functional>

#include <gtest/gtest.h>

namespace plantest {

// boxTakesPaste: the box keeps a quote put into it past the keys (a box that refuses what its keys
// could not type leaves Enter nothing of it to refuse).
inline void PlanName_QuoteRefused(qrt95::PlanCommandForm& w, const QString& title, const std::function<QString()>& stored,
                                  bool boxTakesPaste = true)
{
    const QString before = stored();
    for (const QString& q : {QStringLiteral("\""), QStringLiteral("'")}) {
        const QString box = w.KeyDspText->Text();
        testsupport::dialogs().answer(vbui::vbOK);
        testsupport::typeText(w.KeyDspText, q);
        EXPECT_EQ(testsupport::dialogs().last().title, title) << q.toStdString();
        EXPECT_EQ(testsupport::dialogs().last().style, vbui::vbOKOnly | vbui::vbExclamation);
        EXPECT_EQ(w.KeyDspText->Text(), box) << "the quote is dropped";
    }
    // put into the box past the keys (a paste)
    w.KeyDspText->setText(w.KeyDspText->Text() + QStringLiteral("\"1"));
    const bool pasted = w.KeyDspText->Text().contains(QLatin1Char('"'));
    EXPECT_EQ(pasted, boxTakesPaste);
    if (pasted) {
        testsupport::dialogs().answer(vbui::vbOK);
        testsupport::typeText(w.KeyDspText, QStringLiteral("\r"));
        EXPECT_EQ(testsupport::dialogs().last().title, title);
    }
    EXPECT_EQ(stored(), before) << "a name holding a quote is not stored";
}

} // namespace plantest
