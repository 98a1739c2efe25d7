#pragma once

// A software renderer takes its textures from the C library's heap, and touching fresh memory four
// kilobytes at a time takes longer than unpacking the pictures that fill it. After this call the heap
// uses huge pages and keeps what is freed, where the library has such controls. For the engine's own use.
void TuneHeapForTextures();

// Gives the system back the pages of the heap that hold nothing, where the library can, as when one scene's
// pictures have gone and the next may need fewer. The heap keeps their addresses.
void GiveBackFreeMemory();
