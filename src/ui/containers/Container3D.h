#pragma once

#include "platform/scene/PerspectiveContainer.h"
#include "ui/containers/Component.h"

namespace fc::ui {

/// A component that can be tilted and moved in depth. It is no Container: layouts see only its measured size.
class Container3D : public Component<scene::PerspectiveContainer> {};

} // namespace fc::ui
