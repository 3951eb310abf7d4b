#pragma once

#include "platform/storage/TemporaryFolder.h"

namespace Testing {
using Platform::TemporaryFolder;
} // namespace Testing
