#include "query/Streams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace query {
namespace {

bool closedAtStart[3] = {false, false, false};

} // namespace

void GuardStandardStreams() {
    for (int fd = 0; fd < 3; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        closedAtStart[fd] = true;
        // open() gives the lowest free number: this one.
        ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    }
}

bool StandardInputClosed() {
    return closedAtStart[0];
}

bool StandardOutputClosed() {
    return closedAtStart[1];
}

} // namespace query
