// dialogs_watermark.cpp - the templates of the watermark page (500) and the watermark editor (1100). Both paint
// their pictures themselves: the page its mode picture (2369) and the preview (507), the editor the preview of
// the page (1125) and the density sample (1133).
#include "res/page_templates.h"
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/commctrl.h"
#include "win/windows.h"

#include <iterator>

namespace {

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kGroup = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kRightLabel = SS_RIGHT | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | WS_VISIBLE;
constexpr DWORD kTrackbar = TBS_AUTOTICKS | TBS_HORZ | TBS_BOTTOM | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
// Painted by the page or dialog: the static draws nothing of its own over it.
constexpr DWORD kPainted = SS_OWNERDRAW | WS_VISIBLE;
constexpr DWORD kPaintedFrame = SS_ETCHEDFRAME | WS_VISIBLE;

// The page, in tab order; the preview of the sheet's settings at the right, as on every document page.
constexpr host::DialogControl kOwnPageControls[] = {
    {kIdWatermarkPending,      u"Button",   BS_OWNERDRAW | WS_VISIBLE, u"",           1,   1,   1,   1, 0},
    {kIdWatermarkUse,          u"Button",   kCheck,     u"Use a &watermark",          8,   4, 160,  10, 0},
    {kIdWatermarkList,         u"ComboBox", kDropList,  u"",                          8,  17, 112, 120, 0},
    {kIdWatermarkEdit,         u"Button",   kPush,      u"&Edit...",                124,  16,  46,  14, 0},
    {kIdWatermarkOrderGroup,   u"Button",   kGroup,     u"Watermark layer",           8,  34, 162,  44, 0},
    {kIdWatermarkOverwrite,    u"Button",   kFirstRadio, u"&Over the page",          16,  48,  80,  10, 0},
    {kIdWatermarkTransparent,  u"Button",   kRadio,     u"&Transparent",             16,  62,  80,  10, 0},
    {kIdWatermarkModePicture,  u"Static",   kPainted,   u"",                        128,  44,  34,  26, 0},
    {kIdWatermarkFirstPage,    u"Button",   kCheck,     u"&First page only",          8,  83, 160,  10, 0},
    {kIdWatermarkPreviewGroup, u"Button",   kGroup,     u"Picture",                   8,  96, 162, 112, 0},
    {kIdWatermarkPreview,      u"Static",   kPainted,   u"",                         14, 108, 150,  94, 0},
    {kIdWatermarkLibrary,      u"Button",   kPush,      kLibraryButtonText,          8, 212, kLibraryButtonWidth, 14, 0},
};
constexpr auto kPageControls = JoinControls(kOwnPageControls, kPreviewControls);

// The editor, in tab order: the list and its text at the left, the font below them, the angle, the page
// with the text's position and the density at the right.
constexpr host::DialogControl kEditorControls[] = {
    {kIdEditorListGroup,     u"Button",    kGroup,       u"Current &watermarks",      7,   4, 140,  94, 0},
    {kIdEditorList,          u"ListBox",   LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP |
                                           WS_GROUP | WS_VISIBLE, u"",                14,  16, 126,  60, 0},
    {kIdEditorNew,           u"Button",    kPush | WS_GROUP, u"&New",                14,  79,  50,  14, 0},
    {kIdEditorDelete,        u"Button",    kPush,        u"&Delete",                 68,  79,  50,  14, 0},
    {kIdEditorMessageGroup,  u"Button",    kGroup,       u"Watermark &message",       7, 101, 140,  30, 0},
    {kIdEditorText,          u"Edit",      kEdit,        u"",                        14, 113, 126,  12, 0},
    {kIdEditorFontGroup,     u"Button",    kGroup,       u"Font",                     7, 134, 140,  98, 0},
    {kIdEditorFaceLabel,     u"Static",    kLabel,       u"&Face:",                  14, 148,  30,   8, 0},
    {kIdEditorFace,          u"ComboBox",  kDropList | CBS_SORT, u"",                48, 146,  92, 120, 0},
    {kIdEditorStyleLabel,    u"Static",    kLabel,       u"St&yle:",                 14, 165,  30,   8, 0},
    {kIdEditorStyle,         u"ComboBox",  kDropList,    u"",                        48, 163,  92,  60, 0},
    {kIdEditorSizeLabel,     u"Static",    kLabel,       u"&Size:",                  14, 182,  30,   8, 0},
    {kIdEditorSize,          u"Edit",      kEdit,        u"",                        48, 180,  34,  12, 0},
    {kIdEditorSizeSpin,      u"msctls_updown32", kSpin,  u"",                        82, 180,  10,  12, 0},
    {kIdEditorSizeBar,       u"ScrollBar", SBS_HORZ | WS_TABSTOP | WS_VISIBLE, u"",  14, 198, 126,  10, 0},
    {kIdEditorSizeMin,       u"Static",    kLabel,       u"8",                       14, 210,  20,   8, 0},
    {kIdEditorSizeMax,       u"Static",    kRightLabel,  u"400",                    120, 210,  20,   8, 0},
    {kIdEditorAngleGroup,    u"Button",    kGroup,       u"Text &angle",            154,   4, 178,  46, 0},
    {kIdEditorAngle,         u"Edit",      kEdit,        u"",                       162,  18,  28,  12, 0},
    {kIdEditorAngleSpin,     u"msctls_updown32", kSpin,  u"",                       190,  18,  10,  12, 0},
    {kIdEditorAngleUnit,     u"Static",    kLabel,       u"degrees",                203,  20,  30,   8, 0},
    {kIdEditorAngleBar,      u"msctls_trackbar32", kTrackbar, u"",                  236,  13,  92,  20, 0},
    {kIdEditorAngleMin,      u"Static",    kLabel,       u"-90",                    238,  35,  16,   8, 0},
    {kIdEditorAngleZero,     u"Static",    SS_CENTER | WS_VISIBLE, u"0",            274,  35,  12,   8, 0},
    {kIdEditorAngleMax,      u"Static",    kRightLabel,  u"+90",                    310,  35,  16,   8, 0},
    {kIdEditorPreviewGroup,  u"Button",    kGroup,       u"Position",               154,  53, 178, 132, 0},
    {kIdEditorPreview,       u"Static",    kPaintedFrame, u"",                      162,  64, 112, 102, 0},
    {kIdEditorYBar,          u"ScrollBar", SBS_VERT | WS_TABSTOP | WS_VISIBLE, u"", 276,  64,  10, 102, 0},
    {kIdEditorXBar,          u"ScrollBar", SBS_HORZ | WS_TABSTOP | WS_VISIBLE, u"", 162, 168, 112,  10, 0},
    {kIdEditorXLabel,        u"Static",    kLabel,       u"x:",                     292,  70,  10,   8, 0},
    {kIdEditorX,             u"Static",    kLabel,       u"0mm",                    302,  70,  28,   8, 0},
    {kIdEditorYLabel,        u"Static",    kLabel,       u"y:",                     292,  84,  10,   8, 0},
    {kIdEditorY,             u"Static",    kLabel,       u"0mm",                    302,  84,  28,   8, 0},
    {kIdEditorCentre,        u"Button",    kPush | WS_GROUP, u"&Centre",            290, 150,  38,  14, 0},
    {kIdEditorDensityGroup,  u"Button",    kGroup,       u"&Text density",          154, 188, 178,  44, 0},
    {kIdEditorDensitySample, u"Static",    kPaintedFrame, u"",                      162, 200,  22,  22, 0},
    {kIdEditorDensityBar,    u"msctls_trackbar32", kTrackbar, u"",                  192, 198, 134,  20, 0},
    {kIdEditorLight,         u"Static",    kLabel,       u"Light",                  194, 220,  30,   8, 0},
    {kIdEditorDark,          u"Static",    kRightLabel,  u"Dark",                   294, 220,  30,   8, 0},
    {kIdEditorReset,         u"Button",    kPush | WS_GROUP, u"&Reset to defaults",   7, 238,  80,  14, 0},
    {IDOK,                   u"Button",    BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE, u"OK",
                                                                                    226, 238,  50,  14, 0},
    {IDCANCEL,               u"Button",    kPush,        u"Cancel",                 282, 238,  50,  14, 0},
};

constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;

constexpr host::DialogResource kRows[] = {
    PageTemplate(kWatermarkPage, u"Watermark", kPageControls.data(), kPageControls.size()),
    {kWatermarkEditor, u"Edit Watermark", kDialogStyle, 339, 258, kEditorControls,
     static_cast<UINT>(std::size(kEditorControls)), nullptr, 0},
};

}  // namespace

const DialogTablePart kWatermarkDialogs = {kRows, std::size(kRows)};
