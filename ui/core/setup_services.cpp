// setup_services.cpp - the setup page's services as a sheet without the setup page answers them.
#include "ui/core/setup_services.h"

void CheckCopies(HWND, UI_STATE*, DWORD) {}
