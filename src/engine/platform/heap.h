#pragma once

// A software renderer takes its textures from the C library's heap, and touching fresh memory four
// kilobytes at a time takes longer than unpacking the pictures that fill it. After this call the heap
// uses huge pages and keeps what is freed, where the library has such controls. For the engine's own use.
void TuneHeapForTextures();
