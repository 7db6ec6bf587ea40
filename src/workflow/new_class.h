// Making a class from scratch: its name and options, its categories, then its students.
#pragma once

#include "data/class_host.h"
#include "data/open_class.h"

// Replaces the open class with a new one the teacher names and fills with students, and shows
// it. The new class counts as changed and has no file yet, so its first save asks for a name.
void NewClass(TClassHost& host, TOpenClass& open);
