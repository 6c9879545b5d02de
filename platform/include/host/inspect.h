#pragma once
// inspect.h - looks inside the stand-in world: debug output, the registry, open objects.

#include <string>
#include <string_view>
#include "win/windef.h"

namespace host {

// Everything written with OutputDebugStringW/A and DbgPrint since the last clear, in order.
std::u16string DebugTrace();
void ClearDebugTrace();

// The registry below root\path as text: one line per key ("[path]") and per value ("name" = type: data),
// keys and values in their enumeration order; REG_SZ as text, REG_DWORD in hex, others as hex bytes.
std::string RegistryDump(HKEY root, std::u16string_view path = u"");

// Global memory blocks not yet freed (a leak check for tests).
unsigned LiveGlobalBlocks();

// Told just before the stand-in unmaps a module's code from the process (the last FreeLibrary, an attach that
// failed, a new world), with the addresses [begin, end) it occupied; on the thread that unmaps it, under the
// loader lock. A call stack noted while the module ran can be tied to the module only while it is mapped, so a
// test that reports such stacks later places that module's frames here. One observer at a time: setting one
// (null for none) answers the one it replaces.
typedef void (*ModuleUnmapObserver)(const void* begin, const void* end);
ModuleUnmapObserver SetModuleUnmapObserver(ModuleUnmapObserver observer);

} // namespace host
