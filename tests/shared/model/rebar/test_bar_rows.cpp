// The kept rows of a text builder: appended again as the builder would write them, and
// not kept where the builder met a full table or an invalid formula.
#include "shared/model/rebar/bar_rows.h"
#include "support/sheet_formula.h"
#include "shared/model/rebar/stirrups.h"
#include "shared/model/formula/formula_eval.h"
#include "platform/core/vb_runtime.h"

#include "rebar/rebar_test_support.h"

#include <cmath>
#include <limits>
#include <tuple>

using namespace qrt95;

namespace {

class BarRowsMemoTest : public qrt95::testing::RebarTest {};

// The ends differ from the centre so that the builder writes more than three rows. With kCentre in
// all three zones it writes a single row, which the test on a table of 4 rows counts on.
const StirrupEntry kEnds{"4Spir普中子", "10+13", "100"};
const StirrupEntry kCentre{"2", "10", "200"};

// A table of `capacity` rows with `used` rows of its own before the builder's.
BarRows startedRows(int capacity, int used)
{
    BarRows rows(capacity);
    for (int r = 1; r <= used; ++r)
        BarRow_Append(rows, QStringLiteral("主筋%1").arg(r), 6, QStringLiteral("22"));
    return rows;
}

// A failed ASSERT here leaves this helper but not the calling test, so the label has to tell which
// comparison it was.
void expectSameRows(const BarRows& a, const BarRows& b, const std::string& label)
{
    ASSERT_EQ(a.Rows, b.Rows) << label;
    // Runs to the capacity, not to Rows, so that anything left in the cells behind the last used
    // row shows up as a difference too.
    for (int r = 1; r <= a.capacity(); ++r) {
        EXPECT_EQ(a.Name(r), b.Name(r)) << label << " row " << r;
        EXPECT_EQ(a.Dia(r), b.Dia(r)) << label << " row " << r;
        EXPECT_EQ(a.Count(r).text(), b.Count(r).text()) << label << " row " << r;
        EXPECT_EQ(a.Formula(r), b.Formula(r)) << label << " row " << r;
        EXPECT_EQ(a.Joint(r), b.Joint(r)) << label << " row " << r;
    }
}

} // namespace

TEST_F(BarRowsMemoTest, KeptRowsAreWhatTheBuilderWritesAfterAnyRows)
{
    BarRowsMemo<QString> memo;
    int runs = 0;
    // The key is the same in every call, so runs tells whether the memo called the builder or
    // appended what it had kept.
    const auto stirrups = [&](BarRows& rows) {
        memo.build(QStringLiteral("k"), rows, [&] {
            ++runs;
            Stirrup_Text("0.40", "0.65", "5.20", kEnds, kCentre, kEnds, rows);
        });
    };
    BarRows first = startedRows(64, 0);
    stirrups(first);
    ASSERT_EQ(runs, 1);
    // The block must have several rows, or the case one row short of fitting would not show a
    // partly written block.
    ASSERT_GT(first.Rows, 3);
    const int made = first.Rows;
    // again after other rows, and filling the table to its last row: appended, not built
    for (const int used : {0, 5, 64 - made}) {
        // The expected table is built directly, without the memo, from the same starting rows.
        // With 64 - made rows in use the block ends exactly on row 64 and must still come from the
        // memo.
        BarRows plain = startedRows(64, used);
        Stirrup_Text("0.40", "0.65", "5.20", kEnds, kCentre, kEnds, plain);
        BarRows kept = startedRows(64, used);
        stirrups(kept);
        expectSameRows(kept, plain, "after " + std::to_string(used) + " rows");
    }
    EXPECT_EQ(runs, 1);
    // where they do not fit the builder writes what fits
    BarRows plain = startedRows(64, 64 - made + 1);
    Stirrup_Text("0.40", "0.65", "5.20", kEnds, kCentre, kEnds, plain);
    // This leaves made - 1 free rows, one too few for the kept block. The memo has to call the
    // builder again, and runs goes to 2.
    BarRows kept = startedRows(64, 64 - made + 1);
    stirrups(kept);
    EXPECT_EQ(runs, 2);
    expectSameRows(kept, plain, "not fitting");
}

// Rows ends at 4 in both of the first two cases, whether a second row was refused (3 + 2) or the
// last one just fitted (3 + 1). Neither block is kept, so a table that ends full always means
// building again.
TEST_F(BarRowsMemoTest, RowsOfAFullTableOrAnInvalidFormulaAreNotKept)
{
    // the builder writes one row a zone plan, `plans` times, on a table of 4 rows
    const struct {
        const char* label;
        int used, plans;
        const char* depth;
        quint64 invalid;
    } cases[] = {
        {"a row refused", 3, 2, "0.65", 0},
        {"the table filled", 3, 1, "0.65", 0},
        {"an invalid formula", 0, 1, "0.65)", 1},
    };
    for (const auto& c : cases) {
        BarRowsMemo<QString> memo;
        int runs = 0;
        // The count of invalid formulas runs on across cases, so the test compares with its value
        // at the start of the case.
        const quint64 invalid = Formula_InvalidCount();
        for (int turn = 0; turn < 2; ++turn) {
            // The table is new on each turn while the memo stays, so a kept block would show as a
            // second turn without a run.
            BarRows rows = startedRows(4, c.used);
            memo.build(QStringLiteral("k"), rows, [&] {
                ++runs;
                for (int k = 0; k < c.plans; ++k)
                    Stirrup_Text("0.40", testsupport::FormulaOf(c.depth), "5.20", kCentre, kCentre, kCentre, rows);
            });
            EXPECT_EQ(rows.Rows, std::min(4, c.used + c.plans)) << c.label;
        }
        EXPECT_EQ(runs, 2) << c.label;
        // The unbalanced bracket adds one on each of the two runs. Had the second turn been served
        // from the memo, the count would have risen by 1 and the repeated fault gone unreported.
        EXPECT_EQ(Formula_InvalidCount(), invalid + 2 * c.invalid) << c.label << ": reported each time";
    }
}

// The key is k throughout, so the recorded answers alone tell the depths apart. A block is taken
// when asking its recorded questions again gives equal answers; otherwise the builder runs and its
// block is kept beside the earlier ones.
TEST_F(BarRowsMemoTest, CheckedRowsAreTakenOnlyWhereTheLookUpsAnswerAlike)
{
    // the builder asks one look-up, "depth", and writes the stirrups of the depth it answers
    struct Answer {
        QString question, answer;
        bool operator==(const Answer&) const = default;
    };
    CheckedBarRowsMemo<QString, Answer, int> memo;
    int runs = 0;
    QString depth;
    // Repeats the recorded question against the present depth; the result equals the recorded
    // answer if the depth is the same as when the block was built.
    const auto ask = [&](const Answer& a) { return Answer{a.question, depth}; };
    const auto stirrups = [&](const QString& d) {
        // Must be set before build, because both the look-up and the builder read it.
        depth = d;
        BarRows kept = startedRows(64, 2);
        const int left = memo.build(QStringLiteral("k"), kept, ask, [&](std::vector<Answer>& asked) {
            ++runs;
            // The builder has to record what it looked up. Without this entry nothing would tie
            // the kept rows to their depth, and 0.80 could be given the rows of 0.65.
            asked.push_back({QStringLiteral("depth"), depth});
            Stirrup_Text("0.40", testsupport::FormulaOf(depth), "5.20", kEnds, kCentre, kEnds, kept);
            // The value returned is kept with the rows and handed out again when they are taken,
            // so it names the run that built them.
            return runs;
        });
        BarRows plain = startedRows(64, 2);
        Stirrup_Text("0.40", testsupport::FormulaOf(d), "5.20", kEnds, kCentre, kEnds, plain);
        expectSameRows(kept, plain, d.toStdString());
        return left;
    };
    // each depth built once and then taken, with what its builder returned
    const std::vector<std::tuple<const char*, int, int>> turns = {
        {"0.65", 1, 1}, {"0.65", 1, 1}, {"0.80", 2, 2}, {"0.65", 1, 2}, {"0.80", 2, 2}};
    // The fourth turn goes back to 0.65 after 0.80 was built: it returns 1, from the first run,
    // while runs stays at 2. A later block under the same key does not push out the earlier one.
    for (const auto& [d, left, built] : turns) {
        EXPECT_EQ(stirrups(QString::fromUtf8(d)), left) << d;
        EXPECT_EQ(runs, built) << d;
    }
}

TEST_F(BarRowsMemoTest, ProbedEntriesAreFoundByTheirKeysAcrossCollisionsAndGrowth)
{
    struct Entry {
        int key;
        QString text;
    };
    ProbedEntries<Entry> table;
    // The test accepts any entry, so a null result shows that an empty table offers none.
    EXPECT_EQ(table.find(0, [](const Entry&) { return true; }), nullptr) << "empty";
    // hashes: every key its own, a few shared by many keys, one shared by all of a run
    const struct {
        const char* label;
        size_t (*hash)(int);
    } hashes[] = {
        {"own", [](int k) { return size_t(k) * 2654435761u; }},
        {"shared by 7", [](int k) { return size_t(k % 7); }},
        {"all alike", [](int) { return size_t(42); }},
    };
    for (const auto& h : hashes) {
        // One table serves all three hash kinds; entries left from the kind before would be found
        // by the check before each add.
        table.clear();
        // The hash says where to look and the comparison of keys decides. Where all hashes are 42,
        // the comparison alone separates 600 entries.
        const auto find = [&](int k) { return table.find(h.hash(k), [k](const Entry& e) { return e.key == k; }); };
        // The address is held over the 599 adds that follow and compared afterwards, so growth
        // must not move entries.
        const Entry* first = &table.add(h.hash(0), {0, QStringLiteral("0")});
        for (int k = 1; k < 600; ++k) {
            // Looking for an absent key has to pass the entries that share its hash and still come
            // to an end.
            ASSERT_EQ(find(k), nullptr) << h.label << " " << k << " before it is added";
            table.add(h.hash(k), {k, QString::number(k)});
        }
        ASSERT_EQ(table.size(), 600u) << h.label;
        EXPECT_EQ(find(0), first) << h.label << ": entries stay where they are as the table grows";
        for (int k = 0; k < 600; ++k) {
            const Entry* e = find(k);
            ASSERT_NE(e, nullptr) << h.label << " " << k;
            EXPECT_EQ(e->text, QString::number(k)) << h.label;
        }
        // Key 600 was not added, yet with 7 shared hashes it falls in with key 5 and its like (600
        // % 7 = 5).
        EXPECT_EQ(find(600), nullptr) << h.label;
    }
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    // Hash 42 was the one shared by the last 600 entries and the test accepts anything, so a slot
    // left behind by clear would be returned here.
    EXPECT_EQ(table.find(42, [](const Entry&) { return true; }), nullptr) << "cleared";
}

TEST_F(BarRowsMemoTest, AProbeIsKeptAsItViewedBeforeTheBuilderRan)
{
    // a probe viewing a text in place, which the builder changes as it writes
    struct Probe {
        // A reference, not a copy: hash, comparison and key follow each change of the text viewed,
        // so their results depend on when they are called.
        const QString& text;
        size_t hash() const { return qHash(text); }
        bool sameAs(const QString& k) const { return text == k; }
        QString key() const { return text; }
    };
    struct Answer {
        bool operator==(const Answer&) const = default;
    };
    BarRowsMemo<QString> plain;
    CheckedBarRowsMemo<QString, Answer, int> checked;
    const auto ask = [](const Answer&) { return true; };
    QString name = QStringLiteral("G1");
    BarRows rows = startedRows(64, 0);
    // The builder turns the viewed name from G1 into A. The memo must therefore take hash and key
    // before it calls the builder; taken afterwards, the rows would be filed under A.
    plain.buildBy(Probe{name}, rows, [&] {
        Stirrup_Text("0.40", "0.65", "5.20", kEnds, kCentre, kEnds, rows);
        name = QStringLiteral("A");
    });
    // The first builder left A in the name, so it is put back for the same trial with the checked
    // memo.
    name = QStringLiteral("G1");
    checked.buildBy(Probe{name}, rows, ask, [&](std::vector<Answer>&) {
        Stirrup_Text("0.40", "0.65", "5.20", kEnds, kCentre, kEnds, rows);
        name = QStringLiteral("A");
        return 1;
    });
    for (const char* k : {"G1", "A"}) {
        const QString key = QString::fromLatin1(k);
        const bool kept = key == QStringLiteral("G1");
        // The same entry must be reached by a key and by a probe, so a probe's hash has to agree
        // with that of the key it stands for.
        EXPECT_EQ(plain.find(key, rows, 0) != nullptr, kept) << k;
        EXPECT_EQ(plain.findBy(Probe{key}, rows, 0) != nullptr, kept) << k;
        EXPECT_EQ(checked.findBy(Probe{key}, rows, 0, ask) != nullptr, kept) << k;
    }
}

TEST_F(BarRowsMemoTest, CountTextsAreTheNumberTextsWithTheirDecimalsCutToFourCharacters)
{
    // For these the first four characters of the number text are right: 12.75 is cut to 12.7, not
    // rounded, and -123.5 gives -123.
    const double values[] = {0,    -0.0, 1,    2,      7,     10,   99,  100,  999,     1000, 3.5,
                             0.25, -1,   -2.5, 999.5, 12.75, -123.5, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::nan("")};
    // a count's whole digits are never cut: no count reaches a sheet as its first four digits
    const struct {
        // Here the expected texts are written out, since the first four characters of 12345 would
        // be 1234. The decimals go (12345.5), a tiny value becomes 0 without a sign, and an
        // exponent stays whole.
        double v;
        const char* text;
    } whole[] = {{12345, "12345"}, {-12345, "-12345"}, {10004, "10004"}, {1e6, "1000000"},
                 {12345.5, "12345"}, {2147483647, "2147483647"}, {1e20, "1E+20"}, {1e-9, "0"}, {-2e-5, "0"}};
    for (int pass = 0; pass < 2; ++pass) {   // the second time from what was kept
        for (double v : values)
            EXPECT_EQ(BarCount_Text(v), vb::NumText(v).left(4)) << v << " pass " << pass;
        for (const auto& c : whole)
            EXPECT_EQ(BarCount_Text(c.v), QString::fromLatin1(c.text)) << c.v << " pass " << pass;
    }
}
