// insert_list_fuzz.cpp - a named insert list as a job reads it from the user's stored settings before its first
// page: its entry count, sides value, index paper, name and entries, each of any type and size, as another
// program may have left them. The values are set, a two-page job that uses the list is printed, then they go.
// Whatever the list holds, the job runs to its end without reading past a field. The job reads only its own
// list's key: while fuzzing it is printed once for each list number and content of that key.
//
// Input: the job's list (1 to 10, or a number outside them) and a count of values in one byte; then each value: a
// selector, a type, an entry's index (entries only), a size (a word, or a byte choosing the field's size less one,
// even or more one) and its bytes.
#include "fuzz/fuzz_world.h"
#include "fuzz/insert_list_values.h"
#include "host/inspect.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/registry/registry_services.h"

#include <cstring>
#include <string>

namespace {

constexpr int kMaxValues = 12;
constexpr std::uint8_t kEntryValues = 131;   // ISPageListData0 .. 130: past the 128 a list holds

void PrintJob(std::uint8_t listNumber)
{
    std::vector<std::uint8_t> dm = fuzz::ListsKeepingDevmode();
    auto* pdm = reinterpret_cast<DRIVER_DEVMODE*>(dm.data());
    pdm->dmPrivate.env.InterSheet_Check = 1;
    pdm->dmPrivate.env.lpInterSheetList = listNumber;
    HDC hdc = CreateDCW(nullptr, fuzz::kPrinterName, nullptr, &pdm->dmPublic);
    if (hdc == nullptr)
        return;
    DOCINFOW di = {sizeof di, u"Fuzz", nullptr, nullptr, 0};
    if (StartDocW(hdc, &di) > 0) {
        for (int page = 0; page < 2; ++page) {
            if (StartPage(hdc) <= 0)
                break;
            TextOutW(hdc, 100, 100, u"AB", 2);
            EndPage(hdc);
        }
        EndDoc(hdc);
    }
    DeleteDC(hdc);
    fuzz::RemoveJobFiles();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // At rest the user has no named list: whatever the first job's version check stored goes before the first
    // input, as every input's lists go after it.
    static const bool atRest = (fuzz::TheWorld(), fuzz::ListsKeepingDevmode(), fuzz::RemoveInsertLists(), true);
    fuzz::Check(atRest, "the lists at rest");
    fuzz::Reader in(data, size);
    const std::uint8_t head = in.Byte();
    // Mostly a list that exists; now and then 0 or a number past the ten.
    const std::uint8_t listNumber = static_cast<std::uint8_t>((head & 0x0F) <= 10 ? 1 + (head & 0x0F) % fuzz::kInsertLists
                                                                                 : (head & 0x0F) == 11 ? 0 : 11);
    const int values = 1 + (head >> 4) % kMaxValues;
    for (int i = 0; i < values && !in.empty(); ++i)
        fuzz::SetInsertListValue(in, false, kEntryValues);
    // What the job can read that the input changes: its list number and that list's key, values and all, in
    // the registry's exact text form (a number outside 1 to 10 names a key no input writes). Only a digest of it
    // is kept: a run of an hour meets hundreds of thousands of them, each dump up to some tens of kilobytes.
    static fuzz::SeenDigests printed;
    std::string reads(1, static_cast<char>(listNumber));
    if (listNumber >= 1 && listNumber <= fuzz::kInsertLists)
        reads += host::RegistryDump(GetUserRegRoot(), fuzz::InsertListPath(listNumber));
    if (!fuzz::MaySkipRepeatedWork() || printed.Remember(fuzz::Digest(reads)))
        PrintJob(listNumber);
    fuzz::RemoveInsertLists();
    return 0;
}
