// copies_check.cpp - the copies brought into their range.
#include "ui/core/rules/copies_check.h"

#include "ui/core/control_ids.h"
#include "ui/core/rules/change_dispatch.h"

#include <cstring>

namespace {

// lpOutput 1: a fax transmission, sent once whatever the copies say.
constexpr WORD kFaxOutput = 1;

} // namespace

void CheckCopies(HWND hDlg, UI_STATE* pState, DWORD dwMode)
{
    if (pState == nullptr)
        return;
    VALUE_RECORD copies;
    std::memcpy(&copies, &pState->Copies, sizeof copies);
    const WORD before = copies.wCurrent;
    if (copies.wCurrent == 0 && dwMode != 0) {
        copies.wCurrent = 1;
    } else {
        if (copies.wMaximum != 0 && copies.wCurrent > copies.wMaximum)
            copies.wCurrent = copies.wMaximum;
        // A fax transmission is sent once.
        if (ListCurrentValue(pState->lpOutput) == kFaxOutput && copies.wCurrent != 1)
            copies.wCurrent = 1;
    }
    if (copies.wCurrent == before)
        return;
    pState->Copies.wCurrent = copies.wCurrent;
    // Every correction shows in the edit, so that the next change of the text starts from the value kept.
    if (pState->CurrentDialogId == kSetupPage)
        ShowCorrectedCopies(hDlg, copies.wCurrent);
}
