#pragma once

#include <functional>

// The adverts' consent step of the start-up. The adverts bring the real one; until then
// there is nothing to ask and the step is done at once.
class advert_consent {
public:
    virtual ~advert_consent() = default;
    // Whether adverts may be requested with the consent given so far.
    virtual bool can_request_ads() const = 0;
    // Asks for consent where it is needed; `done` runs once the step is over.
    virtual void gather(std::function<void()> done) = 0;
};

class no_advert_consent final : public advert_consent {
public:
    bool can_request_ads() const override { return false; }
    void gather(std::function<void()> done) override { done(); }
};
