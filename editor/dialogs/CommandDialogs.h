#pragma once

// The ten command dialogs, one per command kind: each holds the values of its command as
// `values` (the structs of editor/core/CommandValues.h), OK and "ｷｬﾝｾﾙ", and the controls
// of its command under their resource ids.
#include "editor/dialogs/FlowDialogs.h"
#include "editor/dialogs/PictureDialogs.h"
#include "editor/dialogs/SoundDialogs.h"
#include "editor/dialogs/TextDialogs.h"
#include "editor/dialogs/VariableDialogs.h"

namespace editor {

// The first private window message; the dialogs notify with kWmUser + 2 to + 11.
inline constexpr int kWmUser = 0x0400;

}  // namespace editor
