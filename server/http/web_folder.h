// Serves the phone build from a folder, and nothing outside it.
#pragma once

#include <filesystem>
#include <optional>

#include "server/http/message.h"

namespace happo {

// None when the folder has no such file. A `.br` or `.gz` beside the file is sent in its place
// where the browser takes it.
std::optional<HttpResponse> ServeFile(const std::filesystem::path& folder,
                                      const HttpRequest& request);

}  // namespace happo
