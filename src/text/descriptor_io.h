// Whole transfers through a file descriptor, for the class file, the printer and the terminal
// alike: a call that a signal cut short is made again, and a short one goes on where it stopped.
// Only read and write are called, so the terminal may write from a signal handler.
#pragma once

#include <cstddef>

// How many of the `size` bytes went. Fewer means a call failed, errno saying why, or moved
// nothing, errno then 0: the end of a file, or a device that takes no more.
std::size_t ReadFully(int fd, void* data, std::size_t size);
std::size_t WriteFully(int fd, const void* data, std::size_t size);
