#pragma once
// job_settings_record.h - JOB_SETTINGS_RECORD, the first 9,075 bytes of the graphics module's device record
// (PDEV), which the interface module fetches by private escape while a job prints and reads by this layout:
// the devmode the job prints with, and the page state a fax cover page takes away and gives back. Both modules
// compile this one layout in, so no field may move.
//
// All fields are unaligned; read and write them by value, arrays with memcpy.

#include "settings/base/private_escape_codes.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/devmode/nup_block.h"
#include "win/winddi.h"

constexpr DWORD kJobSettingsRecordSize = 9075;
static_assert(kEscJobSettingsOut == kJobSettingsRecordSize, "the escape hands out the whole record");
constexpr DWORD kJobDevmodeOffset = 6460;      // the device record's copy of the devmode starts here
constexpr DWORD kJobEnvOffsetWord = 6452;      // u16: offset of that copy's DEVMODE_ENV_EXTRA in the record

// The graphics module's own objects, which the record only points to.
struct ALLOC_LIST;
struct GSRD_STREAM;
struct PDEV;

constexpr DWORD kPacketCapacity = 4092;

typedef BOOL (*PFN_SEND_PACKET)(PDEV* pdev);
typedef BOOL (*PFN_WRITE_OUTPUT)(PDEV* pdev, const BYTE* pData, WORD cb);

#pragma pack(push, 1)
struct JOB_SETTINGS_RECORD {                 // 9,075 bytes
    DWORD dwMagic;                           // 0      kPdevMagic
    DWORD dwFlags;                           // 4      PDEVF_...
    HANDLE hDriverModule;                    // 8      the printer driver file, loaded as a module
    ALLOC_LIST* pAllocList;                  // 12     every block of the PDEV, the PDEV included
    HANDLE hPrinter;                         // 16
    DWORD cbPacketCapacity;                  // 20     kPacketCapacity
    BYTE* pPacketWrite;                      // 24     next free byte of packetData
    DWORD cbPacket;                          // 28     bytes in packetData
    BYTE  packetHead[4];                     // 32     the write command's head in front of its data
    BYTE  packetData[kPacketCapacity];       // 36
    BYTE  reserved4128[8];                   // 4128
    LPWSTR pDocumentName;                    // 4136   copy of the name given to DrvStartDoc
    DWORD dwCopyCount;                       // 4140
    HDEV  hdev;                              // 4144   GDI's device (DrvCompletePDEV)
    HSURF hsurf;                             // 4148
    HPALETTE hpalDefault;                    // 4152
    DWORD cPagesBegun;                       // 4156   pages begun in the document
    BYTE  bPacketType;                       // 4160   the stream command to send next
    BYTE  reserved4161;                      // 4161   read by nothing; the fax page-state snapshot carries it
    WORD  wStreamMode;                       // 4162   for the open command
    WORD  wRepeatCount;                      // 4164   for the open command
    WORD  wSectionKind;                      // 4166   for the next set-section command
    DWORD cyPage;                            // 4168   page height in pixels (raster)
    DWORD iBand;                             // 4172   band index (raster)
    DWORD ulScale;                           // 4176   the page's drawing scale in 1/10000 (10000 = none)
    LONG  xOffset;                           // 4180   the page's drawing offset in pixels
    LONG  yOffset;                           // 4184
    NUP_BLOCK nupBlock;                      // 4188   N-up cells and the saved layout
    SHORT sOrientation;                      // 5916   working orientation: 1 portrait, 2 landscape
    BYTE  bFormMode;                         // 5918   kForm...
    BYTE  bToneMappingOff;                   // 5919   1 while page additions are drawn
    PFN_WRITE_OUTPUT pfnWriteOutput;         // 5920   EngineWriteOutput: where the writer's bytes go
    BYTE  reserved5924[520];                 // 5924
    PFN_SEND_PACKET pfnSendPacket;           // 6444   SendStreamPacket
    GSRD_STREAM* pStream;                    // 6448   the output stream
    WORD  wEnvOffset;                        // 6452   kPdevEnvOffset
    WORD  wPdevSize;                         // 6454   kPdevSize
    DWORD dwMagic2;                          // 6456   kPdevMagic
    DRIVER_DEVMODE devmode;                  // 6460   the job's devmode; its env block is at 7876
};
#pragma pack(pop)

static_assert(sizeof(JOB_SETTINGS_RECORD) == kJobSettingsRecordSize);
static_assert(offsetof(JOB_SETTINGS_RECORD, dwMagic) == 0);
static_assert(offsetof(JOB_SETTINGS_RECORD, dwFlags) == 4);
static_assert(offsetof(JOB_SETTINGS_RECORD, hDriverModule) == 8);
static_assert(offsetof(JOB_SETTINGS_RECORD, pAllocList) == 12);
static_assert(offsetof(JOB_SETTINGS_RECORD, hPrinter) == 16);
static_assert(offsetof(JOB_SETTINGS_RECORD, cbPacketCapacity) == 20);
static_assert(offsetof(JOB_SETTINGS_RECORD, pPacketWrite) == 24);
static_assert(offsetof(JOB_SETTINGS_RECORD, cbPacket) == 28);
static_assert(offsetof(JOB_SETTINGS_RECORD, packetHead) == 32);
static_assert(offsetof(JOB_SETTINGS_RECORD, packetData) == 36);
static_assert(offsetof(JOB_SETTINGS_RECORD, reserved4128) == 4128);
static_assert(offsetof(JOB_SETTINGS_RECORD, pDocumentName) == 4136);
static_assert(offsetof(JOB_SETTINGS_RECORD, dwCopyCount) == 4140);
static_assert(offsetof(JOB_SETTINGS_RECORD, hdev) == 4144);
static_assert(offsetof(JOB_SETTINGS_RECORD, hsurf) == 4148);
static_assert(offsetof(JOB_SETTINGS_RECORD, hpalDefault) == 4152);
static_assert(offsetof(JOB_SETTINGS_RECORD, cPagesBegun) == 4156);
static_assert(offsetof(JOB_SETTINGS_RECORD, bPacketType) == 4160);
static_assert(offsetof(JOB_SETTINGS_RECORD, wStreamMode) == 4162);
static_assert(offsetof(JOB_SETTINGS_RECORD, wRepeatCount) == 4164);
static_assert(offsetof(JOB_SETTINGS_RECORD, wSectionKind) == 4166);
static_assert(offsetof(JOB_SETTINGS_RECORD, cyPage) == 4168);
static_assert(offsetof(JOB_SETTINGS_RECORD, iBand) == 4172);
static_assert(offsetof(JOB_SETTINGS_RECORD, ulScale) == 4176);
static_assert(offsetof(JOB_SETTINGS_RECORD, xOffset) == 4180);
static_assert(offsetof(JOB_SETTINGS_RECORD, yOffset) == 4184);
static_assert(offsetof(JOB_SETTINGS_RECORD, nupBlock) == 4188);
static_assert(offsetof(JOB_SETTINGS_RECORD, sOrientation) == 5916);
static_assert(offsetof(JOB_SETTINGS_RECORD, bFormMode) == 5918);
static_assert(offsetof(JOB_SETTINGS_RECORD, bToneMappingOff) == 5919);
static_assert(offsetof(JOB_SETTINGS_RECORD, pfnSendPacket) == 6444);
static_assert(offsetof(JOB_SETTINGS_RECORD, pStream) == 6448);
static_assert(offsetof(JOB_SETTINGS_RECORD, wEnvOffset) == kJobEnvOffsetWord);
static_assert(offsetof(JOB_SETTINGS_RECORD, wPdevSize) == 6454);
static_assert(offsetof(JOB_SETTINGS_RECORD, dwMagic2) == 6456);
static_assert(offsetof(JOB_SETTINGS_RECORD, devmode) == kJobDevmodeOffset);
static_assert(offsetof(JOB_SETTINGS_RECORD, devmode) + offsetof(DRIVER_DEVMODE, dmPrivate) == 6680);

// The private part of the record's devmode copy (record offset 6,680); null for a null record.
PRIVATE_DEVMODE* GetJobDevmodePrivate(BYTE* pRecord);

// The DEVMODE_ENV_EXTRA of the record's devmode copy, found through the offset word at record offset 6,452;
// null for a null record or when that word would put the block outside the record.
DEVMODE_ENV_EXTRA* GetJobSubRecord(BYTE* pRecord);
