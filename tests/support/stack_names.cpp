// stack_names.cpp - calls placed in their module files through the sanitizer, and named from the files' debug
// information by the host's symbolizer.
#include "support/stack_names.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <utility>

extern "C" {
__attribute__((weak)) int __sanitizer_get_module_and_offset_for_pc(void* pc, char* module_path,
                                                                   std::size_t module_path_len, void** pc_offset);
__attribute__((weak)) void __sanitizer_symbolize_pc(void* pc, const char* fmt, char* out_buf,
                                                    std::size_t out_buf_size);
}

namespace heap {
namespace {

// The call's place as the process is mapped now. The sanitizer reads the host loader's list of modules again
// after every load and unload.
CallPlace PlaceNow(std::uintptr_t call)
{
    CallPlace place;
    place.call = call;
    char module[4096];
    void* offset = nullptr;
    if (__sanitizer_get_module_and_offset_for_pc != nullptr
        && __sanitizer_get_module_and_offset_for_pc(reinterpret_cast<void*>(call), module, sizeof module, &offset)) {
        place.module = module;
        place.offset = reinterpret_cast<std::uintptr_t>(offset);
    }
    return place;
}

// The file with the links on the way to it resolved; the path itself when that fails.
std::string ResolvedFile(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path resolved = std::filesystem::canonical(path, ec);
    return ec ? path : resolved.string();
}

std::string Hex(std::uintptr_t value)
{
    char digits[2 * sizeof value];
    const auto result = std::to_chars(digits, std::end(digits), value, 16);
    return "0x" + std::string(digits, result.ptr);
}

// The path as one word of a shell command.
std::string Quoted(const std::string& path)
{
    std::string quoted = "'";
    for (const char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// What the host's symbolizer says of each offset in the file: "    function file:line" for each function
// inlined at the call, innermost first, then for the function it lies in. Offsets it knows no function of are
// left out; a function it knows no line of reads "    function (file+0xoffset)". LLVM's symbolizer reads the
// inlined calls of either compiler's debug information, binutils' addr2line (the one there always is) not all
// of them; both answer alike: with -a each offset's answer starts with the offset, as with -i an answer is one
// pair of lines (function, file:line) or several.
std::map<std::uintptr_t, std::string> NameInFile(const std::string& file, const std::set<std::uintptr_t>& offsets)
{
    std::map<std::uintptr_t, std::string> named;
    constexpr std::size_t kPerRun = 200;   // keeps a command line short
    for (auto next = offsets.begin(); next != offsets.end();) {
        std::string arguments = "-a -f -i -C -e " + Quoted(file);
        for (std::size_t n = 0; n < kPerRun && next != offsets.end(); ++n, ++next)
            arguments += " " + Hex(*next);
        const std::string command = "if command -v llvm-symbolizer >/dev/null; then llvm-symbolizer "
                                    "--output-style=GNU " + arguments + "; else addr2line " + arguments +
                                    "; fi 2>/dev/null";
        FILE* answer = popen(command.c_str(), "r");
        if (answer == nullptr)
            break;
        std::vector<std::string> lines;
        char line[4096];
        while (std::fgets(line, sizeof line, answer) != nullptr)
            lines.emplace_back(line, std::strcspn(line, "\n"));
        pclose(answer);
        std::uintptr_t offset = 0;
        for (std::size_t i = 0; i < lines.size();) {
            if (lines[i].rfind("0x", 0) == 0) {
                offset = static_cast<std::uintptr_t>(std::stoull(lines[i], nullptr, 16));
                ++i;
                continue;
            }
            const std::string& function = lines[i];
            // "file:line (discriminator n)": the discriminator tells apart the blocks of a line, not for a reader.
            std::string where = i + 1 < lines.size() ? lines[i + 1] : "??";
            where = where.substr(0, where.find(" (discriminator"));
            if (where.rfind("??", 0) == 0 || where.rfind(":", 0) == 0)   // "??:0", "??:?" or ":?": no file
                where = "(" + file + "+" + Hex(offset) + ")";
            if (function != "??")
                named[offset] += "    " + function + " " + where + "\n";
            i += 2;
        }
    }
    return named;
}

// The sanitizer's name of a call whose module is still mapped where it was, for what the files' debug
// information does not name (the C library's functions, the sanitizer's); empty otherwise.
std::string SanitizerLines(const CallPlace& place)
{
    if (__sanitizer_symbolize_pc == nullptr || place.module.empty() || PlaceNow(place.call) != place)
        return {};
    char out[4096] = {};   // a text per function, inlined ones first, each ended by a zero, the last by two
    __sanitizer_symbolize_pc(reinterpret_cast<void*>(place.call), "%f %L", out, sizeof out - 1);
    std::string lines;
    for (const char* function = out; *function != '\0'; function += std::strlen(function) + 1)
        lines += "    " + std::string(function) + "\n";
    return lines;
}

// The test framework or the fuzzer that ran the test or harness, or the start of the process: the same in
// every stack.
bool IsRunner(const std::string& lines)
{
    for (const char* runner : {"testing::", "/googletest/", "fuzzer::", "    main ", "libc.so", "    _start "})
        if (lines.find(runner) != std::string::npos)
            return true;
    return false;
}

} // namespace

PlacedStack PlaceCalls(void* const* returnAddresses, std::size_t count)
{
    PlacedStack stack;
    for (std::size_t f = 1; f < count; ++f)
        // A return address follows its call, which may be the last instruction of a line or a function.
        stack.push_back(PlaceNow(reinterpret_cast<std::uintptr_t>(returnAddresses[f]) - 1));
    return stack;
}

UnmappedModule DescribeModule(std::uintptr_t begin, std::uintptr_t end)
{
    const CallPlace place = PlaceNow(begin);
    if (place.module.empty())
        return {};
    return {begin, end, begin - place.offset, ResolvedFile(place.module)};
}

PlacedStack PlaceCallsOfAnyTime(void* const* returnAddresses, std::size_t count,
                                const std::set<UnmappedModule>& unmapped)
{
    PlacedStack stack = PlaceCalls(returnAddresses, count);
    for (CallPlace& place : stack) {
        std::vector<std::pair<std::string, std::uintptr_t>> places;
        for (const UnmappedModule& module : unmapped)
            if (module.begin <= place.call && place.call < module.end)
                places.emplace_back(module.file, place.call - module.base);
        if (places.empty())
            continue;   // no module left there: the one there now, or none, is where the call lay
        if (!place.module.empty())
            places.emplace_back(ResolvedFile(place.module), place.offset);
        const bool alike = std::all_of(places.begin(), places.end(), [&](const auto& p) { return p == places[0]; });
        place = alike ? CallPlace{place.call, places[0].first, places[0].second} : CallPlace{place.call, {}, 0};
    }
    return stack;
}

std::vector<std::string> NameStacks(const std::vector<const PlacedStack*>& stacks)
{
    std::map<std::string, std::set<std::uintptr_t>> wanted;
    for (const PlacedStack* stack : stacks)
        for (const CallPlace& place : *stack)
            if (!place.module.empty())
                wanted[place.module].insert(place.offset);
    std::map<std::string, std::map<std::uintptr_t, std::string>> named;
    for (const auto& [module, offsets] : wanted)
        named[module] = NameInFile(module, offsets);

    std::vector<std::string> texts;
    for (const PlacedStack* stack : stacks) {
        std::vector<std::string> calls;
        for (const CallPlace& place : *stack) {
            std::string lines;
            if (const auto file = named.find(place.module); file != named.end())
                if (const auto it = file->second.find(place.offset); it != file->second.end())
                    lines = it->second;
            if (lines.empty())
                lines = SanitizerLines(place);
            if (lines.empty() && place.module.empty())
                lines = "    ?? (" + Hex(place.call) + ")\n";
            if (lines.empty())
                lines = "    ?? (" + place.module + "+" + Hex(place.offset) + ")\n";
            calls.push_back(std::move(lines));
        }
        std::size_t shown = calls.size();
        while (shown > 1 && IsRunner(calls[shown - 1]))
            --shown;
        std::string text;
        if (stack->empty())
            text = "    (no call stack: the sanitizer kept none, as with malloc_context_size=0)\n";
        for (std::size_t f = 0; f < shown; ++f)
            text += calls[f];
        texts.push_back(std::move(text));
    }
    return texts;
}

} // namespace heap
