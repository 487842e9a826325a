#pragma once

namespace query {

// Exit statuses, as console tools give them.
enum Status {
    Found = 0,    // everything found and valid
    NotFound = 1, // something not found, not a code, or not genuine
    Usage = 2,    // wrong usage, unreadable input, unwritable output
};

// The worse of two statuses.
constexpr Status worse(Status a, Status b) {
    return a > b ? a : b;
}

} // namespace query
