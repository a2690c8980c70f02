#include "shared/model/jobfiles/job_readers_lists.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"

#include <algorithm>

namespace qrt95 {

void BemListArrays::ReDim(int marks)
{
    Items.ReDim(marks, kBemListItems);
    Line4Value2.ReDim(marks);
}

namespace {

constexpr int kLine2 = 15;   // items of line 2 start after 15
constexpr int kLine3 = 28;
constexpr int kLine4 = 39;

void readItems(JobFileReader& in, vb::Array2<QString>& items, int i, int first, int last)
{
    for (int k = first; k <= last; ++k)
        in.get(items(i, k));
}

// Line 2 items 4 and 7 of a "両端中央" mark are those of items 6 and 9.
void copyBothEnds(vb::Array2<QString>& items, int i)
{
    if (items(i, 3) == QStringLiteral("両端中央")) {
        items(i, kLine2 + 4) = items(i, kLine2 + 6);
        items(i, kLine2 + 7) = items(i, kLine2 + 9);
    }
}

// Line 4 item 7 over 100 with item 5 over 0 becomes item 7 \ item 5.
void divideLine4(vb::Array2<QString>& items, int i)
{
    QString& item7 = items(i, kLine4 + 7);
    const QString& item5 = items(i, kLine4 + 5);
    const double v7 = vb::Val(item7);
    const double v5 = vb::Val(item5);
    if (!(v7 > 100 && v5 > 0))
        return;
    try {
        const int32_t d = vb::CLng(v5);
        if (d == 0)
            return;
        item7 = QString::number(vb::CLng(v7) / d);
    } catch (const vb::Error&) {
    }
}

// A non-empty text that is no number: in the four-line layout line 4 starts with
// a number, in the older layout this is already the next mark's name.
bool notANumber(const QString& text)
{
    if (text.isEmpty() || vb::Val(text) != 0)
        return false;
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return !ok;
}

} // namespace

QString BemListFileName(double floor) { return FloorFileName(QStringLiteral("BEMlist"), floor); }

void BemList_Read(double floor, int16_t& count, BemListArrays& a)
{
    const QString path = JobFilePath(BemListFileName(floor));
    bool older = false;
    {
        JobFileReader in(path, JobFileReader::SkipFailures);
        if (!in.opened()) {
            count = 0;
            return;
        }
        count = ReadCounted(in, [&](int i) {
            if (older)
                return;
            readItems(in, a.Items, i, 1, 15);
            if (a.Items(i, 3) == QStringLiteral("内端中央外端"))
                a.Items(i, 3) = QStringLiteral("始端中央終端");
            readItems(in, a.Items, i, kLine2 + 1, kLine3);
            copyBothEnds(a.Items, i);
            readItems(in, a.Items, i, kLine3 + 1, kLine4);
            QString first;
            in.get(first);
            if (notANumber(first)) {
                older = true;
                in.close();
                return;
            }
            a.Items(i, kLine4 + 1) = first;
            in.get(a.Line4Value2(i));
            readItems(in, a.Items, i, kLine4 + 3, kLine4 + 9);
            divideLine4(a.Items, i);
        });
    }
    if (!older)
        return;

    // Older layout: three lines per mark, read again from the start.
    ClearArray(a.Items);
    ClearArray(a.Line4Value2);
    JobFileReader in(path, JobFileReader::SkipFailures);
    count = ReadCounted(in, [&](int i) {
        readItems(in, a.Items, i, 1, 15);
        readItems(in, a.Items, i, kLine2 + 1, kLine3);
        copyBothEnds(a.Items, i);
        readItems(in, a.Items, i, kLine3 + 1, kLine4);
    });
}

} // namespace qrt95
