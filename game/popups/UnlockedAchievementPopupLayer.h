/*
 * Declares a popup that works through a list of achievements by overriding the steps of its base
 * class. hasItems and dropShownItem test and shorten _queue, showNext fills the labels from its
 * last element, and onOpened starts the stars. An achievement stays in the queue while it is on
 * screen and must be dropped before the next one can be shown.
 */
#pragma once

#include "data/Model/Achievement.h"
#include "game/popups/UnlockedItemsPopupLayer.h"

#include <vector>

namespace engine {
class Label;
class ParticleSystem;
class Sprite;
} // namespace engine

// Announces the achievements an attempt earned, one at a time with its coin bonus, under a
// turning sunburst and a burst of stars.
class UnlockedAchievementPopupLayer : public UnlockedItemsPopupLayer {
public:
    using Achievement = QuindleStudios::Vellum2d::Client::Model::Achievement;

    static UnlockedAchievementPopupLayer* create(const engine::Size& boardSize,
                                                 const std::vector<Achievement>& achievements,
                                                 const engine::Color4B& background, ClosedCallback callback);
    using engine::ColorLayer::init;
    virtual bool init(const engine::Size& boardSize, const std::vector<Achievement>& achievements,
                      const engine::Color4B& background, ClosedCallback callback);

    // `first` leaves out the slide and runs only the bonus label's bump.
    void showNextAchievement(bool first);
    void setLabelsOnScreen(const Achievement& achievement);

    // "Bonus: 5,000 coins" for a bonus of 5000.
    static std::string BonusText(double bonus);

    // Still contains the achievement on screen until that one is dropped.
    const std::vector<Achievement>& getQueue() const { return _queue; }
    engine::Label* getDescriptionLabel() const { return _descriptionLabel; }
    engine::Label* getBonusLabel() const { return _bonusLabel; }
    engine::ParticleSystem* getParticles() const { return _particles; }

    void onUnlockedAchievementPopupLayerClosedCallback() { onClosed(); }

protected:
    UnlockedAchievementPopupLayer() = default;

    bool hasItems() const override { return !_queue.empty(); }
    // Calling pop_back on an empty vector is undefined, so hasItems must be true before this is
    // called.
    void dropShownItem() override { _queue.pop_back(); }
    void showNext(bool first) override { showNextAchievement(first); }
    void onOpened() override;

    void setTitleLabel(const Achievement& achievement);
    void setDescriptionLabel(const Achievement& achievement);
    void setBonusLabel(const Achievement& achievement);

private:
    // These pointers stay null when their resource cannot be loaded, so the code checks them
    // before use.
    engine::ParticleSystem* _particles = nullptr; // children
    engine::Sprite* _trophy = nullptr;
    // Used from the back, which makes removing the shown element cheap.
    std::vector<Achievement> _queue;
    engine::Label* _descriptionLabel = nullptr;
    engine::Label* _bonusLabel = nullptr;
};
