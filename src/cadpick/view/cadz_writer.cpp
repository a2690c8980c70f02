/*
 * Sends lines to a QSaveFile: the first append opens it, commit renames it into place, and the
 * destructor discards what was not committed.
 */
#include "cadpick/view/cadz_writer.h"

namespace cadpick {

CadzFile_Writer::~CadzFile_Writer()
{
    if (file_)
        file_->cancelWriting();
}

void CadzFile_Writer::append(const QByteArray& line)
{
    // After a failure further lines are dropped, and error_ keeps the first cause.
    if (failed_)
        return;
    if (!file_) {
        file_ = std::make_unique<QSaveFile>(path_);
        if (!file_->open(QIODevice::WriteOnly)) {
            failed_ = true;
            error_ = file_->errorString();
            return;
        }
    }
    if (file_->write(line) != line.size() || file_->write("\r\n", 2) != 2) {
        failed_ = true;
        error_ = file_->errorString();
        file_->cancelWriting();
        return;
    }
    ++lines_;
}

bool CadzFile_Writer::commit()
{
    if (failed_)
        return false;
    if (!file_)
        return true;
    const bool ok = file_->commit();
    // Read before the reset destroys the file object.
    if (!ok)
        error_ = file_->errorString();
    file_.reset();
    failed_ = !ok;
    return ok;
}

}  // namespace cadpick
