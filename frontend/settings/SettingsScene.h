#pragma once

#include "data/Model/Configuration.h"
#include "data/Repository/ClientConfigurationRepository.h"
#include "engine/scene/Layer.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
class Ref;
class Scene;
} // namespace engine

class AudioSlider;

// The settings screen: effects and music volumes (heard at once while dragged), left-handed
// controls and vibration, saved in the player's settings row. Save writes the row; Cancel and
// the back button put the stored volumes back and leave.
class SettingsScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static SettingsScene* create();
    bool init() override;
    void onEnter() override;

    // The volumes last applied.
    double getMusicVolume() const { return musicVolume; }
    double getEffectsVolume() const { return effectsVolume; }
    const QuindleStudios::Vellum2d::Client::Model::Configuration& getConfiguration() const { return configuration; }
    AudioSlider* getEffectsSlider() const { return effectsSlider; }
    AudioSlider* getMusicSlider() const { return musicSlider; }
    engine::CheckBox* getLeftHandedCheckBox() const { return leftHandedCheckBox; }
    engine::CheckBox* getVibrationCheckBox() const { return vibrationCheckBox; }

protected:
    SettingsScene() = default;

    bool loadConfiguration();
    bool saveConfiguration();
    void setCurrentAudioEngineVolumes();
    void addElements();
    void addChildAt(engine::Node* node, float fx, float fy);

    void onSoundVolumeChangedCallback(float volume);
    void onEffectVolumeChangedCallback(float volume);
    void leftHandedControlsSelectedEvent(engine::Ref* sender, engine::CheckBox::EventType type);
    void enableVibrationControlsSelectedEvent(engine::Ref* sender, engine::CheckBox::EventType type);
    void onSaveButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onCancelButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onHomeButtonTouched(engine::Ref* sender, engine::Widget::TouchEventType type);

private:
    // Reloads the stored volumes and leaves; when the reload fails, the volumes of the last
    // record read or saved are put back instead, so unsaved changes never outlive the screen.
    void restoreVolumesAndLeave();

    QuindleStudios::Vellum2d::Client::Repository::ClientConfigurationRepository configurationRepository;
    engine::CheckBox* leftHandedCheckBox = nullptr; // children
    engine::CheckBox* vibrationCheckBox = nullptr;
    QuindleStudios::Vellum2d::Client::Model::Configuration configuration;
    double musicVolume = 0.0;
    double effectsVolume = 0.0;
    AudioSlider* effectsSlider = nullptr; // children
    AudioSlider* musicSlider = nullptr;
    // The settings as stored: read when the screen opens, replaced by each successful save.
    QuindleStudios::Vellum2d::Client::Model::Configuration storedConfiguration;
    bool hasStoredConfiguration = false;
};
