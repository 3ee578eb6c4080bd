/*
 * Keeps one notifier registered across scene loads and shows each message by firing an animator
 * trigger and replacing the text.
 */
#include "game/patrol/TextNotifier.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"

namespace game {

engine::Handle<TextNotifier> TextNotifier::instance;

void TextNotifier::awake() {
    if (instance && instance.get() != this) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    engine().dontDestroyOnLoad(gameObject());
}

void TextNotifier::onDestroy() {
    // A duplicate on its way out must leave the kept notifier's handle alone.
    if (instance.get() == this)
        instance.reset();
}

void TextNotifier::Notify(const std::string& notification) {
    if (anim)
        anim->setTrigger("Show");
    if (notificationText)
        notificationText->setText(notification);
}

} // namespace game
