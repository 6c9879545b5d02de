#pragma once
// page_additions.h - what a job holds of the additions the driver lays on a sheet after the application's own
// drawing (the watermark): the text drawn character by character under the additions' raster operation, the
// pattern of its grey, and whether anything of the page's own drawing comes after it.

#include "tools/sample/job_layout.h"

#include <string>

struct PageAdditions {
    bool found = false;          // the sheet has additions
    std::string rop;             // their raster operation: "#74" laid over the page, "#A8" transparent
    std::string text;            // the characters drawn, in order (a double-byte character as its two bytes)
    std::string pattern;         // the bytes of the brush they are drawn with, as the job holds them
    bool lastOnSheet = false;    // nothing but fonts and characters follow them before the sheet is ejected
};

// The additions on a sheet (from 0) of the job whose layout was read from `job`.
PageAdditions FindPageAdditions(const JobLayout& layout, const std::string& job, int sheet);
