// registry_paths.cpp - the per-user registry key paths of the driver and of one printer.
#include "settings/registry/registry_paths.h"
#include "settings/strings/product_names.h"
#include "settings/strings/text_copy.h"

#include <cstring>

// A fitted name fits a 32-byte ANSI field: 31 bytes and the NUL.
constexpr int kFittedAnsiBytes = 31;
// Code page 932 whatever the machine's ANSI code page, so that a printer's key path is the same everywhere.
constexpr UINT kFittingCodePage = 932;

namespace {

// The fitting of a name, whatever buffer it is copied to: empty when nothing of the name converts.
void FitName(LPCWSTR name, WCHAR (&wide)[kFittedAnsiBytes + 1])
{
    wide[0] = u'\0';
    // Character by character, so that a double-byte character that would cross the limit is left out whole.
    char ansi[kFittedAnsiBytes] = {};
    int cbAnsi = 0;
    for (const WCHAR* next = name; *next != u'\0'; ++next) {
        char bytes[2];
        const int cb = WideCharToMultiByte(kFittingCodePage, 0, next, 1, bytes, sizeof bytes, nullptr, nullptr);
        if (cb <= 0 || cbAnsi + cb > kFittedAnsiBytes)
            break;
        std::memcpy(ansi + cbAnsi, bytes, static_cast<std::size_t>(cb));
        cbAnsi += cb;
    }
    if (cbAnsi == 0)
        return;
    int cch = MultiByteToWideChar(kFittingCodePage, 0, ansi, cbAnsi, wide, kFittedAnsiBytes);
    if (cch <= 0) {
        wide[0] = u'\0';
        return;
    }
    if (cch > static_cast<int>(kFittedNameChars) - 1)
        cch = kFittedNameChars - 1;
    wide[cch] = u'\0';
}

// The last name this thread fitted and its fitting. A job asks for its printer's key paths dozens of times, and
// fitting converts the name a character at a time; longer names than this are fitted afresh each time.
constexpr std::size_t kRememberedNameChars = 64;
struct RememberedFit {
    WCHAR name[kRememberedNameChars];
    WCHAR fitted[kFittedAnsiBytes + 1];
};
thread_local RememberedFit t_lastFit = {};   // an empty name, fitted to nothing

// The driver's own part of every path: fixed names, built once.
struct DriverPath {
    WCHAR text[kRegPathChars];
    std::size_t length;
    bool built;
};

const DriverPath& TheDriverPath()
{
    static const DriverPath path = [] {
        DriverPath built = {};
        const bool fits = AppendText(built.text, kRegPathChars, u"Software\\ORVANE TESSALY\\")
                          && AppendText(built.text, kRegPathChars, GetPdlName())
                          && AppendText(built.text, kRegPathChars, u"\\")
                          && AppendText(built.text, kRegPathChars, GetModelName())
                          && AppendText(built.text, kRegPathChars, u"J\\");
        built.length = BoundedTextLength(built.text, kRegPathChars);
        built.built = fits;
        return built;
    }();
    return path;
}

// Appends text to out, whose first used characters are taken; false when the whole text and a NUL do not fit in
// cchOut characters.
bool AppendAt(LPWSTR out, std::size_t cchOut, std::size_t& used, const WCHAR* text, std::size_t length)
{
    if (used + length + 1 > cchOut)
        return false;
    std::memcpy(out + used, text, length * sizeof(WCHAR));
    used += length;
    out[used] = u'\0';
    return true;
}

bool AppendAt(LPWSTR out, std::size_t cchOut, std::size_t& used, const WCHAR* text)
{
    return AppendAt(out, cchOut, used, text, BoundedTextLength(text, cchOut - used));
}

} // namespace

UINT FitAnsiString(LPCWSTR name, LPWSTR out, UINT cchOut)
{
    if (out == nullptr || cchOut == 0)
        return 0;
    out[0] = u'\0';
    if (name == nullptr)
        return 0;

    RememberedFit& last = t_lastFit;
    const std::size_t length = BoundedTextLength(name, kRememberedNameChars);
    const bool remembered = length < kRememberedNameChars;
    if (!remembered || std::memcmp(last.name, name, (length + 1) * sizeof(WCHAR)) != 0) {
        WCHAR wide[kFittedAnsiBytes + 1] = {};
        FitName(name, wide);
        if (!remembered)
            return static_cast<UINT>(CopyTextCut(out, cchOut, wide) * sizeof(WCHAR));
        std::memcpy(last.name, name, (length + 1) * sizeof(WCHAR));
        std::memcpy(last.fitted, wide, sizeof wide);
    }
    return static_cast<UINT>(CopyTextCut(out, cchOut, last.fitted) * sizeof(WCHAR));
}

BOOL BuildDriverRegPath(LPWSTR out, UINT cchOut)
{
    if (out == nullptr || cchOut == 0)
        return FALSE;
    out[0] = u'\0';
    const DriverPath& driver = TheDriverPath();
    std::size_t used = 0;
    return driver.built && AppendAt(out, cchOut, used, driver.text, driver.length) ? TRUE : FALSE;
}

BOOL BuildPrinterRegPath(LPWSTR out, UINT cchOut, LPCWSTR printerName, LPCWSTR subKey1, LPCWSTR subKey2)
{
    if (out == nullptr || cchOut == 0)
        return FALSE;
    out[0] = u'\0';
    WCHAR fitted[kFittedNameChars];
    FitAnsiString(printerName, fitted, kFittedNameChars);
    const WCHAR* name = fitted;
    if (name[0] == u'\\' && name[1] == u'\\')
        name += 2;
    if (name[0] == u'\0')
        return FALSE;

    const DriverPath& driver = TheDriverPath();
    std::size_t used = 0;
    bool fits = driver.built && AppendAt(out, cchOut, used, driver.text, driver.length)
                && AppendAt(out, cchOut, used, name);
    if (fits && subKey1 != nullptr)
        fits = AppendAt(out, cchOut, used, u"\\") && AppendAt(out, cchOut, used, subKey1);
    if (fits && subKey2 != nullptr)
        fits = AppendAt(out, cchOut, used, u"\\") && AppendAt(out, cchOut, used, subKey2);
    if (!fits) {
        out[0] = u'\0';
        return FALSE;
    }
    return TRUE;
}
