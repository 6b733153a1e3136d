/*
 * Builds a ranking request's address by appending its parts to one string in order.
 */
#include "app/ranking/ranking_query.h"

#include "platform/web/web_client.h"

std::string ranking_url(std::string_view base, std::string_view script, std::string_view access, std::string_view tipo,
                        const std::vector<query_param>& params) {
    std::string url(base);
    url += script;
    url += "?secu=";
    url += plat::url_escape(access);
    url += "&tipo=";
    url += plat::url_escape(tipo);
    for (const auto& p : params) {
        url += '&';
        // Only the value is escaped, so a name must already be valid in a query.
        url += p.name;
        url += '=';
        url += plat::url_escape(p.value);
    }
    return url;
}
