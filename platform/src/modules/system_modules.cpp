// system_modules.cpp - the modules of the system that need no file: every call they export lives in the
// platform library, so GetProcAddress on them looks there.
#include "modules/system_modules.h"
#include "common/text_util.h"
#include "common/world_state.h"
#include "host/world.h"

#include <iterator>
#include <mutex>
#include <vector>

namespace platform {

struct SYSTEM_MODULE_ROW {
    const char16_t* pszName;   // nullptr ends the table
};

constexpr SYSTEM_MODULE_ROW kSystemModules[] = {
    { u"ADVAPI32.DLL" },
    { u"COMCTL32.DLL" },
    { u"COMDLG32.DLL" },
    { u"GDI32.DLL"    },
    { u"hhctrl.ocx"   },
    { u"KERNEL32.DLL" },
    { u"NTDLL.DLL"    },
    { u"SHFOLDER.DLL" },
    { u"USER32.DLL"   },
    { u"WINSPOOL.DRV" },
    { nullptr         },   // terminator
};
static_assert(kSystemModules[std::size(kSystemModules) - 1].pszName == nullptr, "terminator must be last");

// The system modules the host took away from this world.
struct WithdrawnModules {
    std::mutex lock;
    std::vector<const char16_t*> names;
};

static WithdrawnModules& Withdrawn()
{
    static auto* withdrawn = new WithdrawnModules();   // never destroyed: loads may come at process exit
    return *withdrawn;
}

static const bool kRestoresModulesWithTheWorld = (OnWorldReset([] {
    std::lock_guard guard(Withdrawn().lock);
    Withdrawn().names.clear();
}), true);

static const char16_t* FindSystemModuleRow(std::u16string_view fileName)
{
    for (const SYSTEM_MODULE_ROW* row = kSystemModules; row->pszName != nullptr; ++row)
        if (EqualsNoCase(row->pszName, fileName))
            return row->pszName;
    return nullptr;
}

const char16_t* FindSystemModule(std::u16string_view fileName)
{
    const char16_t* name = FindSystemModuleRow(fileName);
    std::lock_guard guard(Withdrawn().lock);
    for (const char16_t* gone : Withdrawn().names)
        if (gone == name)
            return nullptr;
    return name;
}

} // namespace platform

void host::WithdrawSystemModule(std::u16string_view fileName)
{
    const char16_t* name = platform::FindSystemModuleRow(fileName);
    if (name == nullptr)
        return;
    std::lock_guard guard(platform::Withdrawn().lock);
    platform::Withdrawn().names.push_back(name);
}
