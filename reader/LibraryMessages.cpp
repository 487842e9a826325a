#include "reader/LibraryMessages.h"

#include "pictures/Logging.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define MARQUETRIX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define MARQUETRIX_SANITIZED 1
#endif
#endif
#if defined(MARQUETRIX_SANITIZED)
#include <sanitizer/common_interface_defs.h>
#endif

namespace reader {
namespace {

int realError = -1; // the real standard error while it is taken
int keptEnd = -1;   // the pipe's end where the kept messages wait

void writeReal(const QByteArray& text) {
    const int fd = realError >= 0 ? realError : STDERR_FILENO;
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}

// A library's message as the reader's log tells it, when its rules ask for it.
void tell(const QString& message) {
    if (!lcReader().isInfoEnabled())
        return;
    const QMessageLogContext context(nullptr, 0, nullptr, lcReader().categoryName());
    writeReal(
        qFormatLogMessage(QtInfoMsg, context, QStringLiteral("library: ") + message).toLocal8Bit() +
        '\n');
}

bool isOwnCategory(const char* category) {
    return category && qstrncmp(category, "marquetrix.", 11) == 0;
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isOwnCategory(context.category)) {
        writeReal(qFormatLogMessage(type, context, message).toLocal8Bit() + '\n');
        return;
    }
    // Qt's and its plugins' messages (the JPEG plugin passes libjpeg's warnings on so): told
    // here, not logged again, which Qt would write past any handler.
    if (type == QtFatalMsg)
        writeReal(qFormatLogMessage(type, context, message).toLocal8Bit() + '\n');
    else
        tell(message);
}

} // namespace

void CaptureLibraryMessages() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    // Room for a megabyte; past it a library's message is lost rather than its writer stopped.
    ::fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
    realError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (realError < 0 || ::dup2(ends[1], STDERR_FILENO) < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        if (realError >= 0)
            ::close(realError);
        realError = -1;
        return;
    }
    ::close(ends[1]);
    keptEnd = ends[0];
#if defined(MARQUETRIX_SANITIZED)
    // A sanitizer's report is no library message: it goes straight to the real stream.
    __sanitizer_set_report_fd(reinterpret_cast<void*>(intptr_t(realError)));
#endif
    qInstallMessageHandler(handle);
}

void ReleaseLibraryMessages() {
    if (keptEnd < 0)
        return;
    ::dup2(realError, STDERR_FILENO);
    QByteArray kept;
    char block[4096];
    for (;;) {
        const ssize_t n = ::read(keptEnd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        kept.append(block, n);
    }
    ::close(keptEnd);
    keptEnd = -1;
    for (const QByteArray& line : kept.split('\n')) {
        if (!line.trimmed().isEmpty())
            tell(QString::fromLocal8Bit(line));
    }
    qInstallMessageHandler(nullptr);
#if defined(MARQUETRIX_SANITIZED)
    __sanitizer_set_report_fd(reinterpret_cast<void*>(intptr_t(STDERR_FILENO)));
#endif
    ::close(realError);
    realError = -1;
}

} // namespace reader
