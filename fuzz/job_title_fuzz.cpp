// "tytle.d8e": the job name, date, progress and scale read from the input read back the same
// after the title file is written from them.
#include "fuzz_job.h"
#include "fuzz_reread.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_title.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzzjob::decodable(data, size))
        return 0;
    const QString in = fuzzjob::putJobFile(QStringLiteral("tytle.d8e"), data, size);
    QString name, date;
    int16_t progress = 0;
    float scale = 0;
    qrt95::Tytle_Read(in, name, date, progress, scale);

    qrt95::JobContext& job = qrt95::jobContext();
    job.KojiNo = QStringLiteral("001");
    QString writtenName = name, writtenDate = date;
    try {
        qrt95::Tytle_Write(writtenName, writtenDate, progress, scale);
    } catch (const vb::Error&) {
        return 0;   // a name no folder can have
    }
    // the cleaned name and date of a read are clean already
    fuzzjob::checkSame(name, writtenName, "name as written");
    fuzzjob::checkSame(date, writtenDate, "date as written");
    QString nameBack, dateBack;
    int16_t progressBack = 0;
    float scaleBack = 0;
    qrt95::Tytle_Read(job.DriveInUse + job.KojiFolder + QStringLiteral("tytle.d8e"), nameBack, dateBack,
                      progressBack, scaleBack);
    fuzzjob::checkSame(name, nameBack, "name");
    fuzzjob::checkSame(date, dateBack, "date");
    fuzzjob::checkSameValue(int(progress), int(progressBack), "progress");
    fuzzjob::checkSameValue(scale, scaleBack, "scale");
    // the job folder the write made goes again
    QDir(vb::localPath(job.DriveInUse + job.KojiFolder)).removeRecursively();
    fuzzjob::jobDir();
    return 0;
}
