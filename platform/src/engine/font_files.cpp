// font_files.cpp - the FreeType library, the faces of the font files, and their current sizes.
#include "engine/font_files.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace platform::engine {
namespace {

std::mutex& Guard()
{
    static auto* guard = new std::mutex();
    return *guard;
}

struct OpenFace {
    FT_Face face = nullptr;
    FT_F26Dot6 width = 0;    // the size last set, 0 before the first
    FT_F26Dot6 height = 0;
};

std::map<std::string, OpenFace>& OpenFaces()
{
    static auto* faces = new std::map<std::string, OpenFace>();
    return *faces;
}

std::map<FT_Face, OpenFace*>& SizesByFace()
{
    static auto* sizes = new std::map<FT_Face, OpenFace*>();
    return *sizes;
}

[[noreturn]] void Stop(const char* what, const char* path, FT_Error error)
{
    std::fprintf(stderr, "platform: %s %s (FreeType error %d); tools/setup-deps installs the fonts\n", what,
                 path != nullptr ? path : "", static_cast<int>(error));
    std::abort();
}

} // namespace

std::unique_lock<std::mutex> FreeTypeLock()
{
    return std::unique_lock<std::mutex>(Guard());
}

FT_Library FreeTypeLibrary()
{
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (const FT_Error error = FT_Init_FreeType(&made); error != 0)
            Stop("cannot start FreeType", nullptr, error);
        return made;
    }();
    return library;
}

FT_Face FaceOfFile(const char* path)
{
    auto& faces = OpenFaces();
    const auto found = faces.find(path);
    if (found != faces.end())
        return found->second.face;
    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Face(FreeTypeLibrary(), path, 0, &face); error != 0)
        Stop("cannot open the font file", path, error);
    OpenFace& open = faces[path];
    open.face = face;
    SizesByFace()[face] = &open;
    return face;
}

void SizeFace(FT_Face face, FT_F26Dot6 width, FT_F26Dot6 height)
{
    OpenFace* open = SizesByFace().at(face);
    if (open->width == width && open->height == height)
        return;
    // At 72 dpi a point is a pixel: the sizes are the em's pixels. The TrueType driver rounds them to whole
    // pixels for hinting, as the fonts' headers ask.
    if (const FT_Error error = FT_Set_Char_Size(face, width, height, 72, 72); error != 0)
        Stop("cannot scale the font", face->family_name, error);
    open->width = width;
    open->height = height;
}

} // namespace platform::engine
