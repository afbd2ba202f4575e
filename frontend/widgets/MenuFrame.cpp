/*
 * Builds the pieces that menu screens have in common and attaches them to a host node given by the
 * caller. No state is kept here, so a caller that needs a piece again must hold on to the returned
 * pointer or look it up by name. The z orders put the background at the bottom, the heading above
 * it and the buttons on top.
 */
#include "frontend/widgets/MenuFrame.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/look/VisibleRect.h"
#include "game/overlays/SceneTitleLayer.h"

using namespace engine;

Button* MenuFrame::addBackButton(Node* host, Widget::TouchEventListener listener)
{
    Button* back = Button::create("icons/back.png", "icons/back.png");
    if (host == nullptr || back == nullptr)
        return nullptr;
    back->setNineSliceEnabled(true);
    // The negative x anchor lies a quarter of the width outside the left edge, which pushes the
    // button inward from the corner. An image 100 wide, drawn at scale 0.5, starts 12.5 to the
    // right of it, with its top flush.
    back->setAnchorPoint(Vec2(-0.25f, 1.0f));
    back->setPosition(VisibleRect::leftTop());
    back->setScale(BackButtonScale);
    back->setName(BackButtonName);
    back->setTouchEventListener(std::move(listener));
    host->addChild(back, BackButtonZOrder);
    return back;
}

Button* MenuFrame::addHomeButton(Node* host, Widget::TouchEventListener listener)
{
    Button* home = Button::create("icons/menu-exit.png", "icons/menu-exit.png");
    if (host == nullptr || home == nullptr)
        return nullptr;
    home->setScale(HomeButtonScale);
    home->setName(HomeButtonName);
    home->setPosition(Vec2(425.0f, 300.0f));
    home->setTouchEventListener(std::move(listener));
    host->addChild(home, HomeButtonZOrder);
    return home;
}

// The old heading may be destroyed by its removal, so the caller must replace its pointer with the
// returned one.
SceneTitleLayer* MenuFrame::replaceHeading(Node* host, SceneTitleLayer* heading, const std::string& title)
{
    if (heading != nullptr)
        heading->removeFromParent();
    SceneTitleLayer* replacement = SceneTitleLayer::create(title);
    if (host != nullptr && replacement != nullptr)
        host->addChild(replacement, HeadingZOrder);
    return replacement;
}

Layout* MenuFrame::addBackground(Node* host)
{
    if (host == nullptr)
        return nullptr;
    Layout* background = Layout::create();
    background->setContentSize(Director::getInstance()->getVisibleSize());
    background->setBackgroundImage("background_panel.jpg");
    background->setClippingEnabled(false);
    background->setBackgroundColorType(Layout::BackgroundColorType::Solid);
    host->addChild(background, 0);
    return background;
}

Scene* MenuFrame::sceneHolding(Node* screen)
{
    Scene* scene = Scene::create();
    if (screen != nullptr)
        scene->addChild(screen);
    return scene;
}
