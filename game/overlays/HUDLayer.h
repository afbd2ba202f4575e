#pragma once

#include "data/Model/GameType.h"

#include "engine/base/Size.h"
#include "engine/scene/Layer.h"

#include <utility>
#include <vector>

namespace engine {
class Label;
class Layout;
class Node;
class Sprite;
} // namespace engine

// The heads-up display of a race: three round badges with the coins, the donuts and the
// hits (or pursuers), and in time trial the lap. A number that changes pulses its icon once;
// a change during the pulse is shown but not pulsed again. 300 x 50.
class HUDLayer : public engine::Layer {
public:
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

    static HUDLayer* create(const GameType& gameType);

    using engine::Layer::init;
    virtual bool init(const GameType& gameType);

    // Coins with thousands separators (1,234,567).
    void updateScore(double score);
    void updateDonuts(int donuts);
    // "Lap: 1 of 3", shown in time trial only.
    void updateLapInfo(int lap, int laps);
    // "3/10" in demolition, the total alone in survival, unchanged in the other types.
    void updateHits(int hits, int total);
    void reset();

    // One badge of the given size with its round frame and icon (tag 1) on its left edge.
    engine::Layout* createHUDItem(engine::Sprite* icon, const engine::Size& size);
    // A scale-by and back on the node, unless `animating` says one runs already.
    void runScaleUpAndDownAction(bool& animating, engine::Node* node, float duration, float factor);

    engine::Label* getLapLabel() const { return _lapLabel; }
    engine::Label* getHitsLabel() const { return _hitsLabel; }
    engine::Label* getScoreLabel() const { return _scoreLabel; }
    engine::Label* getDonutsLabel() const { return _donutsLabel; }
    engine::Layout* getScoreItem() const { return _scoreItem; }
    engine::Layout* getDonutsItem() const { return _donutsItem; }
    engine::Layout* getHitsItem() const { return _hitsItem; }

    static constexpr int IconTag = 1;

private:
    engine::Layout* addBadge(const char* iconFile, engine::Label*& label, float labelX, float badgeX);
    static engine::Node* iconOf(engine::Layout* item);
    // Stops the emphases and puts each emphasised node back at the scale it was built with.
    void restoreEmphasisedNodes();

    int _gameType = 0;
    engine::Label* _lapLabel = nullptr;
    engine::Label* _hitsLabel = nullptr;
    engine::Label* _scoreLabel = nullptr;
    engine::Label* _donutsLabel = nullptr;
    engine::Layout* _scoreItem = nullptr;
    engine::Layout* _donutsItem = nullptr;
    engine::Layout* _hitsItem = nullptr;
    bool _scoreAnimating = false;
    bool _donutsAnimating = false;
    bool _hitsAnimating = false;
    bool _lapAnimating = false;
    std::vector<std::pair<engine::Node*, float>> _emphasisedNodes; // with their rest scales
};
