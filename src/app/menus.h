// The menu bar of the top screen row: Classes, Students, Assignments, Reports and Edit.
#pragma once

#include <memory>

#include "ui/menu_bar.h"

std::unique_ptr<TMenuBar> InitMenuBar();
