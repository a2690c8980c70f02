// The message box of an invalid formula typed outside a calculation.
#include "shared/model/formula/formula_eval.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_formula.h"
#include "support/test_support.h"

using namespace qrt95;

namespace {

class FormFormulaTest : public testsupport::UiTest {
protected:
    // The hook is installed for each test, because TearDown takes it out again.
    void SetUp() override
    {
        calcErrors().clear();
        Formula_InstallMessageBox();
    }
    void TearDown() override
    {
        setFormulaMessageHook({});
        calcErrors().clear();
        testsupport::UiTest::TearDown();
    }
};

} // namespace

TEST_F(FormFormulaTest, InvalidFormulaShowsTheErrorBoxOutsideACalculation)
{
    // The answer is queued first, because the box opens inside Formula_Eval and takes it there.
    testsupport::dialogs().answer(vbui::vbOK);
    QString text = "3*";
    QString result;
    Formula_Eval(text, result);
    EXPECT_EQ(result, "ERROR");
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    const testsupport::DialogRecord& box = testsupport::dialogs().last();
    EXPECT_EQ(box.text, "計算式が正確ではありません｡");
    EXPECT_EQ(box.title, "計算式入力エラー");
    EXPECT_EQ(box.style, vbui::vbOKOnly + vbui::vbCritical);
    // Outside a calculation the error goes to the box alone and leaves the count at 0.
    EXPECT_EQ(calcErrors().SikiErrCount, 0);
}

TEST_F(FormFormulaTest, DuringACalculationNoBoxIsShown)
{
    // Setting a place is what makes this test count as a calculation: 1/0 still gives "ERROR", but
    // it adds one to SikiErrCount instead of opening a box.
    Formula_SetErrorPlace("1階･C1･ｺﾝｸﾘｰﾄ", 4);
    EXPECT_EQ(Formula_Eval(QString("1/0")), "ERROR");
    EXPECT_TRUE(testsupport::dialogs().records().empty());
    EXPECT_EQ(calcErrors().SikiErrCount, 1);
}
