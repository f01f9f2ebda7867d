#include "platform/content/BundleRequest.h"

#include "platform/content/Resources.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/Log.h"
#include "platform/render/Atlas.h"

namespace hayloft {

void BundleRequest::Advance() {
    if (_step == Step::Open) {
        _bundle = Resources::OpenBundle(_location);
        _step = _bundle ? Step::Pictures : Step::Done;
    } else if (_step == Step::Pictures) {
        _step = Step::Done;
        // The screen before has gone by now: what it freed goes back before its successor's pictures come, and what
        // unpacking them took goes after.
        ReturnFreedMemory();
        try {
            _bundle->LoadAndKeep<Atlas>("atlas");
        } catch (const DataError& error) {
            // The atlas names its bundle itself.
            Log::Error("{}", error.what());
            _bundle.reset();
        }
        ReturnFreedMemory();
    }
}

}  // namespace hayloft
