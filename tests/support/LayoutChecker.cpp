/*
 * Finds layout faults in a node tree by comparing the boxes its nodes take up on the screen. Walk
 * goes through the tree in drawing order and lists the visible texts, pictures and controls, each
 * with its box in its own points and on the screen. LayoutChecker::check then looks at each entry
 * alone, for leaving the screen or its board, and at each pair for overlaps, where the later entry
 * lies on top. The findings are plain sentences, which unexpected() filters by matching pieces of
 * their text.
 */
#include "tests/support/LayoutChecker.h"

#include "engine/base/AffineTransform.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>

using namespace engine;

namespace {

// Half a glyph's outline and rounding: closer than this counts as touching, not overlapping.
constexpr float Tolerance = 1.0f;

// The kinds decide which overlaps matter: a picture over a text hides it, while a text over a
// picture is normal.
enum class Kind { Text, Picture, Control };

// One entry of the walk. `local` is the whole box in the node's own points and `world` only the
// part left after clipping, so overlaps use `world` and the fit of a text on its board uses
// `local`. `order` is the entry's index in the list, and a higher one is drawn later.
struct Drawn {
    Node* node = nullptr;
    Kind kind = Kind::Picture;
    bool board = false;
    Rect local;
    AffineTransform toWorld;
    Rect world; // the box on the screen, cut to the clipping layouts above it
    int order = 0;
    std::string name;
};

Rect intersection(const Rect& a, const Rect& b)
{
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    // Boxes that only share an edge give the empty rectangle too, so a zero size means that
    // nothing is shared.
    if (maxX <= minX || maxY <= minY)
        return Rect();
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

bool overlap(const Rect& a, const Rect& b)
{
    const Rect both = intersection(a, b);
    // Both sides have to exceed the tolerance. Boxes spanning 0 to 10 and 9 to 19 share a strip 1
    // wide and do not count as overlapping.
    return both.size.width > Tolerance && both.size.height > Tolerance;
}

bool inside(const Rect& inner, const Rect& outer)
{
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() && inner.getMinY() >= outer.getMinY() &&
           inner.getMaxY() <= outer.getMaxY();
}

bool isAncestor(const Node* ancestor, const Node* node)
{
    // Starts at the node itself, so a node counts as its own ancestor.
    for (const Node* up = node; up != nullptr; up = up->getParent())
        if (up == ancestor)
            return true;
    return false;
}

std::string className(const Node* node)
{
    const char* mangled = typeid(*node).name();
    int status = 0;
    // The demangled name is allocated with malloc, so it is released with free. When demangling
    // fails the pointer is null and the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? std::string(plain.get()) : std::string(mangled);
    // Classes made through the engine's protected creation are a local subclass of the
    // class named first in its template arguments.
    const std::string made = "engine::createProtected<";
    // Searching backwards from position 0 tests for a prefix. A name starting
    // "engine::createProtected<Panel," becomes "Panel".
    if (name.rfind(made, 0) == 0)
        name = name.substr(made.size(), name.find_first_of(",>", made.size()) - made.size());
    return name;
}

// The game's own classes the node belongs to: the nearest two ancestors (or itself) that are
// not engine classes.
std::string owner(const Node* node)
{
    std::string owners;
    int found = 0;
    for (const Node* up = node; up != nullptr && found < 2; up = up->getParent()) {
        const std::string name = className(up);
        if (name.rfind("engine::", 0) != 0) {
            owners += (found++ == 0 ? "" : " in ") + name;
        }
    }
    return found == 0 ? "scene" : owners;
}

std::string assetName(const std::string& path)
{
    // Cuts everything up to the asset folder, so "/build/ipad/menu/a.png" becomes "menu/a.png" and
    // findings do not depend on where the build tree lies. A path with neither folder stays whole.
    for (const char* folder : {"/ipadhd/", "/ipad/"}) {
        const std::size_t at = path.rfind(folder);
        if (at != std::string::npos)
            return path.substr(at + std::string(folder).size());
    }
    return path;
}

std::string shortText(const std::string& text)
{
    // Line breaks become blanks so that a finding stays on one line. The cut at 48 counts bytes,
    // not characters.
    std::string shown = text.substr(0, 48);
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "\"" + shown + (text.size() > 48 ? "...\"" : "\"");
}

// Builds the words that stand for a node in a finding, and that exceptions are matched against.
// The name and tag are added when set, and the owning game classes come last.
std::string describe(const Node* node, Kind kind)
{
    std::string what;
    if (const auto* label = dynamic_cast<const Label*>(node))
        what = "label " + shortText(label->getString());
    else if (const auto* image = dynamic_cast<const WidgetImage*>(node))
        what = "image " + image->getFileName();
    else if (const auto* sprite = dynamic_cast<const Sprite*>(node))
        what = "sprite " + (sprite->getTexture() != nullptr ? assetName(sprite->getTexture()->getPath()) : "");
    else if (const auto* button = dynamic_cast<const Button*>(node))
        what = button->getTitleText().empty() ? "button " + button->getNormalImage()
                                              : "button " + shortText(button->getTitleText());
    else if (const auto* layout = dynamic_cast<const Layout*>(node); layout && kind == Kind::Control)
        what = "touchable layout" + (layout->getBackgroundImageFile().empty() ? "" : " " + layout->getBackgroundImageFile());
    else
        what = className(node);
    if (!node->getName().empty())
        what += " #" + node->getName();
    if (node->getTag() != Node::INVALID_TAG)
        what += " [" + std::to_string(node->getTag()) + "]";
    return what + " in " + owner(node);
}

std::string amount(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

bool isControl(Node* node)
{
    if (auto* item = dynamic_cast<MenuItem*>(node))
        return item->isEnabled();
    // Buttons, check boxes and sliders answer touches by themselves; a layout only with a
    // listener of its own (a chooser cell), never as a scrolled list.
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget == nullptr || !widget->isTouchEnabled() || !widget->isEnabled() || dynamic_cast<ScrollView*>(node) != nullptr)
        return false;
    return dynamic_cast<Layout*>(node) == nullptr || widget->hasTouchEventListener();
}

// Collects entries in the order in which the renderer would paint them; the comparisons in check
// rely on that order.
class Walk {
public:
    explicit Walk(const Rect& visible) : _visible(visible) {}

    void visit(Node* node, const Rect& clip)
    {
        // Leaves out the whole subtree, since a hidden parent hides its children.
        if (!node->isVisible())
            return;
        Rect inner = clip;
        // A scrolled list shows only what lies in its box, whether it clips or not: the rest
        // is scrolled away, not misplaced.
        auto* layout = dynamic_cast<Layout*>(node);
        if (layout != nullptr && (layout->isClippingEnabled() || dynamic_cast<ScrollView*>(node) != nullptr))
            inner = intersection(clip, node->getNodeToWorldTransform().apply(Rect(Vec2(), node->getContentSize())));
        // Sorts a copy, so checking a screen does not change the tree. Children with equal z order
        // keep their order of arrival.
        std::vector<Node*> children = node->getChildren();
        std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
            if (a->getLocalZOrder() != b->getLocalZOrder())
                return a->getLocalZOrder() < b->getLocalZOrder();
            return a->getOrderOfArrival() < b->getOrderOfArrival();
        });
        auto child = children.begin();
        // Children with a negative z order lie behind their parent and are listed before it.
        for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
            visit(*child, inner);
        // The node's own box is cut by the layouts above it only; its own clipping applies to its
        // children.
        record(node, clip);
        for (; child != children.end(); ++child)
            visit(*child, inner);
    }

    std::vector<Drawn> drawn;

private:
    void record(Node* node, const Rect& clip)
    {
        Drawn item;
        item.node = node;
        // The layer has to cover the whole visible area and have some opacity. Clearing the list
        // also restarts the indexes, and whatever is visited afterwards, including the layer's own
        // children, is collected as usual.
        if (dynamic_cast<ColorLayer*>(node) != nullptr && node->getDisplayedOpacity() > 0 &&
            inside(_visible, node->getNodeToWorldTransform().apply(Rect(Vec2(), node->getContentSize())))) {
            // A screen-wide tint or backdrop: what lies under it is out of play.
            drawn.clear();
            return;
        }
        if (auto* label = dynamic_cast<Label*>(node)) {
            if (label->getString().empty() || label->getDisplayedOpacity() == 0)
                return;
            item.kind = Kind::Text;
            // Uses the rectangle of the text itself, where the other kinds use the node's content
            // size.
            item.local = label->getTextRect();
        } else if (auto* image = dynamic_cast<WidgetImage*>(node)) {
            if (image->getFileName().empty() || image->getImageSize().width <= 0.0f || node->getDisplayedOpacity() == 0)
                return;
            // An image fitted to its widget's size can be the board a text stands on; one shown at
            // its natural size is a plain picture.
            item.board = image->getFit() != WidgetImage::Fit::Natural;
            item.local = Rect(Vec2(), node->getContentSize());
        } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
            if (sprite->getTexture() == nullptr || node->getDisplayedOpacity() == 0)
                return;
            item.local = Rect(Vec2(), node->getContentSize());
        } else if (isControl(node)) {
            item.kind = Kind::Control;
            item.local = Rect(Vec2(), node->getContentSize());
        } else {
            return;
        }
        item.toWorld = node->getNodeToWorldTransform();
        item.world = intersection(item.toWorld.apply(item.local), clip);
        // Nothing is left after clipping, for instance a row scrolled out of its list.
        if (item.world.size.width <= 0.0f || item.world.size.height <= 0.0f)
            return;
        // A control as large as the screen is a touch guard, not something to press.
        if (item.kind == Kind::Control && item.world.size.width >= _visible.size.width * 0.9f &&
            item.world.size.height >= _visible.size.height * 0.9f)
            return;
        item.order = static_cast<int>(drawn.size());
        item.name = describe(node, item.kind);
        drawn.push_back(item);
    }

    Rect _visible;
};

// How far the text's corners reach outside the board, in the board's own points, as
// "left/right/bottom/top"; empty when the text stays inside.
std::string spill(const Drawn& text, const Drawn& board)
{
    // Measuring in the board's own points lets a scaled or turned board be compared along its own
    // edges.
    const AffineTransform toBoard = board.toWorld.inverse();
    const Rect& r = text.local;
    const std::array<Vec2, 4> corners{Vec2(r.getMinX(), r.getMinY()), Vec2(r.getMaxX(), r.getMinY()),
                                      Vec2(r.getMinX(), r.getMaxY()), Vec2(r.getMaxX(), r.getMaxY())};
    // Each distance starts at 0, so a corner inside the board adds nothing. With a board from 0 to
    // 100 across and a text from 10 to 105 at a fitting height, the result is "0.0/5.0/0.0/0.0".
    float left = 0, right = 0, bottom = 0, top = 0;
    for (const Vec2& corner : corners) {
        const Vec2 at = toBoard.apply(text.toWorld.apply(corner));
        left = std::max(left, board.local.getMinX() - at.x);
        right = std::max(right, at.x - board.local.getMaxX());
        bottom = std::max(bottom, board.local.getMinY() - at.y);
        top = std::max(top, at.y - board.local.getMaxY());
    }
    if (std::max({left, right, bottom, top}) <= Tolerance)
        return std::string();
    return amount(left) + "/" + amount(right) + "/" + amount(bottom) + "/" + amount(top);
}

// The board of a text is the last one drawn before it that contains the text's centre, so of
// nested boards the topmost wins. A text with its centre outside every board has none, and null is
// returned.
const Drawn* boardUnder(const Drawn& text, const std::vector<Drawn>& drawn)
{
    const Vec2 centre = text.toWorld.apply(Vec2(text.local.getMidX(), text.local.getMidY()));
    const Drawn* board = nullptr;
    for (const Drawn& item : drawn) {
        // The list is in drawing order, so from here on nothing lies under the text.
        if (item.order >= text.order)
            break;
        if (item.board && item.local.containsPoint(item.toWorld.inverse().apply(centre)))
            board = &item;
    }
    return board;
}

} // namespace

LayoutChecker::LayoutChecker(const Rect& visible) : _visible(visible) {}

std::vector<std::string> LayoutChecker::check(const std::string& screen, Node* root) const
{
    Walk walk(_visible);
    // The starting clip is far larger than a screen, so nodes outside the visible area keep their
    // boxes and can be reported.
    walk.visit(root, Rect(-100000, -100000, 200000, 200000));
    const std::vector<Drawn>& drawn = walk.drawn;

    std::vector<std::string> findings;
    std::set<std::string> seen;
    // Drops repeated findings, so equal rows that give the same sentence appear once, at the place
    // of the first.
    auto report = [&](const std::string& finding) {
        if (seen.insert(finding).second)
            findings.push_back(screen + ": " + finding);
    };
    const Rect screenBox(_visible.origin.x - Tolerance, _visible.origin.y - Tolerance,
                         _visible.size.width + 2 * Tolerance, _visible.size.height + 2 * Tolerance);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& a = drawn[i];
        // Controls are exempt from this check. Parts scrolled out of a list were already cut from
        // the box and do not count as outside.
        if (a.kind != Kind::Control && !inside(a.world, screenBox))
            report("outside: " + a.name + " at " + amount(a.world.getMinX()) + "," + amount(a.world.getMinY()) + " " +
                   amount(a.world.size.width) + "x" + amount(a.world.size.height));
        if (a.kind == Kind::Text) {
            if (const Drawn* board = boardUnder(a, drawn)) {
                const std::string by = spill(a, *board);
                if (!by.empty())
                    report("text: " + a.name + " leaves " + board->name + " by " + by + " (left/right/bottom/top)");
            }
        }
        // Each pair is looked at once, and b is drawn after a.
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& b = drawn[j];
            if (!overlap(a.world, b.world))
                continue;
            // The first matching branch reports the pair; pairs such as two pictures or a text
            // over a picture give nothing. The ancestor tests leave out what belongs together,
            // such as a button and its own label or a cell and a button inside it.
            if (a.kind == Kind::Text && b.kind == Kind::Text)
                report("text over text: " + a.name + " and " + b.name);
            else if (a.kind == Kind::Control && b.kind == Kind::Control && !isAncestor(a.node, b.node) &&
                     !isAncestor(b.node, a.node))
                report("crowded: " + a.name + " and " + b.name);
            else if (a.kind == Kind::Control && b.kind == Kind::Text && !isAncestor(a.node, b.node))
                report("covered: " + b.name + " under " + a.name);
            else if (a.kind == Kind::Text && b.kind == Kind::Control && !isAncestor(b.node, a.node))
                report("covered: " + a.name + " under " + b.name);
            else if (a.kind == Kind::Text && b.kind == Kind::Picture)
                report("hidden: " + a.name + " under " + b.name);
        }
    }
    return findings;
}

std::vector<std::string> LayoutChecker::unexpected(const std::vector<std::string>& findings,
                                                     const std::vector<LayoutException>& exceptions)
{
    std::vector<std::string> left;
    for (const std::string& finding : findings) {
        // An exception has to match both the screen and all its fragments. The screen is looked
        // for only in the part before the first ": ", so a word from the finding itself cannot
        // stand in for it.
        const bool excused = std::any_of(exceptions.begin(), exceptions.end(), [&](const LayoutException& exception) {
            if (finding.substr(0, finding.find(": ")).find(exception.screen) == std::string::npos)
                return false;
            // The fragments may occur in any order. An exception without fragments excuses all
            // findings of its screen, because all_of is true for an empty list.
            return std::all_of(exception.fragments.begin(), exception.fragments.end(),
                               [&](const std::string& fragment) { return finding.find(fragment) != std::string::npos; });
        });
        if (!excused)
            left.push_back(finding);
    }
    return left;
}
