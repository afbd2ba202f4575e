/*
 * Offers the player's cars as touchable cards in a paged grid and passes the chosen one to a
 * callback. Each card carries its car's code as its name, so a tap goes from the touch handler,
 * through a short action sequence, to a fresh read of that car from the repository, which decides
 * between reporting it and showing the locked popup. A busy flag spans that whole path, so one
 * choice is handled at a time. The unlock event only sets a flag; entering the page acts on it by
 * reloading the list and rebuilding the cards.
 */
#include "frontend/wizard/ChooseCarScene.h"

#include "data/ApplicationConfiguration.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/events/CustomEventListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/VBox.h"
#include "frontend/store/ItemLockedPopupLayer.h"
#include "frontend/widgets/MenuFrame.h"
#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/overlays/TitleLayer.h"
#include "game/popups/PopupLayer.h"

#include <exception>

using namespace engine;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::Model::GameType;
using QuindleStudios::Vellum2d::Client::Repository::ClientCarRepository;

namespace {

// Two cards fill a page exactly: 2 * 200 is the grid's page width of 400, and the height equals
// its page height of 230. Change these together with CarsPerPage.
constexpr float CardWidth = 200.0f;
constexpr float CardHeight = 230.0f;
// Seconds between the release and the choice, so the card is seen springing back before the page
// reacts.
constexpr float ChoiceWait = 0.2f;
// The listener is matched by this text, so whoever dispatches the event has to use the same name.
constexpr const char* UnlockedCarsEvent = "unlocked_cars";

} // namespace

ChooseCarScene* ChooseCarScene::create()
{
    return createProtected<ChooseCarScene>([](ChooseCarScene& page) { return page.init(); });
}

Scene* ChooseCarScene::createScene()
{
    return MenuFrame::sceneHolding(create());
}

ChooseCarScene::~ChooseCarScene()
{
    // A listener at a fixed priority is not tied to a node, and its lambda holds `this`, so it has
    // to go before the page does. It is still null when init stopped early.
    if (unlockedCarsListener != nullptr)
        Director::getInstance()->getEventDispatcher()->removeEventListener(unlockedCarsListener);
}

bool ChooseCarScene::init()
{
    if (!Layer::init())
        return false;
    // The repository checks that neither the name nor the path is blank.
    carRepository = ClientCarRepository(ApplicationConfiguration::DatabaseName(), ApplicationConfiguration::PathToDatabase());

    // The shape has to be set before createCars, because rebuild lays out its pages from it.
    PagedGrid::Shape shape;
    shape.columns = CarsPerPage;
    shape.itemsPerColumn = 1;
    grid.setShape(shape);

    addBackButton();
    // The result is not needed here: after a failed load the list is empty, and the grid then
    // still builds its single page with no cards.
    loadCars();
    createCars();

    // Heard at a fixed priority, so cars unlocked in a race are noticed while this page is
    // off the scene graph; the cards are rebuilt when the page is next entered.
    unlockedCarsListener = CustomEventListener::create(UnlockedCarsEvent, [this](CustomEvent*) { needsRefresh = true; });
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(unlockedCarsListener, 1);

    addHomeButton();
    return true;
}

void ChooseCarScene::onEnter()
{
    Layer::onEnter();
    SoundManager::PlayEffect("choose_car.mp3");
    // Rebuilding waits until the page is entered, so several unlock events in between cost one
    // reload.
    if (needsRefresh) {
        refreshCars();
        needsRefresh = false;
    }
}

bool ChooseCarScene::loadCars()
{
    try {
        // Loaded into a local first, so an exception leaves the previous list, and the cards built
        // from it, as they were.
        std::vector<CarInfo> loaded = carRepository.GetCarsOnDevice();
        cars = std::move(loaded);
        return true;
    } catch (const std::exception&) {
        PopupLayer::showErrorPopup(this, "Error Loading Cars");
        return false;
    }
}

void ChooseCarScene::refreshCars()
{
    // After a failed load the cards on show stay, under the error popup.
    if (loadCars())
        createCars();
}

void ChooseCarScene::createCars()
{
    // The old heading is handed in to be replaced and the new one kept for the next rebuild; on
    // the first call it is null.
    sceneTitle = MenuFrame::replaceHeading(this, sceneTitle, "Choose Car");
    grid.rebuild(this, static_cast<int>(cars.size()), [this](int index, VBox* column) {
        const CarInfo& car = cars[static_cast<std::size_t>(index)];
        // Columns fill from the top, so this empty strip puts the card 10 lower.
        Layout* spacer = Layout::create();
        spacer->setContentSize(Size(CardWidth, 10));
        column->addChild(spacer, 0);

        ListView* card = ListView::create();
        card->setDirection(ScrollView::Direction::Vertical);
        card->setDirection(ScrollView::Direction::None);
        card->setBounceEnabled(false);
        card->setClippingEnabled(false);
        card->setScrollBarEnabled(false);
        card->setBackgroundImageNineSliceEnabled(true);
        card->setBackgroundImage("icons/board.png");
        card->setContentSize(Size(CardWidth, CardHeight));
        // The name is the key that chooseCar looks the car up by, so it must stay the car's code.
        card->setName(car.Code());
        card->setTouchEnabled(true);
        card->setTouchEventListener([this](Widget* sender, Widget::TouchEventType type) { onButtonTouched(sender, type); });
        // The items stack in the order they are pushed. The picture takes 120 and the three
        // ratings 20 each, 180 together, which leaves 50 of the card's 230 for the title.
        if (Widget* title = createTitlePanel(CardWidth, car.Make()))
            card->pushBackCustomItem(title);
        card->pushBackCustomItem(createCarPanel(CardWidth, car.ImageUrl(), car.Unlocked()));
        card->pushBackCustomItem(createCarStatisticsPanel("Speed:", CardWidth, static_cast<float>(car.Speed())));
        card->pushBackCustomItem(createCarStatisticsPanel("Weight:", CardWidth, static_cast<float>(car.Weight())));
        card->pushBackCustomItem(createCarStatisticsPanel("Power:", CardWidth, static_cast<float>(car.Power())));
        column->addChild(card, 0);
    });
}

Widget* ChooseCarScene::createTitlePanel(float width, const std::string& text)
{
    return TitleLayer::create(text, width);
}

Layout* ChooseCarScene::createCarPanel(float width, const std::string& image, bool unlocked)
{
    Layout* panel = Layout::create();
    panel->setContentSize(Size(width, 120));
    // The middle of a panel 200 wide and 120 high. It does not follow `width`, so another card
    // width needs another centre.
    const Vec2 centre(100, 60);
    Layout* frame = Layout::create();
    frame->setBackgroundImageNineSliceEnabled(true);
    frame->setBackgroundImage("icons/board-frame.png");
    frame->setContentSize(Size(70, 100));
    frame->setAnchorPoint(Vec2(0.5f, 0.5f));
    frame->setPosition(centre);
    panel->addChild(frame, 0);
    // A picture that cannot be made leaves the empty frame. The z orders stack the frame at 0, the
    // picture at 1 and the lock at 2.
    if (ImageView* picture = ImageView::create(image)) {
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        picture->setPosition(centre);
        picture->setScale(0.7f);
        panel->addChild(picture, 1);
    }
    if (!unlocked) {
        if (Sprite* lock = Sprite::create("lock.png")) {
            lock->setAnchorPoint(Vec2(0.5f, 0.5f));
            lock->setPosition(centre);
            VisualizationManager::SetScaleForNode(lock, Size(80, 80), true);
            panel->addChild(lock, 2);
        }
    }
    return panel;
}

Layout* ChooseCarScene::createCarStatisticsPanel(const std::string& text, float width, float rating)
{
    Layout* panel = Layout::create();
    panel->setContentSize(Size(width, 20));
    if (Label* label = Label::createWithBMFont("board-title.fnt", text)) {
        label->setScale(0.5f);
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(Vec2(20, 10));
        panel->addChild(label, 0);
    }
    // Both parts are anchored at their lower left corner: the text starts at 20 and the stars at
    // 70, so a scaled label has 50 units before it runs into them.
    if (ImageView* stars = VisualizationManager::CreateRatingImage(rating)) {
        stars->setAnchorPoint(Vec2(0, 0));
        stars->setPosition(Vec2(70, 10));
        panel->addChild(stars, 0);
    }
    return panel;
}

void ChooseCarScene::onButtonTouched(Ref* sender, Widget::TouchEventType type)
{
    auto* card = dynamic_cast<Widget*>(sender);
    if (card == nullptr)
        return;
    switch (type) {
    case Widget::TouchEventType::Began:
        VisualizationManager::RunButtonPressedDownAnimation(card);
        break;
    case Widget::TouchEventType::Moved:
        break;
    case Widget::TouchEventType::Cancelled:
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(card, 1.0f);
        break;
    case Widget::TouchEventType::Ended: {
        // The flag stays set until chooseCar finishes or, for a locked car, until the saying is
        // over.
        if (isBusy)
            break;
        isBusy = true;
        // Copied now, so the delayed choice does not need the card any more.
        const std::string code = card->getName();
        runAction(Sequence::create(
            Call::create([card] { VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(card, 1.0f); }),
            Delay::create(ChoiceWait), Call::create([this, code] { chooseCar(code); })));
        break;
    }
    }
}

void ChooseCarScene::chooseCar(const std::string& code)
{
    CarInfo car;
    try {
        // Read again instead of taken from `cars`, so the lock state is the stored one and not
        // that of the last rebuild.
        car = carRepository.GetCarByCodeOnDevice(code);
    } catch (const std::exception&) {
        // Nothing to show for a car that cannot be read; the next tap tries again.
        isBusy = false;
        return;
    }
    if (car.Id() != 0 && !car.Unlocked()) {
        // This path returns with isBusy still set; the saying's completion clears it.
        showItemLockedPopup(car);
        playYouHaveGotToUnlockItSaying();
        return;
    }
    if (callback)
        callback(car);
    // Cleared after the callback, so a tap arriving while it runs is ignored.
    isBusy = false;
}

void ChooseCarScene::showItemLockedPopup(const CarInfo& car)
{
    // The popup is about cars; the burnout game type it is given is the one it always got.
    ItemLockedPopupLayer* popup = ItemLockedPopupLayer::create(
        Size(350, 280), ItemLockedType::Car, GameType::BurnOut, car.Code(), "Item is currently locked",
        Color4B(0, 0, 0, 160), false, [this](bool refresh) { onItemLockedPopupClosed(refresh); });
    if (popup == nullptr)
        return;
    // Stored before the popup is shown, so the closing handler finds it.
    itemLockedPopup = popup;
    addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
}

void ChooseCarScene::onItemLockedPopupClosed(bool refresh)
{
    // A popup closed without a refresh removes itself once this returns.
    Node* popup = itemLockedPopup;
    itemLockedPopup = nullptr;
    if (!refresh)
        return;
    // The cards are remade even if loading fails, then from the list already held.
    loadCars();
    createCars();
    // Last, because this runs inside the popup's own callback and nothing may use the popup after
    // its removal.
    if (popup != nullptr)
        popup->removeFromParentAndCleanup(true);
}

void ChooseCarScene::playYouHaveGotToUnlockItSaying()
{
    // Releases the page for the next tap once the saying's wait of 2.5 seconds is over.
    runLockedSaying(LockedSayingWait, [this] { isBusy = false; });
}
