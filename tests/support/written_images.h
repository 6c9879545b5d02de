#pragma once
// written_images.h - the one-bit images a job or a piece of one holds, unpacked: where the writer put each and its
// rows, for the tests that look at what was drawn as pictures (glyph images above all).

#include "win/windows.h"

#include <cstdio>
#include <string>
#include <vector>

// One image the writer wrote: its place, its size and its rows (unpacked), from "mta" to "!>;".
struct WrittenImage {
    LONG x = 0, y = 0, width = 0, height = 0;
    std::vector<BYTE> rows;   // (width + 7) / 8 bytes a row

    // The pixels set, for comparing pictures of one glyph.
    size_t Ink() const
    {
        size_t n = 0;
        for (BYTE b : rows)
            n += static_cast<size_t>(__builtin_popcount(b));
        return n;
    }
};

// The one-bit images at their own size ("imt 1", "imm 1") in the bytes, in order.
inline std::vector<WrittenImage> ImagesIn(const std::string& bytes)
{
    std::vector<WrittenImage> images;
    for (size_t at = bytes.find("mta "); at != std::string::npos; at = bytes.find("mta ", at + 1)) {
        WrittenImage image;
        char kind[4] = {};
        long cbRow = 0, cbData = 0;
        int used = 0;
        if (std::sscanf(bytes.c_str() + at, "mta %ld %ld;\n%3s 1 %ld %ld %ld %ld <!%n", &image.x, &image.y, kind,
                        &image.width, &image.height, &cbRow, &cbData, &used) != 7 || used == 0)
            continue;
        const std::string data = bytes.substr(at + used, static_cast<size_t>(cbData));
        if (std::string(kind) == "imm") {
            image.rows.assign(data.begin(), data.end());
        } else {   // PackBits, row after row
            for (size_t i = 0; i < data.size();) {
                const auto control = static_cast<signed char>(data[i++]);
                if (control >= 0) {
                    image.rows.insert(image.rows.end(), data.begin() + i, data.begin() + i + control + 1);
                    i += static_cast<size_t>(control) + 1;
                } else {
                    image.rows.insert(image.rows.end(), static_cast<size_t>(1 - control), data[i++]);
                }
            }
        }
        images.push_back(image);
    }
    return images;
}
