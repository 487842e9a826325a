#pragma once

#include <QByteArray>
#include <optional>

namespace query {

// The most text the tool reads from one input: a shop's ingredient lists for years fit in a
// fraction of it, and /dev/zero or an endless pipe is stopped there.
inline constexpr qint64 MaxTextBytes = 16 * 1024 * 1024;

// The bytes of the input named on the command line (OpenInput), at most MaxTextBytes; nothing,
// with the reason said on standard error, when it cannot be read or holds more.
std::optional<QByteArray> ReadTextInput(const QByteArray& name);

} // namespace query
