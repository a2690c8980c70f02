#pragma once
// The hand-over file written whole or not at all: the lines go to a temporary file beside it,
// opened at the first line (no line, no file), which takes the file's name when the run commits.
#include "cadpick/view/jww_canvas.h"

#include <QSaveFile>
#include <QString>

#include <memory>

namespace cadpick {

class CadzFile_Writer : public JwwHandOver {
public:
    explicit CadzFile_Writer(const QString& path) : path_(path) {}
    ~CadzFile_Writer() override;

    void append(const QByteArray& line) override;
    int lines() const { return lines_; }
    // Renames the whole file into place; false (and no file) when a write failed. Without a line
    // there is nothing to commit and the result is true.
    bool commit();
    // Why the last open, write or commit failed.
    QString error() const { return error_; }

private:
    QString path_;
    std::unique_ptr<QSaveFile> file_;
    int lines_ = 0;
    bool failed_ = false;
    QString error_;
};

}  // namespace cadpick
