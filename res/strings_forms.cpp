// strings_forms.cpp - the texts of the form page and of a form refused at print time: the list's columns, the
// captions, the file dialogs' filter and the messages. Each format takes exactly the arguments its id's name in
// settings/strings/string_ids.h says.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsFormColumnName,     u"File Name"},
    {kIdsFormColumnFolder,   u"Folder"},
    {kIdsFormColumnSize,     u"Size"},
    {kIdsFormColumnTime,     u"Modified"},
    {kIdsFormPrintCaption,   u"Print with a Form"},
    {kIdsFormCreateCaption,  u"Create a Form"},
    {kIdsFormDeleteCaption,  u"Delete a Form"},
    {kIdsFormFilter,         u"Form files (*.zfo)|*.zfo|"},
    {kIdsFormBadNewName,     u"%s cannot be the name of a new form file. Enter a file name."},
    {kIdsFormNotFound,       u"The form file %s cannot be found."},
    {kIdsFormNewNotZfo,      u"A new form file must end in .zfo:\n%s"},
    {kIdsFormNotZfo,         u"%s is not a form file: a form file ends in .zfo."},
    {kIdsFormOverwrite,      u"%s already exists.\nDo you want to replace it with the new form?"},
    {kIdsFormDelete,         u"Do you want to delete the form file %s?"},
    {kIdsFormPathUnusable,   u"%s cannot be used: the path is too long, or its folder cannot be written."},
    {kIdsFormNotForLanguage, u"%s is not a form file of this printer's printer language."},
    {kIdsFormOtherLanguage,  u"%s is a form file of another printer language."},
    {kIdsFormListFull,       u"The list holds as many form files as it can. Delete a form from the list first."},
    {kIdsFormNoFolder,       u"(no folder)"},
    {kIdsFormCreateRefused,  u"A form cannot be made from vector graphics in PCL. The document is not printed."},
};

const StringTablePart kFormStrings = {kRows, std::size(kRows)};
