#pragma once

namespace reader {

// Qt converts and scales large pictures on the threads of its global pool and waits for them;
// a thread that cannot be started (the reader's memory limit leaves no room for a dozen
// stacks on a machine with many processors) was waited for for ever. The pool is held to one
// thread, started here, before any picture, and kept for the process's life; false when even
// that one could not be started (logged), and the pool is then left alone, never to be
// waited for. The reader's own conversions never use the pool (pictures/PictureConversion.h),
// nor do Qt's decoders, so that it reads on its own thread either way.
bool HoldToOneThread();

} // namespace reader
