// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutRows.h"

namespace aeris {

// Runs one handler of the simulation for an event of the page's widgets. An error that escapes it
// ends that handler; the page shows it and goes on.
void deliver(Handler handler);

// Milliseconds on the page's steady clock, the one that its events' time stamps use.
double pageNow();

} // namespace aeris
