#include "platform/content/BundleRequest.h"

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/render/Atlas.h"

namespace hayloft {

void BundleRequest::Advance() {
    if (_step == Step::Open) {
        _bundle = Resources::OpenBundle(_location);
        _step = _bundle ? Step::Pictures : Step::Done;
    } else if (_step == Step::Pictures) {
        _step = Step::Done;
        try {
            _bundle->LoadAndKeep<Atlas>("atlas");
        } catch (const DataError& error) {
            Log::Error("{}: {}", _location, error.what());
            _bundle.reset();
        }
    }
}

}  // namespace hayloft
