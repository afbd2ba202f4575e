#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {

class WidgetImage;

// A box that a tap ticks and unticks. Five images, in this order: the background, the
// background while pressed, the cross (shown while selected), the background while disabled
// and the cross while disabled; missing ones fall back to the plain background and cross.
// Its size is the background's unless set by hand. A tap (a touch ended inside) toggles the
// state and tells the listener; setting the state from code tells nobody.
class CheckBox : public Widget {
public:
    enum class EventType { Selected = 0, Unselected = 1 };
    using CheckBoxEventListener = std::function<void(Widget* sender, EventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& backgroundPressed,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled);
    bool init() override;

    void setImages(const std::string& background, const std::string& backgroundPressed, const std::string& cross,
                   const std::string& backgroundDisabled, const std::string& crossDisabled);

    void setSelected(bool selected);
    bool isSelected() const { return _selected; }

    void setCheckBoxEventListener(CheckBoxEventListener listener) { _listener = std::move(listener); }

    void setContentSize(const Size& size) override;

    // The files on show now (empty when none), for tests and subclasses.
    std::string getShownBackground() const;
    std::string getShownCross() const;

protected:
    void onPressStateChanged() override;
    void onWidgetTouchEnded(Touch* touch, bool inside) override;

private:
    enum Part { Background, BackgroundPressed, Cross, BackgroundDisabled, CrossDisabled, PartCount };

    void arrangeParts();
    WidgetImage* shownBackground() const;
    WidgetImage* shownCross() const;

    WidgetImage* _parts[PartCount] = {};
    bool _selected = false;
    bool _sizeSetByHand = false;
    CheckBoxEventListener _listener;
};

} // namespace engine
