#pragma once

#include "pictures/PictureLimits.h"

// The limits the picture reader puts on itself before it touches a picture: a decoder that
// goes astray meets them and the process ends, never the machine's memory or the user's time.
// A limit reached is answered as such ("none time-limit", "none memory-limit"), so that the
// user hears what happened rather than "nothing found".
namespace reader {

// Address space (pictures::ReaderMemoryBytes).
inline constexpr unsigned long long AddressSpaceLimit = pictures::ReaderMemoryBytes;
// Processor time, in seconds.
inline constexpr unsigned CpuSecondsLimit = 15;
// Wall time, in seconds, for the whole reading (the full reader keeps what the first one left):
// a wait that uses no processor (on a thread that never started) meets this one. Below the
// caller's own 20 s, after which it stops the reader without an answer.
inline constexpr unsigned WallSecondsLimit = 18;
// Qt's own limit on one decoded picture, in megabytes: 50 megapixels at 8 bytes each (16-bit
// colour) and some to spare (Qt's default, 128, stops at about 33 megapixels of 4 bytes).
inline constexpr int PictureAllocationLimitMb = 450;

// Sets the limits on this process and answers for them when they are reached; false when the
// system refused one (logged).
bool ApplyLimits();

// The answer is about to be written: no limit answers any more, and none interrupts it.
void EndLimits();

} // namespace reader
