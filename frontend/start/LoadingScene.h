#pragma once

#include "data/Model/Configuration.h"
#include "engine/scene/ColorLayer.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Label;
class Scene;
} // namespace engine

// The first screen: a splash picture and a pulsing "Loading..." while three tasks run one
// after another on the I/O worker: the sounds, the database (created, seeded and migrated on
// the first start) and the player's settings. When all three succeed it starts the analytics
// session and the social plug-in and hands over to the home screen; when one fails it shows
// "Unexpected Error", and closing that ends the game.
class LoadingScene : public engine::ColorLayer {
public:
    static engine::Scene* createScene();
    static LoadingScene* create();
    bool init() override;
    void onEnter() override;

    // What the tasks found. The worker writes each result before its continuation runs on
    // the main thread, and only that continuation reads it.
    struct Results {
        bool isDatabaseInitialized = false;
        bool areSoundsInitialized = false;
        QuindleStudios::Vellum2d::Client::Model::Configuration configuration;
    };

    // Preloads the music and effects at the record's volumes. Always true.
    static bool initializeSounds(const QuindleStudios::Vellum2d::Client::Model::Configuration& configuration);
    // Creates, seeds and migrates the database as needed; false on any failure.
    static bool initializeDatabase();
    // The player's settings, made when there are none; a record with Id 0 when they cannot be
    // read or made.
    static QuindleStudios::Vellum2d::Client::Model::Configuration initializePlayer();

    engine::Label* getStatusLabel() const { return statusLabel; }
    const Results& getResults() const { return *results; }

protected:
    LoadingScene() = default;

    // Starts the chain with the sound task.
    void initializeGamesResources();
    // The continuations, on the main thread; each gets the result its task wrote.
    void afterLoadingSoundAsync(void* areSoundsInitialized);
    void afterLoadingDatabaseAsync(void* isDatabaseInitialized);
    void afterLoadingSettingsAsync(void* configuration);
    void showErrorInitializingGame();

private:
    // Shows the task's status and queues its body on the I/O worker; the continuation then
    // runs on the main thread with `result`, the result member the body writes.
    void queueTask(const std::string& status, std::function<void(Results&)> body,
                   void (LoadingScene::*continuation)(void*), void* result);
    // Analytics session and social plug-in, then the home screen.
    void startGame();

    engine::Label* loadingLabel = nullptr; // children
    engine::Label* statusLabel = nullptr;
    // Shared with the task bodies, so a body never writes into a scene that has gone.
    std::shared_ptr<Results> results = std::make_shared<Results>();
};
