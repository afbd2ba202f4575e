/*
 * Edits a configuration record and lets volume changes be heard before they are saved. The volumes
 * live in musicVolume and effectsVolume, which the slider callbacks change together with the audio
 * players, and are copied into the record only on saving; the check boxes write to the record
 * directly. init reads the record before it builds the controls, because they take their starting
 * values from it. Save keeps the screen open, while Cancel and the back button share one path that
 * restores the volumes and pops the scene.
 */
#include "frontend/settings/SettingsScene.h"

#include "data/ApplicationConfiguration.h"
#include "data/Utilities/StringHelper.h"
#include "engine/audio/SoundSystem.h"
#include "engine/director/Director.h"
#include "engine/platform/ApplicationVersion.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "frontend/settings/AudioSlider.h"
#include "game/look/ButtonPress.h"
#include "game/look/VisibleRect.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/SceneTitleLayer.h"
#include "game/popups/PopupFrame.h"
#include "game/popups/PopupLayer.h"

#include <cmath>
#include <exception>

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::Repository::ClientConfigurationRepository;
using QuindleStudios::Vellum2d::Client::Utilities::StringHelper;

namespace {

// Slider moves smaller than this are not worth applying.
constexpr double VolumeStep = 0.001;

MusicPlayer* music() { return SoundSystem::getInstance()->music(); }
EffectsPlayer* effects() { return SoundSystem::getInstance()->effects(); }

} // namespace

Scene* SettingsScene::createScene()
{
    // The scene is returned even when the layer could not be created, so the caller then gets an
    // empty one.
    Scene* scene = Scene::create();
    if (SettingsScene* layer = SettingsScene::create())
        scene->addChild(layer);
    return scene;
}

SettingsScene* SettingsScene::create()
{
    return createProtected<SettingsScene>([](SettingsScene& scene) { return scene.init(); });
}

bool SettingsScene::init()
{
    if (!Layer::init())
        return false;
    const Size size = Director::getInstance()->getVisibleSize();

    Button* back = Button::create("icons/back.png", "icons/back.png");
    back->setNineSliceEnabled(true);
    // An anchor of -0.25 lies outside the button and insets it from the left edge by a quarter of
    // its scaled width: a button 100 wide is drawn 50 wide at scale 0.5 and starts 12.5 from the
    // edge.
    back->setAnchorPoint(Vec2(-0.25f, 1.0f));
    back->setPosition(VisibleRect::leftTop());
    back->setScale(0.5f);
    back->setTouchEventListener(
        [this](Widget* sender, Widget::TouchEventType type) { onHomeButtonTouched(sender, type); });
    addChild(back, 10);

    if (SceneTitleLayer* heading = SceneTitleLayer::create("Settings"))
        addChild(heading, 9);

    // This must come before loadConfiguration, which reads through the repository.
    configurationRepository =
        ClientConfigurationRepository(ApplicationConfiguration::DatabaseName(), ApplicationConfiguration::PathToDatabase());

    // The background and board share z-order 0 with the controls added later, so they are added
    // first. The back button and heading were added earlier still, but their orders 10 and 9 keep
    // them on top.
    Layout* background = Layout::create();
    background->setContentSize(size);
    background->setBackgroundImage("background_panel.jpg");
    background->setClippingEnabled(false);
    background->setBackgroundColorType(Layout::BackgroundColorType::Solid);
    addChild(background, 0);
    Layout* board = Layout::create();
    board->setBackgroundImageNineSliceEnabled(true);
    board->setBackgroundImage("icons/board.png");
    board->setContentSize(Size(size.width, size.height - 50));
    board->setPosition(Vec2(0, 0));
    addChild(board, 0);

    // Without a readable record no sliders, check boxes or Save button are built and their
    // pointers stay null. init still succeeds, which leaves the error popup and a working back
    // button.
    if (loadConfiguration()) {
        // The copy is taken before any control exists, so it holds the values as read and not a
        // change made on this screen.
        storedConfiguration = configuration;
        hasStoredConfiguration = true;
        addElements();
        setCurrentAudioEngineVolumes();
    }
    return true;
}

void SettingsScene::onEnter()
{
    Layer::onEnter();
    PopupFrame::playEffect("options.mp3");
}

void SettingsScene::addChildAt(Node* node, float fx, float fy)
{
    // Callers pass the result of a create call straight in, so a control that could not be made is
    // dropped here.
    if (node == nullptr)
        return;
    const Size size = Director::getInstance()->getVisibleSize();
    // fx and fy are fractions of the visible size: (0.53, 0.7) on a 480 by 320 area gives (254.4,
    // 224).
    node->setPosition(fx * size.width, fy * size.height);
    addChild(node, 0);
}

void SettingsScene::addElements()
{
    const auto label = [](const std::string& text) {
        return VisualizationManager::CreateHeading1TitleLabelUsingBitMapFont(text);
    };
    const auto slider = [](AudioSlider::Callback callback) {
        return AudioSlider::create(AudioSlider::Direction::Horizontal, 1.0f, "sliderTrack.png", "sliderProgress.png",
                                   "sliderThumb.png", std::move(callback));
    };

    addChildAt(label("Volume Effects"), 0.15f, 0.7f);
    effectsSlider = slider([this](float volume) { onEffectVolumeChangedCallback(volume); });
    if (effectsSlider != nullptr)
        effectsSlider->setValue(0.0f, 1.0f, static_cast<float>(effectsVolume));
    addChildAt(effectsSlider, 0.53f, 0.7f);

    addChildAt(label("Music Effects"), 0.15f, 0.5f);
    musicSlider = slider([this](float volume) { onSoundVolumeChangedCallback(volume); });
    if (musicSlider != nullptr)
        musicSlider->setValue(0.0f, 1.0f, static_cast<float>(musicVolume));
    addChildAt(musicSlider, 0.53f, 0.5f);

    addChildAt(label("Left Handed Controls"), 0.19f, 0.3f);
    leftHandedCheckBox = VisualizationManager::CreateCheckBox();
    if (leftHandedCheckBox != nullptr) {
        leftHandedCheckBox->setScale(2.0f);
        // The stored state is set before the listener is attached, so showing it cannot be taken
        // for a choice by the player.
        leftHandedCheckBox->setSelected(configuration.LeftHandedControls());
        leftHandedCheckBox->setCheckBoxEventListener(
            [this](Widget* sender, CheckBox::EventType type) { leftHandedControlsSelectedEvent(sender, type); });
    }
    addChildAt(leftHandedCheckBox, 0.38f, 0.3f);

    addChildAt(label("Enable Vibration"), 0.53f, 0.3f);
    vibrationCheckBox = VisualizationManager::CreateCheckBox();
    if (vibrationCheckBox != nullptr) {
        vibrationCheckBox->setScale(2.0f);
        vibrationCheckBox->setSelected(configuration.Vibrate());
        vibrationCheckBox->setCheckBoxEventListener(
            [this](Widget* sender, CheckBox::EventType type) { enableVibrationControlsSelectedEvent(sender, type); });
    }
    addChildAt(vibrationCheckBox, 0.69f, 0.3f);

    Button* save = VisualizationManager::CreateDefaultButton("Save");
    if (save != nullptr)
        save->setTouchEventListener(
            [this](Widget* sender, Widget::TouchEventType type) { onSaveButtonTouched(sender, type); });
    addChildAt(save, 0.4f, 0.2f);
    Button* cancel = VisualizationManager::CreateDefaultButton("Cancel");
    if (cancel != nullptr)
        cancel->setTouchEventListener(
            [this](Widget* sender, Widget::TouchEventType type) { onCancelButtonTouched(sender, type); });
    addChildAt(cancel, 0.6f, 0.2f);

    addChildAt(label(StringHelper::FormatWith("Game Version: %s", ApplicationVersion::name())), 0.5f, 0.1f);
}

bool SettingsScene::loadConfiguration()
{
    try {
        // If the repository throws here, the record and both volumes keep their previous values.
        // On success the whole record is replaced, including check box choices that were not
        // saved.
        configuration = configurationRepository.GetConfigurationOnDevice();
        musicVolume = configuration.Volume();
        effectsVolume = configuration.Effects();
        return true;
    } catch (const std::exception&) {
        PopupLayer::showErrorPopup(this, "Error Loading Settings");
        return false;
    }
}

bool SettingsScene::saveConfiguration()
{
    try {
        // The sliders change only the two volume members, so those have to be copied into the
        // record before it is written. The vibration choice is already there, put in by its check
        // box handler.
        configuration.SetVolume(musicVolume);
        configuration.SetEffects(effectsVolume);
        configuration.SetLeftHandedControls(leftHandedCheckBox != nullptr && leftHandedCheckBox->isSelected());
        configurationRepository.SaveOrCreateConfigurationOnDevice(configuration);
        // Reached only once the write has returned without throwing, so after a failed save the
        // fallback copy still holds the last stored settings.
        storedConfiguration = configuration;
        hasStoredConfiguration = true;
        PopupFrame::playEffect("you_bet_ya.mp3");
        return true;
    } catch (const std::exception&) {
        PopupLayer::showErrorPopup(this, "Error Saving Settings");
        return false;
    }
}

void SettingsScene::setCurrentAudioEngineVolumes()
{
    // Both players are set without the VolumeStep test, since the members may just have been
    // replaced by loaded values the players have not received.
    music()->setVolume(static_cast<float>(musicVolume));
    effects()->setVolume(static_cast<float>(effectsVolume));
}

void SettingsScene::onSoundVolumeChangedCallback(float volume)
{
    // The comparison is with the last applied volume, not the last event, so slow drags still add
    // up. From 0.5, a move to 0.5005 is dropped, but the next one to 0.5015 differs by 0.0015 and
    // is applied.
    if (std::fabs(volume - musicVolume) <= VolumeStep)
        return;
    musicVolume = volume;
    music()->setVolume(volume);
}

void SettingsScene::onEffectVolumeChangedCallback(float volume)
{
    if (std::fabs(volume - effectsVolume) <= VolumeStep)
        return;
    effectsVolume = volume;
    effects()->setVolume(volume);
}

void SettingsScene::leftHandedControlsSelectedEvent(Ref*, CheckBox::EventType type)
{
    configuration.SetLeftHandedControls(type == CheckBox::EventType::Selected);
}

void SettingsScene::enableVibrationControlsSelectedEvent(Ref*, CheckBox::EventType type)
{
    // The record gets the player's vibration choice only here; saveConfiguration does not read
    // this check box, so removing the handler would lose the choice.
    configuration.SetVibrate(type == CheckBox::EventType::Selected);
}

void SettingsScene::onSaveButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    PopupFrame::handleButtonTouch(sender, type, [this] {
        // saveConfiguration has already shown its own error popup when it returns false, so
        // nothing is added here.
        if (!saveConfiguration())
            return;
        PopupLayer* popup = PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Success,
                                               PopupLayerButtonOptions::Ok, "Successfully Saved",
                                               "All good. It was saved as planned",
                                               VisualizationManager::PopupBackgroundColor(), false, nullptr);
        if (popup == nullptr)
            return;
        addChild(popup, PopupLayer::PopupZOrder);
        popup->showPopup();
    });
}

void SettingsScene::onCancelButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    PopupFrame::handleButtonTouch(sender, type, [this] { restoreVolumesAndLeave(); });
}

void SettingsScene::onHomeButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* button = dynamic_cast<Widget*>(sender);
    // The scale matches the 0.5 given to the back button in init; the two have to change together.
    if (button != nullptr && ButtonPress::handle(button, type, 0.5f))
        restoreVolumesAndLeave();
}

void SettingsScene::restoreVolumesAndLeave()
{
    // Dragging has already changed what the players sound like, so leaving must undo it. With 0.8
    // stored and the slider dragged to 0.2, the reload brings back 0.8; had 0.2 been saved first,
    // it would stay.
    if (loadConfiguration()) {
        setCurrentAudioEngineVolumes();
    } else if (hasStoredConfiguration) {
        // The reload failed, so the volumes come from the copy in memory. If there is no copy
        // either, the first load failed too, no slider was ever built and there is no volume
        // change to undo.
        musicVolume = storedConfiguration.Volume();
        effectsVolume = storedConfiguration.Effects();
        setCurrentAudioEngineVolumes();
    }
    // The scene is popped whether or not the volumes could be reloaded, so a failing database
    // cannot keep the player here.
    Director::getInstance()->popScene();
}
