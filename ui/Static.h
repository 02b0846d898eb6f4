// ui/Static.h: static controls: text, icon, bitmap and frame.
#pragma once

#include "ui/Image.h"
#include "ui/Wnd.h"

enum class StaticKind { Text, Icon, Bitmap, Frame };

inline constexpr std::pair<ControlKind, StaticKind> kStaticKinds[] = {
    {ControlKind::Static, StaticKind::Text},
    {ControlKind::Icon, StaticKind::Icon},
    {ControlKind::Bitmap, StaticKind::Bitmap},
    {ControlKind::Frame, StaticKind::Frame},
};

// A bitmap static takes the size of its bitmap. Custom controls derive from it and paint the
// bitmap first (`OnPaint`).
class CStatic : public CWnd {
public:
    explicit CStatic(StaticKind kind = StaticKind::Text) : kind(kind) {}

    ControlKind GetKind() const override { return ControlKindOf(kStaticKinds, kind); }
    StaticKind GetStaticKind() const { return kind; }

    void SetBitmap(const CImage& bitmap);
    void SetIcon(const CImage& icon);
    const CImage& GetImage() const { return image; }

    void OnPaint(CCanvas& canvas) override;

protected:
    void TakeOver(CWnd& placeholder) override;

private:
    StaticKind kind;
    CImage image;
};
