#pragma once

#include "tests/support/ContentFolders.h"

namespace mx {

// A running engine whose persistent data folder and shipped-data folder (shipped_) are fresh
// temporary folders.
class ContentFixture : public test::ContentFolders {};

}  // namespace mx
