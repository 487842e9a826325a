#pragma once

// The standard streams as the program found them at start. A stream that was closed gets
// /dev/null in its place, so that no descriptor the program opens later (Qt's own, a pipe to
// the picture reader) takes its number and is read or written by mistake; the program still
// knows it was closed and says so.
namespace query {

// Call first thing in main, before Qt opens anything.
void GuardStandardStreams();

bool StandardInputClosed();
bool StandardOutputClosed();

} // namespace query
