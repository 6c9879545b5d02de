#pragma once
// scripted_dialog_fixture.h - a built sheet on its setup page with a sub-dialog of the pages opened on its
// working state as the opener opens it, driven by the user's script: what the user saw as the dialog opened
// and as the user left it, and a hook for what happens while it is open.

#include "ui/core/conflict_message_fixture.h"

#include <functional>
#include <string>
#include <vector>

// A dialog's picture as the user sees it now, read by client coordinates.
class DialogPicture {
public:
    explicit DialogPicture(HWND dialog) : m_picture(host::WindowPicture(dialog))
    {
        POINT origin = {0, 0};
        ClientToScreen(dialog, &origin);
        RECT window = {};
        GetWindowRect(dialog, &window);
        m_dx = origin.x - window.left;
        m_dy = origin.y - window.top;
    }
    COLORREF At(LONG x, LONG y) const
    {
        x += m_dx;
        y += m_dy;
        if (x < 0 || y < 0 || x >= m_picture.width || y >= m_picture.height)
            return CLR_INVALID;
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_picture.width) + static_cast<size_t>(x)) * 3;
        return RGB(m_picture.rgb[i], m_picture.rgb[i + 1], m_picture.rgb[i + 2]);
    }

private:
    host::Picture m_picture;
    LONG m_dx = 0;
    LONG m_dy = 0;
};

// The items of a combo box, and the one selected ("" with no selection).
inline std::vector<std::string> ComboItems(HWND dialog, int id)
{
    std::vector<std::string> items;
    const LRESULT count = SendDlgItemMessageW(dialog, id, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        WCHAR item[80] = {};
        SendDlgItemMessageW(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
        items.push_back(host::ToUtf8(item));
    }
    return items;
}
inline std::string ComboSelection(HWND dialog, int id)
{
    const std::vector<std::string> items = ComboItems(dialog, id);
    const LRESULT selection = SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0);
    return selection >= 0 && static_cast<size_t>(selection) < items.size() ? items[static_cast<size_t>(selection)]
                                                                             : std::string();
}

// The text of a dialog's control.
inline std::u16string ControlText(HWND dialog, int id)
{
    WCHAR text[64] = {};
    GetDlgItemTextW(dialog, id, text, 64);
    return text;
}

// Whether a dialog's control is shown, by its own style: a dialog that ends is hidden at once, with its controls
// as they were.
inline bool Shown(HWND dialog, int id)
{
    const HWND control = GetDlgItem(dialog, id);
    return control != nullptr && (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

// View is what a test reads of the dialog, Look reads it from the dialog's window.
template <typename View, View (*Look)(HWND), WORD kTemplate>
class ScriptedDialogTest : public ConflictMessageTest {
protected:
    void SetUp() override
    {
        ConflictMessageTest::SetUp();
        if (HasFatalFailure())
            return;
        host::OnUserScriptFailure([](const std::string& failure) { ADD_FAILURE() << failure; });
        host::OnWindowShown([this](HWND window, const std::string& name) {
            if (name != kName)
                return;
            m_opened = Look(window);
            if (m_onShown)
                m_onShown(window);
        });
        host::OnWindowLeft([this](HWND window, const std::string& name) {
            if (name != kName)
                return;
            m_left = Look(window);
            if (m_onLeft)
                m_onLeft(window);
        });
    }

    void TearDown() override
    {
        host::OnWindowLeft(nullptr);
        host::OnUserScriptFailure({});
        ConflictMessageTest::TearDown();
    }

    // Opens the dialog with the sheet's working state, the script's steps done in it; the dialog's result.
    INT_PTR Open(DLGPROC pfnDlgProc, const std::string& steps)
    {
        host::ClearShownRecord();
        host::SetUserScript(kName + "\n" + steps);
        return DialogBoxParamW(m_cell->hModule, MAKEINTRESOURCEW(kTemplate), nullptr, pfnDlgProc,
                               reinterpret_cast<LPARAM>(m_state));
    }

    static long Beeps(const std::string& type)
    {
        const auto shown = host::ShownRecord();
        return std::count(shown.begin(), shown.end(), "beep " + type);
    }

    inline static const std::string kName = "dialog " + std::to_string(kTemplate);
    View m_opened = {};
    View m_left = {};
    std::function<void(HWND)> m_onShown;   // runs as the dialog shows, before the script acts in it
    std::function<void(HWND)> m_onLeft;    // runs as the user leaves it, before it goes
};
