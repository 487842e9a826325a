#pragma once

namespace phonecodes {

// The telephone window object's own variables: they carry over from one opening of the
// section to the next unless its load (or the first showing of the countries page) sets them. The
// shell keeps them for the whole run.
struct TelState {
    int citySearchColumn = 1;    // sub-item of ListView1 the quick search compares
    int countrySearchColumn = 1; // sub-item of ListView2
    bool countriesLoaded = false;
};

} // namespace phonecodes
