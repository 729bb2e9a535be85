// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <vector>

namespace aeris {

class PictureBox;
class TForm1;

// The frames of one fan: pictures of the same size at the same place, of which the animation
// shows one at a time. It keeps the shown frames above the hidden ones, in the order in which
// they were made, so that what can be seen is what the creation order says.
//
// Why at all: a hidden frame paints nothing, but Qt does not know that. A shown frame with a
// hidden one above it is repainted from the window down through the scroll area and every
// widget at its place; with nothing above it, Qt repaints the opaque frame on its own. Only
// shown frames are moved, with their updates off while they move, so that a move costs no more
// than the repaint of the frame's own square, which a newly shown frame needs anyway.
class FanStack : public QObject {
    Q_OBJECT
public:
    // framesInCreationOrder: siblings, first made first.
    FanStack(std::vector<PictureBox*> framesInCreationOrder, QObject* parent);

private:
    void restack();

    std::vector<PictureBox*> m_frames; // in creation order
    std::vector<PictureBox*> m_order;  // as they lie now, bottom up; only this stack moves them
    std::vector<PictureBox*> m_wanted; // kept to spare an allocation at every change
};

// Puts the window's two fans, Image4 to Image9 and Image3, Image10 to Image14, each into a stack
// of its own that lives as long as the window.
void stackFanFrames(TForm1& form);

} // namespace aeris
