#include "import/css/cascade_layers.h"

namespace tavelin::css {

namespace {

std::uint64_t NameKey(CascadeLayers::Id parent, std::string_view name)
{
    // FNV-1a over the parent and the name.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](unsigned char byte) { hash = (hash ^ byte) * 1099511628211ull; };
    for (int shift = 0; shift < 32; shift += 8)
        mix((unsigned char)(parent >> shift));
    for (char c : name)
        mix((unsigned char)c);
    return hash;
}

}  // namespace

CascadeLayers::CascadeLayers()
{
    layers_.push_back({Root, 0, 0, 0});
}

CascadeLayers::Id CascadeLayers::Add(Id parent)
{
    if (layers_.size() >= capacity_)
        return parent;
    const Id id = Id(layers_.size());
    layers_.push_back({parent, layers_[parent].children++, layers_[parent].depth + 1, 0});
    return id;
}

CascadeLayers::Id CascadeLayers::Named(Id parent, std::string_view name)
{
    const std::uint64_t key = NameKey(parent, name);
    if (const auto found = named_.find(key); found != named_.end())
        return found->second;
    const Id id = Add(parent);
    if (id != parent)
        named_.emplace(key, id);
    return id;
}

CascadeLayers::Id CascadeLayers::Anonymous(Id parent)
{
    return Add(parent);
}

int CascadeLayers::Compare(Id a, Id b) const
{
    if (a == b)
        return 0;
    CachedComparison& cached = cache_[(a * 31 + b) % cache_.size()];
    if (cached.a != a || cached.b != b)
        cached = {a, b, CompareUncached(a, b)};
    return cached.result;
}

int CascadeLayers::CompareUncached(Id a, Id b) const
{
    Id x = a;
    Id y = b;
    while (layers_[x].depth > layers_[y].depth) {
        x = layers_[x].parent;
        if (x == y)
            return -1;  // a lies inside b, whose own declarations come later
    }
    while (layers_[y].depth > layers_[x].depth) {
        y = layers_[y].parent;
        if (y == x)
            return 1;
    }
    while (layers_[x].parent != layers_[y].parent) {
        x = layers_[x].parent;
        y = layers_[y].parent;
    }
    return layers_[x].index < layers_[y].index ? -1 : 1;
}

}  // namespace tavelin::css
