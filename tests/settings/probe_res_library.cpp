// probe_res_library.cpp - the probe resource library QNRESPRB.DLL: texts at the limits of the string cache.
#include "settings/probe_res_library.h"
#include "host/resource_data.h"
#include "res/bitmap_canvas.h"

#include <vector>

// Exported with default visibility so it can be found by name. Each table is a function-local
// static, built once on the first call in the order written.
extern "C" __attribute__((visibility("default"))) const host::ResourceDirectory* HostResourceDirectory(void)
{
    // Ids in ascending order, as a resource directory keeps them.
    static const std::vector<UINT> ids = [] {
        std::vector<UINT> all = {kProbeBelowRangeId, kProbeFirstId, kProbeAlwaysEmptyId, kProbeLongestId,
                                 kProbeTooLongId};
        for (UINT i = 0; i < kProbeBulkCount; ++i)
            all.push_back(kProbeBulkFirstId + i);
        all.push_back(kProbeLastId);
        all.push_back(kProbeAboveRangeId);
        return all;
    }();
    // The texts live in their own static vector, so the c_str() pointers that the rows keep stay
    // valid as long as the directory does.
    static const std::vector<std::u16string> texts = [] {
        std::vector<std::u16string> all;
        for (UINT id : ids)
            all.push_back(ProbeText(id));
        return all;
    }();
    static const std::vector<host::StringResource> rows = [] {
        std::vector<host::StringResource> all;
        for (std::size_t i = 0; i < ids.size(); ++i)
            all.push_back({ids[i], texts[i].c_str()});
        return all;
    }();
    static const DWORD palette[] = {0x000000, 0xFFFFFF};
    static const BYTE bits[] = {0, 1, 0, 0, 1, 0, 0, 0};   // two rows of two 8-bit pixels, padded to 4 bytes
    // Declared static outside the lambda, so the set it fills lives as long as the bitmap rows
    // taken from it.
    static res::BitmapSet pictures;
    static const std::vector<host::BitmapResource> bitmaps = [] {
        res::Canvas masked(kProbeMaskedWidth, kProbeMaskedHeight);
        masked.Fill(1, 1, 3, 3, res::Ink::Red);
        pictures.AddMasked(kProbeMaskId, kProbeImageId, masked);
        res::Canvas tint(kProbeMaskedWidth, kProbeMaskedHeight, res::Ink::Black);
        tint.Fill(0, 0, 2, kProbeMaskedHeight, res::Ink::White);
        pictures.Add(kProbeTintId, tint);
        pictures.Add(kProbeOddId, res::Canvas(3, 5, res::Ink::Blue));
        pictures.Add(kProbeLogoWithoutMaskId, res::Canvas(6, 4, res::Ink::Red));
        // Seal is called after the last Add and before Rows and Count are read.
        pictures.Seal();
        // The raw 2×2, 8-bit bitmap with a two-colour palette comes first, followed by every
        // picture in the sealed set.
        std::vector<host::BitmapResource> all = {{kProbeBitmapId, 2, 2, 8, palette, 2, bits}};
        all.insert(all.end(), pictures.Rows(), pictures.Rows() + pictures.Count());
        return all;
    }();
    static const host::IconResource icons[] = {{kProbeIconId, 32, 32}};
    static const host::IconResource cursors[] = {{kProbeCursorId, 32, 32}};
    // Strings and bitmaps use their vectors' sizes, with one icon and one cursor. The last kind is
    // left empty with a null pointer and a count of 0.
    static const host::ResourceDirectory directory = {
        rows.data(), static_cast<UINT>(rows.size()), bitmaps.data(), static_cast<UINT>(bitmaps.size()), icons, 1, cursors, 1, nullptr, 0,
    };
    return &directory;
}
