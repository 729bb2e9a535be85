// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/FanStack.h"

#include "window/Form1.h"
#include "window/kinds/PictureBox.h"

#include <QWidget>
#include <algorithm>

namespace aeris {

namespace {

bool anyShown(auto first, auto last) {
    return std::any_of(first, last, [](const PictureBox* frame) { return frame->isShown(); });
}

} // namespace

FanStack::FanStack(std::vector<PictureBox*> framesInCreationOrder, QObject* parent)
    : QObject(parent), m_frames(std::move(framesInCreationOrder)) {
    QWidget* frameParent = m_frames.front()->parentWidget();
    if (frameParent == nullptr)
        return; // top-level frames have no stack to keep
    const QObjectList& siblings = frameParent->children();
    qsizetype top = -1;
    for (PictureBox* frame : m_frames)
        top = std::max(top, siblings.indexOf(frame));
    const QRect place = m_frames.front()->geometry();
    for (qsizetype i = top + 1; i < siblings.size() && m_above == nullptr; ++i) {
        auto* sibling = qobject_cast<QWidget*>(siblings.at(i));
        if (sibling != nullptr && sibling->geometry().intersects(place))
            m_above = sibling;
    }
    putInOrder();
    for (std::size_t i = 0; i < m_frames.size(); ++i)
        m_frames[i]->setShownObserver([this, i](bool shown) { shownChanged(i, shown); });
    m_observed.assign(m_frames.begin(), m_frames.end());
}

FanStack::~FanStack() {
    for (const QPointer<PictureBox>& frame : m_observed) {
        if (frame != nullptr)
            frame->setShownObserver(nullptr);
    }
}

void FanStack::shownChanged(std::size_t index, bool shown) {
    PictureBox* frame = m_frames[index];
    if (frame->parentWidget() == nullptr)
        return;
    // A hidden frame paints nothing: its updates stay off until it is shown again, so that
    // showing it asks for one repaint, once it lies where it is seen. It has already asked for
    // the repaint of what it leaves.
    if (!shown)
        frame->setUpdatesEnabled(false);
    if (m_orderPending)
        return;
    const auto self = m_frames.begin() + static_cast<std::ptrdiff_t>(index);
    if (shown && !anyShown(self + 1, m_frames.end())) {
        toTop(frame); // the animation's step: no later-made frame is shown
        return;
    }
    // A frame shown beneath a later-made shown one, or a frame hidden above earlier-made shown
    // ones. Posted events come before Qt's repaint, which it posts at a lower priority.
    if (shown || anyShown(m_frames.begin(), self)) {
        m_orderPending = true;
        QMetaObject::invokeMethod(this, &FanStack::putInOrder, Qt::QueuedConnection);
    }
}

// Bottom up as they should lie: the hidden ones as they are, beneath the shown ones in creation
// order. Shown frames from the first one out of place on go to the top, one after the other.
void FanStack::putInOrder() {
    m_orderPending = false;
    QWidget* parent = m_frames.front()->parentWidget();
    if (parent == nullptr)
        return;
    const QObjectList& siblings = parent->children();
    std::vector<PictureBox*> lying = m_frames;
    std::sort(lying.begin(), lying.end(),
              [&siblings](auto* a, auto* b) { return siblings.indexOf(a) < siblings.indexOf(b); });
    std::vector<PictureBox*> wanted;
    wanted.reserve(m_frames.size());
    std::copy_if(lying.begin(), lying.end(), std::back_inserter(wanted),
                 [](auto* f) { return !f->isShown(); });
    std::copy_if(m_frames.begin(), m_frames.end(), std::back_inserter(wanted),
                 [](auto* f) { return f->isShown(); });
    const auto first = std::mismatch(lying.begin(), lying.end(), wanted.begin()).second;
    std::for_each(first, wanted.end(), [this](PictureBox* frame) {
        if (frame->isShown())
            toTop(frame);
    });
    for (PictureBox* frame : m_frames) {
        if (frame->updatesEnabled() != frame->isShown())
            frame->setUpdatesEnabled(frame->isShown());
    }
}

void FanStack::toTop(PictureBox* frame) {
    // Qt takes a widget that changes its place in the stack for a change of the whole window at
    // that place. With the frame's updates off it does not; turning them on again asks for a
    // repaint of the frame's square alone.
    if (frame->updatesEnabled())
        frame->setUpdatesEnabled(false);
    if (m_above != nullptr)
        frame->stackUnder(m_above);
    else
        frame->raise(); // nothing of another kind lies over the stack
    frame->setUpdatesEnabled(true);
}

void stackFanFrames(TForm1& form) {
    using enum WidgetId;
    auto frames = [&form](std::initializer_list<WidgetId> ids) {
        std::vector<PictureBox*> pictures;
        for (const WidgetId id : ids)
            pictures.push_back(form.picture(id));
        return pictures;
    };
    new FanStack(frames({Image4, Image5, Image6, Image7, Image8, Image9}), &form);
    new FanStack(frames({Image3, Image10, Image11, Image12, Image13, Image14}), &form);
}

} // namespace aeris
