#pragma once
// The files the layer reads whole and writes, told to a listener: for benchmarks that measure
// a run's bare file work. Nothing listens unless one is set. read() comes on the reading thread;
// written() may come on the file layer's writer thread (file_commits.h), one call at a time.
#include <QByteArray>
#include <QString>

namespace vb::testhooks {

class FileTrace {
public:
    virtual ~FileTrace() = default;
    virtual void read(const QString& localPath) = 0;
    // a whole file written (through a temporary file) with these bytes
    virtual void written(const QString& localPath, const QByteArray& bytes) = 0;
    // The files this thread told of since its last set ended were replaced as one set: all
    // written, then all flushed, then renamed in order.
    virtual void setEnded() {}
};

// The listener in force; returns the one it replaces (nullptr: none).
FileTrace* setFileTrace(FileTrace* trace);
FileTrace* fileTrace();
// Tells the listener in force, if any, of a written file (one call at a time).
void traceWritten(const QString& localPath, const QByteArray& bytes);
// Tells the listener in force, if any, that this thread's set of written files ended.
void traceSetEnded();

}  // namespace vb::testhooks
