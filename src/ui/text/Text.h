#pragma once

#include "platform/scene/text/TextField.h"
#include "ui/text/NumberTweens.h"
#include "ui/text/TextSettings.h"

namespace fc::ui {

/// Every text on the screen. It takes its look from a record, and changes to the record's fallback font for as long
/// as it shows a text that its bitmap font cannot.
class Text : public scene::TextField, public NumberTweens {
public:
    Text(double width, double height, std::string text = {});

    /// The fallback and auto-fill come into play with the next text.
    void setSettings(const TextSettings& settings);
    /// An unchanged text costs nothing, so it may be set in every frame.
    void setText(std::string text) override;

    /// A box that grows never shrinks its font and a fixed one does, so the setters also decide autoScale().
    bool autoSizeH() const { return growsHorizontally(autoSize()); }
    bool autoSizeV() const { return growsVertically(autoSize()); }
    void setAutoSizeH(bool grows) { setGrowth(autoSizeOf(grows, autoSizeV())); }
    void setAutoSizeV(bool grows) { setGrowth(autoSizeOf(autoSizeH(), grows)); }

    /// A text shorter than `batchedLength` characters, or empty, may share a draw call with its neighbours when this
    /// is on; a longer one, or any while it is off, is drawn by a call of its own.
    bool autoBatchable() const { return autoBatchable_; }
    void setAutoBatchable(bool autoBatchable);
    static constexpr std::size_t batchedLength = 10;

    /// See TextSettings. Turning it off brings back the auto-size and auto-scale that it took over.
    bool autoFill() const { return autoFill_; }
    void setAutoFill(bool autoFill);
    int maxWidth = 0;
    int maxHeight = 0;

    bool isBitmapFont() const;
    void centerPivot();
    /// Stretches the line from the bottom left to the top right of the glyphs, of this text and of later ones.
    void strike(std::shared_ptr<DisplayObject> line);

private:
    struct Sizing {
        AutoSize autoSize;
        bool autoScale;
    };

    void setGrowth(AutoSize growth);
    void updateBatchable();
    void chooseFont(const std::string& text);
    void applyLook(const TextSettings& look, scene::Color color);
    void fill();
    void placeStrike();

    /// Kept only for a record that has a fallback.
    std::optional<TextSettings> settings_;
    bool autoBatchable_ = true;
    bool autoFill_ = false;
    std::optional<Sizing> beforeFill_;
    std::shared_ptr<DisplayObject> strike_;
};

} // namespace fc::ui
