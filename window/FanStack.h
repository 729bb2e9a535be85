// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <vector>

class QWidget;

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
//
// A step of the animation, one frame hidden and the next one shown, moves the newly shown frame
// to the top at once. Any other change, such as a frame shown while a later-made one is still
// shown, as when the animation starts again from the first frame before it hides the last,
// puts the whole stack in order once the handler that made the changes has returned, before
// Qt repaints: the steps in between are never seen, and a frame shown for a moment is not moved
// twice.
class FanStack : public QObject {
    Q_OBJECT
public:
    // framesInCreationOrder: siblings, first made first. Widgets of other kinds that lie over
    // the frames' place when the stack is made stay over them.
    FanStack(std::vector<PictureBox*> framesInCreationOrder, QObject* parent);
    ~FanStack() override;

private:
    void shownChanged(std::size_t index, bool shown);
    void putInOrder();
    void toTop(PictureBox* frame);

    std::vector<PictureBox*> m_frames; // in creation order
    // The lowest sibling over the stack's place that is not one of its frames, found once: the
    // window's layout is fixed. Null when nothing lies over the stack.
    QPointer<QWidget> m_above;
    bool m_orderPending{false};
    std::vector<QPointer<PictureBox>> m_observed; // the frames that call it, while they live
};

// Puts the window's two fans, Image4 to Image9 and Image3, Image10 to Image14, each into a stack
// of its own that lives as long as the window.
void stackFanFrames(TForm1& form);

} // namespace aeris
