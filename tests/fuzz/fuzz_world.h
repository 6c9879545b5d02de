#pragma once
// fuzz_world.h - what every fuzz harness shares: one stand-in world per process with "QN-804C" installed and
// opened, set up at the first input and kept; a reader that takes an input apart; and the check that turns a
// broken promise into a finding.
//
// A harness is one LLVMFuzzerTestOneInput. libFuzzer runs it on generated inputs; the replay tests run it on the
// checked-in seeds and regressions with the ordinary sanitized build, so a fixed finding stays fixed.

#include "win/windows.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {

inline constexpr const WCHAR* kPrinterName = u"QN-804C";

// The world of this process, made at the first call: a temporary root (removed at exit), the printer installed,
// a handle opened with PRINTER_ALL_ACCESS, the driver's modules loaded from the driver folder for good.
struct World {
    HANDLE hPrinter = nullptr;
    HMODULE hInterface = nullptr;
    BOOL (*DrvConvertDevMode)(LPWSTR, PDEVMODEW, PDEVMODEW, PLONG, DWORD) = nullptr;
    DWORD (*DrvDeviceCapabilities)(HANDLE, LPWSTR, WORD, PVOID, PDEVMODEW) = nullptr;
};
World& TheWorld();

// Forgets what the stand-in recorded for inspection while the input ran (the debug trace, the windows shown, the
// calls of the device contexts deleted, the texts windows drew cut, the script with the boxes it did not
// answer): no harness reads them after its input, and kept they grow with every input. Run after each input.
// The fonts the input's text realised go too: kept, they grow with each size and style drawn until the stand-in
// starts afresh, which a long run's memory check would take for heap the driver kept. So do the per-user keys the
// driver made for printers an input's devmode made up, which the world does not have.
void ClearRecords();

// Whether a harness may leave out work whose outcome it has met before (a job that would read just what an
// earlier input's job read): a saving while fuzzing, where most inputs repeat what an earlier one did. The
// balance passes and the replay tests run every input again and count what it keeps, so there each input does
// its whole work, or the work they judge would never run.
bool MaySkipRepeatedWork();
void DoEveryInputWhole();

// A 64-bit digest (FNV-1a) of what a harness's work would read, for its memory of the work done: a fuzzing run
// meets hundreds of thousands of them, and kept whole they would grow it without end. Two that share a digest
// cost one piece of work left out, never a false finding.
inline std::uint64_t Digest(std::string_view bytes)
{
    std::uint64_t digest = 14695981039346656037ull;
    for (const char c : bytes)
        digest = (digest ^ static_cast<std::uint8_t>(c)) * 1099511628211ull;
    return digest;
}

// A harness's memory of the work it has done, as digests: a table of fixed size, taken whole at the first
// Remember, so that it keeps the same heap through a run however many inputs it meets; the memory checks of a
// long run then see what the driver keeps, not what the harness remembers. Once three quarters full it forgets
// every digest and starts again, which costs work done again, never a finding.
class SeenDigests {
public:
    // Whether the digest is new; from then on it is seen, until the table next forgets.
    bool Remember(std::uint64_t digest);

private:
    static constexpr std::size_t kSlots = std::size_t{1} << 17;   // a megabyte
    std::vector<std::uint64_t> m_slots;                            // 0: free
    std::size_t m_used = 0;
};

// Removes every job file of the printer: an input's job must not pile up behind the next one's.
void RemoveJobFiles();

// Prints a job of one page (a line of text) on the printer with the devmode (null: the printer's own), as an
// application does, then removes its file.
void PrintOnePage(const DEVMODEW* pdm);

// What an input stores in the registry, put back as it was when the input ends: each value it set (removed
// when it had none) and each key it made. The next input then starts from the same registry without writing
// the whole of it again. Values the driver itself changes are not seen here: a harness puts back only what its
// input can reach, and resets what the driver writes its own way.
class StoredValues {
public:
    // Stores the value as RegCreateKeyExW and RegSetValueExW do, making the key (and any missing parent) under
    // root; remembers the value and the keys as they were before the first change of this input.
    void Set(HKEY root, const std::u16string& path, const std::u16string& name, DWORD type, const void* data,
             DWORD cb);
    // Puts every value back, newest first, then removes the keys Set made with whatever they hold.
    void PutBack();

private:
    struct Earlier {
        HKEY root;
        std::u16string path;
        std::u16string name;
        bool existed;
        DWORD type;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Earlier> m_values;
    std::vector<std::pair<HKEY, std::u16string>> m_madeKeys;   // parents first
};

// The names of the key's sub-keys; none when it is missing.
std::vector<std::u16string> SubKeyNames(HKEY root, const std::u16string& path);

// Removes the key below root with its sub-keys and values; nothing when it is missing.
void DeleteKeyTree(HKEY root, const std::u16string& path);

// A finding: the promise broken, on stderr, then abort() so that libFuzzer (or the replay test) stops there.
[[noreturn]] void Broken(const char* what, const std::string& detail = {});

inline void Check(bool kept, const char* what, const std::string& detail = {})
{
    if (!kept)
        Broken(what, detail);
}

// Takes an input apart front to back; past its end every read answers zeros.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_at >= m_size; }
    std::size_t left() const { return m_at < m_size ? m_size - m_at : 0; }

    std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
    std::uint32_t Dword() { return static_cast<std::uint32_t>(Word() | static_cast<std::uint32_t>(Word()) << 16); }

    // n bytes, zeros past the input's end.
    std::vector<std::uint8_t> Bytes(std::size_t n)
    {
        std::vector<std::uint8_t> out(n, 0);
        for (std::size_t i = 0; i < n && m_at < m_size; ++i)
            out[i] = m_data[m_at++];
        return out;
    }

    std::vector<std::uint8_t> Rest() { return Bytes(left()); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

} // namespace fuzz
