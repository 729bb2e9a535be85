// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/FanStack.h"

#include "window/Form1.h"
#include "window/kinds/PictureBox.h"

#include <QWidget>
#include <algorithm>

namespace aeris {

FanStack::FanStack(std::vector<PictureBox*> framesInCreationOrder, QObject* parent)
    : QObject(parent), m_frames(std::move(framesInCreationOrder)), m_order(m_frames) {
    m_wanted.reserve(m_frames.size());
    if (QWidget* frameParent = m_frames.front()->parentWidget()) {
        const QObjectList& siblings = frameParent->children();
        std::sort(m_order.begin(), m_order.end(),
                  [&siblings](auto* a, auto* b) { return siblings.indexOf(a) < siblings.indexOf(b); });
    }
    for (PictureBox* frame : m_frames)
        connect(frame, &PictureBox::shownChanged, this, &FanStack::restack);
    restack();
}

void FanStack::restack() {
    // Bottom up as they should lie: the hidden ones as they are, beneath the shown ones in
    // creation order.
    m_wanted.clear();
    std::copy_if(m_order.begin(), m_order.end(), std::back_inserter(m_wanted),
                 [](auto* f) { return !f->isShown(); });
    std::copy_if(m_frames.begin(), m_frames.end(), std::back_inserter(m_wanted),
                 [](auto* f) { return f->isShown(); });
    const std::size_t first =
        std::mismatch(m_order.begin(), m_order.end(), m_wanted.begin()).first - m_order.begin();
    if (first == m_order.size())
        return;
    QWidget* parent = m_frames.front()->parentWidget();
    if (parent == nullptr)
        return;

    // A widget of another kind over the stack stays over it. Where there is none, raising a
    // frame to the top changes nothing that can be seen.
    const QObjectList& siblings = parent->children();
    const QRect place = m_frames.front()->geometry();
    QWidget* above = nullptr;
    for (qsizetype i = siblings.indexOf(m_order.back()) + 1; i < siblings.size() && above == nullptr; ++i) {
        auto* sibling = qobject_cast<QWidget*>(siblings.at(i));
        if (sibling != nullptr && !sibling->isHidden() && sibling->geometry().intersects(place))
            above = sibling;
    }
    for (std::size_t i = first; i < m_wanted.size(); ++i) {
        PictureBox* frame = m_wanted[i];
        if (!frame->isShown())
            continue;
        // Qt takes a widget that changes its place in the stack for a change of the whole window
        // at that place. With the frame's updates off it does not; turning them on again asks
        // for a repaint of the frame's square alone.
        frame->setUpdatesEnabled(false);
        if (above != nullptr)
            frame->stackUnder(above);
        else
            frame->raise();
        frame->setUpdatesEnabled(true);
    }
    std::swap(m_order, m_wanted);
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
