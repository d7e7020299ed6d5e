#pragma once

#include <string>
#include <vector>

#include "Dsp.h"
#include "Manifest.h"

namespace assetgen {

// Composes and renders a music loop from its manifest entry: tempo (beats per minute), key (a note name
// such as C, F#, Bb), scale (major, minor, dorian, harmonic, pentatonic), chords (scale degrees, one per
// bar, e.g. "1,5,6,4"), bars, meter (4 or 6), lead, bass and drums (styles below). The melody is drawn
// from the scale by a random source seeded with the file name, so each track is its own and every run
// writes the same notes. Notes that ring past the end wrap round to the start: the loop is seamless.
//
// Leads: pluck, square, bell, organ, brass, pad. Bass: root, octave, walk, pulse. Drums: none, pop, four,
// march, jig, rock, halftime, swing.
Samples renderMusic(const ManifestEntry& entry, std::vector<std::string>& errors);

}  // namespace assetgen
