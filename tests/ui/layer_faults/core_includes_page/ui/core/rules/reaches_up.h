#pragma once
// A rule that tells the setup page itself: what the layer check must catch.
#include "ui/pages/setup/setup_page.h"
