// strings_lists.cpp - the default texts of the user's named lists: the form overlays' confirmation boxes, the
// fax cover sheet's fixed form and the watermarks a user starts with.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsFixedForm, u"Please hand this fax to the addressee."},
    {kIdsFormBoxCreateCaption,     u"Create Form Overlay"},
    {kIdsFormBoxPrintCaption,      u"Print with Form Overlay"},
    {kIdsFormBoxUsed,              u"The form overlay %s is used for this job."},
    {kIdsFormBoxCreate,            u"The output of this job becomes the form overlay %s. Continue?"},
    {kIdsFormBoxPrint,             u"This job is printed over the form overlay %s. Continue?"},
    {kIdsWatermarkConfidential,    u"CONFIDENTIAL"},
    {kIdsWatermarkDraft,           u"DRAFT"},
    {kIdsWatermarkCopy,            u"COPY"},
    {kIdsWatermarkUrgent,          u"URGENT"},
    {kIdsWatermarkOriginal,        u"ORIGINAL"},
    {kIdsWatermarkFinal,           u"FINAL"},
    {kIdsWatermarkSample,          u"SAMPLE"},
    {kIdsWatermarkPrivate,         u"PRIVATE"},
    {kIdsWatermarkInternalUseOnly, u"INTERNAL USE ONLY"},
    {kIdsWatermarkDoNotCopy,       u"DO NOT COPY"},
    {kIdsWatermarkApproved,        u"APPROVED"},
    {kIdsWatermarkProof,           u"PROOF"},
    {kIdsWatermarkForReview,       u"FOR REVIEW"},
    {kIdsWatermarkPreliminary,     u"PRELIMINARY"},
    {kIdsWatermarkTopSecret,       u"TOP SECRET"},
};

const StringTablePart kListStrings = {kRows, std::size(kRows)};
