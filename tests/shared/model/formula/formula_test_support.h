#pragma once
// Fixture of the formula tests: a clean invalid-formula list and a message hook that
// records what would be shown.
#include "shared/model/formula/formula_eval.h"
#include "shared/model/state/run_state.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace qrt95::testing {

class FormulaTest : public ::testing::Test {
protected:
    QStringList shown;   // "title: text" of every message

    void SetUp() override
    {
        calcErrors().clear();
        setFormulaMessageHook([this](const QString& text, const QString& title) { shown << title + ": " + text; });
    }
    void TearDown() override
    {
        setFormulaMessageHook({});
        calcErrors().clear();
    }
};

} // namespace qrt95::testing
