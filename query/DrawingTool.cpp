#include "query/DrawingTool.h"

#include "core/FileErrors.h"
#include "query/Output.h"
#include "query/Status.h"

#include <QString>
#include <cerrno>
#include <string>
#include <unistd.h>

namespace query {

namespace {

// The tool's place relative to this program's own file, as the installed layout and the build
// tree both have it.
std::string drawingTool() {
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    const std::string path(self, size_t(n));
    return path.substr(0, path.rfind('/') + 1) + MARQUETRIX_QUERY_DRAW_RELATIVE;
}

} // namespace

int BecomeDrawingTool(char* argv[]) {
    const std::string tool = drawingTool();
    if (!tool.empty())
        ::execv(tool.c_str(), argv);
    const int error = tool.empty() ? ENOENT : errno;
    Complain(QStringLiteral("рисунок не сохранён: не удаётся запустить «%1»: %2")
                 .arg(QString::fromLocal8Bit(tool.c_str()),
                      fileio::reasonText(error, fileio::Access::Read)));
    return Usage;
}

} // namespace query
