#include "reader/Threads.h"

#include "pictures/Logging.h"

#include <QSemaphore>
#include <QThreadPool>
#include <cstdlib>
#include <cstring>
#include <pthread.h>

namespace reader {
namespace {

void* nothing(void*) {
    return nullptr;
}

// Whether a thread can be started at all: asked of the system directly, since Qt's pool, once
// it has failed to start one, waits for it until the end, the process's exit included.
bool threadsStart() {
    pthread_t probe;
    const int error = ::pthread_create(&probe, nullptr, nothing, nullptr);
    if (error != 0) {
        qCWarning(lcReader) << "no thread can be started:" << std::strerror(error);
        return false;
    }
    ::pthread_join(probe, nullptr);
    return true;
}

} // namespace

bool HoldToOneThread() {
    if (!threadsStart())
        return false;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    // Static: a task that never ran (no thread) must not outlive what it signals.
    static QSemaphore started;
    pool->start([] {
        // The thread's own heap, taken now rather than under the limits later.
        std::free(std::malloc(64));
        started.release();
    });
    if (started.tryAcquire(1, 5000))
        return true;
    qCWarning(lcReader) << "Qt's thread pool could not start its thread";
    return false;
}

} // namespace reader
