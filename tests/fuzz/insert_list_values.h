#pragma once
// insert_list_values.h - the named insert lists in the user's stored settings, as the insert-list harnesses set
// them from an input: one value of one list's key at a time, of any type and size, as another program or an
// older driver may have left it.

#include "fuzz/fuzz_world.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The named lists a user has.
inline constexpr UINT kInsertLists = 10;

// Reads one value from the input and stores it. The selector byte's low three bits choose the value: 0 the
// entry count, 1 the sides, 2 the index paper, 3 the name, 4 the last tab-text look when withTabTextLook (else
// an entry), 5 to 7 an entry; its next four bits choose the list (1 to 10). Then come the type, an entry's
// index (entries only, taken modulo entryValues), the size (a word modulo 2000 bytes, or, with the selector's
// top bit, a byte choosing the field's own size less one, even or more one) and the bytes.
void SetInsertListValue(Reader& in, bool withTabTextLook, std::uint8_t entryValues);

// The key of named list n (1 to kInsertLists) below the user's root.
std::u16string InsertListPath(UINT n);

// Removes every list's key with what an input stored in it.
void RemoveInsertLists();

// The driver's devmode of the printer, made once, whose version is this driver's: the version check of a job or
// a sheet then keeps the stored lists.
std::vector<std::uint8_t> ListsKeepingDevmode();

} // namespace fuzz
