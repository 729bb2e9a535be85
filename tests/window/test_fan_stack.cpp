// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "support/WidgetProbes.h"
#include "window/FanStack.h"
#include "window/kinds/PictureBox.h"

#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <memory>

using namespace aeris;
using aeris::test::EventLog;
using aeris::test::kGround;

namespace {

constexpr QRect kPlace(20, 20, 50, 50);
const std::array<QColor, 6> kFrameColours = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};

QPixmap solid(const QColor& colour) {
    QImage image(kPlace.size(), QImage::Format_RGB32);
    image.fill(colour);
    return QPixmap::fromImage(image);
}

// Six frames at one place made one after the other, a widget made after them that overlaps
// their place, and the stack that keeps them.
class FanStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < m_frames.size(); ++i) {
            m_frames[i] = new PictureBox(&m_window);
            m_frames[i]->setGeometry(kPlace);
            m_frames[i]->setPicture(solid(kFrameColours[i]));
        }
        m_cover = new QWidget(&m_window);
        m_cover->setGeometry(kPlace.right() - 9, kPlace.top(), 30, 20);
        QPalette white = m_cover->palette();
        white.setColor(QPalette::Window, Qt::white);
        m_cover->setPalette(white);
        m_cover->setAutoFillBackground(true);
        ASSERT_TRUE(m_window.showExposed());
    }

    void makeStack() {
        m_stack =
            std::make_unique<FanStack>(std::vector<PictureBox*>(m_frames.begin(), m_frames.end()), nullptr);
    }

    // As the animation does it: all six set in a fixed order, the one of the index shown.
    void showOnly(std::size_t index) {
        for (std::size_t i = 0; i < m_frames.size(); ++i)
            m_frames[i]->setShown(i == index);
        test::flushRepaints();
    }

    QColor seen() const { return m_window.onScreen(m_frames[0], QPoint(10, 25)); }
    QColor coverSeen() const { return m_window.onScreen(m_cover, QPoint(5, 5)); }

    bool noHiddenFrameAboveAShownOne() const {
        bool shownBelow = false;
        for (QObject* child : m_window.children()) {
            auto* frame = qobject_cast<PictureBox*>(child);
            if (frame != nullptr && frame->isShown())
                shownBelow = true;
            else if (frame != nullptr && shownBelow)
                return false;
        }
        return true;
    }

    test::GroundWindow m_window{QSize(120, 100)};
    std::array<PictureBox*, 6> m_frames{};
    QWidget* m_cover{nullptr};
    std::unique_ptr<FanStack> m_stack;
};

TEST_F(FanStackTest, all_frames_shown_show_the_last_made_and_one_shown_frame_is_the_one_seen) {
    makeStack();
    test::flushRepaints();
    EXPECT_EQ(seen(), kFrameColours[5]);
    // Each frame in turn, also going back to earlier ones and round again.
    for (const std::size_t index : {1u, 2u, 3u, 4u, 5u, 0u, 1u, 4u, 0u}) {
        showOnly(index);
        EXPECT_EQ(seen(), kFrameColours[index]) << index;
        EXPECT_EQ(coverSeen(), QColor(Qt::white)) << "the widget above the stack stays above it";
        EXPECT_TRUE(noHiddenFrameAboveAShownOne()) << index;
    }
}

TEST_F(FanStackTest, shown_frames_keep_their_creation_order_and_hiding_all_shows_what_lies_beneath) {
    makeStack();
    m_frames[5]->setShown(false);
    m_frames[3]->setShown(false);
    test::flushRepaints();
    EXPECT_EQ(seen(), kFrameColours[4]);
    m_frames[4]->setShown(false);
    test::flushRepaints();
    EXPECT_EQ(seen(), kFrameColours[2]);
    m_frames[3]->setShown(true);
    test::flushRepaints();
    EXPECT_EQ(seen(), kFrameColours[3]);
    EXPECT_TRUE(noHiddenFrameAboveAShownOne());

    for (PictureBox* frame : m_frames)
        frame->setShown(false);
    test::flushRepaints();
    EXPECT_EQ(seen(), kGround);
}

// Changes between two repaints are put in order once; a frame hidden and shown again in the
// meantime, which the stack need not move, must go on repainting itself when it changes.
TEST_F(FanStackTest, a_frame_hidden_and_shown_again_between_repaints_still_repaints_itself) {
    makeStack();
    m_frames[5]->setShown(false);
    test::flushRepaints();
    m_frames[4]->setShown(false);
    m_frames[4]->setShown(true);
    test::flushRepaints();
    EXPECT_EQ(seen(), kFrameColours[4]);
    m_frames[4]->setPicture(solid(Qt::white));
    test::flushRepaints();
    EXPECT_EQ(seen(), QColor(Qt::white));
    EXPECT_TRUE(noHiddenFrameAboveAShownOne());
}

// The point of the stack: once one frame is shown, each step repaints just the new frame, on
// its own; neither the hidden frames nor the window beneath take a paint event.
TEST_F(FanStackTest, each_step_repaints_only_the_newly_shown_frame) {
    makeStack();
    showOnly(0);
    for (const std::size_t index : {1u, 2u, 3u, 4u, 5u, 0u}) {
        EventLog window(&m_window);
        std::array<std::unique_ptr<EventLog>, 6> frames;
        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = std::make_unique<EventLog>(m_frames[i]);
        showOnly(index);
        EXPECT_EQ(window.paints, 0) << index;
        // The widget above covers a corner of the frame.
        const QRegion uncovered = QRegion(kPlace) - m_cover->geometry();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i]->painted, i == index ? uncovered.translated(-kPlace.topLeft()) : QRegion())
                << "frame " << i << " at step " << index;
        }
    }
}

} // namespace
