// The settings file read line by line as its writer lays it out: one line holding a value too
// many or too few, missing, or cut by a line break moves no other line's items; its own items hold
// nothing read and are named; such a file is left as it is by a write with nothing changed, and a
// write after a change is refused naming the line, the file as it was.
#include "shared/model/jobfiles/job_settings.h"

#include "platform/core/vb_error.h"
#include "test_job_fixture.h"
#include "test_job_settings_sample.h"

using namespace qrt95;
using namespace qrt95::testing::settings_sample;

namespace {

class JobSettingsLines : public SettingsFileTest {};

enum class Damage { ValueTooMany, ValueTooFew, Missing, CutByCrLf, CutAfterComma };

// The sample's line (1-based) damaged so.
QStringList damaged(int line, Damage d)
{
    QStringList lines = settingsLines();
    QString& l = lines[line - 1];
    switch (d) {
    case Damage::ValueTooMany:
        l += QStringLiteral(",\"7\"");
        break;
    case Damage::ValueTooFew:
        l = l.left(l.lastIndexOf(QLatin1Char(',')));
        if (!l.contains(QLatin1Char(',')))
            l = QString();   // a line of one value: none
        break;
    case Damage::Missing:
        lines.removeAt(line - 1);
        break;
    case Damage::CutByCrLf:
        // a line break within its last value's text (read across it, as Input # does)
        l.insert(l.size() - 2, QStringLiteral("\r\n"));
        break;
    case Damage::CutAfterComma:
        // a line break after its first comma: the rest a line of its own (none: no comma)
        if (l.contains(QLatin1Char(',')))
            l.replace(l.indexOf(QLatin1Char(',')), 1, QStringLiteral(",\r\n"));
        break;
    }
    return lines;
}

} // namespace

// The first line, a floor line, a level line in the middle and the last line, each damaged in
// each way: every item of the other lines reads as from the whole file; the damaged line's items
// are not read; a write with no edit leaves the file byte for byte, and one after an edit of an
// item of that line is refused naming it, the file as it was.
TEST_F(JobSettingsLines, ADamagedLineMovesNoOtherLinesItems)
{
    writeLines("VuvSyoki.d8e", settingsLines());
    VuvSyoki_Open();
    const JobSettings whole = jobSettings();
    ASSERT_TRUE(whole.heldLines.empty());
    const std::span<const SettingsFileItem> items = settingsFileItems();
    const struct {
        int line;
        SettingsText edited;   // an item of the line, changed by an edit
    } places[] = {{1, &JobSettings::TekkinRitu}, {6, nullptr}, {28, nullptr}, {35, &JobSettings::ClmTopHook}};
    for (const auto& place : places)
        for (const Damage d : {Damage::ValueTooMany, Damage::ValueTooFew, Damage::Missing, Damage::CutByCrLf,
                               Damage::CutAfterComma}) {
            if (d == Damage::CutAfterComma && place.line >= kFirstLevelLine && place.line != kSettingsLines - 2)
                continue;   // a line of one value
            // (the last line missing, or left blank, is a file of an older layout: its items are
            // the record's)
            const bool olderLayout = place.line == kSettingsLines && (d == Damage::Missing || d == Damage::ValueTooFew);
            const std::string what = "line " + std::to_string(place.line) + " damage " + std::to_string(int(d));
            writeLines("VuvSyoki.d8e", damaged(place.line, d));
            const QByteArray stored = bytes();
            resetJobSettings();
            VuvSyoki_Open();
            JobSettings& s = jobSettings();
            ASSERT_EQ(s.stored.size(), items.size()) << what;
            // (a line missing among alike lines: those the file cannot tell apart are not read)
            for (size_t n = 0; n < items.size(); ++n) {
                if (items[n].line == place.line) {
                    if (d != Damage::CutByCrLf) {
                        EXPECT_FALSE(s.stored[n].present) << what << " item " << n;
                    }
                    continue;
                }
                EXPECT_TRUE(s.stored[n].present || d == Damage::Missing) << what << " item " << n;
                if (!s.stored[n].present)
                    continue;
                EXPECT_EQ(s.stored[n].text, whole.stored[n].text) << what << " item " << n;
                // (a floor's values hold the foundation lengths of line 1 that it reads as)
                if (place.line != 1 || items[n].kind != SettingsFileItem::Kind::Floor) {
                    EXPECT_EQ(s.stored[n].read, whole.stored[n].read) << what << " item " << n;
                }
            }
            EXPECT_EQ(s.KaiSu, whole.KaiSu) << what;
            if (olderLayout) {
                EXPECT_TRUE(s.heldLines.empty()) << what;
                continue;
            }
            // (a line read across a line break is read, and held as the file holds it)
            EXPECT_FALSE(s.heldLines.empty()) << what;
            EXPECT_TRUE(Settings_EditedHeldLines(s).isEmpty()) << what;
            JobSettings unedited = s;
            VuvSyoki_Rewrite(unedited);
            EXPECT_EQ(bytes(), stored) << what;

            if (!place.edited || s.heldLines.empty())
                continue;
            JobSettings edited = s;
            edited.*place.edited = QStringLiteral("3");
            try {
                VuvSyoki_Rewrite(edited);
                ADD_FAILURE() << what << ": written";
            } catch (const vb::Error& e) {
                EXPECT_TRUE(e.text.contains(QStringLiteral("VuvSyoki.d8e)の %1 行目").arg(place.line))) << what << e.text.toStdString();
            }
            EXPECT_EQ(bytes(), stored) << what;
        }
}

// A damaged floor line's storey height and laps, and a damaged level line's level, are named as
// values no entry writes, by their floor and item, with the line that could not be read; a whole
// file names none of them.
TEST_F(JobSettingsLines, TheQuantitiesOfADamagedLineAreNamed)
{
    const struct {
        int line;
        QStringList named;
    } cases[] = {
        {kFirstFloorLine + 2, {Settings_FloorGridLevel(3) + QStringLiteral(" 階高 (5 行目を読めません)"),
                               Settings_FloorGridLevel(3) + QStringLiteral(" L1 (5 行目を読めません)"),
                               Settings_FloorGridLevel(3) + QStringLiteral(" L2 (5 行目を読めません)")}},
        {kFirstLevelLine, {QStringLiteral("CL-GL(1) (28 行目を読めません)")}},
        {1, {QStringLiteral("L1 (1 行目を読めません)"), QStringLiteral("L2 (1 行目を読めません)"),
             QStringLiteral("L3 (1 行目を読めません)"), QStringLiteral("鉄筋割増率 (1 行目を読めません)")}},
    };
    for (const auto& c : cases) {
        writeLines("VuvSyoki.d8e", damaged(c.line, Damage::ValueTooMany));
        resetJobSettings();
        VuvSyoki_Open();
        QStringList named = Settings_DamagedValues(jobSettings());
        for (const QString& n : c.named)
            EXPECT_TRUE(named.contains(n)) << c.line << " " << n.toStdString() << "\n" << named.join('|').toStdString();
        EXPECT_TRUE(Settings_DamagedMessage(jobSettings()).contains(c.named.first())) << c.line;
    }
    writeLines("VuvSyoki.d8e", settingsLines());
    resetJobSettings();
    VuvSyoki_Open();
    EXPECT_EQ(Settings_DamagedValues(jobSettings()), QStringList());
}

// A file holding a line not read is never written over: an edit of an item of another, whole
// line is refused naming the line not read (where each line stands rests on the lines as the file
// holds them), and a write with nothing changed leaves the file and the record as read (a
// foundation length holding a quote too, which a write would put into form).
TEST_F(JobSettingsLines, AFileHoldingALineNotReadIsNeverWrittenOver)
{
    QStringList lines = damaged(kFirstFloorLine + 3, Damage::ValueTooMany);
    lines[0] = QStringLiteral(R"("1","1","29","4","45*40*20","40",2"35","20")");
    writeLines("VuvSyoki.d8e", lines);
    const QByteArray stored = bytes();
    VuvSyoki_Open();
    JobSettings unedited = jobSettings();
    ASSERT_EQ(unedited.Syoki_L2, QStringLiteral("2\"35\""));
    VuvSyoki_Write(unedited, Settings_LeanConcrete100(unedited), Settings_ColumnTopHookAlways(unedited));
    EXPECT_EQ(bytes(), stored);
    EXPECT_EQ(unedited.Syoki_L2, jobSettings().Syoki_L2);
    EXPECT_EQ(unedited.KaiL2(4), jobSettings().KaiL2(4));

    for (const SettingsText edited : {&JobSettings::TekkinRitu, &JobSettings::ClmHoopRitu}) {
        JobSettings s = jobSettings();
        s.*edited = QStringLiteral("3");
        try {
            VuvSyoki_Rewrite(s);
            ADD_FAILURE() << "written";
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.text.contains(QStringLiteral("の 6 行目は値の数が違うため読めませんでした。"))) << e.text.toStdString();
        }
        EXPECT_EQ(bytes(), stored);
    }
}

// Given the user's word, a file holding a line not read (in each damage, the first, a floor
// line, a level line and the last) is written afresh after an edit: the next reading reads every
// line whole (a line read across a line break too), holds the edit, and every item of the other
// whole lines as the file held it; the refusal of the same write without that word is above.
TEST_F(JobSettingsLines, AFileHoldingALineNotReadIsWrittenAfreshOnTheUsersWord)
{
    writeLines("VuvSyoki.d8e", settingsLines());
    VuvSyoki_Open();
    const JobSettings whole = jobSettings();
    const std::span<const SettingsFileItem> items = settingsFileItems();
    for (const int line : {1, kFirstFloorLine + 3, kFirstLevelLine + 2, kSettingsLines})
        for (const Damage d : {Damage::ValueTooMany, Damage::ValueTooFew, Damage::Missing, Damage::CutByCrLf,
                               Damage::CutAfterComma}) {
            const std::string what = "line " + std::to_string(line) + " damage " + std::to_string(int(d));
            writeLines("VuvSyoki.d8e", damaged(line, d));
            resetJobSettings();
            VuvSyoki_Open();
            JobSettings s = jobSettings();
            if (s.heldLines.empty())
                continue;   // a file of an older layout, or a line of one value
            // (a line missing among alike lines: those the file cannot tell apart are not read)
            const std::vector<JobSettings::HeldLine> held = s.heldLines;
            const auto notRead = [&](int l) {
                return std::any_of(held.begin(), held.end(),
                                   [&](const JobSettings::HeldLine& h) { return !h.stray && h.line == l; });
            };
            s.ClmHoopRitu = QStringLiteral("2.5");
            VuvSyoki_Write(s, Settings_LeanConcrete100(s), Settings_ColumnTopHookAlways(s), SettingsHeldLines::WriteAfresh);
            EXPECT_TRUE(s.heldLines.empty()) << what;
            resetJobSettings();
            VuvSyoki_Open();
            const JobSettings& again = jobSettings();
            EXPECT_TRUE(again.heldLines.empty()) << what << "\n" << bytes().toStdString();
            EXPECT_EQ(again.ClmHoopRitu, QStringLiteral("2.5")) << what;
            ASSERT_EQ(again.stored.size(), items.size()) << what;
            for (size_t n = 0; n < items.size(); ++n) {
                EXPECT_TRUE(again.stored[n].present) << what << " item " << n;
                // (a floor's lap that follows the foundation lengths is written with what it
                // reads as where line 1 is taken anew)
                const bool follows = line == 1 && items[n].kind == SettingsFileItem::Kind::Floor;
                if (items[n].line != line && !notRead(items[n].line) && items[n].line != kSettingsLines - 2 && !follows) {
                    EXPECT_EQ(again.stored[n].text, whole.stored[n].text) << what << " item " << n;
                }
            }
            // the record written stands as the reading of the file: a following rewrite with
            // nothing changed leaves it byte for byte
            const QByteArray written = bytes();
            VuvSyoki_Rewrite(s);
            EXPECT_EQ(bytes(), written) << what;
        }
}
