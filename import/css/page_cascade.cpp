#include "import/css/page_cascade.h"

namespace tavelin::css {

void PageCascade::Add(Target target, Property property, const Candidate<DeclaredValue>& candidate)
{
    standard_[int(target)][int(property)].Add(candidate, layers_);
}

void PageCascade::AddCustom(Target target, std::string_view name, const Candidate<CustomValue>& candidate)
{
    CustomProperties& properties = custom_[int(target)];
    auto found = properties.find(name);
    if (found == properties.end()) {
        const std::size_t cost = name.size() + bytesPerCustomProperty;
        if (kept_ + cost > budget_ || properties.size() >= maxCustomPropertiesPerTarget)
            return;
        kept_ += cost;
        found = properties.emplace(std::string(name), CandidateSet<CustomValue>()).first;
    }
    found->second.Add(candidate, layers_);
}

const CandidateSet<CustomValue>* PageCascade::CustomCandidates(Target target, std::string_view name) const
{
    if (int(target) >= CustomPropertyTargetCount)
        return nullptr;
    const CustomProperties& properties = custom_[int(target)];
    const auto found = properties.find(name);
    return found == properties.end() ? nullptr : &found->second;
}

void PageCascade::NoteBytesRead(std::size_t bytes)
{
    budget_ += bytes;
    layers_.SetCapacity(budget_ / CascadeLayers::BytesPerLayer);
}

}  // namespace tavelin::css
