#include "query/Commands.h"

namespace query {

Status UsageError(const QString& reason) {
    Complain(reason + QStringLiteral("\nсправка: marquetrix-query --help"));
    return Usage;
}

} // namespace query
