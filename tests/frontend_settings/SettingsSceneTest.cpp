// The settings screen against a real database in a temporary folder: live volumes, Save,
// Cancel and back, and failed loads and saves.
#include "tests/data/TestSupport.h"
#include "tests/support/PopupTestSupport.h"

#include "data/Repository/ClientConfigurationRepository.h"
#include "engine/audio/SoundSystem.h"
#include "engine/ui/Slider.h"
#include "frontend/settings/AudioSlider.h"
#include "frontend/settings/SettingsScene.h"
#include "game/popups/PopupLayer.h"

#include <filesystem>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::Configuration;
using QuindleStudios::Vellum2d::Client::Repository::ClientConfigurationRepository;

// Runs the settings screen on a database whose stored row is known: music 0.4, effects 0.6 and
// both check boxes off. A typical test opens the screen, moves sliders or taps buttons, and then
// compares the live volumes of the sound system with the row read back through repository(). The
// two differ on purpose between a drag and a Save. Failures are made by removing the file at
// databasePath, and whether that happens before or after openSettings decides if the load or a
// later step fails.
class SettingsSceneTest : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        // This is the folder that holds Database.db, so it has to be set before a test opens the
        // screen for both to work on one file.
        FileUtils::getInstance()->setWritableFolder(folder.path() + "/");
        databasePath = folder.file("Database.db");
        // The script comes before the save below, which needs the tables to be there.
        testsupport::RunScript(databasePath, "DatabaseScript.sql");
        Configuration stored;
        // The two volumes differ, so a mix-up of music and effects would show, and neither is 0 or
        // 1, the values that the Cancel test drags to.
        stored.SetVolume(0.4);
        stored.SetEffects(0.6);
        stored.SetVibrate(false);
        stored.SetLeftHandedControls(false);
        repository().SaveOrCreateConfigurationOnDevice(stored);
    }

    // Each call builds a new repository on the file, so what a test reads back does not come from
    // an object the screen holds.
    ClientConfigurationRepository repository() const { return ClientConfigurationRepository("Database.db", databasePath); }

    // The settings screen pushed over the running scene.
    SettingsScene* openSettings()
    {
        Scene* settings = SettingsScene::createScene();
        Director::getInstance()->pushScene(settings);
        harness().step();
        // An EXPECT, because the ASSERT macros of GoogleTest return without a value and cannot be
        // used in a function that returns a pointer.
        EXPECT_EQ(Director::getInstance()->getRunningScene(), settings);
        return findFirst<SettingsScene>(settings);
    }

    static float musicVolume() { return SoundSystem::getInstance()->music()->getVolume(); }
    static float effectsVolume() { return SoundSystem::getInstance()->effects()->getVolume(); }
    // No touch is simulated. The value is set on the inner slider, and the tests rely on that
    // alone to reach the screen's volume handling.
    static void dragTo(AudioSlider* slider, float value) { slider->getSlider()->setValue(value); }

    void pressButton(SettingsScene* settings, const std::string& title)
    {
        Button* button = findButton(settings, title);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_NE(button, nullptr) << title;
        tapNode(button);
        harness().step();
    }

    TempFolder folder;
    std::string databasePath;
};

TEST_F(SettingsSceneTest, OpeningAppliesTheStoredVolumesAndShowsTheControls)
{
    SettingsScene* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(musicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(effectsVolume(), 0.6f);
    EXPECT_FLOAT_EQ(settings->getMusicSlider()->getValue(), 0.4f);
    EXPECT_FALSE(settings->getVibrationCheckBox()->isSelected());
    EXPECT_TRUE(played("options.mp3"));
    scene()->addChild(SettingsScene::create());
    EXPECT_GT(saveScreen("settings-scene"), 480 * 320 / 2);
}

TEST_F(SettingsSceneTest, DraggingASliderChangesItsVolumeAtOnceButNotByATinyStep)
{
    SettingsScene* settings = openSettings();
    dragTo(settings->getMusicSlider(), 0.9f);
    EXPECT_FLOAT_EQ(musicVolume(), 0.9f);
    // The expected value is the float 0.9f, because the slider works in floats. Widened to double
    // it is about 0.89999998, which would not pass as equal to the double 0.9.
    EXPECT_DOUBLE_EQ(settings->getMusicVolume(), 0.9f);
    // A step of 0.0005 from 0.9, half of the 0.001 that a change has to exceed.
    dragTo(settings->getMusicSlider(), 0.9005f);
    EXPECT_DOUBLE_EQ(settings->getMusicVolume(), 0.9f) << "a change of 0.001 or less is ignored";
    dragTo(settings->getEffectsSlider(), 0.1f);
    EXPECT_FLOAT_EQ(effectsVolume(), 0.1f);
    EXPECT_DOUBLE_EQ(repository().GetConfigurationOnDevice().Volume(), 0.4) << "nothing is saved yet";
}

TEST_F(SettingsSceneTest, SaveStoresTheVolumesAndBothCheckBoxesAndSaysSo)
{
    SettingsScene* settings = openSettings();
    dragTo(settings->getMusicSlider(), 0.8f);
    dragTo(settings->getEffectsSlider(), 0.3f);
    // Both boxes start off from SetUp, so one tap on each turns it on.
    tapNode(settings->getVibrationCheckBox());
    tapNode(settings->getLeftHandedCheckBox());
    // Forgets the sounds of opening the screen, so the check below is about Save alone.
    clearEffects();
    pressButton(settings, "Save");
    const Configuration saved = repository().GetConfigurationOnDevice();
    // The sliders hold floats, and 0.8f is about 0.000000012 away from 0.8. The tolerance allows
    // for that but not for a wrong volume.
    EXPECT_NEAR(saved.Volume(), 0.8, 1e-6);
    EXPECT_NEAR(saved.Effects(), 0.3, 1e-6);
    EXPECT_TRUE(saved.Vibrate());
    EXPECT_TRUE(saved.LeftHandedControls());
    EXPECT_TRUE(showsText(settings, "All good. It was saved as planned"));
    EXPECT_TRUE(played("you_bet_ya.mp3"));
    EXPECT_EQ(Director::getInstance()->getRunningScene(), settings->getParent()) << "the screen stays";
}

TEST_F(SettingsSceneTest, CancelAndBackPutTheStoredVolumesBackAndLeave)
{
    for (const std::string way : {"Cancel", "back"}) {
        // Read again in each round, since the screen is pushed over this scene and leaving has to
        // bring back the same one.
        Scene* below = Director::getInstance()->getRunningScene();
        SettingsScene* settings = openSettings();
        dragTo(settings->getMusicSlider(), 1.0f);
        dragTo(settings->getEffectsSlider(), 0.0f);
        if (way == "Cancel") {
            pressButton(settings, "Cancel");
        } else {
            Button* back = nullptr;
            // This button is found by its picture among the direct children of the screen, not by
            // a title as pressButton does.
            for (Node* child : settings->getChildren())
                if (auto* button = dynamic_cast<Button*>(child); button && button->getNormalImage() == "icons/back.png")
                    back = button;
            ASSERT_NE(back, nullptr);
            tapNode(back);
            harness().step();
        }
        EXPECT_FLOAT_EQ(musicVolume(), 0.4f) << way;
        EXPECT_FLOAT_EQ(effectsVolume(), 0.6f) << way;
        EXPECT_EQ(Director::getInstance()->getRunningScene(), below) << way;
        EXPECT_DOUBLE_EQ(repository().GetConfigurationOnDevice().Volume(), 0.4) << way;
    }
}

TEST_F(SettingsSceneTest, CancelAfterAFailedReloadStillPutsTheStoredVolumesBack)
{
    SettingsScene* settings = openSettings();
    dragTo(settings->getMusicSlider(), 0.9f);
    // From here on the stored music volume is 0.9, no longer the 0.4 of SetUp. The later drag to
    // 0.1 is not saved, so the three values tell apart the first load, the last save and the last
    // drag.
    pressButton(settings, "Save");
    // Gives the success popup time to open before its Ok is tapped.
    harness().stepSeconds(0.5f);
    pressButton(settings, "Ok");
    dragTo(settings->getMusicSlider(), 0.1f);
    // With the file gone, Cancel cannot read the volumes again. The 0.9 expected below can then
    // only come from what the screen remembered at the save.
    std::filesystem::remove(databasePath);
    // Cancel takes this scene off the director. The reference keeps it alive, because the error
    // message is looked for in it afterwards.
    RefPtr<Scene> leaving(Director::getInstance()->getRunningScene());
    clearEffects();
    pressButton(settings, "Cancel");
    EXPECT_TRUE(showsText(leaving.get(), "Sorry, but something went wrong. This wasn't expected. Can you please try again?"));
    EXPECT_TRUE(played("unexpected_error.mp3"));
    EXPECT_FLOAT_EQ(musicVolume(), 0.9f) << "the volume last saved, not the unsaved one";
    EXPECT_NE(Director::getInstance()->getRunningScene(), leaving.get());
}

TEST_F(SettingsSceneTest, AFailedSaveSaysSoAndShowsNoSuccess)
{
    SettingsScene* settings = openSettings();
    // Removed after opening, so the load has succeeded and only the save meets the missing file.
    std::filesystem::remove(databasePath);
    pressButton(settings, "Save");
    // Either sign of the failure is enough, the message or the sound.
    EXPECT_TRUE(showsText(settings, "Error Saving Settings") || played("unexpected_error.mp3"));
    EXPECT_FALSE(showsText(settings, "All good. It was saved as planned"));
}

TEST_F(SettingsSceneTest, AFailedLoadShowsTheErrorAndBuildsNoControls)
{
    // Removed before opening, so the load fails and neither the slider nor the Save button is
    // built.
    std::filesystem::remove(databasePath);
    SettingsScene* settings = openSettings();
    EXPECT_EQ(settings->getMusicSlider(), nullptr);
    EXPECT_EQ(findButton(settings, "Save"), nullptr);
    EXPECT_NE(findFirst<PopupLayer>(settings), nullptr);
    EXPECT_TRUE(played("unexpected_error.mp3"));
    // The file is still missing, so this second screen fails to load in the same way and gives the
    // picture of the error.
    SettingsScene* picture = SettingsScene::create();
    scene()->addChild(picture);
    harness().stepSeconds(0.5f);
    EXPECT_GT(saveScreen("settings-scene-load-error"), 250 * 270);
}
