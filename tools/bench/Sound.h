#pragma once

namespace hayloft {

// What reaches the sound device while the game plays in real time: holes, the time from a tap to its sound, and the
// peak of a pile. Each runs the output as SDL's disk device, which takes a period at a time at the pace it would play.
void AddSoundBenchmarks();

}  // namespace hayloft
