#include "game/services/ServiceKits.h"

namespace Tovo {

ServiceKits& ServiceKits::Current() {
    static ServiceKits links;
    return links;
}

void ServiceKits::PostToMainThread(std::function<void()> task) {
    const auto& post = Current().postToMainThread;
    if (post) {
        post(std::move(task));
    } else {
        task();
    }
}

}  // namespace Tovo
