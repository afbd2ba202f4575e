/*
 * Shows a screen with a button to the social page and can fill it with a list of apps fetched from
 * a store service. Entering the scene enables the back button and puts up the social page button
 * and a character. loadOtherAppsFromStore starts a request, and its answer arrives in
 * oniTunesRecordsReturned, which shows either an error popup or a new list. Each list item carries
 * its store address in its download button's name, and that address is converted and checked
 * before it is opened. The back button is off while a request runs.
 */
#include "frontend/otherapps/OtherAppsScene.h"

#include "data/Services/InternetConnectionManager.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/Device.h"
#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "frontend/social/RemoteSprite.h"
#include "frontend/start/FrontEndSettings.h"
#include "game/look/VisibleRect.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/SceneTitleLayer.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/PopupFrame.h"
#include "game/popups/PopupLayer.h"

#include <string>

using namespace engine;
using QuindleStudios::Vellum2d::Client::InternetConnectionManager;
using QuindleStudios::Vellum2d::Client::Services::iTunesAppInfo;
using QuindleStudios::Vellum2d::Client::Services::iTunesAppsResult;
using QuindleStudios::Vellum2d::Client::Services::iTunesQueryService;

namespace {

constexpr const char* SocialPageCaption = "Visit Quindle Studios Facebook Page";

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

} // namespace

Scene* OtherAppsScene::createScene()
{
    Scene* scene = Scene::create();
    if (OtherAppsScene* layer = OtherAppsScene::create())
        scene->addChild(layer);
    return scene;
}

OtherAppsScene* OtherAppsScene::create()
{
    return createProtected<OtherAppsScene>([](OtherAppsScene& scene) {
        // The service is set before init and belongs to the scene. loadOtherAppsFromStore uses it
        // without a null check, so it relies on the scene having come from create.
        scene.storeService = std::make_unique<iTunesQueryService>(FrontEndSettings::StoreSearchAddress);
        return scene.init();
    });
}

// Defined here, where InternetConnectionManager is a complete type, as deleting it through its
// owning pointer requires.
OtherAppsScene::~OtherAppsScene() = default;

bool OtherAppsScene::init()
{
    if (!Layer::init())
        return false;
    const Size size = Director::getInstance()->getVisibleSize();
    connection = std::make_unique<InternetConnectionManager>();

    backButton = Button::create("icons/back.png", "icons/back.png");
    backButton->setNineSliceEnabled(true);
    // The negative anchor pushes the button a quarter of its drawn width in from the left edge,
    // and its top stays level with the visible top. A button drawn 40 wide starts 10 from the
    // edge.
    backButton->setAnchorPoint(Vec2(-0.25f, 1.0f));
    backButton->setPosition(VisibleRect::leftTop());
    backButton->setScale(0.5f);
    backButton->setTouchEventListener([this](Ref* sender, Widget::TouchEventType type) { onHomeButtonTouched(sender, type); });
    addChild(backButton, 10);
    // Stays off until onEnter turns it on, so a touch cannot pop the scene before it has been
    // entered.
    backButton->setEnabled(false);

    sceneTitle = SceneTitleLayer::create("Other Apps");
    if (sceneTitle != nullptr)
        addChild(sceneTitle, 9);

    loadingLabel = Label::createWithBMFont("instructions.fnt", "Loading...");
    if (loadingLabel != nullptr) {
        loadingLabel->setPosition(Vec2(size.width / 2, size.height / 2));
        addChild(loadingLabel, 9);
        ScaleBy* swell = ScaleBy::create(0.3f, 1.2f);
        // Grows to 1.2 times the size and back in 0.6 s, without end. The action is started once
        // here; showing and hiding the label is all that later code does.
        loadingLabel->runAction(RepeatForever::create(Sequence::create(swell, swell->reverse())));
        loadingLabel->setVisible(false);
    }

    Layout* background = Layout::create();
    background->setBackgroundImage("background_panel.jpg");
    background->setClippingEnabled(false);
    background->setBackgroundColorType(Layout::BackgroundColorType::Solid);
    background->setContentSize(size);
    addChild(background, 0);
    return true;
}

void OtherAppsScene::onEnter()
{
    Layer::onEnter();
    AnalyticsPlugin::getInstance()->logEvent("Viewing Other Apps");
    PopupFrame::playEffect("other_apps.mp3");
    if (loadingLabel != nullptr)
        loadingLabel->setVisible(false);
    backButton->setEnabled(true);
    displayGooglePlayInformation();
}

void OtherAppsScene::onExit()
{
    // The base class leaves first, then the connection is released. The object itself stays owned
    // by the scene until the scene is destroyed.
    Layer::onExit();
    if (connection)
        connection->release();
}

// Needs no request: it puts up only the social page button and the character. On a visible area of
// 480 by 320 the button is 330 by 50 at (270, 150), moved 30 to the right of the centre because
// the character stands at the left.
void OtherAppsScene::displayGooglePlayInformation()
{
    const Size size = Director::getInstance()->getVisibleSize();
    if (Button* page = VisualizationManager::CreateDefaultButton(SocialPageCaption)) {
        page->setContentSize(Size(size.width - 150, 50));
        page->setPosition(Vec2(size.width / 2 + 30, size.height / 2 - 10));
        page->setTouchEventListener([this](Ref* sender, Widget::TouchEventType type) { onVisitFaceBookPage(sender, type); });
        addChild(page);
    }
    addLeaningCharacter();
}

void OtherAppsScene::addLeaningCharacter()
{
    if (Sprite* character = VisualizationManager::CreateGrubbleLeaningWithSmile()) {
        character->setPosition(Vec2(50, getContentSize().height / 2 - 50));
        character->setAnchorPoint(Vec2(0.5f, 0.5f));
        character->setScale(0.7f);
        addChild(character, 10);
    }
}

void OtherAppsScene::onHomeButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* button = dynamic_cast<Node*>(sender);
    switch (type) {
    case Widget::TouchEventType::Began:
        VisualizationManager::RunButtonPressedDownAnimation(button);
        break;
    case Widget::TouchEventType::Ended:
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, 1.0f);
        Director::getInstance()->popScene();
        break;
    // A touch that ends off the button brings it back up but does not leave the scene.
    case Widget::TouchEventType::Cancelled:
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, 1.0f);
        break;
    case Widget::TouchEventType::Moved:
        break;
    }
}

void OtherAppsScene::onVisitFaceBookPage(Ref*, Widget::TouchEventType type)
{
    // The address is a constant from FrontEndSettings, not store data, so it does not pass through
    // isOpenableLink.
    if (type == Widget::TouchEventType::Ended)
        Device::getInstance()->openUrl(FrontEndSettings::SocialPage);
}

void OtherAppsScene::loadOtherAppsFromStore()
{
    if (loadingLabel != nullptr)
        loadingLabel->setVisible(true);
    // Turned on again as the first step of oniTunesRecordsReturned, before success and failure
    // part, so either answer gives the player the way back.
    backButton->setEnabled(false);
    // The service drops its answers once it is destroyed with the scene.
    storeService->GetAppsForCompanyName(FrontEndSettings::CompanyName,
                                        [this](const iTunesAppsResult& result) { oniTunesRecordsReturned(result); });
}

void OtherAppsScene::oniTunesRecordsReturned(const iTunesAppsResult& result)
{
    backButton->setEnabled(true);
    // A failed answer shows a fixed message and returns before apps and listLayer are touched, so
    // a list from an earlier answer stays as it was.
    if (result.HasError()) {
        if (PopupLayer* popup = PopupLayer::create(Size(250, 270), PopupLayer::PopupInformationType::Error,
                                                   PopupLayerButtonOptions::Ok, "Unexpected Error",
                                                   PopupLayer::UnexpectedErrorMessage, Color4B(0, 0, 0, 160), false,
                                                   nullptr)) {
            addChild(popup, PopupLayer::PopupZOrder);
            popup->showPopup();
        }
        if (loadingLabel != nullptr)
            loadingLabel->setVisible(false);
        return;
    }
    // Kept as a copy in the scene, since the result is only a reference passed in for this call.
    apps = result.Data;
    const Size size = Director::getInstance()->getVisibleSize();
    const float width = size.width - 150;

    // A later answer replaces the earlier list instead of lying over it. The pointer is set anew
    // right after the removal and must not be used in between.
    if (listLayer != nullptr)
        listLayer->removeFromParent();
    listLayer = Layer::create();
    addChild(listLayer);
    ListView* list = ListView::create();
    list->setDirection(ScrollView::Direction::Vertical);
    list->setContentSize(Size(width, size.height - 100));
    list->setAnchorPoint(Vec2(0.5f, 0.5f));
    // With a visible width of 480 the list is 330 wide and centred at 270, so it covers 105 to 435
    // and leaves the left side to the character at 50.
    list->setPosition(Vec2(size.width / 2 + 30, size.height / 2));
    list->setClippingEnabled(false);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setGravity(ListView::Gravity::CenterHorizontal);
    list->setItemsMargin(2);
    list->setScrollEventListener([this](Ref* sender, ScrollView::EventType type) { onSelectedItemEventScrollView(sender, type); });
    listLayer->addChild(list);

    for (const iTunesAppInfo& app : apps) {
        // The game leaves itself out of the list. The store's id is a number and the configured
        // one is text, so the number is converted before they are compared.
        if (std::to_string(app.trackId) == FrontEndSettings::OwnStoreId)
            continue;
        list->pushBackCustomItem(createAppItem(app, width));
    }
    // Added after the loop, so the list ends with this entry and has at least this one when the
    // store returns no apps.
    list->pushBackCustomItem(createSocialPageItem(width));

    if (loadingLabel != nullptr)
        loadingLabel->setVisible(false);
    backButton->setEnabled(true);
    addLeaningCharacter();
}

// Stacks three rows in an inner list: icon and name, description, and download button. The heights
// of the last two depend on their content, so the item's own size is set at the end, once both are
// known.
Widget* OtherAppsScene::createAppItem(const iTunesAppInfo& app, float width)
{
    ListView* item = ListView::create();
    item->setBackgroundImageNineSliceEnabled(true);
    item->setBackgroundImage("icons/board.png");
    item->setScrollBarEnabled(false);
    // The item is itself a list inside the scrolling one, so touches are passed on to let a drag
    // that starts on an item reach the outer list.
    item->setPropagateTouches(true);

    Layout* header = Layout::create();
    header->setContentSize(Size(width, 40));
    RemoteSprite* icon = RemoteSprite::createWithURL(app.artworkUrl60, "icons/board-frame.png", nullptr);
    if (icon != nullptr) {
        VisualizationManager::SetScaleForNode(icon, Size(40, 40), false);
        icon->setPosition(Vec2(30, 20));
        header->addChild(icon);
    }
    if (NineSliceSprite* frame = NineSliceSprite::create("icons/board-frame.png")) {
        // The frame shares its centre with the 40 by 40 icon and, at 70 by 70, surrounds it by 15
        // on each side. It is added after the icon so that it is drawn over it.
        frame->setContentSize(Size(70, 70));
        frame->setPosition(Vec2(30, 20));
        header->addChild(frame);
    }
    if (TitleLayer* name = TitleLayer::create(app.trackName, width)) {
        // The anchor must count here, or the position would place the layer's corner rather than
        // its centre.
        name->setIgnoreAnchorPointForPosition(false);
        name->setAnchorPoint(Vec2(0.5f, 0.5f));
        name->setPosition(Vec2(width / 2 + 30, 20));
        header->addChild(name);
    }
    item->pushBackCustomItem(header);

    Layout* descriptionBlock = Layout::create();
    float descriptionHeight = 0;
    if (Label* description = Label::createWithTTF(app.description, VisualizationManager::DefaultFont, 16)) {
        description->setColor(VisualizationManager::DarkBrownTextColor());
        // The width limit has to come before the height is read, because wrapping decides how many
        // lines the text takes. For a list width of 330 the lines are at most 320 wide.
        description->setMaxLineWidth(width - 10);
        description->setAlignment(TextHAlignment::Left);
        descriptionHeight = description->getContentSize().height;
        description->setPosition(Vec2(width / 2 + 25, descriptionHeight / 2 - 20));
        descriptionBlock->addChild(description);
    }
    // Without a label the height stays 0 and the block is just 10 high, so the item still keeps
    // its three rows.
    descriptionBlock->setContentSize(Size(width, descriptionHeight + 10));
    item->pushBackCustomItem(descriptionBlock);

    Layout* downloadRow = Layout::create();
    float rowHeight = 0;
    if (Button* download = VisualizationManager::CreateDefaultButton("Download")) {
        // The name serves as storage for the store address: onSelectedItemEvent reads it back from
        // the touched button. Giving the button another name would break the download.
        download->setName(app.trackViewUrl);
        download->setTouchEventListener([this](Ref* sender, Widget::TouchEventType type) { onSelectedItemEvent(sender, type); });
        rowHeight = download->getContentSize().height;
        download->setPosition(Vec2(width / 2 + 25, rowHeight / 2 - 20));
        downloadRow->addChild(download);
    }
    downloadRow->setContentSize(Size(width, rowHeight));
    item->pushBackCustomItem(downloadRow);

    // The parts are the description block, 70 for the header area, the button row and 10 spare. A
    // text 100 high and a button 40 high give 110 + 70 + 40 + 10 = 230.
    item->setContentSize(Size(width + 40, descriptionBlock->getContentSize().height + 70 + rowHeight + 10));
    return item;
}

Widget* OtherAppsScene::createSocialPageItem(float width)
{
    Layout* item = Layout::create();
    item->setContentSize(Size(width, 70));
    if (Button* page = VisualizationManager::CreateDefaultButton(SocialPageCaption)) {
        page->setContentSize(Size(width, 50));
        // In a row 70 high the button's y is 25, so a centred button 50 high fills 0 to 50 and
        // leaves 20 free above it.
        page->setPosition(Vec2(width / 2, item->getContentSize().height / 2 - 10));
        page->setTouchEventListener([this](Ref* sender, Widget::TouchEventType type) { onVisitFaceBookPage(sender, type); });
        item->addChild(page);
    }
    return item;
}

void OtherAppsScene::onSelectedItemEvent(Ref* sender, Widget::TouchEventType type)
{
    auto* button = dynamic_cast<Widget*>(sender);
    if (button == nullptr)
        return;
    switch (type) {
    case Widget::TouchEventType::Began:
        VisualizationManager::RunButtonPressedDownAnimation(button);
        break;
    case Widget::TouchEventType::Cancelled:
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, 1.0f);
        break;
    case Widget::TouchEventType::Ended: {
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, 1.0f);
        // The check below is made on the converted link, the same string that is logged and
        // opened, not on the raw name. A refused link ends the press with no log entry and nothing
        // opened.
        const std::string link = iTunesQueryService::CreateiTunesAppLinkFromHttpLink(button->getName());
        // The address comes from the store's answer: only web pages and the store app are opened.
        if (!isOpenableLink(link))
            return;
        AnalyticsPlugin::getInstance()->logEvent("Downloading " + link);
        Device::getInstance()->openUrl(link);
        break;
    }
    case Widget::TouchEventType::Moved:
        break;
    }
}

void OtherAppsScene::onSelectedItemEventScrollView(Ref*, ScrollView::EventType) {}

bool OtherAppsScene::isOpenableLink(const std::string& link)
{
    for (const char* scheme : {"http://", "https://", "itms-apps://"})
        if (startsWith(link, scheme) && link.size() > std::string(scheme).size())
            return true;
    return false;
}
