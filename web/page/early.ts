// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Runs while the page is parsed, right after the window's area in its start state: lays the area
// out for the viewport before the first frame, so that the frame shows it in place and the core,
// when it takes over, moves nothing. Warnings about the address come later, from the page itself.
import { layOutArea } from "./Shell";
import { readStartParameters } from "./StartParameters";

layOutArea(document.getElementById("Form1")!, readStartParameters(location.search, () => {}).mode);
