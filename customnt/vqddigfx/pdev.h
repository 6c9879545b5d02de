#pragma once
// pdev.h - the graphics device record (PDEV): one zero-filled block per device context, holding the engine's
// state, the job's devmode and the VQPDL writer's context. Its first 9,075 bytes leave the module as
// JOB_SETTINGS_RECORD (escape 0x6FFFFF00), which the interface module reads by offset, so the layout is fixed.
//
// All fields are unaligned; read and write them by value, arrays with memcpy.

#include "settings/base/job_extra_record.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/devmode/job_settings_record.h"
#include "win/winddi.h"

constexpr DWORD kPdevMagic = 0x50584C44;
constexpr WORD  kPdevEnvOffset = 7876;           // where DEVMODE_ENV_EXTRA starts: the fixed part's size
constexpr DWORD kPdevSize = 37183;

// PDEV flags.
constexpr DWORD PDEVF_DOC_STARTED = 0x01;
constexpr DWORD PDEVF_OUTPUT_FAILED = 0x02;      // stays set for the rest of the PDEV's life
constexpr DWORD PDEVF_JOB_CARRIED = 0x04;        // the job was carried over by DrvResetPDEV
constexpr DWORD PDEVF_PAGE_SKIPPED = 0x08;
constexpr DWORD PDEVF_PAGE_OPEN = 0x10;
constexpr DWORD PDEVF_STREAM_OPEN = 0x40;

// Form mode of a job.
constexpr BYTE kFormNone = 1;
constexpr BYTE kFormCreate = 2;
constexpr BYTE kFormPrintOver = 3;

#pragma pack(push, 1)
// The PDEV is the job settings followed by the VQPDL context, which only the writer reads, through
// PdlGetContext.
struct PDEV : JOB_SETTINGS_RECORD {
    BYTE vqpdlContext[kVqpdlContextSize];    // 9075   JOB_EXTRA_RECORD
};
#pragma pack(pop)

static_assert(offsetof(JOB_SETTINGS_RECORD, devmode) + kPublicDevmodeSize + kPrivateFirstBlockSize ==
              kPdevEnvOffset);
static_assert(sizeof(PDEV) == kPdevSize);
static_assert(kPdevSize == kPdevEnvOffset + kEnvExtraSize + kVqpdlContextSize);

// TRUE when pdev is not null and both magic fields hold kPdevMagic.
BOOL bValidatePDEV(const PDEV* pdev);

// The PDEV of a surface (its dhpdev); null for a null surface.
PDEV* PdevFromSurface(const SURFOBJ* pso);

// The private part of the PDEV's devmode copy.
PRIVATE_DEVMODE* PdevGetPrivateDevmode(PDEV* pdev);

// The PDEV's DEVMODE_ENV_EXTRA, found through its offset word.
DEVMODE_ENV_EXTRA* PdevGetEnvExtra(PDEV* pdev);
