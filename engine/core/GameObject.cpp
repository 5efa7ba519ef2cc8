/*
 * Keeps an object's components and passes messages to them, while activation and change notices go
 * to the World. Both AddComponent forms end in Attach, which links the component to its object
 * before the World hears of it. The upward and downward sends gather their targets as handles
 * first and then use SendMessage on those still alive, so receivers may change the hierarchy
 * meanwhile.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
    name_ = std::move(name);
    world_->LayoutChanged();
}

void GameObject::SetTag(std::string tag) {
    tag_ = std::move(tag);
    // TagGiven is handed only the object, so tag_ must already hold the new tag.
    world_->TagGiven(*this);
    world_->LayoutChanged();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Errorf("layer {} of \"{}\" is outside 0..31; kept {}", layer, name_, layer_);
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) { world_->SetObjectActive(*this, active); }

void GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& c = *component;
    c.gameObject_ = this;
    // GetComponent compares type_ and reads its id, so it has to be set before the component joins
    // components_.
    c.type_ = &type;
    c.sequence_ = world_->nextSequence_++;
    components_.push_back(std::move(component));
    world_->LayoutChanged();
    world_->ComponentAttached(c);
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Component> component = type.create();
    // Taken before the move: the unique_ptr is empty afterwards, but the component itself stays
    // where it is.
    Component& added = *component;
    Attach(std::move(component), type);
    return added;
}

void GameObject::SendMessage(std::string_view message, const Value& argument) const {
    const bool hasArgument = !std::holds_alternative<std::monostate>(argument);
    // An empty Value gives a span of length 0, so the operation sees no argument rather than one
    // blank one.
    const std::span<const Value> args(&argument, hasArgument ? 1 : 0);
    // Receivers may add components; call the ones present when the message was sent.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : components_) {
        if (!c->dying_ && c->type().FindOperation(message) != nullptr) receivers.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        // An earlier receiver may have destroyed this component; its handle then reads null.
        if (c == nullptr) continue;
        // Whatever a receiver raises fails that receiver only; the others still get the message.
        try {
            c->type().FindOperation(message)->invoke(*c, args);
        } catch (...) {
            Log::Errorf("message \"{}\"({}) to {} on \"{}\" failed: {}", message,
                        hasArgument ? DescribeValue(argument) : std::string(), c->type().name, name_,
                        DescribeCurrentError());
        }
    }
}

void GameObject::SendMessageUpwards(std::string_view message, const Value& argument) const {
    // Collect first: a receiver may re-parent.
    std::vector<Ref<GameObject>> chain;
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        chain.emplace_back(&t->gameObject());
    }
    for (const Ref<GameObject>& ref : chain) {
        if (GameObject* go = ref.get()) go->SendMessage(message, argument);
    }
}

void GameObject::BroadcastMessage(std::string_view message, const Value& argument) const {
    std::vector<Ref<GameObject>> targets;
    auto collect = [&](auto& self, const GameObject& go) -> void {
        // An inactive child cuts off its whole branch. The starting object is exempt: sent on an
        // inactive object, the message reaches that object alone, as everything below it is
        // inactive in the hierarchy too.
        if (!go.activeInHierarchy_ && &go != this) return;
        targets.emplace_back(const_cast<GameObject*>(&go));
        for (Transform* child : go.transform_->children()) self(self, child->gameObject());
    };
    collect(collect, *this);
    for (const Ref<GameObject>& ref : targets) {
        if (GameObject* go = ref.get()) go->SendMessage(message, argument);
    }
}

}  // namespace engine
