#pragma once

// The limits the picture reader puts on itself before it touches a picture: a decoder that
// goes astray meets them and the process ends, never the machine's memory or the user's time.
namespace reader {

// Address space: enough for a 50-megapixel photo and the reading, far from what a hostile
// picture asks for.
inline constexpr unsigned long long AddressSpaceLimit = 1ull << 30;
// Processor time, in seconds; the caller also stops the reader after its own wall time.
inline constexpr unsigned CpuSecondsLimit = 15;
// Qt's own limit on one decoded picture, in megabytes: 50 megapixels at 4 bytes each and
// some to spare (Qt's default, 128, stops at about 33 megapixels).
inline constexpr int PictureAllocationLimitMb = 256;

// Sets the limits on this process; false when the system refused one (logged).
bool ApplyLimits();

} // namespace reader
