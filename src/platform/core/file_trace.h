#pragma once
// The files the layer reads whole and writes, told to a listener: for benchmarks that measure
// a run's bare file work. Nothing listens unless one is set; not for several threads at once.
#include <QByteArray>
#include <QString>

namespace vb::testhooks {

class FileTrace {
public:
    virtual ~FileTrace() = default;
    virtual void read(const QString& localPath) = 0;
    // a whole file written (through a temporary file) with these bytes
    virtual void written(const QString& localPath, const QByteArray& bytes) = 0;
};

// The listener in force; returns the one it replaces (nullptr: none).
FileTrace* setFileTrace(FileTrace* trace);
FileTrace* fileTrace();

}  // namespace vb::testhooks
