// page_additions.cpp - the additions of a sheet, found by their raster operation.
#include "tools/sample/page_additions.h"

#include <charconv>
#include <string_view>

namespace {

// The raster operations the writer lays additions with, as "rop 3" writes them.
bool IsAdditionsRop(const std::string& text)
{
    return text == "rop 3 #74" || text == "rop 3 #A8";
}

// What may follow the additions on their sheet: their fonts and characters, and the sheet's ejection.
bool IsAdditionsCommand(const std::string& word)
{
    return word == "txo" || word == "fos" || word == "fop" || word == "fob" || word == "foc" || word == "foi" ||
           word == "for" || word == "prn";
}

// "txo #44 1484 3621": the character's one or two bytes.
std::string Character(const std::string& text)
{
    const size_t hash = text.find('#');
    if (hash == std::string::npos)
        return {};
    const size_t end = text.find(' ', hash);
    const std::string_view hex = std::string_view(text).substr(hash + 1, end - hash - 1);
    std::string bytes;
    for (size_t at = hex.size() % 2 == 0 ? 0 : 1; at + 2 <= hex.size(); at += 2) {
        unsigned value = 0;
        std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
        bytes.push_back(static_cast<char>(value));
    }
    if (hex.size() % 2 != 0) {   // a leading digit of its own: "txo #A 1 2"
        unsigned value = 0;
        std::from_chars(hex.data(), hex.data() + 1, value, 16);
        bytes.insert(bytes.begin(), static_cast<char>(value));
    }
    return bytes;
}

// The bytes of the block of the "bru <number>" last written before the command at `before`.
std::string BrushBytes(const JobLayout& layout, const std::string& job, const std::string& number, size_t before)
{
    const JobCommand* brush = nullptr;
    for (const JobCommand& command : layout.commands)
        if (command.offset < before && command.word == "bru" && command.text.rfind("bru " + number + " ", 0) == 0)
            brush = &command;
    if (brush == nullptr)
        return {};
    for (const JobBlock& block : layout.blocks)
        if (block.word == "bru" && block.offset > brush->offset && block.offset + block.length <= job.size())
            return job.substr(block.offset, static_cast<size_t>(block.length));
    return {};
}

} // namespace

PageAdditions FindPageAdditions(const JobLayout& layout, const std::string& job, int sheet)
{
    PageAdditions additions;
    std::string selected;   // the brush number selected last on the sheet
    size_t first = layout.commands.size();
    for (size_t i = 0; i < layout.commands.size(); ++i) {
        const JobCommand& command = layout.commands[i];
        if (command.sheet != sheet)
            continue;
        if (command.word == "brs" && first == layout.commands.size())
            selected = command.text.substr(4);
        if (first == layout.commands.size() && command.word == "rop" && IsAdditionsRop(command.text)) {
            first = i;
            additions.found = true;
            additions.rop = command.text.substr(6);
            additions.pattern = BrushBytes(layout, job, selected, command.offset);
            additions.lastOnSheet = true;
            continue;
        }
        if (first == layout.commands.size())
            continue;
        if (command.word == "txo")
            additions.text += Character(command.text);
        else if (!IsAdditionsCommand(command.word))
            additions.lastOnSheet = false;
    }
    return additions;
}
