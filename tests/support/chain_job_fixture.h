#pragma once
// A column job on which the whole calculation chain runs, with the sheet editor and the tally
// registered; no dialog may be left unanswered at the end.
#include "colcalc/colcalc_fixture.h"
#include "sheets/frm_ifm_qrt_edit.h"
#include "support/calc_chain.h"
#include "support/test_support.h"
#include "tally/frm_syukei_hyo.h"

namespace testsupport {

class ChainJob : public colcalctest::ColumnJob {
protected:
    void SetUp() override
    {
        useChainScreen();
        ColumnJob::SetUp();
        openCalcChain();
        sheets::registerSheetWindows();
        tally::frmSyukeiHyo::registerWindow();
    }
    void TearDown() override
    {
        closeCalcChain();
        EXPECT_EQ(dialogs().pending(), 0);
        ColumnJob::TearDown();
    }
};

} // namespace testsupport
