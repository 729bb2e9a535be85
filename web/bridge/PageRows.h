// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutTable.h"

#include <string>

namespace aeris {

// A layout row as the page reads it: a JSON object of the fields that the row stores, named as in
// the row types and written in their stored order. Colours stay stored colours (TColor), fonts
// stay stored fonts; the page resolves both when it draws. Events are not part of it.
std::string pageRow(const FormRow& row);
std::string pageRow(const ComponentRow& row);

} // namespace aeris
