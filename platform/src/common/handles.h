#pragma once
// handles.h - tables of platform objects behind opaque handle values.
// Each kind of object has its own range of values, so a handle of one kind passed where another is expected
// (a file handle to RegCloseKey, say) is found unknown instead of reaching the wrong object.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

template <typename Object>
class HandleTable {
public:
    explicit HandleTable(uint32_t base) : m_base(base), m_next(base), m_slots(kMaxSlots) {}

    template <typename Handle>
    Handle Add(std::shared_ptr<Object> object)
    {
        std::lock_guard lock(m_mutex);
        m_next += 4;
        const auto [it, added] = m_objects.insert_or_assign(m_next, std::move(object));
        if (m_slotCount == kMaxSlots) {
            ++m_firstSlot;
            --m_slotCount;
        }
        m_slots[(m_firstSlot + m_slotCount++) % kMaxSlots] = &it->second;
        TrimSlots();
        return reinterpret_cast<Handle>(static_cast<uintptr_t>(m_next));
    }

    template <typename Handle>
    std::shared_ptr<Object> Find(Handle handle) const
    {
        std::lock_guard lock(m_mutex);
        const std::shared_ptr<Object>* object = Slot(handle);
        return object != nullptr ? *object : nullptr;
    }

    // fn(find) under one lock, where find(handle) is the object behind the handle (const Object*), null for a
    // handle the table does not know; fn must not come back to the table.
    template <typename Fn>
    auto UnderLock(Fn fn) const
    {
        std::lock_guard lock(m_mutex);
        return fn([this](auto handle) -> const Object* {
            const std::shared_ptr<Object>* object = Slot(handle);
            return object != nullptr ? object->get() : nullptr;
        });
    }

    template <typename Handle>
    std::shared_ptr<Object> Remove(Handle handle)
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_objects.find(Value(handle));
        if (it == m_objects.end())
            return nullptr;
        auto object = std::move(it->second);
        m_objects.erase(it);
        const size_t slot = (Value(handle) - m_base) / 4 - 1;
        if (slot >= m_firstSlot && slot - m_firstSlot < m_slotCount)
            m_slots[slot % kMaxSlots] = nullptr;
        TrimSlots();
        return object;
    }

    template <typename Fn>
    void ForEach(Fn fn) const
    {
        std::lock_guard lock(m_mutex);
        for (const auto& [value, object] : m_objects)
            fn(object);
    }

    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_objects.clear();
        m_firstSlot = 0;
        m_slotCount = 0;
        m_next = m_base;
    }

    size_t Count() const
    {
        std::lock_guard lock(m_mutex);
        return m_objects.size();
    }

private:
    template <typename Handle>
    static uint32_t Value(Handle handle)
    {
        return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle));
    }

    // The object behind a handle value of this table, through its slot: values go up by 4 from the base, so a
    // lookup of a recent handle takes no search; one older than the slots kept is looked up in the map. Null for
    // a value the table never gave or has taken back.
    template <typename Handle>
    const std::shared_ptr<Object>* Slot(Handle handle) const
    {
        const uint32_t value = Value(handle);
        if (value <= m_base || (value - m_base) % 4 != 0)
            return nullptr;
        const size_t slot = (value - m_base) / 4 - 1;
        if (slot >= m_firstSlot)
            return slot - m_firstSlot < m_slotCount ? m_slots[slot % kMaxSlots] : nullptr;
        const auto it = m_objects.find(value);
        return it != m_objects.end() ? &it->second : nullptr;
    }

    // Drops the slots in front that are closed (the most kept are bounded by the ring): a handle that stays
    // open while thousands come and go after it (a printer's, the world's) must not make every later one pay
    // for the span between them.
    void TrimSlots()
    {
        while (m_slotCount > 0 && m_slots[m_firstSlot % kMaxSlots] == nullptr) {
            ++m_firstSlot;
            --m_slotCount;
        }
    }

    static constexpr size_t kMaxSlots = 4096;

    mutable std::mutex m_mutex;
    uint32_t m_base;
    uint32_t m_next;
    // The objects in the order they were added; the slots point at the map's entries, which stay in place. The
    // slots kept are those of the m_slotCount values from m_firstSlot on (slot n is value m_base + 4 * (n + 1)),
    // slot n at n % kMaxSlots of a ring allocated with the table: a handle made or closed takes or gives back
    // only its map entry, so a program that closes what it opens holds the same blocks after as before.
    std::map<uint32_t, std::shared_ptr<Object>> m_objects;
    std::vector<const std::shared_ptr<Object>*> m_slots;
    size_t m_firstSlot = 0;
    size_t m_slotCount = 0;
};

// The ranges of handle values per kind of object.
constexpr uint32_t kFileHandleBase = 0x00010000;
constexpr uint32_t kFindHandleBase = 0x00020000;
constexpr uint32_t kKeyHandleBase = 0x00030000;
constexpr uint32_t kPrinterHandleBase = 0x00040000;
constexpr uint32_t kGdiHandleBase = 0x00050000;
constexpr uint32_t kWindowHandleBase = 0x00060000;
constexpr uint32_t kResourceHandleBase = 0x00070000;
constexpr uint32_t kModuleHandleBase = 0x00080000;
constexpr uint32_t kPropertyPageHandleBase = 0x00090000;
constexpr uint32_t kImageListHandleBase = 0x000A0000;
constexpr uint32_t kMenuHandleBase = 0x000B0000;
constexpr uint32_t kSystemIconHandleBase = 0x000C0000;   // the system's own cursors and icons
// GDI's engine and printer device contexts.
constexpr uint32_t kEngineSurfaceHandleBase = 0x00200000;   // HSURF and engine HBITMAP
constexpr uint32_t kEnginePaletteHandleBase = 0x00210000;
constexpr uint32_t kEngineModuleHandleBase = 0x00220000;
constexpr uint32_t kDeviceHandleBase = 0x00230000;          // HDEV: a device GDI enabled on a driver
constexpr uint32_t kDcHandleBase = 0x00240000;

} // namespace platform
