#pragma once

// A software renderer takes its textures from the C library's heap. After this call the heap keeps
// what is freed, where the library has such controls, so that the next scene's pages land in memory
// that has been touched already. It asks for no huge pages: they would make an atlas page's first
// reading about a tenth quicker, but hold megabytes that nothing uses. For the engine's own use.
void TuneHeapForTextures();
