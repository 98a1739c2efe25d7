#pragma once

// Tunes the C library's heap, from which a software renderer takes its textures. Where the library
// has no such controls these do nothing. For the engine's own use.
namespace Heap {

// Touching fresh memory four kilobytes at a time can take longer than decoding the picture that fills it.
void PreferHugePages();

// Gives the system back what has been freed.
void Trim();

}  // namespace Heap
