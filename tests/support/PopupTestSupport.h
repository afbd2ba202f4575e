#pragma once
// The popups' tests: the game's screen fixture with ways to find and press a popup's parts.

#include "tests/support/GameScreenTest.h"

#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class PopupTest : public GameScreenTest {
protected:
    // Names of the effects played since the last clear, in order.
    std::vector<std::string> playedEffects() const
    {
        std::vector<std::string> files;
        for (const std::string& file : playedEffectFiles())
            files.push_back(std::filesystem::path(file).filename().string());
        return files;
    }
    bool played(const std::string& file) const
    {
        const auto files = playedEffects();
        return std::find(files.begin(), files.end(), file) != files.end();
    }
    void clearEffects() { audio().clearCalls(); }

    // The first button under `root` with that title, depth-first in draw order.
    static engine::Button* findButton(engine::Node* root, const std::string& title)
    {
        if (auto* button = dynamic_cast<engine::Button*>(root); button && button->getTitleText() == title)
            return button;
        for (engine::Node* child : root->getChildren())
            if (engine::Button* found = findButton(child, title))
                return found;
        return nullptr;
    }
    static std::vector<std::string> buttonTitles(engine::Node* root)
    {
        std::vector<std::string> titles;
        collectTitles(root, titles);
        return titles;
    }

    // Whether some label or text widget under `root` shows exactly this text.
    static bool showsText(engine::Node* root, const std::string& text)
    {
        if (auto* label = dynamic_cast<engine::Label*>(root); label && label->getString() == text)
            return true;
        if (auto* widget = dynamic_cast<engine::Text*>(root); widget && widget->getString() == text)
            return true;
        for (engine::Node* child : root->getChildren())
            if (showsText(child, text))
                return true;
        return false;
    }

    // The first node of type T under `root`, depth-first in draw order.
    template <class T>
    static T* findFirst(engine::Node* root)
    {
        if (auto* found = dynamic_cast<T*>(root))
            return found;
        for (engine::Node* child : root->getChildren())
            if (T* found = findFirst<T>(child))
                return found;
        return nullptr;
    }

    // Where a node's centre is on the screen.
    static engine::Vec2 centreOnScreen(const engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    void tapNode(const engine::Node* node) { harness().tap(centreOnScreen(node)); }

private:
    static void collectTitles(engine::Node* root, std::vector<std::string>& titles)
    {
        if (auto* button = dynamic_cast<engine::Button*>(root))
            titles.push_back(button->getTitleText());
        for (engine::Node* child : root->getChildren())
            collectTitles(child, titles);
    }
};
