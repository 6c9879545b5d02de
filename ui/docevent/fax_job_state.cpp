// fax_job_state.cpp - taking and giving back the graphics module's page state around a fax cover page.
#include "ui/docevent/fax_job_state.h"
#include "settings/base/private_escape_codes.h"
#include "settings/devmode/job_settings_record.h"
#include "ui/docevent/private_escape.h"

#include <cstring>

namespace {

static_assert(sizeof(FAX_JOB_STATE) == kEscFaxJobIn);
static_assert(sizeof(NUP_BLOCK) == kFaxNupBlockSize);

// The ten paper values of one copy of the public devmode fields, widened.
FAX_PAPER_VALUES PaperValues(DEVMODEW dm)
{
    FAX_PAPER_VALUES values = {};
    values.dmOrientation = dm.dmOrientation;
    values.dmPaperSize = dm.dmPaperSize;
    values.dmPaperLength = dm.dmPaperLength;
    values.dmPaperWidth = dm.dmPaperWidth;
    values.dmScale = dm.dmScale;
    values.dmCopies = dm.dmCopies;
    values.dmDefaultSource = dm.dmDefaultSource;
    values.dmDuplex = dm.dmDuplex;
    values.dmCollate = dm.dmCollate;
    values.dmYResolution = dm.dmYResolution;
    return values;
}

// A rectangle between packed records, where either may lie at any address.
void CopyRect(RECTL* pTo, const RECTL* pFrom)
{
    std::memcpy(pTo, pFrom, sizeof *pTo);
}

} // namespace

BOOL CaptureFaxJobState(BYTE* pRecord, FAX_JOB_STATE* pState)
{
    std::memset(pState, 0, sizeof *pState);
    const DEVMODE_ENV_EXTRA* pEnv = GetJobSubRecord(pRecord);
    if (pEnv == nullptr)
        return FALSE;
    const auto* pJob = reinterpret_cast<const JOB_SETTINGS_RECORD*>(pRecord);
    FAX_JOB_STATE state = {};
    state.dwMagic = pJob->dwMagic;
    state.dwFlags = pJob->dwFlags;
    state.cPagesBegun = pJob->cPagesBegun;
    state.dwRepeatCount = pJob->wRepeatCount;
    state.xOffset = pJob->xOffset;
    state.yOffset = pJob->yOffset;
    state.bFormMode = pJob->bFormMode;
    state.bPacketType = pJob->bPacketType;
    state.wStreamMode = pJob->wStreamMode;
    state.dwSectionKind = pJob->wSectionKind;
    state.ulScale = pJob->ulScale;
    state.publicValues = PaperValues(pJob->devmode.dmPublic);
    state.bDeviceByte = pJob->reserved4161;
    state.bToneMappingOff = pJob->bToneMappingOff;
    state.bOrientation = static_cast<BYTE>(pJob->sOrientation);
    std::memcpy(state.nupBlock, &pJob->nupBlock, sizeof state.nupBlock);

    const PRIVATE_DEVMODE& dm = pJob->devmode.dmPrivate;
    state.privateValues = PaperValues(dm.dmPublicCopy);
    CopyRect(&state.PaperAreaRect, &dm.printableRect);
    CopyRect(&state.ImageAreaRect, &dm.printableRectPixels);
    CopyRect(&state.layoutAreaRect, &dm.outputPrintableRectPixels);
    state.lpOutputPaper = dm.lpOutputPaper;
    state.paperWidthPixels = dm.paperWidthPixels;
    state.paperLengthPixels = dm.paperLengthPixels;
    state.outputWidthPixels = dm.outputWidthPixels;
    state.outputLengthPixels = dm.outputLengthPixels;
    state.Layout_Check = dm.Layout_Check;
    state.lpLayout = dm.lpLayout;
    state.lpOrder = dm.lpOrder;
    state.bOutputMode = dm.layoutSelectCode;
    state.ZoomCheck = dm.ZoomCheck;
    state.Zoom = dm.Zoom;
    state.lpOverlay = dm.lpOverlay;
    state.bOverlayIndex = dm.bOverlayIndex;
    state.OverlayPrompt = dm.OverlayPrompt;
    state.lpWatermarkOrder = dm.lpWatermarkOrder;
    state.Watermark_Use = dm.Watermark_Use;
    state.WatermarkIndex = dm.WatermarkIndex;
    state.FirstPageOnly = dm.FirstPageOnly;
    state.bPDLType = dm.lpPDLType;

    CopyRect(&state.customPaperRectPixels, &pEnv->customPaperRectPixels);
    CopyRect(&state.outputPrintableRect, &pEnv->outputPrintableRect);
    state.lpMediaSource = pEnv->lpMediaSource;
    state.lpOutputTray = pEnv->lpOutputTray;
    state.outputPaperWidth = pEnv->outputPaperWidth;
    state.outputPaperLength = pEnv->outputPaperLength;
    state.lpOutput = pEnv->lpOutput;
    state.CoverSheet = pEnv->CoverSheet;
    std::memcpy(pState, &state, sizeof state);
    return TRUE;
}

BOOL ApplyFaxJobState(HDC hdc, const FAX_JOB_STATE* pState)
{
    return SendPrivateEscape(hdc, ESC_SET_FAX_JOB, sizeof *pState, pState, 0, nullptr);
}
