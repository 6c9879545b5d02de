#pragma once
// form_files.h - qnprint's form overlays: where the world's user keeps form files, what a form file is, and the
// form named as the one the user made, as the form page keeps it.

#include "win/windows.h"

#include <string>

// The world user's documents folder, made when missing: "C:\Documents and Settings\<user>\My Documents".
std::u16string DocumentsFolder();

// The form file of a name in the documents folder, ".zfo" added to a name without an extension.
std::u16string FormFilePath(const std::u16string& name);

// Where the form file lies on the host, its size and its printer language ("VQPDL", "PCL 5e", "PCL XL", or
// "none" for a file the driver would refuse), one line; "not there" when it is missing.
std::string DescribeFormFile(const std::u16string& path);

// Stores the path as the form file the user made last, as the form page does when a form is to be made, so
// that the page lists the form from then on. False when the user's form list cannot be read or written.
bool RememberMadeForm(const std::u16string& printerName, const std::u16string& path);
