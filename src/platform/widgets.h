// What a component shows. A widget is plain state; the shell draws it, and looks again only when its
// revision has moved, so writing the same text in every frame costs nothing on screen.
#pragma once

#include "platform/numbers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class Widget {
public:
    struct State {
        bool visible = true;
        bool enabled = true;
        std::string text;   ///< Rich text.
        std::string sprite; ///< A resource path such as "装备/陨铁剑"; empty for none.
        float value = 0;    ///< A bar's filling, 0 to 1; the bar draws a value above 1 as full.
    };

    Widget() = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    virtual ~Widget() = default;

    bool visible() const { return state_.visible; }
    void setVisible(bool visible) { change(state_.visible, visible); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    const State& state() const { return state_; }
    std::uint32_t revision() const { return revision_; }

protected:
    void touch() { ++revision_; }

    template <class Field, class Value>
    void change(Field& field, Value&& value) {
        if (field == value) return;
        field = std::forward<Value>(value);
        touch();
    }

    State state_;

private:
    std::uint32_t revision_ = 0;
};

/// A panel, view or marker that is shown or hidden. It starts hidden.
class Node final : public Widget {
public:
    Node() { hide(); }
};

class Label : public Widget {
public:
    const std::string& text() const { return state_.text; }
    void set(std::string_view text) { change(state_.text, text); }
};

/// A control that can be switched off. Its text, when it has one, is its caption.
class Button final : public Label {
public:
    bool interactable() const { return state_.enabled; }
    void setInteractable(bool interactable) { change(state_.enabled, interactable); }
};

/// The mark on a control behind a gate, with what opens it, such as "21级". The control still takes a tap,
/// and its refusal says the rest. It starts hidden.
class Lock final : public Label {
public:
    Lock() { hide(); }
    void show(bool shut, std::string_view caption) {
        setVisible(shut);
        set(caption);
    }
};

/// Why a control is off, shown beside it: the refusal that a tap on it would bring. It is shown while there
/// is one, and the control looks switched off meanwhile, but still takes the tap that says it.
class Refusal final : public Label {
public:
    Refusal() { hide(); }
    void show(std::string_view why) {
        setVisible(!why.empty());
        set(why);
    }
};

/// Its text is what the player has typed, and is never markup.
class InputField final : public Label {};

/// The share of a bar that `part` fills, from 0 to 1; `ofNothing` when the whole is 0 or less.
float share(Long part, Long whole, float ofNothing);

class Bar final : public Widget {
public:
    float value() const { return state_.value; }
    /// Clamps to 0..1; NaN shows empty.
    void set(float value);
};

class Image final : public Widget {
public:
    const std::string& sprite() const { return state_.sprite; }
    void set(std::string_view resourcePath) { change(state_.sprite, resourcePath); }
};

/// One entry of a List. A list's owner fills the fields that its view shows.
struct Row {
    std::string title, detail, note; ///< Rich texts.
    std::string sprite;
    std::string figure; ///< A second sprite, which stands in front of the first.
    std::string style;  ///< Picks a look, such as an item's quality or a row's state.
    int argument = 0;   ///< What a tap on the row hands to its handler.
    float value = 0;    ///< A bar's filling, 0 to 1; the bar draws a value above 1 as full.
    bool enabled = true;
    bool marked = false; ///< Selected, ticked or worn.

    bool operator==(const Row&) const = default;
};

/// Rows of one kind: item cells, recipes, areas, goods, board lines.
class List final : public Widget {
public:
    const std::vector<Row>& rows() const { return rows_; }
    void set(std::vector<Row> rows) { change(rows_, std::move(rows)); }
    void setRow(std::size_t index, Row row) { change(rows_.at(index), std::move(row)); }

private:
    std::vector<Row> rows_;
};

/// A text that only grows until it is cleared, kept as entries so that the old ones are not laid out again.
class TextLog final : public Widget {
public:
    void append(std::string entry);
    void clear();

    const std::vector<std::string>& entries() const { return entries_; }
    /// Of the whole text with its tags, in UTF-16 units.
    std::size_t length() const { return length_; }
    /// How often the log has been cleared.
    std::uint32_t generation() const { return generation_; }

private:
    std::vector<std::string> entries_;
    std::size_t length_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace morvane
