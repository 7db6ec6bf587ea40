// The menu bar of the top screen row: Classes, Students, Assignments and Reports.
#pragma once

#include <memory>

#include "ui/menu_bar.h"

std::unique_ptr<TMenuBar> InitMenuBar();
