#pragma once

#include "engine/ui/Layout.h"

#include <string>

namespace engine {
class Label;
}

// The wooden title board with a text, at the top of popups and boards: the text in
// "board-title.fnt" wrapped within the width, on the nine-slice "icons/board-title.png".
// The default style draws the font at half size; the scene style draws it full size with a
// 15-point margin each side and a taller board. Anchored at its centre.
class TitleLayer : public engine::Layout {
public:
    static TitleLayer* create(const std::string& text, float width);
    static TitleLayer* createForSceneTitle(const std::string& text, float width);

    using engine::Layout::init;
    virtual bool init(const std::string& text, float width);
    virtual bool initForSceneTitle(const std::string& text, float width);

    // Builds the title again with the new text, in the style it was made with.
    void setString(const std::string& text);

    engine::Label* getTextLabel() const { return _textLabel; }
    engine::Layout* getBoard() const { return _board; }
    bool isDefaultTitle() const { return _defaultTitle; }

private:
    bool initLayout(float width, bool defaultTitle);
    void build(const std::string& text);
    void buildDefault(const std::string& text);
    void buildSceneStyle(const std::string& text);
    void addBoard(float height);

    engine::Label* _textLabel = nullptr;
    engine::Layout* _board = nullptr;
    bool _defaultTitle = false;
    float _width = 0.0f;
};
