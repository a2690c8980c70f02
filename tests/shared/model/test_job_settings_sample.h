#pragma once
// A sample settings file as the settings window writes it, its items by line, and the fixture of
// the settings file's tests.
#include "shared/model/jobfiles/job_settings.h"

#include "platform/core/cp932.h"
#include "test_job_fixture.h"

#include <QStringList>
#include <map>

namespace qrt95::testing::settings_sample {

inline QString q(const QString& s) { return '"' + s + '"'; }

// The items of the fixed lines of a sample file, by line, in file order.
inline const std::map<int, QStringList>& sampleItems()
{
    static const std::map<int, QStringList> m = {
        {1, {"1", "1", "29", "4", "45*40*20", "40", "35", "20"}},
        {2, {"1", "19", "1", "05", "1"}},
        {33, {"1.5", "上伸長下ｱﾝｶｰ", "15", "1/2", "10+13", "2+1", "13", "2"}},
        {34, {"50"}},
        {35, {"1"}},
    };
    return m;
}

// The sample's text of one item of the table.
inline QString sampleValue(const SettingsItem& item)
{
    int pos = 0;
    for (const SettingsItem& it : settingsItems()) {
        if (it.field == item.field)
            break;
        if (it.line == item.line)
            ++pos;
    }
    return sampleItems().at(item.line).value(pos);
}

inline QString quotedLine(const QStringList& items)
{
    QStringList quoted;
    for (const QString& t : items)
        quoted << q(t);
    return quoted.join(',');
}

// The 35 lines of a settings file as the settings window writes them.
inline QStringList settingsLines()
{
    QStringList l;
    l << quotedLine(sampleItems().at(1)) << quotedLine(sampleItems().at(2));
    const QStringList names = {"B1", "01", "02", "03", "04", "05", "P1"};
    for (int i = 1; i <= 25; ++i)
        l << q(i <= names.size() ? names[i - 1] : QString()) + ',' + q(i <= 7 ? "3500-40+35" : "-+");
    for (int k = 1; k <= 5; ++k)
        l << q(k == 1 ? "1200" : "");
    for (int line : {33, 34, 35})
        l << quotedLine(sampleItems().at(line));
    return l;
}

// A job folder and settings as none were read, before and after each test; the settings file
// as it stands.
class SettingsFileTest : public JobFolderTest {
protected:
    void SetUp() override
    {
        JobFolderTest::SetUp();
        resetJobSettings();
    }
    void TearDown() override
    {
        resetJobSettings();
        JobFolderTest::TearDown();
    }
    QByteArray bytes() const { return readAll(jobDir() + "/VuvSyoki.d8e"); }
    QString text() const { return vb::fromCp932(bytes()); }
    QStringList lines() const { return text().split("\r\n"); }

    // The sample file read into the record.
    JobSettings& readSample()
    {
        writeLines("VuvSyoki.d8e", settingsLines());
        VuvSyoki_Open();
        return jobSettings();
    }
};

} // namespace qrt95::testing::settings_sample
