// Menus of image items driven by injected touches through the director.
#include "RenderTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

// Puts one image item in a menu on a running scene and drives it with touches injected through the
// director. The item's callback writes a count and the sender into the fixture, so a test injects
// a touch sequence and then reads those fields, or which of the two pictures is visible. Touches
// need the running scene, so it is set up and stepped one frame before each test body.
class MenuTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        _scene = Scene::create();
        _item = MenuItemImage::create("red-blue.png", "tiny-sheet.png", [this](Ref* sender) {
            ++_activations;
            _sender = sender;
        });
        // A fatal failure here makes googletest skip the test body, so no test goes on to use a
        // null item.
        ASSERT_NE(_item, nullptr);
        _item->setPosition(100, 100); // 8 x 4 around (100, 100)
        _menu = Menu::create(_item);
        ASSERT_NE(_menu, nullptr);
        _scene->addChild(_menu, 10);
        Director::getInstance()->runWithScene(_scene);
        Director::getInstance()->stepFrame(1.0f / 60.0f);
    }

    TouchInput* touches() { return Director::getInstance()->getTouchInput(); }
    // Both pictures are checked, so an item showing the two at once does not count as selected.
    bool showsSelected() const { return _item->getSelectedImage()->isVisible() && !_item->getNormalImage()->isVisible(); }

    Scene* _scene = nullptr;
    MenuItemImage* _item = nullptr;
    Menu* _menu = nullptr;
    int _activations = 0;
    Ref* _sender = nullptr;
};

TEST_F(MenuTest, DefaultsToTheOriginWithTheItemSizedByItsNormalImage)
{
    EXPECT_EQ(_menu->getPosition(), Vec2(0, 0));
    EXPECT_EQ(_item->getContentSize(), Size(8, 4));
    EXPECT_FALSE(showsSelected());
    // The selected picture exists, so the missing normal one alone must make creation fail.
    EXPECT_EQ(MenuItemImage::create("no-such.png", "tiny-sheet.png"), nullptr);
}

TEST_F(MenuTest, SelectedWhileInsideAndActivatedOnlyWhenEndedInside)
{
    // The item spans x 96 to 104 and y 98 to 102, so (101, 101) and (99, 99) are inside and (150,
    // 150) is outside.
    touches()->touchBegan(0, Vec2(101, 101));
    EXPECT_TRUE(showsSelected());
    touches()->touchMoved(0, Vec2(150, 150));
    EXPECT_FALSE(showsSelected());
    touches()->touchMoved(0, Vec2(99, 99));
    EXPECT_TRUE(showsSelected());
    touches()->touchEnded(0, Vec2(99, 99));
    EXPECT_FALSE(showsSelected());
    EXPECT_EQ(_activations, 1);
    EXPECT_EQ(_sender, _item);

    // The count is already 1 from the tap above, so staying at 1 means that none of these three
    // sequences activated the item.
    touches()->touchBegan(0, Vec2(100, 100));
    touches()->touchEnded(0, Vec2(130, 100));
    EXPECT_EQ(_activations, 1);
    touches()->touchBegan(0, Vec2(100, 100));
    touches()->touchCancelled(0, Vec2(100, 100));
    EXPECT_EQ(_activations, 1);
    touches()->touchBegan(0, Vec2(10, 10));
    touches()->touchEnded(0, Vec2(100, 100));
    EXPECT_EQ(_activations, 1);
}

TEST_F(MenuTest, SwallowsTouchesThatBeginOnAnItemOnly)
{
    int behind = 0;
    Node* underneath = Node::create();
    // Order 1 puts this node below the menu's 10, so the menu is offered each touch first.
    _scene->addChild(underneath, 1);
    auto* listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++behind;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, underneath);

    touches()->touchBegan(0, Vec2(100, 100));
    touches()->touchEnded(0, Vec2(100, 100));
    EXPECT_EQ(behind, 0);
    touches()->touchBegan(0, Vec2(300, 300));
    touches()->touchEnded(0, Vec2(300, 300));
    EXPECT_EQ(behind, 1);
}

TEST_F(MenuTest, HiddenOrDisabledItemsAndMenusTakeNoTouches)
{
    _item->setEnabled(false);
    touches()->touchBegan(0, Vec2(100, 100));
    touches()->touchEnded(0, Vec2(100, 100));
    // Enabling the item again leaves the hidden menu as the only reason for the second tap to do
    // nothing.
    _item->setEnabled(true);
    _menu->setVisible(false);
    touches()->touchBegan(0, Vec2(100, 100));
    touches()->touchEnded(0, Vec2(100, 100));
    EXPECT_EQ(_activations, 0);
}

TEST_F(MenuTest, AnItemMayRemoveItsMenuFromItsOwnCallback)
{
    _item->setCallback([this](Ref*) {
        ++_activations;
        _menu->removeFromParent();
    });
    touches()->touchBegan(0, Vec2(100, 100));
    touches()->touchEnded(0, Vec2(100, 100));
    // A frame after the removal also runs the director without the menu.
    Director::getInstance()->stepFrame(1.0f / 60.0f);
    EXPECT_EQ(_activations, 1);
    EXPECT_EQ(_scene->getChildrenCount(), 0u);
}
