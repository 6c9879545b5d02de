#pragma once
// A page that reaches into its sibling: what the layer check must catch.
#include "ui/pages/covers/cover_page.h"
