#include "platform/cups/class_facts.h"

#include <algorithm>

namespace platform::cups {

QueueFacts classFacts(const QueueFacts& own, const std::vector<QueueFacts>& members) {
    if (members.empty())
        return own;
    QueueFacts facts = own;

    // The page is the members' paper with the largest margin of any member on
    // each side, so that whatever is drawn lies where every member prints.
    const auto paper = std::ranges::find_if(members, &QueueFacts::mediaStated);
    const QueueFacts& sheet = paper != members.end() ? *paper : own;
    facts.mediaWidth = sheet.mediaWidth;
    facts.mediaLength = sheet.mediaLength;
    facts.mediaStated = sheet.mediaStated;
    facts.leftMargin = std::ranges::max(members, {}, &QueueFacts::leftMargin).leftMargin;
    facts.rightMargin = std::ranges::max(members, {}, &QueueFacts::rightMargin).rightMargin;
    facts.topMargin = std::ranges::max(members, {}, &QueueFacts::topMargin).topMargin;
    facts.bottomMargin = std::ranges::max(members, {}, &QueueFacts::bottomMargin).bottomMargin;

    const auto resolution = std::ranges::find_if(members, &QueueFacts::resolutionStated);
    const QueueFacts& device = resolution != members.end() ? *resolution : own;
    facts.xDotsPerInch = device.xDotsPerInch;
    facts.yDotsPerInch = device.yDotsPerInch;
    facts.resolutionStated = device.resolutionStated;

    facts.colour = own.colour || std::ranges::any_of(members, &QueueFacts::colour);

    // A job waits in the class until a member that runs and accepts jobs takes it.
    if (!own.stopped && std::ranges::all_of(members, &QueueFacts::stopped)) {
        facts.stopped = true;
        if (facts.stateMessage.empty())
            facts.stateMessage = members.front().stateMessage;
    }
    facts.acceptingJobs = own.acceptingJobs && std::ranges::any_of(members, [](const auto& m) {
                              return m.acceptingJobs && !m.stopped;
                          });
    return facts;
}

} // namespace platform::cups
