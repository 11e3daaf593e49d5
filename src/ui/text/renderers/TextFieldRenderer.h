#pragma once

#include "platform/scene/text/TextEditor.h"

namespace fc::ui {

/// How an InputTextField is edited: it owns the editor, and lays it over the field while that has the focus.
class TextFieldRenderer : public Lifetime {
public:
    virtual ~TextFieldRenderer() { remove(); }

    /// Makes the editor. It comes before all else.
    virtual scene::TextEditor& create(const scene::TextFormat& format, bool multiline);
    scene::TextEditor& instance() const { return *instance_; }

    /// Covers this area of the screen, which is `width` by `height` in the field's own units.
    virtual void viewport(const Rect& area);
    virtual void focus() { instance_->focus(); }

    void add(scene::DisplayContainer& parent);
    /// Also calls off a focus that is still to come.
    void remove();
    bool isAdded() const { return instance_ && instance_->parent(); }

    /// Whether the font is one of the game's own files.
    virtual bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool embed) { embedFonts_ = embed; }
    /// Limits typing only; 0 for no limit.
    int maxChars() const { return instance_->maxChars; }
    void setMaxChars(int maxChars) { instance_->maxChars = maxChars; }

    int width = 0;
    int height = 0;

protected:
    /// How many screen pixels a unit of the field takes.
    Point scaleTo(const Rect& area) const;

private:
    std::shared_ptr<scene::TextEditor> instance_;
    bool embedFonts_ = false;
};

} // namespace fc::ui
