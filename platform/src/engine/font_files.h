#pragma once
// font_files.h - FreeType and the font files it has opened: one library and one face object per file, kept for
// the process. FreeType's objects are not safe to share between threads, so every use of them is under the one
// lock FreeTypeLock hands out.

#include <mutex>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform::engine {

// Holds the lock over every FreeType object while it lives.
std::unique_lock<std::mutex> FreeTypeLock();

// The library, made on first use; the caller holds the lock.
FT_Library FreeTypeLibrary();

// The face of the font file, opened on first use and kept; the caller holds the lock. A file that cannot be
// opened stops the process with a message naming it: without its fonts the stand-in cannot measure or draw
// text as the system would, and tools/setup-deps installs them.
FT_Face FaceOfFile(const char* path);

// Scales the face to a size in 26.6 pixels across and down, unless it already has that size; the caller holds
// the lock.
void SizeFace(FT_Face face, FT_F26Dot6 width, FT_F26Dot6 height);

} // namespace platform::engine
